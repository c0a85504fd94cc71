// The clip player: plays by name, ends clips that do not loop on scaled time, then starts the
// queued ones.
#include "engine/animation.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace engine {
namespace {

std::shared_ptr<AnimationClip> Clip(const char* name, float length, int wrap) {
  auto c = std::make_shared<AnimationClip>(name);
  c->length = length;
  c->wrapMode = wrap;
  return c;
}

TEST(AnimationTest, PlaysQueuesAndEndsOnScaledTime) {
  Engine engine{EngineOptions{}};
  GameObject* obj = GameObject::Create("model");
  auto* a = obj->AddComponent<Animation>();
  a->AddClip(Clip("win", 0.5f, 1), "win");
  a->AddClip(Clip("stand", 1, 2), "stand");
  a->clip = "stand";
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
