// The data model's view of the current fight and of the holder that server-recorded fights
// replay from: the fields the player state reads and resets. The fight engine and presentation
// own the rest of the fight.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/messages.h"

namespace fight {
struct RecordTurn;
}

namespace data {

// Kinds of fight, by the protocol's values.
enum class FightType : int32_t {
  NONE = 0, NORMAL = 1, GOLDCOIN = 2, TOWER = 3, PVP = 4, WORLDBOSS = 5, MINESWEEPER = 6,
  FAIRYLAND = 7, FUMO = 8, FAIRPVP = 9, DART = 10, QUNXIAN = 11, XIANLU = 12, ORE = 13,
  ARMYGROUPTOWER = 14, THEGUILDWAR = 15, KILLSTAR = 16, GODFIGHT = 17, PENGLAI = 18,
  TEAMTOWER = 21, CREATEPLAYER = 22,
};

struct FightInfo {
  bool isWin = true;
  int32_t winState = 1;
  int32_t turnCount = 0;
  int32_t failCount = 0;
  int32_t curFightTurnMax = 1;
  int32_t fightTypeIndex = 0;
  FightType fightTypeEnum = FightType::NONE;
};

struct ArenaFightResult {
  int32_t record = 0;
  int32_t rank = 0;
  int32_t win = 0;
  int32_t OreArea = 0;
  int32_t OreID = 0;
  int32_t enemyGroupID = 0;
  int32_t pid = 0;
  std::vector<pb::IntIntEntry> rewards;
  std::vector<std::shared_ptr<fight::RecordTurn>> recordTurnList;

  // Clears the last fight's result; the ore placement stays.
  void InitInfo() {
    record = rank = win = pid = 0;
    rewards.clear();
    recordTurnList.clear();
  }
};

}  // namespace data
