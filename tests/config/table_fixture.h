// Builds table files for tests: text as it would be after unscrambling, and the same text
// scrambled with the current table key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/table_key.h"
#include "config/table_text.h"
#include "testing/table_text.h"

namespace config::testing {

// Restores the table key when the test ends.
class KeyGuard {
 public:
  KeyGuard() : saved_(TableKey()) {}
  ~KeyGuard() { TableKey() = saved_; }

 private:
  std::vector<uint8_t> saved_;
};

}  // namespace config::testing

#include <span>

#include "config/columns.h"

namespace config::testing {

// A header row for `columns`: list i takes `list_cells[i]` cells.
inline std::string HeaderFor(std::span<const ColumnInfo> columns, std::span<const int> list_cells) {
  size_t list = 0;
  return HeaderLine(columns, [&](const ColumnInfo&) { return list < list_cells.size() ? list_cells[list++] : (++list, 0); });
}

// A row of `cells` cells, cell j holding the number j + offset.
inline std::string NumberedRow(int cells, int offset = 0) {
  std::string out;
  for (int j = 0; j < cells; ++j) out += std::to_string(j + offset) + (j + 1 < cells ? "\t" : "");
  return out;
}

}  // namespace config::testing

#include <ostream>

#include "config/cells.h"

// Readable failure messages for list elements.
namespace DataTables {
inline void PrintTo(const IntIntTerm& t, std::ostream* os) { *os << "(" << t.key << ", " << t.value << ")"; }
inline void PrintTo(const IntStrTerm& t, std::ostream* os) { *os << "(" << t.key << ", \"" << t.value << "\")"; }
inline void PrintTo(const StrIntTerm& t, std::ostream* os) { *os << "(\"" << t.key << "\", " << t.value << ")"; }
inline void PrintTo(const TripleIntTerm& t, std::ostream* os) {
  *os << "(" << t.x << ", " << t.y << ", " << t.z << ")";
}
}  // namespace DataTables
