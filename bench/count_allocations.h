// Counting replacements of the global allocation functions, for the benchmarks that report heap
// allocations. Include it in exactly one source of a benchmark executable. GCC cannot see that
// these pair with each other and warns about free() on memory from operator new.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace alloc_count {
inline std::atomic<uint64_t> g_allocations{0};
}  // namespace alloc_count

void* operator new(std::size_t n) {
  alloc_count::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
