// The fight's only source of chance: the 48-bit linear congruential generator the server also
// runs, so a seed and the same draws in the same order give the same fight on both sides.
#pragma once

#include <cstdint>

namespace fight {

class SyncRandom {
 public:
  static constexpr uint64_t multiplier = 0x5DEECE66DULL;
  static constexpr uint64_t addend = 0xBULL;
  static constexpr uint64_t mask = (uint64_t(1) << 48) - 1;
  static constexpr double DOUBLE_UNIT = 1.0 / double(uint64_t(1) << 53);

  explicit SyncRandom(uint64_t seed = 0) : seed_(InitialScramble(seed)) {}

  // Reading gives the scrambled state, not the value written.
  uint64_t Seed() const { return seed_; }
  void SetSeed(uint64_t seed) { seed_ = InitialScramble(seed); }
  // The start-fight reply's 32-bit seed, sign-extended as the server does.
  void SetSeed32(int32_t seed) { SetSeed(static_cast<uint64_t>(static_cast<int64_t>(seed))); }

  int32_t Next(int bits);
  int32_t NextInt() { return Next(32); }
  // [0, bound); the argument is not checked (0 gives 0, still one step).
  int32_t NextInt(int32_t bound);
  // [min, max): one bounded draw.
  int32_t NextInt(int32_t min, int32_t max);
  int64_t NextLong();
  bool NextBoolean() { return Next(1) != 0; }
  float NextFloat();
  double nextDouble();

  // Draws made since construction; for the benchmark's comparison only.
  uint64_t Draws() const { return draws_; }

 private:
  static uint64_t InitialScramble(uint64_t seed) { return (seed ^ multiplier) & mask; }

  uint64_t seed_;
  uint64_t draws_ = 0;
};

}  // namespace fight
