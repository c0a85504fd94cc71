// The `Package` envelope of every frame body: the message id, the packed message and its mark.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "net/bytes.h"
#include "net/messages/message_codec.h"
#include "proto/Common.pb.h"

namespace net {

class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Envelope {
  int32_t cmd = 0;
  Bytes content;
  int32_t mark = 0;
};

// Decodes a whole frame body. Missing fields read as 0 and empty (an empty body is cmd 0);
// bytes that are not a valid encoding throw DecodeError.
Envelope DecodeEnvelope(const Bytes& body);
// The client's form: tags 1 and 2 always, the mark only when not 0, nothing else.
Bytes EncodeEnvelope(int32_t cmd, const Bytes& content, int32_t mark = 0);

// Encodes a message in the wire form (defaults left out) into a new array of exactly its size.
template <class T>
Bytes SetInfo(const T& instance) {
  return Serialize(instance);
}

// Decodes a whole byte array as message type T.
template <class T>
T GetInfo(const Bytes& protocol) {
  T out;
  if (!out.ParsePartialFromArray(protocol.data(), int(protocol.size())))
    throw DecodeError("cannot decode " + out.GetTypeName());
  return out;
}

}  // namespace net
