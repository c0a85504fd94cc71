/*
 * Keeps the tree of game objects and drives the lifecycle of their components. Roots are owned by
 * the scene and children by their parent's transform; Adopt links a detached tree in and sets its
 * activity flags, then ActivateTree runs Awake and OnEnable. Start comes from RunPendingStarts,
 * and only after it does a component enter the per-step lists that RunList walks. Destruction runs
 * callbacks and detaches at once, but memory is held until ReleaseDestroyed, which must come when
 * no code still uses the dead objects. Callbacks may change the tree, so loops that call them go
 * through handles, indices or snapshots.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace engine {

namespace {
// Lets a delayed destroy come due when summed frame times round to just below its time.
constexpr double kTimeTolerance = 1e-9;

// Lists parents before their children; Adopt relies on that order.
void MarkSubtree(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (int i = 0; i < o.transform().childCount(); ++i)
    MarkSubtree(o.transform().GetChild(i)->gameObject(), out);
}
}  // namespace

Scene::Scene(Routines& routines, const Time& time) : routines_(routines), time_(time) {}

Scene::~Scene() { Clear(); }

Scene& Scene::Current() { return Engine::Current().scene(); }

GameObject* Scene::GetRoot(int index) const {
  if (index < 0 || index >= rootCount()) return nullptr;
  return roots_[static_cast<size_t>(index)].get();
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

namespace {

template <class Pred>
GameObject* FindActive(GameObject& o, const Pred& pred) {
  // An inactive object hides its whole subtree, so the walk can stop here.
  if (!o.activeInHierarchy()) return nullptr;
  if (pred(o)) return &o;
  for (int i = 0; i < o.transform().childCount(); ++i)
    if (GameObject* f = FindActive(o.transform().GetChild(i)->gameObject(), pred)) return f;
  return nullptr;
}

template <class Pred>
void CollectActive(GameObject& o, const Pred& pred, std::vector<GameObject*>& out) {
  if (!o.activeInHierarchy()) return;
  if (pred(o)) out.push_back(&o);
  for (int i = 0; i < o.transform().childCount(); ++i)
    CollectActive(o.transform().GetChild(i)->gameObject(), pred, out);
}

}  // namespace

GameObject* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  if (nameOrPath.find('/') == std::string_view::npos) {
    for (auto& r : roots_)
      if (GameObject* f = FindActive(*r, [&](GameObject& o) { return o.name() == nameOrPath; }))
        return f;
    return nullptr;
  }
  std::string_view path = nameOrPath;
  if (path.front() == '/') path.remove_prefix(1);
  // For "/Level/Door/Knob", first is "Level" and rest is "Door/Knob"; "Level/" leaves rest empty
  // and means the root itself.
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (auto& r : roots_) {
    if (r->name() != first) continue;
    GameObject* found = rest.empty() ? r.get() : nullptr;
    if (!found)
      if (Transform* t = r->transform().Find(rest)) found = &t->gameObject();
    // Roots can share a name, so an inactive or failed match moves on to the next root.
    if (found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (auto& r : roots_)
    if (GameObject* f = FindActive(*r, [&](GameObject& o) { return o.CompareTag(tag); })) return f;
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) CollectActive(*r, [&](GameObject& o) { return o.CompareTag(tag); }, out);
  return out;
}

void Scene::Clear() {
  while (!roots_.empty()) DestroyObjectNow(*roots_.back());
  destroyQueue_.clear();
  pendingStarts_.clear();
  ReleaseDestroyed();
}

// ---- attachment and activity ----

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject* o = object.get();
  std::vector<GameObject*> tree;
  MarkSubtree(*o, tree);
  for (GameObject* g : tree) g->scene_ = this;
  if (parent) {
    o->transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(std::move(object));
  } else {
    o->transform_.parent_ = nullptr;
    roots_.push_back(std::move(object));
  }
  o->transform_.Moved();
  // Activity flags only; the caller runs the lifecycle.
  for (GameObject* g : tree) {
    // The parent's flag is already final, as parents come first in tree. An object without a
    // parent depends on activeSelf_ alone.
    Transform* p = g->transform_.parent_;
    g->activeInHierarchy_ = g->activeSelf_ && (p ? p->owner_->activeInHierarchy_ : true);
  }
  return o;
}

void Scene::Activate(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    // Set before the call so that a nested activation does not run Awake twice. Awake also runs
    // for a disabled component on an active object; only the steps from OnEnable on depend on
    // enabled_.
    c.awoken_ = true;
    c.Awake();
    // Awake may have destroyed the component or switched its object off, and then OnEnable must
    // not follow.
    if (c.destroyed_ || !c.owner_->activeInHierarchy_) return;
  }
  if (!c.enabled_ || c.enableSent_) return;
  // Pairs OnEnable with OnDisable. This flag and the queueing or registering come before OnEnable,
  // so that Deactivate can undo them if OnEnable disables the component again.
  c.enableSent_ = true;
  if (c.started_) {
    Register(c);
  } else if (!c.startQueued_) {
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
  }
  c.OnEnable();
}

void Scene::Deactivate(Component& c, bool hostDeactivated) {
  // With false they keep running. This stands before the check below because a disabled component
  // can still have routines.
  if (hostDeactivated) routines_.StopAll(&c);
  if (!c.enableSent_) return;
  c.enableSent_ = false;
  Unregister(c);
  c.OnDisable();
}

void Scene::ActivateTree(GameObject& root) {
  if (!root.activeInHierarchy_ || root.destroyed_) return;
  // Handles, because Awake or OnEnable can destroy or add components; ones added meanwhile are not
  // visited here.
  std::vector<Handle<Component>> comps;
  comps.reserve(root.components_.size());
  for (auto& c : root.components_) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.Get(); c && root.activeInHierarchy_) Activate(*c);
  // Collected after the components ran, so children they created are included; the parent check
  // below skips a child moved elsewhere since.
  std::vector<Handle<GameObject>> kids;
  for (auto& k : root.transform_.children_) kids.emplace_back(k.get());
  for (auto& h : kids)
    if (GameObject* k = h.Get(); k && k->transform_.parent_ == &root.transform_) ActivateTree(*k);
}

void Scene::RefreshActive(GameObject& object, bool parentActive) {
  bool now = object.activeSelf_ && parentActive && !object.destroyed_;
  // The children's flags follow from this one, so an unchanged flag leaves the subtree as it is.
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  std::vector<Handle<Component>> comps;
  comps.reserve(object.components_.size());
  for (auto& c : object.components_) comps.emplace_back(c.get());
  for (auto& h : comps) {
    Component* c = h.Get();
    if (!c || c->destroyed_) continue;
    // A callback may have flipped the object again; follow its current state.
    if (object.activeInHierarchy_ != now) break;
    if (now)
      Activate(*c);
    else
      Deactivate(*c, true);
  }
  std::vector<Handle<GameObject>> kids;
  kids.reserve(object.transform_.children_.size());
  for (auto& k : object.transform_.children_) kids.emplace_back(k.get());
  for (auto& h : kids)
    if (GameObject* k = h.Get(); k && k->transform_.parent_ == &object.transform_)
      RefreshActive(*k, object.activeInHierarchy_);
}

// ---- per-frame lists ----

void Scene::Register(Component& c) {
  // Bit k of steps_ selects list k: a value of 5 joins lists 0 and 2. A slot of 0 or more means
  // already listed, so a repeated call adds nothing.
  for (int k = 0; k < 3; ++k) {
    if (!(c.steps_ & (1 << k)) || c.slot_[k] >= 0) continue;
    c.slot_[k] = static_cast<int>(lists_[k].size());
    lists_[k].push_back(&c);
  }
}

void Scene::Unregister(Component& c) {
  for (int k = 0; k < 3; ++k) {
    if (c.slot_[k] < 0) continue;
    // Blanked, not erased, so a running pass keeps its positions and the other components' slots
    // stay right.
    lists_[k][static_cast<size_t>(c.slot_[k])] = nullptr;
    c.slot_[k] = -1;
    ++holes_[k];
  }
}

void Scene::RunList(StepList k) {
  auto& list = lists_[k];
  ++iterating_[k];
  // Components registered during the pass wait for the next one.
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c) continue;
    switch (k) {
      case kUpdateList: c->Update(); break;
      case kFixedList: c->FixedUpdate(); break;
      case kLateList: c->LateUpdate(); break;
    }
  }
  --iterating_[k];
  // Closes the gaps, in order, once no nested pass over this list is left: [A, null, B] becomes
  // [A, B] and B's slot goes from 2 to 1.
  if (iterating_[k] == 0 && holes_[k] > 0) {
    size_t w = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      list[i]->slot_[k] = static_cast<int>(w);
      list[w++] = list[i];
    }
    list.resize(w);
    holes_[k] = 0;
  }
}

void Scene::RunFixedUpdate() { RunList(kFixedList); }
void Scene::RunUpdate() { RunList(kUpdateList); }
void Scene::RunLateUpdate() { RunList(kLateList); }

// A component in two lists counts twice.
size_t Scene::updateCount() const {
  size_t n = 0;
  for (int k = 0; k < 3; ++k) n += lists_[k].size() - holes_[k];
  return n;
}

void Scene::RunPendingStarts() {
  // Starts may create objects whose starts join the same pass.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].Get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->enableSent_) continue;  // disabled since: queued again on enable
    // Set before the call: if Start disables and re-enables the component, Activate registers it
    // directly, and the Register below finds its slot taken.
    c->started_ = true;
    c->Start();
    if (c->enableSent_ && !c->destroyed_) Register(*c);
  }
  pendingStarts_.clear();
}

// ---- instantiate and destroy ----

GameObject* Scene::InstantiateTree(const GameObject& original, GameObject* parent,
                                   const glm::vec3* position, const glm::quat* rotation) {
  if (original.destroyed_) {
    log::Error("Instantiate: '{}' is destroyed", original.name_);
    return nullptr;
  }
  if (parent && parent->destroyed_) parent = nullptr;
  // Copy detached first: nothing of the copy runs until the whole tree exists.
  struct Cloner {
    CloneMap map;
    std::vector<Component*> copies;
    std::unique_ptr<GameObject> Run(const GameObject& src) {
      auto o = std::unique_ptr<GameObject>(new GameObject(src.name_, nullptr));
      map.map_[&src] = o.get();
      o->tag_ = src.tag_;
      o->layer_ = src.layer_;
      o->activeSelf_ = src.activeSelf_;
      o->transform_.localPosition_ = src.transform_.localPosition_;
      o->transform_.localRotation_ = src.transform_.localRotation_;
      o->transform_.localScale_ = src.transform_.localScale_;
      for (auto& c : src.components_) {
        if (c->destroyed_) continue;
        std::unique_ptr<Component> copy = c->Clone();
        if (!copy) {
          log::Error("Instantiate: component {} of '{}' cannot be copied; left out",
                     c->TypeName(), src.name_);
          continue;
        }
        copy->owner_ = o.get();
        map.map_[c.get()] = copy.get();
        copies.push_back(copy.get());
        o->components_.push_back(std::move(copy));
      }
      for (auto& child : src.transform_.children_) {
        if (child->destroyed_) continue;
        auto k = Run(*child);
        k->transform_.parent_ = &o->transform_;
        o->transform_.children_.push_back(std::move(k));
      }
      return o;
    }
  };
  Cloner cloner;
  std::unique_ptr<GameObject> copy = cloner.Run(original);
  // Describing waits until the map holds the whole tree; inside Run, a reference to an object
  // cloned later would find no entry.
  Fields remap(cloner.map);
  for (Component* c : cloner.copies) c->DescribeAll(remap);
  // A copy under a template is neither adopted nor activated, and position and rotation are not
  // applied to it.
  if (parent && parent->isTemplate()) {
    GameObject* o = copy.get();
    o->transform_.parent_ = &parent->transform_;
    o->transform_.Moved();
    parent->transform_.children_.push_back(std::move(copy));
    return o;
  }
  GameObject* o = Adopt(std::move(copy), parent);
  // Placed before activation, so Awake sees the final position and rotation.
  if (position) o->transform_.SetPosition(*position);
  if (rotation) o->transform_.SetRotation(*rotation);
  // The callbacks may destroy the copy; the caller then gets null instead of a dead object.
  Handle<GameObject> alive(o);
  ActivateTree(*o);
  return alive.Get();
}

void Scene::QueueDestroy(Tracked* target, bool isObject, float delaySeconds) {
  // A negative delay counts as zero. A delay of 2 asked for at 10.0 comes due at 12.0;
  // destroyPending_ is set at once all the same.
  double delay = delaySeconds > 0 ? delaySeconds : 0.0;
  if (isObject) static_cast<GameObject*>(target)->destroyPending_ = true;
  destroyQueue_.push_back({Handle<Tracked>(target), isObject, time_.timeAsDouble() + delay});
}

void Scene::RunDestroys() {
  std::vector<QueuedDestroy> later;
  // Destroys asked for by OnDestroy steps join this pass.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    // Copied, because the destroy below can append to the queue and move its storage.
    QueuedDestroy q = destroyQueue_[i];
    Tracked* t = q.target.Get();
    if (!t) continue;
    if (time_.timeAsDouble() + kTimeTolerance < q.at) {
      later.push_back(q);
      continue;
    }
    if (q.isObject)
      DestroyObjectNow(*static_cast<GameObject*>(t));
    else
      DestroyComponentNow(*static_cast<Component*>(t));
  }
  destroyQueue_ = std::move(later);
}

void Scene::DestroyObjectNow(GameObject& object) {
  if (object.destroyed_) return;
  std::vector<GameObject*> tree;
  MarkSubtree(object, tree);
  // Flagged up front for the whole subtree: a callback that destroys part of it again returns at
  // the top, and RefreshActive cannot switch it back on.
  for (GameObject* g : tree) g->destroyed_ = true;
  Handle<GameObject> keep(&object);
  // Every OnDisable of the subtree, then every OnDestroy.
  for (GameObject* g : tree) {
    routines_.StopAll(g);
    for (auto& c : g->components_) Deactivate(*c, true);
    g->activeInHierarchy_ = false;
  }
  for (GameObject* g : tree)
    for (auto& c : g->components_)
      if (!c->destroyed_) {
        c->destroyed_ = true;
        Unregister(*c);
        // A component that never awoke gets no OnDestroy.
        if (c->awoken_) c->OnDestroy();
      }
  // A pass of its own, so no OnDestroy runs with part of the subtree already marked.
  for (GameObject* g : tree) {
    for (auto& c : g->components_) c->MarkDestroyed();
    g->MarkDestroyed();
  }
  // Detach; the memory goes at the end of the frame. Searched from the back: clearing a scene
  // destroys its roots last first.
  Transform* p = object.transform_.parent_;
  auto& list = p ? p->children_ : roots_;
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].get() == &object) {
      // Ownership moves here with the children still attached, so callers up the stack keep valid
      // memory until ReleaseDestroyed.
      deadObjects_.push_back(std::move(list[i]));
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  object.transform_.parent_ = nullptr;
  object.transform_.Moved();
}

void Scene::DestroyComponentNow(Component& c) {
  // A component of an object being destroyed goes with it.
  if (c.destroyed_ || c.owner_->destroyed_) return;
  Deactivate(c, true);
  c.destroyed_ = true;
  Unregister(c);
  if (c.awoken_) c.OnDestroy();
  c.MarkDestroyed();
  auto& list = c.owner_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
      deadComponents_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
}

void Scene::ReleaseDestroyed() {
  // Freeing can run destructors that destroy more; loop until both are empty.
  while (!deadObjects_.empty() || !deadComponents_.empty()) {
    // Moved to locals, which are freed at the end of each turn, so destructors that destroy more
    // append to the emptied members, not to a vector being torn down.
    auto objects = std::move(deadObjects_);
    auto comps = std::move(deadComponents_);
    deadObjects_.clear();
    deadComponents_.clear();
  }
}

}  // namespace engine
