// A session with tables and a real Lua state in which "Database" carries the queries, as a
// window script sees it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/row_fixture.h"
#include "data/script_bindings.h"
#include "queries/script_bindings.h"
#include "script/error.h"
#include "script/state.h"

namespace queries::testing {

class QueryTest : public data::testing::TablesTest {
 protected:
  void SetUp() override {
    TablesTest::SetUp();
    data::RegisterScriptClasses();
    RegisterScriptClasses();
    state.BindClasses();
  }

  // Runs `code` and answers the value of its global `r` as text (tostring), or the error.
  std::string Eval(const std::string& code) {
    try {
      state.DoString(code + "\n__r = tostring(r)");
      return state.Globals().Get<std::string>("__r");
    } catch (const script::ScriptError& e) {
      return std::string("error: ") + e.what();
    }
  }

  data::BagInfo& bag() { return *game().bagInfo; }
  data::PlayerInfo& player() { return *game().player; }

  script::State state;
};

}  // namespace queries::testing
