// The own team's moves on the map: the entrance walk, the transition between waves chosen by the
// map (a clip on the move root, a walk, an elevator ride or no move), the timed arrival, and the
// step each move queues next. Walks and clip waits run on scaled time; the elevator wait on real
// time. Every move ends: a walk without a target arrives at once, the elevator walk gives up
// after 10 s, and a timed move always queues a next step.
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/vector_math.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/show_clips.h"

namespace fightview {

bool FightRenderer::StepWalk(float threshold) {
  if (RoleManagerMoveRoot == nullptr || RoleManagerMoveTarget == nullptr) {
    FightLog("stage move: no move root or target; the move ends at once");
    return true;
  }
  engine::Transform& root = RoleManagerMoveRoot->transform();
  const glm::vec3 target = RoleManagerMoveTarget->position();
  // Arrival is tested on the position before this frame's step.
  if (engine::vec::Distance(root.position(), target) < threshold) {
    root.SetPosition(target);
    return true;
  }
  root.SetPosition(engine::vec::MoveTowards(root.position(), target,
                                            RoleManagerMoveSpeed * engine::Time::Current().deltaTime()));
  return false;
}

void FightRenderer::CheckNextPosInfo(TransType transType) {
  MapManager* map = MapManager::Instance();
  const MapManagerTransInfo info = map != nullptr ? map->mapManagerTransInfo : MapManagerTransInfo{};
  switch (transType) {
    case TransType::PlayAnim: {
      const auto& clip = turn == 2 ? info.TransAnimClip1 : info.TransAnimClip2;
      if (RoleManagerMoveRootAnimation == nullptr && RoleManagerMoveRoot != nullptr)
        RoleManagerMoveRootAnimation = RoleManagerMoveRoot->AddComponent<engine::Animation>();
      if (RoleManagerMoveRootAnimation != nullptr) RoleManagerMoveRootAnimation->RemoveClip("TransAnimClip");
      if (clip && RoleManagerMoveRootAnimation != nullptr) {
        RoleManagerMoveRootAnimation->AddClip(clip, "TransAnimClip");
        RoleManagerMoveRootAnimation->PlayQueued("TransAnimClip");
        waitingTimeCount = clip->length;
        FightLog("stage move: the team plays the map's transition clip '" + clip->name() + "' for wave " +
                 std::to_string(turn));
      }
      break;
    }
    case TransType::NotMove:
      return;
    case TransType::AutoMove:
      curFightState = CurrentFightState::MoveToTargetPos;
      break;
    case TransType::ElevatorMoveBridge:
    case TransType::ElevatorMoveTogether:
      curFightState = CurrentFightState::Waiting;
      curWaitingTime = 0;
      WaitCallBack = [this] { RunToElevator(); };
      if (map != nullptr) RoleManagerMoveTarget = turn == 2 ? map->CameraTransPos1 : map->CameraTransPos2;
      break;
  }
  ActorDoAnim(ActName(2));
}

void FightRenderer::RunintoScene() {
  switch (runIntoSceneType) {
    case RunIntoSceneType::RunIntoScene:
      if (StepWalk(0.2f)) RunIntoSceneArrived();
      break;
    case RunIntoSceneType::LocalBorn:
    case RunIntoSceneType::ElevatorBorn:
    case RunIntoSceneType::RunIntoScenePlayAnim:
      curFightState = CurrentFightState::Waiting;
      break;
  }
}

void FightRenderer::RunToNextPosNew() {
  curWaitingTime += engine::Time::Current().deltaTime();
  if (curWaitingTime < waitingTimeCount) return;
  curWaitingTime = 0;
  ActorDoAnim(ActName(1));
  CurrentRoundEnd = true;
  if (RoleManagerMoveRoot != nullptr && RoleManagerMoveTarget != nullptr)
    RoleManagerMoveRoot->transform().SetPosition(RoleManagerMoveTarget->position());
  if (MainCameraRoot != nullptr) MainCameraRoot->transform().SetParent(nullptr);
  curFightState = CurrentFightState::Waiting;
  switch (CheckMyteamWin()) {
    case 2:
      --mineteamCount();
      WaitCallBack = [this] { CreateRoleMine(); };
      break;
    case 1:
    default:
      // With both sides standing (or neither) the next wave's record still brings the other
      // side: waiting for nothing would stall the fight.
      WaitCallBack = [this] { CreateRoleEnemy(); };
      break;
  }
  if (MultiTeam()) FightInfo::ShowFumoTeamInfo();
}

void FightRenderer::MoveToTargetPos() {
  if (!StepWalk(0.5f)) return;
  if (MainCameraRoot != nullptr) MainCameraRoot->transform().SetParent(nullptr);
  ActorDoAnim(ActName(1));
  CurrentRoundEnd = true;
  curFightState = CurrentFightState::Waiting;
  WaitCallBack = [this] { CreateRoleEnemy(); };
}

void FightRenderer::RunToElevator() {
  curWaitingTime += engine::Time::Current().deltaTime();
  const bool arrived = StepWalk(0.5f);
  if (!arrived && curWaitingTime < 10) return;
  if (RoleManagerMoveRoot != nullptr && RoleManagerMoveTarget != nullptr)
    RoleManagerMoveRoot->transform().SetPosition(RoleManagerMoveTarget->position());
  WaitCallBack = [this] { WaitElevatorMove(); };
  curWaitingTime = 0;
  ActorDoAnim(ActName(1));
  MapManager* map = MapManager::Instance();
  const MapManagerTransInfo info = map != nullptr ? map->mapManagerTransInfo : MapManagerTransInfo{};
  engine::Transform* elevator = turn == 2 ? info.ElevatorObj1 : info.ElevatorObj2;
  const TransType type = turn == 2 ? info._1_TransType1 : info._2_TransType2;
  if (elevator != nullptr) {
    if (auto* anim = elevator->gameObject().GetComponent<engine::Animation>()) anim->Play();
    if (type == TransType::ElevatorMoveTogether && RoleManagerMoveRoot != nullptr)
      RoleManagerMoveRoot->transform().SetParent(elevator);
  } else {
    FightLog("stage move: the map has no elevator for wave " + std::to_string(turn));
  }
  SetRoleMoveTarget();
}

void FightRenderer::WaitElevatorMove() {
  curWaitingTime += engine::Time::Current().unscaledDeltaTime();
  if (curWaitingTime < waitingTimeCount) return;
  if (RoleManagerMoveRoot != nullptr && RoleManager != nullptr)
    RoleManagerMoveRoot->transform().SetParent(&RoleManager->transform());
  curFightState = CurrentFightState::MoveToTargetPos;
  ActorDoAnim(ActName(2));
}

}  // namespace fightview
