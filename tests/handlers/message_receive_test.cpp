// Registration and the common handler pattern, over a few representative handlers.
#include <gtest/gtest.h>

#include <set>

#include "config/rows/skill_tables.h"
#include "handler_fixture.h"
#include "net/messages/message_registry.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

// Checks the handler table from three sides. The set finds two rows with one id, the registry
// lookup ties the row's message type to that id, and GetCallback shows that the dispatcher really
// holds a callback for it.
TEST_F(HandlerTest, EveryHandlerIsRegisteredUnderItsMessagesOwnId) {
  const auto entries = MessageReceive::Handlers();
  std::set<int32_t> ids;
  for (const auto& entry : entries) {
    // insert() returns false in second for an id already in the set, so the failure text names the
    // later of the two clashing rows.
    EXPECT_TRUE(ids.insert(entry.Cmd).second) << entry.name << " repeats id " << entry.Cmd;
    EXPECT_EQ(net::MessageRegistry::Instance().IdOfType(entry.type), entry.Cmd) << entry.name;
    EXPECT_TRUE(net::MessageDispatcher::Instance().GetCallback(entry.Cmd, false)) << entry.name;
  }
  // The loop only judges rows that are present, so a row lost from the table would pass it. This
  // count catches that, and has to change together with the table.
  EXPECT_EQ(entries.size(), 262u);
}

TEST_F(HandlerTest, ASecondHandlerForAnIdIsAStartUpErrorThatRegistersNothing) {
  // The table of the running instance again: every id is taken.
  EXPECT_THROW(MessageReceive{}, net::DuplicateIdError);
  // Twice in one table, into an empty dispatcher: refused before anything is registered.
  net::MessageDispatcher::ResetForTests();
  auto table = MessageReceive::Handlers();
  table.push_back(table.front());
  EXPECT_THROW(MessageReceive{table}, net::DuplicateIdError);
  // table.back() is the copy of the first row, so this is the id that appears twice. Finding no
  // callback for it shows that even its first appearance was not registered before the throw.
  EXPECT_FALSE(net::MessageDispatcher::Instance().GetCallback(table.back().Cmd, false));
}

// The icon list reply (result test, shared lists written, one call under the open test) and a
// found call of the same shape, across result texts and window states.
struct PatternCase {
  const char* name;
  std::string result;
  std::optional<State> window;  // nothing: no such window
  // The cases below separate the two values: Open calls the window only while it is open, Found
  // also calls a hidden one. Neither calls a window that is loading or absent.
  Reach reach;
  // True when the reply's icons must reach playerIcon. It also decides the notes: when false, the
  // result text is expected as the only note.
  bool written;
  // True when the window call is expected. It can be false while written is true, because the data
  // is stored whatever state the window is in.
  bool told;
};

class CommonPattern : public HandlerTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(CommonPattern, ResultTestStateAndWindow) {
  const PatternCase& c = GetParam();
  // A row like the icon list reply, reaching its window as the case says.
  net::MessageDispatcher::ResetForTests();
  // The reset above emptied the dispatcher, so this one-row table can take the icon reply's id
  // without a DuplicateIdError.
  MessageReceive receive({Row<pb::PBIconFrameResponse>(
      "ReceivePBIconFrameResponse",
      {.write = [](data::GameData& g, const std::shared_ptr<pb::PBIconFrameResponse>& m) {
         // The icon list lives inside the message, so Share gets the owning pointer along with the
         // field. A bare pointer from mutable_icons() would dangle once the reply is released.
         g.playerIcon = data::Share(m, m->mutable_icons());
       },
       .windows = {{c.reach, "ChangeHomeUI", "HomeREsponse", {Reply<pb::PBIconFrameResponse>()}}}})});
  if (c.window) windows->Set("ChangeHomeUI", *c.window);

  pb::PBIconFrameResponse reply;
  reply.set_result(c.result);
  reply.add_icons(7);
  Receive(reply);

  EXPECT_EQ(game().playerIcon->size(), c.written ? 1 : 0);
  EXPECT_EQ(windows->notes, c.written ? std::vector<std::string>{} : std::vector<std::string>{c.result});
  EXPECT_EQ(windows->calls, c.told ? std::vector<std::string>{"ChangeHomeUI.HomeREsponse(<PBIconFrameResponse>)"}
                                   : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommonPattern,
    ::testing::Values(PatternCase{"EmptyOpen", "", State::Open, Reach::Open, true, true},
                      PatternCase{"BlanksAreText", "  ", State::Open, Reach::Open, false, false},
                      PatternCase{"SetIsAToast", "失败", State::Open, Reach::Open, false, false},
                      PatternCase{"LoadingIsNotOpen", "", State::Loading, Reach::Open, true, false},
                      PatternCase{"HiddenIsNotOpen", "", State::Hidden, Reach::Open, true, false},
                      PatternCase{"Absent", "", std::nullopt, Reach::Open, true, false},
                      PatternCase{"FoundReachesHidden", "", State::Hidden, Reach::Found, true, true},
                      PatternCase{"FoundSkipsLoading", "", State::Loading, Reach::Found, true, false},
                      PatternCase{"FoundSkipsAbsent", "", std::nullopt, Reach::Found, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The script function takes over id 200011 and returns the global `pass`. On false the handler
// does not run and playerIcon stays empty; on true it runs and stores the one icon.
TEST_F(HandlerTest, AScriptTakeoverDecidesWhetherTheHandlerRuns) {
  ui::LuaPlusManager::Instance().GetState().DoString(
      "seen = 0\n"
      "RegistMessage(200011, 'protobuf.PBIconFrameResponse', function(m) seen = seen + 1; return pass end)",
      "=test");
  pb::PBIconFrameResponse reply;
  reply.add_icons(3);
  // False has to come first: the true round fills playerIcon, and an icon left from it would break
  // the expected size of 0.
  for (bool pass : {false, true}) {
    ui::LuaPlusManager::Instance().GetState().SetGlobal("pass", pass);
    Receive(reply);
    EXPECT_EQ(game().playerIcon->size(), pass ? 1 : 0) << pass;
  }
  // The script saw both replies, whether or not the handler ran after it.
  EXPECT_EQ(ui::LuaPlusManager::Instance().GetState().Globals().Get<int>("seen"), 2);
}

TEST_F(HandlerTest, TwoCallbacksOnOneLoadingWindowRunTheLastOnce) {
  // Entry 0 starts at 1000, so the pushes are two rises: 1000 to 1500, then 1500 to 1800. Only the
  // second pair is expected in the window.
  game().player->exAttrs->Add(1000);
  pb::PBRefreshPlayer push;
  // add_other() returns a pointer into the push, so the later set_value(1800) changes this same
  // entry and does not add a second one.
  auto* power = push.add_other();
  power->set_key(0);
  power->set_value(1500);
  Receive(push);  // opens the power window, still loading
  power->set_value(1800);
  Receive(push);  // stores its callback over the first
  EXPECT_EQ(windows->opened, (std::vector<std::string>{"PlayerPowerUI", "PlayerPowerUI"}));
  EXPECT_TRUE(windows->calls.empty());
  windows->FinishLoading("PlayerPowerUI");
  EXPECT_EQ(windows->calls, std::vector<std::string>{"PlayerPowerUI.ShowInfo(1500L, 1800L)"});
  // Loaded: a call opened with a callback runs at once.
  OpenWithCall("PlayerPowerUI", "ShowInfo", {int64_t{1}, int64_t{2}});
  EXPECT_EQ(windows->calls.back(), "PlayerPowerUI.ShowInfo(1L, 2L)");
}

TEST_F(HandlerTest, AwardShowsListEveryPairAndNothingForAnEmptyList) {
  google::protobuf::RepeatedPtrField<pb::IntIntEntry> entries;
  ShowAwards(entries);
  EXPECT_TRUE(windows->awards.empty());
  // Keys 1 and 2 are shown as 501 and 502, while 10101 is shown unchanged, so the list covers both
  // rewritten and untouched keys.
  for (auto [k, v] : {std::pair{1, 5}, {2, 6}, {10101, 1}}) {
    auto* e = entries.Add();
    e->set_key(k);
    e->set_value(v);
  }
  ShowAwardUseIntIntEntry(entries);
  ASSERT_EQ(windows->awards.size(), 1u);
  EXPECT_EQ(windows->awards[0], (std::vector<std::pair<int32_t, int32_t>>{{501, 5}, {502, 6}, {10101, 1}}));
  // Code that reads the list after showing it therefore sees key 501 where the reply had 1.
  EXPECT_EQ(entries.Get(0).key(), 501);  // rewritten in the entries themselves
}

TEST_F(HandlerTest, WindowCallArgumentsBecomeScriptValues) {
  auto& lua = ui::LuaPlusManager::Instance().GetState();
  lua.DoString(
      "function probe(...) local a = {...}\n"
      "  out = table.concat({math.type(a[1]), tostring(a[2]), tostring(a[3]), a[4], type(a[5]), a[5].account,\n"
      "                      type(a[6]), a[6].account, tostring(a[7][20001]), tostring(a[7][40001]),\n"
      "                      type(a[8]), tostring(a[8].rank), a[9].name}, ' ') end",
      "=test");
  auto reply = std::make_shared<pb::PBPreRegistResponse>();
  reply->set_account("acc");
  auto holder = std::make_shared<data::ArenaFightResult>();
  holder->rank = 7;
  auto skill = std::make_shared<DataTables::ConfigSkill>();
  skill->name = "Blaze";
  // The same reply goes in twice: as a message pointer it arrives as userdata, as TableOf it
  // arrives as a plain table, and both give account "acc". The value 1 << 40 does not fit 32 bits,
  // so 1099511627776 proves that no half was lost.
  const auto refs = ToScriptRefs(lua.L(), {int32_t{1}, int64_t{1} << 40, true, std::string("s"), MessagePtr(reply),
                                           TableOf{reply}, Damages{{20001, 300}, {40001, 5}}, ReplayHolder(holder),
                                           data::SkillRow(skill)});
  // CallSpread passes the nine values as separate arguments, which is what the script's `...`
  // collects into a[1] to a[9].
  lua.Global("probe").AsFunction().CallSpread(refs);
  EXPECT_EQ(lua.Globals().Get<std::string>("out"),
            "integer 1099511627776 true s userdata acc table acc 300 5 userdata 7 Blaze");
}

TEST_F(HandlerTest, EventBookCountersRebuildTheMainScreensListOnlyForABookSlot) {
  // Slot 10 with count 3 appears in EventIdArray as the single value 11, and the count and flag
  // are stored under 10 itself.
  SetEventBook(game(), 10, 3, true);
  EXPECT_EQ(game().EventIdArray, std::vector<int32_t>{11});
  EXPECT_EQ(game().EventBookinfo->alleventnum[10], 3);
  EXPECT_TRUE(game().EventBookinfo->alleventtype[10]);
  // Emptied by hand so that a rebuild by the next call would be visible.
  game().EventIdArray.clear();
  SetEventBook(game(), 18, 1, true);  // past the book: the list is not rebuilt
  EXPECT_TRUE(game().EventIdArray.empty());
}

TEST_F(HandlerTest, RepliesThatDoNotDecodeOrComeWithoutASessionChangeNothing) {
  engine::log::Capture log;
  // Each 0xff byte says that another byte follows, so the first field tag never ends and parsing
  // must fail.
  ReceiveBytes(pb::__PBIconFrameResponse, {0xff, 0xff, 0xff});
  EXPECT_TRUE(log.Contains("ReceivePBIconFrameResponse: reply skipped"));
  EXPECT_TRUE(game().playerIcon->empty());
  // With the session gone, the remaining checks read the log and the sent requests and no longer
  // the game data.
  Database::game.reset();
  pb::PBPlayerResponse player;
  player.mutable_player()->set_level(3);
  Receive(player);  // the chain's player reply before any login
  EXPECT_TRUE(log.Contains("ReceivePBPlayerResponse: reply skipped, no session"));
  EXPECT_TRUE(requests->sent.empty());
}

}  // namespace
}  // namespace handlers::testing
