/*
 * Builds the candidates for a jewel, rune or equipment slot from the bag and the current line-up.
 * Jewels and runes are first narrowed by the types worn in the position's other slots, then split
 * into two groups that are sorted apart and joined, so free items stay in front whatever the sort
 * compares. Equipment takes its worn part from the teams' positions instead. Without a bag, or
 * without the position for jewels and runes, the list is empty.
 */
#include "queries/choice_lists.h"

#include <algorithm>

#include "queries/merge_sort.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigEquipment;
using DataTables::ConfigJewel;
using DataTables::ConfigRuneInfo;

namespace {

// Position `index` of the line-up shown in the line-up window, or nothing.
const data::pb::PBPositionInfo* ShownPosition(int32_t index) {
  data::GameData* game = Game();
  if (!game) return nullptr;
  const int32_t team = game->CurrentTeamIndex;
  if (team < 0 || static_cast<size_t>(team) >= game->teamListInfo.size()) return nullptr;
  const auto& info = game->teamListInfo[static_cast<size_t>(team)];
  if (!info || !info->list || index < 0 || index >= info->list->size()) return nullptr;
  return &info->list->Get(index);
}

// INT32_MIN stands for "no record or no row", which lets the caller tell it from a real type.
template <class Row, class Record>
int32_t TypeOf(const std::map<int32_t, std::shared_ptr<Record>>& bag, int32_t uid) {
  auto record = Find(bag, uid);
  auto row = record ? data::FindRow<Row>(record->bid) : nullptr;
  return row ? row->type : INT32_MIN;
}

// The types of the items worn in the position's other slots (those of another type than `type`).
template <class Row, class Record>
std::vector<int32_t> ExcludedTypes(const google::protobuf::RepeatedField<int32_t>& slots,
                                   const std::map<int32_t, std::shared_ptr<Record>>& bag, int32_t type) {
  // The type being chosen is left out so that items of that type stay on offer as replacements:
  // worn types 1, 2 and 3 with `type` 2 give {1, 3}. Negative uids are empty slots.
  std::vector<int32_t> out;
  for (int32_t uid : slots) {
    if (uid < 0) continue;
    const int32_t t = TypeOf<Row>(bag, uid);
    if (t != INT32_MIN && t != type) out.push_back(t);
  }
  return out;
}

template <class Row, class Record>
bool Excluded(const std::vector<int32_t>& types, const Record& r) {
  auto row = data::FindRow<Row>(r.bid);
  return row && std::find(types.begin(), types.end(), row->type) != types.end();
}

bool UsedBy(const data::MsgList<data::pb::IntIntEntry>& use, int32_t hid) {
  if (!use) return false;
  return std::any_of(use->begin(), use->end(), [&](const auto& e) { return e.value() == hid; });
}
bool UsedBy(const google::protobuf::RepeatedPtrField<data::pb::IntIntEntry>& use, int32_t hid) {
  return std::any_of(use.begin(), use.end(), [&](const auto& e) { return e.value() == hid; });
}

}  // namespace

JewelList GetSelectjewel(int32_t heroindex, int32_t type) {
  data::BagInfo* bag = Bag();
  const data::pb::PBPositionInfo* pos = ShownPosition(heroindex);
  if (!bag || !pos) return {};
  const auto excluded = ExcludedTypes<ConfigJewel>(pos->jewels(), bag->allJewelinfodic, type);
  JewelList free, elsewhere;
  for (const auto& [uid, jewel] : bag->allJewelinfodic) {
    if (!jewel || Excluded<ConfigJewel>(excluded, *jewel)) continue;
    if (!jewel->use || jewel->use->empty()) {
      // A jewel can have several use entries. One already used by this hero lands in neither
      // group.
      free.push_back(jewel);
    } else if (!UsedBy(jewel->use, pos->hid())) {
      elsewhere.push_back(jewel);
    }
  }
  SortRecords(free, SortJewes);
  SortRecords(elsewhere, SortJewes);
  free.insert(free.end(), elsewhere.begin(), elsewhere.end());
  return free;
}

RuneList GetSelectrune(int32_t heroindex, int32_t type) {
  data::BagInfo* bag = Bag();
  const data::pb::PBPositionInfo* pos = ShownPosition(heroindex);
  if (!bag || !pos) return {};
  const auto excluded = ExcludedTypes<ConfigRuneInfo>(pos->runes(), bag->allRuneinfoodic, type);
  RuneList free, worn;
  for (const auto& [uid, rune] : bag->allRuneinfoodic) {
    // A rune has a single `use` number instead of a list: below 1 it is free, otherwise worn.
    if (!rune || Excluded<ConfigRuneInfo>(excluded, *rune)) continue;
    (rune->use < 1 ? free : worn).push_back(rune);
  }
  SortRecords(free, SortRunes);
  SortRecords(worn, SortRunes);
  free.insert(free.end(), worn.begin(), worn.end());
  return free;
}

EquipList GetSelectEquip(int32_t index, int32_t nowheroid) {
  data::BagInfo* bag = Bag();
  if (!bag) return {};
  EquipList free;
  for (const auto& [uid, piece] : bag->allEquipInfo) {
    // Pieces in use are skipped here because the loop over the teams adds them below.
    if (!piece || piece->use_size() != 0) continue;
    auto row = data::FindRow<ConfigEquipment>(piece->bid());
    if (row && row->index == index) free.push_back(piece);
  }
  // A piece without a row cannot be ordered and is not offered (it has no slot either).
  SortRecords(free, SortEquips);
  // Worn pieces are appended after the sort and keep the order in which the teams hold them. The
  // call throws for a negative index or when some position lacks the slot.
  for (int32_t uid : GetAllTeamInfoEquip(index)) {
    auto piece = Find(bag->allEquipInfo, uid);
    if (piece && !UsedBy(piece->use(), nowheroid)) free.push_back(piece);
  }
  return free;
}

}  // namespace queries
