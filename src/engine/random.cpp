/*
 * Draws every number from one Mersenne Twister, so a result depends on the seed and on all draws
 * made before it.
 */
#include "engine/random.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

Random& Random::Current() { return Engine::Current().random(); }

int Random::Range(int a, int b) {
  if (a == b) return a;
  // Widths up to 2^32 - 1 do not fit an int; draw in 64 bits.
  int64_t lo = a < b ? int64_t{a} : int64_t{b} + 1;
  // Range(5, 2) gives lo = 3 and hi = 5, both inclusive.
  int64_t hi = a < b ? int64_t{b} - 1 : int64_t{a};
  std::uniform_int_distribution<int64_t> dist(lo, hi);
  return static_cast<int>(dist(gen_));
}

float Random::value() {
  return static_cast<float>(static_cast<double>(gen_()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float a, float b) {
  double u = static_cast<double>(gen_()) / static_cast<double>(std::mt19937::max());
  // Computed in double so that b - a cannot overflow a float; the clamp catches rounding in the
  // narrowing.
  double r = a + (static_cast<double>(b) - a) * u;
  float lo = std::min(a, b), hi = std::max(a, b);
  return std::clamp(static_cast<float>(r), lo, hi);
}

}  // namespace engine
