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
      pos += (list < widths.size() ? widths[list] : 0) * CellsPerElement(c.kind);
      ++list;
    } else {
      pos += 1;
    }
  }
  positions.push_back(pos);
  return positions;
}

namespace detail {
namespace {

std::string_view Next(CellCursor& cur) {
  const size_t i = cur.pos++;
  return i < cur.cells.size() ? cur.cells[i] : std::string_view();
}

using DataTables::CSVHelp;

Text MakeText(CellCursor& cur, std::string_view s) {
  return cur.arena ? Text::InArena(*cur.arena, s) : Text(s);
}
Text NextText(CellCursor& cur) { return MakeText(cur, Next(cur)); }

// Elements take their cells in order, one element after the other.
template <class Element, class Make>
void ReadList(List<Element>& field, CellCursor& cur, int32_t width, Make make) {
  const size_t n = size_t(std::max(width, 0));
  if (cur.arena) {
    field = List<Element>::InArena(*cur.arena, n, [&](size_t) { return make(); });
    return;
  }
  std::vector<Element> elements;
  elements.reserve(n);
  for (size_t e = 0; e < n; ++e) elements.push_back(make());
  field = elements;
}

}  // namespace

void ReadField(int32_t& field, CellCursor& cur, int32_t) { field = CSVHelp::Parse_int(Next(cur)); }
void ReadField(float& field, CellCursor& cur, int32_t) { field = CSVHelp::Parse_float(Next(cur)); }
void ReadField(Text& field, CellCursor& cur, int32_t) { field = NextText(cur); }

void ReadField(List<int32_t>& field, CellCursor& cur, int32_t width) {
  ReadList(field, cur, width, [&] { return CSVHelp::Parse_int(Next(cur)); });
}
void ReadField(List<Text>& field, CellCursor& cur, int32_t width) {
  ReadList(field, cur, width, [&] { return NextText(cur); });
}
// The sequencing inside each element keeps its cells in file order.
void ReadField(List<DataTables::IntIntTerm>& field, CellCursor& cur, int32_t width) {
  ReadList(field, cur, width, [&] {
    std::string_view a = Next(cur), b = Next(cur);
    return DataTables::IntIntTerm(a, b);
  });
}
void ReadField(List<DataTables::IntStrTerm>& field, CellCursor& cur, int32_t width) {
  ReadList(field, cur, width, [&] {
    std::string_view a = Next(cur), b = Next(cur);
    return DataTables::IntStrTerm(CSVHelp::Parse_int(a), MakeText(cur, b));
  });
}
void ReadField(List<DataTables::StrIntTerm>& field, CellCursor& cur, int32_t width) {
  ReadList(field, cur, width, [&] {
    std::string_view a = Next(cur), b = Next(cur);
    return DataTables::StrIntTerm(MakeText(cur, a), CSVHelp::Parse_int(b));
  });
}
void ReadField(List<DataTables::StrStrTerm>& field, CellCursor& cur, int32_t width) {
  ReadList(field, cur, width, [&] {
    std::string_view a = Next(cur), b = Next(cur);
    return DataTables::StrStrTerm(MakeText(cur, a), MakeText(cur, b));
  });
}
void ReadField(List<DataTables::TripleIntTerm>& field, CellCursor& cur, int32_t width) {
  ReadList(field, cur, width, [&] {
    std::string_view a = Next(cur), b = Next(cur), c = Next(cur);
    return DataTables::TripleIntTerm(a, b, c);
  });
}
void ReadField(List<DataTables::TripleFloatTerm>& field, CellCursor& cur, int32_t width) {
  ReadList(field, cur, width, [&] {
    std::string_view a = Next(cur), b = Next(cur), c = Next(cur);
    return DataTables::TripleFloatTerm(a, b, c);
  });
}
void ReadField(List<DataTables::TripleStrTerm>& field, CellCursor& cur, int32_t width) {
  ReadList(field, cur, width, [&] {
    std::string_view a = Next(cur), b = Next(cur), c = Next(cur);
    return DataTables::TripleStrTerm(MakeText(cur, a), MakeText(cur, b), MakeText(cur, c));
  });
}

}  // namespace detail
}  // namespace config
