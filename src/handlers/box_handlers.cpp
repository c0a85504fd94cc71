// Treasure boxes: the box home reply and the draw reply, which picks the window that shows the
// drawn heroes.
#include <string>

#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "proto/Box.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// The draw whose heroes the card-draw scene keeps and which may first play the card effect.
constexpr int32_t kStoredDraw = 11;
// The box whose free time the draw reply updates, by its place in the box list.
constexpr int kTimedBox = 2;

void ReceivePBBoxHomeResponse(const std::shared_ptr<pb::PBBoxHomeResponse>& reply, data::GameData& game) {
  game.boxes = Share(reply, reply->mutable_boxes());
  auto& windows = WindowCalls::Instance();
  if (!windows.IsWindowOpen("WaitingUI") || game.waitingState != "GetCardUI") return;
  if (!windows.IsWindowOpen("GetCardUI")) OpenWindow("GetCardUI");
  if (!windows.IsWindowOpen("GetCardUI")) return;
  CallFound("GetCardUI", "ShowGetCardHomeinfo", {ListOf{reply, "boxes"}});
  Close("WaitingUI");
  Close("MainBtnUI");
}

// Calls the function at once while the window is open, else opens it with the call.
void Show(const std::string& window, const std::string& function, ScriptArgs args) {
  if (WindowCalls::Instance().IsWindowOpen(window))
    CallFound(window, function, std::move(args));
  else
    OpenWithCall(window, function, std::move(args));
}

void ReceivePBBoxOpenResponse(const std::shared_ptr<pb::PBBoxOpenResponse>& reply, data::GameData& game) {
  const int32_t type = reply->type();
  const int heroes = reply->heros_size();
  game.CurGetCardState = type;
  const TableOf box{Share(reply, reply->mutable_boxinfo())};
  if (WindowCalls::Instance().IsWindowOpen("GetCardUI") && type != kStoredDraw) {
    CallFound("GetCardUI", "RefreshCoin");
    if (heroes == 1) {
      CallFound("GetCardUI", "Showshowmodelinfo", {type, box});
      if (type == 2) {
        if (game.boxes->size() > kTimedBox)
          game.boxes->Mutable(kTimedBox)->set_freetime(reply->boxinfo().freetime());
        else
          engine::log::Warn("ReceivePBBoxOpenResponse: no box {} to take the free time", kTimedBox);
        CallFound("GetCardUI", "SethighGetCardinfo", {box});
      }
    } else if (heroes >= 10) {
      CallFound("GetCardUI", "Showshowmodelinfo", {type, box});
      CallFound("GetCardUI", "SethighGetCardinfo", {box});
    }
  }
  if (heroes != 1 && heroes < 10) return;
  if (type == kStoredDraw) game.curGetCardHeros = Share(reply, reply->mutable_heros());
  const bool cardEffect = type == kStoredDraw && game.GetCardBoo;
  if (heroes == 1) {
    Show(cardEffect ? "CardFxUI" : "ShowBoxModelUI", cardEffect ? "ReciveoneHero" : "ShowOneInfo",
         {reply->heros(0).key(), type});
  } else {
    Terms list;
    for (const auto& h : reply->heros()) list.emplace_back(h.key(), h.value());
    Show(cardEffect ? "CardFxUI" : "ShowBoxModelUI", cardEffect ? "RecivetenHero" : "ShowtenInfo",
         {std::move(list), type});
  }
}

}  // namespace

std::vector<HandlerEntry> BoxHandlers() {
  // clang-format off
  return {
      Entry<pb::PBBoxHomeResponse>("ReceivePBBoxHomeResponse", ReceivePBBoxHomeResponse),
      Entry<pb::PBBoxOpenResponse>("ReceivePBBoxOpenResponse", ReceivePBBoxOpenResponse),
  };
  // clang-format on
}

}  // namespace handlers
