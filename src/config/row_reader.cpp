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

// Splits a text into lines and cells sixty-four bytes at a time: each window's TABs, line ends
// and high bytes are bit masks, and a line's cell ends are written out from them in one go, so
// the cells of a row are found without waiting on each other. Asked with positions that never
// move back.
class Scanner {
 public:
  Scanner(const char* begin, const char* end) : begin_(begin), end_(end), win_(begin) { Load(); }

  // The line at `p`: its cell bounds go to `bounds` (p - 1, then each TAB, then the line's end
  // mark or the text's end), their count less one (the cells) is returned. `high` is nonzero
  // when a byte of the line has its top bit set.
  size_t Line(const char* p, std::vector<const char*>& bounds, uint64_t& high) {
    if (p - win_ >= 64) [[unlikely]] Seek(p);
    size_t n = 0;
    if (bounds.size() < 65) bounds.resize(128);
    const char** out = bounds.data();
    out[n++] = p - 1;
    uint64_t keep = ~uint64_t(0) << (p - win_);
    uint64_t hi = 0;
    for (;;) {
      const uint64_t eol = eol_ & keep;
      // The window's part of the line: up to its end mark when the window holds it.
      const uint64_t mine = eol != 0 ? keep & ((eol & (0 - eol)) - 1) : keep;
      hi |= high_ & mine;
      for (uint64_t tabs = tab_ & mine; tabs != 0; tabs &= tabs - 1) out[n++] = win_ + __builtin_ctzll(tabs);
      if (eol != 0) [[likely]] {
        out[n++] = win_ + __builtin_ctzll(eol);
        high = hi;
        return n - 1;
      }
      // Room for one more window of bounds and the end.
      if (bounds.size() < n + 66) {
        bounds.resize(2 * (n + 66));
        out = bounds.data();
      }
      win_ += 64;
      Load();
      keep = ~uint64_t(0);
    }
  }

  const char* end() const { return end_; }

 private:
  void Seek(const char* p) {
    win_ = begin_ + ((p - begin_) & ~ptrdiff_t(63));
    Load();
  }

  // The masks of the window at win_; past the text's end a line-end bit marks the end.
  void Load() {
    const size_t left = size_t(end_ - win_);
    if (left >= 64) [[likely]] {
      Masks(win_);
      return;
    }
    alignas(16) char tail[64] = {};
    std::memcpy(tail, win_, left);
    Masks(tail);
    const uint64_t inside = left == 0 ? 0 : ~uint64_t(0) >> (64 - left);
    eol_ = (eol_ & inside) | (uint64_t(1) << left);
    tab_ &= inside;
    high_ &= inside;
  }

  void Masks(const char* p) {
    uint64_t t = 0, e = 0, high = 0;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (int k = 0; k < 4; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      t |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, tab)))) << (16 * k);
      e |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)))))
           << (16 * k);
      high |= uint64_t(uint32_t(_mm_movemask_epi8(v))) << (16 * k);
    }
#else
    for (int i = 0; i < 64; ++i) {
      const unsigned char c = static_cast<unsigned char>(p[i]);
      t |= uint64_t(c == '\t') << i;
      e |= uint64_t(IsLineEnd(char(c))) << i;
      high |= uint64_t(c >> 7) << i;
    }
#endif
    tab_ = t;
    eol_ = e;
    high_ = high;
  }

  const char* begin_;
  const char* end_;
  const char* win_;  // the window's first byte, 64-aligned from begin_ (or end_)
  uint64_t tab_ = 0;
  uint64_t eol_ = 0;
  uint64_t high_ = 0;
};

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

// Whether `cell` is valid UTF-8. The text may be read up to `readable`, so ASCII and runs of
// three-byte sequences (most CJK text) are checked sixteen and fifteen bytes at a time even
// near the cell's end; what is left takes the full check.
inline bool ValidUtf8(std::string_view cell, const char* readable) {
  const char* p = cell.data();
  const size_t n = cell.size();
  size_t i = 0;
#if defined(__SSE2__)
  while (i < n && readable - (p + i) >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const unsigned top = unsigned(_mm_movemask_epi8(v));
    if (n - i <= 16 && (top & ((1u << (n - i)) - 1)) == 0) return true;  // the rest is ASCII
    if ((top & 0xFFFFu) == 0) {
      i += 16;
      continue;
    }
    // Runs of three-byte sequences, up to five at a time.
    const unsigned want = unsigned(std::min<size_t>(n - i, 15));
    const unsigned run = detail::ThreeByteRun(v, want);
    i += run;
    if (run < want) break;
  }
#endif
  (void)readable;
  return FirstInvalidUtf8(cell.substr(i)) == n - i;
}

// The cells of one row line, read in order. Past the line's last cell every cell reads as empty.
class LineCursor {
 public:
  LineCursor(const char* const* bounds, size_t cells, const char* end, bool check)
      : bounds_(bounds), cells_(cells), end_(end), check_(check) {}

  [[gnu::always_inline]] std::string_view Next() {
    if (k_ >= cells_) [[unlikely]] return Missing<std::string_view>();
    const char* begin = bounds_[k_] + 1;
    const char* e = bounds_[k_ + 1];
    ++k_;
    return {begin, size_t(e - begin)};
  }

  // The int rule, with plain numbers of up to eight digits read in one step.
  [[gnu::always_inline]] int32_t NextInt() {
    if (k_ >= cells_) [[unlikely]] return Missing<int32_t>();
    return ReadInt<true>();
  }

  // Whether the next `n` cells are on the line and each has a sign and eight bytes readable
  // from its start (nine bytes readable past the line's end mark cover every cell of it), so
  // that they can be read with NextIntInRoom, without those tests.
  bool IntsInRoom(int64_t n) const { return uint64_t(n) <= cells_ - k_ && end_ - bounds_[cells_] >= 9; }
  [[gnu::always_inline]] int32_t NextIntInRoom() { return ReadInt<false>(); }

 private:
  template <bool kTestRoom>
  [[gnu::always_inline]] int32_t ReadInt() {
    const char* b = bounds_[k_] + 1;
    const char* e = bounds_[k_ + 1];
    ++k_;
    // A sign and eight bytes are readable: the sign test needs no length test (an empty cell
    // shows its TAB or line end there).
    if (!kTestRoom || end_ - b >= 9) [[likely]] {
      const bool negative = *b == '-';
      const char* q = b + negative;
      const size_t n = size_t(e - q);
      if (n - 1 < 8) [[likely]] {
        uint64_t word;
        std::memcpy(&word, q, 8);
        // Each byte minus '0': digits become 0..9, everything else 10 or more; adding 0x76
        // sets the top bit of those. A carry out of a byte only comes from a byte already
        // marked by its own top bit, and only moves to later bytes, so none reaches the cell
        // from past it.
        const uint64_t t = word ^ 0x3030303030303030ull;
        const uint64_t other = ((t + 0x7676767676767676ull) | t) & 0x8080808080808080ull;
        // Shifting the cell's bytes to the top drops the bytes past it and leaves zeros
        // before its digits.
        const unsigned shift = unsigned(64 - 8 * n);
        if ((other << shift) == 0) {
          // Pairs, quads, then all eight combined, each step one multiply.
          uint64_t v = ((t << shift) * (10 * 256 + 1)) >> 8;
          v = ((v & 0x00FF00FF00FF00FFull) * (100 * 65536 + 1)) >> 16;
          const int32_t value = int32_t(uint32_t(((v & 0x0000FFFF0000FFFFull) * (10000 * (uint64_t(1) << 32) + 1)) >> 32));
          return negative ? -value : value;
        }
      }
    }
    return CSVHelp::Parse_int({b, size_t(e - b)});
  }

 public:
  float NextFloat() { return CSVHelp::Parse_float(Next()); }

  // With `check` (repairing, and the line holds high bytes) a cell holding invalid UTF-8 is
  // stored repaired.
  [[gnu::always_inline]] Text NextText(CellArena& arena) {
    const std::string_view cell = Next();
    if (check_ && !ValidUtf8(cell, end_)) [[unlikely]] {
      return Text::InArena(arena, RepairUtf8(cell));
    }
    return Text::InArena(arena, cell, end_);
  }

  // Where the line's end mark (or the text's end) is.
  const char* LineEnd() const { return bounds_[cells_]; }
  // Whether a cell was asked for past the line's last: the row was short.
  bool Short() const { return missing_; }

 private:
  template <class V>
  V Missing() {
    missing_ = true;
    return V();
  }

  const char* const* bounds_;
  size_t cells_;
  size_t k_ = 0;
  const char* end_;
  bool check_;
  bool missing_ = false;
};

template <class E, class Make>
void ReadList(void* field, int32_t width, CellArena& arena, Make make) {
  // The row is new, its fields empty: made in place, nothing to release.
  new (field) List<E>(List<E>::InArena(arena, size_t(std::max(width, 0)), [&](size_t) { return make(); }));
}

// One column, or a run of int or text columns whose fields lie side by side: rows are mostly
// such runs, and one step for a run saves a dispatch a column.
struct Step {
  ColumnKind kind;
  uint32_t offset;
  int32_t width;  // elements, for lists; columns, for ints and texts
};

// Runs `read` with the int reader that fits the next `cells` cells: without the per-cell tests
// when all of them are known to be in room, with the tests otherwise.
template <class Read>
[[gnu::always_inline]] inline void WithIntReader(LineCursor& cur, int64_t cells, Read read) {
  if (cur.IntsInRoom(cells)) [[likely]] {
    read([&cur]() { return cur.NextIntInRoom(); });
  } else {
    read([&cur]() { return cur.NextInt(); });
  }
}

// Fills one row from the cursor; each element's cells are read in file order.
void ReadRow(char* row, std::span<const Step> steps, LineCursor& cur, CellArena& arena) {
  using namespace DataTables;
  for (const Step& s : steps) {
    void* f = row + s.offset;
    switch (s.kind) {
      case ColumnKind::Int:
        WithIntReader(cur, s.width, [&](auto next) {
          for (int32_t i = 0; i < s.width; ++i) static_cast<int32_t*>(f)[i] = next();
        });
        break;
      case ColumnKind::Float: *static_cast<float*>(f) = cur.NextFloat(); break;
      case ColumnKind::Text:
        for (int32_t i = 0; i < s.width; ++i) new (static_cast<Text*>(f) + i) Text(cur.NextText(arena));
        break;
      case ColumnKind::IntList:
        WithIntReader(cur, s.width, [&](auto next) { ReadList<int32_t>(f, s.width, arena, next); });
        break;
      case ColumnKind::TextList: ReadList<Text>(f, s.width, arena, [&] { return cur.NextText(arena); }); break;
      case ColumnKind::IntIntList:
        WithIntReader(cur, 2 * int64_t(s.width), [&](auto next) {
          ReadList<IntIntTerm>(f, s.width, arena, [&] {
            const int32_t a = next();
            const int32_t b = next();
            return IntIntTerm(a, b);
          });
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
    const uint32_t offset = layout.offsets[i];
    int32_t width = 0;
    if (IsList(kind)) width = list < widths.size() ? widths[list++] : 0;
    if (kind == ColumnKind::Int || kind == ColumnKind::Text) {
      // Right after the last field of a run of its kind, the column joins the run.
      const uint32_t size = kind == ColumnKind::Int ? sizeof(int32_t) : sizeof(Text);
      if (!steps.empty() && steps.back().kind == kind &&
          steps.back().offset + uint32_t(steps.back().width) * size == offset) {
        ++steps.back().width;
        continue;
      }
      width = 1;
    }
    steps.push_back({kind, offset, width});
  }

  const std::string_view rest = sr.Rest();
  sr = LineReader(std::string_view());
  const char* p = rest.data();
  const char* const end = p + rest.size();
  size_t line_no = 2, short_rows = 0, first_short = 0;
  Scanner scan(p, end);
  std::vector<const char*> bounds;
  // The arena sizes its blocks from the reader's progress until the rows are read.
  struct Following {
    CellArena& arena;
    ~Following() { arena.Follow(nullptr, nullptr, nullptr); }
  } following{arena};
  arena.Follow(p, end, &p);
  while (p < end) {
    ++line_no;
    uint64_t high = 0;
    const size_t cells = scan.Line(p, bounds, high);
    // Two ASCII bytes before the line's end are two characters: the count is only taken for
    // shorter lines or ones that open with a high byte.
    const bool two_ascii = bounds[cells] - p >= 2 && ((static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1])) & 0x80) == 0;
    if (*p == '#' || (!two_ascii && FewerThanTwoCharacters(p, end, repair_utf8))) {
      p = PastLineEnd(bounds[cells], end);
      continue;
    }
    LineCursor cur(bounds.data(), cells, end, repair_utf8 && high != 0);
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
