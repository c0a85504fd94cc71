// The combatants one skill group or event works on, kept in place: the interpreter makes such a
// list for every event, so it must not reach the heap. Both sides together have twelve slots,
// which bounds every list the target rules can make.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace fight {

class FightRole;

class TargetList {
 public:
  static constexpr size_t kCapacity = 12;
  using value_type = std::shared_ptr<FightRole>;

  TargetList() {}
  ~TargetList() { clear(); }
  TargetList(const TargetList& other) { *this = other; }
  TargetList& operator=(const TargetList& other) {
    if (this == &other) return *this;
    clear();
    for (const value_type& r : other) push_back(r);
    return *this;
  }

  // Past the capacity (which no target rule reaches) further entries are dropped.
  void push_back(value_type role) {
    if (size_ < kCapacity) new (&data()[size_++]) value_type(std::move(role));
  }
  void clear() { resize_down(0); }
  void assign_one(value_type role) {
    clear();
    push_back(std::move(role));
  }
  // Removes entry i, keeping the order of the rest.
  void erase_at(size_t i) {
    if (i >= size_) return;
    value_type* items = data();
    for (size_t k = i + 1; k < size_; ++k) items[k - 1] = std::move(items[k]);
    items[--size_].~value_type();
  }
  void resize_down(size_t n) {
    while (size_ > n) data()[--size_].~value_type();
  }

  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  const value_type& operator[](size_t i) const { return data()[i]; }
  value_type* begin() { return data(); }
  value_type* end() { return data() + size_; }
  const value_type* begin() const { return data(); }
  const value_type* end() const { return data() + size_; }

 private:
  value_type* data() { return std::launder(reinterpret_cast<value_type*>(storage_)); }
  const value_type* data() const { return std::launder(reinterpret_cast<const value_type*>(storage_)); }

  // Entries are made as they are added, so an unused list costs nothing to make or drop.
  alignas(value_type) unsigned char storage_[kCapacity * sizeof(value_type)];
  size_t size_ = 0;
};

}  // namespace fight
