// The byte and text levels of a table file: unscrambling with the table key, decoding to UTF-8
// (byte-order marks, invalid sequences) and splitting into lines and TAB-separated cells.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// byte i ^= key[i mod key length], in place. Scrambling and unscrambling are the same step.
// The key must not be empty.
void XorWithKey(std::span<uint8_t> bytes, std::span<const uint8_t> key);

// A file's text as UTF-8. A UTF-8 byte-order mark is dropped; a UTF-16 or UTF-32 mark (either
// byte order) switches the decoding to that encoding; invalid sequences become U+FFFD. Valid
// UTF-8 is not copied: `text` then views the given bytes, which must outlive this object.
class TableText {
 public:
  explicit TableText(std::span<const uint8_t> bytes);
  // Whether UTF-8 input is checked here or left to the reader of the text.
  enum class Utf8 { kCheck, kDefer };
  // With kDefer, UTF-8 input (its mark dropped) is viewed unchecked and checked() is false: the
  // reader then repairs what it takes from the text as this class would have (RepairUtf8).
  TableText(std::span<const uint8_t> bytes, Utf8 mode);
  // Whether text() is known to be valid UTF-8.
  bool checked() const { return checked_; }
  TableText(const TableText&) = delete;
  TableText& operator=(const TableText&) = delete;

  std::string_view text() const { return text_; }

 private:
  std::string owned_;
  std::string_view text_;
  bool checked_ = true;
};

// Index of the first byte of `s` that starts an invalid UTF-8 sequence, or s.size().
size_t FirstInvalidUtf8(std::string_view s);
// `s` with each maximal invalid UTF-8 subpart replaced by U+FFFD. Invalid subparts never take
// an ASCII byte, so repairing a file's cells or lines one by one gives what repairing the whole
// file gives.
std::string RepairUtf8(std::string_view s);
// CountCharacters of RepairUtf8(line), without making the repaired line.
size_t CountRepairedCharacters(std::string_view line, size_t limit);

// Lines end at LF, CR or CR LF; the end mark is not part of the line, and an end mark at the
// very end does not start a further, empty line.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}
  std::optional<std::string_view> ReadLine();
  // Line feeds left: the lines still to come, within one (a room estimate; CR-only ends are
  // not counted).
  size_t LinesLeft() const;
  // The text not yet read.
  std::string_view Rest() const { return done_ ? std::string_view() : rest_; }

 private:
  std::string_view rest_;
  bool done_ = false;
};

// Every TAB separates: "a\t\tb" gives three cells, a final TAB a final empty cell. `cells` is
// reused so a file's rows share one buffer.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells);

// Characters of a line, counted as code points, stopping at `limit`.
size_t CountCharacters(std::string_view line, size_t limit);

}  // namespace config
