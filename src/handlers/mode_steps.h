// Steps the competitive-mode handlers share: entering a feature scene, and the window tests
// of handlers that act on whichever of a mode's windows is open.
#pragma once

#include <cstdint>
#include <string>

namespace handlers {

// The feature scene `scene` of SPECIALUI through CHANGE.
void ChangeToFeatureScene(int32_t scene);

// The window is open (loaded and shown); closes (and unloads) it only while it is.
bool IsOpen(const std::string& window);
void CloseOpen(const std::string& window);

}  // namespace handlers
