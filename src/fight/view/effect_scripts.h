// The components of models and effect templates that the fight shows look up: the self-destruct
// timer of effects, the marker of animated model parts and their colour component, the run and
// stand effect switch and the face switcher of role models.
#pragma once

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/object.h"

namespace fightview {

// Destroys its object timeCount tenths of a second (scaled time) after it starts. It counts the
// time itself, so that removing the timer (a projectile in flight) keeps the object.
class FXResDestroy : public engine::Cloneable<FXResDestroy> {
 public:
  void Describe(engine::Fields& f) { f.Name("FXResDestroy").Field("timeCount", timeCount); }
  void Update() override;
  int timeCount = 10;

 private:
  double elapsed_ = 0;
  bool done_ = false;
};

// Marks an animated part of a model template.
class RoleMeta : public engine::Cloneable<RoleMeta> {
 public:
  void Describe(engine::Fields& f) { f.Name("RoleMeta"); }
};

// The colour state of one model part (hit flash); Reset puts it back to its plain look.
class RoleAnimation : public engine::Cloneable<RoleAnimation> {
 public:
  void Describe(engine::Fields& f) { f.Name("RoleAnimation"); }
  void Reset();
  glm::vec4 mainColor{1.0f};
  glm::vec4 outlineColor{0, 0, 0, 1};
  glm::vec4 addedColor{0, 0, 0, 1};
  float outlineWidth = 0.002f;
  bool changed = false;
  int resets = 0;  // how often the part was reset (what the shows' undo is seen by)
};

// An effect's scale change of a combatant: its transformation clip, played on the model parent's
// clip player at once or after delayTime fixed-rate steps.
class HeroChangeScale : public engine::Cloneable<HeroChangeScale> {
 public:
  void Describe(engine::Fields& f) { f.Name("HeroChangeScale"); }
  void FixedUpdate() override;
  void SetAnimation(engine::Animation* anim, engine::Animation* animR);

  std::shared_ptr<const engine::AnimationClip> changeAnimClip;
  int delayTime = 0;
  engine::Handle<engine::Animation> anim;
  engine::Handle<engine::Animation> animR;

 private:
  void PlayChange();
  int waited_ = 0;
  bool waiting_ = false;
};

// The run and stand effects of a role model: the run effects show while the combatant runs, the
// stand effects while it stands. Templates name the objects by their paths below this one.
class RunStandFX : public engine::Cloneable<RunStandFX> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("RunStandFX").Handles(runFX, standFX);
    f.Field("runFX", runFXPaths);
    f.Field("standFX", standFXPaths);
  }
  // true: run effects shown, stand effects hidden; false: the reverse.
  void DoMove(bool isMove);

  std::vector<engine::Handle<engine::GameObject>> runFX;
  std::vector<engine::Handle<engine::GameObject>> standFX;
  std::vector<std::string> runFXPaths, standFXPaths;  // resolved into the lists on first use

 private:
  void Resolve();
  int shown_ = -1;  // 1: run effects shown by the last order, 0: stand effects, -1: none yet
};

// Swaps a role model's normal face for one of its alternative faces for a number of fixed-rate
// steps. Templates name the faces by their paths below this object.
class ChangeFace : public engine::Cloneable<ChangeFace> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("ChangeFace").Handles(norFace, changeFace);
    f.Field("norFace", norFacePath);
    f.Field("changeFace", changeFacePaths);
  }
  void FixedUpdate() override;
  // `type` indexes changeFace (anything else is ignored); `time` is in fixed-rate steps. Faces
  // shown by an earlier swap stay shown until the swap ends.
  void ChangeRoleFace(int type, int time);

  engine::Handle<engine::GameObject> norFace;
  std::vector<engine::Handle<engine::GameObject>> changeFace;
  bool bChange = false;
  int addTime = 0;
  int changeTime = 0;
  std::string norFacePath;
  std::vector<std::string> changeFacePaths;  // resolved into the faces on first use

 private:
  void Resolve();
};

}  // namespace fightview
