// A multimap: each key holds the ordered list of values added under it. Keys enumerate in the
// order in which each received its first value; a stored list is never empty and nothing is
// ever removed. The grouped table views are built on it.
#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace data {

template <class K, class T>
class MapList {
 public:
  using List = std::vector<T>;
  using ListPtr = std::shared_ptr<List>;

  void Add(const K& k, T t) {
    auto it = listDict.find(k);
    if (it == listDict.end()) it = listDict.emplace(k, std::make_shared<List>()).first;
    it->second->push_back(std::move(t));
  }

  // Orders every list of two or more values so that a comes before b when comp(a, b) < 0.
  // Stable, since comparisons from tables are not always strict weak orders.
  template <class Comp>
  void Sort(Comp comp) {
    for (auto& [key, list] : listDict) {
      if (list->size() < 2) continue;
      std::stable_sort(list->begin(), list->end(),
                       [&](const T& a, const T& b) { return comp(a, b) < 0; });
    }
  }

  // The stored list of `k` itself (the same object on every call), or nothing.
  ListPtr Get(const K& k) const {
    auto it = listDict.find(k);
    return it == listDict.end() ? nullptr : it->second;
  }
  // The stored list, or a fresh empty one that is not stored.
  ListPtr SafeGet(const K& k) const {
    ListPtr list = Get(k);
    return list ? list : std::make_shared<List>();
  }
  // The value at 0-based `idx` of the list of `k`; T{} when there is none.
  T Get(const K& k, int idx) const {
    auto it = listDict.find(k);
    if (it == listDict.end()) return T{};
    const List& list = *it->second;
    if (idx < 0 || size_t(idx) >= list.size()) return T{};
    return list[size_t(idx)];
  }
  std::vector<K> GetKList() const {
    std::vector<K> keys;
    keys.reserve(listDict.size());
    for (const auto& [key, list] : listDict) keys.push_back(key);
    return keys;
  }

 private:
  tsl::ordered_map<K, ListPtr> listDict;
};

}  // namespace data
