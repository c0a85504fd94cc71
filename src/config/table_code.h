// The code of the registered tables, compiled once per row type in its row family's .cpp and
// nowhere else: the keyed table object (csv_table.h), the registry's create step keyed on the row
// type's key column, and the row type's description for scripts. Include it only there; every
// other unit sees the declarations (the families' extern templates, table_registry.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/csv_table.h"
#include "config/row_scripts.h"
#include "config/table_registry.h"

namespace config {

// The member a row type's table is keyed on; RPG_TABLE_CODE names it.
template <class T>
inline constexpr int32_t T::*kTableKey = nullptr;

template <RowType T>
IBaseTable& CreateTable(std::string_view name, bool uselua) {
  static_assert(kTableKey<T> != nullptr, "RPG_TABLE_CODE names the key column");
  return CSVTable<int, T>::Instance().Create(
      std::string(name), [](const T& row) { return row.*kTableKey<T>; }, uselua);
}

}  // namespace config

// Inside namespace config: row type DataTables::Row's table, keyed on its member `key`, with
// the registry's create and describe steps.
#define RPG_TABLE_CODE(Row, key)                                                                   \
  template <>                                                                                      \
  inline constexpr int32_t DataTables::Row::*kTableKey<DataTables::Row> = &DataTables::Row::key;   \
  template class CSVTable<int, DataTables::Row>;                                                   \
  template IBaseTable& CreateTable<DataTables::Row>(std::string_view, bool);                       \
  template void DescribeRow<DataTables::Row>(std::string_view)
