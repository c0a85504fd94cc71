/*
 * Builds a small formation map in code and checks which hero model stands on each slot and how
 * slots trade places. SetUp registers the map as a template, SetTeam supplies heroes and slot
 * order, and Enter opens the formation screen and returns the live manager. SetTeam therefore has
 * to come before Enter. The swap test then drives that manager through ChangePos and lets engine
 * time pass for the glides.
 */
#include "world/formation_scene.h"

#include "special_ui_state_fixture.h"

namespace world::testing {
namespace {

class FormationTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto map = engine::GameObject::CreateTemplate("buzheng");
    auto* mgr = map->AddComponent<BuzhengMapManager>();
    for (int k = 0; k < 4; ++k) {
      engine::GameObject* p = map->CreateChild("slot" + std::to_string(k));
      p->transform().SetLocalPosition({float(k) * 10, 0, 0});
      // One second per glide, so the tests run 1.1 seconds to see it finished.
      p->AddComponent<toolkit::Tween>()->duration = 1;
      mgr->posPaths.push_back(p->name());
    }
    map->CreateChild("cam")->AddComponent<engine::Camera>()->aspect = 4.0f / 3.0f;
    PutTemplate(PrefabsFactory::MAPPREFAB, "buzhengMap", std::move(map));
    // The player wears fashion 8, whose look is resource 2.
    core::testing::LoadRows<DataTables::ConfigFashion>({{{"id", {"8"}}, {"model", {"2"}}}});
    ASSERT_TRUE(Database::game && Database::game->player);
    // Ten entries make index 9 valid; it holds the fashion id, 8, which the row above maps to
    // model 2.
    Database::game->player->attrs->Resize(10, 0);
    Database::game->player->attrs->Set(9, 8);
  }
  BuzhengMapManager& Enter() {
    EnterSpecial(core::SpecialUIs::BUZHENG);
    Frames(1);  // the model routines place what is cached
    return *dynamic_cast<BuzhengMapManager*>(Database::game->buzhengMapInfo.Get());
  }
  static std::string ModelUnder(BuzhengMapManager& m, int slot) {
    // Gives the first child's name, or an empty string for a slot without a model.
    engine::GameObject* p = m.posArr[size_t(slot)].Get();
    return p->transform().childCount() ? p->transform().GetChild(0)->gameObject().name() : "";
  }
};

TEST_F(FormationTest, EachSlotShowsTheHeroItsFormationEntryPointsTo) {
  // Slots point at positions 2, 0, 3, 1; position 3 is empty, the player's own hero wears a look.
  core::testing::LoadRows<DataTables::ConfigHero>({{{"id", {"30001"}}, {"resourceID", {"1"}}},
                                                   {{"id", {"30003"}}, {"resourceID", {"3"}}}});
  // Slot 0 points at position 2, hero 30003, resource 3, so hero_c. Slot 2 points at position 3,
  // which holds 0, so it stays empty.
  SetTeam({30001, 20050, 30003, 0}, {2, 0, 3, 1});
  BuzhengMapManager& m = Enter();
  EXPECT_EQ(ModelUnder(m, 0), "hero_c");
  EXPECT_EQ(ModelUnder(m, 1), "hero_a");
  EXPECT_EQ(ModelUnder(m, 2), "");
  EXPECT_EQ(ModelUnder(m, 3), "hero_b");  // 20050 is the player: the fashion's resource 2
  engine::GameObject* model = m.posArr[0]->transform().GetChild(0) ? &m.posArr[0]->transform().GetChild(0)->gameObject() : nullptr;
  EXPECT_EQ(model->transform().localPosition(), glm::vec3(0, 1, 0));
  EXPECT_EQ(model->layer(), int(engine::Layer::MAINCITY));
  EXPECT_FLOAT_EQ(m.gameObject().GetComponentInChildren<engine::Camera>(true)->fieldOfView, 56);
  EXPECT_EQ(m.tpList.size(), 4u);
}

TEST_F(FormationTest, SwapsGlideTheTwoSlotsAndTwiceRestoreThem) {
  SetTeam({20001}, {0});
  BuzhengMapManager& m = Enter();
  engine::GameObject* a = m.posArr[0].Get();
  engine::GameObject* c = m.posArr[2].Get();
  auto x = [](engine::GameObject* o) { return o->transform().localPosition().x; };
  // ChangePos counts slots from 1, posArr from 0: (1, 3) swaps entries 0 and 2, at x 0 and 20.
  m.ChangePos(1, 3);
  EXPECT_EQ(m.posArr[0].Get(), c);
  EXPECT_EQ(m.posArr[2].Get(), a);
  engine_.RunFor(1.1f);
  EXPECT_FLOAT_EQ(x(a), 20);
  EXPECT_FLOAT_EQ(x(c), 0);
  m.ChangePos(1, 3);
  EXPECT_EQ(m.posArr[0].Get(), a);
  // tpList is swapped along with posArr, so each tween keeps the index of its slot.
  EXPECT_EQ(m.tpList[0].Get(), a->GetComponent<toolkit::Tween>());
  engine_.RunFor(1.1f);
  EXPECT_FLOAT_EQ(x(a), 0);
  EXPECT_FLOAT_EQ(x(c), 20);

  m.ChangePos(1, 3);
  engine_.RunFor(0.25f);
  const float partA = x(a), partC = x(c);
  EXPECT_GT(partA, 0);
  EXPECT_LT(partA, 20);
  m.ChangePos(1, 3);  // while moving: from the part-way places into each other's
  engine_.RunFor(1.1f);
  EXPECT_FLOAT_EQ(x(a), partC);
  EXPECT_FLOAT_EQ(x(c), partA);
  // Both numbers lie outside 1 to 4.
  m.ChangePos(0, 9);  // outside the slots: nothing moves
  EXPECT_EQ(m.posArr[0].Get(), a);
}

}  // namespace
}  // namespace world::testing
