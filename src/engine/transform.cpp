#include "engine/object.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

namespace {

float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r = 0;
  return r;
}

bool NextSegment(std::string_view& path, std::string_view& segment) {
  if (path.empty()) return false;
  size_t slash = path.find('/');
  segment = path.substr(0, slash);
  path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  return true;
}

// m * (p, 1) for an affine m, written out: these run for every placement read and set, and
// glm's general product is not inlined.
glm::vec3 AffinePoint(const glm::mat4& m, const glm::vec3& p) {
  return glm::vec3(m[0]) * p.x + glm::vec3(m[1]) * p.y + glm::vec3(m[2]) * p.z + glm::vec3(m[3]);
}

}  // namespace

uint64_t NewVersion() {
  thread_local uint64_t last = 0;
  return ++last;
}

glm::quat Transform::Euler(const glm::vec3& d) {
  glm::quat qx = glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
  return qy * qx * qz;  // Z applied first, then X, then Y
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so R[row][col] is m[col][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto R = [&](int row, int col) { return m[col][row]; };
  float sx = std::clamp(-R(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.9999995f) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {
    // Looking straight up or down: Y and Z turn about the same axis; all of it goes to Y.
    z = 0;
    y = std::atan2(-R(2, 0), R(0, 0));
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &children_[static_cast<size_t>(index)]->transform_;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return &c->transform_;
  return nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Transform* t = this;
  std::string_view segment;
  while (NextSegment(path, segment)) {
    if (segment.empty()) return nullptr;
    t = t->FindChild(segment);
    if (!t) return nullptr;
  }
  return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  const auto* list = parent_ ? &parent_->children_
                             : (owner_->scene_ ? &owner_->scene_->roots_ : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_
                       : (owner_->scene_ ? &owner_->scene_->roots_ : nullptr);
  if (!list || list->empty()) return;
  int from = GetSiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  auto item = std::move((*list)[static_cast<size_t>(from)]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + to, std::move(item));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(parent_ ? childCount() : 1 << 30);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject& self = *owner_;
  if (self.destroyed_ || (parent && parent->owner_->destroyed_)) return;
  if (parent && parent->IsChildOf(*this)) {
    log::Error("SetParent: '{}' cannot go under its own descendant '{}'", self.name_,
               parent->owner_->name_);
    return;
  }
  Scene* scene = self.scene_;
  if (parent && parent->owner_->scene_ != scene) {
    log::Error("SetParent: '{}' and '{}' are not in the same scene or template", self.name_,
               parent->owner_->name_);
    return;
  }
  if (!scene && !parent_) {
    log::Error("SetParent: the template root '{}' belongs to its owner", self.name_);
    return;
  }
  if (!scene && !parent) {
    log::Error("SetParent: '{}' cannot leave its template", self.name_);
    return;
  }
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();

  auto& from = parent_ ? parent_->children_ : scene->roots_;
  auto it = std::find_if(from.begin(), from.end(),
                         [&](const std::unique_ptr<GameObject>& o) { return o.get() == &self; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  auto& to = parent ? parent->children_ : scene->roots_;
  to.push_back(std::move(owned));
  parent_ = parent;
  Moved();

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1.0f);
    for (int i = 0; i < 3; ++i) localScale_[i] = ps[i] != 0 ? worldScale[i] / ps[i] : worldScale[i];
    Moved();
  }
  if (scene) scene->RefreshActive(self, parent ? parent->owner_->activeInHierarchy_ : true);
}

void Transform::Moved() {
  // A marked object's children are marked too, and have kept no position since unless this one
  // lent them its own: any other read of a child's position computes this one's matrix, which
  // clears its mark.
  positionKnown_ = false;
  if (worldDirty_ && !lentPosition_) return;
  worldDirty_ = true;
  lentPosition_ = false;
  for (auto& child : children_) child->transform_.Moved();
}

void Transform::Recompute() const {
  // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
  glm::mat4 local = glm::mat4_cast(localRotation_);
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = glm::vec4(localPosition_, 1.0f);
  world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
  worldRotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
  worldDirty_ = false;
  inverseDirty_ = true;
  worldVersion_ = NewVersion();
}

const glm::mat4& Transform::localToWorldMatrix() const {
  Refresh();
  return world_;
}

// World matrices are affine (translation, rotation, scale), so the cheaper affine inverse holds.
// It is kept, as objects are placed under a parent that seldom moves.
const glm::mat4& Transform::worldToLocalMatrix() const {
  Refresh();
  if (inverseDirty_) {
    worldInverse_ = glm::affineInverse(world_);
    inverseDirty_ = false;
  }
  return worldInverse_;
}

// A placement that has moved needs only its parent's matrix, not a refresh of its own.
glm::vec3 Transform::MovedPosition() const {
  if (!positionKnown_) {
    if (localPosition_ == glm::vec3(0.0f)) {
      // At its parent's origin an object is where its parent is, which a parent that moved may
      // give without its whole matrix: a model under the agent that walks it.
      worldPosition_ = parent_->position();
      parent_->lentPosition_ |= parent_->worldDirty_;
    } else {
      worldPosition_ = AffinePoint(parent_->localToWorldMatrix(), localPosition_);
    }
    positionKnown_ = true;
  }
  return worldPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? AffinePoint(parent_->worldToLocalMatrix(), world) : world);
}

void Transform::SetLocalRotation(const glm::quat& q) {
  const glm::quat r = glm::normalize(q);
  if (r == localRotation_) return;
  localRotation_ = r;
  Moved();
}

glm::quat Transform::rotation() const {
  Refresh();
  return worldRotation_;
}

// The parent's world rotation is a unit quaternion, so its conjugate is its inverse; the local
// rotation is normalised once, when it is set.
void Transform::SetRotation(const glm::quat& world) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * world : world);
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  const glm::quat r = Euler(d);
  if (r == localRotation_) return;
  localRotation_ = r;
  Moved();
}
glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(Euler(d)); }

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

void Transform::Translate(const glm::vec3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  glm::quat r = Euler(eulerDegrees);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float angleDegrees, Space space) {
  if (glm::dot(axis, axis) == 0.0f) return;
  glm::quat r = glm::angleAxis(glm::radians(angleDegrees), glm::normalize(axis));
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * rotation());
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  glm::vec3 dir = worldPoint - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  // Looking along the up vector leaves the roll undefined; take another up then.
  if (glm::length(glm::cross(dir, up)) < 1e-6f) up = std::abs(dir.z) < 0.9f ? glm::vec3(0, 0, 1)
                                                                            : glm::vec3(1, 0, 0);
  SetRotation(glm::quatLookAtLH(dir, glm::normalize(up)));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
  LookAt(target.position(), worldUp);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return AffinePoint(localToWorldMatrix(), p);
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return AffinePoint(worldToLocalMatrix(), p);
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(rotation()) * d;
}

}  // namespace engine
