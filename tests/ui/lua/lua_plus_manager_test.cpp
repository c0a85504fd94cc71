/*
 * Exercises the script manager against a live Lua state: its libraries and search path, objects
 * made from script classes, the script object behind a game object, grouped tutorial rows and
 * script takeovers of network messages. Tests run chunks of Lua and meet native code through
 * globals set on the same state; a failed assert in a chunk comes back as script::ScriptError. The
 * takeover tests write script and native calls into one log, so their order can be compared as a
 * list.
 */
#include "ui/lua/lua_plus_manager.h"

#include <filesystem>
#include <fstream>

#include "config/csv_table.h"
#include "config/rows/text_tables.h"
#include "data/data_manager.h"
#include "engine/log.h"
#include "engine/object.h"
#include "lua_fixture.h"
#include "proto/Common.pb.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "testing/table_text.h"

namespace ui {
namespace {

using testing::LuaFixture;

class LuaPlusManagerTest : public LuaFixture {};

TEST_F(LuaPlusManagerTest, ConstructionLoadsPlusAndOpensLibraries) {
  EXPECT_TRUE(lua().plusNew().Valid());
  EXPECT_FALSE(lua().onResponse().Valid());  // the sample scripts define none
  EXPECT_EQ(Eval("type(bit.band)"), "function");
  EXPECT_EQ(Eval("type(Vector3)"), "table");
  // The classes of the game core and of the player data are bound too.
  EXPECT_EQ(Eval("type(Database.OnEnterGame)"), "function");
  EXPECT_EQ(Eval("math.type(GameStatus.HOME)"), "integer");
  const std::string data = engine().application().dataPath();
  const std::string persistent = engine().application().persistentDataPath();
  // The order matters, since require takes the first pattern that matches: the package's files
  // come before those in the persistent folder.
  EXPECT_EQ(Eval("package.path"), data + "!/assets/lua/?.lua;" + data + "!/assets/lua/?.lua.txt;" +
                                      data + "!/assets/lua/?.lua.bytes;" + persistent +
                                      "/Lua/?.lua.txt;" + persistent + "/Lua/?.lua.bytes");
  EXPECT_EQ(&LuaPlusManager::luaState(), &lua().GetState());
}

TEST_F(LuaPlusManagerTest, NewMakesObjectsOfAClass) {
  lua().Using("guide");  // a ".lua.txt" file of the package; it requires "test" itself
  script::Table a = lua().New("guide");
  script::Table b = lua().New("guide");
  EXPECT_FALSE(a == b);
  // Only a gets a step, so the title "guide 3" below shows that the method reads the instance
  // passed as its first argument.
  a.Set("step", 3);
  // Methods come from the class and its super class.
  EXPECT_EQ(a.Read("title").AsFunction().Call<std::string>(a), "guide 3");
  EXPECT_EQ(b.Read("add").AsFunction().Call<int>(b, 2, 3), 5);

  engine::log::Capture log;
  EXPECT_THROW(lua().New("nosuchclass"), script::ScriptError);
  EXPECT_TRUE(log.Contains("Lua class nosuchclass not found"));
  EXPECT_THROW(lua().Using("nosuchfile"), script::ScriptError);
  EXPECT_TRUE(lua().CreateTable().IsTable());
}

TEST_F(LuaPlusManagerTest, ScriptsInThePersistentLuaFolderAreFound) {
  auto dir = std::filesystem::path(engine().application().persistentDataPath()) / "Lua";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "patched.lua.txt") << "return 'patched'";
  EXPECT_EQ(Eval("require('patched')"), "patched");
}

TEST_F(LuaPlusManagerTest, GetLuaObject) {
  engine::GameObject* plain = engine::GameObject::Create("Plain");
  engine::GameObject* scripted = engine::GameObject::Create("Scripted");
  auto* behaviour = scripted->AddComponent<LuaPlusBehaviour>();
  script::State& s = lua().GetState();
  // Push leaves the object on the Lua stack and lua_setglobal pops it again, so each pair leaves
  // the stack balanced.
  script::Push(s.L(), plain);
  lua_setglobal(s.L(), "plain");
  script::Push(s.L(), scripted);
  lua_setglobal(s.L(), "scripted");

  try {
    Run("GetLuaObject(plain)");
    // FAIL returns from the test without throwing, so the catch below sees only the error of the
    // script.
    FAIL();
  } catch (const script::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("[Plain] is not an LuaPlus Object"), std::string::npos)
        << e.what();
  }
  EXPECT_THROW(Run("GetLuaObject(scripted, 1)"), script::ScriptError);  // exactly one argument
  EXPECT_THROW(Run("GetLuaObject('Scripted')"), script::ScriptError);

  // The script object is made on first use, then the same one is returned.
  EXPECT_FALSE(behaviour->LuaObject().Valid());
  Run("first = GetLuaObject(scripted); assert(first == GetLuaObject(scripted))");
  EXPECT_TRUE(behaviour->LuaObject() == s.Global("first"));
}

// The tutorial table with rows given as (id, group); the other columns stay empty.
void LoadGuideRows(std::initializer_list<std::pair<int, int>> rows) {
  using Row = DataTables::ConfigGuidInfo;
  std::vector<config::testing::NamedCells> cells;
  for (auto [id, group] : rows) cells.push_back({{"id", {std::to_string(id)}}, {"group", {std::to_string(group)}}});
  // Each column gets one cell, and "0" fills the columns that a row does not name.
  config::testing::LoadTableText<Row>(
      config::testing::TableFileText(config::ColumnInfosOf<Row>(), cells, [](const config::ColumnInfo&) { return 1; }, "0"));
}

TEST_F(LuaPlusManagerTest, GetGuidById) {
  LoadGuideRows({{11, 2}, {12, 3}, {13, 2}});
  data::DataManager::ResetForTests();
  // 2.9 becomes group 2, which holds rows 11 and 13 in file order. Group 7 has no rows and gives
  // nil, not an empty list.
  Run(R"(
    local steps = GetGuidById(2.9)  -- the group number is truncated
    assert(#steps == 2 and steps[1].id == 11 and steps[2].id == 13 and steps[2].group == 2)
    assert(GetGuidById(7) == nil)
  )");
  EXPECT_THROW(Run("GetGuidById('two')"), script::ScriptError);
}

// Registers a native handler for one message id and gives scripts a note function. Both append to
// log, which therefore shows who ran and in which order.
class Takeover : public LuaFixture {
 protected:
  static constexpr int32_t kId = 4242;
  void SetUp() override {
    LuaFixture::SetUp();
    net::MessageDispatcher::Instance().Register(kId, [this](const net::NetMessage& msg) {
      auto m = msg.To<protobuf::StringIntEntry>();
      log.push_back("native " + m->key());
    });
    script::SetGlobalFunction(lua().GetState().L(), "note",
                              [this](std::string text) { log.push_back(std::move(text)); });
  }
  // Goes through real serialized bytes, so the script side has to parse the message by the class
  // name given to RegistMessage. The value is fixed at 7, and the key tells the messages apart.
  void Send(const std::string& key) {
    protobuf::StringIntEntry m;
    m.set_key(key);
    m.set_value(7);
    std::string bytes = m.SerializeAsString();
    net::MessageDispatcher::Instance().Dispatch(kId, net::Bytes(bytes.begin(), bytes.end()));
  }
  std::vector<std::string> log;
};

TEST_F(Takeover, FalseStopsTheNativeHandlerTrueLetsItRun) {
  Run(R"(
    pass = false
    RegistMessage(4242, 'protobuf.StringIntEntry', function(m)
      note('script ' .. m.key .. ' ' .. m.value)
      return pass
    end)
  )");
  // The script reads the global pass on each message. For "a" it is false and the native handler
  // is skipped; for "b" it is true and the native handler follows.
  Send("a");
  Run("pass = true");
  Send("b");
  EXPECT_EQ(log, (std::vector<std::string>{"script a 7", "script b 7", "native b"}));
}

TEST_F(Takeover, TheNewestTakeoverRunsFirst) {
  Run(R"(
    first, second = true, true
    RegistMessage(4242, 'protobuf.StringIntEntry', function(m) note('first') return first end)
    RegistMessage(4242, 'protobuf.StringIntEntry', function(m) note('second') return second end)
  )");
  // With both returning true, x passes second, first and then the native handler. For y, second
  // returns false and ends the chain at once; for z, first ends it before the native handler.
  Send("x");
  Run("second = false");
  Send("y");
  Run("second, first = true, false");
  Send("z");
  EXPECT_EQ(log,
            (std::vector<std::string>{"second", "first", "native x", "second", "second", "first"}));
}

TEST_F(Takeover, FailuresAreErrorsOfThatMessage) {
  Run(R"(
    RegistMessage(4242, 'protobuf.StringIntEntry', function(m)
      if m.key == 'boom' then error('takeover failed') end
      if m.key == 'nil' then return nil end
      if m.key == 'one' then return 1 end
      return true
    end)
  )");
  // The error leaves Dispatch and reaches the sender. The log stays empty, so a failed takeover
  // does not fall through to the native handler, and the next message is handled normally.
  EXPECT_THROW(Send("boom"), script::ScriptError);
  EXPECT_THROW(Send("nil"), script::ScriptError);  // not a boolean
  // Lua counts 1 as true in a condition, but the takeover's result must be a real boolean.
  EXPECT_THROW(Send("one"), script::ScriptError);
  EXPECT_TRUE(log.empty());
  Send("ok");
  EXPECT_EQ(log, std::vector<std::string>{"native ok"});
  // A class name that names no message fails when a message arrives, not when registering.
  Run("RegistMessage(4242, 'protobuf.NoSuchMessage', function() return true end)");
  // This takeover is the newest and so runs first; the earlier one would have returned true for
  // this key.
  EXPECT_ANY_THROW(Send("late"));
  EXPECT_THROW(Run("RegistMessage('x', 'protobuf.StringIntEntry', print)"), script::ScriptError);
}

}  // namespace
}  // namespace ui
