// The team set-ups: the player's side from the current team and its formation skills, the
// dungeon, tower, minesweeper, gold-coin and fairyland enemies with their waves and scales, the
// set-ups that must be abandoned, and a dungeon fight computed from its set-up to the end.
#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "fight/fight_designer.h"
#include "fight/fight_setup.h"
#include "fight/server_record.h"
#include "proto/Common.pb.h"
#include "fight_harness.h"
#include "fight_setup_fixture.h"

namespace fight {
namespace {

using testing::Position;
using testing::SetupTest;

// Slot -> (position, id, scale) of the occupied slots of a team.
struct Placed {
  int32_t position, id, scale;
  // The generated comparison lets whole maps of Placed be checked with one EXPECT_EQ.
  bool operator==(const Placed&) const = default;
};
// The map's key is the slot within the side, 0 to 5, while position counts across both sides:
// defenders normally stand at slot + 6, so slot 1 has position 7. Empty slots are left out.
std::map<int, Placed> Occupied(const FightTeam& team) {
  std::map<int, Placed> out;
  for (int i = 0; i < 6; ++i) {
    if (const RolePtr& r = team.team[size_t(i)]) out[i] = {r->position, r->roleID, r->scale};
  }
  return out;
}

// The order is kept as the table gives it, and the tests compare it too: heroes appear in the
// order they were placed, not sorted by id.
std::vector<int32_t> Keys(const FightManager::DamageTable& dic) {
  std::vector<int32_t> keys;
  for (const auto& [k, v] : dic) keys.push_back(k);
  return keys;
}

class FightSetupTest : public SetupTest {
 protected:
  // Holds for each enemy set-up that uses it: the enemy formation role stands at 101 as the
  // player's stands at 100, and the counters are back at their start. The ASSERT leaves this
  // helper alone, not the test that called it.
  void ExpectEnemyFormationAndCounters() {
    ASSERT_NE(fm().defenders->formationRole, nullptr);
    EXPECT_EQ(fm().defenders->formationRole->position, 101);
    EXPECT_FALSE(fm().defenders->formationRole->isMine);
    EXPECT_EQ(fm().defenders->formationRole->rage, 40);
    EXPECT_EQ(fm().count, 0);
    EXPECT_EQ(fm().round, 1);
    EXPECT_EQ(fm().turn, 1);
  }
  // Stale state of an earlier fight, which every set-up must replace.
  void LeaveEarlierFight() {
    // The ids 999 and 998 belong to no hero of these tests, so a leftover entry is easy to tell
    // from a real one.
    fm().damDic.insert({999, 5});
    fm().enemyDamDic.insert({998, 5});
    fm().attackerList.push_back(std::make_shared<FightTeam>());
    fm().defenderList.push_back(std::make_shared<FightTeam>());
    fm().count = 7;
    fm().round = 4;
    fm().turn = 2;
  }
};

TEST_F(FightSetupTest, PlayerSideFollowsTheFormation) {
  LeaveEarlierFight();
  // Builds the player's side alone, so the defenders are not looked at in this test.
  fm().SetTeamInfo();
  ASSERT_FALSE(fm().Abandoned());
  const auto& team = *fm().attackers;
  EXPECT_EQ(Occupied(team), (std::map<int, Placed>{{0, {0, 20001, 10000}}, {1, {1, 30001, 10000}},
                                                    {3, {3, 30002, 10000}}}));
  EXPECT_EQ(team.team[0]->jewelAtkID, 3003);
  // The order is the suit's passive, then the pet's two, then the record's own 7001 and 7002; the
  // 0 between those two is dropped.
  EXPECT_EQ(team.team[0]->passiveList, (std::vector<int32_t>{3004, 6004, 6102, 7001, 7002}));
  EXPECT_EQ(Keys(fm().damDic), (std::vector<int32_t>{20001, 30001, 30002}));
  EXPECT_TRUE(fm().enemyDamDic.empty());
  EXPECT_TRUE(fm().attackerList.empty());
  ASSERT_NE(team.formationRole, nullptr);
  EXPECT_EQ(team.formationRole->position, 100);
  EXPECT_TRUE(team.formationRole->isMine);
  EXPECT_EQ(team.formationRole->roleID, 20000);
  EXPECT_EQ(team.formationRole->resID, 800);
  // In this path the formation role has 1 HP and model 800, unlike the one SetRolePVE builds,
  // which has no HP and model 900.
  EXPECT_EQ(team.formationRole->maxHP, 1);
  EXPECT_EQ(team.formationRole->rage, 40);
  // Group 50 at level 3, raised twice by the hero skill list: level index 4. Empty slots stay.
  EXPECT_EQ(team.skillList, (std::vector<int32_t>{0, 5105}));

  // Positions follow the formation, not the list.
  FightManager::ResetForTests();
  // Slot 3 now points at record 2, which is empty, so the three heroes stand in slots 0 to 2.
  SetFormation({3, 0, 1, 2, 4, 5});
  fm().SetTeamInfo();
  EXPECT_EQ(Occupied(*fm().attackers), (std::map<int, Placed>{{0, {0, 30002, 10000}}, {1, {1, 20001, 10000}},
                                                              {2, {2, 30001, 10000}}}));
  EXPECT_EQ(fm().attackers->team[0]->maxHP, 4200);
  EXPECT_EQ(Keys(fm().damDic), (std::vector<int32_t>{30002, 20001, 30001}));
}

TEST_F(FightSetupTest, NegativeHeroIsAPlaceholderInItsSlot) {
  *Team().list->Mutable(4) = Position(-2, {}, {});
  fm().SetTeamInfo();
  ASSERT_FALSE(fm().Abandoned());
  const RolePtr& r = fm().attackers->team[4];
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->position, 4);
  EXPECT_EQ(r->maxHP, 0);
  EXPECT_EQ(r->statusBuffer, nullptr);
  // The placeholder is entered in the damage table under its negative id, after the heroes of the
  // slots before it.
  EXPECT_EQ(Keys(fm().damDic), (std::vector<int32_t>{20001, 30001, 30002, -2}));
}

// Each case takes a complete session for dungeon 10 and breaks one thing in it, so the failure can
// be laid to that one change.
TEST_F(FightSetupTest, SetUpsThatCannotBeBuiltAreAbandoned) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"hero twice", [&] { *Team().list->Mutable(4) = Team().list->Get(1); }},
      {"formation past the list", [&] { SetFormation({0, 9}); }},
      {"no spell record", [&] { game->SpellListInfo.clear(); }},
      {"no formation-skill levels", [&] { game->heroSkillList->Clear(); }},
      {"skill level past the group", [&] { game->SpellListInfo[50]->attrs->Set(0, 5); }},
      {"no current team", [&] { game->CurrentTeamIndex = 9; }},
      {"no dungeon row", [&] { game->CurrentFightDungeonID = 99; }},
      {"no monster group", [&] { game->CurrentFightDungeonID = 11; }},
      {"monster without attributes", [&] { game->CurrentFightDungeonID = 14; }},
      {"no session", [&] { Database::game.reset(); }},
  };
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    FightManager::ResetForTests();
    // The lambdas reach the session through the member when they run, so they spoil this new one
    // and not the one that existed when the table was written.
    game = std::make_shared<data::GameData>();
    game->OnEnter();
    Database::game = game;
    FillTeam();
    // Set before spoil, because some of the cases put in another dungeon id.
    game->CurrentFightDungeonID = 10;
    spoil();
    engine::log::Capture capture;
    EXPECT_FALSE(fm().InitPVE());
    EXPECT_TRUE(fm().Abandoned());
    // One message for one fight, however many later steps notice the fault.
    EXPECT_EQ(capture.Count("Fight abandoned"), 1u);
    if (std::string(name) == "no dungeon row") {
      EXPECT_TRUE(capture.Contains("Database.game.CurrentFightDungeonID == null"));
    }
  }
}

TEST_F(FightSetupTest, DungeonWavesAndScales) {
  LeaveEarlierFight();
  game->CurrentFightDungeonID = 10;
  // Dungeon 10 has two waves with monsters in them. The first becomes the defenders at once and
  // the second waits in defenderList.
  ASSERT_TRUE(fm().InitPVE());
  // One monster at slot 1: of the pairs keyed 2 the last wins.
  EXPECT_EQ(Occupied(*fm().defenders), (std::map<int, Placed>{{1, {7, 40001, 15000}}}));
  // The empty second wave is skipped; the third uses the keys 21-26.
  ASSERT_EQ(fm().defenderList.size(), 1u);
  EXPECT_EQ(Occupied(*fm().defenderList[0]), (std::map<int, Placed>{{0, {6, 40002, 8000}}, {5, {11, 40002, 10000}}}));
  // A waiting wave has no formation role of its own; the one for the enemy side is on the current
  // defenders.
  EXPECT_EQ(fm().defenderList[0]->formationRole, nullptr);
  // The count includes the first wave: one waiting wave plus the current one.
  EXPECT_EQ(game->fightInfo->curFightTurnMax, 2);
  // Monsters get no entry here; the table holds the player's heroes alone, and the stale 999 is
  // gone.
  EXPECT_EQ(Keys(fm().damDic), (std::vector<int32_t>{20001, 30001, 30002}));
  EXPECT_TRUE(fm().attackerList.empty());
  ExpectEnemyFormationAndCounters();
  const RolePtr& monster = fm().defenders->team[1];
  EXPECT_EQ(monster->maxHP, 3000);
  EXPECT_EQ(monster->rage, 30);
  EXPECT_EQ(monster->resID, 700);
  EXPECT_EQ(fm().defenderList[0]->team[0]->resID, 20224);

  // The alternate look reads the dungeon 1000 above: three waves.
  FightManager::ResetForTests();
  // The accessor returns a reference, so this writes the global flag. With it set, dungeon 10 is
  // read from row 1010.
  core::ChangeGameFlag() = true;
  ASSERT_TRUE(fm().InitPVE());
  EXPECT_EQ(Occupied(*fm().defenders), (std::map<int, Placed>{{0, {6, 40002, 10000}}}));
  ASSERT_EQ(fm().defenderList.size(), 2u);
  EXPECT_EQ(Occupied(*fm().defenderList[0]), (std::map<int, Placed>{{0, {6, 40002, 7000}}}));
  EXPECT_EQ(Occupied(*fm().defenderList[1]), (std::map<int, Placed>{{2, {8, 40002, 6000}}}));
  EXPECT_EQ(game->fightInfo->curFightTurnMax, 3);
}

TEST_F(FightSetupTest, NegativeMonsterIdIsAPlaceholder) {
  game->CurrentFightDungeonID = 13;
  ASSERT_TRUE(fm().InitPVE());
  const RolePtr& r = fm().defenders->team[4];
  ASSERT_NE(r, nullptr);
  // Slot 4 of the enemy side is position 6 + 4 = 10, for a placeholder as for a monster.
  EXPECT_EQ(r->position, 10);
  EXPECT_EQ(r->roleID, -5);
  EXPECT_EQ(r->maxHP, 0);
  EXPECT_EQ(r->statusBuffer, nullptr);
}

// The army-group tower's reply is stored as the replay every replay reads: the attackers are the
// player's current team, the defenders the monsters of the record's first wave.
TEST_F(FightSetupTest, ArmyGroupTowerDefendersComeFromTheStoredReplaysFirstWave) {
  auto record = std::make_shared<protobuf::PBRecordInfo>();
  // The two waves differ in their monster, so that finding 40001 below proves the first wave was
  // the one taken.
  for (int32_t id : {40001, 40003}) {
    auto* wave = record->add_turnlist();
    auto* d = wave->add_defender();
    // Full HP and starting HP differ on purpose: maxHP must come from the 900.
    d->set_position(7), d->set_roleid(id), d->set_fullhp(900), d->set_inithp(800);
    wave->add_rounds();
    // A formation skill is recorded with each wave, yet the defenders' skill list is expected to
    // be empty, so this entry must not end up there.
    wave->add_defformation(5105);
  }
  // The record has to be analysed into arenaFightResult first, because InitReplay builds the fight
  // from what is stored there.
  AnalysisFightArena(record, *game->arenaFightResult);
  game->CurrentFightTypeEnum = data::FightType::ARMYGROUPTOWER;
  ASSERT_TRUE(fm().InitReplay(data::FightType::ARMYGROUPTOWER));
  EXPECT_EQ(Occupied(*fm().attackers), (std::map<int, Placed>{{0, {0, 20001, 10000}}, {1, {1, 30001, 10000}},
                                                              {3, {3, 30002, 10000}}}));
  const auto& theirs = fm().defenders->team;
  ASSERT_NE(theirs[0], nullptr);
  EXPECT_EQ(theirs[0]->position, 7);
  ASSERT_NE(theirs[0]->monsterData, nullptr);
  EXPECT_EQ(theirs[0]->monsterData->id, 40001);
  EXPECT_EQ(theirs[0]->maxHP, 900);
  EXPECT_EQ(std::count(theirs.begin(), theirs.end(), nullptr), 5);
  EXPECT_TRUE(fm().defenders->skillList.empty());  // no recorded team skills
  ExpectEnemyFormationAndCounters();
}

// No reset stands between the two calls, so the second InitPVE itself must drop the failure of the
// first.
TEST_F(FightSetupTest, AFreshSetUpClearsAnEarlierAbandonment) {
  game->CurrentFightDungeonID = 99;
  EXPECT_FALSE(fm().InitPVE());
  game->CurrentFightDungeonID = 10;
  EXPECT_TRUE(fm().InitPVE());
  EXPECT_FALSE(fm().Abandoned());
}

TEST_F(FightSetupTest, GoldCoinMonsters) {
  // level picks the gold-dungeon row, little is the number of small monsters earned, and bigId is
  // 0 where the row has no big one.
  struct Case {
    int32_t level, little;
    std::map<int, Placed> placed;
    int32_t bigId;
  };
  const Case cases[] = {
      {3, 0, {{1, {7, 40001, 10000}}}, 40001},
      {3, 3, {{1, {7, 40001, 10000}}, {3, {9, 40002, 10000}}, {4, {10, 40002, 10000}}, {5, {11, 40002, 10000}}}, 40001},
      // No big monster: the small ones keep their places.
      {4, 3, {{3, {9, 40002, 10000}}, {4, {10, 40002, 10000}}, {5, {11, 40002, 10000}}}, 0},
      // The back row holds three.
      {3, 5, {{1, {7, 40001, 10000}}, {3, {9, 40002, 10000}}, {4, {10, 40002, 10000}}, {5, {11, 40002, 10000}}}, 40001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << "/" << c.little);
    FightManager::ResetForTests();
    // Stale teams and counters are left on purpose, so a set-up that forgets to replace them fails
    // in the checks below.
    LeaveEarlierFight();
    game->goldDungeonFightInfo->level = c.level;
    game->goldDungeonFightInfo->littleMonsterCount = c.little;
    ASSERT_TRUE(fm().InitGoldCoin());
    // The big monster stands in slot 1 and the small ones fill slots 3 to 5 in order, so 3 of 5
    // earned ones find a place.
    EXPECT_EQ(Occupied(*fm().defenders), c.placed);
    EXPECT_TRUE(fm().defenderList.empty());
    EXPECT_EQ(game->fightInfo->curFightTurnMax, 1);
    EXPECT_EQ(game->goldDungeonFightInfo->bigMonsterID, c.bigId);
    EXPECT_EQ(game->goldDungeonFightInfo->littleMonsterID, 40002);
    // The end-of-fight count writes into the player's records, not a copy.
    EXPECT_EQ(fm().goldDungeonFightInfo, game->goldDungeonFightInfo);
    EXPECT_EQ(fm().fightInfo, game->fightInfo);
    ExpectEnemyFormationAndCounters();
  }
  // Level 1 cannot be set up, and the failure is reported through the return value.
  game->goldDungeonFightInfo->level = 1;
  EXPECT_FALSE(fm().InitGoldCoin());
}

TEST_F(FightSetupTest, TowerAndMinesweeperGroups) {
  // One group of monsters to set up; firstWave counts the roles in the first wave and waves
  // includes that wave.
  struct Case {
    const char* name;
    std::function<bool()> init;
    size_t firstWave;
    int32_t waves;
  };
  auto tower = [&](int32_t layer) {
    // The layer is captured by value because the returned function runs after this call has ended.
    return [this, layer] {
      game->towerFightInfo->layer = layer;
      return fm().InitTowerInfo();
    };
  };
  auto mine = [&](bool boss, int32_t tier) {
    // Both arguments are copied into the function for the same reason. The session is written when
    // it runs, after the manager has been reset.
    return [this, boss, tier] {
      game->min->mid = 4;
      game->min->tier = tier;
      game->vanityInfo->isBoss = boss;
      return fm().InitVanityInfo();
    };
  };
  const Case cases[] = {
      {"tower layer 7 (group 1)", tower(7), 1, 2},
      // Boss floor 3 takes entry 2 of the boss list: group 1.
      {"boss floor 3", mine(true, 3), 1, 2},
      {"floor 2 (group 3)", mine(false, 2), 1, 3},
      {"floor 1 (group 2)", mine(false, 1), 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FightManager::ResetForTests();
    LeaveEarlierFight();
    ASSERT_TRUE(c.init());
    EXPECT_EQ(Occupied(*fm().defenders).size(), c.firstWave);
    EXPECT_EQ(int32_t(fm().defenderList.size()) + 1, c.waves);
    EXPECT_EQ(game->fightInfo->curFightTurnMax, c.waves);
    ExpectEnemyFormationAndCounters();
  }
  // Floors count from 1 and entries from 0, so floor 3 reads entry 2. Floor 0 would read the entry
  // before the first and must be refused, just as floor 4 is past the last.
  const std::pair<const char*, std::function<bool()>> failures[] = {
      {"no tower row", tower(1)},       {"tower group missing", tower(8)}, {"floor past the list", mine(false, 4)},
      {"floor 0", mine(true, 0)},
  };
  for (const auto& [name, init] : failures) {
    SCOPED_TRACE(name);
    FightManager::ResetForTests();
    EXPECT_FALSE(init());
    EXPECT_TRUE(fm().Abandoned());
  }
}

// Builds an opponent's record with the indexes a team record uses: attrs[2] adds 4 rage, attrs[3]
// is the attack and exattrs[1] the HP. pos is a place on the opponent's own side, counted from 0.
protobuf::PBFightRole Opponent(int32_t hid, int32_t pos, int32_t level) {
  protobuf::PBFightRole r;
  r.set_hid(hid);
  r.set_pos(pos);
  for (int32_t v : {0, 0, 4, 300}) r.add_attrs(v);
  for (int64_t v : {0, 5000}) r.add_exattrs(v);
  r.set_noratk(1001);
  r.set_skillatk(1101);
  r.set_jewelatk(3001);
  r.set_level(level);
  return r;
}

// Adds an opponent with two heroes to the session. The base SetUp must run first, since it creates
// the session written to here.
class FairylandSetupTest : public FightSetupTest {
 protected:
  void SetUp() override {
    FightSetupTest::SetUp();
    oppo = std::make_shared<data::FairylandOppoInfo>();
    // The index in this list is the team slot and 0 means empty, so slot 0 stays free and the
    // heroes take slots 1 and 2.
    oppo->heros = {0, 30001, 20001};
    *oppo->roleList->Add() = Opponent(30001, 4, 10);
    *oppo->roleList->Add() = Opponent(20001, 1, 5);
    *oppo->roleList->Add() = Opponent(20001, 1, 9);
    for (int32_t s : {5101, 0}) oppo->spells->Add(s);
    game->fairylandInfo->fightEnemyIndex = 1;
    game->fairylandInfo->oppo[1] = oppo;
    game->CurrentFightTypeEnum = data::FightType::FAIRYLAND;
    game->guwuCounts->guwucount = 2;
  }
  std::shared_ptr<data::FairylandOppoInfo> oppo;
};

TEST_F(FairylandSetupTest, OpponentHeroesStandWhereTheirRecordsSay) {
  LeaveEarlierFight();
  ASSERT_TRUE(fm().InitFairyLand());
  EXPECT_TRUE(fm().isPk);
  // The slot comes from the list of heroes but the position from the record: pos 4 gives 6 + 4 =
  // 10 and pos 1 gives 7. Here slot and position do not agree as they do for monsters.
  EXPECT_EQ(Occupied(*fm().defenders), (std::map<int, Placed>{{1, {10, 30001, 10000}}, {2, {7, 20001, 10000}}}));
  // The later record of a hero holds.
  EXPECT_EQ(fm().defenders->team[2]->level, 9);
  EXPECT_EQ(fm().defenders->team[1]->jewelAtkID, 3001);
  // The hero's own starting rage of 10 plus 4 from the record.
  EXPECT_EQ(fm().defenders->team[1]->rage, 14);
  EXPECT_EQ(Keys(fm().enemyDamDic), (std::vector<int32_t>{30001, 20001}));
  // The opponent's formation skills are taken over as they are, the empty entry included.
  EXPECT_EQ(fm().defenders->skillList, (std::vector<int32_t>{5101, 0}));
  EXPECT_TRUE(fm().defenderList.empty());
  EXPECT_EQ(game->fightInfo->curFightTurnMax, 1);
  ExpectEnemyFormationAndCounters();
  // The player's heroes are inspired: two purchases of 10% each.
  EXPECT_EQ(fm().attackers->team[0]->maxHP, 7200);
  EXPECT_EQ(fm().attackers->team[0]->GetValue(FightValue::ATTACK), 420);
  EXPECT_EQ(fm().attackers->skillList, (std::vector<int32_t>{0, 5105}));
}

// The fairyland fight is the one against another player's team: a fight set up after it deals
// damage by the ordinary rule again.
TEST_F(FairylandSetupTest, LaterFightsDropThePlayerAgainstPlayerRule) {
  // Inputs for the set-ups below; each must succeed for its effect on isPk to be seen.
  game->CurrentFightDungeonID = 10;
  game->goldDungeonFightInfo->level = 3;
  game->towerFightInfo->layer = 7;
  game->min->mid = 4;
  game->min->tier = 1;
  const std::pair<const char*, std::function<bool()>> setUps[] = {
      {"dungeon", [&] { return fm().InitPVE(); }},
      {"gold coin", [&] { return fm().InitGoldCoin(); }},
      {"tower", [&] { return fm().InitTowerInfo(); }},
      {"minesweeper", [&] { return fm().InitVanityInfo(); }},
      {"designer's test fight", [&] { return fm().Initialize(DesignerTeams{}); }},
  };
  for (const auto& [name, init] : setUps) {
    SCOPED_TRACE(name);
    // Repeated for each case, because the flag has to be true just before the set-up that must
    // clear it.
    ASSERT_TRUE(fm().InitFairyLand());
    ASSERT_TRUE(fm().isPk);
    ASSERT_TRUE(init());
    EXPECT_FALSE(fm().isPk);
  }
}

TEST_F(FairylandSetupTest, HeroWithoutRecordIsSkippedButCounted) {
  // The hero lands at index 3 with no record in roleList. Its slot stays empty, but the damage
  // table still gets its id.
  oppo->heros.push_back(30002);
  engine::log::Capture capture;
  ASSERT_TRUE(fm().InitFairyLand());
  EXPECT_TRUE(capture.Contains("查找英雄信息错误！ id:30002"));
  EXPECT_EQ(fm().defenders->team[3], nullptr);
  EXPECT_EQ(Keys(fm().enemyDamDic), (std::vector<int32_t>{30001, 20001, 30002}));
}

TEST_F(FairylandSetupTest, MissingOpponentOrRepeatedHeroAbandons) {
  // Hero 30001 is listed a second time, which abandons the fight just as a repeated hero on the
  // player's side does.
  oppo->heros.push_back(30001);
  EXPECT_FALSE(fm().InitFairyLand());
  // No opponent is stored under 2. The repeated hero is still in the list of opponent 1, so this
  // second failure comes from the missing entry.
  game->fairylandInfo->fightEnemyIndex = 2;
  EXPECT_FALSE(fm().InitFairyLand());
  EXPECT_TRUE(fm().Abandoned());
}

TEST_F(FightSetupTest, DungeonFightRunsFromItsSetUpToTheEnd) {
  game->CurrentFightDungeonID = 12;
  auto run = [&](uint64_t seed) {
    FightManager::ResetForTests();
    EXPECT_TRUE(fm().InitPVE());
    EXPECT_EQ(game->fightInfo->curFightTurnMax, 2);
    // Seeded after the set-up, so the fight starts from the same random state whatever happened
    // before it.
    fm().random.SetSeed(seed);
    return testing::RunFight();
  };
  for (uint64_t seed : {1u, 77u, 123456u}) {
    SCOPED_TRACE(seed);
    const testing::FightRun first = run(seed);
    // An ASSERT, because the checks below would mean nothing for a fight that was cut off.
    ASSERT_NE(first.result, FightResult::NONE) << "the fight did not end";
    EXPECT_LE(first.turns.size(), 2u);
    // A win beats both waves; a loss leaves no hero standing or runs past the round limit.
    if (first.result == FightResult::WIN) {
      EXPECT_EQ(first.turns.size(), 2u);
      // After a win the defenders are the last wave, so each of them must be down; empty slots are
      // skipped.
      for (const RolePtr& r : fm().defenders->team) {
        if (r) {
          EXPECT_LE(r->curHP, 0);
        }
      }
    } else {
      bool standing = false;
      for (const RolePtr& r : fm().attackers->team) standing = standing || (r && r->curHP > 0);
      // A hero may still stand after a loss if the fight went beyond round 30.
      EXPECT_TRUE(!standing || fm().round > 30);
    }
    for (const auto& side : {fm().attackers, fm().defenders}) {
      for (const RolePtr& r : side->team) {
        if (!r) continue;
        EXPECT_GE(r->curHP, 0);
        EXPECT_LE(r->curHP, r->maxHP);
        EXPECT_GE(r->rage, 0);
        EXPECT_LE(r->rage, r->maxRage);
      }
    }
    // The same set-up and seed give the same stream.
    EXPECT_EQ(run(seed).dump, first.dump);
  }
}

TEST_F(FightSetupTest, EmptyTeamLosesWithoutHanging) {
  // These three records have hero id 0, so the set-up succeeds with nobody on the player's side.
  SetFormation({2, 4, 5});
  game->CurrentFightDungeonID = 12;
  ASSERT_TRUE(fm().InitPVE());
  EXPECT_TRUE(Occupied(*fm().attackers).empty());
  EXPECT_TRUE(fm().damDic.empty());
  const testing::FightRun run = testing::RunFight(200);
  EXPECT_EQ(run.result, FightResult::FAIL);
}

// A set-up fault abandons the fight being set up, not the single instance, and a role's set-up
// step that fails inside a set-up leaves it at once.
TEST_F(FightSetupTest, SetUpFaultsAbandonTheirOwnFight) {
  FightManager own;
  engine::log::Capture capture;
  // Fail marks the given manager and returns false.
  EXPECT_FALSE(setup::Fail(own, "test fault"));
  EXPECT_TRUE(own.Abandoned());
  EXPECT_FALSE(fm().Abandoned());

  // Both managers read the same global session, so taking it away has to be charged to the one
  // that is setting up.
  Database::game.reset();
  EXPECT_FALSE(own.InitPVE());
  EXPECT_TRUE(own.Abandoned());
  EXPECT_FALSE(fm().Abandoned());
  // The missing session is reported once: the set-up stopped at the first step that needed it.
  EXPECT_EQ(capture.Count("no player data"), 1u);
}

}  // namespace
}  // namespace fight
