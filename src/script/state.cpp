#include "script/state.h"

#include <fstream>
#include <initializer_list>
#include <sstream>

#include "engine/log.h"
#include "script/patterns.h"

namespace script {
namespace {

int Panic(lua_State* L) {
  const char* msg = lua_tostring(L, -1);
  engine::log::Error("unprotected Lua error: {}", msg ? msg : "(not a string)");
  return 0;  // Lua aborts after this
}

std::optional<std::string> ReadFileSystem(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Leaves the file's bytes (a Lua string) or a "no file" text on the stack; true when found.
bool FindModule(lua_State* L, State* state, const std::string& name) {
  FileReader* reader = state->reader();
  std::optional<std::string> bytes =
      reader ? reader->ReadFile(name) : state->ReadFromSearchPaths(name);
  if (!bytes) {
    lua_pushfstring(L, "\n\tno script file '%s'", name.c_str());
    return false;
  }
  lua_pushlstring(L, bytes->data(), bytes->size());
  return true;
}

// `load` for scripts: text chunks only (a crafted binary chunk can crash the interpreter).
// Upvalue 1: the base library's load.
int LoadText(lua_State* L) {
  int n = lua_gettop(L);
  if (n < 3) {
    lua_settop(L, 3);
    n = 3;
  }
  lua_pushliteral(L, "t");
  lua_replace(L, 3);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, n, LUA_MULTRET);
  return lua_gettop(L);
}

// Keeps only the named fields of the table on top.
void KeepFields(lua_State* L, std::initializer_list<const char*> keep) {
  lua_createtable(L, 0, static_cast<int>(keep.size()));
  for (const char* name : keep) {
    lua_getfield(L, -2, name);
    lua_setfield(L, -2, name);
  }
  lua_replace(L, -2);
}

// What scripts get: the base library without file loading, `require` over our searcher only,
// string (its pattern functions bounded), table, math, utf8, coroutine and the clock part of os.
// No io, debug, process, network or dynamic-library access: scripts come from patch files, and
// none of them needs more.
void OpenSandbox(lua_State* L) {
  static const luaL_Reg kLibs[] = {
      {LUA_GNAME, luaopen_base},         {LUA_LOADLIBNAME, luaopen_package},
      {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
      {LUA_STRLIBNAME, luaopen_string},  {LUA_MATHLIBNAME, luaopen_math},
      {LUA_UTF8LIBNAME, luaopen_utf8},   {LUA_OSLIBNAME, luaopen_os},
  };
  for (const luaL_Reg& lib : kLibs) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  OpenBoundedPatterns(L);
  for (const char* name : {"dofile", "loadfile"}) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
  lua_getglobal(L, "load");
  lua_pushcclosure(L, LoadText, 1);
  lua_setglobal(L, "load");

  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  lua_getglobal(L, LUA_OSLIBNAME);
  KeepFields(L, {"time", "clock", "date"});
  lua_pushvalue(L, -1);
  lua_setglobal(L, LUA_OSLIBNAME);
  lua_setfield(L, -2, LUA_OSLIBNAME);
  lua_pop(L, 1);

  lua_getglobal(L, LUA_LOADLIBNAME);
  for (const char* name : {"loadlib", "searchpath", "cpath"}) {
    lua_pushnil(L);
    lua_setfield(L, -2, name);
  }
  // The preload searcher stays in slot 1; slot 2 becomes ours (UpdatePackagePath); the native
  // library searchers go.
  lua_getfield(L, -1, "searchers");
  for (lua_Integer i = luaL_len(L, -1); i > 2; --i) {
    lua_pushnil(L);
    lua_rawseti(L, -2, i);
  }
  lua_pop(L, 2);
}

// package.searchers entry in place of Lua's file searcher.
int Searcher(lua_State* L) {
  if (lua_type(L, 1) != LUA_TSTRING) return luaL_error(L, "module name must be a string");
  bool found = false;
  Guard(L, [&] {
    found = FindModule(L, State::From(L), lua_tostring(L, 1));
    return 0;
  });
  if (!found) return 1;
  size_t n = 0;
  const char* bytes = lua_tolstring(L, -1, &n);
  lua_pushfstring(L, "@%s", lua_tostring(L, 1));
  if (luaL_loadbufferx(L, bytes, n, lua_tostring(L, -1), "t") != LUA_OK) {
    return luaL_error(L, "error loading module '%s':\n\t%s", lua_tostring(L, 1),
                      lua_tostring(L, -1));
  }
  lua_pushvalue(L, 1);
  return 2;
}

}  // namespace

State::State() : anchor_(std::make_shared<Anchor>()), pathReader_(ReadFileSystem) {
  L_ = lua_newstate(Limits::Allocate, &limits_);
  if (!L_) throw ScriptError("cannot create a Lua state");
  Limits::InstallHook(L_);
  anchor_->L = L_;
  *static_cast<State**>(lua_getextraspace(L_)) = this;
  lua_atpanic(L_, Panic);
  OpenSandbox(L_);

  // Scripts come from our reader and our search locations only.
  lua_getglobal(L_, "package");
  lua_pushliteral(L_, "");
  lua_setfield(L_, -2, "path");
  lua_pop(L_, 1);
  UpdatePackagePath();
}

State::~State() {
  anchor_->L = nullptr;
  lua_close(L_);
}

State* State::From(lua_State* L) { return *static_cast<State**>(lua_getextraspace(L)); }

const std::shared_ptr<Anchor>& State::AnchorOf(lua_State* L) { return From(L)->anchor_; }

void State::AddSearchPath(const std::string& folder) {
  patterns_.push_back(folder + "/?.lua");
  UpdatePackagePath();
}

void State::AddExtendedSearchPath(const std::string& folder) {
  patterns_.push_back(folder + "/?.lua.txt");
  patterns_.push_back(folder + "/?.lua.bytes");
  UpdatePackagePath();
}

void State::UpdatePackagePath() {
  std::string path;
  for (const std::string& p : patterns_) {
    if (!path.empty()) path += ';';
    path += p;
  }
  lua_getglobal(L_, "package");
  lua_pushlstring(L_, path.data(), path.size());
  lua_setfield(L_, -2, "path");
  // Our searcher replaces Lua's file searcher (slot 2).
  lua_getfield(L_, -1, "searchers");
  lua_pushcfunction(L_, Searcher);
  lua_rawseti(L_, -2, 2);
  lua_pop(L_, 2);
}

std::optional<std::string> State::ReadFromSearchPaths(const std::string& name) const {
  std::string file = name;
  for (char& c : file) {
    if (c == '.') c = '/';
  }
  for (const std::string& pattern : patterns_) {
    std::string path = pattern;
    for (size_t at = path.find('?'); at != std::string::npos;
         at = path.find('?', at + file.size())) {
      path.replace(at, 1, file);
    }
    if (auto bytes = pathReader_(path)) return bytes;
  }
  return std::nullopt;
}

void State::DoString(std::string_view code, std::string_view chunkName) {
  detail::StackRestore restore{L_, lua_gettop(L_)};
  lua_pushcfunction(L_, detail::MessageHandler);
  std::string chunk(chunkName);
  int status = luaL_loadbufferx(L_, code.data(), code.size(), chunk.c_str(), "t");
  if (status == LUA_OK) status = ProtectedCall(L_, 0, 0, -2);
  if (status != LUA_OK) detail::ThrowCallError(L_, status);
}

Ref State::Require(std::string_view name) {
  detail::StackRestore restore{L_, lua_gettop(L_)};
  lua_pushcfunction(L_, detail::MessageHandler);
  lua_getglobal(L_, "require");
  lua_pushlstring(L_, name.data(), name.size());
  int status = ProtectedCall(L_, 1, 1, -3);
  if (status != LUA_OK) detail::ThrowCallError(L_, status);
  return Ref(L_, -1);
}

Table State::Globals() const {
  lua_rawgeti(L_, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  return Table(Ref::Pop(L_));
}

Ref State::Global(std::string_view name) const {
  lua_rawgeti(L_, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushlstring(L_, name.data(), name.size());
  lua_rawget(L_, -2);
  Ref r = Ref::Pop(L_);
  lua_pop(L_, 1);
  return r;
}

void State::SetGlobalFunction(const char* name, lua_CFunction fn) {
  lua_pushcfunction(L_, fn);
  lua_setglobal(L_, name);
}

Table State::NewTable(int arraySize, int hashSize) {
  lua_createtable(L_, arraySize, hashSize);
  return Table(Ref::Pop(L_));
}

void State::OpenModule(const char* name, lua_CFunction opener) {
  detail::StackRestore restore{L_, lua_gettop(L_)};
  lua_pushcfunction(L_, detail::MessageHandler);
  lua_pushcfunction(L_, opener);
  lua_pushstring(L_, name);
  int status = ProtectedCall(L_, 1, 1, -3);
  if (status != LUA_OK) detail::ThrowCallError(L_, status);
  if (lua_isnil(L_, -1)) {
    lua_pop(L_, 1);
    lua_pushboolean(L_, 1);
  }
  luaL_getsubtable(L_, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  lua_pushvalue(L_, -2);
  lua_setfield(L_, -2, name);
}

void State::BindClasses() { ExposeAll(L_); }

void State::Collect() { lua_gc(L_, LUA_GCCOLLECT); }

}  // namespace script
