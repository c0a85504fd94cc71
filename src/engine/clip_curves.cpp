/*
 * Turns clip records into curves and events, then ties each curve to the memory or transform axis
 * it drives. Reading comes first: ReadClipRecord checks the clip's own values and passes each
 * curve record to ReadCurveRecord. Binding needs a live object tree: Bind runs the component's own
 * description with a TemplateFields that notes where the named field lies, and keeps that address.
 * Read and Write then go straight to the address without another lookup. ParseCurveField serves
 * both stages, so a field name is split the same way when it is read and when it is bound.
 */
#include "engine/clip_curves.h"

#include <algorithm>
#include <cmath>
#include <malloc.h>

#include "engine/object.h"
#include "engine/object_template.h"

namespace engine {

namespace {

// Position and colour letters share indices, so ".g" and ".y" both give 1. Anything else, capitals
// included, gives -1, which ParseCurveField takes as malformed.
int ComponentOf(char c) {
  switch (c) {
    case 'x': case 'r': return 0;
    case 'y': case 'g': return 1;
    case 'z': case 'b': return 2;
    case 'w': case 'a': return 3;
    default: return -1;
  }
}

// Counted in floats. The default also covers None and Other, which Bind turns away after it has
// computed the width.
int Width(FieldSlot::Kind kind) {
  switch (kind) {
    case FieldSlot::Kind::Vec2: return 2;
    case FieldSlot::Kind::Vec3: return 3;
    case FieldSlot::Kind::Vec4: return 4;
    default: return 1;
  }
}

}  // namespace

// The name is a view into the text, so the text must outlive it.
bool ParseCurveField(std::string_view text, std::string_view& name, int& component) {
  component = -1;
  name = text;
  const size_t dot = text.find('.');
  if (dot != std::string_view::npos) {
    // Exactly one letter must follow the first dot. In "AddColor.r" the dot is at 8 and 8 + 2 is
    // the size, 10; "a.b.x" fails because 1 + 2 is not 5.
    if (dot + 2 != text.size() || (component = ComponentOf(text[dot + 1])) < 0) return false;
    name = text.substr(0, dot);
  }
  // Rejects an empty text and a bare suffix such as ".x".
  return !name.empty();
}

void ReadCurveRecord(TemplateFields& t, CurveClip& clip) {
  ClipCurve c;
  std::vector<std::string> keys;
  t.Get("path", c.path);
  t.Get("type", c.type);
  t.Get("field", c.field);
  t.Get("keys", keys);
  std::string_view name;
  int component = 0;
  if (c.type.empty()) return t.Fail("a curve without a component type");
  // Only the form is checked here; the name and component are dropped, and Bind splits the field
  // again once there is an object to look at.
  if (!ParseCurveField(c.field, name, component))
    return t.Fail("curve field '" + c.field + "' is not name or name.x (x, y, z, w, r, g, b, a)");
  if (keys.empty()) return t.Fail("curve of '" + c.field + "' without keys");
  std::string error;
  if (!ParseCurveKeys(keys, c.curve, error)) return t.Fail(error);
  // Appended last, so a record that failed a check above adds no curve.
  clip.curves.push_back(std::move(c));
}

void ReadClipRecord(TemplateFields& t, CurveClip& clip) {
  // NaN stands for "not given": a missing key keeps the value, and a length of 0 must stay
  // distinguishable from no length.
  float length = NAN;
  t.Get("length", length);
  if (std::isnan(length)) return t.Fail("a clip without its length");
  if (length < 0) return t.Fail("a clip of negative length");
  clip.length = length;
  t.Get("wrapMode", clip.wrapMode);
  if (clip.wrapMode != 0 && clip.wrapMode != 1 && clip.wrapMode != 2 && clip.wrapMode != 4 && clip.wrapMode != 8)
    return t.Fail("wrapMode " + std::to_string(clip.wrapMode) + " is not 0, 1, 2, 4 or 8");
  t.Get("frameRate", clip.frameRate);
  t.GetRecords("events", [&](TemplateFields& e) {
    AnimationEvent a;
    e.Get("time", a.time);
    e.Get("function", a.functionName);
    e.Get("parameter", a.stringParameter);
    if (a.functionName.empty()) return e.Fail("an event without its function");
    clip.events.push_back(std::move(a));
  });
  // Stable, so events with equal times keep the order they have in the record.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  t.GetRecords("curves", [&](TemplateFields& c) { ReadCurveRecord(c, clip); });
}

// The owner is set only on the two successful paths, so a fresh target whose Bind failed does not
// report itself alive.
bool CurveTarget::Bind(GameObject& root, const ClipCurve& curve, std::string& why) {
  std::string_view name;
  int component = -1;
  if (!ParseCurveField(curve.field, name, component)) return why = "field '" + curve.field + "' is malformed", false;
  Transform* at = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
  if (at == nullptr) return why = "no object '" + curve.path + "'", false;
  GameObject& obj = at->gameObject();
  if (curve.type == "Transform") {
    if (name == "position") kind_ = Kind::Position;
    else if (name == "rotation") kind_ = Kind::Rotation;
    else if (name == "scale") kind_ = Kind::Scale;
    else return why = "Transform has no field '" + std::string(name) + "'", false;
    if (component < 0 || component > 2) return why = "Transform." + curve.field + " names no axis x, y or z", false;
    owner_ = Handle<Tracked>(&obj);
    at_ = at;
    axis_ = static_cast<int8_t>(component);
    return true;
  }
  Component* found = nullptr;
  // The first live component of the type wins when the object has several.
  for (size_t i = 0; i < obj.componentCount() && found == nullptr; ++i) {
    Component* c = obj.GetComponentAt(i);
    if (c != nullptr && c->IsAlive() && c->TypeName() == curve.type) found = c;
  }
  if (found == nullptr) return why = "no component " + curve.type + " on '" + obj.name() + "'", false;
  // This is a template reading pass with the slot in place of a record: the description offers its
  // fields, and the slot ends up with the kind and address of the one whose key matches.
  FieldSlot slot;
  slot.key = name;
  TemplateFields finder(slot);
  Fields finding(finder);
  found->DescribeAll(finding);
  // A description may read into a converted temporary (an enum read as a number): only the
  // component's own memory can be written later. Components live in heap blocks of their own
  // (AddComponent and Instantiate make them), so the block bounds the component.
  const auto* begin = static_cast<const char*>(dynamic_cast<const void*>(found));
  const auto* field = static_cast<const char*>(slot.at);
  const int width = Width(slot.kind);
  // malloc_usable_size takes only the pointer the allocation returned. The dynamic_cast to void
  // pointer above gives the start of the most derived object, even when the Component base lies
  // elsewhere in it.
  const size_t block = malloc_usable_size(const_cast<char*>(begin));
  const bool member = field != nullptr && field >= begin && field + sizeof(float) * width <= begin + block;
  // Tested before the member check, so an unknown field is reported as missing and not as having
  // the wrong type.
  if (slot.kind == FieldSlot::Kind::None) return why = curve.type + " has no field '" + std::string(name) + "'", false;
  if (slot.kind == FieldSlot::Kind::Other || !member)
    return why = curve.type + "." + std::string(name) + " is no number, flag or vector", false;
  const bool vector = width > 1;
  // A vector needs a suffix and a single value must have none. The suffix must also fit the width:
  // ".a" is component 3, valid for a Vec4 but not for a Vec3.
  if (vector != (component >= 0) || component >= width)
    return why = curve.type + "." + curve.field + (vector ? " names no component of the vector" : " is no vector"), false;
  switch (slot.kind) {
    case FieldSlot::Kind::Bool: kind_ = Kind::Bool; at_ = slot.at; break;
    case FieldSlot::Kind::Int: kind_ = Kind::Int; at_ = slot.at; break;
    // The address already includes the component, so ".b" points two floats past the start. The
    // max turns the -1 of a plain float into 0.
    default: kind_ = Kind::Float; at_ = static_cast<float*>(slot.at) + std::max(component, 0); break;
  }
  owner_ = Handle<Tracked>(found);
  // Stays 0 for component fields, because the address alone tells two of them apart in SameField.
  axis_ = 0;
  return true;
}

// Uses the address without looking at the owner: call it, and Write, only after a successful Bind
// and while alive() is true.
float CurveTarget::Read() const {
  switch (kind_) {
    case Kind::Float: return *static_cast<const float*>(at_);
    case Kind::Int: return static_cast<float>(*static_cast<const int*>(at_));
    case Kind::Bool: return *static_cast<const bool*>(at_) ? 1.0f : 0.0f;
    case Kind::Position: return static_cast<const Transform*>(at_)->localPosition()[axis_];
    case Kind::Rotation: return static_cast<const Transform*>(at_)->localEulerAngles()[axis_];
    case Kind::Scale: return static_cast<const Transform*>(at_)->localScale()[axis_];
  }
  return 0;
}

void CurveTarget::Write(float value) const {
  switch (kind_) {
    case Kind::Float:
      *static_cast<float*>(at_) = value;
      return;
    // Clamping is done in double, which holds INT32_MAX exactly; as a float it would round up to
    // 2147483648 and no longer fit an int. NaN passes through the clamp, so it is replaced by 0
    // before the cast.
    case Kind::Int: {
      // Out-of-range values stop at the ends instead of overflowing the conversion.
      const double v = std::clamp<double>(std::nearbyint(value), INT32_MIN, INT32_MAX);
      *static_cast<int*>(at_) = std::isnan(value) ? 0 : static_cast<int>(v);
      return;
    }
    case Kind::Bool:
      *static_cast<bool*>(at_) = value >= 0.5f;
      return;
    // The setters take whole vectors, so the other two axes are read back first. That lets
    // separate curves drive x, y and z of one transform.
    default: {
      auto* t = static_cast<Transform*>(at_);
      glm::vec3 v = kind_ == Kind::Position ? t->localPosition() : kind_ == Kind::Scale ? t->localScale() : t->localEulerAngles();
      v[axis_] = value;
      if (kind_ == Kind::Position) t->SetLocalPosition(v);
      else if (kind_ == Kind::Scale) t->SetLocalScale(v);
      else t->SetLocalEulerAngles(v);
      return;
    }
  }
}

}  // namespace engine
