#include "config/table_key.h"

namespace config {

std::vector<uint8_t>& TableKey() {
  // Until the start-up state installs the real key. The sample package is scrambled with it.
  static std::vector<uint8_t> key = {0x5A, 0x3C, 0x96, 0x0F, 0xE1, 0x72, 0x4B, 0xD8,
                                     0x27, 0x9E, 0x63, 0xB5, 0x18, 0xC4, 0x8D, 0x31};
  return key;
}

}  // namespace config
