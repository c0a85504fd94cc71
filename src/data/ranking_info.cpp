/*
 * Turns ranking replies into lists that can be looked up by pid or read in ascending pid order,
 * and gives ranked mole-game players their awards. SetRanking builds a list with FromReply, fills
 * its vectors with dictoTable and files it by type. GetMiceRank is independent of those lists and
 * matches ranks against the config table.
 */
#include "data/ranking_info.h"

#include "config/csv_table.h"
#include "config/rows/manor_tables.h"

namespace data {

std::shared_ptr<RankingListInfo> RankingListInfo::FromReply(
    const std::shared_ptr<pb::PBCommonRankResponse>& msg) {
  auto list = std::make_shared<RankingListInfo>();
  list->type = msg->type();
  for (int i = 0; i < msg->today_size(); ++i) {
    auto r = Share(msg, msg->mutable_today(i));
    // A pid that occurs twice keeps its last entry.
    list->todayDic[r->pid()] = r;
  }
  if (msg->yest() == 1)
    for (int i = 0; i < msg->yestoday_size(); ++i) {
      auto r = Share(msg, msg->mutable_yestoday(i));
      list->yestodayDic[r->pid()] = r;
    }
  list->selfRank = msg->selfrank();
  list->selfData = msg->selfdata();
  list->change = msg->change();
  return list;
}

void RankingListInfo::dictoTable() {
  // Clearing first lets a repeated call rebuild the views without duplicates.
  todayinfo.clear();
  yestodayinfo.clear();
  for (const auto& [pid, r] : todayDic) todayinfo.push_back(r);
  for (const auto& [pid, r] : yestodayDic) yestodayinfo.push_back(r);
}

void AllRankingListInfo::SetRanking(const std::shared_ptr<pb::PBCommonRankResponse>& msg) {
  auto list = RankingListInfo::FromReply(msg);
  list->dictoTable();
  allRankListDic[list->type] = list;
}

std::vector<std::shared_ptr<HitMiceRankInfo>> GetMiceRank(
    const std::vector<std::shared_ptr<const pb::PBMoleRankItemInfo>>& info) {
  const auto& ranks = config::CSVTable<int, DataTables::ConfigActMoleRank>::Instance().Data();
  std::vector<std::shared_ptr<HitMiceRankInfo>> list;
  for (const auto& item : info) {
    if (!item) continue;
    int32_t awardID = 0, awardNum = 0;
    // Both bounds are inclusive and randUp is the smaller number: rank 5 matches a row with randUp
    // 4 and randDown 10.
    for (const auto& [id, row] : ranks)
      if (row && row->randUp <= item->rank() && item->rank() <= row->randDown) {
        awardID = row->awardID;
        awardNum = row->awardNum;
        break;
      }
    list.push_back(std::make_shared<HitMiceRankInfo>(*item, awardID, awardNum));
  }
  return list;
}

}  // namespace data
