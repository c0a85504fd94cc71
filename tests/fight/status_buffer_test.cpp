/*
 * Checks how buffs on a role are stacked, triggered, spent and removed, and which events each step
 * writes into the round record. StatusBufferTest loads a small set of buff and effect rows and
 * points the fight's record at cap_, so a test acts through a role and compares the dumped text.
 * Tests that compare dumps first clear the round, leaving only the events of the step under test.
 * EffectIndexTest works on the index alone.
 */
#include "fight/status_buffer.h"

#include <limits>

#include "engine/log.h"
#include "fight_fixture.h"

namespace fight {
namespace {

using testing::FightTest;
using testing::LoadTableRows;
using testing::MakeRole;
using testing::RoundCapture;
using namespace DataTables;

// The index makes a slot on a type's first filing: slots filed out of order, one grown past
// its room, types past the slots, and filing again after a clear.
TEST(EffectIndexTest, SlotsMadeOnFirstFilingKeepTheirIdsAndClear) {
  // Looking a type up must not create its slot: Find gives null until something is filed under
  // that type.
  EffectIndex index;
  EXPECT_EQ(index.Find(31), nullptr);
  EXPECT_FALSE(index.MayHave(0));
  for (int32_t id = 1; id <= 6; ++id) index[31].push_back(id);
  // Held across the filings below, to show that they do not move this slot.
  EffectIndex::Ids& first = index[0];
  first.push_back(7);
  index[40].push_back(8);
  index[3].push_back(9);
  EXPECT_EQ(&index[0], &first);  // stays put while further types are filed
  ASSERT_NE(index.Find(31), nullptr);
  EXPECT_EQ(*index.Find(31), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(*index.Find(0), (std::vector<int32_t>{7}));
  EXPECT_EQ(*index.Find(40), (std::vector<int32_t>{8}));
  EXPECT_EQ(index.Find(4), nullptr);
  index.clear();
  for (int32_t t : {0, 3, 31, 40}) EXPECT_EQ(index.Find(t), nullptr) << t;
  // Only the new id may appear; the six filed before the clear must not come back.
  index[31].push_back(10);
  EXPECT_EQ(*index.Find(31), (std::vector<int32_t>{10}));
}

class StatusBufferTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    LoadTableRows<ConfigBuff>({
        "id=1 type=0 time=2 overMin=3 overMax=5 fxId=0",           // stacking
        "id=2 type=0 time=9 overMin=2 overMax=5 dispel=1 fxId=20",  // shield, two instances
        "id=3 type=0 time=9 overMin=1 overMax=1 fxId=30",           // no-control of type 1
        "id=4 type=1 time=9 overMin=1 overMax=1 fxId=40,41",        // burn + poison
        "id=5 type=1 time=9 overMin=1 overMax=9 dispel=1 fxId=0",
        "id=6 type=1 time=9 overMin=1 overMax=9 dispel=1 fxId=0",
        "id=7 type=1 time=9 overMin=1 overMax=9 dispel=1 fxId=0",
        "id=8 type=0 time=9 overMin=1 overMax=1 dispel=1 fxId=50,51",  // attack up + continue
        "id=9 type=0 time=9 overMin=1 overMax=0 fxId=0",               // broken stacking limit
        "id=10 type=0 delTime=3 time=1 overMin=1 overMax=1 fxId=0",    // ROUND_END: never removed
        "id=11 type=1 delTime=0 time=1 overMin=1 overMax=1 control=1 fxId=60",  // stun
    });
    LoadTableRows<ConfigBuffEffect>({
        "id=20 type=11 effects=0,0",  // amount set per instance below
        "id=30 type=21 effects=1,1",
        "id=40 type=8 effects=1000,10000",
        "id=41 type=9 effects=1000",
        "id=50 type=0 effects=0,3,100",
        "id=51 type=25",
        "id=60 type=6",
    });
    // The dumps read cap_.round, so the fight has to write its events there.
    fm().recordRound = cap_.round;
  }
  RoundCapture cap_;
};

// Buff 1 has overMin=3 and overMax=5, so the counts run 3, 4, 5. At the limit a further Add
// removes one instance before adding its own, hence DEL_BUFF ahead of ADD_BUFF and a count still
// at 5.
TEST_F(StatusBufferTest, FirstApplicationStacksOverMinThenOneEachUpToOverMax) {
  auto r = MakeRole(3, true, 1000);
  r->statusBuffer->Add(1, r.get());
  EXPECT_EQ(r->statusBuffer->CountOf(1), 3u);
  r->statusBuffer->Add(1, r.get());
  r->statusBuffer->Add(1, r.get());
  EXPECT_EQ(r->statusBuffer->CountOf(1), 5u);
  cap_.round->attacks.clear();
  r->statusBuffer->Add(1, r.get());
  EXPECT_EQ(cap_.Dump(), "3 DEL_BUFF 1 0\n3 ADD_BUFF 1 0\n");
  EXPECT_EQ(r->statusBuffer->CountOf(1), 5u);
}

TEST_F(StatusBufferTest, LimitBelowOneKeepsTheNewInstanceOnly) {
  auto r = MakeRole(3, true, 1000);
  r->statusBuffer->Add(9, r.get());
  r->statusBuffer->Add(9, r.get());  // used to loop for ever on the emptied list
  EXPECT_EQ(r->statusBuffer->CountOf(9), 1u);
}

// Of 120 damage the newer instance takes 50 and is removed, and the older takes the other 70,
// leaving 30 of its 100. The damage is lowered through the reference passed in, so curHP is
// untouched.
TEST_F(StatusBufferTest, NewestShieldAbsorbsFirstAndIsSpent) {
  auto r = MakeRole(3, true, 1000);
  r->statusBuffer->Add(2, r.get());
  // Instance amounts as the table would give with different rows: older 100, newer 50.
  const auto& list = r->statusBuffer->Buffs().at(2);
  list[0]->buffParams[20] = {100};
  list[1]->buffParams[20] = {50};
  cap_.round->attacks.clear();
  int64_t damage = 120;
  EXPECT_TRUE(r->TriggerParam(BuffEffectType::SHIELD, damage));
  EXPECT_EQ(damage, 0);
  EXPECT_EQ(cap_.Dump(), "3 ATKSTATE 4 0\n3 DEL_BUFF 2 0\n3 ATKSTATE 4 0\n");
  ASSERT_EQ(r->statusBuffer->CountOf(2), 1u);
  EXPECT_EQ(list[0]->buffParams[20][0], 30);
  EXPECT_EQ(r->curHP, 1000);
}

// Buff 3 guards against type 1. Asked about type 2, Trigger still returns true but records nothing
// and leaves the buff in place; asked about type 1, it spends the buff.
TEST_F(StatusBufferTest, NoControlOfAnotherTypeCancelsWithoutSpending) {
  auto r = MakeRole(3, true, 1000);
  r->statusBuffer->Add(3, r.get());
  cap_.round->attacks.clear();
  EXPECT_TRUE(r->Trigger(BuffEffectType::NOCONTROL_TYPE, 2));
  EXPECT_EQ(cap_.Dump(), "");
  EXPECT_TRUE(r->Trigger(BuffEffectType::NOCONTROL_TYPE, 1));
  EXPECT_EQ(cap_.Dump(), "3 ATKSTATE 3 0\n3 DEL_BUFF 3 0\n");
}

TEST_F(StatusBufferTest, BuffWithBurnAndPoisonActsWithBothAtEachTrigger) {
  auto source = MakeRole(6, false, 5000);
  // Poison is reckoned from the value 3 of the role that applied the buff, not of the one that
  // suffers it.
  source->SetValue(3, 2000);
  auto r = MakeRole(3, true, 1000);
  r->statusBuffer->Add(4, source.get());
  cap_.round->attacks.clear();
  EXPECT_TRUE(r->StartRound());
  // burn 1000*10% (cap 5000) and poison 2000*10%, at the BURN and again at the POISON trigger.
  EXPECT_EQ(cap_.Dump(),
            "3 HP_CHANGE -100 900\n3 HP_CHANGE -200 700\n3 HP_CHANGE -100 600\n3 HP_CHANGE -200 400\n");
}

TEST_F(StatusBufferTest, RandomDispelDrawsFromShrinkingCandidates) {
  auto r = MakeRole(3, true, 1000);
  for (int id : {5, 6, 7}) r->statusBuffer->Add(id, r.get());
  fm().random.SetSeed(11);
  // A second generator with the same seed replays the draws. To remove one of three buffs, two are
  // drawn away, from 3 and then from 2 candidates, and the one left over is removed. Equal seeds
  // at the end prove that no further draw was made.
  SyncRandom ref(11);
  std::vector<int> ids = {5, 6, 7};
  ids.erase(ids.begin() + ref.NextInt(3));
  ids.erase(ids.begin() + ref.NextInt(2));
  cap_.round->attacks.clear();
  r->statusBuffer->RemoveTypeBuff(1, 1);
  EXPECT_EQ(cap_.Dump(), "3 DEL_BUFF " + std::to_string(ids[0]) + " 0\n");
  EXPECT_EQ(fm().random.Seed(), ref.Seed());
  // A negative count counts as 0: every candidate is drawn away and none is removed.
  r->statusBuffer->RemoveTypeBuff(1, -3);
  EXPECT_EQ(r->statusBuffer->GetBuffCount(1), 2);
}

// Buff 8 both adds 100 to value 3 and grants a continued attack. When the attack trigger spends
// it, the value stays at 110; when it is removed by effect type, the value returns to 10.
TEST_F(StatusBufferTest, SpentByTriggerKeepsTheChangeDispelUndoesIt) {
  auto r = MakeRole(3, true, 1000);
  r->SetValue(3, 10);
  r->statusBuffer->Add(8, r.get());
  EXPECT_EQ(r->GetFinalValue(3), 110);
  EXPECT_TRUE(r->Trigger(BuffEffectType::CONTINUEATK) == false);
  EXPECT_EQ(r->contac, 1);
  EXPECT_EQ(r->statusBuffer->CountOf(8), 0u);
  EXPECT_EQ(r->GetFinalValue(3), 110);

  auto d = MakeRole(4, true, 1000);
  d->SetValue(3, 10);
  d->statusBuffer->Add(8, d.get());
  d->statusBuffer->RemoveEffectBuff(I(BuffEffectType::CHANGE_VALUE));
  EXPECT_EQ(d->GetFinalValue(3), 10);
}

// The smallest int32 has no positive counterpart in 32 bits, and 10 plus the largest overflows
// them, so adding and undoing must both be done in a wider type.
TEST_F(StatusBufferTest, RemovalUndoesAChangeOfAnyCellValue) {
  for (int32_t amount : {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -7}) {
    LoadTableRows<ConfigBuff>({"id=1 type=0 time=9 overMin=1 overMax=1 dispel=1 fxId=10"});
    LoadTableRows<ConfigBuffEffect>({"id=10 type=0 effects=0,3," + std::to_string(amount)});
    auto r = MakeRole(3, true, 1000);
    r->SetValue(3, 10);
    r->statusBuffer->Add(1, r.get());
    r->statusBuffer->RemoveBuff(1);
    EXPECT_EQ(r->GetFinalValue(3), 10) << amount;
  }
}

// The share counts in ten-thousandths of maximum HP: 5000 of 1000 HP revives with 500, while 1 of
// 5 HP rounds down to 0. A role whose death is cancelled but who has no HP cannot fight on, so the
// fight is given up and CheckEnd reports FAIL.
TEST_F(StatusBufferTest, RevivalThatHealsNothingAbandonsTheFight) {
  LoadTableRows<ConfigBuff>({"id=1 type=0 time=9 overMin=1 overMax=1 fxId=10"});
  LoadTableRows<ConfigPlay>({"id=1 maxBout=30"});
  struct Case {
    const char* name;
    int64_t maxHp;
    int32_t share;
    int64_t revivedHp;  // 0: the fight is abandoned
  };
  for (const Case& c : {Case{"half", 1000, 5000, 500}, Case{"no share", 1000, 0, 0}, Case{"tiny share", 5, 1, 0},
                        Case{"negative share", 1000, -1, 0}, Case{"no maximum HP", 0, 10000, 0}}) {
    // Abandonment is state of the manager, so each case starts from a reset one, and the record
    // and fight type are set again afterwards.
    FightManager::ResetForTests();
    fm().recordRound = cap_.round;
    fm().fightInfo->fightTypeIndex = 1;
    LoadTableRows<ConfigBuffEffect>({"id=10 type=13 effects=" + std::to_string(c.share) + ",5"});
    auto r = MakeRole(3, true, c.maxHp);
    fm().attackers->team[3] = r;
    r->statusBuffer->Add(1, r.get());
    engine::log::Capture log;
    // One more than the maximum, so the blow is deadly even when the maximum is 0.
    EXPECT_FALSE(r->changeHP(-c.maxHp - 1, false)) << c.name;  // the death is cancelled either way
    EXPECT_EQ(r->curHP, c.revivedHp) << c.name;
    EXPECT_EQ(r->statusBuffer->CountOf(1), 0u) << c.name;
    EXPECT_EQ(fm().Abandoned(), c.revivedHp == 0) << c.name;
    if (c.revivedHp > 0) continue;
    ASSERT_EQ(log.Lines().size(), 1u) << c.name;
    EXPECT_NE(log.Lines()[0].find("Fight abandoned: a revival buff heals nothing"), std::string::npos);
    EXPECT_EQ(fm().CheckEnd(), FightResult::FAIL) << c.name;
  }
}

TEST_F(StatusBufferTest, RemovalMoments) {
  auto r = MakeRole(3, true, 1000);
  r->statusBuffer->Add(10, r.get());
  r->statusBuffer->Add(11, r.get());
  // The stun still costs the role this round, and is gone only once EndRound has run.
  EXPECT_FALSE(r->StartRound());  // stunned; the stun's duration runs out now
  r->EndRound();
  EXPECT_EQ(r->statusBuffer->CountOf(11), 0u);
  for (int i = 0; i < 3; ++i) {
    r->StartRound();
    r->EndRound();
    r->RemoveBuffsAt(BuffDelType::SKILL_END);
  }
  EXPECT_EQ(r->statusBuffer->CountOf(10), 1u);  // ROUND_END buffs outlive everything
  // Of the calls made here, only this one takes buff 10 away.
  r->statusBuffer->clearAllBuff();
  EXPECT_TRUE(r->statusBuffer->BuffList().empty());
}

}  // namespace
}  // namespace fight
