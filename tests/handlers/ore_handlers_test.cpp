// Ore: the home message's holdings and its fight log sorted newest first for the record window,
// finding an ore, calling a helper and quitting.
#include <gtest/gtest.h>

#include "mode_rows.h"
#include "proto/Pvp.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

class OreTest : public HandlerTest {};
class OreRows : public HandlerRows<OreTest> {};
TEST_P(OreRows, WritesAndCalls) { RunRow(); }

// Returns a sender and sends nothing yet: the reply is built and dispatched each time the returned
// function is called.
std::function<void()> Home() {
  return Send<pb::PBOreHomeResponse>([](auto& m) {
    m.set_output(12);
    m.set_cd(99);
    m.mutable_myore()->set_pid(1);
    m.mutable_ore()->set_id(5);
    // The times are neither ascending nor descending, so a list left as it came, or merely
    // reversed to 10, 40, 20, would not match the expected 40, 20, 10.
    for (int64_t t : {20, 40, 10}) m.add_logs()->set_time(t);
  });
}

// The home rows fix who is told. With OreUI open it gets the only call, although MainBtnUI is open
// too; without it, the record window is called first and the main screen second.
const RowCase kRows[] = {
    {.name = "HomeWithTheOreWindow",
     .receive = Home(),
     .open = {"OreUI", "MainBtnUI"},
     .calls = {"OreUI.HomeResponse()"},
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.oreHomeInfo->output, 12);
           EXPECT_EQ(g.oreHomeInfo->cd, 99);
           EXPECT_EQ(g.oreHomeInfo->ore->id(), 5);
         }},
    {.name = "HomeOnTheMainScreen",
     .receive = Home(),
     .open = {"MainBtnUI", "RecordUI"},
     .calls = {"RecordUI.ReceivePBArenaHomeResponse(&logs[<PBFightLogInfo> <PBFightLogInfo> <PBFightLogInfo>])",
               "MainBtnUI.ReceiveOreHomeResponse()"}},
    {.name = "HomeWithNoWindowStillStores",
     .receive = Home(),
     .check = [](data::GameData& g) { EXPECT_EQ(g.oreHomeInfo->myOre->pid(), 1); }},
    {.name = "HomeResult",
     .receive = Send<pb::PBOreHomeResponse>([](auto& m) {
       // The reply has both a result text and an output of 3. The stored output must stay 0, so a
       // reply with a result text writes nothing.
       m.set_result("x");
       m.set_output(3);
     }),
     .open = {"OreUI"},
     .notes = {"x"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.oreHomeInfo->output, 0); }},
    {.name = "Find",
     .receive = Send<pb::PBFindOreResponse>([](auto& m) { m.mutable_ore()->set_id(8); }),
     .open = {"OreUI"},
     .calls = {"OreUI.FindOreRes(<PBOreInfo>)"},
     .requests = {"PBOreHomeRequest"}},
    {.name = "FindWithTheWindowClosed", .receive = Send<pb::PBFindOreResponse>(), .requests = {"PBOreHomeRequest"}},
    {.name = "FindResult",
     .receive = Send<pb::PBFindOreResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"OreUI"},
     .notes = {"x"}},
    {.name = "CallHelper", .receive = Send<pb::PBCallHelperResponse>(), .open = {"OreUI"}},
    {.name = "CallHelperResult",
     .receive = Send<pb::PBCallHelperResponse>([](auto& m) { m.set_result("x"); }),
     .notes = {"x"}},
    {.name = "Quit",
     .receive = Send<pb::PBQuitOreResponse>(),
     .open = {"OreUI"},
     .calls = {"OreUI.PBQuitOreResonse()"}},
    {.name = "QuitResult",
     .receive = Send<pb::PBQuitOreResponse>([](auto& m) { m.set_result("x"); }),
     .open = {"OreUI"},
     .notes = {"x"}},
};

INSTANTIATE_TEST_SUITE_P(Ore, OreRows, ::testing::ValuesIn(kRows), RowName);

// The log reaches the record window newest first.
TEST_F(OreTest, FightLogIsSortedNewestFirstOnlyForTheRecordWindow) {
  // The recorded call text shows each log only as <PBFightLogInfo>, which hides the order. This
  // recorder therefore also copies the times out of the list argument.
  struct Seen : RecordingWindows {
    std::vector<int64_t> times;
    bool CallFound(const std::string& w, const std::string& f, const ScriptArgs& args) override {
      // The name check must come first: only for this call is the first argument known to be a
      // list held by a home reply, which the cast relies on.
      if (f == "ReceivePBArenaHomeResponse")
        for (const auto& log : static_cast<const pb::PBOreHomeResponse&>(*std::get<data::ListOf>(args[0]).message).logs())
          times.push_back(log.time());
      // Passing the call on keeps the normal recording and its result.
      return RecordingWindows::CallFound(w, f, args);
    }
  };
  // From here the handlers talk to this recorder and not to the fixture's own, so the window state
  // has to be set on `seen`.
  auto seen = std::make_shared<Seen>();
  WindowCalls::Install(seen);
  seen->Set("RecordUI", RecordingWindows::State::Open);
  Home()();
  EXPECT_EQ(seen->times, (std::vector<int64_t>{40, 20, 10}));
}

}  // namespace
}  // namespace handlers::testing
