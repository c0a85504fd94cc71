/*
 * Builds the wide and fractional draws from one or two Next steps, high part first; the step order
 * and count belong to the shared sequence.
 */
#include "fight/sync_random.h"

namespace fight {

int64_t SyncRandom::NextLong() {
  const int64_t high = Next(32);
  const int64_t low = Next(32);
  // low is sign-extended, so a negative low takes one from the high half.
  return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) + static_cast<uint64_t>(low));
}

float SyncRandom::NextFloat() { return float(Next(24)) * (1.0f / float(1 << 24)); }

double SyncRandom::nextDouble() {
  const int64_t high = Next(26);
  const int64_t low = Next(27);
  return double((high << 27) + low) * DOUBLE_UNIT;
}

}  // namespace fight
