// The arena and the recorded-fight replies, one row per handler and case through the dispatcher:
// the replies that carry a record read it into the replay holder and enter ARENA through CHANGE.
#include <gtest/gtest.h>

#include "handler_rows.h"
#include "proto/Game.pb.h"
#include "proto/Pve.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// One wave with one attacker and one defender and `rounds` rounds of one attack.
void FillRecord(pb::PBRecordInfo* info, int rounds) {
  // Each call appends one more wave, so a record filled twice would hold two turn lists. The rows
  // below call it once per reply and therefore expect a recordTurnList of size 1.
  auto* t = info->add_turnlist();
  auto* a = t->add_attacker();
  a->set_position(0), a->set_roleid(20001), a->set_fullhp(100), a->set_inithp(100);
  auto* d = t->add_defender();
  d->set_position(6), d->set_roleid(40002), d->set_fullhp(100), d->set_inithp(100);
  // The value left falls in step with the delta of -10 from a starting 100: three rounds give 90,
  // 80 and 70. It reaches 0 at the tenth round, so keep `rounds` at ten or fewer for a believable
  // record.
  for (int r = 0; r < rounds; ++r) {
    auto* e = t->add_rounds()->add_attacks();
    e->set_position(0), e->set_type(3), e->set_delta(-10), e->set_last(90 - 10 * r);
  }
  info->add_myteam()->set_pid(1);
}

// Shared by the rows that must end in the replay. The next state is named before the change is
// made, and a row that leaves `.events` out expects no such transition.
const Strings kToArena = {"SetChangeStateNext(9)", "ChangeState(6)"};

// Entries keep the order in which they are added. The time is what the ordering test at the end of
// this group relies on, so give entries distinct times there.
void AddLog(pb::PBArenaHomeResponse& m, int32_t pid, int64_t time) {
  auto* l = m.add_logs();
  l->set_pid(pid);
  l->set_time(time);
}

// The empty subclass gives this table a suite name of its own, which TEST_P and the instantiation
// below must both use.
class ArenaRows : public HandlerRows<HandlerTest> {};
TEST_P(ArenaRows, WritesAndCalls) { RunRow(); }

// Designated initializers must follow the order in which RowCase declares its fields, so a new
// field in a row has to go in the right place. A field that is left out keeps its default.
const RowCase kRows[] = {
    {.name = "HomeToThePvpWindow",
     .receive = Send<pb::PBArenaHomeResponse>([](auto& m) {
       m.set_best(12);
       AddLog(m, 2, 100);
     }),
     .open = {"PvPUI"},
     .calls = {"PvPUI.ReceivePBArenaHomeResponse(<PBArenaHomeResponse>)"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.pvpBestRank, 12); }},
    {.name = "HomeToTheRecordWindowKeepsTheBestRank",
     .receive = Send<pb::PBArenaHomeResponse>([](auto& m) {
       // The same reply as the row above, but with RecordUI open as well. The rank is preset to
       // 40, so finding 40 afterwards proves that 12 was not written, and PvPUI gets no call
       // although it is open.
       m.set_best(12);
       AddLog(m, 2, 100);
       AddLog(m, 3, 300);
     }),
     .open = {"RecordUI", "PvPUI"},
     .calls = {"RecordUI.ReceivePBArenaHomeResponse(&logs[<PBFightLogInfo> <PBFightLogInfo>])"},
     .before = [](data::GameData& g) { g.pvpBestRank = 40; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.pvpBestRank, 40); }},
    {.name = "HomeResult",
     .receive = Send<pb::PBArenaHomeResponse>([](auto& m) {
       // The reply carries both an error text and a rank. The rank staying 0 shows that the text
       // is shown and the rest of the message is dropped.
       m.set_result("未开放");
       m.set_best(12);
     }),
     .open = {"PvPUI"},
     .notes = {"未开放"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.pvpBestRank, 0); }},
    {.name = "Players",
     .receive = Send<pb::PBArenaPlayersResponse>(),
     .open = {"PvPUI"},
     .calls = {"PvPUI.ReceivePBArenaPlayersResponse(<PBArenaPlayersResponse>)"}},
    {.name = "RefreshPush",
     .receive = Send<pb::PBArenaRefresh>([](auto& m) { m.set_rank(3); }),
     .open = {"PvPUI"},
     .calls = {"PvPUI.ReceivePBArenaRefresh(<PBArenaRefresh>)"}},
    {.name = "PvpFightIsReplayed",
     .receive = Send<pb::PBPVPFightResponse>([](auto& m) {
       m.set_type(4);
       m.set_win(1);
       m.set_record(77);
       m.set_rank(5);
       AddEntry(m.mutable_rewards(), 1, 20);
       FillRecord(m.mutable_recordinfo(), 2);
     }),
     .events = kToArena,
     .check =
         [](data::GameData& g) {
           const auto& r = *g.arenaFightResult;
           EXPECT_EQ(g.CurrentFightTypeEnum, data::FightType::PVP);
           EXPECT_EQ(r.win, 1);
           EXPECT_EQ(r.record, 77);
           EXPECT_EQ(r.rank, 5);
           ASSERT_EQ(r.rewards.size(), 1u);
           // ASSERT rather than EXPECT, because the next line indexes the list: on a wrong size
           // the lambda returns before reading element 0.
           ASSERT_EQ(r.recordTurnList.size(), 1u);
           EXPECT_EQ(r.recordTurnList[0]->rounds.size(), 2u);
           EXPECT_EQ(r.myTeam->size(), 1);
         }},
    {.name = "OreFightWithTwoParamsHasNoEnemyGroup",
     .receive = Send<pb::PBPVPFightResponse>([](auto& m) {
       // For type 13 the two params are read by position, 3 as OreArea and 8 as OreID. The group
       // id is preset to 9 so that the expected 0 can only come from a reset, not from an
       // untouched default.
       m.set_type(13);
       m.add_param(3);
       m.add_param(8);
       FillRecord(m.mutable_recordinfo(), 1);
     }),
     .events = kToArena,
     .before = [](data::GameData& g) { g.arenaFightResult->enemyGroupID = 9; },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.arenaFightResult->OreArea, 3);
           EXPECT_EQ(g.arenaFightResult->OreID, 8);
           EXPECT_EQ(g.arenaFightResult->enemyGroupID, 0);
         }},
    {.name = "PvpFightWithoutARecordStillEndsInTheReplay",
     .receive = Send<pb::PBPVPFightResponse>([](auto& m) { m.set_type(4); }),
     .events = kToArena,
     .check = [](data::GameData& g) { EXPECT_TRUE(g.arenaFightResult->recordTurnList.empty()); }},
    {.name = "PvpFightResult",
     .receive = Send<pb::PBPVPFightResponse>([](auto& m) {
       // A type is sent along with the text, yet no events are expected: the text alone keeps the
       // fight from being entered.
       m.set_result("对手正在战斗");
       m.set_type(4);
     }),
     .notes = {"对手正在战斗"}},
    {.name = "StoredReplayOfTheArena",
     .receive = Send<pb::PBFightRecordResponse>([](auto& m) {
       m.set_type(4);
       m.set_win(0);
       FillRecord(m.mutable_data(), 3);
     }),
     .open = {"RecordUI"},
     .closed = {"RecordUI"},
     .events = kToArena,
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.CurrentFightType, 4);
           // at() throws on an empty list, so a record that was never read fails this row instead
           // of reading out of bounds.
           EXPECT_EQ(g.arenaFightResult->recordTurnList.at(0)->rounds.size(), 3u);
         }},
    {.name = "StoredReplayOfTheWorldBossOnlyClosesTheRecordWindow",
     .receive = Send<pb::PBFightRecordResponse>([](auto& m) {
       // The record is filled with three rounds on purpose. An empty recordTurnList then means
       // that type 5 skipped the record, not that there was nothing to read.
       m.set_type(5);
       FillRecord(m.mutable_data(), 3);
     }),
     .open = {"RecordUI"},
     .closed = {"RecordUI"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.arenaFightResult->recordTurnList.empty()); }},
};
INSTANTIATE_TEST_SUITE_P(Rows, ArenaRows, ::testing::ValuesIn(kRows), RowName);

// The record window's list is newest first.
class LogWindow : public RecordingWindows {
 public:
  // The recorded text of a list shows only type names, such as <PBFightLogInfo>, so it cannot
  // reveal the order. This override reads the pids from the message behind the list. The cast
  // holds only while RecordUI's first argument is a list of a PBArenaHomeResponse; std::get throws
  // if it is not a list at all.
  bool CallFound(const std::string& window, const std::string& function, const ScriptArgs& args) override {
    if (window == "RecordUI" && !args.empty())
      for (const auto& log : static_cast<const pb::PBArenaHomeResponse&>(*std::get<data::ListOf>(args[0]).message).logs())
        pids.push_back(log.pid());
    return RecordingWindows::CallFound(window, function, args);
  }
  Ints pids;
};

TEST_F(HandlerTest, ArenaLogsReachTheRecordWindowNewestFirst) {
  auto log = std::make_shared<LogWindow>();
  // The new recorder must be installed before the reply arrives, and the window state is set on it
  // rather than on the fixture's own recorder.
  WindowCalls::Install(log);
  log->Set("RecordUI", RecordingWindows::State::Open);
  pb::PBArenaHomeResponse m;
  AddLog(m, 1, 100);
  AddLog(m, 2, 900);
  AddLog(m, 3, 500);
  Receive(m);
  // Times 100, 900 and 500 belong to pids 1, 2 and 3. Sorted from the latest down they read 900,
  // 500, 100, hence 2, 3, 1, which differs from both the sent order and its reverse.
  EXPECT_EQ(log->pids, (Ints{2, 3, 1}));
}

}  // namespace
}  // namespace handlers::testing
