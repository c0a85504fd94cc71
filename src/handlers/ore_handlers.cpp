// Ore: the home message keeps the player's holdings and hands the fight log, newest first, to
// the record window; finding an ore asks for a fresh home; quitting tells the ore window.
#include <utility>
#include <vector>

#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "net/senders/message_send.h"
#include "proto/Pvp.pb.h"
#include "queries/merge_sort.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// Newest first: the negated comparison of the two times.
int NewerFirst(const pb::PBFightLogInfo& a, const pb::PBFightLogInfo& b) {
  return a.time() > b.time() ? -1 : (a.time() < b.time() ? 1 : 0);
}

void ReceivePBOreHomeResponse(const std::shared_ptr<pb::PBOreHomeResponse>& reply, data::GameData& game) {
  if (IsOpen("RecordUI")) {
    auto* logs = reply->mutable_logs();
    std::vector<pb::PBFightLogInfo> sorted;
    sorted.reserve(size_t(logs->size()));
    for (auto& log : *logs) sorted.push_back(std::move(log));
    queries::MergeSort(sorted, NewerFirst);
    for (int i = 0; i < logs->size(); ++i) *logs->Mutable(i) = std::move(sorted[size_t(i)]);
    Messages list;
    for (auto& log : *logs) list.push_back(data::Share(reply, &log));
    CallFound("RecordUI", "ReceivePBArenaHomeResponse", {std::move(list)});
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
