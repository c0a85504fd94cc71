// Object templates in their readable form: a JSON tree of objects with their placement and their
// components, each component named by a registered type name with its serialised fields.
//
//   {"name": "Root", "layer": 8, "active": true, "tag": "Untagged",
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "ChangeTexture", "changeImageName": "icon_1"}],
//    "children": [ ...objects of the same form... ]}
//
// A bad document, an unknown type name, an unknown or mistyped field is a failed read: no
// template, and the error says where.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

// What the field-finding reading answers: where a component keeps the field of one key and of
// what kind. Only numbers, flags and vectors can be animated; texts and lists read as Other.
struct FieldSlot {
  enum class Kind : uint8_t { None, Other, Bool, Int, Float, Vec2, Vec3, Vec4 };
  std::string_view key;
  Kind kind = Kind::None;
  void* at = nullptr;
};

// The serialised fields of one component, as its factory reads them. A missing field leaves the
// default; a field of the wrong type, or one the factory never asked for, fails the read.
class TemplateFields {
 public:
  // The reading of no fields at all that notes where the description keeps `slot.key` (the
  // first place it is read into): since a missing field keeps its value, it changes nothing.
  explicit TemplateFields(FieldSlot& slot);
  // `what` names the holder in errors: "component 'type': ..." by default.
  TemplateFields(const nlohmann::json& fields, std::string type, std::string what = "component");
  ~TemplateFields();
  void Get(std::string_view key, std::string& out);
  void Get(std::string_view key, bool& out);
  void Get(std::string_view key, int& out);
  void Get(std::string_view key, float& out);
  void Get(std::string_view key, glm::vec2& out);
  void Get(std::string_view key, glm::vec3& out);
  void Get(std::string_view key, glm::vec4& out);
  void Get(std::string_view key, std::vector<std::string>& out);
  void Get(std::string_view key, std::vector<int>& out);
  // A list of records (JSON objects): `read` reads each through its own fields, which are checked
  // as a component's are; a bad record fails this read. A missing key calls nothing.
  void GetRecords(std::string_view key, const std::function<void(TemplateFields& record)>& read);
  // An enumeration: one of `names` (its value is the name's index) or that number; anything else
  // fails the read.
  void GetEnum(std::string_view key, int& out, std::span<const std::string_view> names);
  // True when the template gives `key` as one record (a JSON object); GetRecord then reads it.
  bool IsRecord(std::string_view key) const;
  void GetRecord(std::string_view key, const std::function<void(TemplateFields& record)>& read);
  void Fail(std::string why);
  // Empty while every field read well and none was left unread.
  std::string Finish();

 private:
  const nlohmann::json* Field(std::string_view key, bool ok(const nlohmann::json&),
                              const char* expected);
  const nlohmann::json& fields_;
  bool Found(std::string_view key, FieldSlot::Kind kind, void* at);
  std::string type_;
  std::string what_;
  FieldSlot* slot_ = nullptr;
  std::vector<const nlohmann::json*> read_;  // the fields found and read
  std::string error_;
};

// The component types a template may name. Subsystems register theirs at start-up.
class ComponentTypes {
 public:
  using Factory = std::function<std::unique_ptr<Component>(TemplateFields& fields)>;
  static ComponentTypes& Instance();

  // A default-constructed T under the name its Describe gives, its fields read by the same
  // description.
  template <class T>
  void Register() {
    static_assert(kDescribeRuns<T>, "a class with its own Describe derives through Described<T>");
    Register(T().TypeName(), [](TemplateFields& f) -> std::unique_ptr<Component> {
      auto c = std::make_unique<T>();
      c->DeclareSteps(Component::StepsOf<T>());
      Fields reading(f);
      c->DescribeAll(reading);
      return c;
    });
  }
  bool Contains(std::string_view typeName) const;
  // nullptr with `error` set for an unknown type or bad fields.
  std::unique_ptr<Component> Create(std::string_view typeName, const nlohmann::json& fields,
                                    std::string& error) const;

 private:
  void Register(std::string typeName, Factory factory);
  std::map<std::string, Factory, std::less<>> factories_;
};

// Templates deeper than this are refused (documents come from bundles and patches).
inline constexpr int kMaxTemplateDepth = 64;

// A detached template (GameObject::CreateTemplate) from its JSON text; nullptr with `error` set.
std::unique_ptr<GameObject> ReadTemplate(std::string_view json, std::string& error);


}  // namespace engine
