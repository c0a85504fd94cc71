// One bound value of a script object: a name, a kind and a value, written into the object as a
// field when the object is made. Object kinds resolve against the root of a built layout: 11 the
// scene object at the path, 12 to 45 one component of it, found through the kind-to-component
// table that the control classes fill as they are built.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/object.h"
#include "script/any_value.h"
#include "script/ref.h"
#include "script/values.h"

namespace ui {

enum class LuaValType : int32_t {
  OBJECT = 0,
  BOOL = 1,
  INT = 2,
  FLOAT = 3,
  STRING = 4,
  COLOR = 5,
  VECTOR2 = 6,
  VECTOR3 = 7,
  VECTOR4 = 8,
  RECT = 9,
  CURVE = 10,
  SCENEOBJECT = 11,
  UILABEL = 12,
  UISPRITE = 13,
  UITEXTURE = 14,
  GUIBUTTON = 15,
  GUIIMAGE = 16,
  GUILABEL = 17,
  GUIRADIO = 18,
  GUIRADIOGROUP = 19,
  GUISCROLLVIEW = 20,
  GUISPIN = 21,
  GUITAB = 22,
  GUITABGROUP = 23,
  GUITABLE = 24,
  GUIGRID = 25,
  GUISPRITE = 26,
  GUITITTLE = 27,
  MOBUICLICKBUTTON = 28,
  GUIINPUT = 29,
  GUIICONBTN = 30,
  GUIPLAN = 31,
  GUIMODEL = 32,
  CHANGETEXTURE = 33,
  UIGRID = 34,
  GUICHECKBOX = 35,
  RADIOBUTTONGROUP = 36,
  GUIDRAGDROPITEM = 37,
  UISPRITEANIMATION = 38,
  UITABLE = 39,
  GUIANCHOR = 40,
  UIDRAGSCROLLVIEW = 41,
  GUISOUND = 42,
  GUIPRESS = 43,
  GUICLEARCHILD = 44,
  GUIURLLABEL = 45,
};

class LuaSerial {
 public:
  // The component a kind of 12 to 45 binds: the object's component of that class as a script
  // value, or an empty value when the object has none.
  using ComponentFinder = std::function<script::AnyValue(engine::GameObject& object)>;
  static void RegisterComponentKind(int32_t kind, ComponentFinder finder);
  template <class T>
  static void RegisterComponentKind(int32_t kind) {
    RegisterComponentKind(kind, [](engine::GameObject& object) {
      T* c = object.GetComponent<T>();
      return c ? script::AnyValue::Of(engine::Handle<T>(c)) : script::AnyValue();
    });
  }
  static bool HasComponentKind(int32_t kind);

  LuaSerial() = default;

  // Resolves object kinds against the root (before the script object is made).
  void Init(engine::GameObject& root);
  // The object that strVal designates: the root for "/", else root's descendant at that path.
  engine::GameObject* FindGameObject(engine::GameObject& root) const;
  // Writes the value into the script object under `name` (a normal, protected field write).
  void SetTo(const script::Table& lt) const;
  // Copies name and kind, then only the field the kind uses (not the path of an object kind).
  void Copy(const LuaSerial& other);

  std::string name;
  int32_t type = 0;  // a LuaValType; any number may come from a layout file
  bool bVal = false;
  int32_t iVal = 0;
  float fVal = 0;
  std::string strVal;
  script::Color colVal;
  glm::vec2 vec2Val{0};
  glm::vec3 vec3Val{0};
  glm::vec4 vec4Val{0};
  script::Rect rtVal;
  script::AnyValue curveVal;
  script::AnyValue objVal;
  // The scene object that objVal is or carries (set by Init; the layout writer's path source).
  engine::Handle<engine::GameObject> objOwner;
};

}  // namespace ui
