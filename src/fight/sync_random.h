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

  // Inline, with the bounded draws below: a fight makes thousands, most with a constant bound
  // the compiler can divide by without a division instruction.
  int32_t Next(int bits) {
    seed_ = (seed_ * multiplier + addend) & mask;
    ++draws_;
    return static_cast<int32_t>(static_cast<uint32_t>(seed_ >> ((48 - bits) & 63)));
  }
  int32_t NextInt() { return Next(32); }
  // [0, bound); the argument is not checked (0 gives 0, still one step).
  int32_t NextInt(int32_t bound) {
    int32_t r = Next(31);
    const int32_t m = static_cast<int32_t>(static_cast<uint32_t>(bound) - 1u);
    if ((bound & m) == 0) {
      return static_cast<int32_t>((int64_t(bound) * int64_t(r)) >> 31);
    }
    int32_t v = r % bound;
    // Rejects the top partial block; the sum wraps in 32 bits exactly as the server's int does.
    while (static_cast<int32_t>(static_cast<uint32_t>(r) - static_cast<uint32_t>(v) +
                                static_cast<uint32_t>(m)) < 0) {
      r = Next(31);
      v = r % bound;
    }
    return v;
  }
  // [min, max): one bounded draw.
  int32_t NextInt(int32_t min, int32_t max) {
    const int32_t span = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
    return static_cast<int32_t>(static_cast<uint32_t>(min) + static_cast<uint32_t>(NextInt(span)));
  }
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
