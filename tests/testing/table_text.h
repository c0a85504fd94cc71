// Table files for tests in every folder: the text a table file holds once unscrambled (a title
// line, a header line naming the columns, one line per row, TAB between cells), scrambled with
// the current key when a test needs the file itself, and loaded through the real reader.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/columns.h"
#include "config/csv_table.h"
#include "config/table_key.h"
#include "config/table_text.h"

namespace config::testing {

// How many cells a column takes in the file: 1 for an ordinary column.
using CellCount = std::function<int(const ColumnInfo&)>;

// The header line: ordinary columns by name, a list's cells as "x:" + name + "." + k, as a
// spreadsheet export names them.
inline std::string HeaderLine(std::span<const ColumnInfo> columns, const CellCount& cellsOf) {
  std::string out;
  for (const ColumnInfo& c : columns) {
    if (!IsList(c.kind)) {
      out += std::string(c.name) + "\t";
      continue;
    }
    for (int k = 0, n = cellsOf(c); k < n; ++k) out += "x:" + std::string(c.name) + "." + std::to_string(k) + "\t";
  }
  if (!out.empty()) out.pop_back();
  return out;
}

// One row's cells by column name; a list column takes its cells in order.
using NamedCells = std::map<std::string, std::vector<std::string>>;

// A whole file of `rows`; a cell a row does not give reads `fill`.
inline std::string TableFileText(std::span<const ColumnInfo> columns, const std::vector<NamedCells>& rows,
                                 const CellCount& cellsOf, const std::string& fill = "") {
  std::string text = "generated\n" + HeaderLine(columns, cellsOf) + "\n";
  for (const NamedCells& row : rows) {
    std::string line;
    for (const ColumnInfo& c : columns) {
      auto given = row.find(std::string(c.name));
      const int n = IsList(c.kind) ? cellsOf(c) : 1;
      for (int k = 0; k < n; ++k) {
        const bool has = given != row.end() && size_t(k) < given->second.size();
        line += (has ? given->second[size_t(k)] : fill) + "\t";
      }
    }
    if (!line.empty()) line.pop_back();
    text += line + "\n";
  }
  return text;
}

inline std::vector<uint8_t> Bytes(std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); }

inline std::vector<uint8_t> Scrambled(std::string_view text) {
  std::vector<uint8_t> bytes = Bytes(text);
  XorWithKey(bytes, TableKey());
  return bytes;
}

// Replaces the rows of T's table with those of `text` (unscrambled), keyed by `key` (the row's
// id by default); false when the reader refuses the text.
template <class T, class K = int32_t>
bool LoadTableText(std::string_view text, std::function<K(const T&)> key = [](const T& r) { return r.id; }) {
  return CSVTable<K, T>::Instance().LoadTable(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), "test", std::move(key),
      false);
}

}  // namespace config::testing
