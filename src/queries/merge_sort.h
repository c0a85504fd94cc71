// The one sort of the views. Their comparators are not always strict weak orders: many answer 1
// for equal records (and for a record against itself), one can even form a cycle, and the
// standard sorts are undefined on such comparators. This merge sort only asks `cmp(a, b) < 0`,
// never reads outside its range, keeps equal records in their first order and gives one
// deterministic order for any comparator.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace queries {

template <class T, class Cmp>
void MergeSort(std::vector<T>& list, Cmp cmp) {
  const size_t n = list.size();
  if (n < 2) return;
  std::vector<T> buffer(n);
  std::vector<T>* from = &list;
  std::vector<T>* to = &buffer;
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t lo = 0; lo < n; lo += 2 * width) {
      const size_t mid = std::min(lo + width, n);
      const size_t hi = std::min(lo + 2 * width, n);
      size_t a = lo, b = mid, out = lo;
      // The right run's record goes first only when it strictly comes first.
      while (a < mid && b < hi) {
        if (cmp((*from)[b], (*from)[a]) < 0) {
          (*to)[out++] = std::move((*from)[b++]);
        } else {
          (*to)[out++] = std::move((*from)[a++]);
        }
      }
      while (a < mid) (*to)[out++] = std::move((*from)[a++]);
      while (b < hi) (*to)[out++] = std::move((*from)[b++]);
    }
    std::swap(from, to);
  }
  if (from != &list) list = std::move(*from);
}

// The same over shared records, with a comparator of the records themselves.
template <class T, class Cmp>
void SortRecords(std::vector<std::shared_ptr<T>>& list, Cmp cmp) {
  MergeSort(list, [&](const auto& a, const auto& b) { return cmp(*a, *b); });
}

}  // namespace queries
