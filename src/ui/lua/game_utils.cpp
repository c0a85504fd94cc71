/*
 * Leaves the path rules to engine::PathFromRoot, which gets the root as a pointer.
 */
#include "ui/lua/game_utils.h"

#include "engine/object_path.h"

namespace ui {

std::string GameUtils::GetRelativeHierarchy(const engine::GameObject& root,
                                            const engine::GameObject& child) {
  return engine::PathFromRoot(&root, child);
}

}  // namespace ui
