#include "fight/view/effect_scripts.h"

#include "engine/log.h"
#include "engine/renderers.h"

namespace fightview {

int RoleBonePos::IndexOf(std::string_view name) {
  for (size_t i = 0; i < kBoneNames.size(); ++i)
    if (kBoneNames[i] == name) return static_cast<int>(i);
  return -1;
}

void RoleBonePos::OnCloned(const engine::CloneMap& map) {
  for (auto& b : bones_) b = map(b);
}

engine::GameObject* RoleBonePos::getBonePos(std::string_view name) const {
  const int i = IndexOf(name);
  if (i > 0 && bones_[static_cast<size_t>(i)]) return bones_[static_cast<size_t>(i)].Get();
  return bones_[0].Get();
}

bool RoleBonePos::HasBone(std::string_view name) const {
  const int i = IndexOf(name);
  return i >= 0 && static_cast<bool>(bones_[static_cast<size_t>(i)]);
}

void RoleBonePos::SetBone(std::string_view name, engine::GameObject* bone) {
  const int i = IndexOf(name);
  if (i < 0) {
    engine::log::Error("RoleBonePos: no bone named {}", name);
    return;
  }
  bones_[static_cast<size_t>(i)] = engine::Handle<engine::GameObject>(bone);
}

void FXResDestroy::Start() { engine::Destroy(&gameObject(), static_cast<float>(timeCount) / 10.0f); }

void RoleAnimation::Reset() {
  mainColor = glm::vec4(1.0f);
  outlineColor = addedColor = glm::vec4(0, 0, 0, 1);
  changed = false;
  ++resets;
  for (auto* r : gameObject().GetComponents<engine::Renderer>()) r->rendererEnabled = true;
}

}  // namespace fightview
