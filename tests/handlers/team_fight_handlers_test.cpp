// The team fight start for each team type: ready flags, the replay entered with the room's fight
// type, the team-tower floor and award, the XianLu queue answers, an empty record, and the FuMo
// automatic decomposition of reward jewels by quality.
#include <gtest/gtest.h>

#include "config/rows/jewel_tables.h"
#include "mode_rows.h"
#include "proto/Pvp.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using data::FightType;

// Supplies the "no opponent" text used as a note and three jewels with one quality each. Text
// 30003 and jewel 30003 share a number but belong to different tables.
class TeamFightTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    LoadRows<DataTables::ConfigText>({{{"id", {"30003"}}, {"text", {"没有对手"}}}});
    LoadRows<DataTables::ConfigGlobal>({{{"id", {"35001"}}, {"param", {"3"}}}});
    // The quality equals the last digit of the id, which keeps the decomposition rows readable.
    // Ids 29999 and 40000 are left out on purpose, as they serve as rewards that are not jewels.
    LoadRows<DataTables::ConfigJewel>({{{"id", {"30001"}}, {"quality", {"1"}}},
                                       {{"id", {"30002"}}, {"quality", {"2"}}},
                                       {{"id", {"30003"}}, {"quality", {"3"}}}});
  }
};

// A room led by player 1 with player 2, both ready.
void JoinRoom(data::GameData& g) {
  auto room = std::make_shared<data::GroupTeamDetailInfo>();
  room->master = 1;
  for (int32_t pid : {1, 2}) {
    auto m = std::make_shared<data::GroupTeamDetailMember>();
    m->pid = pid;
    // Both start ready, so a cleared flag can be told from one that was never set.
    m->ready = 1;
    room->member.push_back(m);
  }
  g.PVPteam->team = room;
}

// Member 0 is the room's master and stays ready; the other member must get ready again before the
// next fight.
void ExpectOnlyLeaderReady(data::GameData& g) {
  EXPECT_EQ(g.PVPteam->team->member[0]->ready, 1);
  EXPECT_EQ(g.PVPteam->team->member[1]->ready, 0);
}

// A bag jewel of base id `bid`; decomposable unless raised.
void HoldJewel(data::GameData& g, int32_t uid, int32_t bid, bool raised = false) {
  auto j = std::make_shared<data::Jewelinfo>();
  j->uid = uid;
  j->bid = bid;
  // The first attribute decides: 1 can be decomposed, 2 counts as raised and is kept.
  for (int32_t v : {raised ? 2 : 1, 0, 0}) j->attrs->Add(v);
  g.bagInfo->allJewelinfodic[uid] = j;
}

// The FuMo auto mode on with `quality` chosen, and one bag jewel 30001.
std::function<void(data::GameData&)> AutoMode(int32_t quality, int32_t uid, bool raised) {
  // Captures by value, since the row calls this after the arguments are gone. With quality 0
  // nothing is decomposed even though the switch is on.
  return [=](data::GameData& g) {
    g.fumoautoswitch = true;
    g.fumoresolvestate = quality;
    HoldJewel(g, uid, 30001, raised);
  };
}

// Zero `waves` gives an empty record, and `teamFight` 0 is the queued answer of team type 1. The
// defaults describe a fight that took place, so a row names only what differs.
std::function<void()> Start(int32_t teamType, int32_t win, std::vector<std::pair<int32_t, int32_t>> rewards = {},
                            int waves = 1, int32_t teamFight = 1) {
  return Send<pb::PBTeamStartFightResponse>([=](auto& m) {
    m.set_teamtype(teamType);
    m.set_win(win);
    m.set_teamfight(teamFight);
    for (auto [k, v] : rewards) AddEntry(m.mutable_rewards(), k, v);
    FillRecord(m.mutable_recordinfo(), waves);
  });
}

class TeamFightRows : public HandlerRows<TeamFightTest> {};
TEST_P(TeamFightRows, WritesAndCalls) { RunRow(); }

// Team types 0 to 3 map to FuMo, XianLu, KillStar and the team tower. Type 5 matches none, so its
// record is not saved, yet the replay is entered. An empty record instead gives the "no opponent"
// note and no replay. For XianLu, a queued answer sets the room waiting if it is open, while an
// empty record with teamFight 1 ends the waiting and asks for the home data again.
const RowCase kRows[] = {
    {.name = "FuMo",
     .receive = Start(0, 1, {{501, 10}}, 2),
     .open = {"FuMoUI_RoomUI", "XianLuZhengFeng_RoomUI"},
     .calls = {"FuMoUI_RoomUI.ShowInfo()"},
     .events = kToReplay,
     .before = JoinRoom,
     .check =
         [](data::GameData& g) {
           ExpectOnlyLeaderReady(g);
           // Type, win flag, number of waves and rewards as they must be stored for the replay to
           // use.
           ExpectReplay(g, FightType::FUMO, 1, 2, {{501, 10}});
         }},
    {.name = "XianLu",
     .receive = Start(1, 0),
     .open = {"XianLuZhengFeng_RoomUI"},
     .calls = {"XianLuZhengFeng_RoomUI.ShowInfo()"},
     .events = kToReplay,
     .before = JoinRoom,
     .check = [](data::GameData& g) { ExpectReplay(g, FightType::XIANLU, 0, 1); }},
    {.name = "KillStar",
     .receive = Start(2, 1),
     .events = kToReplay,
     .check =
         [](data::GameData& g) {
           ExpectReplay(g, FightType::KILLSTAR, 1, 1);
           // Contrast with the next row, where the last reward makes the handler write the room's
           // name here.
           EXPECT_EQ(g.HomeStateFlag, "");
         }},
    {.name = "KillStarLastRewardTakesTheRoomOffTheStack",
     .receive = Start(2, 1),
     .events = kToReplay,
     .before =
         [](data::GameData& g) {
           // Compared with the row above, one reward is left and attribute 8 is set to 3. Nine
           // entries are needed for that index to exist.
           g.killStarRewardCount = 1;
           for (int32_t v : {0, 0, 0, 0, 0, 0, 0, 0, 3}) g.player->attrs->Add(v);
         },
     .check = [](data::GameData& g) { EXPECT_EQ(g.HomeStateFlag, "KillStarTeamRoomUI"); }},
    {.name = "TeamTowerWinClimbsAndShowsEvenAnEmptyAward",
     .receive = Start(3, 1),
     .awards = {{}},
     .events = kToReplay,
     .before =
         [](data::GameData& g) {
           // A win moves the floor from 4 to 5 and leaves the auto mode on. The award window is
           // shown even though the reward list is empty.
           JoinRoom(g);
           g.TeamTowerNow = 4;
           g.AutoTeamTower = true;
         },
     .check =
         [](data::GameData& g) {
           ExpectOnlyLeaderReady(g);
           ExpectReplay(g, FightType::TEAMTOWER, 1, 1);
           EXPECT_EQ(g.TeamTowerNow, 5);
           EXPECT_TRUE(g.AutoTeamTower);
         }},
    {.name = "TeamTowerLossEndsTheAutoMode",
     .receive = Start(3, 0, {{501, 3}}),
     .events = kToReplay,
     .before =
         [](data::GameData& g) {
           // On a loss the floor stays at 4 and the auto mode stops. The reply has a reward, but
           // no award window is expected.
           g.TeamTowerNow = 4;
           g.AutoTeamTower = true;
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.TeamTowerNow, 4);
           EXPECT_FALSE(g.AutoTeamTower);
         }},
    {.name = "UnknownTeamTypeSavesNothingButReplays",
     .receive = Start(5, 1),
     .events = kToReplay,
     .check = [](data::GameData& g) { EXPECT_TRUE(g.arenaFightResult->recordTurnList.empty()); }},
    {.name = "XianLuQueued",
     .receive = Start(1, 0, {}, 1, 0),
     .open = {"XianLuZhengFeng_RoomUI"},
     .calls = {"XianLuZhengFeng_RoomUI.SetWaiting(true)"},
     .before = JoinRoom,
     .check = ExpectOnlyLeaderReady},
    {.name = "XianLuQueuedWithTheRoomClosedAndNoRecord",
     .receive = Start(1, 0, {}, 0, 0),
     .notes = {"没有对手"}},
    {.name = "XianLuWithoutAFight",
     .receive = Start(1, 0, {}, 0, 1),
     .open = {"XianLuZhengFeng_RoomUI"},
     .calls = {"XianLuZhengFeng_RoomUI.SetWaiting(false)", "XianLuZhengFeng_RoomUI.ShowInfo()"},
     .notes = {"没有对手"},
     .requests = {"PBXLHomeRequest"}},
    {.name = "EmptyRecord",
     .receive = Start(0, 1, {}, 0),
     .open = {"FuMoUI_RoomUI"},
     .notes = {"没有对手"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.CurrentFightTypeEnum, FightType::NONE); }},
    {.name = "Result",
     .receive = Send<pb::PBTeamStartFightResponse>([](auto& m) {
       // The record is filled in to show that a result stops the fight before it is read. The auto
       // mode is switched off, and member 1 stays ready because no fight began.
       m.set_result("队伍未准备");
       FillRecord(m.mutable_recordinfo());
     }),
     .notes = {"队伍未准备"},
     .before =
         [](data::GameData& g) {
           JoinRoom(g);
           g.fumoautoswitch = true;
         },
     .check =
         [](data::GameData& g) {
           EXPECT_FALSE(g.fumoautoswitch);
           EXPECT_EQ(g.PVPteam->team->member[1]->ready, 1);
         }},
    // With the FuMo auto mode on and quality 3 chosen: qualities 1 and 2 go, one bag jewel per
    // entry (the first decomposable one); quality 3, non-jewel ids and raised jewels stay.
    {.name = "AutoDecomposition",
     .receive = Start(0, 1, {{30001, 2}, {30002, 1}, {30003, 1}, {29999, 1}, {40000, 1}, {30002, 1}}),
     .requests = {"PBJewelDecomposeRequest ids=[11,20,21]"},
     .events = kToReplay,
     .before =
         [](data::GameData& g) {
           g.fumoautoswitch = true;
           g.fumoresolvestate = 3;
           // Jewel 10 is raised, so the entry for 30001 takes 11. Its amount of 2 does not matter,
           // so 12 stays. The two entries for 30002 take 20 and then 21: a jewel already chosen is
           // not chosen again.
           HoldJewel(g, 10, 30001, true);
           HoldJewel(g, 11, 30001);
           HoldJewel(g, 12, 30001);
           HoldJewel(g, 20, 30002);
           HoldJewel(g, 21, 30002);
           // Quality 3 is the chosen limit and is itself kept, so 30 stays although a 30003 is
           // among the rewards.
           HoldJewel(g, 30, 30003);
         }},
    {.name = "AutoDecompositionWithoutAMatchingJewelSendsNothing",
     .receive = Start(0, 1, {{30001, 1}}),
     .events = kToReplay,
     .before = AutoMode(3, 10, true)},
    {.name = "AutoDecompositionOff",
     .receive = Start(0, 1, {{30001, 1}}),
     .events = kToReplay,
     .before = AutoMode(0, 11, false)},
};

INSTANTIATE_TEST_SUITE_P(TeamFight, TeamFightRows, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace handlers::testing
