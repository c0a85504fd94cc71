#include "net/envelope.h"

namespace net {

Envelope DecodeEnvelope(const Bytes& body) {
  const auto package = GetInfo<protobuf::Package>(body);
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
  if (mark != 0) package.set_mark(mark);
  Bytes out(package.ByteSizeLong());
  package.SerializeToArray(out.data(), int(out.size()));
  return out;
}

}  // namespace net
