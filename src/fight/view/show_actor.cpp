/*
 * Turns the queued fight events of one combatant into what the player sees. FixedUpdate takes an
 * event off RecordAttack and hands it to PlayRecordAttack, which asks FightRenderer's services for
 * floating numbers and bar changes and starts DoHeroDie when an HP event leaves nothing. Death is
 * held in isDie, doHeroHide and heroHideTimeIndex: FixedUpdate counts the steps and hides the
 * body, and a later HP event with a final value above zero undoes it. TmpID ties the actor to its
 * bar and buff icons.
 */
#include "fight/view/show_actor.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/renderers.h"
#include "records/fight_types.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/find_atk_actor.h"
#include "fight/view/show_clips.h"
#include "resources/texture_factory.h"

namespace fightview {

void ShowActor::Describe(engine::Fields& f) {
  f.Name("ShowActor").Handles(ModelParent, RoleAni, hpBarTransform, shadowObj, runStandFX, changeface, damPlay);
  if (f.copying()) buffManager.reset();  // the original's manager drives the original's buffs
}

using fight::RecordType;

namespace {

// RecordAtkState of an ATKSTATE event.
enum RecordAtkState { MISS = 0, BLOCK = 1, NODAM = 2, NOCONTROL_TYPE = 3, SHIELD = 4 };

ShowServices& Services() { return FightRenderer::Instance().services(); }

// Keeps the low 32 bits, going through unsigned types so the cut is plain modular arithmetic.
// Values within int range come out unchanged; 4294967301, which is 2^32 + 5, comes out as 5.
int32_t Low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

}  // namespace

void ShowActor::Start() {
  // A manager that is already there is kept. A copied actor arrives without one, because Describe
  // drops it, and gets its own here, bound to itself.
  if (!buffManager) buffManager = std::make_shared<BuffManager>(this);
}

void ShowActor::FixedUpdate() {
  if (!RecordAttack.empty()) {
    // With addTime at 0 the event shows at once and the counter goes to 5; five steps bring it
    // back to 0 and the sixth shows the next event.
    if (addTime < 1) {
      addTime = 5;
      const fight::RecordAttack ra = RecordAttack.front();
      RecordAttack.erase(RecordAttack.begin());
      PlayRecordAttack(ra);
    } else {
      --addTime;
    }
  }
  if (doHeroHide) {
    // DoHeroDie sets the index to 0 and each step adds one, so with a count of 30 the test first
    // holds when the index is 31.
    if (heroHideTimeIndex > heroHideTimeCount_) {
      if (ModelParent != nullptr) ModelParent->SetActive(false);
      if (shadowObj != nullptr) shadowObj->SetActive(false);
      doHeroHide = false;
      heroHideTimeIndex = 0;
      ClearAllBuff();
    }
    ++heroHideTimeIndex;
  }
}

void ShowActor::PlayRecordAttack(const fight::RecordAttack& ra) {
  // The event's position becomes the actor's own; the bar, death and buff icon calls read it from
  // TmpID afterwards.
  TmpID = ra.position;
  const auto type = static_cast<RecordType>(ra.type);
  ShowServices& sv = Services();
  bool hpOutcome = false;
  switch (type) {
    case RecordType::ADD_BUFF:
      sv.AddSubBuff(hpBarTransform, Low32(ra.delta), true);
      break;
    case RecordType::HP_CHANGE:
      sv.AddDamFont(Low32(ra.delta), isMine, &transform(), AtkShowType::baseAtk);
      hpOutcome = true;
      break;
    case RecordType::HP_CRICHANGE:
      sv.AddDamFont(Low32(ra.delta), isMine, &transform(), AtkShowType::baojiAtk);
      if (core::GameManager* gm = core::GameManager::Instance(); gm != nullptr && gm->ShowFightData)
        FightLog("暴击血量变化:" + std::to_string(ra.delta) + ". 最终值为" + std::to_string(ra.last));
      hpOutcome = true;
      break;
    case RecordType::ATKSTATE:
      switch (ra.delta) {
        case MISS:
          DoCurDefaultAnim();
          if (ModelParent != nullptr) PlayClip(ModelParent->GetComponent<engine::Animation>(), "heroMove");
          sv.AddDamFont(0, isMine, &transform(), AtkShowType::shanbi);
          break;
        case BLOCK:
          DoCurDefaultAnim();
          sv.AddDamFont(0, isMine, &transform(), AtkShowType::gedang);
          break;
        case NODAM:
          DoCurDefaultAnim();
          sv.AddDamFont(0, isMine, &transform(), AtkShowType::nodam);
          break;
        case NOCONTROL_TYPE:
          DoCurDefaultAnim();
          sv.AddDamFont(0, isMine, &transform(), AtkShowType::nocontrol);
          break;
        case SHIELD:
          sv.AddDamFont(0, isMine, &transform(), AtkShowType::shield);
          break;
        default:
          break;
      }
      break;
    default:  // a queued rage change shows nothing but keeps its place in the pace
      break;
  }
  // Past this point the final HP in ra.last decides between death, revival and a plain bar update;
  // the other event types are done.
  if (!hpOutcome) return;
  if (ra.last <= 0) {
    DoHeroDie();
    return;
  }
  if (ModelParent != nullptr && !ModelParent->activeSelf()) {
    ModelParent->SetActive(true);
    if (shadowObj != nullptr) shadowObj->SetActive(true);
  }
  // Revival. doHeroHide has to be cleared as well, or a countdown still running would hide the
  // living body some steps later.
  if (isDie) {
    isDie = false;
    doHeroHide = false;
    sv.SetBarActive(TmpID, true);
    sv.ResetRoleMetaAnimOnly(*this);
    DoAnimCross(RoleAni, 0, 1);
  }
  if (!isDie) sv.UpdateHp(TmpID, ra.delta, ra.last);
}

void ShowActor::DoHeroDie() {
  // Another lethal event on a dead actor changes nothing, so it cannot restart the countdown or
  // repeat the defeat effect.
  if (isDie) return;
  isDie = true;
  ShowServices& sv = Services();
  sv.SetBarActive(TmpID, false);
  sv.CreateDefeatHeroEffect(*this);
  doHeroHide = true;
  heroHideTimeIndex = 0;
  if (RoleAni != nullptr && RoleAni->HasClip("die00"))
    RoleAni->CrossFade("die00", FightRenderer::Instance().CrossFadeTime);
  else
    FightLog("clip 'die00' skipped: not on the model of position " + std::to_string(TmpID));
}

void ShowActor::DoCurDefaultAnim() {
  if (RoleAni == nullptr) return;
  RoleAni->Stop();
  // A frozen actor stays stopped, with no default clip started.
  if (isForzen) return;
  PlayClip(RoleAni, isSwim ? "stun" : "stand");
}

void ShowActor::SetBuff(bool add, int /*configBuffID*/, const DataTables::ConfigBuff& configBuff) {
  ShowServices& sv = Services();
  const int effect = configBuff.effect;
  const int icon = configBuff.icon;
  if (add) {
    if (effect != -1) {
      sv.addBuff(*this, effect, gameObject().layer() == static_cast<int>(engine::Layer::SKILLBLACK));
      // One entry per add, duplicates included. A removal erases a single entry, so an effect
      // added twice is still listed after one removal.
      buffIDList.push_back(effect);
    }
    // Effect and icon are independent: a row may have either alone. An icon of -1 or 0 counts as
    // none, an effect only at -1.
    if (icon != -1 && icon != 0) sv.setBuff(TmpID, true, effect, icon);
    return;
  }
  if (effect != -1) {
    sv.subBuff(*this, effect);
    if (auto it = std::find(buffIDList.begin(), buffIDList.end(), effect); it != buffIDList.end()) buffIDList.erase(it);
  }
  if (icon != -1 && icon != 0) sv.setBuff(TmpID, false, effect, icon);
}

void ShowActor::ClearAllBuff() {
  ShowServices& sv = Services();
  sv.ClearBuff(*this);
  sv.ClearBuffSpr(TmpID);
}

void ShowActor::Reset() {
  if (ModelParent == nullptr) return;
  ModelParent->transform().SetLocalScale(glm::vec3(1.0f));
  ModelParent->transform().SetLocalPosition(glm::vec3(0.0f));
  for (auto* r : ModelParent->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) r->rendererEnabled = true;
}

void ShowActor::SetAnimation() {
  if (RoleAni == nullptr) return;
  static const char* const kShared[] = {"bruise00", "bruise01", "bruise02", "bruise03", "bruise04", "bruise05",
                                        "bruise06", "special01", "stun",     "shiver",   "lvlup"};
  const resources::TextureFactory& tex = resources::TextureFactory::Instance();
  for (const char* name : kShared)
    if (auto clip = tex.GetAnimationClip(name)) RoleAni->AddClip(clip, name);
}

void ShowActor::FindChangeFace() {
  changeface = engine::Handle<ChangeFace>(gameObject().GetComponentInChildren<ChangeFace>(true));
  damPlay = engine::Handle<DamPlay>(gameObject().GetComponentInChildren<DamPlay>(true));
}

void ShowActor::ChangeRoleFace(int type, int time) {
  if (ChangeFace* face = changeface.Get()) face->ChangeRoleFace(type, time);
}

void ShowActor::PlayDam() { Services().PlayDam(*this); }

void ShowActor::SwitchRunStand(const std::string& animName) {
  RunStandFX* fx = runStandFX.Get();
  if (fx == nullptr) return;
  if (animName == ActName(2)) fx->DoMove(true);
  else if (animName == ActName(1)) fx->DoMove(false);
}

void ShowActor::PlayAnim(const std::string& name) {
  if (RoleAni == nullptr) return;
  if (name.empty()) RoleAni->Stop();
  else PlayClip(RoleAni, name);
}

}  // namespace fightview
