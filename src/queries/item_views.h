// The props of the bag as the bag and item windows show them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/messages.h"
#include "data/player_records.h"

namespace queries {

using PropList = std::vector<std::shared_ptr<data::pb::PBItemInfo>>;

// The bag's split into usable props and materials.
using data::PackProps;

// Higher `order`, then higher quality, then the lower item id first; a full tie answers 1.
// Both items need a ConfigItem row.
int SortProp(const data::pb::PBItemInfo& x, const data::pb::PBItemInfo& y);
// Every prop that has a ConfigItem row, sorted.
PropList GetAllItemInfoTable();
// Props of type 1 and the other props (materials), each sorted; props without a row are left out
// and their ids logged.
PackProps GetPackAllItemInfoTable();
// The prop, or a zero record of that id when the bag holds none.
std::shared_ptr<data::pb::PBItemInfo> GetItemInfoByID(int32_t itemID);
// The prop, or nothing.
std::shared_ptr<data::pb::PBItemInfo> GetItemInfoTable(int32_t id);
// Reads only the size of the equipment map and answers nothing for every id.
std::shared_ptr<data::pb::PBEquipInfo> GetEquipInfoByID(int32_t equipID);

}  // namespace queries
