// The server-start event: one row per handler and result case through the dispatcher, with the
// event's tasks, shop, chips, analytics events and the main-screen button.
#include <gtest/gtest.h>

#include "core/common_fun_manager.h"
#include "core/device_clock.h"
#include "handler_rows.h"
#include "proto/Activity.pb.h"
#include "proto/Mail.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// The device clock is pinned, so "now" holds still within a test.
int64_t gNowMs = 1'800'000'000'000;

// Runs server-start replies against a fixed clock and compares the stored event, the window calls
// and the analytics events with what is expected. Most cases are rows in kRows: a row may seed the
// event through StoreEvent, builds its reply with Send or Reward, and lists its expected effects,
// with a check on the stored data where needed. The moment when the end time equals now has a test
// of its own, because it depends on the clock standing still.
class ServerStartTest : public HandlerTest {
 protected:
  // As a member it is constructed before SetUp runs, so the clock is already pinned when the base
  // fixture prepares its data. It reads the time through the pointer to gNowMs.
  core::ScopedDeviceClock clock{core::DeviceClock::Pinned(&gNowMs, 8 * 3600)};
  void SetUp() override {
    HandlerTest::SetUp();
  }
};

// Adds the row parameter to the pinned-clock fixture, so that row lambdas calling Now() see the
// same time as the handler.
class ServerStartRows : public HandlerRows<ServerStartTest> {};

TEST_P(ServerStartRows, WritesAndCalls) { RunRow(); }

// In milliseconds, and read from the same manager the handlers' end-time comparison is tested
// against. The rows call it inside their lambdas because kRows is built before any fixture has
// pinned the clock.
int64_t Now() { return core::CommonFunManager::Instance().GetSynNowTime(); }

// Tasks 101 and 301, shop entries 5 (twice) and 6.
void StoreEvent(data::GameData& g) {
  // Seeds more than the replies carry, so a check can tell a replaced list from a kept one: two
  // tasks and three shop entries, each with value 1. Key 5 appears twice to show which entry a
  // purchase changes.
  auto& event = *g.ServerStartHomeinfo;
  for (int tid : {101, 301}) {
    auto task = std::make_shared<data::TaskInfo>();
    task->tid = tid;
    event.infosdic[tid] = task;
  }
  for (int key : {5, 5, 6}) {
    auto* e = event.shop->Add();
    e->set_key(key);
    e->set_value(1);
  }
}

// Builds a reward reply. In the rows below, type 0 reports a task and marks it, type 1 adds `num`
// to a shop entry, and type 2 makes neither window call. `num` matters to the purchase row and
// stays 0 elsewhere.
std::function<void()> Reward(int32_t type, int32_t id, std::vector<std::pair<int32_t, int32_t>> reward, int32_t num = 0) {
  // Captures by value, because the returned function runs after the parameters are gone.
  return Send<pb::PBServerStartRewardResponse>([=](auto& m) {
    m.set_type(type);
    m.set_id(id);
    m.set_num(num);
    // Pairs are added one by one without merging, so an id given twice arrives as two entries.
    for (auto [k, v] : reward) AddEntry(m.mutable_reward(), k, v);
  });
}

// Each row is independent, since the event is seeded again by its own `before`. `open` names the
// windows that exist when the reply arrives; some rows open one that gets no call, to show that it
// is left alone. Designated initializers must follow the order in which RowCase declares its
// fields, so a new field value has to be placed accordingly.
const RowCase kRows[] = {
    {.name = "Home",
     .receive = Send<pb::PBServerStartResponse>([](auto& m) {
       // One task and one shop entry against the two and three stored before, with an end time 60
       // seconds ahead, so the button is expected to show.
       auto* t = m.add_infos();
       t->set_tid(101);
       t->set_stat(1);
       m.set_chips(4);
       AddEntry(m.mutable_shop(), 5, 0);
       m.set_endtime(Now() + 60000);
       m.set_startday(2);
     }),
     .open = {"OpenServerActivityUI", "MainBtnUI"},
     .calls = {"OpenServerActivityUI.ReceiveHomeinfo()", "MainBtnUI.ShowOpenServerBtn(true)", "MainBtnUI.ShowRedPoint()"},
     .events = {"SendSDKEvent(gc_get1)"},
     .before = StoreEvent,
     .check =
         [](data::GameData& g) {
           // Stored lists are replaced, not merged: task 301 is gone and the three shop entries
           // have become one. Task 101 takes its state from `stat`.
           auto& event = *g.ServerStartHomeinfo;
           EXPECT_EQ(event.infosdic.size(), 1u);
           EXPECT_EQ(event.infosdic[101]->state, 1);
           EXPECT_EQ(event.chips, 4);
           EXPECT_EQ(event.shop->size(), 1);
           EXPECT_EQ(event.startday, 2);
           EXPECT_FALSE(g.RedStateDic[11]);  // no day rows: no day has its badge
         }},
    {.name = "EmptyHomeKeepsTasksAndShop",
     .receive = Send<pb::PBServerStartResponse>([](auto& m) {
       // The reply has no tasks and no shop entries, which leaves both stored lists as they were,
       // while chips are still overwritten. The end lies one second in the past, so the button is
       // hidden.
       m.set_chips(9);
       m.set_endtime(Now() - 1000);
     }),
     .open = {"MainBtnUI"},
     .calls = {"MainBtnUI.ShowOpenServerBtn(false)", "MainBtnUI.ShowRedPoint()"},
     .events = {"SendSDKEvent(gc_get1)"},
     .before = StoreEvent,
     .check =
         [](data::GameData& g) {
           auto& event = *g.ServerStartHomeinfo;
           EXPECT_EQ(event.infosdic.size(), 2u);
           EXPECT_EQ(event.shop->size(), 3);
           EXPECT_EQ(event.chips, 9);
         }},
    {.name = "HomeResult",
     .receive = Send<pb::PBServerStartResponse>([](auto& m) {
       // A non-empty result turns the reply into a note: the 9 chips sent with it are not stored
       // and MainBtnUI gets no call.
       m.set_result("活动已结束");
       m.set_chips(9);
     }),
     .open = {"MainBtnUI"},
     .notes = {"活动已结束"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.ServerStartHomeinfo->chips, 0); }},
    {.name = "TaskReward",
     .receive = Reward(0, 301, {{21107, 5}, {1, 100}, {21107, 5}}),
     .open = {"MainBtnUI", "OpenServerActivityUI", "Pack_ChooseOnePropUI"},
     .calls = {"MainBtnUI.receiveicon()", "OpenServerActivityUI.ReceiveGetReward(301)"},
     .closed = {"Pack_ChooseOnePropUI"},
     .awards = {{{21107, 5}, {1, 100}, {21107, 5}}},
     .events = {"SendSDKEvent(gc_get2)"},
     .before = StoreEvent,
     .check =
         [](data::GameData& g) {
           // Two of the three entries have id 21107 with a count of 5 each, and chips rise from 0
           // to 2, not to 10. Task 301 moves to state 2, while 101 keeps the 0 it started with.
           auto& event = *g.ServerStartHomeinfo;
           EXPECT_EQ(event.chips, 2);  // one per entry, not per count
           EXPECT_EQ(event.infosdic[301]->state, 2);
           EXPECT_EQ(event.infosdic[101]->state, 0);
         }},
    {.name = "TaskRewardWithoutRewards",
     .receive = Reward(0, 301, {}),
     .open = {"OpenServerActivityUI"},
     .calls = {"OpenServerActivityUI.ReceiveGetReward(301)"},
     .before = StoreEvent,
     .check = [](data::GameData& g) { EXPECT_EQ(g.ServerStartHomeinfo->infosdic[301]->state, 2); }},
    {.name = "RewardOfAnUnknownTask",
     .receive = Reward(0, 999, {{1, 1}}),
     .open = {"OpenServerActivityUI"},
     .calls = {"OpenServerActivityUI.ReceiveGetReward(999)"},
     .awards = {{{1, 1}}},
     .before = StoreEvent,
     .check = [](data::GameData& g) { EXPECT_EQ(g.ServerStartHomeinfo->infosdic.size(), 2u); }},
    {.name = "ShopPurchase",
     .receive = Reward(1, 5, {{10001, 1}}, 3),
     .open = {"OpenServerActivityUI"},
     .calls = {"OpenServerActivityUI.ReceiveBuygood(5)"},
     .awards = {{{10001, 1}}},
     .before = StoreEvent,
     .check =
         [](data::GameData& g) {
           // The first entry with key 5 goes from 1 to 1 + 3 = 4; its duplicate stays at 1.
           auto& shop = *g.ServerStartHomeinfo->shop;
           EXPECT_EQ(shop.Get(0).value(), 4);  // the first matching entry only
           EXPECT_EQ(shop.Get(1).value(), 1);
         }},
    {.name = "OtherRewardType",
     .receive = Reward(2, 701, {{1, 1}}),
     .open = {"MainBtnUI", "OpenServerActivityUI"},
     .calls = {"MainBtnUI.receiveicon()"},
     .awards = {{{1, 1}}},
     .events = {"SendSDKEvent(gc_get3)"}},
    {.name = "RewardResult",
     .receive = Send<pb::PBServerStartRewardResponse>([](auto& m) {
       // The reply does carry a 21107 entry, so chips staying at 0 shows that a result stops the
       // reward from being counted.
       m.set_result("已领取");
       m.set_id(101);
       AddEntry(m.mutable_reward(), 21107, 1);
     }),
     .open = {"MainBtnUI"},
     .notes = {"已领取"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.ServerStartHomeinfo->chips, 0); }},
    {.name = "RankHome",
     .receive = Send<pb::PBServerStartRankHomeResponse>(),
     .open = {"KaiFuSevenDayRankingUI", "MainBtnUI"},
     .calls = {"KaiFuSevenDayRankingUI.ReceivePBServerStartRankHomeResponse(<PBServerStartRankHomeResponse>)",
               "MainBtnUI.ReceivePBServerStartRankHomeResponse(<PBServerStartRankHomeResponse>)"}},
    {.name = "RankHomeResult",
     .receive = Send<pb::PBServerStartRankHomeResponse>([](auto& m) { m.set_result("未上榜"); }),
     .open = {"KaiFuSevenDayRankingUI"},
     .notes = {"未上榜"}},
    {.name = "RankPage",
     .receive = Send<pb::PBServerStartRankPageResponse>([](auto& m) { m.set_page(2); }),
     .open = {"KaiFuSevenDayRankingUI"},
     .calls = {"KaiFuSevenDayRankingUI.ReceivePBServerStartRankPageResponse(<PBServerStartRankPageResponse>)"}},
    {.name = "RankPageResult",
     .receive = Send<pb::PBServerStartRankPageResponse>([](auto& m) { m.set_result("无数据"); }),
     .open = {"KaiFuSevenDayRankingUI"},
     .notes = {"无数据"}},
};

// RowName supplies the test names, so a failure is reported by row instead of by index.
INSTANTIATE_TEST_SUITE_P(Rows, ServerStartRows, ::testing::ValuesIn(kRows), RowName);

// Covers the boundary between the Home row, 60000 ms ahead, and the EmptyHomeKeepsTasksAndShop
// row, 1000 ms behind: an end equal to now still shows the button.
TEST_F(ServerStartTest, ButtonShowsWhileTheEndIsNotBeforeNow) {
  windows->Set("MainBtnUI", RecordingWindows::State::Open);
  auto& clock = core::CommonFunManager::Instance();
  pb::PBServerStartResponse reply;
  reply.set_endtime(clock.GetSynNowTime());
  Receive(reply);
  // Checks the first call alone, as the rows above have ShowRedPoint following it.
  EXPECT_EQ(windows->calls.front(), "MainBtnUI.ShowOpenServerBtn(true)");
}

}  // namespace
}  // namespace handlers::testing
