/*
 * Builds the equipment list for the current team and sums gem, star and rune values over one
 * line-up position. The sums go from the position to its worn uids, then to the bag's records, and
 * wrap on 32-bit overflow. Resonance queries turn a summed level into a row id through GemId and
 * read that row's fields. Missing teams, pieces or rows give zeros, defaults or empty lists
 * instead of errors.
 */
#include "queries/gem_views.h"

#include "engine/fixed_math.h"
#include "queries/merge_sort.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigEquipment;
using DataTables::ConfigGem;
using DataTables::ConfigGemResonate;
using engine::fixed::WrapAdd32;

namespace {

// Number of line-up positions that get their own group in GetGemUIallEquips; it sizes the group
// vector and bounds the index into it, so both uses must agree.
constexpr int kGroupedPositions = 7;

// A piece without a config row gets slot 0 and is still listed.
int32_t SlotOf(const data::pb::PBEquipInfo& e) {
  auto row = data::FindRow<ConfigEquipment>(e.bid());
  return row ? row->index : 0;
}

// Position `id` of the player's active line-up, or nothing.
const data::pb::PBPositionInfo* ActivePosition(int32_t id) {
  data::TeamInfo* team = CurrentTeam();
  if (!team || !team->list || id < 0 || id >= team->list->size()) return nullptr;
  return &team->list->Get(id);
}

// The pointer is borrowed from the bag's map, so do not keep it across a change to the bag.
const data::pb::PBEquipInfo* Piece(int32_t uid) { return Find(BagMap(&data::BagInfo::allEquipInfo), uid).get(); }

// Adds up add(uid) over the slots; -1 marks an empty slot and is not passed on.
template <class Add>
int32_t SumWorn(const google::protobuf::RepeatedField<int32_t>& slots, Add add) {
  int32_t sum = 0;
  for (int32_t uid : slots)
    if (uid != -1) sum = WrapAdd32(sum, add(uid));
  return sum;
}

// The resonance thresholds of rows 1, 2, ... while the ids run without a gap.
std::vector<data::RowPtr<ConfigGemResonate>> ResonanceRows() {
  std::vector<data::RowPtr<ConfigGemResonate>> rows;
  const int n = data::Table<ConfigGemResonate>().getDataCount();
  for (int k = 1; k <= n; ++k) {
    auto row = data::FindRow<ConfigGemResonate>(k);
    // Stopping at the first gap keeps rows[k - 1] equal to the row with id k, which GemId relies
    // on when it returns a position as an id. Ids 1, 2 and 4 give two rows.
    if (!row) break;
    rows.push_back(row);
  }
  return rows;
}

// GemId's answer is itself a row id, so it can be looked up directly; 0 means the level is below
// the first threshold.
data::RowPtr<ConfigGemResonate> RowInEffect(int32_t level) {
  const int32_t k = GemId(level);
  return k > 0 ? data::FindRow<ConfigGemResonate>(k) : nullptr;
}

}  // namespace

// Two pieces of the same slot answer 1 in either order, so where ties end up depends on the sort
// that calls this.
int SortGemEquip(const data::pb::PBEquipInfo& x, const data::pb::PBEquipInfo& y) {
  return SlotOf(x) < SlotOf(y) ? -1 : 1;
}

// Lists pieces worn in the current team first, grouped by the wearer's position, then pieces worn
// only in other teams, then unworn ones. Slot order applies inside each group and not across the
// whole list.
EquipList GetGemUIallEquips() {
  data::GameData* game = Game();
  if (!game) return {};
  const int32_t current = game->CurrentTeamIndex;
  const data::TeamInfo* team = current >= 0 && static_cast<size_t>(current) < game->teamListInfo.size()
                                   ? game->teamListInfo[static_cast<size_t>(current)].get()
                                   : nullptr;
  std::vector<EquipList> byPosition(kGroupedPositions);
  EquipList free, elsewhere;
  for (const auto& [uid, piece] : game->bagInfo->allEquipInfo) {
    if (!piece) continue;
    if (piece->use_size() == 0) {
      free.push_back(piece);
      continue;
    }
    // A `use` entry pairs a team index with the wearer's hero id, so one piece can be worn in
    // several teams; the entry of the current team decides its group.
    const data::pb::IntIntEntry* entry = nullptr;
    for (const auto& e : piece->use())
      if (e.key() == current) {
        entry = &e;
        break;
      }
    if (!entry) {
      elsewhere.push_back(piece);
      continue;
    }
    // The wearer's position in the shown line-up; a wearer no longer there leaves the piece out,
    // and so does a position past the seventh.
    if (!team || !team->list) continue;
    for (int j = 0; j < team->list->size(); ++j) {
      if (team->list->Get(j).hid() != entry->value()) continue;
      if (j < kGroupedPositions) byPosition[static_cast<size_t>(j)].push_back(piece);
      // One position per piece: stopping at the first match keeps it from being listed twice.
      break;
    }
  }
  auto sort = [](EquipList& list) {
    SortRecords(list, SortGemEquip);
  };
  EquipList out;
  for (auto& group : byPosition) {
    sort(group);
    out.insert(out.end(), group.begin(), group.end());
  }
  sort(elsewhere);
  sort(free);
  out.insert(out.end(), elsewhere.begin(), elsewhere.end());
  out.insert(out.end(), free.begin(), free.end());
  return out;
}

// Sums the config levels of the gems in the position's worn pieces: two pieces with gems of levels
// 3 and 5, and 2, give 10. A gem id of 0 is an empty socket.
int32_t GemLevel(int32_t id) {
  const data::pb::PBPositionInfo* pos = ActivePosition(id);
  if (!pos) return 0;
  return SumWorn(pos->equips(), [](int32_t uid) {
    int32_t sum = 0;
    if (const data::pb::PBEquipInfo* piece = Piece(uid)) {
      for (int32_t gem : piece->gems()) {
        if (gem == 0) continue;
        if (auto row = data::FindRow<ConfigGem>(gem)) sum = WrapAdd32(sum, row->level);
      }
    }
    return sum;
  });
}

int32_t StarUpLevl(int32_t id) {
  const data::pb::PBPositionInfo* pos = ActivePosition(id);
  if (!pos) return 0;
  return SumWorn(pos->equips(), [](int32_t uid) {
    const data::pb::PBEquipInfo* piece = Piece(uid);
    // Attribute 3 holds the star; the size check covers records that carry fewer attributes.
    return piece && piece->attrs_size() > 3 ? piece->attrs(3) : 0;
  });
}

// Runes have their own slots and their own bag map, so Piece cannot be used for them; their level
// is attribute 0.
int32_t RuneStarSum(int32_t id) {
  const data::pb::PBPositionInfo* pos = ActivePosition(id);
  if (!pos) return 0;
  return SumWorn(pos->runes(), [](int32_t uid) {
    auto rune = Find(BagMap(&data::BagInfo::allRuneinfoodic), uid);
    return rune ? AttrOf(*rune, 0) : 0;
  });
}

// Returns the id of the highest threshold reached. With thresholds 10, 20 and 30, level 5 gives 0,
// level 25 gives 2 because 20 <= 25 < 30, and level 35 gives 3.
int32_t GemId(int32_t level) {
  const auto rows = ResonanceRows();
  if (rows.empty() || level < rows[0]->level) return 0;
  const int32_t n = static_cast<int32_t>(rows.size());
  // A single row leaves the loop no pair to compare, so it is answered here.
  if (n == 1) return 1;
  for (int32_t k = 1; k < n; ++k) {
    const int32_t here = rows[static_cast<size_t>(k - 1)]->level, next = rows[static_cast<size_t>(k)]->level;
    if (here <= level && next > level) return k;
    // The last row has no successor to bound it, so reaching its threshold is enough.
    if (next <= level && k + 1 == n) return n;
  }
  return 0;
}

// Gives a map with one entry, position to percentage. Without a row in effect it is 1 to 0, so the
// caller never gets an empty map.
std::map<int32_t, int32_t> GemMessage(int32_t gemLevel) {
  auto row = RowInEffect(gemLevel);
  return row ? std::map<int32_t, int32_t>{{row->position, row->addPercent}} : std::map<int32_t, int32_t>{{1, 0}};
}

int32_t GemAtt(int32_t l) {
  auto row = RowInEffect(l);
  return row ? row->addPercent : 0;
}

int32_t Gem(int32_t l) {
  auto row = RowInEffect(l);
  return row ? row->position : 0;
}

// Entry i is the threshold of row id i + 1, the same numbering GemId returns.
std::vector<int32_t> Gems() {
  std::vector<int32_t> levels;
  for (const auto& row : ResonanceRows()) levels.push_back(row->level);
  return levels;
}

// Takes the uid of a piece, not a position, and reads the same attribute that StarUpLevl sums.
int32_t Star(int32_t starId) {
  const data::pb::PBEquipInfo* piece = Piece(starId);
  return piece && piece->attrs_size() > 3 ? piece->attrs(3) : 0;
}

int32_t EquipLevel(int32_t starid) {
  const data::pb::PBEquipInfo* piece = Piece(starid);
  return piece && piece->attrs_size() > 0 ? piece->attrs(0) : 0;
}

}  // namespace queries
