/*
 * Starts clips on fight models, chosen by name or by an index into the shared name tables. A bad
 * index becomes an empty name instead of a read outside the table, and each start first asks the
 * player whether it has the clip. The index form of the cross-fade turns its numbers into names
 * and hands over to the name form; the attack form takes the same steps itself with the attack
 * table.
 */
#include "fight/view/show_clips.h"

#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "engine/log.h"
#include "fight/view/fight_renderer.h"

namespace fightview {

namespace {

std::string At(const std::vector<std::string>& table, int index) {
  return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : std::string();
}

bool Has(engine::Animation* anim, std::string_view name) {
  if (anim == nullptr) {
    FightLog("clip '" + std::string(name) + "' skipped: the model has no clip player");
    return false;
  }
  if (!anim->HasClip(name)) {
    FightLog("clip '" + std::string(name) + "' skipped: not on model " + anim->gameObject().name());
    return false;
  }
  return true;
}

}  // namespace

void FightLog(const std::string& line) {
  core::GameManager* gm = core::GameManager::Instance();
  if (gm != nullptr && (gm->ShowFightData || gm->ShowErrorData)) engine::log::Info("{}", line);
}

std::string ActName(int index) { return At(core::CommonFunManager::ActName, index); }
std::string AtkAnimName(int index) { return At(core::CommonFunManager::AtkAnimName, index); }

bool PlayClip(engine::Animation* anim, std::string_view name) {
  if (!Has(anim, name)) return false;
  return anim->Play(name);
}

void DoAnimCross(engine::Animation* anim, std::string_view anim1, std::string_view anim2) {
  const std::string first = (anim1.empty() || anim1 == "0") ? std::string("stand") : std::string(anim1);
  const FightRenderer& fr = FightRenderer::Instance();
  // The two checks are independent, so a missing first clip does not stop the second from being
  // queued.
  if (Has(anim, first)) anim->CrossFade(first, fr.CrossFadeTime);
  if (!anim2.empty() && Has(anim, anim2))
    anim->CrossFadeQueued(anim2, fr.CrossFadeTime, engine::QueueMode::CompleteOthers, fr.AniPlaySpeed);
}

void DoAnimCross(engine::Animation* anim, int anim1, int anim2) {
  // An index outside the table gives an empty name: as first clip that becomes "stand", as second
  // it queues nothing.
  DoAnimCross(anim, ActName(anim1 == -1 ? 1 : anim1), anim2 == -1 ? std::string() : ActName(anim2));
}

void DoAnimCrossATM(engine::Animation* anim, int anim1, std::string_view anim2) {
  // Unlike DoAnimCross, an empty name is not replaced by "stand" here.
  const std::string first = AtkAnimName(anim1 == -1 ? 1 : anim1);
  const FightRenderer& fr = FightRenderer::Instance();
  if (Has(anim, first)) anim->CrossFade(first, fr.CrossFadeTime);
  if (!anim2.empty() && Has(anim, anim2))
    anim->CrossFadeQueued(anim2, fr.CrossFadeTime, engine::QueueMode::CompleteOthers, fr.AniPlaySpeed);
}

}  // namespace fightview
