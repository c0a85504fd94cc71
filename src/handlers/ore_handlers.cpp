// Ore: the home message keeps the player's holdings and hands the fight log, newest first, to
// the record window; finding an ore asks for a fresh home; quitting tells the ore window.
#include <utility>
#include <vector>

#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "net/senders/message_send.h"
#include "proto/Pvp.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

void ReceivePBOreHomeResponse(const std::shared_ptr<pb::PBOreHomeResponse>& reply, data::GameData& game) {
  if (IsOpen("RecordUI")) {
    SortLogsNewestFirst(*reply->mutable_logs());
    CallFound("RecordUI", "ReceivePBArenaHomeResponse", {ListOf{reply, "logs"}});
  }
  game.oreHomeInfo->SetOreHomeInfo(reply);
  if (IsOpen("OreUI"))
    CallFound("OreUI", "HomeResponse");
  else
    CallOpen("MainBtnUI", "ReceiveOreHomeResponse");
}

void ReceivePBFindOreResponse(const std::shared_ptr<pb::PBFindOreResponse>& reply) {
  net::MessageSend::Instance().SendPBOreHomeRequest();
  if (!IsOpen("OreUI")) return;
  CallFound("OreUI", "FindOreRes", {MessagePtr(data::Share(reply, reply->mutable_ore()))});
  Sound("findmineral");
}

}  // namespace

std::vector<HandlerEntry> OreHandlers() {
  // clang-format off
  return {
      Entry<pb::PBOreHomeResponse>("ReceivePBOreHomeResponse",   ReceivePBOreHomeResponse),
      Row<pb::PBCallHelperResponse>("ReceivePBCallHelperResponse", {}),
      Entry<pb::PBFindOreResponse>("ReceivePBFindOreResponse",   ReceivePBFindOreResponse),
      Row<pb::PBQuitOreResponse>  ("ReceivePBQuitOreResponse",   {.windows = {{Reach::Open, "OreUI", "PBQuitOreResonse"}}}),
  };
  // clang-format on
}

}  // namespace handlers
