/*
 * Keeps one lazily built settings object; a reset overwrites it in place.
 */
#include "engine/settings.h"

namespace engine {

EngineSettings& Settings() {
  static EngineSettings settings;
  return settings;
}

void ResetSettings() { Settings() = EngineSettings{}; }

}  // namespace engine
