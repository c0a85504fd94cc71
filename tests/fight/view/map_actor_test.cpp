// Map anchors by child names, parallax layers, the combatants placed on them, and the start.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "config/rows/play_tables.h"
#include "config/rows/social_tables.h"
#include "core/game_manager.h"
#include "engine/log.h"
#include "core/look.h"
#include "data/database.h"
#include "data/game_data.h"
#include "effects/effect_types.h"
#include "engine/asset_bundle.h"
#include "engine/camera.h"
#include "engine/object_template.h"
#include "engine/rendering.h"
#include "engine/web_request.h"
#include "core/global_time_scale.h"
#include "core/scene_load.h"
#include "engine/renderers.h"
#include "fight/view/fight_states.h"
#include "fight/view/show_component_types.h"
#include "resources/async_loader.h"
#include "resources/component_types.h"
#include "resources/texture_factory.h"
#include "view_fixture.h"

namespace fightview::testing {
namespace {

using fight::testing::LoadTableRows;
using S = CurrentFightState;

using MapTest = ViewTest;

// The number at the end of an anchor's name picks its place, less one: myPos_6 of the second set
// lands in [1][5]. Names are matched, not child order, so anchors a map lacks leave null entries
// in their own places instead of shifting the others.
TEST_F(MapTest, AnchorsAreReadByChildName) {
  engine::GameObject* map = engine::GameObject::Create("map");
  engine::GameObject* anchors = map->CreateChild("RolePosPrefab");
  engine::GameObject* set1 = anchors->CreateChild("rolePos_1");
  set1->CreateChild("myFront");
  set1->CreateChild("myPos_1");
  engine::GameObject* set2 = anchors->CreateChild("rolePos_2");
  for (int k = 1; k <= 6; ++k) {
    set2->CreateChild("myPos_" + std::to_string(k));
    set2->CreateChild("enemyPos_" + std::to_string(k));
  }
  engine::GameObject* center = set2->CreateChild("myTeamCenter");
  engine::GameObject* cam = set2->CreateChild("cameraPos_2");
  engine::GameObject* front2 = set2->CreateChild("myFront");
  engine::GameObject* start = anchors->CreateChild("StartPos");
  start->CreateChild("startPos_1");  // its own children do not count
  engine::GameObject* t1 = anchors->CreateChild("TransPos1");
  engine::GameObject* tp3 = t1->CreateChild("translatePos_3");
  engine::GameObject* tcam = t1->CreateChild("CameraTransPos1");
  engine::GameObject* tpt = t1->CreateChild("TransPoint1");
  engine::GameObject* t0 = anchors->CreateChild("TransPos0");
  t0->CreateChild("TransPoint0");
  // An area number or a name the map manager does not know must be passed over without failing the
  // load.
  anchors->CreateChild("TransPos7")->CreateChild("translatePos_1");
  anchors->CreateChild("somethingElse");

  MapManager* mm = map->AddComponent<MapManager>();
  ASSERT_TRUE(mm->startLoad());
  EXPECT_EQ(MapManager::Instance(), mm);
  ASSERT_EQ(mm->MyposTransformList.size(), 2u);
  EXPECT_EQ(mm->MyposTransformList[1][5]->gameObject().name(), "myPos_6");
  EXPECT_EQ(mm->MyposTransformList[1][5]->parent(), &set2->transform());
  EXPECT_EQ(mm->EnemyposTransformList[1][0]->gameObject().name(), "enemyPos_1");
  EXPECT_EQ(mm->EnemyposTransformList[0][0], nullptr);
  EXPECT_EQ(mm->MyTeamCenterArr[1], &center->transform());
  EXPECT_EQ(mm->CameraPosArr[1], &cam->transform());
  ASSERT_EQ(mm->MyteamFont.size(), 2u);
  EXPECT_EQ(mm->MyteamFont[1], &front2->transform());
  // The start area takes the layout's anchors, not its own child.
  ASSERT_NE(mm->StartPos[0], nullptr);
  EXPECT_NE(mm->StartPos[0], start->transform().GetChild(0));
  EXPECT_EQ(mm->StartPos[0]->parent()->parent(), &start->transform());
  EXPECT_NE(mm->StartPos[5], nullptr);
  EXPECT_NE(mm->RoleManagerMoveRootStartPos, nullptr);
  EXPECT_EQ(mm->TranslatePos1[2], &tp3->transform());
  EXPECT_EQ(mm->CameraTransPos1, &tcam->transform());
  EXPECT_EQ(mm->TransPoint1, &tpt->transform());
  EXPECT_EQ(mm->TransPoint2, nullptr);
  EXPECT_FALSE(anchors->activeSelf());

  // Without a RolePosPrefab child there is nothing to read, and the load reports false.
  EXPECT_FALSE(engine::GameObject::Create("bare")->AddComponent<MapManager>()->startLoad());
}

TEST_F(MapTest, LayersFollowTheCameraAtTheirSpeed) {
  engine::GameObject* camObj = engine::GameObject::Create("MainCamera");
  camObj->SetTag("MainCamera");
  camObj->AddComponent<engine::Camera>();
  engine::GameObject* map = engine::GameObject::Create("map");
  engine::GameObject* layers = map->CreateChild("layers");
  // The last part of the name is the share of the camera's movement: 10 units times 0.5 puts the
  // layer at x 5. Layer_bad carries no numbers, so it is left out and one layer is listed.
  engine::GameObject* l = layers->CreateChild("Layer_1_0.5");
  l->transform().SetPosition({0, 3, 4});
  layers->CreateChild("Layer_bad");
  // Meshes of the layers, an inactive one among them, without a main texture take the shared
  // character colours; one with its own keeps it.
  auto colours = std::make_shared<resources::TextureFactory::CachedTex>();
  colours->asset = std::make_shared<engine::Texture>("texs/character_color", 1, 1);
  colours->state = resources::kLoaded;
  resources::TextureFactory::Instance().textures["texs/character_color"] = colours;
  auto bare = std::make_shared<engine::Material>("bare");
  auto skin = std::make_shared<engine::Material>("skin");
  auto own = std::make_shared<engine::Material>("own");
  own->mainTexture = std::make_shared<engine::Texture>("rock", 1, 1);
  l->AddComponent<engine::MeshRenderer>()->sharedMaterial = bare;
  engine::GameObject* far = layers->CreateChild("far");
  far->SetActive(false);
  far->AddComponent<engine::SkinnedMeshRenderer>()->sharedMaterial = skin;
  layers->CreateChild("rock")->AddComponent<engine::MeshRenderer>()->sharedMaterial = own;
  MapMove* move = layers->AddComponent<MapMove>();
  map->AddComponent<MapManager>()->CheckScene();
  ASSERT_EQ(move->MoveObjList.size(), 1u);
  EXPECT_EQ(bare->mainTexture, colours->asset);
  EXPECT_EQ(skin->mainTexture, colours->asset);
  EXPECT_EQ(own->mainTexture->name(), "rock");
  camObj->transform().SetPosition({10, 0, 0});
  engine.StepFrame(1.0f / 30);
  EXPECT_FLOAT_EQ(l->transform().position().x, 5);
  EXPECT_FLOAT_EQ(l->transform().position().y, 3);
}

// The sample map and its scene through the real template reader, placed as the fight states
// place them: the map's transition into wave 2 is its own clip, which moves the move root; the
// scene's elevators are those a map names by index; a transition or elevator by a name or number
// outside its enumeration fails the read.
TEST_F(MapTest, SampleMapAndSceneCarryTheTransitionAndTheSceneSwitch) {
  // The reader finds components by their type names, so registration has to come before the first
  // read.
  resources::RegisterComponentTypes();  // the clip player
  RegisterShowComponentTypes();
  effects::RegisterEffectTypes();
  engine::RegisterRenderComponentTypes();
  auto read = [](const std::string& file) {
    std::ifstream in(std::string(RPG_SOURCE_DIR) + "/samples/package/" + file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto tpl = engine::ReadTemplate(text.str(), error);
    EXPECT_TRUE(tpl) << error;
    return tpl;
  };
  auto mapTpl = read("Map/map_test.bundle/map_test.json");
  auto sceneTpl = read("Scene/scene_test.bundle/scene_test.json");
  ASSERT_TRUE(mapTpl && sceneTpl);
  // A map of this scene that rides its elevators: 1 into wave 2, and a third the scene lacks.
  MapManagerTransInfo& named = mapTpl->GetComponent<MapManager>()->mapManagerTransInfo;
  // named refers into the template, so the edits must be done before it is moved away below; the
  // map made from it then carries them.
  named.elevator1 = ElevatorIndex::Elevator1;
  named.elevator2 = ElevatorIndex::Elevator2;
  testing_support::PutTemplate(resources::PrefabsFactory::MAPPREFAB, "map_test", std::move(mapTpl));
  testing_support::PutTemplate(resources::PrefabsFactory::SCENE, "Scene_Test", std::move(sceneTpl));
  engine::Handle<engine::GameObject> mapObj;
  CreateMapAndScene("map_test", "Scene_Test", true, mapObj);
  MapManager* mm = MapManager::Instance();
  ASSERT_TRUE(mm != nullptr && mm->SceneObj != nullptr);
  engine::GameObject* scene = mm->SceneObj;
  const MapManagerTransInfo& info = mm->mapManagerTransInfo;
  ASSERT_NE(mm->sceneLoad, nullptr);
  EXPECT_EQ(mm->sceneLoad, scene->GetComponent<core::SceneLoad>());
  // Null for a different reason than ElevatorObj2: index 0 was never named by the map, while 2 was
  // named but has no object in the scene, which is not an error.
  EXPECT_EQ(info.ElevatorObj0, nullptr);
  ASSERT_NE(info.ElevatorObj1, nullptr);
  EXPECT_EQ(info.ElevatorObj1, scene->transform().Find("elevators/elevator1"));
  EXPECT_EQ(info.ElevatorObj2, nullptr);
  EXPECT_EQ(info._0_runIntoSceneType, RunIntoSceneType::RunIntoScene);
  EXPECT_EQ(info._1_TransType1, TransType::PlayAnim);
  ASSERT_TRUE(info.TransAnimClip1);
  engine::GameObject* root = engine::GameObject::Create("root");
  auto* anim = root->AddComponent<engine::Animation>();
  // A plain object takes the part of the move root. The clip should carry it to the camera anchor
  // of wave 2, index 1; the extra 0.1 s makes sure the end of the clip is reached.
  anim->AddClip(info.TransAnimClip1, "TransAnimClip");
  anim->Play("TransAnimClip");
  engine.RunFor(info.TransAnimClip1->length + 0.1f);
  EXPECT_NEAR(root->transform().position().x, mm->CameraPosArr[1]->position().x, 1e-3f);

  EXPECT_EQ(scene->transform().parent(), mm->Root());
  ASSERT_EQ(mm->setExScene, scene->GetComponent<SetExScene>());
  EXPECT_EQ(scene->GetComponentInChildren<MapMove>()->MoveObjList.size(), 2u);
  // Both sides are checked, since showing night without hiding day would leave the two on top of
  // each other.
  mm->setExScene->SetScene();
  EXPECT_TRUE(scene->transform().Find("night")->gameObject().activeSelf());
  EXPECT_FALSE(scene->transform().Find("day")->gameObject().activeSelf());

  // In turn: a name outside the enumeration, a number above it, a number below it, and a clip
  // without a length. Each must fail the whole read, with an error that names mapManagerTransInfo.
  for (const char* bad : {R"("_1_TransType1": "Fly")", R"("_2_TransType2": 5)", R"("elevator1": -1)",
                          R"("TransAnimClip1": "noLength")"}) {
    std::string error;
    auto t = engine::ReadTemplate(std::string(R"({"name": "m", "components": [{"type": "MapManager", )"
                                              R"("mapManagerTransInfo": {)") + bad + "}}]}",
                                  error);
    EXPECT_FALSE(t) << bad;
    EXPECT_NE(error.find("mapManagerTransInfo"), std::string::npos) << error;
  }
}

// A scene's time-scale keeper from its template: the scale found at its start times the scene's
// multiplier, every frame.
TEST_F(MapTest, SceneTemplateKeepsItsTimeScale) {
  RegisterShowComponentTypes();
  std::string error;
  auto tpl = engine::ReadTemplate(R"({"name": "s", "components": [{"type": "GlobalTimeScale", "timeMultiplier": 1.5}]})",
                                  error);
  ASSERT_TRUE(tpl) << error;
  // Set before the copy starts, because the component takes the scale it finds at that moment as
  // its base: 2 times 1.5 gives 3.
  engine.time().SetTimeScale(2);
  engine::Instantiate(*tpl);
  engine.StepFrame(1.0f / 30);
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 3);
}

// Places actors without going through StartFight: the map has two anchor sets, and the turn is
// empty until a test fills it. The rows cover a hero and a monster with a resource row, and
// monster 19999, whose resource 9 has none.
class ActorTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    LoadTableRows<DataTables::ConfigHero>({"id=20101 resourceID=7"});
    LoadTableRows<DataTables::ConfigMonster>({"id=21000 resourceID=8", "id=19999 resourceID=9"});
    LoadTableRows<DataTables::ConfigRoleResourceTable>({"id=7 die=12", "id=8 die=0"});
    MakeMap(2);
    fr().CreateStageRoots();
    fr().StartPveFight(data::FightType::NORMAL);
    fr().recordTurn = std::make_shared<fight::RecordTurn>();
  }
};

TEST_F(ActorTest, ModelResourceAndPlacementFollowTheRecord) {
  struct Case {
    int pos, id;
    bool mine;
    int resource, hide;
  };
  // The model's id decides the table, not the side: 21000 and 19999 stand on the own side yet come
  // from the monster rows. The hide time is the resource's die value, 12 for resource 7; a die of
  // 0 and a resource without a row both fall back to 30.
  const Case cases[] = {{0, 20101, true, 7, 12}, {3, 21000, true, 8, 30}, {2, 19999, true, 9, 30}, {8, 20101, false, 7, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    ShowActor* sa = fr().AddActorNew(Role(c.pos, c.id), c.mine);
    ASSERT_NE(sa, nullptr);
    EXPECT_EQ(sa->resourceID, c.resource);
    EXPECT_EQ(sa->HeroHideTimeCount(), c.hide);
    EXPECT_EQ(fr().allActorDic.at(c.pos), sa);
    EXPECT_EQ(sa->gameObject().layer(), 12);
  }
  MapManager* mm = MapManager::Instance();
  // Position 3 under the back root, 2 under the front root; defender 8 on enemy anchor 2.
  EXPECT_EQ(fr().allActorDic.at(3)->transform().parent(), &fr().myTeamBackRoot->transform());
  EXPECT_EQ(fr().allActorDic.at(2)->transform().parent(), &fr().myTeamFrontRoot->transform());
  // Defenders count from 6, so position 8 uses enemy anchor 8 - 6 = 2 of the first set.
  EXPECT_EQ(fr().allActorDic.at(8)->HomePos, mm->EnemyposTransformList[0][2]->position());
  EXPECT_EQ(fr().allActorDic.at(8)->transform().position(), mm->EnemyposTransformList[0][2]->position());
  EXPECT_EQ(fr().attackActors.size(), 3u);
  EXPECT_EQ(fr().defendActors.size(), 1u);
}

TEST_F(ActorTest, ScaleMirrorsDefendersAndLateSetsUseTheLast) {
  // Past the end of the two anchor sets, so the last set, index 1, is used.
  fr().enemyIndex = 4;
  // The scale is given in ten-thousandths: 15000 becomes 1.5. The object itself is scaled evenly,
  // and only modelScale carries the negative x that mirrors a defender.
  ShowActor* d = fr().AddActorNew(Role(6, 300, 1000, 15000), false);
  EXPECT_EQ(d->transform().localScale(), glm::vec3(1.5f));
  EXPECT_EQ(d->modelScale, glm::vec3(-1.5f, 1.5f, 1.5f));
  ShowActor* m = fr().AddActorNew(Role(1, 20101), true);
  EXPECT_EQ(m->HomePos, MapManager::Instance()->MyposTransformList[1][1]->position());
}

TEST_F(ActorTest, EntryTypesPlaceOwnSideOnStartOrHome) {
  MapManager* mm = MapManager::Instance();
  // Each entry type is set just before an actor is added, since placement reads it then.
  // ElevatorBorn stands at the start anchor, LocalBorn goes straight to the home anchor, and
  // RunIntoScene runs from the start anchor.
  fr().curFightState = S::RunIntoScene;
  fr().runIntoSceneType = RunIntoSceneType::ElevatorBorn;
  ShowActor* a = fr().AddActorNew(Role(0, 20101), true);
  EXPECT_EQ(a->RoleAni->current(), "stand");
  EXPECT_EQ(a->transform().position(), mm->StartPos[0]->position());
  fr().runIntoSceneType = RunIntoSceneType::LocalBorn;
  ShowActor* b = fr().AddActorNew(Role(1, 20101), true);
  EXPECT_EQ(b->transform().position(), mm->MyposTransformList[0][1]->position());
  fr().runIntoSceneType = RunIntoSceneType::RunIntoScene;
  ShowActor* c = fr().AddActorNew(Role(2, 20101), true);
  EXPECT_EQ(c->RoleAni->current(), "runF");
  EXPECT_EQ(c->transform().position(), mm->StartPos[2]->position());
}

TEST_F(ActorTest, PlaceholdersBarsAndRecordRoleLookup) {
  // The turn has no roles yet. Position 5 gives no actor, while 100 gives a placeholder that hangs
  // on the move root and is not counted among the attackers.
  EXPECT_EQ(fr().AddActor(5, true, 5), nullptr);
  ShowActor* p = fr().AddActor(100, true, 100);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->gameObject().name(), "zhengfa100");
  EXPECT_EQ(p->transform().parent(), &fr().RoleManagerMoveRoot->transform());
  EXPECT_TRUE(fr().attackActors.empty());
  // Position 2 sits at index 1, so the lookup has to compare positions instead of indexing the
  // list.
  fr().recordTurn->attacker = {Role(0, 20101, 500), Role(2, 20101, 700)};
  fr().recordTurn->attacker[1].initHP = 300;
  EXPECT_EQ(fr().GetRecordRoleInfo(true, 2)->fullHP, 700);
  EXPECT_EQ(fr().GetRecordRoleInfo(true, 4)->fullHP, 500);  // absent: the first
  EXPECT_EQ(fr().GetRecordRoleInfo(false, 6), nullptr);
  fr().AddActorNew(fr().recordTurn->attacker[1], true);
  // Current health comes from initHP and the maximum from fullHP, so a wounded role starts with a
  // bar of 300 out of 700.
  EXPECT_EQ(fr().AllHpBarInfoDic.at(2)->NowHp, 300);
  EXPECT_EQ(fr().AllHpBarInfoDic.at(2)->MaxHp, 700);
  modelTpl = engine::GameObject::CreateTemplate("noBar");
  // stageModel is set from a plain pointer, so it must be set again once modelTpl holds a new
  // template. Adding an actor whose model has no bar must leave no entry in the bar map.
  fr().stageModel = modelTpl.get();
  fr().AddActorNew(Role(3, 20101), true);
  EXPECT_EQ(fr().AllHpBarInfoDic.count(3), 0u);
}

}  // namespace
}  // namespace fightview::testing

namespace fightview::testing {
namespace {

// The start of a LocalBorn fight on the simulated clock, with an opening story and a boss.
class StartTest : public ViewTest {
 protected:
  // The wave has own roles at 0 and 4 and one defender at 6. LocalBorn is chosen on the map before
  // the start, so nobody has to run in and the waits are fixed. The dungeon row is a default,
  // which single tests load again with their own story hooks.
  void SetUp() override {
    ViewTest::SetUp();
    MakeMap(2)->mapManagerTransInfo._0_runIntoSceneType = RunIntoSceneType::LocalBorn;
    fr().StartPveFight(data::FightType::NORMAL);
    auto wave = std::make_shared<fight::RecordTurn>();
    wave->attacker = {Role(0, 20101), Role(4, 20101)};
    wave->defender = {Role(6, 300)};
    fr().InitializePveInfo(wave);
    // The current dungeon shows boss 7 at the first wave.
    ::Database::game = std::make_shared<data::GameData>();
    ::Database::game->CurrentFightTypeEnum = data::FightType::NORMAL;
    ::Database::game->CurrentFightDungeonID = 1;
    LoadTableRows<DataTables::ConfigDungeon>({"id=1 bossModel=7"});
    LoadTableRows<DataTables::ConfigStory>({"id=5", "id=9"});
    // From here on calls to window scripts land in calls, one string each: the window's name, a
    // dot, the function and its arguments.
    WindowCallLog::Install(calls);
  }
  void TearDown() override {
    config::CSVTable<int, DataTables::ConfigDungeon>::Instance().ResetForTests();
    config::CSVTable<int, DataTables::ConfigStory>::Instance().ResetForTests();
    ::Database::game.reset();
    ViewTest::TearDown();
  }
  // The script calls into one window so far, without its name.
  std::vector<std::string> CallsOf(const std::string& window) const {
    std::vector<std::string> out;
    // The dot belongs to the prefix, so a window whose name only begins the same way does not
    // match; it is cut off with the name.
    for (const std::string& c : calls)
      if (c.starts_with(window + ".")) out.push_back(c.substr(window.size() + 1));
    return out;
  }
  std::vector<std::string> calls;
};

TEST_F(StartTest, LocalBornStartWaitsForStoryBossAndBannerThenIsReady) {
  // Hooks: start (no story), after the other side (story 9), at later hooks none.
  LoadTableRows<DataTables::ConfigDungeon>({"id=1 story=0,9 bossModel=7"});
  fr().StartFight();
  MapManager* mm = MapManager::Instance();
  EXPECT_EQ(fr().RoleManagerMoveRoot->transform().position(), mm->CameraPosArr[0]->position());
  EXPECT_EQ(fr().myTeamFrontRoot->transform().position(), mm->MyposTransformList[0][1]->position());
  EXPECT_EQ(fr().curStageIndex, 1);
  EXPECT_EQ(fr().attackActors.size(), 2u);
  EXPECT_EQ(fr().allActorDic.at(0)->transform().position(), mm->MyposTransformList[0][0]->position());
  EXPECT_TRUE(fr().defendActors.empty());
  engine.RunFor(1.9f);
  EXPECT_TRUE(CallsOf("ShowBossUI").empty());
  engine.time().SetTimeScale(2);  // the banner comes at double speed
  // 0.2 real seconds at double speed add 0.4 of fight time: 1.9 + 0.4 = 2.3, past the 2 second
  // wait.
  engine.RunFor(0.2f);
  // At 2 s the boss banner holds the show; the other side comes when it ends.
  EXPECT_EQ(CallsOf("ShowBossUI"), std::vector<std::string>{"ShowBoss 7"});
  EXPECT_EQ(fr().curFightState, CurrentFightState::Show);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  engine.RunFor(1.0f);
  EXPECT_TRUE(fr().defendActors.empty());
  core::CommonFunManager::Instance().ShowBossOver();  // the banner window's script
  EXPECT_EQ(engine.time().timeScale(), 2.0f);  // the fight goes on at its own speed
  engine.time().SetTimeScale(1);
  EXPECT_EQ(fr().defendActors.size(), 1u);
  EXPECT_EQ(CallsOf("TalkUI"), std::vector<std::string>{"ShowTalkwords 9 0"});
  EXPECT_EQ(fr().curFightState, CurrentFightState::Pause);
  // Much longer than the wait that follows, which shows that the pause holds the start and does
  // not merely overlap it.
  engine.RunFor(5.0f);
  EXPECT_EQ(driver->shown, 0);
  fr().SetFightStatePause(false);  // the story's window closes
  // The 2 seconds are counted from the end of the pause: nothing at 1.9, the first round shown by
  // 2.2.
  engine.RunFor(1.9f);
  EXPECT_EQ(driver->shown, 0);
  engine.RunFor(0.3f);
  EXPECT_GT(driver->shown, 0);
  EXPECT_EQ(fr().curFightState, CurrentFightState::End);
  EXPECT_TRUE(fr().CurrentRoundEnd);
  EXPECT_EQ(fr().myTeamFazhenSkillPosition, 100);
  EXPECT_NE(fr().GetActorById(101), nullptr);
}

// story=5 sits on the first hook, ahead of placing the teams, so the pause leaves the stage
// without attackers. Lifting it places them within the same call, with no frame run in between.
TEST_F(StartTest, OpeningStoryDelaysTheTeamsUntilItEnds) {
  LoadTableRows<DataTables::ConfigDungeon>({"id=1 story=5 bossModel=7"});
  fr().StartFight();
  EXPECT_EQ(CallsOf("TalkUI"), std::vector<std::string>{"ShowTalkwords 5 0"});
  EXPECT_TRUE(fr().attackActors.empty());
  fr().SetFightStatePause(false);
  EXPECT_EQ(fr().attackActors.size(), 2u);
  // Leaving the fight destroys the stage and the rig but keeps the camera.
  engine::GameObject* cam = engine::GameObject::Create("cam");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  fr().StartFight();
  EXPECT_EQ(cam->transform().parent(), &fr().MainCameraShake->transform());
  fr().DestroyFightResource();
  EXPECT_EQ(fr().MainCameraRoot, nullptr);
  // Destroying a parent takes its children with it, so the camera has to be let go before the rig
  // is destroyed.
  EXPECT_EQ(cam->transform().parent(), nullptr);
  EXPECT_FALSE(cam->destroyPending());
}

// A story the dungeon names but the story table lacks opens nothing, so it holds nothing: the
// start goes on, and the fault is told once however often the fight reaches it.
TEST_F(StartTest, AStoryWithoutItsRowDoesNotHoldTheStart) {
  LoadTableRows<DataTables::ConfigDungeon>({"id=1 story=77,77"});
  engine::log::Capture log;
  fr().StartFight();
  EXPECT_TRUE(CallsOf("TalkUI").empty());
  EXPECT_NE(fr().curFightState, CurrentFightState::Pause);
  EXPECT_EQ(fr().attackActors.size(), 2u);
  // False means nothing was opened and the caller may go on. The same id is reached a second time
  // here, yet the message count stays at 1.
  EXPECT_FALSE(fr().CheckStory());  // the second hook names it again
  EXPECT_EQ(log.Count("story 77 has no row"), 1u);
}

// The start effect's template is not cached before the first fight: it is loaded from its
// bundle, then shown on the window layer beside the start and gone 1.5 s later.
TEST_F(StartTest, StartEffectIsLoadedWhenMissingThenShownForOneAndAHalfSeconds) {
  engine::GameObject::Create("GameManager")->AddComponent(std::make_unique<core::GameManager>());
  resources::AsyncLoader::InitPath();
  const std::string rel = "GUI/prefabs/battlestartprefab.vessek";
  // The bundle is written to the persistent data directory and then listed as an updated file, so
  // that the loader picks this copy. Both happen before the start, which asks for it.
  const std::filesystem::path file = engine.application().persistentDataDir() / rel;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << engine::WriteBundle(
      {{"battlestartprefab", engine::AssetType::Template, R"({"name": "BattleStartPrefab", "children": [{"name": "glow"}]})"}});
  resources::AsyncLoader::AddUpdatedFile(rel);
  fr().StartFight();
  EXPECT_EQ(fr().attackActors.size(), 2u);  // the start goes on while the effect loads
  engine::GameObject* fx = nullptr;
  // The load needs real time, so the predicate sleeps briefly while a request is pending instead
  // of racing through simulated frames. The small step of 1/300 s catches the effect soon after it
  // appears, which keeps the 1.5 s measured below accurate.
  engine.RunUntil(
      [&] {
        if (engine.webRequests().pendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        return (fx = engine::GameObject::Find("BattleStartPrefab")) != nullptr;
      },
      600, 1.0f / 300);
  // Comes before the assertion, which would leave the test on failure and skip the reset.
  resources::AsyncLoader::ResetForTests();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->layer(), int(engine::Layer::GUI));
  EXPECT_EQ(fx->transform().FindChild("glow")->gameObject().layer(), int(engine::Layer::GUI));
  // fx would dangle once the effect is destroyed; the handle turns false instead, so it can still
  // be asked after that.
  engine::Handle<engine::GameObject> shown(fx);
  engine.RunFor(1.4f);
  EXPECT_TRUE(shown);
  engine.RunFor(0.2f);
  EXPECT_FALSE(shown);
}

TEST_F(StartTest, AlternateLookRaisesTheCamera) {
  engine::GameObject* cam = engine::GameObject::Create("cam");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  fr().StartFight();
  EXPECT_EQ(cam->transform().localPosition(), glm::vec3(-0.5f, -0.5f, -12.0f));
  // The flag is global and read during StartFight, so it is set just before and cleared right
  // after, ahead of the check. Only the height changes, from -0.5 to 0.
  core::ChangeGameFlag() = true;
  fr().StartFight();
  core::ChangeGameFlag() = false;
  EXPECT_EQ(cam->transform().localPosition(), glm::vec3(-0.5f, 0.0f, -12.0f));
}

}  // namespace
}  // namespace fightview::testing
