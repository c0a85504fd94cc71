// The resource layer's joins: the scene loader.
#include <memory>
#include <string>

#include "client/wire_parts.h"
#include "engine/async_operation.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "resources/async_loader.h"
#include "resources/game_host.h"

namespace client {
namespace {

class SceneLoad final : public engine::AsyncOperation {
 public:
  bool IsDone() const override { return done; }
  float Progress() const override { return done ? 1.0f : 0.0f; }
  bool done = false;
};

// Loads the scene `name` from "Scene/": its tree is built, and unless `additive` everything that
// was there before goes at the end of the frame.
engine::Routine LoadScene(std::string name, bool additive, std::shared_ptr<SceneLoad> op) {
  std::vector<engine::GameObject*> before;
  if (!additive) before = engine::Scene::Current().roots();
  auto loader = resources::AsyncLoader::LoadAsset(name, "Scene/");
  co_await loader->Loading();
  engine::GameObject* scene = loader->Instantiate();
  if (!scene) {
    engine::log::Error("scene {} not loaded: no such scene", name);
  } else {
    engine::log::Info("scene {} loaded", name);
    for (engine::GameObject* root : before) engine::Destroy(root);
  }
  op->done = true;
}

}  // namespace

void WireResources() {
  resources::GameHost::Instance().loadScene = [](const std::string& name, bool additive) {
    auto op = std::make_shared<SceneLoad>();
    resources::GameHost::Instance().Start(LoadScene(name, additive, op));
    return std::static_pointer_cast<engine::AsyncOperation>(op);
  };
}

}  // namespace client
