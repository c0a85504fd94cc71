// AES-128 in ECB mode with PKCS7 padding over a whole body, keyed through the key step.
#pragma once

#include <stdexcept>

#include "net/messages/bytes.h"
#include "net/messages/net_error.h"

namespace net {

class CipherError : public NetError {
 public:
  using NetError::NetError;
};

// The key step: 16 bytes, byte i = key[15 + i] ^ text[i % 4], where text is the UTF-8 form of
// Settings().key_text. Throws CipherError when `key` holds fewer than 31 bytes.
Bytes XorByte(const Bytes& key);

class AESSecurity {
 public:
  // Turns the installed key array into the 16-byte cipher key (the key step, XorByte).
  static Bytes getKey(const Bytes& key) { return XorByte(key); }

  static Bytes AesEncrypt(const Bytes& toEncryptArray, const Bytes& key);
  // Throws CipherError for a body that is not whole blocks or has wrong padding.
  static Bytes AesDecrypt(const Bytes& toDecryptArray, const Bytes& key);
};

}  // namespace net
