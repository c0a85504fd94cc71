// Camera shakes (a shake clip played on a camera rig after a delay, repeated), position noise
// around the parent's origin, a position follower, and the tap effect spawned where the screen
// is touched. Tick counts are fixed-rate steps.
#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "engine/animation.h"
#include "engine/template_values.h"

namespace effects {

class PlayCamShake : public engine::Cloneable<PlayCamShake> {
 public:
  // The template gives the shake clip as "name:length", or as a clip record whose curves move
  // the rig (engine/clip_curves.h).
  void Describe(engine::Fields& f) {
    f.Name("PlayCamShake").Field("DelayTime", DelayTime).Field("StartDelayTime", StartDelayTime);
    f.Field("Count", Count);
    if (engine::TemplateFields* t = f.reading()) ReadClip(*t);
    f.Handle(ShakeAni);
  }
  void Awake() override;
  void FixedUpdate() override;
  void AddShake();
  int DelayTime = 0;
  int StartDelayTime = 0;
  std::shared_ptr<engine::AnimationClip> addAni;
  int Count = 1;
  int StartTime = 0;
  int StartPlayTime = 0;
  int AddCount = 0;
  engine::Handle<engine::Animation> ShakeAni;
  bool bPlay = false;
  bool bStartPlay = true;

 protected:
  // The object that shakes: the main camera's parent.
  virtual engine::GameObject* ShakenObject() const;

 private:
  void ReadClip(engine::TemplateFields& t);
};

// Shakes the UI camera's own object.
class PlayCamShakeUI : public engine::Cloneable<PlayCamShakeUI, PlayCamShake> {
 public:
  void Describe(engine::Fields& f) { f.Name("PlayCamShakeUI"); }

 protected:
  engine::GameObject* ShakenObject() const override;
};

// The same fields and a camera that nothing reads; it does nothing.
class PlayShake3D : public engine::Cloneable<PlayShake3D, PlayCamShake> {
 public:
  void Describe(engine::Fields& f) { f.Name("PlayShake3D"), engine::RefField(f, "cam", cam); }
  void Awake() override {}
  void FixedUpdate() override {}
  engine::ObjectRef cam;
};

// Every ChangeRate seconds noiseOBJ jumps to a whole-number local position within the bounds.
class PosNoise : public engine::Cloneable<PosNoise> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("PosNoise").Field("ChangeRate", ChangeRate);
    f.Field("MaxPosX", MaxPosX).Field("MinPosX", MinPosX).Field("MaxPosY", MaxPosY);
    f.Field("MinPosY", MinPosY).Field("MaxPosZ", MaxPosZ).Field("MinPosZ", MinPosZ);
    engine::RefField(f, "noiseOBJ", noiseOBJ);
  }
  void Update() override;
  void Noise();
  float i = 0;
  float ChangeRate = 0.5f;
  int MaxPosX = 0, MinPosX = 0, MaxPosY = 0, MinPosY = 0, MaxPosZ = 0, MinPosZ = 0;
  int PosX = 0, PosY = 0, PosZ = 0;
  engine::ObjectRef noiseOBJ;
};

// Eases its own local position toward a target drawn every ChangeRate seconds.
class PosNoiseUpdate : public engine::Cloneable<PosNoiseUpdate> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("PosNoiseUpdate").Field("ChangeRate", ChangeRate).Field("speed", speed);
    f.Field("NoiseX", NoiseX).Field("NoiseY", NoiseY).Field("NoiseZ", NoiseZ).Handle(noiseOBJ);
  }
  void Awake() override;
  void Update() override;
  void Noise();
  float i = 0;
  float ChangeRate = 0.5f;
  float speed = 1;
  float NoiseX = 0, NoiseY = 0, NoiseZ = 0;
  glm::vec3 posNow{0.0f};
  engine::Handle<engine::GameObject> noiseOBJ;
};

class positionUpdate : public engine::Cloneable<positionUpdate> {
 public:
  void Describe(engine::Fields& f) { f.Name("positionUpdate"), engine::RefField(f, "targetObj", targetObj); }
  void Update() override;
  engine::ObjectRef targetObj;
};

// A short-lived copy of clickFxObj where the primary pointer goes down, in UI units.
class pointerPosFx : public engine::Cloneable<pointerPosFx> {
 public:
  void Describe(engine::Fields& f) { f.Name("pointerPosFx"), engine::RefField(f, "clickFxObj", clickFxObj); }
  void Awake() override;
  void Update() override;
  engine::ObjectRef clickFxObj;
  glm::vec3 pos{0.0f};
};

}  // namespace effects
