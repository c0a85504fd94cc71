/*
 * Converts between the protobuf Package and the plain Envelope struct, copying the content as raw
 * bytes.
 */
#include "net/envelope.h"

namespace net {

Envelope DecodeEnvelope(const Bytes& body) {
  protobuf::Package package;
  Deserialize(body, package);
  Envelope out;
  out.cmd = package.cmd();
  out.content.assign(package.content().begin(), package.content().end());
  out.mark = package.mark();
  return out;
}

Bytes EncodeEnvelope(int32_t cmd, const Bytes& content, int32_t mark) {
  protobuf::Package package;
  package.set_cmd(cmd);
  package.set_content(content.data(), content.size());
  // A zero mark is left out, and decoding reads it back as 0.
  if (mark != 0) package.set_mark(mark);
  return Serialize(package);
}

}  // namespace net
