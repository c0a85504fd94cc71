// Random angles, positions and scales: once when an object is created, or again and again, so
// that copies of one template differ; and a spawner of short-lived turned and stretched copies.
// Draws between two fields take either order; they are made in the order x, y, z.
#pragma once

#include <glm/glm.hpp>

#include "engine/template_values.h"

namespace effects {

// Six bounds, x first; the draw of one vector from them.
struct Bounds3 {
  glm::vec3 Draw() const;
  float xFrom = 0, xTo = 0, yFrom = 0, yTo = 0, zFrom = 0, zTo = 0;
};

#define EFFECTS_ANGLE_FIELDS(f, b)                                                         \
  f.Field("eulerAnglesXform", b.xFrom).Field("eulerAnglesXto", b.xTo);                     \
  f.Field("eulerAnglesYform", b.yFrom).Field("eulerAnglesYto", b.yTo);                     \
  f.Field("eulerAnglesZform", b.zFrom).Field("eulerAnglesZto", b.zTo)
#define EFFECTS_POSITION_FIELDS(f, b)                                                      \
  f.Field("positionXform", b.xFrom).Field("positionXto", b.xTo);                           \
  f.Field("positionYform", b.yFrom).Field("positionYto", b.yTo);                           \
  f.Field("positionZform", b.zFrom).Field("positionZto", b.zTo)

class RandomChangeObjAngles : public engine::Cloneable<RandomChangeObjAngles> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("RandomChangeObjAngles").Field("eulerAnglesXform", bounds.xFrom).Field("eulerAnglesXto", bounds.xTo);
  }
  void Awake() override;
  Bounds3 bounds;
};

class RandomChangeObjAnglesY_normal : public engine::Cloneable<RandomChangeObjAnglesY_normal> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("RandomChangeObjAnglesY_normal").Field("eulerAnglesYform", bounds.yFrom);
    f.Field("eulerAnglesYto", bounds.yTo);
  }
  void Awake() override;
  Bounds3 bounds;
};

class RandomChangeObjAnglesXYZ : public engine::Cloneable<RandomChangeObjAnglesXYZ> {
 public:
  void Describe(engine::Fields& f) { f.Name("RandomChangeObjAnglesXYZ"); EFFECTS_ANGLE_FIELDS(f, bounds); }
  void Awake() override;
  Bounds3 bounds;
};

class RandomChangeObjAnglesXYZ_add : public engine::Cloneable<RandomChangeObjAnglesXYZ_add> {
 public:
  void Describe(engine::Fields& f) { f.Name("RandomChangeObjAnglesXYZ_add"); EFFECTS_ANGLE_FIELDS(f, bounds); }
  void Awake() override;
  Bounds3 bounds;
};

class RandomChangeObjPosition : public engine::Cloneable<RandomChangeObjPosition> {
 public:
  void Describe(engine::Fields& f) { f.Name("RandomChangeObjPosition"); EFFECTS_POSITION_FIELDS(f, bounds); }
  void Awake() override;
  Bounds3 bounds;
};

class RandomChangeWorldObjPosition : public engine::Cloneable<RandomChangeWorldObjPosition> {
 public:
  void Describe(engine::Fields& f) { f.Name("RandomChangeWorldObjPosition"); EFFECTS_POSITION_FIELDS(f, bounds); }
  void Awake() override;
  Bounds3 bounds;
};

class RandomChangeObjPosition_add : public engine::Cloneable<RandomChangeObjPosition_add> {
 public:
  void Describe(engine::Fields& f) { f.Name("RandomChangeObjPosition_add"); EFFECTS_POSITION_FIELDS(f, bounds); }
  void Awake() override;
  Bounds3 bounds;
  glm::vec3 pos{0.0f};
};

// A new local position every frame (its accumulator gains fraq ÷ frame time).
class RandomChangeObjPositionUpdate : public engine::Cloneable<RandomChangeObjPositionUpdate> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("RandomChangeObjPositionUpdate");
    EFFECTS_POSITION_FIELDS(f, bounds);
    f.Field("fraq", fraq);
  }
  void Update() override;
  void Rand();
  Bounds3 bounds;
  float fraq = 0.2f;
  float StartTime = 0;
};

class RandomChangeObjScale : public engine::Cloneable<RandomChangeObjScale> {
 public:
  void Describe(engine::Fields& f) { f.Name("RandomChangeObjScale").Field("ScaleFrom", ScaleFrom).Field("ScaleTo", ScaleTo); }
  void Awake() override;
  float ScaleFrom = 0, ScaleTo = 0;
};

class RandomChangeObjScaleAdd : public engine::Cloneable<RandomChangeObjScaleAdd> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("RandomChangeObjScaleAdd").Field("ScaleFrom", ScaleFrom).Field("ScaleTo", ScaleTo);
  }
  void Awake() override;
  float ScaleFrom = 0, ScaleTo = 0;
  glm::vec3 scaleV{1.0f};
};

class RandomChangeObjScaleXYZ : public engine::Cloneable<RandomChangeObjScaleXYZ> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("RandomChangeObjScaleXYZ").Field("max_X", max_X).Field("min_X", min_X).Field("max_Y", max_Y);
    f.Field("min_Y", min_Y).Field("max_Z", max_Z).Field("min_Z", min_Z);
  }
  void Awake() override;
  float max_X = 0, min_X = 1, max_Y = 0, min_Y = 1, max_Z = 0, min_Z = 1;
};

// On its ticks, after changeDelay ticks with no change running, draws angles ÷ changeTime and
// holds them (randomChangeAngle) or turns by them per second (randomChangeAngleLerp) for
// changeTime seconds.
class randomChangeAngle : public engine::Cloneable<randomChangeAngle> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("randomChangeAngle").Field("changeTime", changeTime).Field("changeDelay", changeDelay);
    f.Field("fromAngles", fromAngles).Field("toAngles", toAngles);
  }
  void FixedUpdate() override;
  void Update() override;
  float changeTime = 0.5f;
  int changeDelay = 0;
  glm::vec3 fromAngles{0.0f}, toAngles{0.0f};
  int i = 0;
  glm::vec3 gotoAngles{0.0f};
  bool bChange = false;
  float addTime = 0;

 protected:
  virtual void Turn(float frameTime);
};

class randomChangeAngleLerp : public engine::Cloneable<randomChangeAngleLerp, randomChangeAngle> {
 public:
  void Describe(engine::Fields& f) { f.Name("randomChangeAngleLerp"); }

 protected:
  void Turn(float frameTime) override;
};

// Every `cycle` ticks, until `addcycle` ticks have passed, a copy of `trail` under this object,
// turned about z and stretched on y and z, gone 0.9 s later.
class random_rota_size_bytimes : public engine::Cloneable<random_rota_size_bytimes> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("random_rota_size_bytimes").Field("RotaMax", RotaMax).Field("RotaMin", RotaMin);
    f.Field("SizeMax", SizeMax).Field("SizeMin", SizeMin).Field("cycle", cycle).Field("addcycle", addcycle);
    engine::RefField(f, "trail", trail);
  }
  void FixedUpdate() override;
  void Rand(engine::GameObject& copy);
  int RotaMax = 180, RotaMin = 0, RotaNow = 0;
  glm::vec3 LocalRotaNow{0.0f};
  float SizeMax = 2, SizeMin = 1, SizeNow = 1;
  glm::vec3 LocalSizeNow{1.0f};
  int time = 0, addtime = 0;
  int cycle = 20, addcycle = 100;
  engine::ObjectRef trail;
};

}  // namespace effects
