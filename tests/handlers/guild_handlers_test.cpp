// Guild membership, list, settings, tasks, buildings, donations and food: one row per reply shape.
#include <gtest/gtest.h>

#include "config/rows/guild_tables.h"
#include "handler_rows.h"
#include "proto/Guild.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// The table's lambdas capture nothing and are built before any fixture exists, so they reach the
// recorded windows through this pointer. It does not own them: SetUp points it at the running
// test's recorder, and it must not be used outside a test.
RecordingWindows* current = nullptr;
// The player's own id. The member entry with this pid carries the player's job, which in turn
// selects the ConfigGuildOffice row for rights and wages.
constexpr int32_t kMe = 1;

// The config rows loaded here are the numbers that the table below expects back, so changing one
// of them means changing the rows that use it.
class GuildTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    current = windows.get();
    // The {0} in a text is filled from the reply: 18065 with the param "龙门" becomes "加入了龙门", and
    // 18063 with the time "20:00" becomes "开启于20:00".
    LoadRows<DataTables::ConfigText>({{{"id", {"18023"}}, {"text", {"没有公会"}}},
                                      {{"id", {"18065"}}, {"text", {"加入了{0}"}}},
                                      {{"id", {"18066"}}, {"text", {"被移出"}}},
                                      {{"id", {"18063"}}, {"text", {"开启于{0}"}}}});
    // The id is the member's job. Job 1 has the join right and wages of 100; job 5 lacks the right
    // and earns 50. The home, salary and application rows choose between these two.
    LoadRows<DataTables::ConfigGuildOffice>({{{"id", {"1"}}, {"join", {"1"}}, {"openActivity", {"1"}}, {"wages", {"100"}}},
                                            {{"id", {"5"}}, {"join", {"0"}}, {"wages", {"50"}}}});
    // Two grades with different amounts in every column, so a submit that picks the wrong row
    // shows up in each of the four awards.
    LoadRows<DataTables::ConfigGuildTaskReward>(
        {{{"id", {"3"}}, {"money", {"30"}}, {"contribution", {"3"}}, {"guildActive", {"2"}}, {"personActive", {"1"}}},
         {{"id", {"5"}}, {"money", {"50"}}, {"contribution", {"5"}}, {"guildActive", {"4"}}, {"personActive", {"2"}}}});
    LoadRows<DataTables::ConfigGlobal>({{{"id", {"30001"}}, {"param", {"5"}}}, {{"id", {"30002"}}, {"param", {"5"}}}});
    // The id is the building's level: FoodTaken sets the fourth building to level 2 and expects
    // the 20 and 8 of this row as awards.
    LoadRows<DataTables::ConfigGuildBuilding>({{{"id", {"2"}}, {"addVit", {"20"}}, {"addVim", {"8"}}}});
  }
};

// gtest builds a new fixture for each row, so the tables are loaded again and no row sees game
// data that another one wrote.
class GuildRows : public HandlerRows<GuildTest> {};
TEST_P(GuildRows, WritesAndCalls) { RunRow(); }

// Adds the member to the reply, not to the game data; Join does the latter. The returned pointer
// belongs to `m` and is valid only as long as `m` is.
pb::PBMember* Member(pb::PBGuildHomeResponse& m, int32_t pid, int32_t job) {
  auto* member = m.add_member();
  member->set_pid(pid);
  member->set_job(job);
  return member;
}
// Puts the player into the stored guild, as an earlier home reply would have done. The entries of
// `datas` are marks by position: a donation sets 0, the salary 1 and the food 2. They are
// appended, so call this once per test, or the positions no longer start at the values given.
void Join(data::GameData& g, int32_t job, std::vector<int32_t> datas = {0, 0, 0}) {
  auto m = std::make_shared<data::GuildMember>();
  m->pid = kMe;
  m->job = job;
  g.myguildInfo->guildMember[kMe] = m;
  for (int32_t d : datas) g.myguildInfo->datas->Add(d);
}
// Appends building levels in order; the position is the index that PBGuildBuildUpResponse names in
// `upid`.
void Builds(data::GameData& g, std::vector<int32_t> levels) {
  for (int32_t l : levels) g.myguildInfo->info->builds->Add(l);
}
// Tasks are appended as given and a key may occur twice, which is how the submit row builds its
// duplicate. `accept` need not be on the board: one row accepts 5 while the board holds only 9.
void Board(data::GameData& g, std::vector<std::pair<int32_t, int32_t>> tasks, int32_t accept) {
  for (auto [k, v] : tasks) AddEntry(g.myGuildMissionInfo->task.get(), k, v);
  g.myGuildMissionInfo->accept = accept;
}

// Each row describes the state before one reply and what that reply must cause. Designated
// initializers have to follow the order in which RowCase declares its members, so `.before` stands
// after the expectations although it prepares the data the reply meets.
const RowCase kRows[] = {
    // ---- list ----
    {.name = "ListToTheCreateWindow",
     .receive = Send<pb::PBGuildListResponse>([](auto& m) {
       // The guild is stored under its id, while the create window is handed the ids already
       // applied for. GuildUI is open too, yet the expected call goes to the create window.
       m.add_list()->set_id(3);
       m.add_apply(3);
     }),
     .open = {"Guild_CreatUI", "GuildUI"},
     .calls = {"Guild_CreatUI.ShowInfo(&apply[3])"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.guildInfo.size(), 1u); }},
    {.name = "ListOpensTheListWindowOverTheGuild",
     .receive = Send<pb::PBGuildListResponse>([](auto& m) { m.add_list()->set_id(3); }),
     .open = {"GuildUI"},
     .check = [](data::GameData&) { EXPECT_EQ(current->opened, Strings{"Guild_GuildListUI"}); }},
    {.name = "ListWindowOpenGetsTheTotal",
     .receive = Send<pb::PBGuildListResponse>([](auto& m) {
       // Here the list window is open already, so it is given the total of 12 directly. The empty
       // `opened` list shows that it is not opened a second time, unlike in the row above.
       m.add_list()->set_id(3);
       m.set_total(12);
     }),
     .open = {"GuildUI", "Guild_GuildListUI"},
     .calls = {"Guild_GuildListUI.ShowInfo(12)"},
     .check = [](data::GameData&) { EXPECT_TRUE(current->opened.empty()); }},
    {.name = "ListEmptyFirstPageNotes",
     .receive = Send<pb::PBGuildListResponse>(),
     .notes = {"没有公会"},
     .check = [](data::GameData&) { EXPECT_EQ(current->opened, Strings{"Guild_CreatUI"}); }},
    {.name = "ListEmptyLaterPageSilent",
     .receive = Send<pb::PBGuildListResponse>([](auto& m) { m.set_page(2); }),
     .open = {"Guild_CreatUI"},
     .calls = {"Guild_CreatUI.ShowInfo(&apply[])"}},
    {.name = "ListLaterDuplicateReplaces",
     .receive = Send<pb::PBGuildListResponse>([](auto& m) {
       // Both entries have id 3. The guilds are kept by id, so the second one replaces the first
       // and the name ends as "B".
       auto* a = m.add_list();
       a->set_id(3);
       a->set_name("A");
       auto* b = m.add_list();
       b->set_id(3);
       b->set_name("B");
     }),
     .open = {"Guild_CreatUI"},
     .calls = {"Guild_CreatUI.ShowInfo(&apply[])"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.guildInfo.at(3)->name, "B"); }},

    // ---- home ----
    {.name = "HomeOfficerAsksForApplications",
     .receive = Send<pb::PBGuildHomeResponse>([](auto& m) {
       // The player has job 1, whose office row grants the join right, so the home reply is
       // followed by a request for the applications.
       m.mutable_info()->set_name("G");
       Member(m, kMe, 1);
       Member(m, 7, 5);
       m.set_sign(0);
     }),
     .open = {"GuildUI", "PlayerInfoUI"},
     .calls = {"GuildUI.Showpeoplecount()", "GuildUI.ShowInfo()", "PlayerInfoUI.ReceiveChangeGuildName(\"G\")",
               "GuildUI.SetGuildSalaryRed(false)"},
     .requests = {"PBGuildAppliesRequest"},
     .check =
         [](data::GameData& g) {
           // Slot 8 is 1 for this player, who has job 1 and a sign of 0. The next row, with job 5
           // and a sign of 1, expects 0 there.
           EXPECT_EQ(g.myguildInfo->guildMember.size(), 2u);
           EXPECT_EQ(g.EventBookinfo->alleventnum[8], 1);
           EXPECT_EQ(g.EventBookinfo->alleventnum[14], 0);
         }},
    {.name = "HomeMemberWithoutJoinRightAsksNothing",
     .receive = Send<pb::PBGuildHomeResponse>([](auto& m) {
       // Job 5 has join 0 in its office row, so the same reply leads to no request for
       // applications.
       Member(m, kMe, 5);
       m.set_sign(1);
     }),
     .check = [](data::GameData& g) { EXPECT_EQ(g.EventBookinfo->alleventnum[8], 0); }},
    {.name = "HomeWithMemberWindowOpenAsksNothing",
     .receive = Send<pb::PBGuildHomeResponse>([](auto& m) { Member(m, kMe, 1); }),
     .open = {"Guild_MemberListUI"},
     .calls = {"Guild_MemberListUI.Showpeoplecount()"},
     .before = [](data::GameData& g) { g.GuildMemberListType = 2; }},
    {.name = "HomeMainScreenWithoutBattleClearsSlot12",
     .receive = Send<pb::PBGuildHomeResponse>([](auto& m) { Member(m, kMe, 1); }),
     .open = {"MainBtnUI", "Guild_MemberListUI"},
     .calls = {"Guild_MemberListUI.ShowMemberListInfo()"},
     .check =
         [](data::GameData& g) {
           // The reply brings neither buildings nor attributes, so the battle slot 12 ends at a
           // count of 0, although its type flag is true.
           EXPECT_EQ(g.EventBookinfo->alleventnum[11], 0);
           EXPECT_EQ(g.EventBookinfo->alleventnum[12], 0);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[12]);
         }},
    {.name = "HomeBattleConditionAsksForTheBattleHome",
     .receive = Send<pb::PBGuildHomeResponse>([](auto& m) {
       // The first building and the second attribute are both 5, the same number as the param of
       // global rows 30001 and 30002. With them the main screen asks for the battle home; the row
       // before, which has neither, lists no request.
       Member(m, kMe, 1);
       m.mutable_info()->add_builds(5);
       m.mutable_info()->add_attrs(0);
       m.mutable_info()->add_attrs(5);
     }),
     .open = {"MainBtnUI", "Guild_MemberListUI", "Guild_SupplyUI"},
     .calls = {"Guild_SupplyUI.ShowInfo()", "Guild_SupplyUI.ShowInfo()", "Guild_MemberListUI.ShowMemberListInfo()"},
     .requests = {"PBGBattleHomeRequest apply=0"}},
    {.name = "HomeFailureToThePlayerWindow",
     .receive = Send<pb::PBGuildHomeResponse>([](auto& m) { m.set_result("无公会"); }),
     .open = {"PlayerInfoUI"},
     .calls = {"PlayerInfoUI.ReceiveChangeGuildName(\"\")"}},
    {.name = "HomeFailureToast",
     .receive = Send<pb::PBGuildHomeResponse>([](auto& m) { m.set_result("无公会"); }),
     .notes = {"无公会"}},

    // ---- membership ----
    {.name = "CreateOpensTheGuild",
     .receive = Send<pb::PBGuildCreateResponse>([](auto& m) { m.set_guild(3); }),
     .open = {"Guild_CreatUI", "Guild_CreatguildUI", "MainBtnUI"},
     .calls = {"Guild_CreatguildUI.CreatReceive()"},
     .closed = {"Guild_CreatUI", "Guild_CreatguildUI", "MainBtnUI"},
     .check =
         [](data::GameData& g) {
           // The guild id comes from the reply itself, so the player counts as a member before any
           // home reply arrives. The guild window then opens in place of the three that are
           // closed.
           EXPECT_EQ(g.player->guiId, 3);
           EXPECT_EQ(current->opened, Strings{"GuildUI"});
         }},
    {.name = "JoinApplied",
     .receive = Send<pb::PBGuildJoinResponse>([](auto& m) { m.set_guild(3); }),
     .open = {"Guild_CreatUI"},
     .calls = {"Guild_CreatUI.Refreshinfo(3, true)"}},
    {.name = "CancelApplication",
     .receive = Send<pb::PBGuildCancleApplyResponse>([](auto& m) { m.set_guild(3); }),
     .open = {"Guild_CreatUI"},
     .calls = {"Guild_CreatUI.Refreshinfo(3, false)"}},
    {.name = "SignUp",
     .receive = Send<pb::PBGuildSignUpResponse>([](auto& m) {
       // The type is what gets stored as the player's `sign`, while the number 8 only goes to the
       // window. The reward is shown as an award, and the home is asked for again.
       m.set_type(2);
       m.set_signnum(8);
       AddEntry(m.mutable_reward(), 1002, 10);
     }),
     .open = {"GuildUI", "Guild_XianbaoUI"},
     .calls = {"GuildUI.ReceivePBGuildSignUpResponse(8)"},
     .closed = {"Guild_XianbaoUI"},
     .awards = {{{1002, 10}}},
     .requests = {"PBGuildHomeRequest"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.myguildInfo->sign, 2); }},
    {.name = "PushAdmitted",
     .receive = Send<pb::PBGuildRefresh>([](auto& m) {
       // Type 1 tells the player of an admission: the gid becomes the player's guild and the param
       // fills the {0} of text 18065.
       m.set_type(1);
       m.set_gid(3);
       m.set_param("龙门");
     }),
     .notes = {"加入了龙门"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.player->guiId, 3); }},
    {.name = "PushRemovedWithGuildWindowGoesHome",
     .receive = Send<pb::PBGuildRefresh>([](auto& m) { m.set_type(2); }),
     .open = {"GuildUI"},
     .closed = {"all"},
     .notes = {"被移出"},
     .events = {"SetChangeStateNext(7)", "ChangeState(6)"},
     .before =
         [](data::GameData& g) {
           // Both fields start away from zero, so finding zeros afterwards proves that the push
           // cleared them.
           g.player->guiId = 3;
           g.guildlogtime = 9;
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.player->guiId, 0);
           EXPECT_EQ(g.guildlogtime, 0);
           // The flag is set together with the state switch, and only because the guild window was
           // open. The next row sends the same push with that window closed and expects an empty
           // flag.
           EXPECT_EQ(g.HomeStateFlag, "GuildUI");
         }},
    {.name = "PushRemovedWindowClosedNoSwitch",
     .receive = Send<pb::PBGuildRefresh>([](auto& m) { m.set_type(2); }),
     .notes = {"被移出"},
     .before = [](data::GameData& g) { g.player->guiId = 3; },
     .check =
         [](data::GameData& g) {
           // Membership is cleared whether or not a window is open; only the closing of windows
           // and the state change depend on the guild window.
           EXPECT_EQ(g.player->guiId, 0);
           EXPECT_EQ(g.HomeStateFlag, "");
         }},
    {.name = "PushEleventhInvitationDropsTheOldest",
     .receive = Send<pb::PBGuildRefresh>([](auto& m) {
       // Type 3 is an invitation. It is added to the player's list of invitations and leaves the
       // player's own guild out of it.
       m.set_type(3);
       m.set_gid(3);
       m.set_param("来吧");
     }),
     .open = {"MainBtnUI"},
     .calls = {"MainBtnUI.ShowInviteBtninfo()"},
     .before =
         [](data::GameData& g) {
           // Ten blank invitations bring the list to its limit, with the front one marked so that
           // its removal can be seen.
           for (int i = 0; i < 10; ++i) g.inviteInfo.push_back(std::make_shared<data::InviteInfo>());
           g.inviteInfo[0]->desc = "oldest";
         },
     .check =
         [](data::GameData& g) {
           // The eleventh invitation leaves the size at 10. The front now has an empty text, so
           // "oldest" was dropped and the second blank moved up, while the new one stands at the
           // back. The size is asserted first because the next lines index into the list.
           ASSERT_EQ(g.inviteInfo.size(), 10u);
           EXPECT_EQ(g.inviteInfo[0]->desc, "");
           EXPECT_EQ(g.inviteInfo.back()->desc, "来吧");
           // The inviting guild's id is kept in `param1`, and `fighttype` is -1 for a guild
           // invitation.
           EXPECT_EQ(g.inviteInfo.back()->param1, 3);
           EXPECT_EQ(g.inviteInfo.back()->fighttype, -1);
           EXPECT_EQ(current->sounds, Strings{"tinkle"});
         }},
    {.name = "ManageAdmitAsksForApplications",
     .receive = Send<pb::PBMemberManageResponse>([](auto& m) { m.set_manage(3); }),
     .open = {"Guild_MemberListUI"},
     .calls = {"Guild_MemberListUI.MemberManageReceive(3)"},
     .requests = {"PBGuildAppliesRequest"}},
    {.name = "ManageOtherAsksForTheHome",
     .receive = Send<pb::PBMemberManageResponse>([](auto& m) { m.set_manage(1); }),
     .requests = {"PBGuildHomeRequest"}},
    {.name = "Applications",
     .receive = Send<pb::PBGuildAppliesResponse>([](auto& m) { m.add_applies()->set_pid(7); }),
     .open = {"Guild_MemberListUI"},
     .calls = {"Guild_MemberListUI.ShowShenheListInfo(&applies[<PBGApply>])"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.myguildInfo->applies->size(), 1); }},
    {.name = "LeaveClearsTheLog",
     .receive = Send<pb::PBGuildExitResponse>(),
     .open = {"Guild_MemberListUI", "GuildUI"},
     .calls = {"Guild_MemberListUI.QuitReceive()"},
     .closed = {"Guild_MemberListUI", "GuildUI"},
     .before =
         [](data::GameData& g) {
           // A guild and one log line are set up first; without them the two checks below would
           // hold even if leaving cleared nothing.
           g.player->guiId = 3;
           g.guildlog->Add()->set_info("x");
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.player->guiId, 0);
           EXPECT_TRUE(g.guildlog->empty());
           EXPECT_EQ(current->opened, Strings{"MainBtnUI"});
         }},
    {.name = "InviteList",
     .receive = Send<pb::PBGuildInviteListResponse>([](auto& m) { m.add_list()->set_pid(7); }),
     .open = {"Guild_MemberListUI"},
     .calls = {"Guild_MemberListUI.ShowSugListInfo(&list[<PBInviteInfo>])"}},
    {.name = "InviteSentFailure",
     .receive = Send<pb::PBGuildInviteResponse>([](auto& m) { m.set_result("已有公会"); }),
     .notes = {"已有公会"}},
    {.name = "InvitationAccepted",
     .receive = Send<pb::PBApplyGuildInviteResponse>([](auto& m) { m.set_guild(4); }),
     .requests = {"PBGuildHomeRequest"},
     .check =
         [](data::GameData& g) {
           // As with creating a guild, the id is taken over from the reply and the guild window
           // opens; the members and the rest are then asked for with a home request.
           EXPECT_EQ(g.player->guiId, 4);
           EXPECT_EQ(current->opened, Strings{"GuildUI"});
         }},
    {.name = "SettingAnnouncementWindowClosedStoresOnly",
     .receive = Send<pb::PBGuildSettingResponse>([](auto& m) {
       // Type 2 writes the text to `info`. GuildUI is open but no call is expected, since the
       // window for the announcement is not open: the value is only stored.
       m.set_type(2);
       m.set_info("公告");
     }),
     .open = {"GuildUI"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.myguildInfo->info->info, "公告"); }},
    {.name = "SettingDeclaration",
     .receive = Send<pb::PBGuildSettingResponse>([](auto& m) {
       // Type 4 writes to `showinfo` instead of `info`, taking the text from the reply field of
       // the same name. The two settings are easy to mix up, since their fields differ only in the
       // prefix.
       m.set_type(4);
       m.set_showinfo("宣言");
     }),
     .open = {"Guild_ManagerUI", "Guild_ChangeGuildGonggaoUI"},
     .calls = {"Guild_ManagerUI.RefreshGuildInfo()", "Guild_ManagerUI.ShowXuanYanInfo()"},
     .closed = {"Guild_ChangeGuildGonggaoUI"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.myguildInfo->info->showinfo, "宣言"); }},
    {.name = "NameChange",
     .receive = Send<pb::PBChangeNameResponse>([](auto& m) { m.set_name("新名"); }),
     .open = {"Guild_ChangeGuildNameUI", "GuildUI"},
     .calls = {"GuildUI.ReceivePBChangeNameResponse(\"新名\")"},
     .closed = {"Guild_ChangeGuildNameUI"}},
    {.name = "InfoPushUpdatesThenRemoves",
     .receive = Send<pb::PBGuildInfoRefresh>([](auto& m) {
       // Additions come before removals. Members 7 and 8 are both added, then 7 is taken out,
       // which leaves only 8; in the reverse order 7 would remain and the size would be 2.
       // Removing the unknown 99 has no effect.
       m.add_attrs(5);
       m.add_members()->set_pid(7);
       m.add_members()->set_pid(8);
       m.add_removes(7);
       m.add_removes(99);
     }),
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.myguildInfo->guildMember.size(), 1u);
           EXPECT_EQ(g.myguildInfo->guildMember.count(8), 1u);
           EXPECT_EQ(g.myguildInfo->info->attrs->Get(0), 5);
         }},

    // ---- tasks, buildings, donations, food ----
    {.name = "TaskBoard",
     .receive = Send<pb::PBGuildTaskHomeResponse>([](auto& m) {
       // A board with one task, 9, which is also the accepted one. The open window is told to
       // redraw once the data is stored.
       m.set_finish(2);
       m.set_accept(9);
       AddEntry(m.mutable_task(), 9, 1);
     }),
     .open = {"GuildmissionUI"},
     .calls = {"GuildmissionUI.showallmissionInfo()"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.myGuildMissionInfo->task->size(), 1); }},
    {.name = "TaskSubmitLaterEntryNamesTheGrade",
     .receive = Send<pb::PBGuildTaskHandleResponse>([](auto& m) { m.set_type(1); }),
     .open = {"GuildmissionUI"},
     .calls = {"GuildmissionUI.PresentMissionReceive()"},
     .awards = {{{1002, 50}, {1007, 5}, {604, 4}, {700, 2}}},
     .requests = {"PBGuildTaskHomeRequest type=0"},
     .before = [](data::GameData& g) { Board(g, {{9, 2}, {4, 0}, {9, 4}}, 9); },
     .check =
         [](data::GameData& g) {
           // Task 9 is on the board twice, with 2 and then 4, and the later one counts. Its grade
           // 4 leads to reward row 5, one above the grade, hence 50, 5, 4 and 2; the first entry
           // would have led to row 3 with 30, 3, 2 and 1. After a submit the finished count goes
           // up by one and no task is accepted any more.
           EXPECT_EQ(g.myGuildMissionInfo->finish, 1);
           EXPECT_EQ(g.myGuildMissionInfo->accept, 0);
         }},
    {.name = "TaskSubmitWithoutARewardRowGoesOn",
     .receive = Send<pb::PBGuildTaskHandleResponse>([](auto& m) { m.set_type(1); }),
     .requests = {"PBGuildTaskHomeRequest type=0"},
     .before = [](data::GameData& g) { Board(g, {{9, 2}}, 5); }},
    {.name = "TaskAccepted",
     .receive = Send<pb::PBGuildTaskHandleResponse>([](auto& m) { m.set_tid(9); }),
     .check = [](data::GameData& g) { EXPECT_EQ(g.myGuildMissionInfo->accept, 9); }},
    {.name = "BuildingRaisesLevelAndGuildLevel",
     .receive = Send<pb::PBGuildBuildUpResponse>([](auto& m) { m.set_upid(0); }),
     .open = {"Guild_ManagerUI", "GuildUI"},
     .calls = {"Guild_ManagerUI.ShowInfo()", "Guild_ManagerUI.ReceiveBulidUp(0, 4)", "GuildUI.RefreshInfo()"},
     .before = [](data::GameData& g) { Builds(g, {3, 2}); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.myguildInfo->info->level, 4); }},
    {.name = "BuildingOtherIndexKeepsTheLevel",
     .receive = Send<pb::PBGuildBuildUpResponse>([](auto& m) { m.set_upid(1); }),
     .before = [](data::GameData& g) { Builds(g, {3, 2}); },
     .check =
         [](data::GameData& g) {
           // The second building rises from 2 to 3. The guild level is expected to be 3, the value
           // of the first building, which this reply does not touch; in the row above the first
           // building itself rises to 4 and the guild level is 4 with it.
           EXPECT_EQ(g.myguildInfo->info->builds->Get(1), 3);
           EXPECT_EQ(g.myguildInfo->info->level, 3);
         }},
    {.name = "BuildingPastTheListSkipped",
     .receive = Send<pb::PBGuildBuildUpResponse>([](auto& m) { m.set_upid(7); }),
     .open = {"GuildUI"},
     .before = [](data::GameData& g) { Builds(g, {3}); }},
    {.name = "SkillUnknownStillRefreshes",
     .receive = Send<pb::PBGuildBuildUpResponse>([](auto& m) {
       // Type 1 turns the reply into a skill upgrade. No skill 8 has been set up, so there is
       // nothing to raise, but the skill window is still told to refresh.
       m.set_type(1);
       m.set_upid(8);
     }),
     .open = {"Guild_SkillUI"},
     .calls = {"Guild_SkillUI.ShowInfo()"}},
    {.name = "Donation",
     .receive = Send<pb::PBGuildDataGetResponse>([](auto& m) { AddEntry(m.mutable_reward(), 1007, 5); }),
     .open = {"Guild_DonateUI"},
     .calls = {"Guild_DonateUI.ShowInfo()"},
     .awards = {{{1007, 5}}},
     .before = [](data::GameData& g) { Join(g, 5); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.myguildInfo->datas->Get(0), 1); }},
    {.name = "SalaryOfExactlyTheWages",
     .receive = Send<pb::PBGuildDataGetResponse>([](auto& m) {
       // The 50 received equals the wages of job 5 exactly. At equality the window is given false,
       // along with the amount, and the mark at position 1 is set.
       m.set_type(1);
       AddEntry(m.mutable_reward(), 1002, 50);
     }),
     .open = {"Guild_WelfareUI"},
     .calls = {"Guild_WelfareUI.ShowInfo(false, 50)"},
     .awards = {{{1002, 50}}},
     .requests = {"PBGuildHomeRequest"},
     .before = [](data::GameData& g) { Join(g, 5); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.myguildInfo->datas->Get(1), 1); }},
    {.name = "DataOtherTypeStillShowsTheReward",
     .receive = Send<pb::PBGuildDataGetResponse>([](auto& m) {
       // Type 7 is neither a donation (0) nor the salary (1), so no mark is due; Join is not
       // called here, and `datas` has no entries to write to. The reward is still shown.
       m.set_type(7);
       AddEntry(m.mutable_reward(), 1002, 1);
     }),
     .awards = {{{1002, 1}}}},
    {.name = "FoodTaken",
     .receive = Send<pb::PBGuildFoodResponse>(),
     .open = {"Guild_SupplyUI", "MainBtnUI"},
     .calls = {"Guild_SupplyUI.ShowInfo()", "MainBtnUI.ReceiveGuildSupply()"},
     .awards = {{{501, 20}, {502, 8}}},
     .before =
         [](data::GameData& g) {
           // The fourth building's level decides the amount: level 2 selects the
           // ConfigGuildBuilding row with 20 and 8. The other three are at level 1, which has no
           // row, so reading the wrong position would not give these awards.
           Join(g, 5);
           Builds(g, {1, 1, 1, 2});
         },
     .check = [](data::GameData& g) { EXPECT_EQ(g.myguildInfo->datas->Get(2), 1); }},
    {.name = "FoodAsksForTheHome",
     .receive = Send<pb::PBGuildFoodResponse>([](auto& m) { m.set_operation(1); }),
     .requests = {"PBGuildHomeRequest"}},
    {.name = "FoodScheduledEveryDayNotes",
     .receive = Send<pb::PBGuildFoodResponse>([](auto& m) {
       // Operation 2 sets the opening time. The daily flag of 1 is what brings up the note; the
       // next row leaves it unset and expects none.
       m.set_operation(2);
       m.set_everyday(1);
       m.set_timestr("20:00");
       m.set_opentime(99);
     }),
     .open = {"Guild_SupplySelectTimeUI", "MainBtnUI"},
     .calls = {"MainBtnUI.LimitOpen()"},
     .closed = {"Guild_SupplySelectTimeUI"},
     .notes = {"开启于20:00"},
     .check =
         [](data::GameData& g) {
           // Three fields with similar names take different values: the time as a number goes to
           // `foodOpenTime`, the time as text to `foodEveryDay`, and the daily flag to `erveyDay`.
           EXPECT_EQ(g.myguildInfo->info->foodOpenTime, 99);
           EXPECT_EQ(g.myguildInfo->info->foodEveryDay, "20:00");
           EXPECT_EQ(g.myguildInfo->info->erveyDay, 1);
         }},
    {.name = "FoodScheduledOnceSilent",
     .receive = Send<pb::PBGuildFoodResponse>([](auto& m) {
       // Without the daily flag the time is accepted silently, and the supply window, open in this
       // row, is refreshed.
       m.set_operation(2);
       m.set_timestr("20:00");
     }),
     .open = {"Guild_SupplyUI"},
     .calls = {"Guild_SupplyUI.ShowInfo()"}},
    {.name = "FoodFailure",
     .receive = Send<pb::PBGuildFoodResponse>([](auto& m) { m.set_result("已领取"); }),
     .notes = {"已领取"}},
};

// gtest requires the names given by RowName to be unique and made of letters, digits and
// underscores, so a new row needs a name of its own in that form.
INSTANTIATE_TEST_SUITE_P(Rows, GuildRows, ::testing::ValuesIn(kRows), RowName);

TEST_F(GuildTest, TwoLogRepliesShowBothBatchesFirstFirst) {
  // Both replies arrive while the log window is still loading, so nothing has been shown by the
  // time the second one is stored.
  for (const char* text : {"a", "b"}) {
    pb::PBGuildLogResponse m;
    m.add_logs()->set_info(text);
    Receive(m);
  }
  // Loading completes once and produces one call that holds both lines, not one call per reply.
  // The stored log keeps the order of arrival, "a" before "b".
  windows->FinishLoading("GuildEventUI");
  EXPECT_EQ(windows->calls, Strings{"GuildEventUI.ShowInfo([<PBGuildLog> <PBGuildLog>])"});
  ASSERT_EQ(game().guildlog->size(), 2);
  EXPECT_EQ(game().guildlog->Get(0).info(), "a");
}

// The log window is shown the log as it stood when the reply came, even when the player has
// left the guild (which clears the log) before the window has loaded.
TEST_F(GuildTest, TheLogWindowShowsTheLogOfTheReplyTime) {
  pb::PBGuildLogResponse m;
  m.add_logs()->set_info("joined");
  Receive(m);
  // Leaving clears the stored log while the window is still loading.
  Receive(pb::PBGuildExitResponse());
  // If the stored log were not empty here, the final check could pass by reading it. With it
  // empty, the one line shown can only come from what was kept when the log reply arrived.
  ASSERT_TRUE(game().guildlog->empty());
  // Drops whatever was recorded up to now, so that only the call made on loading is compared.
  windows->calls.clear();
  windows->FinishLoading("GuildEventUI");
  EXPECT_EQ(windows->calls, Strings{"GuildEventUI.ShowInfo([<PBGuildLog>])"});
}

}  // namespace
}  // namespace handlers::testing
