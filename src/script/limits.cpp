#include "script/limits.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "script/state.h"

namespace script {
namespace {

// Instructions between two runs of the hook: small enough to stop a loop promptly, large enough
// that the hook costs little.
constexpr int kHookEvery = 1000;

// The name under which the function on top is reachable from the globals ("spin", or
// "window.update" for a method of a global class table); the function stays on top.
std::string GlobalName(lua_State* L) {
  std::string found;
  lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);          // f, _G
  lua_pushnil(L);                                               // f, _G, nil
  while (found.empty() && lua_next(L, -2)) {                    // f, _G, key, value
    if (lua_type(L, -2) == LUA_TSTRING) {
      if (lua_rawequal(L, -1, -4)) {
        found = lua_tostring(L, -2);
      } else if (lua_type(L, -1) == LUA_TTABLE && !lua_rawequal(L, -1, -3)) {  // not _G._G
        lua_pushnil(L);                                         // ..., key, table, nil
        while (lua_next(L, -2)) {                               // ..., key, table, k, v
          if (lua_type(L, -2) == LUA_TSTRING && lua_rawequal(L, -1, -6)) {
            found = std::string(lua_tostring(L, -4)) + "." + lua_tostring(L, -2);
            lua_pop(L, 2);                                      // ..., key, table
            break;
          }
          lua_pop(L, 1);                                        // ..., key, table, k
        }
      }
    }
    lua_pop(L, 1);                                              // f, _G, key
  }
  lua_settop(L, lua_gettop(L) - (found.empty() ? 1 : 2));       // f
  return found;
}

std::string Describe(lua_State* L, lua_Debug* ar) {
  if (lua_getinfo(L, "nSf", ar) == 0) return "a script function";  // f
  std::string name = ar->name ? ar->name : "";
  // Called from native code, a function has no name at its call: look for it among the globals.
  if (name.empty()) name = GlobalName(L);
  lua_pop(L, 1);  // (as on entry)
  std::string out;
  if (!name.empty()) {
    out = "function '" + name + "'";
  } else if (ar->what && std::string_view(ar->what) == "main") {
    out = "main chunk";
  } else {
    out = "function";
  }
  return out + " (" + ar->short_src + ":" + std::to_string(ar->linedefined) + ")";
}

}  // namespace

ScriptSettings& Settings() {
  static ScriptSettings settings;
  return settings;
}

void ResetSettings() { Settings() = ScriptSettings{}; }

void* Limits::Allocate(void* ud, void* ptr, size_t osize, size_t nsize) {
  auto* self = static_cast<Limits*>(ud);
  const size_t old = ptr ? osize : 0;  // without a block, osize tells the kind of object
  if (nsize == 0) {
    std::free(ptr);
    self->heap_ -= old;
    return nullptr;
  }
  // Lua counts on shrinking never failing; only growth is bounded.
  if (nsize > old && self->depth_ > 0 && self->native_ == 0 &&
      self->heap_ - old + nsize > Settings().memory_limit) {
    self->refused_ = true;
    return nullptr;
  }
  void* out = std::realloc(ptr, nsize);
  if (out) self->heap_ = self->heap_ - old + nsize;
  return out;
}

void Limits::InstallHook(lua_State* L) { lua_sethook(L, Hook, LUA_MASKCOUNT, kHookEvery); }

void Limits::Enter(lua_State* L) {
  if (depth_++ > 0) return;
  used_ = 0;
  native_ = 0;
  refused_ = false;
  // The thread that ran past the bound last time is back to its normal pace.
  if (lua_gethookcount(L) != kHookEvery) InstallHook(L);
}

void Limits::Hook(lua_State* L, lua_Debug* ar) {
  State* state = State::From(L);
  if (!state) return;
  Limits& self = state->limits();
  const int64_t limit = Settings().instruction_limit;
  const bool spent = self.used_ >= limit;
  if (!spent) {
    self.used_ += lua_gethookcount(L);
    if (self.used_ < limit) {
      if (lua_gethookcount(L) != kHookEvery) InstallHook(L);  // a thread left at the fast pace
      return;
    }
  }
  {
    const std::string where = Describe(L, ar);
    PushStop(L, where.c_str());
  }
  lua_error(L);  // no C++ object is alive across the long jump
}

void Limits::Charge(lua_State* L, int64_t n, const char* what) {
  if (depth_ == 0) return;
  used_ += n;
  if (used_ < Settings().instruction_limit) return;
  PushStop(L, what);
  lua_error(L);
}

void Limits::PushStop(lua_State* L, const char* where) {
  // Until the next call begins, every instruction of this thread fails.
  lua_sethook(L, Hook, LUA_MASKCOUNT, 1);
  lua_pushfstring(L, "script call ran past its bound of %I instructions in %s",
                  static_cast<lua_Integer>(Settings().instruction_limit), where);
}

int ProtectedCall(lua_State* L, int nargs, int nresults, int msgh) {
  State* state = State::From(L);
  if (!state) return lua_pcall(L, nargs, nresults, msgh);
  Limits& limits = state->limits();
  limits.Enter(L);
  // Scripts called from a native binding are bounded again; the binding is not, once back.
  const int native = std::exchange(limits.native_, 0);
  const int status = lua_pcall(L, nargs, nresults, msgh);
  limits.native_ = native;
  limits.Leave();
  if (status == LUA_ERRMEM && limits.refusedMemory()) {
    lua_pop(L, 1);
    lua_pushfstring(L, "not enough memory (scripts may hold %I MB)",
                    static_cast<lua_Integer>(Settings().memory_limit >> 20));
  }
  return status;
}

void EnterNative(lua_State* L) {
  if (State* state = State::From(L)) state->limits().EnterNativeCode();
}

void LeaveNative(lua_State* L) {
  if (State* state = State::From(L)) state->limits().LeaveNativeCode();
}

}  // namespace script
