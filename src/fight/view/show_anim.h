// One attack on the fight stage: the attacker runs, jumps, blinks or stays, plays its attack
// clip, strikes its targets on the attack type's hit steps or through projectiles, and comes
// back; the completion callback lets playback go on while the show closes.
//
// What ends a show (and so what keeps a fight from stalling): every movement pattern reaches End
// through a bounded path: a step counter that always reaches `atkAllTime` (the counted patterns),
// the arrival of every projectile (each flies for its effect's continueTime, and a projectile
// that cannot be launched never enters the flight), or the run home at a fixed speed. Rows that
// would leave a show with nothing to end it (no projectiles for a ranged attack, an unknown
// movement pattern) end it at once with the callback, and say so in the fight log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "config/rows/skill_tables.h"
#include "engine/animation.h"
#include "fight/view/fly_obj.h"
#include "fight/view/show_actor.h"

namespace fightview {

enum class RoleAtkType : int {
  NearAtk = 0, FarAtk = 1, FazhenAtk = 2, NearJumpAtk = 3, BackAtk = 4, JewelAtk = 5, SkillZhenfa = 6, NONE = 100,
};

class ShowAnim {
 public:
  using CheckNextRecordAttackDelegeta = std::function<void()>;
  using Callback = CheckNextRecordAttackDelegeta;
  enum class ActState : int { MoveTo = 0, Attack = 1, MoveBack = 2, Wait = 3, End = 4 };

  bool start = false;
  bool over = true;
  bool doFlyObjMove = false;
  bool allFlyObjMoveEnd = false;
  bool doBeattackDelay = false;
  bool doFlyObjDelay = false;
  int doFlyObjDelayIndex = 0;
  int doFlyObjDelayCount = 5;
  float beattackDelayTime = 1;
  float beattackDelayIndex = 0;
  int nearJumpAtkState = 0;
  bool doNearJumpAnim = false;
  int nearJumpAtkTime = 0;
  int nearJumpAtkTime1 = 8;
  int nearJumpAtkTime2 = 18;
  float nearJumpMoveSpeed = 1;
  float roleMoveSpeed = 50;
  float crossFadeTime = 0.2f;
  ActState curActState = ActState::Wait;
  RoleAtkType curRoleAtkType = RoleAtkType::NONE;
  float delayIndex = 0;
  float delayCount = 0.5f;
  engine::Animation* roleAnim = nullptr;
  glm::vec3 homePos{0.0f};
  glm::vec3 moveTargetPos{0.0f};
  engine::Transform* targetObj = nullptr;
  std::shared_ptr<const DataTables::ConfigAtkTypeModel> configAtkTypeModel;
  std::shared_ptr<const DataTables::ConfigSkill> configSkill;
  ShowActor* showActor = nullptr;
  ShowActor* targetAcotr = nullptr;
  std::vector<ShowActor*> targetActorList;
  std::vector<FlyObjInstance> flyObjList;
  bool startKeepTime = false;
  int keepTimeIndex = 0;
  Callback callBack;
  int skillId = 0;  // the skill of the show last started
  std::function<void()> onIdle;  // the director starts a parked attack here

  // Starts a show for the skill row `skill` (a missing row ends it at once).
  void InitInfo(int skill, ShowActor* sa, std::vector<ShowActor*> talist, Callback cb);
  void Update();
  void FixedUpdate();
  void LateUpdate() {}
  void ExitFight();
  void ActorDoAnim(ShowActor* sa, const std::string& animName);
  void GetTarget();
  void CheckRoleAtkType();
  void ShowAnimEnd();
  glm::vec3 GetTargetPosOffset(const engine::Transform* trans, const std::string& offset) const;
  static glm::vec3 StringToPos(const std::string& posStr);
  void TurnEular(const glm::vec3&) {}

  // Hits and projectiles.
  void DoBeAttackAnim(bool beattackEnd);
  void DoBeAttackAnimFlyobj(ShowActor* targetShowActor);
  void CreateFlyObj(engine::GameObject* flyObj, engine::Transform* targetPosObj, ShowActor* sa,
                    const DataTables::ConfigEffectTable& cet);

 private:
  void StepAttack();
  void StepFlyObjs(float dt);
  void LaunchFlyObjs();
  void HitSchedule(int k, bool allLast);
  void ActionEnd();
  void RunHome();
  void CallBackOnce();
  void EndNow(const std::string& why);
  engine::GameObject* AttackerObj() const;
  engine::Transform* Model() const;
  void FaceModel(const glm::vec3& point);
};

}  // namespace fightview
