// What the senders ask of the layers around them: the game manager's build and device values,
// the window manager, the common services' stamina offer and the fight presentation's record of
// the fight just shown. Each hook is installed by its owner; an absent hook answers with the
// build's default value or, where there is none, does nothing but write a log line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/record.h"

namespace google::protobuf {
class Message;
}

namespace net {

struct SenderServices {
  // ---- game manager ----
  // "host:port" of the login server (GameManager.LoginUrl).
  std::function<std::string()> loginUrl;
  // The channel name of the build's platform type (GameManager.PlatFromName).
  std::function<std::string()> platFromName;
  // "PlatformType" of "readIP.txt" (GameManager.CheckPlatFromName).
  std::function<std::string()> checkPlatFromName;
  // The third field of the channel SDK's login result (GameManager.SdkOther).
  std::function<std::string()> sdkOther;
  // The device's model name and unique identifier; by default the engine's application facts.
  std::function<std::string()> deviceModel;
  std::function<std::string()> deviceUniqueIdentifier;
  // The stored preference "Version"; by default the engine's preferences (0 when absent).
  std::function<int32_t()> storedVersion;

  // ---- window manager ----
  // GUIManager.OpenWindow(name, top, cache); the result is not used.
  std::function<void(const std::string& name, bool top, bool cache)> openWindow;

  // ---- common services ----
  // CommonFunManager.UseVitItem: offers the player more stamina.
  std::function<void()> useVitItem;

  // ---- trace ----
  // Sees every request as it goes onto the connection.
  std::function<void(const google::protobuf::Message& request)> sent;

  // ---- fight presentation ----
  // The waves of the fight just shown, with the rounds and events as they were shown.
  std::function<std::vector<std::shared_ptr<fight::RecordTurn>>()> sendRecord;
  // The hand-triggered team skills of that fight, in the order of use.
  std::function<std::vector<fight::UseSkillInfo>()> skillRecord;
};

// The hooks' answers with their defaults (sender_services.cpp).
namespace services {
std::string LoginUrl(const SenderServices& s);
std::string PlatFromName(const SenderServices& s);
std::string CheckPlatFromName(const SenderServices& s);
std::string SdkOther(const SenderServices& s);
std::string DeviceModel(const SenderServices& s);
std::string DeviceUniqueIdentifier(const SenderServices& s);
int32_t StoredVersion(const SenderServices& s);
void OpenWindow(const SenderServices& s, const std::string& name, bool top, bool cache);
void UseVitItem(const SenderServices& s);
std::vector<std::shared_ptr<fight::RecordTurn>> SendRecord(const SenderServices& s);
std::vector<fight::UseSkillInfo> SkillRecord(const SenderServices& s);
}  // namespace services

}  // namespace net
