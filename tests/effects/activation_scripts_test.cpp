/*
 * Steps components on a simulated clock and checks on which tick or frame they show, hide, move or
 * destroy objects. The components come from JSON templates or are added directly to fresh objects.
 * Timed cases sample a flag once after creation and once per step, so a whole schedule compares as
 * one string of digits. Other cases rerun the creation step, wait for a handle to turn false, or
 * compare positions before and after a request.
 */
#include "effects/activation_scripts.h"

#include "effects/rotation_scripts.h"
#include "effects_fixture.h"
#include "engine/animation.h"
#include "engine/renderers.h"
#include "engine/time.h"
#include "fight/view/effect_scripts.h"
#include "fight/view/fight_renderer.h"

namespace effects::testing {
namespace {

using nlohmann::json;
using ActivationTest = EffectsTest;

// "1" shown, "0" hidden after creation and after each tick.
std::string Timeline(engine::GameObject* shown, int ticks, const std::function<void()>& tick) {
  // The first sample comes before any tick, so the character at index k is the state after k ticks
  // and the string is one longer than the tick count.
  std::string s = shown->activeSelf() ? "1" : "0";
  for (int k = 0; k < ticks; ++k) {
    tick();
    s += shown->activeSelf() ? "1" : "0";
  }
  return s;
}

TEST_F(ActivationTest, TimedShowsCountTicksFromCreation) {
  struct Case {
    json component;
    const char* timeline;  // ShowObj "obj" at creation, then after ticks 1, 2, ...
  };
  // A SetActive delay of 3 reads 000111: hidden at creation and after ticks 1 and 2, shown from
  // tick 3, while delays of 0 and -2 never show the object here. SetDuration shows one tick later
  // than its delay: delay 0 with duration 3 covers ticks 1 to 3. Its durations of 0 and -4 still
  // give one shown tick.
  const Case cases[] = {
      {{{"type", "SetActive"}, {"ShowDelay", 3}, {"ShowObj", "obj"}}, "000111"},
      {{{"type", "SetActive"}, {"ShowDelay", 0}, {"ShowObj", "obj"}}, "000000"},
      {{{"type", "SetActive"}, {"ShowDelay", -2}, {"ShowObj", "obj"}}, "000000"},
      {{{"type", "SetActive_random"}, {"Sfrom", 5}, {"Sto", 5}, {"ShowObj", "obj"}}, "0000011"},
      {{{"type", "SetActiveGroup"}, {"ShowDelay", 2}, {"ShowObj", {"obj"}}}, "00111"},
      {{{"type", "SetAppear"}, {"ShowDelay", 10}, {"ShowLength", 10}, {"ShowObj", "obj"}}, "0011000"},
      {{{"type", "SetAppear"}, {"ShowDelay", 1}, {"ShowLength", 1}, {"ShowObj", "obj"}, {"bClose", false}}, "11000"},
      {{{"type", "SetDuration"}, {"delay", 0}, {"duration", 3}, {"gameObj", "obj"}}, "0111000"},
      {{{"type", "SetDuration"}, {"delay", 2}, {"duration", 0}, {"gameObj", "obj"}}, "000100"},
      {{{"type", "SetDuration"}, {"delay", 1}, {"duration", -4}, {"gameObj", "obj"}}, "00100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component.dump());
    engine::GameObject* g = FromTemplate(c.component, json::array({{{"name", "obj"}}}));
    ASSERT_NE(g, nullptr);
    // The pointer is taken while most rows have the object hidden, so the lookup has to reach
    // inactive children too.
    engine::GameObject* obj = &g->transform().Find("obj")->gameObject();
    // One character stands for the creation state: "000111" has six characters and runs five
    // ticks.
    const int ticks = static_cast<int>(std::string(c.timeline).size()) - 1;
    EXPECT_EQ(Timeline(obj, ticks, [&] { Ticks(1); }), c.timeline);
    engine::DestroyImmediate(g);
  }
}

TEST_F(ActivationTest, TimedShowsWithoutTheirObjectDoNothingAndTheCutsceneReplayRestarts) {
  engine::GameObject* lone = FromTemplate({{"type", "SetActive"}, {"ShowDelay", 1}, {"ShowObj", "missing"}});
  Ticks(3);
  // With no object to show, the count itself stays at 0 through three ticks.
  EXPECT_EQ(lone->GetComponent<SetActive>()->startTime, 0);
  engine::GameObject* g = FromTemplate({{"type", "SetActive"}, {"ShowDelay", 2}, {"ShowObj", "obj"}}, json::array({{{"name", "obj"}}}));
  engine::GameObject* obj = &g->transform().Find("obj")->gameObject();
  Ticks(2);
  ASSERT_TRUE(obj->activeSelf());
  g->GetComponent<SetActive>()->Awake();  // the replay of the creation step
  // Awake hides the object again and restarts the count, so the delay of 2 runs in full a second
  // time.
  EXPECT_EQ(Timeline(obj, 2, [&] { Ticks(1); }), "001");
  auto* group = FromTemplate({{"type", "SetActiveGroup"}, {"ShowDelay", 1}, {"ShowObj", {"a", "b"}}},
                             json::array({{{"name", "a"}}, {{"name", "b"}}}));
  Ticks(1);
  // Hiding the group does not end its work: with a delay of 1, the next tick shows the objects
  // again.
  group->GetComponent<SetActiveGroup>()->HideGameObject();
  EXPECT_FALSE(group->transform().Find("a")->gameObject().activeSelf());
  Ticks(1);
  EXPECT_TRUE(group->transform().Find("b")->gameObject().activeSelf());
}

TEST_F(ActivationTest, RendererAndSpinnerSwitches) {
  engine::GameObject* g = FromTemplate({{"type", "SetAppear2_meshrender"}, {"ShowDelay", 2}, {"ShowObj", "skin"}},
                                       json::array({{{"name", "skin"}, {"components", {{{"type", "SkinnedMeshRenderer"}}}}}}));
  auto* skin = g->transform().Find("skin")->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
  std::string seen = skin->rendererEnabled ? "1" : "0";
  for (int k = 0; k < 3; ++k) Ticks(1), seen += skin->rendererEnabled ? "1" : "0";
  EXPECT_EQ(seen, "0011");

  // Enabled from 0.09 s, disabled from 0.19 s, on frames of 1/30 s.
  engine::GameObject* s = FromTemplate({{"type", "SetComponentEnable"}, {"Delay", 0.09}, {"Length", 0.1}, {"ftr", "spin"}},
                                       json::array({{{"name", "spin"}, {"components", {{{"type", "freezeTimeRotate"}}}}}}));
  auto* spin = s->transform().Find("spin")->gameObject().GetComponent<freezeTimeRotate>();
  seen = spin->enabled() ? "1" : "0";
  // Frame 3 is at 0.1 s, the first past 0.09, and frame 6 at 0.2 s, the first past 0.19; hence
  // three frames on.
  for (int k = 0; k < 8; ++k) Frames(1), seen += spin->enabled() ? "1" : "0";
  EXPECT_EQ(seen, "000111000");
}

TEST_F(ActivationTest, RandomPickShowsOneOfTheListAndNothingForAnEmptyList) {
  engine::GameObject* g = FromTemplate({{"type", "RanOpenObjInList"}, {"OpenObj", {"a", "b", "c"}}},
                                       json::array({{{"name", "a"}}, {{"name", "b"}}, {{"name", "c"}}}));
  int shown = 0;
  for (const char* n : {"a", "b", "c"}) shown += g->transform().Find(n)->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_NE(FromTemplate({{"type", "RanOpenObjInList"}}), nullptr);
}

TEST_F(ActivationTest, FXResDestroyGoesAfterItsTimeUnlessDelayedAndSetStartRearms) {
  struct Case {
    const char* name;
    int timeCount;
    int action;  // 0 none, 1 DelayDestroy before the first step, 2 SetStart(5) after it
    float goneAt;  // seconds after the first step; < 0: kept
  };
  const Case cases[] = {
      {"default", 10, 0, 1.0f}, {"25 tenths", 25, 0, 2.5f}, {"delayed", 25, 1, -1}, {"rearmed", 25, 2, 0.5f},
      {"negative: in the frame of its first step", -3, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* g = FromTemplate({{"type", "FXResDestroy"}, {"timeCount", c.timeCount}});
    // The handle turns false once the object is destroyed, which the raw pointer g cannot tell; g
    // and d may be used only while it still holds.
    engine::Handle<engine::GameObject> h(g);
    auto* d = g->GetComponent<fightview::FXResDestroy>();
    if (c.action == 1) d->DelayDestroy();
    Frames(1);  // the first step ran at the start of this frame
    const double first = e->time().timeAsDouble();
    // An object already gone here went in the frame of its first step and counts as 0 s, as the
    // negative row expects; -1 means it still exists.
    double gone = h ? -1 : 0;
    // Rearming replaces the 25 tenths: 5 tenths from this point give 0.5 s.
    if (c.action == 2) d->SetStart(5);
    // 120 frames of 1/30 s make 4 s, well past the longest wait of 2.5 s, so a kept object has had
    // time to go.
    for (int k = 0; k < 120 && h; ++k) {
      Frames(1);
      if (!h) gone = e->time().timeAsDouble() - first;
    }
    if (c.goneAt < 0) {
      EXPECT_TRUE(h);
      engine::DestroyImmediate(g);
    } else {
      EXPECT_NEAR(gone, c.goneAt, 1e-4);
    }
  }
}

TEST_F(ActivationTest, PlacementFollowsReparentsAndScales) {
  engine::GameObject* target = engine::GameObject::Create("target");
  target->transform().SetPosition({4, 5, 6});
  engine::GameObject* follower = engine::GameObject::Create("follower");
  follower->transform().SetPosition({0, 0, 9});
  follower->AddComponent<SetObjPos>()->obj = engine::ObjectRef(target);
  cam->orthographicSize = 3;
  engine::GameObject* plane = engine::GameObject::Create("plane");
  plane->AddComponent<SetPlaneSize>();
  Frames(1);
  // x and y come from the target while the follower keeps its own z of 9; the plane takes the
  // camera's size of 3 on each axis.
  EXPECT_TRUE(Near(follower->transform().position(), {4, 5, 9}));
  EXPECT_TRUE(Near(plane->transform().localScale(), {3, 3, 3}));
  engine::DestroyImmediate(target);
  Frames(1);  // a gone target leaves it where it is
  EXPECT_TRUE(Near(follower->transform().position(), {4, 5, 9}));
}

TEST_F(ActivationTest, SetParentNullMovesUnderTheEffectRootOnceItsDelayIsCounted) {
  fightview::FightRenderer& fr = fightview::FightRenderer::Instance();
  // The renderer is a singleton that outlives this test, so RoleManager is set back to null at the
  // end.
  fr.RoleManager = engine::GameObject::Create("RoleManager");
  engine::GameObject* owner = engine::GameObject::Create("owner");
  owner->transform().SetPosition({1, 2, 3});
  engine::GameObject* fx = owner->CreateChild("fx");
  // 13 frames count 0.433 s, still short of 0.45; frame 14 passes it and the move follows one
  // frame later.
  fx->AddComponent<SetParentNull>()->ShowDelay = 0.45f;
  int frames = 0;
  while (fx->transform().parent() == &owner->transform() && frames < 60) Frames(1), ++frames;
  EXPECT_EQ(frames, 15);  // 14 frames count 0.467 s, the 15th moves it
  EXPECT_EQ(fx->transform().parent(), &fr.EffectManager()->transform());
  EXPECT_TRUE(Near(fx->transform().position(), {1, 2, 3}));
  fr.RoleManager = nullptr;
}

TEST_F(ActivationTest, SetPosMatrixLaysChildrenOutInRowsOnceAsked) {
  engine::GameObject* grid = engine::GameObject::Create("grid");
  // Starting at (9, 9, 9) makes an untouched child easy to tell from one that was laid out.
  for (int k = 0; k < 7; ++k) grid->CreateChild("c" + std::to_string(k))->transform().SetLocalPosition({9, 9, 9});
  grid->CreateChild("hidden")->SetActive(false);
  auto* m = grid->AddComponent<SetPosMatrix>();
  m->row = 3;
  m->offset = {2, 5};
  Frames(1);
  EXPECT_TRUE(Near(grid->transform().GetChild(1)->localPosition(), {9, 9, 9}));  // not asked yet
  m->setPos = true;
  Frames(1);
  // Child k goes to x = (k % 3) * 2 and z = (k / 3) * 5: child 5 to (4, 0, 5), child 6 to (0, 0,
  // 10). The inactive eighth child takes no place and is not listed in childObjs.
  const glm::vec3 want[] = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 0, 5}, {2, 0, 5}, {4, 0, 5}, {0, 0, 10}};
  for (int k = 0; k < 7; ++k) EXPECT_TRUE(Near(grid->transform().GetChild(k)->localPosition(), want[k])) << k;
  // The request is used up by one layout; another one needs setPos set again.
  EXPECT_FALSE(m->setPos);
  EXPECT_EQ(m->childObjs.size(), 7u);
  m->row = 0;  // a row below one lays out one child per row
  m->setPos = true;
  Frames(1);
  EXPECT_TRUE(Near(grid->transform().GetChild(2)->localPosition(), {0, 0, 10}));
}

}  // namespace
}  // namespace effects::testing
