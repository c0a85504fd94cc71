// The store's joins: the game manager's build facts and state switch, and the local settings'
// lists.
#include <memory>
#include <vector>

#include "client/wire_parts.h"
#include "core/common_fun_manager.h"
#include "core/look.h"
#include "data/store_services.h"

namespace client {

void WireStore() {
  data::StoreServices& s = data::Services();
  s.platformType = [] {
    core::GameManager* gm = Manager();
    return gm ? static_cast<int32_t>(gm->platformType) : 0;
  };
  // The headless client never runs on an iPhone.
  s.isIphonePlatform = [] { return false; };
  s.isChangeGame = [] { return core::ChangeGameFlag(); };
  s.showErrorData = [] {
    core::GameManager* gm = Manager();
    return gm && gm->ShowErrorData;
  };
  s.setChangeStateNext = [](int32_t next, int32_t sub) {
    WithManager([next, sub](core::GameManager& gm) { gm.SetChangeStateNextByIndex(next, sub); });
  };
  s.changeState = [](int32_t index) {
    WithManager([index](core::GameManager& gm) { gm.ChangeState(static_cast<core::GameStatus>(index)); });
  };
  // The settings' own list, shared with the settings record so edits on either side show in both.
  s.talkTaskList = []() -> std::shared_ptr<std::vector<int32_t>> {
    std::shared_ptr<core::GameSettingInfo> info = core::CommonFunManager::Instance().gameSettingInfo;
    if (!info) return nullptr;
    return std::shared_ptr<std::vector<int32_t>>(info, &info->TalkTaskIDList);
  };
  s.settingState = [] {
    std::shared_ptr<core::GlobalSetting> global = core::CommonFunManager::Instance().globalSetting;
    return global ? global->setting : std::vector<int32_t>{};
  };
}

}  // namespace client
