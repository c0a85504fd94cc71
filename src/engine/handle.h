// Weak handles to scene objects and components. Whoever keeps an object beyond the current call
// keeps a Handle: once the object is destroyed the handle reads as gone, never as a dangling
// pointer, even while the memory is still waiting to be reclaimed at the end of the phase.
#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a Handle can point at. The shared flag outlives the object itself.
class Tracked {
 public:
  Tracked() : alive_(std::make_shared<bool>(true)) {}
  // A copy is a new object with its own liveness.
  Tracked(const Tracked&) : alive_(std::make_shared<bool>(true)) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { *alive_ = false; }

  // False from the moment the object is destroyed (before its memory goes).
  bool IsAlive() const { return *alive_; }

 protected:
  void MarkDestroyed() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;
  friend class Scene;
  std::shared_ptr<bool> alive_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) {
    if (p && p->IsAlive()) {
      ptr_ = p;
      alive_ = static_cast<const Tracked*>(p)->alive_;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  // The object, or nullptr once it is destroyed.
  T* Get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
  bool expired() const { return Get() == nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() {
    ptr_ = nullptr;
    alive_.reset();
  }

  // Two handles are equal when they name the same live object, or are both gone.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<bool> alive_;
};

// Handles downcast the way dynamic_cast does; empty when the object is gone or of another type.
template <class T, class U>
Handle<T> HandleCast(const Handle<U>& h) {
  return Handle<T>(dynamic_cast<T*>(h.Get()));
}

}  // namespace engine
