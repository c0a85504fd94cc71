#include "ui/lua/game_utils.h"

#include <vector>

namespace ui {

std::string GameUtils::GetRelativeHierarchy(const engine::GameObject& root,
                                            const engine::GameObject& child) {
  std::vector<const std::string*> names;
  for (const engine::Transform* t = &child.transform(); t && t != &root.transform();
       t = t->parent()) {
    names.push_back(&t->gameObject().name());
  }
  if (names.empty()) return "/";
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

}  // namespace ui
