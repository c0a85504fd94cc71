/*
 * Turns finger positions into start, move and end callbacks, with held_ making a second press or a
 * stray release do nothing.
 */
#include "world/city_joystick.h"

namespace world {

void CityJoystick::TouchDown(const glm::vec2& screen) {
  if (held_) return;
  held_ = true;
  down_ = screen;
  stick_ = glm::vec2(0.0f);
  if (onMoveStart) onMoveStart();
}

void CityJoystick::TouchMove(const glm::vec2& screen) {
  if (!held_ || radius <= 0) return;
  glm::vec2 v = (screen - down_) / radius;
  const float len = glm::length(v);
  // With radius 100, an offset of (150, 0) becomes 1.5 and is cut to (1, 0).
  stick_ = len > 1.0f ? v / len : v;
}

void CityJoystick::TouchUp() {
  if (!held_) return;
  held_ = false;
  stick_ = glm::vec2(0.0f);
  if (onMoveEnd) onMoveEnd();
}

void CityJoystick::Update() {
  if (held_ && stick_ != glm::vec2(0.0f) && onMove) onMove(stick_);
}

}  // namespace world
