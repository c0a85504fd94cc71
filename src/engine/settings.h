// Limits of the engine layer that a build or a test may change.
#pragma once

namespace engine {

struct EngineSettings {
  // Largest image a texture decodes, per side; a larger header is refused before any pixel is
  // decoded (a few hundred bytes of PNG can announce gigabytes of pixels).
  int max_image_width = 8192;
  int max_image_height = 8192;
};

// The process-wide settings; main thread only.
EngineSettings& Settings();
// Back to the defaults, for tests.
void ResetSettings();

}  // namespace engine
