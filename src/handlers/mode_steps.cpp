#include "handlers/mode_steps.h"

#include "data/game_data.h"
#include "fight/server_record.h"
#include "handlers/game_hooks.h"
#include "handlers/handler_steps.h"
#include "proto/Common.pb.h"

namespace handlers {

void SaveRecord(data::GameData& game, const std::shared_ptr<protobuf::PBRecordInfo>& record,
                const RewardList* rewards) {
  if (rewards) game.SaveAreaFightRewards(*rewards);
  fight::AnalysisFightArena(record, *game.arenaFightResult);
}

void Replay(data::GameData& game, const std::shared_ptr<protobuf::PBRecordInfo>& record, const RewardList* rewards) {
  SaveRecord(game, record, rewards);
  ChangeThroughChange(core::GameStatus::ARENA);
}

void ChangeToFeatureScene(int32_t scene) {
  auto& hooks = GameHooks::Instance();
  RunHook(hooks.setSpecialUINext, "SetChangeStateNextByIndex", scene);
  RunHook(hooks.changeState, "ChangeState", core::GameStatus::CHANGE);
}

bool IsOpen(const std::string& window) { return WindowCalls::Instance().IsWindowOpen(window); }

void CloseOpen(const std::string& window) {
  if (IsOpen(window)) Close(window);
}

}  // namespace handlers
