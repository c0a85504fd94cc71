// Packing of an envelope's content: the mark bits say whether it is compressed (QuickLZ level
// 1), encrypted (AES), both (compressed first), or neither.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "net/messages/bytes.h"
#include "net/messages/net_error.h"

namespace net {

class UnpackError : public NetError {
 public:
  using NetError::NetError;
};

class GeneratedMessage {
 public:
  static constexpr int32_t BIT_CRYPT = 30;
  static constexpr int32_t BIT_COMPRESS = 29;

  static Bytes Packing(Bytes message, int32_t level, bool compress, bool encrypt);
  // Decrypts (bit 30) then decompresses (bit 29); other bits are ignored. Throws UnpackError,
  // CipherError or quicklz::Error for a body that cannot be unpacked.
  static Bytes Unpack(Bytes message, int32_t mark);
  static int32_t MakeMark(bool crypt, bool compress);
  static bool CheckCrypt(int32_t mark) { return IsBitMarked(mark, BIT_CRYPT); }
  static bool CheckCompress(int32_t mark) { return IsBitMarked(mark, BIT_COMPRESS); }
  // Bits 0 to 30 only; bit 31 and negative indexes are never marked.
  static bool IsBitMarked(int32_t val, int32_t idx);
  static int32_t MarkupBit(int32_t val, int32_t idx);

  static void InitKey(Bytes key);
  static void ResetForTests();
  // Absent until InitKey; nothing in the client installs one, so encrypted bodies fail.
  static const std::optional<Bytes>& keyArray();
};

}  // namespace net
