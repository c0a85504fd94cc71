// The city controller on the simulated clock: joystick, orbit and wall clamp, fade, taps, task
// walks, the follower, and a fight that takes the controller down mid-walk.
#include <gmock/gmock.h>

#include "proto/Game.pb.h"
#include "toolkit/input.h"
#include "world/city_fixture.h"

namespace world::testing {
namespace {

class CityControl : public CityTest {
 protected:
  // Builds on the base city in a fixed order: the controller, its role settings, the task points,
  // then the player's model. The final check stops a test before the helpers below would
  // dereference a missing Player.
  void SetUp() override {
    CityTest::SetUp();
    control = MakeControl();
    control->SetRole();
    control->SetTaskPos(city);
    control->CreateMine();
    ASSERT_NE(control->Player.Get(), nullptr);
  }
  NavMeshAgent& Agent() { return *control->PlayerAgent; }
  CityPlayerState& Me() { return *control->Player; }
  engine::Transform& Cam() { return control->bindCamera->transform(); }
  // Measured from the pivot, the camera's parent, in world space: 6 when nothing pulls the camera
  // in.
  float CamDistance() { return glm::length(Cam().position() - Cam().parent()->position()); }
  // Looks the body up again at each call, so it still works after the model has been rebuilt. It
  // reads the renderer's own material(), not the shared one of the template.
  glm::vec4 Body() { return control->playerObj->transform().Find("mesh_body")->gameObject()
                         .GetComponent<engine::SkinnedMeshRenderer>()->material()->color; }
  CityJoystick& Stick() { return *control->joystick; }
  // The touch area the city template gives the controller, and the UI camera that takes touches.
  void Touchable() {
    // Far larger than the screen, so a touch lands on the city wherever the finger is.
    control->gameObject().AddComponent<toolkit::BoxCollider>()->size = {1e5f, 1e5f, 0};
    engine::GameObject::Create("GUICamera")->AddComponent<toolkit::TouchCamera>();
  }
  // Lets the finger's queued touches play out.
  void Touch() {
    // Stops as soon as the finger is idle and gives up after 10 frames, so a stuck gesture cannot
    // hang the test. The extra frame lets the last touch take effect.
    for (int i = 0; i < 10 && !toolkit::Finger::Instance().idle(); ++i) Frames(1);
    Frames(1);
  }
  CityPlayerControl* control = nullptr;
};

TEST_F(CityControl, PlayerModelStartsByLevelWithItsTitle) {
  // Level 10: the agent's local place and yaw 180.
  EXPECT_NEAR(glm::length(Agent().transform().localPosition() - glm::vec3(-2, 0, 10.38f)), 0, 1e-4);
  EXPECT_NEAR(Agent().transform().eulerAngles().y, 180, 1e-3);
  EXPECT_EQ(Me().roleType, 1);
  EXPECT_EQ(Me().title->name->text, "Me");
  EXPECT_EQ(control->playerObj->GetComponent<engine::Animation>()->clip, "stand01");
  // The run clip is slowed to half speed when the model is set up.
  EXPECT_FLOAT_EQ(control->playerObj->GetComponent<engine::Animation>()->GetState("run00")->speed, 0.5f);
  // The same look again builds nothing new.
  engine::GameObject* model = control->playerObj.Get();
  control->CreateMine();
  EXPECT_EQ(control->playerObj.Get(), model);
}

TEST_F(CityControl, NewcomerStartsAtTheGateWithTheCameraPitched) {
  Database::game->player->level = 4;
  control->heroResourceID = 0;  // the look counts as changed
  control->CreateMine();
  EXPECT_NEAR(glm::length(Agent().transform().position() - glm::vec3(91.6f, -3.87f, -11.5f)), 0, 1e-4);
  EXPECT_NEAR(Agent().transform().eulerAngles().y, 90, 1e-3);
  const glm::vec3 pivot = Cam().parent()->eulerAngles();
  EXPECT_NEAR(glm::length(pivot - glm::vec3(20, 90, 0)), 0, 1e-3);
  // The pitch of 20 is on the pivot only. Rota takes the yaw but keeps 0 for x.
  EXPECT_NEAR(glm::length(control->Rota - glm::vec3(0, 90, 0)), 0, 1e-3);
}

TEST_F(CityControl, RideSwitchesTheRidingStatesAndGoesAgain) {
  // Pet 30 leads through resource 2 to the name hero_b. The mount is cached under PET, so it does
  // not clash with the role model of the same name.
  ASSERT_TRUE(LoadRows<DataTables::ConfigPet>({"id=30 resourceId=2 stand1=ride_stand move=ride_move"}));
  auto mount = engine::GameObject::CreateTemplate("hero_b");
  mount->AddComponent<engine::Animation>();
  mount->CreateChild("mesh_body")->AddComponent<engine::SkinnedMeshRenderer>()->sharedMaterial =
      std::make_shared<engine::Material>("mount");
  Put(PrefabsFactory::PET, "hero_b", std::move(mount));
  Database::game->player->ride = 30;
  control->CrateRide(30);
  ASSERT_TRUE(control->RideObj);
  EXPECT_EQ(control->RideObj->transform().parent(), &control->playerObj->transform());
  // Entries 2 and 3 hold the rider's clips for standing and moving on the mount. They are filled
  // while riding and emptied again by CrateRide(-1).
  EXPECT_EQ(Me().playerAniStr[2], "ride_stand");
  EXPECT_EQ(Me().playerAniStr[3], "ride_move");
  EXPECT_EQ(control->Ride->roleType, 2);
  EXPECT_EQ(Me().CurrSate(), PlayerState::ridestand);
  Stick().TouchDown({0, 0});
  Stick().TouchMove({0, 50});
  Frames(1);
  // The same push gives two different states: the rider goes to ridemove while the mount itself
  // simply runs.
  EXPECT_EQ(Me().CurrSate(), PlayerState::ridemove);
  EXPECT_EQ(control->Ride->CurrSate(), PlayerState::run);
  Stick().TouchUp();
  // The mount fades with the rider.
  control->bindCamera->transform().SetPosition(Cam().parent()->position() - glm::vec3(0, 0, 0.3f));
  engine::GameObject* wall = engine::GameObject::Create("near", city);
  wall->SetLayer(engine::Layer::MAINCITY);
  wall->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.01f};
  // Half of the wall's 0.01 thickness puts its near face 0.3 behind the pivot, close enough to
  // fade the model out entirely.
  wall->transform().SetPosition(Cam().parent()->position() - glm::vec3(0, 0, 0.305f));
  control->GetCameraDis();
  EXPECT_EQ(control->RideObj->transform().Find("mesh_body")->gameObject()
                .GetComponent<engine::SkinnedMeshRenderer>()->material()->color.a, 0);
  // Kept before the ride is dropped, to show afterwards that the old object is gone. The frame
  // after the call gives the removal time to happen.
  engine::Handle<engine::GameObject> ride = control->RideObj;
  control->CrateRide(-1);
  Frames(1);
  EXPECT_FALSE(ride);
  EXPECT_TRUE(Me().playerAniStr[2].empty() && Me().playerAniStr[3].empty());
  EXPECT_EQ(Me().CurrSate(), PlayerState::stand);
}

TEST_F(CityControl, JoystickTurnsMovesAndStopsThePlayer) {
  Agent().transform().SetPosition({0, 0, -10});
  Frames(1);
  const glm::vec3 start = Agent().transform().position();
  Stick().TouchDown({500, 300});
  EXPECT_TRUE(control->isStartMove);
  // Only the offset from the first touch counts: 600 - 500 is 100 to the right, which is a yaw of
  // 90.
  Stick().TouchMove({600, 300});  // full right
  Frames(10);
  EXPECT_EQ(Me().CurrSate(), PlayerState::run);
  EXPECT_TRUE(control->playerObj->GetComponent<engine::Animation>()->IsPlaying("run00"));
  // This is the yaw relative to the parent, and the agent itself may be turned, so the walking
  // direction in the world is checked separately below.
  EXPECT_NEAR(Me().transform().localEulerAngles().y, 90, 1e-3);
  const glm::vec3 moved = Agent().transform().position() - start;
  // The full distance would be about 3.3. The lower bound leaves room for the first frames.
  EXPECT_GT(glm::length(moved), 2.5f);  // 10 units a second for a third of a second
  // The model faces along its walk.
  EXPECT_GT(glm::dot(glm::normalize(moved), Me().transform().forward()), 0.99f);
  Stick().TouchMove({400, 300});  // full left
  Frames(1);
  // Left reads as 270 and not -90, since angles come back from 0 to 360.
  EXPECT_NEAR(Me().transform().localEulerAngles().y, 270, 1e-3);
  Stick().TouchUp();
  Frames(1);
  EXPECT_FALSE(control->isStartMove);
  EXPECT_EQ(Me().CurrSate(), PlayerState::stand);
  const glm::vec3 stopped = Agent().transform().position();
  Frames(5);
  // Compared exactly: after the release the agent must not glide on at all.
  EXPECT_EQ(Agent().transform().position(), stopped);
}

TEST_F(CityControl, JoystickWalkStopsAtAWall) {
  Agent().transform().SetPosition({0, 0, 3});
  // CreateMine leaves the agent at yaw 180. Cleared to 0, a push forward leads towards +z and the
  // wall.
  Agent().transform().SetEulerAngles({0, 0, 0});
  Stick().TouchDown({500, 300});
  Stick().TouchMove({500, 400});  // forward, towards the wall at z = 5
  // One second at 10 units a second would carry the agent from z = 3 to 13, well past the wall,
  // whose near face is at 4.5.
  Frames(30);
  EXPECT_LT(Agent().transform().position().z, 4.5f);
}

TEST_F(CityControl, DragOrbitsWithinPitchBoundsAndWrapsYaw) {
  struct Case {
    glm::vec2 drag;
    float pitch;  // Rota.x after
  };
  // Degrees turned for each unit dragged in one frame of 1/30 s, about 0.296 at a zoom of 0.889. A
  // drag of 1000 would turn 296 degrees and is held at a bound, while 0.5 turns only 0.148 and
  // passes unclamped. Dragging up lowers the pitch.
  const float k = 10 * (1.0f / 30) * control->ZoomVal;
  for (const Case& c : {Case{{0, 1000}, -15}, Case{{0, -1000}, 30}, Case{{0, 0.5f}, -0.5f * k}}) {
    control->Rota = {0, 0, 0};
    // OnDrag scales with the frame time, so a frame of the default length must have run before the
    // result can match k.
    Frames(1);
    control->OnDrag(c.drag);
    EXPECT_NEAR(control->Rota.x, c.pitch, 1e-3) << c.drag.y;
  }
  // A finger drawn over the city's touch area orbits it.
  Touchable();
  control->Rota = {0, 0, 0};
  toolkit::Finger::Instance().Drag({640, 100}, {0, 1000});
  Touch();
  EXPECT_NEAR(control->Rota.x, -15, 1e-3);
  // 345 is the pitch of -15 read on the scale from 0 to 360.
  EXPECT_NEAR(Cam().parent()->eulerAngles().x, 345, 1e-3);
  control->Rota = {0, 350, 0};
  // 20 / k is the drag worth exactly 20 degrees: 350 + 20 = 370 wraps to 10. In the other
  // direction -370 wraps to -10, so the sign is kept.
  control->OnDrag({20 / k, 0});
  EXPECT_NEAR(control->Rota.y, 10, 1e-3);
  control->Rota = {0, -350, 0};
  control->OnDrag({-20 / k, 0});
  EXPECT_NEAR(control->Rota.y, -10, 1e-3);
}

TEST_F(CityControl, CameraBelowThePivotIsPulledInAndWallsClampIt) {
  // Put the pivot in the open: no walls within 6.
  Agent().transform().SetPosition({-10, 0, -10});
  Frames(1);
  EXPECT_NEAR(control->PforCameraDis, 6, 1e-4);
  engine::Transform* pivot = Cam().parent();
  struct Case {
    float pitch;
    float distance;
  };
  // The camera sits behind the pivot: a negative pitch puts it below.
  for (const Case& c : {Case{-25, 6 - 0.3f * 15}, Case{25, 6}, Case{-5, 6}}) {
    // Set on the pivot directly, which allows -25 although a drag stops at -15. The camera comes
    // in by 0.3 for each degree below -10: 15 degrees take 4.5 from 6 and leave 1.5. At -5 and at
    // 25 it stays at 6.
    pivot->SetEulerAngles({c.pitch, 0, 0});
    control->GetCameraDis();
    EXPECT_NEAR(CamDistance(), c.distance, 1e-3) << c.pitch;
  }
  // A wall 1.25 behind the pivot: the camera stops on it and the model is half faded.
  pivot->SetEulerAngles({0, 0, 0});
  engine::GameObject* wall = engine::GameObject::Create("near", city);
  wall->SetLayer(engine::Layer::MAINCITY);
  wall->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.01f};
  wall->transform().SetPosition(pivot->position() - glm::vec3(0, 0, 1.255f));  // its face at 1.25
  control->GetCameraDis();
  EXPECT_NEAR(CamDistance(), 1.25f, 1e-3);
  EXPECT_NEAR(Body().a, 0.5f, 1e-3);
  // The near face is now at 0.4, where the model is fully transparent. At 1.25 it was at half.
  wall->transform().SetPosition(pivot->position() - glm::vec3(0, 0, 0.405f));
  control->GetCameraDis();
  EXPECT_EQ(Body().a, 0);
  // Once the wall is gone the camera goes back out and the model is opaque.
  engine::DestroyImmediate(wall);
  control->GetCameraDis();
  EXPECT_NEAR(CamDistance(), 6, 1e-3);
  EXPECT_EQ(Body(), glm::vec4(1, 1, 1, 1));
}

TEST_F(CityControl, WideAndNarrowScreensSetZoomAndFieldOfView) {
  EXPECT_NEAR(control->ZoomVal, 640.0f / 720, 1e-5);  // 1280 x 720
  control->bindCamera->aspect = 4.0f / 3;
  // Starts from a value other than 70, so the check proves that SetRole wrote the field of view
  // for the narrow screen.
  control->bindCamera->fieldOfView = 50;
  control->SetRole();
  EXPECT_EQ(control->bindCamera->fieldOfView, 70);
}

TEST_F(CityControl, TaskWalkArrivesRoundTheWallWithItsCallbackOnce) {
  Agent().transform().SetPosition({0, 0, -5});
  int called = 0;
  // False means "not there yet" and here comes with a walk being started. True is kept for a
  // player who is already at the point.
  EXPECT_FALSE(control->CheckTaskPos(2, [&] { ++called; }));
  EXPECT_TRUE(control->moveTarget);
  EXPECT_FLOAT_EQ(Agent().speed, 5);
  Frames(75);  // 2.5 s
  // The walk begins at speed 5 and has changed to 12 by 2.5 s.
  EXPECT_FLOAT_EQ(Agent().speed, 12);
  Frames(300);
  EXPECT_FALSE(control->moveTarget);
  EXPECT_EQ(called, 1);
  // Arrival means coming within 3 of the point, not standing on it.
  EXPECT_LT(glm::length(Agent().transform().position() - glm::vec3(0, 0, 15)), 3);
  EXPECT_TRUE(log.Contains("arrived at task point 2"));
  Frames(10);
  EXPECT_EQ(called, 1);
}

TEST_F(CityControl, TaskPointsNearOrOutOfRangeOrWalledIn) {
  Agent().transform().SetPosition({7.1f, 0, 0});  // 2.9 from point 1
  EXPECT_TRUE(control->CheckTaskPos(1, {}));
  EXPECT_FALSE(control->moveTarget);
  // The limit itself counts as too far: at 2.9 the call returns true and nobody moves, at exactly
  // 3.0 a walk starts.
  Agent().transform().SetPosition({7, 0, 0});  // 3.0 from it
  EXPECT_FALSE(control->CheckTaskPos(1, {}));
  EXPECT_TRUE(control->moveTarget);
  control->PlayerStop();
  // Points are numbered from 1 to 3, so 0, 4 and -1 all miss the list.
  for (int pos : {0, 4, -1}) EXPECT_FALSE(control->CheckTaskPos(pos, {})) << pos;
  EXPECT_FALSE(control->moveTarget);
  int called = 0;
  // The call returns false here as it does for a walk that starts, so only moveTarget and the log
  // tell the two apart.
  EXPECT_FALSE(control->CheckTaskPos(3, [&] { ++called; }));
  EXPECT_FALSE(control->moveTarget);
  EXPECT_TRUE(log.Contains("task point 3 cannot be reached"));
  Frames(60);
  EXPECT_EQ(called, 0);
}

TEST_F(CityControl, StickDuringAWalkCancelsItWithoutTheCallback) {
  Agent().transform().SetPosition({0, 0, -5});
  int called = 0;
  control->CheckTaskPos(1, [&] { ++called; });
  Frames(5);
  // Touching the stick is enough to cancel. It has not been moved yet.
  Stick().TouchDown({0, 0});
  EXPECT_FALSE(control->moveTarget);
  Stick().TouchUp();
  // Four seconds, enough for the 11.2 units to point 1 even at speed 5, so a walk that was still
  // alive would have arrived and called back.
  Frames(120);
  EXPECT_EQ(called, 0);
}

TEST_F(CityControl, FollowerRunsBeyondFourAndStandsAtTwo) {
  control->AddFollow(20002);
  CityPlayerState& f = *control->NPC;
  ASSERT_TRUE(f.roleAni);
  EXPECT_EQ(f.title->name->text, "Archer/Me");
  Agent().transform().SetPosition({-10, 0, -10});
  // Distances of 3.9 and then 4.1 lie on either side of the limit of 4. Once running, the follower
  // goes on until it is within 2, and this gap between starting and stopping keeps it from
  // switching back and forth at one distance.
  f.transform().SetPosition({-10, 0, -13.9f});
  Frames(1);
  EXPECT_EQ(f.CurrSate(), PlayerState::stand);
  f.transform().SetPosition({-10, 0, -14.1f});
  Frames(1);
  EXPECT_EQ(f.CurrSate(), PlayerState::run);
  Frames(200);
  EXPECT_EQ(f.CurrSate(), PlayerState::stand);
  EXPECT_LE(glm::length(f.transform().position() - Agent().transform().position()), 2.0f);
}

TEST_F(CityControl, TapOnAnotherPlayerAsksForItsProfile) {
  net::testing::TestPeer peer;
  net::TcpConnect::Instance().StartConnect(peer.Host(), peer.Port());
  ASSERT_TRUE(peer.Accept());
  // The place in this list is the index in the model's name: Bob is entry 1 and so becomes
  // playerRole1.
  Database::game->ScenePlayeractives = {Other(7, "Ann", 1), Other(8, "Bob", 2)};
  control->CreatPlayer();
  engine::GameObject* bob = control->ScenePlayer->transform().FindChild("playerRole1") ?
      &control->ScenePlayer->transform().FindChild("playerRole1")->gameObject() : nullptr;
  ASSERT_NE(bob, nullptr);
  Frames(1);
  // Bob stands 4 in front of the camera, under the pointer at the screen's centre.
  engine::Transform& cam = Cam();
  // Lowered by 1 because the collider's middle is 1 above the feet, which brings it onto the
  // camera's axis.
  bob->transform().SetPosition(cam.position() + cam.forward() * 4.0f - glm::vec3(0, 1, 0));
  Touchable();
  toolkit::Finger& finger = toolkit::Finger::Instance();
  finger.Tap({640, 360});
  Touch();
  auto request = peer.ReadFrame();
  ASSERT_TRUE(request);
  ASSERT_EQ(request->cmd, protobuf::__PBProfilesRequest);
  protobuf::PBProfilesRequest sent;
  ASSERT_TRUE(sent.ParseFromArray(request->content.data(), int(request->content.size())));
  EXPECT_EQ(sent.pid(), 8);
  EXPECT_EQ(sent.name(), "Bob");
  EXPECT_TRUE(Database::game->ShowPlayerDetailsFlag);
  // A tap beside him, a tap on a model with a stale index, and a finger pressed on him but
  // drawn off (a drag, no click) send nothing.
  finger.Tap({40, 20});
  Touch();
  auto players = Database::game->ScenePlayeractives;
  // Cuts the list to Ann alone while Bob's model still stands in the scene, so a tap on him gives
  // index 1 with no entry behind it. The full list is put back before the drag, so that the drag
  // fails for its own reason.
  Database::game->ScenePlayeractives.resize(1);
  finger.Tap({640, 360});
  Touch();
  Database::game->ScenePlayeractives = players;
  finger.Drag({640, 360}, {-600, -340});
  Touch();
  // One read at the end covers all three gestures: a request sent by one of them would turn up
  // here.
  EXPECT_FALSE(peer.ReadFrame(100));
}

TEST_F(CityControl, AFightMidWalkTakesTheControllerDownCleanly) {
  Agent().transform().SetPosition({0, 0, -5});
  int called = 0;
  control->CheckTaskPos(2, [&] { ++called; });
  Frames(5);
  // Handles are taken while the controller is alive and turn null when their objects go. The plain
  // pointer control must not be used after the Destroy below has taken effect.
  engine::Handle<CityJoystick> stick = control->joystick;
  engine::Handle<engine::GameObject> model = control->playerObj;
  engine::Destroy(&control->gameObject());
  Frames(1);
  EXPECT_EQ(gm->CityObj.Get(), nullptr);
  EXPECT_EQ(stick.Get(), nullptr);
  EXPECT_EQ(model.Get(), nullptr);
  // The walk was still under way when the controller went. Two more seconds show that its callback
  // does not fire later.
  Frames(60);
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace world::testing
