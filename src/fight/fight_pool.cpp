#include "fight/fight_pool.h"

#include <atomic>
#include <new>
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#endif

namespace fight {

struct FightPool::Chunk {
  static constexpr size_t kBytes = 8192 - 64;
  // While the pool carves from the chunk it holds kCarving in advance for the blocks it will
  // hand out, so that handing one out needs no atomic step; on leaving, it gives back what it
  // did not hand out. From then on: blocks handed out and not given back.
  static constexpr size_t kCarving = size_t(1) << 40;
  std::atomic<size_t> live{kCarving};
  size_t used = 0;
  size_t carved = 0;
  alignas(16) unsigned char bytes[kBytes];
};

namespace {

// In front of every block: its chunk, or null for a block too large for chunks.
struct alignas(16) Header {
  void* chunk;
};
static_assert(sizeof(Header) == 16);

constexpr size_t RoundUp16(size_t n) { return (n + 15) & ~size_t(15); }

// True while the process has one thread (the C library's flag; it never comes back once a second
// thread started). Then no other thread can hold a block, and a count moves without an atomic
// step, which costs as much as the rest of a give-back; the start of a thread orders the plain
// steps before it.
inline bool OneThread() {
#if __has_include(<sys/single_threaded.h>)
  return __libc_single_threaded != 0;
#else
  return false;
#endif
}

// One block fewer in `live`; true when that was the last.
inline bool GiveBack(std::atomic<size_t>& live, size_t n) {
  if (OneThread()) {
    const size_t left = live.load(std::memory_order_relaxed) - n;
    live.store(left, std::memory_order_relaxed);
    return left == 0;
  }
  return live.fetch_sub(n, std::memory_order_acq_rel) == n;
}

}  // namespace

// A fight makes and drops chunks all the way through (a chunk goes with the last round it
// held), so each thread keeps a few emptied ones for its next chunk instead of handing them
// back to the heap and asking again a round later.
namespace {

// Set once the thread's spare list is gone (its exit), after which chunks go straight back.
thread_local bool sparesGone = false;

struct Spares {
  static constexpr int kMax = 8;
  FightPool::Chunk* items[kMax];
  int count = 0;
  ~Spares();
};

}  // namespace

namespace {

Spares::~Spares() {
  while (count > 0) delete items[--count];
  sparesGone = true;
}

thread_local Spares spares;

}  // namespace

FightPool::Chunk* FightPool::NewChunk() {
  if (!sparesGone && spares.count > 0) {
    Chunk* chunk = spares.items[--spares.count];
    chunk->live.store(Chunk::kCarving, std::memory_order_relaxed);
    chunk->used = 0;
    chunk->carved = 0;
    return chunk;
  }
  return new Chunk;
}

void FightPool::DropChunk(Chunk* chunk) noexcept {
  if (!sparesGone && spares.count < Spares::kMax) {
    spares.items[spares.count++] = chunk;
    return;
  }
  delete chunk;
}

FightPool::~FightPool() { LeaveChunk(); }

void FightPool::LeaveChunk() noexcept {
  if (current_) {
    const size_t held = Chunk::kCarving - current_->carved;
    if (GiveBack(current_->live, held)) DropChunk(current_);
  }
  current_ = nullptr;
}

void* FightPool::Allocate(size_t bytes) {
  const size_t need = sizeof(Header) + RoundUp16(bytes);
  unsigned char* at;
  if (need > Chunk::kBytes / 4) {
    at = static_cast<unsigned char*>(::operator new(need));  // aligned to 16 like every new
    new (at) Header{nullptr};
  } else {
    if (!current_ || current_->used + need > Chunk::kBytes) {
      LeaveChunk();
      current_ = NewChunk();
    }
    at = current_->bytes + current_->used;
    current_->used += need;
    ++current_->carved;
    new (at) Header{current_};
  }
  return at + sizeof(Header);
}

void FightPool::Deallocate(void* block) noexcept {
  if (!block) return;
  auto* header = reinterpret_cast<Header*>(static_cast<unsigned char*>(block) - sizeof(Header));
  auto* chunk = static_cast<Chunk*>(header->chunk);
  if (!chunk) {
    ::operator delete(static_cast<void*>(header));
    return;
  }
  if (GiveBack(chunk->live, 1)) DropChunk(chunk);
}

}  // namespace fight
