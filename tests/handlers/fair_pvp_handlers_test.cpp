// Fair PvP: the windows of each home state, the offered heroes, the team and reward answers, the
// group match queue and the matched fight results (counted, replayed unless substituted).
#include <gtest/gtest.h>

#include "mode_rows.h"
#include "proto/Group.pb.h"
#include "proto/Pvp.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// Derives from the shared row runner, so the suite adds nothing but its name; the behaviour under
// test is described by kRows.
class FairPvpRows : public HandlerRows<HandlerTest> {};
TEST_P(FairPvpRows, WritesAndCalls) { RunRow(); }

// State 0 leads to the entry, 1 to the hero choice and 2 to the main window, while 3 is merely
// stored. The win count of 4 lets a row check that the reply itself was kept.
std::function<void()> Home(int32_t state) {
  return Send<pb::PBFairHomeResponse>([=](auto& m) {
    m.set_state(state);
    m.set_win(4);
  });
}
// Group 2 is the default because the handler reacts to it here: Match(1) clears FairPVPismatched,
// whereas Match(1, 1) has to leave it true. Type 0 means queued and type 1 means left.
std::function<void()> Match(int32_t type, int32_t group = 2) {
  return Send<pb::PBGroupMatchResponse>([=](auto& m) {
    m.set_type(type);
    m.set_group(group);
  });
}
// A win of 1 raises the win count and a win of 2 raises the fail count, so the field is not a
// plain yes or no. The group works as in Match: with group 1 the counts stay as they were.
std::function<void()> Fought(int32_t win, int32_t group = 2) {
  return Send<pb::PBMatchFightResult>([=](auto& m) {
    m.set_pid(77);
    m.set_group(group);
    m.set_win(win);
    FillRecord(m.mutable_record(), 2);
  });
}
// Starting from 3 wins and 5 losses, unequal and not 0, shows which counter moved and that it was
// raised, not overwritten. A sub of 0 lets the fight be replayed; 1 leaves it counted without a
// replay.
void Counts(data::GameData& g, int32_t sub) {
  g.FairPVPInfo->set_win(3);
  g.FairPVPInfo->set_fail(5);
  g.FairPVPInfo->set_sub(sub);
}

const RowCase kRows[] = {
    {.name = "HomeEntry",
     .receive = Home(0),
     .open = {"FairPVPUI"},
     .closed = {"FairPVPUI"},
     .before = [](data::GameData& g) { g.FairPVPismatched = true; },
     .check =
         [](data::GameData& g) {
           // The row sets the flag to true beforehand; starting from false, this check would pass
           // even if the home did nothing.
           EXPECT_FALSE(g.FairPVPismatched);
           EXPECT_EQ(g.FairPVPInfo->win(), 4);
         }},
    {.name = "HomeEntryAlreadyOpen", .receive = Home(0), .open = {"FairPvPIntoUI"}},
    {.name = "HomeHeroChoice",
     .receive = Home(1),
     .open = {"FairPvPIntoUI", "MainBtnUI"},
     .closed = {"FairPvPIntoUI", "MainBtnUI"},
     .before = [](data::GameData& g) { g.FairPVPismatched = true; },
     .check = [](data::GameData& g) { EXPECT_FALSE(g.FairPVPismatched); }},
    {.name = "HomeMainWindow",
     .receive = Home(2),
     .open = {"FairPVPSelectheroUI", "FairPVPUI"},
     .calls = {"FairPVPUI.ReceiveHomeinfo()"},
     .closed = {"FairPVPSelectheroUI"},
     .before =
         [](data::GameData& g) {
           // One chosen hero and a set flag are prepared together because state 2 treats them
           // differently: the choice is emptied, but the flag survives, unlike with states 0 and
           // 1.
           g.FairSelectedheros->Add(20001);
           g.FairPVPismatched = true;
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.FairSelectedheros->size(), 0);
           EXPECT_TRUE(g.FairPVPismatched);
         }},
    {.name = "HomeOfAnotherStateIsOnlyStored",
     .receive = Home(3),
     .open = {"FairPvPIntoUI", "FairPVPUI", "MainBtnUI"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.FairPVPInfo->state(), 3); }},
    {.name = "HomeResult",
     .receive = Send<pb::PBFairHomeResponse>([](auto& m) { m.set_result("未开放"); }),
     .open = {"FairPVPUI"},
     .notes = {"未开放"},
     .check = [](data::GameData& g) { EXPECT_FALSE(g.FairPVPInfo->has_result()); }},
    {.name = "IntoReachesOnlyTheEntryWindow",
     .receive = Send<pb::PBFairIntoResponse>([](auto& m) {
       // The stored home already holds 20001. After this reply the list must be 20005 and 20006,
       // so the offer replaces the old one; appending would leave three entries.
       m.add_select(20005);
       m.add_select(20006);
     }),
     .open = {"FairPvPIntoUI", "FairPVPSelectheroUI"},
     .calls = {"FairPvPIntoUI.ReceiveInto()"},
     .before = [](data::GameData& g) { g.FairPVPInfo->add_select(20001); },
     .check =
         [](data::GameData& g) {
           // ASSERT stops this lambda on a wrong size, because reading select(0) from an empty
           // list would be out of range.
           ASSERT_EQ(g.FairPVPInfo->select_size(), 2);
           EXPECT_EQ(g.FairPVPInfo->select(0), 20005);
         }},
    {.name = "IntoRefreshesTheHeroChoice",
     .receive = Send<pb::PBFairIntoResponse>(),
     .open = {"FairPVPSelectheroUI"},
     .calls = {"FairPVPSelectheroUI.ReceiverefreshHero()"}},
    {.name = "IntoResult",
     .receive = Send<pb::PBFairIntoResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"FairPvPIntoUI"},
     .notes = {"x"}},
    {.name = "Team",
     .receive = Send<pb::PBFairTeamResponse>(),
     .open = {"FairPVPSelectzhenfaUI", "FairPVPUI"},
     .calls = {"FairPVPSelectzhenfaUI.Refreshzhenfateam()"}},
    {.name = "TeamOnTheMainWindow",
     .receive = Send<pb::PBFairTeamResponse>(),
     .open = {"FairPVPUI"},
     .calls = {"FairPVPUI.Refreshzhenfateam()"}},
    {.name = "TeamResult",
     .receive = Send<pb::PBFairTeamResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"FairPVPUI"},
     .notes = {"x"}},
    {.name = "Reward",
     .receive = Send<pb::PBFairRewardResponse>(),
     .open = {"FairPVPUI"},
     .calls = {"FairPVPUI.ReceiveGetReward()"}},
    {.name = "RewardResult",
     .receive = Send<pb::PBFairRewardResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"FairPVPUI"},
     .notes = {"x"}},
    {.name = "MatchQueued",
     .receive = Match(0),
     .open = {"FairPVPmatchUI", "FairPVPUI"},
     .calls = {"FairPVPmatchUI.ReceiveMatch(0)"}},
    {.name = "MatchQueuedOnTheMainWindow",
     .receive = Match(0),
     .open = {"FairPVPUI"},
     .calls = {"FairPVPUI.ReceiveMatch(0)"}},
    {.name = "MatchLeft",
     .receive = Match(1),
     .open = {"FairPVPmatchUI"},
     .calls = {"FairPVPmatchUI.ReceiveMatch(1)"},
     .before = [](data::GameData& g) { g.FairPVPismatched = true; },
     .check = [](data::GameData& g) { EXPECT_FALSE(g.FairPVPismatched); }},
    {.name = "MatchOfAnotherGroupChangesNothing",
     .receive = Match(1, 1),
     .open = {"FairPVPmatchUI"},
     .before = [](data::GameData& g) { g.FairPVPismatched = true; },
     .check = [](data::GameData& g) { EXPECT_TRUE(g.FairPVPismatched); }},
    {.name = "MatchResult",
     .receive = Send<pb::PBGroupMatchResponse>([](auto& m) {
       // The group is the one the other rows react to, so the missing ReceiveMatch call cannot be
       // put down to a foreign group.
       m.set_result("x");
       m.set_group(2);
     }),
     .open = {"FairPVPmatchUI"},
     .notes = {"x"}},
    {.name = "FightWonIsReplayed",
     .receive = Fought(1),
     .open = {"FairPVPmatchUI", "FairPVPUI"},
     .closed = {"FairPVPmatchUI", "FairPVPUI"},
     .events = kToReplay,
     .before = [](data::GameData& g) { Counts(g, 0); },
     .check =
         [](data::GameData& g) {
           // 3 wins plus this one make 4, and the losses stay at 5.
           EXPECT_EQ(g.FairPVPInfo->win(), 4);
           EXPECT_EQ(g.FairPVPInfo->fail(), 5);
           EXPECT_TRUE(g.FairPVPismatched);
           // The pid sent with the fight has to reach the result that the replay reads, along with
           // the type, win and record checked below.
           EXPECT_EQ(g.arenaFightResult->pid, 77);
           ExpectReplay(g, data::FightType::FAIRPVP, 1, 2);
         }},
    {.name = "FightOfWinTwoIsALoss",
     .receive = Fought(2),
     .events = kToReplay,
     .before = [](data::GameData& g) { Counts(g, 0); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.FairPVPInfo->fail(), 6); }},
    {.name = "FightWhileSubstitutedIsOnlyCounted",
     .receive = Fought(1),
     .open = {"FairPVPUI"},
     .calls = {"FairPVPUI.RefreshWinnum()"},
     .before = [](data::GameData& g) { Counts(g, 1); },
     .check =
         [](data::GameData& g) {
           // The win is counted just as in the replayed case, from 3 to 4, but the flag stays
           // false and FairPVPUI is told to refresh its number instead of being closed.
           EXPECT_EQ(g.FairPVPInfo->win(), 4);
           EXPECT_FALSE(g.FairPVPismatched);
         }},
    {.name = "FightOfAnotherGroup",
     .receive = Fought(1, 1),
     .before = [](data::GameData& g) { Counts(g, 0); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.FairPVPInfo->win(), 3); }},
    {.name = "FightResult",
     .receive = Send<pb::PBMatchFightResult>([](auto& m) {
       // A full winning result apart from the text: the group fits and win is 1, yet the count
       // must stay at 3, so a failed result is not counted.
       m.set_result("x");
       m.set_group(2);
       m.set_win(1);
     }),
     .notes = {"x"},
     .before = [](data::GameData& g) { Counts(g, 0); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.FairPVPInfo->win(), 3); }},
};

// ValuesIn copies the rows while the tests are being registered, so no test can change the table
// for another.
INSTANTIATE_TEST_SUITE_P(FairPvp, FairPvpRows, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace handlers::testing
