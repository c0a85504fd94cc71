// Storage for the small objects a fight makes by the thousand (its events and rounds, buff
// instances): blocks carved from chunks of a few kilobytes, so a fight of a thousand events
// reaches the heap a dozen times rather than a thousand. A chunk is freed with its last block,
// so holders of events (the presentation, the end-fight request) may keep them past the fight
// and the pool.
#pragma once

#include <cstddef>
#include <new>

namespace fight {

class FightPool {
 public:
  FightPool() = default;
  FightPool(const FightPool&) = delete;
  FightPool& operator=(const FightPool&) = delete;
  ~FightPool();

  // Blocks are aligned for any type of alignment 16 or less. Like everything else, on the main
  // thread only. Inline: a fight makes and drops a block every few events, and the common cases,
  // a carve from the current chunk and a give-back that is not a chunk's last, are a few
  // instructions.
  void* Allocate(size_t bytes) {
    const size_t need = sizeof(Header) + RoundUp16(bytes);
    if (need <= kLargest && current_ && current_->used + need <= Chunk::kBytes) [[likely]] {
      unsigned char* at = current_->bytes + current_->used;
      current_->used += need;
      ++current_->carved;
      new (at) Header{current_};
      return at + sizeof(Header);
    }
    return AllocateFresh(bytes);
  }
  static void Deallocate(void* block) noexcept {
    if (!block) return;
    auto* header = reinterpret_cast<Header*>(static_cast<unsigned char*>(block) - sizeof(Header));
    auto* chunk = static_cast<Chunk*>(header->chunk);
    if (!chunk) {
      FreeLarge(header);
      return;
    }
    if (--chunk->live == 0) [[unlikely]] DropChunk(chunk);
  }

  struct Chunk {
    static constexpr size_t kBytes = 8192 - 64;
    // While the pool carves from the chunk it holds kCarving in advance for the blocks it will
    // hand out, so that handing one out leaves the count alone and the count cannot reach zero
    // while the pool still carves; on leaving, it gives back what it did not hand out. From then
    // on: blocks handed out and not given back.
    static constexpr size_t kCarving = size_t(1) << 40;
    size_t live = kCarving;
    size_t used = 0;
    size_t carved = 0;
    alignas(16) unsigned char bytes[kBytes];
  };

 private:
  // In front of every block: its chunk, or null for a block too large for chunks.
  struct alignas(16) Header {
    void* chunk;
  };
  static_assert(sizeof(Header) == 16);
  // Blocks past this (with their header) come from the heap, each on its own.
  static constexpr size_t kLargest = Chunk::kBytes / 4;

  static constexpr size_t RoundUp16(size_t n) { return (n + 15) & ~size_t(15); }

  // A large block, or the first block of a new chunk.
  void* AllocateFresh(size_t bytes);
  static void FreeLarge(Header* header) noexcept;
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
