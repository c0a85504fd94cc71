// What the handlers ask of the layers that own the game flow, the tutorial, the chat atlases,
// the manor's offline yield and the update screen. Each owner installs its hook at
// start-up; an absent hook is skipped with a debug line, except where a fallback of this folder
// is named below.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_status.h"

namespace protobuf {
class PBVersionResponse;
class PBVIPOrderResponse;
}

namespace handlers {

struct GameHooks {
  // ---- GameManager ----
  // DisconnectServer; without a hook the connection is dropped here.
  std::function<void()> disconnectServer;
  std::function<void()> backToLogin;
  std::function<void(core::GameStatus next)> setChangeStateNext;
  std::function<bool(core::GameStatus state)> changeState;
  // SetChangeStateNextByIndex(next, sub): the state after CHANGE and, for SPECIALUI, the feature
  // scene it shows.
  std::function<void(core::GameStatus next, int32_t sub)> setChangeStateNextSub;
  std::function<void(const std::string& name)> sendSDKEvent;
  std::function<void(const std::string& type)> sendEnterGame;
  std::function<void(const std::string& name)> changePlayerName;
  // GetCreatePlayerFightRecordTurn: the prologue record loaded into the replay holder; false when
  // there is none. Without a hook the package's record file is read here.
  std::function<bool()> loadCreatePlayerFight;
  // GameManager.isMob: a mobile build, where purchases go through the channel SDK.
  std::function<bool()> isMob;
  // GameManager.SendBuyProduct: the channel SDK purchase of an order.
  std::function<void(const std::shared_ptr<protobuf::PBVIPOrderResponse>&)> sendBuyProduct;
  // GameManager.LoginUrl, "host:port".
  std::function<std::string()> loginUrl;
  // GameManager.startEnum: a web GET whose answer (or error text) reaches `done`.
  std::function<void(const std::string& url, std::function<void(const std::string& text)> done)> startEnum;

  // ---- update screen: UpdateUI.Instance.VersionResponse ----
  std::function<void(const std::shared_ptr<protobuf::PBVersionResponse>&)> versionResponse;

  // ---- tutorial and chat ----
  // The type of the current game state.
  std::function<core::GameStatus()> currentState;
  std::function<void()> chatGetAtlas;

  // ---- social queries ----
  // Database.GetManorOffLineTip: opens "ManorOffLineTipUI" with the offline yield when it is not empty.
  std::function<void(const std::vector<std::pair<int32_t, int32_t>>& reward)> getManorOffLineTip;

  static GameHooks& Instance();
};

}  // namespace handlers
