// The native classes scripts see from this layer: scene objects, components and the script
// component. Other subsystems describe their own classes with script::Class where they are built.
#pragma once

namespace ui {

// Describes the classes (once per process).
void RegisterScriptClasses();

}  // namespace ui
