// A vector that keeps its first N elements in place and reaches the heap only past them. The
// fight makes lists by the thousand that almost always hold a few entries (the events of a round,
// the target positions of an event, a buff's stored amounts); in place they cost no allocation,
// and inside a pooled object they live in the pool.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace fight {

// Holds size_ live elements from data_ on, with raw memory behind them up to capacity_. data_
// points either at the object's own buffer or at a heap block, and capacity_ > N is the one sign
// of which. Growing moves the elements, so pointers, references and iterators into the list end
// there; code that must remember an element across appends should keep its index.
template <class T, size_t N>
class SmallVector {
  static_assert(N > 0, "a small vector holds at least one element in place");

 public:
  using value_type = T;
  using size_type = size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  // data_ points into the object itself, so a list must be copied or moved through its members,
  // never byte by byte.
  SmallVector() noexcept : data_(Inline()) {}
  // Delegating to the default constructor completes the object first, so the destructor still runs
  // if assign throws.
  SmallVector(size_t n, const T& value) : SmallVector() { assign(n, value); }
  SmallVector(std::initializer_list<T> items) : SmallVector() { assign(items.begin(), items.end()); }
  // The category check keeps two plain integers out: SmallVector<int32_t, 4>(3, 7) means three
  // sevens, not a range from 3 to 7.
  template <class It, class = typename std::iterator_traits<It>::iterator_category>
  SmallVector(It first, It last) : SmallVector() {
    assign(first, last);
  }
  // From the standard vector, so code written against one keeps compiling.
  SmallVector(const std::vector<T>& items) : SmallVector() { assign(items.begin(), items.end()); }
  SmallVector(std::vector<T>&& items) : SmallVector() {
    assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  }
  SmallVector(const SmallVector& other) : SmallVector() { assign(other.begin(), other.end()); }
  SmallVector(SmallVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : SmallVector() {
    TakeFrom(std::move(other));
  }
  ~SmallVector() {
    std::destroy(data_, data_ + size_);
    if (OnHeap()) std::allocator<T>().deallocate(data_, capacity_);
  }

  SmallVector& operator=(const SmallVector& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  SmallVector& operator=(SmallVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
    if (this != &other) {
      // Emptying and releasing first puts this list back in its own buffer, as TakeFrom requires.
      clear();
      Release();
      TakeFrom(std::move(other));
    }
    return *this;
  }
  SmallVector& operator=(std::initializer_list<T> items) {
    assign(items.begin(), items.end());
    return *this;
  }

  void assign(size_t n, const T& value) {
    clear();
    reserve(n);
    for (size_t i = 0; i < n; ++i) new (data_ + i) T(value);
    size_ = uint32_t(n);
  }
  template <class It, class = typename std::iterator_traits<It>::iterator_category>
  void assign(It first, It last) {
    clear();
    // A forward range can be measured first and so allocates at most once; a single-pass range
    // would be used up by measuring, so it grows as it is read.
    if constexpr (std::is_base_of_v<std::forward_iterator_tag,
                                    typename std::iterator_traits<It>::iterator_category>) {
      reserve(size_t(std::distance(first, last)));
    }
    for (; first != last; ++first) emplace_back(*first);
  }
  void assign(std::initializer_list<T> items) { assign(items.begin(), items.end()); }

  // Unchecked, like front, back and pop_back: the index must be below size(), and the list must
  // not be empty for the others. Only at() throws.
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }
  T& at(size_t i) {
    if (i >= size_) throw std::out_of_range("SmallVector::at");
    return data_[i];
  }
  const T& at(size_t i) const {
    if (i >= size_) throw std::out_of_range("SmallVector::at");
    return data_[i];
  }
  T& front() { return data_[0]; }
  const T& front() const { return data_[0]; }
  T& back() { return data_[size_ - 1]; }
  const T& back() const { return data_[size_ - 1]; }
  T* data() noexcept { return data_; }
  const T* data() const noexcept { return data_; }

  iterator begin() noexcept { return data_; }
  iterator end() noexcept { return data_ + size_; }
  const_iterator begin() const noexcept { return data_; }
  const_iterator end() const noexcept { return data_ + size_; }
  const_iterator cbegin() const noexcept { return data_; }
  const_iterator cend() const noexcept { return data_ + size_; }
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

  bool empty() const noexcept { return size_ == 0; }
  size_t size() const noexcept { return size_; }
  size_t capacity() const noexcept { return capacity_; }
  static constexpr size_t inline_capacity() { return N; }

  void reserve(size_t n) {
    if (n > capacity_) Grow(n);
  }
  // Does nothing: a list on the heap keeps its block after clear or erase.
  void shrink_to_fit() {}

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (size_ == capacity_) return EmplaceGrowing(std::forward<Args>(args)...);
    new (data_ + size_) T(std::forward<Args>(args)...);
    // The count rises only after construction, so a throwing constructor leaves the list as it
    // was.
    return data_[size_++];
  }
  void push_back(const T& value) { emplace_back(value); }
  void push_back(T&& value) { emplace_back(std::move(value)); }
  void pop_back() { data_[--size_].~T(); }

  void clear() noexcept {
    std::destroy(data_, data_ + size_);
    size_ = 0;
  }
  void resize(size_t n) {
    if (n < size_) {
      std::destroy(data_ + n, data_ + size_);
      size_ = uint32_t(n);
      return;
    }
    reserve(n);
    // T() value-initializes, so added numbers are 0.
    for (; size_ < n; ++size_) new (data_ + size_) T();
  }
  void resize(size_t n, const T& value) {
    if (n < size_) {
      resize(n);
      return;
    }
    // value may be an element of this list, which reserve could move away, so it is copied first.
    const T copy = value;
    reserve(n);
    for (; size_ < n; ++size_) new (data_ + size_) T(copy);
  }

  iterator insert(const_iterator pos, const T& value) { return emplace(pos, value); }
  iterator insert(const_iterator pos, T&& value) { return emplace(pos, std::move(value)); }
  template <class It, class = typename std::iterator_traits<It>::iterator_category>
  iterator insert(const_iterator pos, It first, It last) {
    // Kept as an index because growing would leave pos pointing at the old storage.
    const size_t at = size_t(pos - data_);
    const size_t old = size_;
    // Appended first, then rotated into place: the range may come from this vector.
    SmallVector tail(first, last);
    reserve(size_ + tail.size());
    for (T& item : tail) emplace_back(std::move(item));
    // Inserting 3, 4 at index 2 of {1, 2, 5} appends to {1, 2, 5, 3, 4} and rotates to {1, 2, 3,
    // 4, 5}.
    std::rotate(data_ + at, data_ + old, data_ + size_);
    return data_ + at;
  }
  template <class... Args>
  iterator emplace(const_iterator pos, Args&&... args) {
    const size_t at = size_t(pos - data_);
    emplace_back(std::forward<Args>(args)...);
    // Rotates the appended element back to its place: 2 put at index 1 of {1, 3} goes through {1,
    // 3, 2} to {1, 2, 3}.
    std::rotate(data_ + at, data_ + size_ - 1, data_ + size_);
    return data_ + at;
  }
  iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
  iterator erase(const_iterator first, const_iterator last) {
    T* from = data_ + (first - data_);
    T* to = data_ + (last - data_);
    if (from != to) {
      // Erasing indexes 1 and 2 of {1, 2, 3, 4, 5} moves 4 and 5 down, then destroys the two
      // leftover slots at the end. The result points at the 4, the element after the gap.
      T* newEnd = std::move(to, end(), from);
      std::destroy(newEnd, end());
      size_ -= uint32_t(to - from);
    }
    return from;
  }

  // Compares length and elements only; a list on the heap can equal one in place.
  friend bool operator==(const SmallVector& a, const SmallVector& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const SmallVector& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  T* Inline() noexcept { return std::launder(reinterpret_cast<T*>(inline_)); }
  // Out of line and cold: inlined, the move loop's registers were saved on every append.
  template <class... Args>
  [[gnu::noinline, gnu::cold]] T& EmplaceGrowing(Args&&... args) {
    // The new element may be made from one of ours: make it before the old storage goes.
    T value(std::forward<Args>(args)...);
    Grow(capacity_ * 2);
    new (data_ + size_) T(std::move(value));
    return data_[size_++];
  }
  // Holds because Grow never allocates fewer than N * 2 elements.
  bool OnHeap() const noexcept { return capacity_ > N; }

  void Grow(size_t n) {
    // With N = 12, the thirteenth append or reserve(13) gives 24 places, while reserve(30) gives
    // exactly 30.
    n = std::max(n, N * 2);
    T* fresh = std::allocator<T>().allocate(n);
    std::uninitialized_move(data_, data_ + size_, fresh);
    std::destroy(data_, data_ + size_);
    // Must come before data_ and capacity_ change, since it frees the old block by them.
    Release();
    data_ = fresh;
    capacity_ = uint32_t(n);
  }
  void Release() noexcept {
    if (OnHeap()) std::allocator<T>().deallocate(data_, capacity_);
    data_ = Inline();
    capacity_ = N;
  }
  // This vector is empty and in place.
  void TakeFrom(SmallVector&& other) {
    // A heap block changes hands whole, so its elements keep their addresses. The source goes back
    // to its own buffer, or both lists would free the block.
    if (other.OnHeap()) {
      data_ = other.data_;
      size_ = other.size_;
      capacity_ = other.capacity_;
      other.data_ = other.Inline();
      other.size_ = 0;
      other.capacity_ = N;
      return;
    }
    // Elements in place must be moved one by one to new addresses; at most N of them exist, so
    // they fit without growing.
    std::uninitialized_move(other.data_, other.data_ + other.size_, data_);
    size_ = other.size_;
    other.clear();
  }

  T* data_;
  // Fight lists are short; 32-bit counts keep a small list of bytes in one cache line's half.
  uint32_t size_ = 0;
  uint32_t capacity_ = N;
  // Raw bytes rather than T[N], so no element is constructed before it is added and T needs no
  // default constructor.
  alignas(T) unsigned char inline_[N * sizeof(T)];
};

}  // namespace fight
