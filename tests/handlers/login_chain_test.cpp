// The whole login chain on the simulated clock against the development server over loopback:
// client and server stepped in turn on one thread, every request and reply on the real wire.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "dev_server.h"
#include "handler_fixture.h"
#include "net/envelope.h"
#include "net/messages/message_registry.h"
#include "proto/Pve.pb.h"

namespace handlers::testing {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// The senders the scripts and the update state call, next to the handlers' follow-ups, all
// delivered on the client's one connection as the sending layer does.
class WireRequests : public RecordingRequests {
 public:
  std::string loginHost = "127.0.0.1";
  int32_t loginPort = 0;

  void SendVersionRequest(int32_t version) {
    pb::PBVersionRequest m;
    m.set_version(version);
    Record("SendVersionRequest", Route::LoginServer, m);
  }
  void SendRegistRequest(const std::string& account, const std::string& password, int32_t type) {
    Database::OnEnterGame();
    Database::game->account = account;
    Database::game->password = password;
    pb::PBPreRegistRequest m;
    m.set_account(account);
    m.set_password(password);
    m.set_type(type);
    Record("SendRegistRequest", Route::LoginServer, m);
  }
  void SendSessionRequest() {
    auto& g = *Database::game;
    pb::PBSessionRequest m;
    m.set_area(g.select);
    m.set_account(g.account);
    m.set_login(g.login);
    m.set_token(g.token);
    Record("SendSessionRequest", Route::GameServer, m);
  }
  void SendCreateRequest(const std::string& name, int32_t role) {
    auto& g = *Database::game;
    pb::PBCreateRequest m;
    m.set_name(name);
    m.set_role(role);
    m.set_login(g.login);
    m.set_account(g.account);
    m.set_area(g.select);
    Record("SendCreateRequest", Route::Current, m);
  }
  void SendReloginRequest() {
    auto& g = *Database::game;
    pb::PBReLoginRequest m;
    m.set_pid(g.player->pid);
    m.set_game(g.game);
    m.set_token(g.token);
    Record("SendReloginRequest", Route::GameServer, m);
  }

 protected:
  void Deliver(Route route, const google::protobuf::Message& m) override {
    const auto id = net::MessageRegistry::Instance().IdOfType(m.GetDescriptor());
    ASSERT_TRUE(id.has_value());
    const net::Bytes body = net::EncodeEnvelope(*id, net::Serialize(m));
    auto send = [body] { net::TcpConnect::Instance().SendToServer(body); };
    auto& connection = net::TcpConnect::Instance();
    switch (route) {
      case Route::LoginServer:
        connection.StartConnect(loginHost, loginPort, send);
        break;
      case Route::GameServer:
        connection.StartConnect(Database::game->session, Database::game->port, send);
        break;
      case Route::Current:
        send();
        break;
    }
  }
};

// A prologue record file: its length, then the record.
void WritePrologue(const fs::path& file) {
  pb::PBRecordInfo record;
  auto* turn = record.add_turnlist();
  auto* a = turn->add_attacker();
  a->set_position(0);
  a->set_roleid(20001);
  a->set_fullhp(100);
  a->set_inithp(100);
  turn->add_defender()->set_position(6);
  turn->add_rounds()->add_attacks()->set_position(0);
  const std::string bytes = record.SerializeAsString();
  const uint32_t n = uint32_t(bytes.size());
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  for (int i = 0; i < 4; ++i) out.put(char((n >> (8 * i)) & 0xff));
  out << bytes;
}

class LoginChain : public HandlerTest {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("handlers-chain-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    WritePrologue(dir_ / "package/CG/moviefightmale.bytes");
    Start((dir_ / "package").string());
    devserver::Options options;
    options.loginPort = 0;
    options.gamePort = 0;
    options.accountsFile = (dir_ / "accounts.db").string();
    options.hashIterations = 1000;
    options.packageFolder = kSamplePackage;
    options.patchListUrl = "http://127.0.0.1:40003/update.txt";
    options.versionKey = "k123";
    server_ = std::make_unique<devserver::DevServer>(options);
    wire->loginPort = server_->LoginPort();
    // The update screen drops the login-server connection once it has read the reply.
    GameHooks::Instance().versionResponse = [this](const std::shared_ptr<pb::PBVersionResponse>& r) {
      version = r;
      net::TcpConnect::Instance().DropConnect();
    };
  }
  void TearDown() override {
    Stop();
    server_.reset();
    fs::remove_all(dir_);
  }
  void InstallRequests() override {
    wire = std::make_shared<WireRequests>();
    requests = wire;
    Requests::Install(wire);
  }

  // Server and client in turn, a frame of the simulated clock each, until `done`.
  bool Run(const std::function<bool()>& done) {
    for (int frame = 0; frame < 300; ++frame) {
      server_->ServeUntilIdle();
      net::TcpConnect::Instance().Update();
      if (done()) return true;
      engine().StepFrame(1.0f / 30);
    }
    return false;
  }
  bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
  bool Entered() const { return Has("ChangeState(6)"); }

  int32_t AddCharacter(const std::string& account, const std::string& password) {
    EXPECT_TRUE(server_->accounts().Register(account, password));
    auto c = server_->accounts().Create(account, 1, "Ann", 2);
    return c ? c->pid : 0;
  }
  // Pre-login to the city for an account with a character.
  void EnterCity(const std::string& account, const std::string& password) {
    wire->SendPreLoginRequest(account, password);
    ASSERT_TRUE(Run([&] { return game().login != 0; }));
    wire->SendSessionRequest();
    ASSERT_TRUE(Run([&] { return Entered() && game().pointinfos.size() == 2; }));
  }

  std::shared_ptr<WireRequests> wire;
  std::shared_ptr<pb::PBVersionResponse> version;
  std::unique_ptr<devserver::DevServer> server_;
  fs::path dir_;
};

TEST_F(LoginChain, ExistingCharacterFromTheVersionCheckToTheCity) {
  const int32_t pid = AddCharacter("ann", "pw1");
  wire->SendVersionRequest(3);
  ASSERT_TRUE(Run([&] { return version != nullptr; }));
  EXPECT_EQ(version->result(), 0);
  EXPECT_EQ(version->download(), "http://127.0.0.1:40003/update.txt");
  EXPECT_EQ(version->key(), "k123");

  wire->SendPreLoginRequest("ann", "pw1");
  ASSERT_TRUE(Run([&] { return game().login != 0; }));
  EXPECT_EQ(game().session, "127.0.0.1");
  EXPECT_EQ(game().port, server_->GamePort());
  EXPECT_EQ(game().select, 1);
  ASSERT_EQ(game().areaUser.size(), 1u);
  EXPECT_EQ(game().areaUser[0]->pid(), pid);
  ASSERT_EQ(game().areaInfo.size(), 1u);
  EXPECT_EQ(game().areaInfo[0]->name(), "Dev 1");
  EXPECT_FALSE(net::TcpConnect::Instance().Connected());  // the login server is left

  wire->SendSessionRequest();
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
  const Strings start{"SendVersionRequest", "SendPreLoginRequest(ann, pw1)", "SendLoginRequest()",
                      "SendSessionRequest", "SendPlayerRequest()", "SendPing()"};
  EXPECT_EQ(Strings(wire->sent.begin(), wire->sent.begin() + 6), start);
  EXPECT_NE(std::find(wire->sent.begin(), wire->sent.end(), "SendPBActivityHomeRequest()"), wire->sent.end());
}

TEST_F(LoginChain, NewCharacterByRegistrationEndsInThePrologue) {
  const std::string password = "Sup3r-secret-pw";
  wire->SendRegistRequest("neo", password, 0);
  ASSERT_TRUE(Run([&] { return game().login != 0; }));
  EXPECT_TRUE(game().areaUser.empty());
  wire->SendSessionRequest();
  ASSERT_TRUE(Run([&] { return !windows->opened.empty(); }));
  EXPECT_EQ(windows->opened, Strings{"CreatePlayerUI"});
  EXPECT_EQ(game().player->pid, 0);

  wire->SendCreateRequest("Neo", 1);
  ASSERT_TRUE(Run([&] { return Entered(); }));
  EXPECT_EQ(game().newRole, 1);
  EXPECT_EQ(game().name, "Neo");
  EXPECT_EQ(game().player->pid, game().pid);
  EXPECT_EQ(game().player->role, 1);
  EXPECT_EQ(game().CurrentFightTypeEnum, data::FightType::CREATEPLAYER);
  EXPECT_EQ(events, (Strings{"SendEnterGame(CreateRole)", "SetChangeStateNext(9)", "ChangeState(6)"}));

  // The account file holds no password in the clear.
  std::ifstream in(dir_ / "accounts.db", std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(file.find("neo"), std::string::npos);
  EXPECT_EQ(file.find(password), std::string::npos);
}

TEST_F(LoginChain, WrongPasswordAndUnknownAccountStayOnTheLoginScreen) {
  AddCharacter("ann", "pw1");
  for (const auto& [account, password, text] :
       {std::tuple{"ann", "nope", devserver::kWrongPassword}, {"zed", "pw1", devserver::kUnknownAccount}}) {
    windows->boxes.clear();
    wire->SendPreLoginRequest(account, password);
    ASSERT_TRUE(Run([&] { return !windows->boxes.empty(); }));
    EXPECT_EQ(windows->boxes[0].content, text);
    EXPECT_EQ(game().token, "");
  }
  EXPECT_EQ(std::count(wire->sent.begin(), wire->sent.end(), "SendLoginRequest()"), 0);
}

TEST_F(LoginChain, KickedSessionCannotRelogin) {
  AddCharacter("ann", "pw1");
  EnterCity("ann", "pw1");
  server_->Kick();
  ASSERT_TRUE(Run([] { return !net::TcpConnect::Instance().Connected(); }));
  windows->Set("WaitingUI", RecordingWindows::State::Open);
  const std::string token = game().token;
  wire->SendReloginRequest();
  ASSERT_TRUE(Run([&] { return !windows->boxes.empty(); }));
  EXPECT_EQ(windows->closed.back(), "WaitingUI");
  EXPECT_EQ(windows->boxes[0].content, "与服务器的连接已断开，请重新登录");
  EXPECT_EQ(game().token, token);
  windows->boxes[0].callback(0);
  EXPECT_TRUE(Has("backToLogin"));
}

TEST_F(LoginChain, DroppedConnectionRelogsInWithANewToken) {
  AddCharacter("ann", "pw1");
  EnterCity("ann", "pw1");
  server_->DropGameConnection();
  ASSERT_TRUE(Run([] { return !net::TcpConnect::Instance().Connected(); }));
  const std::string token = game().token;
  wire->SendReloginRequest();
  ASSERT_TRUE(Run([&] { return game().token != token; }));
  EXPECT_TRUE(windows->boxes.empty());
  // The new connection carries the game on.
  core::CommonFunManager::Instance().mSysTime = 0;
  wire->SendPing();
  ASSERT_TRUE(Run([] { return core::CommonFunManager::Instance().mSysTime > 0; }));
}

}  // namespace
}  // namespace handlers::testing
