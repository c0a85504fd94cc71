/*
 * Builds combatants from a small set of table rows and checks which row, argument or fallback
 * supplies their values. The fixture loads the rows before each test, and the roles are then made
 * by several routes: as a formation role, as a monster, as part of an enemy wave, or from a
 * recorded role. All of them work against the one FightManager instance, so a failed setup shows
 * in the manager's state and not only in the role.
 */
#include "engine/log.h"
#include "fight_fixture.h"

namespace fight {
namespace {

using testing::FightTest;
using testing::LoadTableRows;
using namespace DataTables;

class SetupTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    LoadTableRows<ConfigGlobal>({"id=5001 param=25", "id=11011 param=1800"});
    LoadTableRows<ConfigHero>({"id=20000 resourceID=900 maxRage=1000 camp=4 classes=3"});
    LoadTableRows<ConfigRoleResourceTable>({"id=301"});
    // Monster 7 finds all its rows. Monster 8 names resource 999, which has no row, and so ends up
    // with the fallback resID; monster 9 names attribute row 404, which is absent, and its setup
    // abandons the fight.
    LoadTableRows<ConfigMonster>({
        "id=7 resourceID=301 monsterLv=12 camp=2 classes=1 jewelSkill=60,61,0,62 normalSkill=100 rangeSkill=101 "
        "passiveId1=70 passiveId2=0 maxRage=150 initRage=30 attrID=5",
        "id=8 resourceID=999 attrID=5 jewelSkill=0,0,0,0",
        "id=9 resourceID=301 attrID=404"});
    LoadTableRows<ConfigMonsterAttr>({"id=5 health=4000 attck=300 pDefend=40 mDefend=50 crit=600 stunRes=700"});
  }
};

TEST_F(SetupTest, FormationRoleAndNewWave) {
  FightRole f(FightManager::Instance());
  f.SetRole(20000, 100, true);
  EXPECT_EQ(f.maxHP, 1);
  EXPECT_EQ(f.resID, 900);  // no resource rule here
  EXPECT_EQ(f.maxRage, 1000);
  EXPECT_NE(f.statusBuffer, nullptr);
  fm().SetNewTurn();
  ASSERT_NE(fm().defenders->formationRole, nullptr);
  EXPECT_EQ(fm().defenders->formationRole->position, 101);
  EXPECT_EQ(fm().defenders->formationRole->rage, 25);
  EXPECT_EQ(fm().Turn(), 2);
}

TEST_F(SetupTest, MonsterFromItsRows) {
  auto m = std::make_shared<FightRole>(FightManager::Instance());
  m->SetRolePVE(7, 8, false, 8);
  EXPECT_EQ(m->position, 8);
  EXPECT_EQ(m->level, 12);
  EXPECT_EQ(m->maxHP, 4000);
  EXPECT_EQ(m->rage, 30);
  EXPECT_EQ(m->initRange, 30);
  EXPECT_EQ(m->GetFinalValue(FightValue::ATTACK), 300);
  EXPECT_EQ(m->GetFinalValue(FightValue::STUN_RESIST), 700);
  EXPECT_EQ(m->GetFinalValue(FightValue::BLOCK_DAMAGE_DOWN), 1800);
  EXPECT_EQ(m->jewelAtkID, 60);
  // From jewelSkill 60,61,0,62 the first entry becomes jewelAtkID and the rest join the passives,
  // followed by passiveId1; zeros are dropped.
  EXPECT_EQ(m->passiveList, (std::vector<int32_t>{61, 62, 70}));
  EXPECT_EQ(m->resID, 301);
  auto n = std::make_shared<FightRole>(FightManager::Instance());
  n->SetRolePVE(8, 6, false, 6);
  EXPECT_EQ(n->resID, 20224);  // no resource row
  auto placeholder = std::make_shared<FightRole>(FightManager::Instance());
  // A negative id makes a placeholder that keeps the id but has no HP and a null statusBuffer.
  placeholder->SetRolePVE(-3, 10, false, 10);
  EXPECT_EQ(placeholder->roleID, -3);
  EXPECT_EQ(placeholder->maxHP, 0);
  EXPECT_EQ(placeholder->statusBuffer, nullptr);
}

TEST_F(SetupTest, MonsterWithoutAttributesAbandonsTheFight) {
  engine::log::Capture log;
  auto m = std::make_shared<FightRole>(FightManager::Instance());
  m->SetRolePVE(9, 6, false, 6);
  EXPECT_TRUE(fm().Abandoned());
  EXPECT_FALSE(log.Lines().empty());
}

TEST_F(SetupTest, EnemyWavesWithScales) {
  const std::vector<IntIntTerm> scale = {{12, 12000}, {12, 15000}, {22, 9000}};
  // A wave of zeros only is not added at all, whereas below a zero beside real ids leaves a null
  // slot, so index 1 still means position 7 and index 4 position 10.
  fm().AddEnemyInfo({0, 0, 0, 0, 0, 0}, 1, scale);
  EXPECT_TRUE(fm().defenderList.empty());
  fm().AddEnemyInfo({0, 7, 0, 0, -1, 0}, 1, scale);
  ASSERT_EQ(fm().defenderList.size(), 1u);
  const auto& wave = *fm().defenderList[0];
  EXPECT_EQ(wave.team[0], nullptr);
  EXPECT_EQ(wave.team[1]->position, 7);
  EXPECT_EQ(wave.team[1]->scale, 15000);  // the last matching pair wins
  EXPECT_EQ(wave.team[4]->position, 10);  // placeholder
  EXPECT_EQ(wave.team[4]->maxHP, 0);
  fm().AddEnemyInfo({0, 7}, 0, scale);  // group 0 reads no scales
  EXPECT_EQ(fm().defenderList[1]->team[1]->scale, 10000);
}

TEST_F(SetupTest, PassivesAndRecordedMonsters) {
  FightRole r(FightManager::Instance());
  r.SetPassiveSkill({3, 501, 0, 502});
  EXPECT_EQ(r.passiveList, (std::vector<int32_t>{501, 502}));
  RecordRole rec;
  rec.position = 9;
  rec.roleId = 7;
  // Both HP values exceed the 32-bit range, so narrowing them anywhere on the way would change the
  // results.
  rec.fullHP = 5000000000LL;
  rec.initHP = 4000000000LL;
  FightRole m(FightManager::Instance());
  // The recorded HP replaces the 4000 of the monster's attribute row, while the normal attack
  // still comes from the monster row. Unlike SetRolePVE, this route leaves rage at 0 despite
  // initRage 30 and takes no passives.
  m.SetMonsterInfo(rec, false);
  EXPECT_EQ(m.maxHP, 5000000000LL);
  EXPECT_EQ(m.curHP, 4000000000LL);
  EXPECT_EQ(m.norAtkID, 100);
  EXPECT_EQ(m.rage, 0);
  EXPECT_TRUE(m.passiveList.empty());
}

}  // namespace
}  // namespace fight
