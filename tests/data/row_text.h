// Table files for tests and benchmarks: rows written out as the tab-separated text a table
// file holds once unscrambled, so the real reader parses them.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "config/csv_table.h"
#include "testing/table_text.h"

namespace data::testing {

// A row with the fields `fill` sets, the rest 0 or empty.
template <class Row, class Fill>
Row Make(Fill fill) {
  Row row;
  fill(row);
  return row;
}

// Works in two passes. The first finds the longest list in each list column, because the header
// fixes one width for the whole table; the second writes every row padded to those widths.
template <class Row>
std::string TableText(const std::vector<Row>& rows) {
  const auto columns = config::ColumnsOf<Row>();
  std::vector<size_t> widths(columns.size(), 0);
  for (const Row& row : rows) {
    for (size_t c = 0; c < columns.size(); ++c) {
      std::visit(
          [&](const auto* v) {
            using V = std::remove_cvref_t<decltype(*v)>;
            // Numbers and text keep width 0 here, as they are single cells and not lists.
            if constexpr (!std::is_same_v<V, int32_t> && !std::is_same_v<V, float> &&
                          !std::is_same_v<V, config::Text>) {
              widths[c] = std::max(widths[c], v->size());
            }
          },
          columns[c].value(row, columns[c].field));
    }
  }
  const auto infos = config::ColumnInfosOf<Row>();
  const std::string header = config::testing::HeaderLine(infos, [&](const config::ColumnInfo& c) {
    // The column's index is taken from its address, so HeaderLine must pass references into
    // `infos` itself; a copy would give a meaningless position.
    const size_t at = size_t(&c - infos.data());
    // Width is counted in cells, not elements: a longest list of two key and value pairs needs
    // four.
    return int(widths[at] * size_t(config::CellsPerElement(c.kind)));
  });
  std::string text = "generated\n" + header + "\n";
  for (const Row& row : rows) {
    std::string line;
    for (size_t c = 0; c < columns.size(); ++c) {
      std::visit(
          [&](const auto* v) {
            using V = std::remove_cvref_t<decltype(*v)>;
            if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, float>) {
              // std::to_string writes a float with six decimals, so 0.5 goes out as 0.500000 and
              // finer digits are dropped.
              line += std::to_string(*v) + "\t";
            } else if constexpr (std::is_same_v<V, config::Text>) {
              // Text goes out as it is, so fixture strings must hold no tab or line break, which
              // would shift the cells after them.
              line += *v + "\t";
            } else {
              using E = typename V::value_type;
              // Shorter lists are filled up with zero or blank cells; otherwise the following
              // columns would slide left. With a width of 2, {{7, 100}} becomes 7, 100, 0, 0.
              for (size_t k = 0; k < widths[c]; ++k) {
                const bool has = k < v->size();
                if constexpr (std::is_same_v<E, int32_t>) {
                  line += (has ? std::to_string((*v)[k]) : "0") + "\t";
                } else if constexpr (std::is_same_v<E, DataTables::IntIntTerm>) {
                  line += has ? std::to_string((*v)[k].key) + "\t" + std::to_string((*v)[k].value) + "\t"
                              : "0\t0\t";
                } else if constexpr (std::is_same_v<E, DataTables::IntStrTerm>) {
                  line += has ? std::to_string((*v)[k].key) + "\t" + (*v)[k].value + "\t" : "0\t\t";
                } else if constexpr (std::is_same_v<E, DataTables::TripleIntTerm>) {
                  line += has ? std::to_string((*v)[k].x) + "\t" + std::to_string((*v)[k].y) + "\t" +
                                    std::to_string((*v)[k].z) + "\t"
                              : "0\t0\t0\t";
                } else if constexpr (std::is_same_v<E, DataTables::StrIntTerm>) {
                  line += has ? (*v)[k].key + "\t" + std::to_string((*v)[k].value) + "\t" : "\t0\t";
                } else {
                  // Other element kinds are written as blank cells, just enough of them to keep
                  // later columns in place.
                  line += std::string(size_t(config::CellsPerElement(columns[c].kind())), '\t');
                }
              }
            }
          },
          columns[c].value(row, columns[c].field));
    }
    text += line + "\n";
  }
  return text;
}

// Replaces the rows of Row's table with `rows`, keyed by `key`; false when the reader refuses.
template <class Row, class Key>
bool LoadTableRows(const std::vector<Row>& rows, Key key) {
  return config::testing::LoadTableText<Row, int>(TableText(rows), std::function<int(const Row&)>(key));
}

}  // namespace data::testing
