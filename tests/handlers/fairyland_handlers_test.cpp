// Fairyland, pet idle output and mole replies: one row per handler and case through the
// dispatcher.
#include <gtest/gtest.h>

#include "core/common_fun_manager.h"
#include "handler_rows.h"
#include "proto/Activity.pb.h"
#include "proto/Pet.pb.h"
#include "proto/Pve.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// The game's synchronized clock, so that end times are placed relative to game time and not to the
// clock of the machine running the tests.
int64_t Now() { return core::CommonFunManager::Instance().GetSynNowTime(); }

// One home reply for three rows. The 2 goes to slot 3 of the event book, the 4 to addnum and, once
// the window is open, to the inspire count as well. A reset of 0 changes the scene, while 1
// rebuilds the models in place.
std::function<void()> VisionalHome(int32_t reset) {
  return Send<pb::PBVisionalHomeResponse>([reset](auto& m) {
    m.set_resetnum(2);
    m.set_addnum(4);
    m.set_starreward(1);
    m.set_reset(reset);
    // The pointer refers to an entry owned by m, so it is good just for filling in the entry here.
    auto* f = m.add_fight();
    f->set_id(3);
    f->set_reward(1);
  });
}
// Type 0 collects a reward of opponent oppo and type 1 a star chest, where oppo plays no part. The
// index is the number of the bit to set, counted from 0, in the matching reward mask.
std::function<void()> Reward(int32_t type, int32_t index, int32_t oppo) {
  return Send<pb::PBVisionalRewardResponse>([=](auto& m) {
    m.set_type(type);
    m.set_index(index);
    m.set_oppo(oppo);
    AddEntry(m.mutable_rewards(), 1, 50);
  });
}
// Stores opponent 3 with bit 0 already set. Collecting index 2 then gives 1 | 4 = 5, while
// overwriting the mask would give 4. Opponent 8 is not in the map, so a reward for it has to leave
// this entry at 1.
void StoreFight(data::GameData& g) {
  auto f = std::make_shared<data::FairylandfightInfo>();
  f->id = 3;
  f->reward = 1;
  g.fairylandInfo->fight[3] = f;
}
// A pet idle home reply of `floor` whose run ends `ms` from now.
std::function<void()> PetHome(int32_t floor, int64_t ms) {
  return Send<pb::PBPetOutputHomeResponse>([=](auto& m) {
    m.set_floor(floor);
    // The clock is read when the reply is sent, not when the table is built, so the distance holds
    // however long the earlier tests took. A negative ms puts the end in the past: -60000 is a
    // minute ago, and 3600000 is an hour ahead.
    m.set_endtime(Now() + ms);
  });
}

// Adds nothing to HandlerTest; it is the base that the row runner below is built on.
class FairylandTest : public HandlerTest {};
class FairylandRows : public HandlerRows<FairylandTest> {};
TEST_P(FairylandRows, WritesAndCalls) { RunRow(); }

// The pet home rows vary three things: the floor, where 0 stands for no run, the end time, and
// EventBookPetGuajiFlag. With the flag set, a finished run is collected and a running one is
// shown; without it, a finished run is just marked in the event book.
const RowCase kRows[] = {
    {.name = "HomeWithItsWindowClosedStoresOnly",
     .receive = VisionalHome(0),
     
     .check =
         [](data::GameData& g) {
           // With the window closed the reply is still stored, but the inspire count stays 0; the
           // next row opens the window and gets 4.
           EXPECT_EQ(g.EventBookinfo->alleventnum[3], 2);
           EXPECT_EQ(g.fairylandInfo->addnum, 4);
           EXPECT_EQ(g.fairylandInfo->fight.count(3), 1u);
           EXPECT_EQ(g.guwuCounts->guwucount, 0);
         }},
    {.name = "HomeEntersTheFairylandScene",
     .receive = VisionalHome(0),
     .open = {"FairylandUI_HomeUI"},
     .events = {"SetChangeStateNext(11, 1)", "ChangeState(6)"},
     .check =
         [](data::GameData& g) {
           // This is the addnum of the reply, copied to the shared counter under play type 7.
           EXPECT_EQ(g.guwuCounts->guwucount, 4);
           EXPECT_EQ(g.guwuCounts->playtypenum, 7);
         }},
    {.name = "HomeWithAResetRebuildsTheModels",
     .receive = VisionalHome(1),
     .open = {"FairylandUI_HomeUI"},
     .calls = {"FairylandUI_HomeUI.ReSetHomeUI()"},
     .events = {"InitialModel"}},
    {.name = "OpponentRewardSetsItsBit",
     .receive = Reward(0, 2, 3),
     .open = {"FairylandUI_HomeUI", "FairylandUI_DetailUI", "FairylandUI_ShowRewardUI"},
     .calls = {"FairylandUI_HomeUI.ShowInfo()", "FairylandUI_DetailUI.ShowInfo()"},
     .closed = {"FairylandUI_ShowRewardUI"},
     .awards = {{{1, 50}}},
     .before = StoreFight,
     .check = [](data::GameData& g) { EXPECT_EQ(g.fairylandInfo->fight.at(3)->reward, 5); }},
    {.name = "StarChestSetsItsBit",
     .receive = Reward(1, 1, 0),
     .open = {"FairylandUI_ShowRewardUI"},
     .closed = {"FairylandUI_ShowRewardUI"},
     .awards = {{{1, 50}}},
     .before = [](data::GameData& g) { g.fairylandInfo->starReward = 1; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.fairylandInfo->starReward, 3); }},
    {.name = "RewardOfAnUnknownOpponentIsSkipped",
     .receive = Reward(0, 2, 8),
     .open = {"FairylandUI_HomeUI"},
     .before = StoreFight,
     .check = [](data::GameData& g) { EXPECT_EQ(g.fairylandInfo->fight.at(3)->reward, 1); }},
    {.name = "PetHomeTimeUpFromTheBookCollects",
     .receive = PetHome(2, -60000),
     .open = {"WaitingUI"},
     .closed = {"WaitingUI"},
     .requests = {"PBPetOutputEndRequest"},
     .opened = Strings{},
     .before = [](data::GameData& g) { g.EventBookPetGuajiFlag = true, g.waitingState = "PetGuajiUI"; },
     .check =
         [](data::GameData& g) {
           // Both are used up by the reply: a flag left set would make the next pet home act as if
           // it had been asked for from the book again.
           EXPECT_FALSE(g.EventBookPetGuajiFlag);
           EXPECT_EQ(g.waitingState, "");
         }},
    {.name = "PetHomeRunningFromTheBookOpensTheRun",
     .receive = PetHome(2, 3600000),
     .closed = {"WaitingUI", "all"},
     
     .opened = Strings{"PetGuajiShowUI"},
     .before = [](data::GameData& g) { g.EventBookPetGuajiFlag = true, g.EventBookinfo->alleventnum[16] = 1; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.EventBookinfo->alleventnum[16], 0); }},
    {.name = "PetHomeRunningWithTheRunWindowOpen",
     .receive = PetHome(2, 3600000),
     .open = {"PetGuajiShowUI"},
     .calls = {"PetGuajiShowUI.ReceivePBPetOutputHomeResponse(<PBPetOutputHomeResponse>)"},
     .closed = {"WaitingUI"},
     
     .before = [](data::GameData& g) { g.EventBookPetGuajiFlag = true; }},
    {.name = "PetHomeTimeUpWithoutTheFlagMarksTheBook",
     .receive = PetHome(1, -1000),
     .closed = {"WaitingUI"},
     
     .check =
         [](data::GameData& g) {
           // The number and the type of slot 16 are set together for a run that ended a second
           // ago. The row that opens a running run starts with the number at 1 and expects it back
           // at 0.
           EXPECT_EQ(g.EventBookinfo->alleventnum[16], 1);
           EXPECT_TRUE(g.EventBookinfo->alleventtype[16]);
         }},
    {.name = "PetHomeWithoutARunOrFlagOnlyClearsTheWaitingState",
     .receive = PetHome(0, 0),
     .closed = {"WaitingUI"},
     .opened = Strings{},
     .before = [](data::GameData& g) { g.waitingState = "PetGuajiUI"; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.waitingState, ""); }},
    {.name = "PetHomeWithoutARunFromTheBookOpensTheStart",
     .receive = PetHome(0, 0),
     .closed = {"WaitingUI", "all"},
     .opened = Strings{"PetGuajiUI"},
     .before = [](data::GameData& g) { g.EventBookPetGuajiFlag = true; },
     .check = [](data::GameData& g) { EXPECT_FALSE(g.EventBookPetGuajiFlag); }},
    {.name = "PetStart",
     .receive = Send<pb::PBPetOutputStartResponse>(),
     .open = {"PetGuajiUI"},
     .calls = {"PetGuajiUI.ReceivePBPetOutputStartResponse(<PBPetOutputStartResponse>)"}},
    {.name = "PetEndWithRewards",
     .receive = Send<pb::PBPetOutputEndResponse>([](auto& m) { AddEntry(m.mutable_reward(), 1, 9); }),
     .open = {"PetGuajiShowUI"},
     .calls = {"PetGuajiShowUI.ReceivePBPetOutputEndResponse()"},
     
     .opened = Strings{"Pack_dropoutPropUI"}},
    {.name = "PetEndWithoutRewardsReopensTheStart",
     .receive = Send<pb::PBPetOutputEndResponse>(),
     .open = {"PetGuajiShowUI"},
     .calls = {"PetGuajiShowUI.ReceivePBPetOutputEndResponse()"},
     .closed = {"PetGuajiShowUI"},
     .requests = {"PBPetOutputHomeRequest"},
     
     .records = Strings{"delete PetGuajiShowUI"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.EventBookPetGuajiFlag); }},
    {.name = "PetSkillUp",
     .receive = Send<pb::PBPetOutputSkillUpResponse>([](auto& m) { m.set_skill(3); }),
     .open = {"PetGuajiUI"},
     .calls = {"PetGuajiUI.UpdateSkillInfo(3)"}},
    {.name = "MoleHome",
     .receive = Send<pb::PBMoleActivityResponse>([](auto& m) {
       // Different values, so the order score, then times, is checked by HomeResponse(40, 2).
       m.set_score(40);
       m.set_times(2);
     }),
     .open = {"HitMiceUI"},
     .calls = {"HitMiceUI.HomeResponse(40, 2)"}},
    {.name = "MoleStart",
     .receive = Send<pb::PBMoleActivityOperationResponse>([](auto& m) {
       // The round id is larger than 32 bits can hold, so a handler that narrowed it would pass a
       // different number to the window. The L in the expected call belongs to the text recorded
       // for it.
       m.set_type(1);
       m.set_roundid(5000000000LL);
     }),
     .open = {"HitMiceEnterUI"},
     .calls = {"HitMiceEnterUI.HomeResponse(5000000000L)"}},
    {.name = "MoleHit",
     .receive = Send<pb::PBMoleActivityOperationResponse>([](auto& m) {
       // The same message as the start, told apart by its type: 1 starts a round, 2 reports a hit
       // and 3 ends the game.
       m.set_type(2);
       m.set_score(7);
     }),
     .open = {"HitMiceEnterUI"},
     .calls = {"HitMiceEnterUI.HitResponse(7)"}},
    {.name = "MoleEndWithoutRewards",
     .receive = Send<pb::PBMoleActivityOperationResponse>([](auto& m) { m.set_type(3); }),
     .open = {"HitMiceEnterUI"},
     .calls = {"HitMiceEnterUI.GameOverResponse([])"}},
    {.name = "MoleEndWithRewards",
     .receive = Send<pb::PBMoleActivityOperationResponse>([](auto& m) {
       // The entry is expected twice, as [1:8] in the call to the window and as an award; the row
       // before it sends no entries and gets an empty list.
       m.set_type(3);
       AddEntry(m.mutable_infos(), 1, 8);
     }),
     .open = {"HitMiceEnterUI"},
     .calls = {"HitMiceEnterUI.GameOverResponse([1:8])"},
     .awards = {{{1, 8}}}},
    {.name = "MoleRanking",
     .receive = Send<pb::PBMoleRankActivityRespone>([](auto& m) {
       // The player's own entry is passed as a separate argument, so the list holds just the
       // ranked player with pid 2.
       m.mutable_selfinfo()->set_pid(1);
       auto* item = m.add_rank();
       item->set_pid(2);
       item->set_rank(3);
     }),
     .open = {"HitMiceRankUI"},
     // No award row holds place 3: the place comes with award 0 x0.
     .calls = {"HitMiceRankUI.HomeResponse(<PBMoleRankItemInfo>, [#3 0x0])"}},
    {.name = "MoleResult",
     .receive = Send<pb::PBMoleActivityOperationResponse>([](auto& m) {
       // Type 3 would normally end the game, but with a result text the row expects the note and
       // no GameOverResponse.
       m.set_result("活动已结束");
       m.set_type(3);
     }),
     .open = {"HitMiceEnterUI"},
     .notes = {"活动已结束"}},
};
// The prefix Rows and the row name frame the test name, which makes it possible to run one row
// with a filter.
INSTANTIATE_TEST_SUITE_P(Rows, FairylandRows, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace handlers::testing
