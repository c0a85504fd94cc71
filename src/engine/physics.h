// Box colliders and raycasts as data: the scenes pick what the pointer is over and the city keeps
// its camera on the near side of walls. A collider is a box in its object's space (centre and
// size, scaled, rotated and placed by the transform); a ray hits the nearest enabled collider of
// an active object whose layer is in the mask.
#pragma once

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // normalised on use
  glm::vec3 GetPoint(float distance) const;
};

class BoxCollider : public Cloneable<BoxCollider> {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  bool isTrigger = false;

  // Distance along the ray to the box's surface (0 when the origin is inside); none when missed.
  bool IntersectRay(const Ray& ray, float& distance, glm::vec3& normal) const;

  void Describe(Fields& f) {
    f.Name("BoxCollider").Field("center", center).Field("size", size).Field("isTrigger", isTrigger);
  }
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

namespace Physics {

constexpr int kDefaultRaycastLayers = -5;  // every layer but "Ignore Raycast" (2)
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The nearest hit within maxDistance; false (hit untouched) when nothing is hit or the ray has no
// direction.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
             int layerMask = kDefaultRaycastLayers);
// Every hit within maxDistance, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                   int layerMask = kDefaultRaycastLayers);
// 1 << layer for each named layer number.
inline int LayerMask(std::initializer_list<int> layers) {
  int mask = 0;
  for (int l : layers)
    if (l >= 0 && l < 32) mask |= 1 << l;
  return mask;
}

}  // namespace Physics
}  // namespace engine
