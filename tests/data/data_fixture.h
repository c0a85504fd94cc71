// Fixtures of the player-data tests: configuration tables built from a few named cells, real
// wire bytes for messages, and a fresh session for each test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/csv_table.h"
#include "data/database.h"
#include "data/game_data.h"
#include "testing/store_recorders.h"
#include "testing/table_text.h"

namespace data::testing {

// One table of row type T, filled from rows given as column name -> cells (a list column takes
// all its cells; an absent column is empty). Rows are keyed by `key`, `id` by default.
template <class T>
class Rows {
 public:
  using Cells = config::testing::NamedCells;

  using Key = int32_t (*)(const T&);
  explicit Rows(Key key = [](const T& r) { return r.id; }) : key_(key) {}
  ~Rows() { config::CSVTable<int32_t, T>::Instance().ResetForTests(); }

  Rows& Add(Cells row) {
    rows_.push_back(std::move(row));
    Load();
    return *this;
  }

 private:
  void Load() {
    // Each list column as wide as the longest list any row gives it.
    const auto width = [&](const config::ColumnInfo& c) {
      size_t n = 0;
      for (const auto& row : rows_) {
        auto it = row.find(std::string(c.name));
        if (it != row.end()) n = std::max(n, it->second.size());
      }
      return int(n);
    };
    config::testing::LoadTableText<T>(config::testing::TableFileText(config::ColumnInfosOf<T>(), rows_, width),
                                      std::function<int32_t(const T&)>(key_));
  }

  Key key_;
  std::vector<Cells> rows_;
};

// The message as a peer would send it: serialised to bytes and decoded into a fresh message.
template <class M>
std::shared_ptr<M> OnWire(const M& built) {
  std::string bytes;
  EXPECT_TRUE(built.SerializeToString(&bytes));
  auto decoded = std::make_shared<M>();
  EXPECT_TRUE(decoded->ParseFromString(bytes));
  return decoded;
}

// Each test starts in a fresh session and leaves none behind.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Database::game.reset();
    testing_support::ResetStorePorts();
    Database::OnEnterGame();
    game = Database::game;
  }
  void TearDown() override {
    Database::game.reset();
    testing_support::ResetStorePorts();
  }

  std::shared_ptr<GameData> game;
};

}  // namespace data::testing
