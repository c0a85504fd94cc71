/*
 * Turns touch messages into calls on a target object, either through a bound script delegate or by
 * message. The button classes share one base: Capture records the normal colours, Bind makes the
 * delegate, SetBttonColor switches between the recorded and the disabled look, and Call delivers
 * the click. Capture has to run before the first tint, or the tint would be recorded as the normal
 * colour. The held press stands apart and counts fixed steps to repeat its message.
 */
#include "ui/controls/touch_buttons.h"

#include "engine/time.h"
#include "ui/controls/control_keys.h"
#include "ui/control_script.h"
#include "ui/guide_steps.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/safe_call.h"
#include "ui/ui_services.h"

namespace ui {

ClickButtonBase::ClickButtonBase() { RegisterMessage("OnClick", &ClickButtonBase::OnClickMessage); }

// Fills the lists when asked to or when they are empty, and records the colours again on each
// call. A null entry gets a placeholder, so colours and style indexes stay aligned with the widget
// lists.
void ClickButtonBase::Capture(bool refill) {
  engine::GameObject& o = gameObject();
  if (refill || sprites.empty()) {
    sprites.clear();
    for (auto* s : o.GetComponentsInChildren<toolkit::Sprite>(false)) sprites.emplace_back(s);
  }
  orgSprColors.clear();
  for (auto& s : sprites) orgSprColors.push_back(s ? s->color : toolkit::Color{});
  if (refill || labels.empty()) {
    labels.clear();
    for (auto* l : o.GetComponentsInChildren<toolkit::Label>(false)) labels.emplace_back(l);
  }
  orgLabColors.clear();
  orgLabBaseIndexs.clear();
  for (auto& l : labels) {
    orgLabColors.push_back(l ? l->color : toolkit::Color{});
    orgLabBaseIndexs.push_back(l ? l->styleIndex : 0);
  }
}

void ClickButtonBase::Bind() {
  engine::GameObject* t = sendMessageObj.Get();
  if (auto* s = t ? t->GetComponent<LuaPlusBehaviour>() : nullptr) onclick = LuaPlusDelegate(messageHandler, s->LuaObject());
}

void ClickButtonBase::SetClickEnabled(bool v) {
  if (v == clickEnabled) return;
  clickEnabled = v;
  SetBttonColor(v);
}

// Null drops the delegate unless keepClickOnNullTarget_ is set. A new target is bound only when no
// valid script object is held; otherwise the present delegate stays.
void ClickButtonBase::SetSendMessageObj(engine::GameObject* obj) {
  sendMessageObj = obj;
  if (!obj) {
    if (!keepClickOnNullTarget_) onclick = {};
    return;
  }
  if (!onclick.luaObject.Valid()) Bind();
}

// Only the captured entries are restored when scripts replaced the arrays.
void ClickButtonBase::SetSprites(bool isCanClick) {
  for (size_t i = 0; i < sprites.size(); ++i)
    if (toolkit::Sprite* s = sprites[i].Get())
      if (!isCanClick || i < orgSprColors.size()) s->color = isCanClick ? orgSprColors[i] : unEnableColor;
}

// A button without a widget or panel counts as visible.
bool ClickButtonBase::Visible() const {
  const auto* w = GetComponent<toolkit::Widget>();
  const toolkit::Panel* p = w ? w->panel() : nullptr;
  return !p || p->IsVisible(*w);
}

void ClickButtonBase::Call() {
  engine::Handle<engine::GameObject> self(&gameObject());
  if (onclick.luaObject.Valid()) return SafeCall(onclick, self);
  if (engine::GameObject* t = sendMessageObj.Get()) t->SendMessage(messageHandler, engine::MessageArg(self.Get()));
}

// ---- click button ----

void MobUIClickButton::Awake() {
  if (!boxCollider) boxCollider = GetComponent<toolkit::BoxCollider>();
}

void MobUIClickButton::Start() {
  Capture(false);
  SetBttonColor(clickEnabled);
  Bind();
}

void MobUIClickButton::SetBttonColor(bool isCanClick) {
  SetSprites(isCanClick);
  if (isCanClick)
    for (size_t i = 0; i < labels.size() && i < orgLabColors.size(); ++i)
      if (toolkit::Label* l = labels[i].Get()) {
        l->color = orgLabColors[i];
        controls::SetLabelStyle(*l, orgLabBaseIndexs[i]);
        l->styleIndex = orgLabBaseIndexs[i];
      }
  if (auto* b = boxCollider.Get()) b->SetEnabled(isCanClick);
}

// Also starts a target script that has no object yet, which Bind does not do, and replaces a
// delegate that is still valid.
void MobUIClickButton::ReloadClick() {
  engine::GameObject* t = sendMessageObj.Get();
  auto* s = t ? t->GetComponent<LuaPlusBehaviour>() : nullptr;
  if (!s) return;
  // A target whose script cannot be made leaves the click to its message.
  if (!s->LuaObject().Valid()) AwakeControlScript(*s, *t);
  onclick = LuaPlusDelegate(messageHandler, s->LuaObject());
}

void MobUIClickButton::SetBoxSize(double x, double y) {
  if (auto* b = boxCollider.Get()) b->size = {static_cast<float>(x), static_cast<float>(y), 0};
}

void MobUIClickButton::OnClick() {
  // Taken before the guide step so that the test of self can stop the click before this component
  // is read. The step is reported even for a click that is then dropped.
  engine::Handle<engine::GameObject> self(&gameObject());
  CheckNextGuid(GuidFin::BtnPressOver, gameObject().name());
  if (!self || !Visible() || !clickstate) return;
  Call();
  clickstate = false;
}

void MobUIClickButton::Update() {
  if (clickstate) return;
  // With maxtime 0.5 and frames of 0.2 the sum goes 0.2, 0.4, 0.6, so the button takes clicks
  // again on the third frame.
  time += engine::Time::Current().deltaTime();
  if (time >= maxtime) time = 0, clickstate = true;
}

// ---- select variant ----

void MobUIClickButtonSelect::Awake() {
  Capture(true);
  // The collider must be fetched first, since SetBttonColor switches it.
  boxCollider = GetComponent<toolkit::BoxCollider>();
  SetBttonColor(clickEnabled);
  Bind();
}

void MobUIClickButtonSelect::SetBttonColor(bool isCanClick) {
  SetSprites(isCanClick);
  for (size_t i = 0; i < labels.size() && i < orgLabColors.size(); ++i)
    if (toolkit::Label* l = labels[i].Get()) {
      if (isCanClick) {
        l->color = unEnableColor;
      } else {
        l->color = orgLabColors[i];
        controls::SetLabelStyle(*l, orgLabBaseIndexs[i]);
      }
    }
  if (auto* b = boxCollider.Get()) b->SetEnabled(isCanClick);
}

void MobUIClickButtonSelect::OnClick() {
  if (!Visible()) return;
  Call();
}

// ---- held press ----

MobUIPress::MobUIPress() { RegisterMessage("OnPress", &MobUIPress::OnPressMessage); }

void MobUIPress::OnPressMessage(const engine::MessageArg& arg) {
  // The pointer form of any_cast gives null for an argument that is not a bool, so such a message
  // is ignored instead of throwing.
  if (const bool* down = std::any_cast<bool>(&arg)) OnPress(*down);
}

void MobUIPress::OnPress(bool isPressed) {
  engine::GameObject* t = sendMessageObj.Get();
  if (!t) return;
  press = isPressed;
  addTime = 0;
  if (!isPressed) t->SendMessage("OnPressOver", engine::MessageArg(&gameObject()));
}

void MobUIPress::FixedUpdate() {
  if (!press) return;
  // Ten steps pass in silence; the eleventh and each later one sends OnPress until release.
  if (++addTime > 10)
    if (engine::GameObject* t = sendMessageObj.Get()) t->SendMessage("OnPress", engine::MessageArg(&gameObject()));
}

}  // namespace ui
