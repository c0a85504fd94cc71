/*
 * Checks the registration list first as plain data (size, unique names, fixed positions, lua flag)
 * and then by running RegisterTables over it. Registering gives the shared CSVTable instance of a
 * row type its name, flag and key function, so the last test registers before it loads any text.
 * That test feeds small scrambled tables to three instances and looks rows up to see which column
 * became the key.
 */
#include "config/table_registry.h"

#include <gtest/gtest.h>

#include <set>

#include "config/rows/hero_tables.h"
#include "config/rows/social_tables.h"
#include "table_fixture.h"

namespace {

using config::testing::Scrambled;

class TableRegistryTest : public ::testing::Test {};

TEST_F(TableRegistryTest, NamesOrderAndFlags) {
  const auto tables = config::LoadingTables();
  ASSERT_EQ(tables.size(), 178u);
  EXPECT_EQ(config::SplashTable().name, "ConfigLoadingTips");

  // Seeding the set with the splash table's name makes a clash between it and the list count as a
  // duplicate too: 1 + 178 distinct names give 179.
  std::set<std::string_view> names = {config::SplashTable().name};
  for (const auto& entry : tables) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
  EXPECT_EQ(names.size(), 179u);
  EXPECT_EQ(names.count("FontInfoTable"), 0u);

  // Positions (from 1) that other rules and files rely on.
  const std::pair<size_t, std::string_view> fixed[] = {
      {1, "ConfigRoleResourceTable"}, {15, "ConfigHeroQuality"}, {16, "ConfigHeroScore"},
      {19, "ConfigLevelUp"},          {45, "ConfigLevelExp"},    {62, "ConfigJewelLevelUp"},
      {82, "ConfigGTwoerRank"},       {129, "ConfigPlayerHeadRes"}, {164, "ConfigPetLevelUp"},
      {175, "ConfigRuneLevel"},       {178, "ConfigRuneSuit"}};
  // Positions count from 1 and the list from 0, so 16 reads tables[15]. Inserting an entry in the
  // middle shifts every later position.
  for (const auto& [pos, name] : fixed) EXPECT_EQ(tables[pos - 1].name, name) << pos;

  for (const auto& entry : tables) EXPECT_EQ(entry.uselua, entry.name == "ConfigHeroScore") << entry.name;
  EXPECT_FALSE(config::SplashTable().uselua);
}

TEST_F(TableRegistryTest, RegisterCreatesEachTableBeforeTheNext) {
  std::vector<std::string> seen;
  config::RegisterTables(config::LoadingTables(), [&](config::IBaseTable& table) {
    // The table is named and keyed when handed over.
    seen.push_back(table.Name());
  });
  ASSERT_EQ(seen.size(), 178u);
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], config::LoadingTables()[i].name);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument in two.
  EXPECT_TRUE((config::CSVTable<int, DataTables::ConfigHeroScore>::Instance().uselua()));
}

TEST_F(TableRegistryTest, KeyFunctions) {
  // The callback does nothing because only the key functions set during registration are needed
  // here.
  config::RegisterTables(config::LoadingTables(), [](config::IBaseTable&) {});
  // ConfigLevelUp is keyed on level, which is also its first column.
  {
    std::vector<uint8_t> bytes = Scrambled("t\nlevel\n30\t5\t6\n31\t7\t8\n");
    auto& table = config::CSVTable<int, DataTables::ConfigLevelUp>::Instance();
    ASSERT_TRUE(table.LoadTable(bytes));
    ASSERT_NE(table.getDataById(30), nullptr);
    EXPECT_EQ(table.getDataById(30)->level, 30);
  }
  // ConfigHeroQuality: id 1, quality 5 -> found under 5.
  {
    // Two lines come before the first row. Finding nothing under 1 shows that the key is not
    // simply the first cell.
    std::vector<uint8_t> bytes = Scrambled("t\nid\tquality\n1\t5\n");
    auto& table = config::CSVTable<int, DataTables::ConfigHeroQuality>::Instance();
    ASSERT_TRUE(table.LoadTable(bytes));
    EXPECT_FALSE(table.containsId(1));
    ASSERT_TRUE(table.containsId(5));
  }
  // ConfigPlayerHeadRes: keyed on param (cell 4), the later of two rows with one param wins.
  {
    // Cells count from 0, so 71001 is cell 4. Three rows carry two distinct params, which leaves a
    // count of 2, and the first column's 1 finds nothing.
    std::vector<uint8_t> bytes = Scrambled(
        "t\nh\n1\ticonA\t0\t0\t71001\tfirst\t1\n2\ticonB\t0\t0\t71001\tsecond\t1\n3\ticonC\t0\t0\t71002\tthird\t1\n");
    auto& table = config::CSVTable<int, DataTables::ConfigPlayerHeadRes>::Instance();
    ASSERT_TRUE(table.LoadTable(bytes));
    EXPECT_EQ(table.getDataCount(), 2);
    ASSERT_NE(table.getDataById(71001), nullptr);
    EXPECT_EQ(table.getDataById(71001)->name, "second");
    EXPECT_EQ(table.getDataById(1), nullptr);
  }
}

}  // namespace
