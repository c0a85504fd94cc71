/*
 * Answers questions about owned equipment and gems by joining three sources: the bag's records,
 * the config rows found through a record's base id, and the uids held in the teams' positions. The
 * list functions drop pieces without a row before sorting, because the comparison needs both rows.
 * The strengthening and advance checks first ask whether the feature is open, then whether the
 * piece is worn, and only then compare levels and costs. Some queries walk every team while others
 * look at the current team or team 0 alone, so the right one must be picked with care.
 */
#include "queries/equipment_views.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/hero_queries.h"
#include "data/window_port.h"
#include "queries/merge_sort.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigEquipLevelUp;
using DataTables::ConfigEquipment;
using data::pb::PBEquipInfo;

namespace {

constexpr int32_t kEquipFeature = 4;
constexpr int32_t kAdvanceFeature = 5;
constexpr int32_t kStrengthenRedPoint = 38;

// [0] strengthening level, [3] star; worn while `use` is not empty.
int32_t EquipLevel(const PBEquipInfo& e) { return e.attrs_size() > 0 ? e.attrs(0) : 0; }
// A short attribute list reads as 0, so a piece with fewer than four attributes has star 0.
int32_t EquipStar(const PBEquipInfo& e) { return e.attrs_size() > 3 ? e.attrs(3) : 0; }
bool EquipWorn(const PBEquipInfo& e) { return e.use_size() > 0; }

const auto& Equips() { return BagMap(&data::BagInfo::allEquipInfo); }

// Walks every team's positions; `slot` below 0 takes every slot, else only that one, which every
// position must have (a position without it fails the call). Uids of 0 or more, each once, in the
// order first met.
constexpr int32_t kEverySlot = -1;

std::vector<int32_t> TeamEquips(int32_t slot) {
  std::vector<int32_t> out;
  data::GameData* game = Game();
  if (!game) return out;
  auto take = [&](int32_t uid) {
    // The linear search keeps first-met order, which a set would lose; a uid worn in two teams is
    // listed once.
    if (uid >= 0 && std::find(out.begin(), out.end(), uid) == out.end()) out.push_back(uid);
  };
  for (const auto& team : game->teamListInfo) {
    if (!team || !team->list) continue;
    for (const auto& pos : *team->list) {
      if (slot == kEverySlot) {
        for (int32_t uid : pos.equips()) take(uid);
      } else if (slot >= 0 && slot < pos.equips_size()) {
        take(pos.equips(slot));
      } else {
        throw QueryError(fmt::format("no equipment slot {} at hero {}", slot, pos.hid()));
      }
    }
  }
  return out;
}

}  // namespace

// Earlier keys outweigh later ones completely: with equal use counts, a quality 3 piece at level 1
// goes before a quality 2 piece at level 50. Both rows must exist, so filter the list with FindRow
// before sorting it with this.
int SortEquips(const PBEquipInfo& x, const PBEquipInfo& y) {
  auto a = RequireRow<ConfigEquipment>(x.bid(), "ConfigEquipment");
  auto b = RequireRow<ConfigEquipment>(y.bid(), "ConfigEquipment");
  if (int c = HigherFirst(x.use_size(), y.use_size())) return c;
  if (int c = HigherFirst(a->quality, b->quality)) return c;
  if (int c = HigherFirst(EquipLevel(x), EquipLevel(y))) return c;
  return x.bid() < y.bid() ? -1 : 1;
}

EquipList GetAllEquipInfoTable() {
  // A piece without a row cannot be ordered; it is left out rather than failing the whole list.
  EquipList list;
  for (const auto& [uid, e] : Equips())
    if (e && data::FindRow<ConfigEquipment>(e->bid())) list.push_back(e);
  SortRecords(list, SortEquips);
  return list;
}

std::shared_ptr<PBEquipInfo> GetEquipInfoTable(int32_t id) { return Require(&Equips(), id, "equipment"); }

// Tests the key alone, so an entry with a null record still counts as owned.
bool IsHaveEquip(int32_t id) { return Equips().count(id) != 0; }

std::vector<int32_t> GetAllTeamEquip() { return TeamEquips(kEverySlot); }

std::vector<int32_t> GetAllTeamEquip(int32_t index) {
  // This test has to come first: -1 is also the marker for every slot, and passing it on would
  // quietly return the pieces of all slots.
  if (index < 0) throw QueryError(fmt::format("no equipment slot {}", index));
  return TeamEquips(index);
}

std::vector<int32_t> GetAllTeamInfoEquip(int32_t index) { return GetAllTeamEquip(index); }

// Looks through the current team only, unlike GetAllTeamEquip, and stops at the first position
// holding the uid. Null therefore means "not worn in this team", or that there is no team list,
// and CheckTeamEquip answers false for both.
std::shared_ptr<data::pb::PBPositionInfo> GetTeamEquip(int32_t equipuid) {
  data::TeamInfo* team = CurrentTeam();
  if (!team || !team->list) return nullptr;
  for (int i = 0; i < team->list->size(); ++i) {
    const auto& equips = team->list->Get(i).equips();
    if (std::find(equips.begin(), equips.end(), equipuid) != equips.end())
      return data::Share(team->list, team->list->Mutable(i));
  }
  return nullptr;
}

bool CheckTeamEquip(int32_t equipuid) { return GetTeamEquip(equipuid) != nullptr; }

EquipList GetGuildMissionEquip(int32_t index) {
  EquipList out;
  for (const auto& [uid, e] : Equips()) {
    // Only untouched pieces qualify: strengthening level exactly 1, star 0 and, from the row
    // below, quality 1. A piece worn in the current team is never offered.
    if (!e || CheckTeamEquip(e->uid()) || EquipLevel(*e) != 1 || EquipStar(*e) != 0) continue;
    auto row = data::FindRow<ConfigEquipment>(e->bid());
    if (row && row->index == index && row->quality == 1) out.push_back(e);
  }
  return out;
}

void CheckShortcutEquip(const std::shared_ptr<PBEquipInfo>& info) {
  data::GameData* game = Game();
  auto row = info ? data::FindRow<ConfigEquipment>(info->bid()) : nullptr;
  if (!game || !row || game->teamListInfo.empty() || !game->teamListInfo[0] || !game->teamListInfo[0]->list) return;
  const auto& positions = *game->teamListInfo[0]->list;
  for (int j = 0; j < positions.size(); ++j) {
    const auto& pos = positions.Get(j);
    // A position without a hero cannot wear anything, so the search moves on to the next one.
    if (pos.hid() < 1) continue;
    // A slot past the position's list counts as filled: there is nothing to put the piece in.
    if (row->index < 0 || row->index >= pos.equips_size() || pos.equips(row->index) >= 0) continue;
    data::WindowPort& windows = data::Windows();
    if (windows.IsWindowOpen("MainBtnUI"))
      windows.CallFound("MainBtnUI", "OpenShortcutEquips", {data::TableOf{data::MessagePtr(info)}, int32_t(j)});
    // The search ends at the first fitting position even if the main window is closed, so a call
    // makes one offer at most.
    return;
  }
}

bool CheckEquipaddlevel(int32_t equipid) {
  if (!GateOpen(kEquipFeature)) return false;
  const auto& piece = Require(&Equips(), equipid, "equipment");
  if (!EquipWorn(*piece)) return false;
  data::GameData& game = *Game();
  const int32_t level = EquipLevel(*piece);
  // The player's level caps strengthening: at player level 20 a level 19 piece may go on and a
  // level 20 piece may not.
  if (level >= game.player->level) return false;
  auto row = data::FindRow<ConfigEquipment>(piece->bid());
  // The bound keeps `level + 1` from overflowing.
  auto next = level < INT32_MAX ? data::FindRow<ConfigEquipLevelUp>(level + 1) : nullptr;
  // Without the rows the price of the next level is unknown: nothing to offer.
  if (!row || !next || row->index < 0 || static_cast<size_t>(row->index) >= next->price.size()) return false;
  // Prices are kept in the row of the level to be reached, one per slot: a level 4 piece of slot
  // index 2 costs `price[2]` of row 5.
  if (game.player->Money(2) < next->price[static_cast<size_t>(row->index)]) return false;
  // The red point is only ever raised here. A false answer leaves its earlier state as it was.
  game.RedStateDic[kStrengthenRedPoint] = true;
  return true;
}

bool CheckEquipBreak(int32_t equipid) {
  if (!GateOpen(kAdvanceFeature)) return false;
  const auto& piece = Require(&Equips(), equipid, "equipment");
  if (!EquipWorn(*piece)) return false;
  auto row = data::FindRow<ConfigEquipment>(piece->bid());
  // A `nextId` of 0 marks a piece with no further advance. Reaching `needLevel` exactly is enough.
  if (!row || row->nextId == 0 || EquipLevel(*piece) < row->needLevel) return false;
  auto next = data::FindRow<ConfigEquipment>(row->nextId);
  if (!next) return false;
  data::GameData& game = *Game();
  // Coins and materials come from the row of the piece it turns into, not from the current piece's
  // row.
  if (game.player->Money(2) < next->costCoin) return false;
  for (const auto& pair : next->cost) {
    // Entries with key 0 are blanks in the cost list. Each other material must be in the bag in at
    // least the needed number.
    if (pair.key == 0) continue;
    auto it = game.bagInfo->allPropInfo.find(pair.key);
    if (it == game.bagInfo->allPropInfo.end() || !it->second || it->second->num() < pair.value) return false;
  }
  return true;
}

GemList GetAllGemInfoTable() { return Values(BagMap(&data::BagInfo::allGemInfo)); }

std::shared_ptr<data::pb::PBItemInfo> GetGemInfoTabel(int32_t id) {
  return Find(BagMap(&data::BagInfo::allGemInfo), id);
}

// A level below 1 skips the lookup and throws like a missing row, so callers never receive null.
data::RowPtr<DataTables::ConfigGem> GetGeminfoattype(int32_t typenum, int32_t level) {
  auto row = level > 0 ? data::DataManager::Getgem(typenum, level) : nullptr;
  if (!row) throw QueryError(fmt::format("no gem of type {} at level {}", typenum, level));
  return row;
}

}  // namespace queries
