// The senders' port: the game manager's build values, the windows the senders open, the stamina
// offer, the fight presentation's records and the request trace.
#include "client/state_reporter.h"
#include "client/wire_parts.h"
#include "core/common_fun_manager.h"
#include "engine/log.h"
#include "fight/view/fight_renderer.h"
#include "net/log_fields.h"
#include "net/senders/message_send.h"
#include "net/senders/sender_port.h"
#include "ui/gui_manager.h"

namespace client {

namespace {

class ClientSenderPort final : public net::SenderPort {
 public:
  std::string LoginUrl() override { return FromManager([](core::GameManager& gm) { return gm.LoginUrl; }); }
  std::string PlatFromName() override {
    return FromManager([](core::GameManager& gm) { return gm.PlatFromName(); });
  }
  std::string CheckPlatFromName() override {
    return FromManager([](core::GameManager& gm) { return gm.CheckPlatFromName(); });
  }
  std::string SdkOther() override { return FromManager([](core::GameManager& gm) { return gm.SdkOther(); }); }
  void OpenWindow(const std::string& name, bool top, bool cache) override {
    if (ui::GUIManager* gui = ui::GUIManager::Instance()) gui->OpenWindow(name, top, cache);
  }
  // Short stamina offers more through the common services' stamina offer.
  void UseVitItem() override { core::CommonFunManager::Instance().UseVitItem(); }
  void SendRecord(protobuf::PBRecordInfo& out) override { fightview::FightRenderer::Instance().GetSendRecord(out); }
  void SkillRecord(std::vector<protobuf::PBUseSkillInfo>& out) override {
    fightview::FightRenderer::Instance().GetSkillRecord(out);
  }
  void Sent(const google::protobuf::Message& request) override {
    RoadSummary& summary = Summary();
    ++summary.requestsSent;
    summary.lastSent = request.GetDescriptor()->name();
    engine::log::Info("sent {}", summary.lastSent);
    engine::log::Debug("  {}", net::LogFields(request));
  }
};

}  // namespace

void WireSenders() { net::SenderPort::Install(std::make_shared<ClientSenderPort>()); }

}  // namespace client
