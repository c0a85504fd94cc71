// Replies out of order, from a loopback peer through the client's own connection: before the
// login chain has made the account, session and player, only the chain's replies are handled.
#include "handlers/session_gate.h"

#include <gtest/gtest.h>

#include <memory>

#include "handler_fixture.h"
#include "net/messages/message_codec.h"
#include "net/tcp_connect.h"
#include "net/testing/test_peer.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using net::testing::TestPeer;
using Strings = std::vector<std::string>;

class SessionGateTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // The LOGIN state: nothing made yet.
    game().account.clear();
    game().session.clear();
    game().player->pid = 0;
    Connect();
  }
  void Connect() {
    net::TcpConnect::Instance().StartConnect(peer.Host(), peer.Port());
    ASSERT_EQ(net::TcpConnect::Instance().CurNetState(), net::NetState::WORKING);
    ASSERT_TRUE(peer.Accept());
  }
  template <class M>
  void Send(const M& message) {
    peer.Write(TestPeer::Frame(message.cmd(), net::Serialize(message)));
    for (int i = 0; i < 3; ++i) net::TcpConnect::Instance().Update();
  }
  void SendOutOfOrder() {
    pb::PBDungeonsResponse dungeons;
    dungeons.add_list()->set_bid(10102);
    Send(dungeons);
    pb::PBStartFightResponse fight;
    fight.set_seed(5);
    fight.add_other(1);
    Send(fight);
  }

  TestPeer peer;
};

TEST_F(SessionGateTest, RepliesThatNeedALoggedInPlayerAreSkippedUntilTheChainMadeOne) {
  engine::log::Capture log;
  SendOutOfOrder();
  EXPECT_TRUE(events.empty()) << ::testing::PrintToString(events);  // neither HOME nor BATTLE
  EXPECT_TRUE(requests->sent.empty());
  EXPECT_EQ(log.Count("ReceivePBDungeonsResponse: reply skipped before the login is done (no account)"), 1u);
  EXPECT_EQ(log.Count("ReveivePBStartFightResponse: reply skipped before the login is done (no account)"), 1u);

  // The chain's own replies are handled meanwhile, each step filling in what the gate asks for.
  Database::game->account = "ann";
  pb::PBLoginResponse login;
  login.set_session("game.example");
  login.set_token("t");
  Send(login);
  EXPECT_EQ(Database::game->session, "game.example");
  Connect();  // the login reply closes the login server's connection; the game server's is next
  SendOutOfOrder();
  EXPECT_EQ(log.Count("skipped before the login is done (no player)"), 2u);
  EXPECT_TRUE(events.empty());

  pb::PBPlayerResponse player;
  player.mutable_player()->set_pid(42);
  player.mutable_player()->set_level(1);
  Send(player);
  EXPECT_EQ(LoginMissing(), "");
  events.clear();
  log.Clear();
  SendOutOfOrder();
  EXPECT_FALSE(log.Contains("skipped before the login is done"));
  EXPECT_NE(std::find(events.begin(), events.end(), "ChangeState(6)"), events.end())
      << ::testing::PrintToString(events);
}

TEST(SessionGate, TheChainsRepliesAndServerNoticesPassBeforeTheLogin) {
  using Ids = std::initializer_list<int32_t>;
  for (int32_t cmd : Ids{pb::__PBVersionResponse, pb::__PBLoginResponse, pb::__PBSessionResponse,
                         pb::__PBCreateResponse, pb::__PBPlayerResponse, pb::__PBKickSession, pb::__PBSystemMessage})
    EXPECT_TRUE(AllowedBeforeLogin(cmd)) << cmd;
  for (int32_t cmd : Ids{pb::__PBDungeonsResponse, pb::__PBStartFightResponse, pb::__PBReLoginResponse,
                         pb::__PBRefreshNotice, pb::__PBPingResponse})
    EXPECT_FALSE(AllowedBeforeLogin(cmd)) << cmd;
}

}  // namespace
}  // namespace handlers::testing
