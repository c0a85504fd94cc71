/*
 * Covers the component that ties an engine object to a Lua object: OnAwake builds the script
 * object, binds its values and looks up its hook functions, and the engine's frames then call
 * those hooks. The sample class "test" notes each call in test.calls, which Calls() reads and
 * clears, so every check sees only the latest steps. Tests call OnAwake themselves, because a
 * component made here has no script object until then.
 */
#include "ui/lua/lua_plus_behaviour.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/time.h"
#include "lua_fixture.h"

namespace ui {
namespace {

class LuaPlusBehaviourTest : public testing::LuaFixture {
 protected:
  // The calls the sample class noted, then cleared.
  std::vector<std::string> Calls() {
    script::Table calls = lua().GetState().Global("test").AsTable().Get<script::Table>("calls");
    std::vector<std::string> out;
    // Lua arrays count from 1. The list is replaced afterwards rather than emptied, so the table
    // read here is left as it was.
    for (int64_t i = 1; i <= calls.Length(); ++i) out.push_back(calls.Get<std::string>(i));
    Run("test.calls = {}");
    return out;
  }
  LuaPlusBehaviour* Make(const char* name = "Holder") {
    return engine::GameObject::Create(name)->AddComponent<LuaPlusBehaviour>();
  }
};

TEST_F(LuaPlusBehaviourTest, DefaultFlagsRunStartUpdateAndFixedUpdateOnly) {
  LuaPlusBehaviour* b = Make();
  b->OnAwake();
  EXPECT_TRUE(Calls().empty());  // awake is off by default
  // The first frame runs start, then the fixed step, then update, and each is noted once.
  engine().StepFrame(0.05f);
  std::vector<std::string> calls = Calls();
  ASSERT_EQ(calls.size(), 3u) << ::testing::PrintToString(calls);
  EXPECT_EQ(calls[0], "start");
  EXPECT_EQ(calls[1], "fixedUpdate");
  EXPECT_EQ(calls[2], "update 0.05 0.05");
  engine().time().SetTimeScale(2);
  engine().StepFrame(0.05f);
  calls = Calls();
  // With the time scale at 2, a 0.05 s frame arrives as 0.05 * 2 = 0.10 scaled, with the unscaled
  // 0.05 behind it.
  EXPECT_EQ(calls.back(), "update 0.10 0.05");  // scaled, then unscaled frame time
  for (const std::string& c : calls) EXPECT_NE(c, "lateUpdate");
}

TEST_F(LuaPlusBehaviourTest, AwakeRunsOnceAfterTheBoundValuesWithNoArguments) {
  LuaPlusBehaviour* b = Make();
  b->hasAwake = true;
  b->hasLateUpdate = true;
  LuaSerial label;
  label.name = "label";
  label.type = static_cast<int32_t>(LuaValType::STRING);
  label.strVal = "bound";
  b->bindValues.push_back(label);
  b->OnAwake();
  // The noted text gives the number of arguments, 0, and then the label, which shows that the
  // bound value was already in place when awake ran.
  EXPECT_EQ(Calls(), std::vector<std::string>{"awake 0 bound"});
  engine().StepFrame(0.05f);
  std::vector<std::string> calls = Calls();
  EXPECT_EQ(calls.back(), "lateUpdate");
  // The frame must not run awake a second time.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "awake 0 bound"), 0);
}

TEST_F(LuaPlusBehaviourTest, NothingRunsBeforeTheScriptObjectExists) {
  LuaPlusBehaviour* b = Make();
  engine().StepFrame(0.05f);  // starts without an object: "start" is never called
  b->OnAwake();
  engine().StepFrame(0.05f);
  std::vector<std::string> calls = Calls();
  // The single chance to call start passed in the first frame, and an object made later does not
  // bring it back; the per-frame hooks do run.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "start"), 0);
  EXPECT_FALSE(calls.empty());
}

TEST_F(LuaPlusBehaviourTest, HooksAreFoundOnce) {
  LuaPlusBehaviour* b = Make();
  b->OnAwake();
  // Replaces the class function after OnAwake has looked it up, so the component goes on calling
  // the old one.
  Run("test.update = function() test.calls[#test.calls + 1] = 'replaced' end");
  engine().StepFrame(0.05f);
  std::vector<std::string> calls = Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "replaced"), 0);
  // A second OnAwake makes a new object and looks the functions up again.
  script::Table before = b->LuaObject();
  b->OnAwake();
  EXPECT_FALSE(before == b->LuaObject());
  engine().StepFrame(0.05f);
  calls = Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "replaced"), 1);
}

TEST_F(LuaPlusBehaviourTest, ScriptFailuresNeverCrashTheFrame) {
  LuaPlusBehaviour* b = Make("Failing");
  b->OnAwake();
  Run("function test:update() error('update broke') end");
  // The failing update is picked up only by a new lookup, hence the second OnAwake.
  b->OnAwake();
  engine::log::Capture log;
  engine().StepFrame(0.05f);
  engine().StepFrame(0.05f);
  // One message for each of the two frames: an error is logged and the hook is tried again in the
  // next frame.
  EXPECT_EQ(log.Count("update broke"), 2u);
  EXPECT_TRUE(log.Contains("Failing"));

  // A missing class or file fails OnAwake and leaves no partial object.
  LuaPlusBehaviour* missing = Make();
  missing->luaClass = "absent";
  EXPECT_THROW(missing->OnAwake(), script::ScriptError);
  EXPECT_FALSE(missing->LuaObject().Valid());
  missing->luaFile = "absent_file";
  EXPECT_THROW(missing->OnAwake(), script::ScriptError);
  EXPECT_FALSE(missing->LuaObject().Valid());
  // A component whose OnAwake failed still takes part in frames and must get through them without
  // a script object.
  engine().StepFrame(0.05f);
}

TEST_F(LuaPlusBehaviourTest, DestroyedObjectsHeldByScriptsReadAsGone) {
  LuaPlusBehaviour* b = Make("Doomed");
  b->OnAwake();
  script::Push(lua().GetState().L(), &b->gameObject());
  lua_setglobal(lua().GetState().L(), "held");
  EXPECT_EQ(Eval("held.name"), "Doomed");
  // From here b is a dangling pointer; only the script's handle may be used, and it raises an
  // error instead of reaching freed memory.
  engine::DestroyImmediate(&b->gameObject());
  EXPECT_THROW(Run("return held.name"), script::ScriptError);
  EXPECT_THROW(Run("GetLuaObject(held)"), script::ScriptError);
  // Garbage collection must also cope with a handle whose object is gone.
  lua().GetState().Collect();
}

TEST_F(LuaPlusBehaviourTest, ScriptsWakeTheComponentAndCallThroughItsHandles) {
  LuaPlusBehaviour* b = Make("Scripted");
  b->hasAwake = true;
  script::Push(lua().GetState().L(), b);
  lua_setglobal(lua().GetState().L(), "lpb");
  EXPECT_EQ(Eval("lpb:LuaObject()"), "nil");
  Run("lpb:OnAwake()");
  // The 0 is the argument count again, and nil stands where the label would be, as nothing was
  // bound.
  EXPECT_EQ(Calls(), std::vector<std::string>{"awake 0 nil"});
  EXPECT_EQ(Eval("lpb:LuaObject() == test.last"), "true");
  Run("local f = lpb:GetFunction('start'); test.name = f.functionName; test.ok = f:Call({})");
  EXPECT_EQ(Calls(), std::vector<std::string>{"start"});
  EXPECT_EQ(Eval("test.name .. ' ' .. tostring(test.ok)"), "start true");
  Run("lpb:GetFunction('update'):Call({0.5, 0.25})");  // the object first, then the array's values
  EXPECT_EQ(Calls(), std::vector<std::string>{"update 0.50 0.25"});
  // A function that does not exist still gives a usable handle; calling it returns false rather
  // than raising an error.
  EXPECT_EQ(Eval("lpb:GetFunction('absent'):Call({})"), "false");
  // A failing wake-up is the calling script's error.
  Run("lpb.luaClass = 'absent'");
  EXPECT_THROW(Run("lpb:OnAwake()"), script::ScriptError);
}

TEST_F(LuaPlusBehaviourTest, TemplatesCopyTheirSettingsButNotTheScriptObject) {
  LuaPlusBehaviour* b = Make();
  b->luaClass = "guide";
  b->luaFile = "guide";
  b->hasUpdate = false;
  b->OnAwake();
  // The clone is owned by copy, so c is valid only as long as copy is. Its class name and flags
  // come over, while its script object is made by its own OnAwake.
  auto copy = b->Clone();
  auto* c = static_cast<LuaPlusBehaviour*>(copy.get());
  EXPECT_EQ(c->luaClass, "guide");
  EXPECT_FALSE(c->hasUpdate);
  EXPECT_FALSE(c->LuaObject().Valid());
}

}  // namespace
}  // namespace ui
