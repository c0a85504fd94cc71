/*
 * Drives the special-UI and manor game states through entering and leaving, and compares the
 * window calls they make and the objects they put in the scene with exact expectations. Each
 * fixture first plants small templates under the prefab keys the states ask for, so a state finds
 * just the components and references it needs. A test then empties the call record with Take,
 * enters a state, reads the calls with a second Take and leaves again. Because the record,
 * Database::game and the scene are shared within a test, each step has to clear what the one
 * before it left.
 */
#include "world/special_ui_state.h"

#include "config/rows/manor_tables.h"
#include "data/manor_info.h"
#include "engine/log.h"
#include "special_ui_state_fixture.h"
#include "world/army_tower_scene.h"
#include "world/fairyland.h"
#include "world/formation_scene.h"

namespace world::testing {
namespace {

using core::SpecialUIs;

// Special states under test get their prefabs from here. DART, PENGLAI and GUILD have no template
// because their cases expect no scene object.
class SpecialUIStateTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto tower = engine::GameObject::CreateTemplate("tower");
    // The camera starts as a sibling of the pivot, so the later check that its parent is "pivot"
    // passes only if entering the state moved it.
    auto* mag = tower->AddComponent<ArmyGroupMapMag>();
    engine::GameObject* cam = tower->CreateChild("camera");
    mag->CameraObj = cam;
    mag->CameraRotatepos = tower->CreateChild("pivot");
    PutTemplate(PrefabsFactory::MAPPREFAB, "map_ArmygroupTower", std::move(tower));
    auto fairy = engine::GameObject::CreateTemplate("fairy");
    fairy->AddComponent<FairylandMap>()->cameraMove = fairy->CreateChild("rig");
    PutTemplate(PrefabsFactory::MAPPREFAB, "map_Fairyland", std::move(fairy));
    // The expected scene name is this object's own name, "buzheng", not the key "buzhengMap". The
    // tower and fairyland cases expect the key instead of "tower" and "fairy".
    auto buzheng = engine::GameObject::CreateTemplate("buzheng");
    buzheng->AddComponent<BuzhengMapManager>();
    PutTemplate(PrefabsFactory::MAPPREFAB, "buzhengMap", std::move(buzheng));
    PutTemplate(PrefabsFactory::SCENE, "bg_calling", engine::GameObject::CreateTemplate("calling"));
  }
};

TEST_F(SpecialUIStateTest, EverySubTypeIsEnteredAndLeftWithNothingLeftBehind) {
  struct Case {
    SpecialUIs ui;
    const char* object;  // the scene object the state makes, "" for none
    // Compared as a whole list, so a missing, extra or reordered call fails the case.
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {SpecialUIs::ARMYGROUPTOWER, "map_ArmygroupTower", {"open ArmygroupTowerUI"}},
      {SpecialUIs::FAIRYLAND, "map_Fairyland", {"open FairylandUI_HomeUI", "call FairylandUI_HomeUI.ShowInfo"}},
      {SpecialUIs::DART, "", {}},
      {SpecialUIs::PENGLAI, "", {"open PenglaiUI_HomeUI"}},
      {SpecialUIs::BUZHENG, "buzheng", {"open BuZhengUI", "call BuZhengUI.SetShowInfo"}},
      {SpecialUIs::GUILD, "", {}},
      {SpecialUIs::GETCARD, "GetCardScene", {"open GetCardUI", "call GetCardUI.ShowGetCardHomeinfo"}},
  };
  // Taken once, before any case, so an object left by one state also fails the cases after it.
  const std::vector<std::string> before = RootNames();
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.ui));
    // Drops what the previous case's Leave recorded; the next Take then holds the entry calls
    // alone.
    Take();
    EnterSpecial(c.ui);
    EXPECT_EQ(Take(), c.calls);
    const std::vector<std::string> inside = RootNames();
    if (*c.object) {
      // Stops the test before back() is read from a list that may be empty, and proves exactly one
      // root was added.
      ASSERT_EQ(inside.size(), before.size() + 1);
      EXPECT_EQ(inside.back(), c.object);
      EXPECT_EQ(engine::GameObject::Find(c.object)->transform().position(), glm::vec3(0.0f));
    } else {
      EXPECT_EQ(inside, before);
    }
    Leave();
    EXPECT_EQ(RootNames(), before);
    EXPECT_EQ(Database::game->HomeStateFlag, c.ui == SpecialUIs::BUZHENG ? "BuZhengUI" : "");
    // BUZHENG leaves "BuZhengUI" in the flag and GUILD comes next expecting it empty, so the flag
    // is reset by hand.
    Database::game->HomeStateFlag.clear();
  }
}

TEST_F(SpecialUIStateTest, EachEntryHandsTheNewMapToItsController) {
  EnterSpecial(SpecialUIs::ARMYGROUPTOWER);
  // The controller is held by reference across Leave, which lets the test see that it dropped its
  // map while it lives on itself.
  ArmyGroupTowerMag& tower = *ArmyGroupTowerMag::Instance();
  engine::GameObject* map = engine::GameObject::Find("map_ArmygroupTower");
  ASSERT_TRUE(tower.mapmag);
  EXPECT_EQ(&tower.mapmag->gameObject(), map);
  // The camera went under the map's pivot at the entry placement.
  engine::GameObject* cam = tower.MainCamerObj.Get();
  ASSERT_TRUE(cam);
  EXPECT_EQ(cam->transform().parent()->gameObject().name(), "pivot");
  EXPECT_EQ(tower.GUICamera.Get(), guiCamera);
  Leave();
  EXPECT_FALSE(tower.mapmag);

  EnterSpecial(SpecialUIs::BUZHENG);
  ASSERT_TRUE(Database::game->buzhengMapInfo);
  EXPECT_EQ(Database::game->buzhengMapInfo->gameObject().name(), "buzheng");
  Leave();
  EXPECT_FALSE(Database::game->buzhengMapInfo);
}

TEST_F(SpecialUIStateTest, ALimitedDrawCallsTheOpenModelWindowWithOneHeroOrTheWholeTable) {
  // Reports only the model window as open, so the first two draws must call it without an "open"
  // before it.
  windows->isOpen = [](const std::string& w) { return w == "ShowBoxModelUI"; };
  Database::game->CurGetCardState = 11;
  // Replaces the hero list, enters and returns the entry calls. The record is read before Leave,
  // so calls made on leaving stay out of the result.
  auto draw = [&](std::vector<int32_t> heroes) {
    Database::game->curGetCardHeros->Clear();
    for (int32_t h : heroes) Database::game->curGetCardHeros->Add()->set_key(h);
    Take();
    EnterSpecial(SpecialUIs::GETCARD);
    std::vector<std::string> calls = Take();
    Leave();
    return calls;
  };
  EXPECT_EQ(draw({20002}), (std::vector<std::string>{"open GetCardUI", "call GetCardUI.ShowLimitGetInfo",
                                                     "call ShowBoxModelUI.ShowOneInfo 20002 11"}));
  EXPECT_EQ(draw({20002, 20003}), (std::vector<std::string>{"open GetCardUI", "call GetCardUI.ShowLimitGetInfo",
                                                            "call ShowBoxModelUI.ShowtenInfo 11"}));
  // With no predicate the window no longer counts as open: the same single-hero draw now has to
  // open it first. One hero gives ShowOneInfo with id and state, two give ShowtenInfo with the
  // state alone.
  windows->isOpen = {};
  EXPECT_EQ(draw({20003}), (std::vector<std::string>{"open GetCardUI", "call GetCardUI.ShowLimitGetInfo",
                                                     "open ShowBoxModelUI", "call ShowBoxModelUI.ShowOneInfo 20003 11"}));
}

TEST_F(SpecialUIStateTest, AMissingMapIsLoggedOnceAndTheWindowStillOpens) {
  PrefabsFactory::Instance().prefabs[PrefabsFactory::MAPPREFAB].erase("map_ArmygroupTower");
  engine::log::Capture log;
  // Two entries but one expected log line: the second miss has to stay silent, while the window
  // opens both times.
  for (int i = 0; i < 2; ++i) {
    Take();
    EnterSpecial(SpecialUIs::ARMYGROUPTOWER);
    EXPECT_EQ(Take(), std::vector<std::string>{"open ArmygroupTowerUI"});
    Leave();
  }
  EXPECT_EQ(log.Count("missing template map_ArmygroupTower"), 1u);
}

// ---- MANOR ----

class ManorStateTest : public SceneTest {
 protected:
  // Builds the chain the state follows: shown index 0 picks the only manor, its theme 3 picks the
  // row with id 3, and that row's path names the scene template.
  void SetUp() override {
    SceneTest::SetUp();
    core::testing::LoadRows<DataTables::ConfigManorTheme>({{{"id", {"3"}}, {"path", {"manor_theme3"}}}});
    auto scene = engine::GameObject::CreateTemplate("theme");
    engine::GameObject* camObj = scene->CreateChild("cam");
    // An inactive camera object makes the state search inactive children too; the test passes true
    // to its own lookup for the same reason.
    camObj->SetActive(false);
    cam = camObj->AddComponent<engine::Camera>();
    cam->fieldOfView = 45;
    PutTemplate(PrefabsFactory::SCENE, "manor_theme3", std::move(scene));
    auto own = std::make_shared<data::ManorInfo>();
    own->theme = 3;
    Database::game->manorinfo = {own};
    Database::game->manorinfoshow = 0;
  }
  void TearDown() override {
    core::testing::ClearRows<DataTables::ConfigManorTheme>();
    SceneTest::TearDown();
  }
  // Points into the template handed to PutTemplate, not into an instance, so setting its aspect
  // affects the scene made at the next entry.
  engine::Camera* cam = nullptr;
};

TEST_F(ManorStateTest, TheThemeSceneAndHomeWindowComeAndGoWithTheState) {
  struct Case {
    float aspect;
    float fov;
  };
  // 4:3 is about 1.33 and widens the view from 45 to 57, while 16:9, about 1.78, keeps 45. Running
  // the narrow case first also shows that its 57 was not written back into the template.
  for (Case c : {Case{4.0f / 3.0f, 57}, Case{16.0f / 9.0f, 45}}) {
    cam->aspect = c.aspect;
    Take();
    sent.clear();
    ASSERT_TRUE(gm->ChangeState(core::GameStatus::MANOR));
    engine::GameObject* scene = FindAnywhere("manor_theme3");
    ASSERT_TRUE(scene);
    EXPECT_FLOAT_EQ(scene->GetComponentInChildren<engine::Camera>(true)->fieldOfView, c.fov);
    EXPECT_EQ(SentCount("PBFriendListRequest"), 1u);
    EXPECT_EQ(Take(), std::vector<std::string>{"open Manor_HomeUI"});
    // Set only after the entry calls are checked, so the friend window counts as open just for
    // Leave, which must close it.
    windows->isOpen = [](const std::string& w) { return w == "Manor_FriendUI"; };
    Leave();
    windows->isOpen = {};
    EXPECT_EQ(Take(), std::vector<std::string>{"close Manor_FriendUI"});
    EXPECT_FALSE(FindAnywhere("manor_theme3"));
  }
}

TEST_F(ManorStateTest, AManorIndexOutsideTheListShowsNoSceneButTheWindow) {
  // The list holds one manor, so 0 is the only valid index and 4 lies past its end.
  Database::game->manorinfoshow = 4;
  ASSERT_TRUE(gm->ChangeState(core::GameStatus::MANOR));
  EXPECT_FALSE(FindAnywhere("manor_theme3"));
  EXPECT_TRUE(Called("open Manor_HomeUI"));
}

}  // namespace
}  // namespace world::testing
