/*
 * Drives the show of a fight as a state machine: Update does one step for curFightState, and the
 * show of a single attack runs in showAnim. BeginRound hands over a round's events;
 * CheckNextRecordAttack plays the first, CheckNextRecordAttackCallBack removes it and goes on,
 * until the list is empty and CurrentRoundEnd is set. When CurRecordTurnEnd is set, StepFight
 * prepares the walk to the next enemies. StartPveFight must come before the first
 * InitializePveInfo because it clears the records, and InitializePveInfo before BeginRound, which
 * adds each round to the copy made there.
 */
#include "fight/view/fight_renderer.h"

#include <cstdlib>

#include "core/game_manager.h"
#include "data/window_port.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "engine/time.h"
#include "fight/fight_manager.h"
#include "fight/fight_tables.h"
#include "records/fight_types.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_show_services.h"
#include "fight/view/show_clips.h"

namespace fightview {

using data::FightType;
using fight::RecordAttack;
using fight::RecordType;

FightRenderer& FightRenderer::Instance() { return engine::SingleInstance<FightRenderer>::Get(); }

// This and mineteamCount return references into the fight manager's record, so StepFight's
// decrement changes the shared count. The manager must have a fightInfo by then.
int32_t& FightRenderer::enemyteamCount() { return fight::FightManager::Instance().fightInfo->enemyteamCount; }
int32_t& FightRenderer::mineteamCount() { return fight::FightManager::Instance().fightInfo->mineteamCount; }

FightRenderer::FightRenderer() {
  // Links the end of a show to the parked attack that StartAttack may have left behind.
  showAnim.onIdle = [this] { StartParked(); };
}

ShowServices& FightRenderer::services() {
  // Built on first use, and only if no services object is in place yet.
  if (!showServices) showServices = std::make_unique<FightShowServices>();
  return *showServices;
}

void FightRenderer::Log(const std::string& line) const { FightLog(line); }

bool FightRenderer::MultiTeam() const {
  return curFightType == FightType::FUMO || curFightType == FightType::XIANLU ||
         curFightType == FightType::KILLSTAR || curFightType == FightType::TEAMTOWER;
}

// In the Fight state, true means that no attack is being shown and no walk to the next enemies is
// due; in the End state it passes on CurrentRoundEnd. The remaining states answer false.
bool FightRenderer::Update() {
  switch (curFightState) {
    case CurrentFightState::RunIntoScene:
      RunintoScene();
      return false;
    case CurrentFightState::Waiting:
      if (WaitCallBack) {
        // Called through a copy, because the callback may assign a new WaitCallBack while it is
        // still running.
        WaitingDoSomeThing cb = WaitCallBack;
        cb();
      }
      return false;
    case CurrentFightState::RunNextPos:
      RunToNextPosNew();
      return false;
    case CurrentFightState::MoveToTargetPos:
      MoveToTargetPos();
      return false;
    case CurrentFightState::Fight: {
      bool shown = false;
      StepFight(shown);
      return shown;
    }
    case CurrentFightState::Jump:
      // The restores run while the stage still exists; DestroyFightResource then deletes it and
      // empties the lists that point into it.
      restoreBlack();
      restoreHide();
      DestroyFightResource();
      if (replay_) replay_->JumpFight();
      else SetFightStateEnd();
      return false;
    case CurrentFightState::End:
      if (curFightEnd) {
        // Once the fight is over, an attack still waiting for its turn must not start any more.
        nextRecordInfo.reset();
        return false;
      }
      return CurrentRoundEnd;
    case CurrentFightState::Pause:
    case CurrentFightState::Show:
      return false;
  }
  return false;
}

void FightRenderer::StepFight(bool& shown) {
  if (!showAnim.over) {
    showAnim.Update();
    return;
  }
  // The walk below needs both a finished show and a finished wave; until then, or after the
  // fight's end, there is nothing to do but report.
  if (curFightEnd || !CurRecordTurnEnd) {
    shown = true;
    return;
  }
  // Cleared at once, so the walk is prepared once per wave.
  CurRecordTurnEnd = false;
  // The camera travels with the team.
  if (MainCameraRoot != nullptr && RoleManagerMoveRoot != nullptr)
    MainCameraRoot->transform().SetParent(&RoleManagerMoveRoot->transform());
  SetRoleMoveTarget();
  curFightState = CurrentFightState::RunNextPos;
  curWaitingTime = 0;
  const MapManagerTransInfo trans = MapManager::Instance() != nullptr ? MapManager::Instance()->mapManagerTransInfo
                                                                      : MapManagerTransInfo{};
  if (MultiTeam()) {
    const int win = CheckMyteamWin();
    Log("CheckMyteamWin " + std::to_string(win));
    // Counts down the enemy teams after a win. With 3 left, the first transition is used,
    // enemyIndex becomes 1 and the count 2. With 2 left in FUMO it is the second transition, index
    // 2 and count 1; the other types still use the first transition and index 1 there.
    if (win == 1 && (enemyteamCount() == 3 || enemyteamCount() == 2)) {
      const bool second = enemyteamCount() == 2 && curFightType == FightType::FUMO;
      CheckNextPosInfo(second ? trans._2_TransType2 : trans._1_TransType1);
      enemyIndex = second ? 2 : 1;
      --enemyteamCount();
      FightInfo::ShowFumoTeamInfo();
      // Repeated because enemyIndex has just changed and the target computed above belongs to the
      // old index.
      SetRoleMoveTarget();
    }
  } else if (turn == 2) {
    CheckNextPosInfo(trans._1_TransType1);
  } else if (turn == 3) {
    CheckNextPosInfo(trans._2_TransType2);
  }
  if (areanState && replay_) {
    replay_->InitRage();
    if (curFightType == FightType::FUMO || curFightType == FightType::XIANLU) replay_->UpdateNewTurnInfo();
  }
  ClearAllBuffObj();
  ResetAllHeroMeshAnim();
}

void FightRenderer::SetRoleMoveTarget() {
  MapManager* map = MapManager::Instance();
  if (map == nullptr || map->CameraPosArr.empty()) return;
  // While running in, LocalBorn and the types above 3 keep the target they have.
  if (curFightState == CurrentFightState::RunIntoScene &&
      (runIntoSceneType == RunIntoSceneType::LocalBorn || static_cast<int>(runIntoSceneType) > 3))
    return;
  // The index is held inside the list: with three positions, -1 gives the first and 5 gives the
  // last.
  size_t i = enemyIndex < 0 ? 0 : static_cast<size_t>(enemyIndex);
  if (i >= map->CameraPosArr.size()) i = map->CameraPosArr.size() - 1;
  RoleManagerMoveTarget = map->CameraPosArr[i];
}

bool FightRenderer::FixedUpdate() {
  showAnim.FixedUpdate();
  return true;
}

bool FightRenderer::LateUpdate() {
  showAnim.LateUpdate();
  return true;
}

void FightRenderer::BeginTurn(int turnIndex) {
  FightInfo::SetTurnNum(turnIndex);
  turn = turnIndex;
  // In these types enemyIndex does not follow the turn; StepFight moves it when an enemy team is
  // beaten.
  if (curFightType == FightType::FUMO || curFightType == FightType::KILLSTAR || curFightType == FightType::TEAMTOWER)
    return;
  // Turns count from 1 and positions from 0, so turn 3 uses index 2; ORE stays at the first
  // position.
  enemyIndex = curFightType == FightType::ORE ? 0 : turnIndex - 1;
}

void FightRenderer::SetBeginTurnInfo() {
  if (curFightType == FightType::ORE) enemyIndex = 0;
}

void FightRenderer::BeginRound(std::shared_ptr<fight::RecordRound> round) {
  if (!round) return;
  // The events are copied before playback starts, because playback removes them from the round one
  // by one and the record to send would end up empty.
  if (curSendRecordTurn) {
    auto copy = std::make_shared<fight::RecordRound>();
    copy->attacks = round->attacks;
    curSendRecordTurn->rounds.push_back(copy);
  }
  ++roundsBegun;
  CurrentRoundEnd = false;
  curRound = std::move(round);
  // Points into curRound, which therefore has to hold the round for as long as the list is played.
  currentRecordAttackList = &curRound->attacks;
  if (curFightState == CurrentFightState::Pause) {
    // A round that begins during a pause is held back; SetFightStatePause(false) runs this and
    // plays the first event.
    PauseCallBack = [this] { CheckNextRecordAttack(); };
  } else {
    CheckNextRecordAttack();
  }
}

void FightRenderer::EndRound() {
  restoreBlack();
  restoreHide();
}

void FightRenderer::CheckNextRecordAttack() {
  // During a pause no event is started, and the list is left as it is.
  if (curFightState == CurrentFightState::Pause) return;
  if (currentRecordAttackList != nullptr && !currentRecordAttackList->empty()) {
    // A copy: playback may remove the event from the list while it runs.
    const RecordAttack a = currentRecordAttackList->front();
    PlayCurRecordAttack(a);
  } else if (showAnim.over) {
    // An empty list alone does not end the round: while the last attack is still showing, the flag
    // stays false until its callback comes back here.
    CurrentRoundEnd = true;
  }
}

void FightRenderer::CheckNextRecordAttackCallBack() {
  if (currentRecordAttackList != nullptr && !currentRecordAttackList->empty())
    currentRecordAttackList->erase(currentRecordAttackList->begin());
  CheckNextRecordAttack();
}

// Pause and show share pauseState and saveFightState, so only one of them can be on. A request
// that repeats the current value does nothing, which also means that a pause asked for during the
// show state is ignored and the saved state is not overwritten.
void FightRenderer::SetState(bool state, CurrentFightState to, WaitingDoSomeThing& cb) {
  if (state == pauseState) return;
  pauseState = state;
  if (state) {
    saveFightState = curFightState;
    curFightState = to;
    return;
  }
  // The old state is back before the callback runs, so the callback can set a state of its own, as
  // StartAttack does.
  curFightState = saveFightState;
  if (cb) {
    // Moved out and cleared first, so the callback runs once and may store a successor without
    // losing it.
    WaitingDoSomeThing run = std::move(cb);
    cb = nullptr;
    run();
  }
}

void FightRenderer::SetFightStatePause(bool state) { SetState(state, CurrentFightState::Pause, PauseCallBack); }
void FightRenderer::SetFightShowState(bool state) { SetState(state, CurrentFightState::Show, ShowCallBack); }

void FightRenderer::SetFightStateEnd() {
  restoreBlack();
  restoreHide();
  // The fight may end while running faster or slower, so normal speed is put back here.
  engine::Engine::Current().time().SetTimeScale(1);
  curFightState = CurrentFightState::End;
  curFightEnd = true;
  showAnim.ExitFight();
  if (MapManager* map = MapManager::Instance(); map != nullptr && map->setExScene != nullptr)
    map->setExScene->ResetScene();
  // The bloom post-effect belongs to the fight's look; the camera goes on without it. It is
  // known by its type name: the fight only ever removes it.
  if (engine::Camera* cam = engine::Camera::main()) {
    engine::GameObject& obj = cam->gameObject();
    for (size_t i = 0; i < obj.componentCount(); ++i)
      if (engine::Component* c = obj.GetComponentAt(i); c != nullptr && c->TypeName() == "PostBloom")
        engine::Destroy(c);
  }
}

void FightRenderer::JumpFight() {
  // Only sets the state; the next Update does the clearing away. Fights without areanState cannot
  // be skipped.
  if (areanState) curFightState = CurrentFightState::Jump;
}

// Gives 1 when only our side has somebody standing, 2 when only the other side has, and 0 when
// both or neither do. Null entries count as fallen.
int FightRenderer::CheckMyteamWin() const {
  auto anyAlive = [](const std::vector<ShowActor*>& l) {
    for (const ShowActor* a : l)
      if (a != nullptr && !a->isDie) return true;
    return false;
  };
  const bool mine = anyAlive(attackActors), other = anyAlive(defendActors);
  if (mine && !other) return 1;
  if (!mine && other) return 2;
  return 0;
}

void FightRenderer::ClearAllBuffObj() {
  for (ShowActor* a : attackActors)
    if (a != nullptr) a->ClearAllBuff();
  for (ShowActor* a : defendActors)
    if (a != nullptr) a->ClearAllBuff();
}

void FightRenderer::ResetAllHeroMeshAnim() {
  for (auto& [pos, parts] : allRolemeatAniDic)
    for (auto& part : parts)
      if (part) part->Reset();
  for (auto& [pos, parts] : roleMeshAnimDic)
    for (auto& part : parts)
      if (part) part->Stop();
}

void FightRenderer::DestroyFightResource() {
  // Takes the pointer by reference and nulls it, so a second call finds nothing left to destroy.
  auto destroy = [](engine::GameObject*& g) {
    if (g != nullptr) engine::DestroyImmediate(g);
    g = nullptr;
  };
  // The main camera outlives the rig it hangs in.
  if (engine::Camera* cam = engine::Camera::main(); cam != nullptr && MainCameraRoot != nullptr &&
                                                    cam->transform().IsChildOf(MainCameraRoot->transform()))
    cam->transform().SetParent(nullptr);
  destroy(MainCameraRoot);
  // Only cleared, not destroyed on their own, like the stage pointers further down.
  MainCameraRotate = MainCameraShake = nullptr;
  destroy(RoleManager);
  destroy(HpBarRoot);
  // The effect root hangs under the stage and goes with it; the text root is its own.
  if (engine::GameObject* fonts = fontManager_.Get()) engine::DestroyImmediate(fonts);
  fontManager_ = {};
  RoleManagerMoveRoot = myTeamFrontRoot = myTeamBackRoot = nullptr;
  RoleManagerMoveRootAnimation = nullptr;
  AllHpBarInfoDic.clear();
  allActorDic.clear();
  roleMeshAnimDic.clear();
  allRolemeatAniDic.clear();
  setLayerGameObjectList.clear();
  setActiveGameObjectList.clear();
  updateAnimationTmpidList.clear();
  // The side lists point into the destroyed stage.
  attackActors.clear();
  defendActors.clear();
}

void FightRenderer::StartPveFight(FightType type) {
  curFightType = type;
  HeroRangeFullValue = fight::tables::Global(11008);
  SetZoomValue();
  if (MapManager* map = MapManager::Instance()) runIntoSceneType = map->mapManagerTransInfo._0_runIntoSceneType;
  CurRecordTurnEnd = false;
  curFightEnd = false;
  // No round is running yet, so the first one may begin.
  CurrentRoundEnd = true;
  showAnim.ExitFight();
  // Makes StartAttack show the first attack directly instead of parking it behind a show of the
  // last fight.
  showAnim.over = true;
  curStageIndex = 0;
  turn = 1;
  enemyIndex = 0;
  sendRecordTurn.clear();
  sendSkillRecord.clear();
  curSendRecordTurn.reset();
}

void FightRenderer::InitializePveInfo(std::shared_ptr<fight::RecordTurn> wave) {
  if (!wave) return;
  recordTurn = wave;
  // The record to send is a separate object, so BeginRound can append rounds to it without
  // changing the wave being played.
  auto copy = std::make_shared<fight::RecordTurn>();
  copy->attacker = wave->attacker;
  copy->atkFormation = wave->atkFormation;
  copy->defender = wave->defender;
  copy->defFormation = wave->defFormation;
  copy->rounds = wave->rounds;
  sendRecordTurn.push_back(copy);
  curSendRecordTurn = copy;
  InitRota = SaveCameraRota;
  // The extra scene is switched only on the turn it asks for, compared with the fight manager's
  // turn and not with this class's own.
  if (MapManager* map = MapManager::Instance();
      map != nullptr && map->setExScene != nullptr && map->setExScene->checkturn == fight::FightManager::Instance().Turn())
    map->setExScene->SetScene();
}

// The service keeps no state; these calls go straight to the one FightRenderer.
void FightViewService::SetFightStateEnd() { FightRenderer::Instance().SetFightStateEnd(); }
void FightViewService::SetFightStatePause(bool on) { FightRenderer::Instance().SetFightStatePause(on); }
void FightViewService::SetFightShowState(bool on) { FightRenderer::Instance().SetFightShowState(on); }

}  // namespace fightview
