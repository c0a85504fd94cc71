/*
 * Checks two accumulators, one keyed by a type and id packed into a single number, the other by a
 * plain key: repeated adds sum, and sums past the 32-bit range wrap around.
 */
#include "data/value_sets.h"

#include <gtest/gtest.h>

#include <climits>

namespace data {
namespace {

TEST(TypedAttrValsTest, SumsPerTypeAndIdAndKeepsBothParts) {
  TypedAttrVals v;
  v.Add(2, 3, 10);
  v.Add(2, 3, 5);
  v.Add(3, 3, 5);
  ASSERT_EQ(v.vals.size(), 2u);
  EXPECT_EQ(v.Get(2, 3), 15);
  EXPECT_EQ(v.Get(3, 3), 5);
  EXPECT_EQ(v.vals.count(3 * 100000 + 3), 1u);

  const auto list = v.GetValuesList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->type, 2);
  EXPECT_EQ(list[0]->id, 3);
  EXPECT_EQ(list[0]->val, 15);
  EXPECT_EQ(list[1]->type, 3);
}

TEST(TypedAttrValsTest, EntriesHandedOutOutliveAClear) {
  TypedAttrVals v;
  v.Add(1, 7, 4);
  const auto before = v.GetValuesList();
  v.clear();
  EXPECT_TRUE(v.GetValuesList().empty());
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0]->val, 4);
  // The entries are the stored ones, not copies.
  v.Add(1, 7, 1);
  // The entry holds 1 after the clear, and 1 + 9 = 10 must be readable through Get.
  v.GetValuesList()[0]->Add(9);
  EXPECT_EQ(v.Get(1, 7), 10);
}

TEST(TypedAttrValsTest, ValuesAndKeysWrapAt32Bits) {
  TypedAttrVals v;
  v.Add(0, 1, INT_MAX);
  v.Add(0, 1, 1);
  EXPECT_EQ(v.Get(0, 1), INT_MIN);
  // type * 100000 + id formed in 32 bits.
  v.Add(30000, 0, 1);
  // 3,000,000,000 does not fit a signed 32-bit key and becomes -1,294,967,296; the product is
  // formed unsigned because signed overflow is undefined in C++.
  EXPECT_EQ(v.vals.count(int32_t(uint32_t(30000) * 100000u)), 1u);
}

TEST(AttrValuesTest, AddsInsertsAndWraps) {
  AttrValues v;
  v.Add(7, -4);
  EXPECT_EQ(v.Get(7), -4);
  v.Add(7, 10);
  EXPECT_EQ(v.Get(7), 6);
  EXPECT_EQ(v.Get(8), 0);
  v.Add(9, INT_MIN);
  v.Add(9, -1);
  EXPECT_EQ(v.Get(9), INT_MAX);
  v.clear();
  EXPECT_TRUE(v.vals.empty());
}

}  // namespace
}  // namespace data
