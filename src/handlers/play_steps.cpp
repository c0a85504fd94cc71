#include "handlers/play_steps.h"

#include "data/game_data.h"
#include "fight/server_record.h"
#include "handlers/handler_steps.h"
#include "proto/Common.pb.h"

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

bool IsOpen(const std::string& window) { return WindowCalls::Instance().IsWindowOpen(window); }

void CloseIfOpen(const std::string& window) {
  if (IsOpen(window)) Close(window);
}

void SwitchDropping(const std::string& to, const std::string& from) {
  Close(from);
  OpenWindow(to);
  WindowCalls::Instance().DropNewestRecord(from);
}

}  // namespace handlers
