// What the development server accepts of the texts players send: names and chat or mail lines
// must be well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) without
// control characters, within a bound. A name is shown in every listener's window and stored for
// good, so it is bounded in characters as the windows show it and in bytes as the wire carries it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace devserver {

// The bounds of a character name and of a guild name: as many characters as the name
// windows show, and never more bytes than four per character.
inline constexpr size_t kMaxNameChars = 12;
inline constexpr size_t kMaxGuildNameChars = 12;
// A chat line and a mail's text, in bytes.
inline constexpr size_t kMaxChatBytes = 512;
inline constexpr size_t kMaxMailBytes = 2048;

// The number of characters of `text` when it is well-formed UTF-8 without a control character
// (C0, DEL or C1); nothing otherwise.
std::optional<size_t> CountPlainChars(std::string_view text);

// A text line of at most `maxBytes` bytes, possibly empty.
bool ValidText(std::string_view text, size_t maxBytes);

// A name: 1 to `maxChars` characters, without leading or trailing blanks.
bool ValidName(std::string_view name, size_t maxChars);

}  // namespace devserver
