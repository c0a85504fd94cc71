// A loopback server speaking the client's framing, for tests and the development server. It is
// driven by its caller (no thread of its own): tests write exactly the bytes they want and then
// step the client; the development server calls Serve in a loop. It can be told to misbehave.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/messages/bytes.h"
#include "net/envelope.h"

namespace net::testing {

enum class Misbehaviour {
  None,
  Split,          // each reply frame in three writes, apart in time
  Double,         // each reply frame twice in one write
  ZeroLength,     // an empty frame before each reply
  NegativeLength, // a header of -1 instead of the reply
  HugeLength,     // a header of 0x7fffffff instead of the reply
  Garbage,        // a frame whose body is no envelope
  Encrypted,      // the reply marked encrypted
  CloseMidFrame,  // the header and half the body, then close
  Silent,         // no reply
};
// Parses the names used on the command line ("split", "double", ..., "none").
std::optional<Misbehaviour> ParseMisbehaviour(const std::string& name);

// A reply frame as a misbehaviour shapes it: the writes to make, `gapMs` apart, and whether the
// connection is closed after the last.
struct ShapedReply {
  std::vector<Bytes> writes;
  int gapMs = 0;
  bool closeAfter = false;
};
ShapedReply Shape(Misbehaviour m, int32_t cmd, const Bytes& content);

// The misbehaviour of a server: a standing one, and faults armed at chosen requests. After `skip`
// requests of `requestCmd`, the replies to the next `times` of them are shaped by `m` instead of
// the standing misbehaviour: a fault switched on at one chosen step of a road.
class FaultPlan {
 public:
  void SetStanding(Misbehaviour m) { standing_ = m; }
  Misbehaviour Standing() const { return standing_; }
  void Arm(int32_t requestCmd, Misbehaviour m, int times, int skip) { armed_[requestCmd] = {m, times, skip}; }
  // The shape of the replies to this request, using up its armed fault's turn.
  Misbehaviour For(int32_t requestCmd);

 private:
  struct Armed {
    Misbehaviour mode;
    int times;
    int skip;
  };
  Misbehaviour standing_ = Misbehaviour::None;
  std::map<int32_t, Armed> armed_;
};

// A listening TCP socket on `host` (an IPv4 or IPv6 address), port 0 picking a free one, which
// `bound` receives. Throws when it cannot listen.
int Listen(const std::string& host, uint16_t port, bool nonBlocking, uint16_t& bound);

class TestPeer {
 public:
  // Listens on `host` (an IPv4 or IPv6 address); port 0 picks a free one.
  explicit TestPeer(const std::string& host = "127.0.0.1", uint16_t port = 0);
  ~TestPeer();
  TestPeer(const TestPeer&) = delete;
  TestPeer& operator=(const TestPeer&) = delete;

  uint16_t Port() const { return port_; }
  const std::string& Host() const { return host_; }

  // Takes the next waiting client (closing the current one), waiting up to `timeout_ms`.
  bool Accept(int timeout_ms = 2000);
  bool HasClient() const { return client_ >= 0; }
  // Counts the clients accepted so far: the current connection's serial.
  uint64_t Connection() const { return accepted_; }
  void CloseClient();
  // True once the client has closed its end (reads end of stream), waiting up to `timeout_ms`.
  bool ClientClosed(int timeout_ms = 2000);

  // One write of exactly these bytes, returning once the client's side has received them.
  void Write(std::span<const uint8_t> bytes);
  static Bytes Frame(int32_t cmd, const Bytes& content, int32_t mark = 0);
  static Bytes Header(int32_t length);
  static Bytes Concat(std::initializer_list<Bytes> parts);

  // The next complete frame from the client, waiting up to `timeout_ms`; nothing on timeout or
  // when the client closed. Raw bodies are kept in `rawBodies`.
  std::optional<Envelope> ReadFrame(int timeout_ms = 2000);

  using Handler = std::function<void(TestPeer&, const Envelope& request)>;
  void On(int32_t cmd, Handler handler) { handlers_[cmd] = std::move(handler); }
  // Runs before every handler; a request it returns false for is not handed on (the gate may
  // answer it itself).
  using Gate = std::function<bool(TestPeer&, const Envelope& request)>;
  void SetGate(Gate gate) { gate_ = std::move(gate); }
  void SetMisbehaviour(Misbehaviour m) { faults_.SetStanding(m); }
  void SetAcceptDelayMs(int ms) { acceptDelayMs_ = ms; }
  // A fault at one chosen request (FaultPlan).
  void MisbehaveAt(int32_t requestCmd, Misbehaviour m, int times = 1, int skip = 0) {
    faults_.Arm(requestCmd, m, times, skip);
  }
  // Sends one reply frame, shaped by the misbehaviour.
  void Reply(int32_t cmd, const Bytes& content);
  // Accepts a waiting client when there is none, waits up to `timeout_ms` for a frame, then
  // answers it and every frame already behind it through their handlers. Returns how many
  // frames it read.
  int Serve(int timeout_ms);

  std::vector<Bytes> rawBodies;

 private:
  bool ReadExact(uint8_t* out, size_t size, int timeout_ms);

  std::string host_;
  uint16_t port_ = 0;
  int listen_ = -1;
  int client_ = -1;
  std::map<int32_t, Handler> handlers_;
  Gate gate_;
  uint64_t accepted_ = 0;
  FaultPlan faults_;
  // The shape of the request being answered; the standing one outside Serve.
  std::optional<Misbehaviour> serving_;
  int acceptDelayMs_ = 0;
};

}  // namespace net::testing
