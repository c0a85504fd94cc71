// Relative object paths as the layout files store them.
#pragma once

#include <string>

#include "engine/object.h"

namespace ui {

struct GameUtils {
  // The names from below `root` down to `child` joined by "/"; "/" when child is the root. A
  // child outside root's hierarchy gets its path from the top of its own hierarchy.
  static std::string GetRelativeHierarchy(const engine::GameObject& root,
                                          const engine::GameObject& child);
};

}  // namespace ui
