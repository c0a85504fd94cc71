/*
 * Takes a window from its layout file through opening and closing to unloading. Loading waits for
 * the listed resources, builds and binds the control tree, lets the script name further prefabs
 * and effects, and collects the nested panels. Open and Close wait for a clip if there is one and
 * then run their steps. Waits, scripts and guide checks may destroy the form, so the routines hold
 * it by handle and test that before going on.
 */
#include "ui/gui_form.h"

#include <fstream>

#include "engine/log.h"
#include "ui/gui_manager.h"
#include "ui/guide_steps.h"
#include "ui/lua/lua_plus_manager.h"
#include "ui/ui_assets.h"
#include "ui/ui_services.h"

namespace ui {
namespace {

// The array elements of a script's result, each as text.
std::vector<std::string> ResultTexts(const script::Ref& result) {
  std::vector<std::string> out;
  if (!result.IsTable()) return out;
  lua_State* L = result.state();
  result.Push(L);
  lua_Integer n = luaL_len(L, -1);
  for (lua_Integer i = 1; i <= n; ++i) {
    lua_geti(L, -1, i);
    size_t len = 0;
    const char* s = luaL_tolstring(L, -1, &len);
    out.emplace_back(s, len);
    // Two values go: the element and the string luaL_tolstring pushed for it. That call turns any
    // kind of element into text, so numbers are accepted too.
    lua_pop(L, 2);
  }
  lua_pop(L, 1);
  return out;
}

// Calls a script hook that may return a table; a script error is logged and reads as no result.
script::Ref CallForResult(const LuaPlusDelegate& fn) {
  if (!fn.HasFunction()) return {};
  try {
    return fn.luaFunction.Call<script::Ref>(fn.luaObject);
  } catch (const std::exception& e) {
    engine::log::Error("lua call {} failed: {}", fn.functionName, e.what());
    return {};
  }
}

bool NeedsCacheLoad(GUIResType t) {
  return t == GUIResType::IMAGE || t == GUIResType::ATLAS || t == GUIResType::SOUND ||
         t == GUIResType::PACKTEX || t == GUIResType::ANIMATION;
}

constexpr int kUiPrefab = 1;
constexpr int kUiEffectPrefab = 8;

}  // namespace

// Null means there is no such clip. The pointer leads into clips, so it holds only until clips
// changes.
const float* FormAnimation::ClipLength(const std::string& name) const {
  for (const auto& [n, len] : clips)
    if (n == name) return &len;
  return nullptr;
}

GUIForm::GUIForm() {
  // A form from a window's UI template is a form as much as the pooled one.
  type = GUIType::GUI_FORM;
  RegisterMessage("OnClick", &GUIForm::OnClickMessage);
}

// loadList and the Lua hooks are not copied; a copy gets its own when Loading runs on it.
GUIForm::GUIForm(const GUIForm& o)
    : engine::Cloneable<GUIForm, GUIControl>(o),
      styleName(o.styleName),
      addBG(o.addBG),
      recordType(o.recordType),
      loading(o.loading),
      useOpenAnimation(o.useOpenAnimation),
      useCloseAnimation(o.useCloseAnimation),
      formAnim(o.formAnim),
      level(o.level),
      formPanel(o.formPanel),
      panelList(o.panelList) {}

toolkit::Panel* GUIForm::panel() {
  if (!formPanel) formPanel = engine::Handle<toolkit::Panel>(GetComponent<toolkit::Panel>());
  return formPanel.Get();
}

engine::Routine GUIForm::Loading(engine::Handle<GUIForm> form, std::shared_ptr<const LayoutFile> file) {
  UiAssets& assets = Assets();
  std::vector<GUILoadInfo> batch;
  form->loadList.clear();
  for (const GUILoadInfo& e : file->preloads) {
    // Recorded even if already cached, because Unload goes through this list to release textures
    // and sounds.
    form->loadList.push_back(e);
    if (NeedsCacheLoad(e.type) && !assets.TextureCheck(e.type, e.name) && !e.name.empty())
      batch.push_back(e);
  }
  if (!batch.empty()) {
    co_await assets.LoadBatch(batch);
    batch.clear();
    // The form may have been destroyed during the wait, so this test must follow every co_await
    // before form is used.
    if (!form) co_return;
  }
  form->formPanel = engine::Handle<toolkit::Panel>(form->GetComponent<toolkit::Panel>());
  engine::GameObject* root = &form->gameObject();
  // The whole tree must stand before OnInit runs, since OnInit looks up click targets by their
  // path from root.
  form->OnLoad(file->root, root);
  form->OnInit(root);
  if (LuaPlusBehaviour* s = form->script.Get(); s && s->LuaObject().Valid()) {
    // The script returns names of prefabs it needs; those not held yet are gathered with the
    // effects below and loaded in one batch.
    for (const std::string& name : ResultTexts(CallForResult(s->GetFunction("OnLoad"))))
      if (!name.empty() && !assets.PrefabCheck(kUiPrefab, name))
        batch.push_back({GUIResType::PREFAB, name});
    for (const std::string& name : ResultTexts(CallForResult(s->GetFunction("OnLoadUIEffect"))))
      if (!name.empty() && !assets.PrefabCheck(kUiEffectPrefab, name))
        batch.push_back({GUIResType::EFFECT, name});
    form->luaOpen = s->GetFunction("OnOpen");
    form->luaOpenOver = s->GetFunction("OnOpenOver");
    form->luaClose = s->GetFunction("OnClose");
    if (!batch.empty()) {
      co_await assets.LoadBatch(batch);
      if (!form) co_return;
    }
  }
  form->panelList.clear();
  // The form's own panel is left out, because SetPanelDepth and SetPanelSortOrder assign the value
  // to it but add the value to the others.
  for (toolkit::Panel* p : form->gameObject().GetComponentsInChildren<toolkit::Panel>(true))
    if (p != form->formPanel.Get()) form->panelList.emplace_back(p);
}

void GUIForm::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  if (const Value* v = info.Find(static_cast<int32_t>(KeyType::LEVEL))) {
    int l = v->valInt;
    // Levels index the manager's level lists: a number outside them takes the default level.
    level = l >= 0 && l < static_cast<int>(GUILevel::SIZE) ? static_cast<GUILevel>(l) : GUILevel::DEFAULT;
    if (level != static_cast<GUILevel>(l))
      engine::log::Warn("form {} has level {}; using 0", info.name, l);
  }
  if (const Value* v = info.Find(static_cast<int32_t>(KeyType::INDEX1)))
    if (toolkit::Panel* p = panel()) p->sortingOrder = v->valInt;
}

CtrlInfo GUIForm::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  info.Put(KeyType::LEVEL, static_cast<int32_t>(level));
  if (toolkit::Panel* p = GetComponent<toolkit::Panel>()) info.Put(KeyType::INDEX1, p->sortingOrder);
  return info;
}

void GUIForm::Open() {
  // A negative wait stands for no clip. A clip of length 0 still goes through the routine.
  float wait = -1;
  if (useOpenAnimation)
    if (FormAnimation* a = formAnim.Get())
      if (const float* len = a->ClipLength("ui_open")) wait = *len, a->playing = "ui_open";
  if (wait < 0) {
    // Without a clip the routine would end in its first step: run that step here, which also
    // serves a form reopened while hidden (a hidden object hosts no routine).
    OnOpen();
    SetEnabled(true);
    return;
  }
  StartCoroutine(OpenRoutine(engine::Handle<GUIForm>(this), wait));
}

engine::Routine GUIForm::OpenRoutine(engine::Handle<GUIForm> form, float wait) {
  if (wait >= 0) co_await engine::WaitForSeconds{wait};
  if (!form) co_return;
  form->OnOpen();
  form->SetEnabled(true);
}

void GUIForm::Close() {
  float wait = -1;
  if (useCloseAnimation)
    if (FormAnimation* a = formAnim.Get())
      if (const float* len = a->ClipLength("ui_close")) wait = *len, a->playing = "ui_close";
  if (wait < 0) {
    CloseSteps();
    return;
  }
  StartCoroutine(CloseRoutine(engine::Handle<GUIForm>(this), wait));
}

engine::Routine GUIForm::CloseRoutine(engine::Handle<GUIForm> form, float wait) {
  co_await engine::WaitForSeconds{wait};
  if (form) form->CloseSteps();
}

// The script's hook runs first, before the controls are told and before the form is disabled.
void GUIForm::CloseSteps() {
  if (luaClose.HasFunction()) SafeCall(luaClose);
  OnClose();
  CloseControls();
  SetEnabled(false);
}

namespace {
// Tells the native controls anywhere in the form's tree, hidden ones too.
void TellControls(engine::GameObject& form, std::string_view message) {
  // Handles are collected before the first message goes out, since a receiver may destroy other
  // components of the tree.
  std::vector<engine::Handle<engine::Component>> controls;
  for (engine::Component* c : form.GetComponentsInChildren<engine::Component>(true)) controls.emplace_back(c);
  for (auto& h : controls)
    if (engine::Component* c = h.Get()) c->ReceiveMessage(message, {});
}
}  // namespace

void GUIForm::CloseControls() { TellControls(gameObject(), "OnClose"); }

void GUIForm::SetOpen() {
  // The native controls hear that their window opened, its layout built, before its script does.
  engine::Handle<GUIForm> self(this);
  TellControls(gameObject(), "OnOpen");
  // The message may have destroyed the form, and luaOpen is its member, so self is tested first.
  if (self && luaOpen.HasFunction()) SafeCall(luaOpen);
}

void GUIForm::OnOpenOver() {
  engine::Handle<GUIForm> self(this);
  // Either this check or the script hook may destroy the form, hence a new test before each later
  // use of a member.
  CheckNextGuid(GuidFin::OpenWindow, gameObject().name());
  if (self && luaOpenOver.HasFunction()) SafeCall(luaOpenOver);
  if (self) CheckNextGuid(GuidFin::OpenWindowOver, gameObject().name());
}

void GUIForm::OnClose() {
  CheckNextGuid(GuidFin::CloseWindow, gameObject().name());
}

// The form's panel takes d and nested ones add it to their own depth: with nested depths 1 and 2,
// SetPanelDepth(100) gives 100, 101 and 102. ClearPanelDepth must come before the next call, or
// SetPanelDepth(200) would turn 101 into 301.
void GUIForm::SetPanelDepth(int d) {
  if (toolkit::Panel* p = panel()) p->depth = d;
  for (auto& h : panelList)
    if (toolkit::Panel* p = h.Get()) p->depth += d;
}

void GUIForm::ClearPanelDepth() {
  toolkit::Panel* fp = panel();
  // Read before the form's panel is reset, as this is the amount the nested panels must lose: at
  // 100, 101 goes back to 1. With no panel on the form it is 0 and they stay as they are.
  int d = fp ? fp->depth : 0;
  for (auto& h : panelList)
    if (toolkit::Panel* p = h.Get()) p->depth -= d;
  if (fp) fp->depth = 0;
}

// Same scheme as for depth: the form's panel is overwritten, even if the layout gave it an order,
// the nested ones are shifted, and ClearPanelSortOrder must undo this before a new value.
void GUIForm::SetPanelSortOrder(int s) {
  if (toolkit::Panel* p = panel()) p->sortingOrder = s;
  for (auto& h : panelList)
    if (toolkit::Panel* p = h.Get()) p->sortingOrder += s;
}

void GUIForm::ClearPanelSortOrder() {
  toolkit::Panel* fp = panel();
  int s = fp ? fp->sortingOrder : 0;
  for (auto& h : panelList)
    if (toolkit::Panel* p = h.Get()) p->sortingOrder -= s;
  if (fp) fp->sortingOrder = 0;
}

// Looked up on each call, because a const method cannot fill the handle that panel() caches.
int GUIForm::depth() const {
  auto* p = GetComponent<toolkit::Panel>();
  return p ? p->depth : 0;
}

int GUIForm::SortOrder() const {
  auto* p = GetComponent<toolkit::Panel>();
  return p ? p->sortingOrder : 0;
}

void GUIForm::OnClickMessage(const engine::MessageArg& arg) {
  // The pointer form of any_cast gives null for an argument of another type and does not throw, so
  // such messages are ignored.
  auto* const* obj = std::any_cast<engine::GameObject*>(&arg);
  if (!obj || !*obj || (*obj)->name() != "GUICheckBox") return;
  // The check box control (which this layer does not know) flips its state on "FlipState".
  (*obj)->SendMessage("FlipState");
}

namespace {
GUIControl* FindIn(const engine::Transform& t, const std::string& name) {
  for (int i = 0; i < t.childCount(); ++i) {
    const engine::Transform* c = t.GetChild(i);
    // The first match in depth-first order counts. A match without a GUIControl returns null,
    // which skips its later siblings, but the calling level goes on with its own next child.
    if (c->gameObject().name() == name) return c->gameObject().GetComponent<GUIControl>();
    if (GUIControl* found = FindIn(*c, name)) return found;
  }
  return nullptr;
}
}  // namespace

GUIControl* GUIForm::FindControl(const std::string& name) const { return FindIn(transform(), name); }

void GUIForm::Unload() {
  // The tree is emptied before the resources its controls were built with are released.
  OnClear();
  UiAssets& assets = Assets();
  for (const GUILoadInfo& e : loadList)
    if (e.type == GUIResType::IMAGE || e.type == GUIResType::ATLAS || e.type == GUIResType::SOUND ||
        e.type == GUIResType::PACKTEX)
      assets.TextureRelease(e.type, e.name);
  loadList.clear();
}

std::string GUIForm::SaveToBytes() {
  LayoutFile file;
  file.styleName = styleName;
  file.addBG = addBG;
  file.recordType = static_cast<int32_t>(recordType);
  // OnSave is handed preloads to fill while it walks the tree, so WriteLayout must come after it.
  file.root = OnSave(&gameObject(), file.preloads);
  return WriteLayout(file, &gameObject());
}

bool GUIForm::SaveToFile(const std::string& filename) {
  try {
    // The bytes are made before the file is opened, because opening truncates it: if this step
    // throws, the old file stays as it was.
    std::string bytes = SaveToBytes();
    std::ofstream out(filename, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open is caught here too: write does nothing on a failed stream, and the stream
    // still tests as failed.
    if (!out) throw LayoutError("cannot write " + filename);
  } catch (const std::exception& e) {
    engine::log::Error("[FastGUI] Save To:{} failed: {}", filename, e.what());
    return false;
  }
  engine::log::Info("[FastGUI] Save To:{} OK!", filename);
  return true;
}

}  // namespace ui
