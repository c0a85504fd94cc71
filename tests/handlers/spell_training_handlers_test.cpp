// Spell training replies: one row per handler and case through the dispatcher.
#include <gtest/gtest.h>

#include "handler_rows.h"
#include "proto/Box.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// Builds a play reply whose playnum is fixed at 3, the number kBookShowsThree looks for. The
// lambda copies isOpen because the row runs long after this function has returned.
std::function<void()> Play(int32_t isOpen) {
  return Send<pb::PBSpellHitPlayResponse>([isOpen](auto& m) {
    m.mutable_info()->set_playnum(3);
    m.mutable_info()->set_isopen(isOpen);
  });
}

class TrainingTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
  }
};
// Joins the table runner to the fixture, so each row gets a fresh TrainingTest.
class TrainingRows : public HandlerRows<TrainingTest> {};
TEST_P(TrainingRows, WritesAndCalls) { RunRow(); }

// The reply's playnum ends up in slot 0 of the event book, and the slot's type flag is set with
// it.
const auto kBookShowsThree = [](data::GameData& g) {
  EXPECT_EQ(g.EventBookinfo->alleventnum[0], 3);
  EXPECT_TRUE(g.EventBookinfo->alleventtype[0]);
};

// The play rows differ in what leads to the training window. With neither FaZhenUI open nor
// JumpToTrainingFlag set, only the book changes. With isopen 0 the window gets ShowStart and the
// flag is cleared; with isopen 1 it gets ShowTraining with 0 and the flag stays. A hit also uses
// ShowTraining, but with 1.
const RowCase kRows[] = {
    {.name = "PlayWithoutFormationWindowOrFlagOnlyUpdatesTheBook",
     .receive = Play(1),
     
     .opened = Strings{},
     .check = kBookShowsThree},
    {.name = "PlayFromTheFormationWindowOpensTheStart",
     .receive = Play(0),
     .open = {"FaZhenUI", "TrainingUI"},
     .calls = {"TrainingUI.ShowStart(<PBSpellHitInfo>)"},
     
     .opened = Strings{"TrainingUI"},
     .before = [](data::GameData& g) { g.JumpToTrainingFlag = true; },
     .check = [](data::GameData& g) { EXPECT_FALSE(g.JumpToTrainingFlag); }},
    {.name = "PlayThroughTheFlagOpensTheRunningTrainingAndKeepsTheFlag",
     .receive = Play(1),
     .open = {"TrainingUI"},
     .calls = {"TrainingUI.ShowTraining(<PBSpellHitInfo>, 0)"},
     
     .opened = Strings{"TrainingUI"},
     .before = [](data::GameData& g) { g.JumpToTrainingFlag = true; },
     .check = [](data::GameData& g) { EXPECT_TRUE(g.JumpToTrainingFlag); }},
    {.name = "PlayResult",
     .receive = Send<pb::PBSpellHitPlayResponse>([](auto& m) {
       // The info is filled in beside the result so that the check means something: the book must
       // stay at 0 rather than take the 3.
       m.set_result("未开放");
       m.mutable_info()->set_playnum(3);
     }),
     .notes = {"未开放"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.EventBookinfo->alleventnum[0], 0); }},
    {.name = "StartResult",
     .receive = Send<pb::PBSpellHitStartResponse>([](auto& m) { m.set_result("次数不足"); }),
     .notes = {"次数不足"}},
    {.name = "Hit",
     .receive = Send<pb::PBSpellHitResponse>([](auto& m) { m.mutable_info()->set_hitnum(2); }),
     .open = {"TrainingUI"},
     .calls = {"TrainingUI.ShowTraining(<PBSpellHitInfo>, 1)"}},
    {.name = "Award",
     .receive = Send<pb::PBSpellHitAwardResponse>([](auto& m) { m.mutable_info()->set_playnum(3); }),
     .open = {"TrainingUI"},
     .calls = {"TrainingUI.ShowStart(<PBSpellHitInfo>)"},
     
     .check = kBookShowsThree},
};
INSTANTIATE_TEST_SUITE_P(Rows, TrainingRows, ::testing::ValuesIn(kRows), RowName);

TEST_F(TrainingTest, AHitPlaysItsSoundOnlyWithTheTrainingWindowOpen) {
  pb::PBSpellHitResponse m;
  // The same message is received twice, so the window's state is the only difference between
  // silence and the sound.
  Receive(m);
  EXPECT_TRUE(windows->sounds.empty());
  windows->Set("TrainingUI", RecordingWindows::State::Open);
  Receive(m);
  EXPECT_EQ(windows->sounds, (Strings{"skillDril"}));
}

}  // namespace
}  // namespace handlers::testing
