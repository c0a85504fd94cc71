/*
 * Turns numbers, texts and lists into stored text and back. Texts are escaped before they are
 * joined and unescaped only after the split, or a comma inside a text would count as a separator.
 * The list readers do not look for the closing semicolon: the caller cuts it off first, since
 * ReadIntList would refuse ";" as a piece.
 */
#include "core/record_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace core {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

template <class T>
bool ParseInteger(std::string_view text, T& out) {
  std::string_view s = Trim(text);
  const bool plus = !s.empty() && s.front() == '+';
  if (plus) s.remove_prefix(1);
  // from_chars accepts a minus but no plus, so the plus is dropped by hand; this test then refuses
  // "+-5", which would otherwise read as -5.
  if (s.empty() || (plus && s.front() == '-')) return false;
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
  // The end test refuses trailing characters, as in "12a"; on failure out keeps its old value.
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  out = v;
  return true;
}

}  // namespace

bool ParseInt32(std::string_view text, int32_t& out) { return ParseInteger(text, out); }
bool ParseInt64(std::string_view text, int64_t& out) { return ParseInteger(text, out); }

bool ParseFloat(std::string_view text, float& out) {
  std::string_view s = Trim(text);
  const bool plus = !s.empty() && s.front() == '+';
  if (plus) s.remove_prefix(1);
  if (s.empty() || (plus && s.front() == '-')) return false;
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // from_chars also accepts the words inf and nan, which isfinite turns away.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

std::string FormatFloat(float v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string EscapeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ';' || c == ',' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string UnescapeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size() &&
        (text[i + 1] == ';' || text[i + 1] == ',' || text[i + 1] == '\\')) {
      // Steps past the escaped character, so the second of two backslashes cannot begin another
      // escape.
      out += text[++i];
    } else {
      out += c;  // a lone "\" of an older record stays as it was
    }
  }
  return out;
}

std::vector<std::string_view> SplitUnescaped(std::string_view text, char sep) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Whatever follows a backslash is passed over, so a\,b,c splits into a\,b and c.
    if (text[i] == '\\' && i + 1 < text.size()) {
      ++i;
    } else if (text[i] == sep) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

void AppendIntList(const std::vector<int32_t>& list, std::string& data) {
  for (int32_t v : list) {
    data += std::to_string(v);
    data += ',';
  }
  data += ';';
}

void AppendStringList(const std::vector<std::string>& list, std::string& data) {
  for (const std::string& v : list) {
    data += EscapeField(v);
    data += ',';
  }
  data += ';';
}

bool ReadIntList(std::vector<int32_t>& list, std::string_view data) {
  for (std::string_view part : SplitUnescaped(data, ',')) {
    // A written list ends in a comma, which leaves an empty last piece to skip. A piece of blanks
    // is not empty and fails: "1,,2" reads as 1 and 2, "1, ,2" is refused.
    if (part.empty()) continue;
    int32_t v = 0;
    if (!ParseInt32(part, v)) return false;
    list.push_back(v);
  }
  return true;
}

void ReadStringList(std::vector<std::string>& list, std::string_view data) {
  for (std::string_view part : SplitUnescaped(data, ',')) {
    if (!part.empty()) list.push_back(UnescapeField(part));
  }
}

}  // namespace core
