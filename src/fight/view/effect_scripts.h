// The components of models and effect templates that the fight shows look up: the bone finder of
// a role model, the self-destruct timer of effects, the marker of animated model parts and their
// colour component.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/object.h"

namespace fightview {

// The named anchors of a role model. A template sets the anchors it has; the others stay unset.
class RoleBonePos : public engine::Cloneable<RoleBonePos> {
 public:
  static constexpr std::array<std::string_view, 18> kBoneNames{
      "self", "head", "chest", "belly", "shoulderL", "shoulderR", "elbowL", "elbowR", "handL",
      "handR", "kneeL", "kneeR", "footL", "footR", "weapon1", "weapon2", "weapon3", "headUp"};

  std::string TypeName() const override { return "RoleBonePos"; }
  void OnCloned(const engine::CloneMap& map) override;

  // The anchor of that name; the "self" object for an unknown or empty name or an unset anchor
  // (nullptr only when "self" is unset too).
  engine::GameObject* getBonePos(std::string_view name) const;
  // Whether the model has an anchor of its own under that name ("self" included).
  bool HasBone(std::string_view name) const;
  // Sets an anchor; an unknown name is refused with an error line.
  void SetBone(std::string_view name, engine::GameObject* bone);

 private:
  static int IndexOf(std::string_view name);
  std::array<engine::Handle<engine::GameObject>, kBoneNames.size()> bones_{};
};

// Destroys its object timeCount tenths of a second (scaled time) after it starts.
class FXResDestroy : public engine::Cloneable<FXResDestroy> {
 public:
  std::string TypeName() const override { return "FXResDestroy"; }
  void Start() override;
  int timeCount = 10;
};

// Marks an animated part of a model template.
class RoleMeta : public engine::Cloneable<RoleMeta> {
 public:
  std::string TypeName() const override { return "RoleMeta"; }
};

// The colour state of one model part (hit flash); Reset puts it back to its plain look.
class RoleAnimation : public engine::Cloneable<RoleAnimation> {
 public:
  std::string TypeName() const override { return "RoleAnimation"; }
  void Reset();
  glm::vec4 mainColor{1.0f};
  glm::vec4 outlineColor{0, 0, 0, 1};
  glm::vec4 addedColor{0, 0, 0, 1};
  float outlineWidth = 0.002f;
  bool changed = false;
  int resets = 0;  // how often the part was reset (what the shows' undo is seen by)
};

}  // namespace fightview
