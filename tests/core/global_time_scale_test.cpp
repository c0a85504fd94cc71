/*
 * Checks that a component takes the engine's time scale as its start value, keeps reapplying it
 * times a multiplier as frames run, and puts the start value back on reset.
 */
#include "core/global_time_scale.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/object.h"

namespace core {
namespace {

TEST(GlobalTimeScale, HoldsTheStartScaleTimesTheMultiplier) {
  engine::Engine engine;
  engine.time().SetTimeScale(1.25f);
  auto* keeper = engine::GameObject::Create("scaler")->AddComponent<GlobalTimeScale>();
  keeper->timeMultiplier = 2;
  // By the end of this frame 1.25 is recorded and 1.25 * 2 = 2.5 is applied.
  engine.StepFrame(0.05f);
  EXPECT_EQ(keeper->timeScale, 1.25f);
  EXPECT_EQ(engine.time().timeScale(), 2.5f);
  engine.time().SetTimeScale(1);
  engine.StepFrame(0.05f);  // every frame puts it back
  EXPECT_EQ(engine.time().timeScale(), 2.5f);
  keeper->TimeReset();
  EXPECT_EQ(engine.time().timeScale(), 1.25f);
}

}  // namespace
}  // namespace core
