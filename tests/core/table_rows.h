// Fills a keyed table from a few rows given by column name, as the table file would hold them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/csv_table.h"

namespace core::testing {

using Cells = std::map<std::string, std::vector<std::string>>;

// List column c gets widths[c] cells (1 when not named); a column missing from a row is empty.
template <class T>
void LoadRows(const std::vector<Cells>& rows, const std::map<std::string, int>& widths = {}) {
  const auto width = [&](std::string_view name) {
    auto it = widths.find(std::string(name));
    return it == widths.end() ? 1 : it->second;
  };
  std::string text = "title\n";
  const auto columns = config::ColumnInfosOf<T>();
  for (const auto& c : columns) {
    if (config::IsList(c.kind)) {
      for (int k = 0; k < width(c.name); ++k) text += "x:" + std::string(c.name) + "." + std::to_string(k) + "\t";
    } else {
      text += std::string(c.name) + "\t";
    }
  }
  text.back() = '\n';
  for (const Cells& row : rows) {
    for (const auto& c : columns) {
      auto it = row.find(std::string(c.name));
      const int cells = config::IsList(c.kind) ? width(c.name) : 1;
      for (int k = 0; k < cells; ++k) {
        if (it != row.end() && size_t(k) < it->second.size()) text += it->second[size_t(k)];
        text += "\t";
      }
    }
    text.back() = '\n';
  }
  std::vector<uint8_t> bytes(text.begin(), text.end());
  config::CSVTable<int, T>::Instance().LoadTable(std::span<const uint8_t>(bytes), "test",
                                                 [](const T& r) { return r.id; }, false);
}

template <class T>
void ClearRows() {
  config::CSVTable<int, T>::Instance().ResetForTests();
}

}  // namespace core::testing
