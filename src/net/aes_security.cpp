/*
 * Encrypts and decrypts whole bodies through one OpenSSL routine, Run, which first derives the
 * cipher key from the raw key array with XorByte. Failures in the key, the input length or the
 * padding surface as CipherError.
 */
#include "net/aes_security.h"

#include <openssl/evp.h>

#include <memory>

#include "net/settings.h"

namespace net {
namespace {

constexpr size_t kKeySize = 16;
constexpr size_t kKeyOffset = 15;
constexpr size_t kBlock = 16;

Bytes Run(const Bytes& in, const Bytes& raw_key, bool encrypt) {
  const Bytes key = AESSecurity::getKey(raw_key);
  if (key.size() != kKeySize) throw CipherError("cipher key is not 16 bytes");
  // Only decryption needs whole blocks; an empty body can be encrypted and becomes one block of
  // padding.
  if (!encrypt && (in.empty() || in.size() % kBlock != 0)) throw CipherError("cipher text is not whole blocks");
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
    throw CipherError("cipher set-up failed");
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes in give 32 out, within 36.
  // The resize below drops the rest.
  Bytes out(in.size() + kBlock);
  int len = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &len, in.data(), int(in.size())) != 1)
    throw CipherError("cipher failed");
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + len, &tail) != 1) throw CipherError("cipher padding is wrong");
  out.resize(size_t(len) + size_t(tail));
  return out;
}

}  // namespace

Bytes XorByte(const Bytes& key) {
  const std::string& text = Settings().key_text;
  if (text.size() < 4) throw CipherError("key text shorter than 4 bytes");
  if (key.size() < kKeyOffset + kKeySize) throw CipherError("key array shorter than 31 bytes");
  Bytes out(kKeySize);
  // Only the first four text bytes are used, in turn: byte 5 is key[20] ^ text[1].
  for (size_t i = 0; i < kKeySize; ++i) out[i] = key[kKeyOffset + i] ^ uint8_t(text[i % 4]);
  return out;
}

Bytes AESSecurity::AesEncrypt(const Bytes& toEncryptArray, const Bytes& key) { return Run(toEncryptArray, key, true); }

Bytes AESSecurity::AesDecrypt(const Bytes& toDecryptArray, const Bytes& key) { return Run(toDecryptArray, key, false); }

}  // namespace net
