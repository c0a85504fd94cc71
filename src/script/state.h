// The Lua state of the script layer: the libraries scripts may use (no io, debug, process,
// network or dynamic-library access; text chunks only), the file reader that `require` asks,
// search locations, native modules opened by their openers, and the named classes exposed as
// globals. References handed out (Ref) stay safe after the state closes: they read as empty.
#pragma once

#include <functional>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/convert.h"
#include "script/limits.h"
#include "script/ref.h"

namespace script {

// The source of script files for `require`. A reader that finds nothing may ask the state's own
// search (State::ReadFromSearchPaths).
class FileReader {
 public:
  virtual ~FileReader() = default;
  virtual std::optional<std::string> ReadFile(const std::string& name) = 0;
};

class State {
 public:
  State();
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  lua_State* L() const { return L_; }
  // The State that made L (any of its threads).
  static State* From(lua_State* L);
  static const std::shared_ptr<Anchor>& AnchorOf(lua_State* L);
  // The instruction and heap bounds of the state's calls.
  Limits& limits() { return limits_; }

  // The one reader `require` asks; null falls back to the search locations alone. Not owned.
  void SetReader(FileReader* reader) { reader_ = reader; }
  FileReader* reader() const { return reader_; }
  // "folder/?.lua" joins the search (and package.path).
  void AddSearchPath(const std::string& folder);
  // "folder/?.lua.txt" and "folder/?.lua.bytes" join the search (and package.path).
  void AddExtendedSearchPath(const std::string& folder);
  // How a search location's candidate file is read (default: the file system).
  using PathReader = std::function<std::optional<std::string>(const std::string& path)>;
  void SetPathReader(PathReader reader) { pathReader_ = std::move(reader); }
  // The search locations in order, the module name's dots as folder separators.
  std::optional<std::string> ReadFromSearchPaths(const std::string& name) const;
  const std::vector<std::string>& SearchPatterns() const { return patterns_; }

  // Runs a chunk; a syntax or run-time error is a ScriptError.
  void DoString(std::string_view code, std::string_view chunkName = "=chunk");
  // `require(name)` in a protected call; its result.
  Ref Require(std::string_view name);

  Table Globals() const;
  // Raw read of a global.
  Ref Global(std::string_view name) const;
  template <class V>
  void SetGlobal(std::string_view name, const V& value) {
    lua_rawgeti(L_, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushlstring(L_, name.data(), name.size());
    script::Push(L_, value);
    lua_rawset(L_, -3);
    lua_pop(L_, 1);
  }
  void SetGlobalFunction(const char* name, lua_CFunction fn);
  Table NewTable(int arraySize = 0, int hashSize = 0);

  // Runs `opener` in a protected call and stores its result as package.loaded[name].
  void OpenModule(const char* name, lua_CFunction opener);
  // Exposes every named class and enum as a global table.
  void BindClasses();
  // A full garbage collection.
  void Collect();

 private:
  void UpdatePackagePath();

  Limits limits_;  // the allocator's; outlives L_
  lua_State* L_ = nullptr;
  std::shared_ptr<Anchor> anchor_;
  FileReader* reader_ = nullptr;
  PathReader pathReader_;
  std::vector<std::string> patterns_;
};

}  // namespace script
