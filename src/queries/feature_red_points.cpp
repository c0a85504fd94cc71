/*
 * Decides which features show a red point by comparing the player's progress, currencies and
 * claimed rewards with the config tables. Most checks only return their answer, but the
 * achievement, VIP and daily task checks also store it through SetRed, so calling them changes
 * shared state. Server start flags are kept per day: SetOpenServerDatared computes and stores
 * them, and GetOpenServerDatared reads the stored copy. Without game data the checks mostly answer
 * false or cleared flags.
 */
#include "queries/feature_red_points.h"

#include <array>
#include <string>

#include "core/common_fun_manager.h"
#include "data/data_manager.h"
#include "data/guild_info.h"
#include "data/hero_info.h"
#include "data/hero_queries.h"
#include "data/store.h"
#include "data/syn_clock.h"
#include "queries/query_support.h"
#include "queries/red_point_keys.h"

namespace queries {

using namespace DataTables;

namespace {

constexpr int32_t kFreeDrawGate = 37;
constexpr int32_t kGuildMoney = 1007;

// `v` starts as the fallback, so that is what comes back if GlobalParam does not write a value.
int32_t Global(int32_t id, int32_t fallback) {
  int32_t v = fallback;
  data::GlobalParam(id, v);
  return v;
}

// Stars won in a chapter's dungeons; a dungeon not played counts none.
int64_t ChapterStars(const data::GameData& game, const ConfigChapter& chapter) {
  int64_t sum = 0;
  for (int32_t dun : chapter.dun)
    if (auto info = game.dungeonInfo->Find(dun)) sum += info->star;
  return sum;
}

// An achievement row's goal values above 0.
int64_t PositiveParams(const ConfigAchieveTask& row) {
  // The count is the number of entries a type 4 task has to collect.
  int64_t n = 0;
  for (int32_t p : row.param)
    if (p > 0) ++n;
  return n;
}

bool AchieveTaskMarks(const data::AchieveTask& task, const ConfigAchieveTask& row) {
  const int32_t progress = data::At(task.param, 0, int32_t(0));
  // Type 4 goes by how many entries the task has, not by their values: a row with three positive
  // goals marks once `param` has three entries and `last` is 0.
  if (row.type == 4) return task.param && task.param->size() >= PositiveParams(row) && task.last == 0;
  // The empty test also protects the read of `row.param[0]` below.
  if (task.last == 1 || row.param.empty()) return false;
  if (row.finish != 28) return progress >= row.param[0];
  // Finish kind 28 works as a range instead of a minimum: with `param[1]` at 10, progress 1 to 9
  // marks, while 0 and 10 do not.
  return progress > 0 && row.param.size() > 1 && progress < row.param[1];
}

}  // namespace

// True means the box is not yet in the reward list, where box 1 of chapter 3 is stored as "3-1".
// Without game data the answer is also true, so callers check the game and the star count
// themselves.
bool CheckBoxOpenNew(int32_t chapterid, int32_t boxstate) {
  data::GameData* game = Game();
  return !game || !data::Contains(game->dungeonInfo->starRewardList,
                                  std::to_string(chapterid) + "-" + std::to_string(boxstate));
}

bool CheckDungeonUIRedState() {
  data::GameData* game = Game();
  if (!game) return false;
  // A missing parameter becomes INT32_MAX, which puts the box out of reach instead of giving it
  // away at 0 stars.
  const int32_t single = Global(7011, INT32_MAX), first = Global(7006, INT32_MAX), second = Global(7007, INT32_MAX);
  for (const auto& [key, chapter] : data::Table<ConfigChapter>().Data()) {
    if (!chapter) continue;
    const int64_t stars = ChapterStars(*game, *chapter);
    // Chapter 1 has a single box with its own threshold. The other chapters have two, numbered 0
    // and 1, and either one is enough.
    if (chapter->id == 1) {
      if (stars >= single && CheckBoxOpenNew(1, 0)) return true;
    } else if ((stars >= first && CheckBoxOpenNew(chapter->id, 0)) ||
               (stars >= second && CheckBoxOpenNew(chapter->id, 1))) {
      return true;
    }
  }
  return false;
}

bool CheckRoleBookUIRedState() {
  data::BagInfo* bag = Bag();
  if (!bag) return false;
  for (const auto& [hid, hero] : bag->heroInfoDic) {
    if (!hero || !hero->haveThisHero) continue;
    // The award check does not depend on the hero, but it is asked only after an owned hero has
    // been found and none of that hero's own upgrades applied.
    if (hero->IsCanStar() || hero->IsCanAwake() || hero->IsCanCombine() || hero->HeroFlyUp() ||
        CheckRoleBookUIHaveAward())
      return true;
  }
  return false;
}

bool CheckRoleBookUIHaveAward() {
  data::GameData* game = Game();
  if (!game) return false;
  for (const auto& [key, row] : data::Table<ConfigScoreReward>().Data())
    if (row && row->score <= game->curScore && data::store::HaveAward(row->id)) return true;
  return false;
}

// Waiting gifts count here, whereas CheckFriendAddRedState covers the two kinds of application
// only.
bool CheckFriendUIRedState() {
  data::GameData* game = Game();
  return game && (!game->applyFriendDic.empty() || !game->giftFriendDic.empty() || !game->applyOtherFriendDic.empty());
}

bool CheckFriendAddRedState() { return CheckLocalFriendAddRedState() || CheckOtherFriendAddRedState(); }

bool CheckLocalFriendAddRedState() {
  data::GameData* game = Game();
  return game && !game->applyFriendDic.empty();
}

bool CheckOtherFriendAddRedState() {
  data::GameData* game = Game();
  return game && !game->applyOtherFriendDic.empty();
}

bool CheckConstellationUp() {
  data::GameData* game = Game();
  if (!game || !game->player || !game->constellation) return false;
  const auto& info = *game->constellation;
  // The last stage row is found by using the row count minus one as its id, so the ids must run
  // from 0 without gaps.
  auto last = data::FindRow<ConfigConsStage>(data::Table<ConfigConsStage>().getDataCount() - 1);
  auto row = data::FindRow<ConfigConstellation>(info.level());
  if (!last || !row || game->player->level < row->starLimit) return false;
  // Stage 0 has no step of its own here and is priced as stage 1.
  auto step = data::DataManager::GetConfigConsStageByStage(info.level(), info.stage() == 0 ? 1 : info.stage());
  if (!step) return false;
  const data::PlayerInfo& p = *game->player;
  if (p.Money(21) < step->costNum || p.Money(3) < step->cHeroCoin || p.Money(2) < step->costCoin) return false;
  // With a last row of group 12 and stage 10, level 12 stage 9 can still rise and level 12 stage
  // 10 cannot.
  return info.level() <= last->group && info.stage() < last->stage;
}

std::vector<bool> CheckOpenServerRed(int32_t datanum) {
  std::vector<bool> flags(5, false);
  data::GameData* game = Game();
  auto day = data::FindRow<ConfigServerStart>(datanum);
  if (!game || !day) return flags;
  const auto& tasks = game->ServerStartHomeinfo->infosdic;
  // Page i sets flag i + 1, because flag 0 is the summary of the others. Pages past the third are
  // ignored.
  for (size_t i = 0; i < day->pages.size() && i < 3; ++i) {
    auto group = day->pages[i].value != 0 ? data::DataManager::GetServerStartTask(day->pages[i].value) : nullptr;
    if (!group) continue;
    for (const auto& task : *group) {
      auto info = task ? Find(tasks, task->id) : nullptr;
      // One task in state 1 is enough to mark the page, so the rest of the group is skipped.
      if (info && info->state == 1) {
        flags[i + 1] = true;
        break;
      }
    }
  }
  flags[0] = flags[1] || flags[2] || flags[3] || flags[4];
  return flags;
}

// A day that was never stored gives an empty vector, not five false flags, so check the size
// before indexing.
std::vector<bool> GetOpenServerDatared(int32_t datanum) {
  data::GameData* game = Game();
  if (!game) return {};
  const auto& reds = game->ServerStartHomeinfo->tabReds;
  auto it = reds.find(datanum);
  return it == reds.end() ? std::vector<bool>{} : it->second;
}

// Run this after task states change; until then GetOpenServerDatared keeps returning the earlier
// flags.
std::vector<bool> SetOpenServerDatared(int32_t datanum) {
  std::vector<bool> flags = CheckOpenServerRed(datanum);
  if (data::GameData* game = Game()) game->ServerStartHomeinfo->tabReds[datanum] = flags;
  return flags;
}

std::vector<bool> GetAchieveRedPoint() {
  std::vector<bool> flags(5, false);
  data::GameData* game = Game();
  if (!game) return flags;
  for (const auto& task : game->achieve) {
    // Once all four page flags are set, further tasks cannot change the result.
    if (flags[0] && flags[1] && flags[2] && flags[3]) break;
    auto row = task ? data::FindRow<ConfigAchieveTask>(task->cfg) : nullptr;
    // Only types 1 to 4 have a page.
    if (!row || row->type < 1 || row->type > 4 || flags[size_t(row->type - 1)]) continue;
    if (AchieveTaskMarks(*task, *row)) flags[size_t(row->type - 1)] = true;
  }
  // The fifth flag is for point rewards. This call is not a pure read: it may also move
  // `pointLevel` forward.
  flags[4] = GetPointLevel() != 0;
  const bool any = flags[0] || flags[1] || flags[2] || flags[3] || flags[4];
  game->IsJudgeAchieveRed = any;
  SetRed(red::kAchievements, any);
  return flags;
}

// Returns the first reached reward that is not yet claimed, or 0. Each claimed one passed on the
// way sets `pointLevel` to the id after it. With 50 points, rows 1, 2 and 3 at 10, 30 and 60
// points and only row 1 claimed, `pointLevel` becomes 2 and the answer is 2.
int32_t GetPointLevel() {
  data::GameData* game = Game();
  if (!game) return 0;
  for (const auto& [key, row] : data::Table<ConfigAchieveCount>().Data()) {
    if (!row || row->point > game->point) continue;
    if (!data::Contains(game->reward, row->id)) return row->id;
    game->pointLevel = row->id + 1;
  }
  return 0;
}

// Takes the first row whose points are at least `point`, so rows must come in rising order. With
// rows 1, 2 and 3 at 10, 30 and 60, a value of 25 gives 2, and 100 gives the last id, 3. An empty
// table gives 0.
int32_t GetAchieveLevel(int32_t point) {
  int32_t last = 0;
  for (const auto& [key, row] : data::Table<ConfigAchieveCount>().Data()) {
    if (!row) continue;
    if (row->point >= point) return row->id;
    last = row->id;
  }
  return last;
}

std::vector<bool> GetCardRedPoint() {
  std::vector<bool> flags(3, false);
  data::GameData* game = Game();
  if (!game) return flags;
  int32_t item = 0;
  // The parameter holds the item's id, not a count. It must be read first, which the order of the
  // `&&` ensures; owning one such item is enough.
  flags[0] = data::GlobalParam(6007, item) && data::store::GetItemCount(item) >= 1;
  flags[1] = data::GlobalParam(6009, item) && data::store::GetItemCount(item) >= 1;
  // Fewer than three boxes: no free draw to offer.
  flags[2] = game->boxes && game->boxes->size() > 2 && game->boxes->Get(2).freetime() <= data::SynNowTime() &&
             GateOpen(kFreeDrawGate);
  return flags;
}

bool CheckVipScoreGet() {
  data::GameData* game = Game();
  if (!game || !game->player) return false;
  const data::VipInfo& vip = *game->VipInfo;
  // Every true answer leaves through here, so the stored red point and the returned value agree.
  auto raise = [] {
    SetRed(red::kVip, true);
    return true;
  };
  if (vip.task)
    for (int i = 0; i < vip.task->size(); ++i) {
      // Task values count from 0 and their rows from 1. A negative value never raises the point,
      // whatever its goal is.
      auto goal = data::FindRow<ConfigVipTask>(i + 1);
      if (goal && vip.task->Get(i) >= 0 && vip.task->Get(i) >= goal->param) return raise();
    }
  const int32_t v = game->player->vip;
  // Rewards are judged by the row after the player's current VIP level; the bound stops `v + 1`
  // from overflowing.
  auto row = v < INT32_MAX ? data::FindRow<ConfigVip>(v + 1) : nullptr;
  auto top = data::FindRow<ConfigVip>(data::Table<ConfigVip>().getDataCount() - 1);
  auto score = row ? data::FindRow<ConfigVipScore>(row->scoreId) : nullptr;
  if (row && top && score && v < top->level) {
    const auto claimed = core::CommonFunManager::Instance().getbitnum(data::At(vip.reward, row->id - 1, int32_t(0)), 6);
    auto isClaimed = [&](size_t i) { return i < claimed.size() && claimed[i] == 1; };
    for (size_t i = 0; i < 6 && i < score->reward.size(); ++i) {
      if (isClaimed(i) || vip.score < score->reward[i].z) continue;
      // Each of the first five chests raises the point alone. The sixth also needs the five before
      // it claimed, so a score high enough for it does not help while chest 3 is still open,
      // though chest 3 may raise the point itself.
      if (i < 5) return raise();
      bool earlier = true;
      for (size_t k = 0; k < 5; ++k) earlier = earlier && isClaimed(k);
      if (earlier) return raise();
    }
  }
  // Reached only when nothing is ready, so this clears a point left from an earlier call.
  SetRed(red::kVip, false);
  return false;
}

void SetVipScore(int32_t score) {
  if (data::GameData* game = Game()) game->VipInfo->score = score;
}

bool GuildApplysRedPoint() {
  data::GameData* game = Game();
  return game && game->myguildInfo->applies && !game->myguildInfo->applies->empty();
}

bool GuildXianBaoRedPoint() {
  data::GameData* game = Game();
  return game && game->myguildInfo->sign < 1;
}

bool GuildWelfareRedPoint() {
  data::GameData* game = Game();
  if (!game) return false;
  const data::MyGuildInfo& guild = *game->myguildInfo;
  // Missing data, or a 1 in entry 1, rules the welfare out before any threshold is read.
  if (!guild.datas || guild.datas->empty() || data::At(guild.datas, 1, int32_t(0)) == 1) return false;
  int32_t level = 0, live = 0;
  // Both thresholds must be configured; a missing one means no red point, not a threshold of 0.
  if (!data::GlobalParam(20007, level) || !data::GlobalParam(20008, live)) return false;
  if (!guild.info || data::At(guild.info->attrs, 3, int32_t(0)) < level) return false;
  return guild.todaylive >= live;
}

bool GuildSkillRedPoint(int32_t id) {
  data::GameData* game = Game();
  if (!game || !game->player) return false;
  const data::GuildSkillInfo skill = game->myguildInfo->GetSkillInfo(id, game->player->pid);
  // No next skill row means there is nothing to upgrade to.
  if (!skill.nextskill) return false;
  if (data::store::GetItemCount(kGuildMoney) < skill.nextskill->needMoney) return false;
  const auto& info = game->myguildInfo->info;
  // Besides the guild money, entry 2 of the guild's buildings must have reached the level the next
  // skill asks for.
  return info && data::At(info->builds, 2, int32_t(0)) >= skill.nextskill->buildLevel;
}

bool DailyTaskRedPoint() {
  data::GameData* game = Game();
  if (!game) return false;
  const auto& daily = *game->dailyTaskInfo;
  bool red = false;
  if (daily.task)
    for (const auto& task : *daily.task) red = red || task.stat() == 1;
  // Score chests: 30, 70 and 100 for the first three, 100 for any further one.
  constexpr std::array<int32_t, 3> kChestScores{30, 70, 100};
  // A chest counts when its entry is 0 and the score suffices: with score 75 and entries {1, 0,
  // 0}, the second chest (70) sets the point. The loop is skipped if a task has already set it.
  if (daily.receive)
    for (int i = 0; i < daily.receive->size() && !red; ++i) {
      const int32_t need = i < int(kChestScores.size()) ? kChestScores[size_t(i)] : 100;
      red = daily.receive->Get(i) == 0 && daily.score >= need;
    }
  // Written for both outcomes, so the point also goes out once everything is collected.
  SetRed(red::kDailyTask, red);
  return red;
}

}  // namespace queries
