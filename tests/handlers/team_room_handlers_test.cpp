// Team room replies: invitations, room lists, every operation of the room change per team type
// in and out of HOME, its failures, and the XianLu home; one row each through the dispatcher.
#include <gtest/gtest.h>

#include "config/rows/competitive_tables.h"
#include "handler_rows.h"
#include "proto/Pvp.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// The arguments are captured by value because the row table keeps the callable and runs it after
// this function has returned. Name, password and level are fixed here and come back in the
// invitation record as param6, param5 and param4.
std::function<void()> Invite(int32_t pid, int32_t teamType, int32_t param) {
  return Send<pb::PBTeamInviteResponse>([=](auto& m) {
    m.set_pid(pid);
    m.set_teamtype(teamType);
    m.set_param(param);
    m.set_name("阿青");
    m.set_password("pw");
    m.set_level(30);
  });
}
// A room change of operation `op` for `teamType`, its room holding `members`.
std::function<void()> RoomSet(int32_t op, int32_t teamType, int32_t param = 0, int members = 2,
                              const char* result = "") {
  // By the row names below, operations 0 and 1 enter a room, 2 and 3 leave or dissolve it, 5
  // refreshes it, 6 is the password, 7 refreshes the list and 8 renames. A non-empty result makes
  // the reply a failure. It is captured as a pointer, so it must outlive the table; string
  // literals do.
  return Send<pb::PBPVPTeamSetResponse>([=](auto& m) {
    m.set_result(result);
    m.set_type(op);
    m.set_teamtype(teamType);
    m.set_param(param);
    m.mutable_team()->set_master(7);
    // Member ids count up from the master's: two members are 7 and 8, so the master is also the
    // first member.
    for (int i = 0; i < members; ++i) m.mutable_team()->add_member()->set_pid(7 + i);
  });
}

class TeamRoomTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // {0} is the place of the inviter's name or of the floor: "阿青" in row 30006 gives "阿青邀请你论道",
    // and 12 in row 41002 gives "第12层".
    LoadRows<DataTables::ConfigText>({{{"id", {"20008"}}, {"text", {"队伍已解散"}}},
                                      {{"id", {"30006"}}, {"text", {"{0}邀请你论道"}}},
                                      {{"id", {"33002"}}, {"text", {"{0}邀请你摘星"}}},
                                      {{"id", {"41002"}}, {"text", {"第{0}层"}}}});
    LoadRows<DataTables::ConfigUIText>({{{"id", {"3635"}}, {"text", {"伏魔{0}"}}}});
    // An invitation with param 5 finds this row; chapter and name are joined with a colon and put
    // into UI text 3635, giving "伏魔一:山门".
    LoadRows<DataTables::ConfigFuMo>({{{"id", {"5"}}, {"chapter", {"一"}}, {"name", {"山门"}}}});
    // Each row starts in HOME; one that tests the behaviour elsewhere leaves it through kOutOfHome
    // in its before step.
    manager().ChangeState(core::GameStatus::HOME);
  }
};
class TeamRoomRows : public HandlerRows<TeamRoomTest> {};
TEST_P(TeamRoomRows, WritesAndCalls) { RunRow(); }

// Takes the game data only to fit the signature of a before step; the change is made on the
// manager.
const auto kOutOfHome = [](data::GameData&) { core::GameManager::Instance()->ChangeState(core::GameStatus::ARENA); };
// Builds a check for the window name left in HomeStateFlag when a room ends outside HOME. The
// inner lambda keeps the pointer, so pass a literal.
const auto kFlag = [](const char* room) { return [room](data::GameData& g) { EXPECT_EQ(g.HomeStateFlag, room); }; };

// Designated initializers must follow the order in which RowCase declares its fields, or the row
// does not compile. Team types are 0 FuMo, 1 XianLu, 2 KillStar and 3 team tower. The rows with a
// result text expect it as a note and the room not to be taken over: the failed dissolve sends two
// members, yet the member count stays 0. A failed leave or dissolve still closes room windows,
// while a failed refresh closes none.
const RowCase kRows[] = {
    // ---- invitations ----
    {.name = "InviteToFuMo",
     .receive = Invite(9, 0, 5),
     .open = {"MainBtnUI"},
     .calls = {"MainBtnUI.ShowInviteBtninfo()"},
     .check =
         [](data::GameData& g) {
           // An assertion that stops the check here, since the next line reads the first element.
           ASSERT_EQ(g.inviteInfo.size(), 1u);
           const auto& i = *g.inviteInfo[0];
           EXPECT_EQ(i.desc, "伏魔一:山门");
           EXPECT_EQ(i.fighttype, 0);
           EXPECT_EQ(i.pid, 9);
           // The param that selected the ConfigFuMo row is also kept in the record as it came.
           EXPECT_EQ(i.param1, 5);
           EXPECT_EQ(i.param4, 30);
           EXPECT_EQ(i.param5, "pw");
           EXPECT_EQ(i.param6, "阿青");
         }},
    {.name = "InviteToXianLu",
     .receive = Invite(9, 1, 0),
     .check = [](data::GameData& g) { EXPECT_EQ(g.inviteInfo.at(0)->desc, "阿青邀请你论道"); }},
    {.name = "InviteToKillStar",
     .receive = Invite(9, 2, 0),
     .check = [](data::GameData& g) { EXPECT_EQ(g.inviteInfo.at(0)->desc, "阿青邀请你摘星"); }},
    {.name = "InviteToTheTeamTowerSetsItsFloor",
     .receive = Invite(9, 3, 12),
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.inviteInfo.at(0)->desc, "第12层");
           // For the team tower the param is a floor: 12 fills the text and also becomes the
           // current floor, already on the invitation.
           EXPECT_EQ(g.TeamTowerNow, 12);
         }},
    {.name = "InviteOfAnUnknownTypeHasNoText",
     .receive = Invite(9, 7, 0),
     .check = [](data::GameData& g) { EXPECT_EQ(g.inviteInfo.at(0)->desc, ""); }},
    {.name = "TheEleventhInviteDropsTheOldest",
     .receive = Invite(9, 1, 0),
     .before =
         [](data::GameData& g) {
           // Fills the list to its limit of ten with blank records and marks the oldest with pid
           // 100, so that its removal can be seen.
           for (int i = 0; i < 10; ++i) g.inviteInfo.push_back(std::make_shared<data::InviteInfo>());
           g.inviteInfo[0]->pid = 100;
         },
     .check =
         [](data::GameData& g) {
           ASSERT_EQ(g.inviteInfo.size(), 10u);
           // Pid 0 at the front means the record marked 100 is gone and a blank one has moved up;
           // the new invitation, pid 9, is at the back.
           EXPECT_EQ(g.inviteInfo[0]->pid, 0);
           EXPECT_EQ(g.inviteInfo.back()->pid, 9);
         }},
    {.name = "OwnInviteIsDelivered",
     .receive = Invite(1, 1, 0),
     .notes = {"邀请成功"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.inviteInfo.empty()); }},
    // ---- room lists ----
    {.name = "FuMoRooms",
     .receive = Send<pb::PBPVPTeamResponse>([](auto& m) {
       m.set_teamtype(0);
       // One room in the reply shows up as one entry in the recorded call; the XianLu row sends
       // none and expects an empty list.
       m.add_team()->set_master(3);
     }),
     .open = {"FuMoUI"},
     .calls = {"FuMoUI.ShowRoomList(&team[<PBGroupTeamInfo>])"}},
    {.name = "XianLuRooms",
     .receive = Send<pb::PBPVPTeamResponse>([](auto& m) { m.set_teamtype(1); }),
     .open = {"XianLuZhengFeng_HomeUI"},
     .calls = {"XianLuZhengFeng_HomeUI.ShowInfo(&team[])"}},
    {.name = "KillStarRoomsAreKept",
     .receive = Send<pb::PBPVPTeamResponse>([](auto& m) {
       m.set_teamtype(2);
       // This window is called without the list, so the check looks for the room in killStarInfo,
       // where the window has to read it.
       m.add_team()->set_master(3);
     }),
     .open = {"KillStarUI"},
     .calls = {"KillStarUI.Showallteamroom()"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.killStarInfo->Teaminfos->size(), 1); }},
    // ---- room changes ----
    {.name = "FuMoEnter",
     .receive = RoomSet(1, 0),
     .open = {"ChatUI", "MainBtnUI", "FuMoUI"},
     .closed = {"ChatUI", "MainBtnUI", "FuMoUI"},
     .opened = Strings{"FuMoUI_RoomUI"},
     .check =
         [](data::GameData& g) {
           // Both values come from RoomSet: master 7 and its default of two members. The member
           // count is updated for a FuMo room too, not just for the team tower.
           EXPECT_EQ(g.PVPteam->team->master, 7);
           EXPECT_EQ(g.TeamTowerMemberCount, 2);
         }},
    {.name = "FuMoDissolvedInHome",
     .receive = RoomSet(3, 0),
     .closed = {"FuMoUI_RoomUI"},
     .notes = {"队伍已解散"},
     .records = Strings{"FuMoUI_RoomUI", "drop FuMoUI_RoomUI"},
     .before = [](data::GameData& g) { g.fumoautoswitch = true; },
     .check = [](data::GameData& g) { EXPECT_FALSE(g.fumoautoswitch); }},
    {.name = "FuMoLeftOutsideHomeIsMarked",
     .receive = RoomSet(2, 0),
     .records = Strings{},
     .before = kOutOfHome,
     .check = kFlag("FuMoUI_RoomUI")},
    {.name = "FuMoRefresh",
     .receive = RoomSet(5, 0),
     .open = {"FuMoUI_RoomUI"},
     .calls = {"FuMoUI_RoomUI.ShowInfo()"}},
    {.name = "FuMoListRefreshWithTheListOpen",
     .receive = RoomSet(7, 0),
     .open = {"FuMoUI", "FuMoUI_RoomUI"},
     .calls = {"FuMoUI.ShowRoomList({PBGroupTeamDetailInfo})"}},
    {.name = "FuMoRenamed",
     .receive = RoomSet(8, 0),
     .open = {"FuMoUI_ChangeNameUI", "FuMoUI_RoomUI"},
     .calls = {"FuMoUI_RoomUI.ShowInfo()"},
     .closed = {"FuMoUI_ChangeNameUI"}},
    {.name = "XianLuEnter",
     .receive = RoomSet(0, 1),
     .closed = {"XianLuZhengFeng_HomeUI"},
     .opened = Strings{"XianLuZhengFeng_RoomUI"}},
    {.name = "XianLuDissolved",
     .receive = RoomSet(3, 1),
     .closed = {"XianLuZhengFeng_RoomUI"},
     .notes = {"队伍已解散"},
     .records = Strings{"XianLuZhengFeng_RoomUI"},
     .before = kOutOfHome},
    {.name = "XianLuListRefreshWithTheRoomOnly",
     .receive = RoomSet(7, 1),
     .open = {"XianLuZhengFeng_RoomUI"},
     .calls = {"XianLuZhengFeng_RoomUI.ShowInfo()"}},
    {.name = "KillStarEnterClosesTheCreationWindow",
     .receive = RoomSet(0, 2),
     .open = {"KillStarCreatRoomUI", "KillStarUI"},
     .closed = {"KillStarCreatRoomUI", "KillStarUI"},
     .opened = Strings{"KillStarTeamRoomUI"}},
    {.name = "KillStarLeftInHome",
     .receive = RoomSet(3, 2),
     .closed = {"KillStarTeamRoomUI"},
     .notes = {},
     .opened = Strings{"KillStarUI"},
     .records = Strings{"drop KillStarTeamRoomUI"}},
    {.name = "KillStarDissolvedOutsideHome",
     .receive = RoomSet(3, 2),
     .notes = {"您的队伍已解散"},
     .before = kOutOfHome,
     .check = kFlag("KillStarTeamRoomUI")},
    {.name = "KillStarPassword",
     .receive = RoomSet(6, 2),
     .open = {"KillStarTeamRoomUI"},
     .calls = {"KillStarTeamRoomUI.ReceiveSetPassword()"}},
    {.name = "KillStarListRefresh",
     .receive = RoomSet(7, 2),
     .open = {"KillStarUI"},
     .calls = {"KillStarUI.RefreshTeamroom({PBGroupTeamDetailInfo})"}},
    {.name = "TeamTowerJoinSetsTheFloor",
     .receive = RoomSet(1, 3, 14),
     .open = {"TeamTowerUI"},
     .calls = {"TeamTowerUI.SetParam(14)"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.TeamTowerNow, 14); }},
    {.name = "TeamTowerLeftInHome",
     .receive = RoomSet(2, 3),
     .closed = {"TeamTowerUI"},
     .records = Strings{"TeamTowerUI", "drop TeamTowerUI"},
     .before = [](data::GameData& g) { g.TeamTowerNow = 14, g.AutoTeamTower = true; },
     .check =
         [](data::GameData& g) {
           // The before step set floor 14 and the auto mode, so both resets are visible; -1 stands
           // for no floor.
           EXPECT_EQ(g.TeamTowerNow, -1);
           EXPECT_FALSE(g.AutoTeamTower);
         }},
    {.name = "TeamTowerSameMembersKeepTheAutoMode",
     .receive = RoomSet(7, 3, 0, 3),
     .open = {"TeamTowerUI"},
     .calls = {"TeamTowerUI.ShowTeamTowerInfo()"},
     .before = [](data::GameData& g) { g.TeamTowerMemberCount = 3, g.AutoTeamTower = true; },
     .check = [](data::GameData& g) { EXPECT_TRUE(g.AutoTeamTower); }},
    {.name = "TeamTowerMemberChangeStopsTheAutoMode",
     .receive = RoomSet(7, 3, 0, 2),
     .before = [](data::GameData& g) { g.TeamTowerMemberCount = 3, g.AutoTeamTower = true; },
     .check =
         [](data::GameData& g) {
           // The stored count was 3 and the new room holds 2, so the auto mode stops and the count
           // follows. In the row above 3 meets 3 and the mode stays on.
           EXPECT_FALSE(g.AutoTeamTower);
           EXPECT_EQ(g.TeamTowerMemberCount, 2);
         }},
    {.name = "UnknownTeamTypeOnlyReplacesTheRoom",
     .receive = RoomSet(1, 5, 0, 4),
     .opened = Strings{},
     .check =
         [](data::GameData& g) {
           // Type 5 has no windows of its own, but the room and its member count of 4 are stored
           // before the type matters.
           EXPECT_EQ(g.PVPteam->teamType, 5);
           EXPECT_EQ(g.TeamTowerMemberCount, 4);
         }},
    {.name = "FailedDissolveShowsBothToasts",
     .receive = RoomSet(3, 1, 0, 2, "队长已离开"),
     .open = {"KillStarTeamRoomUI"},
     .closed = {"KillStarTeamRoomUI", "XianLuZhengFeng_RoomUI"},
     .notes = {"队长已离开", "队伍已解散"},
     .opened = Strings{"KillStarUI"},
     .records = Strings{"XianLuZhengFeng_RoomUI"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.TeamTowerMemberCount, 0); }},
    {.name = "FailedLeaveTakesTheFuMoRoomOff",
     .receive = RoomSet(2, 0, 0, 2, "失败"),
     .closed = {"FuMoUI_RoomUI", "XianLuZhengFeng_RoomUI"},
     .notes = {"失败"},
     .records = Strings{"FuMoUI_RoomUI", "drop FuMoUI_RoomUI", "XianLuZhengFeng_RoomUI"}},
    {.name = "FailedRefreshChangesNothing",
     .receive = RoomSet(5, 0, 0, 2, "失败"),
     .notes = {"失败"},
     .check = [](data::GameData& g) { EXPECT_FALSE(g.PVPteam->team); }},
    {.name = "XianLuHome",
     .receive = Send<pb::PBXLHomeResponse>([](auto& m) { m.set_inspire(3); }),
     .open = {"XianLuZhengFeng_RoomUI"},
     .calls = {"XianLuZhengFeng_RoomUI.Refreshinfo(true)"},
     .check =
         [](data::GameData& g) {
           // The reply sets only inspire, whose 3 becomes guwucount; the 12 below is not taken
           // from the reply.
           EXPECT_EQ(g.guwuCounts->guwucount, 3);
           EXPECT_EQ(g.guwuCounts->playtypenum, 12);
           ASSERT_TRUE(g.xianluzhengfenginfo);
         }},
};
// Turns each row into a test of its own. The names RowName returns must be unique and made of
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Rows, TeamRoomRows, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace handlers::testing
