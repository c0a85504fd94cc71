// The peer the main road's social steps meet, for runs in one process (the road tests, the road
// bench): a client of the development server over loopback speaking the real messages, stepped
// once a frame without blocking. It signs in (registering its account and making its character
// when new), makes sure it leads a guild, then accepts the friend and guild applications it gets,
// answers every private line and is over when a line says "goodbye".
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "frame_cutter.h"
#include "net/envelope.h"

namespace google::protobuf {
class Message;
}

namespace devserver {

class DevServer;

class SocialPeer {
 public:
  // The peer of the server's ports, as account `account` with the character `name`.
  SocialPeer(DevServer& server, std::string account, std::string name);
  ~SocialPeer();
  SocialPeer(const SocialPeer&) = delete;
  SocialPeer& operator=(const SocialPeer&) = delete;

  // Reads what arrived and answers it; every 30 steps looks at the applications again.
  void Step();
  bool Hosting() const { return stage_ == Stage::Hosting || stage_ == Stage::Over; }
  bool Over() const { return stage_ == Stage::Over; }
  // Lines answered and applicants admitted, for the tests.
  int answered = 0;
  int admitted = 0;

 private:
  enum class Stage { PreLogin, Login, Session, Create, GuildHome, GuildCreate, Hosting, Over };
  struct Line {
    int fd = -1;
    FrameCutter cutter{1 << 20};
    std::deque<net::Envelope> in;
  };
  static void Connect(Line& line, uint16_t port);
  static void Send(Line& line, const google::protobuf::Message& m);
  static void Pump(Line& line);
  void OnLogin(const net::Envelope& e);
  void OnGame(const net::Envelope& e);
  void EnterHome();

  DevServer& server_;
  std::string account_, name_, password_;
  Line login_, game_;
  Stage stage_ = Stage::PreLogin;
  std::string token_;
  int64_t steps_ = 0;
};

}  // namespace devserver
