/*
 * Gives the loaders a place to run their routines: the game manager when there is one, otherwise
 * an object created on first need. A scene load is one such routine, paired with an operation
 * object that the routine marks done and the caller can await.
 */
#include "resources/game_host.h"

#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "resources/async_loader.h"

namespace resources {

namespace {

struct RoutineHostComponent : engine::Component {};

class SceneLoad final : public engine::AsyncOperation {
 public:
  bool IsDone() const override { return done; }
  float Progress() const override { return done ? 1.0f : 0.0f; }
  bool done = false;
};

engine::Routine LoadSceneRoutine(std::string name, bool additive, std::shared_ptr<SceneLoad> op) {
  std::vector<engine::GameObject*> before;
  // The old roots are noted before the load, so the loop below destroys just those and never the
  // tree the load adds.
  if (!additive) before = engine::Scene::Current().roots();
  auto loader = AsyncLoader::LoadAsset(name, "Scene/");
  co_await loader->Loading();
  engine::GameObject* scene = loader->Instantiate();
  if (!scene) {
    engine::log::Error("scene {} not loaded: no such scene", name);
  } else {
    engine::log::Info("scene {} loaded", name);
    // The old roots go only after the new tree exists, so a missing scene leaves the current one
    // in place.
    for (engine::GameObject* root : before) engine::Destroy(root);
  }
  // Set on both outcomes, or a caller awaiting a missing scene would wait forever.
  op->done = true;
}

}  // namespace

uint32_t GameHost::NewVersion() {
  return core::GameManager::Instance() ? static_cast<uint32_t>(core::GameManager::NewVersion) : 0;
}

std::string GameHost::IconToChange(const std::string& icon) {
  return core::CommonFunManager::Instance().IsIconToChange(icon);
}

engine::RoutineHandle GameHost::Start(engine::Routine routine) {
  if (core::GameManager* host = core::GameManager::Instance()) return host->StartCoroutine(std::move(routine));
  if (!fallback_) {
    engine::GameObject* obj = engine::GameObject::Create("ResourceRoutines");
    fallback_ = obj->AddComponent<RoutineHostComponent>();
  }
  return fallback_->StartCoroutine(std::move(routine));
}

std::shared_ptr<engine::AsyncOperation> GameHost::LoadScene(const std::string& name, bool additive) {
  auto op = std::make_shared<SceneLoad>();
  Start(LoadSceneRoutine(name, additive, op));
  return op;
}

}  // namespace resources
