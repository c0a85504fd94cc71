/*
 * Carries out the changes and checks on session state that need more than a plain field write.
 * OnEnter lays out the teams, manors and red points that Team and Manor later look up by index.
 * SetDungeonInfo loads progress from a reply, SaveFightInfo advances the same records after a
 * fight, and CheckDunOver reads them back. The arena savers all write one holder and call InitInfo
 * on it before storing new values. Limits and tutorial steps come from config tables, and a
 * missing row or parameter ends the check or falls back to a default.
 */
#include "data/game_data.h"

#include <algorithm>
#include <limits>

#include "data/rows.h"
#include "engine/log.h"
#include "engine/fixed_math.h"

namespace data {

using namespace engine::fixed;

// The member initialisers in the header do all the work. teamListInfo and manorinfo are still
// empty at this point, so Team and Manor return null until OnEnter has run.
GameData::GameData() = default;

void GameData::OnEnter() {
  areaUser.clear();
  areaInfo.clear();
  SpellListInfo.clear();
  teamListInfo.clear();
  // Six teams are made up front, so Team answers for indexes 0 to 5.
  for (int i = 0; i < 6; ++i) teamListInfo.push_back(std::make_shared<TeamInfo>());
  manorinfo.push_back(std::make_shared<ManorInfo>());
  manorinfo.push_back(std::make_shared<ManorInfo>());
  RedStateDic.clear();
  // Every key from 0 to 99 gets an explicit false, so a lookup in that range finds an entry.
  for (int key = 0; key < 100; ++key) RedStateDic[key] = false;
}

void GameData::ChangePos(int32_t pos1, int32_t pos2) {
  // The handle is resolved on each call, and the pointer is used only inside this branch.
  if (FormationMap* map = buzhengMapInfo.Get()) {
    map->ChangePos(pos1, pos2);
  } else {
    engine::log::Warn("ChangePos({}, {}) without a formation scene", pos1, pos2);
  }
}

std::shared_ptr<TeamInfo> GameData::Team(int64_t index) const {
  // Both bounds are tested before the cast to size_t, where -1 would turn into a huge index. With
  // six teams, 5 is the last valid index and 6 gives null.
  if (index < 0 || index >= static_cast<int64_t>(teamListInfo.size())) return nullptr;
  return teamListInfo[static_cast<size_t>(index)];
}

std::shared_ptr<ManorInfo> GameData::Manor(int64_t slot) const {
  if (slot < 0 || slot >= static_cast<int64_t>(manorinfo.size())) return nullptr;
  return manorinfo[static_cast<size_t>(slot)];
}

// Areas numbered 9901 or higher push out all others; only when there are none is the whole list
// kept. Areas 1, 2 and 9901 leave just 9901, while 1 and 2 alone are both kept.
void GameData::SetAreaList(const google::protobuf::RepeatedPtrField<pb::PBAreaInfo>& areas) {
  std::vector<std::shared_ptr<pb::PBAreaInfo>> kept;
  for (const auto& area : areas)
    if (area.area() >= 9901) kept.push_back(std::make_shared<pb::PBAreaInfo>(area));
  if (kept.empty())
    for (const auto& area : areas) kept.push_back(std::make_shared<pb::PBAreaInfo>(area));
  // The new list replaces the old one in a single step. selArea still points to its earlier
  // message until SetArea runs.
  areaInfo = std::move(kept);
}

// Needs select and areaInfo to be set beforehand. The first match wins, and with no match selArea
// keeps its previous value.
void GameData::SetArea() {
  for (const auto& area : areaInfo) {
    if (area && area->area() == select) {
      selArea = area;
      return;
    }
  }
}

void GameData::SetDungeonInfo(const std::shared_ptr<pb::PBDungeonsResponse>& reply) {
  // Starting at 1 means an empty reply puts the player at dungeon 1 of chapter 1.
  int32_t maxBid = 1, maxCid = 1;
  for (const auto& entry : reply->list()) {
    auto info = std::make_shared<DungeonInfo>();
    info->bid = entry.bid();
    info->star = entry.star();
    info->num = entry.num();
    info->buy = entry.buy();
    info->cid = entry.cid();
    // Records are merged by bid: a repeated bid takes the later entry, and dungeons the reply
    // doesn't mention keep their record.
    dungeonInfo->DungeonInfoDic[info->bid] = info;
    // The chapter is taken from the entry with the highest bid, whatever the reply's order: bids
    // 3, 7, 5 select 7 and its cid.
    if (info->bid > maxBid) {
      maxBid = info->bid;
      maxCid = info->cid;
    }
  }
  dungeonInfo->starRewardList = Share(reply, reply->mutable_starrewards());
  dungeonInfo->exinfoList = Share(reply, reply->mutable_exinfo());
  player->CurDungeonID = maxBid;
  player->CurChapterID = maxCid;

  int32_t maxChapter = 1;
  for (const auto& [id, row] : Table<DataTables::ConfigChapter>().Data())
    if (row) maxChapter = std::max(maxChapter, row->id);
  player->MaxChapterID = maxChapter;
  int32_t maxDungeon = 1;
  // Only the last chapter's dungeons are searched. If its list is 118, 119, 120 the maximum is
  // 120; without the row it stays 1.
  if (auto chapter = FindRow<DataTables::ConfigChapter>(maxChapter))
    for (int32_t dun : chapter->dun) maxDungeon = std::max(maxDungeon, dun);
  player->MaxDungeonID = maxDungeon;
}

// Reads the chapter, dungeon, failCount and turnCount left by the fight, so these must be set
// first. It doesn't look at isWin; calling it records the dungeon as passed with at least one
// star.
void GameData::SaveFightInfo() {
  const int32_t chapter = CurrentFightChapterID;
  const int32_t dungeon = CurrentFightDungeonID;
  auto row = FindRow<DataTables::ConfigDungeon>(dungeon);
  if (!row) return;
  int32_t stars = 3;
  // One star for passing, one for no failures and one for fewer than six turns: failCount 0 with
  // turnCount 6 gives 2, with turnCount 5 gives 3.
  if (row->dunPass == 1)
    stars = 1 + (fightInfo->failCount < 1 ? 1 : 0) + (fightInfo->turnCount < 6 ? 1 : 0);

  if (auto entry = dungeonInfo->Find(dungeon)) {
    // A weaker replay never lowers the stored stars.
    if (stars >= entry->star) entry->star = stars;
    // The sum is made in 64 bits, so adding one to the largest int32 is not a signed overflow.
    entry->num = WrapTo32(int64_t{entry->num} + 1);
    // Going past playNum is only logged; the raised count stays.
    if (entry->num > row->playNum) engine::log::Error("副本次数超出上限 ID:{}", dungeon);
    return;
  }
  auto entry = std::make_shared<DungeonInfo>();
  entry->bid = dungeon;
  entry->star = stars;
  entry->num = 1;
  entry->buy = 0;
  entry->cid = chapter;
  dungeonInfo->DungeonInfoDic[dungeon] = entry;
  // Progress only moves forward, so a first pass of a lower dungeon leaves the current position
  // alone.
  if (player->CurDungeonID < dungeon) {
    player->CurDungeonID = dungeon;
    player->CurChapterID = chapter;
  }
  if (stars == 3) {
    auto chapterRow = FindRow<DataTables::ConfigChapter>(chapter);
    // Only dungeons listed in the chapter's dunBox add a key, written as chapter_dungeon: chapter
    // 2, dungeon 9 gives "2_9".
    if (chapterRow && std::find(chapterRow->dunBox.begin(), chapterRow->dunBox.end(), dungeon) !=
                          chapterRow->dunBox.end())
      *dungeonInfo->starRewardList->Add() = std::to_string(chapter) + "_" + std::to_string(dungeon);
  }
}

void GameData::SaveAreaFightRewards(
    const google::protobuf::RepeatedPtrField<pb::IntIntEntry>& rewards) {
  // assign replaces the earlier rewards instead of adding to them.
  arenaFightResult->rewards.assign(rewards.begin(), rewards.end());
}

void GameData::SaveAreanFightResult(int32_t fightType, int32_t win) {
  arenaFightResult->InitInfo();
  CurrentFightType = fightType;
  CurrentFightTypeEnum = static_cast<FightType>(fightType);
  arenaFightResult->win = win;
  fightInfo->fightTypeIndex = fightType;
  fightInfo->fightTypeEnum = static_cast<FightType>(fightType);
}

// The overloads differ by argument count alone: a third int is pid here, but record in the longer
// forms.
void GameData::SaveAreanFightResult(int32_t fightType, int32_t win, int32_t pid) {
  arenaFightResult->InitInfo();
  CurrentFightType = fightType;
  CurrentFightTypeEnum = static_cast<FightType>(fightType);
  arenaFightResult->win = win;
  arenaFightResult->pid = pid;
}

void GameData::SaveAreanFightResult(int32_t fightType, int32_t win, int32_t record, int32_t rank,
                                    const std::vector<int32_t>* params) {
  // The short form runs InitInfo, so record, rank and the ore fields have to be written after it.
  SaveAreanFightResult(fightType, win);
  arenaFightResult->record = record;
  arenaFightResult->rank = rank;
  // Ore details need the ORE type and at least two values: {3, 12} gives area 3, ore 12 and enemy
  // group 0.
  if (fightType == static_cast<int32_t>(FightType::ORE) && params && params->size() >= 2) {
    arenaFightResult->OreArea = (*params)[0];
    arenaFightResult->OreID = (*params)[1];
    arenaFightResult->enemyGroupID = params->size() > 2 ? (*params)[2] : 0;
  }
}

void GameData::SaveAreanFightResult(int32_t fightType, int32_t win, int32_t record, int32_t rank,
                                    int32_t pid, const std::vector<int32_t>* params) {
  SaveAreanFightResult(fightType, win, pid);
  arenaFightResult->record = record;
  arenaFightResult->rank = rank;
  if (fightType == static_cast<int32_t>(FightType::ORE) && params && params->size() >= 2) {
    arenaFightResult->OreArea = (*params)[0];
    arenaFightResult->OreID = (*params)[1];
    if (params->size() == 3) arenaFightResult->enemyGroupID = (*params)[2];
  }
}

namespace {
// Selects the fields MakeFriend copies: kOwn takes teamfloor and lastLogin, kOther only teamfloor,
// kManor neither.
enum class FriendFields { kOwn, kOther, kManor };

std::shared_ptr<FriendInfo> MakeFriend(const std::shared_ptr<pb::PBFriendInfo>& msg,
                                       FriendFields fields) {
  auto f = std::make_shared<FriendInfo>();
  f->pid = msg->pid();
  f->name = msg->name();
  f->icon = msg->icon();
  f->frame = msg->frame();
  f->vip = msg->vip();
  f->level = msg->level();
  f->relation = msg->relation();
  f->state = msg->state();
  f->power = msg->power();
  f->guildName = msg->guildname();
  f->online = msg->online();
  f->rewards = Share(msg, msg->mutable_rewards());
  f->mateName = msg->matename();
  f->charm = msg->charm();
  if (fields != FriendFields::kManor) f->teamfloor = msg->teamfloor();
  if (fields == FriendFields::kOwn) f->lastLogin = msg->lastlogin();
  return f;
}
}  // namespace

void GameData::SaveFriendListInfo(const std::shared_ptr<pb::PBFriendListResponse>& reply) {
  FriendListInfo* target = nullptr;
  FriendFields fields;
  switch (reply->type()) {
    case 0:
      target = localFriendListInfo.get();
      fields = FriendFields::kOwn;
      // The gift list is rebuilt from the player's own friends below, so only this reply type
      // empties it.
      firendGifts.clear();
      break;
    case 5:
      target = otherFriendListInfo.get();
      fields = FriendFields::kOther;
      break;
    case 7:
      // Without an own manor record, target stays null and the reply is dropped below.
      if (auto own = Manor(0)) target = own->friendListInfo.get();
      fields = FriendFields::kManor;
      break;
    default:
      return;
  }
  if (!target) return;
  target->type = reply->type();
  target->data = reply->data();
  target->list.clear();
  for (int i = 0; i < reply->list_size(); ++i) {
    auto f = MakeFriend(Share(reply, reply->mutable_list(i)), fields);
    target->list.push_back(f);
    // Both lists hold the same FriendInfo object, so a change made through one shows in the other.
    if (fields == FriendFields::kOwn && f->rewards->size() > 0) firendGifts.push_back(f);
  }
}

bool GameData::CheckOpenSpeedThree() const {
  // The row looked up is one above the VIP level: vip 4 reads row 5. If that row doesn't grant the
  // speed, the player's level decides.
  if (auto vip = FindRow<DataTables::ConfigVip>(WrapTo32(int64_t{player->vip} + 1)))
    if (vip->threeFight > 0) return true;
  int32_t level = 0;
  if (!GlobalParam(7013, level)) return false;
  return player->level >= level;
}

bool GameData::CheckDunOver(int32_t dungeon) const {
  // Dungeon 0 stands for no requirement and passes.
  if (dungeon == 0) return true;
  auto entry = dungeonInfo->Find(dungeon);
  return entry && entry->star > 0;
}

bool GameData::CheckTask(int32_t taskid, int32_t wanted) const {
  if (taskid <= 0) return true;
  if (player->curTaskID < 1) {
    engine::log::Error("当前角色的任务id = 0");
    return true;
  }
  // Ids below the current task count as done without a lookup. With curTaskID 120, task 119 passes
  // at once, while 120 must be in the map with a state of at least wanted.
  if (taskid < player->curTaskID) return true;
  auto it = allTaskInfo->normalTaskInfo.find(taskid);
  return it != allTaskInfo->normalTaskInfo.end() && it->second && it->second->state >= wanted;
}

int32_t GameData::GetCurrentGuideID(const GuideStep* step) const {
  return step ? step->group : player->guide;
}

bool GameData::CheckDungeonUIGuide() const {
  int32_t stepId = 0;
  if (!GlobalParam(51006, stepId)) return false;
  auto row = FindRow<DataTables::ConfigGuidInfo>(stepId);
  return row && row->group == player->guide;
}

// Walks parameters 51001 to 51005 and returns the first step whose group is not below the current
// one. With groups 10, 20, 30 and current group 15, the step from 51002 is returned. A missing
// parameter or row ends the search with 0.
int32_t GameData::CheckPVEGuide(const GuideStep* step) const {
  if (player->guide == 0) return 0;
  const int32_t current = GetCurrentGuideID(step);
  for (int32_t id = 51001; id <= 51005; ++id) {
    int32_t stepId = 0;
    if (!GlobalParam(id, stepId)) return 0;
    auto row = FindRow<DataTables::ConfigGuidInfo>(stepId);
    if (!row) return 0;
    if (row->group >= current) return stepId;
  }
  return 0;
}

void GameData::SetFortState(bool ownGuild) {
  // Zeroed first, so a missing guild or defender list shows empty forts and not the previous
  // guild's sums.
  fortPos.fill(0);
  const auto side = pengLaiInfo ? (ownGuild ? pengLaiInfo->myguild : pengLaiInfo->opguild) : nullptr;
  if (!side || !side->defends) return;
  std::array<int64_t, 6> sums{};
  for (const auto& d : *side->defends) {
    // Positions 1 to 6 map to indexes 0 to 5.
    const int32_t at = d.position() - 1;
    if (at < 0 || size_t(at) >= sums.size()) {
      engine::log::Warn("SetFortState: defender {} holds no fort position {}", d.pid(), d.position());
      continue;
    }
    sums[size_t(at)] += d.blood();
  }
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  // Two defenders with 2,000,000,000 blood each add up to 4,000,000,000 in 64 bits, and
  // 2,147,483,647 is stored.
  for (size_t i = 0; i < sums.size(); ++i) fortPos[i] = int32_t(std::clamp(sums[i], kMin, kMax));
}

}  // namespace data
