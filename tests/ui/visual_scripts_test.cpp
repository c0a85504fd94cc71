/*
 * Runs small visual components on bare objects and checks what they write to textures and labels:
 * scrolling and jumping UVs, cycling words, held colours and label styles. A test adds the widget
 * and the component, sets the public fields, then steps frames of 0.05 s, which make one fixed
 * step each. The first frame starts the component, so baselines are read after it.
 */
#include "ui/visual_scripts.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/single_instance.h"
#include "ui/gui_control.h"

namespace ui {
namespace {

class VisualScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetAllInstancesForTests();
    RegisterUiTemplates();
  }
  void Frames(int n) { e.RunFrames(n, 0.05f); }
  engine::Engine e;
};

TEST_F(VisualScriptsTest, UvScrollFollowsScaledTime) {
  engine::GameObject* o = engine::GameObject::Create("T");
  auto* tex = o->AddComponent<toolkit::Texture>();
  auto* uv = o->AddComponent<UItextureUVoffset>();
  uv->TEX = engine::Handle<toolkit::Texture>(tex);
  uv->offsetSpeed = {0.5f, 0};
  Frames(1);  // started
  // Read after the starting frame, so the difference covers just the next 20 frames: 20 * 0.05 s *
  // 0.5 = 0.5.
  float x0 = tex->uvRect.x;
  Frames(20);
  EXPECT_NEAR(tex->uvRect.x - x0, 0.5f, 1e-4);
  // Frames go on but scaled time stands still, so the offset must keep its value.
  e.time().SetTimeScale(0);
  Frames(20);
  EXPECT_NEAR(tex->uvRect.x - x0, 0.5f, 1e-4);
}

TEST_F(VisualScriptsTest, UvJumpsStayInRange) {
  engine::GameObject* o = engine::GameObject::Create("T");
  auto* tex = o->AddComponent<toolkit::Texture>();
  auto* uv = o->AddComponent<UItextureUVoffsetNolerp>();
  uv->TEX = engine::Handle<toolkit::Texture>(tex);
  // Only U is switched on, so V must stay 0. The test fixes the range of the jumps, not their
  // values.
  uv->transU = true;
  for (int i = 0; i < 20; ++i) {
    Frames(4);
    EXPECT_GE(tex->uvRect.x, 0.0f);
    EXPECT_LE(tex->uvRect.x, 1.0f);
    EXPECT_EQ(tex->uvRect.y, 0.0f);
  }
}

TEST_F(VisualScriptsTest, CyclingTextChangesEveryDelaySteps) {
  engine::GameObject* o = engine::GameObject::Create("T");
  auto* label = o->AddComponent<toolkit::Label>();
  auto* ani = o->AddComponent<label_ANI>();
  ani->words = {"zero", "one", "two"};
  // The text changes on frames 2, 4, 6 and 8. The index moves on before the word is shown, so the
  // first word seen is "one", and "zero" appears on frame 6 after the wrap.
  ani->delayTime = 2;
  std::vector<std::string> shown;
  for (int i = 0; i < 8; ++i) {
    Frames(1);  // one fixed step a frame
    shown.push_back(label->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"", "one", "one", "two", "two", "zero", "zero", "one"}));
}

TEST_F(VisualScriptsTest, ColourHoldersOverrideOtherCode) {
  engine::GameObject* o = engine::GameObject::Create("T");
  auto* label = o->AddComponent<toolkit::Label>();
  auto* hold = o->AddComponent<ChangeLabColor>();
  hold->widget = engine::Handle<toolkit::Label>(label);
  hold->color = {1, 0, 0, 1};
  // Set after the holder's colour, as other code would do, so the frame has to overwrite green
  // with red.
  label->color = {0, 1, 0, 1};
  Frames(1);
  EXPECT_EQ(label->color, (toolkit::Color{1, 0, 0, 1}));
}

// A template that leaves the widget unset: the scripts work on the widget of their own object.
TEST_F(VisualScriptsTest, UnsetWidgetsAreTheOwnObjects) {
  engine::GameObject* o = engine::GameObject::Create("T");
  auto* tex = o->AddComponent<toolkit::Texture>();
  o->AddComponent<UItextureUVoffset>()->offsetSpeed = {0, 1};
  o->AddComponent<ChangeSprtexColor>()->color = {0, 0, 1, 1};
  engine::GameObject* other = engine::GameObject::Create("U");
  auto* elsewhere = other->AddComponent<toolkit::Texture>();
  auto* held = other->AddComponent<ChangeSprtexColor>();
  held->widget = engine::Handle<toolkit::Texture>(tex);
  held->color = {1, 0, 0, 1};
  Frames(1);
  float y0 = tex->uvRect.y;
  Frames(10);
  EXPECT_NEAR(tex->uvRect.y - y0, 0.5f, 1e-4);
  EXPECT_EQ(elsewhere->color, (toolkit::Color{1, 1, 1, 1})) << "a set widget stays the one";
  // Two holders now write to the same texture, blue from its own object and red from the other.
  // Their order is not part of the test, so either colour passes.
  EXPECT_TRUE(tex->color == (toolkit::Color{0, 0, 1, 1}) || tex->color == (toolkit::Color{1, 0, 0, 1}));
}

TEST_F(VisualScriptsTest, LabelStylesComeFromTheFontColourResource) {
  engine::GameObject* o = engine::GameObject::Create("T");
  auto* label = o->AddComponent<toolkit::Label>();
  label->text = "kept";
  EXPECT_TRUE(ApplyLabelStyle(*label, 2));
  EXPECT_EQ(label->color, GetFontColorManager()->Style(2)->color);
  EXPECT_EQ(label->text, "kept");
  EXPECT_EQ(GetFontColorManager()->Labs[1].ColorName, "green");
  // Style 0 is refused just like a number past the end, so callers can use the result to tell that
  // no style was applied.
  EXPECT_FALSE(ApplyLabelStyle(*label, 0));
  EXPECT_FALSE(ApplyLabelStyle(*label, 99));
}

}  // namespace
}  // namespace ui
