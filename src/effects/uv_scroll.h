// Texture scrolling: by the object's world position (or its distance to the main camera), by a
// fixed amount per frame on five kinds of renderer, by a shader vector, and a flipbook of cells.
// Every script takes its material once, at its start step; a divisor of 0 leaves its axis as read.
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "effects/uv_support.h"
#include "engine/template_values.h"

namespace effects {

// What the position-driven scrolls share: the divisor, the two axis flags and the material.
class PositionScroll : public engine::Described<PositionScroll> {
 public:
  void Describe(engine::Fields& f) {
    f.Field("ChangeSpeed", ChangeSpeed).Field("changex", changex).Field("changey", changey);
  }
  float ChangeSpeed = 1024;
  bool changex = true;
  bool changey = false;
  MaterialPtr mMoveMate;
};

// Offset = world x ÷ ChangeSpeed on each axis whose flag is set (V follows x too).
class UVMove : public engine::Cloneable<UVMove, PositionScroll> {
 public:
  void Describe(engine::Fields& f) { f.Name("UVMove"); }
  void Start() override;
  void Update() override { Scroll(transform().position().x); }
  glm::vec2 UVChange{0.0f};

 protected:
  void Scroll(float coordinate);
  virtual float DivU() const { return ChangeSpeed; }
  virtual float DivV() const { return ChangeSpeed; }
};

class UVMove1 : public engine::Cloneable<UVMove1, UVMove> {
 public:
  // Its own fields stand in the base's place: ChangeSpeedx, ChangeSpeedy, changex, changey.
  void Describe(engine::Fields& f) {
    f.Name("UVMove1").Field("ChangeSpeedx", ChangeSpeedx).Field("ChangeSpeedy", ChangeSpeedy);
  }
  float ChangeSpeedx = 1024;
  float ChangeSpeedy = 1024;

 protected:
  float DivU() const override { return ChangeSpeedx; }
  float DivV() const override { return ChangeSpeedy; }
};

// As UVMove on world z, writing "_MainTex" and "_AlphakTex", each keeping its own unset axis.
class UVMoveAlpha : public engine::Cloneable<UVMoveAlpha, PositionScroll> {
 public:
  void Describe(engine::Fields& f) { f.Name("UVMoveAlpha"); }
  void Start() override;
  void Update() override { Scroll(transform().position().z); }
  glm::vec2 UVChange{0.0f};
  glm::vec2 UVChangeAlpha{0.0f};

 protected:
  void Scroll(float coordinate);
};

// As UVMove into the offset half (z, w) of the "_TexTrans" vector.
class UVMoveMapAlpha : public engine::Cloneable<UVMoveMapAlpha, PositionScroll> {
 public:
  void Describe(engine::Fields& f) { f.Name("UVMoveMapAlpha"); }
  void Start() override;
  void Update() override { Scroll(transform().position().x); }
  glm::vec4 UVChange{0.0f};

 protected:
  void Scroll(float coordinate);
};

// U offset = (main camera's world x − own world x) ÷ ChangeSpeed.
class UVMove_byCamera : public engine::Cloneable<UVMove_byCamera> {
 public:
  void Describe(engine::Fields& f) { f.Name("UVMove_byCamera").Field("ChangeSpeed", ChangeSpeed); }
  void Start() override;
  void Update() override;
  float ChangeSpeed = 1;
  MaterialPtr mMoveMate;
  glm::vec2 UVChange{0.0f};
};

// The ground strips first move along world x to the fight camera rig's root (nothing is written
// in a frame without one), then scroll by their world x.
bool FollowFightCamera(engine::Transform& t);

class GroundUVMove : public engine::Cloneable<GroundUVMove, UVMove> {
 public:
  void Describe(engine::Fields& f) { f.Name("GroundUVMove"); }
  void Update() override {
    if (FollowFightCamera(transform())) Scroll(transform().position().x);
  }
};
class GroundUVMove1 : public engine::Cloneable<GroundUVMove1, UVMove1> {
 public:
  void Describe(engine::Fields& f) { f.Name("GroundUVMove1"); }
  void Update() override {
    if (FollowFightCamera(transform())) Scroll(transform().position().x);
  }
};
class GroundUVMoveAlpha : public engine::Cloneable<GroundUVMoveAlpha, UVMoveAlpha> {
 public:
  void Describe(engine::Fields& f) { f.Name("GroundUVMoveAlpha"); }
  void Update() override {
    if (FollowFightCamera(transform())) Scroll(transform().position().x);
  }
};
class GroundUVMoveMapAlpha : public engine::Cloneable<GroundUVMoveMapAlpha, UVMoveMapAlpha> {
 public:
  void Describe(engine::Fields& f) { f.Name("GroundUVMoveMapAlpha"); }
  void Update() override {
    if (FollowFightCamera(transform())) Scroll(transform().position().x);
  }
};

// Adds (offsetSpeedU, offsetSpeedV) to the offset of texName every frame (per frame, never
// wrapped). The members differ in the renderer and the material they take at start.
class UVoffsetMeshRender : public engine::Cloneable<UVoffsetMeshRender> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("UVoffsetMeshRender").Field("offsetSpeedU", offsetSpeedU);
    f.Field("offsetSpeedV", offsetSpeedV).Field("texName", texName);
  }
  void Start() override;
  void Update() override;
  float offsetSpeedU = 0;
  float offsetSpeedV = 0;
  MaterialPtr meta;
  std::string texName = "_MainTex";
  glm::vec2 offset{0.0f};

 protected:
  // Starts from the material's main-texture offset, whatever texName names.
  void StartFrom(MaterialPtr m);
};
class UVoffsetMeshRender_noInst : public engine::Cloneable<UVoffsetMeshRender_noInst, UVoffsetMeshRender> {
 public:
  void Describe(engine::Fields& f) { f.Name("UVoffsetMeshRender_noInst"); }
  void Start() override { StartFrom(OwnCopy(GetComponent<engine::MeshRenderer>())); }
};
class UVoffsetParticle : public engine::Cloneable<UVoffsetParticle, UVoffsetMeshRender> {
 public:
  void Describe(engine::Fields& f) { f.Name("UVoffsetParticle"); }
  void Start() override { StartFrom(OwnCopy(GetComponent<engine::Renderer>())); }
};
class UVoffsetSkinMeshRender : public engine::Cloneable<UVoffsetSkinMeshRender, UVoffsetMeshRender> {
 public:
  void Describe(engine::Fields& f) { f.Name("UVoffsetSkinMeshRender"); }
  void Start() override { StartFrom(OwnCopy(GetComponent<engine::SkinnedMeshRenderer>())); }
};
// A new copy of the line's own copy, installed as its material; starts from (0, 0).
class UVoffsetLineRender : public engine::Cloneable<UVoffsetLineRender, UVoffsetMeshRender> {
 public:
  void Describe(engine::Fields& f) { f.Name("UVoffsetLineRender"); }
  void Start() override;
};

// Writes UVChange (animated by the template) into "_TexTrans" of a new copy every frame.
class MapUVChange : public engine::Cloneable<MapUVChange> {
 public:
  void Describe(engine::Fields& f) { f.Name("MapUVChange").Field("UVChange", UVChange); }
  void Start() override;
  void Update() override;
  glm::vec4 UVChange{0.0f};
  MaterialPtr mMoveMate;

 private:
  glm::vec4 start_{0.0f};  // the vector read at start: the debug line comes once it moved
  bool reported_ = false;
};

// Once: the main texture's tiling and offset into the shared material's "_TexTrans".
class CopyUVToV4 : public engine::Cloneable<CopyUVToV4> {
 public:
  void Describe(engine::Fields& f) { f.Name("CopyUVToV4"); }
  void Start() override;
};

// A flipbook: one cell further every `speed` seconds.
class caustics_offset : public engine::Cloneable<caustics_offset> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("caustics_offset").Field("speed", speed);
    engine::RefField(f, "render", renderRef);
    f.Field("paramName", paramName).Field("splitU", splitU).Field("splitV", splitV);
    f.Handle(render);
  }
  void Start() override;
  void Update() override;
  float speed = 1;
  engine::Handle<engine::MeshRenderer> render;
  std::string paramName = "_Params";
  int splitU = 4;
  int splitV = 4;
  int savedX = 0;
  float savedT = 0;
  engine::ObjectRef renderRef;  // the template's object holding `render`
};

}  // namespace effects
