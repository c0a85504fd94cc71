// Fixed-width arithmetic for values that tables, stored records, scripts and the server can push
// past the ends of their types. The peers compute in 64-bit and 32-bit two's complement, so sums
// and products wrap instead of overflowing (undefined in C++); divisions truncate toward zero and
// never trap; conversions from floating point never reach an out-of-range cast (also undefined).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::fixed {

// ---- wrapping sums and products ----
inline int64_t WrapAdd64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
inline int64_t WrapSub64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
inline int64_t WrapMul64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
inline int32_t WrapAdd32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapSub32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t WrapMul32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// ---- narrowing ----
// The low 32 bits, keeping the two's-complement pattern as the peers store it.
inline int32_t WrapTo32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
// The nearest int32.
inline int32_t SaturateTo32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// ---- truncating division ----
// `b` must not be 0; the one overflowing case (min / -1) wraps to min.
inline int64_t DivTrunc64(int64_t a, int64_t b) { return b == -1 ? WrapSub64(0, a) : a / b; }
inline int32_t DivTrunc32(int32_t a, int32_t b) { return b == -1 ? WrapSub32(0, a) : a / b; }
// Remainder with the sign of the dividend; `b` must not be 0.
inline int64_t RemTrunc64(int64_t a, int64_t b) { return b == -1 ? 0 : a % b; }
// The same with the zero rule of the fight formulas: a division by 0 gives 0.
inline int64_t DivTruncOrZero64(int64_t a, int64_t b) { return b == 0 ? 0 : DivTrunc64(a, b); }
inline int32_t DivTruncOrZero32(int32_t a, int32_t b) { return b == 0 ? 0 : DivTrunc32(a, b); }

// Floor division and modulo, for calendar arithmetic; `b` > 0.
inline int64_t FloorDiv64(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
inline int64_t FloorMod64(int64_t a, int64_t b) { return a - FloorDiv64(a, b) * b; }

// ---- floating point to integer, dropping the fraction (2.9 -> 2, -1.5 -> -1) ----
// Saturating: values past the range give the nearest bound, NaN gives 0 (script values).
inline int32_t SaturateToInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
inline int64_t SaturateToInt64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}
// The processor's answer: NaN and values past the range give the minimum, the pattern the
// server's own unchecked conversion produces (fight values computed in single precision).
inline int32_t TruncToInt32OrMin(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
// An int through single precision, rounded down: values past 2^24 lose their low bits. Every
// int32 is in float range and every float of that range fits int64, so nothing is undefined.
inline int64_t FloorThroughFloat(int32_t v) { return static_cast<int64_t>(std::floor(static_cast<float>(v))); }

}  // namespace engine::fixed
