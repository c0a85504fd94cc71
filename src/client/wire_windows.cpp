// The window layer's join: the window port over the window manager, with a trace line per
// message box.
#include <functional>
#include <memory>
#include <string>

#include "client/state_reporter.h"
#include "client/wire_parts.h"
#include "data/window_port.h"
#include "engine/log.h"
#include "handlers/window_layer.h"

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

}  // namespace

void WireWindows() {
  data::WindowPort::Install(std::make_shared<TracedWindows>());
}

}  // namespace client
