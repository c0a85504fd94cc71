// Configuration rows in scripts, described from their column lists: one read-only property per
// column, in file order (ToTable of a row gives a table of its columns). List columns read as Lua
// arrays; their pair and triple elements as values with key/value or x/y/z.
#pragma once

#include <string>
#include <variant>

#include "config/columns.h"
#include "script/class.h"

namespace ui {

// Describes the pair and triple elements of list columns (once per process).
void DescribeRowTerms();

template <config::RowType T>
void DescribeRow(std::string name) {
  DescribeRowTerms();
  script::Class<T> cls(std::move(name), false);
  for (const config::Column<T>& column : config::ColumnsOf<T>()) {
    cls.pushed_property(std::string(column.name), [column](lua_State* L, const T& row) {
      std::visit([L](const auto* value) { script::Push(L, *value); }, config::ValueOf(row, column));
    });
  }
}

}  // namespace ui
