// The fixed-width steps of the hero attribute arithmetic. The server computes the same values in
// 64-bit and 32-bit two's complement, so sums and products wrap instead of overflowing (undefined
// in C++); 32-bit steps wrap at 32 bits; divisions truncate toward zero.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/int_math.h"

namespace data::attr_math {

inline int64_t Add64(int64_t a, int64_t b) { return core::AddWrap64(a, b); }
inline int64_t Mul64(int64_t a, int64_t b) { return core::MulWrap64(a, b); }
// Truncating division by a positive constant (10000, 100), so the min / -1 trap cannot occur.
inline int64_t DivTrunc(int64_t a, int64_t positive) { return a / positive; }

inline int32_t Add32(int32_t a, int32_t b) { return core::AddWrap32(a, b); }
inline int32_t Sub32(int32_t a, int32_t b) {
  return core::NarrowWrap32(static_cast<int64_t>(a) - b);
}
inline int32_t Mul32(int32_t a, int32_t b) { return core::MulWrap32(a, b); }
// 32-bit truncating division; the one overflowing case (min / -1) wraps to min.
inline int32_t Div32(int32_t a, int32_t b) { return b == -1 ? Sub32(0, a) : a / b; }

// An int through single precision, rounded down: values past 2^24 lose their low bits. Every
// int32 is in float range and every float of that range fits int64, so nothing is undefined.
inline int64_t ThroughFloatFloor(int32_t v) {
  return static_cast<int64_t>(std::floor(static_cast<float>(v)));
}

}  // namespace data::attr_math
