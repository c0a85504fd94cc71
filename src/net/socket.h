// A TCP stream socket over POSIX calls, non-blocking underneath: connect and send wait with a
// time limit, reads take only what has arrived.
#pragma once

#include <netdb.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "net/frame_reader.h"

namespace net {

using AddressList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;
using Deadline = std::chrono::steady_clock::time_point;

// Resolves `host` for a TCP connect to `port` by `deadline`: null with `error` set when the name
// does not resolve in time. Numeric addresses never wait; a lookup still running at the deadline
// is abandoned to the C library's resolver and its result freed by a later call.
AddressList ResolveWithin(const std::string& host, int32_t port, Deadline deadline, std::string& error);
using Resolver = std::function<AddressList(const std::string& host, int32_t port, Deadline deadline,
                                           std::string& error)>;

class Socket : public ByteSource {
 public:
  Socket() = default;
  ~Socket() override { Close(); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  // Resolves `host` (IPv4 or IPv6), takes the first address and connects to it, resolving and
  // connecting within `timeout_ms` together. False with `error` set when it did not connect in time.
  bool Connect(const std::string& host, int32_t port, int timeout_ms, std::string& error);
  // Sends everything or fails: false when it did not complete within `timeout_ms` or the
  // connection broke (the socket then counts as not connected).
  bool Send(std::span<const uint8_t> data, int timeout_ms);
  // Waits up to `timeout_us` for the socket to become readable (data, end of stream or error).
  bool PollReadable(int timeout_us);
  size_t Available() override;
  size_t Read(uint8_t* out, size_t size) override;
  void Close();

  bool Open() const { return fd_ >= 0; }
  bool Connected() const { return fd_ >= 0 && connected_; }
  // Whether the last connect used an IPv6 address.
  bool IsIPv6() const { return ipv6_; }
  // Replaces the name lookup (tests: a resolver that stalls); null restores ResolveWithin.
  void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }

 private:
  Resolver resolver_;
  int fd_ = -1;
  bool connected_ = false;
  bool ipv6_ = false;
};

}  // namespace net
