// Start-up of the window layer: the windows load their layouts and preloads through the resource
// loaders and caches, the handlers reach the windows, and the senders open windows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "handlers/window_calls.h"

namespace engine {
class GameObject;
}

namespace ui {
class GUIManager;
}

namespace handlers {

// The window port over the window manager.
class GuiWindowCalls : public WindowCalls {
 public:
  using WindowCalls::CloseWindow;
  using WindowCalls::OpenWindow;

  // Starts the window layer (StartWindowLayer) in place of the game manager's empty "GUIManager"
  // object; the window routines then run on the game manager.
  void CreateGUIManager(engine::GameObject& placeholder) override;
  data::GuiSize Size() override;
  std::vector<std::string> CatchUIList() override;
  std::vector<std::string> CatchPre() override;
  void AddRadioButton(engine::GameObject& group, engine::GameObject& button) override;
  engine::Routine InitUI(const std::string& name) override;
  int CatchPreCount(const std::string& name) override;
  void AddGridObj(const engine::GameObject& tmpl, engine::GameObject* copy) override;
  bool IsWindowOpen(const std::string& name) override;
  bool IsWindowOpening(const std::string& name) override;
  bool GetOpenState(const std::string& name) override;
  bool FindWindow(const std::string& name) override;
  void OpenWindow(const std::string& name, bool cached, std::function<void()> onOpen) override;
  void OpenWindowOrFail(const std::string& name, bool cached, std::function<void()> onOpen,
                        std::function<void()> onFail) override;
  void OpenWithCall(const std::string& window, const std::string& function, ArgsAtLoad args) override;
  void CloseWindow(const std::string& name, bool unload) override;
  void HideWindow(const std::string& name) override;
  void ShowWindow(const std::string& name) override;
  void CloseAllUI() override;
  std::string NowOpenUI() override;
  void RecordClear() override;
  void OpenRecord(const std::string& name) override;
  void DropNewestRecord(const std::string& name) override;
  void DeleteRecord(const std::string& name) override;
  void ClosePickerOver(const std::string& picker, const std::string& info, bool showAll) override;
  bool CallFound(const std::string& window, const std::string& function, const ScriptArgs& args) override;
  void ShowNote(const std::string& text) override;
  void ShowAward(const std::vector<std::pair<int32_t, int32_t>>& awards) override;
  void ShowCost(const std::vector<std::pair<int32_t, int32_t>>& costs) override;
  void MessageBox(MsgBoxStyle style, const std::string& content, const std::string& title,
                  std::function<void(int32_t button)> callback) override;
  void HideMessageBox() override;
  void InitMessageBox() override;
  // The common services' UI sound of that key.
  void PlaySound(const std::string& key) override;
  void AddRollingText(const std::string& text) override;
};

// Installs GuiWindowCalls as the handlers' window calls and returns it.
std::shared_ptr<GuiWindowCalls> InstallWindowCalls();

// Brings the window layer up, in this order (each step needs the ones before it):
//  1. the resource component types, so templates can name them;
//  2. the resource roots (AsyncLoader::InitPath) and the table reader over them;
//  3. the control templates and script classes, then the window manager (its "GUIPool" object with the control
//     pool), and the two asset caches on that object;
//  4. MessageReceive, which registers every response handler.
// The window port's CreateGUIManager calls it once from the game manager's start-up, after the
// engine exists and before the first window opens.
ui::GUIManager* StartWindowLayer();

}  // namespace handlers
