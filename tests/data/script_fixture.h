// A real Lua state with the player data's classes bound, over the tables fixture. The few rows
// the tests read in scripts get a minimal description here (the window layer describes them in
// full).
#pragma once

#include <gtest/gtest.h>

#include "data/script_bindings.h"
#include "row_fixture.h"
#include "script/class.h"
#include "script/error.h"
#include "script/state.h"

namespace data::testing {

class ScriptTablesTest : public TablesTest {
 protected:
  void SetUp() override {
    TablesTest::SetUp();
    RegisterScriptClasses();
    static const bool rows = [] {
      script::Class<DataTables::ConfigSkill>("ConfigSkill", false)
          .field("id", &DataTables::ConfigSkill::id)
          .field("level", &DataTables::ConfigSkill::level);
      script::Class<DataTables::ConfigHero>("ConfigHero", false)
          .field("id", &DataTables::ConfigHero::id);
      return true;
    }();
    (void)rows;
    state.BindClasses();
  }
  void Run(const char* code) {
    try {
      state.DoString(code);
    } catch (const script::ScriptError& e) {
      ADD_FAILURE() << e.what();
    }
  }

  script::State state;
};

}  // namespace data::testing
