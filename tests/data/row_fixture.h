// Test tables filled through the real reader (row_text.h), in a fresh session. Tables and views
// start empty in every test (the test-wide reset).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_queries.h"
#include "data_fixture.h"
#include "row_text.h"

namespace data::testing {

// A session on a fixed synchronised clock, with tables filled from typed rows.
class TablesTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    SynNowTimeHook() = [] { return int64_t(1'000'000); };
  }
  void TearDown() override {
    SessionTest::TearDown();
    SynNowTimeHook() = nullptr;
  }

  // Replaces the table's rows with `rows`, keyed by `key` (the row's id by default).
  template <class Row, class Key>
  void Load(const std::vector<Row>& rows, Key key) {
    auto& table = config::CSVTable<int, Row>::Instance();
    ASSERT_TRUE(LoadTableRows(rows, key));
    ASSERT_EQ(table.getDataCount(), int(rows.size())) << "duplicate keys in a fixture";
  }
  template <class Row>
  void Load(const std::vector<Row>& rows) {
    Load(rows, [](const Row& r) { return r.id; });
  }

  GameData& game() { return *Database::game; }

 private:
};

}  // namespace data::testing
