/*
 * Turns the raw bytes of a table file into lines and cells of UTF-8. XorWithKey unscrambles the
 * bytes in place, TableText picks the encoding from the leading mark and either views the bytes or
 * owns a converted copy, LineReader hands out lines of a text, and SplitCells cuts a line at its
 * TABs. Lines and cells are views, so the buffer behind them must outlive them. Utf8Sequence holds
 * the full rules for a valid sequence; the scan, the repair and the repaired count all rest on it,
 * which keeps their results in step.
 */
#include "config/table_text.h"

#include <algorithm>
#include <cstring>

#include "config/utf8_runs.h"

namespace config {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Does not check its argument: the decoders pass kReplacement in place of surrogates and of values
// above U+10FFFF. For example U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | (c >> 6)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(char(0xE0 | (c >> 12)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (c >> 18)));
    out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
}

// Length of the well-formed UTF-8 sequence at p[0..n), or 0 with `consumed` set to the length
// of the maximal invalid subpart (at least 1), which becomes one U+FFFD.
size_t Utf8Sequence(const uint8_t* p, size_t n, size_t& consumed) {
  // Reads the first byte without looking at n, so callers must have at least one byte left.
  const uint8_t b = p[0];
  size_t len = 0;
  uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b < 0x80) return 1;
  // C0 and C1 could only begin overlong forms of ASCII, and 80..BF are continuation bytes; both
  // fall through to the last branch, as F5..FF do, and count as one invalid byte.
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    if (b == 0xE0) lo = 0xA0;       // no overlong forms
    else if (b == 0xED) hi = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    if (b == 0xF0) lo = 0x90;
    else if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    consumed = 1;
    return 0;
  }
  size_t i = 1;
  for (; i < len && i < n; ++i) {
    const uint8_t c = p[i];
    // Only the second byte can have a narrowed range; later ones take the full 80..BF.
    const uint8_t l = i == 1 ? lo : 0x80, h = i == 1 ? hi : 0xBF;
    if (c < l || c > h) break;
  }
  if (i == len) return len;
  // The byte that broke the sequence is not consumed, so it is looked at again as a possible
  // start. E4 B8 41 gives 2 here, and the 41 survives as "A".
  consumed = i;
  return 0;
}

// Index of the first byte that starts an invalid sequence, or n.
size_t FirstInvalidUtf8(const uint8_t* p, size_t n) {
  size_t i = 0;
  while (i < n) {
    // ASCII runs, eight bytes at a time.
    while (i + 8 <= n) {
      uint64_t word;
      std::memcpy(&word, p + i, 8);
      // A set top bit in one of the eight bytes means non-ASCII; the mask is the same in either
      // byte order. The word is then left to the finer steps below.
      if (word & 0x8080808080808080ull) break;
      i += 8;
    }
    // The eight-byte loop can stop exactly at n, where p[i] would be past the end.
    if (i >= n) break;
    if (p[i] < 0x80) {
      ++i;
      continue;
    }
#if defined(__SSE2__)
    // Runs of three-byte sequences, four at a time.
    while (i + 16 <= n) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      // Sixteen bytes are loaded but only the first twelve are judged, hence the bound of 16 and
      // the step of 12.
      if (!detail::FourThreeByteSequences(v)) break;
      i += 12;
    }
    // The run may have ended at the end of the text or before ASCII; both go back to the top,
    // where the end test and the eight-byte loop deal with them.
    if (i >= n || p[i] < 0x80) continue;
#endif
    // Three-byte sequences (most CJK text) checked in place: lead E1..EC or EE..EF and two
    // continuation bytes; E0 and ED, with their narrower second byte, take the full check.
    if (i + 3 <= n && p[i] >= 0xE1 && p[i] <= 0xEF && p[i] != 0xED && (p[i + 1] & 0xC0) == 0x80 &&
        (p[i + 2] & 0xC0) == 0x80) {
      i += 3;
      continue;
    }
    size_t consumed = 0;
    const size_t len = Utf8Sequence(p + i, n - i, consumed);
    // The index returned is the start of the bad sequence, not the byte inside it that failed, so
    // everything before it is whole characters.
    if (len == 0) return i;
    i += len;
  }
  return n;
}

// The first `start` bytes are copied unchecked, so they must be valid and end between characters,
// as the result of FirstInvalidUtf8 does. Bytes 61 FF 62 with start 1 give "a", U+FFFD, "b". The
// reserve is only a first guess: a single bad byte grows to three.
std::string RepairUtf8(const uint8_t* p, size_t n, size_t start) {
  std::string out(reinterpret_cast<const char*>(p), start);
  out.reserve(n + 16);
  size_t i = start;
  while (i < n) {
    size_t consumed = 0;
    const size_t len = Utf8Sequence(p + i, n - i, consumed);
    if (len > 0) {
      out.append(reinterpret_cast<const char*>(p + i), len);
      i += len;
    } else {
      AppendUtf8(out, kReplacement);
      i += consumed;
    }
  }
  return out;
}

std::string DecodeUtf16(const uint8_t* p, size_t n, bool big_endian) {
  std::string out;
  // A two-byte unit becomes at most three UTF-8 bytes, and a four-byte pair becomes four, so this
  // holds all whole units without growing.
  out.reserve(n + n / 2);
  auto unit = [&](size_t i) -> char16_t {
    return big_endian ? char16_t(p[i] << 8 | p[i + 1]) : char16_t(p[i + 1] << 8 | p[i]);
  };
  size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const char16_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 4 <= n) {
        const char16_t v = unit(i + 2);
        if (v >= 0xDC00 && v <= 0xDFFF) {
          // Each surrogate carries ten bits of the value above 0x10000. D83D DE00 gives 0x10000 +
          // 0xF400 + 0x200 = U+1F600.
          AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(v) - 0xDC00));
          // Skips the low surrogate; the loop's own step skips the high one.
          i += 2;
          continue;
        }
      }
      // A high surrogate without its partner costs only its own two bytes, so the unit after it is
      // still decoded.
      AppendUtf8(out, kReplacement);
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  if (i < n) AppendUtf8(out, kReplacement);  // a dangling odd byte
  return out;
}

std::string DecodeUtf32(const uint8_t* p, size_t n, bool big_endian) {
  std::string out;
  out.reserve(n);
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const char32_t c = big_endian
        ? char32_t(p[i]) << 24 | char32_t(p[i + 1]) << 16 | char32_t(p[i + 2]) << 8 | p[i + 3]
        : char32_t(p[i + 3]) << 24 | char32_t(p[i + 2]) << 16 | char32_t(p[i + 1]) << 8 | p[i];
    // Each four-byte unit stands alone, so a bad value costs one U+FFFD and the reading stays
    // aligned.
    const bool valid = c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    AppendUtf8(out, valid ? c : kReplacement);
  }
  // One to three leftover bytes become a single U+FFFD.
  if (i < n) AppendUtf8(out, kReplacement);
  return out;
}

bool StartsWith(std::span<const uint8_t> b, std::initializer_list<uint8_t> mark) {
  return b.size() >= mark.size() && std::equal(mark.begin(), mark.end(), b.begin());
}

}  // namespace

void XorWithKey(std::span<uint8_t> bytes, std::span<const uint8_t> key) {
  const size_t n = bytes.size(), l = key.size();
  // With an empty key both `run` and `l` would be 0, and the loops that step by them would never
  // advance.
  if (l == 0) return;
  uint8_t* p = bytes.data();
  size_t done = 0;
  // Sixteen key lengths are whole in both the key and 16-byte words: the bulk takes one
  // repeating pattern a word at a time (the byte loop below does not vectorise at -O2).
  constexpr size_t kWord = 16, kMaxRun = 4096;
  // A 3-byte key gives a 48-byte pattern, three words long. Keys of up to 256 bytes fit in
  // kMaxRun; longer ones, and data shorter than one run, go entirely to the last loop.
  const size_t run = l * kWord;
  if (run <= kMaxRun && n >= run) {
    alignas(kWord) uint8_t pattern[kMaxRun];
    for (size_t j = 0; j < run; ++j) pattern[j] = key[j % l];
    // `done` grows by whole runs and so stays a multiple of the key length, which lets the last
    // loop start again at key[0].
    for (; done + run <= n; done += run) {
      uint8_t* q = p + done;
      for (size_t j = 0; j < run; j += kWord) {
#if defined(__SSE2__)
        // The data may start at any address and needs the unaligned load and store; the pattern is
        // aligned, so its load may be the aligned one.
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + j));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q + j),
                         _mm_xor_si128(v, _mm_load_si128(reinterpret_cast<const __m128i*>(pattern + j))));
#else
        for (size_t k = 0; k < kWord; ++k) q[j + k] ^= pattern[j + k];
#endif
      }
    }
  }
  // The rest, and keys too long for the pattern: whole key lengths at a time, no modulo.
  for (size_t base = done; base < n; base += l) {
    // The final stretch may be shorter than the key.
    const size_t m = std::min(l, n - base);
    uint8_t* q = p + base;
    for (size_t j = 0; j < m; ++j) q[j] ^= key[j];
  }
}

TableText::TableText(std::span<const uint8_t> bytes) : TableText(bytes, Utf8::kCheck) {}

TableText::TableText(std::span<const uint8_t> bytes, Utf8 mode) {
  // Four-byte marks first: FF FE 00 00 is UTF-32 little-endian, not UTF-16 followed by NUL.
  if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) {
    owned_ = DecodeUtf32(bytes.data() + 4, bytes.size() - 4, true);
  } else if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) {
    owned_ = DecodeUtf32(bytes.data() + 4, bytes.size() - 4, false);
  } else if (StartsWith(bytes, {0xFE, 0xFF})) {
    owned_ = DecodeUtf16(bytes.data() + 2, bytes.size() - 2, true);
  } else if (StartsWith(bytes, {0xFF, 0xFE})) {
    owned_ = DecodeUtf16(bytes.data() + 2, bytes.size() - 2, false);
  } else {
    const size_t skip = StartsWith(bytes, {0xEF, 0xBB, 0xBF}) ? 3 : 0;
    const uint8_t* p = bytes.data() + skip;
    const size_t n = bytes.size() - skip;
    // Only unmarked or UTF-8-marked input can be deferred. The UTF-16 and UTF-32 branches produce
    // valid UTF-8 themselves, so checked() stays true for them in either mode.
    if (mode == Utf8::kDefer) {
      text_ = std::string_view(reinterpret_cast<const char*>(p), n);
      checked_ = false;
      return;
    }
    const size_t bad = FirstInvalidUtf8(p, n);
    if (bad == n) {
      text_ = std::string_view(reinterpret_cast<const char*>(p), n);
      return;
    }
    owned_ = RepairUtf8(p, n, bad);
  }
  // Must follow the filling of owned_, whose buffer it views. A short string may keep its
  // characters inside the object, so a copied text_ would still point into the source object.
  text_ = owned_;
}

std::optional<std::string_view> LineReader::ReadLine() {
  if (done_ || rest_.empty()) {
    done_ = true;
    return std::nullopt;
  }
  const char* begin = rest_.data();
  const size_t n = rest_.size();
  const void* lf = std::memchr(begin, '\n', n);
  const size_t lf_at = lf ? size_t(static_cast<const char*>(lf) - begin) : n;
  // Searched only up to the line feed: a CR beyond it belongs to a later line, and a file with LF
  // ends is not scanned to its end for every line.
  const void* cr = std::memchr(begin, '\r', lf_at);
  size_t end, next;
  if (cr) {
    end = size_t(static_cast<const char*>(cr) - begin);
    // "a\r\nb" gives end 1 and next 3; "a\rb" gives end 1 and next 2.
    next = end + 1 < n && begin[end + 1] == '\n' ? end + 2 : end + 1;
  } else {
    end = lf_at;
    next = lf_at < n ? lf_at + 1 : n;
  }
  std::string_view line(begin, end);
  // For "a\n" this leaves nothing, so the following call returns nullopt instead of an empty line.
  rest_.remove_prefix(next);
  return line;
}

size_t LineReader::LinesLeft() const {
  if (done_) return 0;
  // Starts at 1 for a last line without a line feed. "a\nb" gives 2, exactly; "a\nb\n" gives 3,
  // one more than ReadLine will return.
  size_t lines = 1;
  const char* p = rest_.data();
  const char* end = p + rest_.size();
#if defined(__SSE2__)
  // Counted sixty-four bytes a step (sixteen near the end): lines are too short for a search
  // per line to pay. Byte-wise counters, summed before any can pass 255.
  const __m128i lf = _mm_set1_epi8('\n'), zero = _mm_setzero_si128();
  while (end - p >= 16) {
    __m128i counts = zero;
    int k = 0;
    // Each step adds at most 4 to a byte counter, so 63 steps reach at most 252.
    for (; k < 63 && end - p >= 64; ++k, p += 64) {
      const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), lf);
      const __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)), lf);
      const __m128i c = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32)), lf);
      const __m128i d = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48)), lf);
      // A matching byte compares to FF, which is -1, so subtracting the sum of the four results
      // adds the number of matches.
      counts = _mm_sub_epi8(counts, _mm_add_epi8(_mm_add_epi8(a, b), _mm_add_epi8(c, d)));
    }
    // From here k is the highest value a counter can hold, 4 for each step taken, and single
    // blocks may follow until it reaches 255.
    for (k *= 4; k < 255 && end - p >= 16; ++k, p += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(v, lf));
    }
    // The sum of differences from zero adds up the eight counters of each half; the two halves are
    // then added together.
    const __m128i sums = _mm_sad_epu8(counts, zero);
    lines += size_t(_mm_cvtsi128_si64(sums)) + size_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  }
#endif
  for (; p < end; ++p) lines += *p == '\n';
  return lines;
}

void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  const char* p = line.data();
  size_t n = line.size();
  for (;;) {
    // An empty line, or the rest after a final TAB, gives one empty cell, so the result never has
    // zero cells. "a\t" gives "a" and "".
    if (n == 0) {
      cells.emplace_back();
      return;
    }
    const void* tab = std::memchr(p, '\t', n);
    if (!tab) {
      cells.emplace_back(p, n);
      return;
    }
    const size_t len = size_t(static_cast<const char*>(tab) - p);
    cells.emplace_back(p, len);
    p += len + 1;
    n -= len + 1;
  }
}

size_t FirstInvalidUtf8(std::string_view s) {
  return FirstInvalidUtf8(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

std::string RepairUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  // Finds the valid prefix first, so that part is copied in one piece.
  return RepairUtf8(p, s.size(), FirstInvalidUtf8(p, s.size()));
}

size_t CountRepairedCharacters(std::string_view line, size_t limit) {
  const auto* p = reinterpret_cast<const uint8_t*>(line.data());
  const size_t n = line.size();
  size_t count = 0;
  // Each step is one character of the repaired line, whether a whole sequence or an invalid
  // subpart. E4 B8 41 counts as 2.
  for (size_t i = 0; i < n && count < limit; ++count) {
    size_t consumed = 0;
    const size_t len = Utf8Sequence(p + i, n - i, consumed);
    i += len > 0 ? len : consumed;
  }
  return count;
}

size_t CountCharacters(std::string_view line, size_t limit) {
  size_t count = 0;
  for (unsigned char c : line) {
    // Counts the bytes that are not continuation bytes, which equals the characters only in valid
    // UTF-8; unchecked text needs CountRepairedCharacters.
    if ((c & 0xC0) != 0x80 && ++count >= limit) break;
  }
  return count;
}

}  // namespace config
