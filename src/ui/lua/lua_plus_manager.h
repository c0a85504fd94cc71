// The single Lua state of the client and its script services: making script objects through the
// "plus" module's "plusNew", converting native data into tables, and the global functions through
// which scripts reach the client. Created on first use (after SPLASH), never closed.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "engine/single_instance.h"
#include "script/class.h"
#include "script/state.h"
#include "script/to_table.h"
#include "ui/lua/lua_plus_loader.h"
#include "ui/lua/table_views.h"

namespace ui {

class LuaPlusManager {
 public:
  static LuaPlusManager& Instance();
  static script::State& luaState() { return Instance().GetState(); }
  // Drops the manager and its state (tests only; the client keeps one for the whole run).
  static void ResetForTests();

  // Layers above this one (the window manager) add their script classes and global functions
  // here; each extension runs in every new state, before the classes are bound.
  static void AddExtension(std::function<void(LuaPlusManager&)> extension);

  ~LuaPlusManager();
  LuaPlusManager(const LuaPlusManager&) = delete;
  LuaPlusManager& operator=(const LuaPlusManager&) = delete;

  script::State& GetState() { return lua_; }
  LuaPlusLoader& loader() { return loader_; }
  // The configuration tables' script views (the tables' `luaTable`s live here).
  TableViews& tableViews() { return tableViews_; }

  // Loads and runs the script file once (`require`); a ScriptError when it fails.
  void Using(const std::string& fileName);
  // A new script object of the Lua class `luaClass` (a global table) made by "plusNew".
  script::Table New(const std::string& luaClass);
  script::Table CreateTable() { return lua_.NewTable(); }
  template <class T>
    requires(!std::derived_from<T, config::IBaseTable>)
  script::Table ToTable(const T& value) {
    return script::ToTable(lua_.L(), value);
  }
  // A configuration table's view: key -> row, kept until the table reads another file.
  script::Table ToTable(const config::IBaseTable& table) { return tableViews_.ToTable(table); }
  template <class Map>
  script::Table ToDict(const Map& map) {
    return script::ToDict(lua_.L(), map);
  }

  // The scripts' "onResponse" (empty when they define none), called by the script response's
  // handler with the response's code and text.
  const script::Function& onResponse() const { return onResponse_; }
  const script::Function& plusNew() const { return plusNew_; }

  // Adds a global function whose arguments the binding layer checks. Services that scripts reach
  // through a global register it here once they exist.
  template <class F>
  void RegisterGlobal(const char* name, F fn) {
    script::SetGlobalFunction(lua_.L(), name, std::move(fn));
  }

 private:
  friend class engine::SingleInstance<LuaPlusManager>;
  LuaPlusManager();
  static std::shared_ptr<LuaPlusManager> MakeInstance();
  void OpenLibraries();
  void AddSearchLocations();
  void RegisterGlobals();

  // Declaration order is construction order: the reader exists before the state.
  LuaPlusLoader loader_;
  script::State lua_;
  script::Function plusNew_;
  script::Function onResponse_;
  TableViews tableViews_{lua_};
};

}  // namespace ui
