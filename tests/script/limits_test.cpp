// The instruction and heap bounds of script calls, on a real state.
#include "script/limits.h"

#include <gtest/gtest.h>

#include <string>

#include "script/class.h"
#include "script/state.h"

namespace {

using script::ScriptError;
using script::State;

class Limits : public ::testing::Test {
 protected:
  Limits() {
    script::Settings().instruction_limit = 2'000'000;
    script::Settings().memory_limit = size_t{32} << 20;
  }
  ~Limits() override { script::ResetSettings(); }

  // The error of running `code`, or "" when it ran through.
  std::string ErrorOf(const std::string& code) {
    try {
      s.DoString(code, "=probe");
    } catch (const ScriptError& e) {
      return e.what();
    }
    return {};
  }

  State s;
};

TEST_F(Limits, RunawayCallsEndWithAnErrorThatNamesTheBound) {
  struct Case {
    const char* code;
    const char* names;  // part of the error
  };
  const Case cases[] = {
      {"function spin() while true do end end spin()", "in function 'spin' (probe:1)"},
      {"while true do end", "in main chunk (probe:0)"},
      // Caught errors do not buy more time: every later instruction of the call fails too.
      {"local function f() while true do end end while true do pcall(f) end", "ran past its bound"},
      {"local t = {} while true do t[1] = select(2, xpcall(function() while true do end end, tostring)) end",
       "ran past its bound"},
      {"local co = coroutine.wrap(function() while true do end end) co()", "ran past its bound"},
      {"while true do coroutine.resume(coroutine.create(function() for i = 1, 1e9 do end end)) end",
       "ran past its bound"},
      // Pattern matching backtracks inside one native call, where no hook runs.
      {"string.find(string.rep('a', 40), string.rep('a-', 20) .. 'b')", "in string.find"},
      {"local s = ('x'):rep(3000) .. 'y' for i = 1, 1e9 do s:match('x*x*x*z') end", "ran past its bound"},
      {"string.gsub(string.rep('(', 5000), '%b()', '')  string.gsub(('a'):rep(30), '(a*)*b', '')",
       "in string.gsub"},
      {"for _ in string.gmatch(('a'):rep(40), ('a-'):rep(20) .. 'b') do end", "in string.gmatch"},
      {"string.find(('a'):rep(200000), ('a'):rep(100000) .. 'b', 1, true)", "in string.find"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.code);
    EXPECT_NE(error.find("script call ran past its bound of 2000000 instructions"), std::string::npos)
        << c.code << "\n" << error;
    EXPECT_NE(error.find(c.names), std::string::npos) << c.code << "\n" << error;
    // The state is usable at once: the next call has a bound of its own.
    EXPECT_EQ(ErrorOf("for i = 1, 100000 do end assert(('ab'):find('b') == 2)"), "") << c.code;
  }
  EXPECT_EQ(lua_gettop(s.L()), 0);
}

TEST_F(Limits, HeapGrowthPastTheBoundIsNotEnoughMemory) {
  for (const char* code : {"local t = {} for i = 1, 1e9 do t[i] = {} end",
                           "local s = string.rep('x', 64 << 20)",
                           "local t = {} for i = 1, 1e9 do t[i] = ('y'):rep(1000) .. i end"}) {
    const std::string error = ErrorOf(code);
    EXPECT_EQ(error, "not enough memory (scripts may hold 32 MB)") << code;
    s.Collect();
    EXPECT_LT(s.limits().heapBytes(), size_t{4} << 20) << code;  // the garbage went back
  }
  // Within the bound all is as usual, and a caught memory error leaves the call going.
  EXPECT_EQ(ErrorOf("local s = string.rep('x', 8 << 20) assert(#s == 8 << 20)"), "");
  EXPECT_EQ(ErrorOf("assert(not pcall(string.rep, 'x', 64 << 20)) x = 1"), "");
}

TEST_F(Limits, NestedCallsFromNativeCodeShareTheOuterBound) {
  s.DoString("function spin() while true do end end");
  script::Function spin = s.Global("spin").AsFunction();
  int reached = 0;
  script::SetGlobalFunction(s.L(), "native", [&] {
    ++reached;
    spin.Call();  // throws ScriptError out of the binding: a Lua error in the outer call
  });
  const std::string error = ErrorOf("native()");
  EXPECT_EQ(reached, 1);
  EXPECT_NE(error.find("in function 'spin'"), std::string::npos) << error;
}

}  // namespace
