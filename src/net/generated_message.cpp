/*
 * Packs and unpacks message content according to two mark bits, handing the work to QuickLZ and
 * AES. The cipher key lives in a single shared slot that InitKey must fill before encrypted
 * content is handled.
 */
#include "net/generated_message.h"

#include <string>

#include "engine/single_instance.h"
#include "net/aes_security.h"
#include "net/quicklz.h"
#include "net/settings.h"

namespace net {

namespace {

struct CipherKey {
  std::optional<Bytes> key;
};
using KeySlot = engine::SingleInstance<CipherKey>;

const Bytes& InstalledKey() {
  const auto& key = GeneratedMessage::keyArray();
  if (!key) throw UnpackError("no cipher key installed");
  return *key;
}

}  // namespace

void GeneratedMessage::InitKey(Bytes key) { KeySlot::Get().key = std::move(key); }
void GeneratedMessage::ResetForTests() { KeySlot::Reset(); }
const std::optional<Bytes>& GeneratedMessage::keyArray() { return KeySlot::Get().key; }

Bytes GeneratedMessage::Packing(Bytes message, int32_t level, bool compress, bool encrypt) {
  if (!compress && !encrypt) return message;
  if (compress) {
    // The level is checked only when compressing; otherwise its value does not matter.
    if (level != 1) throw std::invalid_argument("QuickLZ level " + std::to_string(level) + " not supported");
    message = quicklz::Compress(message);
  }
  if (encrypt) return AESSecurity::AesEncrypt(message, InstalledKey());
  return message;
}

Bytes GeneratedMessage::Unpack(Bytes message, int32_t mark) {
  // Empty content is returned as it is, even if the mark has bits set.
  if (message.empty() || mark == 0) return message;
  // Decryption comes first because Packing encrypts the compressed bytes.
  if (CheckCrypt(mark)) message = AESSecurity::AesDecrypt(message, InstalledKey());
  if (CheckCompress(mark)) return quicklz::Decompress(message, Settings().max_unpacked_length);
  return message;
}

// With both flags the mark is 2^30 + 2^29 = 1610612736.
int32_t GeneratedMessage::MakeMark(bool crypt, bool compress) {
  int32_t mark = 0;
  if (crypt) mark = MarkupBit(mark, BIT_CRYPT);
  if (compress) mark = MarkupBit(mark, BIT_COMPRESS);
  return mark;
}

bool GeneratedMessage::IsBitMarked(int32_t val, int32_t idx) {
  if (idx < 0 || idx > 30) return false;
  return (uint32_t(val) >> idx) & 1u;
}

int32_t GeneratedMessage::MarkupBit(int32_t val, int32_t idx) {
  // An index outside 0 to 30 leaves the value unchanged, so the sign bit is never set here.
  if (idx < 0 || idx >= 31) return val;
  return int32_t(uint32_t(val) | (1u << idx));
}

}  // namespace net
