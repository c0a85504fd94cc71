#pragma once
// Single instances: one object per type for the whole run, created on first use. Every slot
// registers its reset on creation, and so does every plain global that tests must find at its
// start value (ResetWithInstances), so tests reset all of them at once without listing them
// (engine::ResetAllInstancesForTests).
#include <functional>
#include <memory>

namespace engine {

// Runs once per slot, the first time that slot is filled.
void RegisterInstanceReset(std::function<void()> reset);
// Empties every slot that has been filled, newest first, then puts the registered plain
// globals back.
void ResetAllInstancesForTests();

// A plain global (a flag, a session pointer, a hook) put back with the slots: a namespace-scope
// object beside the global's definition, so the reset exists wherever the global is linked.
struct ResetWithInstances {
  explicit ResetWithInstances(std::function<void()> reset) { RegisterInstanceReset(std::move(reset)); }
};

template <class T>
class SingleInstance {
 public:
  // The instance, made when the slot is empty: by T::MakeInstance() where T keeps its
  // constructor private (and befriends this class), else by T's default constructor.
  static T& Get() {
    auto& slot = Slot();
    if (!slot) {
      if constexpr (requires { T::MakeInstance(); }) {
        Set(T::MakeInstance());
      } else {
        Set(std::make_shared<T>());
      }
    }
    return *slot;
  }
  // Shares the instance (for holders that must keep it alive across a reset).
  static const std::shared_ptr<T>& Shared() {
    Get();
    return Slot();
  }
  // Installs a given instance (a scene component registering itself, a test double).
  static void Set(std::shared_ptr<T> instance) {
    static const bool registered = (RegisterInstanceReset([] { Slot().reset(); }), true);
    (void)registered;
    Slot() = std::move(instance);
  }
  static bool Exists() { return static_cast<bool>(Slot()); }
  static void Reset() { Slot().reset(); }

 private:
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> slot;
    return slot;
  }
};

}  // namespace engine
