#include "fight/view/fight_renderer.h"

#include <cstdlib>

#include "core/game_manager.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "engine/time.h"
#include "fight/fight_tables.h"
#include "fight/fight_types.h"
#include "fight/view/find_atk_actor.h"
#include "fight/view/show_clips.h"

namespace fightview {

using data::FightType;
using fight::RecordAttack;
using fight::RecordType;

FightRenderer& FightRenderer::Instance() { return engine::SingleInstance<FightRenderer>::Get(); }

namespace {

// The shows' services on the director's own effects, texts, greying and bars.
class DirectorShowServices : public ShowServices {
 public:
  void restoreBlack() override { FR().restoreBlack(); }
  void restoreHide() override { FR().restoreHide(); }
  void SetIsBlack(ShowActor* sa, const std::vector<ShowActor*>& d) override { FR().SetIsBlack(sa, d); }
  void SetIsHide(ShowActor* sa, const std::vector<ShowActor*>& d) override { FR().SetIsHide(sa, d); }
  std::optional<std::vector<engine::GameObject*>> CreateEffect(int id, ShowActor* sa, ShowActor* atk, bool black,
                                                               engine::Transform* target) override {
    return FR().CreateEffect(id, sa, atk, black, target);
  }
  void CreateEffectArr(const std::string& ids, ShowActor* atk, ShowActor* sa, int black, engine::Transform* t) override {
    FR().CreateEffectArr(ids, atk, sa, black, t);
  }
  void SetShowLock(const std::vector<ShowActor*>& d, const DataTables::ConfigAtkTypeModel& atm, ShowActor* atk,
                   int black) override {
    FR().SetShowLock(d, atm, atk, black);
  }
  void CreateDefeatHeroEffect(ShowActor& sa) override { FR().CreateDefeatHeroEffect(&sa); }
  void ResetRoleMetaAnimOnly(ShowActor& sa) override { FR().ResetRoleMetaAnimOnly(&sa); }
  void setBoneOffset(engine::GameObject& obj, const std::string& offset, bool isMine) override {
    FR().setBoneOffset(&obj, offset, isMine);
  }
  void RemoveSelfDestruct(engine::GameObject& obj) override {
    if (FXResDestroy* d = obj.GetComponentInChildren<FXResDestroy>(true)) engine::DestroyImmediate(d);
  }
  void AddDamFont(int v, bool isMine, engine::Transform* t, AtkShowType ast) override { FR().AddDamFont(v, isMine, t, ast); }
  void AddSubBuff(engine::Transform* t, int buffID, bool add) override { FR().AddSubBuff(t, buffID, add); }
  void ShowJewelSkill(int tmpId, const std::string& icon, int id, const std::string& bg) override {
    if (HpBarManager* b = Bar(tmpId)) b->ShowJewelSkill(icon, id, bg);
  }
  void UpdateHp(int tmpId, int64_t delta, int64_t last) override {
    if (HpBarManager* b = Bar(tmpId)) b->UpdateHp(delta, last);
  }
  void SetBarActive(int tmpId, bool active) override {
    if (HpBarManager* b = Bar(tmpId)) b->gameObject().SetActive(active);
  }
  void setBuff(int tmpId, bool add, int effect, int icon) override {
    if (HpBarManager* b = Bar(tmpId)) b->setBuff(add, effect, icon);
  }
  void ClearBuffSpr(int tmpId) override {
    if (HpBarManager* b = Bar(tmpId)) b->ClearBuffSpr();
  }
  void addBuff(ShowActor& sa, int buffid, bool black) override { Buffs(sa).addBuff(buffid, &sa, black); }
  void subBuff(ShowActor& sa, int buffid) override { Buffs(sa).subBuff(buffid); }
  void ClearBuff(ShowActor& sa) override { Buffs(sa).ClearBuff(); }
  void PlayDam(ShowActor& sa) override {
    if (DamPlay* d = sa.gameObject().GetComponentInChildren<DamPlay>(true)) d->PlayDam();
  }
  engine::Transform* AttackAnchor(engine::GameObject& effect) override {
    FindAtkActor* f = effect.GetComponentInChildren<FindAtkActor>(true);
    engine::GameObject* a = f != nullptr ? f->atkFromObj.Get() : nullptr;
    return a != nullptr ? &a->transform() : nullptr;
  }
  ShowActor* AttackActorOf(engine::GameObject& effect) override {
    FindAtkActor* f = effect.GetComponentInChildren<FindAtkActor>(true);
    return f != nullptr ? f->AtkActorObj.Get() : nullptr;
  }
  ShowActor* TargetActorOf(engine::GameObject& effect) override {
    FindAtkActor* f = effect.GetComponentInChildren<FindAtkActor>(true);
    return f != nullptr ? f->ShowActorObj.Get() : nullptr;
  }

 private:
  static FightRenderer& FR() { return FightRenderer::Instance(); }
  static HpBarManager* Bar(int tmpId) {
    auto& bars = FR().AllHpBarInfoDic;
    auto it = bars.find(tmpId);
    return it == bars.end() ? nullptr : it->second.Get();
  }
  static BuffManager& Buffs(ShowActor& sa) {
    if (!sa.buffManager) sa.buffManager = std::make_shared<BuffManager>(&sa);
    return *sa.buffManager;
  }
};

}  // namespace

FightRenderer::FightRenderer() {
  showAnim.onIdle = [this] { StartParked(); };
}

ShowServices& FightRenderer::services() {
  if (!showServices) showServices = std::make_unique<DirectorShowServices>();
  return *showServices;
}

void FightRenderer::Log(const std::string& line) const { FightLog(line); }

bool FightRenderer::MultiTeam() const {
  return curFightType == FightType::FUMO || curFightType == FightType::XIANLU ||
         curFightType == FightType::KILLSTAR || curFightType == FightType::TEAMTOWER;
}

bool FightRenderer::Update() {
  switch (curFightState) {
    case CurrentFightState::RunIntoScene:
      RunintoScene();
      return false;
    case CurrentFightState::Waiting:
      if (WaitCallBack) {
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
      DestroyFightResource();
      if (hooks.arenaJumpFight) hooks.arenaJumpFight();
      else SetFightStateEnd();
      return false;
    case CurrentFightState::End:
      if (curFightEnd) {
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
  if (curFightEnd || !CurRecordTurnEnd) {
    shown = true;
    return;
  }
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
    if (win == 1 && (enemyteamCount == 3 || enemyteamCount == 2)) {
      const bool second = enemyteamCount == 2 && curFightType == FightType::FUMO;
      CheckNextPosInfo(second ? trans._2_TransType2 : trans._1_TransType1);
      enemyIndex = second ? 2 : 1;
      --enemyteamCount;
      if (hooks.showFumoTeamInfo) hooks.showFumoTeamInfo();
      SetRoleMoveTarget();
    }
  } else if (turn == 2) {
    CheckNextPosInfo(trans._1_TransType1);
  } else if (turn == 3) {
    CheckNextPosInfo(trans._2_TransType2);
  }
  if (areanState) {
    if (hooks.arenaInitRage) hooks.arenaInitRage();
    if ((curFightType == FightType::FUMO || curFightType == FightType::XIANLU) && hooks.arenaUpdateNewTurnInfo)
      hooks.arenaUpdateNewTurnInfo();
  }
  ClearAllBuffObj();
}

void FightRenderer::SetRoleMoveTarget() {
  MapManager* map = MapManager::Instance();
  if (map == nullptr || map->CameraPosArr.empty()) return;
  if (curFightState == CurrentFightState::RunIntoScene &&
      (runIntoSceneType == RunIntoSceneType::LocalBorn || static_cast<int>(runIntoSceneType) > 3))
    return;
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
  if (hooks.setTurnNum) hooks.setTurnNum(turnIndex);
  turn = turnIndex;
  if (curFightType == FightType::FUMO || curFightType == FightType::KILLSTAR || curFightType == FightType::TEAMTOWER)
    return;
  enemyIndex = curFightType == FightType::ORE ? 0 : turnIndex - 1;
}

void FightRenderer::SetBeginTurnInfo() {
  if (curFightType == FightType::ORE) enemyIndex = 0;
}

void FightRenderer::BeginRound(std::shared_ptr<fight::RecordRound> round) {
  if (!round) return;
  if (curSendRecordTurn) {
    auto copy = std::make_shared<fight::RecordRound>();
    copy->attacks = round->attacks;
    curSendRecordTurn->rounds.push_back(copy);
  }
  CurrentRoundEnd = false;
  curRound = std::move(round);
  currentRecordAttackList = &curRound->attacks;
  if (curFightState == CurrentFightState::Pause) {
    PauseCallBack = [this] { CheckNextRecordAttack(); };
  } else {
    CheckNextRecordAttack();
  }
}

void FightRenderer::CheckNextRecordAttack() {
  if (curFightState == CurrentFightState::Pause) return;
  if (currentRecordAttackList != nullptr && !currentRecordAttackList->empty()) {
    // Keep the event alive: playback may remove it from the list while it runs.
    std::shared_ptr<RecordAttack> a = currentRecordAttackList->front();
    if (a) PlayCurRecordAttack(*a);
    else CheckNextRecordAttackCallBack();
  } else if (showAnim.over) {
    CurrentRoundEnd = true;
  }
}

void FightRenderer::CheckNextRecordAttackCallBack() {
  if (currentRecordAttackList != nullptr && !currentRecordAttackList->empty())
    currentRecordAttackList->erase(currentRecordAttackList->begin());
  CheckNextRecordAttack();
}

void FightRenderer::SetState(bool state, CurrentFightState to, WaitingDoSomeThing& cb) {
  if (state == pauseState) return;
  pauseState = state;
  if (state) {
    saveFightState = curFightState;
    curFightState = to;
    return;
  }
  curFightState = saveFightState;
  if (cb) {
    WaitingDoSomeThing run = std::move(cb);
    cb = nullptr;
    run();
  }
}

void FightRenderer::SetFightStatePause(bool state) { SetState(state, CurrentFightState::Pause, PauseCallBack); }
void FightRenderer::SetFightShowState(bool state) { SetState(state, CurrentFightState::Show, ShowCallBack); }

void FightRenderer::SetFightStateEnd() {
  engine::Engine::Current().time().SetTimeScale(1);
  curFightState = CurrentFightState::End;
  curFightEnd = true;
  showAnim.ExitFight();
  if (MapManager* map = MapManager::Instance(); map != nullptr && map->setExScene != nullptr)
    map->setExScene->ResetScene();
}

void FightRenderer::JumpFight() {
  if (areanState) curFightState = CurrentFightState::Jump;
}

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

void FightRenderer::DestroyFightResource() {
  auto destroy = [](engine::GameObject*& g) {
    if (g != nullptr) engine::DestroyImmediate(g);
    g = nullptr;
  };
  // The main camera outlives the rig it hangs in.
  if (engine::Camera* cam = engine::Camera::main(); cam != nullptr && MainCameraRoot != nullptr &&
                                                    cam->transform().IsChildOf(MainCameraRoot->transform()))
    cam->transform().SetParent(nullptr);
  destroy(MainCameraRoot);
  MainCameraRotate = MainCameraShake = nullptr;
  destroy(RoleManager);
  destroy(HpBarRoot);
  RoleManagerMoveRoot = myTeamFrontRoot = myTeamBackRoot = nullptr;
  AllHpBarInfoDic.clear();
  allActorDic.clear();
  // The side lists point into the destroyed stage.
  attackActors.clear();
  defendActors.clear();
}

void FightRenderer::StartPveFight(FightType type) {
  curFightType = type;
  HeroRangeFullValue = fight::tables::Global(11008);
  if (MapManager* map = MapManager::Instance()) runIntoSceneType = map->mapManagerTransInfo._0_runIntoSceneType;
  CurRecordTurnEnd = false;
  curFightEnd = false;
  CurrentRoundEnd = true;
  showAnim.ExitFight();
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
  auto copy = std::make_shared<fight::RecordTurn>();
  copy->attacker = wave->attacker;
  copy->atkFormation = wave->atkFormation;
  copy->defender = wave->defender;
  copy->defFormation = wave->defFormation;
  copy->rounds = wave->rounds;
  sendRecordTurn.push_back(copy);
  curSendRecordTurn = copy;
  InitRota = SaveCameraRota;
}

void FightRenderer::UseSkill(int skillId, bool isMine) {
  engine::Time& t = engine::Engine::Current().time();
  fightTimeScale = t.timeScale();
  t.SetTimeScale(1);
  SetFightShowState(true);
  if (hooks.openBanner) hooks.openBanner("UseSkillUI", "ShowSkillUse", skillId, isMine);
}

void FightRenderer::ShowBoss(int showId) {
  engine::Time& t = engine::Engine::Current().time();
  fightTimeScale = t.timeScale();
  t.SetTimeScale(1);
  SetFightShowState(true);
  if (hooks.openBanner) hooks.openBanner("ShowBossUI", "ShowBoss", showId, false);
}

void FightRenderer::UseSkillOver() {
  engine::Engine::Current().time().SetTimeScale(fightTimeScale);
  SetFightShowState(false);
}

}  // namespace fightview
