/*
 * Plays one attack from the attacker's approach to its return, as a small state machine. InitInfo
 * loads the skill and attack type rows, lets GetTarget choose the point to strike and
 * CheckRoleAtkType the movement pattern. Update then moves things per frame through MoveTo,
 * Attack, Wait, MoveBack and End, while FixedUpdate counts keepTimeIndex in fixed steps to time
 * hits, hiding and projectile launches. The two meet in shared flags: StepAttack or the delayed
 * blink starts the count, and ActionEnd or the last landed projectile leads to the end. The
 * caller's callback runs at most once per show, often before the attacker is home; onIdle follows
 * after the end delay.
 */
#include "fight/view/show_anim.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_manager.h"
#include "fight/view/effect_scripts.h"
#include "engine/bones.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/vector_math.h"
#include "fight/fight_tables.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/show_clips.h"

namespace fightview {

namespace {

// The skill types InitInfo has a show for; a row with another type ends its show at once.
enum SkillType { NORMAL = 1, RAGESKILL = 2, JEWELTIAN = 3, FORMATION = 7 };

FightRenderer& FR() { return FightRenderer::Instance(); }
ShowServices& Services() { return FR().services(); }

// A missing entry reads as 0, which HitSchedule takes as no hit.
int At(std::span<const int32_t> v, size_t i) { return i < v.size() ? v[i] : 0; }

// "bruise00" .. "bruise06" for 1 .. 7; any other value is its number, as the enumerator's text.
std::string BattackName(int v) {
  if (v >= 1 && v <= 7) return "bruise0" + std::to_string(v - 1);
  return std::to_string(v);
}

// Keeps empty parts: "12;;5" gives "12", "" and "5", and an empty text gives one empty part.
// ParseInt rejects the empty ones, so the launch loop skips them.
std::vector<std::string> SplitIds(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find(';', from)) != std::string::npos; from = at + 1) out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

// The text must be a number to its very end: "12" passes, "12x" and the empty text fail. On
// failure out is left untouched.
bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (end == nullptr || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// The slot anchor set of a side at a stage index (the last set past the list).
const Anchors6* SlotSet(const std::vector<Anchors6>& sets, int stage) {
  if (sets.empty()) return nullptr;
  // Clamped at both ends: with three sets, stage -1 takes set 0 and stage 5 takes set 2.
  const size_t i = stage < 0 ? 0 : std::min(static_cast<size_t>(stage), sets.size() - 1);
  return &sets[i];
}

engine::Transform* AnchorAt(const std::vector<engine::Transform*>& list, int stage) {
  if (list.empty()) return nullptr;
  const size_t i = stage < 0 ? 0 : std::min(static_cast<size_t>(stage), list.size() - 1);
  return list[i];
}

}  // namespace

engine::GameObject* ShowAnim::AttackerObj() const { return showActor != nullptr ? &showActor->gameObject() : nullptr; }

// Positions are set on the attacker's own object, while turning and scaling go to this model below
// it, so resetting the model's angles does not disturb the path. Null without an actor or a model;
// callers check.
engine::Transform* ShowAnim::Model() const {
  return showActor != nullptr && showActor->ModelParent != nullptr ? &showActor->ModelParent->transform() : nullptr;
}

void ShowAnim::FaceModel(const glm::vec3& point) {
  engine::Transform* m = Model();
  if (m == nullptr) return;
  glm::vec3 p = point;
  p.y = m->position().y;  // turn about the vertical axis only
  // Looking at its own position would give the model no direction to turn to, so it keeps its
  // facing.
  if (!engine::vec::Equal(p, m->position())) m->LookAt(p);
}

void ShowAnim::CallBackOnce() {
  if (!callBack) return;
  // The member is emptied before the call, so a callback that comes back into this object cannot
  // run twice, and one that stores a new callback does not have it wiped afterwards. The explicit
  // null is needed because moving from a function object does not promise to empty it.
  Callback cb = std::move(callBack);
  callBack = nullptr;
  cb();
}

void ShowAnim::EndNow(const std::string& why) {
  FightLog("attack show of skill " + std::to_string(skillId) + " ends at once: " + why);
  startKeepTime = false;
  doFlyObjMove = false;
  // End is set before the callback runs, so that a state the callback sets is not overwritten.
  curActState = ActState::End;
  CallBackOnce();
}

void ShowAnim::InitInfo(int skill, ShowActor* sa, std::vector<ShowActor*> talist, Callback cb) {
  FightRenderer& fr = FR();
  keepTimeIndex = 0;
  startKeepTime = false;
  doFlyObjMove = false;
  crossFadeTime = fr.CrossFadeTime;
  // Stored before the first early exit, so that EndNow can still tell the caller when the skill,
  // the attacker or the row is missing.
  callBack = std::move(cb);
  delayIndex = 0;
  start = true;
  over = false;
  skillId = skill;
  targetActorList = std::move(talist);
  showActor = sa;
  configSkill = fight::tables::Skill(skill);
  targetObj = nullptr;
  targetAcotr = nullptr;
  homePos = sa != nullptr ? sa->transform().position() : glm::vec3(0.0f);
  roleAnim = sa != nullptr ? sa->RoleAni : nullptr;
  if (!configSkill || sa == nullptr) return EndNow(configSkill ? "no attacker" : "no such skill");
  // Attack rows are keyed by the skill's group. A group without a row borrows the default hero's,
  // or row 11 when there is no game manager; if that is missing too, the show ends.
  configAtkTypeModel = fight::tables::Row<DataTables::ConfigAtkTypeModel>(configSkill->group);
  if (!configAtkTypeModel) {
    core::GameManager* gm = core::GameManager::Instance();
    configAtkTypeModel = fight::tables::Row<DataTables::ConfigAtkTypeModel>(gm != nullptr ? gm->defaultHeroAtmID : 11);
  }
  if (!configAtkTypeModel) return EndNow("no attack type row for group " + std::to_string(configSkill->group));
  const auto& row = *configAtkTypeModel;
  ShowServices& sv = Services();
  // Darkening and hiding left by an earlier show are undone before this row's own are applied; the
  // other way round, the new ones would be lost.
  sv.restoreBlack();
  sv.restoreHide();
  if (row.isBlack == 1) sv.SetIsBlack(sa, targetActorList);
  if (row.isHide == 1) sv.SetIsHide(sa, targetActorList);
  // Must come before CheckRoleAtkType, which uses targetObj and moveTargetPos for facing and for
  // the jump speed.
  GetTarget();
  const DataTables::ConfigSkill& cs = *configSkill;
  switch (cs.type) {
    case FORMATION:
      CheckRoleAtkType();
      sv.ShowSkill(*sa, cs.name, cs.icon, cs.type, "");
      break;
    case NORMAL:
    case RAGESKILL:
      CheckRoleAtkType();
      break;
    case JEWELTIAN:
      CheckRoleAtkType();
      sv.ShowSkill(*sa, cs.name, cs.icon, cs.type, "1");
      sv.ShowJewelSkill(sa->TmpID, cs.icon, cs.id, "hunshi");
      if (core::GameManager* gm = core::GameManager::Instance(); gm != nullptr && gm->ShowFightData)
        FightLog("天法宝组id = " + std::to_string(cs.group));
      break;
    default:
      EndNow("skill type " + std::to_string(cs.type) + " has no attack show");
      break;
  }
}

// The first target is the default for both the actor and the point. The row's findTarget may then
// replace them: 3 and 5 change both, while 1, 2, 7 and 8 change only the point. When a lookup
// fails the default stays, and moveTargetPos is worked out last from whatever was chosen.
void ShowAnim::GetTarget() {
  ShowActor* first = targetActorList.empty() ? nullptr : targetActorList.front();
  targetAcotr = first;
  targetObj = first != nullptr && first->ModelParent != nullptr ? &first->ModelParent->transform() : nullptr;
  if (first == nullptr) FightLog("attack show of skill " + std::to_string(skillId) + ": no first target, no target point");
  const auto& row = *configAtkTypeModel;
  MapManager* map = MapManager::Instance();
  const int stage = FR().EnemyIndex();
  auto slotChild = [&](bool otherSide, int tmp) {
    if (map == nullptr || showActor == nullptr || first == nullptr) return;
    // True picks the side opposing the attacker, false the attacker's own side. An enemy attacker
    // with true gives false here and so uses the own side's list.
    const bool enemyList = showActor->isMine == otherSide;  // the list of the other side for an own attacker
    const Anchors6* set = SlotSet(enemyList ? map->EnemyposTransformList : map->MyposTransformList, stage);
    const bool sideIsOther = enemyList;  // positions 6 to 11 stand on the enemy list
    const int lo = sideIsOther ? 6 : 0;
    // The first three positions of a side map to slot 1, the others to slot 4. On the enemy list,
    // where lo is 6, position 7 gives slot 1 and position 10 gives slot 4.
    const size_t slot = (tmp >= lo && tmp <= lo + 2) ? 1 : 4;
    engine::Transform* anchor = set != nullptr ? (*set)[slot] : nullptr;
    if (anchor == nullptr || anchor->childCount() == 0) {
      FightLog("attack show: the map has no slot anchor " + std::to_string(slot) + " child; the first target stays");
      return;
    }
    targetObj = anchor->GetChild(0);
  };
  switch (row.findTarget) {
    case 1:
      slotChild(true, first != nullptr ? first->TmpID : -1);
      break;
    case 2:
      slotChild(false, first != nullptr ? first->TmpID : -1);
      break;
    case 3:
      if (targetActorList.size() >= 2 && first != nullptr && targetActorList[1] != nullptr) {
        ShowActor* second = targetActorList[1];
        ShowActor* pick = first;
        // Among the first two targets the living one wins, and with both alive the lower position.
        // With positions 8 and 6 alive the second is taken. A dead first target yields to the
        // second without a look at the second's state.
        if (first->isDie) pick = second;
        else if (second->isDie) pick = first;
        else pick = second->TmpID < first->TmpID ? second : first;
        targetAcotr = pick;
        targetObj = pick->ModelParent != nullptr ? &pick->ModelParent->transform() : targetObj;
      }
      break;
    case 5:
      if (targetActorList.size() >= 2) {
        const int n = static_cast<int>(targetActorList.size());
        // A random target from the whole list, the dead included; a null entry leaves the first
        // target in place.
        ShowActor* pick = targetActorList[static_cast<size_t>(engine::Engine::Current().random().Range(0, n))];
        if (pick != nullptr) {
          targetAcotr = pick;
          targetObj = pick->ModelParent != nullptr ? &pick->ModelParent->transform() : targetObj;
        }
      }
      break;
    case 7:
    case 8:
      if (map != nullptr && showActor != nullptr) {
        // Value 7 means the front of the side opposing the attacker, 8 the front of its own side,
        // whichever side attacks.
        const bool enemyFront = (row.findTarget == 7) == showActor->isMine;
        if (engine::Transform* a = AnchorAt(enemyFront ? map->EnemyteamFont : map->MyteamFont, stage)) targetObj = a;
        else FightLog("attack show: the map has no team front anchor; the first target stays");
      }
      break;
    default:
      break;
  }
  moveTargetPos = GetTargetPosOffset(targetObj, row.nearAtkPosOffset);
}

// Without a transform the attacker's own position is the base, and without an attacker the origin.
// Offsets are written for an own attacker, so z is mirrored for an enemy one: "0,0,-2" moves an
// own attacker's point by -2 in z and an enemy's by +2.
glm::vec3 ShowAnim::GetTargetPosOffset(const engine::Transform* trans, const std::string& offset) const {
  glm::vec3 p = trans != nullptr ? trans->position() : (showActor != nullptr ? showActor->transform().position() : glm::vec3(0.0f));
  if (offset == "0" || offset == "-1") return p;
  glm::vec3 o = StringToPos(offset);
  if (showActor != nullptr && !showActor->isMine) o.z = -o.z;
  return p + o;
}

glm::vec3 ShowAnim::StringToPos(const std::string& posStr) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = posStr.find(',', from)) != std::string::npos; from = at + 1) parts.push_back(posStr.substr(from, at - from));
  parts.push_back(posStr.substr(from));
  // All or nothing: with fewer than three parts, or one that does not begin with a number, the
  // whole offset is zero. "1,0.5,-2" gives (1, 0.5, -2), and parts after the third are ignored.
  if (parts.size() < 3) return glm::vec3(0.0f);
  glm::vec3 v(0.0f);
  for (int i = 0; i < 3; ++i) {
    char* end = nullptr;
    const float f = std::strtof(parts[static_cast<size_t>(i)].c_str(), &end);
    if (end == parts[static_cast<size_t>(i)].c_str()) return glm::vec3(0.0f);
    v[i] = f;
  }
  return v;
}

// Sets the starting state. NearAtk has to run to its target first, while the other known patterns
// go straight to Attack. The attacker turns to the target only when there is exactly one; against
// a group it keeps its facing.
void ShowAnim::CheckRoleAtkType() {
  curRoleAtkType = static_cast<RoleAtkType>(configAtkTypeModel->atkModel);
  switch (curRoleAtkType) {
    case RoleAtkType::NearAtk:
      curActState = ActState::MoveTo;
      if (targetActorList.size() == 1) FaceModel(targetObj != nullptr ? targetObj->position() : moveTargetPos);
      ActorDoAnim(showActor, ActName(2));
      break;
    case RoleAtkType::NearJumpAtk:
      if (targetActorList.size() == 1) FaceModel(targetObj != nullptr ? targetObj->position() : moveTargetPos);
      // The distance divided by nearJumpAtkTime2 steps of 0.05 seconds. A distance of 6 with a
      // count of 4 gives 6 / 0.2 = 30. Update uses it as a blend rate, not as a plain speed.
      nearJumpMoveSpeed = engine::vec::Distance(showActor->transform().position(), moveTargetPos) /
                          (static_cast<float>(nearJumpAtkTime2) * 0.05f);
      curActState = ActState::Attack;
      nearJumpAtkState = 0;
      doNearJumpAnim = true;
      nearJumpAtkTime = 0;
      break;
    case RoleAtkType::FarAtk:
    case RoleAtkType::FazhenAtk:
    case RoleAtkType::BackAtk:
    case RoleAtkType::JewelAtk:
    case RoleAtkType::SkillZhenfa:
      curActState = ActState::Attack;
      break;
    default:
      // An unknown movement pattern has no action that could end the show.
      EndNow("attack type " + std::to_string(configAtkTypeModel->atkModel) + " is not a movement pattern");
      break;
  }
}

void ShowAnim::ActorDoAnim(ShowActor* sa, const std::string& animName) {
  // A dead actor is left alone, so a run or stand clip cannot replace its death clip.
  if (sa == nullptr || sa->isDie) return;
  PlayClip(sa->RoleAni, animName);
  sa->SwitchRunStand(animName);
}

// Runs for a single frame, since each known pattern sets Wait, and that keeps the clip and the
// effects from being started again. Except for BackAtk, the fixed-step count starts here at 0.
void ShowAnim::StepAttack() {
  const auto& row = *configAtkTypeModel;
  ShowServices& sv = Services();
  sv.SetShowLock(targetActorList, row, showActor, row.isBlack);
  auto attackClip = [&] { DoAnimCrossATM(roleAnim, row.atkAni, ActName(1)); };
  auto effects = [&](engine::Transform* target) { sv.CreateEffectArr(row.atkEffectId, showActor, showActor, row.isBlack, target); };
  auto counting = [&] {
    curActState = ActState::Wait;
    startKeepTime = true;
    keepTimeIndex = 0;
  };
  switch (curRoleAtkType) {
    case RoleAtkType::NearAtk:
      counting(), attackClip(), effects(targetObj);
      break;
    case RoleAtkType::FarAtk:
      if (targetActorList.size() == 1) FaceModel(targetObj != nullptr ? targetObj->position() : moveTargetPos);
      ActorDoAnim(showActor, AtkAnimName(row.atkAni == -1 ? 1 : row.atkAni));
      attackClip(), counting(), effects(targetObj);
      break;
    case RoleAtkType::FazhenAtk:
    case RoleAtkType::JewelAtk:
      attackClip(), effects(targetObj), counting();
      break;
    case RoleAtkType::NearJumpAtk:
      attackClip(), counting(), effects(targetObj);
      break;
    case RoleAtkType::SkillZhenfa:
      effects(targetObj), counting();
      break;
    case RoleAtkType::BackAtk:
      // No count yet: the attacker first waits out beattackDelayTime. Update then puts it at the
      // target and starts the count, so the row's hit steps are measured from the blink.
      attackClip(), effects(nullptr);
      doBeattackDelay = true;
      beattackDelayIndex = 0;
      curActState = ActState::Wait;
      break;
    default:
      break;
  }
}

void ShowAnim::Update() {
  const float dt = engine::Time::Current().deltaTime();
  engine::GameObject* attacker = AttackerObj();
  switch (curActState) {
    case ActState::MoveTo:
      if (attacker == nullptr) break;
      attacker->transform().SetPosition(engine::vec::MoveTowards(attacker->transform().position(), moveTargetPos, roleMoveSpeed * dt));
      // Within 0.1 it snaps to the exact point, and the model's turn is reset before the strike.
      if (engine::vec::Distance(attacker->transform().position(), moveTargetPos) < 0.1f) {
        attacker->transform().SetPosition(moveTargetPos);
        if (engine::Transform* m = Model()) m->SetLocalEulerAngles(glm::vec3(0.0f));
        curActState = ActState::Attack;
      }
      break;
    case ActState::Attack:
      StepAttack();
      break;
    case ActState::MoveBack:
      if (attacker == nullptr) break;
      attacker->transform().SetPosition(engine::vec::MoveTowards(attacker->transform().position(), homePos, roleMoveSpeed * dt));
      if (engine::vec::Distance(attacker->transform().position(), homePos) < 0.3f) {
        attacker->transform().SetPosition(homePos);
        // State, clip and turn are settled before the callback, which may already set up something
        // new. When the last hit has called back, CallBackOnce does nothing here; for a schedule
        // without a final hit this is where the caller is told.
        curActState = ActState::End;
        ActorDoAnim(showActor, ActName(1));
        if (engine::Transform* m = Model()) m->SetLocalEulerAngles(glm::vec3(0.0f));
        CallBackOnce();
      }
      break;
    case ActState::Wait:
      break;
    case ActState::End:
      // Nothing else runs in End; a parked show that starts here steps from the next frame.
      ShowAnimEnd();
      return;
  }
  if (doFlyObjMove) StepFlyObjs(dt);
  if (doNearJumpAnim && nearJumpAtkState == 1 && attacker != nullptr) {
    engine::Transform& t = attacker->transform();
    // Each frame covers a share of what is left, so the glide slows towards the end. At rate 30
    // and a frame of 0.02 seconds that is 0.6 of the rest. The cap at 1 keeps a long frame from
    // overshooting.
    t.SetPosition(engine::vec::Lerp(t.position(), moveTargetPos, std::min(1.0f, nearJumpMoveSpeed * dt)));
    if (engine::vec::Distance(t.position(), moveTargetPos) <= 0.4f) {
      t.SetPosition(moveTargetPos);
      if (engine::Transform* m = Model()) m->SetLocalEulerAngles(glm::vec3(0.0f));
      doNearJumpAnim = false;
      nearJumpAtkState = 0;
    }
  }
  if (doBeattackDelay) {
    beattackDelayIndex += dt;
    if (beattackDelayIndex >= beattackDelayTime) {
      doBeattackDelay = false;
      beattackDelayIndex = 0;
      ShowActor* first = targetActorList.empty() ? nullptr : targetActorList.front();
      const engine::Transform* model = first != nullptr && first->ModelParent != nullptr ? &first->ModelParent->transform() : nullptr;
      // Taken again from the first target's model, whatever point GetTarget had chosen, and at its
      // position now that the delay has passed.
      moveTargetPos = GetTargetPosOffset(model, configAtkTypeModel->nearAtkPosOffset);
      if (attacker != nullptr) attacker->transform().SetPosition(moveTargetPos);
      if (engine::Transform* m = Model()) m->SetLocalEulerAngles(glm::vec3(0, 180, 0));
      startKeepTime = true;
      keepTimeIndex = 0;
    }
  }
}

// Up to three hit steps, where 0 means unused. A hit is the last when no later one is set: with 5,
// 9, 0 step 5 is an ordinary hit and step 9 the last. allLast makes every hit count as last. The
// action ends on the first step from atkAllTime on that has no hit, so an atkAllTime of 9 ends it
// at step 10 here. Hits set later than the end do not come, as ActionEnd stops the count.
void ShowAnim::HitSchedule(int k, bool allLast) {
  const auto& row = *configAtkTypeModel;
  const int b0 = At(row.beAtkTime, 0), b1 = At(row.beAtkTime, 1), b2 = At(row.beAtkTime, 2);
  if (k == b0 && b0 >= 1) DoBeAttackAnim(allLast || (b1 > 0 ? false : b2 < 1));
  else if (k == b1 && b1 >= 1) DoBeAttackAnim(allLast || b2 < 1);
  else if (k == b2 && b2 >= 1) DoBeAttackAnim(true);
  else if (k >= row.atkAllTime) ActionEnd();
}

// Stopping the count matters: otherwise HitSchedule would call ActionEnd again on each further
// step.
void ShowAnim::RunHome() {
  if (engine::Transform* m = Model()) m->SetLocalScale(glm::vec3(1.0f));
  startKeepTime = false;
  curActState = ActState::MoveBack;
  ActorDoAnim(showActor, ActName(2));
}

// The patterns that left their place run home and finish in Update's MoveBack. Those that struck
// from where they stood go to End at once and call back here. FarAtk does not come this way; its
// end hangs on its projectiles.
void ShowAnim::ActionEnd() {
  engine::GameObject* attacker = AttackerObj();
  engine::Transform* m = Model();
  switch (curRoleAtkType) {
    case RoleAtkType::NearAtk:
      if (attacker != nullptr) attacker->SetActive(true);
      FaceModel(homePos);
      RunHome();
      break;
    case RoleAtkType::BackAtk:
      // A hide window with no length would otherwise leave the attacker hidden for good.
      if (attacker != nullptr) attacker->SetActive(true);
      if (m != nullptr) m->SetLocalEulerAngles(glm::vec3(0, 180, 0));
      RunHome();
      break;
    case RoleAtkType::NearJumpAtk:
      doNearJumpAnim = false;
      if (m != nullptr) m->SetLocalEulerAngles(glm::vec3(0, 180, 0));
      RunHome();
      break;
    case RoleAtkType::FazhenAtk:
    case RoleAtkType::JewelAtk:
      if (m != nullptr) m->SetLocalScale(glm::vec3(1.0f)), m->SetLocalEulerAngles(glm::vec3(0.0f));
      startKeepTime = false;
      curActState = ActState::End;
      CallBackOnce();
      break;
    case RoleAtkType::SkillZhenfa:
      startKeepTime = false;
      curActState = ActState::End;
      CallBackOnce();
      break;
    default:
      break;
  }
}

void ShowAnim::FixedUpdate() {
  // The pause after the last projectile has landed. With a count of 10 the show goes to End on the
  // 11th step.
  if (doFlyObjDelay) {
    ++doFlyObjDelayIndex;
    if (doFlyObjDelayIndex > doFlyObjDelayCount) {
      doFlyObjDelay = false;
      doFlyObjDelayIndex = 0;
      curActState = ActState::End;
    }
  }
  if (!startKeepTime || !configAtkTypeModel) return;
  const int k = keepTimeIndex;
  const auto& row = *configAtkTypeModel;
  if (curRoleAtkType == RoleAtkType::NearAtk || curRoleAtkType == RoleAtkType::BackAtk) {
    if (engine::GameObject* attacker = AttackerObj()) {
      // With startHide 4 and lastHide 6 the attacker vanishes at step 4 and is back at step 10.
      if (k == row.startHide) attacker->SetActive(false);
      else if (k == row.startHide + row.lastHide) attacker->SetActive(true);
    }
  }
  if (curRoleAtkType == RoleAtkType::FarAtk) {
    // A launch step below 0 would never come: it launches on the first step.
    if (k == std::max(0, row.createFlyTime)) LaunchFlyObjs();
  } else {
    HitSchedule(k, curRoleAtkType == RoleAtkType::BackAtk);
  }
  // Looked at after HitSchedule, so a jump that ActionEnd has just stopped is not started again.
  // The glide in Update waits until nearJumpAtkTime1 steps have passed.
  if (curRoleAtkType == RoleAtkType::NearJumpAtk && doNearJumpAnim) {
    nearJumpAtkState = nearJumpAtkTime >= nearJumpAtkTime1 ? 1 : 0;
    ++nearJumpAtkTime;
  }
  ++keepTimeIndex;
}

// Called on each frame in End. It adds up frame time until delayCount is reached, then calls
// onIdle; over keeps that to one call until InitInfo clears it.
void ShowAnim::ShowAnimEnd() {
  if (over) return;
  if (delayIndex >= delayCount) {
    over = true;
    if (onIdle) onIdle();
  }
  delayIndex += engine::Time::Current().deltaTime();
}

void ShowAnim::ExitFight() {
  startKeepTime = false;
  keepTimeIndex = 0;
  for (FlyObjInstance& f : flyObjList)
    if (engine::GameObject* g = f.obj.Get()) engine::Destroy(g);
  flyObjList.clear();
  doFlyObjMove = false;
  // A stopped show never reaches into the next one: no callback, countdown, blink or glide.
  callBack = nullptr;
  doFlyObjDelay = false;
  doFlyObjDelayIndex = 0;
  doBeattackDelay = false;
  doNearJumpAnim = false;
  nearJumpAtkState = 0;
}

// Frozen targets are passed over entirely. A reaction clip is played only for targets on the other
// side and when the row names one; targets on the attacker's side get just the effect. The last
// hit blends back to the default clip and calls back, even with no targets in the list.
void ShowAnim::DoBeAttackAnim(bool beattackEnd) {
  const auto& row = *configAtkTypeModel;
  ShowServices& sv = Services();
  const std::string clip = BattackName(row.battackAni);
  for (ShowActor* t : targetActorList) {
    if (t == nullptr || t->isForzen) continue;
    const std::string back = ActName(t->isSwim ? 8 : 1);
    if (row.battackAni != 0 && showActor != nullptr && t->isMine != showActor->isMine) {
      if (t->RoleAni == nullptr) continue;
      t->RoleAni->Stop();
      if (!beattackEnd) PlayClip(t->RoleAni, clip);
      else DoAnimCross(t->RoleAni, clip, back);
      t->PlayDam();
    }
    sv.CreateEffectArr(row.byAtkEffectId, showActor, t, row.isBlack, nullptr);
  }
  if (beattackEnd) CallBackOnce();
}

// One target's reaction when its projectile lands. It does not call back, because others may still
// be in the air; StepFlyObjs does that once all are down.
void ShowAnim::DoBeAttackAnimFlyobj(ShowActor* t) {
  if (t == nullptr || t->isForzen) return;
  const auto& row = *configAtkTypeModel;
  DoAnimCross(t->RoleAni, BattackName(row.battackAni), ActName(1));
  Services().CreateEffectArr(row.byAtkEffectId, showActor, t, row.isBlack, nullptr);
  t->PlayDam();
}

void ShowAnim::LaunchFlyObjs() {
  flyObjList.clear();
  const auto& row = *configAtkTypeModel;
  ShowServices& sv = Services();
  // With nothing to launch the flight ends on the next frame, so the show still ends.
  doFlyObjMove = true;
  if (row.flyEffectId == "-1") return;
  for (ShowActor* t : targetActorList) {
    if (t == nullptr) continue;
    // One projectile for each pairing of target and effect id: "101;102" against three targets
    // makes up to six.
    for (const std::string& part : SplitIds(row.flyEffectId)) {
      int id = 0;
      if (!ParseInt(part, id)) {
        FightLog("projectile effect id '" + part + "' is not a number; skipped");
        continue;
      }
      auto cet = fight::tables::Row<DataTables::ConfigEffectTable>(id);
      if (!cet) {
        FightLog("projectile effect " + part + " has no effect row; skipped");
        continue;
      }
      auto objs = sv.CreateEffect(id, showActor, showActor, row.isBlack == 1, nullptr);
      if (!objs || objs->empty() || objs->front() == nullptr) {
        FightLog("projectile effect " + part + " was not created; skipped");
        continue;
      }
      engine::GameObject* proj = objs->front();
      // Has to come before CreateFlyObj, which measures the flight distance from the projectile's
      // current position.
      sv.setBoneOffset(*proj, row.nearAtkPosOffset, showActor != nullptr && showActor->isMine);
      const engine::RoleBonePos* bones = t->gameObject().GetComponentInChildren<engine::RoleBonePos>(true);
      if (bones == nullptr) {
        FightLog("projectile effect " + part + ": the target on " + std::to_string(t->TmpID) + " has no bones; skipped");
        continue;
      }
      engine::Transform* bone = bones->FindBone(row.battackEffectPos);
      if (bone == nullptr) {
        FightLog("battackEffectPos " + row.battackEffectPos + " = null!");
        continue;
      }
      CreateFlyObj(proj, bone, t, *cet);
      if (!engine::vec::Equal(proj->transform().position(), bone->position())) proj->transform().LookAt(*bone);
    }
  }
}

void ShowAnim::CreateFlyObj(engine::GameObject* flyObj, engine::Transform* targetPosObj, ShowActor* sa,
                            const DataTables::ConfigEffectTable& cet) {
  if (flyObj == nullptr || targetPosObj == nullptr) return;
  FlyObjInstance f;
  f.obj = flyObj;
  // The end point is fixed at launch, so the projectile does not follow a target that moves.
  f.endPos = targetPosObj->position();
  f.targetShowActor = sa;
  // The flight decides when the object goes, so its own timed removal must not cut it short.
  Services().RemoveSelfDestruct(*flyObj);
  // A flight time below one tenth would be an infinite speed: it flies one tenth of a second.
  const float seconds = static_cast<float>(std::max(1, cet.continueTime)) / 10.0f;
  // continueTime is in tenths of a second: 5 over a distance of 4 gives 4 / 0.5 = 8 units per
  // second.
  f.moveSpeed = engine::vec::Distance(flyObj->transform().position(), f.endPos) / seconds;
  flyObjList.push_back(std::move(f));
}

void ShowAnim::StepFlyObjs(float dt) {
  // Assumed true until one projectile is found still flying; an empty list therefore ends the
  // flight at once.
  allFlyObjMoveEnd = true;
  for (FlyObjInstance& f : flyObjList) {
    if (f.moveEnd) continue;
    engine::GameObject* g = f.obj.Get();
    // A projectile destroyed from elsewhere counts as landed, so its target still reacts and the
    // show does not wait for it.
    if (g == nullptr) {
      f.moveEnd = true;
      DoBeAttackAnimFlyobj(f.targetShowActor.Get());
      continue;
    }
    engine::Transform& t = g->transform();
    t.SetPosition(engine::vec::MoveTowards(t.position(), f.endPos, f.moveSpeed * dt));
    if (engine::vec::Distance(t.position(), f.endPos) <= 0.2f) {
      f.moveEnd = true;
      // A RanBullet is told to remove itself, others are destroyed at once. Either way the handle
      // is dropped, so ExitFight leaves it alone.
      if (RanBullet* b = g->GetComponent<RanBullet>()) b->SetDestory(f.moveSpeed);
      else engine::Destroy(g);
      f.obj.Reset();
      DoBeAttackAnimFlyobj(f.targetShowActor.Get());
    } else {
      allFlyObjMoveEnd = false;
    }
  }
  if (!allFlyObjMoveEnd) return;
  // Hands over to FixedUpdate, which counts the pause and then sets End. The caller is told now,
  // before that pause.
  doFlyObjDelay = true;
  doFlyObjMove = false;
  flyObjList.clear();
  if (engine::Transform* m = Model()) m->SetLocalEulerAngles(glm::vec3(0.0f));
  CallBackOnce();
}

}  // namespace fightview
