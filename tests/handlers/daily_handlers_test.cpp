// Daily activities and gifts: one row per handler and per operation through the dispatcher, then
// the growth fund's one request per login and the entries the daily home reply keeps.
#include <gtest/gtest.h>

#include "handler_rows.h"
#include "proto/Activity.pb.h"
#include "proto/Shop.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;

void AddDaily(pb::PBDailyHomeResponse& m, int32_t aid, int32_t state) {
  auto* a = m.add_activities();
  a->set_aid(aid);
  a->set_state(state);
  a->set_name("活动" + std::to_string(aid));
}

std::function<void()> Operation(int32_t aid, std::vector<int32_t> param, int32_t rewardId = 1) {
  return Send<pb::PBActDailyOperationResponse>([=](auto& m) {
    m.set_aid(aid);
    for (int32_t p : param) m.add_param(p);
    m.add_info(77);
    AddEntry(m.mutable_reward(), rewardId, 10);
  });
}

class DailyTest : public HandlerTest {};
class DailyRows : public HandlerRows<DailyTest> {};

TEST_P(DailyRows, WritesAndCalls) { RunRow(); }

const RowCase kRows[] = {
    {.name = "DailyHome",
     .receive = Send<pb::PBDailyHomeResponse>([](auto& m) {
       AddDaily(m, 3, 0);
       AddDaily(m, 5, 1);
     }),
     .open = {"EverydayboonBaseUI"},
     .calls = {"EverydayboonBaseUI.ReceiveDailyHome()"},
     .requests = {"PBActDailyOperationRequest aid=5"},
     .check =
         [](data::GameData& g) {
           auto& daily = g.activityDailyInfo->DailyActivityInfodic;
           ASSERT_EQ(daily.size(), 2u);
           EXPECT_EQ(daily[3]->name, "活动3");
           EXPECT_EQ(daily[5]->state, 1);
           EXPECT_TRUE(g.RedStateDic[7]);
         }},
    {.name = "DailyHomeResult",
     .receive = Send<pb::PBDailyHomeResponse>([](auto& m) {
       m.set_result("未开放");
       AddDaily(m, 5, 1);
     }),
     .notes = {"未开放"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.activityDailyInfo->DailyActivityInfodic.empty()); }},
    {.name = "SigninParam",
     .receive = Operation(3, {}),
     .open = {"Everyday_SigninUI"},
     .calls = {"Everyday_SigninUI.ReceiveSigninParam()"}},
    {.name = "SigninDone",
     .receive = Operation(3, {0}),
     .open = {"Everyday_SigninUI"},
     .calls = {"Everyday_SigninUI.RecieveDoSignin()"},
     .awards = {{{501, 10}}}},
    {.name = "SigninReward",
     .receive = Operation(3, {1}, 2),
     .open = {"Everyday_SigninUI"},
     .calls = {"Everyday_SigninUI.ReceiveGetReward()"},
     .awards = {{{502, 10}}}},
    {.name = "SigninOtherParam", .receive = Operation(3, {2}), .open = {"Everyday_SigninUI"}, .awards = {{{501, 10}}}},
    {.name = "SigninClosed",
     .receive = Operation(3, {0}),
     .check = [](data::GameData& g) { EXPECT_EQ(g.activityDailyInfo->DailyActivityInfodic[3]->info->Get(0), 77); }},
    {.name = "LevelAwardDetail",
     .receive = Operation(9, {}),
     .open = {"LevelAwardUI"},
     .calls = {"LevelAwardUI.ShowAwardDetail()"}},
    {.name = "LevelAwardReward",
     .receive = Operation(9, {4}),
     .open = {"LevelAwardUI"},
     .calls = {"LevelAwardUI.ReceiveGetReward()"},
     .awards = {{{1, 10}}}},
    {.name = "EatChicken",
     .receive = Operation(4, {1}),
     .open = {"MainBtnUI", "Everyday_EatchickenUI"},
     .calls = {"MainBtnUI.ShowEatChickenBtn()", "MainBtnUI.receiveicon()", "Everyday_EatchickenUI.ReceiveChickenhome()"},
     .awards = {{{501, 10}}}},
    {.name = "EatChickenHome",
     .receive = Operation(4, {}),
     .open = {"Everyday_EatchickenUI"},
     .calls = {"Everyday_EatchickenUI.ReceiveChickenhome()"}},
    {.name = "GrowthFundBought",
     .receive = Operation(5, {-1}),
     .open = {"GrowUpMoneyUI"},
     .calls = {"GrowUpMoneyUI.ReceivePBActDailyOperationResponse(<PBActDailyOperationResponse>)"},
     .awards = {{{1, 10}}},
     .events = {"SendSDKEvent(gc_active1)"}},
    {.name = "GrowthFundBoughtWindowClosed", .receive = Operation(5, {-1}), .events = {"SendSDKEvent(gc_active1)"}},
    {.name = "GrowthFundWithoutParam", .receive = Operation(5, {}), .open = {"GrowUpMoneyUI"}},
    {.name = "UnlistedOperation",
     .receive = Operation(8, {1}),
     .open = {"EverydayboonBaseUI"},
     .check =
         [](data::GameData& g) {
           auto& entry = g.activityDailyInfo->DailyActivityInfodic[8];
           ASSERT_TRUE(entry);
           EXPECT_EQ(entry->aid, 0);
           EXPECT_EQ(entry->info->Get(0), 77);
         }},
    {.name = "OperationResult",
     .receive = Send<pb::PBActDailyOperationResponse>([](auto& m) {
       m.set_result("已签到");
       m.set_aid(3);
     }),
     .open = {"Everyday_SigninUI"},
     .notes = {"已签到"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.activityDailyInfo->DailyActivityInfodic.empty()); }},
    {.name = "OnlineGiftHome",
     .receive = Send<pb::PBOnlineGiftResponse>([](auto& m) {
       m.set_next(1000);
       m.set_step(2);
     }),
     .open = {"MainBtnUI", "OnlineRewardUI"},
     .calls = {"MainBtnUI.ShowOnlineGift()"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.onlineGiftinfo->step, 2); }},
    {.name = "OnlineGiftClaim",
     .receive = Send<pb::PBOnlineGiftResponse>([](auto& m) {
       m.set_type(1);
       AddEntry(m.mutable_rewards(), 1, 50);
     }),
     .open = {"MainBtnUI", "OnlineRewardUI"},
     .calls = {"MainBtnUI.ShowOnlineGift()", "OnlineRewardUI.ReceiveGetReward()"},
     .awards = {{{1, 50}}}},
    {.name = "OnlineGiftClaimWithoutRewards",
     .receive = Send<pb::PBOnlineGiftResponse>([](auto& m) {
       m.set_type(1);
       m.set_step(3);
     }),
     .open = {"MainBtnUI", "OnlineRewardUI"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.onlineGiftinfo->step, 3); }},
    {.name = "OnlineGiftResult",
     .receive = Send<pb::PBOnlineGiftResponse>([](auto& m) { m.set_result("时间未到"); }),
     .open = {"MainBtnUI"},
     .notes = {"时间未到"}},
    {.name = "NextDayGiftHome",
     .receive = Send<pb::PBNextDayGiftResponse>([](auto& m) { m.set_canget(5); }),
     .open = {"MainBtnUI"},
     .calls = {"MainBtnUI.ShowMorrowRewardBtn()"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.morrowRewardinfo->canGet, 5); }},
    {.name = "NextDayGiftClaim",
     .receive = Send<pb::PBNextDayGiftResponse>([](auto& m) {
       m.set_type(1);
       AddEntry(m.mutable_reward(), 2, 20);
     }),
     .open = {"MainBtnUI", "MorrowRewardUI"},
     .calls = {"MainBtnUI.ShowMorrowRewardBtn()"},
     .closed = {"MorrowRewardUI"},
     .awards = {{{2, 20}}}},
    {.name = "NextDayGiftFailsSilently",
     .receive = Send<pb::PBNextDayGiftResponse>([](auto& m) {
       m.set_result("明日再来");
       m.set_canget(5);
     }),
     .open = {"MainBtnUI"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.morrowRewardinfo->canGet, 0); }},
    {.name = "BuyBackHome",
     .receive = Send<pb::PBBuyBackResponse>([](auto& m) { AddEntry(m.mutable_infos(), 1, 3); }),
     .open = {"Everyday_BuybackUI"},
     .calls = {"Everyday_BuybackUI.RecieveBuybackhome(<PBBuyBackResponse>)"}},
    {.name = "BuyBack",
     .receive = Send<pb::PBBuyBackResponse>([](auto& m) {
       m.set_type(1);
       AddEntry(m.mutable_back(), 1002, 500);
     }),
     .open = {"Everyday_BuybackUI", "EverydayboonBaseUI"},
     .calls = {"Everyday_BuybackUI.ReceiveBuyback(<PBBuyBackResponse>)", "EverydayboonBaseUI.refreshDiamondnum()"},
     .awards = {{{1002, 500}}}},
    {.name = "BuyBackStoredWithItsWindowClosed",
     .receive = Send<pb::PBBuyBackResponse>([](auto& m) {
       m.set_type(1);
       AddEntry(m.mutable_infos(), 1, 3);
       AddEntry(m.mutable_back(), 1002, 500);
     }),
     .open = {"EverydayboonBaseUI"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.buybackinfos->size(), 1); }},
    {.name = "BuyBackResult",
     .receive = Send<pb::PBBuyBackResponse>([](auto& m) {
       m.set_result("钻石不足");
       AddEntry(m.mutable_infos(), 1, 3);
     }),
     .open = {"Everyday_BuybackUI"},
     .notes = {"钻石不足"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.buybackinfos->size(), 0); }},
    {.name = "GiftCode",
     .receive = Send<pb::PBGiftCodeResponse>([](auto& m) { m.set_type(1); }),
     .open = {"GiftKeyUI"},
     .calls = {"GiftKeyUI.ReceivePBGiftCodeResponse(<PBGiftCodeResponse>)"}},
    {.name = "GiftCodeResult",
     .receive = Send<pb::PBGiftCodeResponse>([](auto& m) { m.set_result("兑换码无效"); }),
     .open = {"GiftKeyUI"},
     .notes = {"兑换码无效"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, DailyRows, ::testing::ValuesIn(kRows), RowName);

TEST_F(DailyTest, GrowthFundIsAskedForOncePerLoginAndKeepsItsData) {
  pb::PBDailyHomeResponse home;
  AddDaily(home, 5, 0);
  AddDaily(home, 9, 0);
  Receive(home);
  EXPECT_EQ(requests->sent, Strings{"PBActDailyOperationRequest aid=5"});

  pb::PBActDailyOperationResponse fund;
  fund.set_aid(5);
  fund.add_info(3);
  Receive(fund);
  pb::PBActDailyOperationResponse level;
  level.set_aid(9);
  level.add_info(4);
  Receive(level);

  home.mutable_activities(0)->set_state(1);
  home.mutable_activities(0)->set_name("改名");
  Receive(home);
  EXPECT_EQ(requests->sent.size(), 1u);
  auto& daily = game().activityDailyInfo->DailyActivityInfodic;
  EXPECT_EQ(daily[5]->info->Get(0), 3);  // kept, and only its state follows
  EXPECT_EQ(daily[5]->state, 1);
  EXPECT_EQ(daily[5]->name, "活动5");
  EXPECT_EQ(daily[9]->info->size(), 0);  // made new
}

TEST_F(DailyTest, DailyHomeKeepsUnlistedEntriesAndNeverClearsTheRedPoint) {
  game().RedStateDic[7] = true;
  pb::PBDailyHomeResponse home;
  AddDaily(home, 3, 0);
  Receive(home);
  pb::PBDailyHomeResponse other;
  AddDaily(other, 9, 0);
  Receive(other);
  EXPECT_TRUE(game().RedStateDic[7]);
  EXPECT_EQ(game().activityDailyInfo->DailyActivityInfodic.size(), 2u);
}

TEST_F(DailyTest, SigninRewriteChangesTheRepliesOwnEntriesWhileTheLevelAwardKeepsThem) {
  windows->Set("Everyday_SigninUI", State::Open);
  windows->Set("LevelAwardUI", State::Open);
  Operation(3, {0}, 1)();
  Operation(9, {0}, 1)();
  EXPECT_EQ(windows->awards, (Awards{{{501, 10}}, {{1, 10}}}));
}

TEST_F(DailyTest, EatChickenSkipsTheMainScreenUntilItsOpenStateIsSet) {
  windows->Set("MainBtnUI", State::Open);
  windows->openStateUnset.insert("MainBtnUI");
  Operation(4, {1})();
  EXPECT_TRUE(windows->calls.empty());
  EXPECT_TRUE(windows->awards.empty());
}

TEST_F(DailyTest, ClaimedNextDayGiftRunsBackNavigationFromItsWindow) {
  windows->Set("MorrowRewardUI", State::Open);
  pb::PBNextDayGiftResponse reply;
  reply.set_type(1);
  Receive(reply);
  EXPECT_EQ(windows->closed, Strings{"MorrowRewardUI"});
  EXPECT_EQ(windows->records, Strings{"MorrowRewardUI"});
  EXPECT_TRUE(windows->awards.empty());
}

}  // namespace
}  // namespace handlers::testing
