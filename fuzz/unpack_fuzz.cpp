// An envelope from the network and its unpacking: QuickLZ blocks, AES bodies (with and without
// an installed key) and both together. The first byte picks the path.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "net/envelope.h"
#include "net/generated_message.h"
#include "net/quicklz.h"
#include "net/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  net::Settings().max_unpacked_length = 1 << 20;
  const uint8_t mode = data[0];
  const net::Bytes rest(data + 1, data + size);
  if (mode & 1) {
    net::GeneratedMessage::InitKey(net::Bytes(31, 0x42));
  } else {
    net::GeneratedMessage::ResetForTests();
  }
  try {
    switch ((mode >> 1) % 3) {
      case 0: {  // a whole envelope
        const auto envelope = net::DecodeEnvelope(rest);
        net::GeneratedMessage::Unpack(envelope.content, envelope.mark);
        break;
      }
      case 1: {  // a bare QuickLZ block, checked against a round trip when it decodes
        const net::Bytes out = net::quicklz::Decompress(rest, 1 << 20);
        if (!out.empty() && net::quicklz::Decompress(net::quicklz::Compress(out), 1 << 20) != out) __builtin_trap();
        break;
      }
      default:  // a body under every mark
        for (int32_t mark : {0x20000000, 0x40000000, 0x60000000}) {
          try {
            net::GeneratedMessage::Unpack(rest, mark);
          } catch (const std::exception&) {
          }
        }
        // Our own compression of arbitrary data must come back unchanged.
        if (!rest.empty() && net::quicklz::Decompress(net::quicklz::Compress(rest), rest.size()) != rest)
          __builtin_trap();
    }
  } catch (const std::exception&) {
  }
  return 0;
}
