/*
 * Backs the templates of convert.h with the non-template work: reading list objects through their
 * class hooks, reading text, and turning failed protected calls into C++ exceptions. On the error
 * path, MessageHandler appends a traceback while the failing stack still exists, and
 * ThrowCallError later splits that text back into message and trace. A value that does not suit
 * raises TypeError, a failed call ScriptError.
 */
#include "script/convert.h"

namespace script {

void ThrowBadArg(lua_State* L, int idx, std::string_view expected) {
  throw TypeError(
      fmt::format("bad argument #{} ({} expected, got {})", idx, expected, TypeName(L, idx)));
}

// Both hooks are required: a Dictionary sets dynamicGet but no length, so it does not count as a
// list.
bool IsListObject(lua_State* L, int idx) {
  Box* b = ToBox(L, idx);
  return b && b->cls()->length && b->cls()->dynamicGet;
}

int64_t ListObjectCount(lua_State* L, int idx) {
  Box* b = ToBox(L, idx);
  void* self = b ? b->Raw() : nullptr;
  if (!self) throw TypeError("a list that is gone");
  return b->cls()->length(self);
}

void PushListObjectElement(lua_State* L, int idx, int64_t i) {
  // Pushing the key below would shift a relative index: -1 would then name the key.
  idx = lua_absindex(L, idx);
  Box* b = ToBox(L, idx);
  void* self = b ? b->Raw() : nullptr;
  if (!self) throw TypeError("a list that is gone");
  lua_pushinteger(L, static_cast<lua_Integer>(i));
  const int key = lua_gettop(L);
  if (!b->cls()->dynamicGet(L, *b, self, key)) lua_pushnil(L);
  lua_remove(L, key);
}

std::string Convert<std::string>::Get(lua_State* L, int idx) {
  switch (lua_type(L, idx)) {
    case LUA_TSTRING: {
      size_t n = 0;
      const char* s = lua_tolstring(L, idx, &n);
      return std::string(s, n);
    }
    case LUA_TNUMBER:
      // Not lua_tolstring: it would turn the number on the stack itself into a string.
      if (lua_isinteger(L, idx)) return std::to_string(lua_tointeger(L, idx));
      // Whole floats lose their fraction here: 2.0 reads as "2".
      return fmt::format("{:.14g}", lua_tonumber(L, idx));
    default:
      ThrowBadArg(L, idx, "string");
  }
}

namespace detail {

int MessageHandler(lua_State* L) {
  const char* msg = lua_tostring(L, 1);
  if (!msg) {
    if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
      msg = lua_tostring(L, -1);
    } else {
      msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
  }
  luaL_traceback(L, L, msg, 1);
  return 1;
}

void ThrowCallError(lua_State* L, int status) {
  std::string text;
  if (const char* s = lua_tostring(L, -1)) text = s;
  lua_pop(L, 1);
  if (status == LUA_ERRMEM && text.empty()) text = "not enough memory";
  constexpr std::string_view kTrace = "\nstack traceback:";
  // For "boom\nstack traceback:..." cut is 4: the message is "boom" and the trace starts at 5,
  // past the newline.
  size_t cut = text.find(kTrace);
  if (cut == std::string::npos) throw ScriptError(text);
  throw ScriptError(text.substr(0, cut), text.substr(cut + 1));
}

void ThrowBadResult(const TypeError& e) {
  throw ScriptError(fmt::format("bad result: {}", e.what()));
}

void ThrowUnusable(const Ref& r, std::string_view what) {
  if (!r.state())
    throw ScriptError(fmt::format("{} through an empty reference or a closed state", what));
  throw ScriptError(fmt::format("{} through an empty reference", what));
}

// Runs under ProtectedCall because lua_gettable may enter an __index metamethod that raises an
// error.
int ProtectedGet(lua_State* L) {
  lua_gettable(L, 1);
  return 1;
}

int ProtectedSet(lua_State* L) {
  lua_settable(L, 1);
  return 0;
}

}  // namespace detail
}  // namespace script
