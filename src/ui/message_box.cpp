/*
 * Fills, shows and hides the shared question box and reports which button was pressed. SetInit
 * publishes the box for Instance() and hides it until the first question, so it has to run before
 * the box is asked for. Each Show lays the box out through ShowSteps and then stores its callback
 * in funcall, replacing the one before. A click arrives as an "OnClick" message, is matched by
 * object name to a button number, and that number goes to the stored callback.
 */
#include "ui/message_box.h"

#include "engine/log.h"
#include "toolkit/widgets.h"

namespace ui {

engine::Handle<MessageBoxUI> MessageBoxUI::instance_;

MessageBoxUI::MessageBoxUI() { RegisterMessage("OnClick", &MessageBoxUI::OnClickMessage); }

void MessageBoxUI::SetInit() {
  instance_ = engine::Handle<MessageBoxUI>(this);
  gameObject().SetActive(false);
  if (auto* p = GetComponent<toolkit::Panel>()) p->depth = 1000;
}

// An invalid function becomes an empty callback, which OnClickObject skips. A std::exception from
// the script is logged here, so the click handling still goes on to its last step.
MessageBoxUI::funccallback MessageBoxUI::FromLua(const script::Function& fn) {
  if (!fn.Valid()) return nullptr;
  return [fn](int btn) {
    try {
      fn.Call(btn);
    } catch (const std::exception& e) {
      engine::log::Error("message box callback failed: {}", e.what());
    }
  };
}

// The same object serves each question, so its parts are set again and do not carry over from the
// last one; a child the template lacks is skipped.
void MessageBoxUI::ShowSteps(int style, const std::string& content, const std::string* tittle) {
  engine::Transform& t = transform();
  auto child = [&](const char* name) -> engine::GameObject* {
    engine::Transform* c = t.FindChild(name);
    return c ? &c->gameObject() : nullptr;
  };
  auto setActive = [&](const char* name, bool on) {
    if (engine::GameObject* c = child(name)) c->SetActive(on);
  };
  gameObject().SetActive(true);
  setActive("confirmbtn", true);
  setActive("cancelbtn", true);
  setActive("closeBtn", true);
  setActive("gapBtn", false);
  setActive("tipsLabel", false);
  if (!tittle) {
    setActive("Tittle", false);
  } else {
    if (engine::GameObject* title = child("Tittle"))
      if (auto* l = title->GetComponentInChildren<toolkit::Label>(true)) l->text = *tittle;
    setActive("Tittle", !tittle->empty());
  }
  // Style 0 has no button bit set, so the tap-anywhere button and its hint stand in for the three
  // buttons.
  if (style == 0) {
    setActive("gapBtn", true);
    setActive("tipsLabel", true);
  }
  if (!BtnSwitch(style, 0)) setActive("confirmbtn", false);
  if (!BtnSwitch(style, 1)) setActive("cancelbtn", false);
  if (!BtnSwitch(style, 2)) setActive("closeBtn", false);
  if (engine::GameObject* show = child("showlabel"))
    if (auto* l = show->GetComponent<toolkit::Label>()) l->text = content;
  // With both buttons they sit apart at x -95 and 121; a single one goes to the centre, so style 1
  // puts confirmbtn at x 0.
  bool both = BtnSwitch(style, 0) && BtnSwitch(style, 1);
  if (engine::GameObject* c = child("confirmbtn"))
    c->transform().SetLocalPosition({both ? -95.0f : 0.0f, -84.6f, 0});
  if (engine::GameObject* c = child("cancelbtn"))
    c->transform().SetLocalPosition({both ? 121.0f : 0.0f, -84.6f, 0});
}

void MessageBoxUI::Show(int style, const std::string& content, funccallback func) {
  ShowSteps(style, content, nullptr);
  funcall = std::move(func);
}
void MessageBoxUI::Show(int style, const std::string& content, const std::string& tittle,
                        funccallback func) {
  ShowSteps(style, content, &tittle);
  funcall = std::move(func);
}
void MessageBoxUI::Show(int style, const std::string& content, const script::Function& func) {
  Show(style, content, FromLua(func));
}
void MessageBoxUI::Show(int style, const std::string& content, const std::string& tittle,
                        const script::Function& func) {
  Show(style, content, tittle, FromLua(func));
}
void MessageBoxUI::Show(int style, const std::string& content, const std::string& tittle) {
  ShowSteps(style, content, &tittle);
  funcall = nullptr;
}

void MessageBoxUI::OnClickMessage(const engine::MessageArg& arg) {
  if (auto* const* obj = std::any_cast<engine::GameObject*>(&arg)) OnClickObject(*obj);
}

void MessageBoxUI::OnClickObject(engine::GameObject* obj) {
  if (!obj) return;
  static const std::pair<const char*, int> kButtons[] = {
      {"closeBtn", closeBtn}, {"cancelbtn", cancelbtn}, {"confirmbtn", confirmbtn}, {"gapBtn", gapBtn}};
  int btn = -1;
  for (const auto& [name, value] : kButtons)
    if (obj->name() == name) btn = value;
  if (btn < 0) return;
  // The callback may destroy this box; the handle tells afterwards whether the object may still be
  // touched.
  engine::Handle<MessageBoxUI> self(this);
  if (funcall) {
    funccallback call = funcall;  // the callback may show a new box
    call(btn);
  }
  if (self) gameObject().SetActive(false);
}

}  // namespace ui
