// State of the competitive modes between replies: fairyland, god fight, the island guild battle,
// the world boss, the army-group tower, and the shared inspire counter.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/lists.h"
#include "data/messages.h"
#include "script/ref.h"

namespace data {

// Holds the state of each competitive mode as plain structs with public, default-initialised
// fields. Small records such as an opponent or a ranked player start empty or are built from one
// protocol message; the mode structs gather them through shared pointers in lists and number-keyed
// maps. Setters take whole responses, while ScreenTofinals, ScreenTogroup and SetranksInfoDic
// receive no message and work from what the struct already holds, so the source fields must be
// filled before they are called.
struct FairylandOppoInfo {
  FairylandOppoInfo() = default;
  explicit FairylandOppoInfo(const std::shared_ptr<pb::PBTeamFightProfile>& msg);

  int32_t id = 0;
  std::string name;
  int32_t level = 0;
  int64_t power = 0;
  int32_t icon = 0;
  int32_t frame = 0;
  std::vector<int32_t> heros;
  IntList spells = NewInts();
  MsgList<pb::PBFightRole> roleList = NewMsgs<pb::PBFightRole>();
};

struct FairylandfightInfo {
  int32_t id = 0;
  int32_t star = 0;
  int32_t reward = 0;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
};

struct FairylandInfo {
  int32_t resetnum = 0;
  int32_t addnum = 0;
  int32_t starReward = 0;
  // Starts empty, so GetEnemyInfoNew has nothing to give at first and its callers must handle
  // null. Look keys up with find: operator[] on a missing key would insert a null pointer.
  std::map<int32_t, std::shared_ptr<FairylandOppoInfo>> oppo;
  std::map<int32_t, std::shared_ptr<FairylandfightInfo>> fight;
  int32_t reset = 0;
  int32_t fightEnemyIndex = 1;
  Vector3 camerapos;

  void SetFairylandInfo(const std::shared_ptr<pb::PBVisionalHomeResponse>& msg);
  // The opponent being fought, or nothing when `oppo` lacks the key.
  std::shared_ptr<FairylandOppoInfo> GetEnemyInfoNew() const;
};

struct GodFinalPlayerInfo {
  GodFinalPlayerInfo() = default;
  // Being explicit, this keeps a message pointer from turning into a player record by silent
  // conversion.
  explicit GodFinalPlayerInfo(const std::shared_ptr<pb::PBGodFinalPlayerInfo>& msg);

  std::string name;
  int64_t power = 0;
  int32_t group = 0;
  int32_t gindex = 0;
  int32_t wins = 0;
  int32_t infinal = 0;
  int32_t ispress = 0;
  int32_t pid = 0;
  int32_t level = 0;
  int32_t frame = 0;
  int32_t icon = 0;
  IntList team = NewInts();
  MsgList<pb::PBGodFightLog> fightlog = NewMsgs<pb::PBGodFightLog>();
  int32_t sid = 0;
  std::string sname;
};

struct GodPlayerInfo {
  GodPlayerInfo() = default;
  explicit GodPlayerInfo(const std::shared_ptr<pb::PBGodPlayerInfo>& msg);

  int32_t pid = 0;
  int32_t fram = 0;
  int32_t icon = 0;
  int32_t level = 0;
  std::string name;
  int64_t power = 0;
  std::string areaname;
  int32_t rank = 0;
  IntList team = NewInts();
};

struct GodFighthomeInfo {
  GodFighthomeInfo() = default;
  explicit GodFighthomeInfo(const std::shared_ptr<pb::PBGodFightHomeResponse>& msg);

  int32_t star = 0;
  int32_t rank = 0;
  int32_t daywins = 0;
  int64_t cdtime = 0;
  // Starts at -1 where the neighbouring counts start at 0, so a value that was never set can be
  // told from a genuine 0 wins.
  int32_t beforwins = -1;
  std::vector<std::shared_ptr<GodFinalPlayerInfo>> Finalfightplayers;
};

struct GodFightInfo {
  // Created with the struct, so it can be dereferenced before the first home response; its player
  // list is then empty.
  std::shared_ptr<GodFighthomeInfo> homeInfo = std::make_shared<GodFighthomeInfo>();
  std::vector<std::shared_ptr<GodPlayerInfo>> paiweOppos;
  int64_t paiweiRefreshCD = 0;
  std::vector<std::shared_ptr<GodFinalPlayerInfo>> finalplayers;
  // The map and the lists above hold shared pointers, so one player record can stand in several of
  // them without a copy, and a change made through one then shows in the others.
  std::map<int32_t, std::vector<std::shared_ptr<GodFinalPlayerInfo>>> groupPlayersDic;
  // The eight group lists as script tables of L, group 1 first.
  std::vector<script::Table> groupPlayerstables;

  void ScreenTofinals();
  // Groups 1 to 8; a player of another group is left out of the group lists.
  void ScreenTogroup(lua_State* L);
  // A won or lost ranked match: the day's wins (at most 10), star and rank.
  void OnMatchFight(int32_t win, int32_t star, int32_t rank);
};

struct GBattleInfo {
  GBattleInfo() = default;
  // Member initialisers run before the constructor body, so `defends` and `contributions` already
  // exist when the setter starts.
  explicit GBattleInfo(const std::shared_ptr<pb::PBGBattleInfo>& msg) { SetGBattleInfo(msg); }
  void SetGBattleInfo(const std::shared_ptr<pb::PBGBattleInfo>& msg);
  void SetPBGBattleDefendInfo(const MsgList<pb::PBGBattleDefend>& list) {
    // A null list leaves the previous defenders in place; an empty list that is not null does
    // replace them.
    if (list) defends = list;
  }

  int32_t gid = 0;
  std::string areaname;
  std::string gname;
  int32_t glevel = 0;
  std::string gleader;
  int32_t members = 0;
  int64_t gpower = 0;
  int32_t gscore = 0;
  MsgList<pb::PBGBattleDefend> defends = NewMsgs<pb::PBGBattleDefend>();
  MsgList<pb::PBGBattleContribution> contributions = NewMsgs<pb::PBGBattleContribution>();
  int32_t wins = 0;
  int32_t win = 0;
};

struct PengLaiInfo {
  int32_t state = 0;
  int32_t apply = 0;
  // This pointer, `opguild` and `myinfo` have no default object and stay null until set, so check
  // them before use.
  std::shared_ptr<GBattleInfo> myguild;
  std::shared_ptr<GBattleInfo> opguild;
  std::shared_ptr<pb::PBGBattlePlayer> myinfo;
  int32_t season = 0;

  // The overload is chosen by the pointer's static type; a bare nullptr would be ambiguous.
  void SetPengLaiInfo(const std::shared_ptr<pb::PBGBattleHomeResponse>& msg);
  void SetPengLaiInfo(const std::shared_ptr<pb::PBGBattleFightResponse>& msg);
};

struct RankInfo {
  int32_t pid = 0;
  int32_t level = 0;
  std::string name;
  int64_t hurt = 0;
};

struct WorldBossInfo {
  int32_t Rousingnum = 0;
  int32_t Istishen = 0;
  int32_t myrank = 0;
  int64_t myhurt = 0;
  int32_t conrep = 0;
  int32_t show = 0;
  int64_t allhurt = 0;
  bool isAutoChallenge = false;
  int64_t CDtime = 0;
  int32_t Change = 0;
  MsgList<pb::PBWBRankInfo> ranks = NewMsgs<pb::PBWBRankInfo>();
  // Keys count from 1 while `ranks` counts from 0: the first entry of `ranks` belongs under key 1.
  // The map is separate from `ranks` and needs SetranksInfoDic again after that list is replaced.
  std::map<int32_t, std::shared_ptr<RankInfo>> ranksInfoDic;

  // Position i (from 1) holds the i-th rank entry.
  void SetranksInfoDic();
};

struct ArmygroupTowerInfo {
  // Both messages exist from the start, so reading them before a reply gives protobuf's default
  // values instead of dereferencing null.
  std::shared_ptr<pb::PBGTowerHomeResponse> homeinfo = std::make_shared<pb::PBGTowerHomeResponse>();
  std::shared_ptr<pb::PBGTowerInfo> towerinfo = std::make_shared<pb::PBGTowerInfo>();
  int64_t closetime = 0;
};

struct GuwuCount {
  int32_t guwucount = 0;
  int32_t playtypenum = 0;
};

}  // namespace data
