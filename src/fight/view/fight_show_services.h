// The show services of the fight screen: what the attack shows and the shown combatants ask of
// the director's effects, greying, floating texts, bars and buff effects, and of the effect
// scripts on the models.
#pragma once

#include <map>
#include <memory>

#include "fight/view/damage_fonts.h"
#include "fight/view/show_services.h"

namespace fightview {

class FightShowServices : public ShowServices {
 public:
  void restoreBlack() override;
  void restoreHide() override;
  void SetIsBlack(ShowActor* sa, const std::vector<ShowActor*>& defenders) override;
  void SetIsHide(ShowActor* sa, const std::vector<ShowActor*>& defenders) override;

  std::optional<std::vector<engine::GameObject*>> CreateEffect(int effectid, ShowActor* showActor, ShowActor* atkActor,
                                                               bool isblack, engine::Transform* targetTransform) override;
  void CreateEffectArr(const std::string& effectStr, ShowActor* atkActor, ShowActor* showActor, int isblack,
                       engine::Transform* targetTransform) override;
  void SetShowLock(const std::vector<ShowActor*>& defendActor, const DataTables::ConfigAtkTypeModel& atm,
                   ShowActor* atkActor, int isBlack) override;
  void CreateDefeatHeroEffect(ShowActor& showActor) override;
  void ResetRoleMetaAnimOnly(ShowActor& showActor) override;
  void setBoneOffset(engine::GameObject& obj, const std::string& boneOffsetStr, bool isMine) override;
  void RemoveSelfDestruct(engine::GameObject& obj) override;

  void ShowSkill(ShowActor& sa, const std::string& skillName, const std::string& skillIcon, int type,
                 const std::string& str) override;
  void AddDamFont(int deltaValue, bool isMine, engine::Transform* target, AtkShowType ast) override;
  void AddSubBuff(engine::Transform* target, int buffID, bool addbuf) override;

  void ShowJewelSkill(int tmpId, const std::string& icon, int jewelSkillGroupID, const std::string& bg) override;
  void UpdateHp(int tmpId, int64_t delta, int64_t last) override;
  void SetBarActive(int tmpId, bool active) override;
  void setBuff(int tmpId, bool add, int effect, int icon) override;
  void ClearBuffSpr(int tmpId) override;

  void addBuff(ShowActor& sa, int buffid, bool isblack) override;
  void subBuff(ShowActor& sa, int buffid) override;
  void ClearBuff(ShowActor& sa) override;

  void PlayDam(ShowActor& sa) override;
  engine::Transform* AttackAnchor(engine::GameObject& effect) override;
  engine::Transform* ResolveAttackAnchor(engine::GameObject& effect) override;
  ShowActor* AttackActorOf(engine::GameObject& effect) override;
  ShowActor* TargetActorOf(engine::GameObject& effect) override;

 private:
  // One buff store per position; a new combatant at the position starts a fresh one.
  BuffManager& Buffs(ShowActor& sa);
  std::map<int, BuffManager> buffs_;
};

}  // namespace fightview
