#include "data/ranking_info.h"

namespace data {

std::shared_ptr<RankingListInfo> RankingListInfo::FromReply(
    const std::shared_ptr<pb::PBCommonRankResponse>& msg) {
  auto list = std::make_shared<RankingListInfo>();
  list->type = msg->type();
  for (int i = 0; i < msg->today_size(); ++i) {
    auto r = Share(msg, msg->mutable_today(i));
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

}  // namespace data
