/*
 * Checks the manor scene from entry to exit: the harvest request, the fields and their crops, the
 * camera views, and the animation events that open windows. The fixture builds a scene template
 * for theme 1, points the player's manor data at it and pins the device clock to a number the
 * tests can move. Enter() switches the game to MANOR and runs one frame so that the manager
 * starts; calls on it come after that. The manor data outlives the scene, which is why a harvest
 * already asked for stays asked after the player leaves and returns.
 */
#include "world/manor_scene.h"

#include "config/rows/manor_tables.h"
#include "core/common_fun_manager.h"
#include "core/device_clock.h"
#include "data/manor_info.h"
#include "special_ui_state_fixture.h"

namespace world::testing {
namespace {

// A rotation script as a template names it: the windmill knows it only by its described name.
class rotatingX : public engine::Cloneable<rotatingX> {
 public:
  void Describe(engine::Fields& f) { f.Name("rotatingX").Field("XrotaSpeed", XrotaSpeed); }
  float XrotaSpeed = 0;
};
class rotatingZ : public engine::Cloneable<rotatingZ> {
 public:
  void Describe(engine::Fields& f) { f.Name("rotatingZ").Field("ZrotaSpeed", ZrotaSpeed); }
  float ZrotaSpeed = 0;
};

class ManorSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    core::testing::LoadRows<DataTables::ConfigManorTheme>({{{"id", {"1"}}, {"path", {"manor_a"}}}});
    auto scene = engine::GameObject::CreateTemplate("theme");
    auto* mgr = scene->AddComponent<ManorManager>();
    engine::GameObject* cam = scene->CreateChild("cam");
    cam->transform().SetLocalPosition({1, 2, 3});
    auto* clips = cam->AddComponent<engine::Animation>();
    // No clip may start by itself, or the camera would leave its authored pose before a test asks
    // for it.
    clips->playAutomatically = false;
    clips->AddClip(Clip("camAni12", 2, engine::WrapMode::Once));
    mgr->cameraPath = "cam";
    mgr->camerapos2 = {10, 0, 0};
    mgr->cameraRot2 = {0, 90, 0};
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* f = scene->CreateChild("field" + std::to_string(i));
      for (const char* part : {"mesh_earth_01", "mesh_earth_02", "mesh_closed"}) f->CreateChild(part);
      mgr->fieldPaths.push_back(f->name());
    }
    engine::GameObject* crops = scene->CreateChild("crops");
    // The crops are hidden originals. A field gets its own copy, chosen by a crop id that counts
    // from 1, so id 3 gives crop3.
    crops->SetActive(false);
    for (int k = 1; k <= 5; ++k) {
      crops->CreateChild("crop" + std::to_string(k));
      mgr->plantPaths.push_back("crops/crop" + std::to_string(k));
    }
    PutTemplate(PrefabsFactory::SCENE, "manor_a", std::move(scene));
    manor = std::make_shared<data::ManorInfo>();
    manor->theme = 1;
    Database::game->manorinfo = {manor};
    // The clock reads nowMs through the pointer, so a test moves time on by changing that number,
    // and running frames alone does not make a harvest due.
    clock = std::make_unique<core::ScopedDeviceClock>(core::DeviceClock::Pinned(&nowMs, 0));
  }
  void TearDown() override {
    clock.reset();
    core::testing::ClearRows<DataTables::ConfigManorTheme>();
    SceneTest::TearDown();
  }
  // The frame has to run before the manager is used, since its fields are set up when it starts.
  ManorManager& Enter() {
    EXPECT_TRUE(gm->ChangeState(core::GameStatus::MANOR));
    Frames(1);  // the manager starts
    EXPECT_TRUE(ManorManager::Instance());
    return *ManorManager::Instance();
  }
  // The digits stand for earth1, earth2 and closed in that order: a closed field reads "101" and
  // an open one "010".
  static std::string Shown(FieldInfo& f) {
    std::string s;
    for (auto* h : {&f.earth1, &f.earth2, &f.closed}) s += (*h)->activeSelf() ? "1" : "0";
    return s;
  }

  std::shared_ptr<data::ManorInfo> manor;
  int64_t nowMs = 1'000'000;
  std::unique_ptr<core::ScopedDeviceClock> clock;
};

TEST_F(ManorSceneTest, TheHarvestIsAskedOnceWhenDueAndAgainOnlyAfterTheReplyReArmsIt) {
  manor->updatestate = true;
  // One millisecond in the past is enough to be due. Ten frames then give one request, because
  // asking clears updatestate.
  manor->nextTime = core::CommonFunManager::Instance().GetSynNowTime() - 1;
  Enter();
  Frames(10);
  EXPECT_EQ(SentCount("PBManorHarvestRequest"), 1u);
  Leave();
  Enter();  // the scene is made again: nothing re-arms the harvest
  Frames(10);
  EXPECT_EQ(SentCount("PBManorHarvestRequest"), 1u);
  manor->updatestate = true;  // as the harvest reply does, with the next time still to come
  manor->nextTime = core::CommonFunManager::Instance().GetSynNowTime() + 60'000;
  Frames(10);
  EXPECT_EQ(SentCount("PBManorHarvestRequest"), 1u);
  // Moves the clock on by the same 60,000 ms that were added to nextTime, so the waiting harvest
  // becomes due.
  nowMs += 60'000;
  Frames(2);
  EXPECT_EQ(SentCount("PBManorHarvestRequest"), 2u);
  Leave();  // no scene, no request
  // The harvest is armed and its time has passed, so only the missing scene holds the request
  // back.
  manor->updatestate = true;
  Frames(10);
  EXPECT_EQ(SentCount("PBManorHarvestRequest"), 2u);
}

// A harvest reply with nothing growing names no next time: the scene does not ask again and
// again for nothing.
TEST_F(ManorSceneTest, NothingGrowingAsksNoHarvest) {
  manor->updatestate = true;
  // Zero means that no time is set. Read as a plain time it would be long past, and the scene
  // would ask.
  manor->nextTime = 0;
  Enter();
  Frames(10);
  EXPECT_EQ(SentCount("PBManorHarvestRequest"), 0u);
}

TEST_F(ManorSceneTest, FieldsOpenCloseAndKeepOneCropModel) {
  ManorManager& m = Enter();
  ASSERT_EQ(m.fieldinfo.size(), 3u);
  // Fields are numbered from 1, so this is the second entry of the list.
  FieldInfo& f2 = *m.Field(2);
  EXPECT_EQ(Shown(f2), "101");  // closed
  m.SetFieldState(2, 1, 3);
  EXPECT_EQ(Shown(f2), "010");
  ASSERT_TRUE(f2.plantobj);
  EXPECT_EQ(f2.plantobj->name(), "crop3");
  EXPECT_EQ(f2.plantobj->transform().parent(), &f2.fieldobj->transform());
  engine::GameObject* first = f2.plantobj.Get();
  m.SetFieldState(2, 1, 5);
  EXPECT_EQ(f2.plantobj->name(), "crop5");
  // The old model is only marked here and goes later. No frame has run since, so the pointer can
  // still be read.
  EXPECT_TRUE(first->destroyPending());
  m.SetFieldState(2, 0, 0);  // closes, the crop stays
  EXPECT_EQ(Shown(f2), "101");
  EXPECT_EQ(f2.plantobj->name(), "crop5");
  // The id is cleared although the model stays, so plantobj alone does not tell whether something
  // is planted.
  EXPECT_EQ(f2.plantid, 0);
  // Outside the scene's fields and crops: nothing happens.
  m.SetFieldState(7, 1, 1);
  // Field 1 exists, so it does open; crop 9 is beyond the five crops, so no model is made. Field 7
  // in the call before has no entry at all.
  m.SetFieldState(1, 1, 9);
  EXPECT_EQ(Shown(*m.Field(1)), "010");
  EXPECT_FALSE(m.Field(1)->plantobj);
}

TEST_F(ManorSceneTest, TheCameraTakesItsViewsAndPlaysTheClipOfATheme) {
  ManorManager& m = Enter();
  engine::GameObject* cam = m.cameraobj.Get();
  auto* clips = cam->GetComponent<engine::Animation>();
  // The clip name is the text followed by the number, here "camAni12".
  m.PlayCamAni("camAni", 12);
  EXPECT_TRUE(clips->IsPlaying("camAni12"));
  m.SetStateValue(1);
  // The clip has to stop when a view is set, since a running one would go on moving the camera
  // away from it.
  EXPECT_FALSE(clips->isPlaying());
  EXPECT_EQ(cam->transform().localPosition(), glm::vec3(10, 0, 0));
  EXPECT_NEAR(cam->transform().localEulerAngles().y, 90, 1e-3);
  m.SetStateValue(0);  // the authored pose
  EXPECT_EQ(cam->transform().localPosition(), glm::vec3(1, 2, 3));
  // A state without a view of its own is stored, but the camera stays where it was.
  m.SetStateValue(5);
  EXPECT_EQ(m.State(), 5);
  EXPECT_EQ(cam->transform().localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(ManorSceneTest, AnimationEventsOpenTheManorWindowsAndTheWindmillSpins) {
  Database::game->manorinfoshow = 0;
  ManorManager& m = Enter();
  engine::GameObject* mill = m.gameObject().CreateChild("mill");
  mill->AddComponent<ManorAniEvent>();
  auto* clips = mill->AddComponent<engine::Animation>();
  auto clip = Clip("open", 1, engine::WrapMode::Once);
  clip->events.push_back({0.2f, "OpenManorFarm", ""});
  clip->events.push_back({0.5f, "OpenManorWindmill", ""});
  clips->AddClip(clip);
  clips->Play("open");
  // Empties the record of calls, so that the list below holds only what the two events caused.
  Take();
  Frames(30);
  EXPECT_EQ(Take(), (std::vector<std::string>{"open Manor_FarmUI", "open Manor_WindmillUI",
                                              "call Manor_WindmillUI.SetParame 0"}));

  struct Case {
    bool x;
    float expected;
  };
  // The X script gets the speed with its sign turned, the Z script gets it as given. With both on
  // one object X is chosen and Z stays at 0.
  for (Case c : {Case{true, -30}, Case{false, 30}}) {
    engine::GameObject* obj = m.gameObject().CreateChild("wind");
    auto* car = obj->AddComponent<ManorFindWindCar>();
    rotatingX* rx = c.x ? obj->AddComponent<rotatingX>() : nullptr;
    rotatingZ* rz = obj->AddComponent<rotatingZ>();
    car->SetWindCar(30);
    EXPECT_FLOAT_EQ(c.x ? rx->XrotaSpeed : rz->ZrotaSpeed, c.expected);
    if (c.x) { EXPECT_FLOAT_EQ(rz->ZrotaSpeed, 0); }
  }
}

}  // namespace
}  // namespace world::testing
