/*
 * Steps scripts that animate scenery and creatures, and checks their states, clips, transforms and
 * materials after set numbers of ticks or frames. Most scripts draw random values, so the tests
 * fix the outcome by giving both bounds of a range the same value or by leaving a single weight
 * above zero. Where a draw stays open, only its limits are checked. Fields are filled in right
 * after AddComponent and take effect in the steps that follow, so a test configures first and
 * steps afterwards.
 */
#include "effects/ambient_scripts.h"

#include "effects_fixture.h"
#include "engine/time.h"

namespace effects::testing {
namespace {

using AmbientTest = EffectsTest;

// The creature with its props: quakes, flags and the laser with its two facings.
struct Lalaby {
  engine::GameObject* root;
  engine::GameObject* actor;
  LalabyAI* ai;
  engine::Animation* actorAni;
  // Looks the child up by name on each call and dereferences the result, so the name must be one
  // of the children MakeLalaby creates.
  engine::GameObject* Prop(const char* name) { return &root->transform().Find(name)->gameObject(); }
};

// Builds the whole scene around one LalabyAI. act holds the weights for the next state and atk
// those for the kind of attack; the first draw happens in the first step, so a caller can still
// move the actor after this returns.
Lalaby MakeLalaby(std::vector<int> act, std::vector<int> atk) {
  Lalaby l;
  l.root = engine::GameObject::Create("scene");
  l.actor = l.root->CreateChild("actor");
  // The 0.5 keeps the actor's clips short, so an attack ends within the 20 frames a test waits.
  l.actorAni = Clips(l.actor, {"stand", "run", "idle", "att01", "att02", "att03"}, 0.5f);
  for (const char* n : {"laser", "laserA", "laserB", "Flag1", "Flag2"}) l.root->CreateChild(n);
  for (const char* n : {"laserAni", "Atk3Ani", "QuakeAni1", "QuakeAni3"})
    Clips(l.root->CreateChild(n), {"default", "earthquake_1", "earthquake_2", "earthquake_3", "earthquake_4", "earthquake_5"});
  // The script takes a copy of this renderer's material for itself, so there has to be a shared
  // one to copy.
  auto* r = l.Prop("Atk3Ani")->AddComponent<engine::MeshRenderer>();
  r->sharedMaterial = std::make_shared<engine::Material>("atk3");
  l.ai = l.root->AddComponent<LalabyAI>();
  l.ai->ActPer = std::move(act);
  l.ai->AtkPer = std::move(atk);
  l.ai->Actor = engine::ObjectRef(l.actor);
  // Each reference is wired to the child of the same name through a pointer to the field, which
  // keeps field and name side by side.
  for (auto [ref, name] : {std::pair{&l.ai->laser, "laser"}, {&l.ai->laserA, "laserA"}, {&l.ai->laserB, "laserB"},
                           {&l.ai->Flag1, "Flag1"}, {&l.ai->Flag2, "Flag2"}, {&l.ai->laserAni, "laserAni"},
                           {&l.ai->Atk3Ani, "Atk3Ani"}, {&l.ai->QuakeAni1, "QuakeAni1"}, {&l.ai->QuakeAni3, "QuakeAni3"}})
    *ref = engine::ObjectRef(l.Prop(name));
  l.ai->MinDis = -5;
  l.ai->MaxDis = 5;
  l.ai->standTime = 3;
  return l;
}

TEST_F(AmbientTest, LalabyOnlyAttackingWithTheLaserShowsTheFacingVariantAndRepeats) {
  // Only the third weight is set in both lists, so each draw gives state 2 and attack type 3:
  // states count from 0, attack types from 1.
  Lalaby l = MakeLalaby({0, 0, 1, 0}, {0, 0, 1});
  const auto shared = l.Prop("Atk3Ani")->GetComponent<engine::MeshRenderer>()->sharedMaterial;
  Frames(1);
  EXPECT_NE(l.Prop("Atk3Ani")->GetComponent<engine::MeshRenderer>()->sharedMaterial, shared);  // its own copy
  EXPECT_EQ(l.ai->state, 2);
  EXPECT_EQ(l.ai->atktype, 3);
  EXPECT_TRUE(l.actorAni->IsPlaying("att03"));
  EXPECT_TRUE(l.Prop("laser")->activeSelf());
  // At a y angle of 0 laserA is the visible variant; at 180 it is laserB.
  EXPECT_TRUE(l.Prop("laserA")->activeSelf());
  EXPECT_FALSE(l.Prop("laserB")->activeSelf());
  EXPECT_FALSE(l.Prop("Flag1")->activeSelf());
  EXPECT_TRUE(l.Prop("QuakeAni3")->GetComponent<engine::Animation>()->IsPlaying("earthquake_5"));
  EXPECT_TRUE(l.Prop("laserAni")->GetComponent<engine::Animation>()->IsPlaying("default"));
  // Turned away: the next laser attack (once att03 ends) shows the other variant.
  l.actor->transform().SetLocalEulerAngles({0, 180, 0});
  // 20 frames of 1/30 s are 0.667 s, longer than the 0.5 s clip, so a new draw has taken place;
  // its only possible result is another laser attack, now with the turned facing.
  Frames(20);
  EXPECT_EQ(l.ai->state, 2);
  EXPECT_TRUE(l.actorAni->IsPlaying("att03"));
  EXPECT_FALSE(l.Prop("laserA")->activeSelf());
  EXPECT_TRUE(l.Prop("laserB")->activeSelf());
}

TEST_F(AmbientTest, LalabyStandsItsTicksRunsToItsBoundsAndTurnsAround) {
  struct Case {
    std::vector<int> act;
    float startZ;
    int state;  // after creation
    const char* clip;
    glm::vec3 angles, scale;
  };
  // The index of the single weight is the resulting state. The bounds are -5 and 5: a run that
  // starts at z = 6 faces back at 180 degrees with its x scale mirrored, one that starts at -6
  // faces 0 unmirrored.
  const Case cases[] = {
      {{1, 0, 0, 0}, 0, 0, "stand", {0, 0, 0}, {1, 1, 1}},
      {{0, 1, 0, 0}, 6, 1, "run", {0, 180, 0}, {-1, 1, 1}},
      {{0, 1, 0, 0}, -6, 1, "run", {0, 0, 0}, {1, 1, 1}},
      {{0, 0, 0, 1}, 0, 3, "idle", {0, 0, 0}, {1, 1, 1}},
      {{0, 0, 0, 0}, 0, 3, "idle", {0, 0, 0}, {1, 1, 1}},  // no weights at all: idles
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip + std::to_string(c.startZ));
    Lalaby l = MakeLalaby(c.act, {1, 0, 0});
    l.actor->transform().SetLocalPosition({0, 0, c.startZ});
    Frames(1);
    EXPECT_EQ(l.ai->state, c.state);
    EXPECT_TRUE(l.actorAni->IsPlaying(c.clip));
    EXPECT_TRUE(Near(Signed(l.actor->transform().localEulerAngles()), Signed(c.angles)));
    EXPECT_TRUE(Near(l.actor->transform().localScale(), c.scale));
    // The actor and props are children of the root and go with it, so the next row starts with a
    // scene of its own.
    engine::DestroyImmediate(l.root);
  }
  // A stand of 3 ticks: the fourth tick draws again (here: stand again, from 0).
  Lalaby l = MakeLalaby({1, 0, 0, 0}, {});
  Ticks(3);
  EXPECT_EQ(l.ai->startTime, 3);
  Ticks(1);
  EXPECT_EQ(l.ai->startTime, 0);
  // A run moves the actor along its facing at runSpeed until it leaves the bounds.
  Lalaby r = MakeLalaby({0, 1, 0, 0}, {});
  Frames(1);
  // The first frame draws the run, so the start is measured after it; the next three frames cover
  // 3 * 10 / 30 = 1 unit.
  const float z0 = r.actor->transform().localPosition().z;
  Frames(3);
  EXPECT_NEAR(r.actor->transform().localPosition().z - z0, 1.0f, 1e-3);  // 10 units a second
}

TEST_F(AmbientTest, MonkeyWalksFromTheSecondTickTowardItsTargetAndStaysAgain) {
  // The expected width fits a size cut to 100 before doubling; doubling 100.7 first and cutting
  // afterwards would give 201.
  cam->orthographicSize = 100.7f;  // width 200
  engine::GameObject* m = engine::GameObject::Create("monkey");
  m->transform().SetPosition({50.6f, 0, 0});
  engine::Animation* a = Clips(m, {"stand01", "run00"}, 10);
  auto* ai = m->AddComponent<MonkeyAI>();
  ai->StayTimeFrom = ai->StayTimeTo = 2;
  Ticks(1);
  // StartPos is the whole part of 50.6, while the object itself stays at 50.6.
  EXPECT_EQ(ai->StartPos, 50);
  EXPECT_EQ(ai->width, 200);
  EXPECT_EQ(ai->state, 0);
  Ticks(1);  // its x 50.6 lies right of the edge 0 - 200 + 50: walks left
  EXPECT_EQ(ai->state, 1);
  EXPECT_TRUE(ai->bLeft);
  EXPECT_TRUE(a->IsPlaying("run00"));
  EXPECT_GE(ai->TargetPos, -350);  // 0 - 200 + [50 - 200, 50)
  EXPECT_LT(ai->TargetPos, -150);
  // The frame limit turns a walk that never ends into a failed check instead of a hang.
  int frames = 0;
  while (ai->state == 1 && frames < 100) Frames(1), ++frames;
  EXPECT_EQ(ai->state, 0);
  // The walk ends in the first frame that finds the monkey beyond its target, so moving left it
  // stops at a smaller x than TargetPos.
  EXPECT_LT(m->transform().position().x, static_cast<float>(ai->TargetPos));
  EXPECT_TRUE(a->IsPlaying("stand01"));
}

TEST_F(AmbientTest, FiguresBobAndSwingWithinTheirDrawnHeights) {
  // The kind of motion is drawn, so several figures are tried to give both a chance: type 0 moves
  // along y, type 1 swings about x.
  for (int k = 0; k < 6; ++k) {
    engine::GameObject* g = engine::GameObject::Create("figure");
    auto* p = g->AddComponent<people>();
    Frames(1);
    ASSERT_TRUE(p->type == 0 || p->type == 1);
    float lo = 1e9f, hi = -1e9f;
    for (int f = 0; f < 300; ++f) {
      Frames(1);
      // Signed lets a swing below zero count as negative; a raw angle could read close to 360 and
      // break the minimum and maximum.
      const float v = p->type == 0 ? g->transform().localPosition().y : Signed(g->transform().localEulerAngles()).x;
      lo = std::min(lo, v), hi = std::max(hi, v);
    }
    // A figure turns round only after a step has carried it past its height, so it may overshoot
    // by one frame's movement, MoveSpeed / 30; the 0.01 allows for rounding.
    const float reach = static_cast<float>(p->Height) + std::abs(p->MoveSpeed) / 30.0f + 0.01f;
    EXPECT_LE(hi, reach);
    EXPECT_GE(lo, -reach);
    EXPECT_GT(hi - lo, static_cast<float>(p->Height));  // it really goes up and down
    engine::DestroyImmediate(g);
  }
}

TEST_F(AmbientTest, GhostTurnsOffItsTurnThenDrawsANewSizeAndTurn) {
  engine::GameObject* g = engine::GameObject::Create("ghost");
  auto* ghost = g->AddComponent<GhostFly>();
  // 90 degrees a second are 3 a frame, so a turn of -6 is used up in two frames.
  ghost->RotaSpeedMin = ghost->RotaSpeedMax = 90;
  ghost->RotaMin = ghost->RotaMax = -6;
  ghost->SizeMin = ghost->SizeMax = 2;
  Frames(1);  // Rota starts at 0: the first frame draws
  EXPECT_FLOAT_EQ(ghost->Rota, -6);
  EXPECT_TRUE(Near(g->transform().localScale(), {1, 0.8f, 2}));
  Frames(1);  // a negative turn left turns the other way: 3 degrees of it used
  EXPECT_NEAR(ghost->Rota, -3, 1e-3);
  Frames(1);
  EXPECT_FLOAT_EQ(ghost->Rota, -6);  // used up: a new one
}

TEST_F(AmbientTest, BridgesShiftWithTheCamerasX) {
  struct Case {
    float camX;
    float shift;
  };
  // A camera x of 128 gives -0.02, which is -x / 6400. At that rate 300 would give -0.047, so 0.04
  // is the limit on either side.
  for (const Case& c : {Case{300, -0.04f}, Case{-300, 0.04f}, Case{0, 0}, Case{128, -0.02f}}) {
    SCOPED_TRACE(c.camX);
    camObj->transform().SetPosition({c.camX, 0, 0});
    engine::GameObject* bridge = engine::GameObject::Create("bridge");
    engine::GameObject* piece = bridge->CreateChild("piece");
    piece->transform().SetLocalPosition({0, 1, 2});
    // BridgeMove1 sits on the bridge and moves the pieces in its list, whereas BridgeMove sits on
    // the piece itself; both must give the same shift and leave y and z alone.
    auto* b1 = bridge->AddComponent<BridgeMove1>();
    b1->ChildObjs = {engine::ObjectRef(piece)};
    engine::GameObject* otherBridge = engine::GameObject::Create("other");
    engine::GameObject* other = otherBridge->CreateChild("piece");
    other->transform().SetLocalPosition({0, 1, 2});
    other->AddComponent<BridgeMove>();
    Frames(1);
    EXPECT_TRUE(Near(piece->transform().localPosition(), {c.shift, 1, 2}, 1e-5f));
    // BridgeMove reads its parent's x and writes its chosen axis (x by default) of its start place.
    EXPECT_TRUE(Near(other->transform().localPosition(), {c.shift, 1, 2}, 1e-5f));
    engine::DestroyImmediate(bridge);
    engine::DestroyImmediate(otherBridge);
  }
}

TEST_F(AmbientTest, BreakGuidFiresItsBurstsOnTheirTicksAndStartsOver) {
  engine::GameObject* g = engine::GameObject::Create("guide");
  std::vector<engine::ParticleSystem*> parts;
  auto* guide = g->AddComponent<BreakGuid>();
  for (int k = 0; k < 2; ++k) {
    engine::GameObject* p = g->CreateChild("burst" + std::to_string(k));
    parts.push_back(p->AddComponent<engine::ParticleSystem>());
    guide->Part.push_back(engine::ObjectRef(p));
  }
  guide->PlayTime = {5, 10, 3};  // a third burst with no particle system only waits
  std::string seen;
  for (int t = 1; t <= 40; ++t) {
    Ticks(1);
    for (int k = 0; k < 2; ++k)
      if (parts[static_cast<size_t>(k)]->playCount > 0) {
        seen += std::to_string(t) + ":" + std::to_string(k) + " ";
        // Clearing the count means each play is logged once, on the tick where it happened.
        parts[static_cast<size_t>(k)]->playCount = 0;
      }
  }
  // Bursts one tick after 5 and 5 + 10 ticks, the start over after 5 + 10 + 3.
  EXPECT_EQ(seen, "6:0 16:1 25:0 35:1 ");
}

TEST_F(AmbientTest, FeelerFadesOverTheSecondHalfOfEachCycleAndSlidesItsTexture) {
  engine::GameObject* g = engine::GameObject::Create("feeler");
  auto* r = g->AddComponent<engine::MeshRenderer>();
  r->sharedMaterial = std::make_shared<engine::Material>("feeler");
  r->sharedMaterial->SetColor("_TintColor", {1, 1, 1, 1});
  auto* f = g->AddComponent<ball_feeler>();
  f->mesh = engine::ObjectRef(g);
  f->changTimeFrom = f->changTimeTo = 9;
  f->LengthFrom = f->LengthTo = 3;
  f->WidthFrom = f->WidthTo = 0.5f;
  f->AngleXFrom = f->AngleXTo = 10;
  Frames(1);
  EXPECT_TRUE(Near(g->transform().localScale(), {1, 0.5f, 3}));
  std::string fading;
  float lastAlpha = 1;
  for (int t = 1; t <= 9; ++t) {
    Ticks(1);
    // The alpha is read from the script's own Mate, the material it fades.
    const float a = f->Mate->GetColor("_TintColor").a;
    fading += a < lastAlpha - 1e-6f ? "f" : "-";
    lastAlpha = a;
  }
  // Half of 9 in whole numbers is 4, so ticks 4 to 8 fade. On tick 9 the alpha goes back up, which
  // the comparison marks as not fading.
  EXPECT_EQ(fading, "---fffff-");  // from tick 4 of the cycle; tick 9 starts a new one
  // The new cycle puts the offset back to -1, and it has already moved on by 0.05.
  EXPECT_FLOAT_EQ(f->Mate->GetTextureOffset("_MainTex").x, -1 + 0.05f);
  EXPECT_NE(r->sharedMaterial, nullptr);
}

TEST_F(AmbientTest, BossCompanionsPlayWhileTheBossRuns) {
  engine::GameObject* boss = engine::GameObject::Create("boss");
  engine::Animation* run = Clips(boss, {"run00"}, 0.2f);
  engine::GameObject* dust = engine::GameObject::Create("dust");
  engine::Animation* d = Clips(dust, {"puff"}, 10);
  auto* bm = engine::GameObject::Create("bm")->AddComponent<BossMove>();
  bm->BossActor = engine::ObjectRef(boss);
  bm->Playani = {engine::ObjectRef(dust)};
  Ticks(1);
  EXPECT_FALSE(d->isPlaying());
  run->Play("run00");
  Ticks(1);
  EXPECT_TRUE(d->IsPlaying("puff"));
  // Five ticks outlast the boss's short clip but not the much longer dust clip, so the dust must
  // have been stopped by the script rather than run out.
  Ticks(5);
  EXPECT_FALSE(d->isPlaying());
}

TEST_F(AmbientTest, CatGrabPiecesSpawnColourAndDrawTheirLine) {
  engine::GameObject* fx = engine::GameObject::Create("grab");
  fx->transform().SetPosition({1, 2, 3});
  engine::GameObject* root = engine::GameObject::Create("root");
  engine::GameObject* piece = engine::GameObject::Create("piece");
  auto* trail = piece->AddComponent<engine::TrailRenderer>();
  trail->sharedMaterial = std::make_shared<engine::Material>("trail");
  auto* grabs = fx->AddComponent<cat_grabs>();
  grabs->GrabObject = engine::ObjectRef(piece);
  grabs->Root = engine::ObjectRef(root);
  grabs->Num = 3;
  grabs->ColorName = "_TintColor";
  grabs->Colors = {{1, 0, 0, 1}};
  grabs->Xfrom = grabs->Xto = 4;
  Frames(1);
  ASSERT_EQ(root->transform().childCount(), 3);
  for (int k = 0; k < 3; ++k) {
    auto* t = root->transform().GetChild(k)->gameObject().GetComponent<engine::TrailRenderer>();
    EXPECT_TRUE(Near(t->transform().localPosition(), {4, 0, 0}));
    EXPECT_GE(t->time, 0.3f);
    EXPECT_LE(t->time, 0.6f);
    EXPECT_GE(t->widthMultiplier, 20);
    EXPECT_LT(t->widthMultiplier, 50);
    EXPECT_EQ(t->sharedMaterial->GetColor("_TintColor"), glm::vec4(1, 0, 0, 1));
  }
  // The colour went to the spawned pieces' own materials; the template's shared material must not
  // gain the property.
  EXPECT_FALSE(trail->sharedMaterial->HasProperty("_TintColor"));

  struct Case {
    const char* bone;
    float scaleX;
    glm::vec3 end;  // from (0, 0, 0), height 2, offset 3
  };
  // The end point is (3, 2, 0), offset and height, with a sign that depends on the bone's name and
  // the x scale together. The mirrored left foot gets both negated, and a name that is neither
  // hand nor foot leaves the end at the origin.
  const Case cases[] = {
      {"Bip001 L Foot", -1, {-3, -2, 0}}, {"Bip001 R Hand", -1, {3, 2, 0}},
      {"Bip001 L Hand", 1, {3, 2, 0}},    {"Spine", 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bone);
    engine::GameObject* bone = engine::GameObject::Create(c.bone);
    // The telling name is on the bone above, not on fatherObj itself, so the script has to look at
    // the parent of the object it is given.
    engine::GameObject* father = bone->CreateChild("father");
    engine::GameObject* g = engine::GameObject::Create("line");
    g->transform().SetLocalScale({c.scaleX, 1, 1});
    auto* line = g->AddComponent<engine::LineRenderer>();
    auto* st = g->AddComponent<catgrab_status>();
    st->fatherObj = engine::ObjectRef(father);
    st->height = 2, st->ZOffSet = 3, st->widthfrom = 5, st->widthto = 6;
    Frames(1);
    EXPECT_TRUE(Near(line->GetPosition(1), c.end));
    EXPECT_FLOAT_EQ(line->startWidth, 5);
    engine::DestroyImmediate(g);
    engine::DestroyImmediate(bone);
  }
  engine::GameObject* trim = engine::GameObject::Create("trim");
  trim->AddComponent<cat_grab_trim>()->Rota = {0, 90, 0};
  Frames(1);
  EXPECT_TRUE(Near(trim->transform().eulerAngles(), {0, 90, 0}));
}

}  // namespace
}  // namespace effects::testing
