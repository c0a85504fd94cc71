// Message decoding as a handler does it: the first 2 bytes pick a schema type by position
// (little-endian, modulo the type count), the rest is the body.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "net/messages/message_codec.h"
#include "net/messages/message_registry.h"
#include "net/messages/net_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto& registry = net::MessageRegistry::Instance();
  const uint32_t pick = data[0] | uint32_t(data[1]) << 8;
  const auto* type = registry.Messages()[pick % registry.Messages().size()];
  const net::NetMessage message(net::Bytes(data + 2, data + size));
  try {
    const auto decoded = message.ToObject(type->full_name());
    // What decoded must encode again and decode to the same encoding.
    const net::Bytes again = net::Serialize(*decoded);
    const auto second = net::NetMessage(again).ToObject(type->full_name());
    if (net::Serialize(*second) != again) __builtin_trap();
  } catch (const net::MessageDecodeError&) {
  }
  return 0;
}
