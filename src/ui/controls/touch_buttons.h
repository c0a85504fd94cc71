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

// Base of the click buttons. The constructor registers the OnClick message, whose handler calls
// the virtual OnClick, so a derived class supplies only its click rules and its look.
class ClickButtonBase : public engine::Described<ClickButtonBase> {
 public:
  bool ClickEnabled() const { return clickEnabled; }
  void SetClickEnabled(bool v);
  void SetSendMessageObj(engine::GameObject* obj);
  // Reads the collider itself, so it can differ from ClickEnabled after SetBoxColloderenabled,
  // which leaves the flag and the colours alone.
  bool BoxColloderenabled() const { return boxCollider && boxCollider->enabled(); }
  void SetBoxColloderenabled(bool v) {
    if (auto* b = boxCollider.Get()) b->SetEnabled(v);
  }
  virtual void SetBttonColor(bool isCanClick) = 0;
  void Describe(engine::Fields& f) { f.Handles(sprites, labels, sendMessageObj, boxCollider); }

  std::vector<engine::Handle<toolkit::Sprite>> sprites;
  std::vector<engine::Handle<toolkit::Label>> labels;
  engine::Handle<engine::GameObject> sendMessageObj;
  std::string messageHandler = "OnClick";
  // Change it through SetClickEnabled once the button runs; writing the field alone updates
  // neither colours nor collider.
  bool clickEnabled = true;
  toolkit::Color unEnableColor{0, 0, 0, 1};
  // Index i here belongs to labels[i], as does orgLabBaseIndexs[i]; Capture rebuilds both
  // together.
  std::vector<toolkit::Color> orgLabColors;
  std::vector<toolkit::Color> orgSprColors;
  std::vector<int> orgLabBaseIndexs;
  // Preferred by Call while its script object is valid; otherwise the message goes to
  // sendMessageObj.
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
  void Describe(engine::Fields& f) { f.Name("MobUIClickButton"); }
  void Awake() override;
  void Start() override;
  void Update() override;
  void SetBttonColor(bool isCanClick) override;
  void ReloadClick();
  void SetBoxSize(double x, double y);
  void OnClick() override;

  // False from a delivered click until Update has counted maxtime; clicks in between are dropped.
  bool clickstate = true;
  float time = 0;
  float maxtime = 0.5f;
};

// Has no re-arm delay: each click on a visible button is delivered.
class MobUIClickButtonSelect : public engine::Cloneable<MobUIClickButtonSelect, ClickButtonBase> {
 public:
  MobUIClickButtonSelect() { keepClickOnNullTarget_ = true; }
  void Describe(engine::Fields& f) { f.Name("MobUIClickButtonSelect"); }
  void Awake() override;
  void SetBttonColor(bool isCanClick) override;
  void OnClick() override;
};

class MobUIPress : public engine::Cloneable<MobUIPress> {
 public:
  MobUIPress();
  void Describe(engine::Fields& f) { f.Name("MobUIPress").Handle(sendMessageObj); }
  void FixedUpdate() override;
  void OnPress(bool isPressed);

  engine::Handle<engine::GameObject> sendMessageObj;
  // Fixed steps since the last press or release taken by OnPress.
  int addTime = 0;
  bool press = false;

 private:
  void OnPressMessage(const engine::MessageArg& arg);
};

}  // namespace ui
