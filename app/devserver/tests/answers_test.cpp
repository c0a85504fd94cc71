// Every request the client's senders can send gets its reply from the development server, over a
// real loopback socket: a real answer or the default refusal, never silence. Bodies that do not
// decode and ids without a reply are logged and the connection goes on; the memory of a port
// stays flat under steady traffic, a client that reads nothing is closed, and sign-ins hashed
// off the serving thread hold nobody else's traffic.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/socket.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <string>
#include <vector>

#include "devserver_fixture.h"
#include "engine/log.h"
#include "net/messages/message_registry.h"
#include "net/senders/sender_table.h"
#include "proto/Game.pb.h"
#include "proto/Hero.pb.h"
#include "proto/Login.pb.h"

namespace devserver {
namespace {

namespace gp = google::protobuf;

// The requests of the senders written out beside the uniform table (login chain, session and
// the senders that decide something).
const std::vector<std::string> kWrittenOut = {
    "PBVersionRequest",      "PBPreLoginRequest",     "PBPreRegistRequest",       "PBLoginRequest",
    "PBAreaListRequest",     "PBSessionRequest",      "PBReLoginRequest",         "PBCreateRequest",
    "PBPlayerRequest",       "PBPingRequest",         "PBNewPlayerGuideRequest",  "PBVIPHomeRequest",
    "PBStartFightRequest",   "PBEndFightRequest",     "PBMineJumpFightRequest",   "PBSpellTeamChangeRequest",
    "PBSellRequest",         "PBTaskSubmitRequest",   "PBPVPTeamSetRequest",      "PBRefreshDartRequest",
    "PBGuildLogRequest",     "PBGuildSettingRequest", "PBMemberManageRequest",    "PBAchieveActivityRequest",
};

std::vector<const gp::Descriptor*> SenderRequests() {
  std::vector<std::string> names = kWrittenOut;
  for (const auto& e : net::UniformEntries()) names.emplace_back(e.request);
  std::vector<const gp::Descriptor*> out;
  for (const auto& name : names) {
    const auto* type = net::MessageRegistry::Instance().TypeOfName("protobuf." + name);
    EXPECT_NE(type, nullptr) << name;
    if (type && std::find(out.begin(), out.end(), type) == out.end()) out.push_back(type);
  }
  return out;
}

// The request with typical values: every number 1 (every list one 1), every text "x".
void FillTypical(gp::Message& m) {
  const auto* d = m.GetDescriptor();
  const auto* r = m.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const auto* f = d->field(i);
    if (f->name() == "cmd") continue;
    using FD = gp::FieldDescriptor;
    switch (f->cpp_type()) {
      case FD::CPPTYPE_INT32: f->is_repeated() ? r->AddInt32(&m, f, 1) : r->SetInt32(&m, f, 1); break;
      case FD::CPPTYPE_INT64: f->is_repeated() ? r->AddInt64(&m, f, 1) : r->SetInt64(&m, f, 1); break;
      case FD::CPPTYPE_STRING: f->is_repeated() ? r->AddString(&m, f, "x") : r->SetString(&m, f, "x"); break;
      default: break;
    }
  }
}

class Answers : public Devserver {
 protected:
  // A logged-in player with a character, on its own game connection.
  std::unique_ptr<Client> Player(const std::string& account) {
    server->accounts().Register(account, "pw-" + account);
    server->accounts().Create(account, 1, account + "-hero", 1);
    const std::string token = Login(account);
    auto game = std::make_unique<Client>(server->GamePort());
    EXPECT_TRUE(OpenSession(*game, account, token).has_value());
    return game;
  }
  // Sends the request on its port and waits for its declared reply; the reply id when none came.
  std::optional<int32_t> Unanswered(Client& login, Client& game, const gp::Message& request) {
    const int32_t cmd = *net::MessageRegistry::Instance().IdOfType(request.GetDescriptor());
    auto onLogin = server->loginPeer().DeclaredFor(cmd);
    auto declared = onLogin ? onLogin : server->gamePeer().DeclaredFor(cmd);
    if (!declared) return 0;  // declared nowhere
    if (declared->first == Route::NoReply) return std::nullopt;
    Client& c = onLogin ? login : game;
    c.Write(TestPeer::Frame(cmd, net::Serialize(request)));
    // Its reply, or the push the protocol answers it with (a refresh, a fight result).
    if (!ServeUntil([&] { return !c.TakeAll().empty(); }, 3000)) return declared->second;
    ServeUntil([] { return false; }, 5);
    c.TakeAll();  // further pushes that came with it
    return std::nullopt;
  }
};

// Each request of the sender table, with default and with typical values, from a signed-in
// player: every one is declared in a table and gets its reply; the connection stays open.
TEST_F(Answers, EveryRequestOfTheSenderTableGetsItsReply) {
  Start();
  auto game = Player("sweep");
  Client login(server->LoginPort());
  const auto requests = SenderRequests();
  ASSERT_GT(requests.size(), 200u);
  const auto& registry = net::MessageRegistry::Instance();
  for (bool typical : {false, true}) {
    for (const auto* type : requests) {
      auto request = registry.New(type);
      if (typical) FillTypical(*request);
      const auto missing = Unanswered(login, *game, *request);
      EXPECT_FALSE(missing.has_value()) << type->name() << (typical ? " (typical values)" : "")
                                        << (missing && *missing == 0 ? ": declared in no table"
                                                                     : ": no reply " + std::to_string(missing.value_or(0)));
    }
  }
  EXPECT_TRUE(game->Open());
  EXPECT_TRUE(login.Open());
}

// A request not offered gets its own reply carrying the refusal, logged once at info level; a
// body that does not decode is refused with a warning naming the id and the connection; an id
// with no reply message is a warning; and the connection answers the next request.
TEST_F(Answers, RefusalsAndUnreadableRequestsAreAnsweredOrLoggedAndTheConnectionGoesOn) {
  Start();
  auto game = Player("ann");
  engine::log::Capture log;
  pb::PBHeroLevelUpRequest up;
  up.set_hid(1);
  for (int i = 0; i < 2; ++i) {
    auto reply = Ask<pb::PBHeroLevelUpResponse>(*game, up);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->result(), kNotOffered);
  }
  EXPECT_EQ(log.Count("PBHeroLevelUpRequest not offered by the development server"), 1u);

  // A string where the request has a number: not the request's message.
  game->Write(TestPeer::Frame(pb::PBProfilesRequest().cmd(), Bytes{0x10, 0x05, 0xff}));
  auto refused = Await<pb::PBProfilesResponse>(*game);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->result(), kNotUnderstood);
  game->Write(TestPeer::Frame(199999, {}));
  ASSERT_TRUE(Ask<pb::PBPingResponse>(*game, pb::PBPingRequest()).has_value());
  EXPECT_EQ(log.Count("does not decode"), 1u);
  EXPECT_EQ(log.Count("sent request 199999, which has no reply message"), 1u);
  EXPECT_TRUE(log.Contains("connection "));
  EXPECT_TRUE(game->Open());
}

// Steady traffic leaves the port's memory flat: 100,000 pings keep at most the last bodies, and
// the heap in use after them is what it was after the first 10,000.
TEST_F(Answers, AHundredThousandRequestsLeaveTheMemoryFlat) {
  Start();
  auto game = Player("steady");
  const Bytes ping = TestPeer::Frame(pb::PBPingRequest().cmd(), net::Serialize(pb::PBPingRequest()));
  Bytes batch;
  for (int i = 0; i < 500; ++i) batch.insert(batch.end(), ping.begin(), ping.end());
  const uint64_t before = server->gamePeer().FramesRead();
  size_t heapAt10k = 0;
  for (int round = 0; round < 200; ++round) {
    game->Write(batch);
    int got = 0;
    ASSERT_TRUE(ServeUntil([&] {
      while (game->TakeId(pb::PBPingResponse().cmd())) ++got;
      return got == 500;
    }));
    if (round == 19) heapAt10k = mallinfo2().uordblks;
  }
  EXPECT_EQ(server->gamePeer().FramesRead() - before, 100000u);
  EXPECT_LE(server->gamePeer().rawBodies.size(), Port::kKeptBodies);
  const size_t heapAt100k = mallinfo2().uordblks;
  EXPECT_LT(heapAt100k, heapAt10k + (256u << 10)) << heapAt10k << " -> " << heapAt100k;
}

// A client that sends requests and reads none of the replies: the server stops reading it once
// its queue is over the bound, holds at most a bounded amount for it, and closes it when it stays
// over; another client is served all along.
TEST_F(Answers, AClientThatReadsNothingIsBoundedThenClosed) {
  options.limits.maxQueued = 64 << 10;
  options.limits.queueMs = 300;
  Start();
  auto other = Player("reader");
  auto deaf = Player("deaf");
  const Bytes city = TestPeer::Frame(pb::PBMainCityRequest().cmd(), net::Serialize(pb::PBMainCityRequest()));
  Bytes batch;
  for (int i = 0; i < 1000; ++i) batch.insert(batch.end(), city.begin(), city.end());
  const size_t open = server->gamePeer().Connections();
  size_t most = 0;
  size_t sent = 0;
  // Requests go on while the server can take them (never blocking the one thread that serves).
  const bool closed = ServeUntil([&] {
    const ssize_t n = ::send(deaf->Fd(), batch.data() + sent % batch.size(), batch.size() - sent % batch.size(),
                             MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) sent += size_t(n);
    for (uint64_t id = 1; id < 16; ++id)
      if (Link* link = server->gamePeer().Find(id)) most = std::max(most, link->Queued());
    return server->gamePeer().Connections() < open;
  }, 30000);
  EXPECT_TRUE(closed);
  EXPECT_GT(most, options.limits.maxQueued);  // the bound was reached
  EXPECT_LE(most, 4 * options.limits.maxQueued);
  EXPECT_TRUE(Ask<pb::PBPingResponse>(*other, pb::PBPingRequest()).has_value());
}

// Sixty pre-logins in one write from one connection are hashed off the serving thread, one
// after the other: another player's ping is answered while most of them still wait, and every
// one of them is then answered, in order.
TEST_F(Answers, SignInsInABurstDoNotHoldAnotherPlayersPing) {
  options.hashIterations = 20000;
  Start();
  auto player = Player("busy");
  server->accounts().Register("burst", "pw-burst");
  Client login(server->LoginPort());
  pb::PBPreLoginRequest pre;
  pre.set_username("burst");
  pre.set_password("pw-burst");
  const Bytes one = TestPeer::Frame(pre.cmd(), net::Serialize(pre));
  Bytes burst;
  for (int i = 0; i < 60; ++i) burst.insert(burst.end(), one.begin(), one.end());
  login.Write(burst);
  int signedIn = 0;
  auto count = [&] {
    while (auto r = login.Take<pb::PBPreLoginResponse>()) {
      EXPECT_EQ(r->result(), "");
      EXPECT_FALSE(r->check().empty());
      ++signedIn;
    }
  };
  // The burst is under way before the ping is sent.
  ASSERT_TRUE(ServeUntil([&] { count(); return signedIn >= 1; }));
  player->Send(pb::PBPingRequest());
  ASSERT_TRUE(ServeUntil([&] { count(); return player->Take<pb::PBPingResponse>().has_value(); }));
  count();
  EXPECT_LT(signedIn, 30) << "the ping waited for the burst";
  ASSERT_TRUE(ServeUntil([&] { count(); return signedIn == 60; }, 60000));
}

}  // namespace
}  // namespace devserver
