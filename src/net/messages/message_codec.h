// The wire form of every message: protocol buffers, proto2, with one rule the library does not
// keep by itself: an optional field whose value equals its default is never written, even when it
// was set explicitly. Peers rely on default-valued requests encoding to zero bytes.
#pragma once

#include <google/protobuf/message.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "net/messages/bytes.h"
#include "net/messages/net_error.h"

namespace net {

class MessageDecodeError : public NetError {
 public:
  using NetError::NetError;
};

// Fields in tag order, repeated scalars unpacked, defaults left out (strings included; set bytes
// and set nested messages are written even when empty, as they differ from absent), required
// fields always written, unknown fields read earlier written back.
Bytes Serialize(const google::protobuf::Message& message);

// Replaces `out` with the decoding of the bytes. Absent fields keep their defaults (a missing
// required field reads as its default), unknown tags are kept aside and otherwise ignored.
// Throws MessageDecodeError for bytes that are not an encoding of the class.
void Deserialize(const uint8_t* data, size_t size, google::protobuf::Message& out);
inline void Deserialize(const Bytes& data, google::protobuf::Message& out) {
  Deserialize(data.data(), data.size(), out);
}

}  // namespace net
