// The city as the game sets it up: the main-city reply in HOME shows the sample package's city
// with its controller, the player, the NPCs and the other players; a second reply replaces the
// controller; UnloadCity takes it down.
#include <gmock/gmock.h>

#include "core/game_status.h"
#include "world/city_fixture.h"

namespace world::testing {
namespace {

class CityShown : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    // The fixture's own city is not the one shown here.
    engine::DestroyImmediate(city);
    gm->SetCitySceneObj(nullptr);
    service = std::make_shared<CityService>();
    core::CityPort::Install(service);
    Database::game->ScenePlayeractives = {Other(5, "Ann", 1, 2), Other(6, "Bob", 2)};
    Database::game->ScenePlayershows = {Other(1, "Top$S1", 1)};
    Frames(5);  // the game manager's start-up has entered its first state
  }
  CityPlayerControl* Shown(int frames = 200) {
    for (int i = 0; i < frames && !gm->CityObj; ++i) Frames(1);
    return dynamic_cast<CityPlayerControl*>(gm->CityObj.Get());
  }
  std::shared_ptr<CityService> service;
};

TEST_F(CityShown, ReplyInHomeShowsTheSampleCityAndItsTaskWalkArrives) {
  gm->ChangeState(core::GameStatus::HOME);
  service->OnMainCityReply();
  CityPlayerControl* control = Shown();
  ASSERT_NE(control, nullptr);
  engine::GameObject* scene = gm->CitySceneObj();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->activeInHierarchy());
  EXPECT_EQ(control->cityObj.Get(), scene);
  EXPECT_EQ(control->taskPos.size(), 3u);
  EXPECT_EQ(CityPlayerControl::npcObjList().size(), 1u);
  EXPECT_EQ(control->ScenePlayer->transform().childCount(), 2);
  EXPECT_EQ(control->showplayer->transform().GetChild(0)->childCount(), 1);
  ASSERT_TRUE(control->Player);
  EXPECT_TRUE(log.Contains("city: shown with 1 NPCs and 2 other players"));
  // Across the city, round the hall, to task point 1.
  int arrived = 0;
  EXPECT_FALSE(control->CheckTaskPos(1, [&] { ++arrived; }));
  Frames(600);
  EXPECT_EQ(arrived, 1);
}

TEST_F(CityShown, ReplyOutsideHomeShowsNothing) {
  service->OnMainCityReply();
  Frames(60);
  EXPECT_EQ(gm->CityObj.Get(), nullptr);
  EXPECT_EQ(gm->CitySceneObj(), nullptr);
}

TEST_F(CityShown, ASecondReplyReplacesTheControllerAndItsPlayers) {
  gm->ChangeState(core::GameStatus::HOME);
  service->OnMainCityReply();
  engine::Handle<engine::Component> first = gm->CityObj;
  ASSERT_NE(Shown(), nullptr);
  first = gm->CityObj;
  engine::Handle<engine::GameObject> firstNpc = CityPlayerControl::npcObjList().at(0);
  Database::game->ScenePlayeractives.pop_back();
  service->OnMainCityReply();
  for (int i = 0; i < 100 && gm->CityObj.Get() == first.Get(); ++i) Frames(1);
  auto* control = dynamic_cast<CityPlayerControl*>(gm->CityObj.Get());
  ASSERT_NE(control, nullptr);
  EXPECT_FALSE(first);
  EXPECT_EQ(gm->CitySceneObj()->transform().childCount(), 5);  // walls, task and wander points, props, controller
  EXPECT_EQ(control->ScenePlayer->transform().childCount(), 1);
  // The NPCs are placed again, not beside the first ones.
  Frames(1);
  EXPECT_FALSE(firstNpc);
  ASSERT_EQ(CityPlayerControl::npcObjList().size(), 1u);
  int placed = 0;
  engine::Transform* points = gm->CitySceneObj()->transform().Find("taskPos");
  ASSERT_NE(points, nullptr);
  for (int i = 0; i < points->childCount(); ++i) placed += points->GetChild(i)->childCount();
  EXPECT_EQ(placed, 1);
}

// The player's look in the sample package carries the parts the camera's occlusion fade acts on:
// a wall nearing the camera fades both, and with the wall gone they are opaque again.
TEST_F(CityShown, ThePlayersSampleLookFadesAsAWallNearsTheCamera) {
  ASSERT_TRUE(LoadRows<DataTables::ConfigRoleResourceTable>({"id=1 resourceName=fight_hero_01"}));
  gm->ChangeState(core::GameStatus::HOME);
  service->OnMainCityReply();
  CityPlayerControl* control = Shown();
  ASSERT_NE(control, nullptr);
  for (int i = 0; i < 200 && !control->playerObj; ++i) Frames(1);  // the look loads from its bundle
  ASSERT_TRUE(control->playerObj);
  std::vector<std::shared_ptr<engine::Material>> parts;
  for (const char* part : {"mesh_body", "mesh_hair"}) {
    engine::Transform* t = control->playerObj->transform().Find(part);
    auto* r = t ? t->gameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    ASSERT_TRUE(r && r->material()) << part;
    r->material()->color.a = 0.2f;
    parts.push_back(r->material());
  }
  engine::Transform& cam = control->bindCamera->transform();
  const glm::vec3 from = cam.parent()->position();
  const glm::vec3 dir = glm::normalize(cam.position() - from);
  engine::RaycastHit none;
  ASSERT_FALSE(engine::Physics::Raycast({from, dir}, none, control->PforCameraDis,
                                        engine::Physics::LayerMask({int(engine::Layer::MAINCITY)})));
  struct Case {
    float wall;  // distance from the pivot; 0: none
    float alpha;
  };
  const Case cases[] = {{0, 1}, {1.25f, 0.5f}, {0.4f, 0}, {0, 1}};
  engine::Handle<engine::GameObject> wall;
  for (const Case& c : cases) {
    if (engine::GameObject* w = wall.Get()) engine::DestroyImmediate(w);
    if (c.wall > 0) {
      engine::GameObject* w = engine::GameObject::Create("wall", gm->CitySceneObj());
      w->SetLayer(engine::Layer::MAINCITY);
      w->transform().SetPosition(from + dir * (c.wall + 0.01f));
      w->transform().LookAt(from);
      w->AddComponent<engine::BoxCollider>()->size = {3, 3, 0.02f};
      wall = engine::Handle<engine::GameObject>(w);
    }
    control->GetCameraDis();
    for (const auto& m : parts) {
      EXPECT_NEAR(m->color.a, c.alpha, 1e-3) << c.wall;
      EXPECT_NEAR(m->GetVector("_OutlineColor").w, c.alpha, 1e-3) << c.wall;
    }
  }
}

TEST_F(CityShown, UnloadCityLeavesNothingRunning) {
  gm->ChangeState(core::GameStatus::HOME);
  service->OnMainCityReply();
  CityPlayerControl* control = Shown();
  ASSERT_NE(control, nullptr);
  engine::Handle<engine::GameObject> npc = CityPlayerControl::npcObjList().at(0);
  core::City().UnloadCity();
  Frames(1);
  EXPECT_FALSE(gm->CitySceneObj()->activeSelf());
  EXPECT_FALSE(npc);
  EXPECT_FALSE(control->isActiveAndEnabled());
  // Back in the city after a fight: the scene object is shown again with a new controller.
  engine::DestroyImmediate(&control->gameObject());
  service->OnMainCityReply();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_TRUE(gm->CitySceneObj()->activeSelf());
  EXPECT_EQ(CityPlayerControl::npcObjList().size(), 1u);
}

}  // namespace
}  // namespace world::testing
