// The table reader on arbitrary unscrambled bytes: it never reads outside the file, and the
// rows it files are those read from the same file with its UTF-8 repaired first.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "config/csv_table.h"
#include "config/table_text.h"
#include "engine/log.h"

namespace {

using namespace DataTables;

// One field of most kinds, lists between plain cells so that list widths shift what follows.
struct FuzzRow : config::CSVBase {
  int32_t id = 0;
  config::Text name;
  config::List<int32_t> ids;
  float rate = 0;
  config::List<IntIntTerm> reward;
  config::List<config::Text> names;
  config::List<StrIntTerm> costs;
  config::List<TripleFloatTerm> points;
  config::List<TripleStrTerm> labels;
  int32_t last = 0;
};

// Found by argument-dependent lookup, so it sits beside the row type.
std::span<const config::Column<FuzzRow>> RowColumns(const FuzzRow*) {
  using R = FuzzRow;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id},         {"name", &R::name},     {"ids", &R::ids},       {"rate", &R::rate},
      {"reward", &R::reward}, {"names", &R::names},   {"costs", &R::costs},   {"points", &R::points},
      {"labels", &R::labels}, {"last", &R::last}};
  return kColumns;
}

using Table = config::CSVTable<int, FuzzRow>;

void Put(std::string& out, int32_t v) { out += std::to_string(v) + ","; }
void Put(std::string& out, float v) { Put(out, std::bit_cast<int32_t>(v)); }
void Put(std::string& out, const config::Text& v) { out += std::to_string(v.size()) + ":" + v.str() + ","; }

// Every field of every filed row, in the table's order.
std::string Rows() {
  std::string out;
  for (const auto& [key, row] : Table::Instance().Data()) {
    Put(out, key);
    Put(out, row->id);
    Put(out, row->name);
    for (int32_t v : row->ids) Put(out, v);
    Put(out, row->rate);
    for (const auto& t : row->reward) Put(out, t.key), Put(out, t.value);
    for (const auto& t : row->names) Put(out, t);
    for (const auto& t : row->costs) Put(out, t.key), Put(out, t.value);
    for (const auto& t : row->points) Put(out, t.x), Put(out, t.y), Put(out, t.z);
    for (const auto& t : row->labels) Put(out, t.x), Put(out, t.y), Put(out, t.z);
    Put(out, row->last);
    out += "\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool created = [] {
    Table::Instance().Create("FuzzRow", [](const FuzzRow& r) { return r.id; }, false);
    return true;
  }();
  (void)created;
  engine::log::Capture quiet;
  // An exact-size copy, so that a read past the file's end is caught.
  std::vector<uint8_t> bytes(data, data + size);
  const auto key = [](const FuzzRow& r) { return r.id; };
  const bool ok = Table::Instance().LoadTable(std::span<const uint8_t>(bytes), "FuzzRow", key, false);
  const std::string read = ok ? Rows() : std::string();

  config::TableText repaired(bytes);
  config::LineReader reader(repaired.text());
  Table::Instance().FinalClear();
  const bool ok_repaired = Table::Instance().LoadTableRaw(reader, "FuzzRow", false);
  if (ok != ok_repaired || (ok && Rows() != read)) std::abort();
  Table::Instance().FinalClear();
  return 0;
}
