/*
 * Turns a layout file into a live form and carries the window through opening, layering, hiding
 * and destruction. Build does the shared asynchronous work and reports success through built_;
 * Loading then opens the window and runs its callbacks, while Init leaves it hidden for later. The
 * form and its object are held by handles that may go dead during a wait, so they are checked
 * again before use. Windows with a background share one through the manager's bgUIList, and Unload
 * passes it on to the last window left there.
 */
#include "ui/gui_window.h"

#include <algorithm>

#include "engine/log.h"
#include "ui/gui_manager.h"
#include "ui/ui_assets.h"
#include "ui/ui_services.h"

namespace ui {
namespace {
constexpr int kUiPrefab = 1;

void HangBackground(engine::GameObject& bg, engine::GameObject& form) {
  bg.transform().SetParent(&form.transform(), false);
  bg.transform().SetLocalPosition({0, 0, 0});
  bg.SetActive(true);
  if (auto* p = bg.GetComponent<toolkit::Panel>()) p->depth = -1;
}
}  // namespace

// Both flags are set before the manager is told. Clearing loading also ends the wait in
// StartCloseWindow, which then finds no live form and stops. The window has to be owned by a
// shared_ptr, or shared_from_this throws.
void GUIWindow::Fail(const std::string& key, const std::string& why, engine::log::Level level) {
  engine::log::Write(level, fmt::format("[FastGUI] window {} not loaded: {}", key, why));
  failed = true;
  loading = false;
  if (GUIManager* m = GUIManager::Instance()) m->OnLoadFailed(shared_from_this());
}

engine::Routine GUIWindow::Build(std::shared_ptr<GUIWindow> self, std::string cfgFile,
                                 engine::Handle<engine::GameObject> root, bool useCache) {
  // Cleared first and set only on the last line, so each early return below counts as a failure
  // for Loading and Init.
  self->built_ = false;
  std::string key = std::string(FastGUI::MAGIC_STRING) + cfgFile;
  self->loading = true;
  UiAssets& assets = Assets();
  GUIManager* manager = GUIManager::Instance();
  std::shared_ptr<const std::string> bytes;
  // Init passes false, so a window built ahead of use neither reads nor fills the uiData cache.
  if (useCache && manager) {
    if (auto it = manager->uiData.find(key); it != manager->uiData.end()) bytes = it->second;
  }
  if (!bytes) {
    std::shared_ptr<DataLoad> load = assets.LoadData("GUI/data/" + key + ".bytes");
    co_await load;
    if (!load->bytes) {
      // A package need not ship every window: said once per window, as a warning.
      manager = GUIManager::Instance();
      // insert().second is true only the first time the key is added, so later failures for the
      // same window are written at level Off.
      const bool first = !manager || manager->missingLayouts.insert(key).second;
      self->Fail(key, "no layout file", first ? engine::log::Level::Warn : engine::log::Level::Off);
      co_return;
    }
    bytes = std::make_shared<const std::string>(std::move(*load->bytes));
    // Looked up again because the manager may have gone during the wait.
    manager = GUIManager::Instance();
    if (useCache && manager) manager->uiData[key] = bytes;
  }
  // The whole file is read and checked before anything is made from it.
  std::shared_ptr<LayoutFile> file;
  try {
    file = std::make_shared<LayoutFile>(ReadLayout(*bytes));
  } catch (const NotALayout& e) {
    self->Fail(key, e.what(), engine::log::Level::Off);  // not a layout: nothing to report
    co_return;
  } catch (const std::exception& e) {
    self->Fail(key, e.what());
    co_return;
  }
  manager = GUIManager::Instance();
  if (!manager || !root) {
    self->Fail(key, "no window manager");
    co_return;
  }
  engine::GameObject* formObj = nullptr;
  if (file->styleName.empty()) {
    formObj = manager->GetFromPool(GUIType::GUI_FORM);
  } else {
    if (!assets.PrefabCheck(kUiPrefab, file->styleName)) {
      co_await assets.PrefabLoad(kUiPrefab, file->styleName);
    }
    if (const engine::GameObject* tmpl = assets.PrefabGet(kUiPrefab, file->styleName)) {
      formObj = engine::Instantiate(*tmpl);
      if (formObj) {
        // The form can be destroyed while its parts are being prepared. Reading it back through
        // the handle then gives null, which the check below handles, instead of a dangling
        // pointer.
        engine::Handle<engine::GameObject> keep(formObj);
        co_await assets.PrepareGuiPrefab(*formObj);
        formObj = keep.Get();
      }
    }
  }
  GUIForm* form = formObj ? formObj->GetComponent<GUIForm>() : nullptr;
  if (!form || !root) {
    // An object without a GUIForm, or one whose parent has gone, is not attached to the window
    // yet, so it has to be destroyed here.
    if (formObj) engine::Destroy(formObj);
    self->Fail(key, file->styleName.empty() ? "no plain form in the pool"
                                            : "no form template " + file->styleName);
    co_return;
  }
  self->formObj = engine::Handle<engine::GameObject>(formObj);
  self->formCtrl = engine::Handle<GUIForm>(form);
  formObj->SetActive(true);
  formObj->transform().SetParent(&root->transform(), true);
  form->Open();
  if (file->addBG) {
    if (engine::GameObject* bg = manager->BgObj()) {
      self->bgObj = engine::Handle<engine::GameObject>(bg);
      // Hanging the shared background on this form takes it away from the form that had it. The
      // order of bgUIList lets Unload give it back.
      HangBackground(*bg, *formObj);
    }
    form->addBG = true;
    manager->bgUIList.push_back(self);
  }
  form->recordType = static_cast<GUIRecordType>(file->recordType);
  co_await GUIForm::Loading(self->formCtrl, file);
  if (!self->formCtrl) {
    self->Fail(key, "form destroyed while loading");
    co_return;
  }
  self->built_ = true;
}

// loading is cleared only after SetOpen, so IsWindowOpen stays false and a waiting close holds
// until then. Callbacks come last and see a window with its depth and record in place.
engine::Routine GUIWindow::Loading(std::shared_ptr<GUIWindow> self, std::string cfgFile,
                                   engine::Handle<engine::GameObject> root) {
  co_await Build(self, cfgFile, root, true);
  if (!self->built_) co_return;
  self->SetOpen();
  self->loading = false;
  self->opened = true;
  // A cached window gets a depth on its first open without joining the level's list; ReuseWindow
  // adds it on later opens.
  self->SetWindowDepth(!self->isCached);
  self->SetRecord();
  self->UseCallBack();
}

// Sets no depth or record and runs no callbacks; these steps belong to a real open. opened stays
// unset here too, so a Close before the first open does nothing to the hidden form.
engine::Routine GUIWindow::Init(std::shared_ptr<GUIWindow> self, std::string cfgFile,
                                engine::Handle<engine::GameObject> root) {
  co_await Build(self, cfgFile, root, false);
  if (!self->built_) co_return;
  self->loading = false;
  self->Hide();
}

void GUIWindow::Open() {
  if (GUIForm* f = form()) f->Open();
  opened = true;
}

void GUIWindow::SetOpen() {
  if (GUIForm* f = form()) f->SetOpen();
}

// The depth is a base for the level plus a step for each window already listed: the third window
// at POPUP gets guiLevelDepth + 2 * guiDepth. The count is taken before this window is added, and
// the search keeps it from being listed twice.
void GUIWindow::SetWindowDepth(bool add) {
  GUIForm* f = form();
  GUIManager* m = GUIManager::Instance();
  if (!f || !m) return;
  std::vector<std::shared_ptr<GUIWindow>>& list = m->DepthWins(f->level);
  int count = static_cast<int>(list.size());
  int depth = static_cast<int>(f->level) * guiLevelDepth + count * guiDepth;
  if (add && std::find(list.begin(), list.end(), shared_from_this()) == list.end())
    list.push_back(shared_from_this());
  f->SetPanelDepth(depth);
  // The handle guards against OnOpenOver destroying the form; the position is set only if it is
  // still alive.
  engine::Handle<GUIForm> keep(f);
  f->OnOpenOver();
  if (keep) f->transform().SetLocalPosition({0, 0, static_cast<float>(-depth)});
}

// The order depends on the level alone, so windows of one level share it.
void GUIWindow::SetSortOrder() {
  if (GUIForm* f = form()) f->SetPanelSortOrder(static_cast<int>(f->level) * guiSortOrderDepth);
}

// Settles the provisional record made by OpenWindow: a form of type RECORD_NONE loses it, others
// write their type into it. Names that are not recorded have no entry, and nothing happens.
void GUIWindow::SetRecord() {
  GUIManager* m = GUIManager::Instance();
  GUIForm* f = form();
  if (!m || !f) return;
  std::string n = name();
  auto it = std::find_if(m->openQueue.begin(), m->openQueue.end(),
                         [&](const GuiRecord& r) { return r.uiName == n; });
  if (it == m->openQueue.end()) return;
  if (f->recordType == GUIRecordType::RECORD_NONE)
    m->openQueue.erase(it);
  else
    it->recordType = f->recordType;
}

void GUIWindow::Close() {
  // A hidden open form runs no close routine, but its native controls still close with the
  // window (an already closed one is not closed again).
  if (GUIForm* f = form()) {
    if (IsShow())
      f->Close();
    else if (opened)
      f->CloseControls();
  }
  opened = false;
}

// The background goes back to the pool before the form is destroyed, because as a child of the
// form it would be destroyed with it.
void GUIWindow::Unload() {
  GUIManager* m = GUIManager::Instance();
  if (m) {
    if (engine::GameObject* bg = bgObj.Get()) m->PutToPool(GUIType::GUI_BG, *bg);
    bgObj = {};
    auto self = shared_from_this();
    auto it = std::find(m->bgUIList.begin(), m->bgUIList.end(), self);
    if (it != m->bgUIList.end()) {
      m->bgUIList.erase(it);
      if (!m->bgUIList.empty()) {
        // With A and B both using the background, unloading B returns it and A, now last in the
        // list, gets one from the pool.
        const auto& last = m->bgUIList.back();
        engine::GameObject* lastForm = last->formObj.Get();
        engine::GameObject* bg = lastForm ? m->GetFromPool(GUIType::GUI_BG) : nullptr;
        if (bg) {
          last->bgObj = engine::Handle<engine::GameObject>(bg);
          HangBackground(*bg, *lastForm);
        }
      }
    }
  }
  if (GUIForm* f = form()) f->Unload();
  if (engine::GameObject* obj = formObj.Get()) engine::DestroyImmediate(obj);
  formObj = {};
  formCtrl = {};
  // Tells a second close that was still waiting that nothing is left to do.
  unloaded = true;
}

void GUIWindow::Show() {
  if (engine::GameObject* o = formObj.Get()) o->SetActive(true);
}
void GUIWindow::Hide() {
  if (engine::GameObject* o = formObj.Get()) o->SetActive(false);
}
bool GUIWindow::IsShow() const {
  engine::GameObject* o = formObj.Get();
  return o && o->activeInHierarchy();
}
// Not the opposite of IsShow: without a live form object both are false. Both test the whole
// hierarchy, so an inactive parent counts as hidden.
bool GUIWindow::IsHide() const {
  engine::GameObject* o = formObj.Get();
  return o && !o->activeInHierarchy();
}

// During a load the callback is only stored and UseCallBack runs it at the end; otherwise it runs
// at once. A failed load also clears loading, so the callback may receive a window without a live
// form.
void GUIWindow::SetCallback(WindowOpenCallback cb) {
  callback = std::move(cb);
  if (!loading && callback) callback(shared_from_this());
}

// Same timing as SetCallback, but an error in the script is logged and does not reach the caller.
void GUIWindow::SetluaCallback(script::Function fn) {
  luacallback = std::move(fn);
  if (!loading && luacallback.Valid()) {
    try {
      luacallback.Call(shared_from_this());
    } catch (const std::exception& e) {
      engine::log::Error("window {} open callback failed: {}", name(), e.what());
    }
  }
}

void GUIWindow::UseCallBack() {
  auto self = shared_from_this();
  if (callback) callback(self);
  if (luacallback.Valid()) {
    try {
      luacallback.Call(self);
    } catch (const std::exception& e) {
      engine::log::Error("window {} open callback failed: {}", name(), e.what());
    }
  }
}

// The handle is kept after the first lookup and looked up again if the component has gone.
LuaPlusBehaviour* GUIWindow::GetLua() {
  if (!luaBvh)
    if (engine::GameObject* o = formObj.Get())
      luaBvh = engine::Handle<LuaPlusBehaviour>(o->GetComponent<LuaPlusBehaviour>());
  return luaBvh.Get();
}

script::Table GUIWindow::GetLuaObject() {
  LuaPlusBehaviour* b = GetLua();
  return b ? b->LuaObject() : script::Table();
}

// Empty before the form exists and after Unload, so callers that need the name later have to copy
// it first.
std::string GUIWindow::name() const {
  engine::GameObject* o = formObj.Get();
  return o ? o->name() : std::string();
}

}  // namespace ui

