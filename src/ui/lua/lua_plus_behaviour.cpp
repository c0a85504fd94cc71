/*
 * Ties a scene component to an object made by a script class. OnAwake loads the script file, makes
 * the object and looks up its functions; Start and the update methods then call those through
 * Step, and do nothing while their flag is off or the function is not valid.
 */
#include "ui/lua/lua_plus_behaviour.h"

#include "engine/log.h"
#include "engine/time.h"
#include "ui/lua/lua_plus_manager.h"

namespace ui {

// Copies the description and the flags but not the script object or its functions, so a clone
// needs its own OnAwake.
LuaPlusBehaviour::LuaPlusBehaviour(const LuaPlusBehaviour& other)
    : engine::Described<LuaPlusBehaviour>(other),
      luaClass(other.luaClass),
      luaFile(other.luaFile),
      bindValues(other.bindValues),
      hasAwake(other.hasAwake),
      hasStart(other.hasStart),
      hasUpdate(other.hasUpdate),
      hasLateUpdate(other.hasLateUpdate),
      hasFixedUpdate(other.hasFixedUpdate) {}

std::unique_ptr<engine::Component> LuaPlusBehaviour::Clone() const {
  return std::make_unique<LuaPlusBehaviour>(*this);
}

void LuaPlusBehaviour::OnAwake() {
  luaObject.Reset();
  luaAwake.Reset();
  luaStart.Reset();
  luaUpdate.Reset();
  luaLateUpdate.Reset();
  luaFixedUpdate.Reset();

  // Works on locals and fills the members only at the end, so an exception on the way leaves them
  // reset, not half set.
  LuaPlusManager& lua = LuaPlusManager::Instance();
  lua.Using(luaFile);
  script::Table object = lua.New(luaClass);
  auto find = [&](bool wanted, const char* name) {
    return wanted ? object.Read(name).AsFunction() : script::Function();
  };
  script::Function awake = find(hasAwake, "awake");
  script::Function start = find(hasStart, "start");
  script::Function update = find(hasUpdate, "update");
  script::Function lateUpdate = find(hasLateUpdate, "lateUpdate");
  script::Function fixedUpdate = find(hasFixedUpdate, "fixedUpdate");
  // Comes after the lookups, so a bound value named update cannot replace the function already
  // found.
  for (const LuaSerial& value : bindValues) value.SetTo(object);

  luaObject = std::move(object);
  luaAwake = std::move(awake);
  luaStart = std::move(start);
  luaUpdate = std::move(update);
  luaLateUpdate = std::move(lateUpdate);
  luaFixedUpdate = std::move(fixedUpdate);
  if (hasAwake && luaAwake.Valid()) luaAwake.Call();  // no arguments, not even the object
}

// Passes the script object first, as self, and logs a script error instead of letting it reach the
// caller.
template <class... A>
void LuaPlusBehaviour::Step(const script::Function& fn, const char* what, const A&... args) {
  try {
    fn.Call(luaObject, args...);
  } catch (const script::ScriptError& e) {
    engine::log::Error("{} of {} ({}): {}", what, gameObject().name(), luaClass, e.what());
  }
}

void LuaPlusBehaviour::Start() {
  if (hasStart && luaStart.Valid()) Step(luaStart, "start");
}

void LuaPlusBehaviour::Update() {
  if (!hasUpdate || !luaUpdate.Valid()) return;
  const engine::Time& time = engine::Time::Current();
  Step(luaUpdate, "update", time.deltaTime(), time.unscaledDeltaTime());
}

void LuaPlusBehaviour::LateUpdate() {
  if (hasLateUpdate && luaLateUpdate.Valid()) Step(luaLateUpdate, "lateUpdate");
}

void LuaPlusBehaviour::FixedUpdate() {
  if (hasFixedUpdate && luaFixedUpdate.Valid()) Step(luaFixedUpdate, "fixedUpdate");
}

}  // namespace ui
