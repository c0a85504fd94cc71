/*
 * Answers ray queries by testing every collider in the current scene, with no index kept between
 * calls. Collect walks the component trees of the scene roots, filters by enabled state and layer,
 * and asks BoxCollider::IntersectRay for a distance and normal. Both public queries use its sorted
 * list, so Raycast costs as much as RaycastAll and merely keeps the front element.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace engine {

glm::vec3 Ray::GetPoint(float distance) const {
  const float len = glm::length(direction);
  return len > 0.0f ? origin + direction / len * distance : origin;
}

bool BoxCollider::IntersectRay(const Ray& ray, float& distance, glm::vec3& normal) const {
  const float len = glm::length(ray.direction);
  // Written as a negation so that a NaN length is refused along with zero.
  if (!(len > 0.0f)) return false;
  const glm::vec3 dir = ray.direction / len;
  // Into the box's own space, where it is axis-aligned; distances are measured back in the world.
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
  const glm::vec3 d = glm::vec3(toLocal * glm::vec4(dir, 0.0f));
  const glm::vec3 half = glm::abs(size) * 0.5f;
  const glm::vec3 lo = center - half, hi = center + half;
  float tNear = -Physics::kInfinity, tFar = Physics::kInfinity;
  int axis = -1;
  float sign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them, and dividing by zero could give
    // NaN, so it only has to start between them.
    if (d[i] == 0.0f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
    float enterSign = -1.0f;  // entering through the low face
    if (t1 > t2) {
      std::swap(t1, t2);
      enterSign = 1.0f;
    }
    // The box is entered at the latest of the three entries and left at the earliest exit. From z
    // = -5 along +z, a unit box gives t1 = 4.5 and t2 = 5.5, so the normal is -z.
    if (t1 > tNear) {
      tNear = t1;
      axis = i;
      sign = enterSign;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  if (tFar < 0.0f) return false;
  glm::vec3 localHit;
  glm::vec3 localNormal{0.0f};
  if (tNear >= 0.0f) {
    localHit = o + d * tNear;
    if (axis >= 0) localNormal[axis] = sign;
  } else {
    localHit = o;  // the origin is inside the box
  }
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  const glm::vec3 worldHit = glm::vec3(toWorld * glm::vec4(localHit, 1.0f));
  distance = glm::dot(worldHit - ray.origin, dir);
  if (distance < 0.0f) distance = 0.0f;
  // Normals need the inverse transpose of the local-to-world matrix to stay perpendicular under
  // uneven scale. An origin inside the box leaves a zero normal.
  const glm::vec3 n = glm::vec3(glm::transpose(toLocal) * glm::vec4(localNormal, 0.0f));
  normal = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f);
  return true;
}

namespace Physics {
namespace {

void Collect(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& out) {
  for (GameObject* root : Scene::Current().roots()) {
    for (BoxCollider* c : root->GetComponentsInChildren<BoxCollider>()) {
      if (!c->isActiveAndEnabled()) continue;
      const int layer = c->gameObject().layer();
      // The range check comes first because the shift is only defined for 0 to 31. With the
      // default mask -5, layer 2 gives -5 & 4 = 0 and is skipped.
      if (layer < 0 || layer >= 32 || !(layerMask & (1 << layer))) continue;
      RaycastHit hit;
      if (!c->IntersectRay(ray, hit.distance, hit.normal) || hit.distance > maxDistance) continue;
      hit.collider = c;
      hit.point = ray.GetPoint(hit.distance);
      out.push_back(hit);
    }
  }
  // Stable, so hits at equal distance stay in scene order.
  std::stable_sort(out.begin(), out.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  Collect(ray, maxDistance, layerMask, hits);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  Collect(ray, maxDistance, layerMask, hits);
  return hits;
}

}  // namespace Physics
}  // namespace engine
