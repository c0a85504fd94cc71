// The fields of a request as the log shows them: every password, login check, token and key is
// masked, in nested messages and lists too, and everything else reads as protobuf prints it.
#include "net/log_fields.h"

#include <gtest/gtest.h>

#include "proto/Common.pb.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"

namespace net {
namespace {

namespace pb = ::protobuf;

TEST(LogFields, MasksEverySecretOfTheLoginChainAndNothingElse) {
  pb::PBPreLoginRequest pre;
  pre.set_username("demo");
  pre.set_password("hunter2");
  pb::PBPreRegistRequest regist;
  regist.set_account("demo");
  regist.set_password("hunter2");
  pb::PBLoginRequest login;
  login.set_account("demo");
  login.set_check("c0ffee-check");
  login.set_version(7);
  pb::PBSessionRequest session;
  session.set_account("demo");
  session.set_token("feed-token");
  pb::PBPlayerRequest player;
  player.set_pid(100001);
  player.set_token("feed-token");
  pb::PBVersionResponse version;
  version.set_key("table-key-bytes");

  for (const google::protobuf::Message* m :
       std::initializer_list<const google::protobuf::Message*>{&pre, &regist, &login, &session, &player, &version}) {
    SCOPED_TRACE(m->GetDescriptor()->name());
    const std::string line = LogFields(*m);
    for (const char* secret : {"hunter2", "c0ffee-check", "feed-token", "table-key-bytes"})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_NE(line.find(kMasked), std::string::npos) << line;
  }
  EXPECT_EQ(LogFields(login), "version: 7 account: \"demo\" check: \"***\"");
  EXPECT_EQ(LogFields(player), "pid: 100001 token: \"***\"");
  // The message itself is left as it goes on the wire.
  EXPECT_EQ(login.check(), "c0ffee-check");
}

TEST(LogFields, NumbersAndPairListsNamedKeyAreNoSecrets) {
  const auto* entry = pb::IntIntEntry::descriptor()->FindFieldByName("key");
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(IsSecretField(*entry));
  pb::PBPlayerResponse reply;
  reply.mutable_player()->set_name("Demo");
  reply.mutable_player()->set_account("demo");
  EXPECT_EQ(LogFields(reply), reply.ShortDebugString());
}

}  // namespace
}  // namespace net
