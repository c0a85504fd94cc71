#include "world/escort_scene.h"

#include "special_ui_state_fixture.h"
#include "toolkit/input.h"

namespace world::testing {
namespace {

class EscortTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The UI camera that takes the finger's touches, and the map's drag surface over the screen.
    engine::GameObject::Create("GUICamera")->AddComponent<toolkit::TouchCamera>();
    surface = engine::GameObject::Create("dragSurface");
    surface->AddComponent<toolkit::BoxCollider>()->size = {1e5f, 1e5f, 0};
    ctr = surface->AddComponent<DartCameraCtr>();
  }
  // Lets the finger's queued touches play out.
  void Touch() {
    for (int i = 0; i < 1000 && !toolkit::Finger::Instance().idle(); ++i) Frames(1);
  }
  // A cart on the ray through the screen's centre.
  engine::GameObject* CartAtCentre(const std::string& name) {
    const engine::Ray ray = mainCamera->ScreenPointToRay({640, 360, 0});
    engine::GameObject* cart = engine::GameObject::Create(name);
    cart->transform().SetPosition(ray.GetPoint(30));
    cart->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    return cart;
  }
  // A finger tapping the screen's centre, over the drag surface.
  void TapCentre() {
    toolkit::Finger::Instance().Tap({640, 360});
    Touch();
  }
  engine::GameObject* surface = nullptr;
  DartCameraCtr* ctr = nullptr;
};

TEST_F(EscortTest, TheCameraRisesAndTiltsOnCreation) {
  EXPECT_EQ(ctr->camera.Get(), &mainCamera->gameObject());
  EXPECT_EQ(mainCamera->transform().position(), glm::vec3(0, 19, -10));
  EXPECT_NEAR(mainCamera->transform().eulerAngles().x, 30, 1e-3);  // quaternion x 0, plus 30
}

TEST_F(EscortTest, ATapPicksACartOnlyWhenTheRobberyWindowIsClosed) {
  struct Case {
    const char* name;
    bool windowOpen;
    bool picked;
  };
  for (Case c : {Case{"vehicle_7", false, true}, Case{"vehicle_7", true, false}, Case{"rock", false, false}}) {
    SCOPED_TRACE(c.name);
    Database::game->dartHomeInfo->gameobj = {};
    engine::GameObject* cart = CartAtCentre(c.name);
    windows->isOpen = [&](const std::string& w) { return c.windowOpen && w == "jiebiaojiemianUI"; };
    Take();
    TapCentre();
    EXPECT_EQ(Called("open jiebiaojiemianUI"), c.picked);
    EXPECT_EQ(Database::game->dartHomeInfo->gameobj.Get(), c.picked ? cart : nullptr);
    engine::DestroyImmediate(cart);
  }
  // A script's click without a release this frame picks nothing; a finger drawn over the cart
  // is a drag, no click.
  CartAtCentre("vehicle_8");
  Frames(1);
  ctr->OnClick();
  EXPECT_FALSE(Database::game->dartHomeInfo->gameobj);
  toolkit::Finger::Instance().Drag({600, 360}, {40, 0});
  Touch();
  EXPECT_FALSE(Database::game->dartHomeInfo->gameobj);
}

TEST_F(EscortTest, DragsPanTheCameraWithinTheRouteBounds) {
  // A finger drawn over the surface in `steps` moves of (dx, dy) pixels.
  auto drag = [&](glm::vec2 from, glm::vec2 step, int steps) {
    toolkit::Finger::Instance().Drag(from, step * float(steps), steps);
    Touch();
  };
  auto at = [&] { return mainCamera->transform().position(); };
  drag({640, 100}, {0, 10}, 200);  // up the screen: along the route, whatever the length
  EXPECT_FLOAT_EQ(at().z, -180);
  EXPECT_FLOAT_EQ(at().x, 0);
  EXPECT_FLOAT_EQ(at().y, 19);
  drag({640, 2100}, {0, -10}, 200);
  EXPECT_FLOAT_EQ(at().z, -20);
  drag({100, 500}, {10, 0}, 100);  // across
  EXPECT_FLOAT_EQ(at().x, -20);
  drag({1100, 500}, {-10, 0}, 100);
  EXPECT_FLOAT_EQ(at().x, 20);
  EXPECT_FLOAT_EQ(at().z, -20);
}

TEST_F(EscortTest, AnArrivedCartGoesTwoSecondsAfterTheEscortWindowIsTold) {
  windows->isOpen = [](const std::string& w) { return w == "DartUI"; };
  engine::GameObject* anchor = engine::GameObject::Create("anchor");
  anchor->AddComponent<DartPrefab>();
  engine::Handle<engine::GameObject> cart(engine::GameObject::Create("vehicle_1"));
  DestroyNowDart(anchor, cart.Get(), true);
  EXPECT_EQ(cart->transform().parent(), &anchor->transform());
  Take();
  engine_.RunFor(1.9f);
  EXPECT_TRUE(cart);
  EXPECT_TRUE(Take().empty());
  engine_.RunFor(0.2f);
  EXPECT_FALSE(cart);
  EXPECT_EQ(Take(), std::vector<std::string>{"call DartUI.DartArriveAimToDestroy"});

  // The anchor gone first: the window is not told.
  engine::GameObject* other = engine::GameObject::Create("anchor2");
  other->AddComponent<DartPrefab>();
  DestroyNowDart(other, engine::GameObject::Create("vehicle_2"), false);
  engine::DestroyImmediate(other);
  engine_.RunFor(3);
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace world::testing
