// The real client against the development server with a second player on a raw connection: the
// other player's world and private lines reach the client's chat store, the client's own world
// line reaches the other player, and a mail's reward reaches the client once.
#include <gtest/gtest.h>

#include "login_chain_fixture.h"
#include "proto/Chat.pb.h"
#include "proto/Mail.pb.h"
#include "tests/devserver_fixture.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using devserver::Say;

// Everything here is asynchronous: a message is sent, then Run is given a condition to wait for.
// The helpers put that wait in one place, so a test reads as send, wait, check.
class SocialRoad : public LoginChain {
 protected:
  // A second player logged in on a raw game connection of its own.
  std::unique_ptr<devserver::Client> Other(const std::string& account, const std::string& name, int32_t& pid) {
    // The account and its character must exist before the login below, and the new character's pid
    // goes back through `pid` so that the test can match senders against it.
    EXPECT_TRUE(server_->accounts().Register(account, "pw2"));
    pid = server_->accounts().Create(account, 1, name, 1)->pid;
    devserver::Client login(server_->LoginPort());
    pb::PBPreLoginRequest pre;
    pre.set_username(account);
    pre.set_password("pw2");
    auto check = Await<pb::PBPreLoginResponse>(login, pre);
    pb::PBLoginRequest request;
    request.set_account(account);
    // The three exchanges form a chain: the check from the first reply goes into the login
    // request, and the token from that reply goes into the session request on the second
    // connection. Their order cannot change.
    request.set_check(check ? check->check() : "");
    auto token = Await<pb::PBLoginResponse>(login, request);
    auto game = std::make_unique<devserver::Client>(server_->GamePort());
    pb::PBSessionRequest session;
    session.set_area(1);
    session.set_account(account);
    session.set_token(token ? token->token() : "");
    EXPECT_EQ(Await<pb::PBSessionResponse>(*game, session)->result(), "");
    return game;
  }
  template <class Reply, class Request>
  std::optional<Reply> Await(devserver::Client& c, const Request& request) {
    c.Send(request);
    return Await<Reply>(c);
  }
  // The predicate stores what it takes, so the reply that ends the wait is the one returned. If
  // the wait ends without one, the optional is empty.
  template <class Reply>
  std::optional<Reply> Await(devserver::Client& c) {
    std::optional<Reply> reply;
    Run([&] { return (reply = c.Take<Reply>()).has_value(); });
    return reply;
  }
  data::ChatChannel& Channel(int i) { return *game().chatManager->GetChannel(i); }
};

TEST_F(SocialRoad, LinesBetweenTheClientAndAnotherPlayer) {
  const int32_t ann = AddCharacter("ann", "pw1");
  EnterCity("ann", "pw1");
  int32_t bob = 0;
  auto other = Other("bob", "Bob", bob);

  other->Send(Say(0, "hello world"));
  // The wait is an ASSERT because back() on an empty list would be undefined behaviour.
  ASSERT_TRUE(Run([&] { return !Channel(0).chatList.empty(); }));
  EXPECT_EQ(Channel(0).chatList.back()->pid, bob);
  EXPECT_EQ(Channel(0).chatList.back()->name, "Bob");
  EXPECT_EQ(Channel(0).chatList.back()->message, "hello world");
  EXPECT_TRUE(game().RedStateDic[33]);

  // The third argument addresses the line to ann. The client files it under the sender, so the
  // lookups below use bob's pid.
  other->Send(Say(2, "just you", ann));
  ASSERT_TRUE(Run([&] { return game().chatManager->nowprivatpid == bob; }));
  EXPECT_EQ(game().chatManager->privateplayerdic.at(bob)->name, "Bob");
  ASSERT_EQ(Channel(2).GetPrivatechats(bob)->size(), 1u);
  EXPECT_EQ(Channel(2).GetPrivatechats(bob)->front()->message, "just you");

  send().SendMessageFun(Say(0, "hi bob"), pb::__PBSendChatRequest);
  std::optional<pb::PBSendChatResponse> heard;
  ASSERT_TRUE(Run([&] {
    // Each poll drains all waiting responses and skips those that are not a single line from ann,
    // such as an echo of bob's own lines. Returning at the match leaves that response in `heard`
    // for the check below.
    while ((heard = other->Take<pb::PBSendChatResponse>()))
      if (heard->chats_size() == 1 && heard->chats(0).pid() == ann) return true;
    return false;
  }));
  EXPECT_EQ(heard->chats(0).message(), "hi bob");
}

TEST_F(SocialRoad, AMailRewardReachesTheClientOnce) {
  const int32_t ann = AddCharacter("ann", "pw1");
  EnterCity("ann", "pw1");
  const int64_t id = server_->social().SendMail(ann, 0, "GM", "Gift", "for you", 1, {{1001, 7}});
  send().SendPBMailListRequest();
  // The mail has to be in the map before at() is used, which throws for a missing id.
  ASSERT_TRUE(Run([&] { return game().player->mails.count(id) > 0; }));
  EXPECT_EQ(game().player->mails.at(id)->stat, 0);

  pb::PBMailReceiveRequest take;
  take.add_mid(id);
  send().SendMessageFun(take, take.cmd());
  ASSERT_TRUE(Run([&] { return game().player->mails.at(id)->stat == 1; }));
  EXPECT_EQ(windows->awards, (std::vector<std::vector<std::pair<int32_t, int32_t>>>{{{1001, 7}}}));
  // The same request goes out again. The wait is on a note this time, since a refusal changes
  // neither the mail's stat nor the awards; the award count must still be 1.
  send().SendMessageFun(take, take.cmd());
  ASSERT_TRUE(Run([&] { return !windows->notes.empty(); }));
  EXPECT_EQ(windows->notes.back(), devserver::kAlreadyTaken);
  EXPECT_EQ(windows->awards.size(), 1u);
}

}  // namespace
}  // namespace handlers::testing
