// The chat strip: which label each held line fills and the text it shows for each markup form,
// a template short of labels, the open strip redrawn by a new line, and the chat members the
// scripts call.
#include "world/mini_chat_mgr.h"
#include "world/scene_glue.h"

#include <gtest/gtest.h>

#include "../core/game_fixture.h"
#include "../core/table_rows.h"
#include "config/rows/text_tables.h"
#include "data/chat_port.h"
#include "proto/Chat.pb.h"
#include "script/state.h"
#include "ui/gui_manager.h"
#include "testing/request_tap.h"
#include "ui/lua/lua_plus_manager.h"

namespace world {
namespace {

using core::testing::LoadRows;
using Strings = std::vector<std::string>;

// The chat strip is driven here without its real form: a bare object carries the strip and its
// labels, and the label texts are compared as plain strings. Lines enter through Hold, which hands
// them to the chat manager one at a time, reach the labels when the strip refreshes, and are read
// back by Shown from the first label to the last. The fixture's single text row and single emoji
// row supply the "Sys" and "smile" in the expected texts.
struct Said {
  const char* name;
  int32_t pid;
  std::string message;
};

class StripTest : public core::testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    gm = &Start();
    InstallChat();
    InstallSceneGlue();  // the red-packet text the scripts also read through Database
    Database::OnEnterGame();
    LoadRows<DataTables::ConfigUIText>({{{"id", {"2207"}}, {"text", {"Sys"}}}});
    LoadRows<DataTables::ConfigChatEmoji>({{{"id", {"12"}}, {"atlas", {"EmojiA"}}, {"name", {"smile"}}}});
    form = engine::GameObject::Create("MiniChatUI");
    strip = form->AddComponent<MiniChatMgr>();
    strip->ChatTable = engine::Handle<toolkit::Table>(form->AddComponent<toolkit::Table>());
    Labels(4);
  }
  // Swaps the strip's label list for n new ones. Earlier label objects stay under the form, but
  // Shown no longer reads them, so a test may call this again halfway through.
  void Labels(int n) {
    strip->labels.clear();
    for (int i = 0; i < n; ++i)
      strip->labels.emplace_back(form->CreateChild("label" + std::to_string(i))->AddComponent<toolkit::Label>());
  }
  void Hold(const std::vector<Said>& lines) {
    data::ChatManager& chat = *Database::game->chatManager;
    // Clearing first means each call describes the whole held list, so the cases in a loop do not
    // add up.
    chat.minichatList.clear();
    for (const auto& s : lines) {
      auto ci = std::make_shared<data::ChatInfo>();
      ci->name = s.name;
      ci->pid = s.pid;
      ci->message = s.message;
      // Going through the manager's own add call, not the list, lets its handling of repeats and
      // its redraw of an open strip take part.
      chat.Addminichat(ci);
    }
  }
  Strings Shown() {
    Strings out;
    for (const auto& l : strip->labels) out.push_back(l->text);
    return out;
  }
  core::GameManager* gm = nullptr;
  engine::GameObject* form = nullptr;
  MiniChatMgr* strip = nullptr;
};

TEST_F(StripTest, EachLineInItsLabelWithItsMarkupRead) {
  struct Case {
    std::vector<Said> lines;
    Strings labels;
  };
  // The newest line takes the last label, so two lines leave the first two empty, and five lines
  // over four labels lose the oldest. Ann's line repeated at once shows once, while the same text
  // from Bob is kept. A pack tag is cut only when text follows it, and the rabate tag is cut from
  // the pid 0 line but not from Ann's. The zero-byte case needs explicit lengths: five for "[Ann]"
  // plus three makes eight.
  const Case cases[] = {
      {{{"Ann", 1, "hi"}, {"Bob", 2, "yo"}}, {"", "", "[Ann]hi", "[Bob]yo"}},
      {{{"Ann", 1, "hi"}, {"Ann", 1, "hi"}, {"Bob", 2, "yo"}}, {"", "", "[Ann]hi", "[Bob]yo"}},
      {{{"Ann", 1, "hi"}, {"Bob", 2, "hi"}}, {"", "", "[Ann]hi", "[Bob]hi"}},
      {{{"A", 1, "1"}, {"B", 2, "2"}, {"C", 3, "3"}, {"D", 4, "4"}, {"E", 5, "5"}},
       {"[B]2", "[C]3", "[D]4", "[E]5"}},
      {{{"Ann", 1, "<emoji>12</emoji>"}}, {"", "", "", "[Ann]smile"}},
      {{{"Ann", 1, "<$%>a/b/c</$%>see"}}, {"", "", "", "[Ann]see"}},
      {{{"", 0, "{%pack:77,3}Lucky"}}, {"", "", "", "[Sys]Lucky"}},
      {{{"", 0, "{%pack:77,3}"}}, {"", "", "", "[Sys]{%pack:77,3}"}},
      {{{"Ann", 1, "a</s>b</s>"}}, {"", "", "", "[Sys]ab"}},
      {{{"", 0, "x{rabate}y"}, {"Ann", 1, "x{rabate}y"}}, {"", "", "[Sys]xy", "[Ann]x{rabate}y"}},
      // Malformed markup is the plain text.
      {{{"Ann", 1, "<emoji>12"}, {"Ann", 1, "<$%>a/b</$%>t"}, {"Ann", 1, "<$%>a/b/c</$%>\xff"}},
       {"", "[Ann]<emoji>12", "[Ann]<$%>a/b</$%>t", "[Ann]<$%>a/b/c</$%>\xff"}},
      {{{"Ann", 1, std::string("a\0b", 3)}}, {"", "", "", std::string("[Ann]a\0b", 8)}},
  };
  for (const auto& c : cases) {
    Hold(c.lines);
    strip->RefreshInfo();
    EXPECT_EQ(Shown(), c.labels) << c.lines.front().message;
  }
  Hold({});
  // Refreshing over an emptied list must wipe the texts that the last case left in the labels.
  strip->OnEnabel();
  EXPECT_EQ(Shown(), (Strings{"", "", "", ""}));
}

TEST_F(StripTest, AShortTemplateKeepsTheNewestLines) {
  Labels(2);
  Hold({{"A", 1, "1"}, {"B", 2, "2"}, {"C", 3, "3"}});
  strip->RefreshInfo();
  EXPECT_EQ(Shown(), (Strings{"[B]2", "[C]3"}));
  Labels(0);
  strip->RefreshInfo();  // nothing to write into, nothing broken
  EXPECT_TRUE(Shown().empty());
}

TEST_F(StripTest, TheOpenStripRedrawsWhenALineArrives) {
  ui::GUIManager* gui = ui::GUIManager::Create();
  auto window = std::make_shared<ui::GUIWindow>();
  window->formObj = engine::Handle<engine::GameObject>(form);
  gui->saveList["MiniChatUI"] = window;
  windows->isOpen = [](const std::string& name) { return name == "MiniChatUI"; };
  // RefreshInfo is not called here: adding the line has to find the window registered above, and
  // does so only because the stubbed isOpen answers true for that name.
  Hold({{"Ann", 1, "hi"}});
  EXPECT_EQ(Shown(), (Strings{"", "", "", "[Ann]hi"}));
}

TEST_F(StripTest, TheScriptsReadMarkupAndSendLines) {
  std::vector<std::string> sent;
  testing_support::TapRequests([&](const google::protobuf::Message& m) {
    if (auto* r = dynamic_cast<const protobuf::PBSendChatRequest*>(&m))
      sent.push_back(std::to_string(r->channel()) + " " + std::to_string(r->target()) + " " + r->message());
  });
  script::State& lua = ui::LuaPlusManager::Instance().GetState();
  lua.SetGlobal("strip", strip);
  // The values that may be nil go through tostring, because table.concat raises an error on a nil
  // element.
  lua.DoString(R"(
    local chat = Database.game.chatManager
    chat:AddprivatePlayer(9)
    chat:SendChat(ChannelType.CHAN_PRIVATE, "psst", 9, nil)
    chat:SendLinlinkChat(0, "<$%>a/b/c</$%>go", 0, nil)
    local link = chat:getlinkinfo("<$%>a/b/c</$%>go")
    result = table.concat({chat:CheckEmoji("<emoji>12</emoji>"), #link, link[4],
                           chat:CheckRedpacket("{%pack:77,3}x"), tostring(chat:CheckRedpacket("x")),
                           strip:GetEmojiname("<emoji>12</emoji>"), strip:GetLinkmessage("<$%>a/b/c</$%>go"),
                           tostring(strip:GetRedpacket("{%pack:77,3}")), Database.HongBaoStr("{%pack:77,3}Lucky"),
                           tostring(chat:GetChannel(6)), tostring(chat:GetChannel(-1))}, ",")
    strip:CheckRedpacket("{%pack:88,5}Rich")
  )");
  // The link splits into four parts, its three fields and then the text "go". GetRedpacket gives
  // nil for a pack tag with no text after it, and channels 6 and -1 give nil instead of an error.
  EXPECT_EQ(lua.Globals().Get<std::string>("result"), "12,4,go,77,nil,smile,go,nil,Lucky,nil,nil");
  // The link line leaves with its markup intact; it is only unpacked for display.
  EXPECT_EQ(sent, (Strings{"2 9 psst", "0 0 <$%>a/b/c</$%>go"}));
  EXPECT_EQ(Database::game->chatManager->GetChannel(2)->GetPrivatechats(9)->size(), 1u);
  // Only the strip's own CheckRedpacket records a packet: 88 is noted and its 5 becomes the count,
  // while the chat manager's check of 77 left nothing behind.
  EXPECT_EQ(Database::game->readlt, Strings{"88"});
  EXPECT_EQ(Database::game->redPackCount, 5);
}

}  // namespace
}  // namespace world
