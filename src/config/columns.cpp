/*
 * Works out where each column's cells lie in a file. ReadHeader counts every list's elements in
 * the header and ColumnPositions turns those counts into first-cell offsets, so both need the same
 * columns in the same order.
 */
#include "config/columns.h"

#include <algorithm>

namespace config {

std::string_view KindName(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Int: return "int";
    case ColumnKind::Float: return "float";
    case ColumnKind::Text: return "text";
    case ColumnKind::IntList: return "list of int";
    case ColumnKind::TextList: return "list of text";
    case ColumnKind::IntIntList: return "list of IntIntTerm";
    case ColumnKind::IntStrList: return "list of IntStrTerm";
    case ColumnKind::StrIntList: return "list of StrIntTerm";
    case ColumnKind::StrStrList: return "list of StrStrTerm";
    case ColumnKind::TripleIntList: return "list of TripleIntTerm";
    case ColumnKind::TripleFloatList: return "list of TripleFloatTerm";
    case ColumnKind::TripleStrList: return "list of TripleStrTerm";
  }
  return "?";
}

}  // namespace config

namespace config {

std::vector<int32_t> ReadHeader(std::span<const ColumnInfo> columns,
                                std::span<const std::string_view> strs) {
  std::vector<int32_t> widths;
  int idx = 0;
  for (const ColumnInfo& c : columns) {
    if (IsList(c.kind)) {
      // The call also moves idx past the list's cells, where the next column begins; the width
      // counts elements, not cells.
      widths.push_back(DataTables::CSVHelp::NumOfName(strs, c.name, CellsPerElement(c.kind), idx));
    } else {
      ++idx;
    }
  }
  return widths;
}

std::vector<int32_t> ColumnPositions(std::span<const ColumnInfo> columns,
                                     std::span<const int32_t> widths) {
  std::vector<int32_t> positions;
  positions.reserve(columns.size() + 1);
  int32_t pos = 0;
  size_t list = 0;
  for (const ColumnInfo& c : columns) {
    positions.push_back(pos);
    if (IsList(c.kind)) {
      // With width 3, an int, an IntIntList and a text start at 0, 1 and 7, and the end entry is
      // 8. A list with no width given takes no cells.
      pos += (list < widths.size() ? widths[list] : 0) * CellsPerElement(c.kind);
      ++list;
    } else {
      pos += 1;
    }
  }
  positions.push_back(pos);
  return positions;
}

}  // namespace config
