// Configuration rows in scripts. Every row type is one read-only script class named after its
// table, with a field per column in file order; list columns read as Lua arrays, their pair and
// triple elements as values with key/value or x/y/z. The table registry describes every registered
// row type (DescribeTableRows), so a row reaches scripts readable whichever native path hands it
// over (a table view, a grouped view, a record's row field).
#pragma once

#include <cstddef>
#include <lua.hpp>
#include <span>
#include <string_view>

#include "config/columns.h"
#include "script/object.h"

namespace config {

// Reads column `column` of the row at `row`.
using RowValueFn = ColumnValue (*)(const void* row, size_t column);

// Gives `cls` the name and a read-only field per column. Describes the pair and triple element
// values first.
void DescribeRowClass(script::ClassInfo& cls, std::string_view name,
                      std::span<const ColumnInfo> columns, RowValueFn value);

// Pushes one column value as scripts see it.
void PushColumnValue(lua_State* L, const ColumnValue& value);

template <RowType T>
void DescribeRow(std::string_view name) {
  DescribeRowClass(script::InfoOf<T>(), name, ColumnInfosOf<T>(), [](const void* row, size_t column) {
    return ValueOf(*static_cast<const T*>(row), ColumnsOf<T>()[column]);
  });
}

// Describes the row type of every registered table (once per process; before a script state
// binds its classes).
void DescribeTableRows();

}  // namespace config
