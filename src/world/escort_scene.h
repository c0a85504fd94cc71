// The escort map: the camera pans over the route within bounds, a tap picks a cart for the
// robbery window, and an arrived cart is removed 2 seconds after the escort window is told.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/physics.h"

namespace world {

class DartCameraCtr : public engine::Cloneable<DartCameraCtr> {
 public:
  DartCameraCtr();
  void Describe(engine::Fields& f) {
    f.Name("DartCameraCtr").Field("xMax", xMax).Field("xMin", xMin).Field("zMax", zMax).Field("zMin", zMin);
    f.Handles(camera);
  }
  void Awake() override;

  void OnClick();
  void OnDragStart();
  void OnDrag(const glm::vec2& delta);
  void OnDragEnd() {}

  engine::Handle<engine::GameObject> camera;
  glm::vec2 first{0.0f}, second{0.0f};
  glm::vec3 vecPos{0.0f};
  int32_t xMax = 20, xMin = -20, zMax = -20, zMin = -180;
  engine::RaycastHit hitinfo;
  bool Fla = false;

 private:
  void OnDragMessage(const engine::MessageArg& arg);
};

class DartPrefab : public engine::Cloneable<DartPrefab> {
 public:
  void Describe(engine::Fields& f) { f.Name("DartPrefab"); }
  void DetroyGam(engine::GameObject* dart, bool flag);
};

// Parents `dart` under `obj` (keeping its world placement) and lets `obj`'s DartPrefab remove it.
void DestroyNowDart(engine::GameObject* obj, engine::GameObject* dart, bool flag);

}  // namespace world
