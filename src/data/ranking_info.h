// Ranking lists, mole-game ranking rows, other players in the main city, private-chat partners.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/lists.h"
#include "data/messages.h"

namespace data {

struct RankingListInfo {
  int32_t type = 0;
  std::map<int32_t, std::shared_ptr<pb::PBRankInfo>> todayDic;
  std::map<int32_t, std::shared_ptr<pb::PBRankInfo>> yestodayDic;
  int32_t selfRank = 0;
  int64_t selfData = 0;
  int32_t change = 0;
  // The values of the two maps in map order (the script views).
  std::vector<std::shared_ptr<pb::PBRankInfo>> todayinfo;
  std::vector<std::shared_ptr<pb::PBRankInfo>> yestodayinfo;

  // A new list from a ranking reply; yesterday's entries only when `yest` is 1.
  static std::shared_ptr<RankingListInfo> FromReply(
      const std::shared_ptr<pb::PBCommonRankResponse>& msg);
  void dictoTable();
};

struct AllRankingListInfo {
  std::map<int32_t, std::shared_ptr<RankingListInfo>> allRankListDic;

  // Stores the reply's list under its type, replacing an earlier one.
  void SetRanking(const std::shared_ptr<pb::PBCommonRankResponse>& msg);
};

struct HitMiceRankInfo {
  HitMiceRankInfo() = default;
  HitMiceRankInfo(const pb::PBMoleRankItemInfo& msg, int32_t awardID, int32_t awardNum)
      : pid(msg.pid()), name(msg.name()), icon(msg.icon()), frame(msg.frame()), vip(msg.vip()),
        level(msg.level()), score(msg.score()), rank(msg.rank()), awardID(awardID),
        awardNum(awardNum) {}

  int32_t pid = 0;
  std::string name;
  int32_t icon = 0, frame = 0, vip = 0, level = 0, score = 0, rank = 0;
  int32_t awardID = 0, awardNum = 0;
};

// The mole ranking: each ranked player with the award of the first ConfigActMoleRank row whose
// range holds the rank (0 and 0 without one).
std::vector<std::shared_ptr<HitMiceRankInfo>> GetMiceRank(
    const std::vector<std::shared_ptr<const pb::PBMoleRankItemInfo>>& info);

struct ScenePlayerInfo {
  ScenePlayerInfo() = default;
  explicit ScenePlayerInfo(const pb::PBScenePlayer& msg)
      : pid(msg.pid()), name(msg.name()), role(msg.role()), follow(msg.follow()),
        ride(msg.ride()), fashion(msg.fashion()), title(msg.title()), server(msg.server()) {}

  int32_t pid = 0;
  std::string name;
  int32_t role = 0, follow = 0, ride = 0, fashion = 0, title = 0, server = 0;
};

struct PrivatPlayerinfo {
  int32_t pid = 0;
  std::string name;
  int32_t icon = 0;
  int32_t frame = 0;
};

}  // namespace data
