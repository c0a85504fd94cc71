// The components of models and effect templates that the fight shows look up and call: the
// self-destruct timer of effects, the marker of animated model parts and their colour flash, the
// transformation and air reaction, the run and stand effect switch and the face switcher of role
// models.
#pragma once

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/renderers.h"
#include "engine/template_values.h"

namespace fightview {

// Destroys its object timeCount tenths of a second (scaled time) after its first step, unless
// DelayDestroy came before that step; SetStart arms it for another time. It counts the time
// itself, so that removing the timer (a projectile in flight) keeps the object.
class FXResDestroy : public engine::Cloneable<FXResDestroy> {
 public:
  void Describe(engine::Fields& f) { f.Name("FXResDestroy").Field("timeCount", timeCount); }
  void Start() override;
  void Update() override;
  // The object goes timeIndex / 10 seconds from now (at once for a negative time).
  void SetStart(int timeIndex);
  // Keeps the first step from scheduling the destruction; no effect after it.
  void DelayDestroy() { autoDestroy = false; }
  int timeCount = 10;
  bool autoDestroy = true;

 private:
  double due_ = -1;  // scaled time of the destruction; negative: none scheduled
};

// Marks an animated part of a model template.
class RoleMeta : public engine::Cloneable<RoleMeta> {
 public:
  void Describe(engine::Fields& f) { f.Name("RoleMeta"); }
};

// The colour flash of one model part: a private copy of the part's material into which, while
// bChange is set (by the part's clips or their "ChangeColor" event), the colour fields are
// written each frame. Reset puts the part back to its plain look. Without a renderer it is inert.
class RoleAnimation : public engine::Cloneable<RoleAnimation> {
 public:
  RoleAnimation();
  void Describe(engine::Fields& f) {
    f.Name("RoleAnimation").Field("MainColor", MainColor).Field("OutlineColor", OutlineColor);
    f.Field("AddColor", AddColor).Field("OutLineWidth", OutLineWidth).Field("bChange", bChange);
    engine::MaterialField(f, "Mater", Mater);
    f.Field("meshShow", meshShow).Handles(skinmesh, mesh);
  }
  void Awake() override;
  void Update() override;
  void Reset();
  void ChangeColor() { bChange = true; }
  bool Change() const { return bChange; }
  void SetChange(bool on) { bChange = on; }

  glm::vec4 MainColor{1.0f};
  glm::vec4 OutlineColor{0, 0, 0, 1};
  glm::vec4 AddColor{0, 0, 0, 1};
  float OutLineWidth = 0;
  bool bChange = false;
  std::shared_ptr<engine::Material> Mater;
  bool meshShow = true;
  engine::Handle<engine::SkinnedMeshRenderer> skinmesh;
  engine::Handle<engine::MeshRenderer> mesh;
  std::shared_ptr<engine::Material> CopyMater;
  float defaultOutLineWidth = 0;
  int resets = 0;  // how often the part was reset (what the shows' undo is seen by)

 private:
  // One debug line per flash: the first applying frame whose values left the plain look.
  void ReportFlash();
  glm::vec4 plain_[3]{glm::vec4(1.0f), glm::vec4(0, 0, 0, 1), glm::vec4(0, 0, 0, 1)};
  float plainWidth_ = 0;
  bool flashReported_ = false;
};

// An effect's transformation of a combatant: delayTime fixed-rate steps after SetAnimation (at
// once for 0) its clip plays on the model root's clip player, and with playAirBruise the
// combatant rises bruiseNum + 1 times on its role clip player and falls back to "stand".
class HeroChangeScale : public engine::Cloneable<HeroChangeScale> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("HeroChangeScale").Field("delayTime", delayTime);
    engine::ClipField(f, "changeAnimClip", changeAnimClip);
    f.Handles(playAnimation, playRAnimation);
    f.Field("bruiseNum", bruiseNum).Field("bruiseAniRato", bruiseAniRato).Field("playAirBruise", playAirBruise);
    f.Field("airBruiseing", airBruiseing).Field("start", start).Field("timeIndex", timeIndex);
    f.Field("bruiseCount", bruiseCount);
  }
  void FixedUpdate() override;
  void SetAnimation(engine::Animation* anim, engine::Animation* animR);

  int delayTime = 10;
  std::shared_ptr<const engine::AnimationClip> changeAnimClip;
  engine::Handle<engine::Animation> playAnimation;
  engine::Handle<engine::Animation> playRAnimation;
  int bruiseNum = 1;
  float bruiseAniRato = 1;
  bool playAirBruise = false;
  bool airBruiseing = true;
  bool start = false;
  int timeIndex = 0;
  int bruiseCount = 0;

 private:
  void PlayChange(engine::Animation* on);
  void AirBruise();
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
