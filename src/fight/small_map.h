// An ordered map over a sorted SmallVector: the few entries a fight object keys by id, kept in
// place. It iterates in key order like std::map, but an insertion moves later entries, so
// references and iterators into it last only until the next insertion or erasure.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "records/small_vector.h"

namespace fight {

template <class K, class V, size_t N>
class SmallMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using Storage = SmallVector<value_type, N>;
  using iterator = typename Storage::iterator;
  using const_iterator = typename Storage::const_iterator;

  SmallMap() = default;
  // Like std::map's: a repeated key keeps its first value.
  SmallMap(std::initializer_list<value_type> items) {
    for (const value_type& item : items) {
      iterator it = LowerBound(item.first);
      if (it == items_.end() || it->first != item.first) items_.emplace(it, item);
    }
  }

  // Inline for the common answers, an entry at the back or one appended there; the rest is a
  // call. Keys mostly come in rising order (a fresh buff files its effects one by one), and a
  // call kept the registers of every caller's loop busy.
  V& operator[](const K& key) {
    if (items_.empty() || items_.back().first < key) {
      return items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple()).second;
    }
    if (items_.back().first == key) return items_.back().second;
    return Insert(key);
  }

  iterator find(const K& key) {
    iterator it = LowerBound(key);
    return it != items_.end() && it->first == key ? it : items_.end();
  }
  const_iterator find(const K& key) const {
    const_iterator it = LowerBound(key);
    return it != items_.end() && it->first == key ? it : items_.end();
  }
  bool contains(const K& key) const { return find(key) != end(); }
  size_t count(const K& key) const { return contains(key) ? 1 : 0; }

  // The first entry whose key is greater than `key`, for walks that may insert as they go.
  iterator upper_bound(const K& key) {
    return std::upper_bound(items_.begin(), items_.end(), key,
                            [](const K& k, const value_type& item) { return k < item.first; });
  }

  size_t erase(const K& key) {
    iterator it = find(key);
    if (it == items_.end()) return 0;
    items_.erase(it);
    return 1;
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }

  friend bool operator==(const SmallMap&, const SmallMap&) = default;

 private:
  // An entry before the last: found, or made in its place.
  [[gnu::noinline]] V& Insert(const K& key) {
    iterator it = LowerBound(key);
    if (it->first == key) return it->second;
    return items_.emplace(it, key, V())->second;
  }
  iterator LowerBound(const K& key) { return const_cast<iterator>(std::as_const(*this).LowerBound(key)); }
  const_iterator LowerBound(const K& key) const {
    // A map here holds a few entries: a walk from the front beats halving at that size.
    if (items_.size() <= kWalked) {
      const_iterator it = items_.begin();
      while (it != items_.end() && it->first < key) ++it;
      return it;
    }
    return std::lower_bound(items_.begin(), items_.end(), key,
                            [](const value_type& item, const K& k) { return item.first < k; });
  }
  static constexpr size_t kWalked = 8;

  Storage items_;
};

}  // namespace fight
