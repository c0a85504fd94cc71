// The manor: home (data only, or into the manor state), operations, wishes, fields, harvests
// and the wish harvest, one row per reply shape.
#include <gtest/gtest.h>

#include "config/rows/manor_tables.h"
#include "core/game_manager.h"
#include "handler_rows.h"
#include "proto/Manor.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// The row callbacks receive only the game data, and captureless access to the recorded windows
// goes through this pointer. It owns nothing and is set again by each SetUp.
RecordingWindows* current = nullptr;
std::vector<std::string>* hookEvents = nullptr;

class ManorTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    current = windows.get();
    hookEvents = &events;
    // The toast text for planting, which the FieldPlanted row expects word for word.
    LoadRows<DataTables::ConfigText>({{{"id", {"34020"}}, {"text", {"种植成功"}}}});
    // A wish of level 2 is ripe at 100 points; the two ripeness rows send 100 and 101 against this
    // row.
    LoadRows<DataTables::ConfigManorWish>({{{"id", {"2"}}, {"harvestNum", {"100"}}}});
  }
};

class ManorRows : public HandlerRows<ManorTest> {};
TEST_P(ManorRows, WritesAndCalls) { RunRow(); }

// Creates fields 0 to n-1, so with n at 2 field 1 exists and field 9 does not.
void Fields(data::ManorInfo& m, int n) {
  for (int i = 0; i < n; ++i) m.fields[i] = std::make_shared<data::Fieldinfo>();
}

// Each row sends one reply. A before step prepares the game data ahead of it, and a check step
// looks at the data afterwards.
const RowCase kRows[] = {
    {.name = "HomeEntersTheManorState",
     .receive = Send<pb::PBManorHomeResponse>([](auto& m) {
       m.set_friend_(0);
       m.set_theme(3);
       // The entry's first number, 2, is the level expected below. The field is found under key 0,
       // its position in the reply.
       AddEntry(m.mutable_fields(), 2, 7);
       m.set_iswish(0);
     }),
     .closed = {"all"},
     .events = {"SetChangeStateNext(12)", "ChangeState(6)"},
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.Manor(0)->theme, 3);
           EXPECT_EQ(g.Manor(0)->fields.at(0)->level, 2);
           EXPECT_EQ(g.manorinfoshow, 0);
           EXPECT_EQ(g.EventBookinfo->alleventnum[5], 1);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[5]);
           // The reply carries no wish, so the count for entry 6 is 0, yet its flag is still set.
           // Flag and count are separate facts.
           EXPECT_EQ(g.EventBookinfo->alleventnum[6], 0);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[6]);
         }},
    {.name = "HomeOfAFriendFillsEntryOne",
     .receive = Send<pb::PBManorHomeResponse>([](auto& m) {
       // Type picks the manor entry to fill and the one to show, while the friend number is only
       // remembered. Entry 0 must keep its theme of 0, or a visit would overwrite the player's own
       // manor.
       m.set_type(1);
       m.set_friend_(44);
       m.set_theme(5);
       m.set_iswish(1);
     }),
     .closed = {"all"},
     .events = {"SetChangeStateNext(12)", "ChangeState(6)"},
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.Manor(1)->theme, 5);
           EXPECT_EQ(g.Manor(0)->theme, 0);
           EXPECT_EQ(g.manorinfoshow, 1);
           EXPECT_EQ(g.manorfriendid, 44);
           EXPECT_EQ(g.EventBookinfo->alleventnum[5], 0);
           EXPECT_FALSE(g.EventBookinfo->alleventtype[5]);
         }},
    {.name = "HomeRipeWishOnlyAtExactPoints",
     .receive = Send<pb::PBManorHomeResponse>([](auto& m) {
       m.mutable_wish()->set_level(2);
       // Exactly the 100 points of the level 2 row, which counts as one ripe wish.
       m.mutable_wish()->set_exp(100);
       m.mutable_wish()->set_nextharvest(1);
     }),
     .closed = {"all"},
     .events = {"SetChangeStateNext(12)", "ChangeState(6)"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.EventBookinfo->alleventnum[6], 1); }},
    {.name = "HomeMorePointsThanTheLevelNotRipe",
     .receive = Send<pb::PBManorHomeResponse>([](auto& m) {
       m.mutable_wish()->set_level(2);
       // One point above the row's 100 and not ripe: the comparison is for equality, not for at
       // least.
       m.mutable_wish()->set_exp(101);
       m.mutable_wish()->set_nextharvest(1);
     }),
     .closed = {"all"},
     .events = {"SetChangeStateNext(12)", "ChangeState(6)"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.EventBookinfo->alleventnum[6], 0); }},
    {.name = "HomeOfASlotWithoutRecordSkipped",
     .receive = Send<pb::PBManorHomeResponse>([](auto& m) { m.set_type(5); })},
    {.name = "HomeFailureChangesNotEvenTheBook",
     .receive = Send<pb::PBManorHomeResponse>([](auto& m) { m.set_result("未开放"); }),
     .notes = {"未开放"},
     .check = [](data::GameData& g) { EXPECT_FALSE(g.EventBookinfo->alleventtype[5]); }},
    {.name = "OperationBuff",
     .receive = Send<pb::PBManorOperationResponse>([](auto& m) { m.set_wuguend(99); }),
     .open = {"Manor_FarmUI"},
     .calls = {"Manor_FarmUI.SetBuftime()"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.Manor(0)->wuguend, 99); }},
    {.name = "OperationThemeReentersTheState",
     .receive = Send<pb::PBManorOperationResponse>([](auto& m) {
       // Type 1 stores value as the theme and enters the manor state again with all windows
       // closed, unlike the buff above, which only tells the open farm window.
       m.set_type(1);
       m.set_value(4);
     }),
     .closed = {"all"},
     .events = {"SetChangeStateNext(12)", "ChangeState(6)"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.Manor(0)->theme, 4); }},
    {.name = "OperationSkill",
     .receive = Send<pb::PBManorOperationResponse>([](auto& m) {
       m.set_type(2);
       // For type 2 the value names the skill, not its new level: skill 3 starts at 1 and ends at
       // 2, one step up.
       m.set_value(3);
     }),
     .open = {"Manor_SkillUI"},
     .calls = {"Manor_SkillUI.FreshInfo(3)"},
     .before = [](data::GameData& g) { g.Manor(0)->skills[3] = 1; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.Manor(0)->skills.at(3), 2); }},
    {.name = "WishOnTheOwnWindmill",
     .receive = Send<pb::PBManorWishResponse>([](auto& m) {
       m.mutable_info()->set_exp(30);
       AddEntry(m.mutable_reward(), 1001, 3);
     }),
     .open = {"Manor_WindmillUI", "Manor_FriendUI"},
     .calls = {"Manor_WindmillUI.ShowInfo()", "Manor_FriendUI.ChangePreState(false)"},
     .awards = {{{1001, 3}}},
     .before =
         [](data::GameData& g) {
           auto f = std::make_shared<data::FriendInfo>();
           // This friend's pid equals the reply's unset vid of 0. The state must still stay 0, so
           // a wish on the own windmill marks nobody in the friend list.
           f->pid = 0;
           g.Manor(0)->friendListInfo->list.push_back(f);
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.Manor(0)->iswish, 1);
           EXPECT_EQ(g.Manor(0)->wish->exp(), 30);
           EXPECT_EQ(g.Manor(0)->friendListInfo->list[0]->state, 0);
           EXPECT_EQ(current->sounds, Strings{"Divine"});
         }},
    {.name = "WishOnAFriendsWindmill",
     .receive = Send<pb::PBManorWishResponse>([](auto& m) { m.set_vid(44); }),
     .open = {"Manor_FriendUI"},
     .calls = {"Manor_FriendUI.ChangePreState(true)"},
     .before =
         [](data::GameData& g) {
           // Pid 44 appears twice on purpose: marking has to go on after the first match.
           for (int32_t pid : {44, 45, 44}) {
             auto f = std::make_shared<data::FriendInfo>();
             f->pid = pid;
             g.Manor(0)->friendListInfo->list.push_back(f);
           }
         },
     .check =
         [](data::GameData& g) {
           const auto& list = g.Manor(0)->friendListInfo->list;
           // The two entries with 44 become 1 and the one with 45 stays 0, which adds up to 2.
           EXPECT_EQ(list[0]->state + list[1]->state + list[2]->state, 2);
           EXPECT_EQ(g.Manor(1)->iswish, 1);
           // The wish is noted on the friend's entry, and the player's own keeps its starting -1,
           // so the own wish is still open.
           EXPECT_EQ(g.Manor(0)->iswish, -1);
         }},
    {.name = "FieldLevelledForAMissingFieldStillTellsWindows",
     .receive = Send<pb::PBManorFieldResponse>([](auto& m) { m.set_fid(9); }),
     .open = {"Manor_FarmUI", "Manor_PlantUI"},
     .calls = {"Manor_FarmUI.SetLevel(9)", "Manor_PlantUI.ShowInfo(9)"},
     .before = [](data::GameData& g) { Fields(*g.Manor(0), 2); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.Manor(0)->fields.size(), 2u); }},
    {.name = "FieldPlanted",
     .receive = Send<pb::PBManorFieldResponse>([](auto& m) {
       // Type 1 plants: crop 6 goes into field 1, the plant window closes and the toast and the
       // field's event follow.
       m.set_type(1);
       m.set_fid(1);
       m.set_crop(6);
     }),
     .open = {"Manor_PlantUI"},
     .closed = {"Manor_PlantUI"},
     .notes = {"种植成功"},
     .events = {"SetFieldState(1,1,6)"},
     .before = [](data::GameData& g) { Fields(*g.Manor(0), 2); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.Manor(0)->fields.at(1)->crop, 6); }},
    {.name = "HarvestArmsTheAutomaticRequest",
     .receive = Send<pb::PBManorHarvestResponse>([](auto& m) {
       // With the type unset this is a harvest made in the game: the next time is stored and
       // updatestate is switched on for the automatic request.
       m.set_nexttime(5000);
       AddEntry(m.mutable_reward(), 3001, 10);
     }),
     .open = {"Manor_FarmUI"},
     .calls = {"Manor_FarmUI.ShowInfo()"},
     .awards = {{{3001, 10}}},
     .check =
         [](data::GameData& g) {
           EXPECT_TRUE(g.Manor(0)->updatestate);
           EXPECT_EQ(g.Manor(0)->nextTime, 5000);
         }},
    {.name = "HarvestOffline",
     .receive = Send<pb::PBManorHarvestResponse>([](auto& m) {
       // Type 1 is the yield gathered while away. It opens a tip window instead of paying out
       // through the farm window, and the automatic request stays off.
       m.set_type(1);
       AddEntry(m.mutable_reward(), 3001, 10);
     }),
     .opened = Strings{"ManorOffLineTipUI"},
     .check =
         [](data::GameData& g) {
           EXPECT_FALSE(g.Manor(0)->updatestate);
           // The offline tip shows the yield once it has loaded.
           current->FinishLoading("ManorOffLineTipUI");
           EXPECT_EQ(current->calls, Strings{"ManorOffLineTipUI.ShowDetailInfo([<IntIntEntry>])"});
         }},
    {.name = "WishHarvestOpensTheRewardWindow",
     .receive = Send<pb::PBManorWishHarvestResponse>([](auto& m) {
       // The windmill window is refreshed and the reward window is newly opened. The next row has
       // the reward window open already and names no call to it.
       m.mutable_info()->set_exp(0);
       AddEntry(m.mutable_reward(), 1001, 9);
     }),
     .open = {"Manor_WindmillUI"},
     .calls = {"Manor_WindmillUI.ShowInfo()"},
     .awards = {{{1001, 9}}},
     .check = [](data::GameData&) { EXPECT_EQ(current->opened, Strings{"Manor_WindmillRewardUI"}); }},
    {.name = "WishHarvestRewardWindowOpenNotTold",
     .receive = Send<pb::PBManorWishHarvestResponse>([](auto& m) { AddEntry(m.mutable_reward(), 1001, 9); }),
     .open = {"Manor_WindmillRewardUI"},
     .awards = {{{1001, 9}}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ManorRows, ::testing::ValuesIn(kRows), RowName);

// The flag lets one home reply fill the data without touching the state. The first reply uses it
// up, so the same reply received again enters the manor state.
TEST_F(ManorTest, HomeForTheDataOnlyKeepsWindowsAndStateOnce) {
  core::GameManager* gm = &manager();
  gm->GetManorhome = true;
  pb::PBManorHomeResponse home;
  home.set_theme(8);
  Receive(home);
  EXPECT_FALSE(gm->GetManorhome);
  EXPECT_EQ(game().Manor(0)->theme, 8);
  // Checked between the two replies, because the list is not cleared and the second one's events
  // would hide any sent too early.
  EXPECT_TRUE(events.empty());
  Receive(home);
  EXPECT_EQ(events, (Strings{"SetChangeStateNext(12)", "ChangeState(6)"}));
}

}  // namespace
}  // namespace handlers::testing
