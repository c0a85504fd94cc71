#include "config/row_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>


#include "config/utf8_runs.h"
#include "engine/log.h"

namespace config::detail {
namespace {

using DataTables::CSVHelp;

constexpr bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
#if !defined(__SSE2__)
constexpr bool IsSeparator(char c) { return c == '\t' || c == '\n' || c == '\r'; }
#endif

// Finds the TABs, LFs and CRs of a text, sixty-four bytes at a time: each window's
// separators are one bit mask, so the end of the next cell is a bit search away and cells are
// found without a search of their own. Asked with positions that never move back.
class Scanner {
 public:
  Scanner(const char* begin, const char* end) : begin_(begin), end_(end), win_(begin) { Load(); }

  // The first separator at or after `p`, or the text's end. With kHigh, `high` gets a nonzero
  // value when a byte from `p` up to it has its top bit set.
  template <bool kHigh = false>
  [[gnu::always_inline]] const char* Next(const char* p, uint64_t* high = nullptr) {
    if (p - win_ >= 64) [[unlikely]] Seek(p);
    uint64_t m = sep_ & (~uint64_t(0) << (p - win_));
    if (m != 0) [[likely]] {
      const char* e = win_ + __builtin_ctzll(m);
      if constexpr (kHigh) *high |= high_ & (~uint64_t(0) << (p - win_)) & ((uint64_t(1) << (e - win_)) - 1);
      return e;
    }
    return NextSlow<kHigh>(p, high);
  }

  const char* end() const { return end_; }

 private:
  template <bool kHigh>
  const char* NextSlow(const char* p, uint64_t* high) {
    if constexpr (kHigh) *high |= high_ & (~uint64_t(0) << (p - win_));
    for (;;) {
      if (end_ - win_ <= 64) {
        win_ = end_;
        sep_ = 1;  // the end itself
        high_ = 0;
        return end_;
      }
      win_ += 64;
      Load();
      if (sep_ != 0) {
        const char* e = win_ + __builtin_ctzll(sep_);
        if constexpr (kHigh) *high |= high_ & ((uint64_t(1) << (e - win_)) - 1);
        return e;
      }
      if constexpr (kHigh) *high |= high_;
    }
  }

  void Seek(const char* p) {
    win_ = begin_ + ((p - begin_) & ~ptrdiff_t(63));
    Load();
  }

  // The masks of the window at win_; past the text's end a separator bit marks the end.
  void Load() {
    const size_t left = size_t(end_ - win_);
    if (left >= 64) {
      Masks(win_);
      return;
    }
    alignas(16) char tail[64] = {};
    std::memcpy(tail, win_, left);
    Masks(tail);
    const uint64_t inside = left == 0 ? 0 : ~uint64_t(0) >> (64 - left);
    sep_ = (sep_ & inside) | (uint64_t(1) << left);
    high_ &= inside;
  }

  void Masks(const char* p) {
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    uint64_t sep = 0, high = 0;
    for (int k = 0; k < 4; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      const __m128i hit =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, cr));
      sep |= uint64_t(uint32_t(_mm_movemask_epi8(hit))) << (16 * k);
      high |= uint64_t(uint32_t(_mm_movemask_epi8(v))) << (16 * k);
    }
    sep_ = sep;
    high_ = high;
#else
    uint64_t sep = 0, high = 0;
    for (int i = 0; i < 64; ++i) {
      const unsigned char c = static_cast<unsigned char>(p[i]);
      sep |= uint64_t(IsSeparator(char(c))) << i;
      high |= uint64_t(c >> 7) << i;
    }
    sep_ = sep;
    high_ = high;
#endif
  }

  const char* begin_;
  const char* end_;
  const char* win_;  // the window's first byte, 64-aligned from begin_ (or end_)
  uint64_t sep_ = 0;
  uint64_t high_ = 0;
};

// The end mark of the line at `p` (or the text's end).
inline const char* FindLineEnd(Scanner& scan, const char* p) {
  const char* e = scan.Next(p);
  while (e < scan.end() && *e == '\t') e = scan.Next(e + 1);
  return e;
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
    if (c >= 0x80 && repair) {
      const char* e = q;
      while (e < end && !IsLineEnd(*e)) ++e;
      return CountRepairedCharacters({p, size_t(e - p)}, 2) < 2;
    }
    if ((c & 0xC0) != 0x80 && ++count >= 2) return false;
  }
  return true;
}

// Whether `cell` is valid UTF-8. The text may be read up to `readable`, so runs of three-byte
// sequences (most CJK text) are checked four at a time even near the cell's end; what is left
// takes the full check.
inline bool ValidUtf8(std::string_view cell, const char* readable) {
  const char* p = cell.data();
  const size_t n = cell.size();
  size_t i = 0;
#if defined(__SSE2__)
  while (i + 12 <= n && readable - (p + i) >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const unsigned top = unsigned(_mm_movemask_epi8(v));
    if ((top & 0x0FFFu) == 0) {  // twelve ASCII bytes
      i += 12;
      continue;
    }
    if (!detail::FourThreeByteSequences(v)) break;
    i += 12;
  }
#endif
  (void)readable;
  return FirstInvalidUtf8(cell.substr(i)) == n - i;
}

// The cells of one row line, read in order. Past the line's last cell every cell reads as empty.
class LineCursor {
 public:
  LineCursor(Scanner& scan, const char* p, bool repair) : scan_(scan), p_(p), end_(scan.end()), repair_(repair) {}

  [[gnu::always_inline]] std::string_view Next() {
    if (eol_) return Missing<std::string_view>();
    const char* begin = p_;
    const char* e = scan_.Next(p_);
    Finish(e);
    return {begin, size_t(e - begin)};
  }

  // The int rule, with plain numbers of up to eight digits read in one step.
  [[gnu::always_inline]] int32_t NextInt() {
    if (eol_) return Missing<int32_t>();
    const char* b = p_;
    const char* e = scan_.Next(p_);
    Finish(e);
    const bool negative = b < e && *b == '-';
    const char* q = b + negative;
    const size_t n = size_t(e - q);
    if (n - 1 < 8 && end_ - q >= 8) [[likely]] {
      uint64_t word;
      std::memcpy(&word, q, 8);
      // Each byte minus '0': digits become 0..9, everything else 10 or more.
      const uint64_t t = word ^ 0x3030303030303030ull;
      const uint64_t other = (((t & 0x7F7F7F7F7F7F7F7Full) + 0x7676767676767676ull) | t) & 0x8080808080808080ull;
      const uint64_t mine = n == 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * n)) - 1;
      if ((other & mine) == 0) {
        // The digits moved to the top bytes (zeros before them), then combined pairwise.
        uint64_t v = t << (8 * (8 - n));
        v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
        v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
        v = (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFFull;
        return negative ? -int32_t(v) : int32_t(v);
      }
    }
    return CSVHelp::Parse_int({b, size_t(e - b)});
  }

  float NextFloat() { return CSVHelp::Parse_float(Next()); }

  // With repair, a cell holding invalid UTF-8 is stored repaired; cells of ASCII only are
  // known valid from the search for their end.
  [[gnu::always_inline]] Text NextText(CellArena& arena) {
    if (!repair_) return Text::InArena(arena, Next());
    if (eol_) return Missing<Text>();
    const char* begin = p_;
    uint64_t high = 0;
    const char* e = scan_.Next<true>(p_, &high);
    Finish(e);
    const std::string_view cell(begin, size_t(e - begin));
    if (high != 0 && !ValidUtf8(cell, end_)) [[unlikely]] {
      return Text::InArena(arena, RepairUtf8(cell));
    }
    return Text::InArena(arena, cell);
  }

  // Where the line's end mark (or the text's end) is.
  const char* LineEnd() { return eol_ ? p_ : FindLineEnd(scan_, p_); }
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

  Scanner& scan_;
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
  Scanner scan(p, end);
  while (p < end) {
    ++line_no;
    if (*p == '#' || FewerThanTwoCharacters(p, end, repair_utf8)) {
      p = PastLineEnd(FindLineEnd(scan, p), end);
      continue;
    }
    LineCursor cur(scan, p, repair_utf8);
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
