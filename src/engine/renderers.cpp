/*
 * Holds the renderer behaviour that goes beyond plain data: material copies made on demand,
 * bounds-checked line points, and a trail that records and expires its points in LateUpdate.
 */
#include "engine/renderers.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/time.h"

namespace engine {

// After the copy both pointers are equal, so later calls return the same instance. Assigning a
// different sharedMaterial makes the next call copy again.
std::shared_ptr<Material> Renderer::material() {
  // The copy replaces the shared material here only, as a renderer's own instance would.
  if (sharedMaterial && (!ownCopy_ || ownCopy_ != sharedMaterial)) {
    ownCopy_ = sharedMaterial->Copy();
    sharedMaterial = ownCopy_;
  }
  return ownCopy_;
}

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
  if (index < 0 || index >= positionCount()) {
    log::Error("LineRenderer: position {} outside {} points", index, positionCount());
    return;
  }
  positions[static_cast<size_t>(index)] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
  return positions[static_cast<size_t>(index)];
}

void TrailRenderer::LateUpdate() {
  const double now = Time::Current().timeAsDouble();
  // Expiry runs before the emitting check, so a trail that stopped emitting still fades out.
  std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
  if (!emitting) return;
  const glm::vec3 here = transform().position();
  // A resting object adds no point until its last one has expired and the list is empty.
  if (points_.empty() || points_.back().position != here) points_.push_back({here, now});
}

glm::vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
  return points_[static_cast<size_t>(index)].position;
}

}  // namespace engine
