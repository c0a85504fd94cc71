// World and viewport points of perspective and orthographic cameras, and renderers as data.
#include "engine/camera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/renderers.h"

namespace engine {
namespace {

// Each camera stands at (1, 2, -10) looking along +z. With a 90 degree field of view the half
// height at distance 10 is 10 * tan(45) = 10, and the aspect of 2 makes the half width 20. The
// orthographic half height is 2 and the half width 4.
class CameraTest : public ::testing::Test {
 protected:
  Engine engine;
  Camera* Make(bool ortho) {
    GameObject* g = GameObject::Create("cam");
    g->transform().SetPosition({1, 2, -10});
    auto* c = g->AddComponent<Camera>();
    c->orthographic = ortho;
    c->orthographicSize = 2;
    c->fieldOfView = 90;
    c->aspect = 2;
    return c;
  }
};

// Compares with a tolerance, since projection and rotation round in float.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(CameraTest, ViewportPointsOfBothProjectionsAndTheirInverse) {
  // Viewport x and y run from 0 to 1 across the view, and z is the distance along the view
  // direction. For (21, 12, 0) the offset from the camera is (20, 10, 10), so x is 0.5 + 20 / 40 =
  // 1 and y is 0.5 + 10 / 20 = 1.
  struct Case { bool ortho; glm::vec3 world; glm::vec3 viewport; } cases[] = {
      {false, {1, 2, 0}, {0.5f, 0.5f, 10}},     // straight ahead
      {false, {21, 12, 0}, {1, 1, 10}},         // the top right corner: half extents 20 and 10 at 10
      {false, {-19, -8, 0}, {0, 0, 10}},
      {true, {1, 2, 5}, {0.5f, 0.5f, 15}},
      {true, {5, 4, 0}, {1, 1, 10}},            // half extents 4 and 2 at any distance
      {true, {-3, 0, 30}, {0, 0, 40}},
  };
  for (const Case& c : cases) {
    Camera* cam = Make(c.ortho);
    ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
  }
}

TEST_F(CameraTest, ARotatedCameraLooksAlongItsForwardAndBehindIsNegative) {
  Camera* cam = Make(false);
  cam->transform().SetPosition({0, 0, 0});
  cam->transform().SetEulerAngles({0, 90, 0});  // looking along +x
  ExpectNear(cam->WorldToViewportPoint({5, 0, 0}), {0.5f, 0.5f, 5});
  // The negative z is how a caller tells a point behind the camera from one in front.
  EXPECT_LT(cam->WorldToViewportPoint({-5, 0, 0}).z, 0);
  ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 3}), {3, 0, 0});
}

TEST_F(CameraTest, ConversionsFollowMovesAndLensChangesAfterAFirstUse) {
  GameObject* rig = GameObject::Create("rig");
  Camera* cam = Make(false);
  cam->transform().SetParent(&rig->transform());
  // Converts once before any change, so a result kept from this call would show up as a wrong
  // answer further down.
  ExpectNear(cam->WorldToViewportPoint({1, 2, 0}), {0.5f, 0.5f, 10});
  uint64_t version = cam->viewVersion();
  // Asking again without a change must give the same version, or it could not be used to skip
  // work.
  EXPECT_EQ(cam->viewVersion(), version);
  // Each change below must show in the next conversion and in the view's version.
  rig->transform().SetPosition({0, 0, 5});  // the parent moves: the camera is at (1, 2, -5)
  ExpectNear(cam->WorldToViewportPoint({1, 2, 0}), {0.5f, 0.5f, 5});
  EXPECT_NE(cam->viewVersion(), version);
  version = cam->viewVersion();
  cam->fieldOfView = 60;
  // The half height at distance 5 is 5 * tan(30) = 2.887, doubled by the aspect to 5.774, so the
  // right edge lies at x = 6.774.
  ExpectNear(cam->ViewportToWorldPoint({1, 0.5f, 5}), {1 + 2 * 5 * std::tan(glm::radians(30.0f)), 2, 0});
  EXPECT_NE(cam->viewVersion(), version);
  version = cam->viewVersion();
  cam->orthographic = true;
  ExpectNear(cam->WorldToViewportPoint({5, 4, 0}), {1, 1, 5});
  EXPECT_NE(cam->viewVersion(), version);
  version = cam->viewVersion();
  // The far plane moves no converted point, yet it changes what the camera sees, so the version
  // must change too.
  cam->farClipPlane = 50;
  EXPECT_NE(cam->viewVersion(), version);

  // A copy converts from its own placement, not from what the original kept.
  GameObject* copy = Instantiate(cam->gameObject());
  copy->transform().SetPosition({11, 2, -5});
  ExpectNear(copy->GetComponent<Camera>()->WorldToViewportPoint({11, 2, 0}), {0.5f, 0.5f, 5});
  ExpectNear(cam->WorldToViewportPoint({1, 2, 0}), {0.5f, 0.5f, 5});
}

TEST_F(CameraTest, LinesKeepTheirPointsAndTrailsForgetOldOnes) {
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {1, 2, 3});
  line->SetPosition(2, {9, 9, 9});  // outside: refused
  EXPECT_EQ(line->GetPosition(1), glm::vec3(1, 2, 3));
  EXPECT_EQ(line->positionCount(), 2);
  line->SetPositionCount(1);
  // Shrinking drops the second point, and an index outside the line reads as zero.
  EXPECT_EQ(line->GetPosition(1), glm::vec3(0));

  GameObject* mover = GameObject::Create("mover");
  auto* trail = mover->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  for (int i = 0; i < 30; ++i) {
    mover->transform().SetPosition({float(i), 0, 0});
    // The object moves before the frame is stepped, so the trail's newest point is that frame's
    // position.
    engine.StepFrame(0.1f);
  }
  // Points of the last half second: those younger than the trail's time.
  EXPECT_GE(trail->positionCount(), 5);
  // At 0.1 s a frame, 0.5 s holds five points, and a sixth whose age lies right at the limit may
  // or may not count after float rounding.
  EXPECT_LE(trail->positionCount(), 6);
  EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), glm::vec3(29, 0, 0));
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(CameraTest, ARendererGetsItsOwnMaterialCopyOnce) {
  auto shared = std::make_shared<Material>("m");
  shared->SetVector("_Color", {1, 0, 0, 1});
  auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
  r->sharedMaterial = shared;
  auto own = r->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->GetVector("_Color"), glm::vec4(1, 0, 0, 1));
  // The first call made the copy, and later calls return that same one, so changes to it last and
  // never reach the shared material.
  EXPECT_EQ(r->material(), own);
  EXPECT_FALSE(shared->HasProperty("_LightPos"));
}

}  // namespace
}  // namespace engine
