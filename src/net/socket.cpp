/*
 * Opens a TCP connection under one deadline and then moves bytes without blocking for longer than
 * the caller allows. A connect first turns the host into addresses, then waits for the socket to
 * become writable with whatever time the lookup left over. Lookups that overrun are parked in a
 * process-wide list, which the next lookup sweeps. The descriptor and the connected flag are
 * separate state: a broken send or receive clears only the flag, and the descriptor stays open
 * until Close.
 */
#include "net/socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace net {
namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll would take a negative timeout as "wait forever". Fractions are cut,
// so 0.9 ms left counts as expired.
int RemainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? int(left) : 0;
}

std::string ErrnoText(int err) { return std::strerror(err); }

// One asynchronous lookup. The name, service and hints must outlive the request, abandoned or not.
struct Lookup {
  // Holds pointers into the members below. Handing the unique_ptr to Abandoned() leaves the object
  // at its address, so they stay valid.
  gaicb request{};
  addrinfo hints{};
  std::string name, service;
};

// Lookups given up at their deadline; the resolver thread still writes into them, so they are
// freed only once finished (and never at exit, when one may still be running).
std::vector<std::unique_ptr<Lookup>>& Abandoned() {
  static auto* list = new std::vector<std::unique_ptr<Lookup>>();
  return *list;
}

void FreeRequest(gaicb& request) {
  if (request.ar_result) freeaddrinfo(request.ar_result);
  request.ar_result = nullptr;
}

void ReapAbandoned() {
  auto& list = Abandoned();
  std::erase_if(list, [](const std::unique_ptr<Lookup>& r) {
    // A running request stays listed; only a finished one may have its result freed and its
    // strings destroyed.
    if (gai_error(&r->request) == EAI_INPROGRESS) return false;
    FreeRequest(r->request);
    return true;
  });
}

}  // namespace

// Works in two stages: a direct call that accepts only numeric addresses, then an asynchronous
// lookup that can be given up.
AddressList ResolveWithin(const std::string& host, int32_t port, Deadline deadline, std::string& error) {
  ReapAbandoned();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  const std::string service = std::to_string(port);
  addrinfo* found = nullptr;
  hints.ai_flags = AI_NUMERICHOST;
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) == 0 && found) return {found, freeaddrinfo};
  // Cleared before the hints are copied, since with AI_NUMERICHOST left on a host name would fail.
  hints.ai_flags = 0;

  auto lookup = std::make_unique<Lookup>();
  lookup->hints = hints;
  lookup->name = host;
  lookup->service = service;
  lookup->request.ar_name = lookup->name.c_str();
  lookup->request.ar_service = lookup->service.c_str();
  lookup->request.ar_request = &lookup->hints;
  gaicb* list[1] = {&lookup->request};
  int rc = getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr);
  if (rc != 0) {
    error = "cannot resolve " + host + ": " + gai_strerror(rc);
    return {nullptr, freeaddrinfo};
  }
  for (;;) {
    rc = gai_error(&lookup->request);
    if (rc != EAI_INPROGRESS) break;
    const int left = RemainingMs(deadline);
    if (left == 0) break;
    // Splits milliseconds for timespec: 1500 becomes 1 s and 500000000 ns.
    const timespec wait{left / 1000, long(left % 1000) * 1000000};
    const gaicb* waiting[1] = {&lookup->request};
    // The result can be ignored: after a wake-up, a timeout or a signal the loop asks gai_error
    // and the clock again.
    gai_suspend(waiting, 1, &wait);
  }
  if (rc == EAI_INPROGRESS) {
    // Three outcomes: still running, so the lookup is parked; finished just before the cancel, so
    // its real result is used; or cancelled, where rc stays EAI_INPROGRESS and is reported as a
    // timeout below.
    const int cancelled = gai_cancel(&lookup->request);
    if (cancelled == EAI_NOTCANCELED) {
      error = "cannot resolve " + host + ": timed out";
      Abandoned().push_back(std::move(lookup));
      return {nullptr, freeaddrinfo};
    }
    if (cancelled == EAI_ALLDONE) rc = gai_error(&lookup->request);
  }
  if (rc != 0 || lookup->request.ar_result == nullptr) {
    error = "cannot resolve " + host + ": " + (rc == EAI_INPROGRESS ? "timed out" : gai_strerror(rc));
    FreeRequest(lookup->request);
    return {nullptr, freeaddrinfo};
  }
  AddressList out(lookup->request.ar_result, freeaddrinfo);
  // The returned list now owns the addresses; clearing the pointer leaves one owner.
  lookup->request.ar_result = nullptr;
  return out;
}

bool Socket::Connect(const std::string& host, int32_t port, int timeout_ms, std::string& error) {
  Close();
  if (port < 0 || port > 65535) {
    error = "port " + std::to_string(port) + " out of range";
    return false;
  }
  // Shared by both waits: with 5000 ms, a lookup that takes 3000 leaves 2000 for the connect.
  const Deadline deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  AddressList list = resolver_ ? resolver_(host, port, deadline, error) : ResolveWithin(host, port, deadline, error);
  if (!list) return false;
  const addrinfo* found = list.get();
  const addrinfo& first = *found;
  ipv6_ = first.ai_family == AF_INET6;
  fd_ = ::socket(first.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd_ < 0) {
    error = "socket: " + ErrnoText(errno);
    return false;
  }
  const int one = 1;
  setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  if (::connect(fd_, first.ai_addr, first.ai_addrlen) != 0) {
    if (errno != EINPROGRESS) {
      error = "connect: " + ErrnoText(errno);
      Close();
      return false;
    }
    pollfd p{fd_, POLLOUT, 0};
    const int ready = ::poll(&p, 1, RemainingMs(deadline));
    if (ready <= 0) {
      error = ready == 0 ? "connect timed out" : "poll: " + ErrnoText(errno);
      Close();
      return false;
    }
    // A socket turns writable when the connect fails as well as when it succeeds; SO_ERROR tells
    // which.
    int err = 0;
    socklen_t len = sizeof err;
    getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
    if (err != 0) {
      error = "connect: " + ErrnoText(err);
      Close();
      return false;
    }
  }
  connected_ = true;
  return true;
}

bool Socket::Send(std::span<const uint8_t> data, int timeout_ms) {
  if (!Connected()) return false;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  size_t sent = 0;
  while (sent < data.size()) {
    // MSG_NOSIGNAL makes a closed peer show up as an error here instead of a SIGPIPE that would
    // end the process.
    const ssize_t n = ::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += size_t(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd_, POLLOUT, 0};
      const int left = RemainingMs(deadline);
      // Part of the data may already be sent on a timeout, and connected_ is left set, so the
      // caller has to drop the connection, as SendToServer does.
      if (left == 0 || ::poll(&p, 1, left) <= 0) return false;
      continue;
    }
    connected_ = false;
    return false;
  }
  return true;
}

bool Socket::PollReadable(int timeout_us) {
  if (fd_ < 0) return false;
  pollfd p{fd_, POLLIN, 0};
  // ppoll takes nanoseconds, so waits below a millisecond work: 1000 us becomes 0 s and 1000000
  // ns.
  const timespec wait{timeout_us / 1000000, long(timeout_us % 1000000) * 1000};
  return ::ppoll(&p, 1, &wait, nullptr) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR));
}

size_t Socket::Available() {
  if (fd_ < 0) return 0;
  int n = 0;
  if (::ioctl(fd_, FIONREAD, &n) != 0) throw FrameError("FIONREAD: " + ErrnoText(errno));
  return n > 0 ? size_t(n) : 0;
}

size_t Socket::Read(uint8_t* out, size_t size) {
  if (fd_ < 0 || size == 0) return 0;
  for (;;) {
    const ssize_t n = ::recv(fd_, out, size, 0);
    // Zero means end of stream here and "nothing yet" below; callers tell them apart by
    // PollReadable together with Available.
    if (n >= 0) return size_t(n);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    connected_ = false;
    throw FrameError("recv: " + ErrnoText(errno));
  }
}

// May be called repeatedly; the descriptor is reset so that a number the system reuses is not
// closed twice.
void Socket::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  connected_ = false;
}

}  // namespace net
