#include "engine/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/application.h"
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

// Half the view's extent at distance z, as (half width, half height).
glm::vec2 HalfExtent(const Camera& c, float z) {
  const float halfH = c.orthographic ? c.orthographicSize
                                     : z * std::tan(glm::radians(c.fieldOfView) * 0.5f);
  return {halfH * c.aspect, halfH};
}

}  // namespace

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const Transform& t = transform();
  const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
  const glm::vec2 half = HalfExtent(*this, local.z);
  if (half.x == 0.0f || half.y == 0.0f) return {0.5f, 0.5f, local.z};
  return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const Transform& t = transform();
  const glm::vec2 half = HalfExtent(*this, viewport.z);
  const glm::vec3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
  return t.position() + t.rotation() * local;
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
  const glm::vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  const glm::vec3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  const Application& app = Application::Current();
  const float w = float(std::max(1, app.screenWidth())), h = float(std::max(1, app.screenHeight()));
  return ViewportPointToRay({screen.x / w, screen.y / h, 0.0f});
}

}  // namespace engine
