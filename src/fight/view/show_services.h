// What the attack shows and the shown combatants ask of the rest of the fight screen: effects,
// greying and hiding, floating texts, bars, buff effects, banners and the effect scripts' hooks.
// The director holds one; the default does nothing but answer "nothing created", so shows run
// to their end on a stage that has none of these pieces.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/rows/skill_tables.h"
#include "engine/object.h"
#include "fight/view/damage_fonts.h"

namespace fightview {

class ShowActor;

class ShowServices {
 public:
  virtual ~ShowServices() = default;

  // Greying and hiding of the stage around a show.
  virtual void restoreBlack() {}
  virtual void restoreHide() {}
  virtual void SetIsBlack(ShowActor* /*sa*/, const std::vector<ShowActor*>& /*defenders*/) {}
  virtual void SetIsHide(ShowActor* /*sa*/, const std::vector<ShowActor*>& /*defenders*/) {}

  // Effects. CreateEffect answers no list when the effect's template is missing.
  virtual std::optional<std::vector<engine::GameObject*>> CreateEffect(int /*effectid*/, ShowActor* /*showActor*/,
                                                                       ShowActor* /*atkActor*/, bool /*isblack*/,
                                                                       engine::Transform* /*targetTransform*/) {
    return std::nullopt;
  }
  virtual void CreateEffectArr(const std::string& /*effectStr*/, ShowActor* /*atkActor*/, ShowActor* /*showActor*/,
                               int /*isblack*/, engine::Transform* /*targetTransform*/) {}
  virtual void SetShowLock(const std::vector<ShowActor*>& /*defendActor*/, const DataTables::ConfigAtkTypeModel& /*atm*/,
                           ShowActor* /*atkActor*/, int /*isBlack*/) {}
  virtual void CreateDefeatHeroEffect(ShowActor& /*showActor*/) {}
  virtual void ResetRoleMetaAnimOnly(ShowActor& /*showActor*/) {}
  // Adds the bone offset text ("x,y,z", x and z mirrored for the other side) to the local position.
  virtual void setBoneOffset(engine::GameObject& /*obj*/, const std::string& /*boneOffsetStr*/, bool /*isMine*/) {}
  // Removes the first self-destruct timer in the object's tree (a projectile must not vanish
  // in flight).
  virtual void RemoveSelfDestruct(engine::GameObject& /*obj*/) {}

  // Banners and floating texts.
  virtual void ShowSkill(ShowActor& /*sa*/, const std::string& /*skillName*/, const std::string& /*skillIcon*/,
                         int /*type*/, const std::string& /*str*/) {}
  virtual void AddDamFont(int /*deltaValue*/, bool /*isMine*/, engine::Transform* /*target*/, AtkShowType /*ast*/) {}
  virtual void AddSubBuff(engine::Transform* /*target*/, int /*buffID*/, bool /*addbuf*/) {}

  // The bar of a position, when it has one.
  virtual void ShowJewelSkill(int /*tmpId*/, const std::string& /*icon*/, int /*jewelSkillGroupID*/,
                              const std::string& /*bg*/) {}
  virtual void UpdateHp(int /*tmpId*/, int64_t /*delta*/, int64_t /*last*/) {}
  virtual void SetBarActive(int /*tmpId*/, bool /*active*/) {}
  virtual void setBuff(int /*tmpId*/, bool /*add*/, int /*effect*/, int /*icon*/) {}
  virtual void ClearBuffSpr(int /*tmpId*/) {}

  // The combatant's buff effects (one per effect id however often it is applied).
  virtual void addBuff(ShowActor& /*sa*/, int /*buffid*/, bool /*isblack*/) {}
  virtual void subBuff(ShowActor& /*sa*/, int /*buffid*/) {}
  virtual void ClearBuff(ShowActor& /*sa*/) {}

  // Hooks of the model's effect scripts.
  virtual void PlayDam(ShowActor& /*sa*/) {}
  // The attacker anchor of an effect object's anchor finder, or nullptr when it has none.
  virtual engine::Transform* AttackAnchor(engine::GameObject& /*effect*/) { return nullptr; }
  // The same after the finder has resolved its anchor again from its current bone.
  virtual engine::Transform* ResolveAttackAnchor(engine::GameObject& effect) { return AttackAnchor(effect); }
  virtual ShowActor* AttackActorOf(engine::GameObject& /*effect*/) { return nullptr; }
  virtual ShowActor* TargetActorOf(engine::GameObject& /*effect*/) { return nullptr; }
};

}  // namespace fightview
