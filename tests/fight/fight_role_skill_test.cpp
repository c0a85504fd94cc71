#include <functional>

#include "engine/log.h"
#include "fight_fixture.h"

namespace fight {
namespace {

using testing::FightTest;
using testing::LoadTableRows;
using testing::MakeRole;
using testing::RoundCapture;
using namespace DataTables;

// One caster at position 0 against defenders at 6, 7, 8; all roles on the engine's teams.
class SkillTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    caster = MakeRole(0, true, 1000);
    fm().attackers->team[0] = caster;
    for (int s = 0; s < 3; ++s) fm().defenders->team[size_t(s)] = MakeRole(6 + s, false, 1000);
  }
  RolePtr caster;
};

TEST_F(SkillTest, SkillStartsWithoutTheSkillDrawWhenTheFirstGroupMisses) {
  LoadTableRows<ConfigSkill>({"id=1 type=7 energyCost=10 coldDown=2 probability=0 events=10"});
  LoadTableRows<ConfigSkillEventGroup>({"id=10 probability=0 targetCamp=1 targetChoose=2 showTarget=2"});
  caster->rage = 50;
  RoundCapture cap;
  fm().random.SetSeed(5);
  SyncRandom ref(5);
  ref.NextInt(10000);  // the group's draw only
  EXPECT_TRUE(caster->SetEventGroup(1, UseTime::ACTIVE, nullptr));
  EXPECT_EQ(fm().random.Seed(), ref.Seed());
  EXPECT_EQ(cap.Dump(), "0 CD_CHANGE 1 2\n0 RAGE_CHANGE -10 40\n");
  EXPECT_FALSE(caster->SetEventGroup(1, UseTime::ACTIVE, nullptr));  // cooling down
}

TEST_F(SkillTest, ExecMaxIsSpentEvenWhenALaterCheckRefuses) {
  LoadTableRows<ConfigSkill>({"id=1 type=0 condition=2 execMax=1 energyCost=10 events=0"});
  EXPECT_FALSE(caster->SetEventGroup(1, UseTime::ROUND_START, nullptr));  // no rage
  EXPECT_EQ(caster->skillRoundCount[1], 1);
  caster->rage = 50;
  EXPECT_FALSE(caster->SetEventGroup(1, UseTime::ROUND_START, nullptr));  // no starts left
  EXPECT_FALSE(caster->SetEventGroup(1, UseTime::ROUND_END, nullptr));    // wrong time
  caster->skillRoundCount.clear();
  EXPECT_TRUE(caster->SetEventGroup(1, UseTime::ANYTIME, nullptr));
}

TEST_F(SkillTest, InheritBeforeAnySavedTargetsAbortsTheSkill) {
  LoadTableRows<ConfigSkill>({"id=1 type=0 coldDown=3 probability=10000 events=10,11"});
  LoadTableRows<ConfigSkillEventGroup>({"id=10 probability=10000 targetCamp=1 targetChoose=2 showTarget=2",
                                   "id=11 probability=10000 targetChoose=0 showTarget=2"});
  RoundCapture cap;
  EXPECT_FALSE(caster->SetEventGroup(1, UseTime::ACTIVE, nullptr));
  EXPECT_EQ(cap.Dump(), "0 ATK 1 0 -> 6,7,8\n");  // the first group ran; no cool-down written
  EXPECT_EQ(caster->skillCDTime[1], 0);
}

// The skill's shared attack event takes the targets of each later group that shows on it,
// though events were written after it (the round grew past its events in place meanwhile); the
// next start of the skill writes an event of its own.
TEST_F(SkillTest, SharedAttackEventTakesTheTargetsOfLaterGroups) {
  LoadTableRows<ConfigSkill>({"id=1 type=0 probability=10000 events=10,11"});
  LoadTableRows<ConfigSkillEventGroup>(
      {"id=10 probability=10000 targetCamp=1 targetChoose=2 showTarget=1 nextEvent=0:100",
       "id=11 probability=10000 targetCamp=1 targetChoose=2 showTarget=1"});
  LoadTableRows<ConfigSkillEvent>({"id=100 probability=10000 targetChoose=0 effectType=3 effectParam=1,-1"});
  RoundCapture cap;
  for (int i = 0; i < 15; ++i) cap.round->attacks.emplace_back(0, RecordType::ROUND_CHANGE, i, 0);
  EXPECT_TRUE(caster->SetEventGroup(1, UseTime::ACTIVE, nullptr));
  ASSERT_EQ(cap.round->attacks.size(), 19u);
  EXPECT_EQ(DumpEvent(cap.round->attacks[15]), "0 ATK 1 0 -> 6,7,8,6,7,8");
  EXPECT_EQ(DumpEvent(cap.round->attacks[16]), "6 HP_CHANGE -1 999");
  EXPECT_TRUE(caster->SetEventGroup(1, UseTime::ACTIVE, nullptr));
  ASSERT_EQ(cap.round->attacks.size(), 23u);
  EXPECT_EQ(DumpEvent(cap.round->attacks[15]), "0 ATK 1 0 -> 6,7,8,6,7,8");
  EXPECT_EQ(DumpEvent(cap.round->attacks[19]), "0 ATK 1 0 -> 6,7,8,6,7,8");
}

TEST_F(SkillTest, ChainGoOnRulesAndEventTargetFanOut) {
  LoadTableRows<ConfigSkill>({"id=1 type=0 probability=10000 events=10"});
  LoadTableRows<ConfigSkillEventGroup>({"id=10 probability=10000 targetCamp=1 targetChoose=17 showTarget=0 "
                                   "nextEvent=0:100,1:101,2:102"});
  // A applies on the anchor; B (SUCCEED) fails its chance; C (FAIL) runs on each of B's three
  // targets because B was not applied.
  LoadTableRows<ConfigSkillEvent>({"id=100 probability=10000 targetChoose=0 effectType=3 effectParam=1,-1",
                              "id=101 probability=0 targetCamp=1 targetChoose=2 effectType=3 effectParam=1,-2",
                              "id=102 probability=10000 targetChoose=19 effectType=3 effectParam=1,-3"});
  caster->atkRole = fm().defenders->team[1];
  RoundCapture cap;
  EXPECT_TRUE(caster->SetEventGroup(1, UseTime::ACTIVE, nullptr));
  EXPECT_EQ(cap.Dump(), "7 HP_CHANGE -1 999\n6 HP_CHANGE -3 997\n7 HP_CHANGE -3 996\n8 HP_CHANGE -3 997\n");
}

TEST_F(SkillTest, AverageLifeSharesTheMeanRate) {
  LoadTableRows<ConfigSkill>({"id=1 type=0 probability=10000 events=10"});
  LoadTableRows<ConfigSkillEventGroup>({"id=10 probability=10000 targetCamp=1 targetChoose=2 nextEvent=0:100"});
  LoadTableRows<ConfigSkillEvent>({"id=100 targetCamp=1 targetChoose=2 effectType=7"});
  fm().defenders->team[1]->curHP = 500;
  fm().defenders->team[2]->curHP = 300;
  RoundCapture cap;
  caster->SetEventGroup(1, UseTime::ACTIVE, nullptr);
  // 100%, 50% and 30% average to 60%. Each of the group's three targets runs the share-out
  // over all three; after the first, the shares change nothing but are still recorded.
  const std::string again = "6 HP_CHANGE 0 600\n7 HP_CHANGE 0 600\n8 HP_CHANGE 0 600\n";
  EXPECT_EQ(cap.Dump(), "6 HP_CHANGE -400 600\n7 HP_CHANGE 100 600\n8 HP_CHANGE 300 600\n" + again + again);
}

TEST_F(SkillTest, ChaosNormalAttackDrawsTwice) {
  LoadTableRows<ConfigSkill>({"id=1 type=1 maxRage=100 probability=10000 events=10"});
  LoadTableRows<ConfigSkillEventGroup>({"id=10 probability=10000 targetCamp=1 targetChoose=3 showTarget=2"});
  LoadTableRows<ConfigBuff>({"id=1 type=1 delTime=3 time=5 overMin=1 overMax=1 fxId=10"});
  LoadTableRows<ConfigBuffEffect>({"id=10 type=10"});
  fm().defenders->team[1].reset();
  fm().defenders->team[2].reset();
  RoundCapture cap;
  caster->statusBuffer->Add(1, caster.get());
  fm().random.SetSeed(9);
  SyncRandom ref(9);
  for (int i = 0; i < 4; ++i) ref.NextInt(i < 2 ? 10000 : 1);  // group, skill, two picks of one
  cap.round->attacks.clear();
  EXPECT_TRUE(caster->SetEventGroup(1, UseTime::ACTIVE, nullptr));
  EXPECT_EQ(fm().random.Seed(), ref.Seed());
  EXPECT_EQ(cap.Dump(), "0 ATK 1 0 -> 6\n");
}

TEST_F(SkillTest, CyclicPassivesAbandonTheFight) {
  // Each damage fires DAM_ATK on the target, whose passive strikes back: an endless cycle.
  LoadTableRows<ConfigGlobal>({"id=11003 param=0"});
  LoadTableRows<ConfigPlay>({"id=1 maxBout=30"});
  LoadTableRows<ConfigSkill>({"id=1 type=0 condition=7 probability=10000 events=10"});
  LoadTableRows<ConfigSkillEventGroup>({"id=10 probability=10000 targetCamp=1 targetChoose=3 nextEvent=0:100"});
  LoadTableRows<ConfigSkillEvent>({"id=100 probability=10000 targetChoose=0 effectType=0 effectParam=10000,10000"});
  caster->passiveList = {1};
  caster->SetValue(3, 1);
  for (auto& d : fm().defenders->team) {
    if (d) d->passiveList = {1};
  }
  engine::log::Capture log;
  RoundCapture cap;
  EXPECT_FALSE(caster->SetEventGroup(1, UseTime::ANYTIME, nullptr));
  EXPECT_TRUE(fm().Abandoned());
  bool logged = false;
  for (const auto& line : log.Lines()) logged |= line.find("Fight abandoned") != std::string::npos;
  EXPECT_TRUE(logged);
  fm().fightInfo->fightTypeIndex = 1;
  EXPECT_EQ(fm().CheckEnd(), FightResult::FAIL);
  EXPECT_TRUE(fm().GetNormailFightRecordRound()->attacks.empty());
}

// A skill's rows are read once per table generation: a reload between two starts is seen,
// an event row that was missing included.
TEST_F(SkillTest, StartsReadTheRowsTheTablesHaveNow) {
  LoadTableRows<ConfigSkill>({"id=1 type=0 probability=10000 events=10"});
  LoadTableRows<ConfigSkillEventGroup>({"id=10 probability=10000 targetCamp=1 targetChoose=2 nextEvent=0:100,0:101"});
  LoadTableRows<ConfigSkillEvent>({"id=100 probability=10000 targetChoose=0 effectType=3 effectParam=1,-1"});
  RoundCapture cap;
  EXPECT_TRUE(caster->SetEventGroup(1, UseTime::ACTIVE, nullptr));
  EXPECT_EQ(cap.Dump(), "6 HP_CHANGE -1 999\n7 HP_CHANGE -1 999\n8 HP_CHANGE -1 999\n");

  LoadTableRows<ConfigSkillEvent>({"id=100 probability=10000 targetChoose=0 effectType=3 effectParam=1,-2",
                                   "id=101 probability=10000 targetChoose=19 effectType=3 effectParam=1,-3"});
  cap.round->attacks.clear();
  EXPECT_TRUE(caster->SetEventGroup(1, UseTime::ACTIVE, nullptr));
  EXPECT_EQ(cap.Dump(), "6 HP_CHANGE -2 997\n6 HP_CHANGE -3 994\n7 HP_CHANGE -2 997\n7 HP_CHANGE -3 994\n"
                        "8 HP_CHANGE -2 997\n8 HP_CHANGE -3 994\n");
}

// What the passives answer to is remembered per list content: a list changed in any way, to
// the same size or taken from another combatant, answers as it now stands at the next time.
TEST_F(SkillTest, PassivesAnswerAsTheirListNowStands) {
  LoadTableRows<ConfigSkill>({"id=1 type=0 condition=2 changeRage=5", "id=2 type=0 condition=3 changeRage=7"});
  struct Case {
    const char* name;
    std::function<void(PassiveList&)> change;
    UseTime time;
    int32_t rage;
  };
  const Case cases[] = {
      {"first list", [](PassiveList& l) { l = {1}; }, UseTime::ROUND_START, 5},
      {"replaced, same size", [](PassiveList& l) { l = {2}; }, UseTime::ROUND_START, 0},
      {"unchanged, its own time", [](PassiveList&) {}, UseTime::ROUND_END, 7},
      {"grown", [](PassiveList& l) { l.push_back(1); }, UseTime::ROUND_START, 5},
      {"taken from another",
       [](PassiveList& l) {
         PassiveList other;
         other = {2};
         l = other;
       },
       UseTime::ROUND_START, 0},
      {"cleared", [](PassiveList& l) { l.clear(); }, UseTime::ROUND_END, 0},
  };
  for (const Case& c : cases) {
    c.change(caster->passiveList);
    caster->rage = 0;
    caster->CheckEventGroup(c.time);
    EXPECT_EQ(caster->rage, c.rage) << c.name;
  }
}

TEST_F(SkillTest, MissingRowsAreSkipped) {
  engine::log::Capture log;
  EXPECT_FALSE(caster->SetEventGroup(0, UseTime::ACTIVE, nullptr));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(caster->SetEventGroup(42, UseTime::ACTIVE, nullptr));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("skill is Null , Id = 42"), std::string::npos);
  LoadTableRows<ConfigSkill>({"id=1 type=0 probability=10000 events=77,0"});
  EXPECT_TRUE(caster->SetEventGroup(1, UseTime::ACTIVE, nullptr));
}

}  // namespace
}  // namespace fight
