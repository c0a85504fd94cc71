/*
 * Passes on what the attack shows ask for: effects, greying and floating texts go to the
 * FightRenderer instance, bar requests to the HpBarManager listed under the combatant's position,
 * and anchor or actor queries to the FindAtkActor found below the effect object. Bars and finders
 * are looked up again on every call, and a missing one makes the request do nothing or return
 * null. The only state kept here is buffs_, which Buffs() ties to the combatant now standing at
 * each position.
 */
#include "fight/view/fight_show_services.h"

#include "core/common_fun_manager.h"
#include "fight/view/effect_scripts.h"
#include "fight/view/find_atk_actor.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_renderer.h"

namespace fightview {

namespace {

FightRenderer& fr() { return FightRenderer::Instance(); }

// Null both for a position with no entry and for a handle that yields no bar, so callers need one
// test. Using find() instead of operator[] keeps a lookup from adding an empty entry to the
// director's map.
HpBarManager* Bar(int tmpId) {
  auto& bars = fr().AllHpBarInfoDic;
  auto it = bars.find(tmpId);
  return it == bars.end() ? nullptr : it->second.Get();
}

FindAtkActor* Finder(engine::GameObject& effect) { return effect.GetComponentInChildren<FindAtkActor>(true); }

}  // namespace

void FightShowServices::restoreBlack() { fr().restoreBlack(); }
void FightShowServices::restoreHide() { fr().restoreHide(); }
void FightShowServices::SetIsBlack(ShowActor* sa, const std::vector<ShowActor*>& d) { fr().SetIsBlack(sa, d); }
void FightShowServices::SetIsHide(ShowActor* sa, const std::vector<ShowActor*>& d) { fr().SetIsHide(sa, d); }

std::optional<std::vector<engine::GameObject*>> FightShowServices::CreateEffect(int effectid, ShowActor* showActor,
                                                                                ShowActor* atkActor, bool isblack,
                                                                                engine::Transform* targetTransform) {
  return fr().CreateEffect(effectid, showActor, atkActor, isblack, targetTransform);
}

// The attacker comes before the shown combatant here, the reverse of CreateEffect. Both are
// ShowActor*, so swapped arguments would still compile.
void FightShowServices::CreateEffectArr(const std::string& effectStr, ShowActor* atkActor, ShowActor* showActor,
                                        int isblack, engine::Transform* targetTransform) {
  fr().CreateEffectArr(effectStr, atkActor, showActor, isblack, targetTransform);
}

void FightShowServices::SetShowLock(const std::vector<ShowActor*>& defendActor, const DataTables::ConfigAtkTypeModel& atm,
                                    ShowActor* atkActor, int isBlack) {
  fr().SetShowLock(defendActor, atm, atkActor, isBlack);
}

// The interface takes a reference where the director takes a pointer, so the pointer passed from
// here is never null.
void FightShowServices::CreateDefeatHeroEffect(ShowActor& showActor) { fr().CreateDefeatHeroEffect(&showActor); }
void FightShowServices::ResetRoleMetaAnimOnly(ShowActor& showActor) { fr().ResetRoleMetaAnimOnly(&showActor); }

void FightShowServices::setBoneOffset(engine::GameObject& obj, const std::string& boneOffsetStr, bool isMine) {
  fr().setBoneOffset(&obj, boneOffsetStr, isMine);
}

void FightShowServices::RemoveSelfDestruct(engine::GameObject& obj) {
  if (FXResDestroy* timer = obj.GetComponentInChildren<FXResDestroy>(true)) engine::DestroyImmediate(timer);
}

void FightShowServices::AddDamFont(int deltaValue, bool isMine, engine::Transform* target, AtkShowType ast) {
  fr().AddDamFont(deltaValue, isMine, target, ast);
}

void FightShowServices::AddSubBuff(engine::Transform* target, int buffID, bool addbuf) {
  fr().AddSubBuff(target, buffID, addbuf);
}

void FightShowServices::ShowJewelSkill(int tmpId, const std::string& icon, int id, const std::string& bg) {
  if (HpBarManager* b = Bar(tmpId)) b->ShowJewelSkill(icon, id, bg);
}

void FightShowServices::UpdateHp(int tmpId, int64_t delta, int64_t last) {
  if (HpBarManager* b = Bar(tmpId)) b->UpdateHp(delta, last);
}

void FightShowServices::SetBarActive(int tmpId, bool active) {
  if (HpBarManager* b = Bar(tmpId)) b->gameObject().SetActive(active);
}

void FightShowServices::setBuff(int tmpId, bool add, int effect, int icon) {
  if (HpBarManager* b = Bar(tmpId)) b->setBuff(add, effect, icon);
}

void FightShowServices::ClearBuffSpr(int tmpId) {
  if (HpBarManager* b = Bar(tmpId)) b->ClearBuffSpr();
}

// operator[] makes an entry on a position's first use; the identity test then binds it to the
// combatant. If position 3 was used by one ShowActor and another arrives with TmpID 3, the
// pointers differ and the entry is replaced, so the newcomer does not take over the earlier one's
// buffs.
BuffManager& FightShowServices::Buffs(ShowActor& sa) {
  BuffManager& bm = buffs_[sa.TmpID];
  if (bm.showActor.Get() != &sa) bm = BuffManager(&sa);
  return bm;
}

void FightShowServices::addBuff(ShowActor& sa, int buffid, bool isblack) { Buffs(sa).addBuff(buffid, &sa, isblack); }
void FightShowServices::subBuff(ShowActor& sa, int buffid) { Buffs(sa).subBuff(buffid); }
void FightShowServices::ClearBuff(ShowActor& sa) { Buffs(sa).ClearBuff(); }

// The role check applies only up to position 99. At TmpID 5 a role that CheckHeroMonster rejects
// returns early, while at TmpID 100 the first test fails and the banner is shown without asking
// about the role.
void FightShowServices::ShowSkill(ShowActor& sa, const std::string& skillName, const std::string& skillIcon, int type,
                                  const std::string& str) {
  // Monsters' skills get no banner; heroes' and the formation placeholders' do.
  if (sa.TmpID <= 99 && !core::CommonFunManager::Instance().CheckHeroMonster(sa.roleID)) return;
  FightInfo::ShowSkillName(skillName, sa.isMine, skillIcon, type, str);
}

void FightShowServices::PlayDam(ShowActor& sa) {
  if (DamPlay* hook = sa.damPlay.Get()) hook->PlayDam();
}

// Only reads the anchor the finder already holds; null when there is no finder or its atkFromObj
// is unset.
engine::Transform* FightShowServices::AttackAnchor(engine::GameObject& effect) {
  FindAtkActor* f = Finder(effect);
  return f != nullptr && f->atkFromObj ? &f->atkFromObj->transform() : nullptr;
}

// SetObj() has to run before the read, because AttackAnchor returns whatever atkFromObj holds at
// that moment.
engine::Transform* FightShowServices::ResolveAttackAnchor(engine::GameObject& effect) {
  if (FindAtkActor* f = Finder(effect)) f->SetObj();
  return AttackAnchor(effect);
}

ShowActor* FightShowServices::AttackActorOf(engine::GameObject& effect) {
  FindAtkActor* f = Finder(effect);
  return f != nullptr ? f->AtkActorObj.Get() : nullptr;
}

ShowActor* FightShowServices::TargetActorOf(engine::GameObject& effect) {
  FindAtkActor* f = Finder(effect);
  return f != nullptr ? f->ShowActorObj.Get() : nullptr;
}

}  // namespace fightview
