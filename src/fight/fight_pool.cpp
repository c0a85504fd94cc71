#include "fight/fight_pool.h"

#include <new>

namespace fight {

// A fight makes and drops chunks all the way through (a chunk goes with the last round it
// held), so a few emptied ones are kept for the next chunk instead of handing them back to the
// heap and asking again a round later.
namespace {

// Set once the spare list is gone (at exit), after which chunks go straight back: records held
// by objects destroyed later still give their blocks back.
bool sparesGone = false;

struct Spares {
  static constexpr int kMax = 8;
  FightPool::Chunk* items[kMax] = {};
  int count = 0;
  ~Spares() {
    while (count > 0) delete items[--count];
    sparesGone = true;
  }
};

constinit Spares spares;

}  // namespace

FightPool::Chunk* FightPool::NewChunk() {
  if (!sparesGone && spares.count > 0) {
    Chunk* chunk = spares.items[--spares.count];
    chunk->live = Chunk::kCarving;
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
    current_->live -= Chunk::kCarving - current_->carved;
    if (current_->live == 0) DropChunk(current_);
  }
  current_ = nullptr;
}

void* FightPool::AllocateFresh(size_t bytes) {
  const size_t need = sizeof(Header) + RoundUp16(bytes);
  unsigned char* at;
  if (need > kLargest) {
    at = static_cast<unsigned char*>(::operator new(need));  // aligned to 16 like every new
    new (at) Header{nullptr};
  } else {
    LeaveChunk();
    current_ = NewChunk();
    at = current_->bytes;
    current_->used = need;
    current_->carved = 1;
    new (at) Header{current_};
  }
  return at + sizeof(Header);
}

void FightPool::FreeLarge(Header* header) noexcept { ::operator delete(static_cast<void*>(header)); }

}  // namespace fight
