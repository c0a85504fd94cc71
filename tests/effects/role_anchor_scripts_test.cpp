/*
 * Checks the effect components that depend on a combatant's model: outline shader switching,
 * delayed transformation clips, clip picking, hanging pieces on bones and flying back to an
 * anchor. The tests build small object trees by hand, set the components' public fields, run
 * frames or fixed ticks and read back shaders, clips, parents and positions. FindAtkActor is the
 * link in most of them: it holds the combatant, and the other components reach it through an
 * object reference. References and fields are therefore set before the first frame, and SetObj is
 * called once the finder knows its attacker and anchor.
 */
#include "effects/role_anchor_scripts.h"

#include "core/common_fun_manager.h"
#include "effects_fixture.h"
#include "engine/bones.h"
#include "engine/renderers.h"
#include "engine/rendering.h"
#include "engine/time.h"
#include "fight/view/show_actor.h"

namespace effects::testing {
namespace {

using RoleAnchorTest = EffectsTest;

// The outline setting as a test sets it.
struct OutlineSwitch : engine::OutlineSettingPort {
  // The test keeps its own pointer to the installed port, so flipping this field changes the
  // setting without a second Install.
  bool on = true;
  bool HasOutline() override { return on; }
};

// Makes a clip with just a name and a length, which is what the tests compare and what decides
// when playback ends.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
  auto c = std::make_shared<engine::AnimationClip>(name);
  c->length = length;
  return c;
}

TEST_F(RoleAnchorTest, OutlineSwitchFollowsTheSettingAndTouchesOnlyFullCelShaders) {
  auto setting = std::make_shared<OutlineSwitch>();
  engine::OutlineSettingPort::Install(setting);
  const char* shaders[] = {"Torvex/CelImaged", "Torvex/CelImaged_LIT", "Torvex/CelImagedSimple", "Other/Toon",
                           "Torvex/CelImagedHair"};
  // Every shader gets a registered _LIT twin, even the two that must not switch. Their names
  // staying the same then shows that the shader family decides, not a missing twin.
  for (const char* s : shaders) e->rendering().AddShader(s), e->rendering().AddShader(std::string(s) + "_LIT");
  engine::GameObject* model = engine::GameObject::Create("model");
  model->AddComponent<engine::RoleBonePos>();
  std::vector<engine::SkinnedMeshRenderer*> parts;
  for (const char* s : shaders) {
    engine::GameObject* part = model->CreateChild(s);
    auto* r = part->AddComponent<engine::SkinnedMeshRenderer>();
    r->sharedMaterial = std::make_shared<engine::Material>("m");
    r->sharedMaterial->shader = s;
    parts.push_back(r);
  }
  parts.back()->gameObject().SetActive(false);  // inactive parts switch too
  // Reads the renderers' current materials anew on each call, in the order of the shader list, so
  // one string comparison covers all parts.
  auto names = [&] {
    std::string out;
    for (auto* r : parts) out += r->material()->shader + " ";
    return out;
  };
  const std::string outlined =
      "Torvex/CelImaged Torvex/CelImaged Torvex/CelImagedSimple Other/Toon Torvex/CelImagedHair ";
  const std::string plain =
      "Torvex/CelImaged_LIT Torvex/CelImaged_LIT Torvex/CelImagedSimple Other/Toon Torvex/CelImagedHair_LIT ";
  Ticks(1);
  // With the setting on from the start nothing is rewritten: the second part keeps the _LIT shader
  // it was given.
  EXPECT_EQ(names(), "Torvex/CelImaged Torvex/CelImaged_LIT Torvex/CelImagedSimple Other/Toon Torvex/CelImagedHair ");
  setting->on = false;
  Ticks(1);
  // Switching off adds _LIT to the full cel shaders, and the part that already had it does not get
  // it twice.
  EXPECT_EQ(names(), plain);
  EXPECT_FALSE(model->GetComponent<engine::RoleBonePos>()->isOutline);
  setting->on = true;
  Ticks(1);
  // Switching on removes _LIT by name and does not restore what a part began with, so the second
  // part now ends without it.
  EXPECT_EQ(names(), outlined);
  // A model that starts with outlines off switches before its first frame.
  setting->on = false;
  engine::GameObject* late = engine::GameObject::Create("late");
  late->AddComponent<engine::RoleBonePos>();
  auto* r = late->AddComponent<engine::SkinnedMeshRenderer>();
  r->sharedMaterial = std::make_shared<engine::Material>("m");
  r->sharedMaterial->shader = "Torvex/CelImaged";
  e->time().SetTimeScale(0);  // no fixed step: only the start switches
  Frames(1);
  EXPECT_EQ(r->material()->shader, "Torvex/CelImaged_LIT");
  // The port is installed through a static call, so it is taken out again here to keep this
  // setting from reaching other tests.
  engine::OutlineSettingPort::Install(nullptr);
}

TEST_F(RoleAnchorTest, TransformationPlaysAfterItsDelayAndTheAirReactionRisesThenFalls) {
  struct Case {
    // Counted in fixed ticks: a delay of 3 starts the clip on the third tick, and 0 starts it
    // within the SetAnimation call, before a tick has run.
    int delayTime;
    int playedOnTick;  // the tick the model root starts the clip (0: inside SetAnimation)
  };
  for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{10, 10}}) {
    SCOPED_TRACE(c.delayTime);
    engine::GameObject* root = engine::GameObject::Create("root");
    auto* anim = root->AddComponent<engine::Animation>();
    engine::GameObject* fx = engine::GameObject::Create("fx");
    auto* change = fx->AddComponent<fightview::HeroChangeScale>();
    change->delayTime = c.delayTime;
    change->changeAnimClip = Clip("grow", 5);
    change->SetAnimation(anim, nullptr);
    // The cap of 20 ticks makes a clip that never starts fail the comparison below instead of
    // looping for ever.
    int tick = 0;
    while (!anim->IsPlaying("grow") && tick < 20) Ticks(1), ++tick;
    EXPECT_EQ(tick, c.playedOnTick);
    // The test never adds "grow" to the Animation itself; the component does that and makes it the
    // current clip.
    EXPECT_EQ(anim->clip, "grow");
    engine::DestroyImmediate(fx);
    engine::DestroyImmediate(root);
  }
  const auto& act = core::CommonFunManager::ActName;
  engine::GameObject* role = engine::GameObject::Create("role");
  auto* ra = role->AddComponent<engine::Animation>();
  // Entry 12 is the rise, 13 the fall and 1 the standing clip. The short lengths let the whole
  // reaction finish within the tick limit below.
  ra->AddClip(Clip(act[12], 0.2f));
  ra->AddClip(Clip(act[13], 0.2f));
  ra->AddClip(Clip(act[1], 1));
  engine::GameObject* fx = engine::GameObject::Create("fx");
  auto* change = fx->AddComponent<fightview::HeroChangeScale>();
  change->delayTime = 1;
  change->playAirBruise = true;
  change->bruiseNum = 3;
  // Without a model root animation only the role's reaction runs.
  change->SetAnimation(nullptr, ra);
  // Rises of 0.2 s: played and queued (0.4 s), then twice more, then the fall and "stand".
  for (int k = 0; k < 40 && change->playAirBruise; ++k) Ticks(1);
  EXPECT_EQ(change->bruiseCount, 3);
  EXPECT_FALSE(change->playAirBruise);
  EXPECT_TRUE(ra->IsPlaying(act[13]));
  EXPECT_GE(e->time().timeAsDouble(), 0.8);
  // Fifteen frames of 1/30 s make 0.5 s, longer than the 0.2 s fall, so the standing clip has
  // taken over by then.
  Frames(15);
  EXPECT_TRUE(ra->IsPlaying(act[1]));
}

TEST_F(RoleAnchorTest, ClipPickersChooseByPositionOrAtRandom) {
  struct Case {
    int position;
    bool atk;  // HeroChangeBy (the attacker) or HeroChangeByPos (the shown combatant)
    const char* clip;
  };
  // The remainder by 3 fits all rows of the attacker picker with a position of 0 or more: 7 leaves
  // 1 for c1 and 11 leaves 2 for c2. The other picker agrees for 2 and 3 but leaves the clip alone
  // at 7. A negative position changes nothing in either.
  const Case cases[] = {
      {0, true, "c0"}, {4, true, "c1"}, {7, true, "c1"}, {11, true, "c2"}, {-1, true, "own"},
      {2, false, "c2"}, {3, false, "c0"}, {7, false, "own"}, {-2, false, "own"},
  };
  const std::vector<std::shared_ptr<const engine::AnimationClip>> clips = {Clip("c0", 1), Clip("c1", 1), Clip("c2", 1)};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + (c.atk ? " by" : " byPos"));
    engine::GameObject* actor = engine::GameObject::Create("actor");
    auto* sa = actor->AddComponent<fightview::ShowActor>();
    sa->TmpID = c.position;
    engine::GameObject* fx = engine::GameObject::Create("fx");
    auto* finder = fx->AddComponent<fightview::FindAtkActor>();
    (c.atk ? finder->AtkActorObj : finder->ShowActorObj) = engine::Handle<fightview::ShowActor>(sa);
    // HeroChangeBy is itself a HeroChangeScale and changes its own clip, while HeroChangeByPos
    // writes to a separate one through hcs. The base pointer lets both be checked alike.
    fightview::HeroChangeScale* target = nullptr;
    if (c.atk) {
      auto* by = fx->AddComponent<HeroChangeBy>();
      by->faa = engine::ObjectRef(fx);
      by->AniClips = clips;
      by->byPos = true;
      target = by;
    } else {
      target = fx->AddComponent<fightview::HeroChangeScale>();
      auto* byPos = fx->AddComponent<HeroChangeByPos>();
      byPos->hcs = byPos->faa = engine::ObjectRef(fx);
      byPos->AniClips = clips;
    }
    // Set before the frame in which the picker runs, so a picker that declines leaves "own" to be
    // seen.
    target->changeAnimClip = Clip("own", 1);
    Frames(1);
    EXPECT_EQ(target->changeAnimClip->name(), c.clip);
    engine::DestroyImmediate(fx);
    engine::DestroyImmediate(actor);
  }
  // Random picking needs no finder. The clip names all begin with "c", so the first letter proves
  // the pick came from the list, whichever it was.
  engine::GameObject* fx = engine::GameObject::Create("fx");
  auto* by = fx->AddComponent<HeroChangeBy>();
  by->AniClips = clips;
  by->byRand = true;
  Frames(1);
  ASSERT_TRUE(by->changeAnimClip);
  EXPECT_EQ(by->changeAnimClip->name().substr(0, 1), "c");
}

// An attacker whose model has bones "head" and "handL" below it, and an effect with a finder.
struct Attack {
  engine::GameObject* actor;
  engine::GameObject* head;
  engine::GameObject* hand;
  fightview::ShowActor* sa;
};
// The bone keys match the names of the fromObj anchors, and the second argument names the child
// below the model. kneeL is left unset on purpose for the fallback check.
Attack MakeAttacker() {
  Attack a;
  a.actor = engine::GameObject::Create("actor");
  a.sa = a.actor->AddComponent<fightview::ShowActor>();
  engine::GameObject* model = a.actor->CreateChild("model");
  a.sa->ModelParent = model;
  a.head = model->CreateChild("Head");
  a.head->transform().SetLocalPosition({0, 2, 0});
  a.hand = model->CreateChild("Hand");
  a.hand->transform().SetLocalPosition({1, 1, 0});
  auto* bones = model->AddComponent<engine::RoleBonePos>();
  bones->SetBone("head", "Head");
  bones->SetBone("handL", "Hand");
  return a;
}

TEST_F(RoleAnchorTest, EffectPiecesHangOnTheAttackersAnchors) {
  Attack a = MakeAttacker();
  engine::GameObject* fx = engine::GameObject::Create("fx");
  auto* finder = fx->AddComponent<fightview::FindAtkActor>();
  finder->AtkActorObj = engine::Handle<fightview::ShowActor>(a.sa);
  finder->RolePosObj = fightview::FindAtkActor::fromObj::head;
  finder->SetObj();
  engine::GameObject* piece = engine::GameObject::Create("piece");
  // An offset start makes the later zero local position prove that the piece was reset onto the
  // bone, not just given a new parent.
  piece->transform().SetPosition({7, 7, 7});
  piece->AddComponent<ParentBonePos>()->fat = engine::ObjectRef(fx);
  auto* change = fx->AddComponent<ChangeBonePos>();
  change->AtkActorObj = finder->AtkActorObj;
  change->bone1 = static_cast<int>(fightview::FindAtkActor::fromObj::handL);
  change->bone2 = static_cast<int>(fightview::FindAtkActor::fromObj::kneeL);  // unset: the model
  engine::GameObject* moved = engine::GameObject::Create("moved");
  change->changeObj = engine::ObjectRef(moved);
  Frames(1);
  EXPECT_EQ(piece->transform().parent(), &a.head->transform());
  EXPECT_TRUE(Near(piece->transform().localPosition(), glm::vec3(0)));
  // SendMessage finds the method by its name as text, so the spelling must match the component's
  // exactly.
  fx->SendMessage("chane1");
  EXPECT_EQ(moved->transform().parent(), &a.hand->transform());
  fx->SendMessage("chane2");
  EXPECT_EQ(moved->transform().parent(), &a.sa->ModelParent->transform());
  fx->SendMessage("chane3");  // no third anchor resolved to anything else: the model itself
  // The handle turns false once its object is destroyed, so it can be tested where the raw pointer
  // could not.
  engine::Handle<engine::GameObject> h(moved);
  fx->SendMessage("SelfDestroy");
  Frames(1);
  EXPECT_FALSE(h);
}

TEST_F(RoleAnchorTest, BackToHomeWaitsItsDelayThenArrivesAfterItsTime) {
  Attack a = MakeAttacker();
  engine::GameObject* fx = engine::GameObject::Create("fx");
  fx->transform().SetPosition({10, 2, 0});
  auto* finder = fx->AddComponent<fightview::FindAtkActor>();
  finder->AtkActorObj = engine::Handle<fightview::ShowActor>(a.sa);
  finder->RolePosObj = fightview::FindAtkActor::fromObj::head;
  finder->SetObj();
  engine::GameObject* home = engine::GameObject::Create("home");
  auto* back = fx->AddComponent<BackToHome>();
  back->homeObj = engine::ObjectRef(home);
  back->offset = {0, 0, 0};
  back->startDelay = 0.5f;
  back->time = 1;
  Frames(14);  // 0.47 s: still waiting
  EXPECT_TRUE(Near(fx->transform().position(), {10, 2, 0}));
  EXPECT_TRUE(Near(back->homePos, {0, 2, 0}));
  // The distance is 10, from x = 10 to the head at x = 0, and the time is 1 s, so the speed is 10.
  EXPECT_NEAR(back->Speed, 10, 1e-3);
  Frames(16);  // 1.0 s: half way
  // Half a second of flight covers 5 of the 10 units. The tolerance of 0.4 allows for one frame of
  // travel, 10 / 30 = 0.33.
  EXPECT_NEAR(fx->transform().position().x, 5, 0.4);
  Frames(16);  // past 1.5 s: home
  // The flight must stop at the home position and not run on past it at its speed.
  EXPECT_TRUE(Near(fx->transform().position(), {0, 2, 0}, 0.01f));
}

TEST_F(RoleAnchorTest, GetBipPosGivesThePathBelowTheRoot) {
  engine::GameObject* root = engine::GameObject::Create("Role");
  engine::GameObject* hand = root->CreateChild("Bip001")->CreateChild("Spine")->CreateChild("Hand");
  auto* bip = hand->AddComponent<GetBipPos>();
  Frames(1);
  // The root's own name is left out, because Find searches below the object it is called on.
  // Feeding the path back into Find must return the same bone.
  EXPECT_EQ(bip->BipPos, "Bip001/Spine/Hand");
  EXPECT_EQ(root->transform().Find(bip->BipPos), &hand->transform());
}

}  // namespace
}  // namespace effects::testing
