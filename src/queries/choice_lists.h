// The items offered for a hero's jewel, rune or equipment slot in the line-up window: free ones
// first, then those worn elsewhere.
#pragma once

#include <cstdint>

#include "queries/equipment_views.h"
#include "queries/jewel_rune_views.h"

namespace queries {

JewelList GetSelectjewel(int32_t heroindex, int32_t type);
RuneList GetSelectrune(int32_t heroindex, int32_t type);
EquipList GetSelectEquip(int32_t index, int32_t nowheroid);

}  // namespace queries
