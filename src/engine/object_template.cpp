/*
 * Turns JSON text into a detached object tree, checking it strictly on the way. ReadTemplate has
 * the text parsed, Build makes the root, and ReadNode fills one object and calls itself for its
 * children. Components come from factories looked up by type name, which take their values through
 * a TemplateFields; it notes the fields asked for and the first failure, and Finish, called after
 * the reading, reports them. These readers refer to the parsed document, which must outlive them.
 */
#include "engine/object_template.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/single_instance.h"

namespace engine {

using nlohmann::json;

TemplateFields::TemplateFields(const json& fields, std::string type, std::string what)
    : fields_(fields), type_(std::move(type)), what_(std::move(what)) {}
TemplateFields::~TemplateFields() = default;

namespace {
const json& NoFields() {
  static const json none = json::object();
  return none;
}
}  // namespace

TemplateFields::TemplateFields(FieldSlot& slot) : fields_(NoFields()), type_("find"), what_("component"), slot_(&slot) {}

// True means finding mode, whether or not this key matched, so Get returns without touching its
// variable. The kind test keeps the first match: with slot key "speed", a float Get of "speed"
// stores Float and the variable's address, which is good only while that variable lives.
bool TemplateFields::Found(std::string_view key, FieldSlot::Kind kind, void* at) {
  if (slot_ == nullptr) return false;
  if (slot_->kind == FieldSlot::Kind::None && key == slot_->key) slot_->kind = kind, slot_->at = at;
  return true;
}

// Keeps the first failure and ignores later ones. A bad field n in the third record of list k in
// type T reads: component 'T': component 'T.k[2]': field 'n' is not a number.
void TemplateFields::Fail(std::string why) {
  if (error_.empty()) error_ = what_ + " '" + type_ + "': " + why;
}

const json* TemplateFields::Field(std::string_view key, bool ok(const json&),
                                  const char* expected) {
  auto it = fields_.find(key);
  if (it == fields_.end()) return nullptr;
  // Listed even when the type check below fails, and once only: Finish compares this count with
  // the number of fields, so a key read twice and counted twice could hide an unknown one.
  // Addresses serve as identity, as the document does not change meanwhile.
  if (std::find(read_.begin(), read_.end(), &*it) == read_.end()) read_.push_back(&*it);
  if (!ok(*it)) {
    Fail("field '" + std::string(key) + "' is not " + expected);
    return nullptr;
  }
  return &*it;
}

namespace {
bool IsText(const json& j) { return j.is_string(); }
bool IsBool(const json& j) { return j.is_boolean(); }
bool IsInt(const json& j) {
  if (j.is_number_integer()) {
    auto v = j.get<int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX;
  }
  return false;
}
// A number that fits a float (a wider one would overflow the conversion).
bool IsNumber(const json& j) {
  return j.is_number() && std::fabs(j.get<double>()) <= std::numeric_limits<float>::max();
}
template <int N>
bool IsNumbers(const json& j) {
  return j.is_array() && j.size() == N && std::all_of(j.begin(), j.end(), IsNumber);
}
// all_of holds for an empty list, so [] passes and replaces a default list with an empty one.
bool IsTexts(const json& j) {
  return j.is_array() && std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_string(); });
}
bool IsInts(const json& j) { return j.is_array() && std::all_of(j.begin(), j.end(), IsInt); }
}  // namespace

// The Get overloads share this shape: out is written only after the whole field has passed its
// check, so a bad value leaves it as it was and the conversion meets the type it expects.
void TemplateFields::Get(std::string_view key, std::string& out) {
  if (Found(key, FieldSlot::Kind::Other, &out)) return;
  if (auto* j = Field(key, IsText, "a text")) out = j->get<std::string>();
}
void TemplateFields::Get(std::string_view key, bool& out) {
  if (Found(key, FieldSlot::Kind::Bool, &out)) return;
  if (auto* j = Field(key, IsBool, "a bool")) out = j->get<bool>();
}
void TemplateFields::Get(std::string_view key, int& out) {
  if (Found(key, FieldSlot::Kind::Int, &out)) return;
  if (auto* j = Field(key, IsInt, "a 32-bit integer")) out = j->get<int>();
}
void TemplateFields::Get(std::string_view key, float& out) {
  if (Found(key, FieldSlot::Kind::Float, &out)) return;
  if (auto* j = Field(key, IsNumber, "a number")) out = j->get<float>();
}
void TemplateFields::Get(std::string_view key, glm::vec2& out) {
  if (Found(key, FieldSlot::Kind::Vec2, &out)) return;
  if (auto* j = Field(key, IsNumbers<2>, "two numbers"))
    for (int i = 0; i < 2; ++i) out[i] = (*j)[i].get<float>();
}
void TemplateFields::Get(std::string_view key, glm::vec3& out) {
  if (Found(key, FieldSlot::Kind::Vec3, &out)) return;
  if (auto* j = Field(key, IsNumbers<3>, "three numbers"))
    for (int i = 0; i < 3; ++i) out[i] = (*j)[i].get<float>();
}
void TemplateFields::Get(std::string_view key, glm::vec4& out) {
  if (Found(key, FieldSlot::Kind::Vec4, &out)) return;
  if (auto* j = Field(key, IsNumbers<4>, "four numbers"))
    for (int i = 0; i < 4; ++i) out[i] = (*j)[i].get<float>();
}
void TemplateFields::Get(std::string_view key, std::vector<std::string>& out) {
  if (Found(key, FieldSlot::Kind::Other, &out)) return;
  if (auto* j = Field(key, IsTexts, "a list of texts")) out = j->get<std::vector<std::string>>();
}

void TemplateFields::Get(std::string_view key, std::vector<int>& out) {
  if (Found(key, FieldSlot::Kind::Other, &out)) return;
  if (auto* j = Field(key, IsInts, "a list of whole numbers")) out = j->get<std::vector<int>>();
}

// The reader of a record lives for one call of read, so the callback must not keep it. Reading
// stops at the first bad record, after the earlier ones have been handed over.
void TemplateFields::GetRecords(std::string_view key, const std::function<void(TemplateFields&)>& read) {
  auto objects = [](const json& j) {
    return j.is_array() && std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_object(); });
  };
  const json* list = Field(key, objects, "a list of objects");
  if (list == nullptr) return;
  for (size_t i = 0; i < list->size(); ++i) {
    TemplateFields record((*list)[i], type_ + "." + std::string(key) + "[" + std::to_string(i) + "]");
    read(record);
    if (std::string error = record.Finish(); !error.empty()) return Fail(error);
  }
}

// Names match exactly, case included. With names Left and Right, "Right" and 1 both give 1, while
// 2 fails as outside 0..1 and out keeps its value.
void TemplateFields::GetEnum(std::string_view key, int& out, std::span<const std::string_view> names) {
  const json* j = Field(key, [](const json& v) { return v.is_string() || IsInt(v); }, "a name or a 32-bit integer");
  if (j == nullptr) return;
  if (j->is_string()) {
    const auto text = j->get<std::string>();
    const auto it = std::find(names.begin(), names.end(), text);
    if (it == names.end()) return Fail("field '" + std::string(key) + "': '" + text + "' is not one of its names");
    out = static_cast<int>(it - names.begin());
    return;
  }
  const int v = j->get<int>();
  if (v < 0 || static_cast<size_t>(v) >= names.size())
    return Fail("field '" + std::string(key) + "': " + std::to_string(v) + " is outside 0.." + std::to_string(names.size() - 1));
  out = v;
}

// Asking does not mark the key as read: unless GetRecord or another reader takes it, Finish
// reports it as unknown.
bool TemplateFields::IsRecord(std::string_view key) const {
  auto it = fields_.find(key);
  return it != fields_.end() && it->is_object();
}

void TemplateFields::GetRecord(std::string_view key, const std::function<void(TemplateFields&)>& read) {
  const json* record = Field(key, [](const json& j) { return j.is_object(); }, "a record");
  if (record == nullptr) return;
  TemplateFields fields(*record, type_ + "." + std::string(key));
  read(fields);
  if (std::string error = fields.Finish(); !error.empty()) Fail(error);
}

// With type, a and b present and only a read, one of three fields is listed, so the names are
// searched, type is passed over and b is reported. An earlier failure skips the search.
std::string TemplateFields::Finish() {
  // Every field but "type" must have been read (a record of a list field has no "type"); the
  // names are only looked at when some field was not.
  if (error_.empty() && read_.size() < fields_.size())
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
      if (it.key() != "type" && std::find(read_.begin(), read_.end(), &*it) == read_.end()) {
        Fail("unknown field '" + it.key() + "'");
        break;
      }
  return error_;
}

ComponentTypes& ComponentTypes::Instance() { return SingleInstance<ComponentTypes>::Get(); }

// A name registered again replaces the earlier factory.
void ComponentTypes::Register(std::string typeName, Factory factory) {
  factories_[std::move(typeName)] = std::move(factory);
}

bool ComponentTypes::Contains(std::string_view typeName) const {
  return factories_.find(typeName) != factories_.end();
}

std::unique_ptr<Component> ComponentTypes::Create(std::string_view typeName, const json& fields,
                                                  std::string& error) const {
  auto it = factories_.find(typeName);
  if (it == factories_.end()) {
    error = "unknown component type '" + std::string(typeName) + "'";
    return nullptr;
  }
  TemplateFields reader(fields, std::string(typeName));
  std::unique_ptr<Component> c = it->second(reader);
  // Must follow the factory, which asks for the fields one by one. On success this also clears old
  // text in error; a field failure discards the component just built.
  error = reader.Finish();
  if (!error.empty()) return nullptr;
  if (!c) error = "component '" + std::string(typeName) + "' could not be made";
  return c;
}

namespace {

bool ReadVec3(const json& node, const char* key, glm::vec3& out, std::string& error) {
  auto it = node.find(key);
  if (it == node.end()) return true;
  if (!IsNumbers<3>(*it)) {
    error = std::string("'") + key + "' is not three numbers";
    return false;
  }
  for (int i = 0; i < 3; ++i) out[i] = (*it)[i].get<float>();
  return true;
}

// Fills an object the caller has already made with its name, so name is an accepted key but is not
// read here. A failure can leave obj partly filled; Build then drops the whole tree.
bool ReadNode(const json& node, GameObject& obj, int depth, std::string& error) {
  static const char* const kKeys[] = {"name",     "tag",   "layer",      "active",  "position",
                                      "rotation", "scale", "components", "children"};
  for (auto it = node.begin(); it != node.end(); ++it)
    if (std::none_of(std::begin(kKeys), std::end(kKeys),
                     [&](const char* k) { return it.key() == k; })) {
      error = "unknown key '" + it.key() + "'";
      return false;
    }
  if (auto it = node.find("tag"); it != node.end()) {
    if (!it->is_string()) return error = "'tag' is not a text", false;
    obj.SetTag(it->get<std::string>());
  }
  if (auto it = node.find("layer"); it != node.end()) {
    // The range is tested in 64 bits before narrowing: 4294967296 cut to an int would pass as 0.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 31)
      return error = "'layer' is not 0 to 31", false;
    obj.SetLayer(it->get<int>());
  }
  glm::vec3 position(0.0f), rotation(0.0f), scale(1.0f);
  if (!ReadVec3(node, "position", position, error) || !ReadVec3(node, "rotation", rotation, error) ||
      !ReadVec3(node, "scale", scale, error))
    return false;
  obj.transform().SetLocalPosition(position);
  obj.transform().SetLocalEulerAngles(rotation);
  obj.transform().SetLocalScale(scale);
  if (auto it = node.find("components"); it != node.end()) {
    if (!it->is_array()) return error = "'components' is not a list", false;
    for (const json& c : *it) {
      // Order matters: reading a missing key from a const json with [] is undefined.
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        return error = "a component without a type name", false;
      auto component = ComponentTypes::Instance().Create(c["type"].get<std::string>(), c, error);
      if (!component) return false;
      obj.AddComponent(std::move(component));
    }
  }
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) return error = "'children' is not a list", false;
    // The root is at depth 0, so objects reach depth 63, 64 levels in all. At depth 63 the mere
    // presence of children, even an empty list, is refused.
    if (depth + 1 >= kMaxTemplateDepth) return error = "template nested too deeply", false;
    for (const json& child : *it) {
      if (!child.is_object() || !child.contains("name") || !child["name"].is_string())
        return error = "a child without a name", false;
      GameObject* c = obj.CreateChild(child["name"].get<std::string>());
      if (!ReadNode(child, *c, depth + 1, error)) return false;
    }
  }
  // Applied last so that children are made under an active parent, as in a scene.
  if (auto it = node.find("active"); it != node.end()) {
    if (!it->is_boolean()) return error = "'active' is not a bool", false;
    obj.SetActive(it->get<bool>());
  }
  return true;
}

}  // namespace

namespace {

// Parses the text form into a document, its nesting bounded before parsing: nlohmann's parser
// recurses per nesting level. False with `error` set.
bool ParseText(std::string_view text, json& doc, std::string& error) {
  // Counts brackets outside strings, so a name such as "a[b" adds nothing, and a backslash keeps
  // an escaped quote from ending the string.
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char ch : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (ch == '\\') escaped = true;
      else if (ch == '"') inString = false;
    } else if (ch == '"') {
      inString = true;
    } else if (ch == '{' || ch == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (ch == '}' || ch == ']') {
      --depth;
    }
  }
  // A loose bound; ReadNode applies the exact one. An object at depth 63 opens at bracket level 2
  // * 63 + 1 = 127, its component list at 128 and a component at 129, leaving 63 levels for nested
  // fields.
  if (deepest > kMaxTemplateDepth * 3) return error = "template nested too deeply", false;
  // The last argument turns exceptions off: bad text yields a discarded value, tested below.
  doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return error = "not a JSON document", false;
  return true;
}

std::unique_ptr<GameObject> Build(const json& doc, std::string& error) {
  if (!doc.is_object() || !doc.contains("name") || !doc["name"].is_string()) {
    error = "the root has no name";
    return nullptr;
  }
  auto root = GameObject::CreateTemplate(doc["name"].get<std::string>());
  if (!ReadNode(doc, *root, 0, error)) {
    // root is still alive here to give its name; returning then releases it with the children and
    // components made so far.
    error = "template '" + root->name() + "': " + error;
    return nullptr;
  }
  return root;
}

}  // namespace

std::unique_ptr<GameObject> ReadTemplate(std::string_view text, std::string& error) {
  error.clear();
  json doc;
  if (!ParseText(text, doc, error)) return nullptr;
  return Build(doc, error);
}

}  // namespace engine
