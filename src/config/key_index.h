// The key map of a table: (key, row number) entries in the order keys first appeared, found
// through a flat table of 4-byte entry numbers. Integer keys that lie close together (ids
// 1..n, the usual case) are found by their distance from the smallest key once a file has been
// read; other keys are hashed with open addressing. While every key so far is one more than
// the one before, an entry's place is its key's distance from the first, and no table is kept.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace config {

template <class K>
class KeyIndex {
 public:
  using Entry = std::pair<K, uint32_t>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  const Entry* find(const K& key) const {
    if constexpr (std::is_integral_v<K>) {
      if (sequential_) {
        const uint64_t at = uint64_t(key) - uint64_t(low_);
        return at < entries_.size() ? &entries_[size_t(at)] : nullptr;
      }
      if (direct_) {
        const uint64_t at = uint64_t(key) - uint64_t(low_);
        if (at >= slots_.size()) return nullptr;
        const uint32_t e = slots_[size_t(at)];
        return e ? &entries_[e - 1] : nullptr;
      }
    }
    if (slots_.empty()) return nullptr;
    for (size_t i = Home(key);; i = (i + 1) & mask_) {
      const uint32_t e = slots_[i];
      if (e == 0) return nullptr;
      if (entries_[e - 1].first == key) return &entries_[e - 1];
    }
  }

  // A key already filed keeps its place and takes the new value.
  void insert_or_assign(const K& key, uint32_t value) {
    if constexpr (std::is_integral_v<K>) {
      // Inlined: the next id of a run, or a new key inside the slots made so far, is the
      // usual case while a file of ids is read.
      if (sequential_ && !entries_.empty() && uint64_t(key) - uint64_t(low_) == entries_.size()) [[likely]] {
        entries_.emplace_back(key, value);
        return;
      }
      if (direct_ && !sequential_ && !entries_.empty()) {
        const uint64_t at = uint64_t(key) - uint64_t(low_);
        if (at < slots_.size() && slots_[size_t(at)] == 0) [[likely]] {
          entries_.emplace_back(key, value);
          slots_[size_t(at)] = uint32_t(entries_.size());
          span_ = std::max(span_, size_t(at) + 1);
          return;
        }
      }
    }
    InsertOrAssignSlow(key, value);
  }

  // Room for `n` entries in all without growing. An empty map of integer keys starts filing
  // by distance from its first key, and hashes once keys stray too far.
  void reserve(size_t n) {
    hint_ = n;
    entries_.reserve(n);
    if constexpr (std::is_integral_v<K>) {
      if (entries_.empty()) {
        slots_ = {};
        span_ = 0;
        direct_ = true;
        sequential_ = true;
        return;
      }
      if (direct_) return;
    }
    if (n * 4 > slots_.size() * 3) Rebuild(n, false);
  }

  // Gives back the room not used, and files close integer keys by distance.
  void shrink_to_fit() {
    hint_ = 0;
    // The room was counted from the line ends, near the entry count: copying every entry to
    // give back a few is not worth it.
    if (entries_.capacity() - entries_.size() > entries_.size() / 8) entries_.shrink_to_fit();
    if (direct_) {
      slots_.resize(span_);
      if (slots_.capacity() - slots_.size() > slots_.size() / 8) slots_.shrink_to_fit();
      return;
    }
    Rebuild(entries_.size(), true);
  }

  void clear() {
    entries_ = {};
    slots_ = {};
    mask_ = 0;
    direct_ = false;
    sequential_ = false;
    span_ = 0;
    hint_ = 0;
  }

 private:
  [[gnu::noinline]] void InsertOrAssignSlow(const K& key, uint32_t value) {
    if constexpr (std::is_integral_v<K>) {
      if (sequential_) {
        if (entries_.empty()) {
          low_ = key;
          entries_.emplace_back(key, value);
          return;
        }
        const uint64_t at = uint64_t(key) - uint64_t(low_);
        if (at < entries_.size()) {
          entries_[size_t(at)].second = value;
          return;
        }
        // The run is broken: entry i's key lies i past the first, which files it by distance.
        sequential_ = false;
        slots_.resize(entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i) slots_[i] = uint32_t(i + 1);
        span_ = entries_.size();
      }
      if (direct_) {
        if (uint32_t* slot = DirectSlot(key)) {
          if (*slot != 0) {
            entries_[*slot - 1].second = value;
          } else {
            entries_.emplace_back(key, value);
            *slot = uint32_t(entries_.size());
          }
          return;
        }
        Rebuild(std::max(hint_, entries_.size() + 1), false);
      }
    }
    if ((entries_.size() + 1) * 4 > slots_.size() * 3) Rebuild(std::max(hint_, entries_.size() + 1), false);
    size_t i = Home(key);
    for (;; i = (i + 1) & mask_) {
      const uint32_t e = slots_[i];
      if (e == 0) break;
      if (entries_[e - 1].first == key) {
        entries_[e - 1].second = value;
        return;
      }
    }
    entries_.emplace_back(key, value);
    slots_[i] = uint32_t(entries_.size());
  }

  static size_t HashOf(const K& key) {
    if constexpr (std::is_integral_v<K>) {
      return size_t(uint64_t(key));
    } else {
      return std::hash<K>()(key);
    }
  }
  // Multiplicative hashing: the top bits of the product, so that runs of ids spread out.
  size_t Home(const K& key) const { return size_t((uint64_t(HashOf(key)) * 0x9E3779B97F4A7C15ull) >> shift_); }

  // The slot of `key` when filing by distance, room made to reach it; null when it lies too
  // far. Room for the expected entries is made at once.
  uint32_t* DirectSlot(const K& key) {
    if (entries_.empty() && slots_.empty()) low_ = key;
    const uint64_t at = uint64_t(key) - uint64_t(low_);
    if (at >= slots_.size()) [[unlikely]] {
      const size_t room = 2 * std::max(hint_, entries_.size() + 1) + 16;
      if (at >= room) return nullptr;
      slots_.resize(std::max(size_t(at) + 1, std::min(room, std::max(hint_, 2 * slots_.size()))), 0);
    }
    span_ = std::max(span_, size_t(at) + 1);
    return &slots_[size_t(at)];
  }

  void Rebuild(size_t n, bool allow_direct) {
    direct_ = false;
    sequential_ = false;
    if constexpr (std::is_integral_v<K>) {
      if (allow_direct && !entries_.empty()) {
        K lo = entries_.front().first, hi = lo;
        for (const Entry& e : entries_) {
          lo = std::min(lo, e.first);
          hi = std::max(hi, e.first);
        }
        const uint64_t span = uint64_t(hi) - uint64_t(lo) + 1;
        // By distance when that takes no more room than hashing would.
        if (span != 0 && span <= 2 * entries_.size() && span < std::numeric_limits<uint32_t>::max()) {
          std::vector<uint32_t>(size_t(span), 0).swap(slots_);
          span_ = size_t(span);
          low_ = lo;
          for (size_t i = 0; i < entries_.size(); ++i) slots_[size_t(uint64_t(entries_[i].first) - uint64_t(lo))] = uint32_t(i + 1);
          direct_ = true;
          return;
        }
      }
    }
    size_t cap = 8;
    int bits = 3;
    while (cap * 3 < n * 4) cap <<= 1, ++bits;
    std::vector<uint32_t>(cap, 0).swap(slots_);
    mask_ = cap - 1;
    shift_ = 64 - bits;
    for (size_t k = 0; k < entries_.size(); ++k) {
      size_t i = Home(entries_[k].first);
      while (slots_[i] != 0) i = (i + 1) & mask_;
      slots_[i] = uint32_t(k + 1);
    }
  }

  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_;  // entry number + 1, or 0 for none
  size_t mask_ = 0;
  int shift_ = 64;
  bool direct_ = false;
  bool sequential_ = false;  // entry i holds key low_ + i; slots_ is not used
  K low_{};
  size_t span_ = 0;  // filing by distance: the slots in use, from the smallest key on
  size_t hint_ = 0;  // the entries the current file is expected to bring
};

}  // namespace config
