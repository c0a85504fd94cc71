/*
 * Pins the edge results of the helpers in engine::fixed, where plain C++ arithmetic would
 * overflow, trap or be undefined. Each test calls the helpers directly on boundary values and
 * compares the results with the four limits or with small worked numbers.
 */
#include "engine/fixed_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace engine::fixed;

constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

TEST(FixedMathTest, SumsProductsAndNarrowingWrap) {
  EXPECT_EQ(WrapAdd64(kMax64, 1), kMin64);
  EXPECT_EQ(WrapSub64(kMin64, 1), kMax64);
  // The true product is 2^63, one above kMax64, so it wraps round to kMin64.
  EXPECT_EQ(WrapMul64(kMin64, -1), kMin64);
  EXPECT_EQ(WrapAdd32(kMax32, 1), kMin32);
  EXPECT_EQ(WrapSub32(0, kMin32), kMin32);
  // The product is 2^32, whose low 32 bits are all zero.
  EXPECT_EQ(WrapMul32(65536, 65536), 0);
  EXPECT_EQ(WrapTo32(int64_t{kMax32} + 1), kMin32);
  EXPECT_EQ(WrapTo32(-1), -1);
  EXPECT_EQ(SaturateTo32(int64_t{kMax32} + 1), kMax32);
  EXPECT_EQ(SaturateTo32(kMin64), kMin32);
}

TEST(FixedMathTest, DivisionsTruncateAndNeverTrap) {
  EXPECT_EQ(DivTrunc64(-7, 2), -3);
  EXPECT_EQ(DivTrunc64(kMin64, -1), kMin64);
  EXPECT_EQ(DivTrunc32(kMin32, -1), kMin32);
  EXPECT_EQ(RemTrunc64(-7, 2), -1);
  EXPECT_EQ(RemTrunc64(kMin64, -1), 0);
  EXPECT_EQ(DivTruncOrZero64(5, 0), 0);
  EXPECT_EQ(DivTruncOrZero32(kMin32, 0), 0);
  EXPECT_EQ(DivTruncOrZero32(kMin32, -1), kMin32);
  EXPECT_EQ(FloorDiv64(-7, 2), -4);
  EXPECT_EQ(FloorMod64(-7, 7), 0);
  // The floored quotient of -1 / 7 is -1, so the remainder is -1 + 7 = 6.
  EXPECT_EQ(FloorMod64(-1, 7), 6);
}

TEST(FixedMathTest, FloatConversionsSaturateOrGiveTheMinimum) {
  struct Case {
    double v;
    int32_t saturated, orMin;
  };
  const double nan = std::nan("");
  // 2147483647.5 still truncates to kMax32; from 2147483648.0 up the two helpers part, one
  // clamping to kMax32 and the other giving kMin32.
  for (const Case& c : {Case{2.9, 2, 2}, Case{-1.5, -1, -1}, Case{2147483647.5, kMax32, kMax32},
                        Case{2147483648.0, kMax32, kMin32}, Case{-2147483648.9, kMin32, kMin32},
                        Case{-2147483649.0, kMin32, kMin32}, Case{1e300, kMax32, kMin32}, Case{nan, 0, kMin32}}) {
    EXPECT_EQ(SaturateToInt32(c.v), c.saturated) << c.v;
    EXPECT_EQ(TruncToInt32OrMin(c.v), c.orMin) << c.v;
  }
  EXPECT_EQ(SaturateToInt64(1e300), kMax64);
  EXPECT_EQ(SaturateToInt64(-1e300), kMin64);
  EXPECT_EQ(SaturateToInt64(nan), 0);
  EXPECT_EQ(FloorThroughFloat(16777217), 16777216);  // past 2^24 the low bit is lost
  EXPECT_EQ(FloorThroughFloat(-3), -3);
}

}  // namespace
