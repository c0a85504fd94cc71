// The base of every error the network layer throws (framing, unpacking, ciphers, decoding,
// dispatch), so a caller that only needs to know "the network input was bad" catches one type.
#pragma once

#include <stdexcept>

namespace net {

class NetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace net
