// Recorded fights: the engine's real rounds, the same for the same seed, and replayable by the
// client's replay set-up round for round to its end.
#include "recorded_fight.h"

#include <gtest/gtest.h>

#include "data/database.h"
#include "data/game_data.h"
#include "fight/fight_manager.h"
#include "fight/server_record.h"
#include "package_tables.h"

namespace devserver {
namespace {

const std::string kPackage = std::string(RPG_SOURCE_DIR) + "/samples/package";

class RecordedFightTest : public ::testing::Test {
 protected:
  // Loads the tables before each test, since a fight's sides are set up from them.
  void SetUp() override { LoadFightTables(kPackage); }
};

TEST_F(RecordedFightTest, TheEngineFightIsRecordedAndReplaysToItsEnd) {
  bool won = false;
  const auto record = RecordedFight(DemoAttacker(7, "A"), DemoDefender(8, "B"), 1234, &won);
  ASSERT_EQ(record.turnlist_size(), 1);
  const auto& wave = record.turnlist(0);
  EXPECT_EQ(wave.attacker_size(), 3);
  EXPECT_EQ(wave.defender_size(), 3);
  // Defenders stand at 6 and up in the wave, although a side's own slot 6 is already refused in
  // the test below.
  for (const auto& r : wave.defender()) EXPECT_GE(r.position(), 6);
  for (const auto& r : wave.attacker()) EXPECT_GT(r.fullhp(), 0);
  ASSERT_GT(wave.rounds_size(), 0);
  ASSERT_EQ(record.myteam_size(), 1);
  EXPECT_EQ(record.myteam(0).pid(), 7);
  EXPECT_EQ(record.myteam(0).member_size(), 3);
  EXPECT_EQ(record.enemyteam(0).name(), "B");
  EXPECT_EQ(record.dam_size(), 2);

  // Starts as the opposite of the first outcome, so the comparison holds only if the second call
  // writes its result.
  bool again = !won;
  EXPECT_EQ(RecordedFight(DemoAttacker(7, "A"), DemoDefender(8, "B"), 1234, &again).SerializeAsString(),
            record.SerializeAsString());
  EXPECT_EQ(again, won);

  // The client's replay of it hands out every recorded round, then none.
  Database::game = std::make_shared<data::GameData>();
  // The game data must be in place first, because the analysed record goes into its
  // arenaFightResult before InitReplay runs.
  auto shared = std::make_shared<protobuf::PBRecordInfo>(record);
  fight::AnalysisFightArena(shared, *Database::game->arenaFightResult);
  fight::FightManager fm;
  ASSERT_TRUE(fm.InitReplay(data::FightType::PVP));
  // The loop ends at the arena's end or at the first missing round, so a replay that stops early
  // leaves this count below the recorded rounds.
  int handed = 0;
  while (!fm.CheckArenaEnd(data::FightType::PVP) && fm.GetNewRecordRound(data::FightType::PVP)) ++handed;
  EXPECT_EQ(handed, wave.rounds_size());
  Database::game.reset();
}

TEST_F(RecordedFightTest, ASideTheTablesCannotSetUpGivesNoWave) {
  struct Case {
    const char* name;
    RecordedSide defender;
  } cases[] = {
      {"no heroes", RecordedSide{8, "B", 1, {}, {}}},
      {"unknown hero", RecordedSide{8, "B", 1, {{0, 20002}, {1, 29999}}, {}}},
      {"slot past the team", RecordedSide{8, "B", 1, {{6, 20002}}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts true, so the check below proves that a refused fight still writes false.
    bool won = true;
    // One bad entry is enough: 29999 beside 20002 drops the whole wave instead of leaving a
    // smaller team.
    EXPECT_EQ(RecordedFight(DemoAttacker(7, "A"), c.defender, 5, &won).turnlist_size(), 0);
    EXPECT_FALSE(won);
  }
}

}  // namespace
}  // namespace devserver
