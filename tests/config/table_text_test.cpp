#include "config/table_text.h"

#include <gtest/gtest.h>

namespace {

using namespace std::literals;

std::vector<std::string> Lines(std::string_view text) {
  config::LineReader reader(text);
  std::vector<std::string> out;
  while (auto line = reader.ReadLine()) out.emplace_back(*line);
  return out;
}

TEST(LineReader, EndMarks) {
  using L = std::vector<std::string>;
  const std::pair<std::string_view, L> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r\nb\r", {"a", "", "b"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Lines(text), expected) << testing::PrintToString(text);
}

TEST(SplitCells, EveryTabSeparates) {
  using C = std::vector<std::string_view>;
  std::vector<std::string_view> cells;
  const std::pair<std::string_view, C> cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a\tb", {"a", "b"}},
      {"5\t\t", {"5", "", ""}},
      {"\t", {"", ""}},
      {" a \t\"q\"", {" a ", "\"q\""}},
  };
  for (const auto& [line, expected] : cases) {
    config::SplitCells(line, cells);
    EXPECT_EQ(cells, expected) << testing::PrintToString(line);
  }
}

TEST(TableText, InvalidUtf8BecomesReplacementCharacters) {
  const std::string_view fffd = "\xEF\xBF\xBD";
  auto text = [](std::string_view bytes) {
    config::TableText t(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return std::string(t.text());
  };
  auto r = [&](int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += fffd;
    return out;
  };
  const std::pair<std::string_view, std::string> cases[] = {
      {"plain \xE4\xB8\x80"sv, "plain \xE4\xB8\x80"},
      {"\x80"sv, r(1)},                          // a lone continuation byte
      {"a\xE4\xB8"sv, "a" + r(1)},               // a sequence cut short at the end
      {"\xE4\xB8" "b"sv, r(1) + "b"},            // ... and inside the text
      {"\xC0\x80"sv, r(2)},                      // an overlong form
      {"\xED\xA0\x80"sv, r(3)},                  // an encoded surrogate
      {"\xF4\x90\x80\x80"sv, r(4)},              // beyond U+10FFFF
      {"\xFF"sv, r(1)},
      {"\xEF\xBB\xBF" "x"sv, "x"},               // the mark is dropped
      {"\xFF\xFE" "A\0\0\xD8" "B\0"sv, "A" + r(1) + "B"},  // UTF-16 with a lone surrogate
      {"\xFE\xFF\0A\0"sv, "A" + r(1)},           // UTF-16 with a dangling byte
      {"\xFF\xFE\0\0\0\0\x11\0"sv, r(1)},       // UTF-32 beyond U+10FFFF
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(text(bytes), expected) << testing::PrintToString(bytes);
}

TEST(XorWithKey, IsItsOwnInverse) {
  std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7};
  const std::vector<uint8_t> key = {0xF0, 0x0F, 0xAA};
  config::XorWithKey(bytes, key);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xF1, 0x0D, 0xA9, 0xF4, 0x0A, 0xAC, 0xF7}));
  config::XorWithKey(bytes, key);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7}));
}

// Every byte takes the key byte of its position, whatever the key's length and whether the
// text ends inside, at or past a whole pattern run (sixteen key lengths).
TEST(XorWithKey, EveryByteTakesTheKeyByteOfItsPosition) {
  for (size_t l : {1u, 3u, 7u, 16u, 17u, 255u, 256u, 257u, 300u}) {
    std::vector<uint8_t> key(l);
    for (size_t j = 0; j < l; ++j) key[j] = uint8_t(0x5A + 31 * j);
    for (size_t n : {size_t(0), size_t(1), l, 16 * l - 1, 16 * l, 16 * l + 1, 48 * l + 5}) {
      std::vector<uint8_t> bytes(n);
      for (size_t i = 0; i < n; ++i) bytes[i] = uint8_t(i * 7);
      config::XorWithKey(bytes, key);
      size_t wrong = 0;
      for (size_t i = 0; i < n; ++i) wrong += bytes[i] != uint8_t(uint8_t(i * 7) ^ key[i % l]);
      EXPECT_EQ(wrong, 0u) << "key " << l << ", " << n << " bytes";
    }
  }
}

}  // namespace
