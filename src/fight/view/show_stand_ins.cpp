/*
 * Keeps what a shown combatant was told by the records, and paces an attack show by counting fixed
 * steps: the callback fires at the action step, the idle hook after the closing steps.
 */
#include "fight/view/show_stand_ins.h"

#include "fight/fight_types.h"

namespace fightview {

void ShowActor::AddRecordAttack(const fight::RecordAttack& a) {
  played.push_back(a);
  const auto t = static_cast<fight::RecordType>(a.type);
  // Other record types leave isDie alone, and a later HP record with last above 0 clears it again.
  if ((t == fight::RecordType::HP_CHANGE || t == fight::RecordType::HP_CRICHANGE)) isDie = a.last <= 0;
}

void ShowActor::SetBuff(bool add, int buffId) {
  if (add) buffs.insert(buffId);
  else buffs.erase(buffId);
}

void ShowAnim::InitInfo(int skill, ShowActor* /*actor*/, std::vector<ShowActor*> /*targets*/, Callback cb) {
  skillId = skill;
  over = false;
  steps_ = 0;
  callback_ = std::move(cb);
}

void ShowAnim::FixedUpdate() {
  if (over) return;
  ++steps_;
  if (steps_ == kActionSteps && callback_) {
    // Moved out and cleared before the call, so a callback that starts the next show through
    // InitInfo does not have its new callback wiped afterwards.
    Callback cb = std::move(callback_);
    callback_ = nullptr;
    cb();
  }
  if (steps_ >= kActionSteps + kClosingSteps) {
    over = true;
    if (onIdle) onIdle();
  }
}

void ShowAnim::ExitFight() {
  over = true;
  callback_ = nullptr;
}

}  // namespace fightview
