// Equipment and gems: the sorted equipment list, the pieces worn by the teams, the pieces a guild
// mission accepts, gem rows and records, and the strengthening and advance checks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/messages.h"
#include "data/rows.h"

namespace queries {

using EquipList = std::vector<std::shared_ptr<data::pb::PBEquipInfo>>;
using GemList = std::vector<std::shared_ptr<data::pb::PBItemInfo>>;

// Worn first (more `use` entries), then higher quality, then higher strengthening level, then
// the lower base id; a full tie answers 1.
int SortEquips(const data::pb::PBEquipInfo& x, const data::pb::PBEquipInfo& y);
EquipList GetAllEquipInfoTable();
std::shared_ptr<data::pb::PBEquipInfo> GetEquipInfoTable(int32_t id);
bool IsHaveEquip(int32_t id);
// Distinct uids of 0 or more worn in any slot (or in slot `index`) of any position of any team.
std::vector<int32_t> GetAllTeamEquip();
std::vector<int32_t> GetAllTeamEquip(int32_t index);
std::vector<int32_t> GetAllTeamInfoEquip(int32_t index);
std::shared_ptr<data::pb::PBPositionInfo> GetTeamEquip(int32_t equipuid);
bool CheckTeamEquip(int32_t equipuid);
EquipList GetGuildMissionEquip(int32_t index);
// Offers the main screen's shortcut to wear a new piece at the first position of team 0 with that
// slot empty.
void CheckShortcutEquip(const std::shared_ptr<data::pb::PBEquipInfo>& info);
bool CheckEquipaddlevel(int32_t equipid);
bool CheckEquipBreak(int32_t equipid);
GemList GetAllGemInfoTable();
std::shared_ptr<data::pb::PBItemInfo> GetGemInfoTabel(int32_t id);
data::RowPtr<DataTables::ConfigGem> GetGeminfoattype(int32_t typenum, int32_t level);

}  // namespace queries
