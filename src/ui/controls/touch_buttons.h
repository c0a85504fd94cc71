// Touchable template objects outside the layout controls: a click button with a re-arm delay and
// disabled tint, its simpler select variant, and a press that repeats while held.
#pragma once

#include <string>
#include <vector>

#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/lua/lua_plus_delegate.h"
#include "engine/object.h"

namespace ui {

class ClickButtonBase : public engine::Component {
 public:
  bool ClickEnabled() const { return clickEnabled; }
  void SetClickEnabled(bool v);
  void SetSendMessageObj(engine::GameObject* obj);
  bool BoxColloderenabled() const { return boxCollider && boxCollider->enabled(); }
  void SetBoxColloderenabled(bool v) {
    if (auto* b = boxCollider.Get()) b->SetEnabled(v);
  }
  virtual void SetBttonColor(bool isCanClick) = 0;
  void MapHandles(const engine::CloneMap& map);

  std::vector<engine::Handle<toolkit::Sprite>> sprites;
  std::vector<engine::Handle<toolkit::Label>> labels;
  engine::Handle<engine::GameObject> sendMessageObj;
  std::string messageHandler = "OnClick";
  bool clickEnabled = true;
  toolkit::Color unEnableColor{0, 0, 0, 1};
  std::vector<toolkit::Color> orgLabColors;
  std::vector<toolkit::Color> orgSprColors;
  std::vector<int> orgLabBaseIndexs;
  LuaPlusDelegate onclick;
  engine::Handle<toolkit::BoxCollider> boxCollider;

 protected:
  ClickButtonBase();
  ClickButtonBase(const ClickButtonBase&) = default;
  void Capture(bool refill);
  void Bind();
  bool Visible() const;
  void Call();
  void SetSprites(bool isCanClick);
  virtual void OnClick() = 0;
  bool keepClickOnNullTarget_ = false;

 private:
  void OnClickMessage(const engine::MessageArg&) { OnClick(); }
};

class MobUIClickButton : public engine::Cloneable<MobUIClickButton, ClickButtonBase> {
 public:
  std::string TypeName() const override { return "MobUIClickButton"; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { MapHandles(map); }
  void SetBttonColor(bool isCanClick) override;
  void ReloadClick();
  void SetBoxSize(double x, double y);
  void OnClick() override;

  bool clickstate = true;
  float time = 0;
  float maxtime = 0.5f;
};

class MobUIClickButtonSelect : public engine::Cloneable<MobUIClickButtonSelect, ClickButtonBase> {
 public:
  MobUIClickButtonSelect() { keepClickOnNullTarget_ = true; }
  std::string TypeName() const override { return "MobUIClickButtonSelect"; }
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override { MapHandles(map); }
  void SetBttonColor(bool isCanClick) override;
  void OnClick() override;
};

class MobUIPress : public engine::Cloneable<MobUIPress> {
 public:
  MobUIPress();
  std::string TypeName() const override { return "MobUIPress"; }
  void OnCloned(const engine::CloneMap& map) override { sendMessageObj = map(sendMessageObj); }
  void FixedUpdate() override;
  void OnPress(bool isPressed);

  engine::Handle<engine::GameObject> sendMessageObj;
  int addTime = 0;
  bool press = false;

 private:
  void OnPressMessage(const engine::MessageArg& arg);
};

}  // namespace ui
