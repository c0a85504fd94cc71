// VIP and recharge: payment confirmations, the VIP state, orders, VIP gifts and tasks, the
// gold pot, the first-purchase offer, the double-pay activity and the limited gifts.
#include <string>

#include "config/csv_table.h"
#include "config/rows/shop_tables.h"
#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Activity.pb.h"
#include "proto/Vip.pb.h"
#include "queries/feature_red_points.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// Tells the open windows about a payment. The reply is not stored here; the new VIP state comes
// with the answer to the home request sent below.
void ReceivePBVIPPaymentResponse(const std::shared_ptr<pb::PBVIPPaymentResponse>& reply) {
  auto& windows = WindowCalls::Instance();
  for (const char* card : {"VIPUI_rechargecardinfoUI", "VIPUI_monthcardupUI"}) {
    if (!windows.IsWindowOpen(card)) continue;
    // The call comes before the close, since CallFound needs the window and its script object to
    // be there still.
    CallFound(card, "OnPaymentResponse");
    Close(card);
  }
  CallOpen("VIPUI", "OnPaymentResponse");
  net::MessageSend::Instance().SendPBVIPHomeRequest(0);  // the sender sets the build's platform
  CallOpen("BoundsBuyUI", "ReceivePBVIPPaymentResponse", {MessagePtr(reply)});
  CallOpen("ActivitiesEverydayPurchasing", "Resfresh");
}

// The analytics event of a pay card, or nothing.
const char* OrderEvent(int32_t card) {
  // Card 304 is left out on purpose of the two ranges: it reaches the switch, matches nothing and
  // gives no event.
  if ((card >= 301 && card <= 303) || (card >= 305 && card <= 309)) return "gc_active1";
  switch (card) {
    case 322:
      return "gc_pay150";
    case 323:
      return "gc_pay300";
    case 324:
      return "gc_pay590";
    default:
      return nullptr;
  }
}

// Starts the purchase for an order the server has accepted. Without a game manager that step is
// skipped, but the analytics event is still sent.
void ReceivePBVIPOrderResponse(const std::shared_ptr<pb::PBVIPOrderResponse>& reply) {
  if (core::GameManager* gm = Manager("ReceivePBVIPOrderResponse")) {
    if (gm->isMob)
      gm->SendBuyProduct(*reply);
    else
      // Development builds complete the order on the login server's test page.
      gm->startEnum(gm->VipOrderUrl(reply->order()));
  }
  // OrderEvent returns null for cards without an event, so nothing is sent for them.
  if (const char* event = OrderEvent(reply->card())) SendSDKEvent(event);
}

// Serves both the opening of the gold pot (operation 0) and a purchase (operation 1). The numbers
// are stored for either one, whether or not the window is open.
void ReceivePBMoneyPotHomeResponse(const std::shared_ptr<pb::PBMoneyPotHomeResponse>& reply, data::GameData& game) {
  game.much = reply->much();
  game.BuyCoinBoomNum = reply->much();
  game.moneyNum = reply->moneynum();
  game.BuyCoinlevel = reply->levle();
  game.BuyCoinexp = reply->exp();
  game.BuyCoinNum = reply->todaynum();
  // The entry is set to 1 while nothing has been bought today and to 0 from the first purchase on.
  // It must come before the return below, so that it is right with the window closed too.
  SetEventBook(game, 9, game.BuyCoinNum == 0 ? 1 : 0, true);
  // With the window closed, a purchase gives no sound, no award display and no refresh of the
  // other windows.
  if (!WindowCalls::Instance().IsWindowOpen("BuyCoinUI")) return;
  if (reply->operation() == 0) {
    CallFound("BuyCoinUI", "ShowHomeInfo", {reply->needyb()});
  } else if (reply->operation() == 1) {
    Sound("buygold");
    auto row = config::CSVTable<int32_t, DataTables::ConfigMoneyPot>::Instance().getDataById(reply->levle());
    if (!row) engine::log::Warn("ReceivePBMoneyPotHomeResponse: ConfigMoneyPot has no row {}", reply->levle());
    // The boom effect needs more than the base amount of the level: with a baseCoin of 1000, 1500
    // is a boom and 1000 is not. Without a table row it is false, and the award is still shown.
    const bool boom = row && reply->moneynum() > row->baseCoin;
    CallFound("BuyCoinUI", "BuyCoinResponse", {reply->moneynum(), boom});
    WindowCalls::Instance().ShowAward({{1002, reply->moneynum()}});
    // The first element gives the pair type and the plain braces after it are converted to that
    // type, so the first one must keep its explicit std::pair.
    for (auto [window, function] : {std::pair{"PackUI", "RefreshMoney"},
                                    {"JewelInformationUI", "Refreshmoney"},
                                    {"JewelAddStarTabUI", "RefreshMoney"},
                                    {"EquipInfomationUI", "RefreshMoney"}})
      CallOpen(window, function);
  }
}

// Type 0 brings the state of the offer, which is stored before its window is told; type 1 answers
// the collecting of one award. Awards are shown for any type, and the main button is refreshed
// every time.
void ReceivePBFirstPayResponse(const std::shared_ptr<pb::PBFirstPayResponse>& reply, data::GameData& game) {
  // The event goes out only with awards, so a plain state reply is not counted.
  if (reply->awards_size() > 0) {
    SendSDKEvent("gc_active3");
    ShowAwards(reply->awards());
  }
  if (reply->type() == 0) {
    game.firstpay->SetFirstPay(reply);
    CallOpen("FirstPayUI", "ShowAward");
  } else if (reply->type() == 1) {
    CallOpen("FirstPayUI", "GetAward", {reply->which()});
  }
  CallOpen("MainBtnUI", "ShowFirstPay");
}

using VipHome = std::shared_ptr<pb::PBVIPHomeResponse>;
using VipGift = std::shared_ptr<pb::PBVipGiftResponse>;
using VipTask = std::shared_ptr<pb::PBVipTaskSubmitResponse>;
using VipRefresh = std::shared_ptr<pb::PBVipRelateRefresh>;
using FixedActivity = std::shared_ptr<pb::PBFixedActivityResponse>;

}  // namespace

std::vector<HandlerEntry> VipHandlers() {
  // clang-format off
  return {
      Entry<pb::PBVIPPaymentResponse>  ("ReceivePBVIPPaymentResponse",    ReceivePBVIPPaymentResponse),
      Row<pb::PBVIPHomeResponse>       ("ReceivePBVIPHomeResponse",       {
          .write = [](data::GameData& g, const VipHome& m) {
            // Assigned first, so that addparameter and the score check work with the new message
            // and not with the previous one.
            g.VipInfo->pbvip = m;
            g.VipInfo->addparameter();
            queries::CheckVipScoreGet();
          },
          .windows = {{Reach::Open, "VIPUI", "Loadinfo"},
                      {Reach::Open, "ShopUI", "SetVipFlag"},
                      {Reach::Open, "DaidlyTaskUI", "VipResponse"},
                      {Reach::Open, "BuyItemUI", "VipResponse"}},
          .then = [](const VipHome&) {
            // This step receives only the message, so it reaches the game data through the global
            // pointer, which may be null.
            if (Database::game) Database::game->IsJudgeVipRed = false;
          }}),
      Entry<pb::PBVIPOrderResponse>    ("ReceivePBVIPOrderResponse",      ReceivePBVIPOrderResponse),
      Row<pb::PBVipGiftResponse>       ("ReceivePBVipGiftResponse",       {
          .write = [](data::GameData& g, const VipGift& m) {
            if (g.player->vip != m->vip()) g.player->vip = m->vip();
            // The gift state is replaced as a whole by the list in the reply.
            g.VipInfo->reward = Share(m, m->mutable_reward());
          },
          .windows = {{Reach::Open, "VIPUI", "ReceiveGetgift",
                       {[](const VipGift& m) -> ScriptArg { return m->gift(); }}}}}),
      Row<pb::PBVipTaskSubmitResponse> ("ReceivePBVipTaskSubmitResponse", {
          .write = [](data::GameData& g, const VipTask& m) {
            auto& task = *g.VipInfo->task;
            // A submitted task is marked by writing -1 over its entry. With four tasks, indexes 0
            // to 3 are accepted; 4 or a negative index is logged and changes nothing.
            if (m->task() >= 0 && m->task() < task.size())
              task.Set(m->task(), -1);
            else
              engine::log::Warn("ReceivePBVipTaskSubmitResponse: no VIP task at {}", m->task());
          },
          .windows = {{Reach::Open, "VIPUI", "PBVipTaskSubmitResponse",
                       {[](const VipTask& m) -> ScriptArg { return m->task(); }}}}}),
      Row<pb::PBVipRelateRefresh>      ("ReceivePBVipRelateRefresh",      {
          .result = OnResult::Push,
          .write = [](data::GameData& g, const VipRefresh& m) {
            g.VipInfo->endtime = m->endtime();
            // Only a list of exactly four replaces the tasks. A push with another number, such as
            // an empty list, updates the end time alone and keeps the tasks already held.
            if (m->taskdaily_size() == 4) g.VipInfo->task = Share(m, m->mutable_taskdaily());
          }}),
      Entry<pb::PBMoneyPotHomeResponse>("ReceivePBMoneyPotHomeResponse",  ReceivePBMoneyPotHomeResponse),
      Entry<pb::PBFirstPayResponse>    ("ReceivePBFirstPayResponse",      ReceivePBFirstPayResponse),
      Row<pb::PBFixedActivityResponse> ("ReceivePBFixedActivityResponse", {
          .windows = {{Reach::Open, "PayDoubleUI", "ShowDoubleLevel",
                       {[](const FixedActivity& m) -> ScriptArg { return Longs(m->value().begin(), m->value().end()); }}}}}),
      Row<pb::PBLimitGiftResponse>     ("ReceivePBLimitGiftResponse",     {
          .windows = {{Reach::Open, "BoundsBuyUI", "ReceivePBLimitGiftResponse", {Reply<pb::PBLimitGiftResponse>()}}}}),
  };
  // clang-format on
}

}  // namespace handlers
