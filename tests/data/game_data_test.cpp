/*
 * Checks the session state object: its starting values, when entering the game keeps or replaces
 * it, and how server replies and finished fights change it. Reply tests build a protobuf message,
 * pass it through OnWire and give the result to a GameData setter; fight tests fill the state
 * first and then call a save method. Several tests chain calls on one state, so later expectations
 * rest on what earlier calls left behind.
 */
#include "data/game_data.h"

#include <gtest/gtest.h>

#include "data/database.h"
#include "data/rows.h"
#include "data_fixture.h"
#include "engine/log.h"

namespace {

using data::testing::OnWire;
using data::testing::Rows;
using data::testing::SessionTest;
namespace pb = ::protobuf;

TEST_F(SessionTest, FreshStateHasItsInitialValues) {
  const data::GameData& g = *game;
  EXPECT_EQ(g.teamListInfo.size(), 6u);
  for (const auto& team : g.teamListInfo) EXPECT_EQ(team->list->size(), 0);
  EXPECT_EQ(g.manorinfo.size(), 2u);
  EXPECT_EQ(g.manorinfo[0]->iswish, -1);
  // Map keys are distinct and sorted, so a size of 100 with first key 0 and last key 99 proves
  // there is no gap between them.
  ASSERT_EQ(g.RedStateDic.size(), 100u);
  EXPECT_EQ(g.RedStateDic.begin()->first, 0);
  EXPECT_EQ(g.RedStateDic.rbegin()->first, 99);
  for (const auto& [key, on] : g.RedStateDic) EXPECT_FALSE(on);
  EXPECT_EQ(g.haveBoxDungeonIndex, (std::vector<int32_t>{3, 6, 9}));
  EXPECT_EQ(g.heroDecFlag, std::vector<bool>(6, false));
  EXPECT_EQ(g.fortPos, (std::array<int32_t, 6>{}));
  EXPECT_FLOAT_EQ(g.GameSpeed, 1.0f);
  const std::pair<int32_t, int32_t> numbers[] = {
      {g.TiOrNai, -1},       {g.VipTabNum, -1},       {g.SetChangeState, -1},
      {g.TeamTowerNow, -1},  {g.everydayopenid, 3},   {g.showshopgroupid, 1},
      {g.pointLevel, 1},     {g.GameSpeedIndex, 1},   {g.changenameinfo->type, 1},
      {g.fightInfo->winState, 1}, {g.fightInfo->curFightTurnMax, 1},
      {g.vanityInfo->beforid, -1}, {g.fairylandInfo->fightEnemyIndex, 1},
  };
  for (const auto& [value, expected] : numbers) EXPECT_EQ(value, expected);
  EXPECT_TRUE(g.fightInfo->isWin && g.GetCardBoo && g.dailytaskfresh && g.IsChangeGame &&
              g.FortGuildType && g.ActivitiesCountFlag && g.IsMainEvent);
  EXPECT_EQ(g.myguildInfo->info->foodOpenTime, -1);
}

// Entering without an account, or with the current one, keeps the same object and its score.
// `game` still points to the first session after "bob" enters, so the inequality shows that a new
// object took its place.
TEST_F(SessionTest, EnteringAgainKeepsTheSessionUnlessAnotherAccountLogsIn) {
  game->account = "alice";
  game->curScore = 42;
  Database::OnEnterGame();
  Database::OnEnterGame("alice");
  EXPECT_EQ(Database::game, game);
  EXPECT_EQ(Database::game->curScore, 42);

  Database::OnEnterGame("bob");
  ASSERT_NE(Database::game, game);
  EXPECT_EQ(Database::game->curScore, 0);
  EXPECT_EQ(Database::game->teamListInfo.size(), 6u);

  Database::OnExitGame();
  EXPECT_EQ(Database::game, nullptr);
}

// One high area in the reply drops the low ones and keeps the order of the rest: 9902, 3, 9901
// becomes 9902, 9901. The cases share one state, so a call that appended instead of replacing
// would fail from the second case on.
TEST_F(SessionTest, AreaListPrefersTheHighAreas) {
  struct Case {
    std::vector<int32_t> given, kept;
  } cases[] = {{{1, 2, 9901}, {9901}}, {{1, 2}, {1, 2}}, {{9902, 3, 9901}, {9902, 9901}}, {{}, {}}};
  for (const auto& c : cases) {
    pb::PBAreaListResponse reply;
    for (int32_t a : c.given) reply.add_areas()->set_area(a);
    game->SetAreaList(OnWire(reply)->areas());
    std::vector<int32_t> kept;
    for (const auto& a : game->areaInfo) kept.push_back(a->area());
    EXPECT_EQ(kept, c.kept);
  }
  game->select = 9902;
  game->SetArea();
  EXPECT_EQ(game->selArea->area(), 0);  // 9902 is not in the last list: the old value stays
}

// Only 101 and 103 have dungeon rows. In chapter 2 the id 205 stands before 202, so the furthest
// dungeon expected later, 205, is the largest id and not the last one listed.
class DungeonTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    chapters.Add({{"id", {"1"}}, {"openLevel", {"1"}}, {"dun", {"101", "102", "103"}}, {"dunBox", {"103"}}});
    chapters.Add({{"id", {"2"}}, {"openLevel", {"20"}}, {"dun", {"201", "205", "202"}}});
    dungeons.Add({{"id", {"101"}}, {"dunPass", {"1"}}, {"playNum", {"2"}}});
    dungeons.Add({{"id", {"103"}}, {"dunPass", {"0"}}, {"playNum", {"5"}}});
  }
  // SaveFightInfo takes no arguments, so the chapter, dungeon and fight counters must be in the
  // state before it runs. isWin stays at its starting value, true.
  void Win(int32_t chapter, int32_t dungeon, int32_t fails, int32_t turns) {
    game->CurrentFightChapterID = chapter;
    game->CurrentFightDungeonID = dungeon;
    game->fightInfo->failCount = fails;
    game->fightInfo->turnCount = turns;
    game->SaveFightInfo();
  }
  Rows<DataTables::ConfigChapter> chapters;
  Rows<DataTables::ConfigDungeon> dungeons;
};

TEST_F(DungeonTest, StarsKeepTheBestAndOnlyAFirstThreeStarWinOnABoxDungeonTakesItsBox) {
  Win(1, 101, 1, 7);
  // Fetched once and read again after later wins, so the checks also need SaveFightInfo to update
  // the stored record in place.
  auto entry = game->dungeonInfo->Find(101);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->star, 1);
  EXPECT_EQ(entry->num, 1);
  EXPECT_EQ(game->player->CurDungeonID, 101);
  Win(1, 101, 0, 3);
  EXPECT_EQ(entry->star, 3);
  EXPECT_EQ(entry->num, 2);
  Win(1, 101, 1, 9);
  EXPECT_EQ(entry->star, 3);
  EXPECT_EQ(game->dungeonInfo->starRewardList->size(), 0);

  engine::log::Capture log;
  Win(1, 101, 0, 1);  // a fourth fight passes playNum 2: logged only
  EXPECT_TRUE(log.Contains("副本次数超出上限 ID:101"));
  EXPECT_EQ(entry->num, 4);

  // 103 is in the dunBox of chapter 1, and a win without failures earns three stars. The box key
  // joins chapter and dungeon: 1 and 103 give "1_103".
  Win(1, 103, 0, 0);
  ASSERT_EQ(game->dungeonInfo->starRewardList->size(), 1);
  EXPECT_EQ(game->dungeonInfo->starRewardList->Get(0), "1_103");
  Win(1, 999, 0, 0);  // no dungeon row: nothing recorded
  EXPECT_FALSE(game->dungeonInfo->Find(999));
}

TEST_F(DungeonTest, DungeonListKeepsUnlistedEntriesAndFindsTheFurthest) {
  Win(1, 103, 0, 0);
  pb::PBDungeonsResponse reply;
  game->SetDungeonInfo(OnWire(reply));
  EXPECT_EQ(game->player->CurDungeonID, 1);
  EXPECT_EQ(game->player->CurChapterID, 1);
  EXPECT_TRUE(game->dungeonInfo->Find(103));
  EXPECT_EQ(game->player->MaxChapterID, 2);
  EXPECT_EQ(game->player->MaxDungeonID, 205);

  // Bid 12 comes twice: the current pair keeps cid 2 from the first, while the stored entry takes
  // cid 3 from the second. The 7 after it does not lower the current dungeon.
  for (auto [bid, cid] : {std::pair{5, 1}, {12, 2}, {12, 3}, {7, 4}}) {
    auto* d = reply.add_list();
    d->set_bid(bid);
    d->set_cid(cid);
    d->set_star(2);
  }
  reply.add_starrewards("1-2");
  reply.add_exinfo(8);
  game->SetDungeonInfo(OnWire(reply));
  EXPECT_EQ(game->player->CurDungeonID, 12);
  EXPECT_EQ(game->player->CurChapterID, 2);  // only a strictly larger bid replaces the pair
  EXPECT_EQ(game->dungeonInfo->Find(12)->cid, 3);
  EXPECT_EQ(game->dungeonInfo->starRewardList->Get(0), "1-2");
  EXPECT_TRUE(game->CheckDunOver(12));
  EXPECT_TRUE(game->CheckDunOver(0));
  EXPECT_FALSE(game->CheckDunOver(44));
}

// The same reply is sent three times with only its type changed, so the differences come from the
// type: 0 fills the local list, 7 the first manor's list, and 3 leaves the other list empty.
TEST_F(SessionTest, FriendListRepliesFillTheirTargets) {
  pb::PBFriendListResponse reply;
  reply.set_type(0);
  reply.set_data(3);
  auto* a = reply.add_list();
  a->set_pid(1);
  a->set_teamfloor(9);
  a->set_lastlogin(77);
  auto* b = reply.add_list();
  b->set_pid(2);
  auto* r = b->add_rewards();
  r->set_key(1002);
  r->set_value(5);
  game->SaveFriendListInfo(OnWire(reply));
  ASSERT_EQ(game->localFriendListInfo->list.size(), 2u);
  EXPECT_EQ(game->localFriendListInfo->data, 3);
  EXPECT_EQ(game->localFriendListInfo->list[0]->lastLogin, 77);
  ASSERT_EQ(game->firendGifts.size(), 1u);
  EXPECT_EQ(game->firendGifts[0]->pid, 2);

  reply.set_type(7);
  game->SaveFriendListInfo(OnWire(reply));
  const auto& manorFriends = game->manorinfo[0]->friendListInfo->list;
  ASSERT_EQ(manorFriends.size(), 2u);
  EXPECT_EQ(manorFriends[0]->teamfloor, 0);
  EXPECT_EQ(manorFriends[0]->lastLogin, 0);
  EXPECT_EQ(game->firendGifts.size(), 1u);

  reply.set_type(3);
  game->SaveFriendListInfo(OnWire(reply));
  EXPECT_EQ(game->otherFriendListInfo->list.size(), 0u);
}

TEST_F(SessionTest, RecordedFightResultsResetTheHolderButKeepTheOrePlacement) {
  auto& holder = *game->arenaFightResult;
  holder.OreArea = 4;
  holder.enemyGroupID = 8;
  holder.rank = 3;
  std::vector<int32_t> two{6, 7}, three{6, 7, 9}, four{6, 7, 9, 10};
  // The first two numbers become area and ore. Without a pid, two numbers set the group to 0 and
  // four take it from the third, 9; with a pid, only the list of three changes the group. A null
  // list leaves area 4 and group 8 alone.
  struct Case {
    const std::vector<int32_t>* params;
    bool withPid;
    int32_t area, ore, group;
  } cases[] = {
      {&two, false, 6, 7, 0},   {&four, false, 6, 7, 9},   {&two, true, 6, 7, 8},
      {&three, true, 6, 7, 9},  {&four, true, 6, 7, 8},    {nullptr, false, 4, 0, 8},
  };
  for (const auto& c : cases) {
    // Put back before each case, because a call may keep the old area and group, and the expected
    // 4 and 8 are these values.
    holder.OreArea = 4;
    holder.OreID = 0;
    holder.enemyGroupID = 8;
    if (c.withPid)
      game->SaveAreanFightResult(13, 1, 5, 2, 99, c.params);
    else
      game->SaveAreanFightResult(13, 1, 5, 2, c.params);
    EXPECT_EQ(holder.OreArea, c.area);
    EXPECT_EQ(holder.OreID, c.ore);
    EXPECT_EQ(holder.enemyGroupID, c.group);
    EXPECT_EQ(holder.record, 5);
    EXPECT_EQ(holder.pid, c.withPid ? 99 : 0);
  }
  game->fightInfo->fightTypeIndex = 0;
  game->SaveAreanFightResult(4, 0, 17);
  EXPECT_EQ(game->CurrentFightTypeEnum, data::FightType::PVP);
  EXPECT_EQ(game->fightInfo->fightTypeIndex, 0);  // the pid form leaves the fight alone
  game->SaveAreanFightResult(4, 1);
  EXPECT_EQ(game->fightInfo->fightTypeEnum, data::FightType::PVP);
  EXPECT_EQ(holder.pid, 0);
}

TEST_F(SessionTest, TaskCheck) {
  engine::log::Capture log;
  EXPECT_TRUE(game->CheckTask(5, 1));
  EXPECT_TRUE(log.Contains("当前角色的任务id = 0"));
  game->player->curTaskID = 10;
  auto task = std::make_shared<data::TaskInfo>();
  task->tid = 12;
  task->state = 1;
  game->allTaskInfo->normalTaskInfo[12] = task;
  // Ids of 0 or less, and ids below the current 10, count as done even when asked with state 9.
  // Task 12 lies ahead, so its entry decides: stored state 1 meets 1 but not 2. Task 13 has no
  // entry.
  struct Case {
    int32_t tid, state;
    bool done;
  } cases[] = {{0, 9, true}, {-3, 9, true}, {9, 9, true}, {12, 1, true}, {12, 2, false}, {13, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(game->CheckTask(c.tid, c.state), c.done) << c.tid;
}

}  // namespace
