#include "engine/camera.h"

#include <cmath>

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

namespace {
// Half the view's width and height at distance z.
glm::vec2 HalfExtent(const Camera& c, float z) {
  float h = c.orthographic ? c.orthographicSize : z * std::tan(glm::radians(c.fieldOfView) / 2);
  return {h * c.aspect, h};
}
}  // namespace

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec3 local = transform().InverseTransformPoint(world);
  glm::vec2 half = HalfExtent(*this, local.z);
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
  return {0.5f + local.x / (2 * half.x), 0.5f + local.y / (2 * half.y), local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
  glm::vec2 half = HalfExtent(*this, v.z);
  glm::vec3 local{(v.x - 0.5f) * 2 * half.x, (v.y - 0.5f) * 2 * half.y, v.z};
  return transform().TransformPoint(local);
}

}  // namespace engine
