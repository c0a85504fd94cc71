// ARENA: a fight the server decided, replayed from its record. The teams come from the first
// recorded wave, each shown round is followed by the next recorded one, and the end (or a skip)
// opens the result window of the fight type.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "config/award_ids.h"
#include "config/rows/competitive_tables.h"
#include "core/game_manager.h"
#include "core/subsystem_ports.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "fight/fight_manager.h"
#include "fight/fight_tables.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/fight_states.h"

namespace fightview {

using data::FightType;

namespace {

core::GameManager* Manager() { return core::GameManager::Instance(); }

struct ReplayScene {
  FightType type;
  const char* scene;
};
// FUMO is absent because its map and scene come from its config row. A type that is neither FUMO
// nor listed here makes LoadMap return without creating a map. Each type may appear once: the
// search does not stop at a match, so a later duplicate would win.
constexpr ReplayScene kScenes[] = {
    {FightType::PVP, "Scene_KRV"},          {FightType::WORLDBOSS, "Scene_VerdalB"},
    {FightType::FAIRPVP, "Scene_Hell"},     {FightType::DART, "Scene_TideHouse"},
    {FightType::QUNXIAN, "Scene_ShardRing"}, {FightType::XIANLU, "Scene_IceContinent"},
    {FightType::ORE, "Scene_Archipelago"},  {FightType::ARMYGROUPTOWER, "Scene_Verdal"},
    {FightType::THEGUILDWAR, "Scene_PlanetKorrin"}, {FightType::KILLSTAR, "Scene_BrokenCity"},
    {FightType::GODFIGHT, "Scene_GrandTrial"}, {FightType::PENGLAI, "Scene_Sky"},
    {FightType::TEAMTOWER, "Scene_Sky"},    {FightType::CREATEPLAYER, "Scene_VerdalB"},
};

bool MultiTeam(FightType t) {
  return t == FightType::FUMO || t == FightType::XIANLU || t == FightType::KILLSTAR || t == FightType::TEAMTOWER;
}

// An empty function name opens the window without any call. Otherwise the function is called in
// the window, with the replay record as its one argument when holder is set and game data exists,
// and with no arguments when not.
void OpenResult(const std::string& window, const std::string& function, bool holder) {
  if (function.empty()) {
    data::Windows().OpenWindow(window);
    return;
  }
  data::ScriptArgs args;
  if (holder && ::Database::game) args.emplace_back(data::ReplayHolder(::Database::game->arenaFightResult));
  // The arguments are captured by value, so they outlive this function if the window asks for them
  // later.
  data::Windows().OpenWithCall(window, function, [args] { return std::optional(args); });
}

// The award pop-up of a reward list, rewritten to the shown ids in the list itself.
void ShowAwardUseIntIntEntry(std::vector<data::pb::IntIntEntry>& list) {
  std::vector<std::pair<int32_t, int32_t>> pairs;
  for (auto& e : list) {
    // The conversion must come before the pair is built, because the pop-up reads the pairs and
    // not the list.
    config::ToShownAwardId(e);
    pairs.emplace_back(e.key(), e.value());
  }
  data::Windows().ShowAward(pairs);
}

}  // namespace

// Sets up the replay in a fixed order: the fight type is read first because LoadMap,
// EnterFightInit and the window choice all depend on it. It returns true even when nothing can be
// shown; that case ends through FightEnd and not through the return value.
bool ArenaState::Enter(core::GameState*) {
  // FightEnd runs once per entry, so its guard has to be reopened here.
  ended_ = false;
  core::Music().PlayMusic(1);
  data::Windows().CloseAllUI();
  curFightType = Database::game ? Database::game->CurrentFightTypeEnum : FightType::NONE;
  if (core::GameManager* gm = Manager()) {
    if (engine::Component* city = gm->MainCityObj.Get()) {
      city->gameObject().SetActive(false);
      engine::Destroy(&city->gameObject());
    }
    // Cleared whether or not the city was still there, so no old handle stays behind.
    gm->MainCityObj = {};
  }
  LoadMap();
  EnterFightInit();
  // The feeder tells the director when a recorded wave's rounds are used up.
  manager.onRecordTurnEnd = [this](const std::shared_ptr<fight::RecordTurn>& next) {
    // A null next wave means the record is used up. curFightEnd is then what lets Update recognise
    // a last round without an attack show. The callback captures this state, which is why
    // QuitFight removes it.
    render.CurRecordTurnEnd = true;
    if (next)
      render.recordTurn = next;
    else
      render.curFightEnd = true;
  };
  render.SetAreanState(true, this);
  if (MapManager::Instance() == nullptr) {
    // Without a map nothing can be shown: the replay goes straight to its result.
    engine::log::Error("Fight replay: no fight map; the replay ends at once");
    render.SetFightStateEnd();
    FightEnd();
    return true;
  }
  render.StartFight();
  // Multi-team fights show their team counts once the window can be told.
  std::function<void()> opened;
  // For the other types the function stays empty and the windows open without a follow-up.
  if (MultiTeam(curFightType)) opened = [] { FightInfo::InitFumoTeamInfo(); };
  OpenFightWindows(curFightType, dragUIChildObj, std::move(opened));
  return true;
}

// For FUMO the names come from the floor's row; floors below 1 and floors without a row leave
// known false. For the other types they come from kScenes, all on the same map name. With known
// false nothing is created, and Enter tests afterwards whether a map exists.
void ArenaState::LoadMap() {
  bool known = false;
  if (curFightType == FightType::FUMO) {
    const int32_t floor = Database::game ? Database::game->CurrentFightFumoFloor : 0;
    if (floor >= 1) {
      if (auto row = fight::tables::Row<DataTables::ConfigFuMo>(floor)) {
        loadMapName = row->mapid;
        loadSceneName = row->sceneid;
        known = true;
      }
    }
  }
  for (const ReplayScene& s : kScenes) {
    if (s.type != curFightType) continue;
    loadMapName = "map_test";
    loadSceneName = s.scene;
    known = true;
  }
  if (!known) return;
  CreateMapAndScene(loadMapName, loadSceneName, true, mapGameObj);
}

void ArenaState::EnterFightInit() {
  auto holder = Database::game ? Database::game->arenaFightResult : nullptr;
  // Three cases count as an empty record: no result at all, no waves, or a null first wave. In the
  // last one the list still has entries, so it is cleared to keep later readers away from them.
  if (!holder || holder->recordTurnList.empty() || !holder->recordTurnList.front()) {
    // An empty stage: the director starts without teams and the replay ends at its result.
    engine::log::Warn("Fight replay: the record holds no wave");
    if (holder) holder->recordTurnList.clear();
    render.StartPveFight(curFightType);
    render.recordTurn.reset();
    render.curSendRecordTurn.reset();
    return;
  }
  // The wave is held by its own pointer, since the manager is set up before the renderer needs it.
  // Database::game is known to be set from here on: without it holder would be null and the branch
  // above would have returned.
  auto first = holder->recordTurnList.front();
  manager.fightInfo = Database::game->fightInfo;
  // The wave count is the length of the record: three recorded waves give 3.
  manager.FightTurnCount() = int32_t(holder->recordTurnList.size());
  // This type takes its teams from the designer lists on the game manager and not from the replay
  // set-up.
  if (curFightType == FightType::CREATEPLAYER) {
    if (core::GameManager* gm = Manager()) {
      fight::DesignerTeams lists;
      lists.ShowType = gm->ShowType;
      lists.Attacks = gm->Attacks;
      lists.AFormation = gm->AFormation;
      lists.Defenders1 = gm->Defenders1;
      lists.Defenders2 = gm->Defenders2;
      lists.Defenders3 = gm->Defenders3;
      lists.DFormation1 = gm->DFormation1;
      manager.CreatePlayerFightInit(lists);
    }
  } else {
    manager.InitReplay(curFightType);
  }
  render.StartPveFight(curFightType);
  render.InitializePveInfo(first);
}

// One step of the replay. Nothing happens until the director reports the round as shown; then the
// round is closed, and either the replay ends or the next recorded round is handed over.
bool ArenaState::Update() {
  const bool shown = render.Update();
  // A replay whose last round holds no attack show stays in the ready state with its end set,
  // where the director answers false: the state sees that round as shown all the same.
  const bool lastShown = !ended_ && render.curFightEnd && render.curFightState == CurrentFightState::End &&
                         render.CurrentRoundEnd;
  if (!shown && !lastShown) return true;
  render.EndRound();
  if (manager.CheckArenaEnd(curFightType)) {
    render.SetFightStateEnd();
    // With a story to play, the result waits for the pause callback; without one it opens at once.
    if (render.CheckStory())
      render.PauseCallBack = [this] { FightEnd(); };
    else
      FightEnd();
    return true;
  }
  auto round = manager.GetNewRecordRound(curFightType);
  if (!round) return true;  // nothing left: the next step ends the replay
  render.BeginRound(round);
  // Fetching a round can move the manager on to the next wave while the renderer still counts the
  // old one. With the manager at 2 and the renderer at 1, turn 1 is closed and turn 2 begun.
  if (manager.Turn() != render.Turn()) {
    render.EndTurn();
    render.BeginTurn(manager.Turn());
  }
  return true;
}

// Resets the living attackers' attributes and shows the resulting rage on their bars. Empty slots
// and fallen combatants are skipped, and a combatant without a bar is still reset.
// manager.attackers must be set before the call.
void ArenaState::InitRage() {
  for (const auto& a : manager.attackers->team) {
    if (!a || a->curHP <= 0) continue;
    const int32_t rage = a->InitRoleAttr();
    auto bar = render.AllHpBarInfoDic.find(a->position);
    if (bar != render.AllHpBarInfoDic.end()) bar->second->UpdatePower(0, rage);
  }
  // The formation role's value goes to the fight window and not to a bar in AllHpBarInfoDic.
  if (manager.attackers->formationRole) {
    const int32_t energy = manager.attackers->formationRole->InitRoleAttr();
    FightInfo::SetTeamRange(energy);
  }
}

// Narrower than MultiTeam: KILLSTAR and TEAMTOWER keep their skill info here.
void ArenaState::UpdateNewTurnInfo() {
  if (curFightType != FightType::XIANLU && curFightType != FightType::FUMO) return;
  FightInfo::ResetGoldSkillInfo();
}

// Skips to the result. Emptying the wave list drops everything not yet shown, while win and
// rewards stay in the result for FightEnd to read. Unlike the end in Update, no story is checked.
void ArenaState::JumpFight() {
  if (Database::game && Database::game->arenaFightResult) Database::game->arenaFightResult->recordTurnList.clear();
  render.EndRound();
  render.SetFightStateEnd();
  FightEnd();
}

void ArenaState::FightEnd() {
  // Enter, Update, the story callback and JumpFight can all lead here; the guard keeps a second
  // call from opening a second result window.
  if (ended_) return;
  ended_ = true;
  render.nextRecordInfo.reset();
  // A chat window that is still loading has to be closed too, or it would appear over the result.
  if (data::Windows().IsWindowOpen("ChatUI") || data::Windows().IsWindowOpening("ChatUI"))
    data::Windows().CloseWindow("ChatUI", true);
  CloseFightWindows();
  auto holder = Database::game ? Database::game->arenaFightResult : nullptr;
  // Without a result the fight counts as lost.
  const bool win = holder && holder->win == 1;
  auto winOrFail = [win](const char* function) {
    if (win)
      OpenResult("FightResultUI", function, true);
    else
      OpenResult("FightResultUI_FailPanel", "", false);
  };
  switch (curFightType) {
    case FightType::PVP: OpenResult("FightResultUI_pvp", "ReveivePvpEndFight", false); break;
    case FightType::WORLDBOSS:
    case FightType::FUMO:
    case FightType::ARMYGROUPTOWER:
    case FightType::KILLSTAR:
    case FightType::TEAMTOWER: winOrFail("ReveiveFumoEndFight"); break;
    case FightType::FAIRPVP: OpenResult("FightResultUI_pvp", "ReceiveFairPvpEndFight", true); break;
    case FightType::DART: OpenResult("FightResultUI_pvp", "ReveiveDARTEndFight", false); break;
    case FightType::QUNXIAN: OpenResult("FightResultUI_pvp", "ReveiveQUNXIANTEndFight", false); break;
    case FightType::XIANLU: winOrFail("ReveiveXianluEndFight"); break;
    case FightType::ORE:
      // With a non-empty enemy team the PvP window is used; without one the fight ends like the
      // tower types, by win or fail.
      if (holder && holder->enemyTeam && holder->enemyTeam->size() > 0)
        OpenResult("FightResultUI_pvp", "ReveiveOREEndFight", false);
      else
        winOrFail("ReveiveFumoEndFight");
      break;
    case FightType::THEGUILDWAR:
      OpenResult("FightResultUI_pvp", "ReveiveTHEGUILDWAREndFight", false);
      // The rewards pop up after the result window has been requested; the call also changes the
      // ids inside holder->rewards.
      if (holder) ShowAwardUseIntIntEntry(holder->rewards);
      break;
    case FightType::GODFIGHT: OpenResult("FightResultUI_pvp", "ReveiveGoldFightResponse", true); break;
    case FightType::PENGLAI: OpenResult("FightResultUI_pvp", "ReveivePENGLAIFightResponse", true); break;
    // No result window here: the game goes home, with the target state set before the change
    // starts.
    case FightType::CREATEPLAYER:
      if (core::GameManager* gm = Manager()) {
        gm->SetChangeStateNext(core::GameStatus::HOME);
        gm->ChangeState(core::GameStatus::CHANGE);
      }
      break;
    default: break;
  }
}

void ArenaState::QuitFight() {
  FightStateBase::QuitFight();
  // The callback holds a pointer to this state, so it must not outlive the state's turn.
  manager.onRecordTurnEnd = nullptr;
  render.SetAreanState(false);
}

}  // namespace fightview
