// Line and trail renderer scripts: beams and bolts between objects, an effect and the attacker's
// anchor, or combatants of one side; trails with a random width or length, once or on a timer.
// Points a line does not have are not written; a missing object, renderer or combatant leaves
// its part undrawn.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "effects/uv_support.h"
#include "engine/template_values.h"
#include "fight/view/find_atk_actor.h"

namespace effects {

// Writes point `index` when the line has it.
void SetPoint(engine::LineRenderer& line, int index, const glm::vec3& p);

// A beam from posObjStart to the attacker's anchor (or posObjEnd), its middle point jittering.
class lineRenderPosUpData : public engine::Cloneable<lineRenderPosUpData> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("lineRenderPosUpData");
    engine::RefField(f, "posObjStart", posObjStart);
    engine::RefField(f, "posObjEnd", posObjEnd);
    f.Field("posNum", posNum).Field("noisePower", noisePower).Field("offsetZ", offsetZ);
    f.Field("Z0", Z0).Field("Z1", Z1).Field("Z2", Z2).Field("lineTime", lineTime);
    f.Handles(actor, line);
  }
  void Awake() override;
  void Update() override;
  void MidPointPos(const glm::vec3& s, const glm::vec3& e);
  engine::ObjectRef posObjStart;
  engine::ObjectRef posObjEnd;
  engine::Handle<fightview::FindAtkActor> actor;
  int posNum = 3;
  glm::vec3 MidP{0.0f};
  float noisePower = 30;
  bool offsetZ = true;
  int Z0 = -1200, Z1 = -1000, Z2 = -1100;
  float lineTime = 2;
  float startTime = 0;
  engine::Handle<engine::LineRenderer> line;
};

// The living combatants of the attacker's side as handles (a combatant destroyed later is
// skipped), and index draws into them.
struct LivingActors {
  void Take(const std::vector<fightview::ShowActor*>& alive);
  // The object of combatant `index`, nullptr when there is none.
  engine::GameObject* At(int index) const;
  int Draw() const;
  std::vector<engine::Handle<fightview::ShowActor>> actors;
};

// Two lines from two objects to two random living combatants, shown for `duration` after `delay`.
class LineTarget : public engine::Cloneable<LineTarget, fightview::FindShowActors> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("LineTarget");
    engine::RefField(f, "line1", line1);
    engine::RefField(f, "line2", line2);
    engine::RefField(f, "startObj1", startObj1);
    engine::RefField(f, "startObj2", startObj2);
    f.Field("delay", delay).Field("duration", duration);
  }
  void Start() override;
  void Update() override;
  void randIndex();
  engine::ObjectRef line1, line2;
  engine::ObjectRef startObj1, startObj2;
  float delay = 0;
  float duration = 1;
  float start = 0;
  int pos1A = 0, pos2A = 0;

 private:
  void Show(bool shown);
  LivingActors living_;
  bool shown_ = false, ended_ = false;
};

// Two lines between random pairs of living combatants, new pairs every frame.
class LineEach : public engine::Cloneable<LineEach, fightview::FindShowActors> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("LineEach");
    engine::RefField(f, "line1", line1);
    engine::RefField(f, "line2", line2);
  }
  void Start() override;
  void Update() override;
  void randIndex();
  engine::ObjectRef line1, line2;
  int pos1A = 0, pos1B = 0, pos2A = 0, pos2B = 0;

 private:
  LivingActors living_;
};

// A four-point bolt whose inner points and width jitter every `freq` ticks.
class lineRenderLighting : public engine::Cloneable<lineRenderLighting> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("lineRenderLighting").Field("NoiseZise", NoiseZise).Field("widthNoiseZise", widthNoiseZise);
    f.Field("freq", freq);
    engine::RefField(f, "startOBJ", startOBJ);
    engine::RefField(f, "OBJ2", OBJ2);
    engine::RefField(f, "OBJ3", OBJ3);
    engine::RefField(f, "EndOBJ", EndOBJ);
    f.Handle(line);
  }
  void Awake() override;
  void FixedUpdate() override;
  void rand();
  float NoiseZise = 0;
  float widthNoiseZise = 0.2f;
  int freq = 0;
  engine::ObjectRef startOBJ, OBJ2, OBJ3, EndOBJ;
  int i = 0;
  glm::vec3 NoisePos{0.0f};
  glm::vec3 OBJ2OrginPos{0.0f}, OBJ3OrginPos{0.0f};
  float widthNoise = 0;
  float widthOrgin = 1;
  engine::Handle<engine::LineRenderer> line;
};

// A three-point bolt: end objects jitter around their places, the middle by whole units.
class LineRenderLightingUpdate : public engine::Cloneable<LineRenderLightingUpdate> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("LineRenderLightingUpdate");
    engine::RefField(f, "startPosOBJ", startPosOBJ);
    engine::RefField(f, "endPosOBJ", endPosOBJ);
    engine::RefField(f, "line", line);
    f.Field("noiseStart", noiseStart).Field("noiseEnd", noiseEnd).Field("noiseMid", noiseMid);
    f.Field("changeFreq", changeFreq).Field("widthFrom", widthFrom).Field("widthTo", widthTo);
  }
  void Awake() override;
  void Update() override;
  void setPos();
  engine::ObjectRef startPosOBJ, endPosOBJ, line;
  glm::vec3 noiseStart{0.0f}, noiseEnd{0.0f};
  int noiseMid = 50;
  float changeFreq = 0;
  float startTime = 0;
  int widthFrom = 10, widthTo = 50;
  int width = 0;
  glm::vec3 startPos{0.0f}, endPos{0.0f}, midPos{0.0f};
  glm::vec3 defaultStartObjPos{0.0f}, defaultEndObjPos{0.0f};
};

class LineRenderPointPos : public engine::Cloneable<LineRenderPointPos> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("LineRenderPointPos");
    engine::RefField(f, "startPosOBJ", startPosOBJ);
    engine::RefField(f, "endPosOBJ", endPosOBJ);
    engine::RefField(f, "line", line);
  }
  void Update() override;
  engine::ObjectRef startPosOBJ, endPosOBJ, line;
};

class LineRendererOrderSet : public engine::Cloneable<LineRendererOrderSet> {
 public:
  void Describe(engine::Fields& f) { f.Name("LineRendererOrderSet").Field("orderNum", orderNum).Handle(line); }
  void Awake() override;
  int orderNum = 0;
  engine::Handle<engine::LineRenderer> line;
};

class trailRender_SizeRandom : public engine::Cloneable<trailRender_SizeRandom> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("trailRender_SizeRandom").Field("sizeMax", sizeMax).Field("sizeMin", sizeMin);
  }
  void Awake() override;
  float sizeMax = 1, sizeMin = 1, size = 0;
};

class trailRender_TimeRandom : public engine::Cloneable<trailRender_TimeRandom> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("trailRender_TimeRandom").Field("TimeMax", TimeMax).Field("TimeMin", TimeMin);
  }
  void Awake() override;
  float TimeMax = 0.5f, TimeMin = 0.2f, Time = 0;
};

class Random_ghostStartSize : public engine::Cloneable<Random_ghostStartSize> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("Random_ghostStartSize").Field("StartSizeMax", StartSizeMax);
    f.Field("StartSizeMini", StartSizeMini).Field("timeMax", timeMax).Field("timeMini", timeMini);
    f.Handle(ghostTrail);
  }
  void Awake() override;
  int StartSizeMax = 200, StartSizeMini = 100;
  float timeMax = 0.8f, timeMini = 0.3f;
  int StartSizeNow = 0;
  float timeNow = 0;
  engine::Handle<engine::TrailRenderer> ghostTrail;
};

class random_TrailMesh : public engine::Cloneable<random_TrailMesh> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("random_TrailMesh").Field("MaxRate", MaxRate).Field("MinRate", MinRate);
    engine::RefField(f, "trail", trail);
    engine::RefField(f, "obj", obj);
  }
  void Awake() override;
  float MaxRate = 1, MinRate = 0, Rate = 0;
  engine::ObjectRef trail, obj;
};

class trailRender_SizeRandom_updata : public engine::Cloneable<trailRender_SizeRandom_updata> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("trailRender_SizeRandom_updata").Field("sizeMax", sizeMax).Field("sizeMin", sizeMin);
    f.Field("size", size).Field("changeTime", changeTime);
    engine::RefField(f, "trail", trail);
  }
  void Update() override;
  void rand();
  int sizeMax = 60, sizeMin = 60, size = 60;
  engine::ObjectRef trail;
  float changeTime = 5;
  float time = 0;
};

// Both advance by fraqTime ÷ frame time, so any frame up to a second long draws a new value.
class random_trailRender_TimeUpdate : public engine::Cloneable<random_trailRender_TimeUpdate> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("random_trailRender_TimeUpdate").Field("lengthFrom", lengthFrom).Field("lengthTo", lengthTo);
    f.Field("fraqTime", fraqTime).Handle(trail);
  }
  void Awake() override { trail = GetComponent<engine::TrailRenderer>(); }
  void Update() override;
  void rand();
  float lengthFrom = 20, lengthTo = 10, fraqTime = 0.2f;
  float startTime = 0, length = 0;
  engine::Handle<engine::TrailRenderer> trail;
};

class random_trailRender_widthUpdate : public engine::Cloneable<random_trailRender_widthUpdate> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("random_trailRender_widthUpdate").Field("WidthFrom", WidthFrom).Field("WidthTo", WidthTo);
    f.Field("fraqTime", fraqTime).Handle(trail);
  }
  void Awake() override { trail = GetComponent<engine::TrailRenderer>(); }
  void Update() override;
  void rand();
  float WidthFrom = 20, WidthTo = 10, fraqTime = 0.2f;
  float startTime = 0, widtch = 0;
  engine::Handle<engine::TrailRenderer> trail;
};

}  // namespace effects
