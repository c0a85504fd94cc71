/*
 * Runs the client's connection as a small state machine: a connect leads to WORKING, and any
 * failure leads through DropConnect to DROPPED. While WORKING, each pump reads from the socket
 * through the frame reader into a queue and hands the queued bodies one by one to the dispatcher.
 * Target and callback of the last connect are remembered, so that a failed connect or a refused
 * frame can be offered as a retry.
 */
#include "net/tcp_connect.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <memory>

#include "engine/log.h"
#include "engine/single_instance.h"
#include "net/envelope.h"
#include "net/generated_message.h"
#include "net/message_dispatcher.h"

namespace net {

TcpConnect& TcpConnect::Instance() { return engine::SingleInstance<TcpConnect>::Get(); }

void TcpConnect::ResetForTests() { engine::SingleInstance<TcpConnect>::Reset(); }

void TcpConnect::StartConnect(const std::string& connectip, int32_t port, Connectcallback callback) {
  socket.Close();
  reader.Reset();
  // DropConnect returns at once in state DROPPED, so the state is reset first for a failure below
  // to be recorded in full.
  curNetState = NetState::NONE;
  lastHost = connectip;
  lastPort = port;
  lastCallback = callback;
  refusedFrame = false;
  std::string error;
  if (!socket.Connect(connectip, port, kWaitMs, error)) {
    DropConnect();
    if (netDropHandler) {
      netDropHandler(RetryOfLastConnect());
    } else {
      engine::log::Warn("connect to {}:{} failed: {}", connectip, port, error);
    }
    return;
  }
  // Set before the callback runs, so that the callback sees a working connection.
  curNetState = NetState::WORKING;
  if (callback) callback();
}

void TcpConnect::DropConnect() {
  if (curNetState == NetState::DROPPED) return;
  socket.Close();
  curNetState = NetState::DROPPED;
  protocolList.clear();
}

void TcpConnect::SendToServer(const Bytes& byData) {
  if (!socket.Connected()) return;
  if (byData.empty() || byData.size() > size_t(kMaxSendBody)) {
    DropConnect();
    return;
  }
  // Header and body go out in one buffer; the length covers the body alone, so a 10-byte body
  // makes a 14-byte frame.
  Bytes frame(byData.size() + 4);
  const auto header = FrameHeader(int32_t(byData.size()));
  std::copy(header.begin(), header.end(), frame.begin());
  std::copy(byData.begin(), byData.end(), frame.begin() + 4);
  // A send cut short leaves half a frame at the peer, after which no later frame would line up.
  if (!socket.Send(frame, kWaitMs)) DropConnect();
}

void TcpConnect::ReceiveSocket() {
  if (!socket.Connected()) {
    DropConnect();
    return;
  }
  try {
    // Readable with no bytes waiting means end of stream. Without the poll, zero bytes could also
    // mean that nothing has arrived yet.
    if (socket.PollReadable(kPollUs) && socket.Available() == 0) {
      DropConnect();  // the peer has closed
      return;
    }
    reader.Step(socket, protocolList);
  } catch (const FrameError& e) {
    DropConnect();
    // Discards a partly read frame, so its bytes do not run into the next connection's stream.
    reader.Reset();
    refusedFrame = true;
    engine::log::Debug("ReceiveSocket Error{}", e.what());
  } catch (const std::exception& e) {
    DropConnect();
    reader.Reset();
    engine::log::Debug("ReceiveSocket Error{}", e.what());
  }
}

void TcpConnect::OfferRetryAfterRefusal() {
  if (!refusedFrame) return;
  // Cleared before the handler runs, so one refusal gives one offer.
  refusedFrame = false;
  // The server sent what this client can never read (a reply past the frame bound): the
  // player is told, as for a dropped network, and may connect to the same server again.
  if (!netDropHandler) {
    engine::log::Error("connection to {}:{} ended: a reply could not be read", lastHost, lastPort);
    return;
  }
  engine::log::Warn("connection to {}:{} ended: a reply could not be read; retry offered", lastHost, lastPort);
  netDropHandler(RetryOfLastConnect());
}

Connectcallback TcpConnect::RetryOfLastConnect() const {
  // The server that failed, not the login server: the completion of a game-server connect sends
  // requests only the game server answers.
  return [host = lastHost, port = lastPort, callback = lastCallback] {
    TcpConnect::Instance().StartConnect(host, port, callback);
  };
}

void TcpConnect::AnalyzeProtocol() {
  if (curNetState != NetState::WORKING) return;
  ReceiveSocket();
  while (!protocolList.empty()) {
    try {
      Bytes body = std::move(protocolList.front());
      // Removed before dispatch, since the handler or the receive below may drop the connection
      // and clear the queue.
      protocolList.pop_front();
      MessageDispatcher::Instance().DispatchFrame(body);
      // Reads again after each message, so frames that arrived meanwhile are handled in the same
      // call.
      ReceiveSocket();
    } catch (const std::exception& e) {
      // A failing handler costs the frames queued behind it, but does not itself close the
      // connection.
      protocolList.clear();
      engine::log::Debug("AnalyzeProtocol Error{}", e.what());
    } catch (...) {
      protocolList.clear();
      engine::log::Debug("AnalyzeProtocol Error{}", "unknown error");
    }
  }
}

HostPort ParseLoginUrl(const std::string& loginUrl) {
  // An IPv6 address is written in brackets, its colons being no port separators.
  const size_t hostEnd = loginUrl.starts_with('[') ? loginUrl.find(']') : 0;
  if (hostEnd == std::string::npos)
    throw std::invalid_argument("login address \"" + loginUrl + "\" has no closing bracket");
  // For "[::1]:8000" the bracket is at 4 and the search starts there, finding the colon at 5; the
  // host is then the 3 characters from 1, "::1".
  const size_t colon = loginUrl.find(':', hostEnd);
  if (colon == std::string::npos) throw std::invalid_argument("login address \"" + loginUrl + "\" has no port");
  if (hostEnd > 0 && colon != hostEnd + 1)
    throw std::invalid_argument("login address \"" + loginUrl + "\" has no port after its bracket");
  const size_t end = std::min(loginUrl.find(':', colon + 1), loginUrl.size());
  const char* first = loginUrl.data() + colon + 1;
  const char* last = loginUrl.data() + end;
  HostPort out{hostEnd > 0 ? loginUrl.substr(1, hostEnd - 1) : loginUrl.substr(0, colon), 0};
  const auto [ptr, ec] = std::from_chars(first, last, out.port);
  // Requires the whole piece to be a number: "80a" stops early at "a" and is refused, as is an
  // empty port.
  if (ec != std::errc() || ptr != last || first == last)
    throw std::invalid_argument("login address \"" + loginUrl + "\" has no decimal port");
  return out;
}

void ConnectLoginServer(const std::string& loginUrl, Connectcallback callback) {
  HostPort target;
  try {
    target = ParseLoginUrl(loginUrl);
  } catch (const std::invalid_argument& e) {
    // Unusable build setting: fail like an unreachable server, so the retry screen shows.
    engine::log::Error("{}", e.what());
    // Port -1 fails the range check in Socket::Connect before any lookup, which leads to the usual
    // drop handling.
    target = {"", -1};
  }
  TcpConnect::Instance().StartConnect(target.host, target.port, std::move(callback));
}

}  // namespace net
