// Timed and daily activities, login and pay gifts, the opening-days and worship events,
// achievements, tasks, shops and the daily event book.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "data/lists.h"
#include "data/messages.h"
#include "data/player_records.h"

namespace data {

struct ActivityInfo {
  ActivityInfo() = default;
  explicit ActivityInfo(const pb::PBActivityInfo& msg);

  int32_t aid = 0;
  int32_t plan = 0;
  std::string title;
  std::string desc;
  int64_t start = 0;
  int64_t ended = 0;
  int64_t stop = 0;
  int32_t type = 0;
  int32_t setting = 0;
  int32_t priority = 0;
  int32_t state = 0;
  std::string icon;
  int64_t value = 0;
  MsgList<pb::PBAchieveItem> achieve = NewMsgs<pb::PBAchieveItem>();
  MsgList<pb::PBExchangeItem> exchange = NewMsgs<pb::PBExchangeItem>();
  bool islook = false;
  std::string mainicon;

  // "<aid>_<plan>", the key of the activity map.
  std::string Key() const { return Key(aid, plan); }
  static std::string Key(int32_t aid, int32_t plan) { return std::to_string(aid) + "_" + std::to_string(plan); }
};

struct ActivityHome {
  // In reply order: a later activity under a key already listed takes that entry's place.
  tsl::ordered_map<std::string, std::shared_ptr<ActivityInfo>> allActivityInfodic;
  int32_t startDay = 0;

  // The activity of `aid` and `plan`, or nothing.
  std::shared_ptr<ActivityInfo> Find(int32_t aid, int32_t plan) const {
    auto it = allActivityInfodic.find(ActivityInfo::Key(aid, plan));
    return it == allActivityInfodic.end() ? nullptr : it->second;
  }

  // The activity-home reply: a new map of the listed activities; a key seen before keeps its
  // `islook`, and an activity of type 14 its `value`. A reply without activities changes nothing.
  void SetActivities(const pb::PBActivityHomeResponse& msg);
};

struct ActivityDailyParam {
  ActivityDailyParam() = default;
  explicit ActivityDailyParam(const pb::PBDailyActivityInfo& msg)
      : aid(msg.aid()), name(msg.name()), icon(msg.icon()), ui(msg.ui()), sort(msg.sort()),
        state(msg.state()) {}

  int32_t aid = 0;
  std::string name;
  std::string icon;
  std::string ui;
  int32_t sort = 0;
  int32_t state = 0;
  LongList info = NewLongs();
};

struct ActivityDailyInfo {
  MsgList<pb::PBDailyActivityInfo> DailyActivityInfolist = NewMsgs<pb::PBDailyActivityInfo>();
  std::map<int32_t, std::shared_ptr<ActivityDailyParam>> DailyActivityInfodic;
};

struct OnlineGiftInfo {
  OnlineGiftInfo() = default;
  explicit OnlineGiftInfo(const std::shared_ptr<pb::PBOnlineGiftResponse>& msg)
      : type(msg->type()), next(msg->next()), infos(Share(msg, msg->mutable_infos())),
        rewards(Share(msg, msg->mutable_rewards())), step(msg->step()) {}

  int32_t type = 0;
  int64_t next = 0;
  MsgList<pb::IntIntEntry> infos = NewMsgs<pb::IntIntEntry>();
  MsgList<pb::IntIntEntry> rewards = NewMsgs<pb::IntIntEntry>();
  int32_t step = 0;
};

struct MorrowRewardInfo {
  MorrowRewardInfo() = default;
  explicit MorrowRewardInfo(const std::shared_ptr<pb::PBNextDayGiftResponse>& msg)
      : canGet(msg->canget()), reward(Share(msg, msg->mutable_reward())) {}

  int64_t canGet = 0;
  MsgList<pb::IntIntEntry> reward = NewMsgs<pb::IntIntEntry>();
};

struct FirstPay {
  int32_t type = 0;
  MsgList<pb::IntIntEntry> awards = NewMsgs<pb::IntIntEntry>();
  int32_t receive = 0;
  MsgList<pb::PBAchieveItem> shows = NewMsgs<pb::PBAchieveItem>();
  int32_t aid = 0;
  int32_t plan = 0;
  int32_t which = 0;

  void SetFirstPay(const std::shared_ptr<pb::PBFirstPayResponse>& msg);
};

struct IntegralGiftInfo {
  IntegralGiftInfo() = default;
  explicit IntegralGiftInfo(const std::shared_ptr<pb::PBScoreActivityResponse>& msg)
      : score(msg->score()), segs(Share(msg, msg->mutable_segs())),
        task(Share(msg, msg->mutable_task())) {}

  int32_t score = 0;
  MsgList<pb::PBScoreSegment> segs = NewMsgs<pb::PBScoreSegment>();
  MsgList<pb::exchangeTask> task = NewMsgs<pb::exchangeTask>();
};

struct ServerStartHomeInfo {
  bool firstlook = false;
  std::map<int32_t, std::shared_ptr<TaskInfo>> infosdic;
  int32_t chips = 0;
  MsgList<pb::IntIntEntry> shop = NewMsgs<pb::IntIntEntry>();
  int64_t endtime = 0;
  std::map<int32_t, std::vector<bool>> tabReds;
  int32_t startday = 0;

  // Chips, end time and start day always; the task map and the shop only when listed.
  void SetServerStart(const std::shared_ptr<pb::PBServerStartResponse>& msg);
};

struct WorshipInfo {
  int32_t sid = 0;
  std::string sname;
  std::string name;
  int32_t model = 0;
  int32_t title = 0;
  int32_t today = 0;
  int32_t total = 0;
  std::vector<pb::IntIntEntry> reward;

  void SetWorship(const pb::PBWorshipInfoResponse& msg) {
    sid = msg.sid();
    sname = msg.sname();
    name = msg.name();
    model = msg.model();
    title = msg.title();
    today = msg.today();
    total = msg.total();
  }
};

struct AchieveTask {
  AchieveTask() = default;
  explicit AchieveTask(const std::shared_ptr<pb::PBAchieveTask>& msg)
      : cfg(msg->cfg()), last(msg->last()), param(Share(msg, msg->mutable_param())) {}

  int32_t cfg = 0;
  int32_t last = 0;
  IntList param = NewInts();
};

struct AllTaskInfo {
  std::map<int32_t, std::shared_ptr<TaskInfo>> normalTaskInfo;
};

struct ShopItem {
  ShopItem() = default;
  explicit ShopItem(const std::shared_ptr<pb::PBShopItem>& msg);

  int32_t index = 0;
  int32_t cellp = 0;
  int32_t ware = 0;
  int32_t iid = 0;
  int32_t num = 0;
  int32_t type = 0;
  IntList param = NewInts();
  int32_t cond = 0;
  int32_t show = 0;
  int32_t ptype = 0;
  int32_t dprice = 0;
  int32_t sprice = 0;
  int32_t level = 0;
  int32_t buyNum = 0;
  int32_t coin = 0;
};

struct ShopInfo {
  int32_t shopid = 0;
  std::map<int32_t, std::shared_ptr<ShopItem>> items;
  int64_t next = 0;
  int32_t lockNum = 0;

  void SetItems(const MsgList<pb::PBShopItem>& list);
  // The shop-home reply: items replaced, refresh time, shop id and unlocked cells copied.
  void SetShopHome(const std::shared_ptr<pb::PBShopHomeResponse>& msg);
};

struct EventBookInfo {
  static constexpr int kSlots = 18;
  std::array<int32_t, kSlots> alleventnum{};
  std::array<bool, kSlots> alleventtype{};

  // Writes one slot; a slot outside 0..17 changes nothing.
  bool Set(int slot, int32_t value, bool flag = true);
  // The active event ids (slot + 1 for each non-zero slot, in slot order).
  std::vector<int32_t> ActiveEvents() const;
};

}  // namespace data
