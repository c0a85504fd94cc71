#include "fight/fight_manager.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "fight_fixture.h"
#include "fight_harness.h"

namespace fight {
namespace {

using testing::DataPath;
using testing::FightTest;
using testing::LoadTableRows;
using testing::MakeRole;
using namespace DataTables;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

RolePtr Fighter(int32_t pos, bool mine, int64_t hp, int32_t attack, int32_t defence) {
  auto r = MakeRole(pos, mine, hp, 100);
  r->SetValue(FightValue::ATTACK, attack);
  r->SetValue(FightValue::PHYSIC_DEFENCE, defence);
  r->norAtkID = 100;
  r->skillAtkID = mine ? 101 : 0;
  return r;
}

void PlaceFormationRoles(FightManager& fm, std::vector<int32_t> skills) {
  fm.attackers->formationRole = MakeRole(100, true, 1, 1000);
  fm.defenders->formationRole = MakeRole(101, false, 1, 1000);
  fm.attackers->skillList = std::move(skills);
}

// Derived by hand from the rules, step by step: see two_heroes_one_monster.expected. With all
// chances at 10000 and no hit, critical or block tests, each step's events follow from the
// turn order (attackers first, a formation step after every pair from the second action on,
// empty steps for the exhausted side), the damage formula (attack * 10000 / 10000 - defence,
// times the fixed skill rate) and the team-energy grants (5 per attack, 20/10 to the dealer's
// side, 40/30 to the struck side, the latter numbers for the rage skill). Each round has four
// steps with events, then the defenders' empty action (cursor to 8), a formation step, the
// attackers' empty action, and the round end at the first step that finds both cursors past
// slot 5: eight steps in round 1, nine from round 2 on (a formation step opens the round).
TEST_F(FightTest, GoldenTwoHeroesAgainstOneMonster) {
  testing::LoadFixture(DataPath("two_heroes_one_monster.txt"));
  fm().fightInfo->fightTypeIndex = 1;
  testing::StoreAutoFight(true);
  fm().attackers->team[0] = Fighter(0, true, 1000, 300, 0);
  fm().attackers->team[1] = Fighter(1, true, 800, 200, 0);
  fm().defenders->team[0] = Fighter(6, false, 1200, 400, 100);
  PlaceFormationRoles(fm(), {500});
  auto run = testing::RunFight(100);
  std::string got = testing::GoldenDump(run);
  EXPECT_EQ(got, ReadFile(DataPath("two_heroes_one_monster.expected")));
  EXPECT_EQ(fm().fightInfo->winState, 1);
  // The heroes have no table rows, so their damage lands under key 0.
  EXPECT_EQ(fm().DamDic().at(0), 200 + 100 + 200 + 100 + 300 + 150);
  EXPECT_EQ(fm().EnemyDamDic().at(0), 1200);
}

// Six against six, nobody dies (no damage events): 18 steps in round 1, 19 in round 2.
TEST_F(FightTest, StepStructureOfFullRounds) {
  LoadTableRows<ConfigGlobal>({"id=11002 param=0"});
  for (int s = 0; s < 6; ++s) {
    fm().attackers->team[size_t(s)] = MakeRole(s, true, 10);
    fm().defenders->team[size_t(s)] = MakeRole(s + 6, false, 10);
  }
  PlaceFormationRoles(fm(), {});
  fm().StartFight();
  auto stepsUntilRoundChange = [&] {
    for (int n = 1; n < 100; ++n) {
      auto r = fm().GetNormailFightRecordRound();
      if (!r->attacks.empty() && r->attacks.back().type == I(RecordType::ROUND_CHANGE)) return n;
    }
    return -1;
  };
  EXPECT_EQ(stepsUntilRoundChange(), 18);
  EXPECT_EQ(fm().Round(), 2);
  EXPECT_EQ(stepsUntilRoundChange(), 19);
  EXPECT_EQ(fm().Round(), 3);
}

TEST_F(FightTest, ExhaustedTeamCursorMovesByTwo) {
  FightTeam team;
  team.team[1] = MakeRole(1, true, 5);
  EXPECT_EQ(team.Next(), team.team[1]);
  EXPECT_EQ(team.currIndex, 2);
  EXPECT_EQ(team.Next(), nullptr);
  EXPECT_EQ(team.currIndex, 8);
  EXPECT_EQ(team.Next(), nullptr);
  EXPECT_EQ(team.currIndex, 10);
  team.currForIndex = 4;
  EXPECT_EQ(team.FormationTarget(), team.team[1]);
  EXPECT_EQ(team.currForIndex, 2);
  team.team[1]->curHP = 0;
  EXPECT_EQ(team.FormationTarget(), nullptr);
}

TEST_F(FightTest, StunnedActorGainsRageAndStillEndsItsAction) {
  LoadTableRows<ConfigGlobal>({"id=11002 param=30"});
  LoadTableRows<ConfigBuff>({"id=1 type=1 delTime=0 time=1 overMin=1 overMax=1 fxId=10", "id=2 type=1 delTime=3 time=9 overMin=1 overMax=1 fxId=11"});
  LoadTableRows<ConfigBuffEffect>({"id=10 type=6", "id=11 type=23"});
  auto a = MakeRole(0, true, 10);
  auto b = MakeRole(1, true, 10);
  fm().attackers->team[0] = a;
  fm().attackers->team[1] = b;
  fm().defenders->team[0] = MakeRole(6, false, 10);
  PlaceFormationRoles(fm(), {});
  fm().StartFight();
  a->statusBuffer->Add(1, a.get());
  auto r = fm().GetNormailFightRecordRound();
  EXPECT_EQ(DumpRound(*r), "0 RAGE_CHANGE 30 30\n0 DEL_BUFF 1 0\n");
  // With NORAGE a stunned actor gains nothing.
  b->statusBuffer->Add(1, b.get());
  b->statusBuffer->Add(2, b.get());
  fm().GetNormailFightRecordRound();  // the defender
  fm().GetNormailFightRecordRound();  // formation step
  r = fm().GetNormailFightRecordRound();
  EXPECT_EQ(DumpRound(*r), "1 DEL_BUFF 1 0\n");
}

TEST_F(FightTest, OwedAttacksRepeatTheAttackWithItsTeamEnergy) {
  LoadTableRows<ConfigGlobal>({"id=5008 param=7"});
  auto a = MakeRole(0, true, 10);
  fm().attackers->team[0] = a;
  fm().defenders->team[0] = MakeRole(6, false, 10);
  PlaceFormationRoles(fm(), {});
  fm().StartFight();
  a->contac = 2;
  auto r = fm().GetNormailFightRecordRound();
  EXPECT_EQ(DumpRound(*r), "100 RAGE_CHANGE 7 7\n100 RAGE_CHANGE 7 14\n100 RAGE_CHANGE 7 21\n");
  EXPECT_EQ(a->contac, 0);
}

TEST_F(FightTest, AnAttackThatAlwaysOwesAnotherAbandonsTheFight) {
  // The normal attack gives its own caster one more attack every time.
  LoadTableRows<ConfigGlobal>({"id=5008 param=1"});
  LoadTableRows<ConfigPlay>({"id=1 maxBout=30"});
  LoadTableRows<ConfigSkill>({"id=100 type=1 maxRage=1000 probability=10000 events=10"});
  LoadTableRows<ConfigSkillEventGroup>({"id=10 probability=10000 targetCamp=0 targetChoose=1 nextEvent=0:100"});
  LoadTableRows<ConfigSkillEvent>({"id=100 probability=10000 targetChoose=0 effectType=8"});
  fm().fightInfo->fightTypeIndex = 1;
  fm().attackers->team[0] = MakeRole(0, true, 10);
  fm().attackers->team[0]->norAtkID = 100;
  fm().defenders->team[0] = MakeRole(6, false, 10);
  PlaceFormationRoles(fm(), {});
  engine::log::Capture log;
  fm().StartFight();
  auto r = fm().GetNormailFightRecordRound();
  // One team-energy record per attack, up to the bound.
  EXPECT_EQ(r->attacks.size(), size_t(FightManager::kMaxAttacksPerAction));
  EXPECT_TRUE(fm().Abandoned());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("Fight abandoned: an action keeps owing attacks"), std::string::npos);
  EXPECT_EQ(fm().CheckEnd(), FightResult::FAIL);
}

TEST_F(FightTest, FirstWaveTakesThePlayersStoredAutoFightChoice) {
  Database::game = std::make_shared<data::GameData>();
  for (bool stored : {true, false}) {
    FightManager::ResetForTests();
    testing::StoreAutoFight(stored);
    fm().attackers->autoUseSkill = !stored;
    fm().StartFight();
    EXPECT_EQ(fm().attackers->autoUseSkill, stored);
    EXPECT_EQ(fm().IsAutoFight, stored);
    EXPECT_EQ(Database::game->IsAutoFight, stored);
    EXPECT_TRUE(fm().defenders->autoUseSkill);
    // Later waves keep the choice the fight started with.
    testing::StoreAutoFight(!stored);
    fm().SetNewTurn();
    fm().StartFight();
    EXPECT_EQ(fm().attackers->autoUseSkill, stored);
  }
  Database::game.reset();
}

TEST_F(FightTest, HandChosenFormationSkillWaitsForItsEnergy) {
  LoadTableRows<ConfigSkill>({"id=500 type=7 energyCost=50 probability=10000 events=0",
                              "id=501 type=7 energyCost=10 probability=10000 events=0"});
  PlaceFormationRoles(fm(), {501, 500});
  auto& f = *fm().attackers->formationRole;
  f.rage = 60;
  EXPECT_FALSE(fm().AddUseFormation(999));  // not in the team's list
  EXPECT_TRUE(fm().AddUseFormation(500));
  f.rage = 20;  // spent elsewhere before the formation step
  fm().attackers->AutoSkill();
  EXPECT_EQ(fm().attackers->useFormationId, 500);  // still queued; the auto walk used 501
  ASSERT_EQ(fm().useSkillList.size(), 1u);
  EXPECT_EQ(fm().useSkillList[0].skillid, 501);
  f.rage = 60;
  fm().attackers->AutoSkill();
  EXPECT_EQ(fm().attackers->useFormationId, 0);
  EXPECT_EQ(fm().useSkillList.back().skillid, 500);
}

TEST_F(FightTest, CooldownsCountDownPerRoundEnd) {
  auto a = MakeRole(0, true, 10);
  fm().attackers->team[0] = a;
  PlaceFormationRoles(fm(), {});
  a->skillCDTime = {{7, 2}, {3, 0}};
  fm().attackers->formationRole->skillCDTime = {{500, 1}};
  testing::RoundCapture cap;
  fm().ClearAllCD();
  fm().ClearAllCD();
  EXPECT_EQ(cap.Dump(), "0 CD_CHANGE -1 1\n100 CD_CHANGE 500 0\n0 CD_CHANGE -1 0\n");
}

TEST_F(FightTest, EndRules) {
  LoadTableRows<ConfigPlay>({"id=1 maxBout=30", "id=2 maxBout=30"});
  struct Case {
    const char* name;
    int64_t attackerHp, defenderHp;
    int32_t type, turn, round, count;
    FightResult want;
  };
  const Case cases[] = {
      {"both wiped", 0, 0, 1, 1, 5, 3, FightResult::WIN},
      {"defenders wiped", 5, 0, 1, 1, 5, 3, FightResult::WIN},
      {"attackers wiped", 0, 5, 1, 1, 5, 3, FightResult::FAIL},
      {"both alive", 5, 5, 1, 1, 30, 3, FightResult::NONE},
      {"past the limit", 5, 5, 1, 1, 31, 0, FightResult::FAIL},
      {"win past the limit", 5, 0, 1, 1, 31, 0, FightResult::FAIL},
      {"prologue wave 2", 5, 5, 22, 2, 2, 2, FightResult::FAIL},
      {"prologue wave 2 early", 5, 5, 22, 2, 2, 1, FightResult::NONE},
      {"prologue round 21", 5, 5, 22, 1, 21, 0, FightResult::FAIL},
      {"no play row", 5, 5, 9, 1, 1, 0, FightResult::FAIL},
  };
  for (const Case& c : cases) {
    FightManager::ResetForTests();
    fm().attackers->team[0] = MakeRole(0, true, 5);
    fm().attackers->team[0]->curHP = c.attackerHp;
    fm().attackers->team[2] = MakeRole(2, true, 5);
    fm().attackers->team[2]->curHP = 0;
    fm().defenders->team[0] = MakeRole(6, false, 5);
    fm().defenders->team[0]->curHP = c.defenderHp;
    fm().fightInfo->fightTypeIndex = c.type;
    fm().turn = c.turn;
    fm().round = c.round;
    fm().count = c.count;
    EXPECT_EQ(fm().CheckEnd(), c.want) << c.name;
    EXPECT_EQ(fm().fightInfo->failCount, c.attackerHp > 0 ? 1 : 2) << c.name;
    EXPECT_EQ(fm().fightInfo->winState, c.want == FightResult::WIN ? 1 : 0) << c.name;
  }
}

// One engine asked again after each change: the end test keeps its counts between checks, so
// every way a side's standing changes must show at the next check.
TEST_F(FightTest, EndTestSeesEveryChangeSinceTheLastCheck) {
  LoadTableRows<ConfigPlay>({"id=1 maxBout=30"});
  fm().fightInfo->fightTypeIndex = 1;
  fm().attackers->team[0] = MakeRole(0, true, 5);
  fm().defenders->team[0] = MakeRole(6, false, 5);
  ASSERT_EQ(fm().CheckEnd(), FightResult::NONE);
  struct Case {
    const char* name;
    std::function<void(FightManager&)> change;
    FightResult want;
    int32_t fails;
  };
  const Case cases[] = {
      {"HP written to 0", [](FightManager& f) { f.defenders->team[0]->curHP = 0; }, FightResult::WIN, 0},
      {"HP written back", [](FightManager& f) { f.defenders->team[0]->curHP = 3; }, FightResult::NONE, 0},
      {"HP lowered, still up", [](FightManager& f) { f.defenders->team[0]->curHP = 1; }, FightResult::NONE, 0},
      {"killed by damage", [](FightManager& f) { f.defenders->team[0]->changeHP(-10, false); }, FightResult::WIN, 0},
      {"slot given a living one", [](FightManager& f) { f.defenders->team[0] = MakeRole(6, false, 4); },
       FightResult::NONE, 0},
      {"slot given a fallen one", [](FightManager& f) { f.defenders->team[0] = MakeRole(6, false, 0); },
       FightResult::WIN, 0},
      {"another slot filled", [](FightManager& f) { f.defenders->team[5] = MakeRole(11, false, 2); },
       FightResult::NONE, 0},
      {"own fallen one added", [](FightManager& f) { f.attackers->team[4] = MakeRole(4, true, 0); },
       FightResult::NONE, 1},
      {"own living one emptied", [](FightManager& f) { f.attackers->team[0] = nullptr; }, FightResult::FAIL, 1},
      {"own fallen one healed", [](FightManager& f) { f.attackers->team[4]->curHP = 7; }, FightResult::NONE, 0},
      {"other team",
       [](FightManager& f) {
         auto t = std::make_shared<FightTeam>();
         t->team[2] = MakeRole(8, false, 9);
         f.defenders = t;
       },
       FightResult::NONE, 0},
      {"other team, empty", [](FightManager& f) { f.defenders = std::make_shared<FightTeam>(); }, FightResult::WIN,
       0},
  };
  for (const Case& c : cases) {
    c.change(fm());
    EXPECT_EQ(fm().CheckEnd(), c.want) << c.name;
    EXPECT_EQ(fm().fightInfo->failCount, c.fails) << c.name;
  }
}

TEST_F(FightTest, ReserveWaves) {
  LoadTableRows<ConfigPlay>({"id=1 maxBout=30"});
  fm().fightInfo->fightTypeIndex = 1;
  fm().attackers->team[0] = MakeRole(0, true, 5);
  for (int i = 0; i < 2; ++i) fm().defenderList.push_back(std::make_shared<FightTeam>());
  EXPECT_EQ(fm().CheckEnd(), FightResult::NEXT);
  EXPECT_EQ(fm().fightInfo->winState, 0);
  EXPECT_EQ(fm().CheckEnd(), FightResult::NEXT);
  EXPECT_EQ(fm().CheckEnd(), FightResult::WIN);
  EXPECT_EQ(fm().fightInfo->winState, 1);
}

// A step that ends a wave moves on to the next one; only dungeon and minesweeper fights heal the
// own survivors then.
TEST_F(FightTest, ANewWaveHealsInDungeonAndMinesweeperFightsOnly) {
  struct Case { data::FightType type; int64_t hp; };
  const Case cases[] = {{data::FightType::NORMAL, 60},  {data::FightType::MINESWEEPER, 60},
                        {data::FightType::TOWER, 10},   {data::FightType::GOLDCOIN, 10},
                        {data::FightType::FAIRYLAND, 10}, {data::FightType::CREATEPLAYER, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    FightManager::ResetForTests();
    LoadTableRows<ConfigGlobal>({"id=" + std::to_string(tables::kWaveHeal) + " param=5000"});
    LoadTableRows<ConfigPlay>({"id=" + std::to_string(int(c.type)) + " maxBout=30"});
    fm().fightInfo->fightTypeIndex = int32_t(c.type);
    fm().attackers->team[0] = MakeRole(0, true, 100);
    fm().attackers->team[0]->curHP = 10;
    fm().defenderList.push_back(std::make_shared<FightTeam>());  // the first wave has nobody left
    const FightManager::StepResult r = fm().Step();
    ASSERT_EQ(r.result, FightResult::NEXT);
    EXPECT_EQ(fm().Turn(), 2);
    EXPECT_EQ(fm().attackers->team[0]->curHP, c.hp);
  }
}

TEST_F(FightTest, GoldCoinCount) {
  fm().goldDungeonFightInfo->littleMonsterID = 7;
  fm().goldDungeonFightInfo->bigMonsterID = 7;
  for (int s = 0; s < 3; ++s) {
    auto m = MakeRole(6 + s, false, 5);
    m->roleID = 7;
    m->curHP = 0;
    fm().defenders->team[size_t(s)] = m;
  }
  fm().CheckGoldCoinInfo(FightResult::WIN);
  EXPECT_EQ(fm().goldDungeonFightInfo->defeatlittleMonsterCount, 2);
  EXPECT_FALSE(fm().goldDungeonFightInfo->defeatBigMonster);
}

}  // namespace
}  // namespace fight
