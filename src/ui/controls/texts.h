// The text controls: the label with a UI-text id, the text entry, the link label that opens the
// link under the finger, and the title over a sprite backdrop.
#pragma once

#include <string>
#include <vector>

#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/gui_control.h"

namespace ui {

// What the plain and the link label share: the caption widget and its UI-text id, read from and
// written to the same keys in one order.
class LabelControl : public engine::Described<LabelControl, GUIControl> {
 public:
  void Describe(engine::Fields& f) { f.Handle(label); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  // Takes the widgets of the control's own object that are not set yet.
  virtual void Lookup();

  engine::Handle<toolkit::Label> label;
  int labBContent = 0;
};

class GUILabel : public engine::Cloneable<GUILabel, LabelControl> {
 public:
  GUILabel() { type = GUIType::GUI_STATIC; }
  void Describe(engine::Fields& f) { f.Name("GUILabel"); }
  void Awake() override;
};

class GUIUrlLabel : public engine::Cloneable<GUIUrlLabel, LabelControl> {
 public:
  GUIUrlLabel() { type = GUIType::GUI_URLLABEL; }
  void Describe(engine::Fields& f) { f.Name("GUIUrlLabel").Handle(collider); }
  void Awake() override;
  // Opens the link under the last touch; no script handler, message or tutorial step.
  void OnClick() override;
  void setText(const std::string& text);
  void ChangeColliderSize();
  void Lookup() override;

  engine::Handle<toolkit::BoxCollider> collider;
};

class GUIInput : public engine::Cloneable<GUIInput, GUIControl> {
 public:
  GUIInput() { type = GUIType::GUI_INPUT; }
  void Describe(engine::Fields& f) { f.Name("GUIInput").Handles(sprite, label, input, boxCollider); }
  void Awake() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnInit(engine::GameObject* root) override;
  void OnClear() override;
  void Lookup();

  engine::Handle<toolkit::Sprite> sprite;
  engine::Handle<toolkit::Label> label;
  engine::Handle<toolkit::Input> input;
  engine::Handle<toolkit::BoxCollider> boxCollider;
};

class GUITittle : public engine::Cloneable<GUITittle, GUIControl> {
 public:
  GUITittle() { type = GUIType::GUI_TITTLE; }
  void Describe(engine::Fields& f) { f.Name("GUITittle").Handles(label, sprite); }
  void Awake() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
  void Lookup();

  engine::Handle<toolkit::Label> label;
  int labBContent = 0;
  engine::Handle<toolkit::Sprite> sprite;
};

}  // namespace ui
