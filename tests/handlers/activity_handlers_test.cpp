// The activity hub and the activities with replies of their own: one row per handler, per
// purchase type and per result case through the dispatcher, then the hub's choices (the default
// activity, what survives a new list, the role keys and the first-pay request).
#include <gtest/gtest.h>

#include "handler_rows.h"
#include "proto/Activity.pb.h"
#include "proto/Item.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;

// Feeds server replies for activities through the dispatcher and checks the stored game data, the
// calls made into windows, the rewards shown and the notes. Most cases are rows of kRows: a row
// sets up data, names the open windows, sends a reply and states what must follow. The purchase
// rows come from Purchase, which relies on StoreActivity and Buy using the same key, 7_1. The
// tests after the table vary one choice, the default activity, through DefaultCase, or send
// replies where the result depends on what an earlier one stored.
pb::PBActivityInfo* AddActivity(pb::PBActivityHomeResponse& m, int32_t aid, int32_t plan, int32_t type,
                                int32_t priority = 50, int32_t state = 0) {
  auto* a = m.add_activities();
  a->set_aid(aid);
  a->set_plan(plan);
  a->set_type(type);
  a->set_priority(priority);
  a->set_state(state);
  return a;
}

// A stored activity of `type` under aid 7, plan 1, with achievement grids 1, 2 and 2.
void StoreActivity(data::GameData& g, int32_t type) {
  auto a = std::make_shared<data::ActivityInfo>();
  a->aid = 7;
  a->plan = 1;
  a->type = type;
  // Two entries share grid 2, so a purchase of that grid shows whether one or both get marked.
  for (int grid : {1, 2, 2}) a->achieve->Add()->set_grid(grid);
  g.activityinfo->allActivityInfodic["7_1"] = a;
}

// Returns a function that sends the reply when called, which lets a row hold it until its turn.
// [=] copies both arguments, as they are gone by then. Aid and plan match StoreActivity, and
// withReward adds 100 of item 1.
std::function<void()> Buy(int32_t grid = 2, bool withReward = true) {
  return Send<pb::PBActivityBuyResponse>([=](auto& m) {
    m.set_aid(7);
    m.set_plan(1);
    m.set_grid(grid);
    if (withReward) AddEntry(m.mutable_receives(), 1, 100);
  });
}

class ActivityTest : public HandlerTest {
 protected:
};

class ActivityRows : public HandlerRows<ActivityTest> {};

TEST_P(ActivityRows, WritesAndCalls) { RunRow(); }

// The purchase row of an activity type: what is bought, and the windows told.
RowCase Purchase(const char* name, int32_t type, Strings open, Strings calls, Strings closed = {},
                 std::function<void(data::GameData&)> check = nullptr) {
  // Every row made here stores an activity of the type first, sends the default purchase of grid 2
  // and expects 100 of item 1 to be shown. The type decides which windows are told: with both pay
  // windows open, type 2 reaches CountpayUI and then EverydaypayUI, while type 22 reaches
  // EverydaypayUI alone. The closed list names windows the purchase must shut, as
  // Pack_ChooseOnePropUI for type 1.
  return {.name = name,
          .receive = Buy(),
          .open = std::move(open),
          .calls = std::move(calls),
          .closed = std::move(closed),
          .awards = {{{1, 100}}},
          .before = [type](data::GameData& g) { StoreActivity(g, type); },
          .check = std::move(check)};
}

// Defined ahead of kRows, which copies it while the file's constants are initialized in order.
// With stored grids 1, 2, 2 and a purchase of grid 2, index 1 is the first match and gets 1; index
// 2 has the same grid and must stay 0.
const auto kSecondGridClaimed = [](data::GameData& g) {
  auto& achieve = *g.activityinfo->allActivityInfodic["7_1"]->achieve;
  EXPECT_EQ(achieve.Get(0).receive(), 0);
  EXPECT_EQ(achieve.Get(1).receive(), 1);
  EXPECT_EQ(achieve.Get(2).receive(), 0);  // the first match only
};

// Designated initializers leave unnamed fields at their defaults, so a row names just what matters
// to it. A row with an open window and no calls pins down that the window isn't told. Some rows
// open two windows to fix which one takes the reply: with ShowBoxModelUI and Activity_RareHeroUI
// both open, the rare hero reply goes to ShowBoxModelUI.
const RowCase kRows[] = {
    {.name = "Home",
     .receive = Send<pb::PBActivityHomeResponse>([](auto& m) {
       m.set_startday(3);
       // Priority 20 is below the 60 of the other entry, so 7_1 becomes the default activity. Its
       // state of 1 sets red state 20; HomeWithoutFirstPay sends the same type with state 0 and
       // expects it unset.
       AddActivity(m, 7, 1, 0, 20, 1);
       // Type 16 supplies the first-pay key. The row lists no request although the offer is there,
       // since ActivitiesShowUI is open; the next row has just MainBtnUI open and expects one.
       AddActivity(m, 16, 1, 16, 60);
     }),
     .open = {"ActivitiesShowUI", "MainBtnUI"},
     .calls = {"ActivitiesShowUI.ReceiveActivitiesHome()"},
     
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.activityinfo->startDay, 3);
           EXPECT_EQ(g.activityinfo->allActivityInfodic.size(), 2u);
           EXPECT_EQ(g.activityopenid, "7_1");
           EXPECT_EQ(g.IsFirstPayID, "16_1");
           EXPECT_TRUE(g.RedStateDic[20]);  // the reply's own claimable flag
           EXPECT_TRUE(g.ActivitiesCountFlag);
         }},
    {.name = "HomeAsksForTheFirstPayOffer",
     .receive = Send<pb::PBActivityHomeResponse>([](auto& m) { AddActivity(m, 16, 2, 16); }),
     .open = {"MainBtnUI"},
     .requests = {"PBFirstPayRequest type=0 aid=16 plan=2"}},
    {.name = "HomeWithoutFirstPay",
     .receive = Send<pb::PBActivityHomeResponse>([](auto& m) { AddActivity(m, 7, 1, 0); }),
     .open = {"MainBtnUI"},
     .calls = {"MainBtnUI.SetPayBtnFalse()"},
     
     .check = [](data::GameData& g) { EXPECT_FALSE(g.RedStateDic[20]); }},
    {.name = "HomeResult",
     .receive = Send<pb::PBActivityHomeResponse>([](auto& m) {
       // A reply with a result text is a refusal: the text is shown as a note and the entry below
       // must not be stored.
       m.set_result("活动未开放");
       AddActivity(m, 7, 1, 0);
     }),
     .open = {"ActivitiesShowUI"},
     .notes = {"活动未开放"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.activityinfo->allActivityInfodic.empty()); }},
    {.name = "Progress",
     .receive = Send<pb::PBAchieveActivityResponse>([](auto& m) {
       m.set_aid(7);
       m.set_plan(1);
       m.set_value(-5);
       // The reply's list replaces the stored one: three entries with grids 1, 2, 2 become the
       // single grid 4.
       m.add_achieve()->set_grid(4);
       m.add_exchange()->set_grid(8);
     }),
     .open = {"ActivitiesSevenLoginUI", "7dayspayUI", "EverydaycostUI", "YunZhongZiUI", "ActivitiesEverydayPurchasing"},
     .calls = {"ActivitiesSevenLoginUI.ReceiveHome()", "7dayspayUI.HomeResponse()", "EverydaycostUI.ShowDetailPrefab()",
               "YunZhongZiUI.ReceivePBAchieveActivityResponse(<PBAchieveActivityResponse>)",
               "ActivitiesEverydayPurchasing.ReciveResponse(<PBAchieveActivityResponse>)"},
     .before = [](data::GameData& g) { StoreActivity(g, 0); },
     .check =
         [](data::GameData& g) {
           auto& a = *g.activityinfo->allActivityInfodic["7_1"];
           EXPECT_EQ(a.value, -5);
           ASSERT_EQ(a.achieve->size(), 1);
           EXPECT_EQ(a.achieve->Get(0).grid(), 4);
           EXPECT_EQ(a.exchange->Get(0).grid(), 8);
         }},
    {.name = "ProgressOfAnUnknownActivity",
     .receive = Send<pb::PBAchieveActivityResponse>([](auto& m) {
       // Key 8_1 isn't stored. The reply must neither add it nor reach the open window, so the map
       // keeps its one entry.
       m.set_aid(8);
       m.set_plan(1);
       m.set_value(5);
     }),
     .open = {"ActivitiesSevenLoginUI"},
     .before = [](data::GameData& g) { StoreActivity(g, 0); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.activityinfo->allActivityInfodic.size(), 1u); }},
    {.name = "ProgressResult",
     .receive = Send<pb::PBAchieveActivityResponse>([](auto& m) { m.set_result("活动已结束"); }),
     .open = {"ActivitiesSevenLoginUI"},
     .notes = {"活动已结束"}},
    Purchase("BuySevenLogin", 0, {"ActivitiesSevenLoginUI"}, {"ActivitiesSevenLoginUI.ReceiveGetReward()"}, {},
             kSecondGridClaimed),
    Purchase("BuyPell", 19, {"ActivitiesPellUI"}, {"ActivitiesPellUI.ReceiveGetReward()"}, {}, kSecondGridClaimed),
    Purchase("BuyDungeonChallenge", 4, {"ChallengeDungeonUI"},
             {"ChallengeDungeonUI.ReceivePBActivityBuyResponse(<PBActivityBuyResponse>)"}, {}, kSecondGridClaimed),
    Purchase("BuyTotalPay", 2, {"EverydaypayUI", "CountpayUI"},
             {"CountpayUI.ReceivePBActivityBuyResponse()", "EverydaypayUI.ReceivePBActivityBuyResponse()"}),
    Purchase("BuySevenPay", 5, {"7dayspayUI"}, {"7dayspayUI.ReceivePBActivityBuyResponse()"}),
    Purchase("BuyDailyPay", 22, {"EverydaypayUI", "CountpayUI"}, {"EverydaypayUI.ReceivePBActivityBuyResponse()"}),
    Purchase("BuyExchange", 25, {"TimelimitExChangeUI"},
             {"TimelimitExChangeUI.ReceivePBActivityBuyResponse(<PBActivityBuyResponse>)"}),
    Purchase("BuyGod", 23, {"YunZhongZiUI"}, {"YunZhongZiUI.ReceivePBActivityBuyResponse()"}),
    Purchase("BuySinglePay", 1, {"EverydaySinglePayUI", "Pack_ChooseOnePropUI"},
             {"EverydaySinglePayUI.ReceivePBActivityBuyResponse()"}, {"Pack_ChooseOnePropUI"}),
    Purchase("BuyDailyLimit", 28, {"ActivitiesEverydayPurchasing"}, {}),
    Purchase("BuyScoreGiftBeforeAnyScoreReply", 24, {"ActivitiesIntegralGiftUI"},
             {"ActivitiesIntegralGiftUI.ReceivePBActivityBuyResponse()"}),
    {.name = "BuyWithoutRewardStillMarks",
     .receive = Buy(2, false),
     .open = {"ActivitiesSevenLoginUI"},
     .calls = {"ActivitiesSevenLoginUI.ReceiveGetReward()"},
     .before = [](data::GameData& g) { StoreActivity(g, 0); },
     .check = kSecondGridClaimed},
    {.name = "BuyInAnUnknownActivityShowsOnlyTheRewards",
     .receive = Buy(),
     .open = {"ActivitiesSevenLoginUI"},
     .awards = {{{1, 100}}}},
    {.name = "BuyResult",
     .receive = Send<pb::PBActivityBuyResponse>([](auto& m) { m.set_result("已购买"); }),
     .open = {"ActivitiesSevenLoginUI"},
     .notes = {"已购买"}},
    // ---- activities with replies of their own ----
    {.name = "TreasuryHome",
     .receive = Send<pb::PBHongJunBoxResponse>([](auto& m) {
       m.set_aid(7);
       m.set_plan(1);
       // The count lands in the activity's value, negative included. The type stays at its default
       // of 0, which is what makes this a home reply rather than a draw.
       m.set_count(-3);
       AddEntry(m.mutable_shows(), 10001, 1);
       AddEntry(m.mutable_shows(), 10002, 1);
     }),
     .open = {"ActivitiesHongjunTreasuryUI"},
     .calls = {"ActivitiesHongjunTreasuryUI.ReceiveHome([<IntIntEntry> <IntIntEntry>])"},
     .before = [](data::GameData& g) { StoreActivity(g, 13); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.activityinfo->allActivityInfodic["7_1"]->value, -3); }},
    {.name = "TreasuryDrawMerges",
     .receive = Send<pb::PBHongJunBoxResponse>([](auto& m) {
       m.set_type(1);
       // Item 10001 comes twice, 1 and 2, and is merged to 3 at the place where it first appeared,
       // before item 1. The window and the reward display get the same merged list.
       AddEntry(m.mutable_reward(), 10001, 1);
       AddEntry(m.mutable_reward(), 1, 50);
       AddEntry(m.mutable_reward(), 10001, 2);
     }),
     .open = {"ActivitiesHongjunTreasuryUI"},
     .calls = {"ActivitiesHongjunTreasuryUI.ReceiveGetReward([10001:3 1:50])"},
     .awards = {{{10001, 3}, {1, 50}}}},
    {.name = "TreasuryDrawWithoutReward",
     .receive = Send<pb::PBHongJunBoxResponse>([](auto& m) { m.set_type(1); }),
     .open = {"ActivitiesHongjunTreasuryUI"},
     .calls = {"ActivitiesHongjunTreasuryUI.ReceiveGetReward([])"}},
    {.name = "TreasuryOtherType",
     .receive = Send<pb::PBHongJunBoxResponse>([](auto& m) {
       // A type that is neither 0 nor 1 calls no window and shows no reward here, yet the count of
       // 9 is still written to the stored activity.
       m.set_type(2);
       m.set_aid(7);
       m.set_plan(1);
       m.set_count(9);
     }),
     .open = {"ActivitiesHongjunTreasuryUI"},
     .before = [](data::GameData& g) { StoreActivity(g, 13); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.activityinfo->allActivityInfodic["7_1"]->value, 9); }},
    {.name = "TreasuryResult",
     .receive = Send<pb::PBHongJunBoxResponse>([](auto& m) { m.set_result("次数不足"); }),
     .open = {"ActivitiesHongjunTreasuryUI"},
     .notes = {"次数不足"}},
    {.name = "MagicBox",
     .receive = Send<pb::PBMagicBoxResponse>([](auto& m) {
       // The count goes to the activity that aid and plan name. The next row leaves both out:
       // nothing is stored, but the window is called all the same.
       m.set_aid(7);
       m.set_plan(1);
       m.set_count(12);
     }),
     .open = {"MagicBoxUI"},
     .calls = {"MagicBoxUI.ReceivePBMagicBoxResponse(<PBMagicBoxResponse>)"},
     .before = [](data::GameData& g) { StoreActivity(g, 14); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.activityinfo->allActivityInfodic["7_1"]->value, 12); }},
    {.name = "MagicBoxOfAnUnknownActivity",
     .receive = Send<pb::PBMagicBoxResponse>([](auto& m) { m.set_count(12); }),
     .open = {"MagicBoxUI"},
     .calls = {"MagicBoxUI.ReceivePBMagicBoxResponse(<PBMagicBoxResponse>)"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.activityinfo->allActivityInfodic.empty()); }},
    {.name = "MagicBoxResult",
     .receive = Send<pb::PBMagicBoxResponse>([](auto& m) { m.set_result("次数不足"); }),
     .open = {"MagicBoxUI"},
     .notes = {"次数不足"}},
    {.name = "Exchange",
     .receive = Send<pb::PBExchangeActivityResponse>([](auto& m) {
       m.set_aid(7);
       m.set_plan(1);
       m.set_type(3);
       m.add_items()->set_grid(1);
       m.add_items()->set_grid(2);
     }),
     .open = {"TimelimitExChangeUI"},
     .calls = {"TimelimitExChangeUI.ShowTab(&items[<PBExchangeItem> <PBExchangeItem>])"},
     .before = [](data::GameData& g) { StoreActivity(g, 25); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.activityinfo->allActivityInfodic["7_1"]->exchange->size(), 2); }},
    {.name = "ExchangeResult",
     .receive = Send<pb::PBExchangeActivityResponse>([](auto& m) { m.set_result("兑换失败"); }),
     .open = {"TimelimitExChangeUI"},
     .notes = {"兑换失败"}},
    {.name = "ScoreGift",
     .receive = Send<pb::PBScoreActivityResponse>([](auto& m) {
       m.set_score(40);
       m.add_segs()->add_items()->set_grid(3);
       m.add_task()->set_grid(1);
     }),
     .open = {"ActivitiesIntegralGiftUI"},
     .calls = {"ActivitiesIntegralGiftUI.ReceiveHomeInfo()"},
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.IntegralGiftinfo->score, 40);
           EXPECT_EQ(g.IntegralGiftinfo->segs->size(), 1);
           EXPECT_EQ(g.IntegralGiftinfo->task->size(), 1);
         }},
    {.name = "ScoreGiftResult",
     .receive = Send<pb::PBScoreActivityResponse>([](auto& m) {
       // The score travels with the refusal so that the check can tell it is ignored: the stored
       // score must stay 0.
       m.set_result("活动未开启");
       m.set_score(40);
     }),
     .notes = {"活动未开启"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.IntegralGiftinfo->score, 0); }},
    {.name = "RareHeroToTheDrawShow",
     .receive = Send<pb::PBRareHeroHomeResponse>(),
     .open = {"ShowBoxModelUI", "Activity_RareHeroUI"},
     .calls = {"ShowBoxModelUI.RareHeroReceive(<PBRareHeroHomeResponse>)"}},
    {.name = "RareHeroToItsWindow",
     .receive = Send<pb::PBRareHeroHomeResponse>(),
     .open = {"Activity_RareHeroUI"},
     .calls = {"Activity_RareHeroUI.RefreshInfo(<PBRareHeroHomeResponse>)"}},
    {.name = "RareHeroResult",
     .receive = Send<pb::PBRareHeroHomeResponse>([](auto& m) { m.set_result("活动已结束"); }),
     .open = {"Activity_RareHeroUI"},
     .notes = {"活动已结束"}},
    {.name = "Dial",
     .receive = Send<pb::PBRotaryTableResponse>(),
     .open = {"DialActivityUI"},
     .calls = {"DialActivityUI.RefreshInfo(<PBRotaryTableResponse>)"}},
    {.name = "DialResult",
     .receive = Send<pb::PBRotaryTableResponse>([](auto& m) { m.set_result("积分不足"); }),
     .open = {"DialActivityUI"},
     .notes = {"积分不足"}},
    {.name = "RedPacketTaken",
     .receive = Send<pb::PBRedPackageResponse>([](auto& m) { m.set_type(1); }),
     .open = {"RedpacketUI"},
     .calls = {"RedpacketUI.ReciveGetRedPacket(<PBRedPackageResponse>)"}},
    {.name = "RedPacketReceived",
     .receive = Send<pb::PBRedPackageResponse>([](auto& m) { m.set_type(2); }),
     .open = {"RedpacketUI"},
     .calls = {"RedpacketUI.RedpackRecive(<PBRedPackageResponse>)"}},
    {.name = "RedPacketOtherType",
     .receive = Send<pb::PBRedPackageResponse>([](auto& m) { m.set_type(3); }),
     .open = {"RedpacketUI"}},
    {.name = "RedPacketResult",
     .receive = Send<pb::PBRedPackageResponse>([](auto& m) { m.set_result("红包已抢完"); }),
     .open = {"RedpacketUI"},
     .notes = {"红包已抢完"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ActivityRows, ::testing::ValuesIn(kRows), RowName);

// ---- the hub's choices ----

struct DefaultCase {
  const char* name;
  std::vector<std::tuple<int32_t, int32_t>> activities;  // (aid, priority), plan 1
  std::string stored;                                    // activityopenid before the reply
  std::string expected;
};

class DefaultActivity : public ActivityTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultActivity, SmallestPriorityLastAmongEquals) {
  const DefaultCase& c = GetParam();
  game().activityopenid = c.stored;
  pb::PBActivityHomeResponse home;
  for (auto [aid, priority] : c.activities) AddActivity(home, aid, 1, 3, priority);
  Receive(home);
  EXPECT_EQ(game().activityopenid, c.expected);
}

// The lowest priority up to and including 100 wins, and a later entry beats an earlier one of
// equal priority. A stored key found in the list stays whatever its priority, as 1_1 with 101
// does; one that isn't found is dropped, as 9_1 is. In RepeatedKeyKeepsItsPlace aid 1 ends with
// priority 10 but still sits before aid 2, so the tie goes to 2_1; in RepeatedKey its last
// priority, 5, wins outright.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultActivity,
    ::testing::Values(DefaultCase{"Smallest", {{1, 30}, {2, 10}, {3, 20}}, "", "2_1"},
                      DefaultCase{"LastOfEquals", {{1, 10}, {2, 10}, {3, 20}}, "", "2_1"},
                      DefaultCase{"BoundIncluded", {{1, 100}}, "", "1_1"},
                      DefaultCase{"AllAboveTheBound", {{1, 101}, {2, 200}}, "9_1", ""},
                      DefaultCase{"StoredKeyStays", {{1, 101}, {2, 10}}, "1_1", "1_1"},
                      // a key repeated later keeps its first place but its last record
                      DefaultCase{"RepeatedKey", {{1, 10}, {2, 10}, {1, 5}}, "", "1_1"},
                      DefaultCase{"RepeatedKeyKeepsItsPlace", {{1, 50}, {2, 10}, {1, 10}}, "", "2_1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivityTest, NewListKeepsLooksAndMagicBoxCountersOnly) {
  pb::PBActivityHomeResponse home;
  AddActivity(home, 1, 1, 14);
  AddActivity(home, 2, 1, 13);
  Receive(home);
  // Bound once and read again after the second reply, so the handler has to refill this map in
  // place; a new activityinfo would leave the reference behind.
  auto& all = game().activityinfo->allActivityInfodic;
  for (auto& [key, a] : all) {
    a->value = 40;
    a->islook = true;
  }
  pb::PBActivityHomeResponse next;
  AddActivity(next, 1, 1, 14);
  AddActivity(next, 2, 1, 13);
  AddActivity(next, 3, 1, 13);
  Receive(next);
  EXPECT_EQ(all["1_1"]->value, 40);
  // Type 14 keeps its counter of 40 under the same key, while type 13 starts again from 0. The
  // look mark survives for both, and 3_1, new to the list, starts without it.
  EXPECT_EQ(all["2_1"]->value, 0);
  EXPECT_TRUE(all["1_1"]->islook && all["2_1"]->islook);
  EXPECT_FALSE(all["3_1"]->islook);
}

TEST_F(ActivityTest, EmptyListKeepsTheStoredOnesAndTheRedPoint) {
  pb::PBActivityHomeResponse home;
  AddActivity(home, 1, 1, 3, 10, 1);
  Receive(home);
  EXPECT_TRUE(game().RedStateDic[20]);
  // Drops what the first reply raised, so the check for no events below speaks for the second
  // reply alone.
  events.clear();
  game().activityopenid = "1_1";
  pb::PBActivityHomeResponse empty;
  empty.set_startday(4);
  Receive(empty);
  EXPECT_FALSE(game().ActivitiesCountFlag);
  EXPECT_EQ(game().activityinfo->allActivityInfodic.size(), 1u);
  EXPECT_EQ(game().activityinfo->startDay, 4);
  EXPECT_TRUE(game().RedStateDic[20]);
  EXPECT_EQ(game().activityopenid, "1_1");
  EXPECT_TRUE(events.empty());  // the red-point rule is not asked
  // The kept activity 1_1 has priority 10 and would qualify, but an empty list chooses no default:
  // a key that isn't stored is cleared to an empty string.
  game().activityopenid = "5_5";
  Receive(empty);
  EXPECT_EQ(game().activityopenid, "");
}

TEST_F(ActivityTest, CountedTypesRaiseTheRedPointWithoutAClaimableEntry) {
  pb::PBActivityHomeResponse home;
  // State is 0, so the red state can't come from a claimable entry; type 0 with the same state
  // leaves it unset in HomeWithoutFirstPay.
  AddActivity(home, 1, 1, 3);  // a spending activity not yet looked at
  Receive(home);
  EXPECT_TRUE(game().RedStateDic[20]);
}

TEST_F(ActivityTest, RoleKeysFollowTheirTypesAndOutliveTheirActivity) {
  pb::PBActivityHomeResponse home;
  AddActivity(home, 12, 1, 12)->set_postericon("poster_12");
  AddActivity(home, 16, 1, 16);
  AddActivity(home, 26, 1, 26);
  AddActivity(home, 27, 1, 27);
  AddActivity(home, 28, 1, 28);
  windows->Set("ActivitiesShowUI", State::Open);
  Receive(home);
  EXPECT_TRUE(game().HeroIsActive);
  EXPECT_EQ(game().HeroIcon, "poster_12");
  EXPECT_EQ((Strings{game().IsRareHeroID, game().IsFirstPayID, game().IsLimitGift, game().IsHitMiceID,
                     game().IsLimitPurchasing}),
            (Strings{"12_1", "16_1", "26_1", "27_1", "28_1"}));
  EXPECT_TRUE(requests->sent.empty());  // the activity window is open

  windows->Set("MainBtnUI", State::Open);
  windows->calls.clear();
  pb::PBActivityHomeResponse next;
  AddActivity(next, 1, 1, 3);
  Receive(next);
  // The keys stay although their activities are gone. The pay button follows the new list instead:
  // without a type 16 entry it is switched off while IsFirstPayID still holds 16_1.
  EXPECT_EQ(game().IsFirstPayID, "16_1");
  EXPECT_TRUE(game().HeroIsActive);
  EXPECT_EQ(windows->calls, (Strings{"ActivitiesShowUI.ReceiveActivitiesHome()", "MainBtnUI.SetPayBtnFalse()"}));
}

TEST_F(ActivityTest, ScoreGiftPurchaseMarksEveryMatchingItemOfEverySegment) {
  pb::PBScoreActivityResponse score;
  for (int s = 0; s < 2; ++s) {
    auto* seg = score.add_segs();
    for (int grid : {3, 4, 3}) seg->add_items()->set_grid(grid);
  }
  Receive(score);
  // The purchase is looked up by 7_1, and its type of 24 is what leads to the score segments
  // filled above; without this record the purchase would show its rewards and mark nothing.
  StoreActivity(game(), 24);
  Buy(3)();
  // Grid 3 occurs twice in each of the two segments, so four items turn to 1 and the two with grid
  // 4 stay 0. Achievements differ: there the first match alone is marked.
  for (const auto& seg : *game().IntegralGiftinfo->segs)
    for (const auto& item : seg.items()) EXPECT_EQ(item.status(), item.grid() == 3 ? 1 : 0);
}

}  // namespace
}  // namespace handlers::testing
