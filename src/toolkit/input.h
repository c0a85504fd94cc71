// Touches: colliders on widget objects catch injected touches; the topmost one (highest draw
// order of its widget) receives "OnPress" (true, then false) and "OnClick" as messages with its
// object as argument, and its event listener's handlers.
//
// The pointer's path: a TouchCamera on the UI camera reads each frame's events of the engine's
// pointer, finds the collider under the finger and sends it the press, drag and click messages;
// a Finger is how a driver (the road's scripts, a test) puts a finger on the screen.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/template_values.h"

namespace engine {
class Camera;
}

namespace toolkit {

class BoxCollider : public engine::Cloneable<BoxCollider> {
 public:
  void Describe(engine::Fields& f) { f.Name("BoxCollider"); }
  // True when the world point lies inside the box in x and y.
  bool Contains(const glm::vec3& worldPoint) const;
  glm::vec3 center{0, 0, 0};
  glm::vec3 size{100, 100, 0};
};

// A touch collider of a UI template (a button, a drag surface's halves): the widget collider with
// the centre and size the template gives it.
class UIBoxCollider : public engine::Cloneable<UIBoxCollider, BoxCollider> {
 public:
  void Describe(engine::Fields& f) { f.Name("UIBoxCollider").Field("center", center).Field("size", size); }
};

class EventListener : public engine::Cloneable<EventListener> {
 public:
  void Describe(engine::Fields& f) { f.Name("UIEventListener"); }
  std::function<void(engine::GameObject*)> onClick;
  std::function<void(engine::GameObject*, bool)> onPress;
};

// A button's click handed on: "OnClick" on its object sends `functionName` with the clicked object
// as argument to `target`, or, when the template names none, to the nearest object above the
// button that takes it (its window).
class ButtonMessage : public engine::Cloneable<ButtonMessage> {
 public:
  ButtonMessage();
  void Describe(engine::Fields& f) {
    f.Name("UIButtonMessage").Field("functionName", functionName);
    engine::RefField(f, "target", target);
  }
  engine::ObjectRef target;
  std::string functionName = "OnClick";

 private:
  void OnClickMessage(const engine::MessageArg& arg);
};

// Delivers touches inside one UI tree (the window manager's object, or a test root).
class Touches {
 public:
  // The active, enabled collider object under the point, nullptr when none.
  static engine::GameObject* Hit(engine::GameObject& root, const glm::vec3& worldPoint);
  // Press and release on the same object: "OnPress" true, "OnPress" false, "OnClick". Returns the
  // object that got the click.
  static engine::GameObject* Tap(engine::GameObject& root, const glm::vec3& worldPoint);
  static void Press(engine::GameObject& target, bool pressed);
  // The world position of the last touch (set by Tap, or by a test before a direct Click).
  static inline glm::vec3 lastPosition{0, 0, 0};
  static void Click(engine::GameObject& target);
  // One drag step on the target: "OnDrag" with the finger's movement (a glm::vec2) since the last.
  static void Drag(engine::GameObject& target, const glm::vec2& delta);
};

// The UI camera's touch handling, once a frame: a press goes to the topmost active collider under
// the pointer ("OnPress" true); moves while pressed drag that object ("OnDragStart" once, then
// "OnDrag" with the pointer's movement in screen pixels); the release sends "OnPress" false, then
// "OnDragEnd" after a drag, or "OnClick" when the finger lifts over the object it pressed without
// dragging. Colliders of every scene root take part; their boxes lie in the UI camera's world.
class TouchCamera : public engine::Cloneable<TouchCamera> {
 public:
  void Describe(engine::Fields& f) { f.Name("TouchCamera"); }
  void Update() override;
  // The last enabled one, nullptr when none; only it takes the pointer.
  static TouchCamera* Current();
  // The UI world point under a screen point (pixels, (0, 0) bottom left) and back.
  glm::vec3 ScreenToWorld(const glm::vec2& screen) const;
  glm::vec2 WorldToScreen(const glm::vec3& world) const;
  // The active collider object under a screen point, nullptr when none.
  engine::GameObject* HitAt(const glm::vec2& screen) const;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Down(const glm::vec2& at);
  void Move(const glm::vec2& at);
  void Up(const glm::vec2& at);
  const engine::Camera* camera() const;

  engine::Handle<engine::GameObject> pressed_;
  glm::vec2 last_{0.0f};
  bool dragging_ = false;
};

// A finger for drivers: gestures queue up and play one step a frame, reported to the engine's
// pointer as a hand would (press, moves, release), so the next frame's TouchCamera takes them.
class Finger {
 public:
  static Finger& Instance();
  void Tap(const glm::vec2& screen);
  // Pressed at `from`, drawn by `by` pixels in `steps` equal moves, lifted where it ends.
  void Drag(const glm::vec2& from, const glm::vec2& by, int steps = 2);
  // Reports the next queued step, if any; the TouchCamera calls it at the start of its frame.
  void Step();
  // Nothing queued, and the frame that took the last step's event is over.
  bool idle() const;

 private:
  enum class Kind { Press, Move, Release };
  struct Touch {
    Kind kind;
    glm::vec2 at;
  };
  std::deque<Touch> steps_;
  int64_t lastStepFrame_ = -10;
};

}  // namespace toolkit
