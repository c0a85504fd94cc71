/*
 * Recomputes the red points of the main screen in one pass: RefreshRedStateDic runs the checks,
 * stores their answers through SetRed and reads some of them back through IsRed to build the
 * summary key. A closed feature gate either clears its key or leaves the stored value alone,
 * depending on the feature. The keys live in the session's GameData; without one, writes are
 * dropped and the checks here answer false. GetRankRewardid stands apart and just picks a reward
 * column for a ranking list.
 */
#include "queries/red_point_keys.h"

#include <algorithm>

#include "core/common_fun_manager.h"
#include "data/hero_queries.h"
#include "queries/feature_red_points.h"
#include "queries/lineup_red_points.h"
#include "queries/pet_rune_views.h"
#include "queries/pet_team.h"
#include "queries/query_support.h"

namespace queries {

using namespace DataTables;

namespace {

// Feature gates of the pass, by the key they guard.
constexpr int32_t kCardGate = 14;
constexpr int32_t kFormationGate = 9;
constexpr int32_t kTitleGate = 18;
constexpr int32_t kGuildGate = 19;
constexpr int32_t kVipGate = 27;
constexpr int32_t kManorGate = 21;
constexpr int32_t kHarvestGate = 25;
constexpr int32_t kConstellationGate = 8;
constexpr int32_t kAchieveGate = 23;
constexpr int32_t kPetGate = 11;
constexpr int32_t kFriendGate = 16;
constexpr int32_t kRoleBookGate = 33;
constexpr size_t kFormationSlots = 4;

bool Red(int32_t key) {
  data::GameData* game = Game();
  return game && IsRed(*game, key);
}

// Key 19: at harvest time, a full wish or no wish made today. The manor answers nothing until
// both its wish and its fields have arrived.
void RefreshManorWish(data::GameData& game) {
  if (!GateOpen(kManorGate) || game.manorinfo.empty() || !game.manorinfo[0]) return;
  const data::ManorInfo& own = *game.manorinfo[0];
  if (!own.wish || own.fields.empty()) return;
  bool flag = false;
  if (GateOpen(kHarvestGate) &&
      core::CommonFunManager::Instance().GetResidueTime(own.wish->nextharvest(), "miao") == "00:00:00") {
    auto row = data::FindRow<ConfigManorWish>(own.wish->level());
    // The wish counts as full only when exp equals the row's harvestNum exactly; with no row for
    // the level, only iswish == 0 can raise the key.
    flag = (row && own.wish->exp() == row->harvestNum) || own.iswish == 0;
  }
  SetRed(red::kManorWish, flag);
}

}  // namespace

void SetRed(int32_t key, bool value) {
  if (data::GameData* game = Game()) game->RedStateDic[key] = value;
}

bool IsRed(const data::GameData& game, int32_t key) {
  auto it = game.RedStateDic.find(key);
  return it != game.RedStateDic.end() && it->second;
}

void RefreshRedStateDic() {
  data::GameData* game = Game();
  if (!game || !game->player) return;
  const std::vector<bool> lineup = TeamRedPoint();
  SetRed(red::kLineup, std::find(lineup.begin(), lineup.end(), true) != lineup.end());
  if (GateOpen(kCardGate)) {
    const std::vector<bool> cards = GetCardRedPoint();
    // The first card item has its own button; the main screen's key ignores it.
    SetRed(red::kCardDraw, cards.size() > 2 && (cards[1] || cards[2]));
  }
  if (GateOpen(kFormationGate)) SetRed(red::kFormation, FaZhenRedPoint());
  // A raised title key stays up while its gate is open: ShowTitleRed is asked only when the key is
  // down, and nothing in this branch lowers it.
  if (!GateOpen(kTitleGate)) {
    SetRed(red::kTitles, false);
  } else if (!Red(red::kTitles)) {
    SetRed(red::kTitles, ShowTitleRed());
  }
  if (GateOpen(kGuildGate) && game->player->guiId > 0)
    SetRed(red::kGuild, GuildWelfareRedPoint() || GuildXianBaoRedPoint() || GuildApplysRedPoint());
  if (GateOpen(kVipGate) && game->IsJudgeVipRed) SetRed(red::kVip, true);
  RefreshManorWish(*game);
  if (GateOpen(kConstellationGate)) SetRed(red::kConstellation, CheckConstellationUp());
  if (GateOpen(kAchieveGate)) {
    // The returned list is dropped; the key follows IsJudgeAchieveRed, read after the call, and a
    // false flag leaves an earlier raise in place.
    GetAchieveRedPoint();
    if (game->IsJudgeAchieveRed) SetRed(red::kAchievements, true);
  } else {
    SetRed(red::kAchievements, false);
  }
  SetRed(red::kPetPack, GateOpen(kPetGate) && CheckPetPackRed());
  // Has to come after the steps above, since it reads their stored results back. No line here sets
  // kGemInlay, so its last stored value counts.
  SetRed(red::kSummary, Red(red::kPetPack) || Red(red::kAchievements) || Red(red::kTitles) || Red(red::kFormation) ||
                            Red(red::kConstellation) || Red(red::kGemInlay));
  if (GateOpen(kFriendGate)) SetRed(red::kFriends, game->IsJudgeFriendRed || CheckFriendUIRedState());
  if (GateOpen(kRoleBookGate)) SetRed(red::kRoleBook, CheckRoleBookUIRedState());
  SetRed(red::kDungeonChests, CheckDungeonUIRedState());
}

bool FaZhenRedPoint() {
  data::GameData* game = Game();
  auto team = game ? game->Team(game->CurrentTeamIndex) : nullptr;
  if (!team || !team->spells) return false;
  size_t filled = 0;
  for (int32_t id : *team->spells) {
    if (id <= 0) continue;
    auto spell = Find(game->SpellListInfo, id);
    if (spell && spell->Spellredpoint(*game)) return true;
    ++filled;
  }
  // A free slot matters only if more spells are owned than placed: 3 filled with 5 in
  // SpellListInfo gives true, 3 filled with 3 gives false.
  return filled < kFormationSlots && filled < game->SpellListInfo.size();
}

bool ShowTitleRed() {
  data::GameData* game = Game();
  if (!game || !game->ShowTitleRed || game->ShowTitleRed->empty()) return false;
  SetRed(red::kTitles, true);
  return true;
}

bool CheckPetPackRed() {
  data::GameData* game = Game();
  if (!game) return false;
  for (const auto& [id, pet] : game->petPackInfo->pets) {
    if (!pet) continue;
    // A plain copy for the lambdas below, because a structured binding such as id cannot be
    // captured before C++20.
    const int32_t pid = id;
    // Only a pet that is assigned counts for levelling.
    if (Holds([pid] { return CheckPetCanAwake(pid) || CheckPetCanStarUp(pid); }) ||
        (pet->use && !pet->use->empty() && Holds([pid] { return CheckPetCanLevelup(pid); })))
      return true;
  }
  return false;
}

// index picks the row and rankid the column; type 1 asks for a second reward column, which exists
// for lists 6 and 11. So rankid 6 with type 1 gives SROSERWARD, while rankid 2 with type 1 gives
// -1, the same answer as an unknown list or a missing row.
int32_t GetRankRewardid(int32_t rankid, int32_t index, int32_t type) {
  auto row = data::FindRow<ConfigRankingListReward>(index);
  if (!row) return -1;
  const bool extra = type == 1;
  switch (rankid) {
    case 0: return extra ? -1 : row->LEVEL;
    case 2: return extra ? -1 : row->STAR;
    case 3: return extra ? -1 : row->HSCORE;
    case 4: return extra ? -1 : row->ARENA;
    case 6: return extra ? row->SROSERWARD : row->SROSE;
    case 7: return extra ? -1 : row->RROSE;
    case 9: return extra ? -1 : row->PSINGLE;
    case 10: return extra ? -1 : row->FAIR;
    case 11: return extra ? row->MARRYRWARD : row->MARRY;
    case 50: return extra ? -1 : row->POWER;
    default: return -1;
  }
}

}  // namespace queries
