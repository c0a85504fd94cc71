// Records shared with scripts, seen from the client's own state.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/common_fun_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "lua_fixture.h"
#include "script/object.h"

namespace ui {
namespace {

class ScriptRecordsTest : public testing::LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    Database::game.reset();
    core::CommonFunManager::ResetForTests();
  }
  void TearDown() override {
    Database::game.reset();
    core::CommonFunManager::ResetForTests();
    LuaFixture::TearDown();
  }

  // The class of the object a Lua expression gives, or null for anything else.
  const script::ClassInfo* ClassOf(const std::string& expr) {
    Run("__probe = " + expr);
    lua_State* L = lua().GetState().L();
    lua().GetState().Global("__probe").Push(L);
    const script::Box* box = script::ToBox(L, -1);
    lua_pop(L, 1);
    return box ? box->cls() : nullptr;
  }

  // Tries a nil write on every settable member of `expr`'s class (bases included) that holds a
  // record, and on the members of those records in turn. Returns the members tried.
  int TryNilOnRecords(const std::string& expr, std::set<const script::ClassInfo*>& seen) {
    const script::ClassInfo* cls = ClassOf(expr);
    if (!cls || !seen.insert(cls).second) return 0;
    int tried = 0;
    std::vector<const script::ClassInfo*> classes{cls};
    for (size_t i = 0; i < classes.size(); ++i) {
      for (const auto& base : classes[i]->bases) classes.push_back(base.first);
      for (const script::Member& m : classes[i]->members) {
        if (m.kind == script::Member::Kind::Method) continue;
        const std::string member = expr + "['" + m.name + "']";
        Run("__held = select(2, pcall(function() return " + member + " end))");
        if (Eval("type(__held)") != "userdata") continue;
        const script::ClassInfo* held = ClassOf("__held");
        if (held && held->isValue) continue;  // copies (vectors), not records
        if (m.set) {
          ++tried;
          Run("__ok = pcall(function() " + member + " = nil end)");
          EXPECT_EQ(Eval("__ok"), "false") << member;
          EXPECT_EQ(Eval(member + " == __held"), "true") << member;
        }
        tried += TryNilOnRecords(member, seen);
      }
    }
    return tried;
  }
};

TEST_F(ScriptRecordsTest, NilNeverReplacesARecordNativeCodeReads) {
  Run("Database.OnEnterGame()");
  for (const char* code : {"Database.game.player = nil", "CommonFunManager.Instance.globalSetting = nil",
                           "CommonFunManager.Instance.gameSettingInfo = nil", "Database.game = nil"}) {
    EXPECT_THROW(Run(code), script::ScriptError) << code;
  }
  Run(R"(
    assert(Database.GetPlayerVITMax() == Database.GetPlayerVITMax())
    local hub = CommonFunManager.Instance
    assert(hub:IsMusicOpen() ~= nil and hub:HasShadow() ~= nil and hub:GetAutoFightState() ~= nil)
  )");
  ASSERT_TRUE(Database::game && Database::game->player);

  // Every record reachable from the two roots scripts start from.
  std::set<const script::ClassInfo*> seen;
  const int tried = TryNilOnRecords("Database.game", seen) + TryNilOnRecords("CommonFunManager.Instance", seen);
  EXPECT_GT(tried, 50);

  // And every class scripts can make themselves.
  int made = 0;
  for (const script::ClassInfo* cls : script::NamedClasses()) {
    const bool plain = std::any_of(cls->constructors.begin(), cls->constructors.end(),
                                   [](const script::Overload& o) { return o.arity == 0; });
    if (!plain || cls->isValue) continue;
    const std::string object = "__made" + std::to_string(made++);
    Run(object + " = " + cls->name + "()");
    TryNilOnRecords(object, seen);
  }
  EXPECT_GT(made, 3);
}

}  // namespace
}  // namespace ui
