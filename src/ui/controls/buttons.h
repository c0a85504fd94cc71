// The clickable controls: the caption button, the icon button and its press-reporting form, the
// check box, the radio and its group, and the script-driven radio button group of templates.
#pragma once

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/template_values.h"
#include "toolkit/audio.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/gui_control.h"

namespace ui {

template <class T>
using H = engine::Handle<T>;

// The look of enabled and disabled clicks, shared by the three buttons.
class ClickableControl : public engine::Described<ClickableControl, GUIControl> {
 public:
  bool ClickEnabled() const { return clickEnabled; }
  void SetClickEnabled(bool v);
  // Looks the click sound up again from the node's SOUND key (default "buttonClick").
  void LoadClickSound(const CtrlInfo& info);
  void SaveClickSound(CtrlInfo& info) const;
  void Describe(engine::Fields& f) { f.Handles(sprite, boxCollider, playsound); }

  H<toolkit::Sprite> sprite;
  H<toolkit::BoxCollider> boxCollider;
  toolkit::Color unEnableColor{0, 0, 0, 1};
  toolkit::Color unEnableLabColor{0.5f, 0.5f, 0.5f, 1};
  bool clickEnabled = true;
  H<toolkit::PlaySound> playsound;
  toolkit::Color orgColor;

 protected:
  void OwnColliderOn(bool on);
};

class GUIButton : public engine::Cloneable<GUIButton, ClickableControl> {
 public:
  GUIButton() { type = GUIType::GUI_BUTTON; }
  void Describe(engine::Fields& f) { f.Name("GUIButton").Handle(label); }
  void Awake() override;
  void Start() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
  virtual void OnAwake();
  void AutoAdjust();
  void Lookup();

  H<toolkit::Label> label;
  int labBContent = 0;
  toolkit::Color labColor;
};

class IconButtonBase : public engine::Described<IconButtonBase, ClickableControl> {
 public:
  void Lookup();
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void Describe(engine::Fields& f) { f.Handles(buttnScale, dragscrollview); }
  bool BoxColliderOn() const { return clickEnabled; }
  void SetBoxCollider(bool on) { OwnColliderOn(on); }

  H<toolkit::ButtonScale> buttnScale;
  H<toolkit::DragScrollView> dragscrollview;
  bool dragEnabled = false;

 protected:
  bool scaleFirst_ = false;  // the press form reads SHOW1 right after VECTOR3_1
};

class GUI_IconBtn : public engine::Cloneable<GUI_IconBtn, IconButtonBase> {
 public:
  GUI_IconBtn() { type = GUIType::GUI_ICONBTN; }
  void Describe(engine::Fields& f) { f.Name("GUI_IconBtn"); }
  void Awake() override;
  void OnClear() override;
};

class GUIPress : public engine::Cloneable<GUIPress, IconButtonBase> {
 public:
  GUIPress();
  void Describe(engine::Fields& f) { f.Name("GUIPress"); }
  void Awake() override;
  // The finger went down (true) or up (false).
  void OnPress(bool isPressed);

  std::string message = "OnPress";
  LuaPlusDelegate onpress;
};

// The check box and the radio: a state shown by the check sprite's object.
class StateControl : public engine::Described<StateControl, GUIControl> {
 public:
  bool CurrState() const { return currState; }
  void SetCurrState(bool v);
  void LookupState(bool all);
  void Describe(engine::Fields& f) { f.Handles(bgSprite, checkSprite, label, boxCollider); }

  H<toolkit::Sprite> bgSprite;
  H<toolkit::Sprite> checkSprite;
  H<toolkit::Label> label;
  H<toolkit::BoxCollider> boxCollider;
  int labBContent = 0;
  bool currState = false;
};

class GUICheckBox : public engine::Cloneable<GUICheckBox, StateControl> {
 public:
  // A form that receives the box's click as a message flips it through "FlipState".
  GUICheckBox() {
    type = GUIType::GUI_CHECKBOX;
    RegisterMessage("FlipState", &GUICheckBox::SetState);
  }
  void Describe(engine::Fields& f) { f.Name("GUICheckBox"); }
  void Awake() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnInit(engine::GameObject* root) override;
  void OnClear() override { GUIControl::OnClear(), Clear(); }
  void SetState() { SetCurrState(!currState); }
  void Clear();
  bool clickEnabled = true;
};

class GUIRadio : public engine::Cloneable<GUIRadio, StateControl> {
 public:
  GUIRadio() { type = GUIType::GUI_RADIO; }
  void Describe(engine::Fields& f) { f.Name("GUIRadio"); }
  void Awake() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnInit(engine::GameObject* root) override;
};

class GUIRadioGroup : public engine::Cloneable<GUIRadioGroup, GUIControl> {
 public:
  GUIRadioGroup();
  void Describe(engine::Fields& f) { f.Name("GUIRadioGroup").Handles(grid, radioGroup); }
  void Awake() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnInit(engine::GameObject* root) override;
  void SetIndex(int index);
  int RadioIndex() const { return radioIndex; }
  void SetRadioIndexValue(int v) { radioIndex = v, SetIndex(v); }
  // The members' click handler: the index from the clicked radio's name.
  void SetRadioIndex(engine::GameObject* obj);

  std::vector<H<GUIRadio>> radioGroup;
  H<toolkit::Grid> grid;
  int radioIndex = 0;

 private:
  void OnRadioMessage(const engine::MessageArg& arg);
};

class RadioButton : public engine::Cloneable<RadioButton> {
 public:
  // A template names the two objects and the clip player's object by their paths.
  void Describe(engine::Fields& f) {
    f.Name("RadioButton").Field("index", index);
    engine::RefField(f, "selectedGo", paths_[0]);
    engine::RefField(f, "defultGo", paths_[1]);
    engine::RefField(f, "selectAnimation", paths_[2]);
    f.Handles(selectedGo, defultGo, selectAnimation);
  }
  void Start() override { Selected(false, false); }
  void Selected(bool selectState, bool playAnimation);

  H<engine::GameObject> selectedGo;
  H<engine::GameObject> defultGo;
  H<engine::Animation> selectAnimation;  // its default clip plays on a new selection
  int index = 0;

 private:
  // The objects the template names, taken before the first use (a group may select its buttons
  // before they start).
  void TakeObjects();
  engine::ObjectRef paths_[3];
};

class RadioButtonGroup : public engine::Cloneable<RadioButtonGroup> {
 public:
  // A template lists the buttons by their objects' paths.
  void Describe(engine::Fields& f) {
    f.Name("RadioButtonGroup").Field("selectIndex", selectIndex).Field("isAuto", isAuto).Field("amount", amount);
    engine::RefListField(f, "radioButtonGroup", buttonPaths_);
    f.Handles(radioButtonGroup, radioButtonList);
  }
  void Start() override;
  void Select(engine::GameObject* go);
  void SelectIndex(int index);
  void ClearSelect();
  void Add(RadioButton* rd);
  void AddUseObj(engine::GameObject* obj, int index);
  void ClearRadioButtonList() { radioButtonList.clear(); }
  RadioButton* GetRadioButtonByIndex(int index) const;
  void SelectRadioByList(int index);

  std::vector<H<RadioButton>> radioButtonGroup;
  int selectIndex = 0;
  bool isAuto = true;
  int amount = 0;
  std::vector<H<RadioButton>> radioButtonList;

 private:
  void UnselectAll();
  std::vector<engine::ObjectRef> buttonPaths_;
};

}  // namespace ui
