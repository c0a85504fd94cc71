/*
 * Enters the guild tower scene with one prepared floor and checks which monsters stand, which
 * places are marked as beaten and how the health bars follow. The fixture supplies table rows, a
 * map template and the server's tower state, and all of these must be in place before Enter, which
 * builds the scene from them. Slots count from 1 with the boss first, while the dead markers and
 * the server's indices count from 0.
 */
#include "world/army_tower_scene.h"

#include "config/rows/guild_tables.h"
#include "engine/builtin_resources.h"
#include "special_ui_state_fixture.h"
#include "toolkit/input.h"

namespace world::testing {
namespace {

class ArmyTowerTest : public SceneTest {
 protected:
  // The monster cells come in groups of three with the id first, so 302, 0, 303 and 304 take slots
  // 2 to 5 behind the boss in slot 1. Slot 3 stays empty because its id is 0.
  void SetUp() override {
    SceneTest::SetUp();
    // Floor 5: boss 301 and monsters 302, 0 (no monster), 303, 304 (no row: the default hero).
    core::testing::LoadRows<DataTables::ConfigGuildTower>(
        {{{"id", {"5"}}, {"boss", {"301"}}, {"monster", {"302", "1", "1", "0", "1", "1", "303", "1", "1", "304", "1", "1"}}}},
        {{"monster", 12}});
    core::testing::LoadRows<DataTables::ConfigMonster>({{{"id", {"301"}}, {"resourceID", {"1"}}},
                                                        {{"id", {"302"}}, {"resourceID", {"2"}}},
                                                        {{"id", {"303"}}, {"resourceID", {"3"}}},
                                                        {{"id", {"304"}}, {"resourceID", {"77"}}}});
    core::testing::LoadRows<DataTables::ConfigHero>({{{"id", {"20221"}}, {"resourceID", {"3"}}}});
    auto map = engine::GameObject::CreateTemplate("tower");
    auto* mag = map->AddComponent<ArmyGroupMapMag>();
    engine::GameObject* positions = map->CreateChild("positions");
    for (int i = 0; i < 6; ++i) {
      positions->CreateChild("p" + std::to_string(i))->transform().SetLocalPosition({float(i), 0, 10});
      mag->deadPaths.push_back("dead" + std::to_string(i));
      map->CreateChild("dead" + std::to_string(i));
    }
    // The map component finds its parts by path, so these strings must match the names of the
    // children created here.
    mag->enemyPosPath = "positions";
    mag->cameraPath = "camera";
    mag->cameraRotatePath = "pivot";
    map->CreateChild("camera");
    map->CreateChild("pivot")->transform().SetLocalPosition({0, 3, 0});
    PutTemplate(PrefabsFactory::MAPPREFAB, "map_ArmygroupTower", std::move(map));
    auto& tower = *Database::game->armygrouptowerinfo->towerinfo;
    tower.set_fight(5);
    // Index 3 is slot 4. It gets two records, 40 left and then 0, and the later one must win for
    // the slot to count as beaten.
    auto* beaten = tower.add_monsters();  // position 3: hit, then beaten
    beaten->set_index(3);
    beaten->set_lastb(40);
    // Adding to a repeated message field keeps earlier elements where they are, so the pointer
    // stays valid while its record is copied.
    tower.add_monsters()->CopyFrom(*beaten);
    tower.mutable_monsters(1)->set_lastb(0);
    // Index 1 is slot 2. With 7 left the monster still lives and must be placed.
    auto* hit = tower.add_monsters();
    hit->set_index(1);
    hit->set_lastb(7);
  }
  void TearDown() override {
    core::testing::ClearRows<DataTables::ConfigGuildTower>();
    core::testing::ClearRows<DataTables::ConfigMonster>();
    SceneTest::TearDown();
  }
  ArmyGroupTowerMag& Enter() {
    EnterSpecial(core::SpecialUIs::ARMYGROUPTOWER);
    return *ArmyGroupTowerMag::Instance();
  }
  static std::vector<bool> Dead(ArmyGroupTowerMag& t) {
    std::vector<bool> out;
    for (auto& d : t.mapdeadObjs) out.push_back(d->activeSelf());
    return out;
  }
};

TEST_F(ArmyTowerTest, TheFloorPlacesItsLivingMonstersAndMarksTheBeaten) {
  ArmyGroupTowerMag& t = Enter();
  std::vector<std::string> placed;
  for (const auto& [slot, model] : t.allmonsters) placed.push_back(std::to_string(slot) + ":" + model->name());
  // Slot 3 has no monster and slot 4 is beaten, so 1, 2 and 5 remain. Of the two gaps, just the
  // beaten one shows its marker, at position 3.
  EXPECT_EQ(placed, (std::vector<std::string>{"1:monster_1", "2:monster_2", "5:monster_5"}));
  EXPECT_EQ(Dead(t), (std::vector<bool>{false, false, false, true, false, false}));
  engine::GameObject* boss = t.allmonsters[1].Get();
  EXPECT_EQ(boss->transform().parent()->gameObject().name(), "p0");
  EXPECT_EQ(boss->transform().localScale(), glm::vec3(2));
  EXPECT_TRUE(boss->GetComponent<engine::Animation>()->IsPlaying("stand1"));
  // A monster without a role row shows the default hero's model.
  EXPECT_EQ(t.allmonsters[5]->transform().Find("body")->gameObject().GetComponent<engine::SkinnedMeshRenderer>()->sortingOrder, 1);

  t.Removeenemy(2);
  // Checked before the next frame, while the object is only marked for destruction and can still
  // be reached through the map.
  EXPECT_TRUE(t.allmonsters[2]->destroyPending());
  EXPECT_TRUE(t.mapdeadObjs[1]->activeSelf());
  t.Removeenemy(9);  // no such slot
  Frames(1);
  // The refresh reads the tower state again, where slot 2 still has 7 left. The monster removed
  // above therefore returns, and its marker goes off.
  t.Refreshallmonster();
  EXPECT_EQ(t.allmonsters.size(), 3u);
  EXPECT_FALSE(t.mapdeadObjs[1]->activeSelf());
}

TEST_F(ArmyTowerTest, HpBarsFollowTheirMonstersUpToTheFirstGoneOne) {
  ArmyGroupTowerMag& t = Enter();
  auto bar = engine::GameObject::CreateTemplate("hp");
  bar->AddComponent<toolkit::BoxCollider>();
  // Registered before ShowMonsterAtts, which makes its bars from this template.
  engine::BuiltinResources::Current().RegisterTemplate("ArmyGroupTower/ArmyGTowermonsterHpPrefab", std::move(bar));
  t.ShowMonsterAtts();
  engine::GameObject* holder = engine::GameObject::Find("Monsterhps");
  ASSERT_TRUE(holder);
  ASSERT_EQ(holder->transform().childCount(), 4);
  EXPECT_EQ(holder->transform().GetChild(3)->gameObject().name(), "monsterhp_4");
  engine::GameObject* b0 = &holder->transform().GetChild(0)->gameObject();
  engine::GameObject* b1 = &holder->transform().GetChild(1)->gameObject();
  engine::GameObject* b2 = &holder->transform().GetChild(2)->gameObject();
  for (auto* b : {b0, b1, b2}) t.Addhpobj(b);
  // Destroyed after it was added, so the list holds a gone bar between two live ones.
  engine::DestroyImmediate(b1);
  // Both bars start from the origin, so that a move of the first and the stillness of the last can
  // be seen.
  b0->transform().SetPosition({0, 0, 0});
  b2->transform().SetPosition({0, 0, 0});
  Frames(1);
  // The boss stands at p0, (0, 0, 10), and the bar aims 2 above it. The point goes through
  // viewport coordinates because the scene and the interface have separate cameras, and the 30 is
  // added in interface space.
  const glm::vec3 expected =
      guiCamera->ViewportToWorldPoint(mainCamera->WorldToViewportPoint(glm::vec3(0, 2, 10))) + glm::vec3(0, 30, 0);
  EXPECT_NEAR(glm::distance(b0->transform().position(), expected), 0, 1e-3);
  EXPECT_EQ(b0->GetComponent<toolkit::BoxCollider>()->center, glm::vec3(0, -91.03f, 0));
  EXPECT_EQ(b2->transform().position(), glm::vec3(0.0f));  // after the gone one: left alone
}

}  // namespace
}  // namespace world::testing
