// The colour flashes that model and effect templates carry besides the fight's own RoleAnimation
// (fight/view/effect_scripts.h): two template members on plain mesh renderers, the blended flash
// of a skinned part and the wiring that puts it on every marked part of a model. Each keeps a
// private material copy and, while bChange is set (by its clips or a "ChangeColor" event),
// writes its colours into it each frame. Without the renderer it needs a member stays inert.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/renderers.h"
#include "engine/template_values.h"

namespace effects {

// What the two template members on plain mesh renderers share: the copy of the template's
// material (else the renderer's own), put on the renderer on every applying frame.
class MeshFlash : public engine::Described<MeshFlash> {
 public:
  MeshFlash();
  void Describe(engine::Fields& f) { f.Handle(mesh); }
  void Awake() override;
  void Update() override;
  void ChangeColor() { bChange = true; }
  bool Change() const { return bChange; }
  void SetChange(bool on) { bChange = on; }
  glm::vec4 MainColor{1.0f};
  glm::vec4 OutlineColor{0, 0, 0, 1};  // written by MeshAnimation only
  glm::vec4 AddColor{0, 0, 0, 1};
  bool bChange = false;
  std::shared_ptr<engine::Material> Mater;
  engine::Handle<engine::MeshRenderer> mesh;
  std::shared_ptr<engine::Material> CopyMater;

 protected:
  virtual bool ReadsColours() const = 0;
  virtual bool WritesOutline() const = 0;
};

class RoleAnimation_mesh : public engine::Cloneable<RoleAnimation_mesh, MeshFlash> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("RoleAnimation_mesh").Field("MainColor", MainColor).Field("AddColor", AddColor).Field("bChange", bChange);
    engine::MaterialField(f, "Mater", Mater);
    f.Handle(mesh);
  }

 protected:
  // From the copy, except for a "character_color_add..." material (white and black stay).
  bool ReadsColours() const override { return true; }
  bool WritesOutline() const override { return false; }
};

class MeshAnimation : public engine::Cloneable<MeshAnimation, MeshFlash> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("MeshAnimation").Field("MainColor", MainColor).Field("OutlineColor", OutlineColor);
    f.Field("AddColor", AddColor).Field("bChange", bChange);
    engine::MaterialField(f, "Mater", Mater);
    f.Handle(mesh);
  }

 protected:
  bool ReadsColours() const override { return false; }
  bool WritesOutline() const override { return true; }
};

// "_Color" blends from the material's own towards ColorM by alphaBlend, "_OutlineColor" is the
// own one times OutlineColorM, "_AddedColor" the own one plus AddColorM.
class roleMetaAni : public engine::Cloneable<roleMetaAni> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("roleMetaAni").Field("ColorO", ColorO).Field("OutlineColorO", OutlineColorO).Field("AddColorO", AddColorO);
    f.Field("ColorM", ColorM).Field("OutlineColorM", OutlineColorM).Field("AddColorM", AddColorM);
    f.Field("alphaBlend", alphaBlend).Field("bChange", bChange).Handle(mesh);
  }
  void Start() override;
  void Update() override;
  void Reset();
  glm::vec4 ColorO{1.0f}, OutlineColorO{0, 0, 0, 1}, AddColorO{0, 0, 0, 1};
  glm::vec4 ColorM{1.0f}, OutlineColorM{1.0f}, AddColorM{0, 0, 0, 1};
  float alphaBlend = 0;
  bool bChange = false;
  std::shared_ptr<engine::Material> Mater;
  engine::Handle<engine::SkinnedMeshRenderer> mesh;
};

// Gives `obj` and every part below it marked RoleMeta a roleMetaAni and a clip player that does
// not play by itself; the players are appended to `players`.
void AddRoleMetaPlayers(engine::GameObject* obj, std::vector<engine::Handle<engine::Animation>>& players);
// Every player stops, takes `clip` under `name` as its default clip and plays it.
void PlayOnRoleMetaPlayers(const std::vector<engine::Handle<engine::Animation>>& players,
                           const std::shared_ptr<const engine::AnimationClip>& clip, const std::string& name);

// Gives every part of heroObj marked RoleMeta a roleMetaAni and a clip player of its own, and
// plays a source player's current clip on all of them (DoAnim).
class FindHeroRoleMeta : public engine::Cloneable<FindHeroRoleMeta> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("FindHeroRoleMeta");
    engine::RefField(f, "heroObj", heroObj);
    f.Handle(roleMeshAnimList);
  }
  void Start() override;
  void CheckObj(engine::GameObject* obj);
  void DoAnim(engine::Animation* doanim);
  engine::ObjectRef heroObj;
  std::vector<engine::Handle<engine::Animation>> roleMeshAnimList;
};

}  // namespace effects
