// The city's on-screen touch joystick: a finger put down on its area starts a move, the stick
// vector (the finger's offset from where it went down, over `radius`, at most length 1; x to the
// right, y forward) is reported once a frame while the finger stays, and lifting it ends the move.
// Touches come in through TouchDown, TouchMove and TouchUp (the input layer or a test).
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/object.h"

namespace world {

class CityJoystick : public engine::Cloneable<CityJoystick> {
 public:
  void Describe(engine::Fields& f) { f.Name("CityJoystick").Field("radius", radius); }
  float radius = 100.0f;  // pixels

  std::function<void()> onMoveStart;
  std::function<void(const glm::vec2&)> onMove;
  std::function<void()> onMoveEnd;

  void TouchDown(const glm::vec2& screen);
  void TouchMove(const glm::vec2& screen);
  void TouchUp();
  bool held() const { return held_; }
  glm::vec2 stick() const { return stick_; }

  void Update() override;

 private:
  bool held_ = false;
  glm::vec2 down_{0.0f};
  glm::vec2 stick_{0.0f};
};

}  // namespace world
