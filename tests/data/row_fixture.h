// Test tables filled through the real reader (row_text.h). The fixture resets every table it
// filled, the grouped views and the session when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_queries.h"
#include "data/store_services.h"
#include "row_text.h"

namespace data::testing {

class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetServicesForTests();
    Database::game = std::make_shared<GameData>();
    Database::game->OnEnter();
    SynNowTimeHook() = [] { return int64_t(1'000'000); };
  }
  void TearDown() override {
    ResetServicesForTests();
    Database::game.reset();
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
