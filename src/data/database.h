// The store: for now its table registry, which maps each table's name to its table object for
// the whole run. The scripts and the loaders reach tables by name through it.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/csv_table.h"

namespace data {
class GameData;

// State kept across sessions; nothing reads or writes its fields yet.
struct GlobalData {
  int32_t graphics = 0;
  bool shadow = false;
};
}  // namespace data

class Database {
 public:
  using TableMap = tsl::ordered_map<std::string, std::shared_ptr<config::IBaseTable>>;
  // Reads a package file by its relative path ("GUI/DataTable/ConfigHero.bytes"); nothing when
  // the file is not there.
  using FileReader = std::function<std::optional<std::vector<uint8_t>>(const std::string& path)>;

  // The registry, in registration order. Nothing removes an entry.
  static const TableMap& tables();

  // Files `table` under its Name. A name already registered is refused with
  // std::invalid_argument and the registry stays unchanged.
  static void AddTable(config::IBaseTable& table);

  // Hands `bytes` (still scrambled; unscrambled in place) to the table registered under
  // `name`; logs "TABLE:<name> not created" when there is none.
  static void LoadTable(const std::string& name, std::span<uint8_t> bytes);

  // The table registered under `name`, or nothing.
  static std::shared_ptr<config::IBaseTable> FindTable(std::string_view name);

  // Where table files come from; by default nothing is read. The resource layer installs its
  // path resolver here.
  static void SetFileReader(FileReader reader);
  // Reads "GUI/DataTable/" + name + ".bytes" through the file reader and loads it. False when
  // the file cannot be read, no such table is registered or the table refuses the file.
  static bool LoadTableFile(const std::string& name);

  // Empties the registry, resetting every registered table, and drops the file reader.
  static void ResetForTests();

  // Made with the store, kept for the whole run.
  static const std::shared_ptr<data::GlobalData> blobal;

  // ---- Session data (data/database_session.cpp) ----
  // The logged-in session's state: empty until the first OnEnterGame, dropped on the return to
  // the login screen. Scripts read it and may replace it.
  static std::shared_ptr<data::GameData> game;
  static void OnInit() {}
  // Creates the session's state if there is none. `account`, when given, is the account that
  // is logging in: state held for another account is replaced by a fresh one, so one account
  // never starts from another's data.
  static void OnEnterGame(std::string_view account = {});
  static void OnExitGame();
  // Opens "ManorOffLineTipUI" with the manor's offline yield (item, count pairs); nothing when
  // it is empty.
  static void GetManorOffLineTip(const std::vector<std::pair<int32_t, int32_t>>& yield);
};
