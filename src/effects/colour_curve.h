// Colours, a float, tiling and offset over time. The forwarders write fields that the template's
// animation drives into a new copy of their material every frame; the curve players evaluate
// curves at their own running time (real time for the cut-in players, so they run whatever the
// time scale; game time for PlayEffectColor). Without a renderer or a material nothing is written.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "effects/uv_support.h"
#include "engine/curve.h"
#include "engine/template_values.h"
#include "toolkit/audio.h"

namespace effects {

// The colour, float and material fields every forwarder has.
class MaterialForwarder : public engine::Described<MaterialForwarder> {
 public:
  void Describe(engine::Fields& f) {
    f.Field("color1", color1).Field("color1Name", color1Name).Field("color2", color2);
    f.Field("color2Name", color2Name).Field("floatName", floatName).Field("MateFloat", MateFloat);
    engine::MaterialField(f, "Mater", Mater);
    f.Handle(mesh);
  }
  void Start() override;
  void Update() override;
  glm::vec4 color1{0.0f};
  std::string color1Name;
  glm::vec4 color2{0.0f};
  std::string color2Name;
  std::string floatName;
  float MateFloat = 0;
  MaterialPtr Mater;
  engine::Handle<engine::Renderer> mesh;
  MaterialPtr CopyMater;

 protected:
  virtual engine::Renderer* OwnRenderer() const = 0;
  // The members' own start work, after the copy is installed.
  virtual void StartMore() {}
  virtual void WriteUV() {}
  // For the debug line: whether the UV fields left their start values, and what they write.
  virtual bool UVMoved() const { return false; }
  virtual std::string UVText() const { return {}; }

 private:
  // The debug line naming what the animation forwards comes once, when a field first moves.
  void ReportForwarded();
  bool reported_ = false;
  glm::vec4 startColor1_{0.0f}, startColor2_{0.0f};
  float startFloat_ = 0;
};

class UVForwarder : public engine::Described<UVForwarder, MaterialForwarder> {
 public:
  void Describe(engine::Fields& f) {
    f.Field("UVOffect", UVOffect).Field("UVTiliing", UVTiliing).Field("UVName", UVName);
  }
  glm::vec2 UVOffect{0.0f};
  glm::vec2 UVTiliing{1.0f};
  std::string UVName;

 protected:
  void StartMore() override;
  void WriteUV() override;
  bool UVMoved() const override { return UVOffect != startOffset_ || UVTiliing != startTiling_; }
  std::string UVText() const override;

 private:
  glm::vec2 startOffset_{0.0f}, startTiling_{1.0f};
};

// Colour members start from white and then from the copy's own colours.
class ColourForwarder : public engine::Described<ColourForwarder, MaterialForwarder> {
 public:
  ColourForwarder() { color1 = color2 = glm::vec4(1.0f); }

 protected:
  void StartMore() override;
};

#define EFFECTS_FORWARDER(Class, Base, Kind)                                           \
  class Class : public engine::Cloneable<Class, Base> {                                    \
   public:                                                                                  \
    void Describe(engine::Fields& f) { f.Name(#Class); }                                   \
                                                                                            \
   protected:                                                                               \
    engine::Renderer* OwnRenderer() const override { return GetComponent<Kind>(); }      \
  };
EFFECTS_FORWARDER(Animation_UV, UVForwarder, engine::MeshRenderer)
EFFECTS_FORWARDER(Animation_UV_lineRender, UVForwarder, engine::LineRenderer)
EFFECTS_FORWARDER(Animation_UV_skined, UVForwarder, engine::SkinnedMeshRenderer)
EFFECTS_FORWARDER(Animation_UV_trailRender, UVForwarder, engine::TrailRenderer)
EFFECTS_FORWARDER(Animation_Color, ColourForwarder, engine::MeshRenderer)
EFFECTS_FORWARDER(Animation_Color_skined, ColourForwarder, engine::SkinnedMeshRenderer)
EFFECTS_FORWARDER(Animation_ColorTrail, ColourForwarder, engine::TrailRenderer)
#undef EFFECTS_FORWARDER

// One of `texs` (names of the package's textures) becomes the copy's main texture.
class Animation_ColorChangeTex : public engine::Cloneable<Animation_ColorChangeTex, ColourForwarder> {
 public:
  void Describe(engine::Fields& f);
  std::vector<std::shared_ptr<engine::Texture>> texs;

 protected:
  engine::Renderer* OwnRenderer() const override { return GetComponent<engine::MeshRenderer>(); }
  void StartMore() override;
};

// Shows one random cell of a U_sum × v_sum grid (ChangeUV, also run at start).
class GridForwarder : public engine::Described<GridForwarder, ColourForwarder> {
 public:
  void Describe(engine::Fields& f) { f.Field("U_sum", U_sum).Field("v_sum", v_sum); }
  void ChangeUV();
  int U_sum = 1;
  int v_sum = 1;
  float newUV_Tilx = 1;
  float newUV_Tily = 1;
  glm::vec2 newUV_offset{0.0f};
  float UMove = 0;
  float VMove = 0;

 protected:
  void StartMore() override;
};

class Animation_ColorRandUV : public engine::Cloneable<Animation_ColorRandUV, GridForwarder> {
 public:
  void Describe(engine::Fields& f) { f.Name("Animation_ColorRandUV"); }

 protected:
  engine::Renderer* OwnRenderer() const override { return GetComponent<engine::MeshRenderer>(); }
};
class Animation_ColorRandUV_trailRender
    : public engine::Cloneable<Animation_ColorRandUV_trailRender, GridForwarder> {
 public:
  void Describe(engine::Fields& f) { f.Name("Animation_ColorRandUV_trailRender"); }

 protected:
  engine::Renderer* OwnRenderer() const override { return GetComponent<engine::TrailRenderer>(); }
};

// The family's curves before a template replaces them: two keys at time 0, value 0, tangents 1.
engine::Curve DefaultEffectCurve();

// Real seconds since the component started, advanced after each frame's evaluation.
struct RealClock {
  void StartNow();
  float Advance(float& runtime);
  double Nowtime = 0;
};

// Offset and tiling of TexName from four curves; an offset axis without its flag is written 0.
class PlayCutInUV : public engine::Cloneable<PlayCutInUV> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("PlayCutInUV").Field("bAddUOffset", bAddUOffset);
    engine::CurveField(f, "UOffsetCurve", UOffsetCurve);
    f.Field("bAddVOffset", bAddVOffset);
    engine::CurveField(f, "VOffsetCurve", VOffsetCurve);
    f.Field("bAddUTiling", bAddUTiling);
    engine::CurveField(f, "UTilingCurve", UTilingCurve);
    f.Field("bAddVTiling", bAddVTiling);
    engine::CurveField(f, "VTilingCurve", VTilingCurve);
    f.Field("TexName", TexName).Handle(mesh);
  }
  void Start() override;
  void Update() override;
  bool bAddUOffset = false;
  engine::Curve UOffsetCurve = DefaultEffectCurve();
  bool bAddVOffset = false;
  engine::Curve VOffsetCurve = DefaultEffectCurve();
  bool bAddUTiling = false;
  engine::Curve UTilingCurve = DefaultEffectCurve();
  bool bAddVTiling = false;
  engine::Curve VTilingCurve = DefaultEffectCurve();
  std::string TexName = "_MainTex";
  engine::Handle<engine::Renderer> mesh;
  float Runtime = 0;
  RealClock clock;  // Nowtime
  glm::vec2 offect{0.0f};

 protected:
  virtual engine::Renderer* OwnRenderer() const { return GetComponent<engine::MeshRenderer>(); }
};

class PlayCutInUVLineRender : public engine::Cloneable<PlayCutInUVLineRender, PlayCutInUV> {
 public:
  void Describe(engine::Fields& f) { f.Name("PlayCutInUVLineRender"); }

 protected:
  engine::Renderer* OwnRenderer() const override { return GetComponent<engine::LineRenderer>(); }
};

// A colour from one curve per channel, on game time.
class PlayEffectColor : public engine::Cloneable<PlayEffectColor> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("PlayEffectColor").Field("bChangeR", bChangeR);
    engine::CurveField(f, "RCurve", RCurve);
    f.Field("bChangeG", bChangeG);
    engine::CurveField(f, "GCurve", GCurve);
    f.Field("bChangeB", bChangeB);
    engine::CurveField(f, "BCurve", BCurve);
    f.Field("bChangeA", bChangeA);
    engine::CurveField(f, "ACurve", ACurve);
    f.Field("TexName", TexName).Handle(mesh);
  }
  void Start() override;
  void Update() override;
  bool bChangeR = false;
  engine::Curve RCurve = DefaultEffectCurve();
  bool bChangeG = false;
  engine::Curve GCurve = DefaultEffectCurve();
  bool bChangeB = false;
  engine::Curve BCurve = DefaultEffectCurve();
  bool bChangeA = false;
  engine::Curve ACurve = DefaultEffectCurve();
  std::string TexName = "_MainTex";
  engine::Handle<engine::MeshRenderer> mesh;
  float Runtime = 0;
  glm::vec4 color{0.0f};
};

// The object's audio source volume from a curve, on real time.
class PlayCutInVol : public engine::Cloneable<PlayCutInVol> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("PlayCutInVol").Field("changeVol", changeVol);
    engine::CurveField(f, "VolCurve", VolCurve);
    f.Handle(sound);
  }
  void Start() override;
  void Update() override;
  bool changeVol = false;
  engine::Curve VolCurve = DefaultEffectCurve();
  engine::Handle<toolkit::AudioSource> sound;
  float Runtime = 0;
  RealClock clock;  // Nowtime
};

}  // namespace effects
