// The quantity stepper: a number with one-up, ten-up, one-down and ten-down buttons that step on
// the press messages of their held-press components.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/widgets.h"
#include "ui/gui_control.h"

namespace ui {

class GUISpin : public engine::Cloneable<GUISpin, GUIControl> {
 public:
  GUISpin();
  // All ten handles declared below are listed here, while count is not.
  void Describe(engine::Fields& f) {
    f.Name("GUISpin");
    f.Handles(bgSprite, addOneSp, addTenSp, subOneSp, subTenSp, numLabel, addOneLb, addTenLb, subOneLb,
              subTenLb);
  }
  void Awake() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
  // Press and press-over share Step, and its flag tells them apart: OnPress passes false,
  // OnPressOver passes true.
  void OnPress(engine::GameObject* obj) { Step(obj, false); }
  void OnPressOver(engine::GameObject* obj) { Step(obj, true); }

  engine::Handle<toolkit::Sprite> bgSprite, addOneSp, addTenSp, subOneSp, subTenSp;
  engine::Handle<toolkit::Label> numLabel, addOneLb, addTenLb, subOneLb, subTenLb;
  // A new control starts at a count of one, not zero.
  int32_t count = 1;

 private:
  // Takes a type-erased argument, as the registered message handler of GUITabGroup does, whereas
  // OnPress and OnPressOver take the object itself.
  void PressMessage(const engine::MessageArg& a);
  void PressOverMessage(const engine::MessageArg& a);
  void Step(engine::GameObject* obj, bool over);
  void Lookup();
  std::array<toolkit::Sprite*, 4> Buttons() const;
  std::array<toolkit::Label*, 4> Captions() const;
};

}  // namespace ui
