/*
 * Checks that reported presses, moves and releases wait for the next Engine::StepFrame, which
 * turns them into that frame's events, button flags and position.
 */
#include "engine/pointer.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace engine {
namespace {

TEST(PointerTest, ReportsReachTheNextFrameOnlyAndMovesWhilePressedAreDrags) {
  Engine engine;
  Pointer& p = Pointer::Instance();
  p.Press({10, 20});
  p.MoveTo({15, 20});
  EXPECT_FALSE(p.GetButtonDown());  // not before the frame
  engine.StepFrame(0.05f);
  EXPECT_TRUE(p.GetButtonDown());
  EXPECT_TRUE(p.pressed());
  EXPECT_EQ(p.position(), glm::vec2(15, 20));
  ASSERT_EQ(p.Events().size(), 2u);
  EXPECT_EQ(p.Events()[0].type, GuiEventType::MouseDown);
  // The Press reported earlier still holds the button, so this move is a drag; the move after
  // Release below is a plain MouseMove.
  EXPECT_EQ(p.Events()[1].type, GuiEventType::MouseDrag);
  EXPECT_EQ(p.Events()[1].mousePosition, glm::vec2(15, 20));

  p.Release({15, 25});
  p.MoveTo({30, 30});
  engine.StepFrame(0.05f);
  EXPECT_FALSE(p.GetButtonDown());
  EXPECT_TRUE(p.GetButtonUp());
  EXPECT_FALSE(p.pressed());
  ASSERT_EQ(p.Events().size(), 2u);
  EXPECT_EQ(p.Events()[1].type, GuiEventType::MouseMove);

  engine.StepFrame(0.05f);  // one frame each
  EXPECT_FALSE(p.GetButtonUp());
  EXPECT_TRUE(p.Events().empty());
  // The position outlives the frame that brought it.
  EXPECT_EQ(p.position(), glm::vec2(30, 30));
}

}  // namespace
}  // namespace engine
