#include "config/csv_table.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "table_fixture.h"

namespace {

using config::testing::Bytes;
using config::testing::Scrambled;
using DataTables::IntIntTerm;

// A small row type with every shape that matters: int and text before a pair list, an int and
// a float after it.
struct SampleRow : config::CSVBase {
  int32_t id = 0;
  int32_t count = 0;
  config::Text name;
  config::List<IntIntTerm> reward;
  int32_t after = 0;
  float rate = 0;
};

std::span<const config::Column<SampleRow>> RowColumns(const SampleRow*) {
  using R = SampleRow;
  static const config::Column<R> kColumns[] = {{"id", &R::id},         {"count", &R::count},
                                               {"name", &R::name},     {"reward", &R::reward},
                                               {"after", &R::after},   {"rate", &R::rate}};
  return kColumns;
}

using Table = config::CSVTable<int, SampleRow>;

constexpr std::string_view kHeader2 = "id\tcount\tname\tint:reward.0\tint:reward.1\tafter\trate";

class CSVTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Table::Instance().Create("SampleRow", [](const SampleRow& r) { return r.id; }, false);
  }

  static bool Load(std::string_view text) {
    std::vector<uint8_t> bytes = Scrambled(text);
    return Table::Instance().LoadTable(bytes);
  }
  static std::string Keys() {
    std::string out;
    for (const auto& [key, row] : Table::Instance().Data()) out += std::to_string(key) + ":" + row->name + " ";
    return out;
  }
  // Loads `text` as a file and expects `dump` of its rows to equal `dump` after reading the
  // file repaired first (the raw path, which does not repair).
  template <class Dump>
  static void ExpectReadsAsRepaired(const std::string& text, Dump dump) {
    const std::vector<uint8_t> bytes = Bytes(text);  // viewed, not copied, when valid
    config::TableText repaired(bytes);
    config::LineReader reader(repaired.text());
    Table::Instance().FinalClear();
    ASSERT_TRUE(Table::Instance().LoadTableRaw(reader, "SampleRow", false));
    const std::string expected = dump();
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(dump(), expected);
  }
  config::testing::KeyGuard key_guard_;
};

TEST_F(CSVTableTest, NotLoadedTableFindsNothing) {
  EXPECT_EQ(Table::Instance().getDataById(1), nullptr);
  EXPECT_FALSE(Table::Instance().containsId(1));
  EXPECT_EQ(Table::Instance().getDataCount(), 0);
}

TEST_F(CSVTableTest, ReadsColumnsAndListFromHeaderWidths) {
  ASSERT_TRUE(Load(std::string("title\n") + std::string(kHeader2) + "\n3\t5\tthree\t101\t2\t7\t1.5\n"));
  auto row = Table::Instance().getDataById(3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->count, 5);
  EXPECT_EQ(row->name, "three");
  // One pair: header cells 3 and 4 match ":reward."; `after` follows the pair.
  EXPECT_EQ(row->reward, (std::vector<IntIntTerm>{{101, 2}}));
  EXPECT_EQ(row->after, 7);
  EXPECT_FLOAT_EQ(row->rate, 1.5f);
}

TEST_F(CSVTableTest, SkipsCommentShortAndEmptyLines) {
  ASSERT_TRUE(Load("title\nh\n#5\tcomment\nA\n\n\xC3\xA9\n7\tx\tseven\t\t\n"));
  EXPECT_EQ(Keys(), "7:seven ");
}

TEST_F(CSVTableTest, LaterDuplicateTakesTheEarlierPlace) {
  ASSERT_TRUE(Load("t\nh\n9\t0\tfirst\t\t\n4\t0\tfour\t\t\n9\t0\tsecond\t\t\n1\t0\tone\t\t\n"));
  EXPECT_EQ(Keys(), "9:second 4:four 1:one ");
}

TEST_F(CSVTableTest, KeyCellsFollowTheIntRule) {
  ASSERT_TRUE(Load("t\nh\n 12 \t0\tblanks\t\t\n+7\t0\tplus\t\t\n3.5\t0\tfraction\t\t\n"));
  EXPECT_EQ(Keys(), "12:blanks 7:plus 0:fraction ");
  ASSERT_TRUE(Load("t\nh\n12ab\t0\tletters\t\t\n"));
  EXPECT_EQ(Keys(), "0:letters ");
}

// Int cells read by the int rule wherever they stand: in a key, an ordinary column and a list,
// with the text going on after them and at the very end of the file.
TEST_F(CSVTableTest, IntCellsFollowTheIntRuleEverywhere) {
  const std::string_view cells[] = {
      "", "0", "7", "-0", "-", "+5", " 12", "12 ", "12ab", "1.5", "00000012", "12345678", "-12345678",
      "123456789", "-123456789", "1234567890", "2147483647", "2147483648", "-2147483648", "-2147483649",
      "99999999999", "\xE4\xB8\x80", "1\xE4",
  };
  for (std::string_view c : cells) {
    SCOPED_TRACE(::testing::PrintToString(c));
    const int32_t expected = DataTables::CSVHelp::Parse_int(c);
    const std::string cell(c);
    // Row 1 leaves plenty of text after each cell, row 2 ends the file with one.
    ASSERT_TRUE(Load(std::string("t\n") + std::string(kHeader2) + "\n" + cell + "\t" + cell + "\tname\t" + cell + "\t" +
                     cell + "\t" + cell + "\t1.5\n9\t0\tlast\t0\t0\t" + cell));
    const auto* first = Table::Instance().FindById(expected);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count, expected);
    EXPECT_EQ(first->reward, (std::vector<IntIntTerm>{{expected, expected}}));
    EXPECT_EQ(first->after, expected);
    if (expected != 9) {
      EXPECT_EQ(Table::Instance().FindById(9)->after, expected);
    }
  }
}

TEST_F(CSVTableTest, EmptyCellsBetweenTabs) {
  ASSERT_TRUE(Load(std::string("t\n") + std::string(kHeader2) + "\n5\t\t\t\t\t\t\n"));
  auto row = Table::Instance().getDataById(5);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->count, 0);
  EXPECT_EQ(row->name, "");
  EXPECT_EQ(row->reward, (std::vector<IntIntTerm>{{0, 0}}));
  EXPECT_EQ(row->after, 0);
}

// Code points of a UTF-8 text, written out in UTF-16 or UTF-32 after that encoding's mark.
std::string Encode(std::string_view utf8, int unit_bytes, bool big_endian) {
  std::u32string points;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = utf8[i];
    const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) c = c << 6 | (utf8[i + k] & 0x3F);
    points.push_back(c);
    i += len;
  }
  std::string out;
  auto put = [&](uint32_t unit) {
    for (int k = 0; k < unit_bytes; ++k) {
      const int shift = 8 * (big_endian ? unit_bytes - 1 - k : k);
      out.push_back(char(unit >> shift & 0xFF));
    }
  };
  put(0xFEFF);
  for (char32_t c : points) {
    if (unit_bytes == 2 && c >= 0x10000) {
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      put(c);
    }
  }
  return out;
}

TEST_F(CSVTableTest, LineEndsAndEncodingsReadAlike) {
  // A CJK character and one outside the basic plane (a surrogate pair in UTF-16).
  const std::string lf = "t\nh\n1\t0\t\xE4\xB8\x80\t\t\n2\t0\t\xF0\x9F\x98\x80\t\t\n";
  auto with_ends = [&](std::string_view end) {
    std::string out;
    for (char c : lf) out += c == '\n' ? std::string(end) : std::string(1, c);
    return out;
  };
  const std::vector<std::pair<std::string, std::string>> variants = {
      {"CR LF", with_ends("\r\n")},
      {"CR", with_ends("\r")},
      {"no final end", lf.substr(0, lf.size() - 1)},
      {"UTF-8 mark", "\xEF\xBB\xBF" + lf},
      {"UTF-16 LE", Encode(lf, 2, false)},
      {"UTF-16 BE", Encode(lf, 2, true)},
      {"UTF-32 LE", Encode(lf, 4, false)},
      {"UTF-32 BE", Encode(lf, 4, true)},
  };
  ASSERT_TRUE(Load(lf));
  const std::string expected = Keys();
  EXPECT_EQ(expected, "1:\xE4\xB8\x80 2:\xF0\x9F\x98\x80 ");
  for (const auto& [label, text] : variants) {
    ASSERT_TRUE(Load(text)) << label;
    EXPECT_EQ(Keys(), expected) << label;
  }
}

TEST_F(CSVTableTest, InvalidUtf8BecomesReplacementCharacter) {
  ASSERT_TRUE(Load("t\nh\n1\t0\ta\xFF" "b\t\t\n"));
  EXPECT_EQ(Table::Instance().getDataById(1)->name, "a\xEF\xBF\xBD" "b");
}

// Invalid UTF-8 anywhere in a file reads as if the whole file had been repaired before its
// rows were read: in text, key and list cells, in the header, and in the lines that are
// skipped for having fewer than two characters.
TEST_F(CSVTableTest, InvalidUtf8ReadsAsTheRepairedFile) {
  const std::string header = std::string(kHeader2) + "\n";
  const std::string cases[] = {
      "t\n" + header + "1\t0\t\xE4\xB8\x80\xE4\xB8\t5\t\xFF\t7\t1.5\n",     // cut-short and lone bytes
      "t\n" + header + "\x80\x80\n2\t0\ttwo\t\t\t\t\n",                      // two replacements: a row
      "t\n" + header + "\xC3\n\xC0\x80\t1\tx\n3\t0\t\xED\xA0\x80z\t\t\n",   // one: skipped; overlong
      "t\xFF\n" + std::string("id\tcount\tname\tint:rew\xFF" "ard.0\tint:reward.1\n") +
          "4\t0\t\xF4\x90\x80\x80\t1\t2\n",                                   // header and beyond U+10FFFF
      "t\n" + header + "6\t0\t\xE4\xB8\x80\xE4\xB8\x80\xED\xA0\x80\xE4\xB8\x80\xE0\x80\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80" +
          "\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xBF\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\t\t\n",  // long runs
      "t\n" + header + "#\xFF\n5\t\xE4\t\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xFF\t\t\n",
  };
  auto rows = [] {
    std::string out;
    for (const auto& [key, row] : Table::Instance().Data()) {
      out += std::to_string(key) + ":" + std::to_string(row->count) + ":" + row->name.str() + ":";
      for (const IntIntTerm& t : row->reward) out += std::to_string(t.key) + "," + std::to_string(t.value) + ";";
      out += std::to_string(row->after) + " ";
    }
    return out;
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    ASSERT_NE(config::TableText(Bytes(text)).text(), text);
    ExpectReadsAsRepaired(text, rows);
  }
}

// Runs of CJK characters of every length up to past one SIMD step, with one byte changed or
// dropped at every position: each reads as the repaired file does.
TEST_F(CSVTableTest, ThreeByteRunsWithOneFaultReadAsTheRepairedFile) {
  const std::string header = std::string(kHeader2) + "\n";
  for (int chars = 1; chars <= 7; ++chars) {
    std::string run;
    for (int c = 0; c < chars; ++c) run += "\xE4\xB8\x80";
    for (size_t at = 0; at < run.size(); ++at) {
      // A stray byte, the narrow lead E0 and ED, an ASCII byte, and the byte dropped.
      for (const char* fault : {"\xFF", "\xE0", "\xED", "A", ""}) {
        const std::string cell = run.substr(0, at) + fault + run.substr(at + 1);
        const std::string text = "t\n" + header + "1\t0\t" + cell + "\t\t\n2\t0\t" + cell + "\n";
        SCOPED_TRACE(::testing::PrintToString(text));
        ExpectReadsAsRepaired(text, Keys);
      }
    }
  }
}

TEST_F(CSVTableTest, UnscramblesInPlaceWithAnyKeyLength) {
  config::TableKey() = {0x01, 0x80, 0x7F};  // 3 does not divide the file length
  const std::string text = "t\nh\n42\t1\tanswer\n";
  std::vector<uint8_t> bytes = Scrambled(text);
  ASSERT_NE(bytes, Bytes(text));
  ASSERT_TRUE(Table::Instance().LoadTable(bytes));
  EXPECT_EQ(bytes, Bytes(text));
  EXPECT_EQ(Table::Instance().getDataById(42)->name, "answer");
}

TEST_F(CSVTableTest, SecondLoadDropsTheFirstAndHeldRowsSurvive) {
  ASSERT_TRUE(Load("t\nh\n1\t0\told\t\t\n2\t0\ttwo\t\t\n"));
  std::shared_ptr<const SampleRow> held = Table::Instance().getDataById(1);
  ASSERT_TRUE(Load("t\nh\n1\t0\tnew\t\t\n"));
  EXPECT_EQ(Keys(), "1:new ");
  EXPECT_EQ(held->name, "old");
}

// Reading a second file into a table without clearing it: each row is found in its own block,
// a re-keyed row keeps its first place, and raw and shared lookups see the same row.
TEST_F(CSVTableTest, RawReadsAddToTheRowsAlreadyFiled) {
  ASSERT_TRUE(Load("t\nh\n1\t0\tone\t\t\n2\t0\ttwo\t\t\n"));
  config::LineReader more("t\nh\n3\t0\tthree\t\t\n1\t0\tuno\t\t\n");
  ASSERT_TRUE(Table::Instance().LoadTableRaw(more, "SampleRow", false));
  EXPECT_EQ(Keys(), "1:uno 2:two 3:three ");
  for (int id : {1, 2, 3}) {
    SCOPED_TRACE(id);
    std::shared_ptr<const SampleRow> shared = Table::Instance().getDataById(id);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared.get(), Table::Instance().FindById(id));
    EXPECT_EQ(shared->id, id);
  }
  EXPECT_EQ(Table::Instance().FindById(4), nullptr);
  EXPECT_EQ(Table::Instance().getDataById(4), nullptr);
}

// Cell storage is sized from what the start of the file took: files whose texts grow, shrink
// or only begin near the end read back whole.
TEST_F(CSVTableTest, CellsReadWholeHoweverTheirSizeChangesThroughTheFile) {
  constexpr int kRows = 3000;
  const std::pair<const char*, size_t (*)(int)> cases[] = {
      {"growing", [](int i) { return size_t(i / 10); }},
      {"shrinking", [](int i) { return size_t((kRows - i) / 10); }},
      {"late and long", [](int i) { return i <= kRows - 50 ? size_t(0) : size_t(3000); }},
  };
  for (const auto& [label, length_of] : cases) {
    SCOPED_TRACE(label);
    const auto length = length_of;  // clang 14 cannot capture a structured binding
    const auto name = [&](int i) { return std::string(length(i), char('a' + i % 26)); };
    std::string text = "t\n" + std::string(kHeader2) + "\n";
    for (int i = 1; i <= kRows; ++i) text += std::to_string(i) + "\t0\t" + name(i) + "\t" + std::to_string(i) + "\t1\t0\t0\n";
    ASSERT_TRUE(Load(text));
    ASSERT_EQ(Table::Instance().getDataCount(), kRows);
    for (int i = 1; i <= kRows; ++i) {
      const SampleRow* row = Table::Instance().FindById(i);
      ASSERT_NE(row, nullptr) << i;
      ASSERT_EQ(row->name, name(i)) << i;
      ASSERT_EQ(row->reward, (std::vector<IntIntTerm>{{i, 1}})) << i;
    }
  }
}

TEST_F(CSVTableTest, ShortRowsReadMissingCellsAsEmptyAndLogOnce) {
  engine::log::Capture log;
  ASSERT_TRUE(Load(std::string("t\n") + std::string(kHeader2) +
                   "\n1\t2\tone\t5\t6\t7\t0.5\n2\t3\n3\t4\tthree\t8\n"));
  EXPECT_EQ(Table::Instance().getDataCount(), 3);
  auto two = Table::Instance().getDataById(2);
  EXPECT_EQ(two->count, 3);
  EXPECT_EQ(two->name, "");
  EXPECT_EQ(two->reward, (std::vector<IntIntTerm>{{0, 0}}));
  EXPECT_EQ(Table::Instance().getDataById(3)->reward, (std::vector<IntIntTerm>{{8, 0}}));
  EXPECT_EQ(Table::Instance().getDataById(1)->after, 7);
  ASSERT_EQ(log.Count("Table SampleRow"), 1u);
  EXPECT_TRUE(log.Contains("2 row(s) with fewer than 7 cells, the first at line 4"));
}

TEST_F(CSVTableTest, FileOfFewerThanTwoLinesGivesEmptyTable) {
  for (std::string_view text : {"", "only a title\n", "only a title"}) {
    ASSERT_TRUE(Load("t\nh\n1\t0\tx\t\t\n"));
    engine::log::Capture log;
    EXPECT_FALSE(Load(text)) << text;
    EXPECT_EQ(Table::Instance().getDataCount(), 0) << text;
    EXPECT_TRUE(log.Contains("Table SampleRow: the file has fewer than two lines")) << text;
  }
}

TEST_F(CSVTableTest, EmptyKeyIsRefused) {
  ASSERT_TRUE(Load("t\nh\n1\t0\tx\t\t\n"));
  std::vector<uint8_t> bytes = Scrambled("t\nh\n2\t0\ty\t\t\n");
  const std::vector<uint8_t> before = bytes;
  config::TableKey().clear();
  engine::log::Capture log;
  EXPECT_FALSE(Table::Instance().LoadTable(bytes));
  EXPECT_TRUE(log.Contains("Table SampleRow: the table key is empty"));
  EXPECT_EQ(bytes, before);
  EXPECT_EQ(Keys(), "1:x ");
}

TEST_F(CSVTableTest, RowsSeenThroughTheirColumns) {
  ASSERT_TRUE(Load(std::string("t\n") + std::string(kHeader2) + "\n3\t5\tthree\t101\t2\t7\t1.5\n"));
  const config::IBaseTable& table = Table::Instance();
  ASSERT_EQ(table.Columns().size(), 6u);
  EXPECT_EQ(table.Columns()[3].name, "reward");
  EXPECT_EQ(table.Columns()[3].kind, config::ColumnKind::IntIntList);
  auto row = table.FindRow(3);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(*std::get<const config::Text*>(row->Value(2)), "three");
  EXPECT_EQ(std::get<const config::List<IntIntTerm>*>(row->Value(3))->at(0).key, 101);
  EXPECT_THROW(row->Value(6), std::out_of_range);
  EXPECT_FALSE(table.FindRow(4).has_value());
  EXPECT_FALSE(table.FindRow(int64_t(1) << 40).has_value());
}

}  // namespace
