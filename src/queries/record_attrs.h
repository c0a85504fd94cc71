// The positional attributes of the bag's jewels and runes, and when they count as worn or as a
// base copy. Jewels: [0] level, [2] star (awakening), [3] lock flag (0 for a usable material).
// Runes: [0] star, [3] material flag, [4] level, [5] awakening step.
#pragma once

#include <cstdint>

#include "queries/query_support.h"

namespace queries {

inline int32_t JewelLevel(const data::Jewelinfo& j) { return AttrOf(j, 0); }
inline int32_t JewelStar(const data::Jewelinfo& j) { return AttrOf(j, 2); }
inline bool JewelWorn(const data::Jewelinfo& j) { return j.use && !j.use->empty(); }
inline bool JewelFree(const data::Jewelinfo& j) { return !JewelWorn(j) && AttrOf(j, 3) == 0; }
inline int32_t RuneStar(const data::Runeinfo& r) { return AttrOf(r, 0); }
inline int32_t RuneLevel(const data::Runeinfo& r) { return AttrOf(r, 4); }
inline int32_t RuneAwake(const data::Runeinfo& r) { return AttrOf(r, 5); }
inline bool RuneWorn(const data::Runeinfo& r) { return r.use > 0; }
inline bool BaseRune(const data::Runeinfo& r) { return RuneStar(r) == 0 && RuneLevel(r) == 1 && RuneAwake(r) == 0; }

inline const auto& Jewels() { return BagMap(&data::BagInfo::allJewelinfodic); }
inline const auto& Runes() { return BagMap(&data::BagInfo::allRuneinfoodic); }

}  // namespace queries
