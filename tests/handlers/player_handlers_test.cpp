// The player's own record after login: pushes, the power show, level-ups, red points, looks,
// the city's other players and the point timers.
#include <gtest/gtest.h>

#include "handler_fixture.h"
#include "proto/Game.pb.h"
#include "proto/Vip.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

class PlayerTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    auto& p = *game().player;
    p.level = 1;  // VIT cap 62, VIM cap 31 in the sample level table
    // The number of entries sets the valid indexes: money takes 0 to 3, so a push with money index
    // 4 is outside the record.
    for (int i = 0; i < 4; ++i) p.money->Add(0);
    for (int i = 0; i < 16; ++i) p.attrs->Add(0);
    // Attributes 1 and 2 start at their caps so that an ordinary push causes no refill request. A
    // test that wants one has to lower them.
    p.attrs->Set(1, 62);
    p.attrs->Set(2, 31);
    // Entry 0 is the power value. Its 1000 is the old value that the power window tests expect in
    // ShowInfo.
    for (int64_t v : {1000, 0, 0, 0}) p.exAttrs->Add(v);
    windows->Set("MainBtnUI", State::Open);
  }

  // Builds a push from key and value pairs, kept in the given order. Repeated keys are not merged,
  // which the power cases depend on.
  static pb::PBRefreshPlayer Push(std::vector<std::pair<int, int>> money, std::vector<std::pair<int, int64_t>> other) {
    pb::PBRefreshPlayer push;
    for (auto [k, v] : money) {
      auto* e = push.add_money();
      e->set_key(k);
      e->set_value(v);
    }
    for (auto [k, v] : other) {
      auto* e = push.add_other();
      e->set_key(k);
      e->set_value(v);
    }
    return push;
  }
  // Counts exact matches of the whole recorded text, arguments included.
  size_t Count(const std::string& call) const { return size_t(std::count(windows->calls.begin(), windows->calls.end(), call)); }
};

TEST_F(PlayerTest, PlayerPushWritesEachEntryAndTellsTheMainScreenAfterEach) {
  Receive(Push({{0, 5}, {1, 6}, {3, 7}}, {}));
  EXPECT_EQ(game().player->Money(3), 7);
  // Three money entries give three calls, one after each entry, and the general refresh comes once
  // they are done.
  EXPECT_EQ(Count("MainBtnUI.receiveicon()"), 3u);
  EXPECT_EQ(windows->calls.back(), "MainBtnUI.FreshPlayerInfo()");
  EXPECT_TRUE(windows->opened.empty());  // nothing about power without `other`
  EXPECT_TRUE(requests->sent.empty());   // both points at their caps
}

struct PowerCase {
  const char* name;
  std::vector<std::pair<int, int64_t>> other;
  bool shown;
};

class PowerShow : public PlayerTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerShow, OnlyARiseOfEntryZeroOpensThePowerWindow) {
  Receive(Push({}, GetParam().other));
  EXPECT_EQ(windows->opened, GetParam().shown ? Strings{"PlayerPowerUI"} : Strings{});
  // Also called when no window was opened; the count after it then has to be 0.
  windows->FinishLoading("PlayerPowerUI");
  EXPECT_EQ(Count("PlayerPowerUI.ShowInfo(1000L, 1500L)"), GetParam().shown ? 1u : 0u);
}

// In the second case entry 0 goes to 900 and then to 1500. The window shows 1000 to 1500, so the
// value before the push is compared with the last one, and the dip in between does not count.
INSTANTIATE_TEST_SUITE_P(Cases, PowerShow,
                         ::testing::Values(PowerCase{"Rise", {{0, 1500}}, true},
                                           PowerCase{"LastEntryOfKeyZeroCounts", {{0, 900}, {1, 5}, {0, 1500}}, true},
                                           PowerCase{"Fall", {{0, 900}}, false},
                                           PowerCase{"NoKeyZero", {{1, 5000}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, PlayerPushFashionsAndRefills) {
  auto& fashions = *game().player->fashions;
  for (int id : {7, 8}) fashions.Add()->set_key(id);
  pb::PBRefreshPlayer push;
  auto* vit = push.add_attrs();
  vit->set_key(1);
  vit->set_value(10);
  auto* vim = push.add_attrs();
  vim->set_key(2);
  vim->set_value(3);
  push.add_fashions()->set_key(9);
  push.add_removefids(99);  // not owned: nothing
  Receive(push);
  // Both attributes are now below their caps, 10 under 62 and 3 under 31, so one request goes out
  // for each.
  EXPECT_EQ(requests->sent, (Strings{"PBAddPointRequest type=1 addtype=1", "PBAddPointRequest type=0 addtype=1"}));
  // Two owned fashions plus the new 9 make three, and removing the unowned 99 changes nothing.
  ASSERT_EQ(fashions.size(), 3);
  pb::PBRefreshPlayer removeAll;
  for (int id : {7, 8, 9}) removeAll.add_removefids(id);
  Receive(removeAll);
  EXPECT_EQ(fashions.size(), 0);
}

TEST_F(PlayerTest, PlayerPushWithAnIndexOutsideTheRecordChangesNothing) {
  engine::log::Capture log;
  // Money index 0 and the power entry are valid, only money index 4 is not. Since even the valid
  // entries must stay unwritten, the indexes have to be checked before the first write.
  Receive(Push({{0, 5}, {4, 6}}, {{0, 2000}}));
  EXPECT_EQ(game().player->Money(0), 0);
  EXPECT_EQ(data::At(game().player->exAttrs, 0, int64_t{0}), 1000);
  EXPECT_TRUE(windows->calls.empty());
  EXPECT_TRUE(log.Contains("money index 4 outside"));
}

struct LevelCase {
  const char* name;
  int from, to;
  // Expected reports in order. They stay empty when the level does not rise.
  Strings events;
  bool shown;
};

class LevelUp : public PlayerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelUp, ShowsAndReportsOnlyARise) {
  const LevelCase& c = GetParam();
  game().player->level = c.from;
  // The hero in the first position of team 0 is the one the level window shows, hence the 20001 in
  // the expected call.
  game().Team(0)->list->Add()->set_hid(20001);
  pb::PBPlayerLevelUp push;
  push.set_level(c.to);
  push.set_curexp(40);
  Receive(push);
  EXPECT_EQ(events, c.events);
  EXPECT_EQ(game().player->level, c.to);
  EXPECT_EQ(game().player->curExp, 40);
  // The level window's call waits for loading to end, so it is recorded after the main screen's
  // refresh. That is why the last call tells the two outcomes apart.
  windows->FinishLoading("AwakeSuccesUI");
  EXPECT_EQ(Count("AwakeSuccesUI.ShowLevelInfo(20001)"), c.shown ? 1u : 0u);
  EXPECT_EQ(windows->calls.back(), c.shown ? "AwakeSuccesUI.ShowLevelInfo(20001)" : "MainBtnUI.FreshPlayerInfo()");
}

// The SDK event goes by the level reached: 6 and 10 send one, while going from 6 to 8 sends only
// the enter-game report.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelUp,
    ::testing::Values(LevelCase{"FiveToSix", 5, 6, {"SendEnterGame(LevelUp)", "SendSDKEvent(gc_level6)"}, true},
                      LevelCase{"SixToEight", 6, 8, {"SendEnterGame(LevelUp)"}, true},
                      LevelCase{"NineToTen", 9, 10, {"SendEnterGame(LevelUp)", "SendSDKEvent(gc_level10)"}, true},
                      LevelCase{"SameLevel", 8, 8, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Team 0 has no position here, so there is no hero to show, but the level must still be written.
TEST_F(PlayerTest, LevelUpWithoutAFirstTeamPositionShowsNoHero) {
  game().player->level = 2;
  pb::PBPlayerLevelUp push;
  push.set_level(3);
  Receive(push);
  windows->FinishLoading("AwakeSuccesUI");
  EXPECT_EQ(Count("AwakeSuccesUI.ShowLevelInfo(20001)"), 0u);
  EXPECT_EQ(game().player->level, 3);
}

TEST_F(PlayerTest, RedPointPushMarksKeysAndAlwaysRefreshes) {
  pb::PBRedPointNotice push;
  // Key 5 comes twice and must be listed once; 120 has no place in RedStateDic and must not be
  // added to it.
  for (int key : {5, 120, 5}) push.add_index(key);
  Receive(push);
  EXPECT_TRUE(game().RedStateDic[5]);
  EXPECT_FALSE(game().RedStateDic.contains(120));  // outside the dictionary: only listed
  EXPECT_EQ(std::vector<int>(game().ServerRedList->begin(), game().ServerRedList->end()), (std::vector<int>{5, 120}));
  EXPECT_TRUE(game().IsJudgeFriendRed);
  EXPECT_FALSE(game().IsJudgeVipRed);
  // The pass runs after every notice: it writes the chapter-chest key, always.
  game().RedStateDic[10] = true;
  game().RedStateDic[9] = true;
  Receive(pb::PBRedPointNotice());
  EXPECT_FALSE(game().RedStateDic[10]);
  EXPECT_TRUE(game().RedStateDic[21]);  // the summary follows the gem-inlay key
  EXPECT_EQ(Count("MainBtnUI.ShowRedPoint()"), 2u);
}

// The same reply is sent with operation 2 and then with 1, so the operation alone decides whether
// attribute 9 becomes 31, the hero is created again and the window is told.
TEST_F(PlayerTest, FashionReplyOfOperationTwoWritesNothing) {
  windows->Set("FashionUI", State::Open);
  pb::PBPlayerFashionResponse reply;
  reply.set_operation(2);
  reply.set_fashion(31);
  Receive(reply);
  EXPECT_EQ(game().player->Attr(9), 0);
  EXPECT_TRUE(windows->calls.empty());
  reply.set_operation(1);
  Receive(reply);
  EXPECT_EQ(game().player->Attr(9), 31);
  EXPECT_EQ(events, Strings{"CreateHero"});
  EXPECT_EQ(windows->calls, Strings{"FashionUI.ReceivePBPlayerFashionResponse(<PBPlayerFashionResponse>)"});
}

TEST_F(PlayerTest, IconEditByType) {
  for (const char* w : {"ChatUISelectbubbleUI", "RoleinfoUI", "PetinfoUI", "ChangeHomeUI"}) windows->Set(w, State::Open);
  pb::PBEditIconResponse reply;
  reply.set_hid(20003);
  reply.set_bid(4);
  // ChangeHomeUI is told for each of the four types, after the window that belongs to the type.
  // Type 4 has no such window, so its only call is the one to ChangeHomeUI.
  for (int type : {1, 2, 3, 4}) {
    reply.set_type(type);
    Receive(reply);
  }
  // The bubble edit stores `bid`, while follow and ride take `hid`, which is why the reply carries
  // two different numbers.
  EXPECT_EQ(game().player->Attr(14), 4);
  EXPECT_EQ(game().player->follow, 20003);
  EXPECT_EQ(game().player->ride, 20003);
  EXPECT_EQ(windows->calls, (Strings{"ChatUISelectbubbleUI.ReceiveChangebubble(<PBEditIconResponse>)",
                                     "ChangeHomeUI.ProtoReceive(<PBEditIconResponse>)",
                                     "RoleinfoUI.ReceivePBEditIconResponse(20003)",
                                     "ChangeHomeUI.ProtoReceive(<PBEditIconResponse>)", "PetinfoUI.ReceiveRide(20003)",
                                     "ChangeHomeUI.ProtoReceive(<PBEditIconResponse>)",
                                     "ChangeHomeUI.ProtoReceive(<PBEditIconResponse>)"}));
}

TEST_F(PlayerTest, MainCityKeepsActivesInOrderAndSortsShowsByPid) {
  pb::PBMainCityResponse reply;
  for (int pid : {3, 1}) reply.add_actives()->set_pid(pid);
  for (int pid : {30, 10, 20}) reply.add_shows()->set_pid(pid);
  Receive(reply);
  Receive(reply);  // emptied first: no doubles
  // Two actives after two identical replies show that the lists are emptied first. The actives
  // keep 3 before 1, while the shows 30, 10, 20 come out as 10, 20, 30.
  ASSERT_EQ(game().ScenePlayeractives.size(), 2u);
  EXPECT_EQ(game().ScenePlayeractives[0]->pid, 3);
  ASSERT_EQ(game().ScenePlayershows.size(), 3u);
  EXPECT_EQ(game().ScenePlayershows[0]->pid, 10);
  EXPECT_EQ(game().ScenePlayershows[2]->pid, 30);
  EXPECT_EQ(events, (Strings{"CreateHero", "CreateHero"}));
  EXPECT_EQ(scenes->playerShows, 2);
}

TEST_F(PlayerTest, PointReplyAddsOrUpdatesItsTimer) {
  pb::PBAddPointResponse reply;
  reply.set_type(1);
  reply.set_nexttime(5000);
  reply.set_interval(300);
  Receive(reply);
  ASSERT_TRUE(game().pointinfos.contains(1));
  // Keeps the pointer to show that the second reply updates this same timer. Anyone already
  // holding it then sees 9000, which a replaced record would not give.
  auto timer = game().pointinfos[1];
  reply.set_nexttime(9000);
  Receive(reply);
  EXPECT_EQ(game().pointinfos[1], timer);
  EXPECT_EQ(timer->nextTime, 9000);
  EXPECT_EQ(timer->interval, 300);
}

TEST_F(PlayerTest, NameReplyWritesTellsAndReports) {
  windows->Set("PlayerInfoUI", State::Open);
  pb::PBEditNickNameResponse reply;
  reply.set_nickname("Neo");
  Receive(reply);
  EXPECT_EQ(game().player->name, "Neo");
  // The order counts: the window that asked for the change is told before the main screen gets the
  // new name.
  EXPECT_EQ(windows->calls, (Strings{"PlayerInfoUI.ReceiveChangeName()", "MainBtnUI.SetPlayerName(\"Neo\")"}));
  EXPECT_EQ(events, Strings{"ChangePlayerName(Neo)"});
}

TEST_F(PlayerTest, PingSetsTheClockOffset) {
  pb::PBPingResponse reply;
  // 1 << 41 needs more than 32 bits, so a time cut to an int on the way would fail the check.
  reply.set_system_time(int64_t{1} << 41);
  Receive(reply);
  auto& hub = core::CommonFunManager::Instance();
  EXPECT_EQ(hub.mSysTime, int64_t{1} << 41);
  // The offset is the server's time minus the local clock. The local clock runs on between the
  // handler and this line, so the comparison allows a difference of 1000.
  EXPECT_NEAR(double(hub.mTimeVal), double((int64_t{1} << 41) - hub.GetSelfNowTime(false)), 1000.0);
}

}  // namespace
}  // namespace handlers::testing
