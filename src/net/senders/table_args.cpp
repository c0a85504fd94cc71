#include "net/senders/table_args.h"

#include <fmt/format.h>

#include <lua.hpp>

#include "net/senders/message_send.h"
#include "script/numbers.h"

namespace net {
namespace {

// The number on top of L's stack in the target width; the caller pops it.
int64_t TopNumber(lua_State* L, bool wide, std::string_view sender, std::string_view where) {
  if (lua_type(L, -1) != LUA_TNUMBER) {
    throw SendError(fmt::format("{}: {} is a {}, not a number", sender, where, luaL_typename(L, -1)));
  }
  if (wide) {
    if (lua_isinteger(L, -1)) return lua_tointeger(L, -1);
    return script::TruncToInt64(lua_tonumber(L, -1));
  }
  // Scripts hand over doubles: even an integer value is read as one and then truncated.
  return script::TruncToInt32(static_cast<double>(lua_tonumber(L, -1)));
}

struct Restore {
  lua_State* L;
  int top;
  ~Restore() { lua_settop(L, top); }
};

}  // namespace

bool HasTable(const script::Table& t) { return t.Valid() && t.Type() == LUA_TTABLE; }

void RequireTable(const script::Table& t, std::string_view sender, std::string_view arg) {
  if (!HasTable(t)) throw SendError(fmt::format("{}: the table argument '{}' is missing", sender, arg));
}

std::vector<int64_t> ReadNumbers(const script::Table& t, Reading reading, bool wide, std::string_view sender) {
  std::vector<int64_t> out;
  if (!HasTable(t)) return out;
  lua_State* L = t.state();
  Restore restore{L, lua_gettop(L)};
  if (!lua_checkstack(L, 3)) throw SendError(fmt::format("{}: script stack overflow", sender));
  t.Push(L);  // [table]
  if (reading == Reading::Sequence) {
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, -1));
    out.reserve(static_cast<size_t>(n));
    for (lua_Integer i = 1; i <= n; ++i) {
      lua_rawgeti(L, -1, i);  // [table, t[i]]
      out.push_back(TopNumber(L, wide, sender, fmt::format("element {}", i)));
      lua_pop(L, 1);  // [table]
    }
    return out;
  }
  lua_pushnil(L);  // [table, nil]: the first key
  while (lua_next(L, -2) != 0) {  // [table, key, value]
    out.push_back(TopNumber(L, wide, sender, "a value"));
    lua_pop(L, 1);  // [table, key]
  }
  return out;
}

std::vector<std::pair<int32_t, int32_t>> ReadPairs(const script::Table& t, std::string_view sender) {
  std::vector<std::pair<int32_t, int32_t>> out;
  if (!HasTable(t)) return out;
  lua_State* L = t.state();
  Restore restore{L, lua_gettop(L)};
  if (!lua_checkstack(L, 3)) throw SendError(fmt::format("{}: script stack overflow", sender));
  t.Push(L);  // [outer]
  const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, -1));
  for (lua_Integer i = 1; i <= n; ++i) {
    if (lua_rawgeti(L, -1, i) != LUA_TTABLE) {  // [outer, inner]
      throw SendError(fmt::format("{}: element {} is a {}, not a table", sender, i, luaL_typename(L, -1)));
    }
    lua_rawgeti(L, -1, 1);  // [outer, inner, inner[1]]
    const auto key = static_cast<int32_t>(TopNumber(L, false, sender, fmt::format("element {}[1]", i)));
    lua_rawgeti(L, -2, 2);  // [outer, inner, inner[1], inner[2]]
    const auto value = static_cast<int32_t>(TopNumber(L, false, sender, fmt::format("element {}[2]", i)));
    out.emplace_back(key, value);
    lua_pop(L, 3);  // [outer]
  }
  return out;
}

}  // namespace net
