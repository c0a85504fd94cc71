/*
 * Gives each window call a harmless result for the time when no real window layer is installed, as
 * in a run without a screen. Requests to show or build something mostly go through Skipped, while
 * questions return empty, zero or false, and close, hide and back-navigation calls do nothing
 * silently. Callers reach the current port through Instance, so they need no check for a missing
 * layer.
 */
#include "data/window_port.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/port_default.h"

namespace data {

void WindowPort::Skipped(const char* what, const std::string& name) {
  // The flag belongs to this port object and is shared by all its methods, so whichever skipped
  // call comes first is the one named in the log.
  if (logged_) return;
  logged_ = true;
  engine::log::Debug("no window layer: {} {} skipped (and every later window call)", what, name);
}

void WindowPort::CreateGUIManager(engine::GameObject&) { Skipped("CreateGUIManager", ""); }
// Default values: a scale of 1 with zero width and height.
GuiSize WindowPort::Size() { return {}; }
std::vector<std::string> WindowPort::CatchUIList() { return {}; }
std::vector<std::string> WindowPort::CatchPre() { return {}; }
void WindowPort::AddRadioButton(engine::GameObject&, engine::GameObject&) { Skipped("AddRadioButton", ""); }
namespace {
// A coroutine that ends without waiting, so a loading routine that waits on InitUI can go on.
engine::Routine Nothing() { co_return; }
}  // namespace

engine::Routine WindowPort::InitUI(const std::string& name) {
  // InitUI is itself a plain function, so this runs at the call and not when the routine is first
  // stepped.
  Skipped("InitUI", name);
  return Nothing();
}
int WindowPort::CatchPreCount(const std::string&) { return 0; }
void WindowPort::AddGridObj(const engine::GameObject&, engine::GameObject* copy) {
  // The caller hands the copy over. With no pool to keep it, it has to be destroyed here or it
  // would stay behind as an inactive object.
  if (copy) engine::Destroy(copy);
}
bool WindowPort::IsWindowOpen(const std::string&) { return false; }
bool WindowPort::IsWindowOpening(const std::string&) { return false; }
bool WindowPort::GetOpenState(const std::string&) { return false; }
bool WindowPort::FindWindow(const std::string&) { return false; }
// The callback is dropped without being run, so work placed in onOpen does not happen under this
// default.
void WindowPort::OpenWindow(const std::string& name, bool, std::function<void()>) { Skipped("OpenWindow", name); }
void WindowPort::OpenWindowOrFail(const std::string& name, bool cached, std::function<void()> onOpen,
                                  std::function<void()>) {
  // OpenWindow is virtual, so a port that overrides only that one still opens the window here.
  // onFail is dropped in this version.
  OpenWindow(name, cached, std::move(onOpen));
}
// The argument source is not called either, so anything it would compute or change is left undone.
void WindowPort::OpenWithCall(const std::string& window, const std::string&, ArgsAtLoad) {
  Skipped("OpenWindow", window);
}
void WindowPort::CloseWindow(const std::string&, bool) {}
void WindowPort::HideWindow(const std::string&) {}
void WindowPort::ShowWindow(const std::string&) {}
void WindowPort::CloseAllUI() {}
std::string WindowPort::NowOpenUI() { return {}; }
void WindowPort::RecordClear() {}
void WindowPort::OpenRecord(const std::string&) {}
void WindowPort::DropNewestRecord(const std::string&) {}
void WindowPort::DeleteRecord(const std::string&) {}
void WindowPort::ClosePickerOver(const std::string&, const std::string&, bool) {}
bool WindowPort::CallFound(const std::string& window, const std::string& function, const ScriptArgs&) {
  Skipped("call", window + "." + function);
  return false;
}
void WindowPort::ShowNote(const std::string& text) { Skipped("note", text); }
void WindowPort::ShowAward(const std::vector<std::pair<int32_t, int32_t>>&) { Skipped("award lines", ""); }
void WindowPort::ShowCost(const std::vector<std::pair<int32_t, int32_t>>&) { Skipped("cost lines", ""); }
// The callback is not run: no button counts as pressed.
void WindowPort::MessageBox(MsgBoxStyle, const std::string& content, const std::string&,
                            std::function<void(int32_t)>) {
  Skipped("message box", content);
}
void WindowPort::HideMessageBox() {}
void WindowPort::InitMessageBox() {}
void WindowPort::PlaySound(const std::string& key) { Skipped("sound", key); }
void WindowPort::AddRollingText(const std::string& text) { Skipped("rolling text", text); }

WindowPort& WindowPort::Instance() { return engine::PortSlot<WindowPort>::Get(); }

void WindowPort::Install(std::shared_ptr<WindowPort> windows) { engine::PortSlot<WindowPort>::Put(std::move(windows)); }

}  // namespace data
