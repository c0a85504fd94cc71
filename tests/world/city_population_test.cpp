// The city's NPCs, the task NPC, other players (wandering and showcase), head titles by depth,
// and the city taken down by UnloadCity.
#include <gmock/gmock.h>

#include "world/city_fixture.h"

namespace world::testing {
namespace {

// Every test starts with a controller whose role and task points are set. The base SetUp has to
// run first, because it makes the city that SetTaskPos is given. The NPC list and the task NPC are
// read through static accessors of CityPlayerControl, the players through the controller's own
// objects.
class CityPopulation : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    control = MakeControl();
    control->SetRole();
    control->SetTaskPos(city);
  }
  // The city's first NPC, its title placed by a city camera at the origin looking along +Z.
  engine::GameObject* NpcBeforeTheCamera() {
    control->CreateCityNpc();
    engine::Transform& cam = control->bindCamera->transform();
    // Without a parent the camera stays where the test puts it, so a model's z is its depth. glm's
    // quat takes w first, so (1, 0, 0, 0) is no rotation.
    cam.SetParent(nullptr);
    cam.SetPosition({0, 0, 0});
    cam.SetRotation(glm::quat(1, 0, 0, 0));
    return CityPlayerControl::npcObjList()[0].Get();
  }
  // Lists the direct children in sibling order, so a match with ElementsAre also checks the order
  // in which they were made.
  std::vector<std::string> Names(engine::GameObject* parent) {
    std::vector<std::string> out;
    for (int i = 0; i < parent->transform().childCount(); ++i) out.push_back(parent->transform().GetChild(i)->gameObject().name());
    return out;
  }
  // CreatPlayer must have run and made a child of this name: each step is dereferenced without a
  // check.
  SceneplayerManager& Mgr(const char* name) {
    return *control->ScenePlayer->transform().FindChild(name)->gameObject().GetComponent<SceneplayerManager>();
  }
  CityPlayerControl* control = nullptr;
};

TEST_F(CityPopulation, CityNpcsSkipRowsWithoutModelOrPost) {
  control->CreateCityNpc();
  // An ASSERT, since the next line indexes the list.
  ASSERT_EQ(CityPlayerControl::npcObjList().size(), 1u);  // rows 2 (post 9) and 3 (no model) skipped
  engine::GameObject* smith = CityPlayerControl::npcObjList()[0].Get();
  EXPECT_EQ(smith->transform().parent(), city->transform().Find("taskPos/p1"));
  CityNpc* npc = smith->GetComponent<CityNpc>();
  EXPECT_EQ(npc->title->name->text, "Smith");
  EXPECT_EQ(npc->title->titleName->text, "Blacksmith");
  EXPECT_TRUE(npc->roleAni->IsPlaying("stand01"));
}

TEST_F(CityPopulation, TaskNpcReplacesTheLastOne) {
  control->StartCoroutine(control->CreateTaskNpc(4));
  Frames(2);
  engine::GameObject* first = CityPlayerControl::taskNpc().Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().parent(), city->transform().Find("taskPos/p2"));
  // The same id again still gives a new object; the NPC already standing there is not kept.
  control->StartCoroutine(control->CreateTaskNpc(4));
  Frames(2);
  EXPECT_NE(CityPlayerControl::taskNpc().Get(), first);
  control->StartCoroutine(control->CreateTaskNpc(99));  // no row: the old one goes, none comes
  Frames(2);
  EXPECT_EQ(CityPlayerControl::taskNpc().Get(), nullptr);
}

TEST_F(CityPopulation, ActivePlayersSkipSelfBadRolesAndDoubles) {
  // By index: 0 has the player's own id, 2 has role 0, and 3 repeats id 5 from index 1. That
  // leaves 1 and 4.
  Database::game->ScenePlayeractives = {Other(88, "Me", 1), Other(5, "Ann", 1, 2), Other(6, "None", 0),
                                        Other(5, "Ann again", 1), Other(9, "Odd", 77, 999, 12345)};
  control->CreatPlayer();
  // The number in the name is the index in ScenePlayeractives, not a running count, so skipped
  // rows leave gaps: 1, then 4.
  EXPECT_THAT(Names(control->ScenePlayer.Get()), ::testing::ElementsAre("playerRole1", "playerRole4"));
  // Only the second entry with id 5 counts here; the player's own entry and the one without a role
  // are not doubles.
  EXPECT_TRUE(log.Contains("1 active players listed twice"));
  Frames(2);
  SceneplayerManager& ann = Mgr("playerRole1");
  EXPECT_EQ(ann.Player->title->name->text, "Ann");
  EXPECT_EQ(ann.NPC->title->name->text, "Archer/Ann");
  EXPECT_TRUE(ann.NPC->roleAni);
  // An unknown look falls back to the default hero's model; an unknown follower too.
  SceneplayerManager& odd = Mgr("playerRole4");
  ASSERT_TRUE(odd.playerObj);
  EXPECT_EQ(odd.playerObj->name(), "hero_a");  // the copy keeps the template's name
  EXPECT_TRUE(odd.NPC->roleAni);
}

TEST_F(CityPopulation, ShowcasePlayersStandInTheirSlotsAndExtrasAreLeftOut) {
  // Three entries for two slots, so one is logged as extra. The first name also checks that the
  // title drops everything from the "$": "Top$S1" reads "Top".
  Database::game->ScenePlayershows = {Other(1, "Top$S1", 1), Other(2, "Plain", 2), Other(3, "Third", 1)};
  control->CreatShowPlayer();
  EXPECT_TRUE(log.Contains("1 showcase players beyond the 2 slots"));
  engine::GameObject* slots = control->showplayer.Get();
  ASSERT_EQ(slots->transform().GetChild(0)->childCount(), 1);
  auto* top = slots->transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<SceneplayerManager>();
  auto* plain = slots->transform().GetChild(1)->GetChild(0)->gameObject().GetComponent<SceneplayerManager>();
  EXPECT_EQ(top->Player->title->name->text, "Top");
  EXPECT_EQ(plain->Player->title->name->text, "Plain");
  // Taken before any frame has run, so the exact comparison at the end would catch even a small
  // move at the start.
  const glm::vec3 at = top->PlayerAgent->transform().position();
  // At 30 frames a second this is about 6.7 seconds, longer than the five after which a wanderer
  // would set off.
  Frames(200);  // well past the stay time
  EXPECT_EQ(top->Player->CurrSate(), PlayerState::motionless);
  EXPECT_FALSE(top->Player->roleAni->isPlaying());
  EXPECT_FALSE(top->PlayerAgent->enabled());
  EXPECT_EQ(top->PlayerAgent->transform().position(), at);
}

TEST_F(CityPopulation, WanderersIdleFiveSecondsThenWalkToAWanderPoint) {
  Database::game->ScenePlayeractives = {Other(5, "Ann", 1)};
  control->CreatPlayer();
  SceneplayerManager& ann = Mgr("playerRole0");
  // Halfway between the wander points at z -10 and z -4, so the walk is 3 units whichever one is
  // picked.
  ann.PlayerAgent->transform().SetPosition({-10, 0, -7});
  Frames(1);
  ASSERT_TRUE(ann.Player);
  Frames(140);  // 4.7 s
  EXPECT_FALSE(ann.playerisRun);
  EXPECT_EQ(ann.Player->CurrSate(), PlayerState::stand);
  // With the frames before, this makes 151, or 5.03 seconds: just past the five-second wait, which
  // 141 frames had not reached.
  Frames(10);
  EXPECT_TRUE(ann.playerisRun);
  Frames(3);
  EXPECT_EQ(ann.Player->CurrSate(), PlayerState::run);
  // The walk takes 0.3 seconds, about 9 frames. 30 frames leave room to arrive but are too few for
  // the next five-second wait to end.
  Frames(30);  // 3 units at 10 a second: there
  EXPECT_FALSE(ann.playerisRun);
  const glm::vec3 p = ann.playerObj->transform().position();
  // Either point may be chosen, so the nearer one is measured.
  const float toW1 = glm::length(p - glm::vec3(-10, 0, -10)), toW2 = glm::length(p - glm::vec3(-10, 0, -4));
  EXPECT_LT(std::min(toW1, toW2), 0.5f);
}

// The scripts' synchronous forms: the model is rebuilt at once and replaced, not stacked, on a
// second call; the follower is swapped for another hero and removed with -1.
TEST_F(CityPopulation, SynchronousModelAndFollowerReplaceWhatWasThere) {
  Database::game->ScenePlayeractives = {Other(5, "Ann", 1, 2)};
  control->CreatPlayer();
  Frames(2);
  SceneplayerManager& ann = Mgr("playerRole0");
  engine::GameObject* first = ann.playerObj.Get();
  ASSERT_NE(first, nullptr);
  // No frame runs between this call and the checks on playerObj, which is what shows that the
  // model is built synchronously.
  ann.CreateMine();
  ASSERT_TRUE(ann.playerObj);
  EXPECT_NE(ann.playerObj.Get(), first);
  // The child count is read only after a frame, when the replaced model has left the agent.
  Frames(1);
  EXPECT_EQ(ann.PlayerAgent->transform().childCount(), 1);
  EXPECT_EQ(ann.Player->title->name->text, "Ann");

  // Handles instead of raw pointers: they turn null once their object is destroyed, so they can be
  // tested at the end.
  engine::Handle<engine::GameObject> follower(&ann.NPC->roleAni->gameObject());
  ann.AddFollow(2);
  ASSERT_TRUE(ann.NPC->roleAni);
  // The first follower's title reads the same, so this cannot tell the two apart; the handle to
  // the first one does.
  EXPECT_EQ(ann.NPC->title->name->text, "Archer/Ann");
  engine::Handle<engine::GameObject> second(&ann.NPC->roleAni->gameObject());
  ann.AddFollow(-1);
  // The manager's own references are cleared within the call, while the follower objects are
  // checked a frame later.
  EXPECT_FALSE(ann.NPC->roleAni);
  EXPECT_FALSE(ann.NPC->titleObj);
  Frames(1);
  EXPECT_FALSE(follower);
  EXPECT_FALSE(second);
}

TEST_F(CityPopulation, HeadTitlesScaleWithDepthAndHideWhenFar) {
  engine::GameObject* smith = NpcBeforeTheCamera();
  CityNpc& npc = *smith->GetComponent<CityNpc>();
  struct Case {
    float depth;
    float scale;
    bool shown;
  };
  // The scale is 5 / depth: 1 at 5, 0.5 at 10, 0.125 at 40. It is still updated at 40, where the
  // title is hidden. Depth 8 comes last to show that a hidden title returns when the model is near
  // again.
  for (const Case& c : {Case{5, 1, true}, Case{10, 0.5f, true}, Case{40, 5.0f / 40, false}, Case{8, 5.0f / 8, true}}) {
    smith->transform().SetParent(nullptr);
    smith->transform().SetPosition({0, -1.7f, c.depth});
    Frames(1);
    EXPECT_NEAR(npc.modelScale.x, c.scale, 1e-4) << c.depth;
    EXPECT_EQ(npc.titleObj->activeSelf(), c.shown) << c.depth;
  }
  smith->transform().SetPosition({0, -1.7f, -5});  // behind the camera
  Frames(1);
  // Behind the camera the title is parked one unit past the UI camera's far plane, where that
  // camera does not draw it.
  EXPECT_NEAR(npc.titleObj->transform().position().z, control->CityUICamera->farClipPlane + 1, 1e-3);
}

TEST_F(CityPopulation, AHeadTitleIsPlacedAgainWhenTheCameraOrSomeoneElseMovesIt) {
  engine::GameObject* smith = NpcBeforeTheCamera();
  CityNpc& npc = *smith->GetComponent<CityNpc>();
  engine::Transform& cam = control->bindCamera->transform();
  smith->transform().SetParent(nullptr);
  smith->transform().SetPosition({0, -1.7f, 10});
  Frames(2);
  engine::Transform& title = npc.titleObj->transform();
  // A copy, because title is a live reference whose position changes below.
  const glm::vec3 placed = title.position();
  EXPECT_NEAR(npc.modelScale.x, 0.5f, 1e-4);
  title.SetPosition(placed + glm::vec3(3, 3, 3));  // moved and hidden by someone else
  npc.titleObj->SetActive(false);
  Frames(1);
  EXPECT_NEAR(glm::distance(title.position(), placed), 0, 1e-4);
  EXPECT_TRUE(npc.titleObj->activeSelf());
  // Only the camera moves: the depth goes from 10 to 5 and the scale from 0.5 to 5 / 5 = 1.
  cam.SetPosition({0, 0, 5});  // the model is now 5 in front
  Frames(1);
  EXPECT_NEAR(npc.modelScale.x, 1, 1e-4);
  control->bindCamera->fieldOfView *= 0.5f;  // a narrower lens: the title moves off the centre line
  // Off the axis on purpose: at x 0 the title would stay on the centre line with any lens.
  smith->transform().SetPosition({1, -1.7f, 10});
  Frames(1);
  const glm::vec3 narrow = title.position();
  // Nothing but the lens changes between the two measurements, so the title must be placed again
  // for the field of view alone. The wider view brings it closer to the centre.
  control->bindCamera->fieldOfView *= 2;
  Frames(1);
  EXPECT_GT(std::abs(narrow.x - control->CityUICamera->transform().position().x),
            std::abs(title.position().x - control->CityUICamera->transform().position().x));
}

TEST_F(CityPopulation, UnloadCityHidesTheCityAndLeavesNoNpc) {
  control->CreateCityNpc();
  control->StartCoroutine(control->CreateTaskNpc(4));
  Frames(2);
  engine::Handle<engine::GameObject> npc = CityPlayerControl::npcObjList()[0];
  engine::Handle<engine::GameObject> task = CityPlayerControl::taskNpc();
  ASSERT_TRUE(npc && task);
  // The service is given no city; it works on the scene object held by the game manager, which is
  // why clearing that below turns the second UnloadCity into a call that removes nothing.
  CityService service;
  service.UnloadCity();
  Frames(1);
  EXPECT_FALSE(city->activeSelf());
  EXPECT_FALSE(npc);
  EXPECT_FALSE(task);
  EXPECT_TRUE(CityPlayerControl::npcObjList().empty());
  EXPECT_FALSE(CityPlayerControl::taskNpc());
  // Without a city scene object nothing is taken down.
  city->SetActive(true);
  // The list was emptied above, so the one NPC counted at the end is this new one.
  control->CreateCityNpc();
  gm->SetCitySceneObj(nullptr);
  service.UnloadCity();
  Frames(1);
  EXPECT_EQ(CityPlayerControl::npcObjList().size(), 1u);
  EXPECT_TRUE(CityPlayerControl::npcObjList()[0]);
}

}  // namespace
}  // namespace world::testing
