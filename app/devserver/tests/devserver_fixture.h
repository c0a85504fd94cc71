// The development server's test fixture: a raw client of one port that writes whole frames and
// reads replies without blocking, and a server on free loopback ports over a fresh accounts
// file, with registration, login and session steps.
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dev_server.h"
#include "frame_cutter.h"
#include "net/testing/test_peer.h"
#include "port.h"
#include "proto/Chat.pb.h"
#include "proto/Login.pb.h"

namespace devserver {
namespace fs = std::filesystem;
namespace pb = ::protobuf;
using net::testing::TestPeer;

inline const std::string kPackage = std::string(RPG_SOURCE_DIR) + "/samples/package";

// A client of one port: writes whole frames, reads replies without blocking.
class Client {
 public:
  explicit Client(uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const int one = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  }
  ~Client() { ::close(fd_); }
  void Write(const Bytes& bytes) { ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size())); }
  template <class Message>
  void Send(const Message& m) {
    Write(TestPeer::Frame(m.cmd(), net::Serialize(m)));
  }
  // Takes what has arrived; false once the server has closed the connection.
  bool Pump() {
    uint8_t chunk[4096];
    for (;;) {
      const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n == 0) return open_ = false;
      if (n < 0) return open_;
      cutter_.Add(std::span(chunk, size_t(n)));
      while (auto body = cutter_.Next()) replies_.push_back(net::DecodeEnvelope(*body));
    }
  }
  // The first reply of that message type, taken out of those that arrived.
  template <class Message>
  std::optional<Message> Take() {
    Pump();
    for (auto it = replies_.begin(); it != replies_.end(); ++it) {
      if (it->cmd != Message().cmd()) continue;
      Message m;
      net::Deserialize(it->content, m);
      replies_.erase(it);
      return m;
    }
    return std::nullopt;
  }
  bool Open() { return Pump(); }
  // Takes the first reply of that id out of those that arrived; false when none has.
  bool TakeId(int32_t cmd) {
    Pump();
    for (auto it = replies_.begin(); it != replies_.end(); ++it) {
      if (it->cmd != cmd) continue;
      replies_.erase(it);
      return true;
    }
    return false;
  }
  // Everything that arrived, taken out.
  std::deque<net::Envelope> TakeAll() {
    Pump();
    return std::exchange(replies_, {});
  }
  int Fd() const { return fd_; }

 private:
  int fd_ = -1;
  FrameCutter cutter_{1 << 20};
  std::deque<net::Envelope> replies_;
  bool open_ = true;
};

class Devserver : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("devserver-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    options.loginPort = 0;
    options.gamePort = 0;
    options.accountsFile = (dir_ / "accounts.db").string();
    options.hashIterations = 1000;
    options.packageFolder = kPackage;
  }
  void TearDown() override {
    server.reset();
    fs::remove_all(dir_);
  }
  void Start() { server = std::make_unique<DevServer>(options); }

  // Serves until `done` or the time bound; true when done.
  bool ServeUntil(const std::function<bool()>& done, int ms = 10000) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < deadline) {
      if (done()) return true;
      server->Serve(5);
    }
    return done();
  }
  template <class Reply>
  std::optional<Reply> Await(Client& c, int ms = 10000) {
    std::optional<Reply> reply;
    ServeUntil([&] { return (reply = c.Take<Reply>()).has_value(); }, ms);
    return reply;
  }
  template <class Reply, class Request>
  std::optional<Reply> Ask(Client& c, const Request& request) {
    c.Send(request);
    return Await<Reply>(c);
  }

  // Registers, pre-logs and logs in on the login port; the login token.
  std::string Login(const std::string& account) {
    Client c(server->LoginPort());
    pb::PBPreRegistRequest regist;
    regist.set_account(account);
    regist.set_password("pw-" + account);
    c.Send(regist);
    pb::PBPreLoginRequest pre;
    pre.set_username(account);
    pre.set_password("pw-" + account);
    auto check = Ask<pb::PBPreLoginResponse>(c, pre);
    if (!check) return "";
    pb::PBLoginRequest login;
    login.set_account(account);
    login.set_check(check->check());
    auto reply = Ask<pb::PBLoginResponse>(c, login);
    return reply ? reply->token() : "";
  }
  std::optional<pb::PBSessionResponse> OpenSession(Client& game, const std::string& account, const std::string& token) {
    pb::PBSessionRequest session;
    session.set_area(1);
    session.set_account(account);
    session.set_token(token);
    return Ask<pb::PBSessionResponse>(game, session);
  }

  Options options;
  std::unique_ptr<DevServer> server;
  fs::path dir_;
};


// A chat line as a client sends it.
inline pb::PBSendChatRequest Say(int32_t channel, const std::string& text, int32_t target = 0) {
  pb::PBSendChatRequest r;
  r.set_channel(channel);
  r.set_message(text);
  r.set_target(target);
  return r;
}

}  // namespace devserver
