/*
 * Checks one combatant on its own: the value store and its rates, HP and rage changes with the
 * events they record, healing reduction, targeting, formation skills and the reset before a wave.
 * Roles come from MakeRole, and where a buff, skill or global matters the test loads its own few
 * table rows first. Tests that look at events hold a RoundCapture, change the role, and compare
 * the text that Dump gives.
 */
#include "fight/fight_role.h"

#include "fight_fixture.h"

namespace fight {
namespace {

using testing::FightTest;
using testing::LoadTableRows;
using testing::MakeRole;
using testing::RoundCapture;
using namespace DataTables;

class FightRoleTest : public FightTest {};

TEST_F(FightRoleTest, FinalValueRules) {
  auto r = MakeRole(0, true, 300);
  r->SetValue(3, 1000);
  r->AddValue(103, 2000);  // rate 12000
  r->AddValue(203, 50);
  // The rate starts at 10000, so adding 2000 makes it 12000: 1000 * 12000 / 10000 + 50 = 1250.
  EXPECT_EQ(r->GetFinalValue(3), 1250);
  r->SetValue(4, 3);
  r->SetValue(104, 9999);
  EXPECT_EQ(r->GetFinalValue(4), 2);  // truncated
  r->SetValue(7, 400);
  r->SetValue(107, 1);  // no such rate: CRITICAL ignores rates
  r->AddValue(207, 5);
  EXPECT_EQ(r->GetFinalValue(7), 405);
  r->SetValue(2, 77);  // sets the rage, not the store
  EXPECT_EQ(r->rage, 77);
  EXPECT_EQ(r->GetValue(2), 0);
  EXPECT_EQ(r->GetFinalValue(1), 300);
  for (int32_t id : {100, 150, 300, 308, -1}) EXPECT_EQ(r->GetFinalValue(id), -1) << id;
  EXPECT_EQ(r->GetValue(308), -1);
  r->SetValue(99, 5);  // no storage: ignored, not a crash
  EXPECT_EQ(r->GetValue(99), -1);
}

TEST_F(FightRoleTest, HpAndRageChangesRecordRequestedDeltaAndClampedValue) {
  RoundCapture cap;
  auto r = MakeRole(4, true, 300, 100);
  // The hit that brings HP to 0 returns true, the heal below false. The event keeps the -500 asked
  // for, although the role had 300 to lose.
  EXPECT_TRUE(r->changeHP(-500, false));
  EXPECT_EQ(r->curHP, 0);
  auto h = MakeRole(7, false, 1000);
  h->curHP = 900;
  EXPECT_FALSE(h->changeHP(250, true));
  EXPECT_EQ(h->curHP, 1000);
  r->rage = 100;
  r->ChangeRage(30);
  r->ChangeRage(-500);
  EXPECT_EQ(cap.Dump(),
            "4 HP_CHANGE -500 0\n"
            "7 HP_CRICHANGE 250 1000\n"
            "4 RAGE_CHANGE 30 100\n"
            "4 RAGE_CHANGE -500 0\n");
}

TEST_F(FightRoleTest, CureDownReducesHealsInIntArithmetic) {
  LoadTableRows<ConfigBuff>({"id=1 type=0 time=1 overMin=1 overMax=1 fxId=11", "id=2 type=0 time=1 overMin=1 overMax=1 fxId=12"});
  LoadTableRows<ConfigBuffEffect>({"id=11 type=16 effects=2500", "id=12 type=16 effects=7500"});
  RoundCapture cap;
  auto r = MakeRole(0, true, 100000);
  r->curHP = 1;
  r->statusBuffer->Add(1, r.get());
  cap.round->attacks.clear();
  r->AddValue(1, 1000);
  // 2500 parts of 10000 are cut from the heal: 1000 - 250 = 750, on top of the 1 HP left.
  EXPECT_EQ(r->curHP, 751);
  r->statusBuffer->Add(2, r.get());
  // Drops what was recorded so far, the first heal included, so the dump shows the second heal
  // alone.
  cap.round->attacks.clear();
  r->AddValue(201, 1000);  // 10000 reduction: the heal is 0, still recorded
  EXPECT_EQ(cap.Dump(), "0 HP_CHANGE 0 751\n");
  r->AddValue(1, -51);  // damage is never reduced
  EXPECT_EQ(r->curHP, 700);
}

TEST_F(FightRoleTest, ChoosableUnlessDeadOrHiddenFromTheOtherSide) {
  LoadTableRows<ConfigBuff>({"id=1 type=0 time=9 overMin=1 overMax=1 fxId=11", "id=2 type=0 time=9 overMin=1 overMax=1 fxId=12"});
  // Type 17 hides its bearer from the other side; type 20 lets its bearer choose hidden roles.
  LoadTableRows<ConfigBuffEffect>({"id=11 type=17", "id=12 type=20"});
  RoundCapture cap;
  auto hidden = MakeRole(6, false, 10);
  auto ally = MakeRole(7, false, 10);
  auto enemy = MakeRole(0, true, 10);
  hidden->statusBuffer->Add(1, hidden.get());
  EXPECT_FALSE(hidden->isCanChoose(enemy.get()));
  EXPECT_TRUE(hidden->isCanChoose(ally.get()));
  enemy->statusBuffer->Add(2, enemy.get());
  EXPECT_TRUE(hidden->isCanChoose(enemy.get()));
  ally->curHP = 0;
  EXPECT_FALSE(ally->isCanChoose(ally.get()));
}

TEST_F(FightRoleTest, FormationSkillUsability) {
  LoadTableRows<ConfigSkill>({"id=1 energyCost=50", "id=2 energyCost=0"});
  auto f = MakeRole(100, true, 1);
  f->rage = 20;
  // The result is 0 for usable, 1 for too little rage, and 2 for a skill that is cooling down or
  // has no row.
  EXPECT_EQ(f->CheckUseFormationType(1), 1);
  EXPECT_FALSE(f->CheckUseFormation(1));
  EXPECT_TRUE(f->CheckUseFormation(2));
  EXPECT_EQ(f->CheckUseFormationType(2), 0);
  f->skillCDTime[1] = 1;
  EXPECT_EQ(f->CheckUseFormationType(1), 2);  // cooling down wins over short energy
  EXPECT_EQ(f->CheckUseFormationType(99), 2);
  // An entry that has run down to 0 no longer blocks the skill.
  f->skillCDTime[2] = 0;
  EXPECT_TRUE(f->CheckUseFormation(2));
}

TEST_F(FightRoleTest, WaveResetAndHeal) {
  LoadTableRows<ConfigGlobal>({"id=11012 param=2500"});
  auto r = MakeRole(0, true, 1000);
  r->curHP = 100;
  r->initRange = 40;
  r->rage = 90;
  r->skillCDTime[5] = 2;
  EXPECT_EQ(r->InitRoleAttr(), 40);
  EXPECT_TRUE(r->skillCDTime.empty());
  // The heal is 2500 / 10000 of the maximum HP, here 250: 100 becomes 350, and 900 stops at 1000.
  EXPECT_EQ(r->AddTurnHp(), 350);
  r->curHP = 900;
  EXPECT_EQ(r->AddTurnHp(), 1000);
}

}  // namespace
}  // namespace fight
