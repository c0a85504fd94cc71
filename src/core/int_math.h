// Fixed-width arithmetic that scripts and stored values can push past the ends of their types.
// Sums and products wrap at 64 or 32 bits, as the values the server and the stored records hold
// do, instead of overflowing (undefined in C++); divisions truncate toward zero and never trap.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace core {

inline int64_t AddWrap64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
inline int64_t SubWrap64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
inline int64_t MulWrap64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
inline int32_t AddWrap32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t MulWrap32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// The low 32 bits: a narrowing that keeps the two's-complement pattern, as the peers store it.
inline int32_t NarrowWrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// Truncating division; the one overflowing case (min / -1) wraps to min. `b` must not be 0.
inline int64_t DivTrunc64(int64_t a, int64_t b) {
  if (b == -1) return SubWrap64(0, a);
  return a / b;
}
// Remainder with the sign of the dividend; `b` must not be 0.
inline int64_t RemTrunc64(int64_t a, int64_t b) {
  if (b == -1) return 0;
  return a % b;
}
// Floor division and modulo, for calendar arithmetic; `b` > 0.
inline int64_t FloorDiv64(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
inline int64_t FloorMod64(int64_t a, int64_t b) { return a - FloorDiv64(a, b) * b; }

// A double to a 32-bit integer dropping the fraction (2.9 -> 2, -1.5 -> -1). NaN and values past
// the range give the minimum, as the processor's own conversion does.
inline int32_t TruncToInt32(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace core
