// The CHANGE state: the loading screen between two game states. On entry it opens "LoadingUI",
// collects what the target state needs (models, effects, maps, scenes, clips, cutscenes) into a
// fresh phased loader, starts it after 0.2 s, reports the progress to the window's "SetProgress"
// each frame and switches to the target once everything is loaded and at least 11 fixed ticks
// have passed.
//
// Collection: the four id lists hold each id once, in order of first collection; the loader
// ignores a (kind, name) pair it already holds, so a name reached by several rules loads once.
// Rows a rule needs but cannot find are skipped, so the state always reaches its target.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "core/game_state.h"
#include "core/state_loader.h"
#include "engine/routine.h"

namespace resources {

class ChangeState final : public core::GameState, public core::NextStateHolder {
 public:
  core::GameStatus type() const override { return core::GameStatus::CHANGE; }
  bool CanSwitch(core::GameState*) override { return true; }
  bool Enter(core::GameState* prev) override;
  bool Exit(core::GameState* next) override;
  bool Update() override;
  bool FixedUpdate() override;
  bool LateUpdate() override { return true; }
  void SetManager(std::shared_ptr<core::StateLoader> mgr) { loader = std::move(mgr); }

  int32_t loadingCount = 0;
  std::vector<int32_t> loadEffectIDList;
  std::vector<int32_t> loadEffectHeroID;
  std::vector<int32_t> loadEffectMonsterID;
  std::vector<int32_t> loadHeroResourceIDList;
  std::shared_ptr<core::StateLoader> loader;

  // ---- id rules ----
  void AddLoadHeroResourceID(int32_t id);
  void AddLoadHeroID(int32_t id);
  void AddLoadMonsterID(int32_t id);
  void AddHeroEffectID(const std::string& cell);
  void AddHeroEffectID(int32_t atkModel);
  void AddHeroSkillEffectID(int32_t skill);
  void AddHeroEffect(int32_t role);
  void AddHeroResource();
  void AddBuffEffect();
  void AddAllEffectResource(core::StateLoader& mgr, bool addEffect);

 private:
  void Collect(core::StateLoader& mgr);
  void AddModelAndMap(core::StateLoader& mgr);
  void AddHomeStateResource(core::StateLoader& mgr);
  void AddFightBasics(core::StateLoader& mgr, bool resolveDefaultHero);
  void AddBattleResourcePve(core::StateLoader& mgr);
  void AddEnemyGroup(core::StateLoader& mgr, int32_t group, bool thirdList = true);
  void AddTeamInfoJewelSkillEffectRes();
  // The suit skills one fighter's worn jewels (uids among the player's jewels) have reached.
  void AddHeroJewelEffectID(const google::protobuf::RepeatedField<int32_t>& jewels);
  void AddCGResource(core::StateLoader& mgr);
  void AddBattleResource(core::StateLoader& mgr);
  void AddTextFightSceneResource(core::StateLoader& mgr);
  void AddMapPrefabAndScenePrefab(core::StateLoader& mgr);
  void AddSpecialUI(core::StateLoader& mgr);
  void AddManor(core::StateLoader& mgr);
  // A ROLE load of the role resource's model, when its row exists; false otherwise.
  bool AddRoleModel(core::StateLoader& mgr, int32_t resourceId);
  engine::Routine StartLoading(core::GameStatus prevType);
};

// Puts this CHANGE state into the game manager's state list at its next start-up.
void InstallChangeState();

}  // namespace resources
