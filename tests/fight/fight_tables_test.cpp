#include "fight/fight_tables.h"

#include <gtest/gtest.h>

#include "engine/single_instance.h"
#include "fight/row_plans.h"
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

// A plan held while a table changes (a table made on its first use inside a step) stays
// readable for its holder; the next lookup makes a plan of the new rows.
TEST(FightTablesTest, PlansHeldOverATableChangeStayUntilDropped) {
  using DataTables::ConfigBuff;
  using DataTables::ConfigBuffEffect;
  ASSERT_TRUE(testing::LoadRows<ConfigBuffEffect>({"id=10 type=6", "id=11 type=8"}));
  ASSERT_TRUE(testing::LoadRows<ConfigBuff>({"id=1 time=2 fxId=10,12,11"}));
  RowPlans& plans = RowPlans::Instance();
  const BuffPlan& held = plans.Buff(1);
  ASSERT_NE(held.row, nullptr);
  ASSERT_EQ(held.effects.size(), 2u);  // the missing 12 is left out
  EXPECT_EQ(held.effects[1].id, 11);
  EXPECT_EQ(&plans.Buff(1), &held);

  ASSERT_TRUE(testing::LoadRows<ConfigBuff>({"id=1 time=5 fxId=11"}));
  const BuffPlan& fresh = plans.Buff(1);
  EXPECT_NE(&fresh, &held);
  ASSERT_NE(fresh.row, nullptr);
  EXPECT_EQ(fresh.row->time, 5);
  ASSERT_EQ(fresh.effects.size(), 1u);
  EXPECT_EQ(held.effects[0].row->type, 6);

  config::CSVTable<int, ConfigBuff>::Instance().FinalClear();
  EXPECT_EQ(plans.Buff(1).row, nullptr);
  plans.DropRetired();
}

}  // namespace
}  // namespace fight
