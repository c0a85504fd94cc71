/*
 * Runs script expressions through one state, turns each result into text with tostring and
 * compares it with the expected string.
 */
#include "script/bit.h"

#include <gtest/gtest.h>

#include "script/state.h"

namespace {

TEST(Bit, Operations) {
  script::State s;
  s.OpenModule("bit", script::luaopen_bit);
  struct Case {
    const char* expr;
    const char* expected;
  };
  // Numbers come back as signed 32-bit integers: ror(3, 1) moves the low bit to the top, giving
  // 0x80000001, which prints as -2147483647.
  for (const Case& c : {
           // 0xff & 0x0f leaves 0x0f, and & 0x3c then leaves 0x0c, so all three arguments take
           // part.
           Case{"bit.band(0xff, 0x0f, 0x3c)", "12"},
           Case{"bit.bor(1, 2, 4)", "7"},
           Case{"bit.bxor(0xff, 0x0f)", "240"},
           Case{"bit.bnot(0)", "-1"},
           Case{"bit.lshift(1, 31)", "-2147483648"},
           Case{"bit.lshift(1, 33)", "2"},  // shift counts are taken modulo 32
           Case{"bit.rshift(-1, 28)", "15"},
           Case{"bit.arshift(-256, 4)", "-16"},
           Case{"bit.rol(0x80000001, 1)", "3"},
           Case{"bit.ror(3, 1)", "-2147483647"},
           Case{"bit.bswap(0x12345678)", "2018915346"},
           Case{"bit.tobit(0xffffffff)", "-1"},
           Case{"bit.tobit(2^32 + 5)", "5"},
           Case{"bit.tobit(-2.9)", "-2"},
           Case{"bit.tobit(1/0)", "0"},
           Case{"bit.tohex(255)", "000000ff"},
           Case{"bit.tohex(-1, -4)", "FFFF"},
           Case{"bit.tohex(0x1234, 2)", "34"},
           Case{"require('bit') == bit", "true"},
       }) {
    s.DoString(std::string("r = tostring(") + c.expr + ")");
    EXPECT_EQ(s.Globals().Get<std::string>("r"), c.expected) << c.expr;
  }
  // A string that holds no number raises an error instead of counting as zero.
  EXPECT_THROW(s.DoString("bit.band('x')"), script::ScriptError);
}

}  // namespace
