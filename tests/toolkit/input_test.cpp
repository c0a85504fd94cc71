// The pointer's path: a finger's touches reported to the engine's pointer, taken by the UI camera's
// touch handling one frame later and sent to the collider under them.
#include "toolkit/input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/pointer.h"
#include "engine/single_instance.h"
#include "toolkit/widgets.h"

namespace toolkit {
namespace {

// Notes every touch message its object gets, with the pointer's position at that moment.
class Recorder : public engine::Cloneable<Recorder> {
 public:
  Recorder() {
    RegisterMessage("OnPress", &Recorder::Press);
    RegisterMessage("OnClick", &Recorder::Click);
    RegisterMessage("OnDragStart", &Recorder::DragStart);
    RegisterMessage("OnDrag", &Recorder::Drag);
    RegisterMessage("OnDragEnd", &Recorder::DragEnd);
  }
  void Describe(engine::Fields& f) { f.Name("Recorder"); }
  std::vector<std::string> seen;
  glm::vec2 dragged{0.0f};
  glm::vec2 clickedAt{-1.0f};

 private:
  void Press(const engine::MessageArg& a) { seen.push_back(std::any_cast<bool>(a) ? "down" : "up"); }
  void Click() {
    seen.push_back("click");
    clickedAt = engine::Pointer::Instance().position();
  }
  void DragStart() { seen.push_back("start"); }
  void Drag(const engine::MessageArg& a) {
    seen.push_back("drag");
    dragged += std::any_cast<glm::vec2>(a);
  }
  void DragEnd() { seen.push_back("end"); }
};

class TouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetAllInstancesForTests();
    engine_ = std::make_unique<engine::Engine>();
    engine::GameObject::Create("GUICamera")->AddComponent<TouchCamera>();
  }
  void TearDown() override { engine::ResetAllInstancesForTests(); }
  // A collider of `size` at UI point `at` (the screen's centre is the UI origin), with a widget of
  // `depth` when given one.
  Recorder* Button(const char* name, glm::vec2 at, glm::vec2 size, int depth = -1) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetPosition({at, 0});
    o->AddComponent<BoxCollider>()->size = {size, 0};
    if (depth >= 0) o->AddComponent<Widget>()->depth = depth;
    return o->AddComponent<Recorder>();
  }
  void Play() {
    for (int i = 0; i < 20 && !Finger::Instance().idle(); ++i) engine_->StepFrame(1.0f / 30);
  }
  std::unique_ptr<engine::Engine> engine_;
};

using Seen = std::vector<std::string>;

TEST_F(TouchTest, TapClicksTheTopmostColliderUnderTheFinger) {
  Recorder* back = Button("back", {0, 0}, {1e5f, 1e5f});
  Recorder* low = Button("low", {100, 0}, {50, 50}, 1);
  Recorder* high = Button("high", {100, 0}, {50, 50}, 5);
  Finger::Instance().Tap({740, 360});
  EXPECT_TRUE(back->seen.empty() && high->seen.empty());  // the pointer takes it next frame
  Play();
  EXPECT_EQ(high->seen, (Seen{"down", "up", "click"}));
  EXPECT_EQ(high->clickedAt, glm::vec2(740, 360));
  EXPECT_TRUE(low->seen.empty());
  // Beside the buttons the backdrop, which has no widget, takes it; an inactive one takes nothing.
  Finger::Instance().Tap({100, 100});
  Play();
  EXPECT_EQ(back->seen, (Seen{"down", "up", "click"}));
  back->gameObject().SetActive(false);
  Finger::Instance().Tap({100, 100});
  Play();
  EXPECT_EQ(back->seen.size(), 3u);
  // A control whose picture is its child lies where that picture is drawn: over the backdrop
  // found before it.
  back->gameObject().SetActive(true);
  Recorder* tab = Button("tab", {-300, 0}, {50, 50});
  engine::GameObject::Create("picture", &tab->gameObject())->AddComponent<Widget>();
  Finger::Instance().Tap({340, 360});
  Play();
  EXPECT_EQ(tab->seen, (Seen{"down", "up", "click"}));
  EXPECT_EQ(back->seen.size(), 3u);
}

TEST_F(TouchTest, DragGoesToThePressedObjectAndIsNoClick) {
  Recorder* surface = Button("surface", {0, 0}, {200, 200});
  Recorder* other = Button("other", {300, 0}, {100, 100});
  // Pressed on the surface and drawn off it onto another collider: the surface keeps the drag,
  // with the finger's whole movement in pixels, and nobody gets a click.
  Finger::Instance().Drag({640, 360}, {300, 40}, 3);
  Play();
  EXPECT_EQ(surface->seen, (Seen{"down", "start", "drag", "drag", "drag", "up", "end"}));
  EXPECT_NEAR(surface->dragged.x, 300, 1e-3);
  EXPECT_NEAR(surface->dragged.y, 40, 1e-3);
  EXPECT_TRUE(other->seen.empty());
  // Pressed beside every collider and lifted on one: nothing at all.
  Finger::Instance().Drag({100, 100}, {540, 260}, 1);
  Play();
  EXPECT_EQ(surface->seen.size(), 7u);
}

TEST_F(TouchTest, ButtonMessageHandsTheClickToItsWindow) {
  engine::GameObject* window = engine::GameObject::Create("window");
  Recorder* got = window->AddComponent<Recorder>();
  engine::GameObject* button = engine::GameObject::Create("button", window);
  button->AddComponent<BoxCollider>()->size = {50, 50, 0};
  button->AddComponent<ButtonMessage>();
  Finger::Instance().Tap({640, 360});
  Play();
  EXPECT_EQ(got->seen, (Seen{"click"}));
}

}  // namespace
}  // namespace toolkit
