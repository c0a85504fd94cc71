// The window layer's joins: the window port over the window manager (with a trace line per
// message box), and the game facts the windows ask for, answered by the real game manager.
#include <functional>
#include <memory>
#include <string>

#include "client/state_reporter.h"
#include "client/wire_parts.h"
#include "core/look.h"
#include "core/subsystem_ports.h"
#include "data/window_port.h"
#include "engine/log.h"
#include "handlers/window_layer.h"
#include "net/tcp_connect.h"
#include "ui/ui_services.h"

namespace client {
namespace {

// The window port with a trace line per message box.
class TracedWindows final : public handlers::GuiWindowCalls {
 public:
  void MessageBox(data::MsgBoxStyle style, const std::string& content, const std::string& title,
                  std::function<void(int32_t)> callback) override {
    engine::log::Info("message box: {}", content);
    Summary().lastText = content;
    GuiWindowCalls::MessageBox(style, content, title, std::move(callback));
  }
};

// The game facts the windows ask for, answered by the real game manager.
void WireWindowFacts() {
  ui::UiServices& s = ui::UiServices::Instance();
  s.sdkEvent = [](const std::string& name) { WithManager([&name](core::GameManager& gm) { gm.SendSDKEvent(name); }); };
  s.connectionWorking = [] { return net::TcpConnect::Instance().CurNetState() == net::NetState::WORKING; };
  s.currentStateType = [] {
    core::GameManager* gm = Manager();
    core::GameState* cur = gm ? gm->CurState() : nullptr;
    return cur ? static_cast<int>(cur->type()) : -1;
  };
  s.changeToHome = [] {
    WithManager([](core::GameManager& gm) {
      gm.SetChangeStateNext(core::GameStatus::HOME);
      gm.ChangeState(core::GameStatus::CHANGE);
    });
  };
}

}  // namespace

void WireWindows() {
  data::WindowPort::Install(std::make_shared<TracedWindows>());
  WireWindowFacts();
}

}  // namespace client
