// Dungeon, tower and play-hub replies: one row per handler and result case through the
// dispatcher, then the hub's order of the timed plays.
#include <gtest/gtest.h>

#include "config/rows/play_tables.h"
#include "handler_rows.h"
#include "proto/Dungeon.pb.h"
#include "proto/Pve.pb.h"
#include "proto/Pvp.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

void StoreDungeon(data::GameData& g, int32_t id, int32_t num, int32_t buy) {
  auto d = std::make_shared<data::DungeonInfo>();
  d->bid = id;
  d->num = num;
  d->buy = buy;
  g.dungeonInfo->DungeonInfoDic[id] = d;
}

class DungeonTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    LoadRows<DataTables::ConfigText>({{{"id", {"10005"}}, {"text", {"扫荡完成"}}}});
    LoadRows<DataTables::ConfigDunMoney>({{{"id", {"3"}}, {"level", {"40"}}}, {{"id", {"4"}}, {"level", {"50"}}}});
  }
};

class DungeonRows : public HandlerRows<DungeonTest> {};
TEST_P(DungeonRows, WritesAndCalls) { RunRow(); }

pb::PBRankInfo* AddRank(google::protobuf::RepeatedPtrField<pb::PBRankInfo>* list, int32_t pid) {
  auto* r = list->Add();
  r->set_pid(pid);
  return r;
}

const RowCase kRows[] = {
    {.name = "SweepAddsTheAttempts",
     .receive = Send<pb::PBDungeonSweepResponse>([](auto& m) {
       m.set_fid(12);
       m.set_num(3);
     }),
     .open = {"DungeonUI_SaoDangePanel", "DungeonUI", "DungeonUI_ChapterInfoPanel"},
     .calls = {"DungeonUI_SaoDangePanel.ReceivePBDungeonSweepResponse(<PBDungeonSweepResponse>)", "DungeonUI.RefreshCoin()",
               "DungeonUI_ChapterInfoPanel.RefreshShowInfo()"},
     .before = [](data::GameData& g) { StoreDungeon(g, 12, 2, 0); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.dungeonInfo->Find(12)->num, 5); }},
    {.name = "SweepOfAnUnstoredDungeonStillTellsTheWindows",
     .receive = Send<pb::PBDungeonSweepResponse>([](auto& m) {
       m.set_fid(13);
       m.set_num(3);
     }),
     .open = {"DungeonUI"},
     .calls = {"DungeonUI.RefreshCoin()"},
     .before = [](data::GameData& g) { StoreDungeon(g, 12, 2, 0); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.dungeonInfo->DungeonInfoDic.size(), 1u); }},
    {.name = "SweepResult",
     .receive = Send<pb::PBDungeonSweepResponse>([](auto& m) {
       m.set_result("次数不足");
       m.set_fid(12);
       m.set_num(3);
     }),
     .open = {"DungeonUI"},
     .notes = {"次数不足"},
     .before = [](data::GameData& g) { StoreDungeon(g, 12, 2, 0); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.dungeonInfo->Find(12)->num, 2); }},
    {.name = "BuyResetsAttemptsAndCountsThePurchase",
     .receive = Send<pb::PBBuyNumberResponse>([](auto& m) { m.set_buyattr(12); }),
     .open = {"DungeonUI_ChapterInfoPanel", "DungeonUI_SaoDangePanel"},
     .calls = {"DungeonUI_ChapterInfoPanel.ReceivePBBuyNumberResponse()", "DungeonUI_SaoDangePanel.ReceivePBBuyNumberResponse()"},
     .before = [](data::GameData& g) { StoreDungeon(g, 12, 4, 1); },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.dungeonInfo->Find(12)->num, 0);
           EXPECT_EQ(g.dungeonInfo->Find(12)->buy, 2);
         }},
    {.name = "StarChest",
     .receive = Send<pb::PBStarRewardResponse>([](auto& m) {
       m.set_chapter(3);
       m.set_rid(2);
       AddEntry(m.mutable_rewards(), 1, 100);
       AddEntry(m.mutable_rewards(), 10001, 2);
     }),
     .open = {"DungeonUI", "DungeonUI_BigBoxPanel"},
     .calls = {"DungeonUI.ReceivePBStarRewardResponse({PBStarRewardResponse})", "DungeonUI.RefreshCoin()",
               "DungeonUI_BigBoxPanel.ReceivePBStarRewardResponse()"},
     .awards = {{{501, 100}, {10001, 2}}},
     .check =
         [](data::GameData& g) {
           ASSERT_EQ(g.dungeonInfo->starRewardList->size(), 1);
           EXPECT_EQ(g.dungeonInfo->starRewardList->Get(0), "3-2");
         }},
    {.name = "StarChestClaimedTwiceAddsNoSecondKey",
     .receive = Send<pb::PBStarRewardResponse>([](auto& m) {
       m.set_chapter(3);
       m.set_rid(2);
     }),
     .open = {"DungeonUI"},
     .calls = {"DungeonUI.ReceivePBStarRewardResponse({PBStarRewardResponse})", "DungeonUI.RefreshCoin()"},
     .before = [](data::GameData& g) { g.dungeonInfo->AddStarReward(3, 2); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.dungeonInfo->starRewardList->size(), 1); }},
    {.name = "PlayHubWithItsWindowClosedDoesNothing",
     .receive = Send<pb::PBPlayHomeResponse>([](auto& m) { m.add_battle(4); }),
     .open = {"RankingListUI"}},
    {.name = "CommonRankTodayOnly",
     .receive = Send<pb::PBCommonRankResponse>([](auto& m) {
       m.set_type(2);
       AddRank(m.mutable_today(), 7);
       AddRank(m.mutable_today(), 9);
       AddRank(m.mutable_yestoday(), 8);
       m.set_selfrank(4);
       m.set_selfdata(123456789012LL);
       m.set_change(-2);
       m.set_yest(0);
     }),
     .open = {"RankingListUI"},
     .calls = {"RankingListUI.Setselfdata(2)"},
     .check =
         [](data::GameData& g) {
           auto& list = *g.allRankingListinfo->allRankListDic.at(2);
           EXPECT_EQ(list.todayDic.size(), 2u);
           EXPECT_TRUE(list.yestodayDic.empty());
           EXPECT_EQ(list.selfData, 123456789012LL);
           EXPECT_EQ(list.change, -2);
         }},
    {.name = "CommonRankWithYesterday",
     .receive = Send<pb::PBCommonRankResponse>([](auto& m) {
       m.set_type(2);
       AddRank(m.mutable_yestoday(), 8);
       m.set_yest(1);
     }),
     .check = [](data::GameData& g) { EXPECT_EQ(g.allRankingListinfo->allRankListDic.at(2)->yestodayDic.count(8), 1u); }},
    {.name = "TowerSweep",
     .receive = Send<pb::PBTowerSweepResponse>([](auto& m) { AddEntry(m.mutable_rewards(), 10002, 3); }),
     .open = {"TowerUI"},
     .calls = {"TowerUI.ReceiveFight()"},
     .awards = {{{10002, 3}}},
     .notes = {"扫荡完成"}},
    {.name = "GoldDungeonHome",
     .receive = Send<pb::PBDunMoneyHomeResponse>([](auto& m) {
       m.set_num(2);
       m.set_level(50);
     }),
     .open = {"GoldDungeonUI"},
     .calls = {"GoldDungeonUI.ShowInfo(4, 2)"},
     
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.goldDungeonFightInfo->level, 4);
           EXPECT_EQ(g.EventBookinfo->alleventnum[2], 2);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[2]);
         }},
    {.name = "GoldDungeonHomeOfNoRowKeepsTheLevel",
     .receive = Send<pb::PBDunMoneyHomeResponse>([](auto& m) {
       m.set_num(1);
       m.set_level(45);
     }),
     .open = {"GoldDungeonUI"},
     .calls = {"GoldDungeonUI.ShowInfo(0, 1)"},
     
     .before = [](data::GameData& g) { g.goldDungeonFightInfo->level = 3; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.goldDungeonFightInfo->level, 3); }},
    {.name = "TowerHome",
     .receive = Send<pb::PBTowerHomeResponse>([](auto& m) { m.set_layer(17); }),
     .open = {"TowerUI"},
     .calls = {"TowerUI.ShowtowerlistInfo(17)"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.CurrentFightDungeonID, 17); }},
    {.name = "TowerHomeResult",
     .receive = Send<pb::PBTowerHomeResponse>([](auto& m) {
       m.set_result("未开放");
       m.set_layer(17);
     }),
     .open = {"TowerUI"},
     .notes = {"未开放"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.CurrentFightDungeonID, 0); }},
    {.name = "TeamTowerHome",
     .receive = Send<pb::PBTeamTowerHomeResponse>([](auto& m) {
       m.set_floor(6);
       m.set_reward(2);
     }),
     .open = {"TeamTowerUI"},
     .calls = {"TeamTowerUI.HomeResponse()"},
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.teamTowerInfo->floor, 6);
           EXPECT_EQ(g.teamTowerInfo->reward, 2);
         }},
    {.name = "TeamTowerReward",
     .receive = Send<pb::PBTeamTowerRewardResponse>([](auto& m) { AddEntry(m.mutable_reward(), 10003, 1); }),
     .open = {"TeamTowerUI"},
     .calls = {"TeamTowerUI.GetRewardResponse()"},
     .awards = {{{10003, 1}}}},
};
INSTANTIATE_TEST_SUITE_P(Rows, DungeonRows, ::testing::ValuesIn(kRows), RowName);

// The hub window's lists as it receives them: the reply's own lists, sorted in place.
class HubWindow : public RecordingWindows {
 public:
  bool CallFound(const std::string& window, const std::string& function, const ScriptArgs& args) override {
    if (function == "ReceivePBPlayHomeResponse" && args.size() == 3) {
      const auto& reply = static_cast<const pb::PBPlayHomeResponse&>(*std::get<ListOf>(args[0]).message);
      EXPECT_EQ(std::get<ListOf>(args[0]).field, "battle");
      EXPECT_EQ(std::get<ListOf>(args[1]).field, "tlimit");
      EXPECT_EQ(std::get<ListOf>(args[2]).field, "others");
      battle.assign(reply.battle().begin(), reply.battle().end());
      for (const auto& e : reply.tlimit()) timed.push_back(e.key());
      others = size_t(reply.others_size());
    }
    return RecordingWindows::CallFound(window, function, args);
  }
  Ints battle, timed;
  size_t others = 0;
};

TEST_F(DungeonTest, PlayHubSortsUnlockedPlaysFirstThenOpenNowThenLevel) {
  const std::vector<std::string> everyDay(7, "1"), noDay(7, "0");
  LoadRows<DataTables::ConfigPlay>(
      {{{"id", {"4"}}, {"level", {"20"}}},
       {{"id", {"5"}}, {"level", {"10"}}},
       {{"id", {"9"}}, {"level", {"10"}}},
       {{"id", {"101"}}, {"level", {"99"}}, {"keep", {"0"}}, {"weekOpen", everyDay}},
       {{"id", {"102"}}, {"level", {"90"}}, {"keep", {"60"}}, {"weekOpen", noDay}},
       {{"id", {"103"}}, {"level", {"1"}}, {"keep", {"0"}}, {"weekOpen", everyDay}},
       {{"id", {"104"}}, {"level", {"5"}}, {"keep", {"0"}}, {"weekOpen", everyDay}}},
      {{"weekOpen", 7}});
  auto hub = std::make_shared<HubWindow>();
  WindowCalls::Install(hub);
  hub->Set("ChallengeUI", RecordingWindows::State::Open);
  game().player->level = 10;
  pb::PBPlayHomeResponse m;
  for (int id : {4, 9, 5, 77}) m.add_battle(id);
  // Locked 102 has the lower level, but 101 is open now.
  for (int id : {102, 101, 104, 77, 103}) AddEntry(m.mutable_tlimit(), id, 0);
  AddEntry(m.mutable_others(), 1, 2);
  Receive(m);
  EXPECT_EQ(hub->battle, (Ints{5, 9, 4}));  // level, then id; a play without a row is left out
  EXPECT_EQ(hub->timed, (Ints{103, 104, 101, 102}));
  EXPECT_EQ(hub->others, 1u);
}

}  // namespace
}  // namespace handlers::testing
