// Mail, chat and broadcast, friends and flowers, profiles and worship: one row per reply shape,
// through the dispatcher onto the real session and the recording window manager.
#include <gtest/gtest.h>

#include "core/look.h"
#include "data/syn_clock.h"
#include "handler_rows.h"
#include "proto/Activity.pb.h"
#include "proto/Chat.pb.h"
#include "proto/Game.pb.h"
#include "proto/Item.pb.h"
#include "proto/Mail.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using Ints = std::vector<int32_t>;

// Gives the row checks access to the window recorder. They receive only the game data and are
// built before any fixture exists, so sounds, rolling texts and opened windows have to be reached
// through a file-level pointer. The fixture keeps ownership, SetUp points this at the recorder of
// the test about to run, and it may be used only while that test lasts. The table covers one reply
// per row, while the two tests at the end work on the fixture directly because they need a loop or
// a global switch.
RecordingWindows* current = nullptr;

class SocialTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    current = windows.get();
    // These texts come back as expected notes: 14007 after flowers are sent, 18024 and 14018 when
    // an empty profile reply reaches the friend and the guild member windows.
    LoadRows<DataTables::ConfigText>({{{"id", {"14007"}}, {"text", {"送花成功"}}},
                                      {{"id", {"18024"}}, {"text", {"查无此人"}}},
                                      {{"id", {"14018"}}, {"text", {"无推荐"}}}});
    // Level 1 allows 5 in friendVimMax, the limit that FriendListGiftsPastTheDailyMax reaches. The
    // last lambda makes the level the key of a row.
    config::testing::LoadTableText<DataTables::ConfigLevelUp, int>(
        config::testing::TableFileText(config::ColumnInfosOf<DataTables::ConfigLevelUp>(),
                                       {{{"level", {"1"}}, {"friendVimMax", {"5"}}}},
                                       [](const config::ColumnInfo&) { return 1; }),
        [](const DataTables::ConfigLevelUp& r) { return r.level; });
    // Has to match the level loaded above, or the lookup of the daily limit would find no row.
    game().player->level = 1;
    // A fixed clock keeps handlers that read the time independent of when the tests run. The hook
    // is global, so the value outlives the fixture.
    data::SynNowTimeHook() = [] { return int64_t{1000000}; };
  }
};

// GoogleTest does not allow TEST_P and TEST_F in one suite, so the table gets its own class and
// the two tests at the end use SocialTest.
class SocialRows : public HandlerRows<SocialTest> {};
TEST_P(SocialRows, WritesAndCalls) { RunRow(); }

// Storing by id replaces a mail already held under it. Only the id is filled in, so the open mark
// starts at its default.
void PutMail(data::GameData& g, int64_t id) {
  auto m = std::make_shared<data::MailInfo>();
  m->id = id;
  g.player->mails[id] = m;
}
// Table mails live in a second map, so an id may exist in both boxes at once. The open and delete
// rows rely on that.
void PutTableMail(data::GameData& g, int64_t id) {
  auto m = std::make_shared<data::TabledMail>();
  m->id = id;
  g.player->tmails[id] = m;
}

// The name is derived from the pid, 7 giving "p7", so a check can recognise the sender without the
// row spelling the name out.
pb::PBChatInfo* Line(pb::PBSendChatResponse& m, int32_t pid, const std::string& text) {
  auto* c = m.add_chats();
  c->set_pid(pid);
  c->set_name("p" + std::to_string(pid));
  c->set_message(text);
  return c;
}
// Copies the messages in queue order, which lets one comparison cover content, order and length.
std::vector<std::string> Texts(const data::ChatQueue& q) {
  std::vector<std::string> out;
  for (const auto& c : q) out.push_back(c->message);
  return out;
}
// Dereferences without a check, so use it only with channels 0 to 5. The row for channel 6
// therefore looks at minichatList instead.
data::ChatChannel& Channel(data::GameData& g, int i) { return *g.chatManager->GetChannel(i); }

// The message owns the returned entry. The name may be left out where a row compares pids or
// counts alone.
pb::PBFriendInfo* Friend(pb::PBFriendListResponse& m, int32_t pid, const std::string& name = "") {
  auto* f = m.add_list();
  f->set_pid(pid);
  f->set_name(name);
  return f;
}

// Plain mail 5, table mails 5 and 6.
void ThreeMails(data::GameData& g) {
  // Id 5 is in both boxes on purpose: it shows which box an id is looked up in first.
  PutMail(g, 5);
  PutTableMail(g, 5);
  PutTableMail(g, 6);
}

// The members of a row must appear in the order RowCase declares them, as designated initialisers
// require. Many rows seed a value that differs from the expected one, so that a handler that does
// nothing cannot pass.
const RowCase kRows[] = {
    // ---- mail ----
    {.name = "MailListReplacesBothBoxesLaterDuplicateWins",
     .receive = Send<pb::PBMailListResponse>([](auto& m) {
       m.set_stamp(77);
       m.set_stat(1);
       // Two mails share id 5 and the second should survive. The seeded mail 9 is absent from the
       // reply and must vanish.
       auto* a = m.add_mails();
       a->set_id(5);
       a->set_title("old");
       auto* b = m.add_mails();
       b->set_id(5);
       b->set_title("new");
       m.add_tmails()->set_id(6);
     }),
     .open = {"MailUI", "MainBtnUI"},
     .calls = {"MailUI.ShowMailListinfo()", "MainBtnUI.CheckTopBtn()"},
     .before = [](data::GameData& g) { PutMail(g, 9); },
     .check =
         [](data::GameData& g) {
           ASSERT_EQ(g.player->mails.size(), 1u);
           EXPECT_EQ(g.player->mails.at(5)->title, "new");
           EXPECT_EQ(g.player->tmails.size(), 1u);
           EXPECT_EQ(g.player->stamp, 77);
           EXPECT_EQ(g.player->stat, 1);
         }},
    {.name = "MailListFailureChangesNothing",
     .receive = Send<pb::PBMailListResponse>([](auto& m) {
       m.set_result("邮件错误");
       // The failed reply carries a mail as well, so finding the seeded mail 9 afterwards proves
       // that the list was not replaced.
       m.add_mails()->set_id(5);
     }),
     .open = {"MailUI"},
     .notes = {"邮件错误"},
     .before = [](data::GameData& g) { PutMail(g, 9); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.player->mails.count(9), 1u); }},
    {.name = "MailOpenPlainBeforeTableUnknownSkipped",
     .receive = Send<pb::PBMailOpenResponse>([](auto& m) {
       m.add_mid(5);
       m.add_mid(6);
       // No box holds 404. It stands last and must be passed over without disturbing the marks
       // already made.
       m.add_mid(404);
     }),
     .open = {"MailUI"},
     .calls = {"MailUI.ShowMailinfo()"},
     .before = ThreeMails,
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.player->mails.at(5)->open, 1);
           // The plain mail 5 took the mark, so the table mail with the same id stays unopened. Id
           // 6 has no plain mail and falls through to the table box.
           EXPECT_EQ(g.player->tmails.at(5)->open, 0);
           EXPECT_EQ(g.player->tmails.at(6)->open, 1);
         }},
    {.name = "MailDeletePlainFirst",
     .receive = Send<pb::PBMailDelResponse>([](auto& m) {
       m.add_mid(5);
       m.add_mid(6);
     }),
     .open = {"MailUI"},
     .calls = {"MailUI.ShowMailListinfo()"},
     .before = ThreeMails,
     .check =
         [](data::GameData& g) {
           EXPECT_TRUE(g.player->mails.empty());
           // Three mails less two deletions leaves one: id 5 removed the plain mail, id 6 the
           // table mail, and table mail 5 remains.
           EXPECT_EQ(g.player->tmails.size(), 1u);
           EXPECT_EQ(g.player->tmails.count(5), 1u);
         }},
    {.name = "MailTakeMarksShowsAndRings",
     .receive = Send<pb::PBMailReceiveResponse>([](auto& m) {
       // At least one id is what makes this a normal take. The next row sends the same reward
       // without ids and expects no sound and a fresh list request.
       m.add_mid(6);
       AddEntry(m.mutable_rewards(), 1001, 50);
     }),
     .open = {"MailUI"},
     .calls = {"MailUI.ReceivePBMailReceiveResponse()"},
     .awards = {{{1001, 50}}},
     .before = [](data::GameData& g) { PutTableMail(g, 6); },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.player->tmails.at(6)->stat, 1);
           EXPECT_EQ(current->sounds, Strings{"get"});
         }},
    {.name = "MailTakeWithoutIdsListsAgainSilently",
     .receive = Send<pb::PBMailReceiveResponse>([](auto& m) { AddEntry(m.mutable_rewards(), 1001, 50); }),
     .open = {"MailUI"},
     .awards = {{{1001, 50}}},
     .requests = {"PBMailListRequest type=0"},
     .check = [](data::GameData&) { EXPECT_TRUE(current->sounds.empty()); }},

    // ---- chat ----
    {.name = "ChatWorldLinesQueueStripAndRed",
     .receive = Send<pb::PBSendChatResponse>([](auto& m) {
       m.set_channel(0);
       Line(m, 7, "hi");
       // The explicit length of 3 is needed because building a string from the bare literal would
       // stop at the zero byte. The stored line is expected to keep that byte.
       Line(m, 8, std::string("a\0b", 3));
     }),
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(Texts(Channel(g, 0).chatList), (Strings{"hi", std::string("a\0b", 3)}));
           EXPECT_EQ(g.chatManager->minichatList.size(), 2u);
           // In the rows here the red mark of channels 0 to 4 is 33 plus the channel, while
           // channel 5 uses 31. Mark 32 stays off for the world channel and is set by a private
           // line.
           EXPECT_TRUE(g.RedStateDic[33]);
           EXPECT_FALSE(g.RedStateDic[32]);
         }},
    {.name = "ChatBlockedSenderEndsTheReply",
     .receive = Send<pb::PBSendChatResponse>([](auto& m) {
       m.set_channel(3);
       Line(m, 7, "one");
       // Sender 9 is blocked and stands in the middle, so the row can tell skipping one line from
       // ending the whole reply.
       Line(m, 9, "two");
       Line(m, 8, "three");
     }),
     .before = [](data::GameData& g) { g.disshowId = {9}; },
     .check =
         [](data::GameData& g) {
           // The line before the blocked one is kept and the unblocked line after it is lost. The
           // red mark is not reached either, although one line was stored.
           EXPECT_EQ(Texts(Channel(g, 3).chatList), Strings{"one"});
           EXPECT_FALSE(g.RedStateDic[36]);
         }},
    {.name = "ChatScreenedChannelStoresNothing",
     .receive = Send<pb::PBSendChatResponse>([](auto& m) {
       m.set_channel(1);
       Line(m, 7, "x");
     }),
     .before = [](data::GameData& g) { Channel(g, 1).isscreen = true; },
     .check =
         [](data::GameData& g) {
           // A screened channel drops the line itself and does not merely hide it, so no red mark
           // follows.
           EXPECT_TRUE(Channel(g, 1).chatList.empty());
           EXPECT_FALSE(g.RedStateDic[34]);
         }},
    {.name = "ChatChannelOutsideTheSixIgnored",
     .receive = Send<pb::PBSendChatResponse>([](auto& m) {
       // Channels run from 0 to 5, which makes 6 the first value out of range.
       m.set_channel(6);
       Line(m, 7, "x");
     }),
     .check = [](data::GameData& g) { EXPECT_TRUE(g.chatManager->minichatList.empty()); }},
    {.name = "ChatFirstPrivateMakesPartnerCurrentSilently",
     .receive = Send<pb::PBSendChatResponse>([](auto& m) {
       m.set_channel(2);
       Line(m, 7, "psst");
       // A second line from the same sender is needed because the two are treated differently: the
       // first makes the sender the current partner without a sound, the second rings.
       Line(m, 7, "again");
     }),
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.chatManager->nowprivatpid, 7);
           EXPECT_EQ(g.chatManager->privateplayerdic.at(7)->name, "p7");
           EXPECT_EQ(Texts(Channel(g, 2).Privatechatdic.at(7)), (Strings{"psst", "again"}));
           EXPECT_EQ(current->sounds, Strings{"tinkle"});  // the second line only
           // A private line sets two marks, 32 and the one of its own channel, 35.
           EXPECT_TRUE(g.RedStateDic[32]);
           EXPECT_TRUE(g.RedStateDic[35]);
         }},
    {.name = "ChatWindowOnThatChannelNoRed",
     .receive = Send<pb::PBSendChatResponse>([](auto& m) {
       m.set_channel(4);
       Line(m, 7, "x");
     }),
     .open = {"ChatUI"},
     .calls = {"ChatUI.RefreshChatinfo(4, [\"x\"])"},
     .before = [](data::GameData& g) { g.chatManager->nowChannel = 4; },
     .check = [](data::GameData& g) { EXPECT_FALSE(g.RedStateDic[37]); }},
    {.name = "ChatWindowOnAnotherChannelMarksIt",
     .receive = Send<pb::PBSendChatResponse>([](auto& m) {
       // The window is open but nowChannel was not set to 5, so the text is refreshed and the
       // channel is marked too. In the row before, nowChannel equals the channel and both marks
       // are left out.
       m.set_channel(5);
       Line(m, 7, "x");
     }),
     .open = {"ChatUI"},
     .calls = {"ChatUI.RefreshChatinfo(5, [\"x\"])", "ChatUI.SetChannelred(5)"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.RedStateDic[31]); }},
    {.name = "ChatFailureIsAToast",
     .receive = Send<pb::PBSendChatResponse>([](auto& m) {
       m.set_result("禁言中");
       m.set_channel(0);
       Line(m, 7, "x");
     }),
     .notes = {"禁言中"},
     .check = [](data::GameData& g) { EXPECT_TRUE(Channel(g, 0).chatList.empty()); }},
    {.name = "BroadcastRollsAndCopiesToListedChannels",
     .receive = Send<pb::PBBroadcastResponse>([](auto& m) {
       auto* i = m.add_infos();
       i->set_content("维护通知");
       i->add_channels(0);
       // Neither -1 nor 9 names a channel. They stand between 0 and 5 to show that a bad entry is
       // skipped and the later ones are still served.
       i->add_channels(-1);
       i->add_channels(9);
       i->add_channels(5);
       // No channels are listed here, so this text rolls but reaches no chat list.
       m.add_infos()->set_content("只滚动");
     }),
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(current->rolling, (Strings{"维护通知", "只滚动"}));
           EXPECT_EQ(Texts(Channel(g, 0).chatList), Strings{"维护通知"});
           EXPECT_EQ(Texts(Channel(g, 5).chatList), Strings{"维护通知"});
           // A broadcast has no player behind it, so the copied line carries pid 0.
           EXPECT_EQ(Channel(g, 5).chatList[0]->pid, 0);
           EXPECT_EQ(g.chatManager->minichatList.size(), 2u);  // once per channel
         }},
    {.name = "BroadcastRedPacketStoresAndStartsTheEffectOnce",
     .receive = Send<pb::PBBroadcastResponse>([](auto& m) {
       auto* i = m.add_infos();
       // The marker at the start is cut off for the rolling text, leaving "Lucky", and its first
       // number, 77, is what readlt stores.
       i->set_content("{%pack:77,3}Lucky");
       i->add_channels(5);
       m.add_infos()->set_content("{%pack:78,2}");
     }),
     .open = {"MiniChatUI"},
     .calls = {"MiniChatUI.RefreshRedPackInfo()", "MiniChatUI.RefreshRedPackInfo()"},
     .events = {"CreatRedPacket"},
     .before = [](data::GameData& g) { g.IsredpacketFx = true; },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(current->rolling, Strings{"Lucky"});  // the packet without text rolls nothing
           EXPECT_EQ(g.readlt, (Strings{"77", "78"}));
           EXPECT_EQ(g.redPackCount, 2);
           // The flag was seeded true and is used up by the first packet. That is why two packets
           // refresh the window twice but raise a single CreatRedPacket event.
           EXPECT_FALSE(g.IsredpacketFx);
           // The chat copy keeps the full marker, unlike the rolling text.
           EXPECT_EQ(Texts(Channel(g, 5).chatList), Strings{"{%pack:77,3}Lucky"});
         }},
    {.name = "BroadcastMalformedPacketStoresNothing",
     .receive = Send<pb::PBBroadcastResponse>([](auto& m) {
       // 99999999999 is above 2147483647, the largest 32-bit signed value, so this marker cannot
       // be read as a packet.
       m.add_infos()->set_content("{%pack:77,99999999999}x");
       // The numbers are fine here, but the marker does not begin the text. Such a line is not
       // stored as a packet and does not roll either.
       m.add_infos()->set_content("a{%pack:1,2}x");
     }),
     .check =
         [](data::GameData& g) {
           EXPECT_TRUE(g.readlt.empty());
           EXPECT_TRUE(current->rolling.empty());
         }},

    // ---- friends ----
    {.name = "FriendListOwn",
     .receive = Send<pb::PBFriendListResponse>([](auto& m) {
       m.set_type(0);
       m.set_data(2);
       Friend(m, 4, "Ann");
     }),
     .open = {"FriendUI", "MainBtnUI", "OtherapplyFriendUI"},
     .calls = {"FriendUI.ReceivePBFriendListResponse(<PBFriendListResponse>)", "MainBtnUI.ShowGiftBtninfo()",
               "OtherapplyFriendUI.ShowAddfriendPanelApplyInfo(<PBFriendListResponse>)"},
     .check =
         [](data::GameData& g) {
           ASSERT_EQ(g.localFriendListInfo->list.size(), 1u);
           EXPECT_EQ(g.localFriendListInfo->list[0]->name, "Ann");
           EXPECT_EQ(g.localFriendListInfo->data, 2);
         }},
    {.name = "FriendListGiftsEachSenderOwnRecord",
     .receive = Send<pb::PBFriendListResponse>([](auto& m) {
       m.set_type(1);
       Friend(m, 4, "a");
       Friend(m, 5, "b");
       Friend(m, 6, "c");
       // Pid 4 appears a second time under another name, to show which record is kept.
       Friend(m, 4, "again");
     }),
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.giftFriendDic.size(), 3u);
           EXPECT_EQ(g.giftFriendDic.at(4)->name(), "a");
           EXPECT_EQ(g.giftFriendDic.at(6)->name(), "c");
           // Counts the four entries of the reply, not the three distinct senders in the
           // dictionary, where the first record of pid 4 stays.
           EXPECT_EQ(g.EventBookinfo->alleventnum[7], 4);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[7]);
         }},
    {.name = "FriendListGiftsPastTheDailyMax",
     .receive = Send<pb::PBFriendListResponse>([](auto& m) {
       // The seeded count of 5 equals the limit for level 1, so a waiting gift adds nothing to the
       // event number.
       m.set_type(1);
       Friend(m, 4);
     }),
     .before = [](data::GameData& g) { g.localFriendListInfo->data = 5; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.EventBookinfo->alleventnum[7], 0); }},
    {.name = "FriendListBlackOneCopy",
     .receive = Send<pb::PBFriendListResponse>([](auto& m) {
       m.set_type(2);
       // Pid 4 is already blocked and must not be listed twice; 5 is new and goes to the end,
       // giving 4, 5.
       Friend(m, 4);
       Friend(m, 5);
     }),
     .before = [](data::GameData& g) { g.disshowId = {4}; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.disshowId, (Ints{4, 5})); }},
    {.name = "FriendListApplications",
     .receive = Send<pb::PBFriendListResponse>([](auto& m) {
       m.set_type(3);
       Friend(m, 4);
     }),
     .before =
         [](data::GameData& g) {
           g.IsJudgeFriendRed = true;
           // A null record is enough because only the key is examined. Key 9 is missing from the
           // reply, so it must be gone afterwards.
           g.applyFriendDic[9] = nullptr;
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.applyFriendDic.size(), 1u);
           EXPECT_EQ(g.applyFriendDic.count(4), 1u);
           EXPECT_FALSE(g.IsJudgeFriendRed);
         }},
    {.name = "FriendListUnknownTypeStillTellsTheWindows",
     .receive = Send<pb::PBFriendListResponse>([](auto& m) {
       // Type 4 leaves the friend list alone, yet the button window is still told to refresh.
       m.set_type(4);
       Friend(m, 4);
     }),
     .open = {"MainBtnUI"},
     .calls = {"MainBtnUI.ShowGiftBtninfo()"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.localFriendListInfo->list.empty()); }},
    {.name = "FriendListManorOpensItsWindow",
     .receive = Send<pb::PBFriendListResponse>([](auto& m) {
       m.set_type(7);
       Friend(m, 4);
     }),
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.Manor(0)->friendListInfo->list.size(), 1u);
           // This reply opens its window by itself; the row lists no window as open beforehand.
           EXPECT_EQ(current->opened, Strings{"Manor_FriendUI"});
         }},
    {.name = "FriendAddGoesToTheApplyWindowOnly",
     .receive = Send<pb::PBFriendAddResponse>([](auto& m) { m.set_pid(4); }),
     .open = {"FriendUI", "OtherapplyFriendUI", "PlayerDetailInfoUI"},
     .calls = {"OtherapplyFriendUI.ReceivePBFriendAddResponse(<PBFriendAddResponse>)"},
     .before =
         [](data::GameData& g) {
           // The same pid waits in both dictionaries, and one add reply must remove it from both.
           g.applyFriendDic[4] = nullptr;
           g.applyOtherFriendDic[4] = nullptr;
         },
     .check =
         [](data::GameData& g) {
           EXPECT_TRUE(g.applyFriendDic.empty());
           EXPECT_TRUE(g.applyOtherFriendDic.empty());
         }},
    {.name = "FriendAddToTheDetailWindowWithoutArgument",
     .receive = Send<pb::PBFriendAddResponse>([](auto& m) { m.set_pid(4); }),
     .open = {"PlayerDetailInfoUI"},
     .calls = {"PlayerDetailInfoUI.ReceivePBFriendAddResponse()"}},
    {.name = "BlackList",
     .receive = Send<pb::PBBlackListResponse>(),
     .open = {"FriendUI"},
     .calls = {"FriendUI.ReceivePBBlackListResponse(<PBBlackListResponse>)"}},
    {.name = "PresentSent",
     .receive = Send<pb::PBFriendPresentResponse>(),
     .open = {"FriendUI"},
     .calls = {"FriendUI.ReceivePBFriendPresentResponse(<PBFriendPresentResponse>)"}},
    {.name = "PresentsTakenCount",
     .receive = Send<pb::PBGetPresentVimResponse>([](auto& m) {
       m.add_pid(4);
       m.add_pid(5);
     }),
     .before =
         [](data::GameData& g) {
           g.giftFriendDic[4] = nullptr;
           g.giftFriendDic[6] = nullptr;
           g.localFriendListInfo->data = 1;
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.giftFriendDic.size(), 1u);
           // The count rises by the two ids in the reply, 1 + 2 = 3, although only pid 4 had a
           // waiting gift. Pid 6 is not named and stays.
           EXPECT_EQ(g.localFriendListInfo->data, 3);
         }},
    {.name = "GiftRewardShowsTheFirstWaiting",
     .receive = Send<pb::PBGetPresentRewardResponse>([](auto& m) { m.set_fid(4); }),
     .open = {"GetFriendGiftUI"},
     .calls = {"GetFriendGiftUI.ReceiveGetGift()"},
     .awards = {{{501, 5}}},
     .before =
         [](data::GameData& g) {
           auto f = std::make_shared<data::FriendInfo>();
           f->pid = 4;
           auto* e = f->rewards->Add();
           e->set_key(501);
           e->set_value(5);
           // The queue shares ownership of this record. The reply names the same pid, so its
           // rewards are shown and the record leaves the queue.
           g.firendGifts.push_back(f);
         },
     .check = [](data::GameData& g) { EXPECT_TRUE(g.firendGifts.empty()); }},
    {.name = "GiftRewardOfAFriendWithoutGifts",
     .receive = Send<pb::PBGetPresentRewardResponse>([](auto& m) { m.set_fid(44); })},
    {.name = "InviteRedReachedStepNotTaken",
     .receive = Send<pb::PBInviteFriendResponse>([](auto& m) {
       m.set_type(3);
       auto* i = m.add_infos();
       i->set_step(2);
       // Step 2 is reached while the states read 1, 0, 0: the first reward is taken and the second
       // is not, so the red mark goes on.
       for (int s : {1, 0, 0}) i->add_state(s);
     }),
     .open = {"InviteFriendUI", "GiftkeyUI", "EverydayboonBaseUI"},
     .calls = {"InviteFriendUI.ReceivePBInviteFriendResponse(<PBInviteFriendResponse>)",
               "GiftkeyUI.ReceivePBInviteFriendResponse()", "EverydayboonBaseUI.Setboonred(8, true)"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.InviteFriendUIReadState); }},
    {.name = "InviteFailureStillSetsTheRedState",
     .receive = Send<pb::PBInviteFriendResponse>([](auto& m) {
       m.set_result("邀请码错误");
       auto* i = m.add_infos();
       i->set_step(1);
       // Only step 1 is reached and its state is already 1, so nothing is left to take. The seeded
       // true must turn false even though the reply failed.
       for (int s : {1, 0, 0}) i->add_state(s);
     }),
     .open = {"InviteFriendUI"},
     .notes = {"邀请码错误"},
     .before = [](data::GameData& g) { g.InviteFriendUIReadState = true; },
     .check = [](data::GameData& g) { EXPECT_FALSE(g.InviteFriendUIReadState); }},
    {.name = "FlowersWithFriendWindowRefreshes",
     .receive = Send<pb::PBSendRoseResponse>([](auto& m) { m.set_pid(4); }),
     .open = {"SendFlowerUI", "FriendUI"},
     .calls = {"SendFlowerUI.ReceiveSendFlower()"},
     .notes = {"送花成功"},
     .requests = {"PBFriendListRequest type=0"}},
    {.name = "FlowersWithoutFriendWindow",
     .receive = Send<pb::PBSendRoseResponse>([](auto& m) { m.set_pid(4); }),
     .notes = {"送花成功"}},

    // ---- profiles and worship ----
    {.name = "ProfilesBothFlagsLineUpAndDetails",
     .receive = Send<pb::PBProfilesResponse>([](auto& m) {
       m.add_list()->set_pid(4);
       m.add_list()->set_pid(5);
     }),
     .open = {"FriendDetailUI"},
     .calls = {"FriendDetailUI.ShowTeamInfo(<PBPlayerProfile>)"},
     .before =
         [](data::GameData& g) {
           // Both requests are pending at once, so one reply has to serve the line-up view and the
           // details window, then clear both flags.
           g.isClickTeam = 1;
           g.ShowPlayerDetailsFlag = true;
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.playerProfileList.size(), 2u);
           // The first profile in the reply is the one shown; the second is only stored.
           EXPECT_EQ(g.showteaminfoPlayerid, 4);
           EXPECT_EQ(current->opened, Strings{"PlayerDetailInfoUI"});
           EXPECT_EQ(g.isClickTeam, 0);
           EXPECT_FALSE(g.ShowPlayerDetailsFlag);
         }},
    {.name = "ProfilesEmptyToBothListWindows",
     .receive = Send<pb::PBProfilesResponse>(),
     .open = {"FriendUI", "Guild_MemberListUI"},
     .calls = {"FriendUI.ReceivePBProfilesResponse(<PBProfilesResponse>)", "Guild_MemberListUI.ShowSugListInfo(&list[])"},
     .notes = {"查无此人", "无推荐"}},
    {.name = "ProfilesLineUpOpensTheDetailWindow",
     .receive = Send<pb::PBProfilesResponse>([](auto& m) { m.add_list()->set_pid(4); }),
     .before = [](data::GameData& g) { g.isClickTeam = 1; },
     .check =
         [](data::GameData&) {
           EXPECT_EQ(current->opened, Strings{"PlayerDetailInfoUI"});
           // A window that has just been opened has no script to call yet. The call waits until
           // loading finishes, so this line must come before the check of the calls.
           current->FinishLoading("PlayerDetailInfoUI");
           EXPECT_EQ(current->calls, Strings{"PlayerDetailInfoUI.ShowTeamInfo(<PBPlayerProfile>)"});
         }},
    {.name = "ProfilesFromTheRankingListShowTheFirst",
     .receive = Send<pb::PBProfilesResponse>([](auto& m) {
       // The larger pid comes first, so the expected 6 shows that message order decides and not
       // the lowest key of the stored map.
       m.add_list()->set_pid(6);
       m.add_list()->set_pid(4);
     }),
     .open = {"RankingListUI"},
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.showteaminfoPlayerid, 6);
           EXPECT_EQ(current->opened, Strings{"PlayerDetailInfoUI"});
           current->FinishLoading("PlayerDetailInfoUI");
           EXPECT_EQ(current->calls, Strings{"PlayerDetailInfoUI.ShowInfo(6)"});
         }},
    {.name = "ProfilesFailureKeepsListClearsFlags",
     .receive = Send<pb::PBProfilesResponse>([](auto& m) {
       m.set_result("玩家不存在");
       m.add_list()->set_pid(4);
     }),
     .notes = {"玩家不存在"},
     .before =
         [](data::GameData& g) {
           // The placeholder is compared by key alone, so null will do. It must survive the
           // failure, while both flags are cleared so that a later reply does not act on an old
           // click.
           g.playerProfileList[9] = nullptr;
           g.isClickTeam = 1;
           g.ShowPlayerDetailsFlag = true;
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.playerProfileList.count(9), 1u);
           EXPECT_EQ(g.isClickTeam, 0);
           EXPECT_FALSE(g.ShowPlayerDetailsFlag);
         }},
    {.name = "WorshipDoneSetsTheAttributeWindowClosed",
     .receive = Send<pb::PBWorshipInfoResponse>([](auto& m) {
       m.set_type(1);
       m.set_name("King");
       m.set_total(9);
       AddEntry(m.mutable_reward(), 1001, 10);
     }),
     .awards = {{{1001, 10}}},
     .before = [](data::GameData& g) { g.player->attrs->Resize(20, 0); },
     .check =
         [](data::GameData& g) {
           // Attribute 13 exists only because the row first resized the list to 20 entries. The
           // handler sets it to 1 with the worship window closed.
           EXPECT_EQ(g.player->Attr(13), 1);
           EXPECT_EQ(g.worshipinfo->name, "King");
           EXPECT_EQ(g.worshipinfo->total, 9);
         }},
    {.name = "WorshipHome",
     .receive = Send<pb::PBWorshipInfoResponse>([](auto& m) { m.set_type(0); }),
     .open = {"Everyday_WorshipUI"},
     .calls = {"Everyday_WorshipUI.Receivehomeinfo()"}},
    {.name = "WorshipFailureKeepsTheRecord",
     .receive = Send<pb::PBWorshipInfoResponse>([](auto& m) {
       m.set_result("已膜拜");
       m.set_name("King");
     }),
     .notes = {"已膜拜"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.worshipinfo->name, ""); }},
};

// ValuesIn copies the rows into the suite, and RowName must yield a distinct name of letters,
// digits or underscores for each.
INSTANTIATE_TEST_SUITE_P(Rows, SocialRows, ::testing::ValuesIn(kRows), RowName);

// The line-up view goes to a detail window that exists, however far it stands from open: a
// hidden one is called, a loading one (no script yet) is not opened a second time.
TEST_F(SocialTest, ProfilesLineUpReachesAnExistingDetailWindowWithoutReopeningIt) {
  using State = RecordingWindows::State;
  // Both passes share one fixture, so the recorded calls and openings are emptied each time;
  // otherwise the Hidden call would still be there in the Loading pass.
  for (State state : {State::Hidden, State::Loading}) {
    // Names the state in any failure message, as both passes run the same lines.
    SCOPED_TRACE(int(state));
    windows->calls.clear();
    windows->opened.clear();
    windows->Set("PlayerDetailInfoUI", state);
    // Set again in each pass because the handler puts it back to 0.
    game().isClickTeam = 1;
    pb::PBProfilesResponse m;
    m.add_list()->set_pid(4);
    Receive(m);
    EXPECT_TRUE(windows->opened.empty());
    // A hidden window already has its script and is called at once. A loading one has none, so no
    // call is recorded at this point.
    const Strings called =
        state == State::Hidden ? Strings{"PlayerDetailInfoUI.ShowTeamInfo(<PBPlayerProfile>)"} : Strings{};
    EXPECT_EQ(windows->calls, called);
    EXPECT_EQ(game().isClickTeam, 0);
  }
}

TEST_F(SocialTest, BroadcastUnderTheAlternateLookChangesNothing) {
  // The flag is global and reached by reference, so it stays changed for later tests until it is
  // put back.
  core::ChangeGameFlag() = true;
  pb::PBBroadcastResponse m;
  auto* i = m.add_infos();
  i->set_content("x");
  i->add_channels(0);
  Receive(m);
  // Restored before the checks, so a failing expectation cannot leave the alternate look switched
  // on.
  core::ChangeGameFlag() = false;
  EXPECT_TRUE(windows->rolling.empty());
  EXPECT_TRUE(game().chatManager->GetChannel(0)->chatList.empty());
}

}  // namespace
}  // namespace handlers::testing
