// The chat markup readers: emoji, links, red packets and system marks, each form and its
// malformed relatives (unclosed, out of order, not UTF-8) read as plain text; nested and very
// long texts follow the same rules as short ones.
#include "data/chat_markup.h"

#include <gtest/gtest.h>

#include "config/rows/text_tables.h"
#include "data/rows.h"
#include "data_fixture.h"
#include "engine/single_instance.h"

namespace data::testing {
namespace {

using Strings = std::vector<std::string>;

class ChatMarkup : public ::testing::Test {
 protected:
  void SetUp() override {
    emoji.Add({{"id", {"12"}}, {"atlas", {"EmojiA"}}, {"name", {"smile"}}});
    emoji.Add({{"id", {"-3"}}, {"atlas", {"EmojiA"}}, {"name", {"frown"}}});
    texts.Add({{"id", {"2207"}}, {"text", {"System"}}});
  }
  void TearDown() override { engine::ResetAllInstancesForTests(); }
  Rows<DataTables::ConfigChatEmoji> emoji;
  Rows<DataTables::ConfigUIText> texts;
};

// A megabyte-long tail: read like any other, in one pass.
const std::string kLong(size_t{1} << 20, 'x');

TEST_F(ChatMarkup, EmojiIdsAndNames) {
  struct Case {
    std::string text;
    int32_t id;
    std::string name;
  };
  const Case cases[] = {
      {"<emoji>12</emoji>", 12, "smile"},
      {"look <emoji>12</emoji> here", 12, "smile"},
      {"<emoji>-3</emoji>", -3, "frown"},
      {"<emoji>13</emoji>", 0, ""},  // not a key
      {"<emoji></emoji>", 0, ""},
      {"</emoji>12<emoji>", 0, ""},
      {"<emoji>12", 0, ""},
      {"<EMOJI>12</EMOJI>", 0, ""},
      {"<emoji>1a</emoji>", 0, ""},
      {"<emoji><emoji>12</emoji></emoji>", 0, ""},
      {"<emoji>4294967308</emoji>", 0, ""},  // 2^32 + 12 does not wrap to 12
      {"<emoji>" + std::string(5000, '1') + "</emoji>", 0, ""},
      {"<emoji>12</emoji>" + kLong, 12, "smile"},
      {"<emoji>12</emoji>\xff", 0, ""},
      {std::string("<emoji>12</emoji>\0tail", 22), 12, "smile"},
      {std::string("<emoji>1\0</emoji>", 17), 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckEmoji(c.text), c.id) << c.text;
    EXPECT_EQ(GetEmojiname(c.text), c.name) << c.text;
  }
}

TEST_F(ChatMarkup, LinksGiveTheirFieldsThenTheTail) {
  struct Case {
    std::string text;
    std::optional<Strings> fields;
  };
  const Case cases[] = {
      {"<$%>a/b/c</$%>x", Strings{"a", "b", "c", "x"}},
      {"<$%>a//</$%>", Strings{"a", "", "", ""}},
      {"pre<$%>1/2/3/4</$%>x</$%>", Strings{"1", "2", "3", "4", "x</$%>"}},
      {"<$%>名/b/c</$%>尾", Strings{"名", "b", "c", "尾"}},
      {std::string("<$%>a/b/c</$%>x\0y", 17), Strings{"a", "b", "c", std::string("x\0y", 3)}},
      {"<$%>a/b</$%>x", std::nullopt},
      {"<$%></$%>x", std::nullopt},
      {"</$%>a/b/c<$%>", std::nullopt},
      {"<$%>a/b/c", std::nullopt},
      // First occurrences: a second open tag is field text, a second close tag tail text.
      {"<$%>a/<$%>b/c</$%>d</$%>", Strings{"a", "<$%>b", "c", "d</$%>"}},
      {"<$%>a/b/c</$%>" + kLong, Strings{"a", "b", "c", kLong}},
      {"<$%>" + kLong + "/b/c</$%>", Strings{kLong, "b", "c", ""}},
      {"<$%>/</$%>", std::nullopt},
      {"<$%>//</$%>", Strings{"", "", "", ""}},
      {"<$%>a/\xc3/c</$%>x", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Checklink(c.text), c.fields) << c.text;
    EXPECT_EQ(GetLinkmessage(c.text), c.fields ? std::optional(c.fields->back()) : std::nullopt) << c.text;
  }
}

TEST_F(ChatMarkup, RedPacketIdsAndTexts) {
  struct Case {
    std::string text;
    std::optional<std::string> id;
    std::optional<std::string> shown;
  };
  const Case cases[] = {
      {"{%pack:77,3}Lucky", "77", "Lucky"},
      {"{%pack:77,3}", "77", std::nullopt},
      {"{%pack:,3}Lucky", std::nullopt, "Lucky"},
      {"x{%pack:77,3}Lucky", std::nullopt, std::nullopt},
      {"{%pack:77,3}Lucky" + kLong, "77", "Lucky" + kLong},
      {"{%pack:77,3}Lucky\xe4\xb8", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckRedpacket(c.text), c.id) << c.text;
    EXPECT_EQ(GetRedpacket(c.text), c.shown) << c.text;
  }
}

TEST_F(ChatMarkup, SystemNameAndMarks) {
  EXPECT_EQ(SystemName(), "System");
  EXPECT_EQ(WithoutMarks("</s>a</s></s>b</s", "</s>"), "ab</s");
  EXPECT_EQ(WithoutMarks("{rabate}", "{rabate}"), "");
  Table<DataTables::ConfigUIText>().ResetForTests();  // no row: no name rather than a failure
  EXPECT_EQ(SystemName(), "");
}

}  // namespace
}  // namespace data::testing
