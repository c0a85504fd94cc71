/*
 * Holds one settings object, built on first use; references to it survive a reset.
 */
#include "net/settings.h"

namespace net {

NetSettings& Settings() {
  static NetSettings settings;
  return settings;
}

void ResetSettings() { Settings() = NetSettings{}; }

}  // namespace net
