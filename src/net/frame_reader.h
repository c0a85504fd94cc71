// The receiving half of the framing: a 4-byte big-endian signed length, then that many body
// bytes. One step reads either a header or body bytes, never both, so a body completes at the
// earliest in the step after its header's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>

#include "net/messages/bytes.h"
#include "net/messages/net_error.h"

namespace net {

class FrameError : public NetError {
 public:
  using NetError::NetError;
};

// Where the reader takes its bytes from: a socket, or a buffer in tests and fuzzing. Both
// calls may throw for a broken source.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Bytes that can be read now without waiting.
  virtual size_t Available() = 0;
  // Reads up to `size` bytes that are available; returns how many.
  virtual size_t Read(uint8_t* out, size_t size) = 0;
};

struct NetBufInfo {
  int32_t bufSize = 0;
  int32_t readSize = 0;
};

class FrameReader {
 public:
  // One receive step. A completed body is appended to `done`. Throws FrameError for a length
  // that is negative or above Settings().max_frame_length (std::bad_alloc if it cannot be
  // allocated); the reader is then to be reset.
  void Step(ByteSource& source, std::deque<Bytes>& done);
  void Reset();

  bool readHead = true;
  std::array<uint8_t, 4> headLen{};
  // Header bytes taken so far: a header's bytes are taken as they arrive, so a peer that closes
  // inside a header leaves nothing unread and its end of stream is seen.
  size_t headRead = 0;
  NetBufInfo bufInfo;
  Bytes receiveBuf;
};

// Big-endian length header of a frame body of `size` bytes.
std::array<uint8_t, 4> FrameHeader(int32_t size);

}  // namespace net
