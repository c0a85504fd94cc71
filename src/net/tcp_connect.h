// The client's one TCP connection, to the login server first and then to the game server.
// Everything runs on the main thread: connect and send block for at most 5000 ms, and the
// per-frame pump reads only what has already arrived.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "net/messages/bytes.h"
#include "net/frame_reader.h"
#include "net/socket.h"

namespace net {

enum class NetState { NONE = 1, WORKING = 2, DROPPED = 3, EXCETPION = 4 };

using Connectcallback = std::function<void()>;

class TcpConnect {
 public:
  static constexpr int kWaitMs = 5000;
  static constexpr int kPollUs = 1000;
  static constexpr int32_t kMaxSendBody = 40955;

  static TcpConnect& Instance();
  static void ResetForTests();

  // Connects (closing any earlier socket first) and runs `callback` once the connection works;
  // on failure drops and hands the network-drop handler a retry: the same connect again, to the
  // same host and port with the same `callback`.
  // A frame the reader refuses (a length out of bounds) drops the connection and is kept as a
  // refusal until the next connect (see OfferRetryAfterRefusal).
  void StartConnect(const std::string& connectip, int32_t port, Connectcallback callback = {});
  void DropConnect();
  // Sends one frame; silently nothing when not connected; drops for a body outside 1..40955
  // bytes or a send that does not complete in time.
  void SendToServer(const Bytes& byData);
  // The per-frame pump: one receive step, then every complete frame to its handler.
  void AnalyzeProtocol();
  // The entry the frame driver calls once per rendered frame.
  void Update() { AnalyzeProtocol(); }
  void ReceiveSocket();

  // Whether the connection was dropped because a frame could not be read.
  bool RefusedFrame() const { return refusedFrame; }
  // After a refused frame: hands the network-drop handler a retry of the last connect (the same
  // server, the same completion), so a state without a relogin of its own does not wait on a
  // connection that can never deliver; the refusal is then spent. Without a handler the failure
  // is logged as an error.
  void OfferRetryAfterRefusal();

  NetState CurNetState() const { return curNetState; }
  void SetCurNetState(NetState state) { curNetState = state; }

  // What a failed connect opens (the update screen's network-drop form, whose OK runs the retry
  // it is given). Without one the failure is only logged.
  using NetDropHandler = std::function<void(Connectcallback retry)>;
  void SetNetDropHandler(NetDropHandler handler) { netDropHandler = std::move(handler); }

  // Replaces the name lookup of the connect (tests); null restores the bounded system lookup.
  void SetResolver(Resolver resolver) { socket.SetResolver(std::move(resolver)); }

  size_t QueuedFrames() const { return protocolList.size(); }
  bool Connected() const { return socket.Connected(); }
  bool UsesIPv6() const { return socket.IsIPv6(); }

 private:
  Connectcallback RetryOfLastConnect() const;

  std::deque<Bytes> protocolList;
  NetState curNetState = NetState::NONE;
  FrameReader reader;
  Socket socket;
  NetDropHandler netDropHandler;
  // The last connect's target and completion, for the retry a refused frame offers.
  std::string lastHost;
  int32_t lastPort = 0;
  Connectcallback lastCallback;
  bool refusedFrame = false;
};

// Splits a login address "host:port" at each ':'; the second piece is the decimal port and
// anything from a second ':' on is ignored. An IPv6 host is written in brackets ("[::1]:8000").
// Throws std::invalid_argument when it has no port.
struct HostPort {
  std::string host;
  int32_t port = 0;
};
HostPort ParseLoginUrl(const std::string& loginUrl);

// The game manager's connect to the login server: parses `loginUrl` and starts the connection.
void ConnectLoginServer(const std::string& loginUrl, Connectcallback callback);

}  // namespace net
