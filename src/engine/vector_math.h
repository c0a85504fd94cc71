// Small vector helpers with the engine's conventions: vectors closer than 1e-5 are equal.
#pragma once

#include <glm/glm.hpp>

namespace engine::vec {

inline constexpr float kEqualDistance = 1e-5f;

inline bool Equal(const glm::vec3& a, const glm::vec3& b) {
  glm::vec3 d = a - b;
  return glm::dot(d, d) < kEqualDistance * kEqualDistance;
}
inline bool Equal(const glm::vec2& a, const glm::vec2& b) {
  glm::vec2 d = a - b;
  return glm::dot(d, d) < kEqualDistance * kEqualDistance;
}
inline float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }
inline float Distance(const glm::vec2& a, const glm::vec2& b) { return glm::length(a - b); }
// t is clamped to [0, 1].
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  t = glm::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}
inline glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * t;
}
// Moves from current toward target by at most maxDelta, never past the target.
inline glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
  glm::vec3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}

}  // namespace engine::vec
