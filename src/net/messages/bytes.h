#pragma once

#include <cstdint>
#include <vector>

namespace net {

// A frame body, an envelope's content or a key: bytes passed by value and moved along.
using Bytes = std::vector<uint8_t>;

}  // namespace net
