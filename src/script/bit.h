// The `bit` module for scripts written for the bit-operations library: 32-bit operations on
// numbers (band, bor, bxor, bnot, lshift, rshift, arshift, rol, ror, bswap, tobit, tohex).
// Arguments are taken modulo 2^32 (fractions truncated); results are signed 32-bit numbers.
#pragma once

#include <cstdint>
#include <lua.hpp>

namespace script {

int luaopen_bit(lua_State* L);

// The module's normalisation of a Lua number to 32 bits.
uint32_t ToBit(lua_State* L, int idx);

}  // namespace script
