// The development server's request path without the socket: an arbitrary byte stream arriving
// in chunks whose sizes the input chooses, cut into frames by one connection's cutter, each
// frame's envelope decoded and its body read as the message its id names, as an answer reads it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "net/envelope.h"
#include "net/messages/message_codec.h"
#include "net/messages/message_registry.h"
#include "frame_cutter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t chunk = 1 + data[0] % 64;
  const auto& registry = net::MessageRegistry::Instance();
  devserver::FrameCutter cutter(1 << 16);
  for (size_t at = 1; at < size; at += chunk) {
    const size_t n = std::min(chunk, size - at);
    const bool open = cutter.Add(std::span(data + at, n));
    while (auto body = cutter.Next()) {
      if (body->size() > (1u << 16)) __builtin_trap();  // the bound holds
      net::Envelope envelope;
      try {
        envelope = net::DecodeEnvelope(*body);
      } catch (const net::MessageDecodeError&) {
        continue;
      }
      const auto* type = registry.TypeOfId(envelope.cmd);
      if (!type) continue;
      auto message = registry.New(type);
      try {
        net::Deserialize(envelope.content, *message);
      } catch (const net::MessageDecodeError&) {
      }
    }
    if (!open) {
      if (!cutter.Broken()) __builtin_trap();
      break;  // the connection would be closed here
    }
  }
  return 0;
}
