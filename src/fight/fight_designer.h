// The designer's lists that define the test fight of the show modes and the teams of the
// prologue. They are set in the scene on the game manager; the fight set-ups take them as input.
#pragma once

#include <cstdint>
#include <vector>

#include "core/game_status.h"
#include "core/global.h"

namespace fight {

// One designer fighter: id (hero or monster; below 1 skips the entry), slot 0-5, rage, the
// normal-attack, rage and jewel skills and extra passives.
using TestRoleInfo = core::TestRoleInfo;
using core::GameSceneType;

struct DesignerTeams {
  GameSceneType ShowType = GameSceneType::GameScene;
  // Draw random heroes instead of reading the lists.
  bool AutoCreateHero = false;
  std::vector<TestRoleInfo> Attacks;
  std::vector<int32_t> AFormation;
  std::vector<TestRoleInfo> Defenders1;
  std::vector<TestRoleInfo> Defenders2;
  std::vector<TestRoleInfo> Defenders3;
  std::vector<int32_t> DFormation1;
};

}  // namespace fight
