// Installs the control family: its "GUIPrefab/" templates (before the window manager is made, so
// the pools copy them), its script classes and bound-value kinds. The client installs the widget
// layer's item pool (item_pool.h) and sound switch.
#pragma once

namespace ui::controls {

void RegisterControlTemplates();
// Registers the script classes and bound-value kinds (once per run).
void AddControlScripting();
// The controls' when-created steps as script methods "Awake" (creation_steps.cpp).
void CreationSteps();
// All of the above.
void InstallControls();

}  // namespace ui::controls
