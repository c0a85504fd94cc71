// Band lookups, arena replay facts, the jewel bag capacity, reward lists and the damage ranking,
// from a real Lua state.
#include <gtest/gtest.h>

#include "records/record.h"
#include "query_fixture.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;

// Checks queries that turn tables and fight results into plain answers: which band a level or rank
// falls in, who strikes first, how heroes rank by damage. Each test fills rows or the arena result
// in C++, calls the query from Lua and compares the joined text. The expected values sit on the
// edges: the last level of a band, equal powers, tied damage and numbers beyond 32 bits.
class RewardsRankingTest : public testing::QueryTest {
 protected:
  data::pb::PBRecordTeamInfo* Team(data::MsgList<data::pb::PBRecordTeamInfo>& team, int32_t pid, int32_t level,
                                   int64_t power, std::vector<std::pair<int32_t, int32_t>> members = {}) {
    auto* t = team->Add();
    t->set_pid(pid);
    t->set_level(level);
    t->set_power(power);
    for (auto [hid, lvl] : members) {
      auto* m = t->add_member();
      m->set_hid(hid);
      m->set_level(lvl);
    }
    return t;
  }
};

TEST_F(RewardsRankingTest, BandsAndRewardLists) {
  Load<ConfigGodLevelGroup>({Make<ConfigGodLevelGroup>([](auto& r) { r.id = 1; r.dLimit = 1; r.uLimit = 30; }),
                             Make<ConfigGodLevelGroup>([](auto& r) { r.id = 2; r.dLimit = 31; r.uLimit = 60; })});
  Load<ConfigGodRankReward>({Make<ConfigGodRankReward>([](auto& r) { r.id = 1; r.pool = 2; r.dLimit = 1; r.uLimit = 3; r.reward = {{1002, 50}}; })});
  // Both limits belong to the band: 30 is still in group 1, 31 is in group 2, and 61, past the
  // last row, gives 0.
  EXPECT_EQ(Eval("r = Database.GetGodFightLevelGroup(30) .. Database.GetGodFightLevelGroup(31) .. "
                 "Database.GetGodFightLevelGroup(61)"),
            "120");
  // Level 40 falls in group 2, which selects the reward row with pool 2; rank 3 is that row's
  // upper limit.
  EXPECT_EQ(Eval("r = Database.GetGodFightPaiweiReward(40, 3)[1].value"), "50");
  // Rank 4 is one past the row, and level 10 leads to group 1, for which no reward row exists.
  EXPECT_EQ(Eval("r = tostring(Database.GetGodFightPaiweiReward(40, 4)) .. tostring(Database.GetGodFightPaiweiReward(10, 1))"),
            "nilnil");
  Load<ConfigXianluReward>({Make<ConfigXianluReward>([](auto& r) { r.id = 1; r.min = 1; r.max = 10; }),
                            Make<ConfigXianluReward>([](auto& r) { r.id = 2; r.min = 11; r.max = 20; })});
  player().level = 15;
  EXPECT_EQ(Eval("r = Database.GetConfigXianluReward().id"), "2");
  player().level = 99;  // no band: the row whose id is the row count
  EXPECT_EQ(Eval("r = Database.GetConfigXianluReward().id"), "2");
  // The list is read as pairs: 5 is not added to 200, a lone 7 has no value and gives 0, and the
  // trailing 3 is dropped, leaving 2.
  EXPECT_EQ(Eval("r = Database.GetRewards({10003, 5, 1002, 200}) .. '/' .. Database.GetRewards({7}) .. '/' .. "
                 "Database.GetRewards({1, 2, 3})"),
            "200/0/2");
  bag().jewelmax = 1;
  EXPECT_EQ(Eval("r = Database.IsJewPackFull()"), "false");
  bag().allJewelinfodic[1] = std::make_shared<data::Jewelinfo>();
  // Holding as many jewels as jewelmax already counts as full.
  EXPECT_EQ(Eval("r = Database.IsJewPackFull()"), "true");
}

TEST_F(RewardsRankingTest, ArenaFirstHandAndDamageRanking) {
  auto& result = *game().arenaFightResult;
  auto turn = std::make_shared<fight::RecordTurn>();
  // Entry 0 is the pid of my side and entry 1 the enemy's, matching the two teams added below.
  turn->pids = {7, 8};
  turn->defFormation = {3, 4};
  result.recordTurnList = {turn};
  Team(result.myTeam, 7, 40, 1000, {{20300, 12}, {20100, 9}});
  Team(result.enemyTeam, 8, 50, 1000);
  EXPECT_EQ(Eval("r = tostring(Database.GetArenaFightFirstHand(0)) .. table.concat(Database.GetArenaFightDefFormation(0), ',')"),
            "true3,4");  // equal powers: my side first
  // Cut to 32 bits this power would be 0 and my side's 1000 would still win, so the answer false
  // shows that the full value is compared.
  result.enemyTeam->Mutable(0)->set_power(int64_t(1) << 40);
  EXPECT_EQ(Eval("r = Database.GetArenaFightFirstHand(0)"), "false");

  EXPECT_EQ(Eval("r = #Database.GetDamRank()"), "0");
  auto dam = [&](int32_t pid, std::vector<std::pair<int32_t, int64_t>> entries) {
    auto* d = result.dam->Add();
    d->set_pid(pid);
    for (auto [hid, value] : entries) {
      auto* e = d->add_dam();
      e->set_key(hid);
      e->set_value(value);
    }
  };
  // The large value would turn negative in 32 bits and sink to the bottom; it has to come first.
  // The two entries of 500 tie, and 20000 comes out ahead of 20100.
  dam(7, {{20000, 500}, {20300, (int64_t(1) << 31) + 5}, {20100, 500}});
  dam(8, {{20400, 900}});
  // Levels come from the team's members where the hero is listed: 12 and 9. 20000 is not listed
  // and shows the team's own level, 40; 20400 is not listed either and shows 0.
  EXPECT_EQ(Eval("local o = {} for _, d in ipairs(Database.GetDamRank()) do o[#o+1] = d.dam.key .. ':' .. d.herolvl end "
                 "r = table.concat(o, ',')"),
            "20300:12,20400:0,20000:40,20100:9");
}

}  // namespace
}  // namespace queries
