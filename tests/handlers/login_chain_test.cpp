// The whole login chain on the simulated clock against the development server over loopback:
// client and server stepped in turn on one thread, every request and reply on the real wire.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "login_chain_fixture.h"
#include "net/envelope.h"
#include "net/senders/message_send.h"
#include "net/messages/message_registry.h"
#include "proto/Activity.pb.h"
#include "proto/Box.pb.h"
#include "proto/Item.pb.h"
#include "proto/Login.pb.h"
#include "proto/Mail.pb.h"
#include "proto/Shop.pb.h"
#include "proto/Pve.pb.h"

namespace handlers::testing {
namespace {

namespace fs = std::filesystem;
namespace pb = ::protobuf;
using Strings = std::vector<std::string>;

// Walks the three connections of a returning player: version check, login server, game server.
// Each wait lets server and client take turns for up to 300 frames, and the ASSERT stops the test
// if the awaited state never comes.
TEST_F(LoginChain, ExistingCharacterFromTheVersionCheckToTheCity) {
  const int32_t pid = AddCharacter("ann", "pw1");
  send().SendVersionRequest(3);
  // `version` is filled by the callback the fixture registers, which also drops the connection, so
  // the pre-login below starts a new one.
  ASSERT_TRUE(Run([&] { return version != nullptr; }));
  EXPECT_EQ(version->result(), 0);
  // Address and key are those set in the server options of the fixture.
  EXPECT_EQ(version->download(), "http://127.0.0.1:40003/update.txt");
  EXPECT_EQ(version->key(), "k123");

  send().SendPreLoginRequest("ann", "pw1");
  ASSERT_TRUE(Run([&] { return game().login != 0; }));
  EXPECT_EQ(game().session, "127.0.0.1");
  EXPECT_EQ(game().port, server_->GamePort());
  EXPECT_EQ(game().select, 1);
  ASSERT_EQ(game().areaUser.size(), 1u);
  EXPECT_EQ(game().areaUser[0]->pid(), pid);
  ASSERT_EQ(game().areaInfo.size(), 1u);
  EXPECT_EQ(game().areaInfo[0]->name(), "Dev 1");
  EXPECT_FALSE(net::TcpConnect::Instance().Connected());  // the login server is left

  send().SendSessionRequest();
  // Entering the city is not enough: the point list arrives by its own reply, so the wait covers
  // both.
  ASSERT_TRUE(Run([&] { return Entered() && game().pointinfos.size() == 2; }));
  EXPECT_EQ(game().game, 1);
  EXPECT_EQ(game().sessionId, 1);
  EXPECT_EQ(game().player->pid, pid);
  EXPECT_EQ(game().player->name, "Ann");
  EXPECT_EQ(game().player->Attr(1), 62);  // VIT of level 1 in the package's level table
  EXPECT_EQ(game().player->maxExp, 200);
  EXPECT_EQ(game().selArea->area(), 1);
  EXPECT_EQ(game().player->CurDungeonID, 1);
  EXPECT_GT(core::CommonFunManager::Instance().mSysTime, 0);
  EXPECT_EQ(windows->closed, (Strings{"EnterGameUI", "LoginbgUI"}));
  EXPECT_EQ(events, (Strings{"SendEnterGame(EnterServer)", "SetChangeStateNext(7)", "ChangeState(6)"}));
  server_->ServeUntilIdle();  // the home requests sent with the switch
  // In order: version check, pre-login and login. The client sends the last by itself; the test
  // asks only for the first two.
  EXPECT_EQ(Read(server_->loginPeer()), (std::vector<int32_t>{10000, 10002, 10001}));
  // Session, player, the player's burst in order, then the home requests of the dungeon list.
  EXPECT_EQ(Read(server_->gamePeer()),
            (std::vector<int32_t>{10004, 100003, 100006, 104006, 103008, 103001, 102001, 117001, 105001, 100017,
                                  100017, 116002, 104001, 106001, 105012, 109003, 113001, 113002}));
}

// An account without a character takes the other branch after the session request: the creation
// window opens, and the prologue fight follows instead of the city.
TEST_F(LoginChain, NewCharacterByRegistrationEndsInThePrologue) {
  // Long and unusual, so that the search of the account file below cannot hit it by chance.
  const std::string password = "Sup3r-secret-pw";
  send().SendRegistRequest("neo", password, 0);
  ASSERT_TRUE(Run([&] { return game().login != 0; }));
  EXPECT_TRUE(game().areaUser.empty());
  send().SendSessionRequest();
  // Waits for a window, not for the state switch, because nothing is entered until a character
  // exists.
  ASSERT_TRUE(Run([&] { return !windows->opened.empty(); }));
  EXPECT_EQ(windows->opened, Strings{"CreatePlayerUI"});
  EXPECT_EQ(game().player->pid, 0);

  send().SendCreateRequest("Neo", 1);
  ASSERT_TRUE(Run([&] { return Entered(); }));
  EXPECT_EQ(game().newRole, 1);
  EXPECT_EQ(game().name, "Neo");
  EXPECT_EQ(game().player->pid, game().pid);
  EXPECT_EQ(game().player->role, 1);
  EXPECT_EQ(game().CurrentFightTypeEnum, data::FightType::CREATEPLAYER);
  // The next state is 9 here, where a returning player gets 7; both go through the same
  // ChangeState(6).
  EXPECT_EQ(events, (Strings{"SendEnterGame(CreateRole)", "SetChangeStateNext(9)", "ChangeState(6)"}));

  // The account file holds no password in the clear.
  std::ifstream in(dir_ / "accounts.db", std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), {});
  // Finding the account name proves that the file was read and holds the account; without it, an
  // empty or missing file would pass the password check.
  EXPECT_NE(file.find("neo"), std::string::npos);
  EXPECT_EQ(file.find(password), std::string::npos);
}

TEST_F(LoginChain, WrongPasswordAndUnknownAccountStayOnTheLoginScreen) {
  AddCharacter("ann", "pw1");
  for (const auto& [account, password, text] :
       {std::tuple{"ann", "nope", devserver::kWrongPassword}, {"zed", "pw1", devserver::kUnknownAccount}}) {
    // Cleared in each round, otherwise the second wait would end at once on the box of the first.
    windows->boxes.clear();
    send().SendPreLoginRequest(account, password);
    ASSERT_TRUE(Run([&] { return !windows->boxes.empty(); }));
    EXPECT_EQ(windows->boxes[0].content, text);
    // No token is stored after a refusal, so there is nothing to open a session with.
    EXPECT_EQ(game().token, "");
  }
  EXPECT_EQ(Read(server_->loginPeer()), (std::vector<int32_t>{10002, 10002}));  // no login request
}

// A kick and a plain drop look alike to the client until it tries to log in again: here the server
// refuses, while in the next test it hands out a new token.
TEST_F(LoginChain, KickedSessionCannotRelogin) {
  AddCharacter("ann", "pw1");
  EnterCity("ann", "pw1");
  server_->Kick();
  // The client notices the closed socket only while it is updated, so the loop has to run before
  // the connection counts as lost.
  ASSERT_TRUE(Run([] { return !net::TcpConnect::Instance().Connected(); }));
  // Opened by hand so that its closing by the refusal can be recorded.
  windows->Set("WaitingUI", RecordingWindows::State::Open);
  const std::string token = game().token;
  send().SendReloginRequest();
  ASSERT_TRUE(Run([&] { return !windows->boxes.empty(); }));
  EXPECT_EQ(windows->closed.back(), "WaitingUI");
  EXPECT_EQ(windows->boxes[0].content, "与服务器的连接已断开，请重新登录");
  EXPECT_EQ(game().token, token);
  // Stands for the player's press on the box, which starts the return to the login screen.
  windows->boxes[0].callback(0);
  // Guards the iterator arithmetic below, which would run off the front of a shorter list.
  ASSERT_GE(events.size(), kBackToLogin.size());
  EXPECT_EQ(Strings(events.end() - kBackToLogin.size(), events.end()), kBackToLogin);
  // The session is gone at this point, so `game()` must not be called after the callback.
  EXPECT_EQ(Database::game, nullptr);
}

TEST_F(LoginChain, DroppedConnectionRelogsInWithANewToken) {
  AddCharacter("ann", "pw1");
  EnterCity("ann", "pw1");
  server_->DropGameConnection();
  ASSERT_TRUE(Run([] { return !net::TcpConnect::Instance().Connected(); }));
  // A copy taken before the request, since a changed token is the sign that the relogin worked.
  const std::string token = game().token;
  send().SendReloginRequest();
  ASSERT_TRUE(Run([&] { return game().token != token; }));
  EXPECT_TRUE(windows->boxes.empty());
  // The new connection carries the game on.
  core::CommonFunManager::Instance().mSysTime = 0;
  // The clock was set to 0 just above, so a positive value can only come from a reply on the new
  // connection.
  send().SendPing();
  ASSERT_TRUE(Run([] { return core::CommonFunManager::Instance().mSysTime > 0; }));
}

// The game port serves only a logged-in connection: a request before any session is answered
// with the refusal the client toasts (a reply without a result closes the connection), and a
// session request whose login token the server never gave is refused as an expired login.
TEST_F(LoginChain, GamePortRefusesRequestsBeforeLoginAndUnknownTokens) {
  AddCharacter("ann", "pw1");
  // Connects straight to the game port, skipping the login server, and sends the request as soon
  // as the connection stands.
  net::TcpConnect::Instance().StartConnect("127.0.0.1", server_->GamePort(), [] { send().SendPBDungeonsRequest(0, 0); });
  ASSERT_TRUE(Run([&] { return !windows->notes.empty(); }));
  EXPECT_EQ(windows->notes, Strings{devserver::kNotLoggedIn});
  EXPECT_FALSE(Entered());
  send().SendPing();
  ASSERT_TRUE(Run([] { return !net::TcpConnect::Instance().Connected(); }));

  // The note of the first refusal would otherwise end the next wait at once.
  windows->notes.clear();
  // Starts a fresh session, then fills in by hand what a login would have stored, with a token the
  // server never issued.
  Database::OnEnterGame();
  game().account = "ann";
  game().token = "forged-token";
  game().session = "127.0.0.1";
  game().port = server_->GamePort();
  send().SendSessionRequest();
  ASSERT_TRUE(Run([&] { return !windows->notes.empty(); }));
  EXPECT_EQ(windows->notes, Strings{"登录已过期，请重新登录"});
  EXPECT_EQ(game().game, 0);
  EXPECT_TRUE(windows->opened.empty());  // no role creation, no player request
  // One id for each request sent: the dungeon list, the ping and the session request, over both
  // connections. No player request follows the refusal.
  EXPECT_EQ(Read(server_->gamePeer()), (std::vector<int32_t>{106001, 100006, 10004}));
}

TEST_F(LoginChain, BagItemUseShopAndDrawRepliesFromTheDevserver) {
  AddCharacter("ann", "pw1");
  EnterCity("ann", "pw1");
  // EnterCity does not wait for the bag, so its reply may still be on the way.
  ASSERT_TRUE(Run([&] { return game().bagInfo->PropCount(10001) == 5; }));
  EXPECT_EQ(game().bagInfo->runemax, 30);

  pb::PBItemUseRequest use;
  use.set_iid(10001);
  use.set_num(1);
  send().SendMessageFun(use, use.cmd());
  ASSERT_TRUE(Run([&] { return !windows->awards.empty(); }));
  // Using one item 10001 yields 100 of item 501.
  EXPECT_EQ(windows->awards.back(), (std::vector<std::pair<int32_t, int32_t>>{{501, 100}}));

  pb::PBShopHomeRequest shop;
  shop.set_shop(1);
  send().SendMessageFun(shop, shop.cmd());
  ASSERT_TRUE(Run([&] { return game().shopinfo->shopid == 1; }));
  EXPECT_EQ(game().shopinfo->items.size(), 1u);

  pb::PBBoxOpenRequest draw;
  draw.set_type(1);
  draw.set_num(10);
  send().SendMessageFun(draw, draw.cmd());
  ASSERT_TRUE(Run([&] { return game().CurGetCardState == 1; }));
  EXPECT_EQ(windows->opened.back(), "ShowBoxModelUI");
}

// Each step sends a request and waits for the state its reply writes, so the order matters: later
// requests change activities that earlier replies loaded.
TEST_F(LoginChain, TaskAndActivityRepliesFromTheDevserver) {
  AddCharacter("ann", "pw1");
  EnterCity("ann", "pw1");
  // The story tasks of the burst and the daily and activity homes of the switch.
  ASSERT_TRUE(Run([&] {
    return game().allTaskInfo->normalTaskInfo.size() == 2 && game().activityDailyInfo->DailyActivityInfodic.size() == 2 &&
           game().activityinfo->allActivityInfodic.size() == 2;
  }));
  EXPECT_TRUE(game().RedStateDic[7]);
  // Activities are keyed by id and plan joined with an underscore, so "1_1" is activity 1, plan 1.
  EXPECT_EQ(game().activityopenid, "1_1");

  // A daily submit asks for the daily list again.
  pb::PBTaskSubmitRequest submit;
  submit.set_type(2);
  submit.set_tid(5001);
  send().SendMessageFun(submit, submit.cmd());
  // The test never asks for this list; it arrives because the submit reply makes the client
  // request it.
  ASSERT_TRUE(Run([&] { return game().dailyTaskInfo->task->size() == 2; }));
  EXPECT_TRUE(game().RedStateDic[8]);

  pb::PBAchieveHomeRequest achievements;
  send().SendMessageFun(achievements, achievements.cmd());
  ASSERT_TRUE(Run([&] { return game().achieve.size() == 1; }));

  // A reference to the dictionary's own slot, so the waits below also see a replaced pointer. The
  // wait at the top has made sure the activities are loaded; on a missing key the operator would
  // insert an empty entry.
  auto& login = game().activityinfo->allActivityInfodic["1_1"];
  pb::PBAchieveActivityRequest progress;
  progress.set_aid(1);
  progress.set_plan(1);
  send().SendMessageFun(progress, progress.cmd());
  ASSERT_TRUE(Run([&] { return login->achieve->size() == 7; }));
  pb::PBActivityBuyRequest buy;
  buy.set_aid(1);
  buy.set_plan(1);
  buy.set_grid(1);
  send().SendMessageFun(buy, buy.cmd());
  // Grid 1 is the first entry, at index 0.
  ASSERT_TRUE(Run([&] { return login->achieve->Get(0).receive() == 1; }));

  pb::PBHongJunBoxRequest box;
  box.set_aid(2);
  box.set_plan(1);
  box.set_type(1);
  // Three draws on activity 2, plan 1 must raise the value under "2_1" to 3.
  box.set_num(3);
  send().SendMessageFun(box, box.cmd());
  ASSERT_TRUE(Run([&] { return game().activityinfo->allActivityInfodic["2_1"]->value == 3; }));

  pb::PBServerStartRequest event;
  send().SendMessageFun(event, event.cmd());
  auto& serverStart = *game().ServerStartHomeinfo;
  ASSERT_TRUE(Run([&] { return serverStart.infosdic.size() == 2; }));
  pb::PBServerStartRewardRequest reward;
  reward.set_id(101);
  send().SendMessageFun(reward, reward.cmd());
  // Claiming reward 101 gives one chip and moves that entry to state 2.
  ASSERT_TRUE(Run([&] { return serverStart.chips == 1; }));
  EXPECT_EQ(serverStart.infosdic[101]->state, 2);

  pb::PBActDailyOperationRequest signin;
  signin.set_aid(3);
  signin.add_param(0);
  send().SendMessageFun(signin, signin.cmd());
  // The sign-in leaves one entry in the info list of daily activity 3.
  ASSERT_TRUE(Run([&] { return game().activityDailyInfo->DailyActivityInfodic[3]->info->size() == 1; }));
}

}  // namespace
}  // namespace handlers::testing
