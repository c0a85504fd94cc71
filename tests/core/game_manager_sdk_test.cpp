// The game manager's channel-SDK operations against the scripted SDK peer, the SDK texts per
// channel and the order page of builds without the SDK against a loopback HTTP peer.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "../platform/scripted_sdk.h"
#include "config/rows/shop_tables.h"
#include "config/rows/text_tables.h"
#include "data/player_info.h"
#include "game_fixture.h"
#include "platform/nt_module.h"
#include "proto/Vip.pb.h"
#include "table_rows.h"

namespace core::testing {
namespace {

// Boots the game manager on a scripted channel SDK and reads back what reaches that SDK: calls by
// name, and semicolon-joined text that differs per channel. SetUp puts the scripted SDK and a
// box-recording window port over the base fixture's ports. A test then fills the config tables and
// the player it needs, starts a manager, and compares strings, recorded calls, or box texts. Box
// answers are given by calling the stored button handler by hand. TearDown empties the tables the
// tests fill.
class GameManagerSdkTest : public GameTest {
 protected:
  // The message boxes as "style text", and the button handler of the last.
  struct BoxRecorder : testing_support::WindowRecorder {
    explicit BoxRecorder(GameManagerSdkTest& t) : WindowRecorder(t.calls, "open close call record"), test(t) {}
    void MessageBox(data::MsgBoxStyle style, const std::string& text, const std::string&,
                    std::function<void(int32_t)> pressed) override {
      // The box is recorded but not answered, so whatever hangs on the answer stays pending until
      // the test calls `press`. A later box replaces the handler of an earlier one.
      test.boxes.push_back(std::to_string(int(style)) + " " + text);
      test.press = std::move(pressed);
    }
    GameManagerSdkTest& test;
  };
  // The base SetUp has to run first: it resets the instances and installs its own window recorder,
  // which the BoxRecorder then replaces.
  void SetUp() override {
    GameTest::SetUp();
    platform::ChannelSdk::ResetForTests();
    platform::ChannelSdk::Install(sdk);
    windows = std::make_shared<BoxRecorder>(*this);
    data::WindowPort::Install(windows);
  }
  void TearDown() override {
    ClearRows<DataTables::ConfigPayment>();
    ClearRows<DataTables::ConfigUIText>();
    ClearRows<DataTables::ConfigText>();
    platform::ChannelSdk::ResetForTests();
    GameTest::TearDown();
  }
  // A logged-in player of server 3 "S3" in no guild.
  void Player() {
    // Creates the session; Database::game is null after a reset, and the lines below dereference
    // it.
    Database::OnEnterGame();
    data::PlayerInfo& p = *Database::game->player;
    p.pid = 7;
    p.name = "Ann";
    p.level = 10;
    p.vip = 2;
    p.create = 5999;
    // The entries differ so that a report shows which one was read: 250, the second amount,
    // appears in the expected strings, while 100 does not.
    p.money->Add(100);
    p.money->Add(250);
    p.exAttrs->Add(11);
    p.exAttrs->Add(22);
    p.curExp = 5;
    p.CurChapterID = 4;
    Database::game->selArea->set_area(3);
    Database::game->selArea->set_name("S3");
    Database::game->newRole = 1;
  }
  static protobuf::PBVIPOrderResponse Order(int32_t card) {
    protobuf::PBVIPOrderResponse o;
    o.set_card(card);
    o.set_order("ord9");
    return o;
  }

  // Frames with a little real time between them, so that loopback transfers can finish.
  bool RunRealUntil(const std::function<bool()>& done) {
    // Waits for at least five seconds of real time before giving up, since each of the 5000 turns
    // sleeps a millisecond. The condition is tested before a frame is run and once more after the
    // last one.
    for (int i = 0; i < 5000; ++i) {
      if (done()) return true;
      engine_.StepFrame(1.0f / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  std::shared_ptr<platform::testing::ScriptedSdk> sdk = std::make_shared<platform::testing::ScriptedSdk>();
  std::vector<std::string> boxes;
  std::function<void(int32_t)> press;
};

TEST_F(GameManagerSdkTest, MobileBootWaitsForTheSdkThenLogsInThroughIt) {
  GameManager& gm = Start([](GameManager& m) {
    m.isMob = true;
    m.platformType = PlatformType::Palowen;
  });
  ASSERT_TRUE(engine_.RunUntil([&] { return sdk->Last("applicationStartup") != nullptr; }, 100, 1.0f / 30));
  ASSERT_NE(gm.ntModule.Get(), nullptr);
  EXPECT_EQ(sdk->Last("applicationStartup")->args, std::vector<std::string>{""});
  EXPECT_EQ(gm.CurState(), nullptr);  // waiting for the SDK
  engine_.RunFrames(2, 1.0f / 30);
  EXPECT_NE(gm.CurState(), nullptr);

  // Four fields, of which the first becomes the account and the third the extra SDK value; the
  // trailing "extra" must not end up in either.
  sdk->loginText = "acc;tok;oth;extra";
  gm.StartSdkLogin();
  engine_.RunFrames(2, 1.0f / 30);
  EXPECT_TRUE(Called("login"));
  EXPECT_EQ(Database::game->account, "acc");
  EXPECT_EQ(gm.SdkOther(), "oth");
}

TEST_F(GameManagerSdkTest, RoleReportsPerChannel) {
  Player();
  GameManager& gm = Start();
  struct Case {
    PlatformType channel;
    std::string report;
  };
  // The layouts differ in more than length: Palowen puts the level 10 straight after "S3", while
  // Drusket and Orrel leave an empty field between them. Palowen reports the second extra
  // attribute (22), Orrel the first (11).
  for (const Case& c : {
           Case{PlatformType::Palowen, "LevelUp;7;Ann;3;S3;10;2;5;22;0;;250"},
           Case{PlatformType::Drusket, "LevelUp;7;Ann;3;S3;;10;2;250;1"},
           Case{PlatformType::Orrel, "LevelUp;7;Ann;3;S3;;10;2;250;1;0;0;11"},
           Case{PlatformType::Local, ""},
       }) {
    // The channel is read when the string is built, so one manager can serve all cases.
    gm.platformType = c.channel;
    EXPECT_EQ(gm.GetSDKJsonString("LevelUp"), c.report) << int(c.channel);
  }
  gm.platformType = PlatformType::Drusket;
  EXPECT_EQ(gm.GetSDKWebPayJsonString(), "");
  gm.platformType = PlatformType::Fennigate;
  EXPECT_EQ(gm.GetSDKWebPayJsonString(), "7;Ann;3;S3");
}

TEST_F(GameManagerSdkTest, PayOrdersPerChannel) {
  Player();
  LoadRows<DataTables::ConfigPayment>({
      {{"id", {"301"}}, {"name", {"Gems"}}, {"disc", {"d"}}, {"price", {"6"}}, {"cardType", {"0"}}, {"exp", {"60"}}},
      {{"id", {"302"}}, {"name", {"Card"}}, {"disc", {"d"}}, {"price", {"0.99"}}, {"cardType", {"2"}}},
      {{"id", {"303"}}, {"name", {"Pass"}}, {"price", {"30"}}, {"cardType", {"4"}}},
      {{"id", {"304"}}, {"name", {"Odd"}}, {"price", {"1"}}, {"cardType", {"5"}}},
  });
  LoadRows<DataTables::ConfigUIText>({{{"id", {"10001"}}, {"text", {"Diamonds"}}}});
  GameManager& gm = Start();
  gm.platformType = PlatformType::Orrel;
  // Card type 0 ends with the name from UI text 10001 and the row's exp, "Diamonds;60". Card type
  // 2 below ends with the row's own name and a count of one, "Card;1".
  EXPECT_EQ(gm.GetSDKPayJsonString(Order(301)), "301;3;7;Ann;10;3,301,ord9;2;5;4;ord9;6;d;S3;250;;Diamonds;60");
  EXPECT_EQ(gm.GetSDKPayJsonString(Order(302)), "302;3;7;Ann;10;3,302,ord9;2;5;4;ord9;0.99;d;S3;250;;Card;1");
  gm.platformType = PlatformType::Drusket;
  // Expected kinds by card type: 4 gives 5, 2 gives 1, and both 0 and 5 give 0. The search text
  // ties the kind to the order that follows it, for example ";1;5;3,303" for card 303.
  for (auto [card, kind] : {std::pair{303, "5"}, {302, "1"}, {301, "0"}, {304, "0"}}) {
    const std::string text = gm.GetSDKPayJsonString(Order(card));
    EXPECT_NE(text.find(";1;" + std::string(kind) + ";3," + std::to_string(card)), std::string::npos) << text;
  }
  gm.platformType = PlatformType::Fennigate;
  EXPECT_EQ(gm.GetSDKPayJsonString(Order(999)), "999;3;7;Ann;10;3,999,ord9;2;5;4");  // no row needed
  gm.platformType = PlatformType::Palowen;
  EXPECT_EQ(gm.GetSDKPayJsonString(Order(999)), "");  // a card without a payment row
}

TEST_F(GameManagerSdkTest, PurchaseByOrderAndEventsGoThroughTheSdkOnly) {
  Player();
  LoadRows<DataTables::ConfigPayment>({{{"id", {"302"}}, {"name", {"Card"}}, {"disc", {"d"}}, {"price", {"6"}}}});
  GameManager& gm = Start([](GameManager& m) {
    m.isMob = true;
    m.platformType = PlatformType::Palowen;
  });
  engine_.RunFrames(3, 1.0f / 30);
  gm.SendBuyProduct(Order(302));
  ASSERT_NE(sdk->Last("iapBuyProduct"), nullptr);
  // The payment row's fields come first, then the player, then server, card and order joined by
  // commas as "3,302,ord9", and last the server's id and name and the level.
  EXPECT_EQ(sdk->Last("iapBuyProduct")->args[0], "302;Card;d;6;7;Ann;3,302,ord9;3;S3;10");
  gm.SendSDKEvent("gc_level10");
  // Palowen drops the event; the same call is forwarded once the channel is Fennigate.
  EXPECT_EQ(sdk->Last("authSendSDKEvent"), nullptr);
  gm.platformType = PlatformType::Fennigate;
  gm.SendSDKEvent("gc_level10");
  ASSERT_NE(sdk->Last("authSendSDKEvent"), nullptr);
}

TEST_F(GameManagerSdkTest, SwitchAccountAsksThenLogsOutThroughTheSdk) {
  // Both columns are filled with different texts, so the box shows which one the question comes
  // from.
  LoadRows<DataTables::ConfigText>({{{"id", {"306"}}, {"text", {"Switch?"}}, {"Changetip", {"Swap?"}}}});
  GameManager& gm = Start([](GameManager& m) { m.isMob = true; });
  engine_.RunFrames(5, 1.0f / 30);
  gm.ChangeState(GameStatus::HOME);
  gm.SwitchAccount();
  ASSERT_EQ(boxes, std::vector<std::string>{"3 Switch?"});
  // Button 1 must leave the SDK alone. The handler can be called again, so the same box is then
  // answered with button 2.
  press(1);  // cancel
  EXPECT_EQ(sdk->Last("authLoginOut"), nullptr);
  press(2);
  ASSERT_NE(sdk->Last("authLoginOut"), nullptr);
  // The state change is delayed: the index is still 7 half a second after the log-out and 6 after
  // 1.2 seconds in all.
  engine_.RunFor(0.5f);
  EXPECT_EQ(StateIndex(gm), 7);
  engine_.RunFor(0.7f);
  EXPECT_EQ(StateIndex(gm), 6);  // back through CHANGE to LOGIN
}

TEST_F(GameManagerSdkTest, OrderPageShowsTheAnswerOrTheError) {
  httplib::Server server;
  server.Get("/test", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content("order " + req.get_param_value("order"), "text/plain");
  });
  server.set_keep_alive_max_count(1);  // no kept-alive connection for stop() to wait out
  // The port is bound before the thread starts, so its number is known here while the blocking
  // listen call runs elsewhere.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  GameManager& gm = Start([](GameManager& m) { m.LoginUrl = "127.0.0.1:40001"; });
  // The host comes from the login address, but its port 40001 is replaced by 9098. The order is
  // percent-encoded; a bare "&" would end the parameter early.
  EXPECT_EQ(gm.VipOrderUrl("a b&c=1"), "http://127.0.0.1:9098/test?order=a%20b%26c%3D1");
  // The host as the connection reads the login address.
  for (const auto& [login, url] : std::vector<std::pair<std::string, std::string>>{
           {"[::1]:40001", "http://[::1]:9098/test?order=o"}, {"localhost:40001:x", "http://localhost:9098/test?order=o"}}) {
    // Colons inside the brackets belong to the host, whereas without brackets the first colon ends
    // it, so "localhost:40001:x" gives "localhost".
    gm.LoginUrl = login;
    EXPECT_EQ(gm.VipOrderUrl("o"), url) << login;
  }
  gm.LoginUrl = "127.0.0.1:40001";
  gm.startEnum("http://127.0.0.1:" + std::to_string(port) + "/test?order=o1");
  ASSERT_TRUE(RunRealUntil([&] { return !boxes.empty(); }));
  EXPECT_EQ(boxes[0], "0 order o1");
  gm.startEnum("http://127.0.0.1:1/test?order=o2");
  ASSERT_TRUE(RunRealUntil([&] { return boxes.size() == 2; }));
  // The wording of a connection error is not fixed, so the checks ask for style 0 and some text
  // after it.
  EXPECT_EQ(boxes[1].substr(0, 2), "0 ");
  EXPECT_GT(boxes[1].size(), 2u);
  // Stopping ends the listen call; without it the join would wait forever, and a std::thread
  // destroyed while joinable terminates the program.
  server.stop();
  thread.join();
}

}  // namespace
}  // namespace core::testing
