// Fixtures for fight tests: table rows (table_rows.h), combatants, a round that captures the
// events written, and a test base that gives every test a fresh engine and empty tables.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/common_fun_manager.h"
#include "fight/fight_manager.h"
#include "table_rows.h"

namespace fight::testing {

// Loads rows into the table of row type T, failing the test when the reader refuses them.
template <class T>
void LoadTableRows(const std::vector<std::string>& rows) {
  ASSERT_TRUE(LoadRows<T>(rows));
}

inline void LoadFixture(const std::string& path) { ASSERT_TRUE(LoadFixtureFile(path)) << path; }

inline std::string DataPath(const std::string& name) {
  return std::string(RPG_SOURCE_DIR) + "/tests/fight/data/" + name;
}

// A combatant placed in a team slot: position, side, HP and a buff store.
inline RolePtr MakeRole(int32_t position, bool isMine, int64_t hp, int32_t maxRage = 100) {
  auto r = std::make_shared<FightRole>(FightManager::Instance());
  r->position = position;
  r->isMine = isMine;
  r->maxHP = r->curHP = hp;
  r->maxRage = maxRage;
  r->CreateStatusBuffer();
  return r;
}

// Captures the events written while it lives into a round of its own.
struct RoundCapture {
  RoundCapture() { FightManager::Instance().recordRound = round; }
  std::string Dump() const { return DumpRound(*round); }
  std::shared_ptr<RecordRound> round = std::make_shared<RecordRound>();
};

// The player's stored auto-fight choice, which the first wave reads.
inline void StoreAutoFight(bool on) { core::CommonFunManager::Instance().gameSettingInfo->IsAutoFight = on; }

// Resets the engine, the settings hub and every table for each test.
class FightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearTables();
    FightManager::ResetForTests();
    core::CommonFunManager::ResetForTests();
  }
  void TearDown() override {
    FightManager::ResetForTests();
    core::CommonFunManager::ResetForTests();
    ClearTables();
  }
  static FightManager& fm() { return FightManager::Instance(); }
};

}  // namespace fight::testing
