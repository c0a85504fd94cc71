// QuickLZ 1.5.0 blocks at compression level 1 without a streaming buffer: every block stands
// alone. The encoder's output is byte for byte that of the format's own 64-bit encoder; the
// decoder checks every length and offset, since its input comes from the network.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>
#include "net/messages/net_error.h"

namespace net::quicklz {

// A block that is not valid level-1 data, or declares more output than the caller allows.
class Error : public NetError {
 public:
  using NetError::NetError;
};

// One block holding `data`. An empty input has no block form: the result is empty.
std::vector<uint8_t> Compress(std::span<const uint8_t> data);

// The bytes of the block at the start of `block`. Throws Error when the block is malformed or
// its declared size exceeds `max_size`; bytes after the block's total size are not read.
std::vector<uint8_t> Decompress(std::span<const uint8_t> block, size_t max_size);

}  // namespace net::quicklz
