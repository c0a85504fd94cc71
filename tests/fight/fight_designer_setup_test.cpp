// The prologue and show-mode test fights: teams from the designer's lists, combatants from
// designer records, the random pool of the automatic mode, and a whole fight on such teams.
#include <fstream>
#include <sstream>

#include "data/data_manager.h"
#include "engine/log.h"
#include "fight/fight_designer.h"
#include "fight_fixture.h"
#include "fight_harness.h"

namespace fight {
namespace {

using testing::DataPath;
using testing::FightTest;
using testing::LoadTableRows;
using namespace DataTables;

// Checks how designer lists and records become a fight. The tests fill a DesignerTeams with
// records, hand it to Initialize or CreatePlayerFightInit on the shared FightManager, and then
// inspect the teams, reserve waves and formation roles; some call SetRole on a lone combatant or
// draw ids from a pool directly. Expected values trace back to the table rows loaded by the
// fixture, whose numbers are chosen so that each source can be told apart. The last test runs such
// a set-up as a whole fight and compares it with a golden file.
TestRoleInfo Record(int32_t pos, int32_t id, int32_t rage = 0) {
  TestRoleInfo r(pos, id);
  r.rage = rage;
  return r;
}

class DesignerSetupTest : public FightTest {
 protected:
  void SetUp() override {
    // The base set-up clears the tables, so it has to run before any row is loaded here.
    FightTest::SetUp();
    data::DataManager::ResetForTests();
    // The 30 comes back as the starting rage of both formation roles, the 1234 as the monsters'
    // block damage reduction.
    LoadTableRows<ConfigGlobal>({"id=5001 param=30", "id=11011 param=1234"});
    // Group 9 holds two skills, so a hero with attckId=9 shows which one is picked: 41, the first.
    // No row has group 77, which hero 20003 asks for.
    LoadTableRows<ConfigSkill>({"id=31 group=7 level=0", "id=32 group=8 level=0", "id=41 group=9 level=0",
                                "id=42 group=9 level=1"});
    // Hero 20000 supplies the formation roles and 20001 is the complete hero. The other two each
    // break one reference: 20002 names attribute row 99, which is not loaded, and 20003 a skill
    // group without skills.
    LoadTableRows<ConfigHero>({
        "id=20000 resourceID=900 maxRage=1000",
        "id=20001 resourceID=501 attrId=1 attckId=9 spellId=9 maxRage=100 redRage=50 redRageDam=7 camp=2 classes=3",
        "id=20002 resourceID=502 attrId=99 attckId=9 spellId=9",
        "id=20003 resourceID=503 attrId=1 attckId=77 spellId=9",
    });
    LoadTableRows<ConfigHeroAttr>({
        "id=1 health=5000 attck=300 pDefInit=40 mDefInit=41 criInit=7 criRes=8 miss=9 dodge=10 blockRes=11 "
        "block=12 blockDmgDown=27 criDmgAdd=25 criDmgDown=26 dmgAdd=29 dmgDown=30 pkAdd=31 pkDown=32 "
        "chaosRes=14 silentRes=16 frozeRes=18 stunRes=20 burnRes=22 poisonRes=24",
    });
    // Monster 300 is complete; 301 points at attribute row 98, which is not loaded.
    LoadTableRows<ConfigMonster>({
        "id=300 resourceID=601 attrID=5 normalSkill=61 rangeSkill=62 maxRage=90 camp=1 classes=2 monsterLv=44",
        "id=301 resourceID=602 attrID=98 normalSkill=63 rangeSkill=64",
    });
    LoadTableRows<ConfigMonsterAttr>({"id=5 health=7000 attck=200 pDefend=15 stunRes=20"});
  }
  void TearDown() override {
    data::DataManager::ResetForTests();
    FightTest::TearDown();
  }
};

// The set-up runs on an engine that already carries state from an earlier fight, so the test shows
// both what is built from the lists and what is reset or kept.
TEST_F(DesignerSetupTest, PrologueTeamsAndWavesFromTheLists) {
  DesignerTeams lists;
  // Slot 2 is given twice to show that the later record wins, and id 0 in slot 5 stands for an
  // empty slot.
  lists.Attacks = {Record(0, 20001, 40), Record(2, 20002), Record(4, 300), Record(5, 0), Record(2, 20001, 5)};
  lists.AFormation = {500, 501};
  lists.Defenders1 = {Record(3, 300, 10)};
  // Neither id is positive, so this wave has nobody in it and is dropped; Defenders3 then becomes
  // the first and only reserve wave.
  lists.Defenders2 = {Record(0, 0), Record(1, -4)};
  lists.Defenders3 = {Record(1, 20001)};
  lists.DFormation1 = {502};
  // Leftovers to trace: the damage entry and curFightTurnMax must survive the set-up, while the
  // old reserve wave, count, round and turn must not.
  fm().damDic[7] = 70;
  fm().fightInfo->curFightTurnMax = 9;
  fm().defenderList.push_back(std::make_shared<FightTeam>());
  fm().count = 5;
  fm().round = 4;
  fm().turn = 3;

  ASSERT_TRUE(fm().CreatePlayerFightInit(lists));

  const auto& mine = fm().attackers->team;
  ASSERT_TRUE(mine[0] && mine[2] && mine[4]);
  EXPECT_FALSE(mine[1] || mine[3] || mine[5]);
  EXPECT_EQ(mine[2]->rage, 5) << "the later record for slot 2 replaced the earlier one";
  EXPECT_EQ(mine[2]->position, 2);
  EXPECT_TRUE(mine[4]->isMine);
  EXPECT_FALSE(mine[4]->isHero);
  const auto& enemy = fm().defenders->team;
  ASSERT_TRUE(enemy[3]);
  // Defender positions are the slot plus 6, so slot 3 stands at 9 and slot 1 of the reserve wave
  // at 7.
  EXPECT_EQ(enemy[3]->position, 9);
  EXPECT_FALSE(enemy[3]->isMine);
  ASSERT_EQ(fm().defenderList.size(), 1u) << "an all-empty second wave is left out";
  ASSERT_TRUE(fm().defenderList[0]->team[1]);
  EXPECT_EQ(fm().defenderList[0]->team[1]->position, 7);

  // Both sides get the same formation role from hero row 20000; they differ in position, 100 or
  // 101, and in side.
  for (const auto& [team, pos, mineSide] : {std::tuple{fm().attackers, 100, true}, std::tuple{fm().defenders, 101, false}}) {
    const RolePtr& f = team->formationRole;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->position, pos);
    EXPECT_EQ(f->isMine, mineSide);
    EXPECT_EQ(f->roleID, 20000);
    EXPECT_EQ(f->resID, 900);
    EXPECT_EQ(f->maxHP, 1);
    EXPECT_EQ(f->rage, 30);
  }
  EXPECT_EQ(fm().attackers->skillList, (std::vector<int32_t>{500, 501}));
  EXPECT_EQ(fm().defenders->skillList, (std::vector<int32_t>{502}));
  EXPECT_EQ(std::tuple(fm().count, fm().round, fm().turn), std::tuple(0, 1, 1));
  EXPECT_EQ(fm().damDic.at(7), 70);
  EXPECT_EQ(fm().fightInfo->curFightTurnMax, 9);
}

// Each case lines up the same record under another show mode. Only the normal and rage skills
// depend on the mode: design mode takes them from the record, the others from the hero or monster
// rows.
TEST_F(DesignerSetupTest, DesignerRecordCombatants) {
  struct Case {
    const char* what;
    GameSceneType show;
    TestRoleInfo record;
    bool isMine;
    int32_t position, norAtk, skillAtk, resID;
    int64_t hp;
  };
  TestRoleInfo withSkills = Record(2, 20001, 45);
  // These ids occur in no table row, so finding one on the combatant proves that it came from the
  // record.
  withSkills.atkid = 81;
  withSkills.skillid = 82;
  withSkills.tianid = 83;
  withSkills.passiveList = {90, 91};
  TestRoleInfo monster = withSkills;
  monster.id = 300;
  const Case cases[] = {
      {"design mode: the record's skills", GameSceneType::CeHua, withSkills, true, 2, 81, 82, 501, 5000},
      {"art mode hero: first skill of each group", GameSceneType::Art, withSkills, false, 8, 41, 41, 501, 5000},
      {"normal game hero", GameSceneType::GameScene, withSkills, true, 2, 41, 41, 501, 5000},
      {"art mode monster: its own skills", GameSceneType::Art, monster, false, 8, 61, 62, 601, 7000},
      {"normal game monster: its own skills too", GameSceneType::GameScene, monster, true, 2, 61, 62, 601, 7000},
      {"design mode monster", GameSceneType::CeHua, monster, true, 2, 81, 82, 601, 7000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FightRole r(FightManager::Instance());
    r.SetRole(c.record, c.isMine, c.show);
    // The record's slot is 2, which gives position 2 on the own side and 2 + 6 = 8 on the enemy
    // side.
    EXPECT_EQ(r.position, c.position);
    EXPECT_EQ(r.isMine, c.isMine);
    EXPECT_EQ(r.roleID, c.record.id);
    EXPECT_EQ(std::pair(r.norAtkID, r.skillAtkID), std::pair(c.norAtk, c.skillAtk));
    // The jewel skill and the passives come from the record in all of these modes, for heroes and
    // monsters alike.
    EXPECT_EQ(r.jewelAtkID, 83);
    EXPECT_EQ(r.passiveList, (std::vector<int32_t>{90, 91}));
    EXPECT_EQ(r.resID, c.resID) << "no default model: the row has no resource table entry";
    EXPECT_EQ(std::pair(r.maxHP, int64_t(r.curHP)), std::pair(c.hp, c.hp));
    // With an attribute row present, the record's rage sets both the current and the initial rage.
    EXPECT_EQ(std::pair(r.rage, r.initRange), std::pair(45, 45));
    EXPECT_EQ(r.level, 0);
    EXPECT_TRUE(r.statusBuffer);
  }

  FightRole hero(FightManager::Instance());
  hero.SetRole(withSkills, true, GameSceneType::CeHua);
  EXPECT_TRUE(hero.isHero);
  EXPECT_EQ(std::tuple(hero.maxRage, hero.redRage, hero.redRageDam, hero.camp, hero.classes),
            std::tuple(100, 50, 7, 2, 3));
  // The full set: every column lands on the attribute of its own number.
  for (int32_t id : {3, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 25, 26, 27, 29, 30, 31, 32}) {
    // The attribute row gives each of these columns its own attribute number as value, so two
    // swapped columns would show at once. Attack, number 3, is the exception with 300.
    EXPECT_EQ(hero.GetValue(id), id == 3 ? 300 : id) << "attribute " << id;
  }
  EXPECT_EQ(hero.GetValue(FightValue::PHYSIC_DEFENCE), 40);
  EXPECT_EQ(hero.GetValue(FightValue::MAGIC_DEFENCE), 41);

  FightRole mob(FightManager::Instance());
  mob.SetRole(monster, false, GameSceneType::Art);
  EXPECT_FALSE(mob.isHero);
  EXPECT_EQ(std::tuple(mob.maxRage, mob.camp, mob.classes), std::tuple(90, 1, 2));
  // The loaded monster attribute row has no such column; the 1234 is the param of global row
  // 11011.
  EXPECT_EQ(mob.GetValue(FightValue::BLOCK_DAMAGE_DOWN), 1234) << "monsters take it from the global row";
  EXPECT_EQ(mob.GetValue(FightValue::STUN_RESIST), 20);
  EXPECT_EQ(mob.GetValue(FightValue::DAMAGE_INCREASE), 0);
  EXPECT_EQ(mob.jewelAtkID, 83) << "the record's jewel skill, not the monster's";
}

// Missing rows have different outcomes: an unknown id or a missing attribute row still leaves a
// placed combatant, a bad slot drops the record, and a missing hero skill makes Initialize fail.
TEST_F(DesignerSetupTest, MissingRowsInDesignerRecords) {
  {
    // Neither table: logged, left with position, side and id only, and still placed.
    engine::log::Capture log;
    DesignerTeams lists;
    lists.Attacks = {Record(1, 12345, 50)};
    ASSERT_TRUE(fm().Initialize(lists));
    const RolePtr& r = fm().attackers->team[1];
    ASSERT_TRUE(r);
    // The record asked for 50 rage, but none of it arrives: for an unknown id the record's rage is
    // not taken over.
    EXPECT_EQ(std::tuple(r->position, r->isMine, r->roleID, r->maxHP, r->rage), std::tuple(1, true, 12345, 0, 0));
    EXPECT_FALSE(r->statusBuffer);
    EXPECT_TRUE(log.Contains("英雄表和数据表中都没有 ID 为 12345 的角色"));
  }
  {
    // No attribute row: HP and starting rage stay as constructed, the record's rage is kept.
    FightRole hero(FightManager::Instance());
    hero.SetRole(Record(0, 20002, 33), true, GameSceneType::CeHua);
    // Compared with the complete hero, whose rage and initRange are both 45, only the current rage
    // is set here.
    EXPECT_EQ(std::tuple(hero.maxHP, hero.rage, hero.initRange), std::tuple(0, 33, 0));
    FightRole mob(FightManager::Instance());
    mob.SetRole(Record(0, 301, 33), true, GameSceneType::CeHua);
    EXPECT_EQ(std::tuple(mob.maxHP, mob.rage, mob.initRange), std::tuple(0, 33, 0));
    EXPECT_TRUE(hero.statusBuffer && mob.statusBuffer);
  }
  {
    // A hero whose normal-attack group has no skill cannot take part: the set-up is abandoned.
    engine::log::Capture log;
    DesignerTeams lists;
    // Art mode makes the hero look up its skill group; in design mode the record's own skills
    // would be used and group 77 would not matter.
    lists.ShowType = GameSceneType::Art;
    lists.Attacks = {Record(0, 20003)};
    EXPECT_FALSE(fm().Initialize(lists));
    // After the failure the combatant is still in its slot but has no buff store, so a team from a
    // failed set-up must not be fought with.
    EXPECT_FALSE(fm().attackers->team[0]->statusBuffer);
    // The next set-up starts clean.
    lists.Attacks = {Record(0, 20001)};
    EXPECT_TRUE(fm().Initialize(lists));
  }
  {
    // A slot outside 0-5 is left out (logged) instead of written past the team.
    engine::log::Capture log;
    DesignerTeams lists;
    // Bad slots do not fail the set-up: Initialize still returns true and the defenders' team
    // stays empty.
    lists.Defenders1 = {Record(6, 300), Record(-1, 300)};
    ASSERT_TRUE(fm().Initialize(lists));
    for (const RolePtr& r : fm().defenders->team) EXPECT_FALSE(r);
    EXPECT_TRUE(log.Contains("outside 0-5"));
  }
}

// The upper bound of NextInt is exclusive, so with three ids the index is 1 or 2 and pool[0] is
// never chosen. Index 1 takes 22 and leaves 11 and 33.
TEST_F(DesignerSetupTest, HeroDrawsNeverTakeTheFirstId) {
  // The draw is NextInt(1, n) on the fight's generator; replaying it predicts each result.
  fm().random.SetSeed(77);
  SyncRandom expected(77);
  std::vector<int32_t> pool = {11, 22, 33};
  const int32_t first = fm().GetHeoID(pool);
  const int32_t firstIndex = expected.NextInt(1, 3);
  EXPECT_EQ(first, firstIndex == 1 ? 22 : 33);
  EXPECT_EQ(pool.size(), 2u);
  EXPECT_EQ(pool[0], 11);
  EXPECT_EQ(fm().GetHeoID(pool), firstIndex == 1 ? 33 : 22) << "two ids left: index 1 is the only draw";
  // The result can only be 1, but the call must be repeated here to keep both generators in step
  // for the last check.
  expected.NextInt(1, 2);
  EXPECT_EQ(pool, (std::vector<int32_t>{11}));

  // A duplicate loses only its first occurrence.
  std::vector<int32_t> twice = {5, 9, 9};
  // Index 1 and index 2 both hold 9, so the result does not depend on the seed.
  EXPECT_EQ(fm().GetHeoID(twice), 9);
  expected.NextInt(1, 3);
  EXPECT_EQ(twice, (std::vector<int32_t>{5, 9}));

  // Too small a pool gives no id and takes no draw.
  engine::log::Capture log;
  EXPECT_EQ(fm().GetHeoID(pool), 0);
  std::vector<int32_t> empty;
  EXPECT_EQ(fm().GetHeoID(empty), 0);
  EXPECT_EQ(pool, (std::vector<int32_t>{11}));
  EXPECT_TRUE(log.Contains("a draw needs two"));
  EXPECT_EQ(fm().random.NextInt(), expected.NextInt()) << "the generator moved only for the real draws";
}

// Four teams of six are drawn from one shared pool without putting ids back. That takes 24 of the
// 30 heroes, and 6 remain.
TEST_F(DesignerSetupTest, ArtModeDrawsEveryWaveFromTheHeroPool) {
  // 30 pool heroes (ids 20102-20131) after three ids below the pool's range.
  std::vector<std::string> heroes = {"id=20000 resourceID=900", "id=20001", "id=20101"};
  for (int32_t id = 20102; id < 20132; ++id) heroes.push_back("id=" + std::to_string(id) + " attckId=9 spellId=9");
  LoadTableRows<ConfigHero>(heroes);
  DesignerTeams lists;
  lists.ShowType = GameSceneType::Art;
  lists.AutoCreateHero = true;
  lists.Attacks = {Record(0, 20001)};  // not read in this mode
  lists.AFormation = {500};
  fm().random.SetSeed(2024);

  ASSERT_TRUE(fm().Initialize(lists));

  SyncRandom replay(2024);
  std::vector<int32_t> pool;
  for (int32_t id = 20102; id < 20132; ++id) pool.push_back(id);
  // Mirrors GetHeoID: an index from 1 up to the last, then removal of that id. The first of the 24
  // draws picks from indexes 1 to 29, and 20102 at index 0 stays to the end.
  auto draw = [&] {
    const int32_t id = pool[size_t(replay.NextInt(1, int32_t(pool.size())))];
    pool.erase(std::find(pool.begin(), pool.end(), id));
    return id;
  };
  // The replay matches only if the engine draws in this order: attackers, defenders, then the
  // reserve waves, each from slot 0 to 5.
  for (const auto& [team, offset, mine] : {std::tuple{fm().attackers, 0, true}, std::tuple{fm().defenders, 6, false}}) {
    for (int32_t slot = 0; slot < 6; ++slot) {
      const RolePtr& r = team->team[size_t(slot)];
      ASSERT_TRUE(r);
      EXPECT_EQ(r->roleID, draw());
      EXPECT_EQ(r->position, slot + offset);
      EXPECT_EQ(r->isMine, mine);
    }
  }
  ASSERT_EQ(fm().defenderList.size(), 2u);
  for (const TeamPtr& wave : fm().defenderList) {
    for (int32_t slot = 0; slot < 6; ++slot) {
      const RolePtr& r = wave->team[size_t(slot)];
      ASSERT_TRUE(r);
      EXPECT_EQ(r->roleID, draw());
      EXPECT_EQ(r->position, slot + 6);
      EXPECT_EQ(r->norAtkID, 41) << "later waves are heroes lined up from their rows";
    }
  }
  EXPECT_EQ(pool.size(), 6u);
  EXPECT_EQ(fm().random.NextInt(), replay.NextInt()) << "24 draws, no more";
  EXPECT_EQ(fm().attackers->skillList, (std::vector<int32_t>{500}));
}

// A file that cannot be opened gives an empty string and no error, so the golden comparison fails
// with the whole dump as its difference.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The teams of the hand-derived two-heroes fight, built from designer lists and table rows
// instead of by hand, computed to the end from a seed: the same events, step for step.
TEST_F(DesignerSetupTest, DesignerFightRunsToItsEnd) {
  // SetUp has already loaded this fixture's own rows. They are cleared so that the fight sees just
  // the golden fixture and the rows below.
  testing::ClearTables();
  data::DataManager::ResetForTests();
  testing::LoadFixture(DataPath("two_heroes_one_monster.txt"));
  // HP, attack and defence repeat the hand-built fighters of the golden test in
  // fight_manager_test.cpp; a change on one side needs the same change on the other.
  LoadTableRows<ConfigHero>({"id=20000 maxRage=1000", "id=20001 attrId=1 maxRage=100", "id=20002 attrId=2 maxRage=100"});
  LoadTableRows<ConfigHeroAttr>({"id=1 health=1000 attck=300", "id=2 health=800 attck=200"});
  LoadTableRows<ConfigMonster>({"id=300 attrID=3 maxRage=100"});
  LoadTableRows<ConfigMonsterAttr>({"id=3 health=1200 attck=400 pDefend=100"});
  // In design mode the skills come from the record, so they are set here and the hero and monster
  // rows name none. The monster gets 0 as its rage skill.
  auto fighter = [](int32_t pos, int32_t id, int32_t rageSkill) {
    TestRoleInfo r(pos, id);
    r.atkid = 100;
    r.skillid = rageSkill;
    r.tianid = 0;
    return r;
  };
  DesignerTeams lists;
  lists.ShowType = GameSceneType::CeHua;
  lists.Attacks = {fighter(0, 20001, 101), fighter(1, 20002, 101)};
  lists.AFormation = {500};
  lists.Defenders1 = {fighter(0, 300, 0)};
  ASSERT_TRUE(fm().Initialize(lists));
  // Seeded after the set-up, so the fight's random stream starts from this value whatever the
  // set-up did with the generator.
  fm().random.SetSeed32(-123456);
  fm().fightInfo->fightTypeIndex = 1;
  // StartFight reads this choice for the first wave, so it has to be stored before RunFight.
  testing::StoreAutoFight(true);

  auto run = testing::RunFight(100);
  std::string got = testing::GoldenDump(run);
  EXPECT_EQ(got, ReadFile(DataPath("two_heroes_one_monster.expected")));
  // With table rows the damage is kept per hero and monster id.
  EXPECT_EQ(fm().DamDic().at(20001), 200 + 200 + 300);
  EXPECT_EQ(fm().DamDic().at(20002), 100 + 100 + 150);
  EXPECT_EQ(fm().EnemyDamDic().at(300), 1200);
}

}  // namespace
}  // namespace fight
