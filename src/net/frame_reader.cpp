/*
 * Cuts a byte stream into frame bodies. Step alternates between collecting the 4-byte header and
 * filling a buffer of the announced size, keeping its progress in the reader's fields between
 * calls, so a frame may arrive in any number of pieces.
 */
#include "net/frame_reader.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "net/settings.h"

namespace net {
namespace {

// A fault of the stream itself: one warning, then the error that ends the connection.
[[noreturn]] void Fail(const std::string& what) {
  engine::log::Warn("receive stopped: {}", what);
  throw FrameError(what);
}

}  // namespace

void FrameReader::Reset() {
  readHead = true;
  headRead = 0;
  bufInfo = {};
  receiveBuf.clear();
}

void FrameReader::Step(ByteSource& source, std::deque<Bytes>& done) {
  if (readHead) {
    const size_t k = std::min(source.Available(), headLen.size() - headRead);
    if (k > 0) headRead += source.Read(headLen.data() + headRead, k);
    if (headRead < headLen.size()) return;
    headRead = 0;
    const int32_t n = int32_t(uint32_t(headLen[0]) << 24 | uint32_t(headLen[1]) << 16 | uint32_t(headLen[2]) << 8 |
                              uint32_t(headLen[3]));
    // The length is checked before the buffer is allocated, so a bad header cannot cause a huge
    // allocation.
    if (n < 0 || n > Settings().max_frame_length) Fail("frame length " + std::to_string(n) + " out of range");
    receiveBuf = Bytes(size_t(n));
    bufInfo.bufSize = n;
    bufInfo.readSize = 0;
    readHead = false;
    return;
  }
  const size_t want = size_t(bufInfo.bufSize - bufInfo.readSize);
  const size_t k = std::min(source.Available(), want);
  if (k > 0) bufInfo.readSize += int32_t(source.Read(receiveBuf.data() + bufInfo.readSize, k));
  // A zero-length frame has nothing to read and completes here on the next step, even when no
  // bytes are available.
  if (bufInfo.readSize >= bufInfo.bufSize) {
    done.push_back(std::move(receiveBuf));
    receiveBuf.clear();
    readHead = true;
  }
}

std::array<uint8_t, 4> FrameHeader(int32_t size) {
  const uint32_t u = uint32_t(size);
  return {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)};
}

}  // namespace net
