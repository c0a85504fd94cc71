// Combatants filled from the player's data and from hero rows: the server's values of a team
// hero, its skills and model, jewel-suit and pet skills, the fairyland inspire bonus in single
// precision, fairyland opponents, placeholders, and the data a set-up cannot do without.
#include "engine/log.h"
#include "fight_setup_fixture.h"

namespace fight {
namespace {

using testing::Position;
using testing::SetupTest;

class FightSetupPlayerTest : public SetupTest {
 protected:
  // Record and position are separate arguments because the formation, not the list order, decides
  // where a hero stands.
  RolePtr TeamHero(int record, int32_t pos) {
    auto r = std::make_shared<FightRole>(FightManager::Instance());
    r->SetMyTeamRoleInfo(Team().list->Get(record), pos, true);
    return r;
  }
};

TEST_F(FightSetupPlayerTest, TeamHeroTakesServerValuesSkillsAndModel) {
  // Expected values for one team record; record is both the index in the team list and the
  // position given to the hero.
  struct Case {
    int record;
    int32_t roleID, resID, level, nor, skill;
    int64_t hp;
    int32_t rage, attack, maxRage, camp;
  };
  // Record 0: a player character (model from team 0's first hero, no fashion), rage-skill level
  // 2. Record 1: fly-up 5 replaces the normal attack only. Record 3: a model without a resource
  // row, rage-skill level 3.
  const Case cases[] = {
      {0, 20001, 900, 30, 1001, 1102, 6000, 35, 350, 100, 1},
      {1, 30001, 901, 25, 1901, 1101, 4500, 15, 280, 100, 2},
      {3, 30002, 20224, 20, 1001, 1103, 4200, 5, 260, 120, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    auto r = TeamHero(c.record, c.record);
    EXPECT_EQ(r->position, c.record);
    EXPECT_TRUE(r->isMine);
    EXPECT_EQ(r->roleID, c.roleID);
    EXPECT_EQ(r->resID, c.resID);
    EXPECT_EQ(r->level, c.level);
    EXPECT_EQ(r->norAtkID, c.nor);
    EXPECT_EQ(r->skillAtkID, c.skill);
    EXPECT_EQ(r->maxHP, c.hp);
    EXPECT_EQ(r->curHP, c.hp);
    // The server's attrs[2] is added to the hero's own starting rage: hero 30001 starts with 10
    // and its record adds 5, giving 15.
    EXPECT_EQ(r->rage, c.rage);
    // The starting rage is kept apart from the current one, since InitRoleAttr hands it out again
    // for a later wave.
    EXPECT_EQ(r->initRange, c.rage);
    EXPECT_EQ(r->GetValue(FightValue::ATTACK), c.attack);
    EXPECT_EQ(r->maxRage, c.maxRage);
    EXPECT_EQ(r->camp, c.camp);
    EXPECT_NE(r->statusBuffer, nullptr);
  }
  auto first = TeamHero(0, 0);
  // These come from indexes 4, 5 and 7 of record 0's attribute list.
  EXPECT_EQ(first->GetValue(FightValue::PHYSIC_DEFENCE), 60);
  EXPECT_EQ(first->GetValue(FightValue::MAGIC_DEFENCE), 45);
  EXPECT_EQ(first->GetValue(FightValue::CRITICAL), 100);
  EXPECT_FALSE(fm().Abandoned());
}

TEST_F(FightSetupPlayerTest, WornFashionIsThePlayerCharacterModel) {
  // Index 9 of the player's attributes names the worn fashion, so nine zeros have to go in before
  // the 77.
  for (int i = 0; i < 10; ++i) game->player->attrs->Add(i == 9 ? 77 : 0);
  EXPECT_EQ(TeamHero(0, 0)->resID, 950);
  // Another hero of the same team keeps its own model.
  EXPECT_EQ(TeamHero(1, 1)->resID, 901);
}

TEST_F(FightSetupPlayerTest, JewelSuitsAndPetsAddSkillsInOrder) {
  // One set of worn jewels and pets with the skills it must give; petAwake is written into the
  // bag's pet before the role is filled.
  struct Case {
    std::vector<int32_t> jewels, pets;
    int32_t petAwake;
    int32_t jewelAtk;
    std::vector<int32_t> passives;
  };
  const Case cases[] = {
      // Suit 1 three times (3001 applies, 3002 needs four), suit 2 twice: the later suit's jewel
      // skill wins; the pet's groups 60 and 61 reach levels 4 and 2 after three awakenings.
      {{0, 1, 2, 3, 4, -1}, {601, -1}, 3, 3003, {3004, 6004, 6102}},
      // Jewel 0 is a real jewel: two of suit 1 apply 3001. An unawakened pet has level 1.
      {{0, 1, -1}, {601}, 0, 3001, {6001, 6101}},
      // Empty slots only.
      {{-1, -1}, {-1}, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jewelAtk);
    game->petPackInfo->pets[601]->attrs->Set(3, c.petAwake);
    FightRole r(FightManager::Instance());
    // Jewels go before pets because both append to passiveList, and the expected lists have the
    // suit's passive 3004 ahead of the pet's.
    r.SetRoleJewel(c.jewels);
    r.SetRolePet(c.pets);
    EXPECT_EQ(r.jewelAtkID, c.jewelAtk);
    EXPECT_EQ(r.passiveList, c.passives);
  }
  // Empty slots marked -1 are no fault, so none of the cases may abandon the fight.
  EXPECT_FALSE(fm().Abandoned());
}

TEST_F(FightSetupPlayerTest, FairylandInspireRunsInSinglePrecision) {
  // hp and attack are what the server sends; the want fields are what the role must hold after the
  // bonus of 10% for each count.
  struct Case {
    data::FightType type;
    int32_t count;
    int64_t hp;
    int32_t attack;
    int64_t wantHp;
    int32_t wantAttack;
  };
  const Case cases[] = {
      // A factor of exactly 1 still rounds HP to a float.
      {data::FightType::FAIRYLAND, 0, 16777217, 350, 16777216, 350},
      {data::FightType::FAIRYLAND, 2, 6000, 350, 7200, 420},
      // 1.1f * 123456792.0f is 135802480 in float; exact arithmetic gives 135802467.
      {data::FightType::FAIRYLAND, 1, 123456789, 10, 135802480, 11},
      // Other fights keep the server's values.
      {data::FightType::NORMAL, 2, 16777217, 350, 16777217, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    game->CurrentFightTypeEnum = c.type;
    game->guwuCounts->guwucount = c.count;
    FightRole r(FightManager::Instance());
    // The last list gives the rage skill level 1; without a level the set-up would be abandoned
    // before the values could be compared.
    r.SetMyTeamRoleInfo(Position(20001, {0, 0, 0, c.attack}, {0, c.hp}, {}, {}, {1}), 0, true);
    EXPECT_EQ(r.maxHP, c.wantHp);
    EXPECT_EQ(r.curHP, c.wantHp);
    EXPECT_EQ(r.GetValue(FightValue::ATTACK), c.wantAttack);
  }
}

TEST_F(FightSetupPlayerTest, ServerHpKeepsThirtyTwoBits) {
  FightRole r(FightManager::Instance());
  // 2^32 + 5 does not fit in 32 bits; the low half, 5, is what remains.
  r.SetMyTeamRoleInfo(Position(20001, {0, 0, 0}, {0, (int64_t(1) << 32) + 5}, {}, {}, {1}), 0, true);
  EXPECT_EQ(r.maxHP, 5);
}

TEST_F(FightSetupPlayerTest, ServerAttributesPastTheStoreAreNotUsed) {
  // Index 100 would otherwise land in the rate store.
  protobuf::PBPositionInfo p = Position(20001, {}, {0, 100}, {}, {}, {1});
  // Index 41 is the last attribute used, and its 9 differs from the 1 around it so that an offset
  // by one would show.
  for (int i = 0; i < 105; ++i) p.add_attrs(i == 41 ? 9 : 1);
  engine::log::Capture capture;
  FightRole r(FightManager::Instance());
  r.SetMyTeamRoleInfo(p, 0, true);
  EXPECT_EQ(r.GetValue(FightValue::RAGE_RESIST), 9);
  // 10000 is the untouched starting rate; taking over index 100 would have changed it to something
  // else.
  EXPECT_EQ(r.GetValue(100), 10000);
  EXPECT_TRUE(capture.Contains("those past 41 are not used"));
  EXPECT_FALSE(fm().Abandoned());
}

// A negative id marks a placeholder. Each set-up method must give it a place and the id as its
// model, but neither HP nor a buff store, so code that walks a team has to allow for a null
// statusBuffer.
TEST_F(FightSetupPlayerTest, PlaceholdersHaveNoHpAndNoBuffStore) {
  std::vector<std::pair<const char*, std::function<void(FightRole&)>>> cases = {
      {"SetRolePVE", [](FightRole& r) { r.SetRolePVE(-3, 9, false, 9); }},
      {"SetMyTeamRoleInfo", [](FightRole& r) { r.SetMyTeamRoleInfo(Position(-3, {}, {}), 9, true); }},
      {"SetRoleFairyLand", [](FightRole& r) { r.SetRoleFairyLand(-3, protobuf::PBFightRole(), 9, false); }},
      {"SetRoleInfo", [](FightRole& r) { r.SetRoleInfo(data::FightType::GOLDCOIN, -3, 9, false); }},
  };
  for (const auto& [name, setUp] : cases) {
    SCOPED_TRACE(name);
    FightRole r(FightManager::Instance());
    // A value other than 0 beforehand proves that the set-up writes the rage and does not merely
    // leave it alone.
    r.rage = 7;
    setUp(r);
    EXPECT_EQ(r.position, 9);
    EXPECT_EQ(r.resID, -3);
    // Only the gold-coin form leaves the id alone.
    EXPECT_EQ(r.roleID, std::string(name) == "SetRoleInfo" ? 0 : -3);
    EXPECT_EQ(r.maxHP, 0);
    EXPECT_EQ(r.rage, 0);
    EXPECT_EQ(r.statusBuffer, nullptr);
  }
}

TEST_F(FightSetupPlayerTest, OwnTeamHeroOnTheEnemySideIsRefused) {
  engine::log::Capture capture;
  FightRole r(FightManager::Instance());
  // The id and position are set before the side is checked, so they remain on the refused role
  // while HP and the buff store are not filled.
  r.SetMyTeamRoleInfo(Team().list->Get(0), 7, false);
  EXPECT_EQ(r.roleID, 20001);
  EXPECT_EQ(r.position, 7);
  EXPECT_EQ(r.maxHP, 0);
  EXPECT_EQ(r.statusBuffer, nullptr);
  EXPECT_TRUE(capture.Contains("没有设置我方角色 请检查问题"));
}

// The cases share one session, and what a case removes or adds stays for those after it, so their
// order matters. Uid 9, for instance, must be missing from the bag before the next case adds it
// with a suit that has no row.
TEST_F(FightSetupPlayerTest, MissingPlayerDataAbandonsTheFight) {
  const std::vector<std::pair<const char*, std::function<void(FightRole&)>>> cases = {
      {"no hero record", [&](FightRole& r) {
         game->bagInfo->heroInfoDic.erase(30001);
         r.SetMyTeamRoleInfo(Team().list->Get(1), 1, true);
       }},
      {"no rage-skill level", [&](FightRole& r) { r.SetMyTeamRoleInfo(Position(20001, {0, 0, 0}, {0, 1}), 0, true); }},
      {"short server lists", [&](FightRole& r) { r.SetMyTeamRoleInfo(Position(20001, {0, 0}, {0}, {}, {}, {1}), 0, true); }},
      {"jewel not in the bag", [&](FightRole& r) { r.SetRoleJewel({9}); }},
      {"suit without a row", [&](FightRole& r) {
         AddJewel(9, 503);
         r.SetRoleJewel({9});
       }},
      {"awakening past the rows", [&](FightRole& r) {
         // Three awakenings is the last count with rows for this pet, as the test of jewels and
         // pets uses it; four runs past them.
         game->petPackInfo->pets[601]->attrs->Set(3, 4);
         r.SetRolePet({601});
       }},
      {"pet without a record", [&](FightRole& r) {
         game->petPackInfo->pets.clear();
         r.SetRolePet({601});
       }},
      {"opponent hero without a row", [&](FightRole& r) { r.SetRoleFairyLand(123, protobuf::PBFightRole(), 7, false); }},
  };
  for (const auto& [name, setUp] : cases) {
    SCOPED_TRACE(name);
    // Abandonment stays on the manager, so without the reset the first case would make the check
    // pass for the rest.
    FightManager::ResetForTests();
    engine::log::Capture capture;
    FightRole r(FightManager::Instance());
    setUp(r);
    EXPECT_TRUE(fm().Abandoned());
    EXPECT_EQ(r.statusBuffer, nullptr);
    EXPECT_TRUE(capture.Contains("Fight set-up:"));
  }
}

TEST_F(FightSetupPlayerTest, OwnSideTableHeroReadsTheCurrentTeam) {
  auto hero = std::make_shared<FightRole>(FightManager::Instance());
  hero->SetRolePVE(30001, 1, true, 1);
  EXPECT_EQ(hero->maxHP, 4500);
  EXPECT_EQ(hero->rage, 15);
  // The table path takes HP, rage and attack from the team record but leaves the normal attack as
  // it is; SetMyTeamRoleInfo would give this hero 1901 for its fly-up level 5.
  EXPECT_EQ(hero->norAtkID, 1001);
  EXPECT_EQ(hero->skillAtkID, 1101);
  EXPECT_EQ(hero->GetValue(FightValue::ATTACK), 280);

  // The own formation role from the table path: the formation rage, the player-character model
  // step, and no HP of its own.
  auto formation = std::make_shared<FightRole>(FightManager::Instance());
  formation->SetRolePVE(20000, 100, true, 0);
  EXPECT_EQ(formation->rage, 40);
  EXPECT_EQ(formation->initRange, 40);
  EXPECT_EQ(formation->resID, 900);
  EXPECT_EQ(formation->maxHP, 0);
  EXPECT_NE(formation->statusBuffer, nullptr);
}

TEST_F(FightSetupPlayerTest, HeroRowsGiveTheBaseSet) {
  // The show modes line up heroes with the monsters' block damage reduction.
  fm().showType = core::GameSceneType::CeHua;
  FightRole shown(FightManager::Instance());
  shown.SetRolePVE(30001, 7, false, 7);
  // Gold-coin and ore heroes keep the row's own value and no id.
  FightRole plain(FightManager::Instance());
  plain.SetHeroData(30001);
  struct Case {
    // A reference, so that the two roles are checked in place and not copied; both outlive the
    // loop.
    const FightRole& r;
    int32_t roleID, blockDown;
  };
  for (const Case& c : {Case{shown, 30001, 1500}, Case{plain, 0, 11}}) {
    SCOPED_TRACE(c.roleID);
    EXPECT_EQ(c.r.roleID, c.roleID);
    // 4000 is the hero row's HP. The player's own record of the same hero says 4500, so this also
    // shows that the team is not consulted.
    EXPECT_EQ(c.r.maxHP, 4000);
    EXPECT_EQ(c.r.rage, 10);
    EXPECT_EQ(c.r.initRange, 10);
    EXPECT_EQ(c.r.resID, 901);
    EXPECT_EQ(c.r.norAtkID, 1001);
    EXPECT_EQ(c.r.skillAtkID, 1101);
    EXPECT_EQ(c.r.GetValue(FightValue::ATTACK), 250);
    EXPECT_EQ(c.r.GetValue(FightValue::BLOCK), 10);
    EXPECT_EQ(c.r.GetValue(FightValue::CRITICAL_DAMAGE_DOWN), 13);
    EXPECT_EQ(c.r.GetValue(FightValue::BLOCK_DAMAGE_DOWN), c.blockDown);
    EXPECT_EQ(c.r.GetValue(FightValue::DAMAGE_INCREASE), 0);
    EXPECT_NE(c.r.statusBuffer, nullptr);
  }
}

TEST_F(FightSetupPlayerTest, SetRoleInfoBuildsGoldCoinAndOreEnemies) {
  FightRole gold(FightManager::Instance());
  gold.SetRoleInfo(data::FightType::GOLDCOIN, 40001, 7, false);
  EXPECT_EQ(gold.roleID, 40001);
  EXPECT_EQ(gold.level, 12);
  EXPECT_EQ(gold.maxHP, 3000);
  EXPECT_EQ(gold.GetValue(FightValue::BLOCK_DAMAGE_DOWN), 1500);
  EXPECT_NE(gold.statusBuffer, nullptr);

  // Ore defenders are another player's heroes unless a monster group holds the ore.
  FightRole oreHero(FightManager::Instance());
  // The group id alone decides how an ore defender is read: 0 takes the hero row and leaves roleID
  // at 0, while 3 below takes the monster row and sets the id.
  game->oreFightResult->enemyGroupID = 0;
  oreHero.SetRoleInfo(data::FightType::ORE, 30001, 8, false);
  EXPECT_EQ(oreHero.maxHP, 4000);
  EXPECT_EQ(oreHero.roleID, 0);
  FightRole oreMonster(FightManager::Instance());
  game->oreFightResult->enemyGroupID = 3;
  oreMonster.SetRoleInfo(data::FightType::ORE, 40001, 8, false);
  EXPECT_EQ(oreMonster.maxHP, 3000);
  EXPECT_EQ(oreMonster.roleID, 40001);

  // For the pairs SetRoleInfo does not build, which are another fight type or the player's own
  // side, the role gets its position and side and nothing more. It therefore has no buff store.
  for (auto [type, mine] : {std::pair{data::FightType::NORMAL, false}, std::pair{data::FightType::GOLDCOIN, true},
                            std::pair{data::FightType::ORE, true}}) {
    FightRole r(FightManager::Instance());
    r.SetRoleInfo(type, 40001, 3, mine);
    EXPECT_EQ(r.position, 3);
    EXPECT_EQ(r.isMine, mine);
    EXPECT_EQ(r.roleID, 0);
    EXPECT_EQ(r.statusBuffer, nullptr);
  }
}

// The opponent's skills, level and passives are taken from the message as they stand, with no
// lookup by skill level, while the maximum rage and the starting rage come from the hero's row.
TEST_F(FightSetupPlayerTest, FairylandOpponentTakesTheMessage) {
  protobuf::PBFightRole msg;
  msg.set_hid(30001);
  msg.set_pos(4);
  for (int32_t v : {0, 0, 7, 500, 66}) msg.add_attrs(v);
  for (int64_t v : {0, 8000}) msg.add_exattrs(v);
  for (int32_t v : {7001, 7002}) msg.add_passivelist(v);
  msg.set_noratk(1002);
  msg.set_skillatk(1103);
  msg.set_jewelatk(3001);
  msg.set_level(44);
  FightRole r(FightManager::Instance());
  r.SetRoleFairyLand(30001, msg, 10, false);
  EXPECT_EQ(r.roleID, 30001);
  // The position is the argument 10; the message's own pos of 4 is not used by this method.
  EXPECT_EQ(r.position, 10);
  EXPECT_FALSE(r.isMine);
  EXPECT_EQ(r.maxRage, 100);
  EXPECT_EQ(r.norAtkID, 1002);
  EXPECT_EQ(r.skillAtkID, 1103);
  EXPECT_EQ(r.jewelAtkID, 3001);
  EXPECT_EQ(r.passiveList, (std::vector<int32_t>{7001, 7002}));
  EXPECT_EQ(r.maxHP, 8000);
  // The hero's own 10 plus 7 from attrs[2].
  EXPECT_EQ(r.rage, 17);
  EXPECT_EQ(r.initRange, 17);
  EXPECT_EQ(r.level, 44);
  EXPECT_EQ(r.GetValue(FightValue::ATTACK), 500);
  // The message stops at index 4, so index 5 was not sent and the value stays 0.
  EXPECT_EQ(r.GetValue(FightValue::MAGIC_DEFENCE), 0);
  EXPECT_EQ(r.GetValue(FightValue::PHYSIC_DEFENCE), 66);
  EXPECT_NE(r.statusBuffer, nullptr);

  // An own-side call gets only its place and the buff store.
  FightRole own(FightManager::Instance());
  // Unlike the refused team hero, this role does get a buff store, though its id and HP stay at 0.
  own.SetRoleFairyLand(30001, msg, 2, true);
  EXPECT_EQ(own.roleID, 0);
  EXPECT_EQ(own.maxHP, 0);
  EXPECT_NE(own.statusBuffer, nullptr);
}

}  // namespace
}  // namespace fight
