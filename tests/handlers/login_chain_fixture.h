// The login chain's fixture: the client on the simulated clock against the development server
// over loopback, client and server stepped in turn on one thread, every request and reply on the
// real wire; steps to register, log in and enter the city.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dev_server.h"
#include "handler_fixture.h"
#include "net/envelope.h"
#include "net/senders/message_send.h"
#include "proto/Login.pb.h"
#include "proto/Pve.pb.h"

namespace handlers::testing {

namespace fs = std::filesystem;
namespace pb = ::protobuf;
using Strings = std::vector<std::string>;

// A prologue record file: its length, then the record, whose one attacker is `roleId`.
inline void WritePrologue(const fs::path& file, int32_t roleId = 20001) {
  pb::PBRecordInfo record;
  auto* turn = record.add_turnlist();
  auto* a = turn->add_attacker();
  a->set_position(0);
  a->set_roleid(roleId);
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
    auto port = std::make_shared<net::RecordingSenderPort>();
    port->loginUrl = "127.0.0.1:" + std::to_string(server_->LoginPort());
    net::SenderPort::Install(port);
    // The version reply as it reaches its handler; the update screen, absent here, drops the
    // login-server connection once it has read it.
    net::MessageDispatcher& dispatcher = net::MessageDispatcher::Instance();
    const int32_t cmd = pb::PBVersionResponse().cmd();
    dispatcher.Register(cmd, [this, run = dispatcher.GetCallback(cmd, true)](const net::NetMessage& msg) {
      run(msg);
      version = msg.To<pb::PBVersionResponse>();
      net::TcpConnect::Instance().DropConnect();
    });
  }
  void TearDown() override {
    Stop();
    server_.reset();
    fs::remove_all(dir_);
  }
  // The follow-up requests go out through the client's own senders.
  void InstallRequests() override {}

  // The ids of the requests a port has read, in order.
  static std::vector<int32_t> Read(const devserver::Port& peer) {
    std::vector<int32_t> ids;
    for (const auto& body : peer.rawBodies) ids.push_back(net::DecodeEnvelope(body).cmd);
    return ids;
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
    send().SendPreLoginRequest(account, password);
    ASSERT_TRUE(Run([&] { return game().login != 0; }));
    send().SendSessionRequest();
    ASSERT_TRUE(Run([&] { return Entered() && game().pointinfos.size() == 2; }));
  }

  static net::MessageSend& send() { return net::MessageSend::Instance(); }
  std::shared_ptr<pb::PBVersionResponse> version;
  std::unique_ptr<devserver::DevServer> server_;
  fs::path dir_;
};

}  // namespace handlers::testing
