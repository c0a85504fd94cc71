// BATTLE: a fight the client computes. Each time the director has shown a round, the engine's
// end test decides: the next step is computed and handed over, the next wave begins, or the
// fight ends and the end-fight request goes out with what was shown.
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "core/subsystem_ports.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "fight/fight_manager.h"
#include "fight/prologue_file.h"
#include "fight/fight_tables.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/fight_states.h"
#include "net/senders/message_send.h"
#include "net/tcp_connect.h"
#include "proto/Common.pb.h"

namespace fightview {

using data::FightType;
using fight::FightResult;

namespace {

core::GameManager* Manager() { return core::GameManager::Instance(); }

// The tutorial's value-reached completion kind.
constexpr int32_t kGuidFinSetValue = 3;

void TellGuide(const char* value, int32_t extra) {
  core::Guide().CheckNextGuid(kGuidFinSetValue, std::string(value), extra);
}

void RefreshFightGuide() { core::Guide().CheckFightUIGuid(); }

// The opening tutorials wait for the second round of the first two waves.
void TutorialAtRoundStart(int32_t turn, int32_t round) {
  // Only the second round matters: wave 1 sends sendex1 with 1, wave 2 sends sendex2 with 2, and
  // later waves send nothing.
  if (round != 2) return;
  if (turn == 2) {
    RefreshFightGuide();
    TellGuide("sendex2", 2);
    RefreshFightGuide();
  } else if (turn == 1) {
    RefreshFightGuide();
    TellGuide("sendex1", 1);
  }
}

// Copies the designer's line-up out of the game manager. Unlike the replay's copy, it also carries
// AutoCreateHero.
fight::DesignerTeams DesignerLists(const core::GameManager& gm) {
  fight::DesignerTeams lists;
  lists.ShowType = gm.ShowType;
  lists.AutoCreateHero = gm.AutoCreateHero;
  lists.Attacks = gm.Attacks;
  lists.AFormation = gm.AFormation;
  lists.Defenders1 = gm.Defenders1;
  lists.Defenders2 = gm.Defenders2;
  lists.Defenders3 = gm.Defenders3;
  lists.DFormation1 = gm.DFormation1;
  return lists;
}

// Writes one combatant in the form a recorded wave uses. initHP is the current value, so a
// combatant entering the next wave with 300 of 1000 HP is written with fullHP 1000 and initHP 300.
// A formation role has its resID in roleId, 0 in resourceID, its current rage in place of
// initRange, and a fixed scale.
fight::RecordRole Snapshot(const fight::FightRole& r, bool formation) {
  fight::RecordRole out;
  out.position = static_cast<uint8_t>(r.position);
  out.roleId = formation ? r.resID : r.roleID;
  out.resourceID = formation ? 0 : r.resID;
  out.fullHP = r.maxHP;
  out.initHP = r.curHP;
  out.initRage = static_cast<int16_t>(formation ? r.rage : r.initRange);
  out.scale = formation ? 10000 : r.scale;
  return out;
}

// Empty slots are left out but fallen combatants are still written, since HP is not tested. The
// formation role comes last.
void SnapshotTeam(const fight::FightTeam& team, std::vector<fight::RecordRole>& out) {
  for (const auto& r : team.team)
    if (r) out.push_back(Snapshot(*r, false));
  if (team.formationRole) out.push_back(Snapshot(*team.formationRole, true));
}

}  // namespace

// Takes a picture of both teams as they stand at the moment of the call, so its place among the
// manager's calls decides what the renderer gets. A missing side leaves its list empty, and only
// the attackers' skill list is recorded.
std::shared_ptr<fight::RecordTurn> BattleState::GetTurn() const {
  auto t = std::make_shared<fight::RecordTurn>();
  if (manager.attackers) {
    SnapshotTeam(*manager.attackers, t->attacker);
    t->atkFormation = manager.attackers->skillList;
  }
  if (manager.defenders) SnapshotTeam(*manager.defenders, t->defender);
  return t;
}

// Prepares the fight by one of two paths: the test scenes build their teams from the designer
// lists, the game scene from the current fight type. A failure is only remembered in setUpFailed_;
// the function returns true all the same and the first Update leaves the fight.
bool BattleState::Enter(core::GameState*) {
  setUpFailed_ = false;
  endFightPending = false;
  // Installed before either path starts the fight and taken away again in QuitFight.
  manager.onRoundChanged = TutorialAtRoundStart;
  render.SetAreanState(false);
  core::Music().PlayMusic(1);
  data::Windows().CloseAllUI();
  core::GameManager* gm = Manager();
  if (gm != nullptr) {
    if (engine::Component* city = gm->CityObj.Get()) {
      city->gameObject().SetActive(false);
      engine::Destroy(&city->gameObject());
    }
    gm->CityObj = {};
  }
  const bool testMode = gm != nullptr && gm->ShowType != core::GameSceneType::GameScene;
  if (testMode) {
    // EnterFightInit does this for the game scene; the test path does not pass through it.
    manager.useSkillList.clear();
    LoadMap();
    Database::OnEnterGame();
    if (!manager.Initialize(DesignerLists(*gm))) setUpFailed_ = true;
    engine::log::Info("进入状态Game数据清除");
    manager.StartFight();
    render.StartPveFight(curFightType);
    render.InitializePveInfo(GetTurn());
  } else {
    curFightType = Database::game ? Database::game->CurrentFightTypeEnum : FightType::NONE;
    LoadMap();
    if (!EnterFightInit()) setUpFailed_ = true;
  }
  // Tested after both branches because each of them loads its own map.
  if (MapManager::Instance() == nullptr) setUpFailed_ = true;
  if (setUpFailed_) {
    // Nothing is shown; the first step leads back to the main city.
    engine::log::Error("Fight: the {} fight could not be set up", int(curFightType));
    return true;
  }
  // Set here rather than when the fight window has loaded: the end test reads the round limit
  // by it from the first step on and must not wait for a window that may load late or never.
  manager.fightInfo->fightTypeIndex = int32_t(curFightType);
  OpenFightWindows(curFightType, dragUIChildObj);
  if (gm != nullptr && gm->ShowType == core::GameSceneType::Art && gm->SaveFightRecord)
    manager.fightInfo->fightTypeIndex = int32_t(FightType::CREATEPLAYER);
  render.StartFight();
  return true;
}

void BattleState::LoadMap() {
  bool normal = false;
  switch (curFightType) {
    case FightType::NORMAL: {
      normal = true;
      // The flag selects a second set of rows 1000 higher: dungeon 205 reads row 205 without it
      // and row 1205 with it. Without game data the id is 0. If no row is found, the names keep
      // their earlier values.
      const int32_t id = Database::game ? Database::game->CurrentFightDungeonID + (core::ChangeGameFlag() ? 1000 : 0) : 0;
      if (auto row = fight::tables::Row<DataTables::ConfigDungeon>(id)) {
        loadMapName = row->mapName;
        loadSceneName = row->sceneName;
      }
      break;
    }
    case FightType::GOLDCOIN: loadMapName = "map_test", loadSceneName = "Scene_Harborton"; break;
    case FightType::TOWER: loadMapName = "map_test", loadSceneName = "Scene_Skyhold"; break;
    case FightType::MINESWEEPER: loadMapName = "map_test", loadSceneName = "Scene_Hell"; break;
    case FightType::FAIRYLAND: loadMapName = "map_test", loadSceneName = "Scene_Universe"; break;
    default: break;
  }
  // Fixed scenes pass true here, as the replays do; only a NORMAL dungeon passes false.
  CreateMapAndScene(loadMapName, loadSceneName, !normal, mapGameObj);
}

// Builds the teams for the fight type, starts the fight and gives the renderer its first snapshot.
// False makes Enter set setUpFailed_.
bool BattleState::EnterFightInit() {
  // The team-skill uses of the last fight are not this one's.
  manager.useSkillList.clear();
  // A type without a case below keeps this true and goes on to the start.
  bool ok = true;
  switch (curFightType) {
    case FightType::NORMAL: ok = manager.InitPVE(); break;
    case FightType::GOLDCOIN: ok = manager.InitGoldCoin(); break;
    case FightType::TOWER: ok = manager.InitTowerInfo(); break;
    case FightType::MINESWEEPER: ok = manager.InitVanityInfo(); break;
    case FightType::FAIRYLAND: ok = manager.InitFairyLand(); break;
    case FightType::CREATEPLAYER:
      ok = Manager() != nullptr && manager.CreatePlayerFightInit(DesignerLists(*Manager()));
      break;
    default: break;
  }
  if (!ok) return false;
  manager.StartFight();
  render.StartPveFight(curFightType);
  render.InitializePveInfo(GetTurn());
  // Asked last, so that a fight given up during StartFight also counts as failed.
  return !manager.Abandoned();
}

void BattleState::CheckStory(int stageID) {
  if (curFightType == FightType::NORMAL) render.OpenStageStory(stageID);
}

// The reason goes to the log only; the player sees a fixed note. The way home is a change of state
// with HOME set as its target first.
void BattleState::Abandon(const char* why) {
  engine::log::Error("Fight: {}; back to the main city", why);
  data::Windows().ShowNote("The fight could not be started.");
  if (core::GameManager* gm = Manager()) {
    gm->SetChangeStateNext(core::GameStatus::HOME);
    gm->ChangeState(core::GameStatus::CHANGE);
  }
}

// One step of the fight. A failed set-up and a waiting end request are dealt with first and keep
// the director from running; otherwise the end test is made only after a round has been shown
// completely.
bool BattleState::Update() {
  if (setUpFailed_) {
    // Cleared before leaving, so that further updates do not repeat the note and the state change.
    setUpFailed_ = false;
    Abandon("the fight could not be set up");
    return true;
  }
  // Tried again on every update until the connection works and the request can go out.
  if (endFightPending) {
    SendEndFight();
    return true;
  }
  if (!render.Update()) return true;
  render.EndRound();
  const FightResult r = manager.CheckEnd();
  switch (r) {
    case FightResult::NEXT: NextWave(); break;
    case FightResult::NONE: NextStep(); break;
    case FightResult::WIN:
    case FightResult::FAIL: EndOfFight(int(r)); break;
  }
  return true;
}

// Moves on to the next wave. The manager has to switch teams before the snapshot, or the renderer
// would be given the old defenders again. StartFight comes after the resets and leaves its opening
// events in manager.recordRound, where NextStep finds them.
void BattleState::NextWave() {
  render.CurRecordTurnEnd = true;
  render.curFightEnd = false;
  render.ClearAllBuffObj();
  manager.SetNewTurn();
  // The new wave's snapshot is taken before its reset and heal.
  render.InitializePveInfo(GetTurn());
  if (manager.Turn() != render.Turn()) {
    const bool heal = fight::FightManager::HealsBetweenWaves(curFightType);
    for (const auto& a : manager.attackers->team) {
      // The fallen stay fallen: they get neither fresh rage nor healing.
      if (!a || a->curHP <= 0) continue;
      const int32_t rage = a->InitRoleAttr();
      auto bar = render.AllHpBarInfoDic.find(a->position);
      if (bar != render.AllHpBarInfoDic.end()) bar->second->UpdatePower(0, rage);
      // In fight types without healing the survivors keep the HP they ended the last wave with.
      if (!heal) continue;
      // The healing happens even for a combatant without a bar; only the display depends on one.
      const int64_t hp = a->AddTurnHp();
      if (bar != render.AllHpBarInfoDic.end()) bar->second->UpdateHp(0, hp);
    }
    render.EndTurn();
    render.BeginTurn(manager.Turn());
    FightInfo::UpdateAllGoldSkillInfoSubTime(1);
  }
  FightInfo::SetRoundNum(1);
  manager.StartFight();
  render.CheckStory();
}

// Computes one step and hands it to the renderer as a single round, joined with the events waiting
// from the wave's start.
void BattleState::NextStep() {
  render.restoreBlack();
  render.restoreHide();
  // The first round of a wave also holds the events the wave's start wrote.
  std::shared_ptr<fight::RecordRound> pending = manager.recordRound;
  std::shared_ptr<fight::RecordRound> step = manager.GetNormailFightRecordRound();
  std::shared_ptr<fight::RecordRound> round = pending ? pending : std::make_shared<fight::RecordRound>();
  // The step can be the very round that was pending; appending it to itself would double its
  // events and read from a list while it grows. With two opening events and a separate step of
  // three, the round shows five, the opening ones first.
  if (step && step != round) round->attacks.insert(round->attacks.end(), step->attacks.begin(), step->attacks.end());
  // A step without events is not handed over; the next frame computes the following one.
  if (!round->attacks.empty()) render.BeginRound(round);
  // Dropped once used, or the next step would show these events again.
  manager.recordRound.reset();
}

// Finishes a won or lost fight. The prologue is saved first, while the renderer still holds the
// shown fight, and the rest waits for a closing story if there is one.
void BattleState::EndOfFight(int result) {
  // The artists' scene keeps the fight just shown as the prologue that new players watch.
  if (core::GameManager* gm = Manager();
      gm != nullptr && gm->ShowType == core::GameSceneType::Art && gm->SaveFightRecord) {
    protobuf::PBRecordInfo record;
    render.GetSendRecordCreatePlayerFight(record);
    fight::SaveCreatePlayerFightRecordTurn(engine::Engine::Current().application(), std::move(record),
                                           DesignerLists(*gm));
  }
  render.ClearAllBuffObj();
  // Has to come before FightEnd, whose request reads the gold dungeon's counts.
  if (curFightType == FightType::GOLDCOIN) manager.CheckGoldCoinInfo(static_cast<FightResult>(result));
  render.SetFightStateEnd();
  if (render.CheckStory())
    render.PauseCallBack = [this] { FightEnd(); };
  else
    FightEnd();
}

void BattleState::FightEnd() {
  render.nextRecordInfo.reset();
  CloseFightWindows();
  TellGuide("sendex1", 1);
  // Undoes the CREATEPLAYER index that Enter may have set for a recorded fight.
  manager.fightInfo->fightTypeIndex = int32_t(curFightType);
  // A designer or prologue fight reports nothing and goes straight home.
  if (curFightType == FightType::CREATEPLAYER) {
    if (core::GameManager* gm = Manager()) {
      gm->SetChangeStateNext(core::GameStatus::HOME);
      gm->ChangeState(core::GameStatus::CHANGE);
    }
  } else {
    // Every team-skill use of both sides goes back with the records.
    render.sendSkillRecord = manager.useSkillList;
    // Set before the attempt: SendEndFight clears it only when the connection works, and otherwise
    // Update keeps trying.
    endFightPending = true;
    SendEndFight();
  }
  TellGuide("sendex1", 1);
  TellGuide("sendex2", 1);
}

void BattleState::SendEndFight() {
  // Sent once the relogin has brought the connection back.
  if (net::TcpConnect::Instance().CurNetState() != net::NetState::WORKING) return;
  // Cleared before the switch, so a type that has no request also stops the retries.
  endFightPending = false;
  const data::GameData* game = Database::game.get();
  const data::FightInfo& info = *manager.fightInfo;
  // The numbers carry no names, so their order is the message format of each type. A NORMAL fight
  // in chapter 3, dungeon 12, with winState 1, turnCount 2 and failCount 0 sends 3, 12, 1, 2, 0.
  std::vector<int32_t> params;
  switch (curFightType) {
    case FightType::NORMAL:
      params = {game ? game->CurrentFightChapterID : 0, game ? game->CurrentFightDungeonID : 0, info.winState,
                info.turnCount, info.failCount};
      break;
    case FightType::GOLDCOIN: params = {info.winState, manager.goldDungeonFightInfo->defeatlittleMonsterCount}; break;
    case FightType::TOWER:
    case FightType::MINESWEEPER: params = {info.winState}; break;
    case FightType::WORLDBOSS: params = {1, 1, info.winState, info.turnCount, info.failCount}; break;
    case FightType::FAIRYLAND: params = {info.winState, info.turnCount, info.failCount}; break;
    default: return;
  }
  net::MessageSend::Instance().SendPBEndFightRequestUseList(int32_t(curFightType), params);
}

void BattleState::QuitFight() {
  if (endFightPending) engine::log::Error("Fight: the end-fight request was never sent; the connection did not return");
  // The request is given up when the fight is left; it is not carried into the next one.
  endFightPending = false;
  // Only the fights this state computes tell the tutorial.
  manager.onRoundChanged = nullptr;
  FightStateBase::QuitFight();
}

}  // namespace fightview
