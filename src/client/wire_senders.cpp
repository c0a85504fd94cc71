// The senders' joins: the game manager's build values, the stamina offer and the request trace.
#include "client/state_reporter.h"
#include "client/wire_parts.h"
#include "core/common_fun_manager.h"
#include "core/game_hooks.h"
#include "engine/log.h"
#include "net/senders/message_send.h"

namespace client {

void WireSenders() {
  net::MessageSend& send = net::MessageSend::Instance();
  core::GameHooks& hooks = core::GameHooks::Instance();
  // The platform name goes out from the senders' own service, the same value the state passes.
  hooks.SendVersionRequest = [&send](int32_t version, const std::string&) { send.SendVersionRequest(version); };
  hooks.SendLoginRequest = [&send] { send.SendLoginRequest(); };
  hooks.SendPing = [&send] { send.SendPing(); };
  hooks.SendPBAddPointRequest = [&send](int32_t type, int32_t add) { send.SendPBAddPointRequest(type, add); };
  hooks.SendReloginRequest = [&send] { send.SendReloginRequest(); };
  hooks.SendShopHomeRequest = [&send](int32_t shop, int32_t type) { send.SendPBShopHomeRequest(shop, type); };
  hooks.SendBoxHomeRequest = [&send](int32_t type) { send.SendPBBoxHomeRequest(type); };
  hooks.SendSpellHitPlayRequest = [&send] { send.SendPBSpellHitPlayRequest(); };
  hooks.SendGuildListRequest = [&send](int32_t guild, int32_t page, const std::string& name) {
    send.SendPBGuildListRequest(guild, page, name);
  };
  hooks.SendPetOutputHomeRequest = [&send] { send.SendPBPetOutputHomeRequest(); };

  net::SenderServices& s = send.services;
  // Short stamina offers more through the common services' stamina offer.
  s.useVitItem = [] { core::CommonFunManager::Instance().UseVitItem(); };
  s.loginUrl = [] { return FromManager([](core::GameManager& gm) { return gm.LoginUrl; }); };
  s.platFromName = [] { return FromManager([](core::GameManager& gm) { return gm.PlatFromName(); }); };
  s.checkPlatFromName = [] { return FromManager([](core::GameManager& gm) { return gm.CheckPlatFromName(); }); };
  s.sdkOther = [] { return FromManager([](core::GameManager& gm) { return gm.SdkOther(); }); };
  s.sent = [](const google::protobuf::Message& request) {
    RoadSummary& summary = Summary();
    ++summary.requestsSent;
    summary.lastSent = request.GetDescriptor()->name();
    engine::log::Info("sent {}", summary.lastSent);
    engine::log::Debug("  {}", request.ShortDebugString());
  };
}

}  // namespace client
