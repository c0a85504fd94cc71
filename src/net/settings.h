// Limits and constants of the connection that a build or a test may change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace net {

struct NetSettings {
  // Largest frame body accepted from a peer; a longer announced length is a receive error.
  int32_t max_frame_length = 16 * 1024 * 1024;
  // Largest size a compressed body may declare for its unpacked form.
  size_t max_unpacked_length = 16 * 1024 * 1024;
  // The four-character text mixed into the cipher key (see XorByte).
  std::string key_text = "rpgc";
};

// The process-wide settings; main thread only.
NetSettings& Settings();
// Back to the defaults, for tests.
void ResetSettings();

}  // namespace net
