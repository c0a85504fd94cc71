// One listening port of the development server: many client connections at once over
// non-blocking sockets, driven by poll from its caller's loop (no thread of its own). Each
// connection has its own input buffer, cut into frames (a 4-byte big-endian length, then the
// body), and its own output queue; a connection that sends nothing for the idle time, or leaves
// a frame unfinished for the frame time, is closed, and connections past the bound are refused.
// Replies can be shaped by a misbehaviour for fault tests.
//
// Every request is answered: by the answer declared for it (answer_table.h), else by its reply
// message carrying the refusal text, so that the client's own failure path runs. A body that does
// not decode, or an id without any reply message, is logged as a warning and the connection goes
// on. A connection whose output queue is over its bound is not read until it drains, and one that
// stays over it is closed. A request whose answer waits for work off the serving thread holds the
// connection's later requests back until it is finished, so each connection's replies keep the
// order of its requests.
#pragma once

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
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

// The failure text of a request the development server does not offer, and of one whose body is
// not its message.
inline constexpr const char* kNotOffered = "not offered by the development server";
inline constexpr const char* kNotUnderstood = "request not understood";

// The request's message, or nothing when its body is not one.
template <class Request>
std::optional<Request> Read(const net::Envelope& envelope) {
  Request request;
  try {
    net::Deserialize(envelope.content, request);
  } catch (const net::MessageDecodeError&) {
    return std::nullopt;
  }
  return request;
}

// The reply id the protocol pairs with a request: 10000 above a login-port id, 100000 above a
// game-port one.
int32_t PairedReply(int32_t request);
// The reply message of that id with `text` in its string `result` (left empty when it has none);
// nothing when no message has the id.
std::optional<Bytes> RefusalBody(int32_t replyId, const std::string& text);

struct PortLimits {
  size_t maxConnections = 512;
  size_t maxFrame = 1 << 20;
  int idleMs = 120000;  // a connection that sends nothing this long is closed
  int frameMs = 10000;  // a frame begun must be whole this soon
  // A connection with more than this queued is not read until it drains below it; one that stays
  // over it for `queueMs`, or holds four times as much, is closed.
  size_t maxQueued = 8 << 20;
  int queueMs = 5000;
};

// What a port does with one request id.
enum class Route {
  Answer,      // a real answer from the server's state
  NotOffered,  // the reply with the refusal text
  NoReply,     // taken, nothing sent back (the protocol has no reply)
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
  // Bytes queued and not yet written.
  size_t Queued() const { return queued_; }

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
  size_t queued_ = 0;   // bytes of `out_` not yet written
  std::optional<Clock::time_point> overSince_;  // since when `queued_` is over the bound
  int held_ = 0;        // answers waiting for work off the serving thread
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

  // An answer: false when the body is not the request's message.
  using Handler = std::function<bool(Link&, const net::Envelope& request)>;
  // Declares what the port does with request `cmd`, whose reply is `reply` (0: none). A request
  // is declared once; a real answer takes the place of a refusal declared for it, and a second
  // real answer throws std::logic_error.
  void Declare(int32_t cmd, int32_t reply, Route route, Handler handler = {});
  // A real answer to one request type, paired with its protocol reply.
  template <class Request, class F>
  void On(F answer) {
    const int32_t cmd = Request().cmd();
    Declare(cmd, PairedReply(cmd), Route::Answer, [answer = std::move(answer)](Link& link, const net::Envelope& env) {
      auto request = Read<Request>(env);
      if (request) answer(link, *request);
      return request.has_value();
    });
  }
  // How a request id is taken, and its reply id; nothing for an id never declared.
  std::optional<std::pair<Route, int32_t>> DeclaredFor(int32_t cmd) const;
  // Every declared request id.
  std::vector<int32_t> Declared() const;

  // The rest of an answer that waits for work off the serving thread: the connection's later
  // requests wait until Finish runs it (with the request's reply shaping); nothing runs when the
  // connection is gone by then.
  struct Deferred {
    uint64_t link = 0;
    Misbehaviour shape = Misbehaviour::None;
  };
  Deferred Defer(Link& link);
  void Finish(const Deferred& deferred, const std::function<void(Link&)>& rest);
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

  // The last request bodies read, oldest first, at most kKeptBodies (for tests).
  static constexpr size_t kKeptBodies = 256;
  std::deque<Bytes> rawBodies;
  // Frames read since the port opened.
  uint64_t FramesRead() const { return framesRead_; }

 private:
  friend class Link;
  void Accept();
  // False when the connection is to be closed.
  bool ReadFrom(Link& link);
  // Answers the frames already read, while the connection may take more.
  void Drain(Link& link);
  bool Paused(const Link& link) const { return link.held_ > 0 || link.queued_ > limits_.maxQueued; }
  void Answer(Link& link, const Bytes& body);
  void Refuse(Link& link, int32_t cmd, int32_t reply, const char* text);
  void Flush(Link& link);
  // Closes a connection that stays over its queue bound or holds far more.
  void CheckQueue(Link& link, Clock::time_point now);
  void Drop(Link& link);

  std::string host_;
  uint16_t port_ = 0;
  int listen_ = -1;
  PortLimits limits_;
  std::map<uint64_t, std::unique_ptr<Link>> links_;
  uint64_t accepted_ = 0;
  struct Entry {
    Route route = Route::NotOffered;
    int32_t reply = 0;
    Handler handler;
  };
  std::map<int32_t, Entry> routes_;
  std::set<int32_t> told_;  // requests whose refusal was logged
  uint64_t framesRead_ = 0;
  Gate gate_;
  net::testing::FaultPlan faults_;
  int acceptDelayMs_ = 0;
};

}  // namespace devserver
