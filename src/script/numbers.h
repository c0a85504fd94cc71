// Number conversions from script values to native integers. Scripts hand over doubles and 64-bit
// integers of any size; native code takes 32-bit ints by truncation toward zero, saturating at the
// int32 bounds (NaN gives 0), so that no script value can reach an out-of-range cast.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/fixed_math.h"

namespace script {

inline int32_t SaturateToInt32(int64_t v) { return engine::fixed::SaturateTo32(v); }
inline int32_t TruncToInt32(double v) { return engine::fixed::SaturateToInt32(v); }
// 64-bit counterpart for doubles handed to 64-bit parameters.
inline int64_t TruncToInt64(double v) { return engine::fixed::SaturateToInt64(v); }

// Saturating conversions to any integral type, for parameters of other widths.
template <class I>
I SaturateTo(int64_t v) {
  if constexpr (std::is_same_v<I, bool>) {
    return v != 0;
  } else if constexpr (std::is_unsigned_v<I>) {
    if (v < 0) return 0;
    if (static_cast<uint64_t>(v) > std::numeric_limits<I>::max())
      return std::numeric_limits<I>::max();
    return static_cast<I>(v);
  } else {
    if (v > static_cast<int64_t>(std::numeric_limits<I>::max()))
      return std::numeric_limits<I>::max();
    if (v < static_cast<int64_t>(std::numeric_limits<I>::min()))
      return std::numeric_limits<I>::min();
    return static_cast<I>(v);
  }
}

template <class I>
I TruncTo(double v) {
  if (std::isnan(v)) return 0;
  // Both bounds as doubles: max() may round up (2^63, 2^64), so the comparison is >=.
  constexpr double hi = static_cast<double>(std::numeric_limits<I>::max());
  constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
  if (v >= hi) return std::numeric_limits<I>::max();
  if (v <= lo) return std::numeric_limits<I>::min();
  return static_cast<I>(v);
}

}  // namespace script
