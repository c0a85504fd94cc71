#include "config/row_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/log.h"

namespace config::detail {
namespace {

using DataTables::CSVHelp;

constexpr bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
constexpr bool IsSeparator(char c) { return c == '\t' || c == '\n' || c == '\r'; }

// The first TAB, LF or CR at or after `p`, or `end`; with kHigh, `high` gets a nonzero value
// when a byte before it has its top bit set. Text cells run to tens of bytes, so sixteen bytes
// are looked at per step where the text allows it.
template <bool kHigh = false>
inline const char* FindSeparator(const char* p, const char* end, unsigned* high = nullptr) {
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hit =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, cr));
    const unsigned mask = unsigned(_mm_movemask_epi8(hit));
    if constexpr (kHigh) {
      const unsigned top = unsigned(_mm_movemask_epi8(v));
      *high |= mask ? top & (mask ^ (mask - 1)) : top;
    }
    if (mask) return p + __builtin_ctz(mask);
    p += 16;
  }
#endif
  while (p < end && !IsSeparator(*p)) {
    if constexpr (kHigh) *high |= static_cast<unsigned char>(*p) & 0x80;
    ++p;
  }
  return p;
}

inline const char* FindLineEnd(const char* p, const char* end) {
  while (p < end && !IsLineEnd(*p)) {
    p = FindSeparator(p, end);
    if (p < end && *p == '\t') ++p;
  }
  return p;
}

// Past the line end at `p` (LF, CR or CR LF), if any.
inline const char* PastLineEnd(const char* p, const char* end) {
  if (p == end) return p;
  if (*p == '\r' && p + 1 < end && p[1] == '\n') return p + 2;
  return p + 1;
}

// Whether the line at `p` has fewer than two characters (code points: continuation bytes do
// not count). With `repair`, invalid UTF-8 counts as its replacement characters would.
inline bool FewerThanTwoCharacters(const char* p, const char* end, bool repair) {
  int count = 0;
  for (const char* q = p; q < end && !IsLineEnd(*q); ++q) {
    const unsigned char c = static_cast<unsigned char>(*q);
    if (c >= 0x80 && repair) return CountRepairedCharacters({p, size_t(FindLineEnd(p, end) - p)}, 2) < 2;
    if ((c & 0xC0) != 0x80 && ++count >= 2) return false;
  }
  return true;
}

// The cells of one row line, read in order. Past the line's last cell every cell reads as empty.
class LineCursor {
 public:
  LineCursor(const char* p, const char* end, bool repair) : p_(p), end_(end), repair_(repair) {}

  std::string_view Next() {
    if (eol_) return Missing<std::string_view>();
    const char* begin = p_;
    const char* e = FindSeparator(p_, end_);
    Finish(e);
    return {begin, size_t(e - begin)};
  }

  // The int rule, with plain numbers of up to eight digits read as the cell is found.
  [[gnu::always_inline]] int32_t NextInt() {
    if (eol_) return Missing<int32_t>();
    const char* q = p_;
    const bool negative = q < end_ && *q == '-';
    q += negative;
    if (end_ - q >= 9) {
      uint64_t word;
      std::memcpy(&word, q, 8);
      // Each byte minus '0': digits become 0..9, everything else 10 or more.
      const uint64_t t = word ^ 0x3030303030303030ull;
      const uint64_t other = (((t & 0x7F7F7F7F7F7F7F7Full) + 0x7676767676767676ull) | t) & 0x8080808080808080ull;
      const unsigned digits = other ? unsigned(__builtin_ctzll(other)) / 8 : 8;
      if ((digits > 0 || !negative) && IsSeparator(q[digits])) {
        uint32_t value = 0;
        if (digits > 0) {
          // The digits moved to the top bytes (zeros before them), then combined pairwise.
          uint64_t v = t << (8 * (8 - digits));
          v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
          v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
          v = (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFFull;
          value = uint32_t(v);
        }
        Finish(q + digits);
        return negative ? -int32_t(value) : int32_t(value);
      }
      return CSVHelp::Parse_int(Next());
    }
    const char* digits = q;
    const char* limit = end_ - q > 9 ? q + 9 : end_;
    uint32_t value = 0;
    while (q < limit) {
      const unsigned d = unsigned(static_cast<unsigned char>(*q)) - '0';
      if (d > 9) break;
      value = value * 10 + d;
      ++q;
    }
    if ((q == end_ || IsSeparator(*q)) && !(negative && q == digits)) {
      Finish(q);
      return negative ? -int32_t(value) : int32_t(value);
    }
    return CSVHelp::Parse_int(Next());
  }

  float NextFloat() { return CSVHelp::Parse_float(Next()); }

  // With repair, a cell holding invalid UTF-8 is stored repaired; cells of ASCII only are
  // known valid from the search for their end.
  [[gnu::always_inline]] Text NextText(CellArena& arena) {
    if (!repair_) return Text::InArena(arena, Next());
    if (eol_) return Missing<Text>();
    const char* begin = p_;
    unsigned high = 0;
    const char* e = FindSeparator<true>(p_, end_, &high);
    Finish(e);
    const std::string_view cell(begin, size_t(e - begin));
    if (high != 0 && FirstInvalidUtf8(cell) != cell.size()) [[unlikely]] {
      return Text::InArena(arena, RepairUtf8(cell));
    }
    return Text::InArena(arena, cell);
  }

  // Where the line's end mark (or the text's end) is.
  const char* LineEnd() const { return eol_ ? p_ : FindLineEnd(p_, end_); }
  // Whether a cell was asked for past the line's last: the row was short.
  bool Short() const { return missing_; }

 private:
  template <class V>
  V Missing() {
    missing_ = true;
    return V();
  }

  // The cell ends at `e`: a TAB leads to the next cell, anything else ends the line.
  void Finish(const char* e) {
    if (e < end_ && *e == '\t') {
      p_ = e + 1;
    } else {
      p_ = e;
      eol_ = true;
    }
  }

  const char* p_;
  const char* end_;
  bool repair_;
  bool eol_ = false;
  bool missing_ = false;
};

template <class E, class Make>
void ReadList(void* field, int32_t width, CellArena& arena, Make make) {
  *static_cast<List<E>*>(field) = List<E>::InArena(arena, size_t(std::max(width, 0)), [&](size_t) { return make(); });
}

struct Step {
  ColumnKind kind;
  uint32_t offset;
  int32_t width;  // elements, for lists
};

// Fills one row from the cursor; each element's cells are read in file order.
void ReadRow(char* row, std::span<const Step> steps, LineCursor& cur, CellArena& arena) {
  using namespace DataTables;
  for (const Step& s : steps) {
    void* f = row + s.offset;
    switch (s.kind) {
      case ColumnKind::Int: *static_cast<int32_t*>(f) = cur.NextInt(); break;
      case ColumnKind::Float: *static_cast<float*>(f) = cur.NextFloat(); break;
      case ColumnKind::Text: *static_cast<Text*>(f) = cur.NextText(arena); break;
      case ColumnKind::IntList: ReadList<int32_t>(f, s.width, arena, [&] { return cur.NextInt(); }); break;
      case ColumnKind::TextList: ReadList<Text>(f, s.width, arena, [&] { return cur.NextText(arena); }); break;
      case ColumnKind::IntIntList:
        ReadList<IntIntTerm>(f, s.width, arena, [&] {
          const int32_t a = cur.NextInt();
          const int32_t b = cur.NextInt();
          return IntIntTerm(a, b);
        });
        break;
      case ColumnKind::IntStrList:
        ReadList<IntStrTerm>(f, s.width, arena, [&] {
          const int32_t a = cur.NextInt();
          Text b = cur.NextText(arena);
          return IntStrTerm(a, std::move(b));
        });
        break;
      case ColumnKind::StrIntList:
        ReadList<StrIntTerm>(f, s.width, arena, [&] {
          Text a = cur.NextText(arena);
          const int32_t b = cur.NextInt();
          return StrIntTerm(std::move(a), b);
        });
        break;
      case ColumnKind::StrStrList:
        ReadList<StrStrTerm>(f, s.width, arena, [&] {
          Text a = cur.NextText(arena);
          Text b = cur.NextText(arena);
          return StrStrTerm(std::move(a), std::move(b));
        });
        break;
      case ColumnKind::TripleIntList:
        ReadList<TripleIntTerm>(f, s.width, arena, [&] {
          const int32_t a = cur.NextInt();
          const int32_t b = cur.NextInt();
          const int32_t c = cur.NextInt();
          return TripleIntTerm(a, b, c);
        });
        break;
      case ColumnKind::TripleFloatList:
        ReadList<TripleFloatTerm>(f, s.width, arena, [&] {
          const float a = cur.NextFloat();
          const float b = cur.NextFloat();
          const float c = cur.NextFloat();
          return TripleFloatTerm(a, b, c);
        });
        break;
      case ColumnKind::TripleStrList:
        ReadList<TripleStrTerm>(f, s.width, arena, [&] {
          Text a = cur.NextText(arena);
          Text b = cur.NextText(arena);
          Text c = cur.NextText(arena);
          return TripleStrTerm(std::move(a), std::move(b), std::move(c));
        });
        break;
    }
  }
}

}  // namespace

bool ReadRows(LineReader& sr, std::string_view name, const RowLayout& layout, CellArena& arena,
              const RowSink& sink, bool repair_utf8) {
  std::optional<std::string_view> first = sr.ReadLine();
  std::optional<std::string_view> header = first ? sr.ReadLine() : std::nullopt;
  if (!header) {
    engine::log::Warn("Table {}: the file has fewer than two lines; no rows read", name);
    return false;
  }
  std::vector<std::string_view> cells;
  SplitCells(*header, cells);
  const std::vector<int32_t> widths = ReadHeader(layout.columns, cells);
  const size_t needed = size_t(ColumnPositions(layout.columns, widths).back());

  std::vector<Step> steps;
  steps.reserve(layout.columns.size());
  size_t list = 0;
  for (size_t i = 0; i < layout.columns.size(); ++i) {
    const ColumnKind kind = layout.columns[i].kind;
    int32_t width = 0;
    if (IsList(kind)) width = list < widths.size() ? widths[list++] : 0;
    steps.push_back({kind, layout.offsets[i], width});
  }

  const std::string_view rest = sr.Rest();
  sr = LineReader(std::string_view());
  const char* p = rest.data();
  const char* const end = p + rest.size();
  size_t line_no = 2, short_rows = 0, first_short = 0;
  while (p < end) {
    ++line_no;
    if (*p == '#' || FewerThanTwoCharacters(p, end, repair_utf8)) {
      p = PastLineEnd(FindLineEnd(p, end), end);
      continue;
    }
    LineCursor cur(p, end, repair_utf8);
    void* row = sink.begin(sink.table);
    ReadRow(static_cast<char*>(row), steps, cur, arena);
    if (cur.Short() && short_rows++ == 0) first_short = line_no;
    sink.end(sink.table, row);
    p = PastLineEnd(cur.LineEnd(), end);
  }
  if (short_rows > 0) {
    engine::log::Warn(
        "Table {}: {} row(s) with fewer than {} cells, the first at line {}; missing cells read as "
        "empty",
        name, short_rows, needed, first_short);
  }
  return true;
}

}  // namespace config::detail
