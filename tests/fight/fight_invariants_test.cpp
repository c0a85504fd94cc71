// Properties that must hold over many seeds: the same inputs give the same stream, HP and rage
// stay in their bounds, round numbers follow one another, and the records survive the wire.
#include "fight_fixture.h"
#include "fight_harness.h"
#include "proto/Common.pb.h"

namespace fight {
namespace {

using testing::DataPath;
using testing::FightTest;
using testing::MakeRole;

// Runs whole six-against-six fights with a reserve wave over many seeds and checks what must hold
// whatever the dice say. Member builds a fighter, EnemyWave a team of them, and SetUpSixAgainstSix
// fills the shared FightManager, which the tests reset before each set-up. RunFight then plays to
// a result, and the tests examine its dump, its recorded rounds and the state the engine is left
// in.
RolePtr Member(int32_t pos, bool mine, int64_t hp, int32_t attack, int32_t nor, int32_t skill, int32_t classes) {
  auto r = MakeRole(pos, mine, hp, 150);
  r->SetValue(FightValue::ATTACK, attack);
  r->SetValue(FightValue::PHYSIC_DEFENCE, attack / 5);
  r->SetValue(FightValue::MAGIC_DEFENCE, attack / 6);
  r->SetValue(FightValue::CRITICAL, 2500);
  r->SetValue(FightValue::MISS, 9000);
  r->SetValue(FightValue::DODGE, 1500);
  r->SetValue(FightValue::BLOCK, 2000);
  r->SetValue(FightValue::CRITICAL_DAMAGE, 3000);
  r->SetValue(FightValue::BLOCK_DAMAGE_DOWN, 3000);
  r->SetValue(FightValue::STUN_RESIST, 1000);
  r->norAtkID = nor;
  r->skillAtkID = skill;
  r->classes = classes;
  // Spreads the camps over 0 to 4: the attackers' slots give 0, 1, 2, 3, 4, 0 and the enemy
  // positions 6 to 11 give 1, 2, 3, 4, 0, 1.
  r->camp = pos % 5;
  r->passiveList = {110};
  r->rage = r->initRange = 60;
  return r;
}

// The scale applies to the base HP only: slot 5 has 1500 + 500 = 2000 HP at scale 1 and 3000 + 500
// = 3500 at scale 2.
TeamPtr EnemyWave(int64_t hpScale) {
  auto t = std::make_shared<FightTeam>();
  for (int s = 0; s < 6; ++s) {
    t->team[size_t(s)] = Member(6 + s, false, 1500 * hpScale + 100 * s, 220 + 15 * s, s % 2 ? 103 : 100, 101, 2);
  }
  return t;
}

// Needs a freshly reset engine, because the reserve wave is appended to defenderList and a second
// call would add another one.
void SetUpSixAgainstSix(FightManager& fm, uint64_t seed) {
  testing::LoadFixture(DataPath("six_against_six.txt"));
  fm.random.SetSeed(seed);
  fm.fightInfo->fightTypeIndex = 1;
  testing::StoreAutoFight(true);
  for (int s = 0; s < 6; ++s) {
    fm.attackers->team[size_t(s)] =
        Member(s, true, 2500 + 200 * s, 260 + 20 * s, s == 4 ? 103 : 100, s == 1 ? 102 : 101, 1);
  }
  fm.defenders = EnemyWave(1);
  fm.defenderList.push_back(EnemyWave(2));
  // The maximum of 300 is twice that of the fighters, and the rage bound checked below relies on
  // it.
  fm.attackers->formationRole = MakeRole(100, true, 1, 300);
  fm.defenders->formationRole = MakeRole(101, false, 1, 300);
  fm.attackers->skillList = {500, 501};
  fm.defenders->skillList = {501};
}

class FightInvariantsTest : public FightTest {};

TEST_F(FightInvariantsTest, SameInputsGiveTheSameStream) {
  for (uint64_t seed : {1ULL, 77ULL, 123456789ULL}) {
    FightManager::ResetForTests();
    SetUpSixAgainstSix(fm(), seed);
    const auto first = testing::RunFight();
    // Has to be read before the reset. Comparing it later also catches a run that took a different
    // number of draws without any visible change in its events.
    const uint64_t state = fm().random.Seed();
    FightManager::ResetForTests();
    SetUpSixAgainstSix(fm(), seed);
    const auto second = testing::RunFight();
    EXPECT_EQ(first.dump, second.dump) << seed;
    EXPECT_EQ(fm().random.Seed(), state);
    EXPECT_NE(first.result, FightResult::NONE) << seed;
  }
}

TEST_F(FightInvariantsTest, BoundsRoundsAndWireOverManySeeds) {
  // Each seed adds at least one wave, so a total above 40 means that some seed reached its second
  // wave.
  int waves = 0, buffs = 0, blocks = 0;
  for (uint64_t seed = 0; seed < 40; ++seed) {
    FightManager::ResetForTests();
    SetUpSixAgainstSix(fm(), seed);
    const auto run = testing::RunFight();
    ASSERT_NE(run.result, FightResult::NONE) << seed;
    waves += int(run.turns.size());
    for (const auto& turn : run.turns) {
      // Each wave counts from round 1 again, so its first ROUND_CHANGE must announce 2.
      int expectedRound = 2;
      for (const auto& round : turn->rounds) {
        for (const auto& a : round->attacks) {
          const auto type = static_cast<RecordType>(a.type);
          if (type == RecordType::HP_CHANGE || type == RecordType::HP_CRICHANGE) {
            ASSERT_GE(a.last, 0);
            // A loose ceiling: the strongest enemy has 1500 * 2 + 500 = 3500 HP and the strongest
            // attacker 2500 + 1000 = 3500, and the bound is their sum.
            ASSERT_LE(a.last, 1500 * 2 + 500 + 2500 + 1000);
          }
          if (type == RecordType::RAGE_CHANGE) {
            ASSERT_GE(a.last, 0);
            // Formation roles write rage events too, so the limit is their 300 and not the
            // fighters' 150.
            ASSERT_LE(a.last, 300);
          }
          if (type == RecordType::ROUND_CHANGE) {
            ASSERT_EQ(a.delta, expectedRound) << seed;
            ++expectedRound;
          }
          buffs += type == RecordType::ADD_BUFF;
          blocks += type == RecordType::ATKSTATE && a.delta == I(RecordAtkState::BLOCK);
        }
      }
      // expectedRound - 1 is the last round announced. The change that leaves round 12 announces
      // 13, and nothing may follow it.
      ASSERT_LE(expectedRound - 1, 13) << "round limit 12";
      protobuf::PBRecordTurn pb;
      ToProto(*turn, pb);
      // Goes through real bytes, so a field lost in ToProto, in serialization or in FromProto
      // shows up as a different dump, provided DumpRound prints it.
      std::string wire;
      ASSERT_TRUE(pb.SerializeToString(&wire));
      protobuf::PBRecordTurn back;
      ASSERT_TRUE(back.ParseFromString(wire));
      auto copy = FromProto(back);
      ASSERT_EQ(copy->rounds.size(), turn->rounds.size());
      for (size_t i = 0; i < copy->rounds.size(); ++i) {
        ASSERT_EQ(DumpRound(*copy->rounds[i]), DumpRound(*turn->rounds[i]));
      }
    }
    for (const TeamPtr& side : {fm().attackers, fm().defenders}) {
      for (const RolePtr& r : side->team) {
        if (!r) continue;
        EXPECT_GE(r->curHP, 0);
        EXPECT_LE(r->curHP, r->maxHP);
        EXPECT_LE(r->rage, r->maxRage);
      }
    }
  }
  // The fixture reaches the second wave, buffs and blocks in some of the seeds.
  EXPECT_GT(waves, 40);
  EXPECT_GT(buffs, 0);
  EXPECT_GT(blocks, 0);
}

}  // namespace
}  // namespace fight
