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
class PBEquipInfo;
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
  std::function<void(const std::string& name)> sendSDKEvent;
  std::function<void(const std::string& type)> sendEnterGame;
  std::function<void(const std::string& name)> changePlayerName;
  // GetCreatePlayerFightRecordTurn: the prologue record loaded into the replay holder; false when
  // there is none. Without a hook the package's record file is read here.
  std::function<bool()> loadCreatePlayerFight;
  // `MainCityObj` exists, and its CreateHero.
  std::function<bool()> mainCityExists;
  std::function<void()> mainCityCreateHero;
  // The main-city reply's players are in the player data: the walkable city may show them.
  std::function<void()> mainCityPlayers;
  // FTMainCity.ChangePlayerTitle: the worn title over the player's model.
  std::function<void()> mainCityChangePlayerTitle;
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

  // ---- red-point queries: Database.RefreshRedStateDic, Database.ReceiveEventsHomeRequest ----
  std::function<void()> refreshRedStateDic;
  std::function<void()> receiveEventsHomeRequest;
  // Database.CheckJeweladdstar(uid): sets red point 30 for a worn jewel that can level up.
  std::function<bool(int32_t jewelUid)> checkJeweladdstar;
  // Database.CheckteamEquipsPutGem: red point 9, a gem fits a piece worn by the first team.
  std::function<bool()> checkteamEquipsPutGem;
  // Database.CheckShortcutEquip: offers the main screen's shortcut to wear a new piece.
  std::function<void(const std::shared_ptr<protobuf::PBEquipInfo>&)> checkShortcutEquip;
  // Database.CheckConstellationUp: the next constellation step is allowed and affordable.
  std::function<bool()> checkConstellationUp;
  // Database.CheckVipScoreGet: red point 13, a VIP task or score reward can be taken.
  std::function<bool()> checkVipScoreGet;
  // Database.GetAchieveRedPoint: IsJudgeAchieveRed and red point 16 from the achievement pages
  // and the point rewards.
  std::function<void()> getAchieveRedPoint;
  // Database.ActivitylookRed: recomputes the stored activities' `state` by their type; true when
  // a type it counts can be claimed.
  std::function<bool()> activitylookRed;
  // Database.CheckOpenServerRed: refills the server-start event's day flags (`tabReds`); true
  // when a day's first flag is set.
  std::function<bool()> checkOpenServerRed;

  static GameHooks& Instance();
};

}  // namespace handlers
