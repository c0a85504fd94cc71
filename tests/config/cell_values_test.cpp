/*
 * Pins down how Text and List values behave as stand-alone strings and vectors and as cells built
 * inside a CellArena. The arena tests build cells through InArena, then copy them out or keep them
 * while the arena grows, and read them back afterwards. Cells stored in an arena depend on it,
 * while copies made from them must hold their own bytes. The other tests compare, convert, assign
 * and move the two types against std::string and std::vector.
 */
#include "config/cell_values.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "config/cells.h"

namespace {

using config::CellArena;
using config::List;
using config::Text;
using DataTables::IntIntTerm;
using DataTables::IntStrTerm;

TEST(CellValuesTest, TextReadsLikeAString) {
  const Text empty, set("abc"), other(std::string("abd"));
  EXPECT_TRUE(empty.empty());
  EXPECT_STREQ(empty.c_str(), "");
  EXPECT_EQ(set.size(), 3u);
  EXPECT_STREQ(set.c_str(), "abc");
  EXPECT_EQ(set, "abc");
  EXPECT_EQ(std::string("abc"), set);
  EXPECT_EQ(set, std::string_view("abc"));
  EXPECT_NE(set, other);
  EXPECT_LT(set, other);
  EXPECT_LT(set, "abd");
  EXPECT_GT("abd", set);
  EXPECT_EQ(set + "!", "abc!");
  EXPECT_EQ("<" + set + ">", "<abc>");
  EXPECT_EQ(std::string("x") + set, "xabc");
  EXPECT_EQ(set.find('c'), 2u);
  EXPECT_EQ(set.substr(1), "bc");
  std::ostringstream os;
  os << set;
  EXPECT_EQ(os.str(), "abc");
  EXPECT_EQ(fmt::format("[{}]", set), "[abc]");
  const std::string s = set;
  EXPECT_EQ(s, "abc");
  // Either alternative of a conditional gives a string.
  EXPECT_EQ(false ? set : std::string("no"), "no");

  // Inserted as b then a, so finding "a" first shows that the map orders by text.
  std::map<Text, int> ordered{{Text("b"), 2}, {Text("a"), 1}};
  EXPECT_EQ(ordered.begin()->first, "a");
  // The two equal texts collapse into one entry only if their hashes agree as well as their
  // comparison.
  std::unordered_set<Text> hashed{Text("a"), Text("a"), Text("b")};
  EXPECT_EQ(hashed.size(), 2u);

  // A NUL inside the text is kept, and the text still ends in one.
  const Text nul(std::string_view("a\0b", 3));
  EXPECT_EQ(nul.size(), 3u);
  EXPECT_EQ(nul.c_str()[3], '\0');
}

TEST(CellValuesTest, TextAssignmentReplacesAndOwns) {
  Text t = "first";
  std::string source = "second";
  t = source;
  // Changing the source after the assignment shows that t holds its own bytes.
  source[0] = 'X';
  EXPECT_EQ(t, "second");
  t = t;  // self-assignment keeps the text
  EXPECT_EQ(t, "second");
  Text moved = std::move(t);
  EXPECT_EQ(moved, "second");
  // A moved-from Text must be empty, which is a stronger promise than std::string makes.
  EXPECT_TRUE(t.empty());
  t = "";
  EXPECT_TRUE(t.empty());
}

TEST(CellValuesTest, CopiesOfArenaCellsOutliveTheArena) {
  Text text;
  List<IntStrTerm> list;
  {
    auto arena = std::make_unique<CellArena>();
    const Text in = Text::InArena(*arena, "kept");
    // The list and the texts inside its elements both lie in the arena, so copying the list out
    // has to copy the nested texts too.
    const auto items = List<IntStrTerm>::InArena(*arena, 2, [&](size_t i) {
      return IntStrTerm(int32_t(i), Text::InArena(*arena, i == 0 ? "zero" : "one"));
    });
    text = in;
    list = items;
  }
  EXPECT_EQ(text, "kept");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].key, 1);
  EXPECT_EQ(list[1].value, "one");
}

// Arena texts of up to 127 bytes carry a one-byte length, longer ones four bytes: lengths on
// both sides of the change, in an arena and owned, read back whole and NUL-terminated.
TEST(CellValuesTest, TextLengthsAroundTheShortForm) {
  CellArena arena;
  for (size_t n : {0u, 1u, 126u, 127u, 128u, 255u, 256u, 70000u}) {
    SCOPED_TRACE(n);
    std::string s(n, '\xE4');
    // A varying letter at every seventh byte (a, h, o, v, c and so on) makes a misplaced start or
    // a wrong length show up in the comparison.
    for (size_t i = 0; i < n; i += 7) s[i] = char('a' + i % 26);
    const Text in = Text::InArena(arena, s);
    const Text owned(s);
    const Text copy = in;
    for (const Text* t : {&in, &owned, &copy}) {
      EXPECT_EQ(t->size(), n);
      EXPECT_EQ(t->view(), s);
      EXPECT_EQ(t->c_str()[n], '\0');
    }
  }
}

TEST(CellValuesTest, ArenaCellsStayInPlaceAcrossBlocks) {
  CellArena arena;
  std::vector<Text> texts;
  std::vector<List<int32_t>> lists;
  // Well past one block, with a cell larger than a block.
  for (int i = 0; i < 3000; ++i) {
    // Numbers of one to four digits take differing amounts of space, so the lists that follow need
    // aligning; the modulo check below covers that.
    texts.push_back(Text::InArena(arena, std::to_string(i)));
    // For i = 7 the list is {7, 8}; each multiple of five gives an empty list.
    lists.push_back(List<int32_t>::InArena(arena, size_t(i % 5), [i](size_t k) { return int32_t(i + k); }));
  }
  texts.push_back(Text::InArena(arena, std::string(10000, 'z')));
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(texts[size_t(i)], std::to_string(i));
    ASSERT_EQ(lists[size_t(i)].size(), size_t(i % 5));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(lists[size_t(i)].data()) % alignof(int32_t), 0u);
    for (size_t k = 0; k < lists[size_t(i)].size(); ++k) ASSERT_EQ(lists[size_t(i)][k], int32_t(i + k));
  }
  EXPECT_EQ(texts.back().size(), 10000u);
}

TEST(CellValuesTest, ListReadsLikeAVector) {
  List<IntIntTerm> list = {{1, 2}, {3, 4}};
  EXPECT_EQ(list, (std::vector<IntIntTerm>{{1, 2}, {3, 4}}));
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(list.back().value, 4);
  EXPECT_THROW(list.at(2), std::out_of_range);
  int sum = 0;
  for (const IntIntTerm& t : list) sum += t.key;
  EXPECT_EQ(sum, 4);
  const std::vector<IntIntTerm> copy = list;
  EXPECT_EQ(copy.size(), 2u);
  // Compiles only if a List and a vector have one common type in a conditional.
  EXPECT_EQ(true ? list : std::vector<IntIntTerm>(), copy);

  list.push_back({5, 6});
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].key, 5);
  list = std::vector<IntIntTerm>{};
  EXPECT_TRUE(list.empty());

  List<Text> texts = {"a", "b"};
  // Clearing the source next must leave this copy whole.
  const List<Text> copied = texts;
  texts.clear();
  EXPECT_EQ(copied, (std::vector<Text>{Text("a"), Text("b")}));
}

}  // namespace
