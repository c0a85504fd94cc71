/*
 * Implements the tree operations on game objects for two kinds of owner. Objects with a scene hand
 * creation, activation, routines and destruction to it, while parts of a template have a null
 * scene and are edited directly in their parent's lists. Most methods therefore branch on scene_
 * first. Children and components are held by unique_ptr, so taking one out of its list frees it.
 */
#include "engine/object.h"

#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(this) {}

GameObject::~GameObject() = default;

// A child of a template joins that template and stays out of any scene. Otherwise the object goes
// to the parent's scene, or to the current scene when there is no parent or the parent is
// destroyed.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
  if (parent && parent->destroyed_) {
    log::Error("Create: parent of '{}' is destroyed; created at the scene root", name);
    parent = nullptr;
  }
  if (parent && parent->isTemplate()) {
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
    child->transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(std::move(child));
    return parent->transform_.children_.back().get();
  }
  Scene& scene = parent ? *parent->scene_ : Scene::Current();
  return scene.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), &scene)), parent);
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  return Scene::Current().Find(nameOrPath);
}
GameObject* GameObject::FindWithTag(std::string_view tag) {
  return Scene::Current().FindWithTag(tag);
}
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return Scene::Current().FindGameObjectsWithTag(tag);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    log::Error("layer {} of '{}' refused (0 to 31)", layer, name_);
    return;
  }
  layer_ = layer;
}

// Inside a template only the object's own flag changes. In a scene the effective state also
// depends on the ancestors, so the parent's state is passed along, and a root counts as having an
// active parent.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  if (scene_) {
    Transform* p = transform_.parent_;
    scene_->RefreshActive(*this, p ? p->owner_->activeInHierarchy_ : true);
  }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (destroyed_) {
    log::Error("AddComponent: '{}' is destroyed", name_);
    return nullptr;
  }
  // The owner is set and the component stored before activation, so code that runs from Activate
  // can already reach its object.
  component->owner_ = this;
  components_.push_back(std::move(component));
  Component* c = components_.back().get();
  // On an inactive object or a template the component is only stored here, not activated.
  if (scene_ && activeInHierarchy_) scene_->Activate(*c);
  return c;
}

Component* GameObject::GetComponentAt(size_t index) const {
  return index < components_.size() ? components_[index].get() : nullptr;
}

bool GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
  if (destroyed_ || (scene_ && !activeInHierarchy_)) return false;
  // Receivers are collected as weak handles before any of them is called, because a handler may
  // add or destroy components. One destroyed on the way is skipped, and one added on the way does
  // not get this message.
  std::vector<Handle<Component>> receivers;
  receivers.reserve(components_.size());
  for (auto& c : components_)
    if (!c->destroyed_) receivers.emplace_back(c.get());
  bool received = false;
  // The loop does not stop at the first taker: all receivers still alive get the message, and one
  // acceptance is enough for true.
  for (auto& h : receivers)
    if (Component* c = h.Get(); c && !c->destroyed_ && c->ReceiveMessage(name, arg)) received = true;
  return received;
}

RoutineHandle GameObject::StartCoroutine(Routine routine) {
  if (destroyed_ || !scene_) {
    log::Warn("routine not started: '{}' is not in the scene", name_);
    return {};
  }
  // The object is passed as the routine's owner, which is what lets StopAllCoroutines find its
  // routines later.
  return scene_->routines_.Start(std::move(routine), this);
}

void GameObject::StopCoroutine(const RoutineHandle& routine) {
  if (scene_) scene_->routines_.Stop(routine);
}

void GameObject::StopAllCoroutines() {
  if (scene_) scene_->routines_.StopAll(this);
}

// The copy is made by the parent's scene if it has one, else by the original's, and by the current
// scene when both are without one, as when a template is instantiated at the root.
GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  Scene& scene = parent && parent->scene() ? *parent->scene()
                 : original.scene()        ? *original.scene()
                                           : Scene::Current();
  return scene.InstantiateTree(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                        const glm::quat& rotation, GameObject* parent) {
  Scene& scene = parent && parent->scene() ? *parent->scene()
                 : original.scene()        ? *original.scene()
                                           : Scene::Current();
  return scene.InstantiateTree(original, parent, &position, &rotation);
}

void Destroy(GameObject* object, float delaySeconds) {
  if (!object || object->destroyed_) return;
  if (!object->scene_) {
    log::Error("Destroy: '{}' is part of a template; use DestroyImmediate", object->name_);
    return;
  }
  // Only queued here, so the caller may go on using the object for now. The flag tells the scene
  // whether the entry is an object or a component.
  object->scene_->QueueDestroy(object, true, delaySeconds);
}

void Destroy(Component* component, float delaySeconds) {
  if (!component || component->destroyed_) return;
  Scene* scene = component->owner_->scene_;
  if (!scene) {
    log::Error("Destroy: a component of the template '{}'; use DestroyImmediate",
               component->owner_->name_);
    return;
  }
  scene->QueueDestroy(component, false, delaySeconds);
}

void DestroyImmediate(GameObject* object) {
  if (!object || object->destroyed_) return;
  if (object->scene_) {
    object->scene_->DestroyObjectNow(*object);
    return;
  }
  // A part of a template: nothing of it ever ran, so it just goes.
  Transform* parent = object->transform_.parent_;
  // A template root is in no list that could release it, as CreateTemplate gave its unique_ptr to
  // the caller.
  if (!parent) {
    log::Error("DestroyImmediate: the template root '{}' belongs to its owner", object->name_);
    return;
  }
  auto& list = parent->children_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == object) {
      // Erasing frees the object with its whole subtree and invalidates the iterator, so the
      // function returns at once and the caller's pointer is dead.
      list.erase(it);
      return;
    }
  }
}

void DestroyImmediate(Component* component) {
  if (!component || component->destroyed_) return;
  GameObject* owner = component->owner_;
  // In a scene the removal goes through the scene, which activated the component. In a template,
  // erasing it from the owner's list is enough.
  if (owner->scene_) {
    owner->scene_->DestroyComponentNow(*component);
    return;
  }
  auto& list = owner->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == component) {
      list.erase(it);
      return;
    }
  }
}

}  // namespace engine
