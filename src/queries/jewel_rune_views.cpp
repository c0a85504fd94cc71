/*
 * Builds the jewel and rune lists from the bag maps and answers the checks for raising a rune.
 * Most lists follow one path: Select filters a map, then Sorted orders the result with a
 * best-first or a cheapest-first comparator. Which records are worn is read in two ways, from the
 * slots of the team positions or from the record itself. GetRunenum and GetRuneOnlynum also store
 * their result in the game data, where the next call replaces it.
 */
#include "queries/jewel_rune_views.h"

#include <algorithm>
#include <bit>

#include "data/data_manager.h"
#include "data/hero_queries.h"
#include "data/store.h"
#include "queries/merge_sort.h"
#include "queries/query_support.h"
#include "queries/record_attrs.h"

namespace queries {

using DataTables::ConfigJewel;
using DataTables::ConfigRuneAwake;
using DataTables::ConfigRuneInfo;
using DataTables::ConfigRuneLevel;
using data::Jewelinfo;
using data::Runeinfo;

namespace {

// Gate that both rune checks test before they look anything up.
constexpr int32_t kRuneFeature = 42;

// A base id without a row sorts as a row of zeros, so a view still lists every record.
struct JewelKeys {
  int32_t quality = 0;
  int32_t type = 0;
};
JewelKeys KeysOf(const Jewelinfo& j) {
  auto row = data::FindRow<ConfigJewel>(j.bid);
  return row ? JewelKeys{row->quality, row->type} : JewelKeys{};
}
// Quality 0 stands for a missing row; CheckRuneIsLevel relies on it to turn such a rune away.
int32_t RuneQuality(const Runeinfo& r) {
  auto row = data::FindRow<ConfigRuneInfo>(r.bid);
  return row ? row->quality : 0;
}

// Material order: the cheapest first.
int MaterialOrder(const Jewelinfo& x, const Jewelinfo& y) {
  const JewelKeys a = KeysOf(x), b = KeysOf(y);
  if (int c = LowerFirst(a.quality, b.quality)) return c;
  if (int c = LowerFirst(JewelLevel(x), JewelLevel(y))) return c;
  if (int c = LowerFirst(a.type, b.type)) return c;
  return x.bid < y.bid ? -1 : 1;
}

// Turns round the first four keys of SortRunes, so the least raised runes come first; the base id
// ascends in both.
int RuneUpgradeOrder(const Runeinfo& x, const Runeinfo& y) {
  if (int c = LowerFirst(RuneQuality(x), RuneQuality(y))) return c;
  if (int c = LowerFirst(RuneAwake(x), RuneAwake(y))) return c;
  if (int c = LowerFirst(RuneStar(x), RuneStar(y))) return c;
  if (int c = LowerFirst(RuneLevel(x), RuneLevel(y))) return c;
  return x.bid < y.bid ? -1 : 1;
}

// Takes the list by value, so sorting moves only this copy of the pointers; the records themselves
// stay shared with the bag.
template <class T, class Cmp>
std::vector<std::shared_ptr<T>> Sorted(std::vector<std::shared_ptr<T>> list, Cmp cmp) {
  SortRecords(list, cmp);
  return list;
}

// The map is walked by ascending key and null records are dropped, so a result that is not sorted
// afterwards is in key order.
template <class T, class Keep>
std::vector<std::shared_ptr<T>> Select(const std::map<int32_t, std::shared_ptr<T>>& map, Keep keep) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& [uid, record] : map)
    if (record && keep(*record)) out.push_back(record);
  return out;
}


using SlotList = google::protobuf::RepeatedField<int32_t>;
using SlotsOf = const SlotList& (data::pb::PBPositionInfo::*)() const;

// The first position of the current team whose slots hold `uid`.
std::shared_ptr<data::pb::PBPositionInfo> TeamPositionHolding(int32_t uid, SlotsOf slots) {
  data::TeamInfo* team = CurrentTeam();
  if (!team || !team->list) return nullptr;
  for (int i = 0; i < team->list->size(); ++i) {
    const auto& pos = team->list->Get(i);
    // The accessor is passed in as a member pointer, so one walk serves both the jewel and the
    // rune slots.
    for (int32_t held : (pos.*slots)())
      if (held == uid) return data::Share(team->list, team->list->Mutable(i));
  }
  return nullptr;
}

bool CurrentTeamWears(int32_t uid, SlotsOf slots) { return TeamPositionHolding(uid, slots) != nullptr; }

// Every uid above 0 worn in any team, each once, in the order first met.
std::vector<int32_t> WornInAnyTeam(SlotsOf slots) {
  std::vector<int32_t> out;
  data::GameData* game = Game();
  if (!game) return out;
  for (const auto& team : game->teamListInfo) {
    if (!team || !team->list) continue;
    for (const auto& pos : *team->list) {
      for (int32_t uid : (pos.*slots)()) {
        // Uids below 1 mark no record. Slots 5, -1, 7, 5 give 5, 7: the linear search drops
        // repeats and keeps the order of first meeting.
        if (uid < 1 || std::find(out.begin(), out.end(), uid) != out.end()) continue;
        out.push_back(uid);
      }
    }
  }
  return out;
}

template <class Pack, class T, class Cmp>
Pack SplitByCurrentTeam(const std::map<int32_t, std::shared_ptr<T>>& map, Cmp cmp, SlotsOf slots) {
  Pack pack;
  // Sorting comes before the split, so both halves keep the order without a sort of their own.
  for (auto& record : Sorted(Values(map), cmp))
    (CurrentTeamWears(record->uid, slots) ? pack.curteams : pack.noputs)->push_back(record);
  return pack;
}

// Base runes of base id `id` other than `uid`, worn or not.
RuneList BaseRunesOf(int32_t id, int32_t uid) {
  return Select(Runes(), [&](const Runeinfo& r) { return r.bid == id && r.uid != uid && BaseRune(r); });
}

}  // namespace

// Best first: higher quality, then higher level, then the lower type and the lower base id. A full
// tie answers 1.
int SortJewes(const Jewelinfo& x, const Jewelinfo& y) {
  const JewelKeys a = KeysOf(x), b = KeysOf(y);
  if (int c = HigherFirst(a.quality, b.quality)) return c;
  if (int c = HigherFirst(JewelLevel(x), JewelLevel(y))) return c;
  if (int c = LowerFirst(a.type, b.type)) return c;
  return x.bid < y.bid ? -1 : 1;
}

// Best first by quality, awakening, star and level, each compared only when the ones before it are
// equal; then the lower base id.
int SortRunes(const Runeinfo& x, const Runeinfo& y) {
  if (int c = HigherFirst(RuneQuality(x), RuneQuality(y))) return c;
  if (int c = HigherFirst(RuneAwake(x), RuneAwake(y))) return c;
  if (int c = HigherFirst(RuneStar(x), RuneStar(y))) return c;
  if (int c = HigherFirst(RuneLevel(x), RuneLevel(y))) return c;
  return x.bid < y.bid ? -1 : 1;
}

// ---- jewels ----

JewelList GetAllJewelInfoTabel() { return Sorted(Values(Jewels()), SortJewes); }

packjewels GetpackJewels() {
  return SplitByCurrentTeam<packjewels>(Jewels(), SortJewes, &data::pb::PBPositionInfo::jewels);
}

std::shared_ptr<data::pb::PBPositionInfo> GetTeamJewel(int32_t jeweluid) {
  return TeamPositionHolding(jeweluid, &data::pb::PBPositionInfo::jewels);
}

// Searches only the first position of the current team, and by base id, not by uid. The first
// match in slot order is returned.
std::shared_ptr<Jewelinfo> GetPlayerJewelinfo(int32_t bid) {
  data::TeamInfo* team = CurrentTeam();
  if (!team || !team->list || team->list->empty()) return nullptr;
  for (int32_t uid : team->list->Get(0).jewels()) {
    // A negative uid is an empty slot and must not reach Require, whose result is used without a
    // null check.
    if (uid < 0) continue;
    const auto& jewel = Require(&Jewels(), uid, "jewel");
    if (jewel->bid == bid) return jewel;
  }
  return nullptr;
}

std::vector<int32_t> GetAllTeamJewel() { return WornInAnyTeam(&data::pb::PBPositionInfo::jewels); }

// Lists the jewels that can be used up for the target. With a target of quality 3, typenum 1
// offers qualities below 3 and typenum 2 offers 3 as well; other values of typenum give an empty
// list. The target itself, jewels that are not free and jewels with a star are left out.
JewelList GetJewelUpstarChoosetab(int32_t targetid, int32_t typenum) {
  const auto& target = Require(&Jewels(), targetid, "jewel");
  if (typenum != 1 && typenum != 2) return {};
  const int32_t limit = KeysOf(*target).quality;
  return Sorted(Select(Jewels(),
                       [&](const Jewelinfo& j) {
                         if (j.uid == targetid || !JewelFree(j) || JewelStar(j) != 0) return false;
                         const int32_t q = KeysOf(j).quality;
                         return typenum == 2 ? q <= limit : q < limit;
                       }),
                MaterialOrder);
}

// Free jewels that have been raised, by level or by star; a level 1 jewel without a star is left
// out.
JewelList GetJewelBagAllInfo() {
  return Sorted(Select(Jewels(),
                       [](const Jewelinfo& j) {
                         return JewelFree(j) && (JewelLevel(j) > 1 || JewelStar(j) > 0);
                       }),
                MaterialOrder);
}

// Here only the star keeps a free jewel out, so levelled jewels are listed too.
JewelList GetJewelBagAllResolveInfo() {
  return Sorted(Select(Jewels(), [](const Jewelinfo& j) { return JewelFree(j) && JewelStar(j) <= 0; }),
                MaterialOrder);
}

// A spare copy shares the base id, is free and has not been raised: level 1 and star 0. The result
// is not sorted and stays in the order of the map.
JewelList GetBagAllJewelRecords(int32_t id) {
  const int32_t bid = Require(&Jewels(), id, "jewel")->bid;
  return Select(Jewels(), [&](const Jewelinfo& j) {
    return j.uid != id && j.bid == bid && JewelLevel(j) == 1 && JewelStar(j) == 0 && JewelFree(j);
  });
}

std::vector<int32_t> GetBagAllJewelUids(int32_t id, int32_t count) {
  std::vector<int32_t> uids;
  for (const auto& j : GetBagAllJewelRecords(id)) {
    // Tested before the push, so a count of 0 or below gives an empty list, and a count above the
    // number of copies gives them all. The cast keeps the comparison signed.
    if (static_cast<int64_t>(uids.size()) >= count) break;
    uids.push_back(j->uid);
  }
  return uids;
}

std::shared_ptr<Jewelinfo> GetJewelInfoTable(int32_t id) { return Require(&Jewels(), id, "jewel"); }

bool IsHaveJew(int32_t id) { return Jewels().count(id) != 0; }

int32_t GetJewelskilllevel(int32_t jewelid) {
  const auto& jewel = Require(&Jewels(), jewelid, "jewel");
  // One plus the number of set bits among the lowest six, so the result runs from 1 to 7. An
  // isSuccess of 11 (binary 001011) has three bits set and gives 4; higher bits are masked off.
  return 1 + std::popcount(static_cast<uint32_t>(jewel->isSuccess) & 0x3Fu);
}

// Answers a copy of the group's rows. An unknown or empty group throws, so a caller that gets a
// result has at least one entry.
StarUpRows GetJewelUpstarGroup(int32_t group) {
  auto rows = data::DataManager::getjewelStarUp(group);
  if (!rows || rows->empty()) throw QueryError(fmt::format("no jewel star-up group {}", group));
  return *rows;
}

// A star number without a row answers nothing, but an unknown group still throws through
// GetJewelUpstarGroup.
data::RowPtr<DataTables::ConfigJewelStarUp> GetJewelUpstarinfo(int32_t stargroup, int32_t starnum) {
  for (const auto& row : GetJewelUpstarGroup(stargroup))
    if (row && row->star == starnum) return row;
  return nullptr;
}

// Setter and getter in one: `type` is stored only when `set` is true, and the flag's current value
// is returned. Without a bag nothing is stored and the answer is false.
bool GetSetshowJewel(bool set, bool type) {
  data::BagInfo* bag = Bag();
  if (!bag) return false;
  if (set) bag->isShowPutonJewel = type;
  return bag->isShowPutonJewel;
}

// ---- runes ----

RuneList GetAllRuneInfoTabel() { return Sorted(Values(Runes()), SortRunes); }

packRunes GetpackRunes() {
  return SplitByCurrentTeam<packRunes>(Runes(), SortRunes, &data::pb::PBPositionInfo::runes);
}

std::shared_ptr<data::pb::PBPositionInfo> GetTeamRune(int32_t runeuid) {
  return TeamPositionHolding(runeuid, &data::pb::PBPositionInfo::runes);
}

// Goes by RuneWorn on each bag record and gives sorted records, while GetAllTeamRune reads the
// slots of the teams and gives uids.
RuneList GetAllTeamRunes() { return Sorted(Select(Runes(), RuneWorn), SortRunes); }

std::vector<int32_t> GetAllTeamRune() { return WornInAnyTeam(&data::pb::PBPositionInfo::runes); }

// Runes not worn that have a star, an awakening or a level of at least 2, the least raised first.
RuneList GetRuneBagAllInfo() {
  return Sorted(Select(Runes(),
                       [](const Runeinfo& r) {
                         return !RuneWorn(r) && (RuneStar(r) > 0 || RuneAwake(r) > 0 || RuneLevel(r) >= 2);
                       }),
                RuneUpgradeOrder);
}

RuneList GetRuneBagCanDecomposeInfo() {
  return Sorted(Select(Runes(), [](const Runeinfo& r) { return !RuneWorn(r) && BaseRune(r); }),
                [](const Runeinfo& x, const Runeinfo& y) {
                  // Quality alone decides; the order within one quality is left to SortRecords.
                  return RuneQuality(x) < RuneQuality(y) ? -1 : 1;
                });
}

std::vector<int32_t> GetRunenum(int32_t id, int32_t uid) {
  data::GameData* game = Game();
  if (!game) return {};
  // The base id is repeated once for each match: three matching runes of id 7 give 7, 7, 7.
  game->allbaseRune.assign(BaseRunesOf(id, uid).size(), id);
  return game->allbaseRune;
}

// Finds the same runes as GetRunenum but lists their uids. The list stays in the game data,
// replaced by each call, for GetallBaseOnlyRune to read.
std::vector<int32_t> GetRuneOnlynum(int32_t id, int32_t uid) {
  data::GameData* game = Game();
  if (!game) return {};
  game->allbaseOnlyRune.clear();
  for (const auto& r : BaseRunesOf(id, uid)) game->allbaseOnlyRune.push_back(r->uid);
  return game->allbaseOnlyRune;
}

// Only reads what the last GetRuneOnlynum stored and does not search again, so that call has to
// come first.
std::vector<int32_t> GetallBaseOnlyRune() {
  data::GameData* game = Game();
  return game ? game->allbaseOnlyRune : std::vector<int32_t>{};
}

std::shared_ptr<Runeinfo> GetRuneInfoTable(int32_t id) { return Require(&Runes(), id, "rune"); }

bool IsHaveRune(int32_t id) { return Runes().count(id) != 0; }

bool GetSetshowRune(bool set, bool type) {
  data::BagInfo* bag = Bag();
  if (!bag) return false;
  if (set) bag->isShowPutonRune = type;
  return bag->isShowPutonRune;
}

// True when a rune in use is below the player's level and balance 31 covers the cost of its
// current level.
bool CheckRuneIsLevel(int32_t runeId) {
  if (!GateOpen(kRuneFeature)) return false;
  const auto& rune = Require(&Runes(), runeId, "rune");
  if (rune->use == 0) return false;
  const data::PlayerInfo& player = *Game()->player;
  const int32_t level = RuneLevel(*rune);
  if (level >= player.level) return false;
  // Without a cost row for the level (or the quality) the step cannot be paid.
  auto cost = data::FindRow<ConfigRuneLevel>(level);
  const int32_t q = RuneQuality(*rune);
  // Costs are listed by quality starting at 1, so quality 3 reads index 2. The range test must
  // come before that access, and quality 0 from a missing row fails it.
  if (!cost || q < 1 || static_cast<size_t>(q) > cost->levelExp.size()) return false;
  return player.Money(31) >= cost->levelExp[static_cast<size_t>(q - 1)];
}

bool CheckRuneIsAwake(int32_t runeId) {
  if (!GateOpen(kRuneFeature)) return false;
  const auto& rune = Require(&Runes(), runeId, "rune");
  const int32_t level = RuneLevel(*rune);
  const int32_t awake = RuneAwake(*rune);
  auto info = data::FindRow<ConfigRuneInfo>(rune->bid);
  auto group = info ? data::DataManager::GetRuneAwakegroup(info->awakeGroupID) : nullptr;
  // With fewer than two rows there is no pair of current and next row for the search below to step
  // through.
  if (!group || group->size() < 2) return false;
  const auto& rows = *group;
  // Checking every row up front lets the code below dereference them freely.
  for (const auto& row : rows)
    if (!row) return false;
  const int64_t cards = static_cast<int64_t>(
      Select(Runes(), [&](const Runeinfo& r) {
        return r.bid == rune->bid && AttrOf(r, 3) == 0 && BaseRune(r) && r.use == 0;
      }).size());
  // The last row is taken as the highest awakening, so at or past it there is nothing left to
  // reach.
  if (awake >= rows.back()->awake) return false;
  data::RowPtr<ConfigRuneAwake> next;
  // Without an awakening, the first row whose level the rune has reached is the target. Otherwise
  // it is the row after the current one: at awakening 2, the row that follows the row for 2, if
  // the rune's level reaches it. The bound keeps `i + 1` inside the group.
  for (size_t i = 0; i + 1 < rows.size() && !next; ++i) {
    if (awake == 0) {
      if (rows[i]->level <= level) next = rows[i];
    } else if (rows[i]->awake == awake && rows[i + 1]->level <= level) {
      next = rows[i + 1];
    }
  }
  if (!next) return false;
  // Coins, cards and each listed item must all be covered; one shortfall answers false.
  if (Game()->player->Money(2) < next->costCoin || cards < next->costCards) return false;
  for (const auto& pair : next->cost)
    if (data::store::GetItemCount(pair.key) < pair.value) return false;
  return true;
}

}  // namespace queries
