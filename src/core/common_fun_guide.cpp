// Whether what a guide teaches is already done, so that the tutorial skips it.
#include <algorithm>

#include "config/rows/hero_growth_tables.h"
#include "core/common_fun_manager.h"
#include "core/current_game.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "data/manor_info.h"
#include "data/player_info.h"
#include "data/player_records.h"
#include "data/progress_records.h"

namespace core {
namespace {

template <class List, class V>
bool Has(const List& list, const V& v) {
  return list && std::find(list->begin(), list->end(), v) != list->end();
}

// Null covers a missing team, a missing list and an index out of range, so callers need only one
// test.
const protobuf::PBPositionInfo* Position(const data::TeamInfo* team, int index) {
  if (team == nullptr || !team->list || index < 0 || index >= team->list->size()) return nullptr;
  return &team->list->Get(index);
}

bool HoldsHero(const data::TeamInfo* team, int index) {
  const protobuf::PBPositionInfo* p = Position(team, index);
  return p && p->hid() > 0;
}

// Not the opposite of HoldsHero: a position that does not exist fails both, while one with hid 0
// is empty.
bool Empty(const data::TeamInfo* team, int index) {
  const protobuf::PBPositionInfo* p = Position(team, index);
  return p && p->hid() == 0;
}

// Owned spells of `type` with grade 1, with their levels.
template <class F>
bool AnyFirstGradeSpell(const data::GameData& game, int32_t type, F&& judge) {
  auto rows = data::DataManager::Getspell(type);
  if (!rows) return false;
  for (const auto& row : *rows) {
    if (!row || row->grade != 1) continue;
    auto it = game.SpellListInfo.find(row->spellId);
    if (it == game.SpellListInfo.end() || !it->second) continue;
    const auto& attrs = it->second->attrs;
    // An owned spell without attributes counts as level 0 and is still judged; a spell that is not
    // owned never gets here.
    const int32_t level = attrs && attrs->size() > 0 ? attrs->Get(0) : 0;
    if (judge(*row, level)) return true;
  }
  return false;
}

}  // namespace

bool CommonFunManager::CheckGuidState(int32_t group) const {
  const auto game = CurrentGame();
  if (!game || !game->player) return false;
  const data::TeamInfo* team = nullptr;
  // An index outside the list leaves team null, which the position helpers answer with false.
  if (game->CurrentTeamIndex >= 0 && size_t(game->CurrentTeamIndex) < game->teamListInfo.size())
    team = game->teamListInfo[size_t(game->CurrentTeamIndex)].get();
  // Reads the first position only. A missing position or jewel entry gives -1, which fails the >=
  // 0 test just as a negative stored value does.
  const auto jewel = [&](int index) -> int32_t {
    const protobuf::PBPositionInfo* p = Position(team, 0);
    return p && index < p->jewels_size() ? p->jewels(index) : -1;
  };
  const auto levelAbove0 = [](const auto&, int32_t level) { return level > 0; };
  const data::ManorInfo* manor = game->manorinfo.empty() ? nullptr : game->manorinfo.front().get();
  switch (group) {
    case 5: {
      const protobuf::PBPositionInfo* p = Position(team, 0);
      // Zero counts as a set jewel. With jewels {-1, 0, -1} this group is done, while group 13,
      // which looks at the third entry alone, is not.
      return p && std::any_of(p->jewels().begin(), p->jewels().end(), [](int32_t j) { return j >= 0; });
    }
    case 10: return HoldsHero(team, 2);
    case 13: return jewel(2) >= 0;
    case 18: return game->bagInfo->PropCount(11701) == 0;
    case 20: return HoldsHero(team, 3);
    case 21:
    // These groups count as done while the fourth position is still without a hero, the reverse of
    // group 20.
    case 22: return Empty(team, 3);
    case 26: {
      const protobuf::PBPositionInfo* p = Position(team, 0);
      auto hero = p ? game->bagInfo->GetHeroInfo(p->hid()) : nullptr;
      return hero && hero->Attr(data::HeroAttrEnum::AWAKE) > 0;
    }
    case 28: return Has(game->dungeonInfo->starRewardList, std::string("1-0"));
    case 42: return AnyFirstGradeSpell(*game, 3, levelAbove0);
    case 43: {
      // Takes the team named by the player record, not the one at CurrentTeamIndex that the other
      // groups use.
      const data::TeamInfo* active = game->Team(game->player->team).get();
      return AnyFirstGradeSpell(*game, 3, [&](const DataTables::ConfigSpell& row, int32_t level) {
        if (level >= 2) return true;
        if (active == nullptr) return false;
        // Below level 2, the guide is done once no entry is -1 or the spell is already listed. For
        // spell 302, {301, -1} is not done, but {302, -1} and {301, 305} are. A missing spell list
        // holds no -1 and so also counts as done.
        return !Has(active->spells, -1) || Has(active->spells, row.spellId);
      });
    }
    case 47: {
      if (game->bagInfo->PropCount(11703) != 0) return false;
      // The size test guards the read of the third box. Its free time must lie strictly after the
      // synchronised now.
      return game->boxes && game->boxes->size() > 2 && game->boxes->Get(2).freetime() > GetSynNowTime();
    }
    case 49: {
      // Done by a hero in the fifth position, or by hero 20224 in any position of the team.
      if (HoldsHero(team, 4)) return true;
      if (team == nullptr || !team->list) return false;
      return std::any_of(team->list->begin(), team->list->end(),
                         [](const protobuf::PBPositionInfo& p) { return p.hid() == 20224; });
    }
    case 50: return Empty(team, 4);
    case 53: {
      if (manor == nullptr) return false;
      auto it = manor->fields.find(0);
      return it != manor->fields.end() && it->second && it->second->crop > 0;
    }
    case 54: {
      if (manor == nullptr) return false;
      auto it = manor->skills.find(1);
      return it != manor->skills.end() && it->second > 0;
    }
    case 58: return manor && manor->iswish > 0;
    case 59: return AnyFirstGradeSpell(*game, 4, levelAbove0);
    case 68: return AnyFirstGradeSpell(*game, 5, levelAbove0);
    // A group without a rule is never reported as done, so the tutorial does not skip it.
    default: return false;
  }
}

}  // namespace core
