/*
 * Stands the current team's role models on the formation positions and animates the swap of two of
 * them. Awake must resolve posArr first; ShowTeamInfo then starts one loading coroutine per filled
 * position and fills tpList with each position's tween. ChangePos needs both lists, because it
 * checks a slot against the shorter one and swaps the entries of both together.
 */
#include "world/formation_scene.h"

#include <utility>

#include "core/common_fun_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "queries/hero_views.h"
#include "world/special_ui_state_models.h"

namespace world {

void BuzhengMapManager::Awake() { ResolvePaths(gameObject(), posPaths, posArr); }

void BuzhengMapManager::ShowTeamInfo() {
  const auto& game = Database::game;
  std::shared_ptr<data::TeamInfo> team;
  if (game && game->CurrentTeamIndex >= 0 && game->CurrentTeamIndex < int32_t(game->teamListInfo.size()))
    team = game->teamListInfo[size_t(game->CurrentTeamIndex)];
  if (!team) MissingOnce("formation team " + std::to_string(game ? game->CurrentTeamIndex : -1));
  // Without a team or a formation the count is 0, so no model is loaded, but the tweens below are
  // still collected.
  const int count = team && team->formation ? team->formation->size() : 0;
  for (int k = 0; k < count; ++k) {
    // The formation holds indexes into team->list, not hero ids: a formation of 2, 0 puts list
    // entry 2 on position 0 and entry 0 on position 1.
    const int32_t at = team->formation->Get(k);
    if (!team->list || at < 0 || at >= team->list->size()) {
      MissingOnce("formation entry " + std::to_string(at));
      continue;
    }
    const int32_t hid = team->list->Get(at).hid();
    if (hid <= 0) continue;
    engine::GameObject* parent = size_t(k) < posArr.size() ? posArr[size_t(k)].Get() : nullptr;
    if (!parent) {
      MissingOnce("formation position " + std::to_string(k));
      continue;
    }
    if (core::CommonFunManager::Instance().CheckIsPlayer(hid)) {
      AddShowModelUseResourceID(queries::HeroFashionModel().value_or(0), parent);
    } else {
      AddShowModel(hid, parent);
    }
  }
  for (const auto& p : posArr) {
    engine::GameObject* obj = p.Get();
    toolkit::Tween* tween = obj ? obj->GetComponent<toolkit::Tween>() : nullptr;
    if (tween) {
      // Equal ends make the tween rest where the object stands until ChangePos gives it a real
      // path.
      tween->from = tween->to = obj->transform().localPosition();
      tween->ResetToBeginning();
    } else {
      MissingOnce("formation position tween");
    }
    // A missing tween is stored as null too, so that tpList[k] still belongs to posArr[k].
    tpList.emplace_back(tween);
  }
  if (auto* cam = gameObject().GetComponentInChildren<engine::Camera>(true); cam && cam->aspect < 1.3334f)
    cam->fieldOfView = 56;
}

void BuzhengMapManager::AddShowModel(int32_t modelID, engine::GameObject* parent) {
  StartCoroutine(AddModel(HeroModelName(modelID), parent));
}

void BuzhengMapManager::AddShowModelUseResourceID(int32_t resourceID, engine::GameObject* parent) {
  StartCoroutine(AddModel(RoleResourceName(resourceID), parent));
}

// The name is taken by value and the parent as a handle because both are used after the wait for
// loading, when the caller's string or the position object may be gone.
engine::Routine BuzhengMapManager::AddModel(std::string modelName, engine::Handle<engine::GameObject> parent) {
  co_await LoadRole(modelName);
  engine::GameObject* tmpl = CachedRole(modelName);
  engine::GameObject* under = parent.Get();
  if (!tmpl || !under) co_return;
  engine::GameObject* model = engine::Instantiate(*tmpl, under);
  if (!model) co_return;
  model->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  model->transform().SetLocalPosition({0, 1, 0});
  model->transform().SetLocalScale({1, 1, 1});
  core::CommonFunManager::Instance().ChangeLayerIncludeChildren(model, int32_t(engine::Layer::MAINCITY), -1);
  PrepareSceneRole(*model);
}

void BuzhengMapManager::ChangePos(int32_t pos1, int32_t pos2) {
  // Slots count from 1, so slots 1 and 3 are indexes 0 and 2. The 64-bit type keeps the
  // subtraction from overflowing on the smallest int32_t.
  const int64_t a = int64_t(pos1) - 1, b = int64_t(pos2) - 1;
  const int64_t n = int64_t(std::min(posArr.size(), tpList.size()));
  if (a < 0 || b < 0 || a >= n || b >= n) {
    engine::log::Warn("formation swap of slots {} and {} outside the {} positions", pos1, pos2, n);
    return;
  }
  engine::GameObject* objA = posArr[size_t(a)].Get();
  engine::GameObject* objB = posArr[size_t(b)].Get();
  toolkit::Tween* ta = tpList[size_t(a)].Get();
  toolkit::Tween* tb = tpList[size_t(b)].Get();
  if (objA && objB) {
    const glm::vec3 pa = objA->transform().localPosition(), pb = objB->transform().localPosition();
    if (ta) ta->from = pa, ta->to = pb;
    if (tb) tb->from = pb, tb->to = pa;
  }
  for (toolkit::Tween* t : {ta, tb}) {
    if (!t) continue;
    t->StopAllCoroutines();
    t->ResetToBeginning();
    t->PlayForward();
  }
  // The tweens were set up through the old order; only now may the entries change places.
  std::swap(posArr[size_t(a)], posArr[size_t(b)]);
  std::swap(tpList[size_t(a)], tpList[size_t(b)]);
}

}  // namespace world
