// A session's player data and the tables of data/player_team.txt for the set-up tests: team 0
// holds a player character (three jewels of suit 1, two of suit 2, a pet awakened three times,
// two passives), two other heroes in slots 1 and 3, and the formation skills (empty, group 50).
#pragma once

#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "config/rows/hero_growth_tables.h"
#include "config/rows/jewel_tables.h"
#include "config/rows/pet_tables.h"
#include "core/common_fun_manager.h"
#include "core/look.h"
#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "fight_fixture.h"

namespace fight::testing {

using Loader = std::function<bool(const std::vector<std::string>&)>;

// The tables beyond the engine's own that the set-ups read, by fixture section name.
inline const std::map<std::string, Loader>& SetupLoaders() {
  using namespace DataTables;
  // Built on the first call and kept until the program ends. ClearSetupTables walks this same map,
  // so an entry here makes a table both loadable from the fixture file and cleared between tests.
  static const std::map<std::string, Loader> loaders = {
      {"ConfigDungeon", LoadRows<ConfigDungeon>},   {"ConfigDunMoney", LoadRows<ConfigDunMoney>},
      {"ConfigTower", LoadRows<ConfigTower>},       {"ConfigMineSweeper", LoadRows<ConfigMineSweeper>},
      {"ConfigJewel", LoadRows<ConfigJewel>},       {"ConfigJewelSuit", LoadRows<ConfigJewelSuit>},
      {"ConfigPet", LoadRows<ConfigPet>},           {"ConfigPetAwake", LoadRows<ConfigPetAwake>},
      {"ConfigFashion", LoadRows<ConfigFashion>},   {"ConfigHeroFlyUp", LoadRows<ConfigHeroFlyUp>},
      {"ConfigHeroFlyUpSkill", LoadRows<ConfigHeroFlyUpSkill>},
  };
  return loaders;
}

// The engine's tables, by the same names.
inline const std::map<std::string, Loader>& EngineLoaders() {
  using namespace DataTables;
  // ClearSetupTables does not reach these tables; it covers the set-up ones alone.
  static const std::map<std::string, Loader> loaders = {
      {"ConfigSkill", LoadRows<ConfigSkill>},
      {"ConfigSkillEvent", LoadRows<ConfigSkillEvent>},
      {"ConfigSkillEventGroup", LoadRows<ConfigSkillEventGroup>},
      {"ConfigBuff", LoadRows<ConfigBuff>},
      {"ConfigBuffEffect", LoadRows<ConfigBuffEffect>},
      {"ConfigGlobal", LoadRows<ConfigGlobal>},
      {"ConfigPlay", LoadRows<ConfigPlay>},
      {"ConfigHero", LoadRows<ConfigHero>},
      {"ConfigHeroAttr", LoadRows<ConfigHeroAttr>},
      {"ConfigMonster", LoadRows<ConfigMonster>},
      {"ConfigMonsterAttr", LoadRows<ConfigMonsterAttr>},
      {"ConfigMonsterGroup", LoadRows<ConfigMonsterGroup>},
      {"ConfigRoleResourceTable", LoadRows<ConfigRoleResourceTable>},
  };
  return loaders;
}

// Loads every set-up table with an empty row list. It runs before and after each test, so that
// rows of one test do not reach the next.
inline void ClearSetupTables() {
  for (const auto& [name, load] : SetupLoaders()) load({});
}

// Loads a fixture file in the "[Table]" section form of LoadFixtureFile, whose sections may
// also name the set-up tables.
inline bool LoadSetupFixture(const std::string& path) {
  FixtureSections sections;
  if (!ReadFixtureSections(path, sections)) return false;
  for (const auto& name : sections.order) {
    // A name found in neither map falls through to the engine's tables, is not found there either,
    // and fails the load. Sections loaded before the failing one stay loaded.
    const auto& loaders = SetupLoaders().count(name) ? SetupLoaders() : EngineLoaders();
    auto it = loaders.find(name);
    if (it == loaders.end() || !it->second(sections.rows[name])) return false;
  }
  return true;
}

// Builds one team record as the server would send it. The set-ups read the lists by index:
// attrs[2] is added to the hero's starting rage, attrs[3] is attack, exAttrs[1] is HP, and
// skill[0] is the level of the rage skill, with passive skills after it. In jewels and pets an
// empty slot is -1, since 0 is a real jewel uid.
inline protobuf::PBPositionInfo Position(int32_t hid, std::initializer_list<int32_t> attrs,
                                         std::initializer_list<int64_t> exAttrs,
                                         std::initializer_list<int32_t> jewels = {},
                                         std::initializer_list<int32_t> pets = {},
                                         std::initializer_list<int32_t> skill = {}) {
  protobuf::PBPositionInfo p;
  p.set_hid(hid);
  for (int32_t v : attrs) p.add_attrs(v);
  for (int64_t v : exAttrs) p.add_exattrs(v);
  for (int32_t v : jewels) p.add_jewels(v);
  for (int32_t v : pets) p.add_pets(v);
  for (int32_t v : skill) p.add_skill(v);
  return p;
}

class SetupTest : public FightTest {
 protected:
  // The tables must be loaded before FillTeam, because AddHero looks up the hero's row. A failed
  // load ends SetUp here and the test body is skipped, but TearDown still runs.
  void SetUp() override {
    FightTest::SetUp();
    ClearSetupTables();
    ASSERT_TRUE(LoadSetupFixture(DataPath("player_team.txt")));
    data::DataManager::ResetForTests();
    core::CommonFunManager::ResetForTests();
    core::ChangeGameFlag() = false;
    game = std::make_shared<data::GameData>();
    game->OnEnter();
    Database::game = game;
    FillTeam();
  }
  void TearDown() override {
    Database::game.reset();
    // The flag is global state that a test may switch on, so it is put back here as well as in
    // SetUp.
    core::ChangeGameFlag() = false;
    data::DataManager::ResetForTests();
    ClearSetupTables();
    FightTest::TearDown();
  }

  void AddHero(int32_t hid, int32_t level, int32_t flyUp) {
    game->bagInfo->CreateHeroInfo(tables::Row<DataTables::ConfigHero>(hid));
    auto info = game->bagInfo->GetHeroInfo(hid);
    info->attrs = data::NewInts();
    // Level goes to index 0 and the fly-up level to index 4; the three between are unused here.
    for (int32_t v : {level, 0, 0, 0, flyUp}) info->attrs->Add(v);
  }
  void AddJewel(int32_t uid, int32_t bid) {
    auto j = std::make_shared<data::Jewelinfo>();
    j->uid = uid;
    j->bid = bid;
    game->bagInfo->allJewelinfodic[uid] = j;
  }
  data::TeamInfo& Team() { return *game->teamListInfo[0]; }
  // Entry i names the team-list record that stands in slot i, so {3, 0, ...} puts record 3 in slot
  // 0 and record 0 in slot 1.
  void SetFormation(std::initializer_list<int32_t> slots) {
    Team().formation->Clear();
    for (int32_t v : slots) Team().formation->Add(v);
  }

  void FillTeam() {
    AddHero(20001, 30, 0);
    AddHero(30001, 25, 5);
    AddHero(30002, 20, 0);
    // Uids 0 to 2 share row 501 and uids 3 and 4 share row 502, which gives three jewels of suit 1
    // and two of suit 2.
    for (int32_t uid : {0, 1, 2}) AddJewel(uid, 501);
    for (int32_t uid : {3, 4}) AddJewel(uid, 502);
    auto pet = std::make_shared<data::PetInfo>();
    pet->id = 601;
    // Index 3 holds the number of awakenings; the jewel and pet test rewrites it.
    for (int32_t v : {0, 0, 0, 3}) pet->attrs->Add(v);
    game->petPackInfo->pets[601] = pet;

    // Six records, one for each slot. A record with hero id 0 is an empty slot, so the formation
    // can point at it without placing anyone.
    auto& list = *Team().list;
    *list.Add() = Position(20001, {0, 0, 15, 350, 60, 45, 0, 100}, {0, 6000}, {0, 1, 2, 3, 4, -1}, {601, -1},
                           {2, 7001, 0, 7002});
    *list.Add() = Position(30001, {0, 0, 5, 280, 30, 20}, {0, 4500}, {-1}, {}, {1});
    *list.Add() = Position(0, {}, {});
    *list.Add() = Position(30002, {0, 0, 0, 260}, {0, 4200}, {}, {}, {3});
    *list.Add() = Position(0, {}, {});
    *list.Add() = Position(0, {}, {});
    SetFormation({0, 1, 2, 3, 4, 5});
    for (int32_t g : {0, 50}) Team().spells->Add(g);

    auto spell = std::make_shared<data::SpellInfo>();
    spell->id = 50;
    // The first attribute is the level of the formation skill.
    spell->attrs->Add(3);
    game->SpellListInfo[50] = spell;
    for (int i = 0; i < 3; ++i) game->heroSkillList->Add();
    // Two entries of +1 for group 50 check that the raises add up: level 3 is index 2, and 2 + 2 =
    // 4 picks the fifth skill, 5105.
    for (int i = 0; i < 2; ++i) {
      auto* e = game->heroSkillList->Mutable(2)->add_info();
      e->set_key(50);
      e->set_value(1);
    }
  }

  std::shared_ptr<data::GameData> game;
};

}  // namespace fight::testing
