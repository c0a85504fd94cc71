// Atlas-cell flicker: show one cell of a grid texture and jump to a random cell on a timer (or
// once), some also jittering angle, size, position, line width or transparency at each jump.
//
// The twelve random_words scripts share one core; they differ in the renderer, the step that
// drives them, the timer kind, the property written, the cell ranges and their extra work:
//   tick count  startTime += 1 per tick; a jump when it reaches RandTime
//   game time   startTime += frame time; a jump when it reaches RandTime (the rest is dropped)
//   quotient    startTime += RandTime ÷ the step's time (a step of no time adds nothing), so any
//               step up to a second long jumps at once
// Grid counts below 1 act as 1.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "effects/uv_support.h"
#include "engine/template_values.h"

namespace effects {

enum class RotaType : int { Rota_X = 0, Rota_Y = 1, Rota_Z = 2 };

class RandomWordsBase : public engine::Described<RandomWordsBase> {
 public:
  void Describe(engine::Fields& f) { f.Field("UCount", UCount).Field("VCount", VCount); }
  void Start() override;
  // One jump: a random cell, then the member's extra work.
  void RandUV();
  int UCount = 1;
  int VCount = 1;
  std::string TexName = "_MainTex";  // a template field of the members that name their property
  MaterialPtr mater;
  float UDis = 1;
  float VDis = 1;

 protected:
  enum class Kind { MeshElseParticle, MeshOnly, Line, Trail };
  enum class Timer { None, Ticks, GameTime, Quotient };
  struct Shape {
    Kind renderer;
    Timer timer;
    bool namesProperty;    // writes TexName, else "_MainTex"
    int columnsPastGrid;   // 1: columns drawn up to UCount inclusive
    int rowsPastGrid;
  };
  explicit RandomWordsBase(Shape s) : shape_(s) {}
  engine::Renderer* FindRenderer() const;
  virtual void AfterJump() {}
  virtual void StartMore() {}
  const Shape shape_;
};

// The members that name their property read it from the template.
class NamedWords : public engine::Described<NamedWords, RandomWordsBase> {
 public:
  using Described::Described;
  void Describe(engine::Fields& f) { f.Field("TexName", TexName); }
};

// The timer fields (float or int by member) and the step they count on.
template <class T, class Base>
class TimedWords : public engine::Described<TimedWords<T, Base>, Base> {
 public:
  using engine::Described<TimedWords<T, Base>, Base>::Described;
  void Describe(engine::Fields& f) { f.Field("RandTime", RandTime); }
  T RandTime = 0;
  T startTime = 0;

 protected:
  // Runs the timer for one step of `stepTime` seconds; true when a jump is due (and made).
  bool Step(float stepTime);
};

template <class T, class Base>
class FrameWords : public engine::Described<FrameWords<T, Base>, TimedWords<T, Base>> {
 public:
  using engine::Described<FrameWords<T, Base>, TimedWords<T, Base>>::Described;
  void Update() override;

 protected:
  virtual void AfterFrame(bool /*jumped*/) {}
};

template <class T, class Base>
class TickWords : public engine::Described<TickWords<T, Base>, TimedWords<T, Base>> {
 public:
  using engine::Described<TickWords<T, Base>, TimedWords<T, Base>>::Described;
  void FixedUpdate() override;
};

// Position jitter of random_words_2 and random_words_Update.
struct RandPosLengths {
  void Describe(engine::Fields& f) {
    f.Field("Xlength", Xlength).Field("Ylength", Ylength).Field("Zlength", Zlength);
  }
  void RandPos(engine::Transform& t) const;
  int Xlength = 0, Ylength = 0, Zlength = 0;
};

class random_words : public engine::Cloneable<random_words, TickWords<float, RandomWordsBase>> {
 public:
  random_words();
  void Describe(engine::Fields& f) { f.Name("random_words"); }
};

class random_words_2 : public engine::Cloneable<random_words_2, TickWords<int, RandomWordsBase>> {
 public:
  random_words_2();
  void Describe(engine::Fields& f) { f.Name("random_words_2"), lengths.Describe(f); }
  RandPosLengths lengths;

 protected:
  void AfterJump() override { lengths.RandPos(transform()); }
};

class random_words_Update
    : public engine::Cloneable<random_words_Update, FrameWords<float, RandomWordsBase>> {
 public:
  random_words_Update();
  void Describe(engine::Fields& f) { f.Name("random_words_Update"), lengths.Describe(f); }
  RandPosLengths lengths;

 protected:
  void AfterJump() override { lengths.RandPos(transform()); }
};

class random_words_normal : public engine::Cloneable<random_words_normal, TickWords<int, NamedWords>> {
 public:
  random_words_normal();
  void Describe(engine::Fields& f) { f.Name("random_words_normal"); }
};

class random_words_mesh : public engine::Cloneable<random_words_mesh, TickWords<int, NamedWords>> {
 public:
  random_words_mesh();
  void Describe(engine::Fields& f) { f.Name("random_words_mesh"); }
};

class random_words_mesh_once : public engine::Cloneable<random_words_mesh_once, NamedWords> {
 public:
  random_words_mesh_once();
  void Describe(engine::Fields& f) { f.Name("random_words_mesh_once"); }

 protected:
  void StartMore() override { RandUV(); }
};

class random_words_normal_line
    : public engine::Cloneable<random_words_normal_line, FrameWords<float, NamedWords>> {
 public:
  random_words_normal_line();
  void Describe(engine::Fields& f) { f.Name("random_words_normal_line"); }
};

class random_words_normal_line_width
    : public engine::Cloneable<random_words_normal_line_width, FrameWords<float, NamedWords>> {
 public:
  random_words_normal_line_width();
  void Describe(engine::Fields& f) {
    f.Name("random_words_normal_line_width").Field("widthFrom", widthFrom).Field("widthTo", widthTo).Handle(mesh);
  }
  float widthFrom = 100;
  float widthTo = 30;
  engine::Handle<engine::LineRenderer> mesh;
  float widtd = 0;

 protected:
  void StartMore() override { mesh = GetComponent<engine::LineRenderer>(); }
  void AfterJump() override;
};

// Jumps on its tick; its three line points follow three objects every frame.
class random_words_normal_line_posUpdata
    : public engine::Cloneable<random_words_normal_line_posUpdata, TickWords<int, NamedWords>> {
 public:
  random_words_normal_line_posUpdata();
  void Describe(engine::Fields& f) {
    f.Name("random_words_normal_line_posUpdata").Field("WidthMix", WidthMix).Field("WidthMax", WidthMax);
    engine::RefField(f, "PosObj0", PosObj0);
    engine::RefField(f, "PosObj1", PosObj1);
    engine::RefField(f, "PosObj2", PosObj2);
    f.Handle(mesh);
  }
  void Update() override { posChange(); }
  void posChange();
  void widthChange();
  engine::Handle<engine::LineRenderer> mesh;
  float WidthMix = 0.5f;
  float WidthMax = 1.5f;
  float widthNow = 0;
  engine::ObjectRef PosObj0, PosObj1, PosObj2;

 protected:
  void StartMore() override { mesh = GetComponent<engine::LineRenderer>(); }
  void AfterJump() override { widthChange(); }
};

class random_words_normal_trail
    : public engine::Cloneable<random_words_normal_trail, FrameWords<float, NamedWords>> {
 public:
  random_words_normal_trail();
  void Describe(engine::Fields& f) { f.Name("random_words_normal_trail"); }
};

class random_words_lighting
    : public engine::Cloneable<random_words_lighting, FrameWords<float, NamedWords>> {
 public:
  random_words_lighting();
  void Describe(engine::Fields& f) {
    f.Name("random_words_lighting").Field("mRotaType", rotaType).Field("randomRange", randomRange);
    f.Field("sizeFrom", sizeFrom).Field("sizeTo", sizeTo).Field("posRange", posRange);
  }
  void RandAngle();
  RotaType mRotaType() const { return static_cast<RotaType>(rotaType); }
  int rotaType = 0;  // mRotaType
  int randomRange = 30;
  int NowAngle = 0;
  float sizeFrom = 40;
  float sizeTo = 20;
  float sizeNowX = 1;
  float sizeNowZ = 1;
  int posRange = 1;
  int posY_Now = 1;
  int posZ_Now = 1;
  glm::vec3 RotaVector{0.0f};

 protected:
  void StartMore() override { RotaVector = transform().localEulerAngles(); }
  void AfterJump() override;
};

class random_words_lighting_L
    : public engine::Cloneable<random_words_lighting_L, FrameWords<float, NamedWords>> {
 public:
  random_words_lighting_L();
  void Describe(engine::Fields& f) {
    f.Name("random_words_lighting_L").Field("RRangeAngleZ", RRangeAngleZ);
    f.Field("StartAlpha", StartAlpha).Field("EndAlpha", EndAlpha).Field("sizeFrom", sizeFrom);
    f.Field("sizeTo", sizeTo).Field("nowXYrateH", nowXYrateH);
  }
  void RandAngle();
  int RRangeAngleZ = 30;
  float StartAlpha = 1;
  float EndAlpha = 0;
  int NowAngleZ = 0;
  float sizeFrom = 40;
  float sizeTo = 20;
  float nowXYrateH = 3;
  float nowXYrateNow = 3;
  float sizeNowX = 1;
  float sizeNowY = 1;
  glm::vec4 TintColor{0.0f};
  float ChangeSpeed = 0;

 protected:
  void StartMore() override;
  void AfterJump() override;
  void AfterFrame(bool jumped) override;
};

// Once: a random cell of uvName.
class random_uv : public engine::Cloneable<random_uv> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("random_uv").Field("UCount", UCount).Field("VCount", VCount).Field("uvName", uvName);
  }
  void Start() override;
  int UCount = 1;
  int VCount = 1;
  float UDis = 1, VDis = 1;
  int offsetX = 1, offsetY = 1;
  std::string uvName = "_MainTex";
  MaterialPtr meta;
};

// Once: the grid cell choice on "_MainTex" of the renderer's own copy.
class random_xXx_uv : public engine::Cloneable<random_xXx_uv> {
 public:
  void Describe(engine::Fields& f) { f.Name("random_xXx_uv").Field("U_sum", U_sum).Field("v_sum", v_sum).Handle(meta); }
  void Start() override;
  int U_sum = 1;
  int v_sum = 1;
  float newUV_Tilx = 1, newUV_Tily = 1;
  glm::vec2 newUV_offset{0.0f};
  engine::Handle<engine::Renderer> meta;
  float UMove = 0, VMove = 0;

 protected:
  virtual engine::Renderer* OwnRenderer() const { return GetComponent<engine::MeshRenderer>(); }
  // Between the cell choice and the offset write.
  virtual void BeforeOffset(engine::Material&) {}
  void Choose();
};

// As random_xXx_uv on a trail, and a colour from setColorlist (8-bit channels) when setColor.
class random_xXx_uv_trailRender : public engine::Cloneable<random_xXx_uv_trailRender, random_xXx_uv> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("random_xXx_uv_trailRender").Field("setColor", setColor);
    engine::ColorListField(f, "setColorlist", setColorlist);
    f.Field("colorName", colorName);
  }
  void Start() override;
  bool setColor = false;
  std::vector<glm::vec4> setColorlist;  // channels 0 to 255
  std::string colorName = "_TintColor";

 protected:
  engine::Renderer* OwnRenderer() const override { return GetComponent<engine::TrailRenderer>(); }
  void BeforeOffset(engine::Material& m) override;

 private:
  size_t index_ = 0;
};

// Every fraq seconds: a random offset and tiling of MateName.
class RandomUVoffset_mesh : public engine::Cloneable<RandomUVoffset_mesh> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("RandomUVoffset_mesh").Field("offsetNoiseRange", offsetNoiseRange);
    f.Field("tilingMax", tilingMax).Field("tilingMin", tilingMin).Field("fraq", fraq);
    f.Field("MateName", MateName).Handle(mesh);
  }
  void Start() override;
  void Update() override;
  void noise();
  float offsetNoiseRange = 0;
  float tilingMax = 10;
  float tilingMin = 1;
  float fraq = 1;
  std::string MateName = "_MainTex";
  glm::vec2 offset{0.0f};
  glm::vec2 tiling{1.0f};
  MaterialPtr mate;
  engine::Handle<engine::MeshRenderer> mesh;
  float i = 0;
};

}  // namespace effects
