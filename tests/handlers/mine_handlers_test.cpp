// Mine replies: one row per handler and case through the dispatcher, with the run record, the
// mine list and the switch between the list and map windows.
#include <gtest/gtest.h>

#include "handler_rows.h"
#include "proto/Dungeon.pb.h"
#include "proto/Pve.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// Builds a run with tier 2, one cell and one reward of 5. Callers vary the cell and the reward
// key, so a check can tell what was stored before from what the reply brought.
void FillRun(pb::MineInfo* info, int32_t mid, int32_t cell, int32_t rewardKey) {
  info->set_mid(mid);
  info->set_tier(2);
  info->add_cell(cell);
  AddEntry(info->mutable_reward(), rewardKey, 5);
}

// The run most rows start from: mine 4, cell 11, reward 1:5. Expected values further down, such as
// 12 or {11, 12}, are built on these numbers.
void StoreRun(data::GameData& g) {
  pb::MineInfo info;
  FillRun(&info, 4, 11, 1);
  g.min->MiInfo(info);
}

void StoreMine(data::GameData& g, int32_t mid) {
  auto mine = std::make_shared<pb::MineSweeper>();
  mine->set_mid(mid);
  // Stored as 1 so that a sweep reply carrying 0 shows whether the held mine was replaced.
  mine->set_free(1);
  g.vanityInfo->myOpenedMinedic[mid] = mine;
}

class MineTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // The skip-fight row expects this text as its note, so the text row has to be loaded before
    // the reply arrives.
    LoadRows<DataTables::ConfigText>({{{"id", {"10005"}}, {"text", {"扫荡完成"}}}});
  }
};
// Deriving through MineTest gives each row the text table loaded in its SetUp.
class MineRows : public HandlerRows<MineTest> {};
TEST_P(MineRows, WritesAndCalls) { RunRow(); }

const RowCase kRows[] = {
    {.name = "HomeWithARunReplacesTheRecord",
     .receive = Send<pb::PBMineHomeResponse>([](auto& m) {
       // Mines 4 and 6 arrive while mine 9 is held. The expected size of 2, not 3, shows that the
       // held list is emptied before the new one is stored.
       m.add_mines()->set_mid(4);
       m.add_mines()->set_mid(6);
       FillRun(m.mutable_info(), 4, 21, 2);
     }),
     .open = {"VanityUI", "VanityUI_MapUI"},
     .calls = {"VanityUI_MapUI.Loadinfo()"},
     
     .before = [](data::GameData& g) { StoreRun(g), StoreMine(g, 9); },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.vanityInfo->myOpenedMinedic.size(), 2u);
           // The stored cell 11 is gone: a home reply replaces the run, unlike the next-tier
           // reply, which appends its cell.
           EXPECT_EQ(g.min->cell, (std::vector<int32_t>{21}));
           // The count is 1 although two mines were listed, and the next row expects it to fall
           // from 1 to 0 when the reply's run has mid 0.
           EXPECT_EQ(g.EventBookinfo->alleventnum[13], 1);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[13]);
         }},
    {.name = "HomeWithoutARunCallsTheList",
     .receive = Send<pb::PBMineHomeResponse>([](auto& m) { m.mutable_info()->set_mid(0); }),
     .open = {"VanityUI", "VanityUI_MapUI"},
     .calls = {"VanityUI.Loadinfo()"},
     
     .before = [](data::GameData& g) { g.EventBookinfo->alleventnum[13] = 1; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.EventBookinfo->alleventnum[13], 0); }},
    {.name = "HomeResultClosesTheListAndGoesBack",
     .receive = Send<pb::PBMineHomeResponse>([](auto& m) { m.set_result("未开放"); }),
     .open = {"VanityUI"},
     .closed = {"VanityUI"},
     .notes = {"未开放"},
     .records = Strings{"VanityUI"},
     .before = [](data::GameData& g) { StoreRun(g); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.min->mid, 4); }},
    {.name = "OpenBoxMergesTheReward",
     .receive = Send<pb::PBMineOpenBoxResponse>([](auto& m) {
       m.set_x(2);
       m.set_y(3);
       // Key 1 is already in the stored run and key 10001 is not, so one reply covers both adding
       // to an entry and appending one. The window call and the award show still carry only the
       // received amounts.
       AddEntry(m.mutable_reward(), 1, 7);
       AddEntry(m.mutable_reward(), 10001, 1);
     }),
     .open = {"VanityUI_MapUI"},
     .calls = {"VanityUI_MapUI.ReceiveClickBox(2, 3, [1:7 10001:1])"},
     .awards = {{{1, 7}, {10001, 1}}},
     .before = StoreRun,
     .check =
         [](data::GameData& g) {
           // An ASSERT, because the next line indexes entry 0. That entry holds the stored 5 plus
           // the received 7, which makes 12, and 10001 is the second entry.
           ASSERT_EQ(g.min->reward.size(), 2u);
           EXPECT_EQ(g.min->reward[0].value(), 12);
         }},
    {.name = "NextTierAddsToTheRecord",
     .receive = Send<pb::PBMineNextTierResponse>([](auto& m) { FillRun(m.mutable_info(), 4, 12, 1); }),
     .open = {"VanityUI_MapUI"},
     .calls = {"VanityUI_MapUI.ReceiveNextTier()"},
     .before = StoreRun,
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.min->cell, (std::vector<int32_t>{11, 12}));
           // Both rewards have key 1, yet two entries remain: this reply appends its rewards and
           // does not sum them as the open-box reply does.
           EXPECT_EQ(g.min->reward.size(), 2u);
         }},
    {.name = "LastTierGoesBackToTheList",
     .receive = Send<pb::PBMineNextTierResponse>([](auto& m) { m.mutable_info()->set_mid(0); }),
     .open = {"VanityUI_MapUI"},
     .closed = {"VanityUI_MapUI"},
     .opened = Strings{"VanityUI"},
     .records = Strings{"drop VanityUI_MapUI"}},
    {.name = "QuitWithoutInfoLeavesTheRecordEmpty",
     .receive = Send<pb::PBMineQuitResponse>(),
     .open = {"VanityUI_MapUI"},
     .closed = {"VanityUI_MapUI"},
     .opened = Strings{"VanityUI"},
     .records = Strings{"drop VanityUI_MapUI"},
     .before = StoreRun,
     .check =
         [](data::GameData& g) {
           // The reply carries no info at all, and the stored mine 4 with its reward must still be
           // cleared.
           EXPECT_EQ(g.min->mid, 0);
           EXPECT_TRUE(g.min->reward.empty());
         }},
    {.name = "QuitWithTheMapClosedMovesNoWindow",
     .receive = Send<pb::PBMineQuitResponse>([](auto& m) { FillRun(m.mutable_info(), 4, 30, 1); }),
     .opened = Strings{},
     .before = StoreRun,
     .check = [](data::GameData& g) { EXPECT_EQ(g.min->cell, (std::vector<int32_t>{30})); }},
    {.name = "ClickCell",
     .receive = Send<pb::PBMineClickCellResponse>([](auto& m) {
       m.set_x(1);
       m.set_y(5);
     }),
     .open = {"VanityUI_MapUI"},
     .calls = {"VanityUI_MapUI.ReceiveClickCell(1, 5)"}},
    {.name = "IntoSwitchesToTheMapEvenWithTheListClosed",
     .receive = Send<pb::PBMineIntoResponse>([](auto& m) { FillRun(m.mutable_info(), 6, 1, 1); }),
     .closed = {"VanityUI"},
     .opened = Strings{"VanityUI_MapUI"},
     .records = Strings{"drop VanityUI"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.min->mid, 6); }},
    {.name = "IntoResultGoesBackFromTheMap",
     .receive = Send<pb::PBMineIntoResponse>([](auto& m) { m.set_result("没有次数"); }),
     .open = {"VanityUI_MapUI"},
     .closed = {"VanityUI_MapUI"},
     .notes = {"没有次数"},
     .opened = Strings{"VanityUI"},
     .records = Strings{}},
    {.name = "SweepReplacesAHeldMine",
     .receive = Send<pb::PBMineSweepResponse>([](auto& m) {
       // Mine 4 is held with free 1, so reading 0 afterwards proves the replacement. The following
       // row sends mine 5, which is not held, and expects that it is not added.
       m.mutable_info()->set_mid(4);
       m.mutable_info()->set_free(0);
       AddEntry(m.mutable_reward(), 1, 3);
     }),
     .open = {"VanityUI"},
     .calls = {"VanityUI.ReciveVan(&reward[<IntIntEntry>])"},
     .before = [](data::GameData& g) { StoreMine(g, 4); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.vanityInfo->myOpenedMinedic.at(4)->free(), 0); }},
    {.name = "SweepOfAnUnlistedMineStoresNothing",
     .receive = Send<pb::PBMineSweepResponse>([](auto& m) { m.mutable_info()->set_mid(5); }),
     .open = {"VanityUI"},
     .calls = {"VanityUI.ReciveVan(&reward[])"},
     .before = [](data::GameData& g) { StoreMine(g, 4); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.vanityInfo->myOpenedMinedic.count(5), 0u); }},
    {.name = "SkipFightAppendsWithoutMerging",
     .receive = Send<pb::PBMineJumpFightResponse>([](auto& m) { AddEntry(m.mutable_rewards(), 1, 2); }),
     .open = {"VanityUI_MapUI"},
     .calls = {"VanityUI_MapUI.Receivefight([1:2])"},
     .awards = {{{1, 2}}},
     .notes = {"扫荡完成"},
     .before = StoreRun,
     .check = [](data::GameData& g) { EXPECT_EQ(g.min->reward.size(), 2u); }},
};
// ValuesIn makes one test of each element, so a new row in kRows runs without any further
// registration.
INSTANTIATE_TEST_SUITE_P(Rows, MineRows, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace handlers::testing
