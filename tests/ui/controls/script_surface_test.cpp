// Every member the script classes promise, looked up in the Lua state the client builds (the
// window layer and the control family installed, then the state made): a member left out of a
// binding is named here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "resources/change_texture.h"
#include "script/object.h"
#include "toolkit/widgets.h"
#include "ui/lua/lua_serial.h"

namespace ui::testing {
namespace {

// Field: read and written. Property: read. Method: called on an object. Static: on the class.
enum class Kind { Field, Property, Method, Static };

struct Row {
  const char* cls;
  const char* member;
  Kind kind;
};

constexpr Kind F = Kind::Field, P = Kind::Property, M = Kind::Method, S = Kind::Static;

const Row kSurface[] = {
    // Controls.
    {"GUIControl", "type", F}, {"GUIControl", "messageTarget", F}, {"GUIControl", "messageHandler", F},
    {"GUIControl", "script", F}, {"GUIControl", "OnLoad", M}, {"GUIControl", "OnSave", M},
    {"GUIControl", "OnInit", M}, {"GUIControl", "OnClear", M}, {"GUIControl", "SetSize", M},
    {"GUIControl", "GetSize", M}, {"GUIControl", "GetName", M}, {"GUIControl", "SetName", M},
    {"GUIControl", "ReloadClick", M}, {"GUIControl", "OnClick", M},
    // Windows.
    {"GUIWindow", "formObj", F}, {"GUIWindow", "bgObj", F}, {"GUIWindow", "formCtrl", F},
    {"GUIWindow", "isCached", F}, {"GUIWindow", "isOpen", F}, {"GUIWindow", "name", P},
    {"GUIWindow", "GetOpenState", P}, {"GUIWindow", "Loading", M}, {"GUIWindow", "Init", M},
    {"GUIWindow", "Open", M}, {"GUIWindow", "SetOpen", M}, {"GUIWindow", "SetWindowDepth", M},
    {"GUIWindow", "SetRecord", M}, {"GUIWindow", "Close", M}, {"GUIWindow", "Unload", M},
    {"GUIWindow", "Show", M}, {"GUIWindow", "Hide", M}, {"GUIWindow", "IsShow", M},
    {"GUIWindow", "IsHide", M}, {"GUIWindow", "IsClosed", M}, {"GUIWindow", "IsLoading", M},
    {"GUIWindow", "SetluaCallback", M}, {"GUIWindow", "UseCallBack", M}, {"GUIWindow", "GetLua", M},
    {"GUIWindow", "GetLuaObject", M},
    // Texture swap.
    {"ChangeTexture", "texture", F}, {"ChangeTexture", "changeImageName", F},
    {"ChangeTexture", "IsSetGray", F}, {"ChangeTexture", "CheckLoadTex", M},
    {"ChangeTexture", "ReChange", M}, {"ChangeTexture", "ChangeTextureValue", M},
    {"ChangeTexture", "ChangeTextures", M}, {"ChangeTexture", "ChangeMatValue", M},
    {"ChangeTexture", "ChangeMat", M}, {"ChangeTexture", "SetMatNil", M},
    // Window manager.
    {"GUIManager", "Instance", S}, {"GUIManager", "uiData", F}, {"GUIManager", "floatingManager", F},
    {"GUIManager", "rollingInfo", F}, {"GUIManager", "topAnchor", F}, {"GUIManager", "bottomAnchor", F},
    {"GUIManager", "catchUIList", F}, {"GUIManager", "noRecordUIList", F}, {"GUIManager", "catchPre", F},
    {"GUIManager", "nowOpenUI", F}, {"GUIManager", "GUICamera", P}, {"GUIManager", "GUIScale", P},
    {"GUIManager", "GUIWidth", P}, {"GUIManager", "GUIHeight", P}, {"GUIManager", "TopWindow", P},
    {"GUIManager", "DepthWins", P}, {"GUIManager", "BgUIList", P}, {"GUIManager", "OpenQueue", P},
    {"GUIManager", "BgObj", P}, {"GUIManager", "OpenWindow", M}, {"GUIManager", "CloseWindow", M},
    {"GUIManager", "StartCloseWindow", M}, {"GUIManager", "FindWindow", M},
    {"GUIManager", "IsWindowOpen", M}, {"GUIManager", "IsWindowOpening", M},
    {"GUIManager", "CloseAllUI", M}, {"GUIManager", "SetAllUIState", M}, {"GUIManager", "InitUI", M},
    {"GUIManager", "SetTopWindow", M}, {"GUIManager", "GetCurrentForm", M},
    {"GUIManager", "GetUIManagerChild", M}, {"GUIManager", "GetFromPool", M},
    {"GUIManager", "PutToPool", M},
    // Back stack, notes and the item pool.
    {"GUIManager", "AddRecord", M}, {"GUIManager", "DeleteRecord", M},
    {"GUIManager", "DeleteSingleRecord", M}, {"GUIManager", "RecordClear", M},
    {"GUIManager", "OpenRecord", M}, {"GUIManager", "ShowNote", M}, {"GUIManager", "ShowAward", M},
    {"GUIManager", "ShowCost", M}, {"GUIManager", "ShowAwardUseIntIntEntry", M},
    {"GUIManager", "AddRollingText", M}, {"GUIManager", "MessageBox", M}, {"GUIManager", "WaitBox", M},
    {"GUIManager", "GetGridObj", M}, {"GUIManager", "AddGridObj", M},
    // Buttons, check boxes and radios.
    {"GUIButton", "sprite", F}, {"GUIButton", "label", F}, {"GUIButton", "boxCollider", F},
    {"GUIButton", "labBContent", F}, {"GUIButton", "labColor", F}, {"GUIButton", "unEnableColor", F},
    {"GUIButton", "unEnableLabColor", F}, {"GUIButton", "clickEnabled", F}, {"GUIButton", "playsound", F},
    {"GUIButton", "ClickEnabled", F}, {"GUIButton", "OnLoad", M}, {"GUIButton", "OnSave", M},
    {"GUIButton", "OnAwake", M}, {"GUIButton", "AutoAdjust", M}, {"GUIButton", "OnClear", M},
    {"GUI_IconBtn", "buttnScale", F}, {"GUI_IconBtn", "dragscrollview", F},
    {"GUI_IconBtn", "dragEnabled", F}, {"GUI_IconBtn", "BoxCollider", F}, {"GUI_IconBtn", "ClickEnabled", F},
    {"GUIPress", "message", F}, {"GUIPress", "BoxCollider", F},
    {"GUICheckBox", "bgSprite", F}, {"GUICheckBox", "checkSprite", F}, {"GUICheckBox", "label", F},
    {"GUICheckBox", "boxCollider", F}, {"GUICheckBox", "labBContent", F}, {"GUICheckBox", "CurrState", F},
    {"GUICheckBox", "ClickEnabled", P}, {"GUICheckBox", "SetState", M}, {"GUICheckBox", "Clear", M},
    {"GUICheckBox", "OnInit", M},
    {"GUIRadioGroup", "radioGroup", F}, {"GUIRadioGroup", "grid", F}, {"GUIRadioGroup", "RadioIndex", F},
    {"GUIRadioGroup", "SetRadioIndex", M},
    {"RadioButtonGroup", "radioButtonGroup", F}, {"RadioButtonGroup", "selectIndex", F},
    {"RadioButtonGroup", "isAuto", F}, {"RadioButtonGroup", "radioButtonList", F},
    {"RadioButtonGroup", "GetRadioButtonByIndex", M}, {"RadioButtonGroup", "ClearRadioButtonList", M},
    {"RadioButtonGroup", "Add", M}, {"RadioButtonGroup", "AddUseObj", M},
    {"RadioButtonGroup", "SelectRadioByList", M}, {"RadioButtonGroup", "SelectIndex", M},
    {"RadioButtonGroup", "ClearSelect", M},
    // Lists.
    {"GUIGrid", "uiGrid", F}, {"GUIGrid", "onLoadPrefab", F}, {"GUIGrid", "AsyncInitPrefab", M},
    {"GUIGrid", "GUIAddChild", M}, {"GUIGrid", "AsyncInitPrefabEx", M}, {"GUIGrid", "GUIAddChildEx", M},
    {"GUIGrid", "OnLoad", M}, {"GUIGrid", "OnSave", M}, {"GUIGrid", "OnClear", M},
    {"GUIGrid", "ClearActivedChild", M}, {"GUIGrid", "RemoveChild", M},
    {"GUITable", "uiTable", F}, {"GUITable", "onLoadPrefab", F}, {"GUITable", "AsyncInitPrefab", M},
    {"GUITable", "GUIAddChild", M}, {"GUITable", "AsyncInitPrefabEx", M}, {"GUITable", "GUIAddChildEx", M},
    {"GUITable", "TabelRemoveChild", M}, {"GUITable", "OnLoad", M}, {"GUITable", "OnSave", M},
    {"GUITable", "OnClear", M}, {"GUITable", "ClearActivedChild", M},
    // Tabs.
    {"GUITab", "OnInit", M}, {"GUITab", "OnLoad", M}, {"GUITab", "OnSave", M}, {"GUITab", "CurrState", F},
    {"GUITab", "selectSp", F}, {"GUITab", "defaultSp", F}, {"GUITab", "iconSp", F}, {"GUITab", "iconBgSp", F},
    {"GUITab", "redpoint", F}, {"GUITab", "desLabel", F}, {"GUITab", "defaultLabel", F},
    {"GUITab", "boxCollider", F}, {"GUITab", "pointAtlasName", F}, {"GUITab", "spriteName", F},
    {"GUITab", "labBContent", F}, {"GUITab", "playsound", F},
    {"GUITabGroup", "SetTabIndex", M}, {"GUITabGroup", "OnInit", M}, {"GUITabGroup", "OnLoad", M},
    {"GUITabGroup", "OnSave", M}, {"GUITabGroup", "TabIndex", F}, {"GUITabGroup", "tabGroup", F},
    {"GUITabGroup", "grid", F},
    // Texts.
    {"GUILabel", "label", F}, {"GUILabel", "labBContent", F}, {"GUILabel", "OnLoad", M}, {"GUILabel", "OnSave", M},
    {"GUIInput", "sprite", F}, {"GUIInput", "label", F}, {"GUIInput", "input", F}, {"GUIInput", "boxCollider", F},
    {"GUIInput", "OnInit", M}, {"GUIInput", "OnClear", M},
    {"GUIUrlLabel", "label", F}, {"GUIUrlLabel", "labBContent", F}, {"GUIUrlLabel", "collider", F},
    {"GUIUrlLabel", "OnClick", M}, {"GUIUrlLabel", "setText", M}, {"GUIUrlLabel", "ChangeColliderSize", M},
    {"GUITittle", "label", F}, {"GUITittle", "labBContent", F}, {"GUITittle", "sprite", F},
    {"GUITittle", "OnClear", M},
    // Images, panels and layout controls.
    {"GUIImage", "texture", F}, {"GUIImage", "imageFile", F}, {"GUIImage", "packed", F},
    {"GUIImage", "changeImageName", F}, {"GUIImage", "ChangeTextureValue", M}, {"GUIImage", "ChangeTextures", M},
    {"GUIImage", "ChangeMatValue", M}, {"GUIImage", "ChangeMat", M}, {"GUIImage", "ReChange", M},
    {"GUIImage", "OnClear", M}, {"GUISprite", "sprite", F}, {"GUIPanel", "panel", F},
    {"GUIPlan", "bgSprite", F}, {"GUIPlan", "filledSprite", F}, {"GUIPlan", "planLabel", F},
    {"GUIPlan", "ChangePlan", M}, {"GUIAnchor", "anchor", F}, {"GUISound", "audio", F},
    {"GUISound", "PlaySound", M}, {"GUISound", "PlayMusicClip", M},
    // Game manager services and the hub.
    {"GameManager", "Instance", S}, {"GameManager", "SetGamePause", M}, {"GameManager", "SetGameSpeed", M},
    {"GameManager", "GetCurShowState", M}, {"GameManager", "AddRadioButtonGroupList", M},
    {"GameManager", "FindHeroID", M}, {"GameManager", "startEnum", M}, {"GameManager", "CheckTaskPos", M},
    {"GameManager", "getKey", M}, {"GameManager", "ChangePlayerName", M},
    {"GameManager", "SetGameRoundAndTurn", M}, {"GameManager", "SetTeamRange", M},
    {"GameManager", "GetPlayVimVitCost", M}, {"GameManager", "ChangGameSwich", M},
    {"CommonFunManager", "Instance", S}, {"CommonFunManager", "ShowAward", M},
    {"CommonFunManager", "DropConnect", M}, {"CommonFunManager", "GetConfigLoadingTipsByID", M},
    // Player state checks.
    {"GameData", "SetArea", M}, {"GameData", "CheckOpenSpeedThree", M}, {"GameData", "CheckDunOver", M},
    {"GameData", "CheckTask", M}, {"GameData", "ChangePos", M}, {"GameData", "GetCurrentGuideID", M},
    {"GameData", "GetCurrenGuideInfoID", M}, {"GameData", "checkGuidIsRun", M}, {"GameData", "CheckPVEGuide", M},
    {"GameData", "CheckDungeonUIGuide", M},
};

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Field: return "field";
    case Kind::Property: return "property";
    case Kind::Method: return "method";
    case Kind::Static: return "static";
  }
  return "?";
}

const script::ClassInfo* Named(const std::string& name) {
  for (const script::ClassInfo* c : script::NamedClasses())
    if (c->name == name) return c;
  return nullptr;
}

// What an object of the class shows a script under `member`, read from the class's metatable in
// this state: "method", "field" (read and written), "property" (read only) or "" (nothing).
std::string InstanceKind(lua_State* L, const script::ClassInfo* cls, const char* member) {
  script::PushMetatable(L, cls);                   // mt
  lua_getfield(L, -1, "__index");                  // mt, __index
  lua_getupvalue(L, -1, 1);                        // mt, __index, members
  lua_getfield(L, -1, member);                     // mt, __index, members, entry
  std::string kind;
  if (lua_type(L, -1) == LUA_TFUNCTION) {
    kind = "method";
  } else if (lua_type(L, -1) == LUA_TLIGHTUSERDATA) {
    const auto* m = static_cast<const script::Member*>(lua_touserdata(L, -1));
    kind = m->isStatic ? "" : m->set ? "field" : "property";
  }
  lua_pop(L, 4);
  return kind;
}

// A member of the class's global table: a static function or a static field or property.
bool HasStatic(lua_State* L, const char* cls, const char* member) {
  if (lua_getglobal(L, cls) != LUA_TTABLE) {      // global
    lua_pop(L, 1);
    return false;
  }
  lua_getfield(L, -1, member);                     // global, value (read through __index)
  bool found = !lua_isnil(L, -1);
  if (!found && lua_getmetatable(L, -2)) {         // global, nil, mt
    lua_getfield(L, -1, "__index");                // global, nil, mt, __index
    lua_getupvalue(L, -1, 1);                      // global, nil, mt, __index, statics
    lua_getfield(L, -1, member);                   // ..., entry
    found = !lua_isnil(L, -1);
    lua_pop(L, 4);                                 // global, nil
  }
  lua_pop(L, 2);
  return found;
}

// The rows a state does not show as promised, one line each.
template <class Rows>
std::vector<std::string> Missing(lua_State* L, const Rows& rows) {
  std::vector<std::string> out;
  for (const Row& r : rows) {
    std::string where = std::string(r.cls) + "." + r.member + " (" + KindName(r.kind) + ")";
    const script::ClassInfo* cls = Named(r.cls);
    bool global = lua_getglobal(L, r.cls) == LUA_TTABLE;
    lua_pop(L, 1);
    if (!cls || !global) {
      out.push_back(where + ": no class");
      continue;
    }
    if (r.kind == Kind::Static) {
      if (!HasStatic(L, r.cls, r.member)) out.push_back(where + ": missing");
      continue;
    }
    std::string got = InstanceKind(L, cls, r.member);
    bool ok = r.kind == Kind::Method     ? got == "method"
              : r.kind == Kind::Field    ? got == "field"
                                         : got == "field" || got == "property";
    if (!ok) out.push_back(where + (got.empty() ? ": missing" : ": is a " + got));
  }
  return out;
}

class ScriptSurfaceTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    // Made again once everything is installed, as the client makes its state after the window
    // layer and the controls.
    LuaPlusManager::ResetForTests();
    lua();
  }
};

TEST_F(ScriptSurfaceTest, EveryPromisedMemberIsReachable) {
  EXPECT_THAT(Missing(LuaPlusManager::Instance().GetState().L(), kSurface), ::testing::IsEmpty());
}

TEST_F(ScriptSurfaceTest, AMemberLeftOutIsNamedWithItsKind) {
  const Row rows[] = {{"GUIManager", "GUIScale", P},    {"GUIManager", "GUIScale", F},
                      {"GUIManager", "NotThere", M},    {"GUIManager", "OpenWindow", F},
                      {"GUIManager", "NoStatic", S},    {"NoSuchClass", "x", M}};
  EXPECT_THAT(Missing(LuaPlusManager::Instance().GetState().L(), rows),
              ::testing::ElementsAre("GUIManager.GUIScale (field): is a property",
                                     "GUIManager.NotThere (method): missing",
                                     "GUIManager.OpenWindow (field): is a method",
                                     "GUIManager.NoStatic (static): missing",
                                     "NoSuchClass.x (method): no class"));
}

TEST_F(ScriptSurfaceTest, TextureSwapAndSpriteAnimationArriveAsBoundValues) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject* icon = root->CreateChild("Icon");
  icon->AddComponent<resources::ChangeTexture>()->changeImageName = "hero_01";
  icon->AddComponent<toolkit::SpriteAnimation>()->framesPerSecond = 12;
  script::Table object = lua().CreateTable();
  for (auto [name, kind] : {std::pair{"swap", LuaValType::CHANGETEXTURE}, {"anim", LuaValType::UISPRITEANIMATION}}) {
    LuaSerial v;
    v.name = name;
    v.type = static_cast<int32_t>(kind);
    v.strVal = "Icon";
    v.Init(*root);
    v.SetTo(object);
  }
  lua().GetState().SetGlobal("obj", object);
  EXPECT_EQ(Eval("obj.swap.changeImageName .. ' ' .. obj.anim.framesPerSecond"), "hero_01 12");
}

}  // namespace
}  // namespace ui::testing
