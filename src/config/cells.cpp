#include "config/cells.h"

#include <charconv>
#include <cmath>
#include <limits>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace config::detail {

void PrefaultForWriting(void* p, size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  // Below this a few faults cost less than the call.
  constexpr size_t kAtLeast = 32 * 1024;
  if (bytes < kAtLeast) return;
  static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(page - 1);
  if (end <= begin) return;
  // Memory the heap hands out again is mostly mapped in already, and walking it costs more than
  // the few faults left: only storage whose first or last page is not yet there is mapped in.
  unsigned char first = 0, last = 0;
  if (mincore(reinterpret_cast<void*>(begin), page, &first) == 0 &&
      mincore(reinterpret_cast<void*>(end - page), page, &last) == 0 && (first & last & 1))
    return;
  // A refusal (an older kernel) only leaves the pages to be faulted in one by one.
  (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)p;
  (void)bytes;
#endif
}

}  // namespace config::detail

namespace DataTables {
namespace {

// The white space a number cell may carry around its digits.
constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  if (s.empty() || (!IsBlank(s.front()) && !IsBlank(s.back()))) return s;
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class Int>
Int ParseInteger(std::string_view str) {
  // Most cells are a few plain digits, too few to overflow: read those without the checks.
  constexpr size_t kSafeDigits = std::numeric_limits<Int>::digits10;
  if (!str.empty() && str.size() <= kSafeDigits) {
    using U = std::make_unsigned_t<Int>;
    U value = 0;
    size_t i = 0;
    for (; i < str.size(); ++i) {
      const unsigned d = unsigned(static_cast<unsigned char>(str[i])) - '0';
      if (d > 9) break;
      value = value * 10 + d;
    }
    if (i == str.size()) return Int(value);
  }
  std::string_view s = Trim(str);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return 0;
  // Unsigned accumulation against the sign's own limit: no signed overflow, and the most
  // negative value still fits.
  using U = std::make_unsigned_t<Int>;
  const U limit = negative ? U(std::numeric_limits<Int>::max()) + 1 : U(std::numeric_limits<Int>::max());
  U value = 0;
  for (char c : s) {
    if (!IsDigit(c)) return 0;
    // Checked steps instead of a division per digit: cells are read by the million.
    if (__builtin_mul_overflow(value, U(10), &value) || __builtin_add_overflow(value, U(c - '0'), &value) ||
        value > limit) {
      return 0;
    }
  }
  if (!negative) return Int(value);
  if (value == U(std::numeric_limits<Int>::max()) + 1) return std::numeric_limits<Int>::min();
  return -Int(value);
}

// True when `s` is sign? digits [. digits] [e sign? digits] with at least one mantissa digit.
bool IsDecimal(std::string_view s) {
  size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && IsDigit(s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp = 0;
    while (i < n && IsDigit(s[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == n;
}

template <class Real>
Real ParseReal(std::string_view str) {
  std::string_view s = Trim(str);
  if (!IsDecimal(s)) return 0;
  if (s[0] == '+') s.remove_prefix(1);  // from_chars takes no plus sign
  Real value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return 0;
  return value;
}

}  // namespace

int32_t CSVHelp::Parse_int(std::string_view str) { return ParseInteger<int32_t>(str); }
int64_t CSVHelp::Parse_long(std::string_view str) { return ParseInteger<int64_t>(str); }
float CSVHelp::Parse_float(std::string_view str) { return ParseReal<float>(str); }
double CSVHelp::Parse_double(std::string_view str) { return ParseReal<double>(str); }

int CSVHelp::NumOfName(std::span<const std::string_view> strs, std::string_view name, int typeNum,
                       int& idx) {
  std::string pattern;
  pattern.reserve(name.size() + 2);
  pattern.append(":").append(name).append(".");
  int counted = 0;
  if (idx >= 0) {
    for (size_t i = size_t(idx); i < strs.size(); ++i) {
      // Position 1 or more: a cell that begins with the pattern's colon does not match.
      if (strs[i].size() < 2 || strs[i].find(pattern, 1) == std::string_view::npos) break;
      ++counted;
    }
  }
  idx += counted;
  return typeNum > 0 ? counted / typeNum : 0;
}

IntIntTerm::IntIntTerm(std::string_view str1, std::string_view str2)
    : key(CSVHelp::Parse_int(str1)), value(CSVHelp::Parse_int(str2)) {}
IntStrTerm::IntStrTerm(std::string_view str1, std::string_view str2)
    : key(CSVHelp::Parse_int(str1)), value(str2) {}
StrIntTerm::StrIntTerm(std::string_view str1, std::string_view str2)
    : key(str1), value(CSVHelp::Parse_int(str2)) {}
TripleIntTerm::TripleIntTerm(std::string_view str1, std::string_view str2, std::string_view str3)
    : x(CSVHelp::Parse_int(str1)), y(CSVHelp::Parse_int(str2)), z(CSVHelp::Parse_int(str3)) {}
TripleFloatTerm::TripleFloatTerm(std::string_view str1, std::string_view str2, std::string_view str3)
    : x(CSVHelp::Parse_float(str1)), y(CSVHelp::Parse_float(str2)), z(CSVHelp::Parse_float(str3)) {}

}  // namespace DataTables
