/*
 * Covers the handle that pairs a Lua function, found by name, with the object it is called on.
 * Each call passes the object first and then the arguments, converted from C++ values or given as
 * script references. Missing functions are harmless, whereas errors inside a function or a result
 * of the wrong type come back as ScriptError.
 */
#include "ui/lua/lua_plus_delegate.h"

#include "lua_fixture.h"
#include "ui/lua/lua_plus_behaviour.h"

namespace ui {
namespace {

class LuaPlusDelegateTest : public testing::LuaFixture {
 protected:
  // The base SetUp must run first, since it creates the engine; the class has to be loaded before
  // an object of it can be made.
  void SetUp() override {
    LuaFixture::SetUp();
    lua().Using("test");
    object = lua().New("test");
  }
  script::Table object;
};

TEST_F(LuaPlusDelegateTest, CallsPassTheObjectFirst) {
  LuaPlusDelegate add("add", object);
  EXPECT_EQ(add.Invoke<int>(40, 2), 42);
  // 2^40 + 1 does not fit in 32 bits, so a narrowing conversion on either way would show.
  EXPECT_EQ(add.Invoke<int64_t>(int64_t{1} << 40, int64_t{1}), (int64_t{1} << 40) + 1);
  Run("function test:keep(...) test.kept = table.pack(self, ...) end");
  LuaPlusDelegate keep("keep", object);
  keep.Call(true, std::string("s"), 3, false, std::string("x"));
  // The object plus five arguments make 6. In Lua, "and" yields its second operand, so this also
  // checks that the first argument is the object itself.
  EXPECT_EQ(Eval("test.kept[1] == test.last and test.kept.n"), "6");
  EXPECT_EQ(Eval("test.kept[3]"), "s");
  lua_State* L = lua().GetState().L();
  script::Push(L, 9);
  script::Ref nine = script::Ref::Pop(L);
  // An empty reference is passed as nil and still counts: object, 9 and nil make 3.
  EXPECT_TRUE(keep.Call(std::vector<script::Ref>{nine, script::Ref()}));
  EXPECT_EQ(Eval("test.kept.n .. ' ' .. test.kept[2]"), "3 9");
}

TEST_F(LuaPlusDelegateTest, MissingFunctionsDoNothing) {
  LuaPlusDelegate none("nothing", object);
  EXPECT_FALSE(none.HasFunction());
  EXPECT_FALSE(none.Call(std::vector<script::Ref>{}));
  none.Call(5);
  none.Call();
  // Without a function the result is the type's default value, here 0.
  EXPECT_EQ(none.Invoke<int>(1, 2), 0);
  EXPECT_FALSE(none.Invoke<script::Table>().Valid());
  LuaPlusDelegate empty;
  empty.Call(1);
  EXPECT_FALSE(empty.Call(std::vector<script::Ref>{}));
}

TEST_F(LuaPlusDelegateTest, AHandleKeepsTheFunctionItFound) {
  LuaPlusDelegate add("add", object);
  object.Set("add", lua().GetState().Global("print"));
  Run("function test:add(a, b) return a * b end");
  // Both the object's field and the class function were replaced, yet the handle still adds: 3 + 4
  // = 7, not 12.
  EXPECT_EQ(add.Invoke<int>(3, 4), 7);
  EXPECT_EQ(LuaPlusDelegate("add", object).HasFunction(), true);
}

TEST_F(LuaPlusDelegateTest, ErrorsInsideComeBackAsScriptErrors) {
  LuaPlusDelegate fail("fail", object);
  try {
    fail.Call(std::string("inside"));
    FAIL();
  } catch (const script::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("inside"), std::string::npos);
  }
  // A result of the wrong type is an error too, never a crash.
  Run("function test:word() return 'w' end");
  EXPECT_THROW(LuaPlusDelegate("word", object).Invoke<int>(), script::ScriptError);
}

}  // namespace
}  // namespace ui
