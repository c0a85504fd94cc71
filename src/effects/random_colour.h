// Random tints and sizes given when an effect is shown, two animated lights (a bolt between two
// points and a pulsing glow), and template utilities (copies, sizes from tiling, light angles).
// An empty colour list, or an index past one, leaves the colours as they are.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "effects/uv_support.h"
#include "engine/animation.h"
#include "engine/template_values.h"

namespace effects {

class Random_color : public engine::Cloneable<Random_color> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("Random_color").Handle(mesh);
    engine::ColorListField(f, "colorSet", colorSet);
  }
  void Start() override;
  std::vector<glm::vec4> colorSet;
  engine::Handle<engine::MeshRenderer> mesh;
};

// One colour for every listed renderer.
class Random_colorMult : public engine::Cloneable<Random_colorMult> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("Random_colorMult");
    engine::ColorListField(f, "colorSet", colorSet);
    engine::RefListField(f, "mesh", mesh);
  }
  void Start() override;
  std::vector<glm::vec4> colorSet;
  std::vector<engine::ObjectRef> mesh;  // objects holding the mesh renderers
};

// Chooses, when created, the colour index every randomColorAll of the game uses (the last one
// created decides).
class randomColorBase : public engine::Cloneable<randomColorBase> {
 public:
  void Describe(engine::Fields& f) { f.Name("randomColorBase"), engine::ColorListField(f, "colorSet", colorSet); }
  void Awake() override;
  std::vector<glm::vec4> colorSet;
  static int colIndex;
};

// Tints its renderers from its own list at the shared index, at its start step.
class randomColorAll : public engine::Cloneable<randomColorAll, randomColorBase> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("randomColorAll");
    engine::RefListField(f, "mesh", mesh);
    engine::RefListField(f, "lines", lines);
    engine::RefListField(f, "pars", pars);
  }
  void Awake() override {}
  void Start() override;
  std::vector<engine::ObjectRef> mesh, lines, pars;
};

class RandomSizeMeteor : public engine::Cloneable<RandomSizeMeteor> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("RandomSizeMeteor").Field("MaxSize", MaxSize).Field("MinSize", MinSize);
    engine::RefListField(f, "Objs", Objs);
    engine::RefListField(f, "Particles", Particles);
    engine::RefListField(f, "Trail", Trail);
  }
  void Start() override;
  float MaxSize = 1, MinSize = 1;
  std::vector<engine::ObjectRef> Objs, Particles, Trail;
  float size = 1;
};

// A bolt line from startObj to one of endObj, a new strike every `time` ticks, a new atlas cell
// and a fading alpha every tick.
class targetLighting : public engine::Cloneable<targetLighting> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("targetLighting");
    engine::RefField(f, "startObj", startObj);
    engine::RefListField(f, "endObj", endObj);
    engine::RefField(f, "Line", Line);
    f.Field("UCount", UCount).Field("VCount", VCount).Field("time", time);
    f.Field("WidthMax", WidthMax).Field("WidthMin", WidthMin).Field("color", color).Handle(tempEndObj);
  }
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void change();
  engine::ObjectRef startObj;
  std::vector<engine::ObjectRef> endObj;
  engine::ObjectRef Line;
  int UCount = 1, VCount = 1;
  float UDis = 1, VDis = 1;
  int i = 0;
  int time = 5;
  float WidthMax = 1, WidthMin = 0, WidthNow = 0;
  MaterialPtr mate;
  glm::vec4 color{1.0f};
  engine::Handle<engine::GameObject> tempEndObj;
};

// A glow whose alpha rises to a drawn peak and falls to 0 at Speed per second, its shape drawn
// again every RandTime ticks.
class cloudLight : public engine::Cloneable<cloudLight> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("cloudLight").Field("RandTime", RandTime).Field("widthFrom", widthFrom).Field("widthTo", widthTo);
    f.Field("lengthFrom", lengthFrom).Field("lengthTo", lengthTo).Field("Speed", Speed);
    engine::RefField(f, "mesh", mesh);
    f.Field("angleXfrom", angleXfrom).Field("angleXto", angleXto);
    f.Field("lightPowerL", lightPowerL).Field("lightPowerH", lightPowerH);
  }
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void RamdomValue();
  void valueToObject();
  void lightPower() {}
  int RandTime = 10;
  int startTime = 0;
  int widthFrom = 1, widthTo = 1, widthR = 1;
  int lengthFrom = 1, lengthTo = 1;
  engine::ObjectRef mesh;  // the object holding the glow's mesh renderer
  float Speed = 1;
  int lengthR = 1;
  float angleXfrom = 1, angleXto = 1, angleR = 0;
  float lightPowerL = 0.1f, lightPowerH = 0.1f, lightPowerR = 0;
  glm::vec4 TintColor{0.0f};
  bool bAdd = true;
  MaterialPtr mater;
};

// Num copies of CopyObj under this object, each at its origin with no turn.
class copyOBJ : public engine::Cloneable<copyOBJ> {
 public:
  void Describe(engine::Fields& f) { f.Name("copyOBJ"), engine::RefField(f, "CopyObj", CopyObj), f.Field("Num", Num); }
  void Start() override;
  engine::ObjectRef CopyObj;
  int Num = 1;
};

// On request, scales the object to its main texture's tiling × 100 (halves to the even neighbour).
class SetMesh : public engine::Cloneable<SetMesh> {
 public:
  void Describe(engine::Fields& f) { f.Name("SetMesh").Field("bCheck", bCheck); }
  void Update() override;
  void checkSize();
  bool bCheck = false;
};

// Light angles per scene kind, as data only.
class LightAngles : public engine::Cloneable<LightAngles> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("LightAngles").Field("battleAngle", battleAngle).Field("maincityAngle", maincityAngle);
    f.Field("roleinfoAngle", roleinfoAngle).Field("otherAngle", otherAngle);
  }
  glm::vec3 battleAngle{59, -33, 15};
  glm::vec3 maincityAngle{35, -5, 17};
  glm::vec3 roleinfoAngle{11, -19, 18};
  glm::vec3 otherAngle{35, -5, 17};
};

class MeshColor : public engine::Cloneable<MeshColor> {
 public:
  void Describe(engine::Fields& f) { f.Name("MeshColor"); }
  engine::Animation* MeshAnimclip() const { return GetComponent<engine::Animation>(); }
};

}  // namespace effects
