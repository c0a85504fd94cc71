// Fills a keyed table from a few rows given by column name, as the table file would hold them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/csv_table.h"
#include "testing/table_text.h"

namespace core::testing {

using Cells = config::testing::NamedCells;

// List column c gets widths[c] cells (1 when not named); a column missing from a row is empty.
template <class T>
void LoadRows(const std::vector<Cells>& rows, const std::map<std::string, int>& widths = {}) {
  const auto width = [&](const config::ColumnInfo& c) {
    auto it = widths.find(std::string(c.name));
    return it == widths.end() ? 1 : it->second;
  };
  config::testing::LoadTableText<T, int>(config::testing::TableFileText(config::ColumnInfosOf<T>(), rows, width));
}

template <class T>
void ClearRows() {
  config::CSVTable<int, T>::Instance().ResetForTests();
}

}  // namespace core::testing
