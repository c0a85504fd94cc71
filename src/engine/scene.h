// The scene of one engine run: it owns the root objects (and through them every object), keeps
// the lists of components with per-frame steps, the components waiting for Start, the queued
// destroys, and the memory of destroyed objects until the frame is over (so an object that
// destroys itself inside its own Update is never freed under its feet).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

namespace engine {

class Routines;
class Time;

class Scene {
 public:
  Scene(Routines& routines, const Time& time);
  // Destroys every object (OnDisable, OnDestroy) as when the scene is unloaded.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene& Current();

  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int index) const;
  std::vector<GameObject*> roots() const;

  // Active objects only, scene order; a name with '/' is a path from the roots.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // Destroys every object now.
  void Clear();

  // Frame phases, run by the Engine in the order engine.h gives.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunDestroys();
  // Frees the memory of everything destroyed so far.
  void ReleaseDestroyed();

  // Components currently in the per-frame lists (for tests and benchmarks).
  size_t updateCount() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend GameObject* Instantiate(const GameObject&, GameObject*);
  friend GameObject* Instantiate(const GameObject&, const glm::vec3&, const glm::quat&,
                                 GameObject*);
  friend void Destroy(GameObject*, float);
  friend void Destroy(Component*, float);
  friend void DestroyImmediate(GameObject*);
  friend void DestroyImmediate(Component*);

  enum StepList { kUpdateList = 0, kFixedList = 1, kLateList = 2 };

  GameObject* InstantiateTree(const GameObject& original, GameObject* parent,
                              const glm::vec3* position, const glm::quat* rotation);
  GameObject* Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  std::unique_ptr<GameObject> Detach(GameObject& object);
  // Lifecycle of one component or a whole subtree.
  void Activate(Component& c);    // Awake if needed, OnEnable if enabled
  void Deactivate(Component& c, bool hostDeactivated);  // OnDisable if enabled
  void ActivateTree(GameObject& root);
  void RefreshActive(GameObject& object, bool parentActive);
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void QueueDestroy(Tracked* target, bool isObject, float delaySeconds);
  void Register(Component& c);
  void Unregister(Component& c);
  void RunList(StepList list);

  Routines& routines_;
  const Time& time_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> lists_[3];
  size_t holes_[3] = {0, 0, 0};
  int iterating_[3] = {0, 0, 0};
  std::vector<Handle<Component>> pendingStarts_;
  struct QueuedDestroy {
    Handle<Tracked> target;
    bool isObject;
    double at;  // scaled time at which it is due
  };
  std::vector<QueuedDestroy> destroyQueue_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
};

}  // namespace engine
