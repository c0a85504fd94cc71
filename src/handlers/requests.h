// The senders the handlers use for their follow-up requests, under MessageSend's names. By
// default they are MessageSend's own; tests install a recorder in their place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace handlers {

class Requests {
 public:
  virtual ~Requests() = default;

  // ---- login chain ----
  virtual void SendPreLoginRequest(const std::string& account, const std::string& password) = 0;
  virtual void SendLoginRequest() = 0;
  virtual void SendPlayerRequest() = 0;
  virtual void SendPing() = 0;

  // ---- lists of the player reply ----
  virtual void SendPBTaskListRequest(int32_t type) = 0;
  virtual void SendPBTeamListRequest(int32_t tid) = 0;
  virtual void SendPBHeroListRequest() = 0;
  virtual void SendPBBagRequest(int32_t type) = 0;
  virtual void SendPBPetListRequest() = 0;
  virtual void SendPBBoxHomeRequest(int32_t type) = 0;
  virtual void SendPBAddPointRequest(int32_t type, int32_t addtype) = 0;
  virtual void SendPBVIPHomeRequest(int32_t ptid) = 0;
  virtual void SendPBMailListRequest() = 0;
  virtual void SendPBDungeonsRequest() = 0;

  // ---- home requests of the dungeon list reply ----
  virtual void SendPBGuildHomeRequest() = 0;
  virtual void SendPBConstellationHomeRequest() = 0;
  virtual void SendPBFriendListRequest(int32_t type) = 0;
  virtual void SendPBDailyHomeRequest() = 0;
  virtual void SendPBTitleHomeRequest() = 0;
  virtual void SendPBActivityHomeRequest() = 0;
  virtual void SendPBGuildTaskHomeRequest(int32_t type) = 0;
  virtual void SendPBGuildPkHomeRequest() = 0;
  virtual void SendPBMineHomeRequest() = 0;
  virtual void SendPBGodFightHomeRequest() = 0;

  // ---- tasks and activities ----
  virtual void SendPBAchieveHomeRequest() = 0;
  // The daily activity operation without parameters.
  virtual void SendPBActDailyOperationRequest(int32_t aid) = 0;
  virtual void SendPBFirstPayRequest(int32_t type, int32_t aid, int32_t plan) = 0;

  // The installed senders, MessageSend's when none is installed.
  static Requests& Instance();
  static void Install(std::shared_ptr<Requests> requests);
};

}  // namespace handlers
