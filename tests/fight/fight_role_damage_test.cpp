#include "fight_fixture.h"

namespace fight {
namespace {

using testing::FightTest;
using testing::LoadTableRows;
using testing::MakeRole;
using testing::RoundCapture;
using namespace DataTables;

// A caster at 0 and a target at 6, each with a formation role, and the rows of one hit.
class DamageTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    LoadTableRows<ConfigGlobal>({"id=5009 param=1", "id=5010 param=2", "id=5011 param=3", "id=5012 param=4",
                            "id=11003 param=0", "id=11004 param=10000", "id=11005 param=10000",
                            "id=11006 param=1000", "id=11007 param=1000", "id=11009 param=15000",
                            "id=11010 param=10000"});
    LoadTableRows<ConfigSkill>({"id=1 type=1", "id=2 type=2 groupAtk=1"});
    LoadTableRows<ConfigBuff>({"id=1 type=0 delTime=3 time=9 overMin=1 overMax=1 fxId=10",
                          "id=2 type=0 delTime=3 time=9 overMin=1 overMax=1 fxId=20",
                          "id=3 type=0 delTime=3 time=9 overMin=1 overMax=1 fxId=30",
                          "id=4 type=0 delTime=3 time=9 overMin=1 overMax=1 fxId=40"});
    LoadTableRows<ConfigBuffEffect>({"id=10 type=2", "id=20 type=19", "id=30 type=29", "id=40 type=11 effects=0,100000"});
    A = MakeRole(0, true, 50000);
    T = MakeRole(6, false, 50000);
    fm().attackers->team[0] = A;
    fm().defenders->team[0] = T;
    fm().attackers->formationRole = MakeRole(100, true, 1, 1000);
    fm().defenders->formationRole = MakeRole(101, false, 1, 1000);
  }
  static ConfigSkillEvent Hit(int canDodge, int canCritical, int block) {
    ConfigSkillEvent e;
    e.effectType = I(EffectType::PHYSICS);
    e.effectParam = {10000, 10000};
    e.canDodge = canDodge;
    e.canCritical = canCritical;
    e.block = block;
    return e;
  }
  AtkResult Strike(const ConfigSkillEvent& e, int skill = 1) {
    AtkResult r;
    A->DamSkillFun(*T, *tables::Skill(skill), e, r);
    return r;
  }
  RolePtr A, T;
};

TEST_F(DamageTest, FloorOfTheAttacker) {
  A->SetValue(3, 20000);
  T->SetValue(4, 19999);
  RoundCapture cap;
  Strike(Hit(0, 0, 0));
  EXPECT_EQ(cap.Dump(), "100 RAGE_CHANGE 2 2\n101 RAGE_CHANGE 4 4\n6 HP_CHANGE -2000 48000\n");
  EXPECT_EQ(fm().DamDic().at(0), 2000);
}

// Class rates come from a snapshot for the low class ids and from the table for the others;
// both follow a reload, and a class without a row adds nothing.
TEST_F(DamageTest, ClassRatesOfAnyClassIdFollowTheTables) {
  LoadTableRows<ConfigClass>({"id=1 dmgAdd=1000", "id=2 dmgDown=500", "id=40 dmgAdd=2000"});
  A->SetValue(3, 20000);
  struct Case {
    int32_t attacker, target;
    int64_t damage;
  };
  auto strike = [&](const Case& c) {
    A->classes = c.attacker;
    T->classes = c.target;
    T->curHP = T->maxHP;
    Strike(Hit(0, 0, 0));
    EXPECT_EQ(T->maxHP - T->curHP, c.damage) << c.attacker << " against " << c.target;
  };
  for (const Case& c : {Case{1, 2, 21000}, Case{40, 2, 23000}, Case{7, 40, 20000}}) strike(c);
  LoadTableRows<ConfigClass>({"id=1 dmgAdd=3000", "id=40 dmgDown=1000"});
  for (const Case& c : {Case{1, 2, 26000}, Case{1, 40, 24000}}) strike(c);
}

TEST_F(DamageTest, AttributeReadsFollowTheFormulaLeftToRight) {
  // Every attribute read of a bearer of buff 5 triggers its HPVALUE effects, and with them the
  // buff's zero burn, which writes "HP_CHANGE 0": the records show the order of the reads.
  LoadTableRows<ConfigBuff>({"id=5 type=0 delTime=3 time=9 overMin=1 overMax=1 fxId=50,51"});
  LoadTableRows<ConfigBuffEffect>({"id=50 type=28 effects=-1,0,0", "id=51 type=8 effects=0,0"});
  A->statusBuffer->Add(5, A.get());
  T->statusBuffer->Add(5, T.get());
  A->SetValue(FightValue::MISS, 20000);
  A->SetValue(FightValue::CRITICAL, 20000);
  T->SetValue(FightValue::BLOCK, 20000);
  fm().isPk = true;
  RoundCapture cap;
  const AtkResult r = Strike(Hit(1, 1, 1));
  ASSERT_TRUE(r.hit && r.critical && r.block);
  std::string reads;
  for (const auto& ra : cap.round->attacks) {
    if (ra.type == I(RecordType::HP_CHANGE) && ra.delta == 0) reads += ra.position == 0 ? 'A' : 'T';
  }
  // hit, critical, critical damage, block (then the target's block reduction), attack and
  // defence, skill damage, PK rates, camp rates, damage rates, direct damage, the floor.
  EXPECT_EQ(reads, std::string("AT") + "AT" + "AT" + "TA" + "T" + "AT" + "A" + "AT" + "AT" + "AT" + "A" + "A");
}

TEST_F(DamageTest, NoHitMissesWithoutDrawAndGivesTheTargetNothing) {
  A->statusBuffer->Add(1, A.get());
  RoundCapture cap;
  const uint64_t before = fm().random.Seed();
  EXPECT_FALSE(Strike(Hit(0, 0, 0)).hit);
  EXPECT_EQ(cap.Dump(), "100 RAGE_CHANGE 2 2\n6 ATKSTATE 0 0\n");
  EXPECT_EQ(fm().random.Seed(), before);
  EXPECT_TRUE(fm().DamDic().empty());
}

TEST_F(DamageTest, NoCriticalKeepsTheCriticalRateButRecordsAPlainHit) {
  A->SetValue(3, 1000);
  A->SetValue(7, 10000);
  A->SetValue(25, 5000);
  A->statusBuffer->Add(2, A.get());
  RoundCapture cap;
  const AtkResult r = Strike(Hit(0, 1, 0));
  EXPECT_FALSE(r.critical);
  // 1000 * (15000 + 5000) / 10000
  EXPECT_EQ(cap.round->attacks.back().type, I(RecordType::HP_CHANGE));
  EXPECT_EQ(cap.round->attacks.back().delta, -2000);
}

TEST_F(DamageTest, NoBlockKeepsRecordAndReductionButNoCounterDraw) {
  A->SetValue(3, 1000);
  T->SetValue(12, 10000);
  T->SetValue(27, 4000);
  T->statusBuffer->Add(3, T.get());
  RoundCapture cap;
  fm().random.SetSeed(1);
  SyncRandom ref(1);
  ref.NextInt(10000);     // block
  ref.NextInt(10000, 10001);  // skill rate; no counter draw
  const AtkResult r = Strike(Hit(0, 0, 1));
  EXPECT_FALSE(r.block);
  EXPECT_EQ(fm().random.Seed(), ref.Seed());
  EXPECT_EQ(fm().counterRole, nullptr);
  EXPECT_EQ(cap.Dump(), "100 RAGE_CHANGE 2 2\n101 RAGE_CHANGE 4 4\n6 ATKSTATE 1 0\n6 HP_CHANGE -600 49400\n");
}

TEST_F(DamageTest, BlockEarnsACounterOnce) {
  A->SetValue(3, 1000);
  T->SetValue(12, 10000);
  Strike(Hit(0, 0, 1));
  EXPECT_EQ(fm().counterRole, T);
  // Once set, later blocks of the action draw for the block and the rate but not the counter.
  fm().random.SetSeed(2);
  SyncRandom ref(2);
  ref.NextInt(10000);
  ref.NextInt(10000, 10001);
  Strike(Hit(0, 0, 1));
  EXPECT_EQ(fm().random.Seed(), ref.Seed());
}

TEST_F(DamageTest, ShieldAbsorbsEverything) {
  A->SetValue(3, 1000);
  T->statusBuffer->Add(4, T.get());
  RoundCapture cap;
  Strike(Hit(0, 0, 0));
  EXPECT_EQ(T->curHP, 50000);
  EXPECT_TRUE(fm().DamDic().empty());
  EXPECT_EQ(cap.round->attacks.back().type, I(RecordType::ATKSTATE));
}

TEST_F(DamageTest, HealReducedBeyondItsSizeHurts) {
  A->SetValue(3, 1000);
  T->curHP = 10000;
  T->SetValue(307, 15000);
  ConfigSkillEvent cure;
  cure.effectType = I(EffectType::CURE);
  cure.effectParam = {10000, 10000};
  AtkResult r;
  A->CureSkillFun(*T, *tables::Skill(1), cure, r);
  EXPECT_EQ(T->curHP, 9500);  // 1000 - 1000 * 15000 / 10000
}

}  // namespace
}  // namespace fight
