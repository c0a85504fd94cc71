// The response handlers' joins: a trace line in front of each handler, and the game manager's
// flow, order and update-screen services the handlers ask for.
#include <functional>
#include <memory>
#include <string>

#include "client/state_reporter.h"
#include "client/wire_parts.h"
#include "core/game_state.h"
#include "core/subsystem_ports.h"
#include "engine/log.h"
#include "handlers/game_hooks.h"
#include "handlers/message_receive.h"
#include "net/message_dispatcher.h"
#include "net/tcp_connect.h"
#include "proto/Login.pb.h"
#include "proto/Vip.pb.h"
#include "resources/update_ui.h"

namespace client {
namespace {

// The window layer's start-up made the handler object; each of its handlers gets a trace line in
// front of it.
std::shared_ptr<void> TraceMessageReceive() {
  handlers::MessageReceive& receive = handlers::MessageReceive::Instance();
  net::MessageDispatcher& dispatcher = net::MessageDispatcher::Instance();
  for (const handlers::HandlerEntry& entry : receive.entries()) {
    net::OnMessage run = dispatcher.GetCallback(entry.Cmd, true);
    if (!run) continue;
    dispatcher.Register(entry.Cmd, [name = entry.type ? entry.type->name() : entry.name,
                                    run = std::move(run)](const net::NetMessage& msg) {
      RoadSummary& summary = Summary();
      ++summary.repliesReceived;
      summary.lastReceived = name;
      engine::log::Info("received {}", name);
      engine::log::Debug("  {} body bytes", msg.data.size());
      run(msg);
    });
  }
  return std::shared_ptr<void>(&receive, [](void*) {});
}

class TracedHandlers final : public core::HandlersPort {
 public:
  std::shared_ptr<void> CreateMessageReceive() override { return TraceMessageReceive(); }
};

}  // namespace

void WireHandlers() {
  core::HandlersPort::Install(std::make_shared<TracedHandlers>());
  handlers::GameHooks& h = handlers::GameHooks::Instance();
  h.disconnectServer = [] {
    if (core::GameManager* gm = Manager())
      gm->DisconnectServer();
    else
      net::TcpConnect::Instance().DropConnect();
  };
  h.backToLogin = [] { WithManager([](core::GameManager& gm) { gm.backToLogin(); }); };
  h.setChangeStateNext = [](core::GameStatus next) {
    WithManager([next](core::GameManager& gm) { gm.SetChangeStateNext(next); });
  };
  h.setChangeStateNextSub = [](core::GameStatus next, int32_t sub) {
    WithManager([next, sub](core::GameManager& gm) { gm.SetChangeStateNextByIndex(static_cast<int32_t>(next), sub); });
  };
  h.changeState = [](core::GameStatus state) {
    core::GameManager* gm = Manager();
    return gm && gm->ChangeState(state);
  };
  h.sendSDKEvent = [](const std::string& name) {
    WithManager([&name](core::GameManager& gm) { gm.SendSDKEvent(name); });
  };
  h.sendEnterGame = [](const std::string& type) {
    WithManager([&type](core::GameManager& gm) { gm.SendEnterGame(type); });
  };
  h.changePlayerName = [](const std::string& name) {
    WithManager([&name](core::GameManager& gm) { gm.ChangePlayerName(name); });
  };
  h.currentState = [] {
    core::GameManager* gm = Manager();
    core::GameState* cur = gm ? gm->CurState() : nullptr;
    return cur ? cur->type() : core::GameStatus::MAX_STATUS;
  };
  // The order reply: the channel SDK's purchase on a mobile build, else the order page.
  h.isMob = [] {
    core::GameManager* gm = Manager();
    return gm && gm->isMob;
  };
  h.sendBuyProduct = [](const std::shared_ptr<protobuf::PBVIPOrderResponse>& reply) {
    if (reply) WithManager([&reply](core::GameManager& gm) { gm.SendBuyProduct(*reply); });
  };
  h.loginUrl = [] { return FromManager([](core::GameManager& gm) { return gm.LoginUrl; }); };
  // The game manager's order page shows the page's answer, or its error, in a message box itself.
  h.startEnum = [](const std::string& url, std::function<void(const std::string&)>) {
    WithManager([&url](core::GameManager& gm) { gm.startEnum(url); });
  };
  h.versionResponse = [](const std::shared_ptr<protobuf::PBVersionResponse>& reply) {
    if (!reply) return;
    engine::log::Info("version reply: result {}, minimum version {}", reply->result(), reply->minver());
    if (resources::UpdateUI* screen = resources::UpdateUI::Instance())
      screen->VersionResponse(*reply);
    else
      engine::log::Warn("version reply without an update screen");
  };
}

}  // namespace client
