// The value types scripts see as Lua values: Color, Vector2, Vector3, Vector4 and Rect, copied on
// every crossing (each a userdata of its own; a script's change never reaches a native copy).
#pragma once

#include <glm/glm.hpp>

namespace script {

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// Describes the five value classes (once per process; later calls do nothing).
void RegisterValueTypes();

}  // namespace script
