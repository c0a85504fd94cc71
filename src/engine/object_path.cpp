/*
 * Walks from the target up through its parents, collecting names, then joins them in reverse.
 */
#include "engine/object_path.h"

#include <vector>

namespace engine {

std::string PathFromRoot(const GameObject* root, const GameObject& target) {
  std::vector<const std::string*> names;
  for (const Transform* t = &target.transform(); t; t = t->parent()) {
    // Tested before the push, so root's own name stays out.
    if (root && &t->gameObject() == root) break;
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

}  // namespace engine
