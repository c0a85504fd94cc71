/*
 * Drives scripts that play, time and slow legacy animation clips, and checks what the clips and
 * objects look like after a chosen number of frames or ticks. Clips are attached to an object
 * before the script's first frame, because that frame starts the script and looks them up. Scripts
 * that count ticks are traced as a string with one mark per tick, which fixes the exact tick of
 * each change. Random scripts get equal minimum and maximum values, so their results can be stated
 * exactly.
 */
#include "effects/model_animation_scripts.h"

#include "effects_fixture.h"
#include "engine/time.h"
#include "fight/view/show_actor.h"

namespace effects::testing {
namespace {

using nlohmann::json;
using ModelAnimationTest = EffectsTest;

TEST_F(ModelAnimationTest, SequenceMovesUntilItPassesTheEndThenRunsClipStepsWithShakesAndHidesAfterTheLast) {
  engine::GameObject* rig = engine::GameObject::Create("rig");
  // The shake is played on the camera's parent, so the camera needs one before the sequence
  // starts. The Animation expected on the rig later is created by the script.
  camObj->transform().SetParent(&rig->transform());
  const json steps = json::array({
      {{"aniType", 0}, {"aniName", "run"}, {"startPos", {0, 0, 0}}, {"endPos", {0, 0, 5}}, {"speed", 2.0},
       {"ChangeRota", {0, 90, 0}}, {"aniSpeed", 1.5}},
      {{"aniType", 1}, {"aniName", "cast"}, {"time", 10}, {"ShakeAni", "quake:0.2:1"}, {"ShakeTime", 4},
       {"StartRota", {0, 0, 0}}},
  });
  // The script sits on the outer object while the clips belong to its child "body". The move step
  // shifts the outer object and turns the child.
  engine::GameObject* g = FromTemplate({{"type", "charactar_AniPlay"}, {"Ani", "body"}, {"PlayAni", steps}},
                                       json::array({{{"name", "body"}}}));
  ASSERT_NE(g, nullptr);
  engine::GameObject* body = &g->transform().Find("body")->gameObject();
  engine::Animation* ani = Clips(body, {"run", "cast"}, 10);
  auto* seq = g->GetComponent<charactar_AniPlay>();
  ASSERT_EQ(seq->PlayAni.size(), 2u);
  Frames(1);  // started: the move step runs
  EXPECT_EQ(seq->state, 0);
  EXPECT_TRUE(ani->IsPlaying("run"));
  EXPECT_FLOAT_EQ(ani->GetState("run")->speed, 1.5f);
  // ChangeRota is a rate per second: 90 degrees over one frame of 1/30 s gives the 3 degrees
  // around y.
  EXPECT_TRUE(Near(Signed(body->transform().localEulerAngles()), {0, 3, -15}, 0.01f));
  // Counting starts at 1 because the frame that started the sequence has already moved the object.
  // The limit of 200 ends the loop if the step never finishes.
  int frames = 1;
  while (seq->state == 0 && frames < 200) Frames(1), ++frames;
  // Five units at speed 2 take 2.5 s, or about 75 frames.
  EXPECT_NEAR(frames / 30.0, 2.5, 0.05);  // the first frame past z 5 ends the step
  EXPECT_GT(g->transform().localPosition().z, 5.0f);
  EXPECT_TRUE(ani->IsPlaying("cast"));
  // The clip step: 10 ticks, shakes 5 ticks apart; the 11th tick ends it and hides the object.
  std::string shakes;
  // ShakeTime 4 means the count has to pass 4, so a shake comes on every fifth tick. In the same
  // way a step time of 10 ends on the eleventh tick.
  for (int t = 1; t <= 11; ++t) {
    Ticks(1);
    // After the last step there is no current entry, and the check for null keeps that tick from
    // being taken for a shake.
    if (seq->nowPlay() != nullptr && seq->ShakeAddTime == 0) shakes += std::to_string(t) + " ";  // a shake restarts the count
  }
  EXPECT_EQ(shakes, "5 10 ");
  ASSERT_NE(rig->GetComponent<engine::Animation>(), nullptr);
  EXPECT_TRUE(rig->GetComponent<engine::Animation>()->HasClip("ani"));
  EXPECT_EQ(seq->nowPlay(), nullptr);
  EXPECT_FALSE(g->activeSelf());
}

TEST_F(ModelAnimationTest, SequenceWithoutStepsHidesAtOnceAndAnEmptyCameraRigIsLeftUnset) {
  engine::GameObject* g = FromTemplate({{"type", "charactar_AniPlay"}});
  Frames(1);
  EXPECT_FALSE(g->activeSelf());
  // This test gives the camera no parent, so there is nothing to play a shake on and the reference
  // stays empty.
  EXPECT_FALSE(g->GetComponent<charactar_AniPlay>()->ShakeAni);
}

TEST_F(ModelAnimationTest, ClipPlayersAndSpeedSetters) {
  struct Case {
    json component;
    const char* playing;
    float speed;  // of clip "b"
  };
  // The speed is always read from clip "b", even where "a" is the one playing. The first row thus
  // shows that PlayAni sets its speed on the other listed clip as well. An empty name means that
  // the script changes speeds without starting a clip.
  const Case cases[] = {
      {{{"type", "PlayAni"}, {"aniList", {"a", "b"}}, {"PlaySpeed", 2.0}}, "a", 2},
      {{{"type", "AniPlay_GameSpeed"}}, "", 0.5f},
      {{{"type", "FBX_AniClipSpeed"}, {"Anis", {{{"AniName", "b"}, {"speed", 3.0}}}}}, "", 3},
      {{{"type", "randomAniSpeed"}, {"PlaySpeedMin", 0.8}, {"PlaySpeedMax", 0.8}}, "", 0.8f},
      {{{"type", "PlayModelAni"}, {"aniList", {{{"AniName", "b"}, {"PlaySpeed", 0.25}, {"PlayTime", 2}}}}}, "b", 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component.dump());
    engine::GameObject* g = engine::GameObject::Create("model");
    engine::Animation* a = Clips(g, {"a", "b"});
    std::string error;
    // The component is built from its type name and added by hand so that the clips are already on
    // the object when it arrives.
    auto made = engine::ComponentTypes::Instance().Create(c.component["type"].get<std::string>(), c.component, error);
    ASSERT_TRUE(made) << error;
    g->AddComponent(std::move(made));
    Frames(1);
    EXPECT_EQ(a->current(), c.playing);
    EXPECT_FLOAT_EQ(a->GetState("b")->speed, c.speed);
    engine::DestroyImmediate(g);
  }
}

TEST_F(ModelAnimationTest, PlayModelAniStepsThroughItsEntriesByTicks) {
  engine::GameObject* g = engine::GameObject::Create("model");
  engine::Animation* a = Clips(g, {"a", "b", "c"}, 10);
  auto* p = g->AddComponent<PlayModelAni>();
  // The second value is the play time in ticks. Entry "a" has 0 and gives way on the first tick,
  // "b" holds for ticks 1 and 2, and "c" takes over on tick 3.
  p->aniList = {{"a", 0, 1}, {"b", 2, 1}, {"c", 1, 1}};
  std::string seen;
  for (int t = 0; t < 6; ++t) Ticks(1), seen += a->current() + " ";
  EXPECT_EQ(seen, "b b c c c c ");  // PlayTime 0 moves on after one tick; the last stays
  // The last clip goes on playing, but the script has stopped stepping.
  EXPECT_FALSE(p->bPlay);
}

TEST_F(ModelAnimationTest, PlayAniByPosUsesTheMirroredOrderOnTheFarPositions) {
  struct Case {
    int position;
    const char* clip;
  };
  // Positions 0 to 5 run L, M, R by their remainder modulo 3: 4 gives 1, hence M. From 6 to 11 the
  // order is reversed: 8 gives 2, hence L instead of R. Outside 0 to 11 nothing is played.
  const Case cases[] = {{0, "L"}, {4, "M"}, {5, "R"}, {6, "R"}, {7, "M"}, {8, "L"}, {11, "L"}, {12, ""}, {-1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    engine::GameObject* actor = engine::GameObject::Create("actor");
    auto* sa = actor->AddComponent<fightview::ShowActor>();
    sa->TmpID = c.position;
    engine::GameObject* fx = engine::GameObject::Create("fx");
    // The link to the actor is set directly, so the test does not depend on how FindAtkActor would
    // search for it.
    fx->AddComponent<fightview::FindAtkActor>()->ShowActorObj = engine::Handle<fightview::ShowActor>(sa);
    engine::Animation* a = Clips(fx, {"L", "M", "R"});
    auto* by = fx->AddComponent<playAniByPos>();
    by->faa = by->Ani = engine::ObjectRef(fx);
    by->aniL = "L", by->aniM = "M", by->aniR = "R";
    Frames(1);
    EXPECT_EQ(a->current(), c.clip);
    engine::DestroyImmediate(fx);
    engine::DestroyImmediate(actor);
  }
}

TEST_F(ModelAnimationTest, RoleAniPlayCrossFadesOnItsDelayAndLoopsForItsTicks) {
  engine::GameObject* actor = engine::GameObject::Create("actor");
  auto* sa = actor->AddComponent<fightview::ShowActor>();
  sa->RoleAni = Clips(actor, {"stand", "cheer"}, 10);
  engine::GameObject* fx = engine::GameObject::Create("fx");
  fx->AddComponent<fightview::FindAtkActor>()->AtkActorObj = engine::Handle<fightview::ShowActor>(sa);
  auto* p = fx->AddComponent<roleAniPlay>();
  p->fat = engine::ObjectRef(fx);
  p->Delay = 5;
  p->aniName = "cheer";
  p->loopPlay = true;
  p->loopPlayTime = 10;
  std::string seen;
  for (int t = 1; t <= 15; ++t) {
    Ticks(1);
    // The marks are c for the delayed clip, s for "stand" and a dash while neither plays.
    seen += sa->RoleAni->current() == "cheer" ? "c" : (sa->RoleAni->IsPlaying("stand") ? "s" : "-");
  }
  // The loop count includes the tick on which "cheer" starts: ticks 5 to 14 make 10, so the clip
  // is seen for nine ticks and "stand" replaces it on the tenth.
  EXPECT_EQ(seen, "----ccccccccc" "ss");  // cheer from tick 5, "stand" at once on tick 14
  EXPECT_EQ(p->start2, 10);
  EXPECT_FALSE(p->play);
}

TEST_F(ModelAnimationTest, RandomPlayersRepeatOnTheirDrawnTicks) {
  engine::GameObject* g = engine::GameObject::Create("prop");
  g->transform().SetLocalPosition({1, 0, 0});
  // A tick is 0.05 s, so a clip of 0.07 s is visible on one tick only and each replay leaves a
  // separate mark.
  engine::Animation* a = Clips(g, {"hop"}, 0.07f);  // ends on the tick after it starts
  a->clip = "hop";
  auto* r = g->AddComponent<PlayRandAni>();
  r->minTime = r->maxTime = 3;
  r->playAni = engine::ObjectRef(g);
  r->minDisY = r->maxDisY = 2;
  r->minDisZ = r->maxDisZ = 4;
  r->miniScale = r->maxScale = 2;
  Frames(1);
  // The start is (1, 0, 0). The y and z shifts are the 2 and 4 set above; the x shift of 1 comes
  // from bounds that the test leaves at their defaults.
  EXPECT_TRUE(Near(g->transform().localPosition(), {2, 2, 4}));  // moved by (x, y, z) from its start
  EXPECT_TRUE(Near(g->transform().localScale(), {2, 2, 2}));
  std::string seen;
  for (int t = 1; t <= 6; ++t) Ticks(1), seen += a->IsPlaying("hop") ? "p" : "-";
  EXPECT_EQ(seen, "--p--p");
  // Two more draws have happened by now. Multiplying the current size each time would have given
  // 8.
  EXPECT_TRUE(Near(g->transform().localScale(), {2, 2, 2}));  // from the start size, not compounded

  engine::GameObject* h = engine::GameObject::Create("crowd");
  engine::Animation* b = Clips(h, {"wave"}, 0.07f);
  auto* t = h->AddComponent<random_time_playAni>();
  t->aniName = "wave";
  t->AniObj = {engine::ObjectRef(h)};
  // Equal delays of 2 make the clip start on every second tick.
  t->MinDelay = t->MaxDelay = 2;
  seen.clear();
  for (int k = 1; k <= 4; ++k) Ticks(1), seen += b->IsPlaying("wave") ? "p" : "-";
  EXPECT_EQ(seen, "-p-p");
}

TEST_F(ModelAnimationTest, ShowcaseSlowsMarkedModelsAndShadowsEveryChild) {
  engine::GameObject* show = engine::GameObject::Create("show");
  engine::GameObject* shadow = engine::GameObject::Create("shadow");
  // Only the first two children are marked with RoleObjc and have clips. The third shows what
  // happens to a child that is not a model.
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* child = show->CreateChild("slot" + std::to_string(k));
    if (k < 2) {
      child->AddComponent<RoleObjc>();
      Clips(child, {"stand01", "run"});
    }
  }
  show->transform().GetChild(2)->gameObject().AddComponent<engine::LODGroup>();
  auto* slower = show->AddComponent<RoleAniSpeedSlower>();
  slower->shadowObj = engine::ObjectRef(shadow);
  Frames(1);
  // The source shadow is moved far away, while each child, marked or not, gets a copy under the
  // same name.
  EXPECT_TRUE(Near(shadow->transform().localPosition(), {10000, 0, 0}));
  EXPECT_EQ(slower->AllRoleAnis.size(), 2u);
  for (int k = 0; k < 3; ++k) EXPECT_NE(show->transform().GetChild(k)->FindChild("shadow"), nullptr);
  auto* slot0 = show->transform().GetChild(0)->gameObject().GetComponent<engine::Animation>();
  EXPECT_TRUE(slot0->IsPlaying("stand01"));
  // The slower speed applies to "run" as well, though "stand01" is the clip being played.
  EXPECT_FLOAT_EQ(slot0->GetState("run")->speed, 0.5f);
  EXPECT_FALSE(show->transform().GetChild(2)->gameObject().GetComponent<engine::LODGroup>()->enabled());
}

TEST_F(ModelAnimationTest, ClipSwitchAndHitClones) {
  engine::GameObject* g = engine::GameObject::Create("g");
  engine::Animation* a = Clips(g, {"glow"}, 0.1f);
  engine::GameObject* on = g->CreateChild("on");
  engine::GameObject* off = g->CreateChild("off");
  auto* sw = g->AddComponent<AniClipPlayingTestOpen>();
  sw->aniClipName1 = "glow";
  sw->Obj1 = {engine::ObjectRef(on)};
  sw->Obj2 = {engine::ObjectRef(off)};
  // With no clip playing, the first list is switched off on the very first tick.
  Ticks(1);
  EXPECT_FALSE(on->activeSelf());
  a->Play("glow");
  Ticks(1);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  // Three ticks are 0.15 s, longer than the 0.1 s clip, so the lists have swapped back.
  Ticks(3);  // the clip ended
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());

  engine::GameObject* model = engine::GameObject::Create("model");
  engine::GameObject* spark = model->CreateChild("spark");
  spark->SetActive(false);
  auto* hook = model->AddComponent<SetActiveByAniClip>();
  hook->OpenObj = engine::ObjectRef(spark);
  // The call goes through the base type, the way a caller that knows only DamPlay would reach it.
  fightview::DamPlay* asHook = hook;
  asHook->PlayDam();
  asHook->PlayDam();
  // The template and one clone for each of the two calls: a second hit does not reuse the first
  // clone. The template was inactive, so the clone has to be activated after copying.
  EXPECT_EQ(model->transform().childCount(), 3);
  EXPECT_TRUE(hook->copyObj->activeSelf());
}

}  // namespace
}  // namespace effects::testing
