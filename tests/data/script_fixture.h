// A real Lua state with the player data's classes bound (table rows included), over the tables
// fixture.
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
