/*
 * Holds the loading steps shared by all table types: unscrambling, refusal without a key function,
 * and the call to the single parse listener.
 */
#include "config/csv_table.h"

#include "config/table_key.h"
#include "engine/log.h"

namespace config {
namespace {

TableParsedListener& Listener() {
  // Built on the first call, so it can be set during static initialization.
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
    // LoadTable stops here before clearing, so rows loaded earlier stay.
    return false;
  }
  XorWithKey(bytes, key);
  return true;
}

bool RefuseWithoutKeyFunction(std::string_view name) {
  engine::log::Error("Table {}: no key function; the file is not read", name);
  return false;
}

}  // namespace detail
}  // namespace config
