// The jewel decomposition window's list and checks, and whether a hero can take its next fly-up
// step now.
#pragma once

#include <cstdint>

#include "queries/jewel_rune_views.h"

namespace queries {

JewelList GetallCanDecomposeJewel();
// Lower quality, level, type and base id first; a full tie answers 1.
int SortDecomposeJewes(const data::Jewelinfo& x, const data::Jewelinfo& y);
bool IsJewelCanDecompose(const data::Jewelinfo& info);
bool IsJewelCanReborn(const data::Jewelinfo& info);
bool HeroFlyUp(int32_t heroid);

}  // namespace queries
