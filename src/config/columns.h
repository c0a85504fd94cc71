// A row type's column list: its fields in file order, each a name and a member pointer. One
// generic reader fills every row type from its list, and the same list serves as the row's
// reflection (field name -> value) for script views.
//
// Every row type is a plain struct deriving from CSVBase and has one function found by
// argument-dependent lookup, `RowColumns(const Row*)`, returning its column list.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/cells.h"

namespace config {

// The row interface. It carries no state and no virtual functions, so a row costs only its
// fields; ReadHeader below and the row reader (row_reader.h) are its operations.
struct CSVBase {};

// Column kinds, in the order of the alternatives of FieldPtr and ColumnValue.
enum class ColumnKind : uint8_t {
  Int,
  Float,
  Text,
  IntList,
  TextList,
  IntIntList,
  IntStrList,
  StrIntList,
  StrStrList,
  TripleIntList,
  TripleFloatList,
  TripleStrList,
};

constexpr bool IsList(ColumnKind kind) { return kind >= ColumnKind::IntList; }

// Cells one value of the column takes: 1 for ordinary columns and int or text elements, 2 for
// a pair, 3 for a triple.
constexpr int CellsPerElement(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::IntIntList:
    case ColumnKind::IntStrList:
    case ColumnKind::StrIntList:
    case ColumnKind::StrStrList: return 2;
    case ColumnKind::TripleIntList:
    case ColumnKind::TripleFloatList:
    case ColumnKind::TripleStrList: return 3;
    default: return 1;
  }
}

std::string_view KindName(ColumnKind kind);

// A read-only view of one field's value, its alternative given by the column's kind.
using ColumnValue = std::variant<
    const int32_t*, const float*, const Text*, const List<int32_t>*, const List<Text>*,
    const List<DataTables::IntIntTerm>*, const List<DataTables::IntStrTerm>*,
    const List<DataTables::StrIntTerm>*, const List<DataTables::StrStrTerm>*,
    const List<DataTables::TripleIntTerm>*, const List<DataTables::TripleFloatTerm>*,
    const List<DataTables::TripleStrTerm>*>;

template <class T>
using FieldPtr = std::variant<
    int32_t T::*, float T::*, Text T::*, List<int32_t> T::*, List<Text> T::*,
    List<DataTables::IntIntTerm> T::*, List<DataTables::IntStrTerm> T::*,
    List<DataTables::StrIntTerm> T::*, List<DataTables::StrStrTerm> T::*,
    List<DataTables::TripleIntTerm> T::*, List<DataTables::TripleFloatTerm> T::*,
    List<DataTables::TripleStrTerm> T::*>;

// One column: its name and member pointer, with a value accessor made for the
// member's type. Column lists are defined in the row families' .cpp files, so only code that
// walks a row type's columns compiles this for it.
template <class T>
struct Column {
  template <class M>
  Column(std::string_view name, M T::*member)
      : name(name), field(member), value(&Value<M>) {}

  std::string_view name;
  FieldPtr<T> field;
  ColumnValue (*value)(const T& row, const FieldPtr<T>& field);

  ColumnKind kind() const { return ColumnKind(field.index()); }

 private:
  template <class M>
  static ColumnValue Value(const T& row, const FieldPtr<T>& field) {
    return ColumnValue(&(row.*(*std::get_if<M T::*>(&field))));
  }
};

// A column as seen without its row type.
struct ColumnInfo {
  std::string_view name;
  ColumnKind kind;
};

template <class T>
concept RowType = std::derived_from<T, CSVBase> && requires(const T* row) {
  { RowColumns(row) } -> std::convertible_to<std::span<const Column<T>>>;
};

template <RowType T>
std::span<const Column<T>> ColumnsOf() {
  return RowColumns(static_cast<const T*>(nullptr));
}

template <RowType T>
std::span<const ColumnInfo> ColumnInfosOf() {
  static const std::vector<ColumnInfo> infos = [] {
    std::vector<ColumnInfo> out;
    for (const auto& c : ColumnsOf<T>()) out.push_back({c.name, c.kind()});
    return out;
  }();
  return infos;
}

template <RowType T>
ColumnValue ValueOf(const T& row, const Column<T>& column) {
  return column.value(row, column.field);
}

// The list widths of a header: one element count per list column, in column order. One running
// header position starts at the first list's cell and moves past each list's matching cells
// and the ordinary columns before the next list.
std::vector<int32_t> ReadHeader(std::span<const ColumnInfo> columns,
                                std::span<const std::string_view> strs);

// First cell of each column for the given list widths; one more entry at the end holds the
// number of cells a row needs.
std::vector<int32_t> ColumnPositions(std::span<const ColumnInfo> columns,
                                     std::span<const int32_t> widths);

template <RowType T>
std::vector<int32_t> ReadHeader(std::span<const std::string_view> strs) {
  return ReadHeader(ColumnInfosOf<T>(), strs);
}

template <RowType T>
std::vector<int32_t> ColumnPositions(std::span<const int32_t> widths) {
  return ColumnPositions(ColumnInfosOf<T>(), widths);
}

}  // namespace config
