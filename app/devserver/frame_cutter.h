// The frames of one connection's byte stream: a 4-byte big-endian length, then the body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "net/messages/bytes.h"

namespace devserver {

// Bytes are kept only as they arrive, so a header that announces a large body costs nothing
// until the body comes.
class FrameCutter {
 public:
  explicit FrameCutter(size_t maxFrame) : maxFrame_(maxFrame) {}
  // Takes arriving bytes; false once a header is negative or above the bound (the stream
  // cannot be read further).
  bool Add(std::span<const uint8_t> bytes);
  // The next whole frame body, or nothing.
  std::optional<net::Bytes> Next();
  // Bytes of an unfinished frame are waiting.
  bool InFrame() const { return buffer_.size() > start_; }
  // A whole frame waits to be taken.
  bool HasFrame() const;
  bool Broken() const { return broken_; }

 private:
  size_t maxFrame_;
  net::Bytes buffer_;
  size_t start_ = 0;  // where the unread part of `buffer_` begins
  bool broken_ = false;
};

}  // namespace devserver
