// A request the development server does not offer, sent by the client's own sender after the
// login chain: the refusal comes back as the request's reply, the client's failure path shows
// its text, and the session goes on to the next request.
#include <gtest/gtest.h>

#include "login_chain_fixture.h"
#include "net/senders/message_send.h"
#include "port.h"

namespace handlers::testing {
namespace {

TEST_F(LoginChain, ARequestNotOfferedShowsItsRefusalAndTheSessionGoesOn) {
  AddCharacter("ann", "pw1");
  EnterCity("ann", "pw1");
  server_->ServeUntilIdle();  // the home requests sent with the switch
  windows->notes.clear();
  send().SendPBHeroLevelUpRequest(20001, 1);
  ASSERT_TRUE(Run([&] { return !windows->notes.empty(); }));
  EXPECT_EQ(windows->notes, Strings{devserver::kNotOffered});
  EXPECT_TRUE(net::TcpConnect::Instance().Connected());

  core::CommonFunManager::Instance().mSysTime = 0;
  send().SendPing();
  ASSERT_TRUE(Run([&] { return core::CommonFunManager::Instance().mSysTime > 0; }));
  EXPECT_EQ(windows->notes.size(), 1u);
  EXPECT_EQ(Read(server_->gamePeer()).back(), 100006);
}

}  // namespace
}  // namespace handlers::testing
