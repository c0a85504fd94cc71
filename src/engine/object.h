// Scene objects and their transforms.
//
// A GameObject has a name, a tag, a layer, an active flag, a transform (placement and the ordered
// children) and components. Objects live in the live engine's scene, which owns them; everyone
// else holds raw pointers for the current call or a Handle<GameObject> beyond it. A template is a
// detached object tree (GameObject::CreateTemplate) that belongs to no scene: nothing in it runs
// until Instantiate copies it into the scene.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

class Scene;

// Layer numbers of the game.
enum class Layer : int {
  DEFAULT = 0,
  GUI = 8,
  STATICS = 9,
  REFLECT = 10,
  SHADOW = 11,
  PLAYER = 12,
  EFFECT = 13,
  UI3D = 14,
  SKILLBLACK = 15,
  EFFECT2 = 16,
  GROUND = 17,
  MAINCITY = 18,
  CG = 19,
  PLAYER2 = 20,
  CGStory = 21,
};

enum class Space { Self, World };

// A number no earlier call on this thread has given (never 0): versions of derived values taken
// from it never match another object's, nor an earlier state of the same object.
uint64_t NewVersion();

// Placement and hierarchy of one object. Rotation is a quaternion; Euler angles are degrees,
// applied Z first, then X, then Y, and read back in [0, 360). Forward is +Z, up +Y, right +X.
class Transform {
 public:
  GameObject& gameObject() const { return *owner_; }

  // Hierarchy: children keep their order; GetChild is nullptr past the end.
  Transform* parent() const { return parent_; }
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // With worldPositionStays the world placement is kept (local values recomputed); otherwise the
  // local values are kept. nullptr moves the object to the scene root. A parent inside this
  // object's own subtree, or in another scene or template, is refused with an error line.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  // "a/b/c" below this object (inactive objects included); a single name is a direct child.
  // The first match in child order wins at each step.
  Transform* Find(std::string_view path) const;
  // Among direct children only.
  Transform* FindChild(std::string_view name) const;

  glm::vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    Moved();
  }
  glm::vec3 position() const {
    if (!parent_) return localPosition_;
    return worldDirty_ ? MovedPosition() : glm::vec3(world_[3]);
  }
  void SetPosition(const glm::vec3& world);
  glm::quat localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) {
    if (s == localScale_) return;
    localScale_ = s;
    Moved();
  }
  // World scale as the product of the scales up the chain (rotation skew ignored).
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const;
  glm::vec3 up() const;
  glm::vec3 right() const;

  void Translate(const glm::vec3& delta, Space space = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
  void Rotate(const glm::vec3& axis, float angleDegrees, Space space = Space::Self);
  // Turns forward toward the target, keeping `worldUp` up as far as possible.
  void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  const glm::mat4& localToWorldMatrix() const;
  const glm::mat4& worldToLocalMatrix() const;
  // A new number each time the world placement is computed anew (see NewVersion): an equal value
  // means the placement has not changed in between, so what was derived from it still holds.
  uint64_t worldVersion() const {
    Refresh();
    return worldVersion_;
  }
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  // Euler helpers (degrees, Z then X then Y).
  static glm::quat Euler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& q);

 private:
  friend class GameObject;
  friend class Scene;
  friend void DestroyImmediate(GameObject*);
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // Every change of the local values or of the parent calls Moved(), which marks the world
  // placement of this object and of its whole subtree to be computed again. A clean object has
  // clean ancestors, so marking stops at an object that is already marked (unless it lent its
  // position, see lentPosition_). Setting a value it already has is no change: objects stepped
  // towards a point they have reached stay clean.
  void Moved();
  void Refresh() const {
    if (worldDirty_) Recompute();
  }
  void Recompute() const;
  glm::vec3 MovedPosition() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // The world placement, computed on first use after a change.
  mutable bool worldDirty_ = true;
  mutable uint64_t worldVersion_ = 0;
  mutable glm::mat4 world_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  // While world_ waits to be computed, the world position alone, once read: objects that moved
  // are read several times before anything needs their whole matrix.
  mutable bool positionKnown_ = false;
  mutable glm::vec3 worldPosition_{0.0f};
  // A child at this object's origin took its position from this one's while this one was marked:
  // the next move must reach that child although this one is marked already.
  mutable bool lentPosition_ = false;
  // The inverse of world_, computed on first use after world_ changed.
  mutable bool inverseDirty_ = true;
  mutable glm::mat4 worldInverse_{1.0f};
};

class GameObject : public Tracked {
 public:
  // A new active object at the root of the live engine's scene, or under `parent` (a child of a
  // template is part of that template).
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  // A new detached template root; no lifecycle step runs on it or its components.
  static std::unique_ptr<GameObject> CreateTemplate(std::string name);
  GameObject* CreateChild(std::string name) { return Create(std::move(name), this); }

  // Scene-wide lookups in the live engine's scene, active objects only, scene order (roots in
  // order, each depth first). A name with '/' is a path from the scene roots.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // 0 to 31; others are refused with an error line.
  void SetLayer(int layer);
  void SetLayer(Layer layer) { SetLayer(static_cast<int>(layer)); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isTemplate() const { return scene_ == nullptr; }
  // True once Destroy (at the end of the frame or after a delay) has been asked for.
  bool destroyPending() const { return destroyPending_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Components, in the order they were added.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(kDescribeRuns<T>, "a class with its own Describe derives through Described<T>");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    c->steps_ = Component::StepsOf<T>();
    return static_cast<T*>(AddComponent(std::move(c)));
  }
  // For components built at run time (script-backed ones): all per-frame steps are called.
  Component* AddComponent(std::unique_ptr<Component> component);
  size_t componentCount() const { return components_.size(); }
  Component* GetComponentAt(size_t index) const;
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its subtree depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return nullptr;
    return FindInChildren<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return out;
    CollectInChildren<T>(includeInactive, out);
    return out;
  }
  // This object, then each parent up to the root.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent_)
      if (T* found = t->owner_->GetComponent<T>()) return found;
    return nullptr;
  }

  // Calls the receivers named `name` on every component of this object (disabled ones included;
  // an object inactive in the hierarchy gets nothing). Returns whether any received it; nobody
  // receiving is not an error.
  bool SendMessage(std::string_view name, const MessageArg& arg = {});

  // Deferred routines hosted by the object itself: they end when it is destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& routine);
  void StopAllCoroutines();

  Scene* scene() const { return scene_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class Component;
  friend void Destroy(GameObject*, float);
  friend void Destroy(Component*, float);
  friend void DestroyImmediate(GameObject*);
  friend void DestroyImmediate(Component*);
  GameObject(std::string name, Scene* scene);

  template <class T>
  T* FindInChildren(bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : transform_.children_)
      if (T* t = child->FindInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !activeSelf_) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : transform_.children_) child->CollectInChildren<T>(includeInactive, out);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when attached to a scene
  bool destroyed_ = false;
  bool destroyPending_ = false;
  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

// A copy of `original` (a template or a scene object) and its subtree with every component
// (Component::Clone), placed at the scene root or under `parent`, keeping the original's local
// placement. Every Awake and OnEnable of the new tree runs before this returns; their Start steps
// come at the next pending-starts point. The copy is named like the original. nullptr when the
// copy destroyed itself while waking. Under a template parent the copy is part of that template.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                        const glm::quat& rotation, GameObject* parent = nullptr);

// Destroy at the end of this frame (or `delaySeconds` of scaled time later, at the end of that
// frame). The object stays usable until then.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);
// Destroy now: OnDisable / OnDestroy run and handles read gone before this returns.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

}  // namespace engine
