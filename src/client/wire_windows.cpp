// The window layer's join: the window port over the window manager, with a trace line per
// message box; the widget layer's item pool over the window manager's, and its sound switch
// over the player's setting; and the start scene's UI camera.
#include <functional>
#include <memory>
#include <string>

#include "client/state_reporter.h"
#include "client/wire_parts.h"
#include "core/common_fun_manager.h"
#include "data/window_port.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object.h"
#include "handlers/window_layer.h"
#include "toolkit/audio.h"
#include "toolkit/input.h"
#include "ui/controls/item_pool.h"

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

// The widgets play sound only while the player's sound setting is on.
class SoundSetting final : public toolkit::SoundSwitch {
 public:
  bool IsOn() override { return core::CommonFunManager::Instance().IsSoundOpen(); }
};

// The UI camera that a real client's start scene carries: the window manager, the game manager,
// the notes and the screen-size services take it by its name and tag. It sees the GUI layer only,
// and its view is the virtual screen of 1280 by 720 units that the layouts are placed in. It takes
// the pointer's touches for the colliders.
void MakeUiCamera() {
  if (engine::GameObject* found = engine::GameObject::Find("GUICamera")) {
    if (!found->GetComponent<toolkit::TouchCamera>()) found->AddComponent<toolkit::TouchCamera>();
    return;
  }
  engine::GameObject* obj = engine::GameObject::Create("GUICamera");
  obj->SetTag("GuiCamera");
  obj->SetLayer(engine::Layer::GUI);
  auto* camera = obj->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 360;
  camera->cullingMask = 1 << static_cast<int>(engine::Layer::GUI);
  obj->AddComponent<toolkit::TouchCamera>();
}

}  // namespace

void WireWindows() {
  data::WindowPort::Install(std::make_shared<TracedWindows>());
  toolkit::ItemPool::Install(std::make_shared<ui::controls::WindowItemPool>());
  toolkit::SoundSwitch::Install(std::make_shared<SoundSetting>());
  MakeUiCamera();
}

}  // namespace client
