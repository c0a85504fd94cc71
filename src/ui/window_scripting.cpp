/*
 * Makes the windows, controls, widgets and the message box reachable from Lua. AddWindowScripting
 * hooks one extension into the Lua manager; when it runs, the classes are registered the first
 * time and the global functions are set for the manager it was given. Many bound methods are thin
 * lambdas that turn enums into numbers, object pointers into handles and empty arguments into
 * script errors around the native call. Requests go on to GUIManager, to the asset caches or, for
 * longer work, to routines. The globals look the window manager up when called, so they can be set
 * before it exists.
 */
#include "ui/window_scripting.h"

#include <map>
#include <set>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object.h"
#include "proto/Common.pb.h"
#include "script/class.h"
#include "script/error.h"
#include "toolkit/widgets.h"
#include "ui/core_wiring.h"
#include "ui/floating.h"
#include "ui/gui_manager.h"
#include "ui/lua/lua_plus_manager.h"
#include "ui/message_box.h"
#include "ui/ui_assets.h"
#include "ui/ui_services.h"

namespace ui {
namespace {

// These have to match the prefab cache's own kinds, since UiAssets compares the number with
// UIEFFECTPREFAB and takes everything else as a UI template.
constexpr int kUiPrefab = 1;
constexpr int kUiEffectPrefab = 8;

// For calls that cannot do without the window manager: raising a script error here keeps a null
// pointer from being followed.
GUIManager& Manager() {
  GUIManager* m = GUIManager::Instance();
  if (!m) throw script::ScriptError("the window manager does not exist yet");
  return *m;
}

// Scripts get a handle to the cached template itself, not a copy, so whatever they change, they
// change on the template. The const is cast away because the handle type scripts use has none.
engine::Handle<engine::GameObject> TemplateHandle(int kind, const std::string& name) {
  const engine::GameObject* t = Assets().PrefabGet(kind, name);
  return engine::Handle<engine::GameObject>(const_cast<engine::GameObject*>(t));
}

// The name is taken by value because the routine can be suspended in the load, after the caller's
// string is gone.
engine::Routine LoadTemplate(std::string name) {
  UiAssets& assets = Assets();
  // A template already held gets its reference from the check and needs no wait.
  if (!assets.PrefabCheck(kUiPrefab, name)) co_await assets.PrefabLoad(kUiPrefab, name);
}

// "CloseWindow"(name[, unload]): one argument unloads; a second argument's truth decides.
int CloseWindowGlobal(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  // The argument count decides, not the value alone: CloseWindow("A") unloads, while
  // CloseWindow("A", nil) counts two arguments and does not.
  bool unload = lua_gettop(L) > 1 ? lua_toboolean(L, 2) != 0 : true;
  // Without a window manager there is no window to close, so this does nothing rather than raise
  // an error as Manager() would.
  GUIManager* m = GUIManager::Instance();
  if (m) m->CloseWindow(std::string(name), unload);
  return 0;
}

// The widget classes scripts reach, and the bound-value kinds that name them.
// What the grid and the table share: their layout step, their items and the pooled add.
template <class List>
script::Class<List>& ListMembers(script::Class<List>& c) {
  // The template keyword is needed since the class type depends on List. mChildren has a getter
  // alone, which returns a copy, so scripts can read the items but not replace the list.
  c.template base<engine::Component>()
      .method("Reposition", &List::Reposition)
      .property("mChildren", [](const List& l) { return l.mChildren; })
      .method("AddChildFromTemplatePool", [](List& l, const engine::GameObject* t, std::string name) {
        if (t == nullptr) throw script::ScriptError("AddChildFromTemplatePool needs a template object");
        return l.AddChildFromTemplatePool(*t, name);
      });
  return c;
}

void RegisterWidgets() {
  using namespace toolkit;
  script::Class<Widget>("UIWidget")
      .base<engine::Component>()
      .field("depth", &Widget::depth)
      .field("width", &Widget::width)
      .field("height", &Widget::height)
      .property("alpha", &Widget::alpha, &Widget::SetAlpha)
      .property("pivot", [](const Widget& w) { return static_cast<int>(w.pivot); },
                [](Widget& w, int p) {
                  // Numbers outside 0 to 8 are dropped without an error: writing 9 leaves the
                  // pivot as it was.
                  if (p >= 0 && p <= 8) w.SetPivot(static_cast<Pivot>(p));
                });
  script::Class<Label>("UILabel").base<Widget>().field("text", &Label::text).field("fontSize", &Label::fontSize);
  script::Class<Sprite>("UISprite")
      .base<Widget>()
      .field("atlasName", &Sprite::atlasName)
      .field("spriteName", &Sprite::spriteName)
      .field("fillAmount", &Sprite::fillAmount);
  script::Class<Texture>("UITexture").base<Widget>().field("mainTexture", &Texture::mainTexture);
  // The list widgets' items, as the grid and table controls fill them; a script reaches them
  // through the controls' uiGrid and uiTable.
  script::Class<Grid> grid("UIGrid");
  ListMembers(grid).method("ClearActivedChild", &Grid::ClearActivedChild).method("RemoveChild", &Grid::RemoveChild);
  script::Class<Table> table("UITable");
  ListMembers(table)
      .method("ClearActivedChild", &Table::ClearActivedChild)
      .method("ClearChild", &Table::ClearChild)
      .method("RemoveChild",
              [](Table& g, int32_t index) {
                // Table reports a bad index by returning false; scripts get it as an error that
                // names the index.
                if (!g.RemoveChild(index))
                  throw script::ScriptError("RemoveChild: no item at index " + std::to_string(index));
              })
      .method("GetChildnum", &Table::GetChildnum);
  script::Class<DragScrollView>("UIDragScrollView").base<engine::Component>();
  script::Class<SpriteAnimation>("UISpriteAnimation")
      .base<engine::Component>()
      .field("framesPerSecond", &SpriteAnimation::framesPerSecond)
      .method("RebuildSpriteList", &SpriteAnimation::RebuildSpriteList);
  // Ties each LuaValType number to its widget class, so a value bound with that kind is taken as
  // that component. A new widget kind needs both its class above and its number here.
  LuaSerial::RegisterComponentKind<Label>(static_cast<int32_t>(LuaValType::UILABEL));
  LuaSerial::RegisterComponentKind<Sprite>(static_cast<int32_t>(LuaValType::UISPRITE));
  LuaSerial::RegisterComponentKind<Texture>(static_cast<int32_t>(LuaValType::UITEXTURE));
  LuaSerial::RegisterComponentKind<Grid>(static_cast<int32_t>(LuaValType::UIGRID));
  LuaSerial::RegisterComponentKind<Table>(static_cast<int32_t>(LuaValType::UITABLE));
  LuaSerial::RegisterComponentKind<SpriteAnimation>(static_cast<int32_t>(LuaValType::UISPRITEANIMATION));
  LuaSerial::RegisterComponentKind<DragScrollView>(static_cast<int32_t>(LuaValType::UIDRAGSCROLLVIEW));
}

using Window = std::shared_ptr<GUIWindow>;
using Obj = engine::Handle<engine::GameObject>;

// Calls pairs(t) order: f(key index, value index) with both on the stack.
template <class F>
void ForEachPair(const script::Table& t, F f) {
  // A table reference without a state has nothing to walk, so f is not called.
  lua_State* L = t.state();
  if (!L) return;
  t.Push(L);                                           // t
  lua_pushnil(L);                                      // t, nil
  while (lua_next(L, -2) != 0) {                       // t, key, value
    // f has to leave the stack as it found it and must not convert the key in place, because
    // lua_next continues from that key.
    f(L, -2, -1);
    lua_pop(L, 1);                                     // t, key
  }
  lua_pop(L, 1);                                       // (empty)
}

// A set is walked in order, so scripts get the names sorted and without duplicates.
std::vector<std::string> Names(const std::set<std::string>& set) { return {set.begin(), set.end()}; }

// A script open callback or nothing, as the native award display takes it.
std::function<void()> Callback(script::Function fn) {
  // An invalid function gives an empty std::function, so the receiver can test for no callback.
  // Unlike in MessageBoxUI::FromLua, nothing is caught here: an error in the script reaches
  // whoever runs the callback.
  if (!fn.Valid()) return nullptr;
  return [fn = std::move(fn)] { fn.Call(); };
}

// The routines scripts may start run on the shared host, so they outlive the caller's window.
void RegisterWindow() {
  script::Class<GUILoadInfo>("GUILoadInfo", false)
      .property("type", [](const GUILoadInfo& i) { return static_cast<int>(i.type); })
      .field("name", &GUILoadInfo::name);
  script::Class<CtrlInfo>("_CtrlInfo", false)
      .field("name", &CtrlInfo::name)
      .field("type", &CtrlInfo::type)
      .field("pos", &CtrlInfo::pos)
      .field("angle", &CtrlInfo::angle)
      .property("childs", [](const CtrlInfo& c) {
        // Each read builds new copies of the child nodes, so a script that edits one does not
        // change the parent record.
        std::vector<std::shared_ptr<CtrlInfo>> out;
        for (const CtrlInfo& child : c.childs) out.push_back(std::make_shared<CtrlInfo>(child));
        return out;
      });
  script::Class<GUIWindow>("GUIWindow")
      .property("name", &GUIWindow::name)
      .field("formObj", &GUIWindow::formObj)
      .field("bgObj", &GUIWindow::bgObj)
      .property("formCtrl", [](const GUIWindow& w) { return engine::Handle<GUIControl>(w.formCtrl.Get()); },
                [](GUIWindow& w, engine::Handle<GUIControl> c) {
                  // The property is typed as a control, but the window keeps a form. A control
                  // that is not a GUIForm leaves the field empty and raises the error; an empty
                  // handle clears the field without one.
                  w.formCtrl = engine::Handle<GUIForm>(dynamic_cast<GUIForm*>(c.Get()));
                  if (c && !w.formCtrl) throw script::TypeError("formCtrl must be a GUIForm");
                })
      .field("isCached", &GUIWindow::isCached)
      .field("isOpen", &GUIWindow::isOpen)
      .property("GetOpenState", &GUIWindow::GetOpenState)
      .method("Loading", [](GUIWindow& w, std::string cfg, Obj root) {
        // shared_from_this hands the routine shared ownership, so the window can outlast the
        // script's own reference while the load waits. It requires that a shared_ptr already owns
        // the window.
        UiServices::StartShared(GUIWindow::Loading(w.shared_from_this(), std::move(cfg), root));
      })
      .method("Init", [](GUIWindow& w, std::string cfg, Obj root) {
        UiServices::StartShared(GUIWindow::Init(w.shared_from_this(), std::move(cfg), root));
      })
      .method("Open", &GUIWindow::Open)
      .method("SetOpen", &GUIWindow::SetOpen)
      .method("SetWindowDepth", &GUIWindow::SetWindowDepth)
      .method("SetRecord", &GUIWindow::SetRecord)
      .method("Close", &GUIWindow::Close)
      .method("Unload", &GUIWindow::Unload)
      .method("Show", &GUIWindow::Show)
      .method("Hide", &GUIWindow::Hide)
      .method("IsShow", &GUIWindow::IsShow)
      .method("IsHide", &GUIWindow::IsHide)
      .method("IsClosed", &GUIWindow::IsClosed)
      .method("IsLoading", &GUIWindow::IsLoading)
      .method("SetluaCallback", &GUIWindow::SetluaCallback)
      .method("UseCallBack", &GUIWindow::UseCallBack)
      .method("GetLua", [](GUIWindow& w) { return engine::Handle<LuaPlusBehaviour>(w.GetLua()); })
      .method("GetLuaObject", &GUIWindow::GetLuaObject);
}

void RegisterControl() {
  script::Class<GUIControl>("GUIControl")
      .base<engine::Component>()
      .property("type", [](const GUIControl& c) { return static_cast<int>(c.type); },
                [](GUIControl& c, int t) {
                  // Checked before the cast, so the enum holds a real kind; GUI_MAX itself is
                  // refused.
                  if (t < 0 || t >= static_cast<int>(GUIType::GUI_MAX))
                    throw script::TypeError("no control kind " + std::to_string(t));
                  c.type = static_cast<GUIType>(t);
                })
      .field("messageTarget", &GUIControl::messageTarget)
      .field("messageHandler", &GUIControl::messageHandler)
      .field("script", &GUIControl::script)
      .method("OnLoad", [](GUIControl& c, std::shared_ptr<CtrlInfo> info, engine::GameObject* root) {
        // The record is passed on by reference, so an empty one has to stop here.
        if (!info) throw script::TypeError("OnLoad needs a node record");
        c.OnLoad(*info, root);
      })
      // The preloads the subtree asks for are appended to the script's list.
      .method("OnSave", [](GUIControl& c, engine::GameObject* root, script::Table preloads) {
        std::vector<GUILoadInfo> added;
        auto node = std::make_shared<CtrlInfo>(c.OnSave(root, added));
        // New entries go after the existing ones: with 2 in the list and 3 added, they land at 3,
        // 4 and 5. When preloads is not a table they are dropped and the node is still returned.
        if (preloads.IsTable()) {
          int64_t n = preloads.Length();
          for (const GUILoadInfo& i : added) preloads.RawSet(++n, i);
        }
        return node;
      })
      .method("OnInit", [](GUIControl& c, engine::GameObject* root) { c.OnInit(root); })
      .method("OnClear", [](GUIControl& c) { c.OnClear(); })
      .method("SetSize", [](GUIControl& c, glm::vec2 size) { c.SetSize(size); })
      .method("GetSize", [](const GUIControl& c) { return c.GetSize(); })
      .method("GetName", [](const GUIControl& c) { return c.GetName(); })
      .method("SetName", [](GUIControl& c, std::string n) { c.SetName(std::move(n)); })
      .method("ReloadClick", &GUIControl::ReloadClick)
      .method("OnClick", [](GUIControl& c) { c.OnClick(); });
}

void RegisterShared() {
  script::Class<engine::Camera>("Camera")
      .base<engine::Component>()
      .field("orthographic", &engine::Camera::orthographic)
      .field("orthographicSize", &engine::Camera::orthographicSize)
      .field("nearClipPlane", &engine::Camera::nearClipPlane)
      .field("farClipPlane", &engine::Camera::farClipPlane)
      .field("cullingMask", &engine::Camera::cullingMask);
  script::Class<FloatingManager>("FloatingManager")
      .base<engine::Component>()
      .method("Add", [](FloatingManager& f, std::string text) { f.Add(std::move(text)); });
  script::Class<RollingInfo>("RollingInfo")
      .base<engine::Component>()
      .method("AddText", [](RollingInfo& r, std::string text) { r.AddText(std::move(text)); });
  script::Class<GuiRecord>("GuiRecord", false)
      .value()
      .field("uiName", &GuiRecord::uiName)
      .property("recordType", [](const GuiRecord& r) { return static_cast<int>(r.recordType); });
}

// Exposes the manager's state as properties. The lists and maps read through getters are copies,
// so a script changes one that has a setter by assigning a whole new table; adding to the table it
// read leaves the manager as it was.
void RegisterManagerState(script::Class<GUIManager>& c) {
  using M = GUIManager;
  // Read anew at each access, so before the manager exists a script gets an empty handle instead
  // of an error.
  c.static_property("Instance", [] { return engine::Handle<GUIManager>(GUIManager::Instance()); })
      .property("uiData",
                [](const M& m) {
                  std::map<std::string, std::string> out;
                  for (const auto& [k, v] : m.uiData)
                    if (v) out.emplace(k, *v);
                  return out;
                },
                [](M& m, script::Table t) {
                  // Filled apart and moved in at the end, so uiData is replaced in one step after
                  // the whole table has been read.
                  decltype(m.uiData) data;
                  ForEachPair(t, [&](lua_State* L, int k, int v) {
                    data[script::Convert<std::string>::Get(L, k)] =
                        std::make_shared<const std::string>(script::Convert<std::string>::Get(L, v));
                  });
                  m.uiData = std::move(data);
                })
      .field("floatingManager", &M::floatingManager)
      .field("rollingInfo", &M::rollingInfo)
      .field("topAnchor", &M::topAnchor)
      .field("bottomAnchor", &M::bottomAnchor)
      .property("catchUIList", [](const M& m) { return Names(m.catchUIList); },
                [](M& m, std::vector<std::string> v) { m.catchUIList = {v.begin(), v.end()}; })
      .property("noRecordUIList", [](const M& m) { return Names(m.noRecordUIList); },
                [](M& m, std::vector<std::string> v) { m.noRecordUIList = {v.begin(), v.end()}; })
      .property("catchPre",
                [](const M& m) { return std::map<std::string, int>(m.catchPre.begin(), m.catchPre.end()); },
                [](M& m, script::Table t) {
                  // catchPre is a sequence and takes the order of pairs(t), which Lua does not
                  // fix; read back through the getter's map, it comes sorted by name.
                  decltype(m.catchPre) pre;
                  ForEachPair(t, [&](lua_State* L, int k, int v) {
                    pre.emplace_back(script::Convert<std::string>::Get(L, k), script::Convert<int>::Get(L, v));
                  });
                  m.catchPre = std::move(pre);
                })
      .field("nowOpenUI", &M::nowOpenUI)
      .property("GUICamera", [](const M& m) { return m.guiCamera; })
      .property("GUIScale", [](const M& m) { return m.guiScale; })
      .property("GUIWidth", [](const M& m) { return m.guiWidth; })
      .property("GUIHeight", [](const M& m) { return m.guiHeight; })
      .property("TopWindow", [](const M& m) { return m.topWnd; })
      .property("DepthWins", [](const M& m) {
        std::map<int, std::vector<Window>> out;
        // The keys are the layer numbers themselves, so the first layer is 0, not 1 as in a Lua
        // list.
        for (size_t l = 0; l < m.depthWins.size(); ++l) out[static_cast<int>(l)] = m.depthWins[l];
        return out;
      })
      .property("BgUIList", [](const M& m) { return m.bgUIList; })
      .property("OpenQueue", [](const M& m) { return m.openQueue; })
      .property("BgObj", [](M& m) { return Obj(m.BgObj()); });
}

// Overloads that differ in argument count or type are registered one by one under the same name: a
// script's CloseWindow takes a name and the unload flag, a window and the flag, or just the flag.
void RegisterManagerWindows(script::Class<GUIManager>& c) {
  using M = GUIManager;
  c.method("OpenWindow", [](M& m, std::string n) { return m.OpenWindow(n); })
      .method("OpenWindow", [](M& m, std::string n, bool top) { return m.OpenWindow(n, top); })
      .method("OpenWindow", [](M& m, std::string n, bool top, bool cache) { return m.OpenWindow(n, top, cache); })
      .method("CloseWindow", [](M& m, std::string n, bool unload) { return m.CloseWindow(n, unload); })
      .method("CloseWindow", [](M& m, Window w, bool unload) { return m.CloseWindow(w, unload); })
      .method("CloseWindow", [](M& m, bool unload) { return m.CloseWindow(unload); })
      // The closing routine without CloseWindow's checks, run on the manager.
      .method("StartCloseWindow", [](M& m, Window w, bool unload) {
        // Refused here, so the script gets the error at its call and not from inside the routine.
        if (!w) throw script::TypeError("StartCloseWindow needs a window");
        m.StartCoroutine(m.StartCloseWindow(std::move(w), unload));
      })
      .method("FindWindow", [](M& m, std::string n) { return m.FindWindow(n); })
      .method("IsWindowOpen", [](M& m, std::string n) { return m.IsWindowOpen(n); })
      .method("IsWindowOpening", [](M& m, std::string n) { return m.IsWindowOpening(n); })
      .method("SetAllUIState", &M::SetAllUIState)
      .method("CloseAllUI", [](M& m) { m.CloseAllUI(); })
      .method("CloseAllUI", [](M& m, std::string spare) { m.CloseAllUI(spare); })
      .method("InitUI", [](M& m, std::string n) { UiServices::StartShared(m.InitUI(std::move(n))); })
      .method("SetTopWindow", [](M& m, std::string n) { return m.SetTopWindow(n); })
      .method("SetTopWindow", [](M& m, Window w) { m.SetTopWindow(w); })
      .method("GetCurrentForm", [](const M& m) { return Obj(m.GetCurrentForm()); })
      .method("GetUIManagerChild", [](M& m, std::string path) { return Obj(m.GetUIManagerChild(path)); })
      .method("GetFromPool", [](M& m, int type) { return Obj(m.GetFromPool(type)); })
      .method("PutToPool", [](M& m, int type, engine::GameObject* obj) {
        if (!obj) throw script::TypeError("PutToPool needs a scene object");
        if (type < 0 || type >= static_cast<int>(GUIType::GUI_MAX))
          throw script::TypeError("no control kind " + std::to_string(type));
        m.PutToPool(static_cast<GUIType>(type), *obj);
      });
}

void RegisterManagerServices(script::Class<GUIManager>& c) {
  using M = GUIManager;
  using Terms = std::vector<IntIntTerm>;
  c.method("ShowNote", [](M& m, int id) { m.ShowNote(id); })
      .method("ShowNote", [](M& m, std::string text) { m.ShowNote(text); })
      .method("ShowAward", [](M& m, Terms a, bool popup, bool message, script::Function fn) {
        m.ShowAward(a, popup, message, Callback(std::move(fn)));
      })
      .method("ShowCost", [](M& m, Terms a, bool popup, bool message, script::Function fn) {
        m.ShowCost(a, popup, message, Callback(std::move(fn)));
      })
      .method("ShowAwardUseIntIntEntry", [](M& m, std::vector<std::shared_ptr<protobuf::IntIntEntry>> list) {
        // The raw pointers borrow from list, which stays alive until this call returns, so they
        // are good for the length of the call. Empty entries are skipped.
        std::vector<protobuf::IntIntEntry*> entries;
        for (const auto& e : list)
          if (e) entries.push_back(e.get());
        m.ShowAwardUseIntIntEntry(entries);
      })
      .method("AddRollingText", [](M& m, std::string text) { m.AddRollingText(std::move(text)); })
      .method("AddRecord", &M::AddRecord)
      .method("DeleteRecord", &M::DeleteRecord)
      .method("DeleteSingleRecord", &M::DeleteSingleRecord)
      .method("OpenRecord", &M::OpenRecord)
      .method("RecordClear", &M::RecordClear)
      .method("WaitBox", &M::WaitBox)
      .method("MessageBox", [](M& m, int style, std::string content, std::string title) {
        m.MessageBox(style, content, title);
      })
      .method("MessageBox", [](M& m, int style, std::string content, script::Function fn) {
        // A function in third place means a box without a title; a string there is the title.
        m.MessageBox(style, content, fn);
      })
      .method("MessageBox", [](M& m, int style, std::string content, std::string title, script::Function fn) {
        m.MessageBox(style, content, title, fn);
      })
      .method("GetGridObj", [](M& m, engine::GameObject* tmpl) {
        if (!tmpl) throw script::TypeError("GetGridObj needs a template");
        return Obj(m.GetGridObj(*tmpl));
      })
      .method("AddGridObj", [](M& m, engine::GameObject* item) {
        if (!item) throw script::TypeError("AddGridObj needs a list item");
        m.AddGridObj(*item);
      });
}

// GUIManager's class is filled in three steps through the one manager object, so the members land
// on the same class. GUIControl is registered before MessageBoxUI, which names it as its base.
void RegisterClasses() {
  RegisterWidgets();
  RegisterCoreScriptExtras();
  RegisterWindow();
  RegisterControl();
  RegisterShared();
  script::Class<GUIManager> manager("GUIManager");
  manager.base<engine::Component>();
  RegisterManagerState(manager);
  RegisterManagerWindows(manager);
  RegisterManagerServices(manager);
  // Scripts get the three Show forms that take a title, a function or both; a script function
  // reaches the box through FromLua, inside these overloads.
  script::Class<MessageBoxUI>("MessageBoxUI")
      .base<GUIControl>()
      .static_property("Instance", [] { return engine::Handle<MessageBoxUI>(MessageBoxUI::Instance()); })
      .field("luafunc", &MessageBoxUI::luafunc)
      .method("SetInit", &MessageBoxUI::SetInit)
      .method("Show", [](MessageBoxUI& b, int style, std::string content, std::string title) {
        b.Show(style, content, title);
      })
      .method("Show", [](MessageBoxUI& b, int style, std::string content, script::Function fn) {
        b.Show(style, content, fn);
      })
      .method("Show", [](MessageBoxUI& b, int style, std::string content, std::string title,
                         script::Function fn) { b.Show(style, content, title, fn); });
}

void RegisterGlobals(LuaPlusManager& lua) {
  // Opens with top true and cache false; a script that wants other values calls the OpenWindow
  // method on GUIManager.
  lua.RegisterGlobal("OpenWindow", [](std::string name) { Manager().OpenWindow(name, true, false); });
  // Set as a raw Lua function because it has to count its arguments to tell a missing flag from a
  // false one.
  lua.GetState().SetGlobalFunction("CloseWindow", &CloseWindowGlobal);
  // Answers false without a window manager, so scripts may ask early.
  lua.RegisterGlobal("IsWindowOpen", [](std::string name) {
    GUIManager* m = GUIManager::Instance();
    return m && m->IsWindowOpen(name);
  });
  lua.RegisterGlobal("GetUIManagerChild", [](std::string path) {
    return engine::Handle<engine::GameObject>(Manager().GetUIManagerChild(path));
  });
  lua.RegisterGlobal("CloseAllUI", [] { Manager().CloseAllUI(); });
  // Returns whatever the cache gives at once, without a wait; the load itself is asked for through
  // GetGuidPre.
  lua.RegisterGlobal("GetGUIPrefab", [](std::string name) { return TemplateHandle(kUiPrefab, name); });
  lua.RegisterGlobal("ReleaseGUIPrefab",
                     [](std::string name) { Assets().PrefabRelease(kUiPrefab, name); });
  lua.RegisterGlobal("GetUIEffectPrefab",
                     [](std::string name) { return TemplateHandle(kUiEffectPrefab, name); });
  lua.RegisterGlobal("ReleaseUIEffectPrefab", [](std::string name) {
    Assets().PrefabRelease(kUiEffectPrefab, name);
  });
  // Starts the load and returns nothing, so the script has no operation to wait on; the shared
  // host runs the routine, not the calling window.
  lua.RegisterGlobal("GetGuidPre",
                     [](std::string name) { UiServices::StartShared(LoadTemplate(name)); });
  lua.RegisterGlobal("OpenRecord", [](std::string name) { Manager().OpenRecord(name); });
  lua.RegisterGlobal("DeleteRecord", [](std::string name) { Manager().DeleteRecord(name); });
  lua.RegisterGlobal("RecordClear", [] { Manager().RecordClear(); });
  // Repeats the MsgBoxStyle enum of message_box.h by hand, so a value changed there has to be
  // changed here too.
  lua.GetState().DoString(
      "MsgBoxStyle = {EMPTY = 0, OK = 1, CANCEL = 2, SELECT = 3, CLOSE = 4, INFO = 5, CHECK = 7}",
      "=MsgBoxStyle");
}

}  // namespace

// A static's initializer runs once, so calling this again adds no second extension.
void AddWindowScripting() {
  static const bool added = [] {
    LuaPlusManager::AddExtension([](LuaPlusManager& lua) {
      // Classes are registered on the first run alone; the globals live in one Lua state, so they
      // are set again for each manager the extension gets.
      static const bool classes = (RegisterClasses(), true);
      (void)classes;
      RegisterGlobals(lua);
    });
    return true;
  }();
  (void)added;
}

}  // namespace ui
