// The fight window's bridge. Calls into the window look its script function up by name on the
// open "FightUI" window and call it; a window without that function is not an error. The five
// calls the fight makes natively before a window may exist log their own error texts when there
// is none; the others expect the window and skip quietly without it.
#include "fight/view/fight_info.h"

#include "core/game_manager.h"
#include "core/game_status.h"
#include "data/game_data.h"
#include "data/store.h"
#include "data/database.h"
#include "engine/log.h"
#include "engine/time.h"
#include "fight/fight_manager.h"
#include "fight/fight_tables.h"
#include "fight/fight_team.h"
#include "records/record.h"
#include "fight/view/fight_renderer.h"
#include "net/senders/message_send.h"
#include "script/class.h"
#include "script/to_table.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/lua/lua_plus_manager.h"

namespace fightview {

namespace {

// The fight window stored in the player's fight record; before a login there is none to keep.
std::shared_ptr<ui::GUIWindow> StoredWindow() {
  // The record holds the window weakly, so it does not keep a closed window alive: lock() gives
  // null once the last owner has let go. The cast back relies on each writer having put a
  // GUIWindow behind the void pointer.
  data::FightInfo* record = FightInfo::Record();
  return record ? std::static_pointer_cast<ui::GUIWindow>(record->fightWindow.lock()) : nullptr;
}
void StoreWindow(const std::shared_ptr<ui::GUIWindow>& window) {
  // The shared_ptr<GUIWindow> is turned into shared_ptr<void> directly, which is what makes the
  // static cast in StoredWindow valid. Without a record the window is not kept, and fightWindow()
  // looks it up again next time.
  if (data::FightInfo* record = FightInfo::Record()) record->fightWindow = std::shared_ptr<void>(window);
}

// Says which setting lets the text about a missing window through: Always needs none, Error
// follows ShowErrorData and Fight follows ShowFightData of the game manager.
enum class Switch { Always, Error, Fight };

bool SwitchOn(Switch s) {
  // Answered before the game manager is asked for, so these texts are logged even when there is no
  // manager; the two other switches count as off then.
  if (s == Switch::Always) return true;
  core::GameManager* gm = core::GameManager::Instance();
  if (gm == nullptr) return false;
  return s == Switch::Error ? gm->ShowErrorData : gm->ShowFightData;
}

// The fight window's script function, or none (with the error text under its switch when the
// window is missing).
ui::LuaPlusDelegate WindowFunction(const std::string& function, const char* missingText = nullptr,
                                   Switch sw = Switch::Always) {
  std::shared_ptr<ui::GUIWindow> w = FightInfo::fightWindow();
  // A window that is still referenced but already unloaded is treated like a missing one, so no
  // call goes into its script.
  ui::LuaPlusBehaviour* lua = (w && !w->unloaded) ? w->GetLua() : nullptr;
  if (lua == nullptr) {
    if (missingText != nullptr && SwitchOn(sw)) engine::log::Error("{}", missingText);
    // The empty delegate is a valid result for callers: CallWindow finds no function in it and
    // does nothing, so they need no test of their own.
    return {};
  }
  return lua->GetFunction(function);
}

// Errors from the window's script stay in the script's log: the fight goes on.
template <class... A>
void CallWindow(const ui::LuaPlusDelegate& fn, const A&... args) {
  // A missing window and a window whose script lacks the function both end here, without a log
  // line.
  if (!fn.HasFunction()) return;
  try {
    fn.Call(args...);
  } catch (const std::exception& e) {
    engine::log::Error("FightUI.{}: {}", fn.functionName, e.what());
  }
}

}  // namespace

// Empty until the Start of a drag component fills it; a component started later takes the place of
// the earlier one.
engine::Handle<FightDragCamera> FightDragCamera::instance;

void FightInfo::SetFightWindow(const std::shared_ptr<ui::GUIWindow>& window) { StoreWindow(window); }
std::shared_ptr<ui::GUIWindow> FightInfo::fightWindow() {
  // A stored window is returned as long as it is alive, without asking whether it is still open;
  // callers that go into its script check `unloaded` themselves.
  if (std::shared_ptr<ui::GUIWindow> w = StoredWindow()) return w;
  // Until a fight state stores it, the open "FightUI" is the fight window.
  ui::GUIManager* gui = ui::GUIManager::Instance();
  std::shared_ptr<ui::GUIWindow> open = gui != nullptr ? gui->FindWindow("FightUI") : nullptr;
  // A window that is found but not yet open is handed back without being stored, so the next call
  // looks again and can store it once it has opened.
  if (open && open->GetOpenState()) StoreWindow(open);
  return open;
}

data::FightInfo* FightInfo::Record() {
  // Both steps can be missing, the game data and the fight record in it; callers get nullptr for
  // either and must test for it.
  data::GameData* g = ::Database::game.get();
  return g != nullptr ? g->fightInfo.get() : nullptr;
}

void FightInfo::ShowFaZhenSkill() {
  CallWindow(WindowFunction("ShowFaZhenSkill", "战斗ui未加载！ShowFaZhenSkill"));
}

void FightInfo::UpdateGoldSkillInfo(const fight::RecordAttack& curRecordAttack) {
  // Cool-down events of other positions, such as the enemy's, are dropped before the window is
  // looked up, so they cannot log the missing-window text either.
  if (curRecordAttack.position != FightRenderer::Instance().myTeamFazhenSkillPosition) return;
  ui::LuaPlusDelegate fn = WindowFunction("UpdateGoldSkillInfo", "战斗ui未加载！UpdateGoldSkillInfo", Switch::Error);
  // Tested here although CallWindow tests it again: without a function to call, the event need not
  // be copied.
  if (!fn.HasFunction()) return;
  // The script gets its own shared copy because the reference does not outlive the playback step:
  // CheckNextRecordAttack passes on a local copy of the event. A script that keeps the object can
  // still read it later.
  auto copy = std::make_shared<fight::RecordAttack>(curRecordAttack);
  CallWindow(fn, copy);
}

void FightInfo::UpdateAllGoldSkillInfoSubTime(int cdsub) {
  CallWindow(WindowFunction("UpdateAllGoldSkillInfoSubTime", "战斗ui未加载！UpdateGoldSkillInfo", Switch::Error), cdsub);
}

void FightInfo::ResetGoldSkillInfo() {
  ui::LuaPlusDelegate range = WindowFunction("SetTeamRange", "战斗ui未加载！ResetGoldSkillInfo", Switch::Error);
  // This test must follow the lookup above, because WindowFunction stores an open "FightUI" on the
  // way. A window that is missing or not yet open leaves nothing stored, and the reset stops here.
  if (!StoredWindow()) return;
  CallWindow(range, fight::tables::Global(fight::tables::kFormationStartRage));
  // Looked up without an error text, since the first lookup has already reported a missing window
  // under its switch.
  CallWindow(WindowFunction("ResetGoldSkillInfo"));
}

void FightInfo::SetTeamRange(int64_t value) {
  CallWindow(WindowFunction("SetTeamRange", "战斗ui未加载！SetTeamRange", Switch::Fight), value);
}

void FightInfo::SetRoundNum(int64_t value) { CallWindow(WindowFunction("SetRoundNum"), value); }
void FightInfo::SetTurnNum(int value) { CallWindow(WindowFunction("SetTurnNum"), value); }
void FightInfo::ShowTurnNum() { CallWindow(WindowFunction("ShowTurnNum")); }
void FightInfo::InitFumoTeamInfo() { CallWindow(WindowFunction("InitFumoTeamInfo")); }
void FightInfo::ShowFumoTeamInfo() { CallWindow(WindowFunction("ShowFumoTeamInfo")); }

bool FightInfo::AddUseFormation(int formationID) {
  // The fight decides first. If it refuses the formation, the window is not told and so does not
  // show a skill that will not come.
  if (!fight::FightManager::Instance().AddUseFormation(formationID)) return false;
  CallWindow(WindowFunction("UseSkill"), formationID);
  return true;
}

script::Table FightInfo::GetAtkFormation(lua_State* L) {
  const auto& turn = FightRenderer::Instance().recordTurn;
  // Before the first wave is loaded there is no recordTurn, and the script gets an empty table
  // rather than nil.
  return script::ToTable(L, turn ? turn->atkFormation : std::vector<int32_t>{});
}

void FightInfo::SetGamePause(bool state) { FightRenderer::Instance().SetFightStatePause(state); }

void FightInfo::SetTurnMax(int value) {
  if (data::FightInfo* r = Record()) r->curFightTurnMax = value;
}

int FightInfo::GetTrunMax(int /*value*/) {
  data::FightInfo* r = Record();
  // The argument is ignored. Without a record the answer is 1, while GetRoundMax answers 0 in the
  // same case.
  return r != nullptr ? r->curFightTurnMax : 1;
}

void FightInfo::SetMineAndEnemyCount(int mine, int enemy) {
  data::FightInfo* r = Record();
  if (r == nullptr) return;
  r->mineteamCount = mine;
  r->enemyteamCount = enemy;
}

int FightInfo::GetRoundMax() {
  data::FightInfo* r = Record();
  return r != nullptr ? r->GetRoundMax() : 0;
}

// Leaves the fight in a fixed order: the show is stopped, the server is told, the next screen is
// chosen by fight type, and the fight's own windows are closed last. The closing is done for each
// type, even when the type is not valid.
void FightInfo::SetExitFight() {
  engine::Time::Current().SetTimeScale(1);
  FightRenderer::Instance().SetFightStateEnd();
  net::MessageSend::Instance().SendPBExitFightRequest(1, {});
  data::GameData* g = ::Database::game.get();
  // Missing game data counts as NONE, which logs the error and chooses no next screen.
  const data::FightType type = g != nullptr ? g->CurrentFightTypeEnum : data::FightType::NONE;
  core::GameManager* gm = core::GameManager::Instance();
  ui::GUIManager* gui = ui::GUIManager::Instance();
  using core::GameStatus;
  using core::SpecialUIs;
  switch (type) {
    case data::FightType::NONE:
      engine::log::Error("战斗类型数据错误！");
      break;
    case data::FightType::FAIRYLAND:
      // This type and DART only open a window over the current game state; the cases below change
      // the state instead.
      if (gui != nullptr) gui->OpenWindow("FairylandUI_HomeUI");
      break;
    case data::FightType::DART:
      if (gui != nullptr) gui->OpenWindow("DartUI");
      break;
    case data::FightType::ARMYGROUPTOWER:
    case data::FightType::PENGLAI:
      if (gm != nullptr) {
        // The target is set before ChangeState(CHANGE), which carries no target of its own.
        // PENGLAI, for example, stores SPECIALUI with SpecialUIs::PENGLAI and then starts the
        // change.
        gm->SetChangeStateNextByEnum(GameStatus::SPECIALUI, type == data::FightType::PENGLAI
                                                                ? SpecialUIs::PENGLAI
                                                                : SpecialUIs::ARMYGROUPTOWER);
        gm->ChangeState(GameStatus::CHANGE);
      }
      break;
    default:
      if (gm != nullptr) {
        gm->SetChangeStateNext(GameStatus::HOME);
        gm->ChangeState(GameStatus::CHANGE);
      }
      break;
  }
  if (gui != nullptr) {
    gui->CloseWindow("FightUI", true);
    gui->CloseWindow("FightDragCameraUI", true);
  }
}

void FightInfo::SetAutoState(bool autoState) {
  // Bound by reference, so the flag reaches the attackers' team the fight works with; before there
  // is a team the switch is dropped.
  if (auto& team = fight::FightManager::Instance().Attackers()) team->autoUseSkill = autoState;
}

void FightInfo::JumpFight() { FightRenderer::Instance().JumpFight(); }

void FightInfo::ShowSkillName(const std::string& skillName, bool isMine, const std::string& skillIcon, int type,
                              const std::string& str) {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  if (gui == nullptr) return;
  // The window may still be loading when OpenWindow returns, so the values go through a callback
  // and not straight into its script.
  SetShowInfo(gui->OpenWindow("FightUI_ShowSkillName"), skillName, isMine, skillIcon, type, str);
}

void FightInfo::SetShowInfo(const std::shared_ptr<ui::GUIWindow>& banner, const std::string& skillName, bool isMine,
                            const std::string& skillIcon, int type, const std::string& str) {
  if (!banner) return;
  // The window keeps its callback for every later load: this skill is handed over once.
  auto done = std::make_shared<bool>(false);
  // Captured by value, so the strings outlive the caller's references. The flag sits behind a
  // shared pointer, so copies of the callback share it and only one of them can hand the skill
  // over.
  banner->SetCallback([=](const std::shared_ptr<ui::GUIWindow>& w) {
    // A call with a missing or unloaded window leaves the flag unset, so a later load can still
    // deliver the skill.
    if (*done || !w || w->unloaded) return;
    *done = true;
    // The flag is already set here: a window without the function, or a script that throws, uses
    // up the skill and is not tried again.
    ui::LuaPlusBehaviour* lua = w->GetLua();
    if (lua == nullptr) return;
    ui::LuaPlusDelegate fn = lua->GetFunction("SetShowInfo");
    if (!fn.HasFunction()) return;
    try {
      fn.Call(skillName, isMine, skillIcon, type, str);
    } catch (const std::exception& e) {
      engine::log::Error("FightUI_ShowSkillName.SetShowInfo: {}", e.what());
    }
  });
}

void FightInfo::RegisterScriptClass() {
  // The static's initializer runs on the first call only, so calling this again does not add the
  // extension twice.
  static const bool once = [] {
    ui::LuaPlusManager::AddExtension([](ui::LuaPlusManager&) {
      using R = data::FightInfo;
      // The properties read and write the record the script holds. The methods ignore that record
      // and go through the static functions, which work on the logged-in player's record, so the
      // two agree only when the script holds that one.
      script::Class<R>("FightInfo", false)
          .property("fightTypeEnum", [](const R& r) { return static_cast<int32_t>(r.fightTypeEnum); },
                    [](R& r, int32_t v) { r.fightTypeEnum = static_cast<data::FightType>(v); })
          .property("MineTeamCount", [](const R& r) { return r.mineteamCount; },
                    [](R& r, int32_t v) { r.mineteamCount = v; })
          .property("EnemyTeamCount", [](const R& r) { return r.enemyteamCount; },
                    [](R& r, int32_t v) { r.enemyteamCount = v; })
          .property("fightWindow",
                    [](const R& r) { return std::static_pointer_cast<ui::GUIWindow>(r.fightWindow.lock()); },
                    [](R& r, const std::shared_ptr<ui::GUIWindow>& w) { r.fightWindow = std::shared_ptr<void>(w); })
          .method("ShowFaZhenSkill", [](R&) { ShowFaZhenSkill(); })
          .method("UpdateAllGoldSkillInfoSubTime", [](R&, int v) { UpdateAllGoldSkillInfoSubTime(v); })
          .method("ResetGoldSkillInfo", [](R&) { ResetGoldSkillInfo(); })
          .method("SetTeamRange", [](R&, int64_t v) { SetTeamRange(v); })
          .method("SetRoundNum", [](R&, int64_t v) { SetRoundNum(v); })
          .method("SetTurnNum", [](R&, int v) { SetTurnNum(v); })
          .method("ShowTurnNum", [](R&) { ShowTurnNum(); })
          .method("InitFumoTeamInfo", [](R&) { InitFumoTeamInfo(); })
          .method("ShowFumoTeamInfo", [](R&) { ShowFumoTeamInfo(); })
          .method("AddUseFormation", [](R&, int id) { AddUseFormation(id); })
          .method("GetAtkFormation", [](R&, lua_State* L) { return GetAtkFormation(L); })
          .method("SetGamePause", [](R&, bool s) { SetGamePause(s); })
          .method("SetTurnMax", [](R&, int v) { SetTurnMax(v); })
          .method("GetTrunMax", [](R&, int v) { return GetTrunMax(v); })
          .method("SetMineAndEnemyCount", [](R&, int m, int e) { SetMineAndEnemyCount(m, e); })
          .method("SetExitFight", [](R&) { SetExitFight(); })
          .method("SetAutoState", [](R&, bool s) { SetAutoState(s); })
          .method("JumpFight", [](R&) { JumpFight(); });
      using A = fight::RecordAttack;
      // Position, type and defender have getters only and are widened to int32_t; defender is a
      // fresh list on each read, so changing it in the script does not change the event.
      script::Class<A>("RecordAttack", false)
          .property("position", [](const A& a) { return static_cast<int32_t>(a.position); })
          .property("type", [](const A& a) { return static_cast<int32_t>(a.type); })
          .property("defender", [](const A& a) { return std::vector<int32_t>(a.defender.begin(), a.defender.end()); })
          .field("delta", &A::delta)
          .field("last", &A::last);
      // Instance is read again on each access, so the script sees the drag component of the moment
      // and must expect none before one has started.
      script::Class<FightDragCamera>("FightDragCamera")
          .static_property("Instance", [] { return FightDragCamera::Instance(); })
          .property("CanDrag", [](const FightDragCamera& c) { return c.CanDrag; },
                    [](FightDragCamera& c, bool v) { c.CanDrag = v; });
    });
    return true;
  }();
  (void)once;
}

void FightInfo::ResetForTests() {
  // Only the window is forgotten; the record itself and the script registration stay, because the
  // latter is done once per process.
  if (data::FightInfo* record = Record()) record->fightWindow.reset();
  FightDragCamera::instance = {};
}

engine::GameObject* FightDragCamera::CreateSurface(engine::GameObject* form) {
  engine::GameObject* drag = engine::GameObject::Create("dragUIChildObj");
  // Without a form the surface stays at the top level. The position is set after parenting, so
  // that zero means the form's origin.
  if (form != nullptr) drag->transform().SetParent(&form->transform(), false);
  drag->transform().SetLocalPosition(glm::vec3(0));
  drag->AddComponent<FightDragCamera>();
  drag->AddComponent<toolkit::Widget>();
  drag->AddComponent<toolkit::BoxCollider>()->size = glm::vec3(1136, 640, 0);
  return drag;
}

void FightDragCamera::OnDragMessage(const engine::MessageArg& arg) {
  // The pointer form of any_cast gives null for a payload of another type, so such a message is
  // ignored instead of throwing.
  if (const auto* d = std::any_cast<glm::vec2>(&arg)) OnDrag(*d);
}

void FightDragCamera::OnDrag(const glm::vec2& delta) {
  // Drags made while CanDrag is off are dropped, not saved up for later.
  if (CanDrag) FightRenderer::Instance().OnDrag(delta);
}

}  // namespace fightview
