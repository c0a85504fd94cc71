/*
 * Reads a recorded fight into the session's replay holder before asking for the ARENA scene, and
 * gives the play-mode handlers their reward pairs, log order and window switches.
 */
#include "handlers/play_steps.h"

#include "data/game_data.h"
#include "fight/server_record.h"
#include "handlers/handler_steps.h"
#include "proto/Common.pb.h"
#include "proto/Pvp.pb.h"
#include "queries/merge_sort.h"

#include <vector>

namespace handlers {

void ReplayRecordedFight(data::GameData& game, const std::shared_ptr<protobuf::PBRecordInfo>& record) {
  fight::AnalysisFightArena(record, *game.arenaFightResult);
  if (game.arenaFightResult->recordTurnList.empty())
    engine::log::Warn("recorded fight of type {} holds no wave; the replay goes to its result", game.CurrentFightType);
  ChangeThroughChange(core::GameStatus::ARENA);
}

Terms TermsOf(const google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>& entries) {
  Terms terms;
  for (const auto& e : entries) terms.emplace_back(e.key(), e.value());
  return terms;
}

void SortLogsNewestFirst(google::protobuf::RepeatedPtrField<protobuf::PBFightLogInfo>& logs) {
  std::vector<protobuf::PBFightLogInfo> sorted;
  sorted.reserve(size_t(logs.size()));
  for (auto& log : logs) sorted.push_back(std::move(log));
  // A negative result puts a first, so times 10, 30, 20 become 30, 20, 10; equal times compare as
  // 0.
  queries::MergeSort(sorted, [](const protobuf::PBFightLogInfo& a, const protobuf::PBFightLogInfo& b) {
    return a.time() > b.time() ? -1 : (a.time() < b.time() ? 1 : 0);
  });
  // The logs were moved out above but the list kept its length, so each slot is filled again in
  // place.
  for (int i = 0; i < logs.size(); ++i) *logs.Mutable(i) = std::move(sorted[size_t(i)]);
}

bool IsOpen(const std::string& window) { return WindowCalls::Instance().IsWindowOpen(window); }

void CloseIfOpen(const std::string& window) {
  if (IsOpen(window)) Close(window);
}

void SwitchDropping(const std::string& to, const std::string& from) {
  Close(from);
  OpenWindow(to);
  // Dropped last, once `from` is closed and `to` is open.
  WindowCalls::Instance().DropNewestRecord(from);
}

}  // namespace handlers
