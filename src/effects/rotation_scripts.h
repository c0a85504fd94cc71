// Components that turn, mirror, face or scale their object: spinners, the far-side fixes of fight
// effects, billboards, rotation holders and wheel props whose angle or scale follows a position.
// Angles are degrees; "local" is relative to the parent. Every step reads the frame's scaled time
// except freezeTimeRotate, which turns by a fixed amount per frame (it keeps turning at time
// scale 0). A missing camera, base or target object changes nothing that frame.
#pragma once

#include <glm/glm.hpp>

#include "engine/object.h"
#include "engine/template_values.h"
#include "fight/view/find_atk_actor.h"

namespace engine {
class Camera;
}

namespace effects {

// Which component of an angle (or position) a wheel writes.
enum class MoveType : int { Move_X = 0, Move_Y = 1, Move_Z = 2 };

// A spinner about one local axis after `delay` seconds; the frame that ends the wait does not turn.
class rotatingX : public engine::Cloneable<rotatingX> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("rotatingX").Field("XrotaSpeed", XrotaSpeed).Field("delay", delay);
    f.Field("time", time).Field("bStart", bStart);
  }
  void Update() override;
  float XrotaSpeed = 0, delay = 0, time = 0;
  bool bStart = false;
};

class rotatingY : public engine::Cloneable<rotatingY> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("rotatingY").Field("YrotaSpeed", YrotaSpeed).Field("delay", delay);
    f.Field("time", time).Field("bStart", bStart);
  }
  // The rotatingY created last (the manor's windmill speed is set through it).
  static engine::Handle<rotatingY> instance;
  void Awake() override { instance = engine::Handle<rotatingY>(this); }
  void Update() override;
  float YrotaSpeed = 0, delay = 0, time = 0;
  bool bStart = false;
};

class rotatingZ : public engine::Cloneable<rotatingZ> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("rotatingZ").Field("ZrotaSpeed", ZrotaSpeed).Field("delay", delay);
    f.Field("time", time).Field("bStart", bStart);
  }
  void Update() override;
  float ZrotaSpeed = 0, delay = 0, time = 0;
  bool bStart = false;
};

// Degrees per frame about x, y and z, whatever the time scale; sits at its parent's origin.
class freezeTimeRotate : public engine::Cloneable<freezeTimeRotate> {
 public:
  void Describe(engine::Fields& f) { f.Name("freezeTimeRotate").Field("speed", speed); }
  void Awake() override;
  void Update() override;
  glm::vec3 speed{0.0f};
};

// Far-side fixes: an effect shown on a combatant of the other side turns RotateObj to
// (0, 180, 0) or mirrors MirObj to (-1, 1, 1), once, when the fight has told it its combatant.
class Rotate3D : public engine::Cloneable<Rotate3D, fightview::FindAtkActor> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("Rotate3D");
    engine::RefField(f, "RotateObj", RotateObj);
    f.Handle(fat);
  }
  void Start() override;
  engine::ObjectRef RotateObj;
  engine::Handle<fightview::FindAtkActor> fat;
};

class Mirror3D : public engine::Cloneable<Mirror3D, fightview::FindAtkActor> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("Mirror3D");
    engine::RefField(f, "MirObj", MirObj);
    f.Handle(fat);
  }
  void Start() override;
  engine::ObjectRef MirObj;
  engine::Handle<fightview::FindAtkActor> fat;
};

// Shows its object unmirrored under a mirrored parent and/or at world angles (0, 90, 0).
class NoMirror : public engine::Cloneable<NoMirror> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("NoMirror").Field("NoScaleMirror", NoScaleMirror).Field("NoScaleAngles", NoScaleAngles);
  }
  void Awake() override;
  bool NoScaleMirror = true;
  bool NoScaleAngles = true;
};

// The wheel family: each frame one value goes into the chosen component of Rota (the others
// keep the angles of creation) and Rota becomes the local angles. A zero divisor from the
// template leaves the object as it is.
class WheelBase : public engine::Described<WheelBase> {
 public:
  void Describe(engine::Fields& f) {
    f.Field("mMoveType", mMoveType).Field("Rota", Rota).Field("Per", Per).Handle(CamObj);
  }
  void Awake() override;
  void Update() override;
  int mMoveType = 0;  // a MoveType
  glm::vec3 Rota{0.0f};
  float Per = 0;

 protected:
  // The angle of this frame; false: nothing changes.
  virtual bool Value(float& out) = 0;
  float CameraX(bool& ok) const;
  engine::Handle<engine::GameObject> CamObj;
};

class WheelMove : public engine::Cloneable<WheelMove, WheelBase> {
 public:
  void Describe(engine::Fields& f) { f.Name("WheelMove").Field("RoundSize", RoundSize); }
  float RoundSize = 720;

 protected:
  bool Value(float& out) override;
};

class WheelRota : public engine::Cloneable<WheelRota, WheelBase> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("WheelRota").Field("MinDis", MinDis).Field("MaxDis", MaxDis).Field("MaxRota", MaxRota);
  }
  void Awake() override;
  float MinDis = 0, MaxDis = 0, MaxRota = 90, half = 0;

 protected:
  bool Value(float& out) override;
};

class WheelRota1 : public engine::Cloneable<WheelRota1, WheelBase> {
 public:
  void Describe(engine::Fields& f) { f.Name("WheelRota1").Field("MaxDis", MaxDis).Field("MaxRota", MaxRota); }
  void Awake() override;
  float MaxDis = 0, MaxRota = 90, half = 0;

 protected:
  bool Value(float& out) override;
};

class WheelRota2 : public engine::Cloneable<WheelRota2, WheelBase> {
 public:
  void Describe(engine::Fields& f) { f.Name("WheelRota2").Field("rate", rate); }
  float rate = 1;

 protected:
  bool Value(float& out) override;
};

// Writes a scale instead: y and z follow the camera's z (at least 1), x stays 1.
class WheelScale : public engine::Cloneable<WheelScale, WheelBase> {
 public:
  void Describe(engine::Fields& f) { f.Name("WheelScale").Field("rate", rate).Field("Scale", Scale); }
  void Update() override;
  float rate = 1;
  glm::vec3 Scale{1.0f};

 protected:
  bool Value(float& out) override;
};

// Uniform scale from the distance to baseObj along one axis (z for Move_X, y for Move_Y, x for
// Move_Z).
class ChangeScaleByPos : public engine::Cloneable<ChangeScaleByPos> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("ChangeScaleByPos").Field("mMoveType", mMoveType);
    engine::RefField(f, "baseObj", baseObj);
    f.Field("changePer", changePer).Field("startScale", startScale).Field("Scale", Scale).Field("Per", Per);
  }
  void Update() override;
  int mMoveType = 0;  // a MoveType
  engine::ObjectRef baseObj;
  float changePer = 1000, startScale = 1;
  glm::vec3 Scale{0.0f};
  float Per = 0;
};

// A billboard: faces the fight's look target, else its camera, else the fight or UI camera.
class LookAtCam : public engine::Cloneable<LookAtCam> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("LookAtCam");
    engine::RefField(f, "cam", camRef_);
    f.Handle(cam);
  }
  void Awake() override;
  void Update() override;
  engine::Handle<engine::Camera> cam;

 private:
  engine::ObjectRef camRef_;
};

// Holds the world angles of the selected axes at those of targetObj.
class singleAxisLookat : public engine::Cloneable<singleAxisLookat> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("singleAxisLookat");
    engine::RefField(f, "targetObj", targetObj);
    f.Field("axisX", axisX).Field("axisY", axisY).Field("axisZ", axisZ).Field("lookatAngle", lookatAngle);
  }
  void Update() override;
  // Takes the object's current world angles as the held ones (an ordinary call, not the enable step).
  void Onenable();
  engine::ObjectRef targetObj;
  bool axisX = false, axisY = false, axisZ = false;
  glm::vec3 lookatAngle{0.0f};
};

class lookatcam_FixedUpdate : public engine::Cloneable<lookatcam_FixedUpdate> {
 public:
  void Describe(engine::Fields& f) { f.Name("lookatcam_FixedUpdate"); }
  void LateUpdate() override;
};

class angleWorldZero : public engine::Cloneable<angleWorldZero> {
 public:
  void Describe(engine::Fields& f) { f.Name("angleWorldZero"); }
  void Update() override;
};

class angleWorldZero180 : public engine::Cloneable<angleWorldZero180> {
 public:
  void Describe(engine::Fields& f) { f.Name("angleWorldZero180"); }
  void Update() override;
};

}  // namespace effects
