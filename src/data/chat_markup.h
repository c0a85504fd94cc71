// The small markup language of chat texts: emoji ("<emoji>" id "</emoji>"), links ("<$%>" fields
// joined by "/" "</$%>" then a tail), red packets ("{%pack:" id "," count "}" text, at the very
// start) and system lines (marked by "</s>"). Tags match case-sensitively at their first
// occurrence. A text that misses a form is plain text, and so is any text that is not valid UTF-8
// (a reader never splits a character). Every reader is linear in the text's length: a few
// searches for short fixed tags and one pass over the inner text, so no line, however long,
// nested or unclosed, can stall the chat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// Whether the markup readers look into the text at all.
bool MarkupReadable(std::string_view text);

// The emoji's id when it is a key of ConfigChatEmoji; 0 otherwise.
int32_t CheckEmoji(std::string_view text);
// The `name` of the emoji's ConfigChatEmoji row, or the empty string.
std::string GetEmojiname(std::string_view text);

// F1 ... Fn followed by TAIL; nothing when the text is no link (a tag missing, the first close
// before the first open, an empty inner text, or fewer than three fields). A second open tag
// inside the fields is field text like any other.
std::optional<std::vector<std::string>> Checklink(std::string_view text);
std::optional<std::string> GetLinkmessage(std::string_view text);

// A red packet at the very start of a text.
struct RedPacket {
  std::string id;
  int32_t count = 0;
  std::string text;
};
// The packet, or nothing when the text is not one: the marks missing or out of order, or a
// COUNT that is not an integer of 32 bits.
std::optional<RedPacket> ReadRedPacket(std::string_view text);
// The packet's ID; nothing when the text is no packet or the ID is empty.
std::optional<std::string> CheckRedpacket(std::string_view text);
// The packet's TEXT; nothing when the text is no packet or TEXT is empty.
std::optional<std::string> GetRedpacket(std::string_view text);

// The name shown for system lines (ConfigUIText 2207; empty without the row).
std::string SystemName();
// `text` with every `mark` removed.
std::string WithoutMarks(std::string_view text, std::string_view mark);

}  // namespace data
