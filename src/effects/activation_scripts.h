// Components that decide when parts of an effect show and hide, which variant shows, and where an
// object is placed: tick-counted timed shows (fixed-rate steps, so the frame rate does not
// matter), a seconds-counted enable of a spinner, a random pick, following a target, moving under
// the fight's effect root, a plane sized to the camera, a grid layout of the children and the
// fight's look target. The run and stand effect sets and the effects' self-destruct timer are the
// fight's own components (fight/view/effect_scripts.h). Counters stop where nothing can change
// any more, so they never overflow; a missing object is skipped.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/object.h"
#include "engine/template_values.h"

namespace engine {
class Animation;
class Camera;
}  // namespace engine

namespace effects {

class freezeTimeRotate;

// Hides ShowObj when created and shows it after ShowDelay ticks (never with ShowDelay <= 0).
// Awake is also the replay step a cutscene invokes.
class SetActive : public engine::Cloneable<SetActive> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("SetActive").Field("ShowDelay", ShowDelay);
    engine::RefField(f, "ShowObj", ShowObj);
    f.Field("startTime", startTime);
  }
  void Awake() override;
  void FixedUpdate() override;
  int ShowDelay = 0;
  engine::ObjectRef ShowObj;
  int startTime = 0;
};

// As SetActive with a delay drawn from [Sfrom, Sto) when created.
class SetActive_random : public engine::Cloneable<SetActive_random, SetActive> {
 public:
  void Describe(engine::Fields& f) { f.Name("SetActive_random").Field("Sfrom", Sfrom).Field("Sto", Sto); }
  void Awake() override;
  int Sfrom = 0, Sto = 0;
};

class SetActiveGroup : public engine::Cloneable<SetActiveGroup> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("SetActiveGroup").Field("ShowDelay", ShowDelay);
    engine::RefListField(f, "ShowObj", ShowObj);
    f.Field("startTime", startTime);
  }
  void Awake() override { HideGameObject(); }
  void FixedUpdate() override;
  // Restarts the count and hides the whole group.
  void HideGameObject();
  int ShowDelay = 0;
  std::vector<engine::ObjectRef> ShowObj;
  int startTime = 0;
};

// Shown after ShowDelay ticks, hidden again ShowLength ticks later; both are capped at 2.
class SetAppear : public engine::Cloneable<SetAppear> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("SetAppear").Field("ShowDelay", ShowDelay).Field("ShowLength", ShowLength);
    engine::RefField(f, "ShowObj", ShowObj);
    f.Field("bClose", bClose).Field("startTime", startTime);
  }
  void Awake() override;
  void FixedUpdate() override;
  int ShowDelay = 0, ShowLength = 0;
  engine::ObjectRef ShowObj;
  bool bClose = true;
  int startTime = 0;
};

// The skinned renderer of ShowObj disabled when created, enabled after ShowDelay ticks.
class SetAppear2_meshrender : public engine::Cloneable<SetAppear2_meshrender> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("SetAppear2_meshrender").Field("ShowDelay", ShowDelay);
    engine::RefField(f, "ShowObj", ShowObj);
    f.Field("startTime", startTime);
  }
  void Awake() override;
  void FixedUpdate() override;
  int ShowDelay = 0;
  engine::ObjectRef ShowObj;
  int startTime = 0;
};

// gameObj shown on the tick its count equals delay, hidden from delay + duration on.
class SetDuration : public engine::Cloneable<SetDuration> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("SetDuration").Field("delay", delay).Field("duration", duration);
    engine::RefField(f, "gameObj", gameObj);
    f.Field("i", i);
  }
  void Awake() override;
  void FixedUpdate() override;
  int delay = 0, duration = 0;
  engine::ObjectRef gameObj;
  int i = 0;
};

// Enables the spinner ftr after Delay seconds and disables it Length seconds later.
class SetComponentEnable : public engine::Cloneable<SetComponentEnable> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("SetComponentEnable").Field("Delay", Delay).Field("Length", Length).Field("bClose", bClose);
    engine::RefField(f, "ftr", ftr);
    f.Field("i", i);
  }
  void Awake() override;
  void Update() override;
  float Delay = 0, Length = 0;
  bool bClose = true;
  engine::ObjectRef ftr;  // the object whose freezeTimeRotate is switched
  float i = 0;

 private:
  void Switch(bool on);
};

// Shows one object of the list, drawn when created, and hides the others.
class RanOpenObjInList : public engine::Cloneable<RanOpenObjInList> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("RanOpenObjInList");
    engine::RefListField(f, "OpenObj", OpenObj);
  }
  void Awake() override;
  std::vector<engine::ObjectRef> OpenObj;
};

// Keeps its world x and y at those of obj (its own z stays).
class SetObjPos : public engine::Cloneable<SetObjPos> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("SetObjPos");
    engine::RefField(f, "obj", obj);
    f.Field("pos", pos);
  }
  void Update() override;
  engine::ObjectRef obj;
  glm::vec3 pos{0.0f};
};

// After ShowDelay seconds the object moves under the fight's effect root, keeping its world
// placement, so that it stops following the object it was made under. Once.
class SetParentNull : public engine::Cloneable<SetParentNull> {
 public:
  void Describe(engine::Fields& f) { f.Name("SetParentNull").Field("ShowDelay", ShowDelay).Field("startTime", startTime); }
  void Update() override;
  float ShowDelay = 0, startTime = 0;

 private:
  bool done_ = false;
};

// Scales the object to the main camera's orthographic size.
class SetPlaneSize : public engine::Cloneable<SetPlaneSize> {
 public:
  void Describe(engine::Fields& f) { f.Name("SetPlaneSize").Field("size", size).Handle(cam); }
  void Awake() override;
  void Update() override;
  glm::vec3 size{540, 540, 540};
  engine::Handle<engine::Camera> cam;
};

// Lays the direct children out in rows of `row` along local x (offset.x apart) and z
// (offset.y apart) in the first frame after setPos is set.
class SetPosMatrix : public engine::Cloneable<SetPosMatrix> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("SetPosMatrix");
    f.Field("offset", offset).Field("pos", pos).Field("row", row).Field("setPos", setPos);
  }
  void Awake() override { computCount(); }
  void Update() override;
  void computCount();
  void SetPostion();
  // Recounted before every layout (the copy of a template counts its own).
  std::vector<engine::Handle<engine::GameObject>> childObjs;
  std::vector<engine::Handle<engine::GameObject>> allObjs;
  std::vector<engine::Handle<engine::Animation>> Anis;
  glm::vec2 offset{0.0f};
  glm::vec3 pos{0.0f};
  int row = 1;
  bool setPos = false;
};

// Makes its object the fight's look target, which billboards then face.
class SetLookatCam : public engine::Cloneable<SetLookatCam> {
 public:
  void Describe(engine::Fields& f) { f.Name("SetLookatCam"); }
  void Awake() override;
};

}  // namespace effects
