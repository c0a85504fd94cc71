// The bridge between the fight and the fight window's script: the fight tells the window what
// happens (waves, rounds, team energy, team-skill cool-downs, team counts) by calling the named
// functions of the open "FightUI" window; the window's script reads the fight record and asks to
// pause, leave, skip, switch automatic skills or trigger a team skill. The record itself is the
// player's `GameData.fightInfo`; scripts see these operations as its methods. Also the drag area
// of the fight screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "data/fight_state.h"
#include "engine/object.h"
#include "script/ref.h"

namespace fight {
struct RecordAttack;
}  // namespace fight

namespace ui {
class GUIWindow;
}  // namespace ui

namespace fightview {

class FightInfo {
 public:
  // The logged-in player's record; nullptr before there is one.
  static data::FightInfo* Record();
  // The open fight window, stored by the fight states once it has opened.
  static void SetFightWindow(const std::shared_ptr<ui::GUIWindow>& window);
  static std::shared_ptr<ui::GUIWindow> fightWindow();

  // Calls into the fight window.
  static void ShowFaZhenSkill();
  static void UpdateGoldSkillInfo(const fight::RecordAttack& curRecordAttack);
  static void UpdateAllGoldSkillInfoSubTime(int cdsub);
  static void ResetGoldSkillInfo();
  static void SetTeamRange(int64_t value);
  static void SetRoundNum(int64_t value);
  static void SetTurnNum(int value);
  static void ShowTurnNum();
  static void InitFumoTeamInfo();
  static void ShowFumoTeamInfo();
  // The skill-name banner: opens "FightUI_ShowSkillName" and hands it the skill once it is open.
  static void ShowSkillName(const std::string& skillName, bool isMine, const std::string& skillIcon, int type,
                            const std::string& str);
  // Hands the banner window the skill through its "SetShowInfo" once it is open (at once when it
  // already is); a later skill replaces one still waiting.
  static void SetShowInfo(const std::shared_ptr<ui::GUIWindow>& banner, const std::string& skillName, bool isMine,
                          const std::string& skillIcon, int type, const std::string& str);
  // Asks the engine to queue the team skill; when it accepts, the window's "UseSkill".
  static bool AddUseFormation(int formationID);

  // What the window's script calls.
  static script::Table GetAtkFormation(lua_State* L);
  static void SetGamePause(bool state);
  static void SetTurnMax(int value);
  static int GetTrunMax(int value);
  static void SetMineAndEnemyCount(int mine, int enemy);
  static int GetRoundMax();
  static void SetExitFight();
  static void SetAutoState(bool autoState);
  static void JumpFight();

  // Adds these operations to the script class of the record (once per process).
  static void RegisterScriptClass();
  static void ResetForTests();
};

// The drag area of the fight screen ("FightDragCameraUI"): drags reach the director only while
// CanDrag is on.
class FightDragCamera : public engine::Cloneable<FightDragCamera> {
 public:
  FightDragCamera() { RegisterMessage("OnDrag", &FightDragCamera::OnDragMessage); }
  void Describe(engine::Fields& f) { f.Name("FightDragCamera"); }
  // The drag surface of the drag window: a child of its form at the origin with this component,
  // a widget and a collider over the whole screen.
  static engine::GameObject* CreateSurface(engine::GameObject* form);
  void Start() override { instance = engine::Handle<FightDragCamera>(this); }
  static FightDragCamera* Instance() { return instance.Get(); }
  // The toolkit's drag event on the drag area, with its 2D delta.
  void OnDrag(const glm::vec2& delta);
  void OnDragMessage(const engine::MessageArg& arg);
  bool CanDrag = true;
  static engine::Handle<FightDragCamera> instance;
};

}  // namespace fightview
