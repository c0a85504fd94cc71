// One combatant on the fight stage: its side, position, model, clip player and bar, and the
// events playback queued for it, shown at a fixed pace of one every 6 fixed-rate steps so that
// the numbers of several events appear one after another. Also its death (death clip, defeat
// effect, the body hidden 31 steps later), its revival, its default clip and its buffs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include <memory>

#include "config/rows/skill_tables.h"
#include "engine/animation.h"
#include "engine/object.h"
#include "records/record.h"
#include "fight/view/damage_fonts.h"
#include "fight/view/effect_scripts.h"

namespace fightview {

class DamPlay;

class ShowActor : public engine::Cloneable<ShowActor> {
 public:
  engine::GameObject* ModelParent = nullptr;
  engine::Animation* RoleAni = nullptr;
  glm::vec3 HomePos{0.0f};
  glm::vec3 modelScale{1.0f};
  bool moveEnd = false;
  int TmpID = 0;
  bool isDie = false;
  bool isMine = false;
  bool isForzen = false;
  bool isSwim = false;
  engine::Transform* hpBarTransform = nullptr;
  std::vector<fight::RecordAttack> RecordAttack;  // the queue still to show
  engine::GameObject* shadowObj = nullptr;
  std::vector<int> buffIDList;
  std::shared_ptr<BuffManager> buffManager;  // made when the component starts
  int addTime = 0;
  int resourceID = 0;
  int roleID = 0;
  bool doHeroHide = false;
  int heroHideTimeIndex = 0;
  engine::Handle<RunStandFX> runStandFX;  // the model's run and stand effect switch, or none
  engine::Handle<ChangeFace> changeface;  // the model's face switcher, or none
  engine::Handle<DamPlay> damPlay;        // the model's hit hook, or none

  void SetHeroHideTimeCount(int v) { heroHideTimeCount_ = v < 1 ? 30 : v; }
  int HeroHideTimeCount() const { return heroHideTimeCount_; }
  void SetHeroCreateTimeCount(int v) { heroCreateTimeCount_ = v < 1 ? 30 : v; }

  void AddRecordAttack(const fight::RecordAttack& ra) { RecordAttack.push_back(ra); }
  void Start() override;
  // The queue's pace and the hiding of a dead body.
  void FixedUpdate() override;
  void PlayRecordAttack(const fight::RecordAttack& ra);
  void DoHeroDie();
  void DoCurDefaultAnim();
  void SetBuff(bool add, int configBuffID, const DataTables::ConfigBuff& configBuff);
  void ClearAllBuff();
  void Reset();
  // The shared reaction clips from the clip cache, each under its own name.
  void SetAnimation();
  // The face switcher and the hit hook in the actor's tree (either may be missing).
  void FindChangeFace();
  // Forwards to the face switcher; nothing without one.
  void ChangeRoleFace(int type, int time);
  // The hit hook, through the show services.
  void PlayDam();
  // Playback's clip orders on the combatant: a name plays it at once, the empty name stops.
  void PlayAnim(const std::string& name);
  // The run effects for the run clip ("runF"), the stand effects for "stand"; other clip names
  // leave them as they are.
  void SwitchRunStand(const std::string& animName);

  void Describe(engine::Fields& f);

 private:
  int heroHideTimeCount_ = 30;
  int heroCreateTimeCount_ = 30;
};

}  // namespace fightview
