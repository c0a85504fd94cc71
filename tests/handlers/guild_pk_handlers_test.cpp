// Guild PK (apply, home, attack and repair of a point) and the guild battle (home with the fort
// blood and event book slot 12, defender placing, replayed fights).
#include <gtest/gtest.h>

#include "config/rows/play_tables.h"
#include "mode_rows.h"
#include "proto/Guild.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// Holds what every row here shares: a live handler fixture plus the two note texts that the rows
// expect.
class GuildPkTest : public HandlerTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it resets every instance and loads the package's
    // ConfigText; rows loaded before it would be wiped.
    HandlerTest::SetUp();
    // 24001 is the note expected by the "Apply" row and 28009 the one expected by "BattleHome";
    // the handlers look them up by id, so both must be present.
    LoadRows<DataTables::ConfigText>({{{"id", {"24001"}}, {"text", {"报名成功"}}}, {{"id", {"28009"}}, {"text", {"已报名"}}}});
  }
};
// RunRow compares calls, closes, awards, notes, requests and events even when a row leaves them
// out, so an omitted list demands that nothing of that kind happened. Only `opened` and `records`
// go unchecked when absent.
class GuildPkRows : public HandlerRows<GuildPkTest> {};
TEST_P(GuildPkRows, WritesAndCalls) { RunRow(); }

// Guild battle applications on every weekday (`weekOpen` 2), or on none.
void Applications(bool everyDay) {
  // The same flag goes to all seven weekdays, so the outcome does not depend on the day the test
  // runs.
  const std::string flag = everyDay ? "2" : "1";
  // The second argument gives weekOpen seven columns, matching the seven flags of the row.
  LoadRows<DataTables::ConfigPlay>({{{"id", {"18"}}, {"weekOpen", {flag, flag, flag, flag, flag, flag, flag}}}},
                                   {{"weekOpen", 7}});
}

// `position` counts forts from 1: a defender at position 6 with blood 50 shows up as the last of
// the six `fortPos` entries.
void AddDefender(pb::PBGBattleInfo* guild, int32_t pid, int32_t position, int32_t blood) {
  auto* d = guild->add_defends();
  d->set_pid(pid);
  d->set_position(position);
  d->set_blood(blood);
}

// Each type carries the same win, reward and record, so only the type can cause a difference. That
// lets the repair row show that its record is not replayed, and the unknown type that its reward
// is not shown.
std::function<void()> Point(int32_t type) {
  return Send<pb::PBGuildPkPointResponse>([=](auto& m) {
    m.set_type(type);
    m.set_win(1);
    AddEntry(m.mutable_reward(), 1001, 5);
    FillRecord(m.mutable_record());
  });
}

// The two guilds hold different forts, so taking the wrong side cannot pass: the own guild gives
// {500, 0, 0, 0, 0, 50}, the opponent {0, 80, 0, 0, 0, 0}.
std::function<void()> BattleHome(int32_t state, int32_t apply = 0) {
  return Send<pb::PBGBattleHomeResponse>([=](auto& m) {
    m.set_state(state);
    m.set_apply(apply);
    m.set_season(3);
    auto* mine = m.mutable_myguild();
    mine->set_gid(7);
    // Different bloods on one fort tell a sum from an overwrite: 300 + 200 must give 500, not 200.
    AddDefender(mine, 11, 1, 300);
    AddDefender(mine, 12, 1, 200);
    AddDefender(mine, 13, 6, 50);
    AddDefender(mine, 14, 7, 999);  // no such fort: skipped
    AddDefender(m.mutable_opguild(), 21, 2, 80);
  });
}

// Starts from a non-empty state; otherwise the check that it was cleared would pass without the
// handler doing anything.
void WaitingFor(data::GameData& g) { g.waitingState = "point"; }
void NoLongerWaiting(data::GameData& g) { EXPECT_EQ(g.waitingState, ""); }

// Designated initializers must follow the declaration order of RowCase. Each name becomes part of
// a test name, so it has to be unique and made of letters and digits.
const RowCase kRows[] = {
    {.name = "Apply",
     .receive = Send<pb::PBGuildJoinPkResponse>(),
     .open = {"TheGuildWarApplyUI"},
     .calls = {"TheGuildWarApplyUI.ReceivePBGuildJoinPkResponse()"},
     .notes = {"报名成功"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.theGuildPkState, 1); }},
    {.name = "ApplyResult",
     .receive = Send<pb::PBGuildJoinPkResponse>([](auto& m) { m.set_result("x"); }),
     .notes = {"x"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.theGuildPkState, 0); }},
    {.name = "HomeReachesOnlyTheWarWindow",
     .receive = Send<pb::PBGuildPkHomeResponse>([](auto& m) {
       // Both values differ from the zero defaults, so the check can tell that they were written.
       m.set_state(3);
       m.set_canjoin(1);
     }),
     .open = {"TheGuildWarUI", "MainBtnUI"},
     .calls = {"TheGuildWarUI.ReceivePBGuildPkHomeResponse(<PBGuildPkHomeResponse>)"},
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.theGuildPkState, 3);
           EXPECT_EQ(g.canJoin, 1);
         }},
    {.name = "HomeOnTheMainScreen",
     .receive = Send<pb::PBGuildPkHomeResponse>(),
     .open = {"MainBtnUI"},
     .calls = {"MainBtnUI.ReceivePBGuildPkHomeResponse()"}},
    {.name = "HomeResult",
     .receive = Send<pb::PBGuildPkHomeResponse>([](auto& m) {
       // A state is sent beside the result on purpose: `theGuildPkState` staying 0 shows that a
       // refused reply stops before anything is stored.
       m.set_result("x");
       m.set_state(2);
     }),
     .notes = {"x"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.theGuildPkState, 0); }},
    {.name = "AttackIsReplayed",
     .receive = Point(0),
     .open = {"WaitingUI"},
     .closed = {"WaitingUI"},
     .events = kToReplay,
     .before = WaitingFor,
     .check =
         [](data::GameData& g) {
           NoLongerWaiting(g);
           ExpectReplay(g, data::FightType::THEGUILDWAR, 1, 1, {{1001, 5}});
         }},
    {.name = "Repair",
     .receive = Point(1),
     .open = {"TheGuildWarUI"},
     .calls = {"TheGuildWarUI.UpdateRepairInfo()"},
     .closed = {"WaitingUI"},
     .awards = {{{1001, 5}}}},
    {.name = "RepairWithTheWarWindowClosedShowsNothing", .receive = Point(1), .closed = {"WaitingUI"}},
    {.name = "PointOfAnUnknownType", .receive = Point(2), .closed = {"WaitingUI"}, .notes = {"返回类型错误！"}},
    {.name = "PointResultHasClosedTheWaitingWindow",
     .receive = Send<pb::PBGuildPkPointResponse>([](auto& m) { m.set_result("x"); }),
     .closed = {"WaitingUI"},
     .notes = {"x"},
     .before = WaitingFor,
     .check = NoLongerWaiting},
    {.name = "BattleHome",
     .receive = BattleHome(1, 1),
     .open = {"MainBtnUI", "PenglaiUI_EnterUI", "PenglaiUI_HomeUI"},
     .calls = {"MainBtnUI.ReceivePenglaiHome(1, true)", "PenglaiUI_EnterUI.ShowInfo()", "PenglaiUI_HomeUI.ShowInfo()"},
     .notes = {"已报名"},
     .events = {"SetFort(1)"},
     .before = [](data::GameData& g) { g.EventBookinfo->alleventnum[12] = 1; },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.pengLaiInfo->state, 1);
           EXPECT_EQ(g.pengLaiInfo->season, 3);
           EXPECT_EQ(g.pengLaiInfo->myguild->gid, 7);
           // Two defenders share fort 1; position 7 holds no fort.
           EXPECT_EQ(g.fortPos, (std::array<int32_t, 6>{500, 0, 0, 0, 0, 50}));
           // The reply has apply 1, so the count set to 1 beforehand must drop to 0.
           EXPECT_EQ(g.EventBookinfo->alleventnum[12], 0);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[12]);
         }},
    {.name = "BattleHomeShowsTheOpponentsForts",
     .receive = BattleHome(0),
     .events = {"SetFort(1)"},
     .before =
         [](data::GameData& g) {
           // With this flag off the forts are filled from the opponent; the row above leaves it
           // alone and gets the own guild's.
           g.FortGuildType = false;
           Applications(true);
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.fortPos, (std::array<int32_t, 6>{0, 80, 0, 0, 0, 0}));
           // Not applied on a day open for applications: the count rises to 1.
           EXPECT_EQ(g.EventBookinfo->alleventnum[12], 1);
         }},
    {.name = "BattleHomeOnADayWithoutApplicationsKeepsTheSlot",
     .receive = BattleHome(0),
     .events = {"SetFort(1)"},
     .before =
         [](data::GameData& g) {
           Applications(false);
           // 4 is neither the 0 of an applied guild nor the 1 of an open day, so finding it again
           // proves the count was left alone.
           g.EventBookinfo->alleventnum[12] = 4;
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.EventBookinfo->alleventnum[12], 4);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[12]);
         }},
    {.name = "BattleHomeResult",
     .receive = Send<pb::PBGBattleHomeResponse>([](auto& m) {
       m.set_result("x");
       m.set_state(2);
     }),
     .open = {"MainBtnUI"},
     .notes = {"x"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.pengLaiInfo->state, 0); }},
    {.name = "Defence",
     .receive = Send<pb::PBGBattleDefenceResponse>([](auto& m) { m.add_defends()->set_pid(31); }),
     .open = {"PenglaiUI_BuildInfoUI", "PenglaiUI_HomeUI", "PenglaiUI_BufangUI"},
     .calls = {"PenglaiUI_BuildInfoUI.ShowInfo()", "PenglaiUI_HomeUI.ShowInfo()"},
     .closed = {"PenglaiUI_BufangUI"},
     .before = [](data::GameData& g) { g.pengLaiInfo->myguild = std::make_shared<data::GBattleInfo>(); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.pengLaiInfo->myguild->defends->Get(0).pid(), 31); }},
    {.name = "DefenceWithoutAnOwnGuildHeld",
     .receive = Send<pb::PBGBattleDefenceResponse>([](auto& m) { m.add_defends()->set_pid(31); }),
     .open = {"PenglaiUI_HomeUI"},
     .calls = {"PenglaiUI_HomeUI.ShowInfo()"},
     .check = [](data::GameData& g) { EXPECT_FALSE(g.pengLaiInfo->myguild); }},
    {.name = "DefenceResult",
     .receive = Send<pb::PBGBattleDefenceResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"PenglaiUI_BufangUI"},
     .notes = {"x"}},
    {.name = "BattleFightIsReplayed",
     .receive = Send<pb::PBGBattleFightResponse>([](auto& m) {
       // A lost fight has to be replayed as well.
       m.set_win(0);
       m.mutable_myguild()->set_gid(7);
       FillRecord(m.mutable_record(), 3);
     }),
     .events = kToReplay,
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.pengLaiInfo->myguild->gid, 7);
           // The reply carries no opponent, and none may be made up from an empty message.
           EXPECT_FALSE(g.pengLaiInfo->opguild);
           // 0 is the win flag sent above, and 3 the value given to FillRecord.
           ExpectReplay(g, data::FightType::PENGLAI, 0, 3);
         }},
    {.name = "BattleFightResult",
     .receive = Send<pb::PBGBattleFightResponse>([](auto& m) { m.set_result("x"); }),
     .notes = {"x"}},
};

// RowName gives tests such as GuildPk/GuildPkRows.WritesAndCalls/Apply, which can be filtered
// singly.
INSTANTIATE_TEST_SUITE_P(GuildPk, GuildPkRows, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace handlers::testing
