#include "records/small_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fight/small_map.h"

namespace fight {
namespace {

using Shared = std::shared_ptr<int>;

std::vector<int> Values(const SmallVector<Shared, 2>& v) {
  std::vector<int> out;
  for (const Shared& p : v) out.push_back(p ? *p : -1);
  return out;
}

// Elements that own something, across the step from in place to the heap: nothing is lost,
// copied twice or freed while still held.
TEST(SmallVectorTest, KeepsOwningElementsAcrossTheMoveToTheHeap) {
  Shared probe = std::make_shared<int>(7);
  {
    SmallVector<Shared, 2> v;
    v.push_back(probe);
    v.push_back(std::make_shared<int>(1));
    EXPECT_EQ(v.capacity(), 2u);
    // Growing while the new element is one of ours.
    v.push_back(v[0]);
    v.emplace_back(v.back());
    EXPECT_GT(v.capacity(), 2u);
    EXPECT_EQ(Values(v), (std::vector<int>{7, 1, 7, 7}));
    EXPECT_EQ(probe.use_count(), 4);

    v.insert(v.begin() + 1, nullptr);
    v.insert(v.end(), v.begin(), v.begin() + 2);  // a range from the vector itself
    EXPECT_EQ(Values(v), (std::vector<int>{7, -1, 1, 7, 7, 7, -1}));
    v.erase(v.begin(), v.begin() + 2);
    EXPECT_EQ(Values(v), (std::vector<int>{1, 7, 7, 7, -1}));
    EXPECT_EQ(probe.use_count(), 4);

    SmallVector<Shared, 2> moved = std::move(v);  // heap storage changes hands
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(Values(moved), (std::vector<int>{1, 7, 7, 7, -1}));
    SmallVector<Shared, 2> copy = moved;
    EXPECT_EQ(probe.use_count(), 7);
    copy = {probe};
    EXPECT_EQ(probe.use_count(), 5);
  }
  EXPECT_EQ(probe.use_count(), 1);
}

TEST(SmallVectorTest, InPlaceMovesAndCopiesLeaveBothSidesSound) {
  Shared probe = std::make_shared<int>(3);
  SmallVector<Shared, 4> a{probe, probe};
  SmallVector<Shared, 4> b = std::move(a);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.size(), 2u);
  EXPECT_EQ(probe.use_count(), 3);
  a = b;
  b = std::move(a);
  EXPECT_EQ(probe.use_count(), 3);
  b.resize(1);
  b.clear();
  EXPECT_EQ(probe.use_count(), 1);

  SmallVector<uint8_t, 3> bytes(std::vector<uint8_t>{1, 2, 3, 4, 5});
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
  bytes.assign(2, 9);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{9, 9}));
  EXPECT_THROW(bytes.at(2), std::out_of_range);
}

// Ordered by key whatever the order of insertion, past the in-place room too.
TEST(SmallMapTest, KeepsKeyOrderAndFindsWhatWasStored) {
  SmallMap<int, SmallVector<int64_t, 1>, 2> m;
  for (int key : {30, 10, 20, 40, 10}) m[key].push_back(key * 2);
  std::vector<int> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{10, 20, 30, 40}));
  EXPECT_EQ(m[10], (std::vector<int64_t>{20, 20}));
  EXPECT_EQ(m.find(25), m.end());
  EXPECT_EQ(m.upper_bound(20)->first, 30);
  EXPECT_EQ(m.erase(30), 1u);
  EXPECT_EQ(m.erase(30), 0u);
  EXPECT_FALSE(m.contains(30));
  EXPECT_EQ(m.size(), 3u);
}

// Rising keys are made at the end, and the storage grows under them twice (past 2, past 4).
TEST(SmallMapTest, RisingKeysPastTheRoomInPlaceKeepTheirValues) {
  SmallMap<int, SmallVector<int64_t, 1>, 2> m;
  for (int key = 1; key <= 9; key += 2) m[key].push_back(key);
  m[4].push_back(40);
  m[1].push_back(10);
  std::vector<int> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{1, 3, 4, 5, 7, 9}));
  EXPECT_EQ(m[1], (std::vector<int64_t>{1, 10}));
  EXPECT_EQ(m[4], (std::vector<int64_t>{40}));
  EXPECT_EQ(m[9], (std::vector<int64_t>{9}));
}

// Small maps are walked from the front and larger ones halved: the same answers either side
// of the switch, for keys below, between, at and above those stored.
TEST(SmallMapTest, FindsAlikeWhetherWalkedOrHalved) {
  for (int entries : {0, 1, 8, 9, 20}) {
    SmallMap<int, int, 4> m;
    for (int i = entries - 1; i >= 0; --i) m[10 * i] = i;  // falling keys: each goes to the front
    ASSERT_EQ(m.size(), size_t(entries));
    for (int key = -5; key <= 10 * entries + 5; key += 5) {
      const bool stored = key >= 0 && key % 10 == 0 && key < 10 * entries;
      EXPECT_EQ(m.contains(key), stored) << entries << " entries, key " << key;
      if (stored) {
        EXPECT_EQ(m.find(key)->second, key / 10) << entries << " entries, key " << key;
      }
    }
  }
}

}  // namespace
}  // namespace fight
