#include "port.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace devserver {
namespace {


int MsUntil(Clock::time_point t, Clock::time_point now) {
  if (t <= now) return 0;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t - now).count() + 1;
  return ms > 1000000 ? 1000000 : int(ms);
}

void Lower(int& timeoutMs, int ms) {
  if (timeoutMs < 0 || ms < timeoutMs) timeoutMs = ms;
}

}  // namespace

void Link::Queue(Bytes bytes, int delayMs, bool closeAfter) {
  const Clock::time_point now = Clock::now();
  // Never before what is already queued: the parts of a reply keep their order.
  const Clock::time_point at = std::max(now, lastQueued_) + std::chrono::milliseconds(delayMs);
  lastQueued_ = at;
  out_.push_back({at, std::move(bytes), closeAfter});
  port_->Flush(*this);
}

void Link::Reply(int32_t cmd, const Bytes& content) {
  if (closed_ || closing_) return;
  net::testing::ShapedReply shaped = net::testing::Shape(shape_, cmd, content);
  for (size_t i = 0; i < shaped.writes.size(); ++i)
    Queue(std::move(shaped.writes[i]), i > 0 ? shaped.gapMs : 0, shaped.closeAfter && i + 1 == shaped.writes.size());
}

Port::Port(const std::string& host, uint16_t port, PortLimits limits) : host_(host), limits_(limits) {
  listen_ = net::testing::Listen(host, port, true, port_);
}

Port::~Port() {
  for (auto& [id, link] : links_)
    if (link->fd_ >= 0) ::close(link->fd_);
  if (listen_ >= 0) ::close(listen_);
}

void Port::Collect(std::vector<pollfd>& fds, int& timeoutMs) {
  const Clock::time_point now = Clock::now();
  fds.push_back({listen_, short(links_.size() < limits_.maxConnections ? POLLIN : 0), 0});
  for (auto& [id, link] : links_) {
    short events = 0;
    if (link->opensAt_ <= now) {
      events |= POLLIN;
      Lower(timeoutMs, MsUntil(link->lastHeard_ + std::chrono::milliseconds(limits_.idleMs), now));
      if (link->in_.InFrame())
        Lower(timeoutMs, MsUntil(link->frameStart_ + std::chrono::milliseconds(limits_.frameMs), now));
    } else {
      Lower(timeoutMs, MsUntil(link->opensAt_, now));
    }
    if (!link->out_.empty()) {
      if (link->out_.front().notBefore <= now)
        events |= POLLOUT;
      else
        Lower(timeoutMs, MsUntil(link->out_.front().notBefore, now));
    }
    fds.push_back({link->fd_, events, 0});
  }
}

int Port::Handle(std::span<const pollfd> fds) {
  if (fds.empty()) return 0;
  int frames = 0;
  // The entries follow the listener in the order of the links when they were collected; links
  // accepted here are read on the next pass.
  size_t i = 1;
  std::vector<Link*> polled;
  for (auto& [id, link] : links_) polled.push_back(link.get());
  for (Link* link : polled) {
    if (i >= fds.size()) break;
    const pollfd& p = fds[i++];
    if (p.fd != link->fd_ || link->closed_) continue;
    if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
      const size_t before = rawBodies.size();
      if (!ReadFrom(*link)) link->closed_ = true;
      frames += int(rawBodies.size() - before);
    }
  }
  if (fds[0].revents & POLLIN) Accept();
  const Clock::time_point now = Clock::now();
  std::vector<uint64_t> gone;
  for (auto& [id, link] : links_) {
    if (!link->closed_) Flush(*link);
    if (!link->closed_ && link->opensAt_ <= now) {
      if (now - link->lastHeard_ >= std::chrono::milliseconds(limits_.idleMs)) {
        engine::log::Info("devserver: connection {} idle too long; closed", id);
        link->closed_ = true;
      } else if (link->in_.InFrame() && now - link->frameStart_ >= std::chrono::milliseconds(limits_.frameMs)) {
        engine::log::Warn("devserver: connection {} left a frame unfinished; closed", id);
        link->closed_ = true;
      }
    }
    if (link->closing_ && link->out_.empty()) link->closed_ = true;
    if (link->closed_) gone.push_back(id);
  }
  for (uint64_t id : gone) Close(id);
  return frames;
}

void Port::Accept() {
  for (;;) {
    if (links_.size() >= limits_.maxConnections) return;
    const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR) continue;
      if (errno == EMFILE || errno == ENFILE) engine::log::Warn("devserver: out of file descriptors");
      return;
    }
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    auto link = std::make_unique<Link>();
    link->port_ = this;
    link->id_ = ++accepted_;
    link->fd_ = fd;
    link->in_ = FrameCutter(limits_.maxFrame);
    const Clock::time_point now = Clock::now();
    // A slow accept: the connection is not read before its time.
    link->opensAt_ = now + std::chrono::milliseconds(acceptDelayMs_);
    link->lastHeard_ = link->opensAt_;
    links_[link->id_] = std::move(link);
  }
}

bool Port::ReadFrom(Link& link) {
  uint8_t chunk[16384];
  for (int reads = 0; reads < 64; ++reads) {
    const ssize_t n = ::recv(link.fd_, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (n <= 0) return false;  // closed by the client, or broken
    const Clock::time_point now = Clock::now();
    link.lastHeard_ = now;
    if (!link.in_.InFrame()) link.frameStart_ = now;
    if (!link.in_.Add(std::span(chunk, size_t(n)))) {
      engine::log::Warn("devserver: connection {} sent a frame length out of bounds; closed", link.id_);
      return false;
    }
    while (auto body = link.in_.Next()) {
      if (!link.in_.InFrame()) link.frameStart_ = now;
      Answer(link, *body);
      if (link.closed_ || link.closing_) return true;
    }
    if (link.in_.Broken()) {
      engine::log::Warn("devserver: connection {} sent a frame length out of bounds; closed", link.id_);
      return false;
    }
  }
  return true;
}

void Port::Answer(Link& link, const Bytes& body) {
  rawBodies.push_back(body);
  net::Envelope request;
  try {
    request = net::DecodeEnvelope(body);
  } catch (const net::MessageDecodeError&) {
    return;
  }
  const auto it = handlers_.find(request.cmd);
  if (it == handlers_.end()) return;
  if (gate_ && !gate_(link, request)) return;
  link.shape_ = faults_.For(request.cmd);
  it->second(link, request);
  link.shape_ = Misbehaviour::None;
}

void Port::Flush(Link& link) {
  const Clock::time_point now = Clock::now();
  while (!link.closed_ && !link.out_.empty() && link.out_.front().notBefore <= now) {
    Link::Out& item = link.out_.front();
    while (link.written_ < item.bytes.size()) {
      const ssize_t n = ::send(link.fd_, item.bytes.data() + link.written_, item.bytes.size() - link.written_,
                               MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (n <= 0) {
        link.closed_ = true;  // the client is gone
        return;
      }
      link.written_ += size_t(n);
    }
    const bool closeAfter = item.closeAfter;
    link.out_.pop_front();
    link.written_ = 0;
    if (closeAfter) {
      link.out_.clear();
      link.closed_ = true;
    }
  }
}

bool Port::Writing() const {
  for (const auto& [id, link] : links_)
    if (!link->closed_ && !link->out_.empty()) return true;
  return false;
}

bool Port::Delivered() const {
  for (const auto& [id, link] : links_) {
    int queued = 0;
    if (!link->closed_ && ::ioctl(link->fd_, SIOCOUTQ, &queued) == 0 && queued > 0) return false;
  }
  return true;
}

void Port::Close(uint64_t id) {
  const auto it = links_.find(id);
  if (it == links_.end()) return;
  if (it->second->fd_ >= 0) ::close(it->second->fd_);
  links_.erase(it);
  if (onClosed) onClosed(id);
}

Link* Port::Find(uint64_t id) {
  const auto it = links_.find(id);
  return it == links_.end() || it->second->closed_ ? nullptr : it->second.get();
}

void Port::CloseAll() {
  while (!links_.empty()) Close(links_.begin()->first);
}

}  // namespace devserver
