/*
 * Checks MapList, which files values under keys: keys keep the order of their first Add, values
 * keep add order until Sort, and lookups of a known key hand out the stored list itself.
 */
#include "data/map_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace data {
namespace {

TEST(MapListTest, KeysInFirstAddOrderValuesInAddOrder) {
  MapList<int, std::string> m;
  m.Add(5, "a");
  m.Add(3, "b");
  m.Add(5, "c");
  m.Add(1, "d");
  EXPECT_EQ(m.GetKList(), (std::vector<int>{5, 3, 1}));
  ASSERT_TRUE(m.Get(5));
  EXPECT_EQ(*m.Get(5), (std::vector<std::string>{"a", "c"}));
  // The stored list itself, every time.
  EXPECT_EQ(m.Get(5).get(), m.Get(5).get());
}

TEST(MapListTest, MissingKeysAndPositions) {
  MapList<int, std::shared_ptr<int>> m;
  m.Add(1, std::make_shared<int>(10));
  m.Add(1, std::make_shared<int>(11));
  EXPECT_EQ(m.Get(2), nullptr);
  auto a = m.SafeGet(2), b = m.SafeGet(2);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->empty());
  EXPECT_NE(a.get(), b.get());
  a->push_back(std::make_shared<int>(0));
  EXPECT_EQ(m.Get(2), nullptr);  // a fresh list is not stored
  EXPECT_EQ(m.SafeGet(1).get(), m.Get(1).get());

  struct Case {
    int key, idx;
    int expected;  // -1: nothing
  };
  for (const Case& c : {Case{1, 0, 10}, Case{1, 1, 11}, Case{1, 2, -1}, Case{1, -1, -1},
                        Case{2, 0, -1}}) {
    SCOPED_TRACE(testing::Message() << c.key << "," << c.idx);
    // An unknown key and a position outside the list, negative ones included, all give an empty
    // value, which for this pointer type is null.
    auto v = m.Get(c.key, c.idx);
    if (c.expected < 0) {
      EXPECT_EQ(v, nullptr);
    } else {
      ASSERT_TRUE(v);
      EXPECT_EQ(*v, c.expected);
    }
  }
}

TEST(MapListTest, SortOrdersEachListAndSkipsSingleValues) {
  MapList<int, int> m;
  for (int v : {3, 1, 2}) m.Add(7, v);
  m.Add(8, 42);
  int calls = 0;
  // The comparator answers with a signed number, negative when a goes first, so 3, 1, 2 becomes 1,
  // 2, 3.
  m.Sort([&](int a, int b) {
    ++calls;
    EXPECT_NE(a, 42);  // the one-value list is never compared
    return a - b;
  });
  // Without this check the test inside the comparator could pass simply by never running.
  EXPECT_GT(calls, 0);
  EXPECT_EQ(*m.Get(7), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(m.GetKList(), (std::vector<int>{7, 8}));
  m.Add(7, 0);  // after a sort a value stands last
  EXPECT_EQ(*m.Get(7), (std::vector<int>{1, 2, 3, 0}));
}

}  // namespace
}  // namespace data
