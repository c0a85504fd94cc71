// The data model's view of the current fight and the holders in which fight results and
// fight-side facts wait for the state, set-up or window that uses them. GameData makes one of
// each when it is made; they are overwritten in place by the next response of their kind.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/lists.h"
// Only the shared record messages: the units that show a fight need no other message file.
#include "proto/Common.pb.h"

namespace fight {
struct RecordTurn;
}

namespace data {

namespace pb = ::protobuf;

// Kinds of fight, by the protocol's values.
enum class FightType : int32_t {
  NONE = 0, NORMAL = 1, GOLDCOIN = 2, TOWER = 3, PVP = 4, WORLDBOSS = 5, MINESWEEPER = 6,
  FAIRYLAND = 7, FUMO = 8, FAIRPVP = 9, DART = 10, QUNXIAN = 11, XIANLU = 12, ORE = 13,
  ARMYGROUPTOWER = 14, THEGUILDWAR = 15, KILLSTAR = 16, GODFIGHT = 17, PENGLAI = 18,
  TEAMTOWER = 21, CREATEPLAYER = 22,
};

using RecordTurnList = std::vector<std::shared_ptr<fight::RecordTurn>>;

struct FightInfo {
  bool isWin = true;
  int32_t winState = 1;
  int32_t turnCount = 0;
  int32_t failCount = 0;
  int32_t curFightTurnMax = 1;
  int32_t fightTypeIndex = 0;
  FightType fightTypeEnum = FightType::NONE;
  // Player teams per side in the multi-team replays; the wave moves count the enemy's down.
  int32_t mineteamCount = 0;
  int32_t enemyteamCount = 0;
  // The fight window (a ui::GUIWindow of the window layer above), held weakly: a window that has
  // gone reads as none. The fight presentation reads and writes it as `fightWindow`.
  std::weak_ptr<void> fightWindow;

  // The prologue fight's type index; its window shows a single round.
  static constexpr int32_t kPrologueFightTypeIndex = 22;
  // The round limit the fight window shows: the ConfigPlay row of the fight type (0 without one).
  // An unset type index counts as the dungeon's, 1.
  int32_t GetRoundMax();
};

// The replay holder: outcome and decoded record of the fight the replay state shows next. The
// record teams and the damage list are the decoded message's own lists.
struct ArenaFightResult {
  int32_t record = 0;
  int32_t rank = 0;
  int32_t win = 0;
  int32_t OreArea = 0;
  int32_t OreID = 0;
  int32_t enemyGroupID = 0;
  int32_t pid = 0;
  std::vector<pb::IntIntEntry> rewards;
  RecordTurnList recordTurnList;
  MsgList<pb::PBRecordTeamInfo> myTeam = NewMsgs<pb::PBRecordTeamInfo>();
  MsgList<pb::PBRecordTeamInfo> enemyTeam = NewMsgs<pb::PBRecordTeamInfo>();
  MsgList<pb::PBRecordDamInfo> dam = NewMsgs<pb::PBRecordDamInfo>();

  // Clears the last fight's result; the ore placement, the record teams and the damage list
  // stay until the next record replaces them.
  void InitInfo() {
    record = rank = win = pid = 0;
    rewards.clear();
    recordTurnList.clear();
  }
};

// Per-mode holders: kept and offered to the scripts.
struct PvpFightResult {
  int32_t type = 0;
  int32_t record = 0;
  int32_t rank = 0;
  int32_t win = 0;
  std::vector<pb::IntIntEntry> rewards;
  RecordTurnList recordTurnList;
};

struct OreFightResult {
  int32_t type = 0;
  int32_t record = 0;
  int32_t win = 0;
  std::vector<pb::IntIntEntry> rewards;
  RecordTurnList recordTurnList;
  int32_t OreArea = 0;
  int32_t OreID = 0;
  int32_t enemyGroupID = 0;
};

struct FumoFightResult {
  int32_t win = 0;
  std::vector<pb::IntIntEntry> rewards;
  RecordTurnList recordTurnList;
};

struct FairPVPFightResult {
  int32_t pid = 0;
  int32_t win = 0;
  std::vector<pb::IntIntEntry> rewards;
  RecordTurnList recordTurnList;
};

struct ArmyTowerFightResult {
  int32_t win = 0;
  std::vector<pb::IntIntEntry> rewards;
  RecordTurnList recordTurnList;
};

// 3 reads as "no result yet".
struct PvpTeamFight {
  int32_t win = 3;
  std::vector<pb::IntIntEntry> rewards;
  RecordTurnList recordTurnList;
  int32_t teamType = 0;
  int32_t teamFight = 0;
};

// The gold-coin dungeon: the stage and monster count from the responses, the two monster ids
// from the set-up, the defeats from the fight's end.
struct GoldDungeonFightInfo {
  int32_t littleMonsterID = 0;
  int32_t bigMonsterID = 0;
  int32_t defeatlittleMonsterCount = 0;
  bool defeatBigMonster = false;
  int32_t level = 1;
  int32_t littleMonsterCount = 0;
};

struct TowerFightInfo {
  int32_t layer = 0;
};

}  // namespace data
