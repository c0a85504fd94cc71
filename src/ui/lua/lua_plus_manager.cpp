/*
 * Builds the client's Lua state and connects it to native code. The constructor does this in a
 * fixed order: the file reader, then the native classes and extensions, then the search paths, and
 * only then the "plus" script and the functions looked up from it. Afterwards New makes script
 * objects through the stored plusNew, and the registered globals let scripts fetch objects, read
 * rows and take over network messages. Parsed configuration tables reach the table views through a
 * listener that lives as long as the manager.
 */
#include "ui/lua/lua_plus_manager.h"

#include "core/script_bindings.h"
#include "data/data_manager.h"
#include "data/script_bindings.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "net/message_dispatcher.h"
#include "net/senders/script_bindings.h"
#include "queries/script_bindings.h"
#include "script/bit.h"
#include "script/values.h"
#include "ui/lua/lua_bindings.h"
#include "ui/lua/lua_plus_behaviour.h"

namespace ui {
namespace {

// Script files larger than this are refused rather than read whole.
constexpr size_t kMaxScriptBytes = 32u << 20;

// An optional function is one a package may leave out on purpose: its absence is noted, not warned.
script::Function LookUpGlobalFunction(script::State& lua, const char* name, bool optional = false) {
  // A global that is missing or is no function yields an empty Function, so callers test Valid()
  // before they call it.
  script::Ref f = lua.Global(name);
  if (!f.IsFunction()) {
    if (optional)
      engine::log::Info("Lua function {} not found", name);
    else
      engine::log::Warn("Lua function {} not found", name);
    return {};
  }
  return f.AsFunction();
}


std::vector<std::function<void(LuaPlusManager&)>>& Extensions() {
  static std::vector<std::function<void(LuaPlusManager&)>> list;
  return list;
}
}  // namespace

void LuaPlusManager::AddExtension(std::function<void(LuaPlusManager&)> extension) {
  // The list is walked once, in the constructor, so an extension added after the manager exists
  // has no effect on that manager's state.
  Extensions().push_back(std::move(extension));
}

LuaPlusManager& LuaPlusManager::Instance() { return engine::SingleInstance<LuaPlusManager>::Get(); }

std::shared_ptr<LuaPlusManager> LuaPlusManager::MakeInstance() {
  return std::shared_ptr<LuaPlusManager>(new LuaPlusManager());
}

void LuaPlusManager::ResetForTests() { engine::SingleInstance<LuaPlusManager>::Reset(); }

LuaPlusManager::LuaPlusManager() {
  // The state reads files through the loader, and the loader falls back to the state's search
  // paths, so each holds a pointer to the other and both must stay members of the same manager.
  lua_.SetReader(&loader_);
  loader_.SetFallback(&lua_);
  script::RegisterValueTypes();
  // Every script-facing class of the client: the game core's, the player data's, the queries',
  // the senders', this layer's.
  core::RegisterScriptClasses();
  data::RegisterScriptClasses();
  queries::RegisterScriptClasses();
  net::RegisterScriptClasses();
  RegisterScriptClasses();
  // Extensions run before the "plus" script is loaded, so they can register classes and globals
  // but cannot call New yet: plusNew_ is still empty here.
  for (const auto& extension : Extensions()) extension(*this);
  lua_.BindClasses();

  // No socket module: scripts arrive in patches, and the client's own connection stays native.
  AddSearchLocations();
  try {
    // A script failure here does not stop construction. If plusNew was not defined by then, the
    // lookup below warns and every later New throws a ScriptError.
    Using("plus");
  } catch (const script::ScriptError& e) {
    engine::log::Error("plus module failed: {}", e.what());
  }
  lua_.OpenModule("bit", script::luaopen_bit);
  plusNew_ = LookUpGlobalFunction(lua_, "plusNew");
  // Scripts that take over no server response define none.
  onResponse_ = LookUpGlobalFunction(lua_, "onResponse", true);
  RegisterGlobals();
  config::SetTableParsedListener(
      [this](config::IBaseTable& table, bool uselua) { tableViews_.OnParsed(table, uselua); });
}

// The listener captured this manager, so it must be removed before the table views go away.
LuaPlusManager::~LuaPlusManager() { config::SetTableParsedListener(nullptr); }

void LuaPlusManager::AddSearchLocations() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return;
  const engine::Application& app = e->application();
  std::string packageLua = app.dataPath() + "!/assets/lua";
  lua_.AddSearchPath(packageLua);
  lua_.AddExtendedSearchPath(packageLua);
  lua_.AddExtendedSearchPath(app.persistentDataPath() + "/Lua");
  // Candidates inside the package archive are package files; the others are plain files.
  std::string archivePrefix = app.dataPath() + "!/assets/";
  // With a dataPath of "/a/base.apk", the candidate "/a/base.apk!/assets/lua/x.lua" loses its
  // prefix and is read from the package as "lua/x.lua". The engine is fetched anew on each read
  // because this function outlives the call that installs it.
  lua_.SetPathReader([archivePrefix](const std::string& path) -> std::optional<std::string> {
    engine::Engine* current = engine::Engine::CurrentOrNull();
    if (!current) return std::nullopt;
    if (path.compare(0, archivePrefix.size(), archivePrefix) == 0) {
      return current->application().ReadPackageFile(path.substr(archivePrefix.size()));
    }
    std::string bytes, error;
    if (!engine::ReadFileBytes(path, kMaxScriptBytes, bytes, error)) return std::nullopt;
    return bytes;
  });
}

void LuaPlusManager::Using(const std::string& fileName) { lua_.Require(fileName); }

script::Table LuaPlusManager::New(const std::string& luaClass) {
  script::Ref cls = lua_.Global(luaClass);
  // A missing class is only logged here; plusNew still receives whatever the global holds, and a
  // result that is no table becomes a ScriptError.
  if (!cls.IsTable()) engine::log::Error("Lua class {} not found", luaClass);
  if (!plusNew_.Valid()) throw script::ScriptError("plusNew is not defined");
  script::Ref object = plusNew_.Call<script::Ref>(cls);
  if (!object.IsTable()) {
    throw script::ScriptError("plusNew(" + luaClass + ") did not return a table");
  }
  return object.AsTable();
}

void LuaPlusManager::RegisterGlobals() {
  RegisterGlobal("GetLuaObject", [](engine::GameObject* object) -> script::Table {
    if (!object) throw script::TypeError("GetLuaObject needs a scene object");
    auto* behaviour = object->GetComponent<LuaPlusBehaviour>();
    if (!behaviour) throw script::TypeError("[" + object->name() + "] is not an LuaPlus Object");
    // A script may ask for an object whose component has not awakened yet, so it is made on
    // demand. If that fails, the table returned is empty.
    if (!behaviour->LuaObject().Valid()) behaviour->OnAwake();
    return behaviour->LuaObject();
  });
  RegisterGlobal("GetGuidById", [this](int32_t group) -> script::Ref {
    auto rows = data::DataManager::GetGuidInfoList(group);
    if (!rows || rows->empty()) return {};
    return ToTable(*rows);
  });
  RegisterGlobal("RegistMessage", [](int32_t id, std::string className, script::Function fn) {
    if (!fn.Valid()) throw script::TypeError("RegistMessage needs a function");
    // The handler owns its copy of the class name and its reference to the script function, since
    // both parameters end with this call while messages arrive later.
    net::MessageDispatcher::Instance().TakeOver(
        id, [className = std::move(className), fn = std::move(fn)](const net::NetMessage& msg) {
          std::shared_ptr<google::protobuf::Message> decoded = msg.ToObject(className);
          // Only a boolean answers: nil is refused here, any other value by the conversion.
          std::optional<bool> passOn = fn.Call<std::optional<bool>>(decoded);
          if (!passOn) throw script::ScriptError("the takeover of " + className + " returned no boolean");
          return *passOn;
        });
  });
}

}  // namespace ui
