/*
 * Checks how Database registers configuration tables by name and fills them from scrambled text. A
 * table is created first, then added under its name, and after that LoadTable can take bytes for
 * it or LoadTableFile can fetch them through the installed file reader. Both the table instances
 * and the table list are shared static state, so checks read the filled rows straight from the
 * instance. The last test sends the full set of tables down the same road with generated files.
 */
#include "data/database.h"

#include <gtest/gtest.h>

#include <map>

#include "../config/table_fixture.h"
#include "config/rows/text_tables.h"
#include "config/table_registry.h"
#include "config/table_key.h"
#include "engine/log.h"

namespace {

using DataTables::ConfigGlobal;
using DataTables::ConfigLoadingTips;
using GlobalTable = config::CSVTable<int, ConfigGlobal>;

// XOR with the same key undoes itself, so applying the key to plain text gives bytes that the
// loader turns back into that text.
std::vector<uint8_t> Scrambled(std::string_view text) {
  std::vector<uint8_t> bytes(text.begin(), text.end());
  config::XorWithKey(bytes, config::TableKey());
  return bytes;
}

class DatabaseTest : public ::testing::Test {
 protected:

  // Returns the shared instance itself, keyed by id, so rows loaded through Database can be read
  // from GlobalTable::Instance().
  static config::IBaseTable& CreateGlobal() {
    return GlobalTable::Instance().Create("ConfigGlobal", [](const ConfigGlobal& r) { return r.id; }, false);
  }
};

TEST_F(DatabaseTest, AddTableFilesByNameAndRefusesADuplicate) {
  Database::AddTable(CreateGlobal());
  // The table list is static, so this count needs it to be empty when the test begins.
  ASSERT_EQ(Database::tables().size(), 1u);
  EXPECT_EQ(Database::FindTable("ConfigGlobal").get(), &GlobalTable::Instance());

  // Another table under the same name is refused; the first stays.
  auto& tips = config::CSVTable<int, ConfigLoadingTips>::Instance().Create(
      "ConfigGlobal", [](const ConfigLoadingTips& r) { return r.id; }, false);
  EXPECT_THROW(Database::AddTable(tips), std::invalid_argument);
  EXPECT_EQ(Database::tables().size(), 1u);
  EXPECT_EQ(Database::FindTable("ConfigGlobal").get(), &GlobalTable::Instance());
  // A name that was not added gives null, not an exception.
  EXPECT_EQ(Database::FindTable("FontInfoTable"), nullptr);
}

TEST_F(DatabaseTest, LoadTablePassesScrambledBytesToTheNamedTable) {
  Database::AddTable(CreateGlobal());
  std::vector<uint8_t> bytes = Scrambled("title\nid\tparam\n5001\t2\n");
  Database::LoadTable("ConfigGlobal", bytes);
  ASSERT_NE(GlobalTable::Instance().getDataById(5001), nullptr);
  EXPECT_EQ(GlobalTable::Instance().getDataById(5001)->param, 2);
}

TEST_F(DatabaseTest, UnregisteredTableIsLoggedAndIgnored) {
  engine::log::Capture log;
  std::vector<uint8_t> bytes = Scrambled("t\nh\n1\t2\n");
  Database::LoadTable("ConfigNope", bytes);
  EXPECT_TRUE(log.Contains("TABLE:ConfigNope not created"));
  EXPECT_FALSE(Database::LoadTableFile("ConfigNope"));
  // Both entry points log the same line, which makes two. Neither throws; LoadTableFile also
  // reports the failure by returning false.
  EXPECT_EQ(log.Count("TABLE:ConfigNope not created"), 2u);
}

TEST_F(DatabaseTest, LoadTableFileReadsThroughTheFileReader) {
  Database::AddTable(CreateGlobal());
  engine::log::Capture log;
  // By default nothing can be read.
  EXPECT_FALSE(Database::LoadTableFile("ConfigGlobal"));
  EXPECT_TRUE(log.Contains("cannot read GUI/DataTable/ConfigGlobal.bytes"));

  // The header line is just "h", yet 7 lands in id and 70 in param, so these plain cells are taken
  // by position and not by column name.
  std::map<std::string, std::vector<uint8_t>> files = {
      {"GUI/DataTable/ConfigGlobal.bytes", Scrambled("t\nh\n7\t70\n")}};
  // The reader reports a missing file with nullopt. It captures the map by reference, so it may be
  // called only while the map is alive.
  Database::SetFileReader([&](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  });
  EXPECT_TRUE(Database::LoadTableFile("ConfigGlobal"));
  EXPECT_EQ(GlobalTable::Instance().getDataById(7)->param, 70);
}

// The road every table takes at start-up: registered in order, then its file read by name.
TEST_F(DatabaseTest, EveryTableRegistersAndLoadsFromItsFile) {
  auto add = [](config::IBaseTable& table) { Database::AddTable(table); };
  // A single table is wrapped in a span of length one so that it goes through the same
  // registration call as the list.
  config::RegisterTables(std::span(&config::SplashTable(), 1), add);
  config::RegisterTables(config::LoadingTables(), add);
  ASSERT_EQ(Database::tables().size(), 179u);
  EXPECT_EQ(Database::tables().begin()->first, "ConfigLoadingTips");
  EXPECT_EQ(Database::FindTable("FontInfoTable"), nullptr);

  // Each file: two elements per list, two rows whose cells differ, so their keys differ.
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& [name, table] : Database::tables()) {
    std::vector<int> list_cells;
    int cells = 0;
    for (const auto& c : table->Columns()) {
      // A list element can span several cells: with 3 cells per element, two elements take 6 cells
      // in the row. The header needs these widths in column order, while the row needs just the
      // total.
      const int n = config::IsList(c.kind) ? 2 * config::CellsPerElement(c.kind) : 1;
      if (config::IsList(c.kind)) list_cells.push_back(n);
      cells += n;
    }
    files["GUI/DataTable/" + name + ".bytes"] = config::testing::Scrambled(
        "generated\n" + config::testing::HeaderFor(table->Columns(), list_cells) + "\n" +
        config::testing::NumberedRow(cells) + "\n" + config::testing::NumberedRow(cells, 1000) + "\n");
  }
  Database::SetFileReader([&](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  });
  engine::log::Capture log;
  for (const auto& [name, table] : Database::tables()) {
    EXPECT_TRUE(Database::LoadTableFile(name)) << name;
    EXPECT_EQ(table->getDataCount(), 2) << name;
  }
  // A table that loads but logs a complaint fails here too. The text after << is evaluated only on
  // failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

  // The registry takes each name once: running the registration again is refused.
  EXPECT_THROW(config::RegisterTables(config::LoadingTables(), add), std::invalid_argument);
  EXPECT_EQ(Database::tables().size(), 179u);
}

}  // namespace
