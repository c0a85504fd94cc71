/*
 * Resolves, writes and copies single bound values according to their kind number. Init comes first
 * for object kinds: it follows the path in strVal from the layout root and stores the result in
 * objVal, which SetTo then writes into the script table. Plain kinds need no Init, because their
 * value already sits in the field that SetTo picks. Component kinds depend on a process-wide table
 * of finders that must be filled before Init runs.
 */
#include "ui/lua/lua_serial.h"

#include <map>

#include "engine/log.h"
#include "script/convert.h"

namespace ui {
namespace {

// Ordered: kinds are few and registered once; lookups happen per bound value of a layout.
std::map<int32_t, LuaSerial::ComponentFinder>& ComponentKinds() {
  static std::map<int32_t, LuaSerial::ComponentFinder> kinds;
  return kinds;
}

constexpr int32_t kFirstComponentKind = 12;
constexpr int32_t kLastComponentKind = 45;

}  // namespace

void LuaSerial::RegisterComponentKind(int32_t kind, ComponentFinder finder) {
  // Registering a kind again replaces its earlier finder.
  ComponentKinds()[kind] = std::move(finder);
}

bool LuaSerial::HasComponentKind(int32_t kind) { return ComponentKinds().count(kind) != 0; }

engine::GameObject* LuaSerial::FindGameObject(engine::GameObject& root) const {
  if (strVal == "/") return &root;
  engine::Transform* t = root.transform().Find(strVal);
  return t ? &t->gameObject() : nullptr;
}

void LuaSerial::Init(engine::GameObject& root) {
  if (type == static_cast<int32_t>(LuaValType::SCENEOBJECT)) {
    engine::GameObject* found = FindGameObject(root);
    objVal = found ? script::AnyValue::Of(engine::Handle<engine::GameObject>(found))
                   : script::AnyValue();
    // When the path leads nowhere, both the value and the owner end up empty, so nothing from an
    // earlier Init remains.
    objOwner = engine::Handle<engine::GameObject>(found);
    return;
  }
  // Plain kinds and unknown numbers leave untouched: 3 and 46 both return here, while 12 and 45 go
  // on to the lookup.
  if (type < kFirstComponentKind || type > kLastComponentKind) return;
  engine::GameObject* found = FindGameObject(root);
  if (!found) {
    engine::log::Error("luaval not find:{}", strVal);
    return;
  }
  auto it = ComponentKinds().find(type);
  if (it == ComponentKinds().end()) {
    // No component class is registered for this kind: the object can have none of it.
    engine::log::Debug("luaval kind {} has no component class", type);
    objVal = script::AnyValue();
    return;
  }
  objVal = it->second(*found);
  // The owner is recorded only when the finder returned a component, as it names the object that
  // carries objVal.
  if (!objVal.empty()) objOwner = engine::Handle<engine::GameObject>(found);
}

void LuaSerial::SetTo(const script::Table& lt) const {
  switch (static_cast<LuaValType>(type)) {
    case LuaValType::BOOL:
      lt.Set(name, bVal);
      break;
    case LuaValType::INT:
      lt.Set(name, iVal);
      break;
    case LuaValType::FLOAT:
      lt.Set(name, fVal);
      break;
    case LuaValType::STRING:
      lt.Set(name, strVal);
      break;
    case LuaValType::COLOR:
      lt.Set(name, colVal);
      break;
    case LuaValType::VECTOR2:
      lt.Set(name, vec2Val);
      break;
    case LuaValType::VECTOR3:
      lt.Set(name, vec3Val);
      break;
    case LuaValType::VECTOR4:
      lt.Set(name, vec4Val);
      break;
    case LuaValType::RECT:
      lt.Set(name, rtVal);
      break;
    case LuaValType::CURVE:
      lt.Set(name, curveVal);
      break;
    // Takes in kind 0, the scene object, the component kinds and any unknown number. Kind 16, for
    // example, writes the objVal that Init found.
    default:
      lt.Set(name, objVal);
      break;
  }
}

// Fields that the kind does not use keep their old values in the target. For object kinds the
// resolved objVal is copied but strVal and objOwner are not, so a later Init on the copy would
// follow the copy's own path.
void LuaSerial::Copy(const LuaSerial& other) {
  name = other.name;
  type = other.type;
  switch (static_cast<LuaValType>(type)) {
    case LuaValType::BOOL:
      bVal = other.bVal;
      break;
    case LuaValType::INT:
      iVal = other.iVal;
      break;
    case LuaValType::FLOAT:
      fVal = other.fVal;
      break;
    case LuaValType::STRING:
      strVal = other.strVal;
      break;
    case LuaValType::COLOR:
      colVal = other.colVal;
      break;
    case LuaValType::VECTOR2:
      vec2Val = other.vec2Val;
      break;
    case LuaValType::VECTOR3:
      vec3Val = other.vec3Val;
      break;
    case LuaValType::VECTOR4:
      vec4Val = other.vec4Val;
      break;
    case LuaValType::RECT:
      rtVal = other.rtVal;
      break;
    case LuaValType::CURVE:
      curveVal = other.curveVal;
      break;
    default:
      objVal = other.objVal;
      break;
  }
}

}  // namespace ui
