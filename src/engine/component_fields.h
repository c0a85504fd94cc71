// A component class is described once, in one `Describe(Fields&)`: the type name that templates
// and log lines use, the fields a template may set, and the handles a copy must point at its own
// tree. Registration, template reading and Instantiate all run that one description:
//
//   class Spin : public engine::Cloneable<Spin> {
//    public:
//     void Describe(engine::Fields& f) {
//       f.Name("Spin");
//       f.Field("speed", speed);
//       f.Field("axis", axis);
//       f.Handles(target, pivot);
//     }
//     float speed = 1;
//     glm::vec3 axis{0, 1, 0};
//     engine::Handle<engine::GameObject> target;
//     engine::Transform* pivot = nullptr;
//   };
//
// Each class writes only its own part: Described<> (and Cloneable<>, built on it) runs its base
// classes' parts first, so a derived class cannot drop a base's handles. A description runs in one
// pass at a time (asking the name, reading a template, remapping after a copy, listing handles) and
// each call does only what that pass needs: keep Describe to field lines, free of side effects.
#pragma once

#include <glm/fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/handle.h"

namespace engine {

class Scene;
class TemplateFields;
class Transform;

// Made by Instantiate once a whole tree is copied: translates a pointer into the original tree
// (an object or a component) to its copy, and leaves pointers to anything outside the tree as
// they are.
class CloneMap {
 public:
  template <class T>
  T* operator()(T* original) const {
    auto it = map_.find(static_cast<const Tracked*>(original));
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }
  template <class T>
  Handle<T> operator()(const Handle<T>& original) const {
    return Handle<T>((*this)(original.Get()));
  }

 private:
  friend class Scene;
  std::unordered_map<const Tracked*, Tracked*> map_;
};

class Fields {
 public:
  // The pass that only asks the name.
  Fields() = default;
  // The pass that reads a template's fields into a new component.
  explicit Fields(TemplateFields& reader) : reader_(&reader) {}
  // The pass that points a copy's handles at the copy's own objects.
  explicit Fields(const CloneMap& copy) : copy_(&copy) {}
  // The pass that shows each handle's target (nullptr for an empty or gone one).
  explicit Fields(std::function<void(const Tracked*)> eachHandle) : each_(std::move(eachHandle)) {}

  // The registered type name; the most derived class's wins.
  Fields& Name(std::string_view typeName) {
    name_ = typeName;
    return *this;
  }
  std::string_view name() const { return name_; }

  // A field a template may set under `key`; a missing key keeps the value.
  Fields& Field(std::string_view key, std::string& value);
  Fields& Field(std::string_view key, bool& value);
  Fields& Field(std::string_view key, int& value);
  Fields& Field(std::string_view key, float& value);
  Fields& Field(std::string_view key, glm::vec2& value);
  Fields& Field(std::string_view key, glm::vec3& value);
  Fields& Field(std::string_view key, glm::vec4& value);
  Fields& Field(std::string_view key, std::vector<std::string>& value);
  Fields& Field(std::string_view key, std::vector<int>& value);

  // A reference to an object or component: in a copy it points at the copy's own when it pointed
  // into the copied tree.
  template <class T>
  Fields& Handle(engine::Handle<T>& h) {
    if (copy_) h = (*copy_)(h);
    if (each_) each_(h.Get());
    return *this;
  }
  template <class T>
  Fields& Handle(T*& p) {
    if (copy_) p = (*copy_)(p);
    if (each_) each_(p);
    return *this;
  }
  // A transform follows its object.
  Fields& Handle(Transform*& t);
  template <class T>
  Fields& Handle(std::vector<T>& list) {
    for (T& h : list) Handle(h);
    return *this;
  }
  template <class... H>
  Fields& Handles(H&... hs) {
    (Handle(hs), ...);
    return *this;
  }

  // For a field with a reading of its own: the reader while reading a template, else nullptr.
  TemplateFields* reading() const { return reader_; }
  // True in the pass that follows a copy, for state that a copy must not keep.
  bool copying() const { return copy_ != nullptr; }

 private:
  std::string_view name_;
  TemplateFields* reader_ = nullptr;
  const CloneMap* copy_ = nullptr;
  std::function<void(const Tracked*)> each_;
};

}  // namespace engine
