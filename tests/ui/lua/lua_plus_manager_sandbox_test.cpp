// Hostile scripts in the client's own Lua state: scripts arrive in patches, so none of them may
// reach the network, the files or the process, crash the binding layer, or hold the frame loop.
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "lua_fixture.h"
#include "script/limits.h"
#include "ui/lua/lua_plus_behaviour.h"

namespace ui {
namespace {

class SandboxTest : public testing::LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    script::Settings().instruction_limit = 5'000'000;
    script::Settings().memory_limit = size_t{64} << 20;
  }
  void TearDown() override {
    script::ResetSettings();
    LuaFixture::TearDown();
  }
  // The error of running `code`, or "" when it ran through.
  std::string ErrorOf(const std::string& code) {
    try {
      Run(code);
    } catch (const script::ScriptError& e) {
      return e.what();
    }
    return {};
  }
};

TEST_F(SandboxTest, HostileScriptsFailAndTheStateGoesOn) {
  struct Case {
    const char* code;
    const char* error;  // part of the error; "" when the script runs through its own checks
  };
  const Case cases[] = {
      // No network: the connection stays native.
      {"require('socket')", "module 'socket' not found"},
      {"require('socket.core')", "module 'socket.core' not found"},
      {"assert(package.loaded['socket.core'] == nil and socket == nil)", ""},
      // No files, process or loader of native code.
      {"io.open('/etc/passwd')", "global 'io'"},
      {"os.execute('true')", "field 'execute'"},
      {"package.loadlib('libc.so.6', 'system')", "field 'loadlib'"},
      {"debug.getregistry()", "global 'debug'"},
      {"load(string.dump(function() end))()", "attempt to call a nil value"},
      // The binding layer's metatables are out of reach.
      {"assert(getmetatable(Vector3(1, 2, 3)) == false and getmetatable(Vector3) == false)", ""},
      {"setmetatable(Vector3, {})", "cannot change a protected metatable"},
      {"local v = Vector3(1, 2, 3); getmetatable(v).__index = nil", "attempt to index a boolean value"},
      // Runaway scripts end with an error that says why.
      {"while true do end", "script call ran past its bound of 5000000 instructions"},
      {"string.find(('a'):rep(50), ('a-'):rep(25) .. 'b')", "ran past its bound of 5000000 instructions in string.find"},
      {"local t = {} for i = 1, 1e9 do t[i] = ('x'):rep(100) .. i end", "not enough memory (scripts may hold 64 MB)"},
      {"local s = ('x'):rep(1 << 30)", "not enough memory"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.code);
    if (*c.error == '\0')
      EXPECT_EQ(error, "") << c.code;
    else
      EXPECT_NE(error.find(c.error), std::string::npos) << c.code << "\n" << error;
    EXPECT_EQ(Eval("1 + 1"), "2") << c.code;
  }
}

TEST_F(SandboxTest, AWindowScriptThatRunsAwayFailsItsFrameAndTheFrameLoopGoesOn) {
  Run(R"(
    plus.class('runaway')
    package.loaded.runaway = true
    runaway.frames = 0
    function runaway:update()
      runaway.frames = runaway.frames + 1
      if runaway.frames % 2 == 1 then while true do end end
      local t = {}
      for i = 1, 1e9 do t[i] = ('y'):rep(100) .. i end
    end
  )");
  auto* b = engine::GameObject::Create("Runaway")->AddComponent<LuaPlusBehaviour>();
  b->luaClass = "runaway";
  b->luaFile = "runaway";
  b->hasStart = false;
  b->hasFixedUpdate = false;
  b->OnAwake();
  engine::log::Capture log;
  for (int i = 0; i < 4; ++i) engine().StepFrame(0.05f);
  EXPECT_EQ(Eval("runaway.frames"), "4");
  EXPECT_EQ(log.Count("update of Runaway (runaway): "), 4u);
  EXPECT_EQ(log.Count("ran past its bound of 5000000 instructions in function 'runaway.update'"), 2u);
  EXPECT_EQ(log.Count("not enough memory (scripts may hold 64 MB)"), 2u);
}

}  // namespace
}  // namespace ui
