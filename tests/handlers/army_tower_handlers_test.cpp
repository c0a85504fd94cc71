// The army-group tower: the home message's event-book slot and its 30-minute open window, the
// open answer entering the tower scene from the opening window, and the replayed fights.
#include <gtest/gtest.h>

#include "config/rows/guild_tables.h"
#include "config/rows/play_tables.h"
#include "core/common_fun_manager.h"
#include "mode_rows.h"
#include "proto/Guild.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// In milliseconds: 30 * 60 * 1000. The home rows test both sides of it, since a tower opened 1000
// ms ago still counts as open while one opened exactly this long ago is over.
constexpr int64_t kSpan = 1800000;

// Rows that need the clock wrap their call in a lambda, as in `[] { Home(1, Now() - 1000)(); }`.
// kRows is built at program start, so a plain Home(1, Now() - 1000) would freeze the time there,
// and the tower's age would depend on how long earlier tests took.
int64_t Now() { return core::CommonFunManager::Instance().GetSynNowTime(); }

class ArmyTowerTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Office 1 has openActivity set and office 2 leaves the column out. This is the only
    // difference between the officer rows and the member row.
    LoadRows<DataTables::ConfigGuildOffice>({{{"id", {"1"}}, {"openActivity", {"1"}}}, {{"id", {"2"}}}});
    // Open every day, at any time, at any level.
    LoadRows<DataTables::ConfigPlay>({{{"id", {"14"}}, {"weekOpen", {"1", "1", "1", "1", "1", "1", "1"}}}},
                                     {{"weekOpen", 7}});
    // The rows that enter the scene expect their first event under this name, so the two must
    // change together.
    featureSetter = "SetChangeStateNextSub";
  }
};

// The player holds guild office `office`.
void HoldOffice(data::GameData& g, int32_t office) {
  // The entry is stored under the player's own pid, which is how the player's office can be looked
  // up. Calling this again replaces the entry, so the player holds one office at a time.
  auto member = std::make_shared<data::GuildMember>();
  member->pid = g.player->pid;
  member->job = office;
  g.myguildInfo->guildMember[g.player->pid] = member;
}

// Returns a callable that sends the reply later. State and open time are captured by value,
// because the callable outlives this call inside the row table.
std::function<void()> Home(int32_t state, int64_t open = 0) {
  return Send<pb::PBGTowerHomeResponse>([=](auto& m) {
    m.set_state(state);
    m.set_open(open);
  });
}
// The default of 2 is the number that the scene row expects in guwucount; other rows pass their
// own value or do not look at it.
std::function<void()> Opened(int32_t guwu = 2) {
  return Send<pb::PBGTowerOpenResponse>([=](auto& m) { m.mutable_info()->set_guwu(guwu); });
}

class ArmyTowerRows : public HandlerRows<ArmyTowerTest> {};
TEST_P(ArmyTowerRows, WritesAndCalls) { RunRow(); }

const RowCase kRows[] = {
    {.name = "HomeClosedTowerTheOfficerMayOpen",
     .receive = Home(0),
     .open = {"ArmygroupTowerOpenUI"},
     .calls = {"ArmygroupTowerOpenUI.Receivehomeinfo(1)"},
     .before = [](data::GameData& g) { HoldOffice(g, 1); },
     .check =
         [](data::GameData& g) {
           // Slot 15 of the event book is raised because the tower is closed and office 1 may open
           // it. The window is told the same with the argument 1.
           EXPECT_EQ(g.EventBookinfo->alleventnum[15], 1);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[15]);
         }},
    {.name = "HomeOfAMemberWithoutTheOffice",
     .receive = Home(0),
     .before =
         [](data::GameData& g) {
           // The slot starts at 1, so the expected 0 proves that the home message actively lowers
           // it for a player whose office cannot open the tower.
           HoldOffice(g, 2);
           g.EventBookinfo->alleventnum[15] = 1;
         },
     .check = [](data::GameData& g) { EXPECT_EQ(g.EventBookinfo->alleventnum[15], 0); }},
    {.name = "HomeOpenEntersTheTowerEvenWithNoWindow",
     .receive = [] { Home(1, Now() - 1000)(); },
     .open = {"ArmygroupTowerOpenUI"},
     .requests = {"PBGTowerOpenRequest option=1 param=0"},
     .before = [](data::GameData& g) { HoldOffice(g, 1); },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.EventBookinfo->alleventnum[15], 0);  // already open
           // The close time is derived from the open time in the message, not from the moment the
           // message arrived. Comparing with the stored homeinfo avoids reading the clock a second
           // time.
           EXPECT_EQ(g.armygrouptowerinfo->closetime, g.armygrouptowerinfo->homeinfo->open() + kSpan);
         }},
    {.name = "HomeExactlyThirtyMinutesAfterOpening",
     .receive = [] { Home(1, Now() - kSpan)(); },
     .open = {"ArmygroupTowerOpenUI"},
     .calls = {"ArmygroupTowerOpenUI.Receivehomeinfo(2)"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.armygrouptowerinfo->closetime, 0); }},
    {.name = "HomeResult",
     .receive = Send<pb::PBGTowerHomeResponse>([](auto& m) {
       // State 1 is sent together with the text. The stored state staying 0 shows that a result
       // text stops the message before it is kept.
       m.set_result("x");
       m.set_state(1);
     }),
     .notes = {"x"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.armygrouptowerinfo->homeinfo->state(), 0); }},
    {.name = "OpenedByThePlayerEntersTheScene",
     .receive = Opened(),
     .open = {"ArmygroupTowerOpenUI"},
     .calls = {"ArmygroupTowerOpenUI.OpenReceive()"},
     .closed = {"ArmygroupTowerOpenUI"},
     .events = {"SetChangeStateNextSub(11, 0)", "ChangeState(6)"},
     .check =
         [](data::GameData& g) {
           // The clock is read here later than it was in the handler, so an exact comparison would
           // fail by the time between them. One minute of slack absorbs that and still rules out a
           // missing or much shorter span.
           EXPECT_GE(g.armygrouptowerinfo->closetime, Now() + kSpan - 60000);
           // The play type is 14, the id of the ConfigPlay row loaded in SetUp.
           EXPECT_EQ(g.guwuCounts->playtypenum, 14);
           EXPECT_EQ(g.guwuCounts->guwucount, 2);
         }},
    {.name = "EnteredWhileOpenKeepsTheCloseTime",
     .receive = Opened(),
     .open = {"ArmygroupTowerOpenUI"},
     .closed = {"ArmygroupTowerOpenUI"},
     .events = {"SetChangeStateNextSub(11, 0)", "ChangeState(6)"},
     .before =
         [](data::GameData& g) {
           // With state 1 the tower was open before this reply. The odd close time 5 must survive,
           // whereas the row above starts with a closed tower and gets a fresh one. OpenReceive is
           // not expected here either.
           g.armygrouptowerinfo->homeinfo->set_state(1);
           g.armygrouptowerinfo->closetime = 5;
         },
     .check = [](data::GameData& g) { EXPECT_EQ(g.armygrouptowerinfo->closetime, 5); }},
    {.name = "OpenedRefreshesTheTower",
     .receive = Opened(),
     .open = {"ArmygroupTowerUI"},
     .calls = {"ArmygroupTowerUI.Receivetowerinfo()"}},
    {.name = "OpenedWithNoWindowOnlyStores",
     .receive = Opened(7),
     .check =
         [](data::GameData& g) {
           // The count is kept in two places, the tower info and guwuCounts, and both must follow
           // the reply even when no window is there to show it.
           EXPECT_EQ(g.armygrouptowerinfo->towerinfo->guwu(), 7);
           EXPECT_EQ(g.guwuCounts->guwucount, 7);
         }},
    {.name = "OpenResult",
     .receive = Send<pb::PBGTowerOpenResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"ArmygroupTowerOpenUI"},
     .notes = {"x"}},
    {.name = "FightIsReplayedAsWon",
     .receive = Send<pb::PBGTowerFightResponse>([](auto& m) {
       // The reply carries new tower info beside the record, so the row checks that the info is
       // stored as well as that the replay starts.
       m.mutable_info()->set_fight(3);
       FillRecord(m.mutable_record(), 2);
     }),
     .open = {"ArmygroupTowerEnemyInfoUI", "ArmygroupTowerUI"},
     .closed = {"ArmygroupTowerEnemyInfoUI", "ArmygroupTowerUI"},
     .events = kToReplay,
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.armygrouptowerinfo->towerinfo->fight(), 3);
           ExpectReplay(g, data::FightType::ARMYGROUPTOWER, 1, 2);
         }},
    {.name = "FightResult",
     .receive = Send<pb::PBGTowerFightResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"ArmygroupTowerUI"},
     .notes = {"x"}},
};

INSTANTIATE_TEST_SUITE_P(ArmyTower, ArmyTowerRows, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace handlers::testing
