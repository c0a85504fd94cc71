// Storage for the events and rounds a fight writes: blocks carved from chunks of a few
// kilobytes, so a fight of a thousand events reaches the heap a dozen times rather than a
// thousand. A chunk is freed with its last block, so holders of events (the presentation, the
// end-fight request) may keep them past the fight and the pool.
#pragma once

#include <cstddef>

namespace fight {

class RecordPool {
 public:
  RecordPool() = default;
  RecordPool(const RecordPool&) = delete;
  RecordPool& operator=(const RecordPool&) = delete;
  ~RecordPool();

  // Blocks are aligned for any type of alignment 16 or less. Called by the fight's thread only;
  // blocks may be given back from anywhere.
  void* Allocate(size_t bytes);
  static void Deallocate(void* block) noexcept;

 private:
  struct Chunk;
  void LeaveChunk() noexcept;
  Chunk* current_ = nullptr;
};

// The allocator of std::allocate_shared over a pool: the shared pointers it makes are the
// ordinary ones, with object and count in one pooled block.
template <class T>
class RecordAllocator {
 public:
  using value_type = T;

  explicit RecordAllocator(RecordPool& pool) noexcept : pool_(&pool) {}
  template <class U>
  RecordAllocator(const RecordAllocator<U>& other) noexcept : pool_(other.pool_) {}

  T* allocate(size_t n) {
    static_assert(alignof(T) <= 16, "pool blocks are aligned to 16");
    return static_cast<T*>(pool_->Allocate(n * sizeof(T)));
  }
  // Needs no pool: a block knows its chunk, so it may outlive the pool it came from.
  void deallocate(T* p, size_t) noexcept { RecordPool::Deallocate(p); }

  template <class U>
  bool operator==(const RecordAllocator<U>& other) const noexcept {
    return pool_ == other.pool_;
  }

 private:
  template <class U>
  friend class RecordAllocator;
  RecordPool* pool_;
};

}  // namespace fight
