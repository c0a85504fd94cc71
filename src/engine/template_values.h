// Template fields of the kinds effect components carry beyond plain numbers and texts:
//   object references  a path below the component's object ("a/b"), else below its tree's root,
//                      "/" the object itself; resolved on first use, then held as a handle that
//                      a copy remaps
//   colour lists       ["r:g:b:a", ...] (floats; 8-bit lists divide by 255 themselves)
//   materials          "name" or "name:shader": a material asset of that name
// A malformed value fails the template's read.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"

namespace engine {

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* object) : handle_(object), resolved_(true) {}
  // The object, or nullptr when none is named, none is found or it is gone.
  GameObject* Get(const Component& owner);
  template <class T>
  T* GetComponent(const Component& owner) {
    GameObject* o = Get(owner);
    return o ? o->GetComponent<T>() : nullptr;
  }
  const std::string& path() const { return path_; }
  static ObjectRef AtPath(std::string path) {
    ObjectRef r;
    r.path_ = std::move(path);
    return r;
  }

 private:
  friend void RefField(Fields& f, std::string_view key, ObjectRef& ref);
  friend void RefListField(Fields& f, std::string_view key, std::vector<ObjectRef>& refs);
  Handle<GameObject> handle_;
  std::string path_;
  bool resolved_ = false;
};

// An empty handle takes what `ref` names: the object itself, or its component W. A handle set
// before (by code, or by an earlier take) is kept.
template <class W>
void TakeRef(Handle<W>& h, ObjectRef& ref, const Component& owner) {
  if (h) return;
  if constexpr (std::is_same_v<W, GameObject>) h = Handle<W>(ref.Get(owner));
  else h = Handle<W>(ref.GetComponent<W>(owner));
}
// An empty list takes one entry per reference, in order (an empty entry where none is found, so
// that positions stay those of the template).
template <class W>
void TakeRefs(std::vector<Handle<W>>& hs, std::vector<ObjectRef>& refs, const Component& owner) {
  if (!hs.empty()) return;
  for (ObjectRef& r : refs) TakeRef(hs.emplace_back(), r, owner);
}

void RefField(Fields& f, std::string_view key, ObjectRef& ref);
void RefListField(Fields& f, std::string_view key, std::vector<ObjectRef>& refs);
void ColorListField(Fields& f, std::string_view key, std::vector<glm::vec4>& colors);
void MaterialField(Fields& f, std::string_view key, std::shared_ptr<Material>& material);

}  // namespace engine
