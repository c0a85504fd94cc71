#include "world/fairyland.h"

#include "data/competitive_info.h"
#include "engine/pointer.h"
#include "special_ui_state_fixture.h"
#include "engine/object_template.h"
#include "toolkit/input.h"
#include "world/penglai.h"
#include "world/special_ui_state_bindings.h"

namespace world::testing {
namespace {

class FairylandTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto map = engine::GameObject::CreateTemplate("fairy");
    auto* f = map->AddComponent<FairylandMap>();
    for (int n = 1; n <= 9; ++n) {
      engine::GameObject* a = map->CreateChild("node" + std::to_string(n));
      a->transform().SetLocalPosition({float((n - 1) % 3) * 4, 0, -float((n - 1) / 3) * 4});
      f->posPaths.push_back(a->name());
    }
    for (int line : {11, 12, 21, 22, 32, 41, 42, 51, 52, 62, 71, 81}) {
      map->CreateChild("road" + std::to_string(line));
      f->roadPaths.push_back("road" + std::to_string(line));
    }
    engine::GameObject* placeholder = map->CreateChild("placeholder");
    placeholder->SetActive(false);
    f->initobjPath = "placeholder";
    f->cameraMovePath = "rig";
    map->CreateChild("rig");
    PutTemplate(PrefabsFactory::MAPPREFAB, "map_Fairyland", std::move(map));
    // Opponents: node n shows hero_a, except node 1 (hero_b) and node 6 (no role row: gunman).
    auto& info = *Database::game->fairylandInfo;
    for (int n = 1; n <= 9; ++n) {
      auto o = std::make_shared<data::FairylandOppoInfo>();
      o->heros = {n == 1 ? 20002 : n == 6 ? 20004 : 20001};
      info.oppo[n] = o;
    }
  }
  FairylandMap& Enter(std::vector<int> fought) {
    for (int n : fought) Database::game->fairylandInfo->fight[n] = std::make_shared<data::FairylandfightInfo>();
    gm->nowspecialUI() = core::SpecialUIs::FAIRYLAND;
    EXPECT_TRUE(gm->ChangeState(core::GameStatus::SPECIALUI));
    EXPECT_TRUE(FairylandMap::Instance());
    return *FairylandMap::Instance();
  }
  static std::string Models(FairylandMap& m) {
    std::string s;
    for (const ModelInfo& n : m.hero) {
      engine::GameObject* h = n.hero.Get();
      s += !h ? "-" : h->name() == "placeholder" ? "." : h->name() == "hero_a" ? "a" : h->name() == "hero_b" ? "b" : "g";
    }
    return s;
  }
  static std::vector<int> ShownRoads(FairylandMap& m) {
    std::vector<int> out;
    for (const auto& [line, road] : m.roadlines)
      if (road->activeSelf()) out.push_back(line);
    return out;
  }
};

TEST_F(FairylandTest, FoughtNodesAndTheNodesReachedFromTheFurthestShowTheirOpponents) {
  struct Case {
    std::vector<int> fought;
    std::string models;  // per node: b/a/g an opponent's model, . the placeholder
    std::vector<int> roads;
  };
  const Case cases[] = {
      {{}, "b........", {}},
      {{1, 2, 3}, "baa..g...", {11, 21, 32}},
      {{1, 2}, "baa.a....", {11, 21, 22}},  // nodes 3 and 5 not fought: both roads of node 2
      {{1, 4, 5}, "b..aag.a.", {12, 41, 51, 52}},
      {{1, 2, 3, 6, 9}, "baa..g..a", {11, 21, 32, 62}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.models);
    Database::game->fairylandInfo->fight.clear();
    FairylandMap& m = Enter(c.fought);
    EXPECT_EQ(Models(m), c.models);
    EXPECT_EQ(ShownRoads(m), c.roads);
    Leave();
  }
}

TEST_F(FairylandTest, AnOpponentModelStandsOverItsAnchorPrepared) {
  FairylandMap& m = Enter({});
  engine::GameObject* b = m.hero[0].hero.Get();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->transform().parent(), &m.transform());
  EXPECT_EQ(b->transform().localPosition(), glm::vec3(0, 2.2f, 0));
  EXPECT_EQ(b->transform().localScale(), glm::vec3(1.2f));
  EXPECT_EQ(b->layer(), int(engine::Layer::GROUND));
  EXPECT_TRUE(b->GetComponent<engine::Animation>()->IsPlaying("stand1"));
  EXPECT_EQ(b->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)->material()->GetVector("_LightPos"),
            glm::vec4(5, 30, -15, 0));
  engine::GameObject* p = m.hero[1].hero.Get();
  EXPECT_EQ(p->transform().localScale(), glm::vec3(100));
  EXPECT_EQ(p->transform().parent()->gameObject().name(), "node2");
  // A new model of a node replaces the old one.
  m.ChangeModel(2);
  EXPECT_TRUE(p->destroyPending());
  EXPECT_EQ(m.hero[1].hero->name(), "hero_a");
}

TEST_F(FairylandTest, TheRigMovesOnceByEachDragStepWithinItsBounds) {
  windows->isOpen = [](const std::string& w) { return w == "FairylandUI_HomeUI"; };
  Take();
  FairylandMap& m = Enter({});
  engine::GameObject* rig = m.cameraMove.Get();
  EXPECT_EQ(rig->transform().localPosition(), glm::vec3(0, 5.5f, -6));
  // The open home window is called, not opened again.
  EXPECT_EQ(Take(), (std::vector<std::string>{"call FairylandUI_HomeUI.ShowInfo", "call FairylandUI_HomeUI.SetPos"}));
  // A drag step moves the rig by that step once; a finger held still after it moves nothing.
  toolkit::Touches::Drag(m.gameObject(), {20, 10});
  Frames(1);
  EXPECT_NEAR(rig->transform().position().x, -1, 1e-4);
  EXPECT_NEAR(rig->transform().position().z, -5.5f, 1e-4);
  EXPECT_EQ(Take(), std::vector<std::string>{"call FairylandUI_HomeUI.SetPos"});
  Frames(30);
  EXPECT_NEAR(rig->transform().position().x, -1, 1e-4);
  EXPECT_NEAR(rig->transform().position().z, -5.5f, 1e-4);
  EXPECT_TRUE(Take().empty());
  // A long drag stops at the bounds: a positive x step towards x = -5, a positive y step towards z = 5.
  for (int i = 0; i < 30; ++i) {
    toolkit::Touches::Drag(m.gameObject(), {20, 10});
    Frames(1);
  }
  EXPECT_FLOAT_EQ(rig->transform().position().x, -5);
  EXPECT_FLOAT_EQ(rig->transform().position().z, 5);
  EXPECT_FLOAT_EQ(rig->transform().position().y, 5.5f);

  // The pointer: a press moves nothing; a drag moves by the pointer's step, once.
  engine::Pointer& p = engine::Pointer::Instance();
  p.Press({100, 100});
  Frames(1);
  EXPECT_FALSE(m.Fla);
  p.MoveTo({60, 80});  // 40 left, 20 down: x grows by 2, z falls by 1
  Frames(3);
  EXPECT_NEAR(rig->transform().position().x, -3, 1e-4);
  EXPECT_NEAR(rig->transform().position().z, 4, 1e-4);
  Database::game->IsShowTip = true;  // a tip over the map: pointer events are not read
  p.MoveTo({20, 60});
  Frames(1);
  EXPECT_NEAR(rig->transform().position().x, -3, 1e-4);
  p.Release({20, 60});
}

// The home window's drag surface hands a finger's drag on to the map, also while a tip keeps the
// map from reading the pointer itself.
TEST_F(FairylandTest, AFingerOnTheHomeWindowsDragSurfaceMovesTheRig) {
  FairylandMap& m = Enter({});
  engine::GameObject* rig = m.cameraMove.Get();
  const glm::vec3 start = rig->transform().position();
  RegisterSceneTypes();
  windows->size.height = 720;
  std::string error;
  auto tmpl = engine::ReadTemplate(R"({"name": "DragScreen", "components": [{"type": "DragScreen"},
      {"type": "UIBoxCollider", "size": [1280, 360, 0]}, {"type": "UIBoxCollider", "center": [2, 0, 0],
      "size": [1280, 360, 0]}]})", error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject* surface = engine::Instantiate(*tmpl);
  surface->GetComponent<DragScreen>()->mOnDragObj = engine::Handle<engine::GameObject>(&m.gameObject());
  engine::GameObject::Create("GUICamera")->AddComponent<toolkit::TouchCamera>();
  Database::game->IsShowTip = true;
  struct Case {
    glm::vec2 from, by;
    glm::vec3 moved;  // x falls by 0.05 of the finger's x, z grows by 0.05 of its y
  };
  const Case cases[] = {{{640, 200}, {20, 0}, {-1, 0, 0}}, {{640, 600}, {0, 40}, {0, 0, 2}}};
  for (const Case& c : cases) {
    const glm::vec3 before = rig->transform().position();
    toolkit::Finger::Instance().Drag(c.from, c.by, 1);
    for (int i = 0; i < 10 && !toolkit::Finger::Instance().idle(); ++i) Frames(1);
    const glm::vec3 moved = rig->transform().position() - before;
    EXPECT_NEAR(moved.x, c.moved.x, 1e-4) << c.from.y;
    EXPECT_NEAR(moved.z, c.moved.z, 1e-4) << c.from.y;
  }
  EXPECT_EQ(rig->transform().position().y, start.y);
}

TEST_F(FairylandTest, AModelLoadedAfterTheMapWasLeftIsNotMadeOneLoadedBeforeIs) {
  SlowRole slow("hero_slow");
  Database::game->fairylandInfo->oppo[1]->heros = {20005};
  Enter({});
  Leave();
  slow.Finish();
  Frames(3);
  EXPECT_FALSE(FindAnywhere("hero_slow"));

  SlowRole again("hero_slow");
  FairylandMap& m = Enter({});
  EXPECT_FALSE(m.hero[0].hero);
  again.Finish();
  Frames(3);
  ASSERT_TRUE(m.hero[0].hero);
  EXPECT_EQ(m.hero[0].hero->name(), "hero_slow");
}

}  // namespace
}  // namespace world::testing
