// The window layer's script classes (GUIWindow, GUIManager, MessageBoxUI and the style constants)
// and the global functions through which scripts open, close and query windows, reach the back
// stack and the template cache.
#pragma once

namespace ui {

// Adds them to every Lua state made from now on (once per run).
void AddWindowScripting();

}  // namespace ui
