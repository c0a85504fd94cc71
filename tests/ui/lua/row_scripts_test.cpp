#include "config/row_scripts.h"

#include "config/rows/competitive_tables.h"
#include "lua_fixture.h"

namespace ui {
namespace {

class RowScriptsTest : public testing::LuaFixture {};

// The client's state describes every registered row type: a row handed over by any native path
// reads by column name.
TEST_F(RowScriptsTest, RowsReadByColumnName) {
  auto row = std::make_shared<DataTables::ConfigGodDayReward>();
  row->id = 3;
  row->level = 20;
  row->reward = {{1001, 5}, {1002, 6}};
  std::vector<std::shared_ptr<const DataTables::ConfigGodDayReward>> rows{row, row};
  lua().GetState().SetGlobal("rows", lua().ToTable(rows));
  lua().GetState().SetGlobal("cols", lua().ToTable(*row));
  Run(R"(
    local r = rows[2]
    assert(r.id == 3 and r.level == 20)
    assert(#r.reward == 2 and r.reward[2].key == 1002 and r.reward[2].value == 6)
    assert(cols.id == 3 and cols.reward[1].key == 1001)
  )");
  // Shared rows are read-only for scripts.
  EXPECT_THROW(Run("rows[1].id = 4"), script::ScriptError);
  EXPECT_EQ(row->id, 3);
}

}  // namespace
}  // namespace ui
