// Components: the behaviour attached to a scene object. Subclass Component and override the
// lifecycle steps you need; the engine calls them in this order:
//   Awake      once, when the component is added to (or instantiated with) an object that is
//              active in the hierarchy, or when the object first becomes active;
//   OnEnable   whenever it becomes enabled while its object is active in the hierarchy;
//   Start      once, before its first Update, at the next "pending starts" point of the frame
//              (a whole instantiated tree is awake and enabled before any of it starts);
//   FixedUpdate / Update / LateUpdate   each fixed step / each frame while active and enabled;
//   OnDisable  when it is disabled, its object deactivated, or before it is destroyed;
//   OnDestroy  once, when destroyed, if Awake ran.
// Only the per-frame steps a class overrides cost anything: AddComponent notes which it has
// (declare the overrides public so that it can see them).
// Include "engine/object.h" to use one; this header only declares the base.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/component_fields.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

// The one argument of a message (SendMessage); empty when the sender passes none.
using MessageArg = std::any;

class Component : public Tracked {
 public:
  ~Component() override;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

  // A copy of this component for Instantiate, not yet attached. Derive from Cloneable<T> to get
  // it from T's copy constructor. The default (nullptr) means the class cannot be copied;
  // Instantiate then logs an error and leaves it out of the copy.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Runs one pass over every class's Describe, base classes first (see component_fields.h).
  // Instantiate runs the copy pass on each copy once the whole tree is copied, before any of
  // it wakes.
  virtual void DescribeAll(Fields& f) { (void)f; }
  // A class's own description; derive through Described<T> (or Cloneable<T>) to have it run.
  void Describe(Fields& f) { (void)f; }
  // The described type name, or the C++ class name for a class that gives none (log lines).
  std::string TypeName() const;

  // Deferred routines hosted by this component (see routine.h).
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& routine);
  void StopAllCoroutines();

  // Receivers of SendMessage: `name` calls `method` with the message's argument. Handlers take
  // the receiving component, so a clone made by Instantiate receives on its own.
  template <class T>
  void RegisterMessage(std::string name, void (T::*method)(const MessageArg&)) {
    static_assert(std::is_base_of_v<Component, T>);
    messages_.push_back({std::move(name), [method](Component& self, const MessageArg& arg) {
                           (static_cast<T&>(self).*method)(arg);
                         }});
  }
  template <class T>
  void RegisterMessage(std::string name, void (T::*method)()) {
    static_assert(std::is_base_of_v<Component, T>);
    messages_.push_back({std::move(name), [method](Component& self, const MessageArg&) {
                           (static_cast<T&>(self).*method)();
                         }});
  }
  // True when this component has a receiver for `name` (it is then called).
  bool ReceiveMessage(std::string_view name, const MessageArg& arg);

  // Forwarders to the object (defined in object.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // For components built at run time (AddComponent of a unique_ptr calls every step): the steps
  // it really has, declared before it is added.
  void DeclareSteps(uint8_t steps) { steps_ = steps & kAllSteps; }

  // Which per-frame steps a class overrides (bits: 1 Update, 2 FixedUpdate, 4 LateUpdate).
  enum : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kAllSteps = 7 };
  template <class T>
  static constexpr uint8_t StepsOf() {
    uint8_t s = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) s |= kUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) s |= kFixedUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) s |= kLateUpdate;
    return s;
  }

 protected:
  Component() = default;
  // Copies what a template sets (enabled flag, message receivers, steps); never the attachment.
  Component(const Component& o)
      : Tracked(o), enabled_(o.enabled_), steps_(o.steps_), messages_(o.messages_) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend void Destroy(Component*, float);
  friend void DestroyImmediate(Component*);
  struct Receiver {
    std::string name;
    std::function<void(Component&, const MessageArg&)> call;
  };

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;   // OnEnable delivered and OnDisable not yet
  bool destroyed_ = false;
  bool startQueued_ = false;
  uint8_t steps_ = kAllSteps;  // AddComponent<T> narrows it to what T overrides
  int slot_[3] = {-1, -1, -1};  // places in the scene's Update / FixedUpdate / LateUpdate lists
  std::vector<Receiver> messages_;
};

// Runs Derived's own Describe after its base classes' (a class without one adds nothing):
//   class ClickableControl : public engine::Described<ClickableControl, GUIControl> { ... };
template <class Derived, class Base = Component>
class Described : public Base {
 public:
  using Base::Base;
  using DescribedClass = Derived;
  void DescribeAll(Fields& f) override {
    Base::DescribeAll(f);
    if constexpr (!std::is_same_v<decltype(&Derived::Describe), decltype(&Base::Describe)>)
      static_cast<Derived&>(*this).Describe(f);
  }
};

// A class that writes its own Describe must derive through Described<T> (or Cloneable<T>), or
// nothing would run it: AddComponent and registration check this.
template <class T, class = void>
struct DescribedClassOf {
  using type = void;
};
template <class T>
struct DescribedClassOf<T, std::void_t<typename T::DescribedClass>> {
  using type = typename T::DescribedClass;
};
template <class T>
constexpr bool kDescribeRuns = !std::is_same_v<decltype(&T::Describe), void (T::*)(Fields&)> ||
                               std::is_same_v<typename DescribedClassOf<T>::type, T>;

// Gives a component class its Clone from its copy constructor, and its description:
//   class Spin : public engine::Cloneable<Spin> { ... };
template <class Derived, class Base = Component>
class Cloneable : public Described<Derived, Base> {
 public:
  using Described<Derived, Base>::Described;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
