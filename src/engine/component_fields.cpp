/*
 * Implements the typed Field calls, which hand key and value to the template reader, and the
 * handle call for transforms.
 */
#include "engine/component_fields.h"

#include <glm/glm.hpp>

#include "engine/object.h"
#include "engine/object_template.h"

namespace engine {

namespace {
template <class V>
Fields& Read(Fields& f, TemplateFields* reader, std::string_view key, V& value) {
  // The reader is set only in the template reading pass; in the others the value stays untouched.
  if (reader) reader->Get(key, value);
  return f;
}
}  // namespace

// Goes through the owning object, so the same code serves each pass: a copy pass swaps the object
// for its copy and the transform is taken from that, a listing pass reports the object, and null
// stays null.
Fields& Fields::Handle(Transform*& t) {
  GameObject* o = t ? &t->gameObject() : nullptr;
  Handle(o);
  t = o ? &o->transform() : nullptr;
  return *this;
}

Fields& Fields::Field(std::string_view key, std::string& value) { return Read(*this, reader_, key, value); }
Fields& Fields::Field(std::string_view key, bool& value) { return Read(*this, reader_, key, value); }
Fields& Fields::Field(std::string_view key, int& value) { return Read(*this, reader_, key, value); }
Fields& Fields::Field(std::string_view key, float& value) { return Read(*this, reader_, key, value); }
Fields& Fields::Field(std::string_view key, glm::vec2& value) { return Read(*this, reader_, key, value); }
Fields& Fields::Field(std::string_view key, glm::vec3& value) { return Read(*this, reader_, key, value); }
Fields& Fields::Field(std::string_view key, glm::vec4& value) { return Read(*this, reader_, key, value); }
Fields& Fields::Field(std::string_view key, std::vector<std::string>& value) {
  return Read(*this, reader_, key, value);
}
Fields& Fields::Field(std::string_view key, std::vector<int>& value) { return Read(*this, reader_, key, value); }

}  // namespace engine
