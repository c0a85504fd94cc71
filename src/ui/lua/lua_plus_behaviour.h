// The component that binds a scene object to a script object: it names the script file and the
// Lua class, makes the object (OnAwake), writes the bound values into it, and forwards start,
// per-frame, after-frame and fixed-rate steps to the object's same-named functions, found once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "script/ref.h"
#include "ui/lua/lua_plus_delegate.h"
#include "ui/lua/lua_serial.h"

namespace ui {

class LuaPlusBehaviour : public engine::Described<LuaPlusBehaviour> {
 public:
  LuaPlusBehaviour() = default;
  // Copies what a template carries (names, bound values, flags); a copy has no script object.
  LuaPlusBehaviour(const LuaPlusBehaviour& other);
  std::unique_ptr<engine::Component> Clone() const override;
  void Describe(engine::Fields& f) { f.Name("LuaPlusBehaviour"); }

  // Makes the script object; a ScriptError (missing file or class, a failing script) leaves the
  // component without one.
  void OnAwake();
  const script::Table& LuaObject() const { return luaObject; }
  LuaPlusDelegate GetFunction(const std::string& name) const {
    return LuaPlusDelegate(name, luaObject);
  }

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  std::string luaClass = "test";
  std::string luaFile = "test";
  std::vector<LuaSerial> bindValues;
  bool hasAwake = false;
  bool hasStart = true;
  bool hasUpdate = true;
  bool hasLateUpdate = false;
  bool hasFixedUpdate = true;
  script::Table luaObject;
  script::Function luaAwake, luaStart, luaUpdate, luaLateUpdate, luaFixedUpdate;

 private:
  // Runs one engine step's call; a script error is logged and the frame goes on.
  template <class... A>
  void Step(const script::Function& fn, const char* what, const A&... args);
};

}  // namespace ui
