/*
 * Builds the script side of configuration rows from their column lists. DescribeRowClass turns one
 * column list into class members whose getters fetch a value by column index and hand it to
 * PushColumnValue. DescribeTableRows sets this going through the table registrations, and static
 * locals keep its work and DescribeTerms to one run per process.
 */
#include "config/row_scripts.h"

#include <string>
#include <variant>

#include "config/cells.h"
#include "config/table_registry.h"
#include "script/class.h"

namespace config {
namespace {

void DescribeTerms() {
  static const bool done = [] {
    using namespace DataTables;
    script::Class<IntIntTerm>("IntIntTerm", false)
        .value()
        .field("key", &IntIntTerm::key)
        .field("value", &IntIntTerm::value);
    script::Class<IntStrTerm>("IntStrTerm", false)
        .value()
        .field("key", &IntStrTerm::key)
        .field("value", &IntStrTerm::value);
    script::Class<StrIntTerm>("StrIntTerm", false)
        .value()
        .field("key", &StrIntTerm::key)
        .field("value", &StrIntTerm::value);
    script::Class<StrStrTerm>("StrStrTerm", false)
        .value()
        .field("key", &StrStrTerm::key)
        .field("value", &StrStrTerm::value);
    script::Class<TripleIntTerm>("TripleIntTerm", false)
        .value()
        .field("x", &TripleIntTerm::x)
        .field("y", &TripleIntTerm::y)
        .field("z", &TripleIntTerm::z);
    script::Class<TripleFloatTerm>("TripleFloatTerm", false)
        .value()
        .field("x", &TripleFloatTerm::x)
        .field("y", &TripleFloatTerm::y)
        .field("z", &TripleFloatTerm::z);
    script::Class<TripleStrTerm>("TripleStrTerm", false)
        .value()
        .field("x", &TripleStrTerm::x)
        .field("y", &TripleStrTerm::y)
        .field("z", &TripleStrTerm::z);
    return true;
  }();
  (void)done;
}

}  // namespace

// The variant holds pointers to the values, so the row must stay alive for the call.
void PushColumnValue(lua_State* L, const ColumnValue& value) {
  std::visit([L](const auto* v) { script::Push(L, *v); }, value);
}

void DescribeRowClass(script::ClassInfo& cls, std::string_view name,
                      std::span<const ColumnInfo> columns, RowValueFn value) {
  DescribeTerms();
  // Without this test a second call for the same class would add each column again.
  if (!cls.members.empty()) return;  // described before
  cls.name = std::string(name);
  for (size_t i = 0; i < columns.size(); ++i) {
    script::Member& m = cls.Add(std::string(columns[i].name), script::Member::Kind::Field, false);
    // The getter keeps the function pointer and index by value, so it needs nothing from `columns`
    // later; `self` must be a row of the type `value` casts to.
    m.get = [value, i](lua_State* L, void* self) { PushColumnValue(L, value(self, i)); };
  }
}

void DescribeTableRows() {
  static const bool done = [] {
    for (const TableRegistration& entry : LoadingTables()) entry.describe(entry.name);
    // The splash table has its own accessor and is described apart from the loop.
    SplashTable().describe(SplashTable().name);
    return true;
  }();
  (void)done;
}

}  // namespace config
