// The row reader every table uses: one pass over a file's row lines that finds each cell and
// converts it into its field at once, without splitting lines into cell lists first. Compiled
// once for all row types; a row type is described to it by its column kinds and the byte
// offsets of their fields.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "config/columns.h"
#include "config/table_text.h"

namespace config::detail {

// Where each column's field lies in its row, in column order.
struct RowLayout {
  std::span<const ColumnInfo> columns;
  std::span<const uint32_t> offsets;
};

// Byte offsets of the fields of T's columns, measured on one default row.
template <RowType T>
std::vector<uint32_t> FieldOffsets() {
  static const T probe{};
  std::vector<uint32_t> out;
  for (const auto& c : ColumnsOf<T>()) {
    out.push_back(std::visit(
        [&](auto member) {
          return uint32_t(reinterpret_cast<const char*>(&(probe.*member)) -
                          reinterpret_cast<const char*>(&probe));
        },
        c.field));
  }
  return out;
}

template <RowType T>
RowLayout LayoutOf() {
  static const std::vector<uint32_t> offsets = FieldOffsets<T>();
  return {ColumnInfosOf<T>(), offsets};
}

// Makes the rows the reader fills: `begin` returns a default row to fill, `end` files it.
struct RowSink {
  void* table;
  void* (*begin)(void* table);
  void (*end)(void* table, void* row);
};

// Skips line 1, reads the list widths from line 2 and reads every further line as a row, except
// comment lines ('#' first) and lines of fewer than two characters. Missing cells of a short row
// read as empty; such rows are logged once. False (logged) for a file of fewer than two lines.
// `sr` is read to its end. With `repair_utf8` the text is taken to be unchecked UTF-8: text
// cells and the character count of a line read as they would after RepairUtf8 (the other
// cells read alike either way).
bool ReadRows(LineReader& sr, std::string_view name, const RowLayout& layout, CellArena& arena,
              const RowSink& sink, bool repair_utf8);

}  // namespace config::detail
