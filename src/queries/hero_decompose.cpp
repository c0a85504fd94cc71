/*
 * Keeps a running selection of hero chips to decompose, previews its yield, and lists the heroes
 * that can be reborn. GetHeroDecompose must come first: it resets the state in GameData and fixes
 * the candidates. SetNowDecompose and GetNowDecompose then edit the selection, SetDecomposeBool
 * turns it into flags per candidate, and GetHeroDecCount computes the yield. Candidates are kept
 * by hero id but the selection by chip id, so comparisons between them must add kChipOffset.
 */
#include "queries/hero_decompose.h"

#include <algorithm>
#include <optional>

#include "data/data_manager.h"
#include "data/hero_queries.h"
#include "engine/fixed_math.h"
#include "queries/merge_sort.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigHeroChip;
using DataTables::ConfigHeroSkill;
using data::HeroInfo;

namespace {

// Distance from a hero id to its chip id: hero 20105 has chip 21105.
constexpr int32_t kChipOffset = 1000;

int32_t HeroQuality(const HeroInfo& h) { return h.configHero ? h.configHero->quality : 0; }

bool Selected(const std::vector<int32_t>& selection, int32_t chip) {
  return std::find(selection.begin(), selection.end(), chip) != selection.end();
}

// The one coin bonus of the first owned hero whose special skill group raises coins (range 10),
// in 1/10000; none without such a hero.
std::optional<float> CoinBonus(const data::GameData& game) {
  // Row order decides which hero supplies the bonus when several qualify; bonuses of different
  // heroes are not added together.
  for (const auto& hero : HeroesInRowOrder(*game.bagInfo)) {
    if (!hero->haveThisHero || !hero->configHero) continue;
    auto row = data::FindRow<DataTables::ConfigHero>(hero->configHero->id);
    if (!row || row->specialId == 0) continue;
    auto group = data::DataManager::GetHeroSkill(row->specialId);
    if (!group || group->empty() || !group->front()) continue;
    auto first = data::FindRow<ConfigHeroSkill>(group->front()->id);
    if (!first || first->addRange != 10) continue;
    float sum = 0;
    for (const auto& skill : *group) {
      if (!skill) continue;
      // The condition types follow GetexclusiveSkillAttr, with attribute 3 as the awakening level
      // and attribute 2 as the star.
      const bool applies = skill->condType == 0 || (skill->condType == 1 && AttrOf(*hero, 3) >= skill->condParam) ||
                           (skill->condType == 2 && AttrOf(*hero, 2) >= skill->condParam);
      if (applies) sum += static_cast<float>(skill->spParam1);
    }
    // Returned even when no row applied and the sum is 0: the first hero with such a group ends
    // the search.
    return sum;
  }
  return std::nullopt;
}

// The player's state with a selection begun; before the first GetHeroDecompose the selection
// lists do not exist and the call fails.
data::GameData& Selection() {
  data::GameData& game = RequireGame();
  if (!game.heroDecomposeBegun) throw QueryError("no hero decomposition begun");
  return game;
}

}  // namespace

// A missing team is an error, but a team without a line-up just holds no heroes.
bool CheckHeroInTeam(int32_t teamIndex, int32_t heroID) {
  data::GameData& game = RequireGame();
  if (teamIndex < 0 || static_cast<size_t>(teamIndex) >= game.teamListInfo.size() ||
      !game.teamListInfo[static_cast<size_t>(teamIndex)])
    throw QueryError(fmt::format("no team {}", teamIndex));
  const auto& list = game.teamListInfo[static_cast<size_t>(teamIndex)]->list;
  if (!list) return false;
  return std::any_of(list->begin(), list->end(), [&](const auto& pos) { return pos.hid() == heroID; });
}

// Candidates are owned heroes outside team 0, leads excluded, that have something to undo: level
// above 1, a star, or an awakening. Higher chip quality comes first. The team check raises an
// error if team 0 does not exist.
std::vector<std::shared_ptr<HeroInfo>> GetRebornHeroInfoTable() {
  std::vector<std::shared_ptr<HeroInfo>> out;
  data::GameData* game = Game();
  if (!game) return out;
  for (const auto& hero : HeroesInRowOrder(*game->bagInfo)) {
    if (!hero->haveThisHero || data::CheckHeroIsLead(hero->hid) || CheckHeroInTeam(0, hero->hid)) continue;
    if (AttrOf(*hero, 0) > 1 || AttrOf(*hero, 2) > 0 || AttrOf(*hero, 3) >= 1) out.push_back(hero);
  }
  auto chipQuality = [](const HeroInfo& h) { return h.configHeroChip ? h.configHeroChip->quality : 0; };
  MergeSort(out, [&](const auto& a, const auto& b) { return HigherFirst(chipQuality(*a), chipQuality(*b)); });
  return out;
}

// Starts over: candidates are the heroes with chips at this moment, owned or not, so chips gained
// for another hero later need a new call. Lower quality comes first and, within a quality, the
// higher id: 20120 precedes 20110.
std::vector<int32_t> GetHeroDecompose() {
  data::GameData& game = RequireGame();
  game.heroDecomposeBegun = true;
  game.canHeroDecompose.clear();
  game.nowHeroDecompose.clear();
  game.heroDecompose.clear();
  game.heroDecFlag.assign(6, false);
  for (const auto& hero : HeroesInRowOrder(*game.bagInfo))
    if (hero->heroChipCount > 0) game.nowHeroDecompose.push_back(hero);
  MergeSort(game.nowHeroDecompose, [](const auto& a, const auto& b) {
    if (int c = LowerFirst(HeroQuality(*a), HeroQuality(*b))) return c;
    return HigherFirst(a->hid, b->hid);
  });
  game.heroDecomposeState.clear();
  // The id and flag lists are filled in step with nowHeroDecompose, so one index means the same
  // hero in all three.
  for (const auto& hero : game.nowHeroDecompose) {
    game.canHeroDecompose.push_back(hero->hid);
    game.heroDecomposeState.push_back(false);
  }
  return game.canHeroDecompose;
}

// Toggles one hero's chip: a second call with the same id removes it. The flags in
// heroDecomposeState are not touched, so call SetDecomposeBool afterwards to bring them up to
// date.
void SetNowDecompose(int32_t heroid) {
  auto& selection = Selection().heroDecompose;
  // The sum is formed in 64 bits because a large id plus the offset could overflow a 32-bit int.
  const int32_t chip = static_cast<int32_t>(int64_t(heroid) + kChipOffset);
  auto it = std::find(selection.begin(), selection.end(), chip);
  if (it != selection.end()) {
    selection.erase(it);
  } else {
    selection.push_back(chip);
  }
}

// Each selector is a switch whose state lasts between calls, so passing 1 twice turns quality 2 on
// and then off, also within one list. An empty list clears the selection and all switches.
std::vector<int32_t> GetNowDecompose(const std::vector<int32_t>& num) {
  data::GameData& game = Selection();
  game.heroDecFlag.resize(6, false);
  if (num.empty()) {
    game.heroDecFlag.assign(6, false);
    game.heroDecompose.clear();
    std::fill(game.heroDecomposeState.begin(), game.heroDecomposeState.end(), false);
    return game.heroDecompose;
  }
  for (int32_t selector : num) {
    if (selector < 1 || selector > 6) continue;
    // Odd selectors take a whole quality, even ones only its heroes at star 5 x quality - 5.
    const int32_t quality = 2 + (selector - 1) / 2;
    const bool byStar = selector % 2 == 0;
    const size_t flag = static_cast<size_t>((selector - 1) / 2 + (byStar ? 3 : 0));
    const bool on = !game.heroDecFlag[flag];
    game.heroDecFlag[flag] = on;
    for (const auto& hero : game.nowHeroDecompose) {
      if (HeroQuality(*hero) != quality) continue;
      if (byStar && AttrOf(*hero, 2) != 5 * quality - 5) continue;
      const int32_t chip = hero->hid + kChipOffset;
      auto it = std::find(game.heroDecompose.begin(), game.heroDecompose.end(), chip);
      // Switching on skips chips already selected, so none appears twice; switching off also
      // removes chips of the category that were picked singly.
      if (on && it == game.heroDecompose.end()) game.heroDecompose.push_back(chip);
      if (!on && it != game.heroDecompose.end()) game.heroDecompose.erase(it);
    }
  }
  return game.heroDecompose;
}

std::vector<int32_t> GetheroDecompose() { return Selection().heroDecompose; }

// Recomputes the flags from the selection instead of updating them, so they match whatever the
// edits before did; flag i belongs to canHeroDecompose[i].
std::vector<bool> SetDecomposeBool() {
  data::GameData& game = Selection();
  game.heroDecomposeState.assign(game.canHeroDecompose.size(), false);
  for (size_t i = 0; i < game.canHeroDecompose.size(); ++i)
    game.heroDecomposeState[i] = Selected(game.heroDecompose, game.canHeroDecompose[i] + kChipOffset);
  return game.heroDecomposeState;
}

// Walks the candidates, not the selection, so a selected chip that belongs to no candidate adds
// nothing. Chip counts are read now and not as they were when the selection began.
std::vector<int32_t> GetHeroDecCount() {
  data::GameData& game = Selection();
  const std::optional<float> bonus = CoinBonus(game);
  int64_t exp = 0, coins = 0;
  for (const auto& hero : game.nowHeroDecompose) {
    const int32_t chip = hero->hid + kChipOffset;
    if (!Selected(game.heroDecompose, chip)) continue;
    auto row = data::FindRow<ConfigHeroChip>(chip);
    if (!row) continue;
    using namespace engine::fixed;
    const int32_t count = hero->heroChipCount;
    exp = WrapAdd64(exp, WrapMul64(count, row->heroExp));
    // Worked case: 3 chips at 101 coins make 303, and a bonus of 5000 multiplies by 1.5 to 454.5,
    // counted as 454. The fraction is dropped per hero, before the totals are added.
    const int64_t base = WrapMul64(count, row->heroCoin);
    // With a bonus the coins pass through a single-precision product and drop the fraction.
    coins = WrapAdd64(coins, bonus ? SaturateToInt64(static_cast<float>(base) * (*bonus / 10000.0f + 1.0f)) : base);
  }
  // Totals are kept in 64 bits and clamped at the end, so a large yield shows as the 32-bit limit
  // instead of wrapping to a negative number.
  return {engine::fixed::SaturateTo32(exp), engine::fixed::SaturateTo32(coins)};
}

}  // namespace queries
