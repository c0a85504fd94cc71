#include "engine/camera.h"

#include "engine/scene.h"

namespace engine {

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (GameObject* root : Scene::Current().roots()) {
    for (Camera* c : root->GetComponentsInChildren<Camera>())
      if (c->isActiveAndEnabled()) out.push_back(c);
  }
  return out;
}

Camera* Camera::main() {
  for (Camera* c : allCameras())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

}  // namespace engine
