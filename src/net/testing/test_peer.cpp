/*
 * Plays the server side of the framing on blocking sockets, one client at a time. Serve reads
 * requests, passes each through the optional gate to the handler for its command, and the handler
 * answers with Reply. Reply lets Shape turn the correct frame into the writes of the chosen
 * misbehaviour and sends them with Write. Which misbehaviour applies is settled once per handled
 * request by the fault plan and held in serving_ while the handler runs.
 */
#include "net/testing/test_peer.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "net/frame_reader.h"

namespace net::testing {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int32_t kMaxFrame = 16 * 1024 * 1024;

int LeftMs(Clock::time_point deadline) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return ms > 0 ? int(ms) : 0;
}

}  // namespace

// Names match exactly; an unknown one gives nullopt, which is distinct from "none".
std::optional<Misbehaviour> ParseMisbehaviour(const std::string& name) {
  static const std::map<std::string, Misbehaviour> names = {
      {"none", Misbehaviour::None},         {"split", Misbehaviour::Split},
      {"double", Misbehaviour::Double},     {"zero", Misbehaviour::ZeroLength},
      {"negative", Misbehaviour::NegativeLength}, {"huge", Misbehaviour::HugeLength},
      {"garbage", Misbehaviour::Garbage},   {"encrypted", Misbehaviour::Encrypted},
      {"close", Misbehaviour::CloseMidFrame}, {"silent", Misbehaviour::Silent},
  };
  const auto it = names.find(name);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

// Tries the text as IPv4, then as IPv6. inet_pton does no lookup, so a host name such as
// "localhost" throws.
int Listen(const std::string& host, uint16_t port, bool nonBlocking, uint16_t& bound) {
  sockaddr_storage addr{};
  socklen_t len = 0;
  int family = AF_INET;
  if (auto* v4 = reinterpret_cast<sockaddr_in*>(&addr); inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    len = sizeof(sockaddr_in);
  } else if (auto* v6 = reinterpret_cast<sockaddr_in6*>(&addr); inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    family = AF_INET6;
    len = sizeof(sockaddr_in6);
  } else {
    throw std::invalid_argument("a loopback peer needs a numeric address, not " + host);
  }
  const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
  if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
  const int one = 1;
  // Lets a restarted server bind a fixed port while old connections on it are still in TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    // Saved first, because close may overwrite errno.
    const std::string why = std::strerror(errno);
    ::close(fd);
    throw std::runtime_error("cannot listen on " + host + ": " + why);
  }
  // Reads the address back, since with port 0 the system chose the port during bind.
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  bound = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&addr)->sin_port
                                  : reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port);
  return fd;
}

TestPeer::TestPeer(const std::string& host, uint16_t port) : host_(host) {
  listen_ = Listen(host, port, false, port_);
}

TestPeer::~TestPeer() {
  CloseClient();
  if (listen_ >= 0) ::close(listen_);
}

bool TestPeer::Accept(int timeout_ms) {
  pollfd p{listen_, POLLIN, 0};
  if (::poll(&p, 1, timeout_ms) <= 0) return false;
  // The system completes the client's connect before accept is called, so this delays the answers
  // rather than the connect.
  if (acceptDelayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(acceptDelayMs_));
  const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return false;
  // The old client is closed only once a new one is there; a timeout above keeps it.
  CloseClient();
  client_ = fd;
  ++accepted_;
  const int one = 1;
  setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return true;
}

void TestPeer::CloseClient() {
  if (client_ >= 0) ::close(client_);
  client_ = -1;
}

// Reads and discards whatever the client still sends until the stream ends, so unread requests are
// lost. A receive error counts as closed, and so does having no client.
bool TestPeer::ClientClosed(int timeout_ms) {
  if (client_ < 0) return true;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    pollfd p{client_, POLLIN, 0};
    if (::poll(&p, 1, LeftMs(deadline)) <= 0) return false;
    uint8_t sink[4096];
    const ssize_t n = ::recv(client_, sink, sizeof sink, 0);
    if (n <= 0) return true;
  }
}

void TestPeer::Write(std::span<const uint8_t> bytes) {
  if (client_ < 0) return;
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the client is gone
    sent += size_t(n);
  }
  // Until the client has acknowledged everything, so that the next step of the client sees it.
  const auto deadline = Clock::now() + std::chrono::seconds(2);
  int queued = 0;
  // SIOCOUTQ gives the bytes not yet acknowledged. The wait ends after 2 seconds at the latest, so
  // a stuck client cannot hang the caller.
  while (::ioctl(client_, SIOCOUTQ, &queued) == 0 && queued > 0 && LeftMs(deadline) > 0)
    std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// Takes any length, even one no body matches, which Shape uses for its broken headers.
Bytes TestPeer::Header(int32_t length) {
  const auto h = FrameHeader(length);
  return Bytes(h.begin(), h.end());
}

Bytes TestPeer::Frame(int32_t cmd, const Bytes& content, int32_t mark) {
  const Bytes body = EncodeEnvelope(cmd, content, mark);
  return Concat({Header(int32_t(body.size())), body});
}

Bytes TestPeer::Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// A timeout leaves the client connected; end of stream or an error closes it. Size 0 succeeds
// without waiting, as for the body of an empty frame.
bool TestPeer::ReadExact(uint8_t* out, size_t size, int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  size_t got = 0;
  while (got < size) {
    pollfd p{client_, POLLIN, 0};
    if (::poll(&p, 1, LeftMs(deadline)) <= 0) return false;
    const ssize_t n = ::recv(client_, out + got, size - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      CloseClient();
      return false;
    }
    got += size_t(n);
  }
  return true;
}

std::optional<Envelope> TestPeer::ReadFrame(int timeout_ms) {
  if (client_ < 0) return std::nullopt;
  uint8_t head[4];
  if (!ReadExact(head, 4, timeout_ms)) return std::nullopt;
  // Most significant byte first: 00 00 01 02 gives 258. The shifts are unsigned so that a high
  // first byte is well defined and comes out negative, to be refused below.
  const int32_t n = int32_t(uint32_t(head[0]) << 24 | uint32_t(head[1]) << 16 | uint32_t(head[2]) << 8 | head[3]);
  if (n < 0 || n > kMaxFrame) {
    CloseClient();
    return std::nullopt;
  }
  Bytes body(static_cast<size_t>(n));
  // The body gets the full timeout again, so one call may take up to twice timeout_ms.
  if (!ReadExact(body.data(), body.size(), timeout_ms)) return std::nullopt;
  // Stored before decoding, so a body that does not decode can still be inspected.
  rawBodies.push_back(body);
  try {
    return DecodeEnvelope(body);
  } catch (const MessageDecodeError&) {
    // An empty envelope rather than nullopt: Serve counts the frame and reads on instead of
    // stopping.
    return Envelope{};
  }
}

ShapedReply Shape(Misbehaviour m, int32_t cmd, const Bytes& content) {
  const Bytes frame = TestPeer::Frame(cmd, content);
  switch (m) {
    case Misbehaviour::None:
      return {{frame}};
    case Misbehaviour::Split: {
      // Cuts at one and two thirds: 20 bytes give pieces of 6, 7 and 7. Below 12 bytes the first
      // cut falls inside the 4-byte header.
      const auto a = std::ptrdiff_t(frame.size() / 3), b = std::ptrdiff_t(2 * frame.size() / 3);
      return {{Bytes(frame.begin(), frame.begin() + a), Bytes(frame.begin() + a, frame.begin() + b),
               Bytes(frame.begin() + b, frame.end())},
              50};
    }
    case Misbehaviour::Double:
      return {{TestPeer::Concat({frame, frame})}};
    case Misbehaviour::ZeroLength:
      return {{TestPeer::Concat({TestPeer::Header(0), frame})}};
    case Misbehaviour::NegativeLength:
      return {{TestPeer::Header(-1)}};
    case Misbehaviour::HugeLength:
      return {{TestPeer::Header(0x7fffffff)}};
    case Misbehaviour::Garbage:
      // The header is right for the 5 bytes that follow, so the framing holds and only the
      // decoding of the body is put to the test.
      return {{TestPeer::Concat({TestPeer::Header(5), Bytes{0xff, 0xff, 0xff, 0xff, 0xff}})}};
    case Misbehaviour::Encrypted:
      return {{TestPeer::Frame(cmd, content, 0x40000000)}};
    case Misbehaviour::CloseMidFrame:
      // With a 10-byte body, 9 of the 14 bytes are written, while the header still announces 10.
      return {{Bytes(frame.begin(), frame.begin() + std::ptrdiff_t(4 + (frame.size() - 4) / 2))}, 0, true};
    case Misbehaviour::Silent:
      break;
  }
  return {};
}

// Each call uses up a turn, so it must be made once per request. Armed with skip 1 and times 2,
// the first request gets the standing mode, the second and third the armed one, and the fourth the
// standing one again.
Misbehaviour FaultPlan::For(int32_t requestCmd) {
  const auto armed = armed_.find(requestCmd);
  if (armed == armed_.end()) return standing_;
  if (armed->second.skip > 0) {
    --armed->second.skip;
    return standing_;
  }
  if (armed->second.times <= 0) return standing_;
  --armed->second.times;
  return armed->second.mode;
}

void TestPeer::Reply(int32_t cmd, const Bytes& content) {
  // Every reply a handler sends for one request takes the same shape; outside a handler the
  // standing one applies.
  const ShapedReply shaped = Shape(serving_.value_or(faults_.Standing()), cmd, content);
  for (size_t i = 0; i < shaped.writes.size(); ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(shaped.gapMs));
    Write(shaped.writes[i]);
  }
  if (shaped.closeAfter) CloseClient();
}

int TestPeer::Serve(int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  if (client_ < 0 && !Accept(timeout_ms)) return 0;
  int frames = 0;
  while (client_ >= 0) {
    // Waits for the first frame only; then answers what has already arrived.
    pollfd p{client_, POLLIN, 0};
    if (::poll(&p, 1, frames == 0 ? LeftMs(deadline) : 0) <= 0) break;
    // At least 100 ms, so that a frame whose first bytes arrive just before the deadline can still
    // be completed.
    const auto request = ReadFrame(std::max(LeftMs(deadline), 100));
    if (!request) break;
    ++frames;
    const auto it = handlers_.find(request->cmd);
    // Requests without a handler, or held back by the gate below, count as read but use up no
    // armed fault.
    if (it == handlers_.end()) continue;
    if (gate_ && !gate_(*this, *request)) continue;
    serving_ = faults_.For(request->cmd);
    it->second(*this, *request);
    // Replies sent between requests, or by the gate, fall back to the standing shape.
    serving_.reset();
  }
  return frames;
}

}  // namespace net::testing
