// The clip player on the simulated clock (wrap modes, speed, fades, queued follow-ups, clip
// events) and the anchor table of role models.
#include "engine/animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bones.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace engine {
namespace {

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, WrapMode wrap) {
  auto c = std::make_shared<AnimationClip>(name);
  c->length = length;
  c->wrapMode = static_cast<int>(wrap);
  return c;
}

class Hits : public Cloneable<Hits> {
 public:
  Hits() {
    RegisterMessage<Hits>("PlayDam", &Hits::OnDam);
  }
  void OnDam(const MessageArg& a) {
    calls.push_back(a.has_value() ? std::any_cast<std::string>(a) : std::string("-"));
  }
  std::vector<std::string> calls;
};

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    obj = GameObject::Create("model");
    anim = obj->AddComponent<Animation>();
    anim->AddClip(Clip("stand", 1.0f, WrapMode::Loop));
    anim->AddClip(Clip("attack", 0.5f, WrapMode::Once));
    anim->AddClip(Clip("die00", 0.4f, WrapMode::ClampForever));
  }
  // Frames of 0.1 s; the clip shown after each.
  std::vector<std::string> Run(int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
      engine.StepFrame(0.1f);
      out.push_back(anim->current());
    }
    return out;
  }
  Engine engine;
  GameObject* obj = nullptr;
  Animation* anim = nullptr;
};

using V = std::vector<std::string>;

TEST_F(AnimationTest, WrapModesDecideWhatAClipDoesAtItsEnd) {
  ASSERT_TRUE(anim->Play("attack"));
  EXPECT_EQ(Run(6), (V{"attack", "attack", "attack", "attack", "", ""}));  // once: stops at 0.5 s
  anim->Play("stand");
  Run(12);
  EXPECT_TRUE(anim->IsPlaying("stand"));
  EXPECT_NEAR(anim->GetState("stand")->time, 0.2f, 1e-4);  // loop: wrapped
  anim->Play("die00");
  Run(8);
  EXPECT_TRUE(anim->IsPlaying("die00"));  // clamped at its end
  EXPECT_FLOAT_EQ(anim->GetState("die00")->time, 0.4f);
  EXPECT_FALSE(anim->IsPlaying("stand"));
  EXPECT_FALSE(anim->Play("bruise00"));
  EXPECT_TRUE(anim->IsPlaying("die00"));
}

TEST_F(AnimationTest, SpeedAndTimeScaleDriveTheClip) {
  anim->Play("attack");
  anim->GetState("attack")->speed = 2;
  EXPECT_EQ(Run(3), (V{"attack", "attack", ""}));
  anim->Play("attack");
  engine.time().SetTimeScale(0);
  Run(20);
  EXPECT_TRUE(anim->IsPlaying("attack"));
  EXPECT_EQ(anim->GetState("attack")->time, 0.0f);
}

TEST_F(AnimationTest, QueuedClipFollowsWhenTheOthersHaveCompleted) {
  anim->Play("stand");
  Run(3);
  // A short fade to the attack with stand queued: the attack runs its 0.5 s, then stand.
  ASSERT_TRUE(anim->CrossFade("attack", 0.001f));
  ASSERT_TRUE(anim->CrossFadeQueued("stand", 0.001f, QueueMode::CompleteOthers, 1.5f));
  EXPECT_EQ(Run(6), (V{"attack", "attack", "attack", "attack", "stand", "stand"}));
  EXPECT_FALSE(anim->IsPlaying("attack"));
  EXPECT_FLOAT_EQ(anim->GetState("stand")->speed, 1.5f);
  EXPECT_EQ(anim->queuedCount(), 0u);
  anim->GetState("stand")->speed = 1;  // the queued play's speed stays on the clip
  // A looping clip completes at the end of its cycle.
  anim->Stop();
  anim->Play("stand");
  anim->PlayQueued("attack");
  V cycle(9, "stand");
  cycle.push_back("attack");
  EXPECT_EQ(Run(10), cycle);
  // A new order drops a follow-up that has not started.
  anim->CrossFade("attack", 0.001f);
  anim->CrossFadeQueued("stand", 0.001f);
  anim->Play("die00");
  Run(10);
  EXPECT_EQ(anim->current(), "die00");
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, LongFadeBlendsThenStopsTheOldClip) {
  anim->Play("stand");
  anim->CrossFade("die00", 0.3f);
  Run(1);
  EXPECT_TRUE(anim->IsPlaying("stand"));
  EXPECT_NEAR(anim->GetState("die00")->weight, 1.0f / 3, 1e-4);
  Run(3);
  EXPECT_FALSE(anim->IsPlaying("stand"));
  EXPECT_EQ(anim->GetState("die00")->weight, 1.0f);
}

TEST_F(AnimationTest, ClipEventsCallComponentMethodsWhenTheirTimePasses) {
  Hits* hits = obj->AddComponent<Hits>();
  auto c = Clip("bruise00", 0.5f, WrapMode::Loop);
  c->events = {{0.0f, "PlayDam", "start"}, {0.25f, "PlayDam", ""}, {0.3f, "NobodyListens", ""}};
  anim->AddClip(c);
  anim->Play("bruise00");
  Run(2);
  EXPECT_EQ(hits->calls, (V{"start"}));
  Run(1);
  EXPECT_EQ(hits->calls, (V{"start", "-"}));
  Run(3);  // wrapped: time 0 fires again
  EXPECT_EQ(hits->calls, (V{"start", "-", "start"}));
  // A copy of the object has its own clips and calls its own receivers.
  GameObject* copy = Instantiate(*obj);
  auto* copyAnim = copy->GetComponent<Animation>();
  ASSERT_NE(copyAnim, nullptr);
  EXPECT_EQ(copyAnim->GetClipCount(), 4);
  anim->Stop();
  copyAnim->Stop();
  copyAnim->Play("bruise00");
  Run(1);
  EXPECT_EQ(copy->GetComponent<Hits>()->calls.size(), 4u);  // copied calls + its own
  EXPECT_EQ(hits->calls.size(), 3u);
}

TEST_F(AnimationTest, BonesAnswerTheirAnchorOrTheSelfAnchor) {
  GameObject* model = GameObject::Create("hero");
  GameObject* bip = model->CreateChild("Bip");
  GameObject* head = bip->CreateChild("Head");
  GameObject* root = model->CreateChild("Root");
  auto* bones = model->AddComponent<RoleBonePos>();
  EXPECT_TRUE(bones->SetBone("head", "Bip/Head"));
  EXPECT_TRUE(bones->SetBone("handL", "Bip/Missing"));
  EXPECT_FALSE(bones->SetBone("tail", "Bip"));
  EXPECT_EQ(bones->getBonePos("head"), &head->transform());
  EXPECT_EQ(bones->FindBone("handL"), nullptr);
  EXPECT_EQ(bones->getBonePos("handL"), &model->transform());
  EXPECT_EQ(bones->getBonePos(""), &model->transform());
  EXPECT_EQ(bones->FindBone("chest"), nullptr);
  bones->SetBone("self", "Root");
  EXPECT_EQ(bones->getBonePos("nothing"), &root->transform());
  GameObject* copy = Instantiate(*model);
  EXPECT_EQ(copy->GetComponent<RoleBonePos>()->getBonePos("head"), copy->transform().Find("Bip/Head"));
}

// A played clip, a queued follow-up and a frozen clock, as the window models drive them.
TEST(ClipPlayerTest, PlaysQueuesAndEndsOnScaledTime) {
  Engine engine{EngineOptions{}};
  GameObject* obj = GameObject::Create("model");
  obj->SetActive(false);  // as a model copy is built: its clips are in before it is enabled
  auto* a = obj->AddComponent<Animation>();
  a->AddClip(Clip("win", 0.5f, WrapMode::Once), "win");
  a->AddClip(Clip("stand", 1, WrapMode::Loop), "stand");
  a->clip = "stand";
  obj->SetActive(true);
  engine.RunFrames(1, 0.1f);
  EXPECT_EQ(a->current(), "stand");  // the default clip starts by itself

  EXPECT_FALSE(a->Play("nope"));
  EXPECT_EQ(a->current(), "stand");
  EXPECT_TRUE(a->Play("win"));
  a->CrossFadeQueued("stand");
  a->GetState("win")->speed = 0.5f;  // ends after 1 s
  engine.RunFrames(9, 0.1f);
  EXPECT_EQ(a->current(), "win");
  engine.RunFrames(2, 0.1f);
  EXPECT_EQ(a->current(), "stand");
  engine.RunFrames(30, 0.1f);
  EXPECT_EQ(a->current(), "stand");  // a looping clip keeps playing

  Time::Current().SetTimeScale(0);
  a->Play("win");
  engine.RunFrames(10, 0.1f);
  EXPECT_TRUE(a->IsPlaying("win"));  // no scaled time, no progress
  Time::Current().SetTimeScale(1);
  a->Stop();
  EXPECT_FALSE(a->isPlaying());
}

}  // namespace
}  // namespace engine
