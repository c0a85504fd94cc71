// Daily activities and gifts: the daily benefits entries and their operations (sign-in, level
// award, eat-chicken, growth fund), the online and next-day gifts, buy-back and gift codes.
#include <string>

#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Activity.pb.h"
#include "proto/Shop.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// Index into RedStateDic. The daily home handler only ever sets this flag to true, when an
// activity arrives with state 1; it does not clear it.
constexpr int32_t kDailyAwardRed = 7;

// ActivityDaily ids with an operation of their own.
constexpr int32_t kSignin = 3;
constexpr int32_t kEatChicken = 4;
constexpr int32_t kGrowUpMoney = 5;
constexpr int32_t kLevelAward = 9;

// Merges the activity list into the stored dictionary, so ids the reply leaves out keep their
// entry. Ordinary activities get a new object each time, so a pointer held to the old one goes
// stale. The growth fund is the exception: the first reply with id 5 requests its details and
// stores it, and a second one only copies the state and sends no request.
void ReceivePBDailyHomeResponse(const std::shared_ptr<pb::PBDailyHomeResponse>& reply, data::GameData& game) {
  auto& daily = game.activityDailyInfo->DailyActivityInfodic;
  for (const auto& a : reply->activities()) {
    auto stored = daily.find(a.aid());
    // A null entry counts as not stored, so the fund is then requested and created like on first
    // sight.
    if (a.aid() == kGrowUpMoney && stored != daily.end() && stored->second) {
      // The growth fund keeps its data for the whole login; only its state follows.
      stored->second->state = a.state();
    } else if (a.aid() == kGrowUpMoney) {
      net::MessageSend::Instance().SendPBActDailyOperationRequest(kGrowUpMoney);
      daily[a.aid()] = std::make_shared<data::ActivityDailyParam>(a);
    } else {
      daily[a.aid()] = std::make_shared<data::ActivityDailyParam>(a);
    }
    if (a.state() == 1) game.RedStateDic[kDailyAwardRed] = true;
  }
  // Comes after the loop, so the window is told once, when all activities are in the dictionary.
  CallOpen("EverydayboonBaseUI", "ReceiveDailyHome");
}

// Stores the operation's info first, for whatever id arrives, and only then looks at windows. With
// the matching window closed the data is still kept, but no awards are shown for it.
void ReceivePBActDailyOperationResponse(const std::shared_ptr<pb::PBActDailyOperationResponse>& reply, data::GameData& game) {
  // Indexing inserts a null entry for an unknown id, and the next line fills it. It has to be a
  // reference: the new object must land in the dictionary and not in a local copy.
  auto& entry = game.activityDailyInfo->DailyActivityInfodic[reply->aid()];
  if (!entry) entry = std::make_shared<data::ActivityDailyParam>();
  entry->info = Share(reply, reply->mutable_info());
  auto& windows = WindowCalls::Instance();
  // A reply without parameters carries information only. The flag also guards the param(0) reads
  // below, which need at least one element.
  const bool noParam = reply->param_size() == 0;
  switch (reply->aid()) {
    case kSignin:
      if (!windows.IsWindowOpen("Everyday_SigninUI")) break;
      if (noParam) {
        CallFound("Everyday_SigninUI", "ReceiveSigninParam");
        break;
      }
      // Awards are shown whatever param(0) holds. After that 0 reports the sign-in, 1 reports the
      // claimed reward, and another value calls nothing more.
      ShowAwardUseIntIntEntry(*reply->mutable_reward());
      if (reply->param(0) == 0)
        CallFound("Everyday_SigninUI", "RecieveDoSignin");
      else if (reply->param(0) == 1)
        CallFound("Everyday_SigninUI", "ReceiveGetReward");
      break;
    case kLevelAward:
      if (!windows.IsWindowOpen("LevelAwardUI")) break;
      if (noParam) {
        CallFound("LevelAwardUI", "ShowAwardDetail");
        break;
      }
      ShowAwards(reply->reward());
      CallFound("LevelAwardUI", "ReceiveGetReward");
      break;
    case kEatChicken:
      // The main screen must be open and also report its open state before its button is
      // refreshed. This is independent of the activity's own window below.
      if (windows.IsWindowOpen("MainBtnUI") && windows.GetOpenState("MainBtnUI")) {
        CallFound("MainBtnUI", "ShowEatChickenBtn");
        CallFound("MainBtnUI", "receiveicon");
      }
      if (windows.IsWindowOpen("Everyday_EatchickenUI")) {
        CallFound("Everyday_EatchickenUI", "ReceiveChickenhome");
        if (!noParam) ShowAwardUseIntIntEntry(*reply->mutable_reward());
      }
      break;
    case kGrowUpMoney:
      if (noParam) break;
      // Sent whether or not GrowUpMoneyUI is open, so it stays outside the window check.
      if (reply->param(0) == -1) SendSDKEvent("gc_active1");
      if (windows.IsWindowOpen("GrowUpMoneyUI")) {
        CallFound("GrowUpMoneyUI", "ReceivePBActDailyOperationResponse", {MessagePtr(reply)});
        ShowAwards(reply->reward());
      }
      break;
    // Other ids had their info stored above and need no window call.
    default:
      break;
  }
}

// The record is replaced for every type. Type 0 then refreshes the main button, and type 1 also
// shows the rewards. A type 1 reply with an empty reward list changes the record and nothing on
// screen.
void ReceivePBOnlineGiftResponse(const std::shared_ptr<pb::PBOnlineGiftResponse>& reply, data::GameData& game) {
  game.onlineGiftinfo = std::make_shared<data::OnlineGiftInfo>(reply);
  if (reply->type() == 0) {
    CallOpen("MainBtnUI", "ShowOnlineGift");
  } else if (reply->type() == 1 && reply->rewards_size() > 0) {
    ShowAwards(reply->rewards());
    CallOpen("MainBtnUI", "ShowOnlineGift");
    CallOpen("OnlineRewardUI", "ReceiveGetReward");
  }
}

void ReceivePBNextDayGiftResponse(const std::shared_ptr<pb::PBNextDayGiftResponse>& reply) {
  // A refused next-day gift says nothing.
  if (!reply->result().empty()) return;
  // This handler gets no GameData parameter, so it asks for the session itself and stops when
  // there is none.
  data::GameData* game = Session("ReceivePBNextDayGiftResponse");
  if (!game) return;
  game->morrowRewardinfo = std::make_shared<data::MorrowRewardInfo>(reply);
  if (reply->type() == 0) {
    CallOpen("MainBtnUI", "ShowMorrowRewardBtn");
  } else if (reply->type() == 1) {
    ShowAwards(reply->reward());
    CallOpen("MainBtnUI", "ShowMorrowRewardBtn");
    auto& windows = WindowCalls::Instance();
    // The window is closed and opened again only if it was open, and after the new record is
    // stored.
    if (windows.IsWindowOpen("MorrowRewardUI")) {
      Close("MorrowRewardUI");
      windows.OpenRecord("MorrowRewardUI");
    }
  }
}

// The infos are stored before the window check. With Everyday_BuybackUI closed, a type 1 reply
// therefore updates the data but shows no awards.
void ReceivePBBuyBackResponse(const std::shared_ptr<pb::PBBuyBackResponse>& reply, data::GameData& game) {
  game.buybackinfos = Share(reply, reply->mutable_infos());
  if (!WindowCalls::Instance().IsWindowOpen("Everyday_BuybackUI")) return;
  if (reply->type() == 0) {
    CallFound("Everyday_BuybackUI", "RecieveBuybackhome", {MessagePtr(reply)});
  } else if (reply->type() == 1) {
    ShowAwards(reply->back());
    CallFound("Everyday_BuybackUI", "ReceiveBuyback", {MessagePtr(reply)});
    CallOpen("EverydayboonBaseUI", "refreshDiamondnum");
  }
}

}  // namespace

// The next-day gift is the one entry here marked OnResult::Push, and its handler tests the result
// text itself. The gift code reply has no handler function: its row names the window, the function
// and the whole reply as argument.
std::vector<HandlerEntry> DailyHandlers() {
  // clang-format off
  return {
      Entry<pb::PBDailyHomeResponse>        ("ReceivePBDailyHomeResponse",         ReceivePBDailyHomeResponse),
      Entry<pb::PBActDailyOperationResponse>("ReceivePBActDailyOperationResponse", ReceivePBActDailyOperationResponse),
      Entry<pb::PBOnlineGiftResponse>       ("ReceivePBOnlineGiftResponse",        ReceivePBOnlineGiftResponse),
      Entry<pb::PBNextDayGiftResponse>      ("ReceivePBNextDayGiftResponse",       ReceivePBNextDayGiftResponse, OnResult::Push),
      Entry<pb::PBBuyBackResponse>          ("ReceivePBBuyBackResponse",           ReceivePBBuyBackResponse),
      Row<pb::PBGiftCodeResponse>           ("ReceivePBGiftCodeResponse",          {
          .windows = {{Reach::Open, "GiftKeyUI", "ReceivePBGiftCodeResponse", {Reply<pb::PBGiftCodeResponse>()}}}}),
  };
  // clang-format on
}

}  // namespace handlers
