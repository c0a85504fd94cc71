/*
 * Pins the generator to known sequences and checks how many steps each kind of draw takes. Several
 * tests run a second generator, ref, from the same seed: equal seeds afterwards mean that both
 * made the same number of steps.
 */
#include "fight/sync_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace fight {
namespace {

TEST(SyncRandomTest, KnownSequences) {
  SyncRandom zero(0);
  EXPECT_EQ(zero.Seed(), 0x5DEECE66DULL);
  EXPECT_EQ(zero.NextInt(), -1155484576);

  SyncRandom a(0);
  std::vector<int32_t> got;
  for (int i = 0; i < 5; ++i) got.push_back(a.NextInt(10000));
  EXPECT_EQ(got, (std::vector<int32_t>{1360, 5948, 8029, 6447, 3515}));

  // A bound of 4 takes the top bits, not the remainder: the first 31-bit draw, 1569741360, gives
  // 1360 modulo 10000, but 2 when shifted right by 29.
  SyncRandom b(0);
  got.clear();
  for (int i = 0; i < 5; ++i) got.push_back(b.NextInt(4));
  EXPECT_EQ(got, (std::vector<int32_t>{2, 3, 0, 2, 2}));
}

TEST(SyncRandomTest, DegenerateBoundsStillStepOnce) {
  for (int32_t bound : {0, 1}) {
    SyncRandom r(7), ref(7);
    EXPECT_EQ(r.NextInt(bound), 0);
    ref.Next(31);
    EXPECT_EQ(r.Seed(), ref.Seed()) << bound;
  }
}

TEST(SyncRandomTest, SeedIsScrambledOnWriteAndRead) {
  SyncRandom r(0);
  r.SetSeed(5);
  EXPECT_EQ(r.Seed(), 5ULL ^ 0x5DEECE66DULL);
  // -1 is widened with its sign to 64 one bits, then scrambled and cut by the mask.
  r.SetSeed32(-1);
  EXPECT_EQ(r.Seed(), (~0ULL ^ 0x5DEECE66DULL) & SyncRandom::mask);
}

TEST(SyncRandomTest, RangeIsMinPlusOneBoundedDraw) {
  SyncRandom r(42), ref(42);
  EXPECT_EQ(r.NextInt(9000, 11001), 9000 + ref.NextInt(2001));
  EXPECT_EQ(r.Seed(), ref.Seed());
}

TEST(SyncRandomTest, RejectionLoopRedrawsInTheTopPartialBlock) {
  // A bound just above 2^30 rejects about half of all draws; every result stays in range and
  // the state advances once per draw made.
  SyncRandom r(3);
  const int32_t bound = (1 << 30) + 1;
  for (int i = 0; i < 200; ++i) {
    const int32_t v = r.NextInt(bound);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, bound);
  }
  // Exactly 200 would mean that nothing was ever redrawn.
  EXPECT_GT(r.Draws(), 200u);
}

TEST(SyncRandomTest, LongFloatDoubleAndBoolean) {
  SyncRandom r(0), ref(0);
  // The high half is drawn first. Both halves are signed, so a negative low half takes one from
  // the high.
  const int64_t hi = ref.Next(32), lo = ref.Next(32);
  EXPECT_EQ(r.NextLong(), int64_t((uint64_t(hi) << 32) + uint64_t(lo)));
  const float f = r.NextFloat();
  EXPECT_GE(f, 0.0f);
  EXPECT_LT(f, 1.0f);
  const double d = r.nextDouble();
  EXPECT_GE(d, 0.0);
  EXPECT_LT(d, 1.0);
  SyncRandom s(0);
  EXPECT_EQ(s.NextBoolean(), SyncRandom(0).Next(1) != 0);
}

}  // namespace
}  // namespace fight
