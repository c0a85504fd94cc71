// A full six-against-six fight with a second wave, compared event by event with a dump derived
// outside the engine.
#include <ostream>
#include <fstream>
#include <sstream>

#include "fight/fight_manager.h"
#include "fight_fixture.h"
#include "fight_harness.h"

namespace fight {
namespace {

using testing::DataPath;
using testing::FightTest;
using testing::MakeRole;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct HeroLine {
  int32_t position;
  int64_t hp;
  int32_t attack, defence, rage, normal, rageSkill, critical;
};

// Same line-up as HEROES in derive_six_against_six_golden.py.
constexpr HeroLine kHeroes[] = {
    {0, 300, 150, 20, 100, 100, 101, 0}, {1, 260, 120, 15, 70, 102, 101, 4000},
    {2, 100, 110, 0, 0, 100, 0, 0},      {3, 200, 100, 5, 0, 103, 0, 0},
    {4, 220, 130, 10, 0, 100, 0, 0},     {5, 60, 90, 0, 0, 100, 0, 0},
};

RolePtr FormationRole(int32_t position, bool mine) {
  auto r = std::make_shared<FightRole>(FightManager::Instance());
  r->SetRole(20000, position, mine);
  r->rage = tables::Global(tables::kFormationStartRage);
  return r;
}

// The expected dumps were derived with data/derive_six_against_six_golden.py, a separate walk
// through the fight rules for just what this fixture uses: the 48-bit generator and its bounded
// draw, the step order (attackers open, formation steps between pairs from the second action
// on, empty steps of an exhausted side, round end with cool-downs and the round change), the
// SELF / SINGLE / ALL / TARGET / LIFE_LOW target kinds, skill checks and event chains (every
// group, skill, event and buff chance drawn, even at 10000, and the rate drawn from a one-wide
// range), the use times that start passives, the physical damage formula with critical and
// block rates, class reduction, attack floor and counter-attack draw, the heal formula, and the
// burn and attribute buffs (newest instance first, stacking limit, expiry by action count). It
// reads only the fixture's rows and never ran this engine; --trace lists the draw behind each
// event. Both seeds give a rage skill burning every enemy, a burn stacked past its limit and one
// that kills its bearer before it can act, formation skills of both sides with cool-downs, a
// struck-monster passive nested inside the hit, a hero's death, misses, criticals, blocks, and a
// second wave that resets the heroes' rage and heals them before it is won. The first seed
// counters a block and fires the round-start passive only at the wave start; the second,
// negative as the start-fight reply may send it, fires it in round 2, counters onto a back-row
// hero, and draws a counter for a blocker that the same hit kills, so it never strikes.
struct GoldenCase {
  int32_t seed;
  const char* expected;
};

// Without this gtest prints the struct's raw bytes, padding included.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.expected; }

class GoldenSixTest : public FightTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenSixTest, MatchesDerivedDump) {
  testing::LoadFixture(DataPath("six_against_six_golden.txt"));
  fm().fightInfo->fightTypeIndex = 1;
  testing::StoreAutoFight(true);
  fm().random.SetSeed32(GetParam().seed);
  for (const HeroLine& h : kHeroes) {
    auto r = MakeRole(h.position, true, h.hp, 100);
    r->SetValue(FightValue::ATTACK, h.attack);
    r->SetValue(FightValue::PHYSIC_DEFENCE, h.defence);
    r->SetValue(FightValue::CRITICAL, h.critical);
    r->rage = r->initRange = h.rage;
    r->norAtkID = h.normal;
    r->skillAtkID = h.rageSkill;
    fm().attackers->team[size_t(h.position)] = r;
  }
  fm().AddEnemyInfo({1001, 1002, 1003, 1004, 1005, 1006}, 0, {});
  fm().AddEnemyInfo({0, 1007, 0, 0, 1008, 0}, 0, {});
  ASSERT_EQ(fm().defenderList.size(), 2u);
  fm().defenders = fm().defenderList.front();
  fm().defenderList.erase(fm().defenderList.begin());
  fm().attackers->formationRole = FormationRole(100, true);
  fm().attackers->skillList = {500};
  fm().defenders->formationRole = FormationRole(101, false);
  fm().defenders->skillList = {501};

  auto run = testing::RunFight(200);
  std::string got = testing::GoldenDump(run);
  for (const auto& [key, v] : fm().DamDic()) got += "damage " + std::to_string(key) + " " + std::to_string(v) + "\n";
  for (const auto& [key, v] : fm().EnemyDamDic()) {
    got += "enemy damage " + std::to_string(key) + " " + std::to_string(v) + "\n";
  }
  EXPECT_EQ(got, ReadFile(DataPath(GetParam().expected)));
  EXPECT_EQ(run.turns.size(), 2u);
  EXPECT_EQ(fm().Turn(), 2);
  EXPECT_EQ(fm().fightInfo->winState, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GoldenSixTest,
                         ::testing::Values(GoldenCase{20261226, "six_against_six_golden.expected"},
                                           GoldenCase{-13, "six_against_six_golden.seed_minus13.expected"}));

}  // namespace
}  // namespace fight
