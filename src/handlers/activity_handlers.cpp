// The activity hub: the list of timed activities with the keys of those that have a role of
// their own and the activity the window opens on, one activity's progress, and purchases, which
// mark the bought grid and tell the window of the activity's type; then the activities with
// replies of their own: limited hero, dial, treasury and magic boxes, exchange, score gift and
// red packets.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/game_data.h"
#include "engine/fixed_math.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Activity.pb.h"
#include "proto/Item.pb.h"
#include "queries/activity_red_points.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

constexpr int32_t kActivityRed = 20;
// Activities whose priority is above this are never the one the window opens on.
constexpr int32_t kDefaultPriorityBound = 100;

// The stored activity of `aid` and `plan`, or nothing (logged).
std::shared_ptr<data::ActivityInfo> FindActivity(data::GameData& game, int32_t aid, int32_t plan,
                                                 const char* handler) {
  auto activity = game.activityinfo->Find(aid, plan);
  if (!activity) engine::log::Warn("{}: no activity {}", handler, data::ActivityInfo::Key(aid, plan));
  return activity;
}

// The roles a home reply's activities take, by their type; a type not listed keeps its key.
void TakeRoleKeys(data::GameData& game, const pb::PBActivityInfo& a, const std::string& key) {
  switch (a.type()) {
    case 12:
      game.HeroIsActive = true;
      game.HeroIcon = a.postericon();
      game.IsRareHeroID = key;
      break;
    case 16:
      game.IsFirstPayID = key;
      break;
    case 26:
      game.IsLimitGift = key;
      break;
    case 27:
      game.IsHitMiceID = key;
      break;
    case 28:
      game.IsLimitPurchasing = key;
      break;
    default:
      break;
  }
}

void ReceivePBActivityHomeResponse(const std::shared_ptr<pb::PBActivityHomeResponse>& reply, data::GameData& game) {
  auto& home = *game.activityinfo;
  std::string defaultKey;
  game.ActivitiesCountFlag = reply->activities_size() > 0;
  // Stores startDay always; the list only when the reply has one.
  home.SetActivities(*reply);
  if (game.ActivitiesCountFlag) {
    bool claimable = false;
    std::vector<std::string> order;  // keys in the order they first appear
    for (const auto& a : reply->activities()) {
      const std::string key = data::ActivityInfo::Key(a.aid(), a.plan());
      if (std::find(order.begin(), order.end(), key) == order.end()) order.push_back(key);
      claimable = claimable || a.state() == 1;
      TakeRoleKeys(game, a, key);
    }
    // The smallest priority, the last among equals, none above the bound.
    int32_t bound = kDefaultPriorityBound;
    for (const auto& key : order) {
      auto it = home.allActivityInfodic.find(key);
      if (it == home.allActivityInfodic.end() || it->second->priority > bound) continue;
      defaultKey = key;
      bound = it->second->priority;
    }
    const bool counted = queries::ActivitylookRed();
    game.RedStateDic[kActivityRed] = counted || claimable;
  }
  if (!home.allActivityInfodic.count(game.activityopenid)) game.activityopenid = defaultKey;
  CallOpen("ActivitiesShowUI", "ReceiveActivitiesHome");
  auto firstPay = home.allActivityInfodic.find(game.IsFirstPayID);
  if (firstPay != home.allActivityInfodic.end() && firstPay->second) {
    if (!WindowCalls::Instance().IsWindowOpen("ActivitiesShowUI"))
      net::MessageSend::Instance().SendPBFirstPayRequest(0, firstPay->second->aid, firstPay->second->plan);
  } else {
    CallOpen("MainBtnUI", "SetPayBtnFalse");
  }
}

void ReceivePBAchieveActivityResponse(const std::shared_ptr<pb::PBAchieveActivityResponse>& reply, data::GameData& game) {
  // The windows read the stored activity: without it there is nothing to show.
  auto activity = FindActivity(game, reply->aid(), reply->plan(), "ReceivePBAchieveActivityResponse");
  if (!activity) return;
  activity->value = reply->value();
  activity->achieve = Share(reply, reply->mutable_achieve());
  activity->exchange = Share(reply, reply->mutable_exchange());
  struct Told {
    const char* window;
    const char* function;
    bool reply;
  };
  static constexpr Told kTold[] = {
      {"ActivitiesSevenLoginUI", "ReceiveHome", false},
      {"CountpayUI", "HomeResponse", false},
      {"CountcostUI", "HomeResponse", false},
      {"7dayspayUI", "HomeResponse", false},
      {"ActivitiesPellUI", "ReceiveHome", false},
      {"EverydaypayUI", "ShowDetailPrefab", false},
      {"EverydaySinglePayUI", "ShowDetailPrefab", false},
      {"EverydaycostUI", "ShowDetailPrefab", false},
      {"ChallengeDungeonUI", "ReceivePBAchieveActivityResponse", true},
      {"YunZhongZiUI", "ReceivePBAchieveActivityResponse", true},
      {"ActivitiesEverydayPurchasing", "ReciveResponse", true},
  };
  for (const auto& t : kTold) CallOpen(t.window, t.function, t.reply ? ScriptArgs{MessagePtr(reply)} : ScriptArgs{});
}

// The first achievement grid of the reply's grid is claimed.
void MarkAchieveGrid(data::ActivityInfo& activity, int32_t grid) {
  if (!activity.achieve) return;
  for (auto& item : *activity.achieve)
    if (item.grid() == grid) {
      item.set_receive(1);
      return;
    }
}

void ReceivePBActivityBuyResponse(const std::shared_ptr<pb::PBActivityBuyResponse>& reply, data::GameData& game) {
  ShowAwards(reply->receives());
  // The stored type picks the window; an activity the client does not hold has none.
  auto activity = FindActivity(game, reply->aid(), reply->plan(), "ReceivePBActivityBuyResponse");
  if (!activity) return;
  const MessagePtr message = reply;
  switch (activity->type) {
    case 0:
      MarkAchieveGrid(*activity, reply->grid());
      CallOpen("ActivitiesSevenLoginUI", "ReceiveGetReward");
      break;
    case 19:
      MarkAchieveGrid(*activity, reply->grid());
      CallOpen("ActivitiesPellUI", "ReceiveGetReward");
      break;
    case 4:
      MarkAchieveGrid(*activity, reply->grid());
      CallOpen("ChallengeDungeonUI", "ReceivePBActivityBuyResponse", {message});
      break;
    case 2:
      CallOpen("CountpayUI", "ReceivePBActivityBuyResponse");
      CallOpen("EverydaypayUI", "ReceivePBActivityBuyResponse");
      break;
    case 5:
      CallOpen("7dayspayUI", "ReceivePBActivityBuyResponse");
      break;
    case 22:
      CallOpen("EverydaypayUI", "ReceivePBActivityBuyResponse");
      break;
    case 24: {
      // Every matching item of every segment; before the first score reply there are none.
      auto& segs = game.IntegralGiftinfo->segs;
      if (segs)
        for (auto& seg : *segs)
          for (auto& item : *seg.mutable_items())
            if (item.grid() == reply->grid()) item.set_status(1);
      CallOpen("ActivitiesIntegralGiftUI", "ReceivePBActivityBuyResponse");
      break;
    }
    case 25:
      CallOpen("TimelimitExChangeUI", "ReceivePBActivityBuyResponse", {message});
      break;
    case 23:
      CallOpen("YunZhongZiUI", "ReceivePBActivityBuyResponse");
      break;
    case 1:
      CallOpen("EverydaySinglePayUI", "ReceivePBActivityBuyResponse");
      if (WindowCalls::Instance().IsWindowOpen("Pack_ChooseOnePropUI")) Close("Pack_ChooseOnePropUI");
      break;
    default:
      break;
  }
}

// ---- activities with replies of their own ----

// A box's counter; the reply still reaches its window when the activity is not stored.
void StoreBoxCount(data::GameData& game, int32_t aid, int32_t plan, int32_t count, const char* handler) {
  if (auto activity = FindActivity(game, aid, plan, handler)) activity->value = count;
}

// The entries as award pairs, one per item id in first-seen order, counts summed.
Terms Merged(const google::protobuf::RepeatedPtrField<pb::IntIntEntry>& entries) {
  Terms merged;
  for (const auto& e : entries) {
    auto same = std::find_if(merged.begin(), merged.end(), [&e](const auto& t) { return t.key == e.key(); });
    if (same != merged.end())
      same->value = engine::fixed::WrapAdd32(same->value, e.value());
    else
      merged.emplace_back(e.key(), e.value());
  }
  return merged;
}

void ReceivePBHongJunBoxResponse(const std::shared_ptr<pb::PBHongJunBoxResponse>& reply, data::GameData& game) {
  StoreBoxCount(game, reply->aid(), reply->plan(), reply->count(), "ReceivePBHongJunBoxResponse");
  if (reply->type() == 0) {
    Messages shows;
    for (auto& e : *reply->mutable_shows()) shows.push_back(Share(reply, &e));
    CallOpen("ActivitiesHongjunTreasuryUI", "ReceiveHome", {std::move(shows)});
  } else if (reply->type() == 1) {
    Terms merged = Merged(reply->reward());
    if (!merged.empty()) {
      std::vector<std::pair<int32_t, int32_t>> pairs;
      for (const auto& t : merged) pairs.emplace_back(t.key, t.value);
      WindowCalls::Instance().ShowAward(pairs);
    }
    CallOpen("ActivitiesHongjunTreasuryUI", "ReceiveGetReward", {std::move(merged)});
  }
}

void ReceivePBRareHeroHomeResponse(const std::shared_ptr<pb::PBRareHeroHomeResponse>& reply) {
  auto& windows = WindowCalls::Instance();
  if (windows.IsWindowOpen("ShowBoxModelUI"))
    CallFound("ShowBoxModelUI", "RareHeroReceive", {MessagePtr(reply)});
  else
    CallOpen("Activity_RareHeroUI", "RefreshInfo", {MessagePtr(reply)});
}

void ReceivePBRedPackageResponsee(const std::shared_ptr<pb::PBRedPackageResponse>& reply) {
  if (reply->type() == 1)
    CallOpen("RedpacketUI", "ReciveGetRedPacket", {MessagePtr(reply)});
  else if (reply->type() == 2)
    CallOpen("RedpacketUI", "RedpackRecive", {MessagePtr(reply)});
}

using MagicBox = std::shared_ptr<pb::PBMagicBoxResponse>;
using Exchange = std::shared_ptr<pb::PBExchangeActivityResponse>;
using ScoreActivity = std::shared_ptr<pb::PBScoreActivityResponse>;

}  // namespace

std::vector<HandlerEntry> ActivityHandlers() {
  // clang-format off
  return {
      Entry<pb::PBActivityHomeResponse>   ("ReceivePBActivityHomeResponse",    ReceivePBActivityHomeResponse),
      Entry<pb::PBAchieveActivityResponse>("ReceivePBAchieveActivityResponse", ReceivePBAchieveActivityResponse),
      Entry<pb::PBActivityBuyResponse>    ("ReceivePBActivityBuyResponse",     ReceivePBActivityBuyResponse),
  };
  // clang-format on
}

std::vector<HandlerEntry> TimedActivityHandlers() {
  // clang-format off
  return {
      Entry<pb::PBRareHeroHomeResponse>  ("ReceivePBRareHeroHomeResponse",     ReceivePBRareHeroHomeResponse),
      Row<pb::PBRotaryTableResponse>     ("ReceivePBRotaryTableResponse",      {
          .windows = {{Reach::Open, "DialActivityUI", "RefreshInfo", {Reply<pb::PBRotaryTableResponse>()}}}}),
      Entry<pb::PBHongJunBoxResponse>    ("ReceivePBHongJunBoxResponse",       ReceivePBHongJunBoxResponse),
      Row<pb::PBMagicBoxResponse>        ("ReceivePBMagicBoxResponse",         {
          .write = [](data::GameData& g, const MagicBox& m) {
            StoreBoxCount(g, m->aid(), m->plan(), m->count(), "ReceivePBMagicBoxResponse");
          },
          .windows = {{Reach::Open, "MagicBoxUI", "ReceivePBMagicBoxResponse", {Reply<pb::PBMagicBoxResponse>()}}}}),
      Row<pb::PBExchangeActivityResponse>("ReceivePBExchangeActivityResponse", {
          // Keyed by aid and plan, as the exchange request names its activity.
          .write = [](data::GameData& g, const Exchange& m) {
            if (auto a = FindActivity(g, m->aid(), m->plan(), "ReceivePBExchangeActivityResponse"))
              a->exchange = Share(m, m->mutable_items());
          },
          .windows = {{Reach::Open, "TimelimitExChangeUI", "ShowTab", {ListField<pb::PBExchangeActivityResponse>("items")}}}}),
      Row<pb::PBScoreActivityResponse>   ("ReceivePBScoreActivityResponse",    {
          .write = [](data::GameData& g, const ScoreActivity& m) {
            g.IntegralGiftinfo->score = m->score();
            g.IntegralGiftinfo->segs = Share(m, m->mutable_segs());
            g.IntegralGiftinfo->task = Share(m, m->mutable_task());
          },
          .windows = {{Reach::Open, "ActivitiesIntegralGiftUI", "ReceiveHomeInfo"}}}),
      Entry<pb::PBRedPackageResponse>    ("ReceivePBRedPackageResponsee",      ReceivePBRedPackageResponsee),
  };
  // clang-format on
}

}  // namespace handlers
