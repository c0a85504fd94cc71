// The native control of the fight screen, for layouts that carry it: round and wave counters,
// the team rage bar, the stars, the formation-skill buttons, the skill-name and wave banners for
// 20 fixed-rate steps each, a frame counter on scaled time, and the fight's buttons by name
// (pause, continue, speed, auto, skip, mute, leave). It stores the chosen speed when it closes.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/template_values.h"
#include "fight/view/find_atk_actor.h"
#include "toolkit/widgets.h"
#include "ui/gui_control.h"

namespace fight {
struct RecordAttack;
}  // namespace fight

namespace fightview {

class FightUI : public engine::Cloneable<FightUI, ui::GUIControl> {
 public:
  using SpriteRef = engine::Handle<toolkit::Sprite>;
  using LabelRef = engine::Handle<toolkit::Label>;

  FightUI();
  FightUI(const FightUI&) = default;
  // A template names each widget by its object's path below the control ("speed" for a sprite,
  // "labels/round" for a label, ...) and the formation-skill slots as a path list.
  void Describe(engine::Fields& f) {
    f.Name("FightUI").Field("showFpsLab", showFpsLab);
    for (auto& [key, ref] : widgetPaths_) engine::RefField(f, key, ref);
    engine::RefListField(f, "fazhenSkillPosList", slotPaths_);
    f.Handles(pauseBtnSpr, speedSpr, TurnNumSpr, start1, start2, start3, teamRangeSpr, autoBtnSpr,
              roundNumLab, turnNumLab, teamRangeLab, muteStateLab, fpsLabel, huihelabel, skillLab,
              ShowTrunCountGrid, jumpBtnObj, maskSprObj, SkillNameObj, fazhenSkillPosList);
    for (auto& [id, skill] : fazhenSkillDic) f.Handle(skill);
  }
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  static FightUI* Instance() { return instance.Get(); }
  void InitShowInfo(int state);
  void SetRoundNum(int num);
  void SetTurnNum(int num);
  void SetMaxTurnCount(int num) { maxTrunCount = num; }
  void SetTeamRange(int num);
  void SetStar(int num);
  void ShowSkill(const std::string& skillName);
  void ShowTurnInfoPanel();
  void UpdateGoldSkillInfo(const fight::RecordAttack& curRecordAttack);
  void OnClick(engine::GameObject* obj);
  using ui::GUIControl::OnClick;
  void OnClickSkill(engine::GameObject* /*obj*/) {}
  void OnClose();

  static engine::Handle<FightUI> instance;
  bool showFpsLab = true;
  SpriteRef pauseBtnSpr;
  SpriteRef speedSpr;
  std::array<std::string, 3> speedSprNameArr{"oneSpeed", "twoSpeed", "threeSpeed"};
  engine::Handle<toolkit::Grid> ShowTrunCountGrid;
  SpriteRef TurnNumSpr;
  SpriteRef start1, start2, start3;
  LabelRef roundNumLab;
  LabelRef turnNumLab;
  LabelRef teamRangeLab;
  SpriteRef teamRangeSpr;
  LabelRef muteStateLab;
  std::string muteStateLab1 = "声音：开";
  std::string muteStateLab2 = "声音：关";
  SpriteRef autoBtnSpr;
  bool autoState = true;
  std::string autoSprName = "imgGuaji";
  std::string notAutoSprName = "img_539";
  engine::Handle<engine::GameObject> jumpBtnObj;
  engine::Handle<engine::GameObject> maskSprObj;
  LabelRef fpsLabel;
  float fpsTimeCount = 0;
  int fpsCount = 0;
  LabelRef huihelabel;
  int curTimeIndex = 1;
  int maxRoundCount = 20;
  int TurnIndex = 1;
  int maxTrunCount = 3;
  int maxRangeCount = 200;
  std::vector<engine::Handle<engine::GameObject>> fazhenSkillPosList;
  std::map<int, engine::Handle<FazhenSkill>> fazhenSkillDic;
  engine::Handle<engine::GameObject> SkillNameObj;
  LabelRef skillLab;
  std::string starHave = "star_middle";
  std::string starNotHave = "star_gray";
  const engine::GameObject* FazhenSkillPrefab = nullptr;
  bool ShowSkillName = false;
  int ShowSkillNameIndex = 0;
  int ShowSkillNameCount = 20;
  bool ShowTurnInfo = false;
  int ShowTurnInfoIndex = 0;
  int ShowTurnInfoCount = 20;
  std::array<std::string, 4> TurnNumArr{"sprNum_1", "spNum_2", "sprNum_3", "sprNum_4"};
  float curTimeScale = 1;
  float saveTimeScale = 1;
  bool pauseState = false;
  bool muteState = true;

 private:
  void OnClickMessage(const engine::MessageArg& arg);
  void LeaveFight();
  // The widgets a template names, taken once the control starts.
  void TakeWidgets();
  void MakeFazhenButtons();
  engine::Routine LoadFazhenButtons();
  std::map<std::string, engine::ObjectRef, std::less<>> widgetPaths_ = {
      {"pauseBtnSpr", {}}, {"speedSpr", {}}, {"TurnNumSpr", {}}, {"start1", {}}, {"start2", {}}, {"start3", {}},
      {"teamRangeSpr", {}}, {"autoBtnSpr", {}}, {"roundNumLab", {}}, {"turnNumLab", {}}, {"teamRangeLab", {}},
      {"muteStateLab", {}}, {"fpsLabel", {}}, {"huihelabel", {}}, {"skillLab", {}}, {"ShowTrunCountGrid", {}},
      {"jumpBtnObj", {}}, {"maskSprObj", {}}, {"SkillNameObj", {}}};
  std::vector<engine::ObjectRef> slotPaths_;
};

}  // namespace fightview
