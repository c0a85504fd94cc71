// The shortage prompts and their message boxes, the encouragement request through the real
// sender, the guild badge and checks, reward and cost lines, from a real Lua state.
#include <gtest/gtest.h>

#include "net/senders/message_send.h"
#include "query_fixture.h"
#include "testing/message_text.h"
#include "testing/request_tap.h"
#include "testing/window_recorder.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;
using Strings = std::vector<std::string>;

// Drives the prompts a player sees when something is short or gained, with the window layer and
// the request sender replaced by recorders. SetUp routes window calls into log and outgoing
// messages into sent, while the set named open decides which windows count as open. A test then
// runs a query from Lua, plays the player's choice by calling a message box's callback, and
// compares the recorded steps in order.
constexpr int32_t kCancel = 1;
constexpr int32_t kConfirm = 2;

class PromptTest : public testing::QueryTest {
 protected:
  void SetUp() override {
    QueryTest::SetUp();
    // The word list picks the kinds of window calls that are written to log, so the tests can
    // compare whole logs.
    windows = testing_support::WindowRecorder::Install(log, "open close call note");
    // Looked up on each question, so assigning the set in the middle of a test changes the answer
    // at once.
    windows->isOpen = [this](const std::string& name) { return open.count(name) != 0; };
    testing_support::TapRequests([this](const google::protobuf::Message& m) {
      sent.push_back(testing_text::MessageText(m));
    });
    Load<ConfigText>({Make<ConfigText>([](auto& r) { r.id = 10007; r.text = config::Text("diamonds short"); }),
                      Make<ConfigText>([](auto& r) { r.id = 6004; r.text = config::Text("coins short"); }),
                      Make<ConfigText>([](auto& r) { r.id = 21001; r.text = config::Text("no encouragement"); })});
    // Diamonds are at index 1 and coins at index 2, hence the size of 3.
    player().money->Resize(3, 0);
    player().money->Set(1, 5);
    player().money->Set(2, 50);
  }
  void TearDown() override {
    // The callbacks installed in SetUp capture this fixture, so the global ports let go of them
    // before it is destroyed.
    net::SenderPort::Install(nullptr);
    data::WindowPort::Reset();
    QueryTest::TearDown();
  }

  Strings log, sent;
  std::set<std::string> open;
  std::shared_ptr<testing_support::WindowRecorder> windows;
};

TEST_F(PromptTest, EnoughCurrencyShowsNothingAndAShortageOffersThePurchaseWindow) {
  // Exactly the amount held is enough: 5 diamonds and 50 coins. One more of either is a shortage.
  EXPECT_EQ(Eval("r = tostring(Database.DiamondCanBuy(5)) .. tostring(Database.CoinCanBuy(50))"), "truetrue");
  EXPECT_TRUE(windows->boxes.empty());
  EXPECT_EQ(Eval("r = Database.DiamondCanBuy(6)"), "false");
  ASSERT_EQ(windows->boxes.size(), 1u);
  EXPECT_EQ(windows->boxes[0].style, data::MsgBoxStyle::CHECK);
  EXPECT_EQ(windows->boxes[0].content, "diamonds short");
  windows->boxes[0].callback(kCancel);
  EXPECT_TRUE(log.empty());  // closing or cancelling opens nothing

  struct Case {
    const char* name;
    std::set<std::string> open;
    Strings log;
  };
  // Each path ends with the VIP window; what is open decides what happens before it. The chapter
  // panel gets a call and stays, the detail window is closed itself, and with the compose window
  // not even the top window is closed.
  const Case cases[] = {
      {"ChapterPanelLeftOpen", {"DungeonUI_ChapterInfoPanel"},
       {"call DungeonUI_ChapterInfoPanel.SetModel", "close TopUI", "open VIPUI", "call VIPUI.ShowUI 0"}},
      {"DetailClosedFirst", {"jipinxinxiUI"}, {"close jipinxinxiUI", "close TopUI", "open VIPUI", "call VIPUI.ShowUI 0"}},
      {"ComposeKeepsTheTop", {"GemUI_ComposeUI"}, {"open VIPUI", "call VIPUI.ShowUI 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    windows->boxes.clear();
    open = c.open;
    windows->topWindow = "TopUI";
    // Reset to a value the code under test does not write here, so the 0 checked below must come
    // from this confirmation and not from the case before.
    game().VipTabNum = -1;
    ASSERT_EQ(Eval("r = Database.DiamondCanBuy(100)"), "false");
    ASSERT_EQ(windows->boxes.size(), 1u);
    windows->boxes[0].callback(kConfirm);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(game().VipTabNum, 0);
  }

  log.clear();
  windows->boxes.clear();
  EXPECT_EQ(Eval("r = Database.CoinCanBuy(51)"), "false");
  ASSERT_EQ(windows->boxes.size(), 1u);
  EXPECT_EQ(windows->boxes[0].content, "coins short");
  windows->boxes[0].callback(kConfirm);
  EXPECT_EQ(log, Strings{"open BuyCoinUI"});
  // The coin path picks tab 1 where the diamond path left 0, even though it opens another window.
  EXPECT_EQ(game().VipTabNum, 1);
}

TEST_F(PromptTest, EncouragementGoesOutOnlyWithItsItem) {
  ASSERT_EQ(Eval("Database.SendGuwuTry(3) r = 0"), "0");
  EXPECT_TRUE(sent.empty());
  // Without the item the player gets the text of row 21001 and no request is made.
  EXPECT_EQ(log, Strings{"note no encouragement"});
  auto item = std::make_shared<data::pb::PBItemInfo>();
  item->set_bid(10003);
  item->set_num(1);
  bag().allPropInfo[10003] = item;
  ASSERT_EQ(Eval("Database.SendGuwuTry(3) r = 0"), "0");
  // One item is the cost, and play is the argument given to SendGuwuTry.
  EXPECT_EQ(sent, Strings{"PBEncourageRequest cost=1 play=3"});
}

TEST_F(PromptTest, GuildSalaryBadgeAndFoodCheck) {
  Load<ConfigGlobal>({Make<ConfigGlobal>([](auto& r) { r.id = 20007; r.param = 3; }),
                      Make<ConfigGlobal>([](auto& r) { r.id = 20008; r.param = 40; })});
  auto& guild = *game().myguildInfo;
  // Attribute 3 meets parameter 20007 with 3 against 3, and todaylive meets 20008 with 40 against
  // 40: reaching either threshold exactly is enough.
  guild.info->attrs->Resize(4, 0);
  guild.info->attrs->Set(3, 3);
  guild.todaylive = 40;
  guild.datas->Resize(2, 0);
  EXPECT_EQ(Eval("r = Database.SetGuildSalaryRed()"), "false");  // the guild window is closed
  EXPECT_TRUE(log.empty());
  open = {"GuildUI"};
  EXPECT_EQ(Eval("r = Database.SetGuildSalaryRed()"), "true");
  guild.datas->Set(1, 1);  // taken today: off even with both thresholds met
  EXPECT_EQ(Eval("r = Database.SetGuildSalaryRed()"), "false");
  // Three evaluations but two calls: with the guild window closed, no window is told.
  EXPECT_EQ(log, (Strings{"call GuildUI.SetGuildSalaryRed", "call GuildUI.SetGuildSalaryRed"}));

  auto member = std::make_shared<data::GuildMember>();
  member->pid = player().pid;
  // The job leads to office row 1, which allows opening activities, so the refusal below comes
  // from the food's open time and not from a lack of rights.
  member->job = 1;
  guild.guildMember[player().pid] = member;
  Load<ConfigGuildOffice>({Make<ConfigGuildOffice>([](auto& r) { r.id = 1; r.openActivity = 1; })});
  guild.info->foodOpenTime = 123;
  EXPECT_EQ(Eval("r = tostring(Database.CheckGuildfoodCanOpen()) .. tostring(Database.CheckGuildTowerCanOpen())"),
            "falsefalse");  // the food has opened; no play row for the tower
}

TEST_F(PromptTest, RewardAndCostLinesFromAFlatList) {
  // The lone 7 and the lone 4 have no amount and are dropped. The pair 9, 9 is complete but yields
  // no cost line, while 1002 does.
  ASSERT_EQ(Eval("Database.ShowGetRewards({10003, 5, 1002, 200, 7}) Database.ShowCostItems({1002, 30, 9, 9}) "
                 "Database.ShowCostItems({4}) r = 0"),
            "0");
  EXPECT_EQ(windows->awards, (std::vector<std::pair<int32_t, int32_t>>{{10003, 5}, {1002, 200}}));
  EXPECT_EQ(windows->costs, (std::vector<std::pair<int32_t, int32_t>>{{1002, 30}}));
}

}  // namespace
}  // namespace queries
