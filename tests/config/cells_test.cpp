#include "config/cells.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using DataTables::CSVHelp;

TEST(CellRules, IntCells) {
  const std::pair<std::string_view, int32_t> cases[] = {
      {"42", 42},           {"-17", -17},        {"+7", 7},
      {"  12 ", 12},        {"\v3\r", 3},        {"007", 7},
      {"", 0},              {"+", 0},            {"-", 0},
      {" ", 0},             {"3.5", 0},          {"12ab", 0},
      {"1 2", 0},           {"0x10", 0},         {"--1", 0},
      {"2147483647", 2147483647},                {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", 0},    {"-2147483649", 0},  {"99999999999999999999", 0},
      {"\xEF\xBC\x91", 0},  // a full-width digit is not a digit
  };
  for (const auto& [cell, expected] : cases) EXPECT_EQ(CSVHelp::Parse_int(cell), expected) << cell;
  EXPECT_EQ(CSVHelp::Parse_long("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(CSVHelp::Parse_long("9223372036854775808"), 0);
}

TEST(CellRules, FloatCells) {
  const std::pair<std::string_view, float> cases[] = {
      {"1.5", 1.5f}, {"-0.25", -0.25f}, {"+2", 2.f},   {" 3.0 ", 3.f}, {".5", .5f},
      {"5.", 5.f},   {"1e3", 1000.f},   {"2.5E-1", .25f},
      {"", 0.f},     {"+", 0.f},        {".", 0.f},    {"1e", 0.f},   {"1.2.3", 0.f},
      {"abc", 0.f},  {"inf", 0.f},      {"nan", 0.f},  {"1e39", 0.f}, {"0x1p3", 0.f},
      {"1,5", 0.f},
  };
  for (const auto& [cell, expected] : cases) EXPECT_FLOAT_EQ(CSVHelp::Parse_float(cell), expected) << cell;
  EXPECT_DOUBLE_EQ(CSVHelp::Parse_double("1e39"), 1e39);
}

TEST(CellRules, NumOfNameCountsMatchingHeaderCells) {
  struct Case {
    std::vector<std::string_view> header;
    int start, type_num, count, next;
  };
  const Case cases[] = {
      // Four matching cells of a pair list, then one that does not match.
      {{"id", "int:reward.0", "int:reward.1", "int:reward.2", "int:reward.3", "after"}, 1, 2, 2, 5},
      // Five matching cells: still two pairs, but the position moves past all five.
      {{"id", "a:reward.0", "a:reward.1", "a:reward.2", "a:reward.3", "a:reward.4", "x"}, 1, 2, 2, 6},
      // A cell that begins with the pattern's colon does not match and ends the list.
      {{"id", "int:reward.0", ":reward.1", "int:reward.2"}, 1, 1, 1, 2},
      {{":reward.0"}, 0, 1, 0, 0},
      // No matching cell where the search starts; the end of the header ends the count.
      {{"id", "name", "int:reward.0"}, 1, 1, 0, 1},
      {{"id", "int:reward.0"}, 1, 1, 1, 2},
      {{"id"}, 5, 1, 0, 5},
      // Case-sensitive, and the dot is part of the pattern.
      {{"int:Reward.0", "int:rewards.0", "int:reward0"}, 0, 1, 0, 0},
      // Seven triple cells give two elements.
      {{"m:monster.1", "m:monster.2", "m:monster.3", "m:monster.4", "m:monster.5", "m:monster.6",
        "m:monster.7"},
       0, 3, 2, 7},
  };
  for (const Case& c : cases) {
    std::string_view name = c.type_num == 3 ? "monster" : "reward";
    int idx = c.start;
    EXPECT_EQ(CSVHelp::NumOfName(c.header, name, c.type_num, idx), c.count) << c.header[0];
    EXPECT_EQ(idx, c.next) << c.header[0];
  }
}

TEST(CellTypes, FromCells) {
  using namespace DataTables;
  EXPECT_EQ(IntIntTerm("", ""), IntIntTerm(0, 0));
  EXPECT_EQ(IntIntTerm("3", " 4"), IntIntTerm(3, 4));
  EXPECT_EQ(IntStrTerm("12", " any text "), IntStrTerm(12, " any text "));
  EXPECT_EQ(IntStrTerm("x", ""), IntStrTerm(0, ""));
  EXPECT_EQ(StrIntTerm("word", "7"), StrIntTerm("word", 7));
  EXPECT_EQ(StrIntTerm("page", "0"), StrIntTerm("page", 0));
  EXPECT_EQ(TripleIntTerm("1", "2", "3"), TripleIntTerm(1, 2, 3));
  EXPECT_EQ(TripleIntTerm("1", "b", ""), TripleIntTerm(1, 0, 0));
  EXPECT_EQ(TripleFloatTerm("0.5", "1", "-2e1"), TripleFloatTerm(0.5f, 1.f, -20.f));
}

}  // namespace
