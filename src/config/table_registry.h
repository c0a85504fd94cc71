// The registered tables: their names (each the name of its row type and of its file) and
// script-view flags, in the fixed order in which they are registered; each row type's key column
// is given where its table's code is compiled (table_code.h). The LOADING
// state registers the 178 loading tables, SPLASH before it the loading-tips table; the caller
// files each table with the store's AddTable and queues its file.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "config/csv_table.h"

namespace config {

struct TableRegistration {
  std::string_view name;
  bool uselua;
  // Takes the row type's single table object and stores name, key function and flag in it.
  IBaseTable& (*create)(std::string_view name, bool uselua);
  // Describes the row type for scripts under the table's name (row_scripts.h).
  void (*describe)(std::string_view name);

  IBaseTable& Create() const { return create(name, uselua); }
};

// The create step of row type T's table (the table object named, keyed on the row type's key
// column, flagged) and its description for scripts (row_scripts.h). Declared only: each row
// family's .cpp compiles them for its row types (table_code.h), so no unit compiles all of them.
template <RowType T>
IBaseTable& CreateTable(std::string_view name, bool uselua);
template <RowType T>
void DescribeRow(std::string_view name);

// The 178 tables of the loading state, in load order.
std::span<const TableRegistration> LoadingTables();
// ConfigLoadingTips, registered by the splash state before all others.
const TableRegistration& SplashTable();

// For each registration in order: Create, then `add` (which files it in the registry and may
// queue its file) before the next table begins.
void RegisterTables(std::span<const TableRegistration> tables,
                    const std::function<void(IBaseTable&)>& add);

}  // namespace config
