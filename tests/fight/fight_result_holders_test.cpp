// The holders in which fight results wait for their windows: their starting values, the replay
// holder across successive replays, and the scripts' view of them.
#include <gtest/gtest.h>

#include "data/database.h"
#include "fight_fixture.h"
#include "data/game_data.h"
#include "data/script_bindings.h"
#include "testing/store_recorders.h"
#include "fight/server_record.h"
#include "proto/Common.pb.h"
#include "script/error.h"
#include "script/state.h"

namespace fight {
namespace {

using data::FightType;

TEST(FightResultHolders, StartValues) {
  data::GameData g;
  // Both holders start at 3, which differs from the 0 that the other results below start with, so
  // zero-initialising them would fail here.
  EXPECT_EQ(g.xianluFightResule->win, 3);
  EXPECT_EQ(g.killstarFightResult->win, 3);
  // This compares the handles, not the contents: both hold 3, so equal values could not show
  // whether the two names share one object.
  EXPECT_NE(g.xianluFightResule, g.killstarFightResult) << "two holders, not one";
  EXPECT_EQ(std::tuple(g.xianluFightResule->teamType, g.xianluFightResule->teamFight), std::tuple(0, 0));
  EXPECT_EQ(g.goldDungeonFightInfo->level, 1);
  EXPECT_EQ(std::tuple(g.goldDungeonFightInfo->littleMonsterID, g.goldDungeonFightInfo->bigMonsterID,
                       g.goldDungeonFightInfo->defeatlittleMonsterCount, g.goldDungeonFightInfo->defeatBigMonster,
                       g.goldDungeonFightInfo->littleMonsterCount),
            std::tuple(0, 0, 0, false, 0));
  EXPECT_EQ(g.towerFightInfo->layer, 0);
  EXPECT_TRUE(g.pvpFightResultDic.empty());
  EXPECT_EQ(std::tuple(g.pvpFightResult->type, g.pvpFightResult->record, g.pvpFightResult->rank, g.pvpFightResult->win),
            std::tuple(0, 0, 0, 0));
  EXPECT_EQ(std::tuple(g.oreFightResult->OreArea, g.oreFightResult->OreID, g.oreFightResult->enemyGroupID), std::tuple(0, 0, 0));
  EXPECT_EQ(std::tuple(g.fairpvpFightResule->pid, g.fumoFightResult->win, g.armyTowerFightResult->win), std::tuple(0, 0, 0));
  // One holder serves the replays of several fight types, so it carries the ore fields and the
  // fair PvP pid beside record, rank and win, and all of them have to start at zero.
  const auto& a = *g.arenaFightResult;
  EXPECT_EQ(std::tuple(a.record, a.rank, a.win, a.OreArea, a.OreID, a.enemyGroupID, a.pid), std::tuple(0, 0, 0, 0, 0, 0, 0));
  // The two teams and the damage list are held through pointers and must exist, though empty, from
  // the start. ASSERT stops the test before the next line would dereference a null one.
  ASSERT_TRUE(a.myTeam && a.enemyTeam && a.dam);
  EXPECT_TRUE(a.myTeam->empty() && a.enemyTeam->empty() && a.dam->empty() && a.rewards.empty() && a.recordTurnList.empty());
  EXPECT_FALSE(FightData().turns) << "the engine's whole-fight record starts without a list";
}

// Builds a record with one turn per wave, each with a single defender at position 6. Role ids
// count up from 300 and the enemy's pid is one above the given pid, so Record(555, 2) has
// defenders 300 and 301, my team 555, enemy team 556 and damage entry 555. The distinct numbers
// show which list a holder was filled from.
std::shared_ptr<protobuf::PBRecordInfo> Record(int32_t pid, int32_t waves) {
  auto info = std::make_shared<protobuf::PBRecordInfo>();
  for (int32_t w = 0; w < waves; ++w) {
    auto* d = info->add_turnlist()->add_defender();
    d->set_position(6);
    d->set_roleid(300 + w);
  }
  info->add_myteam()->set_pid(pid);
  info->add_enemyteam()->set_pid(pid + 1);
  info->add_dam()->set_pid(pid);
  return info;
}

google::protobuf::RepeatedPtrField<protobuf::IntIntEntry> Rewards(int32_t item, int32_t count) {
  google::protobuf::RepeatedPtrField<protobuf::IntIntEntry> out;
  auto* e = out.Add();
  e->set_key(item);
  e->set_value(count);
  return out;
}

TEST(FightResultHolders, ReplayHolderAcrossReplays) {
  data::GameData g;
  auto& holder = *g.arenaFightResult;
  // An ore fight whose parameters name no monster group: another player's team defends.
  const std::vector<int32_t> ore = {3, 4};
  // For an ore fight, 12 and 34 land in record and rank, and the parameters fill OreArea and OreID
  // in order; with no third entry, enemyGroupID stays 0. Saving comes before the rewards and the
  // decoding because a save can empty both lists, as the world-boss step shows.
  g.SaveAreanFightResult(int32_t(FightType::ORE), 1, 12, 34, &ore);
  g.SaveAreaFightRewards(Rewards(501, 10));
  AnalysisFightArena(Record(555, 2), holder);
  EXPECT_EQ(std::tuple(holder.record, holder.rank, holder.win), std::tuple(12, 34, 1));
  EXPECT_EQ(std::tuple(holder.OreArea, holder.OreID, holder.enemyGroupID), std::tuple(3, 4, 0));
  EXPECT_EQ(holder.recordTurnList.size(), 2u);
  ASSERT_EQ(holder.rewards.size(), 1u);

  // A world-boss replay next: the last result is cleared, the ore fields and teams are not.
  g.SaveAreanFightResult(int32_t(FightType::WORLDBOSS), 1);
  EXPECT_EQ(std::tuple(holder.record, holder.rank, holder.pid), std::tuple(0, 0, 0));
  EXPECT_TRUE(holder.rewards.empty());
  EXPECT_TRUE(holder.recordTurnList.empty());
  EXPECT_EQ(std::tuple(holder.OreArea, holder.OreID), std::tuple(3, 4));
  ASSERT_EQ(holder.myTeam->size(), 1);
  EXPECT_EQ(holder.myTeam->Get(0).pid(), 555);
  // The save also moves the fight window's type to the world boss's 5, which the fair PvP step at
  // the end relies on.
  EXPECT_EQ(g.fightInfo->fightTypeIndex, 5);

  // Decoding the next record replaces waves, both teams and the damage list only; the lists
  // are the message's own and outlive the caller's handle on it.
  {
    auto next = Record(777, 1);
    AnalysisFightArena(next, holder);
  }
  // One wave, not three: decoding replaces the list instead of appending to the two waves of an
  // earlier record.
  EXPECT_EQ(holder.recordTurnList.size(), 1u);
  EXPECT_EQ(holder.recordTurnList[0]->defender[0].roleId, 300);
  EXPECT_EQ(holder.myTeam->Get(0).pid(), 777);
  EXPECT_EQ(holder.enemyTeam->Get(0).pid(), 778);
  EXPECT_EQ(holder.dam->Get(0).pid(), 777);
  // The 1 comes from the world-boss save; decoding a record leaves the outcome alone.
  EXPECT_EQ(holder.win, 1);

  // A fair PvP replay keeps the fight window's type.
  g.SaveAreanFightResult(int32_t(FightType::FAIRPVP), 0, 4242);
  // For this type the third argument is stored as pid, whereas the ore fight's 12 in the same
  // place went to record.
  EXPECT_EQ(holder.pid, 4242);
  EXPECT_EQ(g.CurrentFightType, 9);
  EXPECT_EQ(g.fightInfo->fightTypeIndex, 5);
}

TEST(FightResultHolders, ScriptsReadTheHolders) {
  // Database::game and the store ports are global, so they are reset before and after the test to
  // keep state from leaking between tests.
  Database::game.reset();
  testing_support::ResetStorePorts();
  Database::OnEnterGame();
  auto game = Database::game;
  ASSERT_TRUE(game);
  game->SaveAreanFightResult(int32_t(FightType::PVP), 1, 8, 2, nullptr);
  game->SaveAreaFightRewards(Rewards(502, 30));
  AnalysisFightArena(Record(555, 1), *game->arenaFightResult);
  game->pvpFightResultDic[4] = std::make_shared<data::PvpFightResult>();
  game->pvpFightResultDic[4]->rank = 17;
  game->towerFightInfo->layer = 12;
  // Only types 1 and 5 get a row. The script's type 7 therefore finds none and yields 0, while
  // type 22 yields 1 without needing one.
  testing::LoadTableRows<DataTables::ConfigPlay>({"id=1 maxBout=30", "id=5 maxBout=12"});

  data::RegisterScriptClasses();
  {
    // The state lives in its own scope, so it is gone before the checks below and before the game
    // is reset.
    script::State state;
    state.BindClasses();
    try {
      // Two indexing styles meet here: rewards reads as a Lua table, counted with # and starting
      // at 1, while the teams and recordTurnList use Count and start at 0. GetRoundMax also writes
      // to its object: type 0 is stored back as 1, and row 1 then gives 30.
      state.DoString(R"(
        local g = Database.game
        assert(g.xianluFightResule.win == 3 and g.killstarFightResult.win == 3)
        assert(g.goldDungeonFightInfo.level == 1 and g.goldDungeonFightInfo.defeatBigMonster == false)
        assert(g.towerFightInfo.layer == 12)
        assert(g.pvpFightResultDic[4].rank == 17)
        local a = g.arenaFightResult
        assert(a.win == 1 and a.record == 8 and a.rank == 2)
        assert(#a.rewards == 1 and a.rewards[1].key == 502 and a.rewards[1].value == 30)
        assert(a.myTeam.Count == 1 and a.myTeam[0].pid == 555 and a.enemyTeam[0].pid == 556)
        assert(a.recordTurnList.Count == 1 and a.recordTurnList[0] ~= nil)
        g.goldDungeonFightInfo.littleMonsterCount = 6
        -- The round limit: an unset type counts as 1, the prologue shows one round, no row gives 0.
        local f = g.fightInfo
        f.fightTypeIndex = 0
        assert(Database.GetFightRoundMax() == 30 and f.fightTypeIndex == 1)
        f.fightTypeIndex = 22
        assert(f:GetRoundMax() == 1)
        f.fightTypeIndex = 5
        assert(f:GetRoundMax() == 12)
        f.fightTypeIndex = 7
        assert(f:GetRoundMax() == 0)
        a:InitInfo()
      )");
    } catch (const script::ScriptError& e) {
      // Catching the error turns a failed script assert into a test failure and lets the resets at
      // the end still run.
      ADD_FAILURE() << e.what();
    }
  }
  // The script's write of 6 reaches the C++ object, so scripts work on the holder itself and not
  // on a copy.
  EXPECT_EQ(game->goldDungeonFightInfo->littleMonsterCount, 6);
  // The script's closing InitInfo call took win from 1 back to 0 and emptied the rewards.
  EXPECT_EQ(game->arenaFightResult->win, 0);
  EXPECT_TRUE(game->arenaFightResult->rewards.empty());
  Database::game.reset();
  testing_support::ResetStorePorts();
}

}  // namespace
}  // namespace fight
