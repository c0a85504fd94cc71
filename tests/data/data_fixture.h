// Fixtures of the player-data tests: configuration tables built from a few named cells, real
// wire bytes for messages, and a fresh session for each test.
#pragma once

#include <gtest/gtest.h>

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
#include "data/store_services.h"

namespace data::testing {

// One table of row type T, filled from rows given as column name -> cells (a list column takes
// all its cells; an absent column is empty). Rows are keyed by `key`, `id` by default.
template <class T>
class Rows {
 public:
  using Cells = std::map<std::string, std::vector<std::string>>;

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
    auto columns = config::ColumnsOf<T>();
    std::map<std::string, size_t> width;
    for (const auto& row : rows_)
      for (const auto& c : columns)
        if (config::IsList(c.kind())) {
          auto it = row.find(std::string(c.name));
          size_t n = it == row.end() ? 0 : it->second.size();
          width[std::string(c.name)] = std::max(width[std::string(c.name)], n);
        }
    std::string header, lines;
    for (const auto& c : columns) {
      std::string name(c.name);
      if (config::IsList(c.kind())) {
        for (size_t k = 0; k < width[name]; ++k) header += "x:" + name + "." + std::to_string(k) + "\t";
      } else {
        header += name + "\t";
      }
    }
    for (const auto& row : rows_) {
      std::string line;
      for (const auto& c : columns) {
        std::string name(c.name);
        auto it = row.find(name);
        if (config::IsList(c.kind())) {
          for (size_t k = 0; k < width[name]; ++k)
            line += (it != row.end() && k < it->second.size() ? it->second[k] : "") + "\t";
        } else {
          line += (it != row.end() && !it->second.empty() ? it->second[0] : "") + "\t";
        }
      }
      lines += line + "\n";
    }
    std::string text = "types\n" + header + "\n" + lines;
    std::vector<uint8_t> bytes(text.begin(), text.end());
    config::CSVTable<int32_t, T>::Instance().LoadTable(std::span<const uint8_t>(bytes), "test",
                                                       key_, false);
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
    ResetServicesForTests();
    Database::OnEnterGame();
    game = Database::game;
  }
  void TearDown() override {
    Database::game.reset();
    ResetServicesForTests();
  }

  std::shared_ptr<GameData> game;
};

}  // namespace data::testing
