/*
 * Serves hero records, sorted hero lists, teams and the model of the player's character from the
 * current session. GetBagHeroInfo rebuilds the bag's lists by camp, and GetBagHeroInfoByType hands
 * those out sorted, so the rebuild has to run first and again after heroes or teams change.
 * SortHeroList is the ordering shared by the bag lists and the quality grouping, while
 * SortheroInfoTable has its own. Simple record look-ups tolerate a missing session; functions that
 * go through RequireHero expect the hero to be present.
 */
#include "queries/hero_views.h"

#include <array>

#include "data/hero_queries.h"
#include "queries/merge_sort.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigFashion;
using DataTables::ConfigHero;
using data::HeroInfo;

namespace {

// Highest config row id that SortHeroList treats as a lead hero. It is separate from
// data::CheckHeroIsLead, which GetBagHeroInfo uses to leave leads out.
constexpr int32_t kLastLead = 20100;
// Key of the list that holds every camp, and also the upper bound for real camps, which are 0 to
// 3.
constexpr int32_t kAllCamps = 4;

// The result is a reference, so do not keep it across a change to the bag's hero map.
const std::shared_ptr<HeroInfo>& RequireHero(int32_t hid) {
  data::BagInfo* bag = Bag();
  return Require(bag ? &bag->heroInfoDic : nullptr, hid, "hero");
}

// Without a config row the hero id stands in for the row id, so the lead test in SortHeroList
// still has a number to compare.
int32_t RowId(const HeroInfo& h) { return h.configHero ? h.configHero->id : h.hid; }
int32_t Quality(const HeroInfo& h) { return h.configHero ? h.configHero->quality : 0; }

// An unowned hero with the chips to summon it. An owned hero's chips count for nothing, also
// against an unowned one: counting them there only would let three heroes sort in a cycle.
bool ReadyToSummon(const HeroInfo& h) {
  if (h.haveThisHero) return false;
  auto chip = h.configHero ? data::FindRow<DataTables::ConfigHeroChip>(h.configHero->chipId) : nullptr;
  return chip && h.heroChipCount >= chip->need;
}

// -1 when only the first holds, 1 when only the second, 0 otherwise.
int OnlyOne(bool a, bool b) { return a == b ? 0 : a ? -1 : 1; }

void SortHeroes(std::vector<int32_t>& ids) {
  MergeSort(ids, [](int32_t a, int32_t b) { return SortHeroList(a, b); });
}

}  // namespace

std::shared_ptr<HeroInfo> GetHeroInfo(int32_t hid) {
  data::BagInfo* bag = Bag();
  return bag ? bag->GetHeroInfo(hid) : nullptr;
}

int32_t GetHeroStar(int32_t hid) {
  data::BagInfo* bag = Bag();
  return bag ? bag->GetHeroStar(hid) : 0;
}

bool CheckHeroIsLead(int32_t heroID) { return data::CheckHeroIsLead(heroID); }

// Raises an error for an id without a record; an unowned hero that has a record answers false.
bool Checkhavehero(int32_t heroid) { return RequireHero(heroid)->haveThisHero; }

int SortHeroList(int32_t heroid1, int32_t heroid2) {
  const HeroInfo& a = *RequireHero(heroid1);
  const HeroInfo& b = *RequireHero(heroid2);
  // One lead is enough to compare by plain id, and since lead ids are the low ones this puts the
  // lead first: 20003 against 20150 answers -1.
  if (RowId(a) <= kLastLead || RowId(b) <= kLastLead) return heroid1 < heroid2 ? -1 : 1;
  const bool starA = a.IsCanStar(), starB = b.IsCanStar();
  const bool flyA = a.HeroFlyUp(), flyB = b.HeroFlyUp();
  const bool awakeA = a.IsCanAwake(), awakeB = b.IsCanAwake();
  // The order of these tests is the ranking: a quality 2 hero that can star up precedes a quality
  // 5 hero that cannot, and quality matters only after all four states tie.
  if (int c = OnlyOne(starA, starB)) return c;
  if (int c = OnlyOne(flyA, flyB)) return c;
  if (int c = OnlyOne(awakeA, awakeB)) return c;
  if (int c = OnlyOne(ReadyToSummon(a), ReadyToSummon(b))) return c;
  if (int c = HigherFirst(Quality(a), Quality(b))) return c;
  return HigherFirst(heroid1, heroid2);
}

// Sorts heroes into team, owned and unowned lists. Everything is built in locals and stored at the
// end, so an error from RequireHero halfway leaves the previous lists and counts as they were.
void GetBagHeroInfo() {
  data::GameData* game = Game();
  if (!game) return;
  data::BagInfo& bag = *game->bagInfo;
  using Lists = std::map<int32_t, data::IdList>;
  auto fresh = [] {
    Lists m;
    // Lists for keys 0 to 4 are created even when they stay empty, because GetBagHeroInfoByType
    // treats a missing key as an error.
    for (int32_t camp = 0; camp <= kAllCamps; ++camp) m[camp] = data::NewIdList();
    return m;
  };
  auto team = fresh(), have = fresh(), notHave = fresh();
  auto add = [](Lists& m, int32_t camp, int32_t id) {
    m[kAllCamps]->push_back(id);
    // A camp outside 0 to 3 has no list of its own; the hero is still in the list of all.
    if (camp >= 0 && camp < kAllCamps) m[camp]->push_back(id);
  };
  const int32_t index = game->CurrentTeamIndex;
  if (index >= 0 && static_cast<size_t>(index) < game->teamListInfo.size()) {
    const auto& current = game->teamListInfo[static_cast<size_t>(index)];
    if (current && current->list) {
      for (const auto& pos : *current->list) {
        // A hero id of 0 or less marks an empty position in the line-up.
        if (pos.hid() <= 0) continue;
        const auto& hero = RequireHero(pos.hid());
        // A hero without a config row gets camp -1 and so lands in the list of all alone.
        add(team, hero->configHero ? hero->configHero->camp : -1, pos.hid());
      }
    }
  }
  // The loop skips lead heroes, so the total and the owned count start at 1. With 10 open heroes
  // of which 6 are owned the counts are 11, 7 and 4, and the total stays the sum of the other two.
  int32_t heroCount = 1, haveCount = 1, notHaveCount = 0;
  const auto& inTeam = *team[kAllCamps];
  for (const auto& hero : HeroesInRowOrder(bag)) {
    const int32_t hid = hero->hid;
    if (data::CheckHeroIsLead(hid) || !hero->configHero || hero->configHero->isOpen == 0) continue;
    ++heroCount;
    const int32_t camp = hero->configHero->camp;
    if (hero->haveThisHero) {
      ++haveCount;
      // An owned hero in the current line-up is counted but not listed again, which keeps the team
      // and owned lists apart.
      if (std::find(inTeam.begin(), inTeam.end(), hid) == inTeam.end()) add(have, camp, hid);
    } else {
      ++notHaveCount;
      add(notHave, camp, hid);
    }
  }
  bag.teamHeroDic = std::move(team);
  bag.haveHeroDic = std::move(have);
  bag.notHaveHeroDic = std::move(notHave);
  bag.heroCount = heroCount;
  bag.haveHeroCount = haveCount;
  bag.notHaveHeroCount = notHaveCount;
}

BagHeroLists GetBagHeroInfoByType(int32_t type) {
  data::BagInfo* bag = Bag();
  auto list = [&](const std::map<int32_t, data::IdList>& m) {
    auto it = m.find(type);
    if (it == m.end() || !it->second) throw QueryError(fmt::format("no bag hero list {}", type));
    return it->second;
  };
  if (!bag) throw QueryError("no session");
  // All three lists are fetched before sorting starts, so a missing one raises its error before
  // any list has been reordered.
  BagHeroLists lists{list(bag->teamHeroDic), list(bag->haveHeroDic), list(bag->notHaveHeroDic)};
  SortHeroes(*lists.team);
  SortHeroes(*lists.have);
  SortHeroes(*lists.notHave);
  return lists;
}

// Puts quality before every other criterion, with SortHeroList deciding inside a quality, so a
// lead comes first only within its own group. The result is shorter than the input when a quality
// lies outside 0 to 5.
std::vector<int32_t> GetBagHeroInfoQuilty(const std::vector<int32_t>& heroid) {
  // Qualities 5 down to 0; a quality outside them has no group.
  std::array<std::vector<int32_t>, 6> groups;
  for (int32_t id : heroid) {
    const int32_t q = Quality(*RequireHero(id));
    // Highest quality goes to the front: 5 lands in group 0 and 3 in group 2.
    if (q >= 0 && q <= 5) groups[static_cast<size_t>(5 - q)].push_back(id);
  }
  std::vector<int32_t> out;
  for (auto& group : groups) {
    SortHeroes(group);
    out.insert(out.end(), group.begin(), group.end());
  }
  return out;
}

// Works on its own copy of the ids, so the caller's list keeps its order. Quality decides first,
// then attributes 0, 1 and 2 in turn, each higher first, and the higher id breaks a full tie.
std::vector<int32_t> SortheroInfoTable(std::vector<int32_t> ids) {
  MergeSort(ids, [](int32_t x, int32_t y) {
    const HeroInfo& a = *RequireHero(x);
    const HeroInfo& b = *RequireHero(y);
    if (int c = HigherFirst(Quality(a), Quality(b))) return c;
    for (int slot : {0, 1, 2})
      if (int c = HigherFirst(AttrOf(a, slot), AttrOf(b, slot))) return c;
    return HigherFirst(x, y);
  });
  return ids;
}

std::shared_ptr<data::TeamInfo> GetTeamInfo(int32_t teamIndex) {
  data::GameData* game = Game();
  if (!game || teamIndex < 0 || static_cast<size_t>(teamIndex) >= game->teamListInfo.size() ||
      !game->teamListInfo[static_cast<size_t>(teamIndex)])
    throw QueryError(fmt::format("no team {}", teamIndex));
  return game->teamListInfo[static_cast<size_t>(teamIndex)];
}

// Uses the first position of team 0, whichever team is current. Without such a position the id
// stays 0 and the row look-up has to deal with it.
int32_t GetDefaultHeroResourceID() {
  data::GameData* game = Game();
  int32_t hid = 0;
  if (game && !game->teamListInfo.empty() && game->teamListInfo[0] && game->teamListInfo[0]->list &&
      !game->teamListInfo[0]->list->empty())
    hid = game->teamListInfo[0]->list->Get(0).hid();
  return RequireRow<ConfigHero>(hid, "ConfigHero")->resourceID;
}

// Turns a QueryError into an empty result; other exceptions still pass through.
std::optional<int32_t> HeroFashionModel() {
  try {
    return GetHeroFashionID();
  } catch (const QueryError&) {
    return std::nullopt;
  }
}

// Player attribute 9 holds the worn fashion's id. With none worn, or an id that has no row, the
// look falls back to the first hero of team 0.
int32_t GetHeroFashionID() {
  data::GameData* game = Game();
  const int32_t fashion = game ? game->player->Attr(9) : 0;
  if (fashion > 0) {
    if (auto row = data::FindRow<ConfigFashion>(fashion)) return row->model;
  }
  return GetDefaultHeroResourceID();
}

}  // namespace queries
