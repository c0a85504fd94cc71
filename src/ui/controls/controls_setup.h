// Installs the control family: its "GUIPrefab/" templates (before the window manager is made, so
// the pools copy them), its script classes and bound-value kinds, and the sound switch of the
// widget layer following the player's setting.
#pragma once

namespace ui::controls {

void RegisterControlTemplates();
// Registers the script classes and bound-value kinds (once per run).
void AddControlScripting();
// All of the above.
void InstallControls();

}  // namespace ui::controls
