/*
 * Checks the components that turn, scale, mirror or aim an object, and that the wider set of
 * effect components can be created by name. Objects come from a JSON template or from
 * AddComponent, are placed, run for a few frames and are then read back through their transforms.
 * Some components act as soon as they are added, such as freezeTimeRotate, NoMirror and
 * SetLookatCam, so their tests set up parent and position first. Others read the fixture's camera,
 * the look target held by FightRenderer or a combatant given through FindAtkActor when the frame
 * runs.
 */
#include "effects/rotation_scripts.h"

#include "effects/activation_scripts.h"

#include "effects_fixture.h"
#include "engine/bones.h"
#include "engine/time.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/show_actor.h"

namespace effects::testing {
namespace {

using nlohmann::json;
using RotationTest = EffectsTest;

// Every component of the rotation, activation, anchor, colour flash, model animation and ambient
// families is a template type under its own name, made with the defaults of a new component.
TEST_F(RotationTest, EveryComponentIsATemplateTypeUnderItsOwnName) {
  const char* names[] = {
      "rotatingX", "rotatingY", "rotatingZ", "freezeTimeRotate", "Rotate3D", "Mirror3D", "NoMirror", "WheelMove",
      "WheelRota", "WheelRota1", "WheelRota2", "WheelScale", "ChangeScaleByPos", "LookAtCam", "singleAxisLookat",
      "lookatcam_FixedUpdate", "angleWorldZero", "angleWorldZero180", "SetActive", "SetActive_random",
      "SetActiveGroup", "SetAppear", "SetAppear2_meshrender", "SetDuration", "SetComponentEnable", "RanOpenObjInList",
      "RunStandFX", "FXResDestroy", "SetObjPos", "SetParentNull", "SetPlaneSize", "SetPosMatrix", "SetLookatCam",
      "RoleBonePos", "HeroChangeScale", "HeroChangeBy", "HeroChangeByPos", "ChangeFace", "ChangeFaceSet",
      "ParentBonePos", "ChangeBonePos", "BackToHome", "GetBipPos", "RoleAnimation", "RoleAnimation_mesh",
      "MeshAnimation", "roleMetaAni", "FindHeroRoleMeta", "charactar_AniPlay", "PlayAni", "PlayModelAni",
      "playAniByPos", "PlayRandAni", "playRandAniClip", "random_time_playAni", "randomAniSpeed", "AniPlay_GameSpeed",
      "FBX_AniClipSpeed", "RoleObjc", "RoleAniSpeedSlower", "roleAniPlay", "AniClipPlayingTestOpen",
      "SetActiveByAniClip", "ChangeLayerSpeed", "AnimationReversePlay", "LalabyAI", "MonkeyAI", "people", "GhostFly",
      "broomMove", "ball_feeler", "BossMove", "BreakGuid", "BridgeMove", "BridgeMove1", "cat_grabs",
      "CatChangeColor", "catgrab_status", "cat_grab_trim"};
  engine::ComponentTypes::Instance().Register<engine::RoleBonePos>();  // registered by the resource layer
  for (const char* n : names) {
    SCOPED_TRACE(n);
    std::string error;
    // An empty object must be enough to create a component, so no field may be required.
    auto made = engine::ComponentTypes::Instance().Create(n, json::object(), error);
    // The pointer is used on the next line, so a failed creation has to end the test here, with
    // the reader's message.
    ASSERT_TRUE(made) << error;
    EXPECT_EQ(made->TypeName(), n);
  }
  // A field of the wrong type fails the read and says where.
  std::string error;
  EXPECT_FALSE(engine::ComponentTypes::Instance().Create("SetActive", {{"ShowDelay", "soon"}}, error));
  EXPECT_NE(error.find("ShowDelay"), std::string::npos);
  // An unknown key fails as well as a wrong type, even inside a list of nested objects, and the
  // message names the misspelled key.
  EXPECT_FALSE(engine::ComponentTypes::Instance().Create("charactar_AniPlay", json::parse(R"({"PlayAni": [{"tiem": 3}]})"), error));
  EXPECT_NE(error.find("tiem"), std::string::npos);
}

TEST_F(RotationTest, SpinnersWaitTheirDelayThenTurnAboutTheirAxisFreezeTimeTurnsPerFrame) {
  struct Case {
    json component;
    int frames;
    glm::vec3 angles;
  };
  // Frames last 1/30 s, so 90 degrees a second is 3 a frame: 4 frames less the one that ends the
  // wait give 9. At 30 a second, 7 frames less 3 of waiting give 4. At -60, 31 frames less 1 give
  // -60. freezeTimeRotate adds its speed per frame without a wait, 5 * 2 = 10.
  const Case cases[] = {
      {{{"type", "rotatingX"}, {"XrotaSpeed", 90.0}}, 1, {0, 0, 0}},  // the frame that ends the wait
      {{{"type", "rotatingX"}, {"XrotaSpeed", 90.0}}, 4, {9, 0, 0}},
      {{{"type", "rotatingY"}, {"YrotaSpeed", 30.0}, {"delay", 0.1}}, 7, {0, 4, 0}},  // waits 3 frames
      {{{"type", "rotatingZ"}, {"ZrotaSpeed", -60.0}, {"delay", 0.0}}, 31, {0, 0, -60}},
      {{{"type", "freezeTimeRotate"}, {"speed", {0.0, 0.0, 2.0}}}, 5, {0, 0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component.dump());
    engine::GameObject* g = FromTemplate(c.component);
    ASSERT_NE(g, nullptr);
    Frames(c.frames);
    // Signed brings the angles into the form the rows use, so a turn to 300 degrees compares equal
    // to -60.
    EXPECT_TRUE(Near(Signed(g->transform().localEulerAngles()), c.angles, 0.05f))
        << Str(Signed(g->transform().localEulerAngles()));
    engine::DestroyImmediate(g);
  }
}

TEST_F(RotationTest, FreezeTimeRotateSitsAtItsParentsOriginAndTurnsAtTimeScaleZero) {
  engine::GameObject* parent = engine::GameObject::Create("p");
  engine::GameObject* g = parent->CreateChild("spin");
  g->transform().SetLocalPosition({3, 4, 5});
  // Adding the component moves the object to its parent's origin at once, which is why the
  // position is set before and checked without a frame.
  g->AddComponent<freezeTimeRotate>()->speed = {1, 0, 0};
  EXPECT_TRUE(Near(g->transform().localPosition(), glm::vec3(0)));
  e->time().SetTimeScale(0);
  Frames(3);
  // Three frames at speed 1 give 3 degrees although scaled time stands still.
  EXPECT_TRUE(Near(g->transform().localEulerAngles(), {3, 0, 0}));
}

TEST_F(RotationTest, WheelsWriteTheirAxisFromTheCameraOrTheirOwnPosition) {
  struct Case {
    const char* name;
    json component;
    glm::vec3 objectPos, cameraPos;
    glm::vec3 angles;  // local angles after one frame (or the scale for WheelScale)
  };
  // The angle falls in a straight line from 90 at MinDis to -90 at MaxDis and is held at both
  // ends: 25 gives 90 - 180 * 25 / 100 = 45, while -5 and 120 give the end values.
  const json rota = {{"type", "WheelRota"}, {"MinDis", 0.0}, {"MaxDis", 100.0}, {"mMoveType", 2}};
  // This wheel measures from the x it took on creation, with MaxDis to either side: about centre
  // 500, a camera at 450 gives 45 and one at 390 is held at 90.
  const json rota1 = {{"type", "WheelRota1"}, {"MaxDis", 100.0}, {"mMoveType", 1}};
  // For the wheels, mMoveType picks the angle that is written, 0 for x, 1 for y and 2 for z, while
  // the distance is measured along world x. WheelMove turns half a degree a unit, so 900 gives
  // 450, which reads as 90. A RoundSize of 0 gives no turn.
  const Case cases[] = {
      {"WheelMove at -180", {{"type", "WheelMove"}, {"mMoveType", 0}}, {-180, 0, 0}, {}, {-90, 0, 0}},
      {"WheelMove at 900", {{"type", "WheelMove"}, {"mMoveType", 0}}, {900, 0, 0}, {}, {90, 0, 0}},
      {"WheelMove, no round", {{"type", "WheelMove"}, {"RoundSize", 0.0}}, {5, 0, 0}, {}, {0, 0, 0}},
      {"WheelRota -5", rota, {}, {-5, 0, 0}, {0, 0, 90}},
      {"WheelRota 25", rota, {}, {25, 0, 0}, {0, 0, 45}},
      {"WheelRota 50", rota, {}, {50, 0, 0}, {0, 0, 0}},
      {"WheelRota 75", rota, {}, {75, 0, 0}, {0, 0, -45}},
      {"WheelRota 120", rota, {}, {120, 0, 0}, {0, 0, -90}},
      {"WheelRota1 390", rota1, {500, 0, 0}, {390, 0, 0}, {0, 90, 0}},
      {"WheelRota1 450", rota1, {500, 0, 0}, {450, 0, 0}, {0, 45, 0}},
      {"WheelRota1 550", rota1, {500, 0, 0}, {550, 0, 0}, {0, -45, 0}},
      {"WheelRota1 620", rota1, {500, 0, 0}, {620, 0, 0}, {0, -90, 0}},
      {"WheelRota2", {{"type", "WheelRota2"}, {"rate", 0.5}, {"mMoveType", 0}}, {}, {40, 0, 0}, {20, 0, 0}},
      {"WheelScale far", {{"type", "WheelScale"}}, {}, {0, 0, -300}, {1, 1, 1}},
      {"WheelScale near", {{"type", "WheelScale"}}, {}, {0, 0, 3}, {1, 3, 3}},
      {"ChangeScaleByPos", {{"type", "ChangeScaleByPos"}, {"mMoveType", 1}, {"baseObj", "base"}}, {}, {}, {1.1f, 1.1f, 1.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Placed before the object is created, so a component that reads the camera early finds this
    // row's position.
    camObj->transform().SetPosition(c.cameraPos);
    engine::GameObject* g = FromTemplate(c.component, json::array({{{"name", "base"}, {"position", {0, 100, 0}}}}));
    ASSERT_NE(g, nullptr);
    g->transform().SetPosition(c.objectPos);  // its child "base" stays 100 units above it
    // Wheels take the object's x when created: place it before (WheelRota1's centre).
    if (auto* w = g->GetComponent<WheelRota1>()) w->Awake();
    Frames(1);
    // These two types write the scale and leave the angles alone, so their rows hold a scale in
    // the angles column.
    const bool scale = c.component["type"] == "WheelScale" || c.component["type"] == "ChangeScaleByPos";
    const glm::vec3 got = scale ? g->transform().localScale() : Signed(g->transform().localEulerAngles());
    EXPECT_TRUE(Near(got, c.angles, 0.01f)) << Str(got);
    engine::DestroyImmediate(g);
  }
}

TEST_F(RotationTest, WheelsWithoutACameraAndScalersWithoutABaseLeaveTheObject) {
  // Taken away before the objects are created, so the components find no camera from the start.
  engine::DestroyImmediate(camObj);
  for (const char* type : {"WheelRota", "WheelRota1", "WheelRota2", "WheelScale", "ChangeScaleByPos"}) {
    SCOPED_TRACE(type);
    engine::GameObject* g = FromTemplate({{"type", type}});
    // A turn other than zero shows that the components write nothing; one that wrote a zero angle
    // would be caught.
    g->transform().SetLocalEulerAngles({0, 10, 0});
    Frames(2);
    EXPECT_TRUE(Near(g->transform().localEulerAngles(), {0, 10, 0}));
    EXPECT_TRUE(Near(g->transform().localScale(), {1, 1, 1}));
  }
}

TEST_F(RotationTest, BillboardsFaceTheFightsLookTargetFirstThenTheirCamera) {
  // The look target belongs to a single shared instance, so SetLookatCam can reach billboards that
  // hold no reference to it.
  fightview::FightRenderer& fr = fightview::FightRenderer::Instance();
  camObj->transform().SetPosition({0, 0, -10});
  engine::GameObject* board = engine::GameObject::Create("board");
  board->AddComponent<LookAtCam>();
  Frames(1);
  // From the origin towards a camera at z = -10, the forward axis points along -z.
  EXPECT_TRUE(Near(board->transform().forward(), {0, 0, -1}));
  // SetLookatCam makes its object the look target, which wins over the camera.
  engine::GameObject* look = engine::GameObject::Create("look");
  look->transform().SetPosition({10, 0, 0});
  look->AddComponent<SetLookatCam>();
  // The target is registered when the component is added, before a frame has run.
  EXPECT_EQ(fr.lookObj.Get(), look);
  Frames(1);
  EXPECT_TRUE(Near(board->transform().forward(), {1, 0, 0}));
  // An inactive look target is passed over.
  look->SetActive(false);
  Frames(1);
  EXPECT_TRUE(Near(board->transform().forward(), {0, 0, -1}));
  // A camera named "GUICamera" means the point (0, 0, -1000).
  camObj->SetName("GUICamera");
  // High above the board the camera's real position would turn it to face up. Facing -z instead
  // proves that the fixed point is used.
  camObj->transform().SetPosition({0, 1000, 0});
  Frames(1);
  EXPECT_TRUE(Near(board->transform().forward(), {0, 0, -1}));
}

TEST_F(RotationTest, HoldersKeepWorldAnglesAndSingleAxisLookatFollowsTheChosenAxes) {
  engine::GameObject* parent = engine::GameObject::Create("p");
  // The turned parent makes world and local angles differ, so a component that zeroed its local
  // angles would end at 45 degrees and fail.
  parent->transform().SetEulerAngles({0, 45, 0});
  engine::GameObject* zero = parent->CreateChild("zero");
  zero->AddComponent<angleWorldZero>();
  engine::GameObject* back = parent->CreateChild("back");
  back->AddComponent<angleWorldZero180>();
  engine::GameObject* late = parent->CreateChild("late");
  late->AddComponent<lookatcam_FixedUpdate>();
  engine::GameObject* target = engine::GameObject::Create("target");
  target->transform().SetEulerAngles({10, 20, 30});
  engine::GameObject* single = parent->CreateChild("single");
  // These starting angles must not survive: axes that are not selected go to 0 at first, not to 5
  // and 7.
  single->transform().SetEulerAngles({5, 6, 7});
  auto* s = single->AddComponent<singleAxisLookat>();
  s->targetObj = engine::ObjectRef(target);
  s->axisY = true;
  Frames(1);
  EXPECT_TRUE(Near(zero->transform().eulerAngles(), {0, 0, 0}));
  EXPECT_TRUE(Near(back->transform().eulerAngles(), {0, 180, 0}));
  EXPECT_TRUE(Near(late->transform().eulerAngles(), {0, 0, 0}));
  EXPECT_TRUE(Near(single->transform().eulerAngles(), {0, 20, 0}));  // unselected axes hold 0
  // Takes the current angles (0, 20, 0) as the new held values. With only x selected next, y
  // therefore keeps 20 while x follows the target to 10.
  s->Onenable();
  s->axisY = false;
  s->axisX = true;
  Frames(1);
  EXPECT_TRUE(Near(single->transform().eulerAngles(), {10, 20, 0}));
}

TEST_F(RotationTest, FarSideFixesTurnAndMirrorOnlyForTheOtherSidesCombatant) {
  struct Case {
    // told says whether the effect is given its combatant, mine whether that combatant is on the
    // player's own side. Only a known combatant of the other side causes a change.
    bool told, mine;
    glm::vec3 angles, scale;
  };
  const Case cases[] = {
      {true, false, {0, 180, 0}, {-1, 1, 1}},
      {true, true, {0, 0, 0}, {1, 1, 1}},
      {false, false, {0, 0, 0}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.told) + std::to_string(c.mine));
    engine::GameObject* actor = engine::GameObject::Create("actor");
    auto* sa = actor->AddComponent<fightview::ShowActor>();
    sa->isMine = c.mine;
    engine::GameObject* fx = FromTemplate({{"type", "Rotate3D"}, {"RotateObj", "part"}}, json::array({{{"name", "part"}}}));
    auto* mirror = fx->AddComponent<Mirror3D>();
    // The mirrored object hangs below the turned one, so the turn and the negative x scale are
    // read from separate transforms.
    mirror->MirObj = engine::ObjectRef(fx->transform().Find("part")->gameObject().CreateChild("m"));
    // Rotate3D and Mirror3D are both found as FindAtkActor, so one loop hands the combatant to
    // each. It must do so before the frame in which they act.
    if (c.told)
      for (auto* f : fx->GetComponents<fightview::FindAtkActor>()) f->ShowActorObj = engine::Handle<fightview::ShowActor>(sa);
    Frames(1);
    EXPECT_TRUE(Near(fx->transform().Find("part")->localEulerAngles(), c.angles));
    EXPECT_TRUE(Near(fx->transform().Find("part/m")->localScale(), c.scale));
    engine::DestroyImmediate(fx);
    engine::DestroyImmediate(actor);
  }
}

TEST_F(RotationTest, NoMirrorUndoesAMirroredParentAndSetsItsWorldAngles) {
  engine::GameObject* parent = engine::GameObject::Create("p");
  parent->transform().SetLocalScale({-1, 1, 1});
  engine::GameObject* g = parent->CreateChild("g");
  g->AddComponent<NoMirror>();
  // The parent's x scale of -1 has to be cancelled by the child's own scale for the combined scale
  // to be positive.
  EXPECT_GT(g->transform().lossyScale().x, 0);
  // The angles are world angles, written when the component is added, so no frame is needed.
  EXPECT_TRUE(Near(g->transform().eulerAngles(), {0, 90, 0}));
}

}  // namespace
}  // namespace effects::testing
