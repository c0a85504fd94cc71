// The shared random source of one engine run, seedable so that tests and replays repeat.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint32_t seed = 5489u) : gen_(seed) {}

  // The random source of the live engine (Engine::Current().random()).
  static Random& Current();

  void InitState(uint32_t seed) { gen_.seed(seed); }
  // Integers: a <= x < b; a when a == b; reversed bounds (a > b) give b < x <= a.
  int Range(int a, int b);
  // Decimals in the closed range between a and b (either order).
  float Range(float a, float b);
  // In [0, 1], both ends included.
  float value();

 private:
  std::mt19937 gen_;
};

}  // namespace engine
