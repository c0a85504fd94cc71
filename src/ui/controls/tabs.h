// Tab strips: a tab with a selected and an unselected face, an icon, a badge and a two-style
// caption; and the group that places its tabs on a grid and keeps one selected, asking the
// window's script before the selection changes.
#pragma once

#include <string>
#include <vector>

#include "toolkit/audio.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/controls/buttons.h"
#include "ui/gui_control.h"

namespace ui {

class GUITab : public engine::Cloneable<GUITab, GUIControl> {
 public:
  GUITab() { type = GUIType::GUI_TAB; }
  void Describe(engine::Fields& f) {
    f.Name("GUITab");
    f.Handles(selectSp, defaultSp, iconSp, iconBgSp, redpoint, desLabel, defaultLabel, boxCollider,
              playsound);
  }
  void Awake() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnInit(engine::GameObject* root) override;
  bool CurrState() const { return currState; }
  void SetCurrState(bool v);

  H<toolkit::Sprite> selectSp;
  H<toolkit::Sprite> defaultSp;
  H<toolkit::Sprite> iconSp;
  H<toolkit::Sprite> iconBgSp;
  H<toolkit::Sprite> redpoint;
  H<toolkit::Label> desLabel;
  H<toolkit::Label> defaultLabel;
  H<toolkit::BoxCollider> boxCollider;
  std::string pointAtlasName = "CommonAtlas";
  std::string spriteName = "redpoint";
  int labBContent = 0;
  bool currState = false;
  H<toolkit::PlaySound> playsound;
};

class GUITabGroup : public engine::Cloneable<GUITabGroup, GUIControl> {
 public:
  GUITabGroup();
  void Describe(engine::Fields& f) { f.Name("GUITabGroup").Handles(grid, tabGroup); }
  void Awake() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnInit(engine::GameObject* root) override;

  int TabIndex() const { return tabIndex; }
  // Selects without asking the script.
  void SetTabIndexValue(int v);
  // Asks the change function first; its integer answer is the new selection.
  void SetTabIndex(int index);
  // The tabs' click handler: the index from the clicked tab's name ("GUITab_" + index).
  void SetTabIndex(engine::GameObject* obj);
  void SetIndex(int index);

  std::vector<H<GUITab>> tabGroup;
  H<toolkit::Grid> grid;
  int tabIndex = 0;
  LuaPlusDelegate onChange;

 private:
  void OnTabMessage(const engine::MessageArg& arg);
};

}  // namespace ui
