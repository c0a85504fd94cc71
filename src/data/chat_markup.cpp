/*
 * Recognises emoji, links and red packets in a chat text by searching for fixed tags and cutting
 * string views between them. Checklink and ReadRedPacket each check a whole form, and the small
 * getters call them and move one part out, so the rules of a form stand in one place. The views
 * point into the caller's text, and what is returned is copied into strings or numbers first.
 */
#include "data/chat_markup.h"

#include <charconv>

#include "config/table_text.h"
#include "data/rows.h"

namespace data {
namespace {

constexpr std::string_view kEmojiOpen = "<emoji>", kEmojiClose = "</emoji>";
constexpr std::string_view kLinkOpen = "<$%>", kLinkClose = "</$%>";
constexpr std::string_view kPackMark = "{%pack";
constexpr int32_t kSystemNameText = 2207;

// A whole 32-bit decimal integer: no blanks, no wrap; false for an empty or longer text.
bool WholeInt(std::string_view s, int32_t& out) {
  // from_chars stops at the first character that is no digit, so the end test is what refuses
  // "12a". In that case `out` already holds 12: use it only after a true result.
  const char* first = s.data();
  const char* last = first + s.size();
  const auto [end, error] = std::from_chars(first, last, out);
  return first != last && error == std::errc() && end == last;
}

// The text between the first `open` and the first `close`, when both are there in that order.
// The tags never overlap: neither holds a "<" after its first character.
std::optional<std::string_view> Inner(std::string_view text, std::string_view open, std::string_view close,
                                      size_t* closeAt = nullptr) {
  // For "<emoji>7</emoji>" o is 0 and c is 8, so the inner text is one character from offset 7.
  // The order test comes before the subtraction, which would wrap in size_t if the close came
  // first.
  const size_t o = text.find(open), c = text.find(close);
  if (o == std::string_view::npos || c == std::string_view::npos || c < o + open.size()) return std::nullopt;
  if (closeAt) *closeAt = c;
  return text.substr(o + open.size(), c - o - open.size());
}

}  // namespace

bool MarkupReadable(std::string_view text) {
  return config::FirstInvalidUtf8(text) == text.size();
}

int32_t CheckEmoji(std::string_view text) {
  if (!MarkupReadable(text)) return 0;
  const auto inner = Inner(text, kEmojiOpen, kEmojiClose);
  int32_t id = 0;
  if (!inner || !WholeInt(*inner, id) || !Table<DataTables::ConfigChatEmoji>().containsId(id)) return 0;
  return id;
}

std::string GetEmojiname(std::string_view text) {
  const int32_t id = CheckEmoji(text);
  const auto row = id == 0 ? nullptr : FindRow<DataTables::ConfigChatEmoji>(id);
  return row ? std::string(row->name.view()) : std::string();
}

std::optional<std::vector<std::string>> Checklink(std::string_view text) {
  if (!MarkupReadable(text)) return std::nullopt;
  size_t close = 0;
  const auto inner = Inner(text, kLinkOpen, kLinkClose, &close);
  if (!inner || inner->empty()) return std::nullopt;
  std::vector<std::string> fields;
  for (size_t from = 0;;) {
    const size_t slash = inner->find('/', from);
    // On the last field slash is npos, and substr cuts the oversized length to what is left. A
    // trailing "/" yields an empty last field: "a/b/" gives "a", "b" and "".
    fields.emplace_back(inner->substr(from, slash - from));
    if (slash == std::string_view::npos) break;
    from = slash + 1;
  }
  // Counted before the tail is added, so "a/b" is refused even with a tail. The tail goes in even
  // when empty, which is why GetLinkmessage can take the last element.
  if (fields.size() < 3) return std::nullopt;
  fields.emplace_back(text.substr(close + kLinkClose.size()));
  return fields;
}

std::optional<std::string> GetLinkmessage(std::string_view text) {
  auto fields = Checklink(text);
  if (!fields) return std::nullopt;
  return std::move(fields->back());
}

std::optional<RedPacket> ReadRedPacket(std::string_view text) {
  if (!text.starts_with(kPackMark) || !MarkupReadable(text)) return std::nullopt;
  const size_t colon = text.find(':'), comma = text.find(','), close = text.find('}');
  if (colon == std::string_view::npos || comma == std::string_view::npos || close == std::string_view::npos ||
      !(colon < comma) || !(comma < close))
    return std::nullopt;
  // In "{%pack:ab,5}hi" the colon is at 6, the comma at 9 and the brace at 11, giving the ID "ab",
  // the count 5 and the text "hi".
  RedPacket packet;
  if (!WholeInt(text.substr(comma + 1, close - comma - 1), packet.count)) return std::nullopt;
  packet.id = text.substr(colon + 1, comma - colon - 1);
  packet.text = text.substr(close + 1);
  return packet;
}

std::optional<std::string> CheckRedpacket(std::string_view text) {
  auto packet = ReadRedPacket(text);
  if (!packet || packet->id.empty()) return std::nullopt;
  return std::move(packet->id);
}

std::optional<std::string> GetRedpacket(std::string_view text) {
  auto packet = ReadRedPacket(text);
  if (!packet || packet->text.empty()) return std::nullopt;
  return std::move(packet->text);
}

std::string SystemName() {
  const auto row = FindRow<DataTables::ConfigUIText>(kSystemNameText);
  return row ? std::string(row->text.view()) : std::string();
}

std::string WithoutMarks(std::string_view text, std::string_view mark) {
  std::string out;
  out.reserve(text.size());
  for (size_t from = 0;;) {
    const size_t at = text.find(mark, from);
    out.append(text.substr(from, at - from));
    if (at == std::string_view::npos) return out;
    from = at + mark.size();
  }
}

}  // namespace data
