// The store's joins: the game manager's build facts and state switch, and the local settings'
// lists.
#include <memory>
#include <vector>

#include "client/wire_parts.h"
#include "core/common_fun_manager.h"
#include "core/look.h"
#include "data/game_port.h"

namespace client {
namespace {

class GameService final : public data::GamePort {
 public:
  int32_t PlatformType() override {
    core::GameManager* gm = Manager();
    return gm ? static_cast<int32_t>(gm->platformType) : 0;
  }
  bool IsChangeGame() override { return core::ChangeGameFlag(); }
  bool ShowErrorData() override {
    core::GameManager* gm = Manager();
    return gm && gm->ShowErrorData;
  }
  void SetChangeStateNext(int32_t next, int32_t sub) override {
    WithManager([next, sub](core::GameManager& gm) { gm.SetChangeStateNextByIndex(next, sub); });
  }
  void ChangeState(int32_t index) override {
    WithManager([index](core::GameManager& gm) { gm.ChangeState(static_cast<core::GameStatus>(index)); });
  }
  // The settings' own list, shared with the settings record so edits on either side show in both.
  std::shared_ptr<std::vector<int32_t>> TalkTaskList() override {
    std::shared_ptr<core::GameSettingInfo> info = core::CommonFunManager::Instance().gameSettingInfo;
    if (!info) return nullptr;
    return std::shared_ptr<std::vector<int32_t>>(info, &info->TalkTaskIDList);
  }
  std::vector<int32_t> SettingState() override {
    std::shared_ptr<core::GlobalSetting> global = core::CommonFunManager::Instance().globalSetting;
    return global ? global->setting : std::vector<int32_t>{};
  }
};

}  // namespace

void WireStore() { data::GamePort::Install(std::make_shared<GameService>()); }

}  // namespace client
