/*
 * Turns script numbers into unsigned 32-bit words with ToBit, works on those, and hands the
 * outcome back through Result as a signed number, so 0xffffffff reaches the script as -1. Only
 * tohex differs, returning a string. luaopen_bit gathers the functions into one table.
 */
#include "script/bit.h"

#include <cmath>

namespace script {
namespace {

// Only plain C frames here: the luaL_check* calls may raise.

int Result(lua_State* L, uint32_t v) {
  lua_pushinteger(L, static_cast<int32_t>(v));  // two's complement, defined since C++20
  return 1;
}

int Tobit(lua_State* L) { return Result(L, ToBit(L, 1)); }
int Bnot(lua_State* L) { return Result(L, ~ToBit(L, 1)); }

template <uint32_t (*Op)(uint32_t, uint32_t)>
int Fold(lua_State* L) {
  uint32_t v = ToBit(L, 1);
  for (int i = 2, n = lua_gettop(L); i <= n; ++i) v = Op(v, ToBit(L, i));
  return Result(L, v);
}
uint32_t And(uint32_t a, uint32_t b) { return a & b; }
uint32_t Or(uint32_t a, uint32_t b) { return a | b; }
uint32_t Xor(uint32_t a, uint32_t b) { return a ^ b; }

int Lshift(lua_State* L) { return Result(L, ToBit(L, 1) << (ToBit(L, 2) & 31)); }
int Rshift(lua_State* L) { return Result(L, ToBit(L, 1) >> (ToBit(L, 2) & 31)); }
int Arshift(lua_State* L) {
  // The signed cast makes the shift copy the sign bit: arshift(-8, 1) gives -4, where rshift gives
  // 2147483644.
  return Result(L, static_cast<uint32_t>(static_cast<int32_t>(ToBit(L, 1)) >> (ToBit(L, 2) & 31)));
}
int Rol(lua_State* L) {
  uint32_t v = ToBit(L, 1), n = ToBit(L, 2) & 31;
  // A count of 0 is split off because shifting a 32-bit value by 32 is undefined.
  return Result(L, n ? (v << n) | (v >> (32 - n)) : v);
}
int Ror(lua_State* L) {
  uint32_t v = ToBit(L, 1), n = ToBit(L, 2) & 31;
  return Result(L, n ? (v >> n) | (v << (32 - n)) : v);
}
int Bswap(lua_State* L) {
  uint32_t v = ToBit(L, 1);
  return Result(L, (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24));
}

// tohex(x [, n]): n digits (default 8, at most 8); a negative n gives upper-case digits.
int Tohex(lua_State* L) {
  uint32_t v = ToBit(L, 1);
  lua_Integer n = luaL_optinteger(L, 2, 8);
  const char* digits = "0123456789abcdef";
  if (n < 0) {
    n = -n;
    digits = "0123456789ABCDEF";
  }
  if (n > 8) n = 8;
  char buf[8];
  // Filled from the last digit back, so a short n keeps the low digits: tohex(0x1234, 2) gives
  // "34".
  for (lua_Integer i = n - 1; i >= 0; --i) {
    buf[i] = digits[v & 15];
    v >>= 4;
  }
  lua_pushlstring(L, buf, static_cast<size_t>(n));
  return 1;
}

const luaL_Reg kFunctions[] = {{"tobit", Tobit},   {"bnot", Bnot},       {"band", Fold<And>},
                               {"bor", Fold<Or>},  {"bxor", Fold<Xor>},  {"lshift", Lshift},
                               {"rshift", Rshift}, {"arshift", Arshift}, {"rol", Rol},
                               {"ror", Ror},       {"bswap", Bswap},     {"tohex", Tohex},
                               {nullptr, nullptr}};

}  // namespace

uint32_t ToBit(lua_State* L, int idx) {
  // Integers bypass double, which cannot hold every 64-bit value exactly; the cast keeps the low
  // 32 bits.
  if (lua_isinteger(L, idx)) return static_cast<uint32_t>(lua_tointeger(L, idx));
  double d = luaL_checknumber(L, idx);
  // Infinity and NaN have no remainder to convert, so they count as 0.
  if (!std::isfinite(d)) return 0;
  double m = std::fmod(std::trunc(d), 4294967296.0);  // in (-2^32, 2^32)
  // -1.5 was truncated to -1 and becomes 4294967295 here, the same bits as integer -1.
  if (m < 0) m += 4294967296.0;
  return static_cast<uint32_t>(m);
}

int luaopen_bit(lua_State* L) {
  luaL_newlib(L, kFunctions);
  // lua_setglobal pops this copy, leaving the table as the return value.
  lua_pushvalue(L, -1);
  lua_setglobal(L, "bit");  // scripts written for the library use it without require
  return 1;
}

}  // namespace script
