/*
 * Serves one listening socket and its connections from a poll loop without blocking. Collect fills
 * the poll entries and shortens the timeout to the nearest deadline; Handle then reads and answers
 * frames, accepts, flushes the queues and applies the limits. Answer finds the route of a request,
 * and Link::Reply queues the bytes with the earliest time each part may leave. Work on a link only
 * marks it closed; Handle removes marked links at the end of its pass.
 */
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
#include <stdexcept>

#include "net/messages/message_registry.h"

namespace devserver {
namespace {


// Rounds up, so poll does not wake just before the deadline and spin: 0.4 ms gives 1 and exactly 5
// ms gives 6. A time already reached gives 0, and the cap keeps the value within an int.
int MsUntil(Clock::time_point t, Clock::time_point now) {
  if (t <= now) return 0;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t - now).count() + 1;
  return ms > 1000000 ? 1000000 : int(ms);
}

// A negative timeout means that poll waits without limit, so any deadline replaces it.
void Lower(int& timeoutMs, int ms) {
  if (timeoutMs < 0 || ms < timeoutMs) timeoutMs = ms;
}

// Whether the body is the message of its id (an id without a message: nothing to check).
bool Decodes(const net::Envelope& request) {
  const auto& registry = net::MessageRegistry::Instance();
  const auto* type = registry.TypeOfId(request.cmd);
  if (!type) return true;
  try {
    net::Deserialize(request.content, *registry.New(type));
  } catch (const net::MessageDecodeError&) {
    return false;
  }
  return true;
}

}  // namespace

// The reply id of a request without a declared route: 1203 pairs with 11203, and 100203 with
// 200203.
int32_t PairedReply(int32_t request) { return request >= 100000 ? request + 100000 : request + 10000; }

std::optional<Bytes> RefusalBody(int32_t replyId, const std::string& text) {
  const auto& registry = net::MessageRegistry::Instance();
  const auto* type = registry.TypeOfId(replyId);
  if (!type) return std::nullopt;
  std::unique_ptr<google::protobuf::Message> reply = registry.New(type);
  const auto* result = type->FindFieldByName("result");
  // Protobuf reflection aborts when SetString is used on a field of another type or on a repeated
  // one. Such a reply still goes out, with its default values and without the text.
  if (result && result->type() == google::protobuf::FieldDescriptor::TYPE_STRING && !result->is_repeated())
    reply->GetReflection()->SetString(reply.get(), result, text);
  return net::Serialize(*reply);
}

// With a part due at 150, a later part queued at 110 with no delay is also due at 150 and stays
// behind it. Delays therefore add up from the last part queued.
void Link::Queue(Bytes bytes, int delayMs, bool closeAfter) {
  const Clock::time_point now = Clock::now();
  // Never before what is already queued: the parts of a reply keep their order.
  const Clock::time_point at = std::max(now, lastQueued_) + std::chrono::milliseconds(delayMs);
  lastQueued_ = at;
  queued_ += bytes.size();
  out_.push_back({at, std::move(bytes), closeAfter});
  // Flushed at once, so a part that is already due does not wait for the next pass.
  port_->Flush(*this);
}

void Link::Reply(int32_t cmd, const Bytes& content) {
  if (closed_ || closing_) return;
  // Shape turns one reply into the writes that the chosen fault calls for. Three writes with a gap
  // of 20 leave at about 0, 20 and 40 ms, and only the last can carry the order to close.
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

// Puts the listener first and then every link in the order of links_; Handle relies on these
// positions.
void Port::Collect(std::vector<pollfd>& fds, int& timeoutMs) {
  const Clock::time_point now = Clock::now();
  // At the connection limit no event is asked for, so waiting clients stay in the system's backlog
  // and do not wake poll again and again.
  fds.push_back({listen_, short(links_.size() < limits_.maxConnections ? POLLIN : 0), 0});
  for (auto& [id, link] : links_) {
    short events = 0;
    if (link->opensAt_ <= now && Paused(*link)) {
      // Not read until its queue drains or its held answer is finished.
      if (link->overSince_) Lower(timeoutMs, MsUntil(*link->overSince_ + std::chrono::milliseconds(limits_.queueMs), now));
    } else if (link->opensAt_ <= now) {
      events |= POLLIN;
      // A complete frame already in the buffer raises no socket event, so the timeout drops to 0
      // to have it answered at once.
      if (link->in_.HasFrame()) Lower(timeoutMs, 0);
      // These deadlines match the checks in Handle; without them poll could sleep past the moment
      // a link should be closed.
      Lower(timeoutMs, MsUntil(link->lastHeard_ + std::chrono::milliseconds(limits_.idleMs), now));
      if (link->in_.InFrame())
        Lower(timeoutMs, MsUntil(link->frameStart_ + std::chrono::milliseconds(limits_.frameMs), now));
    } else {
      Lower(timeoutMs, MsUntil(link->opensAt_, now));
    }
    if (!link->out_.empty()) {
      // POLLOUT is asked for only when the first part is due. A socket with room is writable all
      // the time and would wake poll throughout a deliberate delay.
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
    // When the links have changed since Collect, positions shift and the descriptors no longer
    // agree. Such a link is passed over and read on the next pass.
    if (p.fd != link->fd_ || link->closed_) continue;
    const uint64_t before = framesRead_;
    // Frames left in the buffer when the link was paused are answered before new bytes are read,
    // even if the socket reports nothing.
    if (!Paused(*link)) Drain(*link);
    // Hang-up and error also lead to a read, because recv is what reports the end of the
    // connection.
    if (!link->closed_ && !Paused(*link) && (p.revents & (POLLIN | POLLHUP | POLLERR)))
      if (!ReadFrom(*link)) link->closed_ = true;
    frames += int(framesRead_ - before);
  }
  if (fds[0].revents & POLLIN) Accept();
  const Clock::time_point now = Clock::now();
  std::vector<uint64_t> gone;
  for (auto& [id, link] : links_) {
    // Done on every pass for every open link, whatever poll reported: this is what sends parts
    // whose delay has run out.
    if (!link->closed_) Flush(*link);
    if (!link->closed_) CheckQueue(*link, now);
    // A connection waiting for its own answer is not idle.
    if (!link->closed_ && link->opensAt_ <= now && link->held_ == 0 && !link->overSince_) {
      if (now - link->lastHeard_ >= std::chrono::milliseconds(limits_.idleMs)) {
        engine::log::Info("devserver: connection {} idle too long; closed", id);
        link->closed_ = true;
      } else if (link->in_.InFrame() && now - link->frameStart_ >= std::chrono::milliseconds(limits_.frameMs)) {
        engine::log::Warn("devserver: connection {} left a frame unfinished; closed", id);
        link->closed_ = true;
      }
    }
    // A link that is closing stays until its queued replies have been written.
    if (link->closing_ && link->out_.empty()) link->closed_ = true;
    if (link->closed_) gone.push_back(id);
  }
  // Closing erases from links_, which the loop above is still walking, so the ids are gathered
  // first.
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
    // Small writes go out at once instead of being held back and merged, which matters for replies
    // split on purpose.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    auto link = std::make_unique<Link>();
    link->port_ = this;
    // Ids count up and are not reused, so a deferred answer for a closed connection cannot reach a
    // later one that got the same descriptor.
    link->id_ = ++accepted_;
    link->fd_ = fd;
    link->in_ = FrameCutter(limits_.maxFrame);
    const Clock::time_point now = Clock::now();
    // A slow accept: the connection is not read before its time.
    link->opensAt_ = now + std::chrono::milliseconds(acceptDelayMs_);
    // Idle time counts from the opening, so a long accept delay does not use it up.
    link->lastHeard_ = link->opensAt_;
    links_[link->id_] = std::move(link);
  }
}

bool Port::ReadFrom(Link& link) {
  uint8_t chunk[16384];
  // At most 64 reads of 16 KiB, 1 MiB in all, before the other connections get their turn. The
  // rest stays in the socket and wakes the next poll.
  for (int reads = 0; reads < 64; ++reads) {
    const ssize_t n = ::recv(link.fd_, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (n <= 0) return false;  // closed by the client, or broken
    const Clock::time_point now = Clock::now();
    link.lastHeard_ = now;
    // Set only when no frame is under way. Later chunks of the same frame do not move it, so a
    // sender that trickles bytes still runs into frameMs.
    if (!link.in_.InFrame()) link.frameStart_ = now;
    if (!link.in_.Add(std::span(chunk, size_t(n)))) {
      engine::log::Warn("devserver: connection {} sent a frame length out of bounds; closed", link.id_);
      return false;
    }
    Drain(link);
    if (link.closed_ || link.closing_ || Paused(link)) return true;
    // Tested after Drain, so the complete frames ahead of the bad length are answered before the
    // link is closed.
    if (link.in_.Broken()) {
      engine::log::Warn("devserver: connection {} sent a frame length out of bounds; closed", link.id_);
      return false;
    }
  }
  return true;
}

void Port::Drain(Link& link) {
  // Tested again for each frame, because the answer just given may have closed the link, deferred
  // its reply or filled its queue.
  while (!link.closed_ && !link.closing_ && !Paused(link)) {
    auto body = link.in_.Next();
    if (!body) return;
    if (!link.in_.InFrame()) link.frameStart_ = Clock::now();
    Answer(link, *body);
  }
}

// With maxQueued at 1000, 1001 bytes start a clock and the link is closed if it stays above the
// limit for queueMs; above 4000 it is closed at once. Falling back to 1000 clears the clock.
void Port::CheckQueue(Link& link, Clock::time_point now) {
  if (link.queued_ <= limits_.maxQueued) {
    link.overSince_.reset();
    return;
  }
  if (!link.overSince_) link.overSince_ = now;
  if (link.queued_ > 4 * limits_.maxQueued || now - *link.overSince_ >= std::chrono::milliseconds(limits_.queueMs)) {
    engine::log::Info("devserver: connection {} does not read its replies ({} bytes queued); closed", link.id_,
                      link.queued_);
    link.closed_ = true;
  }
}

// A request may be refused by several declarations, of which the first is kept, but it may have
// only one real answer; a second one throws and so shows up at start.
void Port::Declare(int32_t cmd, int32_t reply, Route route, Handler handler) {
  const auto it = routes_.find(cmd);
  if (it != routes_.end()) {
    // A refusal is only the default: a real answer declared elsewhere takes its place.
    if (route == Route::NotOffered) return;
    if (it->second.route != Route::NotOffered)
      throw std::logic_error("devserver: request " + std::to_string(cmd) + " is declared twice");
  }
  routes_[cmd] = {route, reply, std::move(handler)};
}

std::optional<std::pair<Route, int32_t>> Port::DeclaredFor(int32_t cmd) const {
  const auto it = routes_.find(cmd);
  if (it == routes_.end()) return std::nullopt;
  return std::pair{it->second.route, it->second.reply};
}

std::vector<int32_t> Port::Declared() const {
  std::vector<int32_t> out;
  for (const auto& [cmd, entry] : routes_) out.push_back(cmd);
  return out;
}

// The shape is saved because Answer resets it as soon as the handler returns, long before the
// deferred reply is sent.
Port::Deferred Port::Defer(Link& link) {
  ++link.held_;
  return {link.id_, link.shape_};
}

void Port::Finish(const Deferred& deferred, const std::function<void(Link&)>& rest) {
  const auto it = links_.find(deferred.link);
  // The connection has gone in the meantime: `rest` is not called and there is nothing to release.
  if (it == links_.end() || it->second->closed_) return;
  Link& link = *it->second;
  link.shape_ = deferred.shape;
  rest(link);
  link.shape_ = Misbehaviour::None;
  // Released only after `rest` has queued the reply, so the next request on this link is answered
  // after it.
  if (link.held_ > 0) --link.held_;
}

void Port::Refuse(Link& link, int32_t cmd, int32_t reply, const char* text) {
  const std::optional<Bytes> body = RefusalBody(reply, text);
  if (!body) {
    engine::log::Warn("devserver: connection {} sent request {}, which has no reply message; not answered", link.id_,
                      cmd);
    return;
  }
  link.Reply(reply, *body);
}

void Port::Answer(Link& link, const Bytes& body) {
  ++framesRead_;
  // Kept before decoding, so bodies that turn out to be no request are included. The oldest goes
  // once there are more than kKeptBodies.
  rawBodies.push_back(body);
  if (rawBodies.size() > kKeptBodies) rawBodies.pop_front();
  net::Envelope request;
  try {
    request = net::DecodeEnvelope(body);
  } catch (const net::MessageDecodeError& e) {
    engine::log::Warn("devserver: connection {} sent a frame that is no request ({}); ignored", link.id_, e.what());
    return;
  }
  // A request the gate turns away gets no reply from here and never reaches the choice of a fault
  // below.
  if (gate_ && !gate_(link, request)) return;
  // Reply reads this shape, so it covers whatever the handler sends right away and is cleared at
  // the end.
  link.shape_ = faults_.For(request.cmd);
  const auto it = routes_.find(request.cmd);
  const Entry* entry = it == routes_.end() ? nullptr : &it->second;
  const int32_t reply = entry ? entry->reply : PairedReply(request.cmd);
  if (entry && entry->route != Route::NotOffered && entry->handler) {
    if (!entry->handler(link, request)) {
      engine::log::Warn("devserver: connection {} sent request {} whose body does not decode; refused", link.id_,
                        request.cmd);
      // Only Route::Answer has a reply to refuse with; on the other routes a bad body is just
      // logged.
      if (entry->route == Route::Answer) Refuse(link, request.cmd, reply, kNotUnderstood);
    }
  } else if (entry && entry->route == Route::NoReply) {
    // The protocol sends nothing back.
  } else if (!Decodes(request)) {
    engine::log::Warn("devserver: connection {} sent request {} whose body does not decode; refused", link.id_,
                      request.cmd);
    if (const std::optional<Bytes> refusal = RefusalBody(reply, kNotUnderstood)) link.Reply(reply, *refusal);
  } else if (const std::optional<Bytes> refusal = RefusalBody(reply, kNotOffered)) {
    // The insert succeeds once per request id, so the log names each request a single time.
    if (told_.insert(request.cmd).second) {
      const auto* type = net::MessageRegistry::Instance().TypeOfId(request.cmd);
      engine::log::Info("devserver: {} not offered by the development server",
                        type ? type->name() : std::to_string(request.cmd));
    }
    link.Reply(reply, *refusal);
  } else {
    engine::log::Warn("devserver: connection {} sent request {}, which has no reply message; not answered", link.id_,
                      request.cmd);
  }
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
      // The socket is full. written_ keeps the place within the part, and the next flush goes on
      // from there.
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (n <= 0) {
        link.closed_ = true;  // the client is gone
        return;
      }
      link.written_ += size_t(n);
      link.queued_ -= size_t(n);
    }
    // Copied first, because pop_front destroys the part that `item` refers to.
    const bool closeAfter = item.closeAfter;
    link.out_.pop_front();
    link.written_ = 0;
    if (closeAfter) {
      // Parts queued behind a closing one are dropped unsent.
      link.out_.clear();
      link.queued_ = 0;
      link.closed_ = true;
    }
  }
}

// Covers bytes still in the links' own queues; Delivered covers those already handed to the
// system.
bool Port::Writing() const {
  for (const auto& [id, link] : links_)
    if (!link->closed_ && !link->out_.empty()) return true;
  return false;
}

bool Port::Delivered() const {
  for (const auto& [id, link] : links_) {
    int queued = 0;
    // On Linux SIOCOUTQ counts the bytes in the send queue that the other side has not
    // acknowledged yet. A socket that cannot be asked does not hold the result back.
    if (!link->closed_ && ::ioctl(link->fd_, SIOCOUTQ, &queued) == 0 && queued > 0) return false;
  }
  return true;
}

void Port::Close(uint64_t id) {
  const auto it = links_.find(id);
  if (it == links_.end()) return;
  if (it->second->fd_ >= 0) ::close(it->second->fd_);
  links_.erase(it);
  // Called after the erase, so Find no longer returns the link to the callback. An unknown id
  // returns earlier without a call.
  if (onClosed) onClosed(id);
}

// A link marked closed but not yet removed counts as gone.
Link* Port::Find(uint64_t id) {
  const auto it = links_.find(id);
  return it == links_.end() || it->second->closed_ ? nullptr : it->second.get();
}

void Port::CloseAll() {
  while (!links_.empty()) Close(links_.begin()->first);
}

}  // namespace devserver
