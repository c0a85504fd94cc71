// The window layer's join: the window port over the window manager, with a trace line per
// message box, and the start scene's UI camera.
#include <functional>
#include <memory>
#include <string>

#include "client/state_reporter.h"
#include "client/wire_parts.h"
#include "data/window_port.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object.h"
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

// The UI camera that a real client's start scene carries: the window manager, the game manager,
// the notes and the screen-size services take it by its name and tag. It sees the GUI layer only,
// and its view is the virtual screen of 1280 by 720 units that the layouts are placed in.
void MakeUiCamera() {
  if (engine::GameObject::Find("GUICamera")) return;
  engine::GameObject* obj = engine::GameObject::Create("GUICamera");
  obj->SetTag("GuiCamera");
  obj->SetLayer(engine::Layer::GUI);
  auto* camera = obj->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 360;
  camera->cullingMask = 1 << static_cast<int>(engine::Layer::GUI);
}

}  // namespace

void WireWindows() {
  data::WindowPort::Install(std::make_shared<TracedWindows>());
  MakeUiCamera();
}

}  // namespace client
