// Minimal stand-ins for the attack show and the shown combatant, enough for the
// director to run a fight from its first round to its end. The full shows replace them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object.h"
#include "fight/record.h"

namespace fightview {

// A shown combatant: takes its queued events at once and keeps what it was shown.
class ShowActor : public engine::Cloneable<ShowActor> {
 public:
  int TmpID = 0;
  int roleID = 0;
  int resourceID = 0;
  bool isMine = false;
  bool isDie = false;
  bool isForzen = false;
  bool isSwim = false;
  bool moveEnd = false;
  glm::vec3 modelScale{1.0f};
  glm::vec3 HomePos{0.0f};
  engine::GameObject* ModelParent = nullptr;
  std::string lastAnim;
  std::vector<fight::RecordAttack> played;
  std::set<int> buffs;

  void SetHeroHideTimeCount(int v) { hideTime_ = v < 1 ? 30 : v; }
  int HeroHideTimeCount() const { return hideTime_; }
  void AddRecordAttack(const fight::RecordAttack& a);
  void SetBuff(bool add, int buffId);
  void ClearAllBuff() { buffs.clear(); }
  void PlayAnim(std::string name) { lastAnim = std::move(name); }
  std::string TypeName() const override { return "ShowActor"; }

 private:
  int hideTime_ = 30;
};

// The attack show: a fixed number of fixed-rate steps of action, then its callback, then a
// closing step, after which it is idle and starts a parked attack if there is one.
class ShowAnim {
 public:
  static constexpr int kActionSteps = 4;
  static constexpr int kClosingSteps = 1;
  using Callback = std::function<void()>;

  bool over = true;
  int skillId = 0;
  std::function<void()> onIdle;  // the director starts a parked attack here

  void InitInfo(int skill, ShowActor* actor, std::vector<ShowActor*> targets, Callback cb);
  void FixedUpdate();
  void ExitFight();

 private:
  int steps_ = 0;
  Callback callback_;
};

}  // namespace fightview
