/*
 * Exercises the script state from native code: loading modules, running chunks, calling functions
 * in both directions, holding references and limiting what scripts can reach. Each test builds a
 * fresh `State`, defines Lua globals with `DoString` and then works on them through handles such
 * as `Table` and `Function`. Failures are expected as `ScriptError`, and several tests end by
 * checking that the Lua stack is empty again.
 */
#include "script/state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "script/class.h"

namespace {

using script::ScriptError;
using script::State;

// Serves modules from memory. Names are logged before the lookup, so misses count as well, and an
// empty optional means there is no such module.
struct MapReader : script::FileReader {
  std::map<std::string, std::string> files;
  std::vector<std::string> asked;
  std::optional<std::string> ReadFile(const std::string& name) override {
    asked.push_back(name);
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
};

TEST(State, RequireAsksTheReaderOnceAndCachesTheModule) {
  State s;
  MapReader reader;
  reader.files["m"] = "count = (count or 0) + 1; return { v = 7 }";
  s.SetReader(&reader);
  // The first call runs the module and sets `count` to 1; the second must return the cached table.
  // Running it again would make `count` 2 and put a second "m" in `asked`.
  s.Require("m");
  script::Table m = s.Require("m").AsTable();
  EXPECT_EQ(m.Get<int>("v"), 7);
  s.DoString("assert(count == 1)");
  EXPECT_EQ(reader.asked, std::vector<std::string>{"m"});
}

TEST(State, SearchLocationsUseTheirPatternsWithoutAReader) {
  auto dir = std::filesystem::temp_directory_path() / "script_state_search";
  std::filesystem::create_directories(dir / "plain" / "ui");
  std::filesystem::create_directories(dir / "ext");
  // Each stream is a temporary that closes at the end of its statement, so the file is complete
  // before any `require` looks for it.
  std::ofstream(dir / "plain" / "ui" / "a.lua") << "return 'plain'";
  std::ofstream(dir / "ext" / "b.lua.txt") << "return 'txt'";
  std::ofstream(dir / "ext" / "c.lua.bytes") << "return 'bytes'";
  State s;
  s.AddSearchPath((dir / "plain").string());
  s.AddExtendedSearchPath((dir / "ext").string());
  // The dot in the module name becomes a directory separator: `ui.a` is found as ui/a.lua.
  s.DoString("assert(require('ui.a') == 'plain')");
  s.DoString("assert(require('b') == 'txt'); assert(require('c') == 'bytes')");
  s.DoString("assert(package.path:find('ext/?.lua.txt', 1, true))");
  // The extended location does not serve plain ".lua" files.
  std::ofstream(dir / "ext" / "d.lua") << "return 1";
  try {
    s.Require("d");
    FAIL() << "expected a missing module";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("module 'd' not found"), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(dir);
}

TEST(State, ErrorsComeBackToTheNativeCaller) {
  State s;
  try {
    // The leading '=' tells Lua to use the rest as the chunk name unchanged, hence "probe:1" in
    // the message.
    s.DoString("local x = nil; return x.field", "=probe");
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("probe:1"), std::string::npos) << e.what();
    EXPECT_NE(e.traceback().find("stack traceback"), std::string::npos);
  }
  EXPECT_THROW(s.DoString("this is not lua"), ScriptError);
  MapReader reader;
  // This module is found but does not compile, which has to surface as an error too.
  reader.files["broken"] = "return {";
  s.SetReader(&reader);
  EXPECT_THROW(s.Require("broken"), ScriptError);
  EXPECT_EQ(lua_gettop(s.L()), 0);  // nothing left behind on the stack
}

TEST(State, FunctionCallsResultsAndErrors) {
  State s;
  s.DoString(R"(
    function add(a, b) return a + b end
    function fail(msg) error(msg) end
    function name() return 'x' end
  )");
  script::Function add = s.Global("add").AsFunction();
  EXPECT_EQ(add.Call<int64_t>(2, 40), 42);
  EXPECT_DOUBLE_EQ(add.Call<double>(0.5, 0.25), 0.75);
  try {
    s.Global("fail").AsFunction().Call(std::string("boom"));
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("boom"), std::string::npos);
  }
  // A result of the wrong type is an error of that call, not a silent default.
  EXPECT_THROW(s.Global("name").AsFunction().Call<bool>(), ScriptError);
  // A default-constructed function refers to nothing, and calling it must throw like any other
  // failed call.
  EXPECT_THROW(script::Function().Call(), ScriptError);
  EXPECT_EQ(lua_gettop(s.L()), 0);
}

// A native function that calls back into Lua has values of its own on the stack: the call's
// handler is found relative to the top, the trace comes back and the native frame is left as is.
TEST(State, CallsFromInsideANativeFunction) {
  State s;
  s.DoString(R"(
    function twice(x) if x == 0 then error('zero') end return x * 2 end
    function spread(...) error('spread ' .. select('#', ...)) end
  )");
  script::Function twice = s.Global("twice").AsFunction();
  script::Function spread = s.Global("spread").AsFunction();
  std::vector<std::string> traces;
  script::SetGlobalFunction(s.L(), "outer", [&](int32_t x, std::string pad) -> int64_t {
    // The height is taken with the native function's own values on the stack. All three calls
    // below, two of them failing, must bring it back to this level.
    const int top = lua_gettop(s.L());
    int64_t r = twice.Call<int64_t>(x);
    // The first pass makes `twice` raise 'zero'. The second spreads two values and adds `pad`; the
    // empty `Ref` still takes a place, so the script counts 3.
    for (int i = 0; i < 2; ++i) {
      try {
        if (i == 0)
          twice.Call<int64_t>(0);
        else
          spread.CallSpread({s.Global("twice"), script::Ref()}, pad);
      } catch (const ScriptError& e) {
        traces.push_back(std::string(e.what()) + " | " + e.traceback());
      }
    }
    EXPECT_EQ(lua_gettop(s.L()), top);
    EXPECT_EQ(pad, "pad");
    return r;
  });
  s.DoString("assert(outer(21, 'pad') == 42)");
  // Fatal, because the checks below index both entries.
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_NE(traces[0].find("zero |"), std::string::npos) << traces[0];
  EXPECT_NE(traces[0].find("in function 'twice'"), std::string::npos) << traces[0];
  EXPECT_NE(traces[1].find("spread 3 |"), std::string::npos) << traces[1];
  EXPECT_NE(traces[1].find("stack traceback"), std::string::npos) << traces[1];
  EXPECT_EQ(lua_gettop(s.L()), 0);
}

// Covers both ends of a reference's life: dropped references let the collector free their tables,
// and one that outlives its state turns invalid instead of dangling.
TEST(State, ReferencesAreReleasedAndOutliveTheirState) {
  script::Ref kept;
  {
    State s;
    int before = lua_gc(s.L(), LUA_GCCOUNT, 0);
    {
      std::vector<script::Table> many;
      // The tables have room for 100,000 entries in all, far more than the 64 KB of slack allowed
      // below, so references that were not released would show.
      for (int i = 0; i < 1000; ++i) many.push_back(s.NewTable(100, 0));
      script::Table copy = many.front();
      EXPECT_TRUE(copy == many.front());
    }
    s.Collect();
    EXPECT_LT(lua_gc(s.L(), LUA_GCCOUNT, 0), before + 64);  // KB: the tables are gone
    kept = s.NewTable();
    EXPECT_TRUE(kept.Valid());
  }
  EXPECT_FALSE(kept.Valid());
  EXPECT_THROW(kept.AsFunction().Call(), ScriptError);
  // Releasing must also work when the state is already gone.
  kept.Reset();
}

TEST(State, MetamethodErrorsInReadsAreScriptErrors) {
  State s;
  s.DoString(R"(t = setmetatable({}, { __index = function() error('no reads') end,
                                        __newindex = function() error('no writes') end }))");
  script::Table t = s.Global("t").AsTable();
  EXPECT_THROW(t.Read("x"), ScriptError);
  EXPECT_THROW(t.Set("x", 1), ScriptError);
  // The raw write skips `__newindex`. With the key present, `__index` is no longer consulted, so
  // the read below gives 1.
  t.RawSet("x", 1);
  EXPECT_EQ(t.Get<int>("x"), 1);
}

TEST(State, ScriptsGetNoProcessFileDebugOrLibraryAccess) {
  State s;
  // `package.loaded` is checked besides the globals, because `require` would hand out any library
  // still listed there. A stock interpreter has four searchers; two are expected here.
  s.DoString(R"(
    for _, name in ipairs({'io', 'debug', 'dofile', 'loadfile'}) do
      assert(_G[name] == nil, name)
    end
    for _, name in ipairs({'execute', 'exit', 'getenv', 'remove', 'rename', 'tmpname', 'setlocale'}) do
      assert(os[name] == nil, 'os.' .. name)
    end
    for _, name in ipairs({'loadlib', 'searchpath', 'cpath'}) do
      assert(package[name] == nil, 'package.' .. name)
    end
    assert(#package.searchers == 2)
    assert(package.loaded.io == nil and package.loaded.debug == nil)
    assert(package.loaded.os.execute == nil)
    -- What the game's scripts use is there.
    assert(type(os.time()) == 'number' and type(os.clock()) == 'number')
    assert(os.date('!%Y', 0) == '1970')
    assert(string.format('%d', 3) == '3' and table.concat({1, 2}) == '12')
    assert(math.floor(2.5) == 2 and utf8.char(72) == 'H')
    assert(coroutine.wrap(function() coroutine.yield(1) end)() == 1)
    assert(load('return 4')() == 4)
    assert(load('return ...', 'c', 'bt', {})(5) == 5)
    assert(load('return x', 'c', 't', {x = 6})() == 6)
  )");
  // Binary chunks are refused, from `load` and from the state's own loaders alike.
  s.DoString("dumped = string.dump(function() return 1 end)");
  // `load` reports the refusal as nil and a message, while `DoString` throws for the same bytes.
  s.DoString("local f, err = load(dumped); assert(f == nil and err:find('binary'))");
  std::string bytes = s.Globals().Get<std::string>("dumped");
  EXPECT_THROW(s.DoString(bytes), ScriptError);
}

}  // namespace
