// A TCP stream socket over POSIX calls, non-blocking underneath: connect and send wait with a
// time limit, reads take only what has arrived.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "net/frame_reader.h"

namespace net {

class Socket : public ByteSource {
 public:
  Socket() = default;
  ~Socket() override { Close(); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  // Resolves `host` (IPv4 or IPv6), takes the first address and connects to it, waiting up to
  // `timeout_ms`. False with `error` set when it did not connect in time.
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

 private:
  int fd_ = -1;
  bool connected_ = false;
  bool ipv6_ = false;
};

}  // namespace net
