// What the feature scenes share when they place role models and read authored content: the
// model name of a hero or a role resource (with the scenes' fallback), the preparation every
// placed role model gets, the role template load, a component's field set by its described name
// (for components placed by name, whose class this folder does not know), and the one log line
// of a missing piece of authored content.
#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace world {

inline constexpr const char* kFallbackRole = "gunman";

// `resourceName` of the role-resource row `resourceId`; `fallback` without such a row.
std::string RoleResourceName(int32_t resourceId, std::string_view fallback = kFallbackRole);
// The same by the hero row's `resourceID`; `fallback` without a hero or resource row.
std::string HeroModelName(int32_t heroId, std::string_view fallback = kFallbackRole);

// Every skinned and plain mesh renderer (inactive included) gets sorting order 1; a toon-lit one
// gets "_LightPos" = `light` on its own material copy.
void LightRoleRenderers(engine::GameObject& model, const glm::vec4& light);
// The preparation of a role model placed in a feature scene: each clip's speed times the
// common animation speed, "stand1" played (when the model has it), the renderers lit with the
// first light position.
void PrepareSceneRole(engine::GameObject& model);

// The role template `name` from the cache, loading it first when it is not there.
engine::Routine LoadRole(std::string name);
// The cached role template, or nullptr.
engine::GameObject* CachedRole(std::string_view name);

// Sets the field `key` of `component` through its description, as a template would; false when
// its description has no such field of that kind.
bool SetDescribedField(engine::Component& component, std::string_view key, float value);
// The first component of `obj` whose described type name is `typeName`.
engine::Component* FindDescribed(engine::GameObject& obj, std::string_view typeName);

// Logs `what` once per distinct text for the run (missing maps, anchors, rows, clips).
void MissingOnce(const std::string& what);

// Points `h` at the object (or its T component) at `path` below `self`, when the path is given
// and `h` is empty; a path that finds nothing is logged once and leaves `h` empty.
template <class T>
void ResolvePath(engine::GameObject& self, const std::string& path, engine::Handle<T>& h) {
  if (path.empty() || h) return;
  engine::Transform* t = self.transform().Find(path);
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    if (t) h = &t->gameObject();
  } else {
    if (t) h = t->gameObject().GetComponent<T>();
  }
  if (!h) MissingOnce(self.name() + "/" + path);
}
// The same for a list: entry i from paths[i]; a resizable list shorter than the paths grows.
template <class List>
void ResolvePaths(engine::GameObject& self, const std::vector<std::string>& paths, List& list) {
  if constexpr (requires { list.resize(size_t{}); })
    if (list.size() < paths.size()) list.resize(paths.size());
  for (size_t i = 0; i < paths.size() && i < list.size(); ++i) ResolvePath(self, paths[i], list[i]);
}


}  // namespace world
