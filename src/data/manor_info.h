// One manor: farm fields, decoration themes, windmill wish, manor skills and timers. The session
// holds two: slot 0 the player's own, slot 1 the manor being visited.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/lists.h"
#include "data/messages.h"
#include "data/player_records.h"

namespace DataTables {
struct ConfigManorSkill;
}

namespace data {

class GameData;

struct Fieldinfo {
  Fieldinfo() = default;
  explicit Fieldinfo(const pb::IntIntEntry& entry) : level(entry.key()), crop(entry.value()) {}
  int32_t level = 0;
  int32_t crop = 0;
};

class ManorInfo {
 public:
  int32_t friend_ = 0;  // `friend`: the owner of a friend's manor
  int32_t theme = 0;
  IntList themes = NewInts();
  std::shared_ptr<pb::PBManorWish> wish = std::make_shared<pb::PBManorWish>();
  int64_t wuguend = 0;
  std::map<int32_t, std::shared_ptr<Fieldinfo>> fields;
  std::map<int32_t, int32_t> skills;
  std::string name;
  MsgList<pb::IntIntEntry> shows = NewMsgs<pb::IntIntEntry>();
  int64_t nextTime = 0;
  int32_t iswish = -1;
  std::shared_ptr<FriendListInfo> friendListInfo = std::make_shared<FriendListInfo>();
  bool updatestate = false;

  void SetPBManorHomeResponse(const std::shared_ptr<pb::PBManorHomeResponse>& msg);
  void SetPBManorOperationResponse(const pb::PBManorOperationResponse& msg);
  void SetPBManorFieldResponse(const pb::PBManorFieldResponse& msg);
  void SetPBManorHarvestResponse(const std::shared_ptr<pb::PBManorHarvestResponse>& msg);
  void SetPBManorWish(const std::shared_ptr<pb::PBManorWish>& msg) {
    if (msg) wish = msg;
  }

  // The row of the manor skill at its learned level, else the type's first row.
  std::shared_ptr<const DataTables::ConfigManorSkill> GetManorSkill(int32_t type) const;
  // [current, next] rows of a skill type, [current] at the top level, empty without a level.
  std::vector<std::shared_ptr<const DataTables::ConfigManorSkill>> GetconfigManorSkill(int32_t type) const;
  // Sorts the friend list in place: no wish made first, then online, then ascending pid.
  const std::vector<std::shared_ptr<FriendInfo>>& GetFriendListInfo();
  // Whether the friend owning this manor has no wish made yet, by slot 0's friend list.
  bool GetFriendIsWish(const GameData& game) const;
  // Output of a crop on a field; `now` is the synchronised clock, `heroGrowth` the growth bonus
  // of the account's special heroes (1/10000).
  int32_t GetManorCropsCount(int32_t cropid, int32_t earthendex, int64_t now,
                             int32_t heroGrowth = 0) const;
  // The same on the synchronised clock, with the growth bonus of the session's bag.
  int32_t GetManorCropsCount(int32_t cropid, int32_t earthendex) const;
  // The growth bonus (1/10000) of the special hero 20106 when the player owns it: `spParam1`
  // of each of its special skills in force.
  static int32_t HeroGrowth(BagInfo& bag);
};

}  // namespace data
