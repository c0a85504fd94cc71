#include "ui/window_scripting.h"

#include "engine/log.h"
#include "engine/object.h"
#include "script/class.h"
#include "toolkit/widgets.h"
#include "ui/core_wiring.h"
#include "ui/gui_manager.h"
#include "ui/lua/lua_plus_manager.h"
#include "ui/message_box.h"
#include "ui/ui_services.h"

namespace ui {
namespace {

constexpr int kUiPrefab = 1;
constexpr int kUiEffectPrefab = 8;

GUIManager& Manager() {
  GUIManager* m = GUIManager::Instance();
  if (!m) throw script::ScriptError("the window manager does not exist yet");
  return *m;
}

engine::Handle<engine::GameObject> TemplateHandle(int kind, const std::string& name) {
  const engine::GameObject* t = UiServices::Instance().prefabGet(kind, name);
  return engine::Handle<engine::GameObject>(const_cast<engine::GameObject*>(t));
}

engine::Routine LoadTemplate(std::string name) {
  UiServices& s = UiServices::Instance();
  if (!s.prefabCheck(kUiPrefab, name)) co_await s.prefabLoad(kUiPrefab, name);
}

// "CloseWindow"(name[, unload]): one argument unloads; a second argument's truth decides.
int CloseWindowGlobal(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  bool unload = lua_gettop(L) > 1 ? lua_toboolean(L, 2) != 0 : true;
  GUIManager* m = GUIManager::Instance();
  if (m) m->CloseWindow(std::string(name), unload);
  return 0;
}

// The widget classes scripts reach, and the bound-value kinds that name them.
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
                  if (p >= 0 && p <= 8) w.SetPivot(static_cast<Pivot>(p));
                });
  script::Class<Label>("UILabel").base<Widget>().field("text", &Label::text).field("fontSize", &Label::fontSize);
  script::Class<Sprite>("UISprite")
      .base<Widget>()
      .field("atlasName", &Sprite::atlasName)
      .field("spriteName", &Sprite::spriteName)
      .field("fillAmount", &Sprite::fillAmount);
  script::Class<Texture>("UITexture").base<Widget>().field("mainTexture", &Texture::mainTexture);
  script::Class<Grid>("UIGrid").base<engine::Component>().method("Reposition", &Grid::Reposition);
  script::Class<Table>("UITable").base<engine::Component>().method("Reposition", &Table::Reposition);
  script::Class<DragScrollView>("UIDragScrollView").base<engine::Component>();
  LuaSerial::RegisterComponentKind<Label>(static_cast<int32_t>(LuaValType::UILABEL));
  LuaSerial::RegisterComponentKind<Sprite>(static_cast<int32_t>(LuaValType::UISPRITE));
  LuaSerial::RegisterComponentKind<Texture>(static_cast<int32_t>(LuaValType::UITEXTURE));
  LuaSerial::RegisterComponentKind<Grid>(static_cast<int32_t>(LuaValType::UIGRID));
  LuaSerial::RegisterComponentKind<Table>(static_cast<int32_t>(LuaValType::UITABLE));
  LuaSerial::RegisterComponentKind<DragScrollView>(static_cast<int32_t>(LuaValType::UIDRAGSCROLLVIEW));
}

void RegisterClasses() {
  RegisterWidgets();
  RegisterCoreScriptExtras();
  script::Class<GUIWindow>("GUIWindow")
      .property("name", &GUIWindow::name)
      .property("formObj", [](const GUIWindow& w) { return w.formObj; })
      .property("bgObj", [](const GUIWindow& w) { return w.bgObj; })
      .property("formCtrl", [](const GUIWindow& w) { return engine::Handle<GUIControl>(w.formCtrl.Get()); })
      .field("isCached", &GUIWindow::isCached)
      .field("isOpen", &GUIWindow::isOpen)
      .property("GetOpenState", &GUIWindow::GetOpenState)
      .method("GetLuaObject", &GUIWindow::GetLuaObject)
      .method("Show", &GUIWindow::Show)
      .method("Hide", &GUIWindow::Hide)
      .method("IsShow", &GUIWindow::IsShow)
      .method("IsLoading", &GUIWindow::IsLoading)
      .method("SetluaCallback", &GUIWindow::SetluaCallback);
  script::Class<GUIControl>("GUIControl")
      .base<engine::Component>()
      .property("type", [](const GUIControl& c) { return static_cast<int>(c.type); },
                [](GUIControl& c, int t) { c.type = static_cast<GUIType>(t); })
      .field("messageHandler", &GUIControl::messageHandler)
      .method("GetName", [](const GUIControl& c) { return c.GetName(); })
      .method("SetName", [](GUIControl& c, std::string n) { c.SetName(std::move(n)); })
      .method("ReloadClick", &GUIControl::ReloadClick);
  script::Class<GUIManager>("GUIManager")
      .base<engine::Component>()
      .static_property("Instance", [] { return engine::Handle<GUIManager>(GUIManager::Instance()); })
      .property("GUIScale", [](const GUIManager& m) { return m.guiScale; })
      .property("GUIWidth", [](const GUIManager& m) { return m.guiWidth; })
      .property("GUIHeight", [](const GUIManager& m) { return m.guiHeight; })
      .property("TopWindow", [](const GUIManager& m) { return m.topWnd; })
      .property("nowOpenUI", [](const GUIManager& m) { return m.nowOpenUI; })
      .method("OpenWindow", [](GUIManager& m, std::string n) { return m.OpenWindow(n); })
      .method("OpenWindow", [](GUIManager& m, std::string n, bool top) { return m.OpenWindow(n, top); })
      .method("OpenWindow", [](GUIManager& m, std::string n, bool top, bool cache) {
        return m.OpenWindow(n, top, cache);
      })
      .method("CloseWindow", [](GUIManager& m, std::string n, bool unload) { return m.CloseWindow(n, unload); })
      .method("CloseWindow", [](GUIManager& m, bool unload) { return m.CloseWindow(unload); })
      .method("FindWindow", [](GUIManager& m, std::string n) { return m.FindWindow(n); })
      .method("IsWindowOpen", [](GUIManager& m, std::string n) { return m.IsWindowOpen(n); })
      .method("IsWindowOpening", [](GUIManager& m, std::string n) { return m.IsWindowOpening(n); })
      .method("SetAllUIState", &GUIManager::SetAllUIState)
      .method("CloseAllUI", [](GUIManager& m) { m.CloseAllUI(); })
      .method("CloseAllUI", [](GUIManager& m, std::string spare) { m.CloseAllUI(spare); })
      .method("SetTopWindow", [](GUIManager& m, std::string n) { return m.SetTopWindow(n); })
      .method("ShowNote", [](GUIManager& m, int id) { m.ShowNote(id); })
      .method("ShowNote", [](GUIManager& m, std::string text) { m.ShowNote(text); })
      .method("AddRollingText", [](GUIManager& m, std::string text) { m.AddRollingText(std::move(text)); })
      .method("AddRecord", &GUIManager::AddRecord)
      .method("DeleteRecord", &GUIManager::DeleteRecord)
      .method("DeleteSingleRecord", &GUIManager::DeleteSingleRecord)
      .method("OpenRecord", &GUIManager::OpenRecord)
      .method("RecordClear", &GUIManager::RecordClear)
      .method("WaitBox", &GUIManager::WaitBox)
      .method("MessageBox", [](GUIManager& m, int style, std::string content, std::string title) {
        m.MessageBox(style, content, title);
      })
      .method("MessageBox", [](GUIManager& m, int style, std::string content, script::Function fn) {
        m.MessageBox(style, content, fn);
      })
      .method("MessageBox",
              [](GUIManager& m, int style, std::string content, std::string title, script::Function fn) {
                m.MessageBox(style, content, title, fn);
              });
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
  lua.RegisterGlobal("OpenWindow", [](std::string name) { Manager().OpenWindow(name, true, false); });
  lua.GetState().SetGlobalFunction("CloseWindow", &CloseWindowGlobal);
  lua.RegisterGlobal("IsWindowOpen", [](std::string name) {
    GUIManager* m = GUIManager::Instance();
    return m && m->IsWindowOpen(name);
  });
  lua.RegisterGlobal("GetUIManagerChild", [](std::string path) {
    return engine::Handle<engine::GameObject>(Manager().GetUIManagerChild(path));
  });
  lua.RegisterGlobal("CloseAllUI", [] { Manager().CloseAllUI(); });
  lua.RegisterGlobal("GetGUIPrefab", [](std::string name) { return TemplateHandle(kUiPrefab, name); });
  lua.RegisterGlobal("ReleaseGUIPrefab",
                     [](std::string name) { UiServices::Instance().prefabRelease(kUiPrefab, name); });
  lua.RegisterGlobal("GetUIEffectPrefab",
                     [](std::string name) { return TemplateHandle(kUiEffectPrefab, name); });
  lua.RegisterGlobal("ReleaseUIEffectPrefab", [](std::string name) {
    UiServices::Instance().prefabRelease(kUiEffectPrefab, name);
  });
  lua.RegisterGlobal("GetGuidPre",
                     [](std::string name) { UiServices::Instance().StartShared(LoadTemplate(name)); });
  lua.RegisterGlobal("OpenRecord", [](std::string name) { Manager().OpenRecord(name); });
  lua.RegisterGlobal("DeleteRecord", [](std::string name) { Manager().DeleteRecord(name); });
  lua.RegisterGlobal("RecordClear", [] { Manager().RecordClear(); });
  lua.GetState().DoString(
      "MsgBoxStyle = {EMPTY = 0, OK = 1, CANCEL = 2, SELECT = 3, CLOSE = 4, INFO = 5, CHECK = 7}",
      "=MsgBoxStyle");
}

}  // namespace

void AddWindowScripting() {
  static const bool added = [] {
    LuaPlusManager::AddExtension([](LuaPlusManager& lua) {
      static const bool classes = (RegisterClasses(), true);
      (void)classes;
      RegisterGlobals(lua);
    });
    return true;
  }();
  (void)added;
}

}  // namespace ui
