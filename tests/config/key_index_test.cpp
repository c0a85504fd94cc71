/*
 * Checks that a KeyIndex returns the latest row number for each key and iterates keys in the order
 * they were first filed. Each key list goes into the index and into a simple model built from a
 * vector and a map, and the two are compared before and after shrink_to_fit. A further test files
 * more keys after shrinking.
 */
#include "config/key_index.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using config::KeyIndex;
using Entries = std::vector<std::pair<int, uint32_t>>;

// Files `keys` in order (row number = position, a later duplicate taking the earlier place)
// and checks order and lookups against a plain model, present and absent keys alike.
void CheckAgainstModel(const std::vector<int>& keys, size_t reserve) {
  KeyIndex<int> index;
  index.reserve(reserve);
  Entries order;
  std::map<int, size_t> place;
  for (size_t i = 0; i < keys.size(); ++i) {
    index.insert_or_assign(keys[i], uint32_t(i));
    // try_emplace leaves a known key's place alone, so a duplicate changes just the row number.
    // The keys 5, 6, 5, 7, 6, 5 end as (5, 5), (6, 4), (7, 3).
    auto [it, fresh] = place.try_emplace(keys[i], order.size());
    if (fresh) order.emplace_back(keys[i], uint32_t(i));
    else order[it->second].second = uint32_t(i);
  }
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "while filing" : "after shrink_to_fit");
    ASSERT_EQ(Entries(index.begin(), index.end()), order);
    for (const auto& [key, row] : order) {
      const auto* e = index.find(key);
      ASSERT_NE(e, nullptr) << key;
      EXPECT_EQ(e->second, row);
      // Neighbours of INT_MIN and INT_MAX would overflow: skip those.
      for (int64_t wide : {int64_t{key} - 1, int64_t{key} + 1}) {
        if (wide < INT_MIN || wide > INT_MAX) continue;
        const int near = static_cast<int>(wide);
        // In a dense run the neighbours are themselves filed, so just the truly absent ones must
        // give null.
        if (!place.count(near)) {
          EXPECT_EQ(index.find(near), nullptr) << near;
        }
      }
    }
    for (int absent : {INT_MIN, INT_MAX, 0, -1, 1 << 20}) {
      if (!place.count(absent)) {
        EXPECT_EQ(index.find(absent), nullptr) << absent;
      }
    }
    index.shrink_to_fit();
  }
}

TEST(KeyIndex, FilesAndFindsKeysOfEveryShape) {
  std::vector<int> dense, descending, sparse, mixed;
  for (int i = 1; i <= 500; ++i) dense.push_back(i);
  for (int i = 500; i >= 1; --i) descending.push_back(i);
  // Runs from -250000 to 249000 in steps of 1000, and so includes 0.
  for (int i = 0; i < 500; ++i) sparse.push_back(i * 1000 - 250000);
  mixed = dense;
  mixed.push_back(1 << 24);  // one far key after a dense run
  // A duplicate after the far key: 3 stays in third place but now gives row 501.
  mixed.push_back(3);
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"dense", dense},
      {"descending", descending},
      {"sparse and negative", sparse},
      {"dense then far", mixed},
      {"duplicates", {5, 6, 5, 7, 6, 5}},
      {"run broken by a gap, then filled", {1, 2, 3, 5, 4, 6}},
      {"run broken by a lower key", {10, 11, 12, 3, 13}},
      {"extremes", {INT_MAX, INT_MIN, 0, INT_MAX, -1}},
      {"empty", {}},
  };
  for (const auto& [label, keys] : cases) {
    // With no room reserved the index must grow while filing; with three to spare it has more room
    // than it needs.
    for (size_t reserve : {size_t(0), keys.size() + 3}) {
      SCOPED_TRACE(label + ", room for " + std::to_string(reserve));
      CheckAgainstModel(keys, reserve);
    }
  }
}

// A second file filed into a map already shrunk: old keys keep their places.
TEST(KeyIndex, FilingAfterShrinkKeepsEarlierEntries) {
  KeyIndex<int> index;
  index.reserve(3);
  for (int k : {1, 2, 3}) index.insert_or_assign(k, uint32_t(k));
  index.shrink_to_fit();
  // Counts all three incoming keys although 3 is already filed, so this is an upper bound.
  index.reserve(index.size() + 3);
  for (int k : {3, 900000, 4}) index.insert_or_assign(k, uint32_t(k + 10));
  index.shrink_to_fit();
  const Entries expected = {{1, 1}, {2, 2}, {3, 13}, {900000, 900010}, {4, 14}};
  EXPECT_EQ(Entries(index.begin(), index.end()), expected);
  for (const auto& [k, v] : expected) EXPECT_EQ(index.find(k)->second, v);
}

}  // namespace
