/*
 * Carries the handlers' window calls to the GUI manager and to the script objects of the windows.
 * The manager is looked up at each use, so a call made while there is none gives an empty answer
 * or does nothing, apart from a few that log, clean up or report failure. Script calls pass
 * through CallOn, which needs a loaded window and converts the arguments; OpenWithCall delays such
 * a call until the window has loaded. StartWindowLayer registers what windows are built from and
 * then creates the manager, while InstallWindowCalls puts this implementation behind the port that
 * the handlers use.
 */
#include "handlers/window_layer.h"

#include <utility>

#include "core/common_fun_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "handlers/message_receive.h"
#include "resources/async_loader.h"
#include "resources/component_types.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"
#include "script/error.h"
#include "script/ref.h"
#include "script/state.h"
#include "ui/controls/buttons.h"
#include "ui/controls/controls_setup.h"
#include "ui/gui_control.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/lua/lua_plus_manager.h"
#include "ui/message_box.h"

namespace handlers {
namespace {

using resources::PrefabsFactory;
using resources::TextureFactory;

// Null means either no manager or no such window; callers treat the two alike.
ui::GUIManager::WindowPtr FoundWindow(const std::string& name) {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  return gui ? gui->FindWindow(name) : nullptr;
}

// Calls `function` of the window's script object with `args`; false without a script object.
bool CallOn(const ui::GUIManager::WindowPtr& wnd, const std::string& function, const ScriptArgs& args) {
  // A window still loading is refused and the call is not kept for later. A call that must reach a
  // window being opened belongs in OpenWithCall.
  if (!wnd || wnd->IsLoading()) return false;
  ui::LuaPlusBehaviour* behaviour = wnd->GetLua();
  if (!behaviour || !behaviour->LuaObject().Valid()) return false;
  ui::LuaPlusDelegate fn = behaviour->GetFunction(function);
  // A script need not define every function it may be called with, so this is logged at debug
  // level only.
  if (!fn.HasFunction()) {
    engine::log::Debug("window {} has no function {}", wnd->name(), function);
    return false;
  }
  try {
    // The arguments are converted inside the try as well, so a script error raised there is logged
    // in the same way and does not reach the handler.
    fn.Call(ToScriptRefs(ui::LuaPlusManager::Instance().GetState().L(), args));
  } catch (const script::ScriptError& e) {
    engine::log::Error("{}.{} failed: {}", wnd->name(), function, e.what());
  }
  // True means that the function exists and was started, even if the script then failed; it is no
  // sign of success.
  return true;
}

// Runs `onOpen` once the window has finished opening, or `onFail` when it left the window
// manager without opening (its load failed).
engine::Routine WhenOpen(std::string name, std::function<void()> onOpen, std::function<void()> onFail) {
  // Checks once per frame. The name and the callbacks are taken by value because the coroutine
  // outlives the call that started it, and references would dangle after the first wait.
  while (true) {
    ui::GUIManager* gui = ui::GUIManager::Instance();
    // With the manager gone there is nothing left to wait for, and neither callback runs.
    if (!gui) co_return;
    // A window can count as open while it is still opening, so both conditions are needed before
    // onOpen may use it.
    if (gui->IsWindowOpen(name) && !gui->IsWindowOpening(name)) break;
    // Failure needs both signs: no longer opening and no longer known. A window that is still
    // known is waited for.
    if (!gui->IsWindowOpening(name) && !gui->FindWindow(name)) {
      if (onFail) onFail();
      co_return;
    }
    co_await engine::NextFrame{};
  }
  if (onOpen) onOpen();
}

// Runs `f` with the manager, or skips it when there is none; for calls that have no result to
// give.
template <class F>
void WithGui(F&& f) {
  if (ui::GUIManager* gui = ui::GUIManager::Instance()) f(*gui);
}

}  // namespace

void GuiWindowCalls::CreateGUIManager(engine::GameObject& placeholder) {
  ui::GUIManager* gui = StartWindowLayer();
  // The manager may live on an object other than the placeholder. It then takes over the
  // placeholder's layer, which has to be read before the placeholder is destroyed. If both are the
  // same object, it is kept.
  if (gui && &gui->gameObject() != &placeholder) {
    gui->gameObject().SetLayer(placeholder.layer());
    engine::Destroy(&placeholder);
  }
}

data::GuiSize GuiWindowCalls::Size() {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  return gui ? data::GuiSize{gui->guiScale, gui->guiWidth, gui->guiHeight} : data::GuiSize{};
}

// Returns a copy, so the caller can open or close windows while going through the names.
std::vector<std::string> GuiWindowCalls::CatchUIList() {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  return gui ? std::vector<std::string>(gui->catchUIList.begin(), gui->catchUIList.end())
             : std::vector<std::string>{};
}

std::vector<std::string> GuiWindowCalls::CatchPre() {
  std::vector<std::string> names;
  WithGui([&](ui::GUIManager& gui) {
    for (const auto& [name, count] : gui.catchPre) names.push_back(name);
  });
  return names;
}

engine::Routine GuiWindowCalls::InitUI(const std::string& name) {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  // The name is a parameter and not a capture: the lambda object is gone at the end of this
  // statement, whereas parameters are copied into the coroutine and are still there when it runs.
  if (!gui) return [](std::string n) -> engine::Routine {
    engine::log::Error("window {} not built: no window manager", n);
    co_return;
  }(name);
  return gui->InitUI(name);
}

// Gives 0 for a name that is not in the list as well as without a manager.
int GuiWindowCalls::CatchPreCount(const std::string& name) {
  if (ui::GUIManager* gui = ui::GUIManager::Instance())
    for (const auto& [item, count] : gui->catchPre)
      if (item == name) return count;
  return 0;
}

// Takes charge of `copy`: it goes to the manager's pool, or is destroyed when there is no manager,
// so the caller must not go on using it without checking.
void GuiWindowCalls::AddGridObj(const engine::GameObject& tmpl, engine::GameObject* copy) {
  if (!copy) return;
  ui::GUIManager* gui = ui::GUIManager::Instance();
  if (!gui) {
    engine::Destroy(copy);
    return;
  }
  // The key is the address of the template, so copies of the same template share one key. It is
  // set before the object is handed over.
  copy->AddComponent<ui::GUIPoolObj>()->keyObj = &tmpl;
  gui->AddGridObj(*copy);
}

void GuiWindowCalls::AddRadioButton(engine::GameObject& group, engine::GameObject& add) {
  ui::RadioButtonGroup* radios = group.GetComponent<ui::RadioButtonGroup>();
  if (!radios) {
    engine::log::Warn("{} has no radio button group; {} is not added", group.name(), add.name());
    return;
  }
  ui::RadioButton* button = add.GetComponent<ui::RadioButton>();
  // An object without a radio button is given one, so `add` may be a plain object; a group without
  // its component is only logged, and `add` is left untouched.
  if (!button) button = add.AddComponent<ui::RadioButton>();
  radios->Add(button);
}

bool GuiWindowCalls::IsWindowOpen(const std::string& name) {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  return gui && gui->IsWindowOpen(name);
}

bool GuiWindowCalls::IsWindowOpening(const std::string& name) {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  return gui && gui->IsWindowOpening(name);
}

bool GuiWindowCalls::CallFound(const std::string& window, const std::string& function, const ScriptArgs& args) {
  return CallOn(FoundWindow(window), function, args);
}

void GuiWindowCalls::OpenWindow(const std::string& name, bool cached, std::function<void()> onOpen) {
  OpenWindowOrFail(name, cached, std::move(onOpen), {});
}

void GuiWindowCalls::OpenWindowOrFail(const std::string& name, bool cached, std::function<void()> onOpen,
                                      std::function<void()> onFail) {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  // When the window cannot even begin to open, onFail runs right here, before this method returns.
  // A later failure is reported from the coroutine, so callers must cope with both timings.
  if (!gui || !gui->OpenWindow(name, true, cached)) {
    if (onFail) onFail();
    return;
  }
  // The watching coroutine is started only if there is a callback to run.
  if (onOpen || onFail) gui->StartCoroutine(WhenOpen(name, std::move(onOpen), std::move(onFail)));
}

// The arguments come from a function that runs once the window has loaded, so they reflect the
// data at that time and not at the time of this call. Returning no value cancels the script call.
void GuiWindowCalls::OpenWithCall(const std::string& window, const std::string& function, ArgsAtLoad args) {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  if (!gui) return;
  ui::GUIManager::WindowPtr wnd = gui->OpenWindow(window, true, false);
  if (!wnd) return;
  // The window keeps its callback and runs it at every later load: this one runs once.
  auto pending = std::make_shared<ArgsAtLoad>(std::move(args));
  // The state is held through a shared pointer, so copies of the callback see the same one and
  // clearing it in one clears it for all.
  wnd->SetCallback([pending, function](const ui::GUIManager::WindowPtr& w) {
    if (!*pending) return;
    // Taken out and cleared before it runs, so a further load set off by take() finds nothing
    // pending. The explicit null is needed because a moved-from function is not guaranteed to be
    // empty.
    ArgsAtLoad take = std::move(*pending);
    *pending = nullptr;
    if (std::optional<ScriptArgs> a = take()) CallOn(w, function, *a);
  });
}

void GuiWindowCalls::CloseWindow(const std::string& name, bool unload) {
  if (ui::GUIManager* gui = ui::GUIManager::Instance()) gui->CloseWindow(name, unload);
}

void GuiWindowCalls::HideWindow(const std::string& name) {
  ui::GUIManager::WindowPtr wnd = FoundWindow(name);
  // A window already hidden is left alone, so Hide does not run twice.
  if (wnd && !wnd->IsHide()) wnd->Hide();
}

void GuiWindowCalls::ShowWindow(const std::string& name) {
  if (ui::GUIManager::WindowPtr wnd = FoundWindow(name)) wnd->Show();
}

void GuiWindowCalls::CloseAllUI() {
  WithGui([](ui::GUIManager& gui) { gui.CloseAllUI(); });
}

void GuiWindowCalls::RecordClear() {
  WithGui([](ui::GUIManager& gui) { gui.RecordClear(); });
}

bool GuiWindowCalls::GetOpenState(const std::string& name) {
  ui::GUIManager::WindowPtr wnd = FoundWindow(name);
  return wnd && wnd->GetOpenState();
}

bool GuiWindowCalls::FindWindow(const std::string& name) { return FoundWindow(name) != nullptr; }

void GuiWindowCalls::OpenRecord(const std::string& name) {
  if (ui::GUIManager* gui = ui::GUIManager::Instance()) gui->OpenRecord(name);
}

void GuiWindowCalls::DropNewestRecord(const std::string& name) {
  WithGui([&name](ui::GUIManager& gui) { gui.DropNewestRecord(name); });
}

void GuiWindowCalls::DeleteRecord(const std::string& name) {
  WithGui([&name](ui::GUIManager& gui) { gui.DeleteRecord(name); });
}

// Closes a picker together with the info entry directly beneath it, so that going back does not
// return to that entry.
void GuiWindowCalls::ClosePickerOver(const std::string& picker, const std::string& info, bool showAll) {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  if (!gui) return;
  auto& queue = gui->openQueue;
  // The size test comes first because the size is unsigned and would wrap for a shorter queue.
  // With [A, info, picker], size 3, the entry at index 1 is info and is erased, leaving [A,
  // picker]. Any other entry in that place stays.
  if (queue.size() > 1 && queue[queue.size() - 2].uiName == info) {
    queue.erase(queue.end() - 2);
    if (showAll) gui->SetAllUIState(true);
  }
  // Runs after the queue has been changed, so it works with the queue that no longer holds info.
  gui->OpenRecord(picker);
  gui->CloseWindow(picker, true);
}

void GuiWindowCalls::ShowNote(const std::string& text) {
  if (ui::GUIManager* gui = ui::GUIManager::Instance()) gui->ShowNote(text);
}

void GuiWindowCalls::MessageBox(MsgBoxStyle style, const std::string& content, const std::string& title,
                                std::function<void(int32_t)> callback) {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  if (!gui) return;
  // A missing callback is passed on as an empty function, not as a wrapper around nothing.
  gui->MessageBox(static_cast<int>(style), content, title,
                  callback ? std::function<void(int)>(std::move(callback)) : std::function<void(int)>());
}

void GuiWindowCalls::HideMessageBox() {
  // The box is only made inactive and stays on its form for the next message.
  if (ui::MessageBoxUI* box = ui::MessageBoxUI::Instance()) box->gameObject().SetActive(false);
}

// The one message box is a component added to the "MessageBoxUI" form once that has opened.
void GuiWindowCalls::InitMessageBox() {
  ui::GUIManager::WindowPtr w = FoundWindow("MessageBoxUI");
  engine::GameObject* form = w ? w->formObj.Get() : nullptr;
  if (!form) {
    engine::log::Warn("MessageBoxUI opened without a form; no message box");
    return;
  }
  // Calling this again reuses the component already on the form, so there is never a second box
  // from here, but SetInit runs each time.
  ui::MessageBoxUI* box = form->GetComponent<ui::MessageBoxUI>();
  if (!box) box = form->AddComponent<ui::MessageBoxUI>();
  box->SetInit();
}

namespace {

// Keeps the order and makes one term per pair; equal ids are not added together.
std::vector<ui::IntIntTerm> TermsOf(const std::vector<std::pair<int32_t, int32_t>>& pairs) {
  std::vector<ui::IntIntTerm> terms;
  terms.reserve(pairs.size());
  for (const auto& [id, count] : pairs) terms.push_back({id, count});
  return terms;
}

}  // namespace

// An empty list shows nothing, so callers need not test for it.
void GuiWindowCalls::ShowAward(const std::vector<std::pair<int32_t, int32_t>>& awards) {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  if (gui && !awards.empty()) gui->ShowAward(TermsOf(awards), false, true, nullptr);
}

void GuiWindowCalls::ShowCost(const std::vector<std::pair<int32_t, int32_t>>& costs) {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  if (gui && !costs.empty()) gui->ShowCost(TermsOf(costs), false, true, nullptr);
}

std::string GuiWindowCalls::NowOpenUI() {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  // An empty name stands for both no manager and no current window.
  return gui && gui->nowOpenUI ? gui->nowOpenUI->name() : std::string();
}

// Sounds do not go through the window manager, so this works without one.
void GuiWindowCalls::PlaySound(const std::string& key) { core::CommonFunManager::Instance().AudioMusicSoud(key); }

void GuiWindowCalls::AddRollingText(const std::string& text) {
  if (ui::GUIManager* gui = ui::GUIManager::Instance()) gui->AddRollingText(text);
}

// The port and the caller receive the same object.
std::shared_ptr<GuiWindowCalls> InstallWindowCalls() {
  auto calls = std::make_shared<GuiWindowCalls>();
  WindowCalls::Install(calls);
  return calls;
}

// The registrations come before Create, so that component types, templates and controls are known
// by the time the manager and its windows are built.
ui::GUIManager* StartWindowLayer() {
  resources::RegisterComponentTypes();
  resources::AsyncLoader::InitPath();
  resources::AsyncLoader::InstallTableReader();
  ui::RegisterUiTemplates();
  ui::controls::InstallControls();
  ui::GUIManager* gui = ui::GUIManager::Create();
  // The factories live on the manager's pool object. Without a pool they are not added, and the
  // start goes on.
  if (engine::GameObject* poolObj = gui->pool.Get() ? &gui->pool.Get()->gameObject() : nullptr) {
    poolObj->AddComponent<TextureFactory>();
    poolObj->AddComponent<PrefabsFactory>();
  }
  // Called only to bring the receiver into being; the result is not needed.
  MessageReceive::Instance();
  return gui;
}

}  // namespace handlers
