// What the senders need from the layers above them: the game manager's build values, the window
// manager, the stamina offer, the record of the fight just shown and a trace of what went out.
// The client's wiring installs its provider; until then the null port answers the build's
// defaults, does nothing else and says so once. Tests install the recorder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "proto/Common.pb.h"
#include "records/record.h"

namespace google::protobuf {
class Message;
}

namespace net {

class SenderPort {
 public:
  virtual ~SenderPort() = default;

  // ---- game manager ----
  // "host:port" of the login server (GameManager.LoginUrl).
  virtual std::string LoginUrl() = 0;
  // The channel name of the build's platform type (GameManager.PlatFromName).
  virtual std::string PlatFromName() = 0;
  // "PlatformType" of "readIP.txt" (GameManager.CheckPlatFromName).
  virtual std::string CheckPlatFromName() = 0;
  // The third field of the channel SDK's login result (GameManager.SdkOther).
  virtual std::string SdkOther() = 0;

  // ---- window manager ----
  // GUIManager.OpenWindow(name, top, cache); the result is not used.
  virtual void OpenWindow(const std::string& name, bool top, bool cache) = 0;

  // ---- common services ----
  // CommonFunManager.UseVitItem: offers the player more stamina.
  virtual void UseVitItem() = 0;

  // ---- fight presentation ----
  // The end-fight record of the fight just shown: each wave's rounds and events as shown.
  virtual void SendRecord(protobuf::PBRecordInfo& out) = 0;
  // The hand-triggered team skills of that fight, in the order of use.
  virtual void SkillRecord(std::vector<protobuf::PBUseSkillInfo>& out) = 0;

  // ---- trace ----
  // Sees every request as it goes onto the connection.
  virtual void Sent(const google::protobuf::Message& request) = 0;
  // Sees every request a sender handed over while no connection was open: it went nowhere.
  virtual void NotSent(const google::protobuf::Message& request);

  // The installed port, the null port when none is.
  static SenderPort& Instance();
  // The same, shared: for a port that adds to the installed one.
  static std::shared_ptr<SenderPort> Installed();
  static void Install(std::shared_ptr<SenderPort> port);
};

// Answers what a test set and records what the senders asked of it.
class RecordingSenderPort : public SenderPort {
 public:
  std::string loginUrl;
  std::string platFromName = "TestPF";
  std::string checkPlatFromName = "TestPF";
  std::string sdkOther;
  protobuf::PBRecordInfo record;
  std::vector<protobuf::PBUseSkillInfo> skills;

  // "name" plus " top" and " cached" as asked.
  std::vector<std::string> windows;
  int vitOffers = 0;
  // The type names of the requests that went onto the connection.
  std::vector<std::string> sent;
  // Sees every request a sender handed over, sent or not (set by a test that reads the fields).
  std::function<void(const google::protobuf::Message& request)> onRequest;

  std::string LoginUrl() override { return loginUrl; }
  std::string PlatFromName() override { return platFromName; }
  std::string CheckPlatFromName() override { return checkPlatFromName; }
  std::string SdkOther() override { return sdkOther; }
  void OpenWindow(const std::string& name, bool top, bool cache) override;
  void UseVitItem() override { ++vitOffers; }
  void SendRecord(protobuf::PBRecordInfo& out) override { out = record; }
  void SkillRecord(std::vector<protobuf::PBUseSkillInfo>& out) override { out = skills; }
  void Sent(const google::protobuf::Message& request) override;
  void NotSent(const google::protobuf::Message& request) override;
};

}  // namespace net
