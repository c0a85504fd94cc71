// The chat store: six channels with bounded queues and silence stamps, private queues per
// partner, the four-line strip, the red-packet reader, and what the open chat window is told.
#include <gtest/gtest.h>

#include <set>

#include "config/rows/text_tables.h"
#include "data/chat_port.h"
#include "data/chat_store.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/syn_clock.h"
#include "data/window_port.h"
#include "data_fixture.h"
#include "engine/single_instance.h"

namespace data::testing {
namespace {

using Strings = std::vector<std::string>;

// Stands in for the window layer and records calls in order. A test opens a window by putting its
// name in the open set. A recorded call is "Window.Function" followed by the messages of its chat
// arguments; other arguments leave no trace, so compare whole strings with that in mind.
class ChatWindows : public WindowPort {
 public:
  bool IsWindowOpen(const std::string& name) override { return open.count(name) > 0; }
  bool CallFound(const std::string& window, const std::string& function, const ScriptArgs& args) override {
    std::string text = window + "." + function;
    for (const auto& a : args)
      if (const auto* chats = std::get_if<Chats>(&a))
        for (const auto& c : *chats) text += " " + c->message;
    calls.push_back(text);
    return true;
  }
  std::set<std::string> open;
  Strings calls;
};

// The chat port as a list of calls.
class ChatCalls : public ChatPort {
 public:
  void RefreshStrip() override { calls.push_back("RefreshStrip"); }
  void LoadAtlases(const std::string& bubbleAtlas) override { calls.push_back("LoadAtlases " + bubbleAtlas); }
  void SendChat(int32_t chan, const std::string& info, int32_t target,
                const std::optional<std::string>& sound) override {
    calls.push_back("SendChat " + std::to_string(chan) + " " + info + " " + std::to_string(target) + " " +
                    sound.value_or("-"));
  }
  Strings calls;
};

class ChatStore : public ::testing::Test {
 protected:
  void SetUp() override {
    windows = std::make_shared<ChatWindows>();
    WindowPort::Install(windows);
    // The hook reads now at each call, so a test moves time just by changing the field.
    SynNowTimeHook() = [this] { return now; };
    port = std::make_shared<ChatCalls>();
    ChatPort::Install(port);
  }
  void TearDown() override {
    // The game is static and outlives the fixture, so it has to be dropped here or the next test
    // would find it.
    Database::game.reset();
    engine::ResetAllInstancesForTests();
    WindowPort::Reset();
    ChatPort::Install(nullptr);
  }
  static std::shared_ptr<ChatInfo> Line(const std::string& text) {
    auto ci = std::make_shared<ChatInfo>();
    ci->message = text;
    return ci;
  }

  std::shared_ptr<ChatWindows> windows;
  std::shared_ptr<ChatCalls> port;
  // Must not be 0, because the silence test takes a nonzero sendtime to mean that a line was
  // stamped.
  int64_t now = 1'000'000'000'000;
  // Separate from the manager inside Database::game, which the test of sent private lines uses
  // instead.
  ChatManager chat;
};

TEST_F(ChatStore, ChannelsByIndexWithTheirPlayFlags) {
  for (int i = 0; i < 6; ++i) {
    auto c = chat.GetChannel(i);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Type(), i);
    EXPECT_EQ(c->autoPlay, i == 2 || i == 3 || i == 4) << i;
  }
  // 1 << 40 cut to 32 bits would be 0, a real channel, so the index has to be checked at its full
  // width.
  for (int64_t bad : {-1LL, 6LL, 1LL << 40}) EXPECT_FALSE(chat.GetChannel(bad)) << bad;
}

TEST_F(ChatStore, FiftyLinesKeptTheWindowDropsOnePerDropWhileOpen) {
  auto& world = *chat.GetChannel(0);
  // The 51st line pushes out "0". The drop is not reported either, as the window is closed.
  for (int i = 0; i < 51; ++i) world.Add(Line(std::to_string(i)));
  ASSERT_EQ(world.chatList.size(), 50u);
  EXPECT_EQ(world.chatList.front()->message, "1");
  EXPECT_TRUE(windows->calls.empty());
  windows->open.insert("ChatUI");
  world.Add(Line("52"));
  // The queue was already full, so this one line is announced first and the removal of the oldest
  // second.
  EXPECT_EQ(windows->calls, (Strings{"ChatUI.RefreshChatinfo 52", "ChatUI.Delinfobj"}));
  world.Clear();
  EXPECT_TRUE(world.chatList.empty());
}

struct SilenceCase {
  const char* minutes;
  int64_t gapMs;
  bool stamped;
};

TEST_F(ChatStore, ALineAfterASilenceIsStamped) {
  // The threshold is in minutes and the gap must exceed it: exactly five minutes is not a silence,
  // one millisecond more is. 36000 minutes are 2'160'000'000 ms, just past a signed 32-bit value;
  // wrapped, it would turn negative and each gap would count.
  const SilenceCase cases[] = {
      {"5", 5 * 60000, false},
      {"5", 5 * 60000 + 1, true},
      {"0", 1, true},
      // Past 32 bits of milliseconds the threshold still holds: no wrap into "always".
      {"36000", 60000, false},
      {"2147483647", int64_t{1} << 40, false},
  };
  for (const auto& c : cases) {
    Rows<DataTables::ConfigGlobal> globals;
    globals.Add({{"id", {"15005"}}, {"param", {c.minutes}}});
    // A new channel for each case has no earlier line, so its first line is stamped whatever the
    // clock was left at.
    ChatChannel channel(ChannelType::CHAN_GUILD);
    auto first = Line("a");
    channel.Add(first);
    EXPECT_EQ(first->sendtime, now) << "the first line is always stamped";
    now += c.gapMs;
    auto next = Line("b");
    channel.Add(next);
    EXPECT_EQ(next->sendtime != 0, c.stamped) << c.minutes << " " << c.gapMs;
    // The time moves on with unstamped lines too, so a silence is measured from the previous line
    // and not from the last stamp.
    EXPECT_EQ(channel.agotime, now);
  }
}

TEST_F(ChatStore, PrivateQueuesOnlyForKnownPartnersWindowToldAlways) {
  windows->open.insert("ChatUI");
  auto& priv = *chat.GetChannel(ChannelType::CHAN_PRIVATE);
  // Partner 7 is not known yet, so the line is not kept, but the open window still hears of it.
  priv.AddPrivate(7, Line("lost"));
  EXPECT_EQ(priv.GetPrivatechats(7), nullptr);
  chat.AddprivatePlayer(7);
  for (int i = 0; i < 51; ++i) priv.AddPrivate(7, Line("m"));
  EXPECT_EQ(priv.GetPrivatechats(7)->size(), 50u);
  EXPECT_EQ(windows->calls.front(), "ChatUI.RefreshPrivate lost");
  EXPECT_EQ(windows->calls.back(), "ChatUI.Delinfobj");
  // Private lines live only in the partner's queue; the channel's own list stays empty.
  EXPECT_EQ(priv.chatList.size(), 0u);
  chat.AddprivatePlayer(7);  // a fresh queue replaces the old one
  EXPECT_TRUE(priv.GetPrivatechats(7)->empty());
}

// The next shown partner is the first remaining one in the order partners were added, not the
// lowest pid.
TEST_F(ChatStore, RemovingTheShownPartnerShowsTheFirstRemainingOrNone) {
  for (int32_t pid : {8, 3, 5}) {
    // A partner is entered in two places, the player records and the private queues, before it can
    // be shown and removed here.
    chat.privateplayerdic[pid] = std::make_shared<PrivatPlayerinfo>();
    chat.AddprivatePlayer(pid);
  }
  chat.SetnowPrivateid(5);
  chat.RemoveprivatePlayer(5);
  EXPECT_EQ(chat.nowprivatpid, 8);
  EXPECT_EQ(chat.GetChannel(2)->GetPrivatechats(5), nullptr);
  // Removing a partner who was never added leaves the shown one alone.
  chat.RemoveprivatePlayer(9);
  EXPECT_EQ(chat.nowprivatpid, 8);
  chat.RemoveprivatePlayer(8);
  EXPECT_EQ(chat.nowprivatpid, 3);
  chat.RemoveprivatePlayer(3);
  // 0 stands for no partner shown.
  EXPECT_EQ(chat.nowprivatpid, 0);
}

TEST_F(ChatStore, TheStripKeepsTheLatestFour) {
  for (int i = 0; i < 6; ++i) chat.Addminichat(Line(std::to_string(i)));
  ASSERT_EQ(chat.minichatList.size(), 4u);
  EXPECT_EQ(chat.minichatList.front()->message, "2");
  EXPECT_EQ(chat.minichatList.back()->message, "5");
}

TEST_F(ChatStore, TheOpenStripRedrawsOnEachLine) {
  chat.Addminichat(Line("closed"));
  EXPECT_TRUE(port->calls.empty());
  windows->open.insert("MiniChatUI");
  chat.Addminichat(Line("open"));
  EXPECT_EQ(port->calls, Strings{"RefreshStrip"});
}

TEST_F(ChatStore, APrivateLineIsKeptAsThePlayersOwnBeforeItIsSent) {
  // Entering the game creates the player and the chat manager used below.
  Database::OnEnterGame();
  auto& player = *Database::game->player;
  player.pid = 5;
  player.name = "me";
  player.icon = 6;
  player.frame = 7;
  player.level = 30;
  ChatManager& own = *Database::game->chatManager;
  // Without this there would be no queue for partner 9, and the sent line would not be kept.
  own.AddprivatePlayer(9);
  own.SendChat(2, "hi", 9, std::nullopt);
  own.SendChat(0, "all", 0, std::string("\x01", 1));
  own.SendLinlinkChat(2, "link", 9, std::nullopt);
  const ChatQueue& queue = *own.GetChannel(2)->GetPrivatechats(9);
  // All three sends reach the port, but only "hi" is kept: the second goes to channel 0, and the
  // link call stores nothing.
  ASSERT_EQ(queue.size(), 1u);
  const ChatInfo& mine = *queue.front();
  EXPECT_EQ((std::tuple(mine.pid, mine.name, mine.icon, mine.frame, mine.level, mine.bubble, mine.message)),
            std::tuple(5, "me", 6, 7, 30, 0, "hi"));  // no bubble attribute: 0
  EXPECT_EQ(port->calls, (Strings{"SendChat 2 hi 9 -", "SendChat 0 all 0 \x01", "SendChat 2 link 9 -"}));
  player.attrs->Add(0);
  // With 0 at index 0 and i * 100 at index i, a bubble of 1400 shows that it is read from index
  // 14.
  for (int i = 1; i <= 14; ++i) player.attrs->Add(i * 100);
  own.SendChat(2, "again", 9, std::nullopt);
  EXPECT_EQ(queue.back()->bubble, 1400);
  own.GetAtlas();
  EXPECT_EQ(port->calls.back(), "LoadAtlases BubbleEmojiAtlas");
}

TEST_F(ChatStore, RedPacketsAreReadOnlyInTheirExactForm) {
  struct Case {
    std::string text;
    bool packet;
    std::string id = {};
    int32_t count = 0;
    std::string shown = {};
  };
  // The count must be digits that fit 32 bits; 2^32 + 5 is refused instead of wrapping to 5. The
  // id may be empty. Strings with zero bytes are built with an explicit length, as they would
  // otherwise end at the first one, and the reader has to keep those bytes in id and text.
  const Case cases[] = {
      {"{%pack:77,3}Lucky", true, "77", 3, "Lucky"},
      {"{%pack:77,3}", true, "77", 3, ""},
      {"x{%pack:77,3}Lucky", false},
      {"{%pack:77}Lucky", false},
      {"{%pack,3:77}Lucky", false},
      {"{%pack:77,3x}Lucky", false},
      {"{%pack:77,}Lucky", false},
      {"{%pack:77,4294967301}Lucky", false},  // 2^32 + 5
      {"{%pack:77," + std::string(5000, '9') + "}L", false},
      {"{%pack:,3}L", true, "", 3, "L"},
      {std::string("{%pack:7\0,3}L\0x", 15), true, std::string("7\0", 2), 3, std::string("L\0x", 3)},
  };
  for (const auto& c : cases) {
    auto p = ReadRedPacket(c.text);
    ASSERT_EQ(p.has_value(), c.packet) << c.text;
    // Refused texts have no result to look into, and their remaining expected fields are just
    // defaults.
    if (!p) continue;
    EXPECT_EQ(p->id, c.id);
    EXPECT_EQ(p->count, c.count);
    EXPECT_EQ(p->text, c.shown);
  }
}

}  // namespace
}  // namespace data::testing
