/*
 * Runs the escort map's input and the removal of carts. The camera component receives clicks and
 * drags as messages: a click casts a ray and opens the robbery window for the cart it hits, and a
 * drag shifts the camera by the pointer's way since the last step. Separately, DestroyNowDart
 * hands an arrived cart to a DartPrefab, whose coroutine tells the escort window and destroys the
 * cart.
 */
#include "world/escort_scene.h"

#include <algorithm>

#include "data/database.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/application.h"
#include "engine/camera.h"
#include "engine/pointer.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

constexpr const char* kRobUI = "jiebiaojiemianUI";

// A screen point (pixels) at a depth in front of the camera, in world space.
glm::vec3 ScreenToWorld(const engine::Camera& cam, const glm::vec3& screen) {
  const engine::Application& app = engine::Application::Current();
  // At least 1, so a screen that reports no size cannot cause a division by zero.
  const float w = float(std::max(app.screenWidth(), 1)), h = float(std::max(app.screenHeight(), 1));
  return cam.ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

// Waits first, then tells the window and destroys the cart in the same step. The handle covers a
// cart that has vanished during the 2 seconds.
engine::Routine RemoveLater(engine::Handle<engine::GameObject> dart, bool flag) {
  co_await engine::WaitForSeconds{2.0f};
  if (data::Windows().IsWindowOpen("DartUI")) data::Windows().CallFound("DartUI", "DartArriveAimToDestroy", {flag});
  if (engine::GameObject* d = dart.Get()) engine::Destroy(d);
}

}  // namespace

DartCameraCtr::DartCameraCtr() {
  RegisterMessage("OnClick", &DartCameraCtr::OnClick);
  RegisterMessage("OnDragStart", &DartCameraCtr::OnDragStart);
  RegisterMessage("OnDrag", &DartCameraCtr::OnDragMessage);
  RegisterMessage("OnDragEnd", &DartCameraCtr::OnDragEnd);
}

void DartCameraCtr::OnDragMessage(const engine::MessageArg& arg) {
  // An argument of another type is ignored.
  if (const auto* d = std::any_cast<glm::vec2>(&arg)) OnDrag(*d);
}

void DartCameraCtr::Awake() {
  engine::Camera* main = engine::Camera::main();
  camera = main ? &main->gameObject() : nullptr;
  if (engine::GameObject* cam = camera.Get()) {
    engine::Transform& t = cam->transform();
    t.Translate({0, 19, -10}, engine::Space::World);
    const glm::quat q = t.rotation();
    t.SetEulerAngles({q.x + 30, q.y, q.z});
  } else {
    MissingOnce("escort main camera");
  }
  // Replaces the bounds that the template's fields brought along.
  xMax = 20, xMin = -20, zMax = -20, zMin = -180;
}

void DartCameraCtr::OnClick() {
  engine::Pointer& pointer = engine::Pointer::Instance();
  if (!pointer.GetButtonUp()) return;
  engine::Camera* main = engine::Camera::main();
  if (!main) return;
  const glm::vec2 p = pointer.position();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(main->ScreenPointToRay({p.x, p.y, 0}), hit)) return;
  hitinfo = hit;
  engine::GameObject* obj = hit.gameObject();
  if (!obj || obj->name().find("vehicle_") == std::string::npos) return;
  // While the window is open another tap changes nothing, so the cart it was opened for stays the
  // chosen one.
  if (data::Windows().IsWindowOpen(kRobUI)) return;
  data::Windows().OpenWindow(kRobUI);
  if (const auto& game = Database::game; game && game->dartHomeInfo) game->dartHomeInfo->gameobj = obj;
}

void DartCameraCtr::OnDragStart() { first = engine::Pointer::Instance().position(); }

// The delta in the message is unused; the step is measured from the pointer's own positions,
// `first` to `second`.
void DartCameraCtr::OnDrag(const glm::vec2&) {
  second = engine::Pointer::Instance().position();
  engine::Camera* main = engine::Camera::main();
  engine::GameObject* cam = camera.Get();
  if (main && cam) {
    // The vertical pixel position goes in as the depth, so dragging up or down gives a difference
    // along the view direction, which pans the camera in z.
    vecPos = ScreenToWorld(*main, {second.x, 0, second.y}) - ScreenToWorld(*main, {first.x, 0, first.y});
    glm::vec3 p = cam->transform().position();
    // Moves against the drag at a fifth of its length, then clamps: from x = 19 a drag of -10
    // gives 21, which becomes 20.
    p.x = std::max(std::min(p.x - 0.2f * vecPos.x, float(xMax)), float(xMin));
    p.z = std::max(std::min(p.z - 0.2f * vecPos.z, float(zMax)), float(zMin));
    cam->transform().SetPosition(p);
  }
  // Taken over even without a camera, so the next step starts here and does not jump.
  first = second;
}

void DartPrefab::DetroyGam(engine::GameObject* dart, bool flag) {
  StartCoroutine(RemoveLater(engine::Handle<engine::GameObject>(dart), flag));
}

void DestroyNowDart(engine::GameObject* obj, engine::GameObject* dart, bool flag) {
  if (!obj || !dart) return;
  // Reparenting happens even when `obj` has no DartPrefab; the cart then stays there and only the
  // missing component is reported.
  dart->transform().SetParent(&obj->transform(), true);
  if (auto* prefab = obj->GetComponent<DartPrefab>()) {
    prefab->DetroyGam(dart, flag);
  } else {
    MissingOnce("DartPrefab on " + obj->name());
  }
}

}  // namespace world
