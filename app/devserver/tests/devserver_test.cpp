// The development server on real loopback sockets and a real accounts file: many clients at
// once beside connections that hang, split requests, tokens that open one session, refused
// forged fight records, bounded sums, and a patch folder that links cannot be followed out of.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <thread>

#include "dev_server.h"
#include "devserver_fixture.h"
#include "patch_service.h"
#include "port.h"
#include "recorded_fight.h"
#include "proto/Box.pb.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"
#include "proto/Group.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Pet.pb.h"
#include "proto/Pve.pb.h"
#include "proto/Pvp.pb.h"
#include "proto/Item.pb.h"
#include "proto/Login.pb.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
namespace pb = ::protobuf;
using net::testing::TestPeer;

// An idle connection and one that sent half a frame hold nothing up: 200 clients register, pre-log
// and log in at once beside them, each on its own connection; then the two are closed for their
// silence. The accounts file is its owner's alone.
TEST_F(Devserver, ServesManyClientsAtOnceBesideHangingConnections) {
  // DevServer takes the options when Start builds it, so limits have to be set before that call.
  // The 8 s must outlast all the logins below, because both silent connections are expected open
  // afterwards, and must end within the 10 s wait that closes the test.
  options.limits.idleMs = 8000;
  options.limits.frameMs = 8000;
  Start();
  // The mask keeps the nine read, write and execute bits, so this asks for exactly 0600; one bit
  // for group or others fails it.
  EXPECT_EQ(fs::status(options.accountsFile).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  Client idle(server->LoginPort());
  Client half(server->LoginPort());
  // The header announces 512 KiB and only 100 bytes follow, so the frame stays incomplete while
  // its length is still one the server accepts.
  half.Write(TestPeer::Header(512 * 1024));
  half.Write(Bytes(100, 0));

  constexpr int kClients = 200;
  std::vector<std::unique_ptr<Client>> clients;
  for (int i = 0; i < kClients; ++i) {
    // Nothing calls Serve in this loop. Connections and requests pile up in the kernel, and the
    // server meets all 200 at once when ServeUntil begins.
    clients.push_back(std::make_unique<Client>(server->LoginPort()));
    pb::PBPreRegistRequest regist;
    regist.set_account("user" + std::to_string(i));
    regist.set_password("pw");
    pb::PBPreLoginRequest pre;
    pre.set_username(regist.account());
    pre.set_password("pw");
    // The two requests in one write, cut in the middle of the second.
    const Bytes both = TestPeer::Concat({TestPeer::Frame(regist.cmd(), net::Serialize(regist)),
                                         TestPeer::Frame(pre.cmd(), net::Serialize(pre))});
    // The last three bytes go in a write of their own. Nobody reads between the two writes, so the
    // pieces may still arrive together; FrameAndConnectionBounds forces the gap by serving in
    // between.
    clients.back()->Write(Bytes(both.begin(), both.end() - 3));
    clients.back()->Write(Bytes(both.end() - 3, both.end()));
  }
  // Each client moves through three states: not asked (waiting for the pre-login reply), asked
  // with an empty token (waiting for the login reply), and token held. `done` counts login
  // replies, so the loop ends at 200.
  std::vector<std::string> tokens(kClients);
  std::vector<bool> asked(kClients, false);
  int done = 0;
  ASSERT_TRUE(ServeUntil(
      [&] {
        // Take never blocks, so one pass visits every client and a slow one holds up no other. The
        // registration reply is never taken; it stays queued in the client, since Take picks by
        // message id.
        for (int i = 0; i < kClients; ++i) {
          if (!asked[i]) {
            if (auto check = clients[i]->Take<pb::PBPreLoginResponse>()) {
              EXPECT_EQ(check->result(), "") << i;
              pb::PBLoginRequest login;
              login.set_account("user" + std::to_string(i));
              // The login has to carry the check value from this client's own pre-login reply,
              // which is why it cannot be sent along with the first two requests.
              login.set_check(check->check());
              clients[i]->Send(login);
              asked[i] = true;
            }
          } else if (tokens[i].empty()) {
            if (auto reply = clients[i]->Take<pb::PBLoginResponse>()) {
              tokens[i] = reply->token();
              EXPECT_FALSE(tokens[i].empty()) << i;
              ++done;
            }
          }
        }
        return done == kClients;
      },
      40000));
  // A set drops duplicates: two clients given the same token would leave 199 entries.
  EXPECT_EQ(std::set<std::string>(tokens.begin(), tokens.end()).size(), size_t(kClients));
  // Checked before the wait below, so the later closing is shown to come from the silence and not
  // from the load of the logins.
  EXPECT_TRUE(idle.Open());
  EXPECT_TRUE(half.Open());
  EXPECT_TRUE(ServeUntil([&] { return !idle.Open() && !half.Open(); }, 10000));
}

// A frame length past the bound closes that connection at once; a connection past the
// connection bound waits until one is free; a request may arrive in pieces, however slowly.
TEST_F(Devserver, FrameAndConnectionBounds) {
  // With two places, `huge` has to be seen closed first to free its own. Then `a` and `b` fill
  // both and `c` is the one left waiting, so the order of construction matters.
  options.limits.maxConnections = 2;
  Start();
  Client huge(server->LoginPort());
  huge.Write(TestPeer::Header(16 * 1024 * 1024));
  EXPECT_TRUE(ServeUntil([&] { return !huge.Open(); }, 3000));
  auto a = std::make_unique<Client>(server->LoginPort());
  Client b(server->LoginPort());
  Client c(server->LoginPort());
  pb::PBVersionRequest version;
  c.Send(version);
  // The connect of `c` succeeds although the server has not taken it up, because the kernel
  // completes it. Its request stays buffered and is not sent again: the reply expected after
  // a.reset() answers this same write.
  EXPECT_FALSE(Await<pb::PBVersionResponse>(c, 300));
  a.reset();
  EXPECT_TRUE(Await<pb::PBVersionResponse>(c, 3000));

  // A request in two writes well apart is answered once whole.
  const Bytes frame = TestPeer::Frame(version.cmd(), net::Serialize(version));
  b.Write(Bytes(frame.begin(), frame.begin() + 3));
  // Serving for 300 ms here makes the server read the three bytes on their own, so the rest really
  // arrives as a second piece.
  EXPECT_FALSE(Await<pb::PBVersionResponse>(b, 300));
  b.Write(Bytes(frame.begin() + 3, frame.end()));
  EXPECT_TRUE(Await<pb::PBVersionResponse>(b, 3000));
}

// A login token opens one session and lapses; the player request of one session cannot name
// another's token.
TEST_F(Devserver, LoginTokensOpenOneSessionOnTheirOwnConnection) {
  Start();
  // Login closes its connection when it returns, so both tokens are used after the connection that
  // received them is gone.
  const std::string ann = Login("ann"), bob = Login("bob");
  ASSERT_FALSE(ann.empty());
  ASSERT_FALSE(bob.empty());
  Client annGame(server->GamePort()), bobGame(server->GamePort()), again(server->GamePort());
  auto opened = OpenSession(annGame, "ann", ann);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->result(), "");
  // A fresh connection is used, so the refusal comes from the spent token and not from a session
  // already open on that connection.
  auto twice = OpenSession(again, "ann", ann);
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->result(), kUnknownSession);
  ASSERT_EQ(OpenSession(bobGame, "bob", bob)->result(), "");

  server->accounts().Create("bob", 1, "Bob", 1);
  pb::PBPlayerRequest player;
  // The same message, with Bob's token, goes out on both connections. Only the session differs,
  // and that alone must turn error 0 into 1.
  player.set_token(bob);
  auto refused = Ask<pb::PBPlayerResponse>(annGame, player);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->error(), 1);
  auto own = Ask<pb::PBPlayerResponse>(bobGame, player);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->error(), 0);
  EXPECT_EQ(own->player().name(), "Bob");

  // The token lifetime is read from the options of a new server. The old one is destroyed first,
  // because Start would otherwise build the second on the same accounts file while the first still
  // had it open.
  server.reset();
  options.loginTokenSeconds = 1;
  Start();
  const std::string lapsed = Login("cy");
  ASSERT_FALSE(lapsed.empty());
  // 1100 ms is just past the one-second lifetime set above.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  Client late(server->GamePort());
  EXPECT_EQ(OpenSession(late, "cy", lapsed)->result(), kUnknownSession);
}

// The end of a started fight with a record that is not the server's computation of it earns
// nothing and is answered with the refusal.
TEST_F(Devserver, AForgedFightRecordIsRefused) {
  options.fightSeed = 7;
  Start();
  const std::string token = Login("ann");
  Client game(server->GamePort());
  ASSERT_EQ(OpenSession(game, "ann", token)->result(), "");
  pb::PBStartFightRequest start;
  start.set_type(1);
  start.add_param(1);
  start.add_param(12);
  auto started = Ask<pb::PBStartFightResponse>(game, start);
  ASSERT_TRUE(started);
  // The fight has to be really started, so that the refusal below concerns the record and not a
  // missing fight.
  ASSERT_EQ(started->result(), "");
  // Every enemy brought down in one blow.
  pb::PBEndFightRequest end;
  end.set_type(1);
  // The forged record is one turn with one round holding six attacks, at positions 6 to 11.
  auto* attacks = end.mutable_data()->add_turnlist()->add_rounds();
  for (int pos = 6; pos < 12; ++pos) {
    auto* a = attacks->add_attacks();
    a->set_position(pos);
    a->set_type(3);
    a->set_last(0);
  }
  auto reply = Ask<pb::PBEndFightResponse>(game, end);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->result(), kRecordRefused);
  EXPECT_EQ(reply->rewards_size(), 0);
  EXPECT_EQ(server->FightsRefused(), 1);
}

// The play modes' requests get well-formed answers; an arena fight's record is the fight engine's
// own run of the two teams with the fight's seed.
TEST_F(Devserver, PlayModeRequestsAreAnsweredAndArenaFightsAreTheEnginesOwn) {
  options.fightSeed = 7;
  Start();
  const std::string token = Login("ann");
  Client game(server->GamePort());
  const auto session = OpenSession(game, "ann", token);
  ASSERT_TRUE(session);
  ASSERT_EQ(session->result(), "");

  pb::PBPVPFightRequest fight;
  fight.set_type(4);
  fight.set_target(90001);
  auto fought = Ask<pb::PBPVPFightResponse>(game, fight);
  ASSERT_TRUE(fought);
  EXPECT_EQ(fought->result(), "");
  EXPECT_EQ(fought->type(), 4);
  bool won = false;
  // The test runs the fight itself. The seed 7 must equal options.fightSeed and 90001 the target
  // sent above; changing one without the other makes the records differ. `won` is filled by this
  // call and compared with the reply at the end.
  const auto expected = RecordedFight(DemoAttacker(0, ""), DemoDefender(90001, ""), 7, &won);
  ASSERT_EQ(fought->recordinfo().turnlist_size(), 1);
  EXPECT_GT(fought->recordinfo().turnlist(0).rounds_size(), 0);
  const auto& sent = fought->recordinfo().turnlist(0);
  const auto& ran = expected.turnlist(0);
  ASSERT_EQ(sent.rounds_size(), ran.rounds_size());
  // Differences are counted so that a mismatch gives one failure and not hundreds. A round with
  // another number of attacks counts once and is skipped, since indexing by the longer side would
  // run past the shorter.
  int differing = 0;
  for (int r = 0; r < ran.rounds_size(); ++r) {
    if (sent.rounds(r).attacks_size() != ran.rounds(r).attacks_size()) {
      ++differing;
      continue;
    }
    for (int i = 0; i < ran.rounds(r).attacks_size(); ++i) {
      const auto& a = sent.rounds(r).attacks(i);
      const auto& b = ran.rounds(r).attacks(i);
      if (a.position() != b.position() || a.type() != b.type() || a.delta() != b.delta() || a.last() != b.last())
        ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(fought->win(), won ? 1 : 0);

  pb::PBFightRecordRequest replay;
  replay.set_type(4);
  replay.set_record(12);
  auto stored = Ask<pb::PBFightRecordResponse>(game, replay);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->data().turnlist_size(), 1);
  auto again = Ask<pb::PBFightRecordResponse>(game, replay);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->data().turnlist(0).rounds_size(), stored->data().turnlist(0).rounds_size());

  auto hub = Ask<pb::PBPlayHomeResponse>(game, pb::PBPlayHomeRequest());
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->result(), "");
  // Where a request carries a value (mid 1, play 5, team type 2), the reply must bring it back,
  // which shows the request was read and not answered with a blank message.
  pb::PBMineIntoRequest into;
  into.set_mid(1);
  auto mine = Ask<pb::PBMineIntoResponse>(game, into);
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->info().mid(), 1);
  auto training = Ask<pb::PBSpellHitPlayResponse>(game, pb::PBSpellHitPlayRequest());
  ASSERT_TRUE(training);
  EXPECT_TRUE(training->has_info());
  pb::PBRemoveCdTimeRequest cd;
  cd.set_play(5);
  auto cleared = Ask<pb::PBRemoveCdTimeResponse>(game, cd);
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->play(), 5);
  auto boss = Ask<pb::PBWBossHomeResponse>(game, pb::PBWBossHomeRequest());
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->ranks_size(), 1);
  auto land = Ask<pb::PBVisionalHomeResponse>(game, pb::PBVisionalHomeRequest());
  ASSERT_TRUE(land);
  EXPECT_EQ(land->fight_size(), 1);
  auto pets = Ask<pb::PBPetOutputHomeResponse>(game, pb::PBPetOutputHomeRequest());
  ASSERT_TRUE(pets);
  pb::PBPVPTeamRequest rooms;
  rooms.set_teamtype(2);
  auto listed = Ask<pb::PBPVPTeamResponse>(game, rooms);
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->teamtype(), 2);
  EXPECT_EQ(listed->team_size(), 1);
}

// Sums and products of request values stay within 32 bits.
TEST_F(Devserver, RequestValuesSaturate) {
  Start();
  const std::string token = Login("ann");
  Client game(server->GamePort());
  ASSERT_EQ(OpenSession(game, "ann", token)->result(), "");
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  pb::PBSellRequest sell;
  // Three times 2147483647 is 6442450941. Wrapped to 32 bits that is 2147483645, positive and only
  // two below the limit, so the check has to be for exactly kMax and not merely for a positive
  // sum.
  for (int i = 0; i < 3; ++i) {
    auto* e = sell.add_items();
    e->set_key(i);
    e->set_value(kMax);
  }
  auto sold = Ask<pb::PBSellResponse>(game, sell);
  ASSERT_TRUE(sold);
  ASSERT_EQ(sold->money_size(), 1);
  EXPECT_EQ(sold->money(0).value(), kMax);
  pb::PBItemUseRequest use;
  // The count is already at the limit, so multiplying it by two or more gives kMax only when the
  // product is clamped.
  use.set_num(kMax);
  auto used = Ask<pb::PBItemUseResponse>(game, use);
  ASSERT_TRUE(used);
  ASSERT_EQ(used->receive_size(), 1);
  EXPECT_EQ(used->receive(0).value(), kMax);
}

// Every competitive fight is a real engine fight, recorded with its rounds and both teams; the
// same request gives the same fight. A queued XianLu room and an opponent refresh carry none.
TEST_F(Devserver, EveryRecordedFightIsAnEngineFight) {
  options.fightSeed = 11;
  Start();
  const std::string token = Login("ann");
  Client game(server->GamePort());
  ASSERT_EQ(OpenSession(game, "ann", token)->result(), "");
  struct Case {
    const char* name;
    std::function<std::optional<pb::PBRecordInfo>()> fight;
  };
  // Copies the record out of the reply, so it outlives it. No reply gives nullopt; a reply without
  // a record gives an empty message, which the turnlist_size check in the loop catches.
  const auto record = [](const auto& reply, auto field) -> std::optional<pb::PBRecordInfo> {
    if (!reply) return std::nullopt;
    return ((*reply).*field)();
  };
  pb::PBTeamStartFightRequest tower;
  tower.set_teamtype(3);
  tower.set_teamfight(1);
  pb::PBGuildPkPointRequest attack;
  attack.set_type(0);
  pb::PBSinglePkFightRequest single;
  single.set_type(1);
  pb::PBGroupMatchRequest match;
  match.set_type(0);
  match.set_group(2);
  pb::PBStartFightRequest boss;
  boss.set_type(5);
  const Case cases[] = {
      {"team tower", [&] { return record(Ask<pb::PBTeamStartFightResponse>(game, tower), &pb::PBTeamStartFightResponse::recordinfo); }},
      {"army-group tower", [&] { return record(Ask<pb::PBGTowerFightResponse>(game, pb::PBGTowerFightRequest()), &pb::PBGTowerFightResponse::record); }},
      {"guild PK attack", [&] { return record(Ask<pb::PBGuildPkPointResponse>(game, attack), &pb::PBGuildPkPointResponse::record); }},
      {"guild battle", [&] { return record(Ask<pb::PBGBattleFightResponse>(game, pb::PBGBattleFightRequest()), &pb::PBGBattleFightResponse::record); }},
      {"escort robbing", [&] { return record(Ask<pb::PBDartFightResponse>(game, pb::PBDartFightRequest()), &pb::PBDartFightResponse::record); }},
      {"god fight match", [&] { return record(Ask<pb::PBGodMatchFightResponse>(game, pb::PBGodMatchFightRequest()), &pb::PBGodMatchFightResponse::record); }},
      {"single PK", [&] {
         // The outcome arrives as a second message after the direct reply. Both must be taken on
         // each run: a result left in the queue would be handed to the second run as its own.
         // EXPECT is used because ASSERT cannot stand in a lambda that returns a value.
         EXPECT_TRUE(Ask<pb::PBSinglePkFightResponse>(game, single));
         return record(Await<pb::PBSinglePkFightResult>(game), &pb::PBSinglePkFightResult::record);
       }},
      {"world boss", [&] {
         const auto started = Ask<pb::PBStartFightResponse>(game, boss);
         EXPECT_TRUE(started && started->other_size() > 0 && started->other(0) == 5);
         const auto fought = Await<pb::PBWBossFightResponse>(game);
         if (fought) {
           EXPECT_GT(fought->cur(), 0);
           EXPECT_EQ(fought->ranks_size(), 1);
         }
         return record(fought, &pb::PBWBossFightResponse::recordinfo);
       }},
      {"fair PvP match", [&] {
         EXPECT_TRUE(Ask<pb::PBGroupMatchResponse>(game, match));
         return record(Await<pb::PBMatchFightResult>(game), &pb::PBMatchFightResult::record);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto first = c.fight();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->turnlist_size(), 1);
    EXPECT_GT(first->turnlist(0).rounds_size(), 0);
    EXPECT_GT(first->turnlist(0).attacker_size(), 0);
    EXPECT_GT(first->turnlist(0).defender_size(), 0);
    EXPECT_EQ(first->myteam_size(), 1);
    EXPECT_EQ(first->enemyteam_size(), 1);
    const auto again = c.fight();
    ASSERT_TRUE(again);
    // Comparing the serialised bytes covers the whole record, so a clock value or running counter
    // in it would fail here.
    EXPECT_EQ(again->SerializeAsString(), first->SerializeAsString());
  }

  pb::PBTeamStartFightRequest queued;
  queued.set_teamtype(1);
  queued.set_teamfight(0);
  auto waiting = Ask<pb::PBTeamStartFightResponse>(game, queued);
  ASSERT_TRUE(waiting);
  EXPECT_EQ(waiting->teamfight(), 0);
  // Presence is asked for because recordinfo() returns an empty default when the field is unset.
  EXPECT_FALSE(waiting->has_recordinfo());
  pb::PBGodMatchFightRequest refresh;
  refresh.set_isrefresh(1);
  // The same request type as the god fight match, but with the refresh flag it is answered by a
  // different message.
  auto oppos = Ask<pb::PBGodRefreshOppoResult>(game, refresh);
  ASSERT_TRUE(oppos);
  EXPECT_EQ(oppos->oppos_size(), 1);
}

// The patch service serves files below its folder only, whatever links point elsewhere, and a
// request that never finishes leaves the others answered.
TEST(DevserverPatches, LinksOutOfTheFolderAreNotFollowedAndHalfRequestsDelayNothing) {
  const fs::path dir = fs::temp_directory_path() / ("devserver-patches-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "patch/files/lua");
  fs::create_directories(dir / "outside");
  std::ofstream(dir / "patch/patches.txt") << "ver\tpath\n2\tlua/a.lua\n";
  std::ofstream(dir / "patch/files/lua/a.lua") << "inside";
  std::ofstream(dir / "outside/secret.txt") << "secret";
  // Two links lead out of the folder, one to a file and one to a directory, and the third stays
  // inside. What decides is where a link ends, not that it is a link.
  fs::create_symlink(dir / "outside/secret.txt", dir / "patch/files/lua/secret.lua");
  fs::create_directory_symlink(dir / "outside", dir / "patch/files/out");
  fs::create_symlink(dir / "patch/files/lua/a.lua", dir / "patch/files/inner.lua");

  CLI::App app;
  // The service is built before the parse because `app` defines no options here, and CLI11 refuses
  // an option nobody has registered. Start comes last, once the folder is known.
  PatchService service(app);
  app.parse("--patch-folder " + (dir / "patch").string(), false);
  ASSERT_TRUE(service.Start("127.0.0.1"));
  // Cuts the list's file name off: a URL ending in ":8080/list" becomes one ending in ":8080",
  // from which the port is read below.
  const std::string base = service.ListUrl().substr(0, service.ListUrl().rfind('/'));
  httplib::Client http(base);
  http.set_read_timeout(5, 0);

  // Half a request, never finished.
  const int port = std::stoi(base.substr(base.rfind(':') + 1));
  int stuck = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(uint16_t(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(stuck, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // The blank line that ends HTTP headers is left out, so the service keeps waiting for the rest
  // of this request.
  const std::string partial = "GET /files/lua/a.lua HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  ::send(stuck, partial.data(), partial.size(), MSG_NOSIGNAL);

  const auto begun = Clock::now();
  // The body is compared only for status 200. "/files/../patches.txt" names a file that does
  // exist, one level above files, so its 404 comes from the path and not from a missing file.
  for (const auto& [path, status, body] :
       {std::tuple{"/files/lua/a.lua", 200, "inside"}, {"/files/inner.lua", 200, "inside"},
        {"/files/lua/secret.lua", 404, ""}, {"/files/out/secret.txt", 404, ""},
        {"/files/../patches.txt", 404, ""}, {"/files/lua/../../outside/secret.txt", 404, ""}}) {
    auto res = http.Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, status) << path;
    if (status == 200) {
      EXPECT_EQ(res->body, body) << path;
    }
  }
  // All six answers together get one second while the half request is still open; waiting for it
  // to finish would use that up.
  EXPECT_LT(Clock::now() - begun, std::chrono::seconds(1));
  ::close(stuck);
  // remove_all deletes the links themselves and does not follow them.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace devserver
