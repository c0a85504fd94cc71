/*
 * Both validators compare the byte size with their bound first, so oversized input is refused
 * before the single strict decoding pass over the text.
 */
#include "validation.h"

#include <cstdint>

namespace devserver {

std::optional<size_t> CountPlainChars(std::string_view text) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++chars) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t n = 0;
    uint32_t cp = 0, least = 0;
    if (lead < 0x80) {
      n = 1, cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      // `least` is the smallest code point that needs this length: C0 80 decodes to 0, below 0x80,
      // and is refused.
      n = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      n = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      n = 4, cp = lead & 0x07, least = 0x10000;
    } else {
      return std::nullopt;  // a continuation byte first, or 0xF8 and above
    }
    // Keeps `text[i + k]` in range when the last sequence is cut short.
    if (i + n > text.size()) return std::nullopt;
    for (size_t k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      cp = cp << 6 | (c & 0x3F);
    }
    // An overlong form would let a control or a delimiter pass disguised.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    // Tabs and newlines are refused here too.
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return std::nullopt;
    i += n;
  }
  return chars;
}

bool ValidText(std::string_view text, size_t maxBytes) {
  return text.size() <= maxBytes && CountPlainChars(text).has_value();
}

bool ValidName(std::string_view name, size_t maxChars) {
  // With `maxChars` 12, 48 bytes may pass; 13 ASCII letters also do, and fail only at the count
  // below.
  if (name.empty() || name.size() > maxChars * 4) return false;
  if (name.front() == ' ' || name.back() == ' ') return false;
  const auto chars = CountPlainChars(name);
  return chars && *chars >= 1 && *chars <= maxChars;
}

}  // namespace devserver
