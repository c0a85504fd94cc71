// The gem-inlay window's equipment list and the line-up window's sums per hero position: gem
// levels and the resonance they unlock, equipment stars and rune levels.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "queries/equipment_views.h"

namespace queries {

int SortGemEquip(const data::pb::PBEquipInfo& x, const data::pb::PBEquipInfo& y);
EquipList GetGemUIallEquips();
int32_t GemLevel(int32_t id);
int32_t StarUpLevl(int32_t id);
int32_t RuneStarSum(int32_t id);
int32_t GemId(int32_t level);
std::map<int32_t, int32_t> GemMessage(int32_t gemLevel);
int32_t GemAtt(int32_t l);
int32_t Gem(int32_t l);
std::vector<int32_t> Gems();
int32_t Star(int32_t starId);
int32_t EquipLevel(int32_t starid);

}  // namespace queries
