// Script views of the configuration tables, made from each table's column reflection so that
// every registered table has them without code of its own:
//   ToTable(table): key -> row object, whose fields are the row's columns by name. Built once and
//     kept (the table's `luaTable`) until the table reads another file; a table flagged `uselua`
//     builds it as soon as its file is parsed.
//   GetTableById(table, id): a new table of one row's columns, made on every call.
// List columns read as Lua arrays, their pair and triple elements as values with key/value or
// x/y/z. Scripts reach both through Database.GetTable(name) and Database.GetTableByID(name, id),
// answered by the views of the calling state (nil in a state that keeps none).
#pragma once

#include <cstdint>
#include <lua.hpp>
#include <unordered_map>

#include "config/csv_table.h"
#include "script/ref.h"

namespace script {
class State;
}

namespace ui {

class TableViews {
 public:
  explicit TableViews(script::State& lua);
  ~TableViews();
  TableViews(const TableViews&) = delete;
  TableViews& operator=(const TableViews&) = delete;
  // The views of the state that runs `L`, or null when that state keeps none.
  static TableViews* Of(lua_State* L);

  script::Table ToTable(const config::IBaseTable& table);
  // Empty when the table has no row under `id`.
  script::Table GetTableById(const config::IBaseTable& table, int64_t id);
  // The view kept for `table`, empty when none is built.
  script::Table luaTable(const config::IBaseTable& table) const;

  // `table` has read a file: the kept view shows the old rows and is dropped; with `uselua` the
  // new one is built now.
  void OnParsed(const config::IBaseTable& table, bool uselua);

 private:
  script::State& lua_;
  // Table objects live for the whole run, so their addresses are stable keys.
  std::unordered_map<const config::IBaseTable*, script::Table> views_;
};

// Pushes one row as an object whose fields are its columns; `rowType` names its class the first
// time a row of these columns is pushed.
void PushRow(lua_State* L, const config::RowRef& row, std::string_view rowType);

// Adds GetTable and GetTableByID to the scripts' Database class (once per process; before the
// state binds its classes).
void RegisterTableViews();

}  // namespace ui
