/*
 * Gives the senders one place to reach the layers above them. Instance, Installed and Install all
 * go through the same PortSlot, whose fallback type is the null port defined here. That null port
 * answers with fixed defaults and shares one flag across its methods, so only the first unanswered
 * question is logged. The recorder's methods turn each call into text or pass it to a test's
 * callback.
 */
#include "net/senders/sender_port.h"

#include <google/protobuf/message.h>

#include "engine/log.h"
#include "engine/port_default.h"

namespace net {
namespace {

// The platform names a build carries until its game manager sets them.
constexpr const char* kTestPlatform = "TestPF";

class NullSenderPort final : public SenderPort {
 public:
  std::string LoginUrl() override { return Unfilled("LoginUrl", {}); }
  std::string PlatFromName() override { return Unfilled("PlatFromName", kTestPlatform); }
  std::string CheckPlatFromName() override { return Unfilled("CheckPlatFromName", kTestPlatform); }
  std::string SdkOther() override { return Unfilled("SdkOther", {}); }
  void OpenWindow(const std::string& name, bool, bool) override { Unfilled("OpenWindow " + name, {}); }
  void UseVitItem() override { Unfilled("UseVitItem", {}); }
  void SendRecord(protobuf::PBRecordInfo& out) override {
    Unfilled("SendRecord", {});
    // The caller's message is emptied, so nothing it held before can pass for a fight record.
    out.Clear();
  }
  void SkillRecord(std::vector<protobuf::PBUseSkillInfo>& out) override {
    Unfilled("SkillRecord", {});
    out.clear();
  }
  // Bypasses Unfilled, so a mere trace does not use up the single log line.
  void Sent(const google::protobuf::Message&) override {}

 private:
  std::string Unfilled(const std::string& what, std::string answer) {
    if (!told_) engine::log::Info("no sender port installed: {} answers its default", what);
    told_ = true;
    return answer;
  }
  bool told_ = false;
};

}  // namespace

void SenderPort::NotSent(const google::protobuf::Message& request) {
  engine::log::Debug("{} not sent: no connection", request.GetTypeName());
}

SenderPort& SenderPort::Instance() { return engine::PortSlot<SenderPort, NullSenderPort>::Get(); }

std::shared_ptr<SenderPort> SenderPort::Installed() {
  Instance();  // the null port until one is installed
  return engine::SingleInstance<engine::PortSlot<SenderPort, NullSenderPort>>::Get().port;
}

void SenderPort::Install(std::shared_ptr<SenderPort> port) { engine::PortSlot<SenderPort, NullSenderPort>::Put(std::move(port)); }

// OpenWindow("Bag", true, false) is recorded as "Bag top", and with both flags set as "Bag top
// cached".
void RecordingSenderPort::OpenWindow(const std::string& name, bool top, bool cache) {
  windows.push_back(name + (top ? " top" : "") + (cache ? " cached" : ""));
}

void RecordingSenderPort::Sent(const google::protobuf::Message& request) {
  sent.push_back(request.GetDescriptor()->name());
  if (onRequest) onRequest(request);
}

// Leaves `sent` alone, so that list holds only requests reported through Sent, while the callback
// sees both kinds.
void RecordingSenderPort::NotSent(const google::protobuf::Message& request) {
  if (onRequest) onRequest(request);
}

}  // namespace net
