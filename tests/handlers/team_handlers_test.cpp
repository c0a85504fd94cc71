// Team handlers: the list fills records by position, the push finds its team by id, the
// formation goes to record 0, and the constellation replies and their red point.
#include <gtest/gtest.h>

#include "handler_fixture.h"
#include "proto/Box.pb.h"
#include "proto/Hero.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

class TeamTest : public HandlerTest {
 protected:
  // The bounds-checked at() throws for an index past the records, so a wrong index fails the test
  // instead of reading outside the list.
  data::TeamInfo& team(size_t i) { return *game().teamListInfo.at(i); }
  // Adds one team per tid in the order given, each with hid 20000 + tid, so a record shows which
  // reply entry filled it: tid 4 gives 20004.
  static pb::PBTeamListResponse TeamList(std::vector<int32_t> tids) {
    pb::PBTeamListResponse reply;
    for (int32_t tid : tids) {
      auto* t = reply.add_teams();
      t->set_tid(tid);
      t->add_list()->set_hid(20000 + tid);
      t->add_formation(0);
    }
    return reply;
  }
};

TEST_F(TeamTest, ListFillsRecordsByPositionAndKeepsTheRest) {
  ASSERT_EQ(game().teamListInfo.size(), 6u);
  // A marker in a record past the three teams of the reply; it has to survive the list.
  team(4).tid = 99;
  // The ids are out of order so that position and id differ: record 0 must take tid 4, the first
  // entry, and record 2 must take tid 2.
  auto reply = TeamList({4, 1, 2});
  auto* spell = reply.add_spells();
  spell->set_id(3);
  spell->add_attrs(2);
  reply.set_reset(5);
  Receive(reply);
  EXPECT_EQ(team(0).tid, 4);
  EXPECT_EQ(team(0).list->Get(0).hid(), 20004);
  EXPECT_EQ(team(2).tid, 2);
  EXPECT_EQ(team(4).tid, 99);
  EXPECT_EQ(game().SpellListInfo.at(3)->Level(), 2);
  EXPECT_EQ(game().spellreset, 5);

  Receive(TeamList({1, 2, 3, 4, 5, 6, 7, 8}));  // more teams than records: the first six
  EXPECT_EQ(team(5).tid, 6);
  EXPECT_EQ(game().SpellListInfo.count(3), 1u);  // not named again: kept
}

TEST_F(TeamTest, PushChangesTheTeamOfItsIdOnly) {
  Receive(TeamList({1, 2, 3}));
  pb::PBRefreshTeamList push;
  // After the list {1, 2, 3} id 3 sits in record 2, so that record changes. The push carries no
  // formation, which leaves the one entry from TeamList in place.
  push.set_tid(3);
  push.add_list()->set_hid(20077);
  push.add_spells(8);
  Receive(push);
  EXPECT_EQ(team(2).list->Get(0).hid(), 20077);
  EXPECT_EQ(team(2).spells->Get(0), 8);
  EXPECT_EQ(team(2).formation->size(), 1);  // kept
  EXPECT_EQ(team(1).list->Get(0).hid(), 20002);
  // None of the three listed teams has id 42. The push is reused with hid 1, a value no record
  // holds, so finding it anywhere would reveal a stray write.
  push.set_tid(42);
  push.mutable_list(0)->set_hid(1);
  Receive(push);
  for (size_t i = 0; i < 3; ++i) EXPECT_NE(team(i).list->Get(0).hid(), 1) << i;
}

TEST_F(TeamTest, FormationGoesToRecordZeroWhicheverTeamIsCurrent) {
  // Record 3 is made current so that the two checks below can tell it from record 0.
  game().CurrentTeamIndex = 3;
  pb::PBFormationResponse reply;
  for (int i : {2, 0, 1}) reply.add_formation(i);
  Receive(reply);
  EXPECT_EQ(team(0).formation->size(), 3);
  EXPECT_EQ(team(3).formation->size(), 0);
}

TEST_F(TeamTest, RepliesToTheTeamWindowsAndTheCity) {
  windows->Set("SelectTeamheroUI", State::Open);
  windows->Set("TeamInfoUI", State::Open);
  pb::PBHeroTeamingResponse teaming;
  teaming.set_hid(20003);
  Receive(teaming);
  pb::PBTeamIntensifyResponse intensify;
  intensify.set_index(2);
  Receive(intensify);
  EXPECT_EQ(windows->calls,
            (Strings{"SelectTeamheroUI.ReceiveHeroTeamingResponse(20003)", "TeamInfoUI.ReceivePBTeamIntensify()"}));
  EXPECT_EQ(events, Strings{"CreateHero"});
  // Without a city the window still gets its call, but no second CreateHero is raised.
  scenes->cityExists = false;
  Receive(teaming);
  EXPECT_EQ(events, Strings{"CreateHero"});
  teaming.set_result("英雄已上阵");
  Receive(teaming);
  EXPECT_EQ(windows->notes, Strings{"英雄已上阵"});
  // Two calls from the first pair of replies and one from the reply without a city; the failed
  // reply adds only its note.
  EXPECT_EQ(windows->calls.size(), 3u);
}

TEST_F(TeamTest, ConstellationHomeSetsTheRedPointAndTheStepLeavesIt) {
  game().RedStateDic[3] = true;
  pb::PBConstellationHomeResponse home;
  home.mutable_info()->set_level(3);
  Receive(home);  // the window is closed: the red point is still written (no stage row: nothing to do)
  EXPECT_FALSE(game().RedStateDic[3]);
  EXPECT_EQ(game().constellation->level(), 3);
  EXPECT_TRUE(windows->calls.empty());

  // The home reply cleared the flag, so it is set again to show that the step does not touch it.
  game().RedStateDic[3] = true;
  // A hidden window still receives the refresh, unlike the closed one above.
  windows->Set("ConstellationUI", State::Hidden);
  pb::PBConstellationUpResponse step;
  step.mutable_info()->set_level(4);
  Receive(step);
  EXPECT_TRUE(game().RedStateDic[3]);
  EXPECT_EQ(game().constellation->level(), 4);
  EXPECT_EQ(windows->calls, Strings{"ConstellationUI.Refreshinfo(4)"});
  EXPECT_EQ(windows->sounds, Strings{"constellation"});
  // The list covers the whole test, so the home reply and the step raise one event between them.
  EXPECT_EQ(events, Strings{"CreateHero"});

  step.set_result("星魂不足");
  Receive(step);
  EXPECT_EQ(windows->sounds.size(), 1u);
  EXPECT_EQ(windows->notes, Strings{"星魂不足"});
}

}  // namespace
}  // namespace handlers::testing
