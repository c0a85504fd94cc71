// Raycasts against box colliders: nearest hit, layer masks, rotated and scaled boxes, inactive
// objects, a ray starting inside, and camera rays through the pointer.
#include "engine/physics.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/engine.h"

namespace engine {
namespace {

class PhysicsTest : public ::testing::Test {
 protected:
  Engine engine;
  BoxCollider* Box(const char* name, glm::vec3 pos, glm::vec3 size = {1, 1, 1}, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(pos);
    g->SetLayer(layer);
    auto* c = g->AddComponent<BoxCollider>();
    c->size = size;
    return c;
  }
};

TEST_F(PhysicsTest, NearestHitWithinDistanceAndMask) {
  Box("far", {0, 0, 10});
  Box("near", {0, 0, 5});
  Box("ui", {0, 0, 2}, {1, 1, 1}, 8);
  const Ray ray{{0, 0, 0}, {0, 0, 2}};  // direction need not be unit
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, Physics::LayerMask({0})));
  EXPECT_EQ(hit.gameObject()->name(), "near");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-5);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.gameObject()->name(), "ui");
  EXPECT_FALSE(Physics::Raycast(ray, hit, 1.0f));
  EXPECT_EQ(Physics::RaycastAll(ray, 9.6f).size(), 3u);
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 0}}, hit));  // no direction
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, -1}}, hit));  // all behind
}

TEST_F(PhysicsTest, RotatedScaledInactiveAndInsideBoxes) {
  BoxCollider* wall = Box("wall", {5, 0, 0}, {1, 4, 4});
  wall->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  wall->transform().SetLocalScale({2, 1, 1});  // local x (now world -z) doubled
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {1, 0, 0}}, hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4);  // local z half-size 2 along world x
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4);
  ASSERT_TRUE(Physics::Raycast({{5, 0, 0.9f}, {0, 0, 1}}, hit));  // inside: x extent 1 -> z 1
  EXPECT_EQ(hit.distance, 0.0f);
  wall->gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {1, 0, 0}}, hit));
  wall->gameObject().SetActive(true);
  wall->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {1, 0, 0}}, hit));
}

TEST_F(PhysicsTest, CameraRayThroughThePointer) {
  Application::Current().SetScreenResolution(200, 100);
  GameObject* g = GameObject::Create("cam");
  auto* cam = g->AddComponent<Camera>();
  cam->aspect = 2;
  cam->fieldOfView = 90;
  Box("target", {10, 5, 10});  // viewport (1, 1) at distance 10: half extents 20 and 10
  RaycastHit hit;
  const Ray centre = cam->ScreenPointToRay({100, 50, 0});
  EXPECT_NEAR(centre.direction.z, 1.0f, 1e-5);
  EXPECT_FALSE(Physics::Raycast(centre, hit));
  ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({150, 75, 0}), hit));
  EXPECT_EQ(hit.gameObject()->name(), "target");
  cam->orthographic = true;
  cam->orthographicSize = 5;
  ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({200, 100, 0}), hit));  // (10, 5) straight on
  EXPECT_NEAR(hit.distance, 9.5f - cam->nearClipPlane, 1e-4);
}

}  // namespace
}  // namespace engine
