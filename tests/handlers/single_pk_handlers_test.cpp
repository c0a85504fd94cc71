// Single PK (home with the substitute flags, fight answers, pushed results with the cool-down)
// and the god fight (home by phase, matches replayed, opponents, bets).
#include <gtest/gtest.h>

#include "mode_rows.h"
#include "proto/Pvp.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// Plays a table of server replies against game data. The small factories below build either a
// message sender or a function that seeds state, kRows pairs them with the windows, calls,
// requests and events expected, and RunRow carries out one row. The check functions receive only
// the game data, so whatever they compare has to be stored there by the handlers. GoogleTest
// constructs a new fixture for every row, and SetUp runs again before each.
class SinglePkTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Setting 34004 must be loaded before a god fight row runs. The rows fit a limit of ten day
    // wins: 3 wins leave 7 in GodHomeRanked, and a win at 10 stays at 10 in GodMatchWonAtTenWins.
    LoadRows<DataTables::ConfigGlobal>({{{"id", {"34004"}}, {"param", {"10"}}}});
  }
};
// A separate class is needed because GoogleTest wants value-parameterised tests on their own
// fixture type; the SetUp above is inherited.
class SinglePkRows : public HandlerRows<SinglePkTest> {};
TEST_P(SinglePkRows, WritesAndCalls) { RunRow(); }

// Expected request list shared by the rows that make the handler ask for the home again. It has to
// stay above kRows, since objects in one source file are initialised in order of definition and
// the rows copy it.
const Strings kHome = {"PBSinglePkRequest"};

// The lambda captures by value because it runs long after this call has returned, when the row is
// played. The inspire value is fixed at 4, which PkHome finds again as guwucount.
std::function<void()> PkHome(int32_t conrep, int32_t replace, std::string result = "") {
  return Send<pb::PBSinglePkResponse>([=](auto& m) {
    m.set_result(result);
    m.set_conrep(conrep);
    m.set_replace(replace);
    m.set_inspire(4);
  });
}
// A held home message with these substitute settings.
std::function<void(data::GameData&)> Held(int32_t conrep, int32_t replace) {
  // Builds a new message each time it runs, so rows never share one. The fields left unset keep
  // their protobuf defaults.
  return [=](data::GameData& g) {
    g.qunxianlundaoinfo = std::make_shared<pb::PBSinglePkResponse>();
    g.qunxianlundaoinfo->set_conrep(conrep);
    g.qunxianlundaoinfo->set_replace(replace);
  };
}
// One push serves four rows whose outcome depends on the home message held beforehand: with both
// settings 0 it is replayed, with replace at 1 the rewards are shown instead, and with conrep at 1
// or no held message the home is merely requested.
std::function<void()> PkResult() {
  return Send<pb::PBSinglePkFightResult>([](auto& m) {
    m.set_win(1);
    m.set_cdtime(5000);
    AddEntry(m.mutable_reward(), 1003, 8);
    FillRecord(m.mutable_record());
  });
}
// Expected mapping from conrep and replace: 0,0 gives 0,0,1; 0,1 gives 0,0,0; 1,0 gives 1,0,0; 2,0
// gives 1,1,0; and conrep 3 gives 0,0,0. EXPECT rather than ASSERT lets one run report every flag
// that differs.
void ExpectFlags(const data::GameData& g, int32_t option, int32_t encourage, int32_t opcl) {
  EXPECT_EQ(g.tishenInfo->option, option);
  EXPECT_EQ(g.tishenInfo->encourage, encourage);
  EXPECT_EQ(g.tishenInfo->opcl, opcl);
}
// The presence of players decides the phase: an empty list leads to the ranked window, one
// finalist to the knock-out window. Star, rank and day wins are sent in both cases, so a knock-out
// row also shows what the handler does with them.
std::function<void()> GodHome(bool finalists) {
  return Send<pb::PBGodFightHomeResponse>([=](auto& m) {
    m.set_star(2);
    m.set_rank(30);
    m.set_daywins(3);
    m.set_pool(2);
    if (finalists) {
      auto* p = m.add_players();
      p->set_pid(5);
      p->set_group(2);
      p->set_wins(2);
    }
  });
}
// A win value of 1 counts as a victory and 2 as a defeat. The 2 given to FillRecord returns as the
// fourth argument of ExpectReplay in GodMatchWonIsReplayed.
std::function<void()> Match(int32_t win) {
  return Send<pb::PBGodMatchFightResponse>([=](auto& m) {
    m.set_win(win);
    m.set_star(4);
    m.set_rank(12);
    AddEntry(m.mutable_reward(), 1004, 2);
    FillRecord(m.mutable_record(), 2);
  });
}
// Needs godfightinfo and its homeInfo to exist already, as it writes through both without a check.
std::function<void(data::GameData&)> DayWins(int32_t wins) {
  return [=](data::GameData& g) { g.godfightinfo->homeInfo->daywins = wins; };
}

// Designated initialisers must follow the member order of RowCase, so a new field in a row goes in
// its declared place or the file does not compile. Members left out take their defaults.
const RowCase kRows[] = {
    {.name = "PkHome",
     .receive = PkHome(0, 0),
     .open = {"QunXianLunDaoUI"},
     .calls = {"QunXianLunDaoUI.SaveAndRefreshData({PBSinglePkResponse})"},
     .check =
         [](data::GameData& g) {
           ExpectFlags(g, 0, 0, 1);
           // The message carries no such number, so 11 comes from the handler, which writes it to
           // both records.
           EXPECT_EQ(g.tishenInfo->playtypenum, 11);
           EXPECT_EQ(g.guwuCounts->playtypenum, 11);
           EXPECT_EQ(g.guwuCounts->guwucount, 4);
           EXPECT_TRUE(g.qunxianlundaoinfo);
         }},
    {.name = "PkHomeReplaced", .receive = PkHome(0, 1), .check = [](data::GameData& g) { ExpectFlags(g, 0, 0, 0); }},
    {.name = "PkHomeSubstitute", .receive = PkHome(1, 0), .check = [](data::GameData& g) { ExpectFlags(g, 1, 0, 0); }},
    {.name = "PkHomeSubstituteInspired",
     .receive = PkHome(2, 0),
     .check = [](data::GameData& g) { ExpectFlags(g, 1, 1, 0); }},
    {.name = "PkHomeOtherClearsAll",
     .receive = PkHome(3, 0),
     .before = [](data::GameData& g) { g.tishenInfo->option = g.tishenInfo->encourage = g.tishenInfo->opcl = 1; },
     .check = [](data::GameData& g) { ExpectFlags(g, 0, 0, 0); }},
    {.name = "PkHomeResultStillReplacesTheHeldMessage",
     .receive = PkHome(2, 0, "x"),
     .open = {"QunXianLunDaoUI"},
     .notes = {"x"},
     .check =
         [](data::GameData& g) {
           // ASSERT stops here if the pointer is null, because the next line reads through it.
           // With a result text the new message is still kept, but its conrep of 2 does not become
           // flags 1,1,0.
           ASSERT_TRUE(g.qunxianlundaoinfo);
           EXPECT_EQ(g.qunxianlundaoinfo->conrep(), 2);
           ExpectFlags(g, 0, 0, 0);
         }},
    {.name = "PkFightStarted",
     .receive = Send<pb::PBSinglePkFightResponse>([](auto& m) { m.set_type(1); }),
     .open = {"QunXianLunDaoUI"},
     .calls = {"QunXianLunDaoUI.ShowRankInfo()"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.qunxianfightstate); }},
    {.name = "PkFightStopped",
     .receive = Send<pb::PBSinglePkFightResponse>([](auto& m) { m.set_type(2); }),
     .requests = kHome,
     .before =
         [](data::GameData& g) {
           // Both values start non-zero, otherwise the resets checked below would pass without the
           // handler doing anything.
           g.qunxianfightstate = true;
           g.qunxiancdtime = 9;
         },
     .check =
         [](data::GameData& g) {
           EXPECT_FALSE(g.qunxianfightstate);
           EXPECT_EQ(g.qunxiancdtime, 0);
         }},
    {.name = "PkFightResult",
     .receive = Send<pb::PBSinglePkFightResponse>([](auto& m) { m.set_result("x"); }),
     .notes = {"x"}},
    {.name = "PkResultIsReplayed",
     .receive = PkResult(),
     .open = {"QunXianLunDaoUI"},
     .requests = kHome,
     .events = kToReplay,
     .before = Held(0, 0),
     .check =
         [](data::GameData& g) {
           // The cool-down is taken from the push when the fight is replayed. The next row sends
           // the same 5000 with replace held at 1 and finds 0.
           EXPECT_EQ(g.qunxiancdtime, 5000);
           ExpectReplay(g, data::FightType::QUNXIAN, 1, 1, {{1003, 8}});
         }},
    {.name = "PkResultWhileReplacedShowsTheRewards",
     .receive = PkResult(),
     .open = {"QunXianLunDaoUI"},
     .awards = {{{1003, 8}}},
     .requests = kHome,
     .before = Held(0, 1),
     .check = [](data::GameData& g) { EXPECT_EQ(g.qunxiancdtime, 0); }},
    {.name = "PkResultWhileSubstitutedWithTheWindowClosed", .receive = PkResult(), .requests = kHome, .before = Held(1, 0)},
    {.name = "PkResultBeforeAnyHome", .receive = PkResult(), .requests = kHome},
    {.name = "PkResultResult",
     .receive = Send<pb::PBSinglePkFightResult>([](auto& m) { m.set_result("x"); }),
     .notes = {"x"},
     .before = Held(0, 0)},
    {.name = "GodHomeRanked",
     .receive = GodHome(false),
     .open = {"GodskingportsMasselectionUI"},
     .calls = {"GodskingportsMasselectionUI.ShowmyRankinfo()"},
     .check =
         [](data::GameData& g) {
           // Ten less the three day wins sent by GodHome gives 7.
           EXPECT_EQ(g.EventBookinfo->alleventnum[4], 7);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[4]);
           EXPECT_EQ(g.GodFightLevel, 2);
           EXPECT_EQ(g.godfightinfo->homeInfo->rank, 30);
           EXPECT_EQ(g.godfightinfo->homeInfo->beforwins, -1);
         }},
    {.name = "GodHomeKnockOutSwapsTheRankedWindow",
     .receive = GodHome(true),
     .open = {"GodskingportsMasselectionUI", "GodskingsportTaotaiUI"},
     .closed = {"GodskingportsMasselectionUI"},
     .before = [](data::GameData& g) { g.EventBookinfo->alleventnum[4] = 3; },
     .check =
         [](data::GameData& g) {
           // Seeded with 3 above, so the 0 proves that the knock-out phase clears the count.
           EXPECT_EQ(g.EventBookinfo->alleventnum[4], 0);
           EXPECT_EQ(g.godfightinfo->finalplayers.size(), 1u);
           EXPECT_EQ(g.godfightinfo->groupPlayersDic[2].size(), 1u);
           // Eight tables are expected even with a single finalist. Group numbers start at 1 and
           // table positions at 0, so the player of group 2 sits at index 1; the size is asserted
           // first because that index is read next.
           ASSERT_EQ(g.godfightinfo->groupPlayerstables.size(), 8u);
           EXPECT_EQ(g.godfightinfo->groupPlayerstables[1].Length(), 1);
           EXPECT_EQ(g.GodFightLevel, 0);
         }},
    {.name = "GodHomeKnockOutRefreshes",
     .receive = GodHome(true),
     .open = {"GodskingsportTaotaiUI"},
     .calls = {"GodskingsportTaotaiUI.RefreshPlayerinfo()"}},
    {.name = "GodHomeResult",
     .receive = Send<pb::PBGodFightHomeResponse>([](auto& m) {
       // A rank is sent along with the result text so that the rank of 0 checked below shows the
       // message was not applied.
       m.set_result("x");
       m.set_rank(3);
     }),
     .notes = {"x"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.godfightinfo->homeInfo->rank, 0); }},
    {.name = "GodMatchWonIsReplayed",
     .receive = Match(1),
     .open = {"GodfightmatchUI", "GodskingsportSelectplayerUI"},
     .closed = {"GodfightmatchUI", "GodskingsportSelectplayerUI"},
     .events = kToReplay,
     .before = DayWins(4),
     .check =
         [](data::GameData& g) {
           // The win adds one to the seeded 4, while star and rank are overwritten with the values
           // from the message.
           EXPECT_EQ(g.godfightinfo->homeInfo->daywins, 5);
           EXPECT_EQ(g.godfightinfo->homeInfo->star, 4);
           EXPECT_EQ(g.godfightinfo->homeInfo->rank, 12);
           ExpectReplay(g, data::FightType::GODFIGHT, 1, 2, {{1004, 2}});
         }},
    {.name = "GodMatchWonAtTenWins",
     .receive = Match(1),
     .events = kToReplay,
     .before = DayWins(10),
     .check = [](data::GameData& g) { EXPECT_EQ(g.godfightinfo->homeInfo->daywins, 10); }},
    {.name = "GodMatchLost",
     .receive = Match(2),
     .events = kToReplay,
     .before = DayWins(4),
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.godfightinfo->homeInfo->daywins, 4);
           // After a ranked home this field is -1; a lost match leaves 2 in it and does not touch
           // the day wins.
           EXPECT_EQ(g.godfightinfo->homeInfo->beforwins, 2);
         }},
    {.name = "GodMatchResultHasClosedTheMatching",
     .receive = Send<pb::PBGodMatchFightResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"GodfightmatchUI", "GodskingsportSelectplayerUI"},
     .closed = {"GodfightmatchUI"},
     .notes = {"x"}},
    {.name = "GodOpponents",
     .receive = Send<pb::PBGodRefreshOppoResult>([](auto& m) {
       m.set_myrank(8);
       m.set_cdtime(700);
       m.add_oppos()->set_pid(41);
       m.add_oppos()->set_pid(42);
     }),
     .open = {"GodfightmatchUI", "GodskingsportSelectplayerUI"},
     .calls = {"GodskingsportSelectplayerUI.Receiveplayerinfo()"},
     .closed = {"GodfightmatchUI"},
     .before = [](data::GameData& g) { g.godfightinfo->paiweOppos.push_back(std::make_shared<data::GodPlayerInfo>()); },
     .check =
         [](data::GameData& g) {
           const auto& god = *g.godfightinfo;
           EXPECT_EQ(god.homeInfo->rank, 8);
           EXPECT_EQ(god.paiweiRefreshCD, 700);
           // One opponent was seeded and two were sent, so a size of 2 means the list is replaced,
           // not extended. It also guards the read at index 1.
           ASSERT_EQ(god.paiweOppos.size(), 2u);
           EXPECT_EQ(god.paiweOppos[1]->pid, 42);
         }},
    {.name = "GodOpponentsResult",
     .receive = Send<pb::PBGodRefreshOppoResult>([](auto& m) { m.set_result("x"); }),
     .open = {"GodfightmatchUI"},
     .closed = {"GodfightmatchUI"},
     .notes = {"x"}},
    {.name = "GodBet",
     .receive = Send<pb::PBGodPressResponse>([](auto& m) {
       // Keys 1 and 2 are expected as awards 501 and 502, while key 3 passes through unchanged.
       // The amounts stay the same for all three.
       AddEntry(m.mutable_reward(), 1, 10);
       AddEntry(m.mutable_reward(), 2, 20);
       AddEntry(m.mutable_reward(), 3, 30);
     }),
     .open = {"GodsportYazhuUI"},
     .calls = {"GodsportYazhuUI.refreshyazhunum()"},
     .awards = {{{501, 10}, {502, 20}, {3, 30}}}},
    {.name = "GodBetResult",
     .receive = Send<pb::PBGodPressResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"GodsportYazhuUI"},
     .notes = {"x"}},
};

// RowName supplies the test name for a row, and GoogleTest requires such names to be unique within
// the suite and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(SinglePk, SinglePkRows, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace handlers::testing
