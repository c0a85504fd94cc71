// Short-lived texts above all windows: fixed notes that hold and fade in place, queued award and
// cost lines that rise in a column, and the rolling notice strip.
#pragma once

#include <deque>
#include <string>

#include "engine/assets.h"
#include "engine/object.h"
#include "toolkit/widgets.h"

namespace ui {

enum class FloatingState { FadeIn = 0, FadeOut = 1, StopShow = 2, FixedOut = 3 };

class FloatingInfo : public engine::Cloneable<FloatingInfo> {
 public:
  void Describe(engine::Fields& f) { f.Name("FloatingInfo").Handles(sprite, label); }
  void Start() override;

  void Reset(float alltime, float moveSize);
  FloatingState State() const { return state; }
  void SetState(FloatingState s);
  bool IsFloating() const { return alpha > 0; }
  void SetAlpha(float a);
  // One step of the current phase; true when the phase is over.
  bool isOutOfTime(float delta, float limit);
  toolkit::Label* Label();

  engine::Handle<toolkit::Sprite> sprite;
  engine::Handle<toolkit::Label> label;
  std::string atlasName = "CommonAtlas";
  std::string spriteName = "tipsBg";
  float alpha = 1;
  float transSpeed = 1;
  float moveSpeed = 100;
  float fixTime = 1;
  FloatingState state = FloatingState::FixedOut;
  float delay = 0;
};

class FloatingManager : public engine::Described<FloatingManager> {
 public:
  void Describe(engine::Fields& f) { f.Name("FloatingManager"); }
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  FloatingInfo* Create(const std::string& info, bool addToFixed);
  void Add(std::string info) { strList.push_back(std::move(info)); }

  using List = std::deque<engine::Handle<FloatingInfo>>;  // newest first
  List infoList, fadeInQueue, stopShowQueue, fadeOutQueue;
  std::deque<std::string> strList;
  const engine::GameObject* tmpl = nullptr;
  const engine::GameObject* fixTmpl = nullptr;
  float numPerSec = 10;
  float next = 0;
  float fadeInTime = 0.5f;
  float stopShowTime = 0.5f;
  float fadeOutTime = 0.5f;
  float speed = 0;
};

class RollingInfo : public engine::Cloneable<RollingInfo> {
 public:
  void Describe(engine::Fields& f) { f.Name("RollingInfo").Handles(sprite, label); }
  void Start() override;
  void Update() override;

  void AddText(std::string text);
  void SetText(std::string info);
  toolkit::Label* Label();

  engine::Handle<toolkit::Sprite> sprite;
  engine::Handle<toolkit::Label> label;
  std::string atlasName = "CommonAtlas";
  std::string spriteName = "tipsBg";
  std::string info;
  float startX = 360;
  float endX = -360;
  float moveSpeed = 100;
  std::deque<std::string> infoList;
};

// Flickers a strip of words: the main texture of its mesh's own material shows one of `UCount`
// columns, a new random one every `URandTime` fixed steps, and slides down by `AddSpeed` every
// `VRandTime` fixed steps until its offset reaches 0. The texture's scale and offset are the
// material's "_MainTex_ST" vector (scale x, scale y, offset x, offset y).
class WordsChangeBar : public engine::Cloneable<WordsChangeBar> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("WordsChangeBar");
    f.Field("UCount", UCount);
    f.Field("URandTime", URandTime);
    f.Field("VRandTime", VRandTime);
    f.Field("AddSpeed", AddSpeed);
    f.Field("UStartTime", UStartTime);
    f.Field("VStartTime", VStartTime);
  }
  void Start() override;
  void FixedUpdate() override;

  int UCount = 1;
  int URandTime = 20;
  int VRandTime = 20;
  float AddSpeed = 0.05f;
  int UStartTime = 0;
  int VStartTime = 0;
  std::shared_ptr<engine::Material> mater;
  glm::vec2 UVOffset{0, 0};

 private:
  float RandomColumn() const;
  void Apply();
};

}  // namespace ui
