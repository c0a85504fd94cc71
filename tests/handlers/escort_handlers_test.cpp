// The escort: the home message (event book slot 1 even on failure, the cart load after a start),
// and every answer that asks for a fresh home, with its window and sound; the robbing fight is
// replayed only while the escort window is open.
#include <gtest/gtest.h>

#include "mode_rows.h"
#include "proto/Pvp.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// A fixture class of its own gives these rows a separate suite name, which the TEST_P and the
// instantiation below both have to use.
class EscortRows : public HandlerRows<HandlerTest> {};
TEST_P(EscortRows, WritesAndCalls) { RunRow(); }

// The expected request list of the rows whose answer asks for a fresh home. It is defined before
// kRows because the rows copy it during initialization.
const Strings kHome = {"PBDartHomeRequest"};

// The counts are filled in whatever the result is, so a failure row can tell which of them the
// handler still stores. The lambda captures by copy, since it runs long after this function has
// returned.
std::function<void()> Home(std::string result = "") {
  return Send<pb::PBDartHomeResponse>([=](auto& m) {
    m.set_result(result);
    // Three different counts, so that a value landing in the wrong place is noticed: 3 goes to the
    // event book, 2 to the inspire counters and 4 to the cart.
    m.set_last(3);
    m.set_inspire(2);
    m.set_dart(4);
  });
}
// One reply for two rows: with DartUI open the fight is handed to the replay with the reward 1002
// x40, with it closed the turn list has to stay empty.
std::function<void()> Robbed() {
  return Send<pb::PBDartFightResponse>([](auto& m) {
    m.set_win(1);
    // The reward is a single entry here, not a list, so it is written through mutable_reward()
    // instead of being added.
    m.mutable_reward()->set_key(1002);
    m.mutable_reward()->set_value(40);
    FillRecord(m.mutable_record());
  });
}
// Puts the flag in the state that the Start row expects after a successful start, so a home row
// can begin from there without sending that reply first. A home with DartUI open uses the flag up
// and loads the cart; with the window closed the flag stays set for a later home.
void Started(data::GameData& g) { g.dartHomeInfo->SetOrFlag(true); }

// The designated initializers have to follow the member order of RowCase, as C++20 demands, so a
// new entry in a row goes in its declared place and not simply at the end.
const RowCase kRows[] = {
    {.name = "Home",
     .receive = Home(),
     .open = {"DartUI", "jipinxinxiUI", "hubaojitanUI"},
     .calls = {"DartUI.ReceivePBDartHomeResponse()", "jipinxinxiUI.HomeInfo()", "hubaojitanUI.ShowHuBaoJiTanDetail()"},
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.EventBookinfo->alleventnum[1], 3);
           EXPECT_EQ(g.dartHomeInfo->dart, 4);
           // The inspire count of 2 is kept in two places, and both must be written by the same
           // reply.
           EXPECT_EQ(g.guwuCount, 2);
           EXPECT_EQ(g.guwuCounts->guwucount, 2);
           EXPECT_EQ(g.guwuCounts->playtypenum, 10);
         }},
    {.name = "HomeAfterAStartLoadsTheCart",
     .receive = Home(),
     .open = {"DartUI"},
     .calls = {"DartUI.ReceivePBDartHomeResponse()", "DartUI.LoadPlayerDart()"},
     .before = Started,
     .check = [](data::GameData& g) { EXPECT_FALSE(g.dartHomeInfo->OrFlag); }},
    {.name = "HomeWithTheEscortWindowClosedKeepsTheStart",
     .receive = Home(),
     .before = Started,
     .check = [](data::GameData& g) { EXPECT_TRUE(g.dartHomeInfo->OrFlag); }},
    {.name = "HomeResultStillWritesTheEventBook",
     .receive = Home("x"),
     .open = {"DartUI"},
     .notes = {"x"},
     .check =
         [](data::GameData& g) {
           // Of the values in the failed reply, the 3 reaches the event book, but the cart does
           // not: dart stays 0 although the reply carries 4.
           EXPECT_EQ(g.EventBookinfo->alleventnum[1], 3);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[1]);
           EXPECT_EQ(g.dartHomeInfo->dart, 0);
         }},
    {.name = "HelperRegistration",
     .receive = Send<pb::PBHelpRegistResponse>(),
     .open = {"hubaojitanUI"},
     .calls = {"hubaojitanUI.ReceivePBHelpRegistResponse()"},
     .requests = kHome},
    {.name = "HelperRegistrationResult",
     .receive = Send<pb::PBHelpRegistResponse>([](auto& m) { m.set_result("x"); }),
     .notes = {"x"}},
    {.name = "CartRefresh",
     .receive = Send<pb::PBRefreshDartResponse>([](auto& m) { m.set_dart(5); }),
     .open = {"jipinxinxiUI"},
     .calls = {"jipinxinxiUI.ReceivePBRefreshDartResponse(5)"},
     .requests = kHome,
     .check = [](data::GameData& g) { EXPECT_EQ(g.dart, 5); }},
    {.name = "CartRefreshWithTheGradeWindowClosed",
     .receive = Send<pb::PBRefreshDartResponse>([](auto& m) { m.set_dart(5); }),
     .requests = kHome,
     .check = [](data::GameData& g) { EXPECT_EQ(g.dart, 5); }},
    {.name = "CartRefreshResult",
     .receive = Send<pb::PBRefreshDartResponse>([](auto& m) {
       // Result and cart are sent together to show that the result wins: g.dart stays 0 instead of
       // becoming 5. Without the cart value the check would prove nothing.
       m.set_result("x");
       m.set_dart(5);
     }),
     .notes = {"x"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.dart, 0); }},
    {.name = "HelperList",
     .receive = Send<pb::PBCanHelpListResponse>([](auto& m) { m.add_helpers()->set_pid(9); }),
     .open = {"guyonghubaoyuanUI"},
     .calls = {"guyonghubaoyuanUI.ShowHelper()"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.dartHelper->Get(0).pid(), 9); }},
    {.name = "HelperListResult",
     .receive = Send<pb::PBCanHelpListResponse>([](auto& m) { m.set_result("x"); }),
     .notes = {"x"}},
    {.name = "Monstop",
     .receive = Send<pb::PBMonstopResponse>(),
     .open = {"DartUI"},
     .calls = {"DartUI.ReceivePBMonstopResponse()"},
     .requests = kHome},
    {.name = "MonstopWithTheEscortWindowClosed", .receive = Send<pb::PBMonstopResponse>()},
    {.name = "MonstopResult",
     .receive = Send<pb::PBMonstopResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"DartUI"},
     .notes = {"x"}},
    {.name = "Start",
     .receive = Send<pb::PBStartDartResponse>(),
     .open = {"DartUI"},
     .calls = {"DartUI.ReceivePBStartDartResponse()"},
     .requests = kHome,
     .check = [](data::GameData& g) { EXPECT_TRUE(g.dartHomeInfo->OrFlag); }},
    {.name = "StartResult",
     .receive = Send<pb::PBStartDartResponse>([](auto& m) { m.set_result("x"); }),
     .notes = {"x"},
     .check = [](data::GameData& g) { EXPECT_FALSE(g.dartHomeInfo->OrFlag); }},
    {.name = "Blessing",
     .receive = Send<pb::PBDartBlessOpenResponse>([](auto& m) { m.mutable_bless()->set_pid(6); }),
     .open = {"zhongshenzhufuUI"},
     .calls = {"zhongshenzhufuUI.ReceivePBDartBlessOpenResponse()"},
     .requests = kHome,
     .check = [](data::GameData& g) { EXPECT_EQ(g.bless->pid(), 6); }},
    {.name = "BlessingResult",
     .receive = Send<pb::PBDartBlessOpenResponse>([](auto& m) { m.set_result("x"); }),
     .notes = {"x"},
     .check = [](data::GameData& g) { EXPECT_FALSE(g.bless); }},
    {.name = "RobbingFightIsReplayed",
     .receive = Robbed(),
     .open = {"DartUI"},
     .requests = kHome,
     .events = kToReplay,
     .check = [](data::GameData& g) { ExpectReplay(g, data::FightType::DART, 1, 1, {{1002, 40}}); }},
    {.name = "RobbingFightWithTheEscortWindowClosedIsDropped",
     .receive = Robbed(),
     .check = [](data::GameData& g) { EXPECT_TRUE(g.arenaFightResult->recordTurnList.empty()); }},
    {.name = "RobbingFightResult",
     .receive = Send<pb::PBDartFightResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"DartUI"},
     .notes = {"x"}},
    {.name = "FightLogIsOnlyRead", .receive = Send<pb::PBDartFightLog>([](auto& m) { m.set_log(2); }), .open = {"DartUI"}},
};

// RowName supplies the test names, so a failure is reported under the name of its row.
INSTANTIATE_TEST_SUITE_P(Escort, EscortRows, ::testing::ValuesIn(kRows), RowName);

// The sounds of the cart refresh and the start play once their window has been told.
TEST_F(HandlerTest, EscortSoundsFollowTheirWindows) {
  // Just the grade window is open at first, so the refresh has someone to tell and the start has
  // not.
  windows->Set("jipinxinxiUI", RecordingWindows::State::Open);
  // The first pair of parentheses builds the sender and the second delivers the reply.
  Send<pb::PBRefreshDartResponse>()();
  Send<pb::PBStartDartResponse>()();
  // The start is sent once before and once after this line. Two sounds are expected from three
  // replies, so the start with DartUI closed must have been silent; a second vehicl would mean
  // that it was not.
  windows->Set("DartUI", RecordingWindows::State::Open);
  Send<pb::PBStartDartResponse>()();
  EXPECT_EQ(windows->sounds, (Strings{"rollgift", "vehicl"}));
}

}  // namespace
}  // namespace handlers::testing
