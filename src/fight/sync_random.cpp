#include "fight/sync_random.h"

namespace fight {

int32_t SyncRandom::Next(int bits) {
  seed_ = (seed_ * multiplier + addend) & mask;
  ++draws_;
  return static_cast<int32_t>(static_cast<uint32_t>(seed_ >> ((48 - bits) & 63)));
}

int32_t SyncRandom::NextInt(int32_t bound) {
  int32_t r = Next(31);
  const int32_t m = static_cast<int32_t>(static_cast<uint32_t>(bound) - 1u);
  if ((bound & m) == 0) {
    return static_cast<int32_t>((int64_t(bound) * int64_t(r)) >> 31);
  }
  int32_t v = r % bound;
  // Rejects the top partial block; the sum wraps in 32 bits exactly as the server's int does.
  while (static_cast<int32_t>(static_cast<uint32_t>(r) - static_cast<uint32_t>(v) +
                              static_cast<uint32_t>(m)) < 0) {
    r = Next(31);
    v = r % bound;
  }
  return v;
}

int32_t SyncRandom::NextInt(int32_t min, int32_t max) {
  const int32_t span = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
  return static_cast<int32_t>(static_cast<uint32_t>(min) + static_cast<uint32_t>(NextInt(span)));
}

int64_t SyncRandom::NextLong() {
  const int64_t high = Next(32);
  const int64_t low = Next(32);
  return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) + static_cast<uint64_t>(low));
}

float SyncRandom::NextFloat() { return float(Next(24)) * (1.0f / float(1 << 24)); }

double SyncRandom::nextDouble() {
  const int64_t high = Next(26);
  const int64_t low = Next(27);
  return double((high << 27) + low) * DOUBLE_UNIT;
}

}  // namespace fight
