#include "queries/merge_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace queries {
namespace {

TEST(MergeSortTest, StableOnTiesAndSafeOnBadComparators) {
  using Item = std::pair<int, char>;
  std::vector<Item> items{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {3, 'e'}};
  // Answers 1 for equal keys (and an item against itself): equal items keep their first order.
  MergeSort(items, [](const Item& a, const Item& b) { return a.first < b.first ? -1 : 1; });
  std::string order;
  for (const auto& i : items) order += i.second;
  EXPECT_EQ(order, "bdace");

  // A cycle (rock-paper-scissors) still ends, within the range, in one fixed order.
  auto cycle = [](int a, int b) { return (b - a + 3) % 3 == 1 ? -1 : 1; };
  std::vector<int> first{0, 1, 2, 0, 1, 2, 2};
  std::vector<int> second = first;
  MergeSort(first, cycle);
  MergeSort(second, cycle);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.size(), 7u);

  std::vector<int> none, one{4};
  MergeSort(none, cycle);
  MergeSort(one, cycle);
  EXPECT_EQ(one, std::vector<int>{4});
}

}  // namespace
}  // namespace queries
