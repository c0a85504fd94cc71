// Storage for the small objects a fight makes by the thousand (its events and rounds, buff
// instances): blocks carved from chunks of a few kilobytes, so a fight of a thousand events
// reaches the heap a dozen times rather than a thousand. A chunk is freed with its last block,
// so holders of events (the presentation, the end-fight request) may keep them past the fight
// and the pool.
#pragma once

#include <cstddef>

namespace fight {

class FightPool {
 public:
  FightPool() = default;
  FightPool(const FightPool&) = delete;
  FightPool& operator=(const FightPool&) = delete;
  ~FightPool();

  // Blocks are aligned for any type of alignment 16 or less. Called by the fight's thread only;
  // blocks may be given back from anywhere.
  void* Allocate(size_t bytes);
  static void Deallocate(void* block) noexcept;

  struct Chunk;

 private:
  static Chunk* NewChunk();
  static void DropChunk(Chunk* chunk) noexcept;
  void LeaveChunk() noexcept;
  Chunk* current_ = nullptr;
};

// The allocator of std::allocate_shared over a pool: the shared pointers it makes are the
// ordinary ones, with object and count in one pooled block.
template <class T>
class PoolAllocator {
 public:
  using value_type = T;

  explicit PoolAllocator(FightPool& pool) noexcept : pool_(&pool) {}
  template <class U>
  PoolAllocator(const PoolAllocator<U>& other) noexcept : pool_(other.pool_) {}

  T* allocate(size_t n) {
    static_assert(alignof(T) <= 16, "pool blocks are aligned to 16");
    return static_cast<T*>(pool_->Allocate(n * sizeof(T)));
  }
  // Needs no pool: a block knows its chunk, so it may outlive the pool it came from.
  void deallocate(T* p, size_t) noexcept { FightPool::Deallocate(p); }

  template <class U>
  bool operator==(const PoolAllocator<U>& other) const noexcept {
    return pool_ == other.pool_;
  }

 private:
  template <class U>
  friend class PoolAllocator;
  FightPool* pool_;
};

}  // namespace fight
