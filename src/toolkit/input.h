// Touches: colliders on widget objects catch injected touches; the topmost one (highest draw
// order of its widget) receives "OnPress" (true, then false) and "OnClick" as messages with its
// object as argument, and its event listener's handlers.
#pragma once

#include <glm/glm.hpp>

#include <functional>

#include "engine/object.h"

namespace toolkit {

class BoxCollider : public engine::Cloneable<BoxCollider> {
 public:
  void Describe(engine::Fields& f) { f.Name("BoxCollider"); }
  // True when the world point lies inside the box in x and y.
  bool Contains(const glm::vec3& worldPoint) const;
  glm::vec3 center{0, 0, 0};
  glm::vec3 size{100, 100, 0};
};

class EventListener : public engine::Cloneable<EventListener> {
 public:
  void Describe(engine::Fields& f) { f.Name("UIEventListener"); }
  std::function<void(engine::GameObject*)> onClick;
  std::function<void(engine::GameObject*, bool)> onPress;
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

}  // namespace toolkit
