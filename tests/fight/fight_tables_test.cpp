#include "fight/fight_tables.h"

#include <gtest/gtest.h>

#include "engine/single_instance.h"
#include "table_rows.h"

namespace fight {
namespace {

using DataTables::ConfigGlobal;

// The fight remembers its lookups; every change to the tables must be seen, or it reads a
// freed row.
TEST(FightTablesTest, RememberedLookupsFollowEveryTableChange) {
  ASSERT_TRUE(testing::LoadRows<ConfigGlobal>({"id=5001 param=3"}));
  EXPECT_EQ(tables::Find<ConfigGlobal>(4000), nullptr);
  ASSERT_NE(tables::Find<ConfigGlobal>(5001), nullptr);
  EXPECT_EQ(tables::Find<ConfigGlobal>(5001)->param, 3);

  // A reload, and a row that was missing before.
  ASSERT_TRUE(testing::LoadRows<ConfigGlobal>({"id=5001 param=7", "id=4000 param=1"}));
  ASSERT_NE(tables::Find<ConfigGlobal>(5001), nullptr);
  EXPECT_EQ(tables::Find<ConfigGlobal>(5001)->param, 7);
  ASSERT_NE(tables::Find<ConfigGlobal>(4000), nullptr);

  config::CSVTable<int, ConfigGlobal>::Instance().FinalClear();
  EXPECT_EQ(tables::Find<ConfigGlobal>(5001), nullptr);

  // The table object itself replaced, as the test-wide reset does.
  ASSERT_TRUE(testing::LoadRows<ConfigGlobal>({"id=5001 param=9"}));
  EXPECT_EQ(tables::Find<ConfigGlobal>(5001)->param, 9);
  engine::SingleInstance<config::CSVTable<int, ConfigGlobal>>::Reset();
  EXPECT_EQ(tables::Find<ConfigGlobal>(5001), nullptr);
}

}  // namespace
}  // namespace fight
