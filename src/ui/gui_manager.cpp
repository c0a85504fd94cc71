/*
 * Finds, opens, reuses and closes windows by name, and runs the services that windows share. An
 * open returns the shown or loading window of that name, wakes one that is held but closed, or
 * registers a new one and starts its asynchronous load; a failed load takes itself out of both
 * maps again. A close runs as a routine that waits for the load, leaves the level list, and then
 * hides or destroys the window. Each open also touches the back stack, which OpenRecord walks from
 * the newest entry to find the screen to return to. Notes, awards, rolling text and list items go
 * through helper objects that Awake sets up.
 */
#include "ui/gui_manager.h"

#include <algorithm>

#include "core/look.h"
#include "data/data_manager.h"
#include "engine/builtin_resources.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "toolkit/widgets.h"
#include "ui/core_wiring.h"
#include "ui/floating.h"
#include "ui/guide_steps.h"
#include "ui/lua/lua_plus_manager.h"
#include "ui/message_box.h"
#include "ui/ui_services.h"
#include "ui/window_scripting.h"

namespace ui {

engine::Handle<GUIManager> GUIManager::instance_;

// Awake copies these names into catchUIList. A name in that set is kept in cachedWnds, and
// StartCloseWindow only hides it even when the caller asks for an unload, so adding a name here
// keeps its window in memory.
const std::vector<std::string>& GUIManager::CachedNames() {
  static const std::vector<std::string> names = {
      "MainBtnUI", "TeamInfoUI", "RoleinfoUI", "RoleinfoUI_BaseUI", "RoleinfoUI_LotUI",
      "RoleinfoUI_AttributeUI", "RoleinfoUI_AwakeUI", "RoleinfoUI_LevelUpUI",
      "RoleinfoUI_UpStarUI", "LoadingUI", "WaitingUITransparent", "WaitingUI", "RoleBookUI",
      "DungeonUI", "ChallengeUI", "MiniChatUI", "FightUI", "PackUI", "EquipInfomationUI",
      "EquipInfoTabUI", "EquipUpLevelTabUI", "EquipBreakTabUI", "JewelInformationUI",
      "JewelInfomationTabUI", "JewelAddStarTabUI", "MessageBoxUI", "FightUI_ShowSkillName",
      "RankingListUI", "FaZhenUI", "ConstellationUI", "OpenGuideUI", "VIPUI", "DailyUI",
      "DaidlyTaskUI", "EverydayboonBaseUI", "OpenServerActivityUI", "ActivitiesShowUI", "ShopUI",
      "HeroCollectionUI", "SpellInfoUI_HeroFateUI", "SpellInfoUI_BaseUI",
      "SpellInfoUI_ActivateUI", "SpellInfoUI", "TowerUI", "VanityUI_MapUI", "VanityUI",
      "FriendUI", "JewelInfoUI_AwakeUI"};
  return names;
}

GUIManager* GUIManager::Create() {
  engine::GameObject* obj = engine::GameObject::Create("GUIManager");
  return obj->AddComponent<GUIManager>();
}

// Maps the longer side to the width, so portrait and landscape give the same result. Up to a ratio
// of 1.8 the width is held at 1280 and the height varies: 1024 × 768 gives scale 1.25 and 1280 ×
// 960. Above it the height is held at 720 and the width grows: 2400 × 1080 gives scale 2/3 and
// 1600 × 720. A zero side returns the default before it can be divided by.
GUIManager::Screen GUIManager::VirtualScreen(int w, int h) {
  float L = static_cast<float>(std::max(w, h)), S = static_cast<float>(std::min(w, h));
  if (S <= 0) return {1, 1280, 720};
  float V = L / S > 1.8f ? 720.0f : S * 1280.0f / L;
  float scale = V / S;
  return {scale, L * scale, V};
}

// The order matters: the camera has to be found before Initialize, which sets its view size, and
// the anchors have to come after it, because Apply uses the guiWidth and guiHeight computed there.
void GUIManager::Awake() {
  AddWindowScripting();
  instance_ = engine::Handle<GUIManager>(this);
  catchUIList = std::set<std::string>(CachedNames().begin(), CachedNames().end());
  for (engine::Camera* c : engine::Camera::allCameras()) {
    if (c->gameObject().name() != "GUICamera") continue;
    c->nearClipPlane = -5000;
    c->farClipPlane = 5000;
    guiCamera = engine::Handle<engine::Camera>(c);
    break;
  }
  Initialize();
  floatingManager = engine::Handle<FloatingManager>(gameObject().AddComponent<FloatingManager>());
  engine::BuiltinResources& res = engine::BuiltinResources::Current();
  if (const engine::GameObject* t = res.LoadTemplate("FixedPrefabs/RollingInfo")) {
    if (engine::GameObject* strip = engine::Instantiate(*t, &gameObject())) {
      rollingInfo = engine::Handle<RollingInfo>(strip->GetComponent<RollingInfo>());
      strip->SetActive(false);
    }
  } else {
    engine::log::Error("GUIManager: no built-in FixedPrefabs/RollingInfo");
  }
  if (const engine::GameObject* t = res.LoadTemplate("FixedPrefabs/GUIAnchor")) {
    const std::pair<const char*, toolkit::Anchor::Side> anchors[] = {
        {"TopAnchor", toolkit::Anchor::Side::Top}, {"BottomAnchor", toolkit::Anchor::Side::Bottom}};
    for (const auto& [name, side] : anchors) {
      engine::GameObject* a = engine::Instantiate(*t, &gameObject());
      if (!a) continue;
      a->SetName(name);
      auto* anchor = a->GetComponent<toolkit::Anchor>();
      if (!anchor) anchor = a->AddComponent<toolkit::Anchor>();
      anchor->side = side;
      anchor->Apply(guiWidth, guiHeight);
      (side == toolkit::Anchor::Side::Top ? topAnchor : bottomAnchor) =
          engine::Handle<toolkit::Anchor>(anchor);
    }
  } else {
    engine::log::Error("GUIManager: no built-in FixedPrefabs/GUIAnchor");
  }
}

void GUIManager::Initialize() {
  engine::GameObject* poolObj = engine::GameObject::Create("GUIPool");
  pool = engine::Handle<GUIPool>(poolObj->AddComponent<GUIPool>());
  // The two resource caches join this object when their code is wired in.
  engine::GameObject* gridObj = engine::GameObject::Create("GUIGridPool");
  // The holder is inactive, so the list items parked under it are not active in the hierarchy
  // either.
  gridObj->SetActive(false);
  gridPoolObj = engine::Handle<engine::GameObject>(gridObj);
  const engine::Application& app = engine::Engine::Current().application();
  Screen s = VirtualScreen(app.screenWidth(), app.screenHeight());
  guiScale = s.scale, guiWidth = s.width, guiHeight = s.height;
  // An orthographic size is half the visible height, so a virtual height of 720 gives 360 and one
  // world unit matches one virtual pixel.
  if (engine::Camera* c = guiCamera.Get()) c->orthographicSize = s.height * 0.5f;
  for (auto& list : depthWins) list.clear();
}

// Out-of-range levels are clamped to keep the array index valid: a negative level uses list 0, and
// SIZE (6) or above uses list 5.
std::vector<GUIManager::WindowPtr>& GUIManager::DepthWins(GUILevel level) {
  int l = std::clamp(static_cast<int>(level), 0, static_cast<int>(GUILevel::SIZE) - 1);
  return depthWins[l];
}

// The result may still be loading or be hidden; callers that need a visible window use
// IsWindowOpen instead. When both maps hold the name, the ordinary one wins.
GUIManager::WindowPtr GUIManager::FindWindow(const std::string& name) const {
  if (auto it = saveList.find(name); it != saveList.end()) return it->second;
  if (auto it = cachedWnds.find(name); it != cachedWnds.end()) return it->second;
  return nullptr;
}

bool GUIManager::IsWindowOpen(const std::string& name) const {
  WindowPtr w = FindWindow(name);
  return w && !w->loading && w->IsShow();
}

bool GUIManager::IsWindowOpening(const std::string& name) const {
  WindowPtr w = FindWindow(name);
  return w && w->loading;
}

// Repeats for a finished window the steps that GUIWindow::Loading performs at the end of a load,
// without the callbacks. SetWindowDepth gets true because the earlier close removed the window
// from its level's list.
void GUIManager::ReuseWindow(const WindowPtr& w, bool show) {
  if (show) w->Show();
  w->Open();
  w->SetOpen();
  w->SetWindowDepth(true);
  w->SetRecord();
  w->isOpen = true;
  nowOpenUI = w;
}

GUIManager::WindowPtr GUIManager::OpenWindow(const std::string& name, bool top, bool cache) {
  (void)top;
  if (core::ChangeGameFlag() && (name == "GetMethodUI" || name == "PackUI_IteminformationUI"))
    return nullptr;
  if (name == "ShopUI") UiServices::SendSdkEvent("gc_opshop");
  // A window that is already shown or loading is returned before AddRecord, so asking for it again
  // does not move its place in the back stack.
  if (IsWindowOpen(name) || IsWindowOpening(name)) return FindWindow(name);
  // The record starts as RECORD_NONE, since the real type is in the layout file. SetRecord later
  // fills in the type or removes the record.
  if (!noRecordUIList.count(name)) AddRecord(name);
  bool cachedPath = catchUIList.count(name) || cache;
  if (cachedPath) {
    if (auto it = cachedWnds.find(name); it != cachedWnds.end()) {
      WindowPtr w = it->second;
      ReuseWindow(w, true);
      return w;
    }
  } else if (WindowPtr w = FindWindow(name)) {
    ReuseWindow(w, false);
    return w;
  }
  auto w = std::make_shared<GUIWindow>();
  w->isCached = cachedPath;
  w->isOpen = true;
  // Set before the window is registered and its load starts, so that a second open of the same
  // name during the load gets this window instead of building another.
  w->loading = true;
  (cachedPath ? cachedWnds : saveList)[name] = w;
  nowOpenUI = w;
  // The window is already in its map at this point. The load may fail before this call returns,
  // and OnLoadFailed can only remove what has been registered.
  UiServices::StartShared(
      GUIWindow::Loading(w, name, engine::Handle<engine::GameObject>(&gameObject())));
  // A load that failed at once has already left the registry.
  return w;
}

// Entries are matched by pointer, not by name, so a failed InitUI build, which was never
// registered, cannot remove another window that has the same name.
void GUIManager::OnLoadFailed(const WindowPtr& wnd) {
  for (auto* reg : {&saveList, &cachedWnds})
    for (auto it = reg->begin(); it != reg->end();)
      it = it->second == wnd ? reg->erase(it) : std::next(it);
  if (nowOpenUI == wnd) nowOpenUI = nullptr;
}

// True means only that the close routine was started; the window may still be loading then. A
// window whose form does not exist yet cannot be closed and gives false.
bool GUIManager::CloseWindow(const WindowPtr& wnd, bool unload) {
  if (!wnd || !wnd->formCtrl) return false;
  StartCoroutine(StartCloseWindow(wnd, unload));
  return true;
}

bool GUIManager::CloseWindow(const std::string& name, bool unload) {
  WindowPtr w = FindWindow(name);
  return w ? CloseWindow(w, unload) : false;
}

// The top window is forgotten even when nothing could be closed.
bool GUIManager::CloseWindow(bool unload) {
  bool r = CloseWindow(topWnd, unload);
  topWnd = nullptr;
  return r;
}

// The window is taken by value, so the routine shares ownership and the object outlives the wait
// even if the maps drop it.
engine::Routine GUIManager::StartCloseWindow(WindowPtr wnd, bool unload) {
  while (wnd->loading) co_await engine::NextFrame{};
  // An earlier close with unload, or a failed load, leaves nothing to close.
  if (wnd->unloaded || !wnd->formCtrl) co_return;
  GUIManager* self = Instance();
  if (!self) co_return;
  // Read now because name() comes from the form object, which Unload destroys.
  std::string name = wnd->name();
  if (self->catchUIList.count(name)) unload = false;
  if (GUIForm* f = wnd->form()) {
    auto& list = self->DepthWins(f->level);
    // Leaving the level's list lowers the count that SetWindowDepth uses, so the next window
    // opened at this level gets a smaller depth.
    list.erase(std::remove(list.begin(), list.end(), wnd), list.end());
    f->ClearPanelDepth();
  }
  if (unload) {
    // The pointer is compared as well as the name, so a newer window registered under the same
    // name stays.
    for (auto* reg : {&self->saveList, &self->cachedWnds})
      if (auto it = reg->find(name); it != reg->end() && it->second == wnd) reg->erase(it);
    wnd->Close();
    wnd->Unload();
  } else {
    wnd->Close();
    wnd->Hide();
    // The window stays in its map, and a cleared isOpen keeps SetAllUIState from showing it again.
    wnd->isOpen = false;
  }
  script::State& lua = LuaPlusManager::luaState();
  lua.Collect();
}

// The names are collected first because a close can erase entries from the maps being walked.
// Windows in catchUIList end up hidden, the others are unloaded.
void GUIManager::CloseAllUI() {
  std::vector<std::string> names;
  for (const auto& [n, w] : saveList) names.push_back(n);
  for (const auto& [n, w] : cachedWnds) names.push_back(n);
  for (const std::string& n : names) CloseWindow(n, true);
}

// Covers only the ordinary map and passes over windows that are already hidden; cached windows are
// left as they are.
void GUIManager::CloseAllUI(const std::string& spare) {
  std::vector<std::string> names;
  for (const auto& [n, w] : saveList)
    if (!w->IsHide()) names.push_back(n);
  for (const std::string& n : names)
    if (n != spare) CloseWindow(n, true);
}

// Hiding here leaves isOpen untouched. That is how a later call with true brings back the windows
// that were open and leaves the closed ones hidden. MessageBoxUI is skipped in both directions
// when cached, and PlayerPowerUI is never hidden from the ordinary map.
void GUIManager::SetAllUIState(bool state) {
  for (const auto& [n, w] : saveList) {
    if (!w->isOpen) continue;
    if (state)
      w->Show();
    else if (n != "PlayerPowerUI")
      w->Hide();
  }
  for (const auto& [n, w] : cachedWnds) {
    if (n == "MessageBoxUI" || !w->isOpen) continue;
    state ? w->Show() : w->Hide();
  }
  if (state) CheckNextGuid(GuidFin::SetValue, "ShowBoxModelUIOver");
}

// Builds a window ahead of use and leaves it hidden. It enters cachedWnds only once complete, so a
// later open on the cached path has just ReuseWindow to do.
engine::Routine GUIManager::InitUI(std::string name) {
  auto w = std::make_shared<GUIWindow>();
  w->isCached = true;
  co_await GUIWindow::Init(w, name, engine::Handle<engine::GameObject>(&gameObject()));
  GUIManager* self = Instance();
  if (!self || w->failed) co_return;
  // An open of the same name during the build keeps its window; this build is dropped.
  if (self->cachedWnds.count(name)) {
    w->Unload();
    co_return;
  }
  self->cachedWnds[name] = w;
}

bool GUIManager::SetTopWindow(const std::string& name) {
  WindowPtr w = FindWindow(name);
  if (!w) return false;
  topWnd = w;
  return true;
}

engine::GameObject* GUIManager::GetCurrentForm() const {
  return topWnd ? topWnd->formObj.Get() : nullptr;
}

// An empty path means the manager's own object; a path that matches nothing gives null.
engine::GameObject* GUIManager::GetUIManagerChild(const std::string& path) {
  if (path.empty()) return &gameObject();
  engine::Transform* t = transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

void GUIManager::PutToPool(GUIType type, engine::GameObject& obj) {
  if (GUIPool* p = pool.Get())
    p->Put(type, obj);
  else
    engine::Destroy(&obj);
}

// Fetched on first use and again whenever the handle no longer points to a live object.
engine::GameObject* GUIManager::BgObj() {
  if (!bgObj) bgObj = engine::Handle<engine::GameObject>(GetFromPool(GUIType::GUI_BG));
  return bgObj.Get();
}

// ---- back stack ----

void GUIManager::AddRecord(const std::string& name) {
  // Removing the old record first keeps one record per name and moves it to the newest place: A, B
  // becomes B, A when A is added.
  DeleteSingleRecord(name);
  openQueue.push_back({name, GUIRecordType::RECORD_NONE});
}

// Searches from the oldest end, unlike DropNewestRecord.
void GUIManager::DeleteSingleRecord(const std::string& name) {
  auto it = std::find_if(openQueue.begin(), openQueue.end(),
                         [&](const GuiRecord& r) { return r.uiName == name; });
  if (it != openQueue.end()) openQueue.erase(it);
}

void GUIManager::DropNewestRecord(const std::string& name) {
  auto it = std::find_if(openQueue.rbegin(), openQueue.rend(), [&](const GuiRecord& r) { return r.uiName == name; });
  // A reverse iterator's base() points one past its element, so it is advanced once to make base()
  // name the record that was found.
  if (it != openQueue.rend()) openQueue.erase(std::next(it).base());
}

// Removes the record only if it is the newest one; a record deeper in the stack stays. An empty
// stack leads to the main screen instead.
void GUIManager::DeleteRecord(const std::string& name) {
  if (openQueue.empty()) {
    MainScreenFallback();
    return;
  }
  if (openQueue.back().uiName == name) openQueue.pop_back();
}

// Goes back from the window named self. With A (MAIN) and B (MAIN) and self B, B is popped, then A
// is popped and opened, which records it again. With A (MAIN) and B (SUB), B is popped and the
// walk ends there, leaving A's record alone. An untyped record on the way is dropped.
void GUIManager::OpenRecord(const std::string& self) {
  std::string current = self;
  while (!openQueue.empty()) {
    GuiRecord top = openQueue.back();
    if (top.uiName == current) {
      openQueue.pop_back();
      if (top.recordType == GUIRecordType::RECORD_SUB) return;
      continue;
    }
    if (top.recordType == GUIRecordType::RECORD_MAIN) {
      if (IsWindowOpen(top.uiName)) return;
      openQueue.pop_back();
      OpenWindow(top.uiName, false, false);
      return;
    }
    openQueue.pop_back();
    // From here on the walk treats this sub-window as the one being left, so an older record with
    // its name is matched by the first test.
    if (top.recordType == GUIRecordType::RECORD_SUB) current = top.uiName;
  }
  if (UiServices::ConnectionWorking()) MainScreenFallback();
}

// Does nothing while the main screen is open. In any other state than the home one it closes all
// windows and switches state; otherwise it just opens the main screen.
void GUIManager::MainScreenFallback() {
  constexpr int kHome = 7;
  if (IsWindowOpen("MainBtnUI")) return;
  if (UiServices::CurrentStateType() != kHome) {
    CloseAllUI();
    UiServices::ChangeToHome();
    return;
  }
  OpenWindow("MainBtnUI", false, false);
}

// ---- notes ----

void GUIManager::ShowNote(const std::string& text) {
  if (FloatingManager* f = floatingManager.Get())
    if (FloatingInfo* note = f->Create(text, true)) note->Reset(2, 0);
}

// An id without a configured text shows nothing.
void GUIManager::ShowNote(int tipsID) {
  if (std::optional<std::string> text = ConfigTextOf(tipsID)) ShowNote(*text);
}

// Each line is the text, the item name, a multiplication sign (the two escaped UTF-8 bytes) and
// the count, so a count of 5 ends in ×5. The callback runs even when message is false or there is
// no floating manager, so callers can rely on it to continue.
void GUIManager::AwardLines(int textId, const std::vector<IntIntTerm>& awards, bool message,
                            const std::function<void()>& callback) {
  if (message) {
    FloatingManager* f = floatingManager.Get();
    for (const IntIntTerm& a : awards)
      if (f) f->Add(UiTextOf(textId) + data::DataManager::GetItemName(a.key) + "\xC3\x97" + std::to_string(a.value));
  }
  if (callback) callback();
}

// Differs from ShowCost only in the text id; the popup flag is ignored in both.
void GUIManager::ShowAward(const std::vector<IntIntTerm>& awards, bool, bool message,
                           const std::function<void()>& callback) {
  AwardLines(1248, awards, message, callback);
}

void GUIManager::ShowCost(const std::vector<IntIntTerm>& awards, bool, bool message,
                          const std::function<void()>& callback) {
  AwardLines(1249, awards, message, callback);
}

void GUIManager::AddRollingText(std::string text) {
  static constexpr std::string_view kMark = "{rabate}";
  // The search restarts from the beginning after each removal, so a mark formed by joining the two
  // remaining parts is removed too. Each pass shortens the text by eight bytes, so the loop ends.
  for (size_t p; (p = text.find(kMark)) != std::string::npos;) text.erase(p, kMark.size());
  if (RollingInfo* r = rollingInfo.Get()) r->AddText(text);
}

void GUIManager::MessageBox(int style, const std::string& content, const std::string& title) {
  if (MessageBoxUI* b = MessageBoxUI::Instance()) b->Show(style, content, title);
}
void GUIManager::MessageBox(int style, const std::string& content, const std::string& title,
                            std::function<void(int)> callback) {
  if (MessageBoxUI* b = MessageBoxUI::Instance()) b->Show(style, content, title, std::move(callback));
}
void GUIManager::MessageBox(int style, const std::string& content, std::function<void(int)> callback) {
  if (MessageBoxUI* b = MessageBoxUI::Instance()) b->Show(style, content, std::move(callback));
}
void GUIManager::MessageBox(int style, const std::string& content, const script::Function& fn) {
  if (MessageBoxUI* b = MessageBoxUI::Instance()) b->Show(style, content, fn);
}
void GUIManager::MessageBox(int style, const std::string& content, const std::string& title,
                            const script::Function& fn) {
  if (MessageBoxUI* b = MessageBoxUI::Instance()) b->Show(style, content, title, fn);
}

// ---- list items ----

engine::GameObject* GUIManager::GetGridObj(const engine::GameObject& tmpl) {
  // Queues are keyed by the template's address, so equal-looking templates do not share items. A
  // reused item comes back inactive and still under the holder; the caller has to parent and
  // activate it.
  auto it = gridPool.find(&tmpl);
  if (it != gridPool.end()) {
    while (!it->second.empty()) {
      engine::Handle<engine::GameObject> h = it->second.front();
      it->second.pop_front();
      // Items destroyed while parked leave dead handles, which are dropped here until a live one
      // turns up.
      if (h) return h.Get();
    }
  }
  engine::GameObject* copy = engine::Instantiate(tmpl);
  if (!copy) return nullptr;
  // The marker carries the template's address, without which AddGridObj could not find the right
  // queue and would destroy the item.
  copy->AddComponent<GUIPoolObj>()->keyObj = &tmpl;
  return copy;
}

void GUIManager::AddGridObj(engine::GameObject& item) {
  auto* marker = item.GetComponent<GUIPoolObj>();
  if (!marker || !marker->keyObj) {
    // Not one of ours: nothing knows which template it belongs to.
    engine::log::Warn("AddGridObj: {} is not a pooled list item; destroyed", item.name());
    engine::Destroy(&item);
    return;
  }
  if (engine::GameObject* holder = gridPoolObj.Get())
    item.transform().SetParent(&holder->transform(), true);
  // Inactive children are included. Clearing the link keeps a parked item from pointing at the
  // scroll view of the list it left.
  for (auto* d : item.GetComponentsInChildren<toolkit::DragScrollView>(true)) d->scrollView = {};
  item.SetActive(false);
  // Read before Clear() so that the queue's key does not depend on what Clear() resets.
  const engine::GameObject* key = marker->keyObj;
  marker->Clear();
  gridPool[key].emplace_back(&item);
}

}  // namespace ui
