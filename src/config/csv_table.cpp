#include "config/csv_table.h"

#include "config/table_key.h"
#include "engine/log.h"

namespace config {
namespace {

TableParsedListener& Listener() {
  static TableParsedListener listener;
  return listener;
}

}  // namespace

void SetTableParsedListener(TableParsedListener listener) { Listener() = std::move(listener); }

namespace detail {

void TableParsed(IBaseTable& table, bool uselua) {
  if (Listener()) Listener()(table, uselua);
}

bool Unscramble(std::span<uint8_t> bytes, std::string_view name) {
  const std::vector<uint8_t>& key = TableKey();
  if (key.empty()) {
    // A zero-length key cannot unscramble anything; refuse rather than divide by zero.
    engine::log::Error("Table {}: the table key is empty; the file is not read", name);
    return false;
  }
  XorWithKey(bytes, key);
  return true;
}

bool RefuseWithoutKeyFunction(std::string_view name) {
  engine::log::Error("Table {}: no key function; the file is not read", name);
  return false;
}

bool ReadRows(LineReader& sr, std::string_view name, std::span<const ColumnInfo> columns,
              RowSink sink, void* table) {
  std::optional<std::string_view> first = sr.ReadLine();
  std::optional<std::string_view> header = first ? sr.ReadLine() : std::nullopt;
  if (!header) {
    engine::log::Warn("Table {}: the file has fewer than two lines; no rows read", name);
    return false;
  }
  std::vector<std::string_view> cells;
  SplitCells(*header, cells);
  const std::vector<int32_t> widths = ReadHeader(columns, cells);
  const size_t needed = size_t(ColumnPositions(columns, widths).back());

  size_t line_no = 2, short_rows = 0, first_short = 0;
  while (std::optional<std::string_view> line = sr.ReadLine()) {
    ++line_no;
    if (!line->empty() && (*line)[0] == '#') continue;
    if (CountCharacters(*line, 2) < 2) continue;
    SplitCells(*line, cells);
    if (cells.size() < needed && short_rows++ == 0) first_short = line_no;
    sink(table, cells, widths);
  }
  if (short_rows > 0) {
    engine::log::Warn(
        "Table {}: {} row(s) with fewer than {} cells, the first at line {}; missing cells read as "
        "empty",
        name, short_rows, needed, first_short);
  }
  return true;
}

}  // namespace detail
}  // namespace config
