// The combatants one skill group or event works on, kept in place: the interpreter makes such a
// list for every event, so it must not reach the heap. Both sides together have twelve slots,
// which bounds every list the target rules can make. The entries are plain pointers: the teams
// own their combatants and no team is replaced while a step computes, so a list made inside a
// step needs no shares (whose counts would be bumped on every copy).
#pragma once

#include <cstddef>

namespace fight {

class FightRole;

class TargetList {
 public:
  static constexpr size_t kCapacity = 12;
  using value_type = FightRole*;

  TargetList() {}
  TargetList(const TargetList& other) { *this = other; }
  TargetList& operator=(const TargetList& other) {
    size_ = other.size_;
    for (size_t i = 0; i < size_; ++i) items_[i] = other.items_[i];
    return *this;
  }

  // Past the capacity (which no target rule reaches) further entries are dropped.
  void push_back(value_type role) {
    if (size_ < kCapacity) items_[size_++] = role;
  }
  void clear() { size_ = 0; }
  void assign_one(value_type role) {
    clear();
    push_back(role);
  }
  // Removes entry i, keeping the order of the rest.
  void erase_at(size_t i) {
    if (i >= size_) return;
    for (size_t k = i + 1; k < size_; ++k) items_[k - 1] = items_[k];
    --size_;
  }
  void resize_down(size_t n) {
    if (size_ > n) size_ = n;
  }

  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  value_type operator[](size_t i) const { return items_[i]; }
  value_type* begin() { return items_; }
  value_type* end() { return items_ + size_; }
  const value_type* begin() const { return items_; }
  const value_type* end() const { return items_ + size_; }

 private:
  // Left unset: only the first size_ entries are ever read, so an unused list costs nothing.
  value_type items_[kCapacity];
  size_t size_ = 0;
};

}  // namespace fight
