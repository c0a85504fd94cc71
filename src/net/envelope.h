// The `Package` envelope of every frame body: the message id, the packed message and its mark.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "net/messages/bytes.h"
#include "net/messages/message_codec.h"
#include "proto/Common.pb.h"

namespace net {

struct Envelope {
  int32_t cmd = 0;
  Bytes content;
  int32_t mark = 0;
};

// Decodes a whole frame body. Missing fields read as 0 and empty (an empty body is cmd 0);
// bytes that are not a valid encoding throw MessageDecodeError.
Envelope DecodeEnvelope(const Bytes& body);
// The client's form: tags 1 and 2 always, the mark only when not 0, nothing else.
Bytes EncodeEnvelope(int32_t cmd, const Bytes& content, int32_t mark = 0);

}  // namespace net
