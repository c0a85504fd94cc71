/*
 * Lists the usable cameras and converts points between world, viewport and screen. The viewport
 * conversions start from CurrentView, which refreshes a cached copy of placement and lens when
 * either has changed, and HalfExtent turns that into the view's size at a distance. The rays are
 * built from two such conversions. The cache is mutable, so even these const calls write to the
 * camera.
 */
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

const Camera::View& Camera::CurrentView() const {
  const Transform& t = transform();
  const uint64_t placement = t.worldVersion();
  View& v = view_;
  const bool sameLens = v.orthographic == orthographic && v.orthographicSize == orthographicSize &&
                        v.fieldOfView == fieldOfView && v.aspect == aspect &&
                        v.nearClipPlane == nearClipPlane && v.farClipPlane == farClipPlane;
  if (v.placement == placement && sameLens) return v;
  if (v.placement != placement) {
    v.placement = placement;
    v.position = t.position();
    v.toWorld = glm::mat3_cast(t.rotation());
    // The transpose of a pure rotation is its inverse, which spares a matrix inversion.
    v.toLocal = glm::transpose(v.toWorld);
  }
  // Must run before the next line overwrites the old angle it compares with. A fresh view holds
  // angle 0 and tangent 0, which already agree.
  if (v.fieldOfView != fieldOfView) v.tanHalfFov = std::tan(glm::radians(fieldOfView) * 0.5f);
  v.orthographic = orthographic, v.orthographicSize = orthographicSize, v.fieldOfView = fieldOfView;
  v.aspect = aspect, v.nearClipPlane = nearClipPlane, v.farClipPlane = farClipPlane;
  v.version = NewVersion();
  return v;
}

glm::vec2 Camera::HalfExtent(const View& view, float z) const {
  // At 60 degrees and z = 10 the half height is 10 * 0.577 = 5.77, and the half width at 16:9 is
  // 10.26. An orthographic view ignores z.
  const float halfH = orthographic ? orthographicSize : z * view.tanHalfFov;
  return {halfH * aspect, halfH};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const View& view = CurrentView();
  const glm::vec3 local = view.toLocal * (world - view.position);
  const glm::vec2 half = HalfExtent(view, local.z);
  // A perspective point level with the camera (z = 0) has no extent to divide by and answers the
  // centre. Behind the camera the extents turn negative and mirror x and y, so callers need to
  // check z.
  if (half.x == 0.0f || half.y == 0.0f) return {0.5f, 0.5f, local.z};
  return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const View& view = CurrentView();
  const glm::vec2 half = HalfExtent(view, viewport.z);
  // Undoes WorldToViewportPoint: x = 0.75 lies half of the half width right of the centre.
  const glm::vec3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
  return view.position + view.toWorld * local;
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
  const glm::vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // One unit deeper at the same x and y, so the difference is never zero and can be normalized.
  // Perspective rays fan out; orthographic ones run parallel to the forward axis.
  const glm::vec3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  const Application& app = Application::Current();
  // At least 1, so a screen without a size does not divide by zero. On 1920 x 1080, pixel (960,
  // 540) becomes (0.5, 0.5).
  const float w = float(std::max(1, app.screenWidth())), h = float(std::max(1, app.screenHeight()));
  return ViewportPointToRay({screen.x / w, screen.y / h, 0.0f});
}

}  // namespace engine
