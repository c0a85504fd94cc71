// What the handlers ask of the layers that own the game flow, the tutorial, the main city, the
// chat atlases, the update screen and the red-point queries. Each owner installs its hook at
// start-up; an absent hook is skipped with a debug line, except where a fallback of this folder
// is named below.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/game_status.h"

namespace protobuf {
class PBVersionResponse;
}

namespace handlers {

struct GameHooks {
  // ---- GameManager ----
  // DisconnectServer; without a hook the connection is dropped here.
  std::function<void()> disconnectServer;
  std::function<void()> backToLogin;
  std::function<void(core::GameStatus next)> setChangeStateNext;
  std::function<bool(core::GameStatus state)> changeState;
  std::function<void(const std::string& name)> sendSDKEvent;
  std::function<void(const std::string& type)> sendEnterGame;
  std::function<void(const std::string& name)> changePlayerName;
  // GetCreatePlayerFightRecordTurn: the prologue record loaded into the replay holder; false when
  // there is none. Without a hook the package's record file is read here.
  std::function<bool()> loadCreatePlayerFight;
  // `MainCityObj` exists, and its CreateHero.
  std::function<bool()> mainCityExists;
  std::function<void()> mainCityCreateHero;

  // ---- update screen: UpdateUI.Instance.VersionResponse ----
  std::function<void(const std::shared_ptr<protobuf::PBVersionResponse>&)> versionResponse;

  // ---- tutorial and chat ----
  std::function<void()> setCheckGuid;
  std::function<void()> chatGetAtlas;

  // ---- red-point queries: Database.RefreshRedStateDic, Database.ReceiveEventsHomeRequest ----
  std::function<void()> refreshRedStateDic;
  std::function<void()> receiveEventsHomeRequest;

  static GameHooks& Instance();
};

}  // namespace handlers
