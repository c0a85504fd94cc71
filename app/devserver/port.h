// One listening port of the development server: many client connections at once over
// non-blocking sockets, driven by poll from its caller's loop (no thread of its own). Each
// connection has its own input buffer, cut into frames (a 4-byte big-endian length, then the
// body), and its own output queue; a connection that sends nothing for the idle time, or leaves
// a frame unfinished for the frame time, is closed, and connections past the bound are refused.
// Replies can be shaped by a misbehaviour for fault tests.
#pragma once

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/log.h"
#include "frame_cutter.h"
#include "net/messages/bytes.h"
#include "net/envelope.h"
#include "net/messages/message_codec.h"
#include "net/testing/test_peer.h"

namespace devserver {

using net::Bytes;
using net::testing::Misbehaviour;
using Clock = std::chrono::steady_clock;

// The request's message, or nothing (logged) when its body is not one.
template <class Request>
std::optional<Request> Read(const net::Envelope& envelope) {
  Request request;
  try {
    net::Deserialize(envelope.content, request);
  } catch (const net::MessageDecodeError& e) {
    engine::log::Warn("devserver: {} ignored: {}", request.GetTypeName(), e.what());
    return std::nullopt;
  }
  return request;
}

struct PortLimits {
  size_t maxConnections = 512;
  size_t maxFrame = 1 << 20;
  int idleMs = 120000;  // a connection that sends nothing this long is closed
  int frameMs = 10000;  // a frame begun must be whole this soon
};

class Port;

// One client connection, as the answers see it.
class Link {
 public:
  uint64_t Id() const { return id_; }
  // One reply frame, shaped by the port's misbehaviour.
  void Reply(int32_t cmd, const Bytes& content);
  template <class Message>
  void Send(const Message& message) {
    Reply(message.cmd(), net::Serialize(message));
  }
  // Closes the connection once what is queued for it is written.
  void Close() { closing_ = true; }

 private:
  friend class Port;
  struct Out {
    Clock::time_point notBefore;
    Bytes bytes;
    bool closeAfter = false;
  };
  void Queue(Bytes bytes, int delayMs = 0, bool closeAfter = false);

  Port* port_ = nullptr;
  uint64_t id_ = 0;
  int fd_ = -1;
  FrameCutter in_{0};
  std::deque<Out> out_;
  size_t written_ = 0;  // of the first queued item
  Clock::time_point opensAt_;  // not read before (a slow accept)
  Clock::time_point lastHeard_;
  Clock::time_point frameStart_;
  Clock::time_point lastQueued_;
  bool closing_ = false;
  bool closed_ = false;
  Misbehaviour shape_ = Misbehaviour::None;  // of the request being answered
};

class Port {
 public:
  // Listens on `host` (an IPv4 or IPv6 address); port 0 picks a free one. Throws when it cannot.
  Port(const std::string& host, uint16_t port, PortLimits limits = {});
  ~Port();
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  uint16_t Number() const { return port_; }

  using Handler = std::function<void(Link&, const net::Envelope& request)>;
  void On(int32_t cmd, Handler handler) { handlers_[cmd] = std::move(handler); }
  // An answer to one request type, under the request's own id; a body that is not that message
  // is logged and not answered.
  template <class Request, class F>
  void On(F answer) {
    On(Request().cmd(), [answer = std::move(answer)](Link& link, const net::Envelope& env) {
      if (auto request = Read<Request>(env)) answer(link, *request);
    });
  }
  // Runs before every handler; a request it returns false for is not handed on (the gate may
  // answer it itself).
  using Gate = std::function<bool(Link&, const net::Envelope& request)>;
  void SetGate(Gate gate) { gate_ = std::move(gate); }
  // Told when a connection is gone.
  std::function<void(uint64_t id)> onClosed;

  void SetMisbehaviour(Misbehaviour m) { faults_.SetStanding(m); }
  void SetAcceptDelayMs(int ms) { acceptDelayMs_ = ms; }
  // A fault at one chosen request (net::testing::FaultPlan).
  void MisbehaveAt(int32_t requestCmd, Misbehaviour m, int times = 1, int skip = 0) {
    faults_.Arm(requestCmd, m, times, skip);
  }

  // The poll entries of this port (the listener, then each connection), appended to `fds`;
  // lowers `timeoutMs` to the next time-out or timed write.
  void Collect(std::vector<pollfd>& fds, int& timeoutMs);
  // Works through what poll reported for the entries Collect appended (`fds` holds just those):
  // reads, answers, accepts, writes and closes. Returns how many frames it read.
  int Handle(std::span<const pollfd> fds);
  // Whether anything waits to be written (a timed part of a shaped reply included).
  bool Writing() const;
  // Whether every written byte has reached the clients (loopback acknowledgement).
  bool Delivered() const;

  size_t Connections() const { return links_.size(); }
  // Closes every connection now.
  void CloseAll();
  void Close(uint64_t id);
  // The open connection of that id, or null.
  Link* Find(uint64_t id);

  // Every request body read, in order (for tests).
  std::vector<Bytes> rawBodies;

 private:
  friend class Link;
  void Accept();
  // False when the connection is to be closed.
  bool ReadFrom(Link& link);
  void Answer(Link& link, const Bytes& body);
  void Flush(Link& link);
  void Drop(Link& link);

  std::string host_;
  uint16_t port_ = 0;
  int listen_ = -1;
  PortLimits limits_;
  std::map<uint64_t, std::unique_ptr<Link>> links_;
  uint64_t accepted_ = 0;
  std::map<int32_t, Handler> handlers_;
  Gate gate_;
  net::testing::FaultPlan faults_;
  int acceptDelayMs_ = 0;
};

}  // namespace devserver
