// The resource layer's joins: the scene loader, and the cameras of the game manager's point
// conversion.
#include <memory>
#include <string>

#include "client/wire_parts.h"
#include "engine/async_operation.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "resources/async_loader.h"
#include "resources/game_asset_services.h"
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

// The view of an engine camera, kept in `slot` (the services keep no camera of their own).
resources::CameraView* ViewOf(resources::CameraView& slot, engine::Camera* camera) {
  if (!camera) return nullptr;
  engine::Handle<engine::Camera> cam(camera);
  slot.worldToViewport = [cam](const glm::vec3& p) {
    const engine::Camera* c = cam.Get();
    return c ? c->WorldToViewportPoint(p) : glm::vec3(0.0f);
  };
  slot.viewportToWorld = [cam](const glm::vec3& v) {
    const engine::Camera* c = cam.Get();
    return c ? c->ViewportToWorldPoint(v) : glm::vec3(0.0f);
  };
  slot.place = [cam](const glm::vec3& position, const glm::vec3& euler, bool detach) {
    engine::Camera* c = cam.Get();
    if (!c) return;
    engine::Transform& t = c->transform();
    if (detach) t.SetParent(nullptr);
    t.SetPosition(position);
    t.SetLocalEulerAngles(euler);
  };
  return &slot;
}

}  // namespace

void WireResources() {
  resources::GameHost::Instance().loadScene = [](const std::string& name, bool additive) {
    auto op = std::make_shared<SceneLoad>();
    resources::GameHost::Instance().Start(LoadScene(name, additive, op));
    return std::static_pointer_cast<engine::AsyncOperation>(op);
  };
  auto& h = resources::GameAssetServices::hooks();
  h.guiCamera = [] {
    static resources::CameraView view;
    core::GameManager* gm = Manager();
    return ViewOf(view, gm ? gm->guiCamera.Get() : nullptr);
  };
  h.mainCamera = [] {
    static resources::CameraView view;
    return ViewOf(view, engine::Camera::main());
  };
  h.findCamera = [](const std::string& objectName) {
    static resources::CameraView view;
    for (engine::Camera* c : engine::Camera::allCameras())
      if (c->gameObject().name() == objectName) return ViewOf(view, c);
    return static_cast<resources::CameraView*>(nullptr);
  };
}

}  // namespace client
