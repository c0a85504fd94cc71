// A real game manager that stands still, for tests of the parts that ask it: its states do
// nothing but CHANGE, which records the state it leads to; a mobile build of the channel whose
// SDK records every report; no frame steps: no pings, no relogin, no start-up routine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "platform/channel_sdk.h"
#include "platform/nt_module.h"

namespace testing_support {

inline const std::string kChangeSetter = "SetChangeStateNext";

// The game manager's CHANGE state: entering it records the state it leads to,
// "SetChangeStateNext(7)", or for a feature scene "SetChangeStateNext(11, 1)", then "ChangeState(6)".
class RecordedChange final : public core::SimpleState, public core::NextStateHolder {
 public:
  RecordedChange(std::vector<std::string>& events, const std::string& featureSetter)
      : SimpleState(core::GameStatus::CHANGE), events_(events), featureSetter_(featureSetter) {}
  bool Enter(core::GameState*) override {
    const std::string next = std::to_string(int(nextState));
    if (nextState == core::GameStatus::SPECIALUI)
      events_.push_back(featureSetter_ + "(" + next + ", " +
                        std::to_string(int(core::GameManager::Instance()->nowspecialUI())) + ")");
    else
      events_.push_back("SetChangeStateNext(" + next + ")");
    events_.push_back("ChangeState(" + std::to_string(int(core::GameStatus::CHANGE)) + ")");
    return true;
  }

 private:
  std::vector<std::string>& events_;
  const std::string& featureSetter_;
};

// The channel SDK under the game manager, its calls in the game manager's words:
// "SendSDKEvent(gc_get1)", "SendEnterGame(LevelUp)", "ChangePlayerName(Neo)", "SendBuyProduct(A1)".
class RecordedSdk final : public platform::ChannelSdk {
 public:
  explicit RecordedSdk(std::vector<std::string>& events) : events_(events) {}
  void CallStatic(const std::string& method, const std::vector<std::string>& args) override {
    const std::string text = args.empty() ? std::string() : args[0];
    if (method == "authSendSDKEvent") events_.push_back("SendSDKEvent(" + text + ")");
    // The entry report starts with its type.
    if (method == "playerEnterGame") events_.push_back("SendEnterGame(" + text.substr(0, text.find(';')) + ")");
    if (method == "onCreateRoleName") events_.push_back("ChangePlayerName(" + text + ")");
    // The purchase's sixth field is "area,card,order".
    if (method == "iapBuyProduct") {
      std::string field = text;
      for (int i = 0; i < 5; ++i) field = field.substr(field.find(';') + 1);
      field = field.substr(0, field.find(';'));
      events_.push_back("SendBuyProduct(" + field.substr(field.find(',', field.find(',') + 1) + 1) + ")");
    }
  }

 private:
  std::vector<std::string>& events_;
};

// Starts the still game manager; `events` and `featureSetter` outlive it.
inline core::GameManager* StartStillGameManager(std::vector<std::string>& events,
                                                const std::string& featureSetter = kChangeSetter) {
  for (int i = 0; i < int(core::GameStatus::MAX_STATUS); ++i) {
    const auto status = core::GameStatus(i);
    core::GameManager::SetStateMaker(status, [&events, &featureSetter, status]() -> std::shared_ptr<core::GameState> {
      if (status == core::GameStatus::CHANGE) return std::make_shared<RecordedChange>(events, featureSetter);
      return std::make_shared<core::SimpleState>(status);
    });
  }
  auto made = std::make_unique<core::GameManager>();
  made->platformType = core::PlatformType::Fennigate;
  auto* gm = static_cast<core::GameManager*>(engine::GameObject::Create("GameManager")->AddComponent(std::move(made)));
  gm->StopAllCoroutines();
  gm->SetEnabled(false);
  // The start-up stores the build version; these tests begin on a device that has none.
  engine::Preferences::Current().DeleteKey("Version");
  gm->isMob = true;
  platform::ChannelSdk::Install(std::make_shared<RecordedSdk>(events));
  gm->ntModule = engine::Handle<platform::NtModule>(
      engine::GameObject::Create("NtModule")->AddComponent<platform::NtModule>());
  return gm;
}

}  // namespace testing_support
