// Every member the script classes promise, looked up in the Lua state the client builds (the
// window layer and the control family installed, then the state made): a member left out of a
// binding is named here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "resources/change_texture.h"
#include "resources/script_bindings.h"
#include "script/object.h"
#include "toolkit/widgets.h"
#include "ui/lua/lua_serial.h"

namespace ui::testing {
namespace {

// Field: read and written. Property: read. Method: called on an object. Static: on the class.
enum class Kind { Field, Property, Method, Static };

// One promise of the table below: the class, the member, and the way a script must be able to use
// it. The rows are plain aggregates of string literals, so nothing is owned or freed and a row can
// be written as a braced triple, such as {"GUIManager", "GUIScale", P}. Missing() turns each row
// into at most one line of its report.
struct Row {
  // Serves for two lookups that must both succeed: the name of the script::ClassInfo on the C++
  // side and the global table of the same name in the Lua state. The match is exact, including
  // case and underscores, as in "GUI_IconBtn".
  const char* cls;
  // The key as a script writes it. Lua keys are case sensitive, so "clickEnabled" and
  // "ClickEnabled" of GUIButton are two members and need a row each.
  const char* member;
  // The least a script must be able to do with the member. Property asks only for reading, so a
  // member that can also be written still meets it, while Field is refused when there is no
  // setter.
  Kind kind;
};

// One-letter forms of the kinds, so that several rows of the table fit on one line. The test with
// deliberately wrong rows uses them too.
constexpr Kind F = Kind::Field, P = Kind::Property, M = Kind::Method, S = Kind::Static;

// The promised surface, checked in one direction only: a row whose member is not bound is
// reported, but a bound member without a row goes unnoticed, so a new binding needs its row added
// here. The kind follows how scripts use the member, not how its name sounds:
// GUIWindow.GetOpenState and CommonFunManager.GetZoomValue are P, read without a call. Reports
// come out in row order, and a member listed under two headings is simply checked twice, giving
// two equal lines if it is absent.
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
    // The controls' when-created steps, which scripts may run again.
    {"GUIButton", "Awake", M}, {"GUI_IconBtn", "Awake", M}, {"GUIPress", "Awake", M}, {"GUIGrid", "Awake", M},
    {"GUITable", "Awake", M}, {"GUIScrollView", "Awake", M}, {"GUILabel", "Awake", M}, {"GUIUrlLabel", "Awake", M},
    {"GUIInput", "Awake", M}, {"GUITittle", "Awake", M}, {"GUIImage", "Awake", M}, {"GUISprite", "Awake", M},
    {"GUIPanel", "Awake", M}, {"GUIPlan", "Awake", M}, {"GUIAnchor", "Awake", M},
    // Scroll and drag controls, the spin, the touch buttons and the message box.
    {"GUIScrollView", "scrollView", F}, {"GUIScrollView", "uiPanel", F}, {"GUIScrollView", "SetScrollViewPivot", M},
    {"GUIScrollView", "SetScrollViewSize", M}, {"GUIScrollView", "OnLoad", M}, {"GUIScrollView", "OnSave", M},
    {"GUIScrollView", "OnClear", M}, {"GUIDragDropItem", "uiDragDropInfo", F}, {"GUIDragDropItem", "boxCollider", F},
    {"GUIDragDropItem", "uiwidget", F}, {"GUIDragDropItem", "dropHandler", F},
    {"GUIDragDropItem", "OnDragDropReleaseToLua", M}, {"GUIDragDropItem", "StartDrag", M},
    {"GUIDragDropItem", "DragDropEnd", M}, {"GUIDragDropItem", "OnInit", M}, {"GUIDragDropItem", "OnClear", M},
    {"GUISpin", "OnPressOver", M}, {"GUISpin", "OnPress", M}, {"GUISpin", "OnLoad", M}, {"GUISpin", "OnSave", M},
    {"GUISpin", "OnClear", M}, {"GUISpin", "bgSprite", F}, {"GUISpin", "addOneSp", F}, {"GUISpin", "addTenSp", F},
    {"GUISpin", "subOneSp", F}, {"GUISpin", "subTenSp", F}, {"GUISpin", "numLabel", F}, {"GUISpin", "addOneLb", F},
    {"GUISpin", "addTenLb", F}, {"GUISpin", "subOneLb", F}, {"GUISpin", "subTenLb", F}, {"GUISpin", "count", F},
    {"MobUIClickButton", "SetBttonColor", M}, {"MobUIClickButton", "ReloadClick", M},
    {"MobUIClickButton", "SetBoxSize", M}, {"MobUIClickButton", "sprites", F}, {"MobUIClickButton", "labels", F},
    {"MobUIClickButton", "sendMessageObj", F}, {"MobUIClickButton", "messageHandler", F},
    {"MobUIClickButton", "clickEnabled", F}, {"MobUIClickButton", "unEnableColor", F},
    {"MobUIClickButton", "SendMessageObj", F},
    {"MobUIClickButton", "maxtime", F}, {"MobUIClickButton", "boxCollider", F},
    {"MobUIClickButton", "ClickEnabled", F}, {"MobUIClickButton", "BoxColloderenabled", F},
    {"MessageBoxUI", "Instance", S}, {"MessageBoxUI", "SetInit", M}, {"MessageBoxUI", "Show", M},
    {"MessageBoxUI", "luafunc", F},
    // 3D models in windows.
    {"GUIModel", "AddShowModelUserName", M}, {"GUIModel", "AddShowModelUseResourceID", M},
    {"GUIModel", "AddShowModel", M}, {"GUIModel", "OnDrag", M}, {"GUIModel", "OnClick", M},
    {"GUIModel", "onLoadPrefab", F}, {"GUIModel", "isRotate", F}, {"GUIModel", "modelScale", F},
    {"GuildManager", "Instance", S}, {"GuildManager", "ShowModel", M}, {"GuildManager", "AddShowModel", M},
    {"GuildManager", "AddModel", M},
    // Script objects and their function handles (the bridge's manager itself stays hidden).
    {"LuaPlusBehaviour", "OnAwake", M}, {"LuaPlusBehaviour", "LuaObject", M}, {"LuaPlusBehaviour", "GetFunction", M},
    // Game manager: flow, settings, channel SDK and the asset services.
    {"GameManager", "AddArmyGroupTowerScene", M}, {"GameManager", "AddModel", M},
    {"GameManager", "AddRadioButtonGroupList", M}, {"GameManager", "AtlasFunc", M},
    {"GameManager", "ChangGameSwich", M}, {"GameManager", "ChangeFollowHero", M},
    {"GameManager", "ChangeMine", M}, {"GameManager", "ChangePlayerName", M},
    {"GameManager", "ChangeRide", M}, {"GameManager", "ChangeState", M},
    {"GameManager", "ChangeStateUseIndex", M}, {"GameManager", "CheckTaskPos", M},
    {"GameManager", "DisconnectServer", M}, {"GameManager", "FindHeroID", M}, {"GameManager", "GCCollect", M},
    {"GameManager", "GetCurShowState", M}, {"GameManager", "GetEmojiAtlas", M},
    {"GameManager", "GetModelPrefab", M}, {"GameManager", "GetModelResource", M},
    {"GameManager", "GetMonsterPrefab", M}, {"GameManager", "GetPetModelResource", M},
    {"GameManager", "GetPetPrefab", M}, {"GameManager", "GetSDKJsonString", M},
    {"GameManager", "GetSDKPayJsonString", M}, {"GameManager", "GetSDKWebPayJsonString", M},
    {"GameManager", "GetbubbleAtlas", M}, {"GameManager", "HideCityObjHandler", M},
    {"GameManager", "HideHandler", M}, {"GameManager", "InitOK", M}, {"GameManager", "LoadPrefab", M},
    {"GameManager", "LoginOver", M}, {"GameManager", "PlayerLevelUp", M},
    {"GameManager", "SendBuyProduct", M}, {"GameManager", "SendEnterGame", M},
    {"GameManager", "SendSDKEvent", M}, {"GameManager", "SendVipOrder", M},
    {"GameManager", "SendWebBuyProduct", M}, {"GameManager", "SetChange", M},
    {"GameManager", "SetChangeStateNext", M}, {"GameManager", "SetChangeStateNextByEnum", M},
    {"GameManager", "SetChangeStateNextByIndex", M}, {"GameManager", "SetGamePause", M},
    {"GameManager", "SetGameSpeed", M}, {"GameManager", "SetLoadingStateNext", M},
    {"GameManager", "StartAwake", M}, {"GameManager", "StartSdkLogin", M},
    {"GameManager", "SwitchAccount", M}, {"GameManager", "addArmyGroupTowerScene", M},
    {"GameManager", "backToLogin", M}, {"GameManager", "getKey", M}, {"GameManager", "startEnum", M},
    {"GameManager", "worldpostoviwepos", M},
    // The common services hub.
    {"CommonFunManager", "AddTalkTaskID", M}, {"CommonFunManager", "AsyncInitPrefabEx", M},
    {"CommonFunManager", "AudioMusicSoud", M}, {"CommonFunManager", "ChangeAniState", M},
    {"CommonFunManager", "ChangeFightState", M}, {"CommonFunManager", "ChangeGameSpeed", M},
    {"CommonFunManager", "ChangeLayerIncludeChildren", M}, {"CommonFunManager", "ChangeSprite", M},
    {"CommonFunManager", "ChangeTittleInfo", M}, {"CommonFunManager", "ChangeUISprite", M},
    {"CommonFunManager", "CheckActivityOpen", M}, {"CommonFunManager", "CheckActivityisOpen", M},
    {"CommonFunManager", "CheckGameState", M}, {"CommonFunManager", "CheckGuidStart", M},
    {"CommonFunManager", "CheckGuildPost", M}, {"CommonFunManager", "CheckHeroMonster", M},
    {"CommonFunManager", "CheckInviteinfo", M}, {"CommonFunManager", "CheckIsPlayer", M},
    {"CommonFunManager", "CheckLuaPlus", M}, {"CommonFunManager", "CheckOpenGuidePanel", M},
    {"CommonFunManager", "CheckOpenGuidePanelNew", M}, {"CommonFunManager", "CheckPlayOpen", M},
    {"CommonFunManager", "CheckPlayOpenThisDay", M}, {"CommonFunManager", "CheckPlayUnlock", M},
    {"CommonFunManager", "CheckShopOpen", M}, {"CommonFunManager", "CheckTaskComplete", M},
    {"CommonFunManager", "CheckTimeisMin", M}, {"CommonFunManager", "CheckVitEnough", M},
    {"CommonFunManager", "Checkplayisapply", M}, {"CommonFunManager", "CloseCG", M},
    {"CommonFunManager", "CloseNote", M}, {"CommonFunManager", "CopyStr", M},
    {"CommonFunManager", "CountTimeTiming", M}, {"CommonFunManager", "CreatePrefab", M},
    {"CommonFunManager", "CreatePrefabEx", M}, {"CommonFunManager", "DelChildren", M},
    {"CommonFunManager", "DelObject", M}, {"CommonFunManager", "DropConnect", M},
    {"CommonFunManager", "GetAutoFightState", M}, {"CommonFunManager", "GetCloseTime", M},
    {"CommonFunManager", "GetConfigLoadingTipsByID", M}, {"CommonFunManager", "GetFriendRelationInfo", M},
    {"CommonFunManager", "GetHuifuTime", M}, {"CommonFunManager", "GetIDType", M},
    {"CommonFunManager", "GetIntValue", M}, {"CommonFunManager", "GetLimitFashionTime", M},
    {"CommonFunManager", "GetMinutesnum", M}, {"CommonFunManager", "GetPlayApplyOverTime", M},
    {"CommonFunManager", "GetPlayEndTime", M}, {"CommonFunManager", "GetPlayOverTime", M},
    {"CommonFunManager", "GetResidueTime", M}, {"CommonFunManager", "GetResolutionRatio", M},
    {"CommonFunManager", "GetScreenSize", M}, {"CommonFunManager", "GetScreenSizeLua", M},
    {"CommonFunManager", "GetSelfNowTime", M}, {"CommonFunManager", "GetStartResidueTime", M},
    {"CommonFunManager", "GetStorymodelLayer", M}, {"CommonFunManager", "GetSynNowTime", M},
    {"CommonFunManager", "GetTenThousandNum", M}, {"CommonFunManager", "GetTime", M},
    {"CommonFunManager", "GetTimeFromType", M}, {"CommonFunManager", "GetTimeRate", M},
    {"CommonFunManager", "GetTimedouble", M}, {"CommonFunManager", "GetTimer", M},
    {"CommonFunManager", "GetTimerBad", M}, {"CommonFunManager", "GetZeroTime", M},
    {"CommonFunManager", "GetZoomValue", P}, {"CommonFunManager", "HasBloom", M},
    {"CommonFunManager", "HasOutline", M}, {"CommonFunManager", "HasShadow", M},
    {"CommonFunManager", "InitNormalPrefab", M}, {"CommonFunManager", "InitNormalPrefabHaveParent", M},
    {"CommonFunManager", "IsHomeState", M}, {"CommonFunManager", "IsIconToChange", M},
    {"CommonFunManager", "IsMusicOpen", M}, {"CommonFunManager", "IsPlayerModelToChange", M},
    {"CommonFunManager", "IsSoundOpen", M}, {"CommonFunManager", "JumpGuild", M},
    {"CommonFunManager", "LoadData", M}, {"CommonFunManager", "LoadGlobalData", M},
    {"CommonFunManager", "LoadGuidPre", M}, {"CommonFunManager", "LoadPre", M},
    {"CommonFunManager", "NextGuid", M}, {"CommonFunManager", "NowWeek", M},
    {"CommonFunManager", "OpenNote", M}, {"CommonFunManager", "OpenSpecialUI", M},
    {"CommonFunManager", "OpenStory", M}, {"CommonFunManager", "OpenUIbyID", M},
    {"CommonFunManager", "OpenWindowToJump", M}, {"CommonFunManager", "PlayAnim", M},
    {"CommonFunManager", "PlayCGStory", M}, {"CommonFunManager", "PlayMusic", M},
    {"CommonFunManager", "PlayerDetailUICanJump", M}, {"CommonFunManager", "SaveBossTiaozhan", M},
    {"CommonFunManager", "SaveData", M}, {"CommonFunManager", "SaveGlobalData", M},
    {"CommonFunManager", "SavePetGuajiMultiple", M}, {"CommonFunManager", "SetAniAndSpeed", M},
    {"CommonFunManager", "SetAnimationSpeed", M}, {"CommonFunManager", "SetAutoFightState", M},
    {"CommonFunManager", "SetCameraPos", M}, {"CommonFunManager", "SetColor", M},
    {"CommonFunManager", "SetFightSpeed", M}, {"CommonFunManager", "SetGuidValue", M},
    {"CommonFunManager", "SetIntValue", M}, {"CommonFunManager", "SetLabelPivot", M},
    {"CommonFunManager", "SetLimitHero", M}, {"CommonFunManager", "SetMeshRender", M},
    {"CommonFunManager", "SetOpenGuidePanel", M}, {"CommonFunManager", "SetRewards", M},
    {"CommonFunManager", "SetScViewClipping", M}, {"CommonFunManager", "SetSettingState", M},
    {"CommonFunManager", "SetTeaminfoisstrenghero", M}, {"CommonFunManager", "SetTimeFirstFull", M},
    {"CommonFunManager", "ShowActiveLimitHero", M}, {"CommonFunManager", "ShowActiveTimeFirstFull", M},
    {"CommonFunManager", "ShowAward", M}, {"CommonFunManager", "ShowBoss", M},
    {"CommonFunManager", "ShowBossOver", M}, {"CommonFunManager", "SkillShowPlayAni", M},
    {"CommonFunManager", "StartCameraMove", M}, {"CommonFunManager", "StartCameraMoveOut", M},
    {"CommonFunManager", "TalkUICloseCheck", M}, {"CommonFunManager", "TimerDifference", M},
    {"CommonFunManager", "UseSkill", M}, {"CommonFunManager", "UseSkillOver", M},
    {"CommonFunManager", "UseVitItem", M}, {"CommonFunManager", "getbitnum", M},
    {"CommonFunManager", "pasteStr", M},
    // 3D models: the fields scripts read and write and the remaining operations.
    {"GUIModel", "playerId", F}, {"GUIModel", "heroid", F}, {"GUIModel", "modelScale", F},
    {"GUIModel", "boxCollider", F}, {"GUIModel", "LightType", F}, {"GUIModel", "selMoveSpeed", F},
    {"GUIModel", "modelRotation", F}, {"GUIModel", "modelPositionOffset", F}, {"GUIModel", "is3DMode", F},
    {"GUIModel", "isPlay", F}, {"GUIModel", "fxOrder", F}, {"GUIModel", "ani", F}, {"GUIModel", "commonani", F},
    {"GUIModel", "heroSound", S}, {"GUIModel", "IsRotate", F}, {"GUIModel", "AddGetCardUIModel", M},
    {"GUIModel", "AddHeroSound", M}, {"GUIModel", "GetGetCardFXPos", M}, {"GUIModel", "DestroyRoleObj", M},
    {"GUIModel", "OnAwake", M}, {"GUIModel", "OnClear", M}, {"GUIModel", "SetAin", M},
    {"GUIModel", "SetCommonani", M}, {"GUIModel", "DOAnimCross", M}, {"GUIModel", "SetMeshRenderer", M},
    {"GUIModel", "OnLoad", M}, {"GUIModel", "OnSave", M},
    // The layout steps and fields each control family offers besides the base's.
    {"GUI_IconBtn", "sprite", F}, {"GUI_IconBtn", "clickEnabled", F}, {"GUI_IconBtn", "unEnableColor", F},
    {"GUI_IconBtn", "unEnableLabColor", F}, {"GUI_IconBtn", "playsound", F}, {"GUI_IconBtn", "OnLoad", M},
    {"GUI_IconBtn", "OnSave", M}, {"GUI_IconBtn", "OnClear", M}, {"GUIPress", "OnLoad", M},
    {"GUIPress", "OnSave", M}, {"GUIPress", "ClickEnabled", F}, {"GUIPress", "sprite", F},
    {"GUIPress", "buttnScale", F}, {"GUIPress", "dragscrollview", F}, {"GUIPress", "dragEnabled", F},
    {"GUIPress", "clickEnabled", F}, {"GUIPress", "unEnableColor", F}, {"GUIPress", "unEnableLabColor", F},
    {"GUIPress", "playsound", F}, {"GUICheckBox", "OnLoad", M}, {"GUICheckBox", "OnSave", M},
    {"GUICheckBox", "OnClear", M}, {"GUIRadioGroup", "OnInit", M}, {"GUIRadioGroup", "OnLoad", M},
    {"GUIRadioGroup", "OnSave", M}, {"GUIInput", "OnLoad", M}, {"GUIInput", "OnSave", M},
    {"GUIUrlLabel", "OnLoad", M}, {"GUIUrlLabel", "OnSave", M}, {"GUITittle", "OnLoad", M},
    {"GUITittle", "OnSave", M}, {"GUIImage", "OnLoad", M}, {"GUIImage", "OnSave", M},
    {"GUISprite", "OnLoad", M}, {"GUISprite", "OnSave", M}, {"GUISprite", "OnClear", M},
    {"GUIPanel", "OnLoad", M}, {"GUIPanel", "OnSave", M}, {"GUIPanel", "OnClear", M}, {"GUIPlan", "OnInit", M},
    {"GUIPlan", "OnLoad", M}, {"GUIPlan", "OnSave", M}, {"GUIAnchor", "OnLoad", M}, {"GUIAnchor", "OnSave", M},
    {"GUIAnchor", "OnClear", M}, {"GUIClearChild", "OnLoad", M}, {"GUIClearChild", "OnSave", M},
    {"GUIClearChild", "OnClear", M}, {"GUISound", "OnInit", M}, {"GUISound", "OnLoad", M},
    {"GUISound", "OnSave", M}, {"GUIDragDropItem", "OnLoad", M}, {"GUIDragDropItem", "OnSave", M},
    // The list widgets' items, reached through uiGrid and uiTable.
    {"UIGrid", "mChildren", P}, {"UIGrid", "AddChildFromTemplatePool", M}, {"UIGrid", "ClearActivedChild", M},
    {"UIGrid", "RemoveChild", M}, {"UITable", "mChildren", P}, {"UITable", "AddChildFromTemplatePool", M},
    {"UITable", "ClearActivedChild", M}, {"UITable", "ClearChild", M}, {"UITable", "RemoveChild", M},
    {"UITable", "GetChildnum", M},
    // Game manager: fields, the state properties and the channel values.
    {"GameManager", "Instance", S}, {"GameManager", "NewVersion", S}, {"GameManager", "ShowType", F},
    {"GameManager", "ShowFightData", F}, {"GameManager", "ShowLoadData", F},
    {"GameManager", "ShowErrorData", F}, {"GameManager", "SaveFightRecord", F}, {"GameManager", "Attacks", F},
    {"GameManager", "Defenders1", F}, {"GameManager", "Defenders2", F}, {"GameManager", "Defenders3", F},
    {"GameManager", "AFormation", F}, {"GameManager", "DFormation1", F},
    {"GameManager", "MainCityObj", F}, {"GameManager", "TitleColor", F}, {"GameManager", "MaskObj", F},
    {"GameManager", "LoadMapName", F}, {"GameManager", "LoadSceneName", F}, {"GameManager", "mainCamera", F},
    {"GameManager", "guiCamera", F}, {"GameManager", "skillCameraObj", F},
    {"GameManager", "isUseAssetBundle", F}, {"GameManager", "platformType", F}, {"GameManager", "isMob", F},
    {"GameManager", "ntModule", F}, {"GameManager", "Version", F},
    {"GameManager", "checkNextRecordAttackCallBack", F}, {"GameManager", "quitFight", F},
    {"GameManager", "defaultHeroID", F}, {"GameManager", "defaultHeroAtmID", F},
    {"GameManager", "defaultHeroResourceName", F}, {"GameManager", "HeroMoveSpeed", F},
    {"GameManager", "nowspecialUI", F}, {"GameManager", "AutoCreateHero", F}, {"GameManager", "guidePoint", F},
    {"GameManager", "FirstLoading", F}, {"GameManager", "GetManorhome", F}, {"GameManager", "isWebBuy", F},
    {"GameManager", "isChangeGame", F}, {"GameManager", "LoginUrl", F}, {"GameManager", "cdnLoginUrl", F},
    {"GameManager", "CastDynamicShadow", F}, {"GameManager", "LikePostBloom", F},
    {"GameManager", "CitySceneObj", F}, {"GameManager", "CurState", P}, {"GameManager", "States", P},
    {"GameManager", "Listener", P}, {"GameManager", "PlatFromName", P}, {"GameManager", "CheckPlatFromName", P},
    {"GameManager", "SdkOther", P},
    // The hub's fields and static tables, and its flag, schedule and settings services.
    {"CommonFunManager", "mSysTime", F}, {"CommonFunManager", "mTimeVal", F},
    {"CommonFunManager", "invitetime", F}, {"CommonFunManager", "invitemaxtime", F},
    {"CommonFunManager", "announceUrl", F}, {"CommonFunManager", "adeKey", F},
    {"CommonFunManager", "minVersion", F}, {"CommonFunManager", "XorKey", F},
    {"CommonFunManager", "gameSettingInfo", F}, {"CommonFunManager", "globalSetting", F},
    {"CommonFunManager", "fightTimeScale", F}, {"CommonFunManager", "OneDayTimer", F},
    {"CommonFunManager", "timeScale", F}, {"CommonFunManager", "GodFightOpentimes", F},
    {"CommonFunManager", "jewelTypeSprName", F}, {"CommonFunManager", "bundleStr", S},
    {"CommonFunManager", "modelRotation", S}, {"CommonFunManager", "modelPositionOffset", S},
    {"CommonFunManager", "AnimSpeed", S}, {"CommonFunManager", "ActName", S},
    {"CommonFunManager", "AtkAnimName", S}, {"CommonFunManager", "CampSpriteName", S},
    {"CommonFunManager", "ClassesSpriteName", S}, {"CommonFunManager", "CardBg1", S},
    {"CommonFunManager", "CardBg2", S}, {"CommonFunManager", "CardBg3", S},
    {"CommonFunManager", "ShowRoleLightPos", S}, {"CommonFunManager", "BinarySwitch", M},
    {"CommonFunManager", "BossTiaozhan", M}, {"CommonFunManager", "CheckTaskDun", M},
    {"CommonFunManager", "GetFightRoundcd", M}, {"CommonFunManager", "GetHuifuTimeHour", M},
    {"CommonFunManager", "GetPenglaiTimes", M}, {"CommonFunManager", "Getbitnum", M},
    {"CommonFunManager", "PetGuajiMultiple", M}, {"CommonFunManager", "RewardsCount", M},
    {"CommonFunManager", "SetBinarySwitch", M}, {"CommonFunManager", "GetIDTypeEx", S},
    // The data queries and red points of Database.
    {"Database", "ActivitylookRed", S}, {"Database", "CheckEquipBreak", S},
    {"Database", "CheckEquipaddlevel", S}, {"Database", "CheckGuildTowerCanOpen", S},
    {"Database", "CheckGuildfoodCanOpen", S}, {"Database", "CheckHeroInTeam", S},
    {"Database", "CheckHeroIsLead", S}, {"Database", "CheckOpenServerRed", S},
    {"Database", "CheckPetCanAwake", S}, {"Database", "CheckPetCanStarUp", S},
    {"Database", "CheckPetPackRed", S},
    {"Database", "CheckRuneIsAwake", S}, {"Database", "CheckRuneIsLevel", S},
    {"Database", "CheckShortcutEquip", S}, {"Database", "CheckTeamEquip", S},
    {"Database", "Checkhavehero", S}, {"Database", "CheckteamJewelsPosition", S},
    {"Database", "CoinCanBuy", S},
    {"Database", "DiamondCanBuy", S}, {"Database", "EquipLevel", S}, {"Database", "FaZhenRedPoint", S},
    {"Database", "FindspellsFaZhenid", S}, {"Database", "Gem", S}, {"Database", "GemAtt", S},
    {"Database", "GemId", S}, {"Database", "GemLevel", S}, {"Database", "GemMessage", S},
    {"Database", "Gems", S}, {"Database", "GetActivityDailyParam", S},
    {"Database", "GetAllActivityDailyParam", S}, {"Database", "GetAllEquipInfoTable", S},
    {"Database", "GetAllGemInfoTable", S}, {"Database", "GetAllHeroInfoTable", S},
    {"Database", "GetAllItemInfoTable", S}, {"Database", "GetAllJewelInfoTabel", S},
    {"Database", "GetAllRuneInfoTabel", S}, {"Database", "GetAllTeamEquip", S},
    {"Database", "GetAllTeamInfoEquip", S}, {"Database", "GetAllTeamJewel", S},
    {"Database", "GetAllTeamRune", S}, {"Database", "GetAllTeamRunes", S}, {"Database", "GetAllVIMTIME", S},
    {"Database", "GetAllVITTIME", S},
    {"Database", "GetArenaFightDefFormation", S}, {"Database", "GetArenaFightFirstHand", S},
    {"Database", "GetAwake", S}, {"Database", "GetBagAllJewel", S}, {"Database", "GetBagHeroInfo", S},
    {"Database", "GetBagHeroInfoByType", S}, {"Database", "GetBagHeroInfoQuilty", S},
    {"Database", "GetBuyGoodsMax", S}, {"Database", "GetCoinCost", S},
    {"Database", "GetConfigXianluScore", S}, {"Database", "GetDamRank", S},
    {"Database", "GetDefaultHeroResourceID", S}, {"Database", "GetEquipInfoTable", S},
    {"Database", "GetFazhenId", S}, {"Database", "GetGemInfoTabel", S}, {"Database", "GetGemUIallEquips", S},
    {"Database", "GetGeminfoattype", S}, {"Database", "GetGuildMissionEquip", S},
    {"Database", "GetHeroDecCount", S}, {"Database", "GetHeroDecompose", S},
    {"Database", "GetHeroFashionID", S}, {"Database", "GetHeroFataInfoatt", S},
    {"Database", "GetHeroFateInfo", S}, {"Database", "GetHeroInfo", S}, {"Database", "GetHeroInfoTable", S},
    {"Database", "GetHeroSkillList", S}, {"Database", "GetHeroSkillinfo", S},
    {"Database", "GetHeroSpecialSkillList", S}, {"Database", "GetHeroStar", S},
    {"Database", "GetHeroUPLevelNeedExp", S}, {"Database", "GetIncPrice", S},
    {"Database", "GetItemInfoByID", S}, {"Database", "GetItemInfoTable", S},
    {"Database", "GetJewelBagAllInfo", S}, {"Database", "GetJewelBagAllResolveInfo", S},
    {"Database", "GetJewelInfoTable", S}, {"Database", "GetJewelUpstarChoosetab", S},
    {"Database", "GetJewelUpstarGroup", S}, {"Database", "GetJewelUpstarinfo", S},
    {"Database", "GetJewelskilllevel", S},
     {"Database", "GetNowDecompose", S},
    {"Database", "GetPackAllItemInfoTable", S}, {"Database", "GetPlayerGuildOffice", S},
    {"Database", "GetPlayerJewelinfo", S}, {"Database", "GetPlayisOpen", S},
    {"Database", "GetQunXianfight", S}, {"Database", "GetRankRewardid", S},
    {"Database", "GetRebornHeroInfoTable", S}, {"Database", "GetRedbool", S}, {"Database", "GetRewards", S},
    {"Database", "GetRuneBagAllInfo", S}, {"Database", "GetRuneBagCanDecomposeInfo", S},
    {"Database", "GetRuneInfoTable", S}, {"Database", "GetRuneOnlynum", S}, {"Database", "GetRunenum", S},
    {"Database", "GetSelectEquip", S}, {"Database", "GetSelectjewel", S}, {"Database", "GetSelectrune", S},
    {"Database", "GetSetshowJewel", S}, {"Database", "GetSetshowRune", S}, {"Database", "GetSpellinfo", S},
    {"Database", "GetStar", S}, {"Database", "GetTeamEquip", S}, {"Database", "GetTeamHeroInfo", S},
    {"Database", "GetTeamInfo", S}, {"Database", "GetTeamJewel", S}, {"Database", "GetTeamRune", S},
    {"Database", "GetTeaminfoHero", S}, {"Database", "GetallBaseOnlyRune", S},
    {"Database", "GetallCanDecomposeJewel", S}, {"Database", "Getequipgemhold", S},
    {"Database", "GetexclusiveSkillAttr", S}, {"Database", "GetheroDecompose", S},
    {"Database", "GetpackJewels", S}, {"Database", "GetpackRunes", S}, {"Database", "GetskillAddVit", S},
    {"Database", "GetzhanfaUPid", S}, {"Database", "Getzhenfascore", S}, {"Database", "HeroFlyUp", S},
      {"Database", "IsHaveEquip", S},
    {"Database", "IsHaveJew", S}, {"Database", "IsHaveRune", S}, {"Database", "IsJewPackFull", S},
    {"Database", "IsJewelCanDecompose", S}, {"Database", "IsJewelCanReborn", S}, {"Database", "IsSpellUp", S},
    {"Database", "IsTeamhero", S}, {"Database", "IsTeampet", S},
     {"Database", "ReceiveEventsHomeRequest", S},
    {"Database", "RefreshRedStateDic", S},
    {"Database", "RuneStarSum", S}, {"Database", "SendEventsHomeRequest", S}, {"Database", "SendGuwuTry", S},
    {"Database", "SetActivityLook", S}, {"Database", "SetActivityMainRed", S},
    {"Database", "SetActivityRed", S},
     {"Database", "SetDailyBoonred", S}, {"Database", "SetDecomposeBool", S},
    {"Database", "SetEventnum", S}, {"Database", "SetGuildSalaryRed", S}, {"Database", "SetNowDecompose", S},
    {"Database", "SetOpenServerlooktype", S},
      {"Database", "SetRedbool", S},
    {"Database", "SetSpells", S},
     {"Database", "ShowCostItems", S}, {"Database", "ShowGetRewards", S},
    {"Database", "ShowTitleRed", S}, {"Database", "SortDecomposeJewes", S}, {"Database", "SortEquips", S},
    {"Database", "SortGemEquip", S}, {"Database", "SortHeroList", S}, {"Database", "SortJewes", S},
    {"Database", "SortPet", S}, {"Database", "SortPetPack", S}, {"Database", "SortProp", S},
    {"Database", "SortRunes", S}, {"Database", "SortheroInfoTable", S}, {"Database", "Star", S},
    {"Database", "StarUpLevl", S}, {"Database", "Starup", S},
    {"Database", "TeamRedPoint", S}, {"Database", "TeamRedPointTable", S},
    {"Database", "UpdateTeamListFateInfo", S},
};

// The word put in brackets after the member in a report line. The strings are compared word for
// word by the test that feeds in wrong rows, so changing one here means changing the expected
// lines there. InstanceKind() writes its own "method", "field" and "property", which have to stay
// in step with these for the report to read well.
const char* KindName(Kind k) {
  switch (k) {
    case Kind::Field: return "field";
    case Kind::Property: return "property";
    case Kind::Method: return "method";
    case Kind::Static: return "static";
  }
  // Reached only by a value outside the four enumerators, since each of those returns from its own
  // case. Having no default in the switch lets a compiler that warns about unhandled enumerators
  // point here when a kind is added.
  return "?";
}

// Finds the C++ description of a class by its script name, or null when no class has been
// registered under it. The pointer is borrowed from the registry. Callers have to test it before
// handing it to InstanceKind(), which uses it without a check.
const script::ClassInfo* Named(const std::string& name) {
  // A straight walk over the registered classes, run once per row. The first class with the name
  // wins, so with two registered under one name only the earlier would be examined.
  for (const script::ClassInfo* c : script::NamedClasses())
    if (c->name == name) return c;
  return nullptr;
}

// What an object of the class shows a script under `member`, read from the class's metatable in
// this state: "method", "field" (read and written), "property" (read only) or "" (nothing).
std::string InstanceKind(lua_State* L, const script::ClassInfo* cls, const char* member) {
  // The answer comes from the tables behind the class rather than from an object: no instance has
  // to be created, and no getter runs, so a field that happens to hold nil is still recognised.
  // The notes at the right show the stack after each call, top last; the function must leave it as
  // it found it, as it runs hundreds of times on one state.
  script::PushMetatable(L, cls);                   // mt
  // Here "__index" is fetched as an ordinary entry of the metatable, giving the function that Lua
  // would call when a script reads a member of an object. It is not called, only opened up in the
  // next step.
  lua_getfield(L, -1, "__index");                  // mt, __index
  // The binding's __index function carries its table of members as its first upvalue, and this
  // relies on that place. lua_getupvalue pushes nothing when there is no such upvalue, which would
  // leave the function on top for the next lookup and make the final pop one too many. If the
  // binding changes the order of its upvalues, this and the same step in HasStatic() have to
  // follow.
  lua_getupvalue(L, -1, 1);                        // mt, __index, members
  // The entry describes the member instead of being its value: a function for a method, a light
  // userdata for a field or property, nil for a name the class does not have. Nil matches neither
  // branch below, so the result stays empty.
  lua_getfield(L, -1, member);                     // mt, __index, members, entry
  std::string kind;
  if (lua_type(L, -1) == LUA_TFUNCTION) {
    kind = "method";
  } else if (lua_type(L, -1) == LUA_TLIGHTUSERDATA) {
    // The light userdata is a bare pointer to the member's C++ description, with no type check
    // from Lua. The cast holds only as long as the binding puts nothing but script::Member
    // pointers into this table as light userdata.
    const auto* m = static_cast<const script::Member*>(lua_touserdata(L, -1));
    // Being static is tested first, because such a member belongs to the class and not to its
    // objects; it gives "" here even if it has a setter. After that the setter decides: present
    // means "field", absent means "property". GUIManager.GUIScale, for instance, has none and
    // comes out as "property".
    kind = m->isStatic ? "" : m->set ? "field" : "property";
  }
  // Drops the metatable, the function, the member table and the entry, the four values pushed
  // above. The result is a C++ string of its own, so it does not depend on anything still being on
  // the Lua stack.
  lua_pop(L, 4);
  return kind;
}

// A member of the class's global table: a static function or a static field or property.
bool HasStatic(lua_State* L, const char* cls, const char* member) {
  // lua_getglobal pushes a value even when the name is unknown (then it is nil), so this early way
  // out has to pop one as well. Without a table there is nothing to index, and the lookup below
  // would raise a Lua error on a nil.
  if (lua_getglobal(L, cls) != LUA_TTABLE) {      // global
    lua_pop(L, 1);
    return false;
  }
  // This is the read a script would make, so a static property may be evaluated on the way. A
  // non-nil answer settles the question; nil does not, because it may also be the present value of
  // a static that exists.
  lua_getfield(L, -1, member);                     // global, value (read through __index)
  // Only nil counts as not found. A static that currently holds false or 0 is there, which a test
  // for truth in the Lua sense would get wrong for false.
  bool found = !lua_isnil(L, -1);
  // The second look tells a static whose value is nil from one that was never bound. The order of
  // the two conditions matters for the stack: lua_getmetatable pushes only when it succeeds, and
  // it is not called at all if the member was already found, so the pop of two at the end fits
  // each path. Index -2 is the class table, as the nil just read lies on top of it.
  if (!found && lua_getmetatable(L, -2)) {         // global, nil, mt
    lua_getfield(L, -1, "__index");                // global, nil, mt, __index
    // As for objects, the table of names is expected as the first upvalue of the __index function.
    // This one belongs to the metatable of the class's global table and so lists statics, not the
    // members of its instances.
    lua_getupvalue(L, -1, 1);                      // global, nil, mt, __index, statics
    lua_getfield(L, -1, member);                   // ..., entry
    // Here a non-nil entry means that the name is bound, whatever its value is at the moment. The
    // entry itself is not evaluated, and its sort is not looked at: Static covers functions,
    // fields and properties alike.
    found = !lua_isnil(L, -1);
    // Takes off the entry, the statics table, the function and the metatable, bringing the stack
    // back to the two values it had before the second look.
    lua_pop(L, 4);                                 // global, nil
  }
  // Removes the value read first and the class table, which are on the stack on each path that
  // gets this far.
  lua_pop(L, 2);
  return found;
}

// The rows a state does not show as promised, one line each.
template <class Rows>
std::vector<std::string> Missing(lua_State* L, const Rows& rows) {
  // Collects the failures instead of stopping at the first, so a single run names each member a
  // binding has lost. An empty result means that all rows hold.
  std::vector<std::string> out;
  // Rows is deduced as an array type and taken by reference, so the loop knows the length without
  // a count being passed. That lets the big table and the short local array of the second test go
  // through the same code.
  for (const Row& r : rows) {
    // Built before any check, since each kind of failure starts with it. The kind shown is the one
    // promised, for example "GUIManager.GUIScale (field)"; what was actually found is added after
    // the colon.
    std::string where = std::string(r.cls) + "." + r.member + " (" + KindName(r.kind) + ")";
    const script::ClassInfo* cls = Named(r.cls);
    // The type returned by lua_getglobal is kept and the value dropped at once, whichever type it
    // is, so the stack is level again before either continue below.
    bool global = lua_getglobal(L, r.cls) == LUA_TTABLE;
    lua_pop(L, 1);
    // Both halves are needed. A class may be registered in C++ and still have no table in this
    // state, for instance when it was registered after the state was made, and a global table may
    // exist with no class behind it. The check also keeps a null class away from InstanceKind().
    // The remaining checks are skipped, so such a row gives just one line.
    if (!cls || !global) {
      out.push_back(where + ": no class");
      continue;
    }
    // Statics are looked up on the class's own table and never reach InstanceKind(), which answers
    // "" for them. The kind in the row therefore has to be right in this respect: a static member
    // listed as F would be reported as missing although scripts can reach it through the class.
    if (r.kind == Kind::Static) {
      if (!HasStatic(L, r.cls, r.member)) out.push_back(where + ": missing");
      continue;
    }
    std::string got = InstanceKind(L, cls, r.member);
    // Methods and fields must match exactly; the last branch, for Property, accepts "field" too,
    // since what can be written can also be read here. So GUIScale, found as "property", passes as
    // P and fails as F, while a member found as "field" passes as either. An empty answer matches
    // none of them.
    bool ok = r.kind == Kind::Method     ? got == "method"
              : r.kind == Kind::Field    ? got == "field"
                                         : got == "field" || got == "property";
    // Separates a member that is not there from one bound in another way. OpenWindow promised as a
    // field is found as "method" and ends in ": is a method"; NotThere is found as "" and ends in
    // ": missing". The first calls for a look at how the member is bound, the second for adding
    // it.
    if (!ok) out.push_back(where + (got.empty() ? ": missing" : ": is a " + got));
  }
  return out;
}

// Gives each test a Lua state made after all the script classes it looks at have been registered.
// GoogleTest creates a new fixture object and runs SetUp() for each test, so the reset and
// rebuilding below happen before each of the three tests here, and globals such as "obj" are set
// in that test's own state.
class ScriptSurfaceTest : public ControlFixture {
 protected:
  void SetUp() override {
    // GoogleTest does not call an overridden SetUp() of a base class by itself. It has to come
    // first, because the steps after it add to what the control fixture sets up and then replace
    // the Lua state.
    ControlFixture::SetUp();
    // The client's wiring declares the game manager's asset services (the resource layer's).
    resources::RegisterScriptClasses();
    // Made again once everything is installed, as the client makes its state after the window
    // layer and the controls.
    LuaPlusManager::ResetForTests();
    // Called for its effect, with the result dropped: together with the reset it makes the state
    // again now, while the registrations above are in place. Anything registered after this point
    // could not be counted on to appear in the state the tests inspect.
    lua();
  }
};

// Runs the whole table against the state built in SetUp(). Because the comparison is made on the
// list of report lines, a failure prints the names of all the members concerned and not just a
// count or a bare false.
TEST_F(ScriptSurfaceTest, EveryPromisedMemberIsReachable) {
  // Borrowed from the manager, which keeps the state; the test must not close it. It is fetched
  // here and not stored in the fixture, since a pointer taken before the reset in SetUp() would
  // belong to the earlier state.
  lua_State* L = LuaPlusManager::Instance().GetState().L();
  EXPECT_THAT(Missing(L, kSurface), ::testing::IsEmpty());
  // Scripts reach the bridge only through its global functions.
  EXPECT_EQ(lua_getglobal(L, "LuaPlusManager"), LUA_TNIL);
  // The nil was pushed like any other value and has to be removed to leave the shared stack level.
  lua_pop(L, 1);
}

// Tests the checker itself. If Missing() returned an empty list by mistake, the test above would
// pass without having proved anything, so here it is given rows that must fail, one for each sort
// of complaint.
TEST_F(ScriptSurfaceTest, AMemberLeftOutIsNamedWithItsKind) {
  // The first two rows name the same read-only member, once as a property and once as a field;
  // only the second may be reported, which shows the difference a setter makes. The others cover a
  // name that is not bound, a method promised as a field, an unknown static and an unknown class.
  const Row rows[] = {{"GUIManager", "GUIScale", P},    {"GUIManager", "GUIScale", F},
                      {"GUIManager", "NotThere", M},    {"GUIManager", "OpenWindow", F},
                      {"GUIManager", "NoStatic", S},    {"NoSuchClass", "x", M}};
  // ElementsAre checks the number, the order and the full text. Six rows go in and five lines come
  // out: GUIScale as a property is met and leaves no trace, and the rest appear in the order they
  // were given.
  EXPECT_THAT(Missing(LuaPlusManager::Instance().GetState().L(), rows),
              ::testing::ElementsAre("GUIManager.GUIScale (field): is a property",
                                     "GUIManager.NotThere (method): missing",
                                     "GUIManager.OpenWindow (field): is a method",
                                     "GUIManager.NoStatic (static): missing",
                                     "NoSuchClass.x (method): no class"));
}

// Follows two component types from a game object into Lua by way of LuaSerial: each is named by a
// type and an object name, set into a table and then read by a script expression. It goes past the
// lookups above, which only show that names exist, by checking that real values arrive through the
// bound members.
TEST_F(ScriptSurfaceTest, TextureSwapAndSpriteAnimationArriveAsBoundValues) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject* icon = root->CreateChild("Icon");
  // Both components sit on the same child and get values other than their likely defaults, so the
  // final text can only come out right if each serialised entry reached the proper component.
  icon->AddComponent<resources::ChangeTexture>()->changeImageName = "hero_01";
  icon->AddComponent<toolkit::SpriteAnimation>()->framesPerSecond = 12;
  // The table has to come from the same state that the expression is run in later, since Lua
  // values cannot be used across separate states.
  script::Table object = lua().CreateTable();
  // The first pair is written out so that the element type of the list can be deduced from it; the
  // second can then be given in bare braces. The names become the keys of the table, and the
  // enumerators choose which of Icon's two components each key refers to.
  for (auto [name, kind] : {std::pair{"swap", LuaValType::CHANGETEXTURE}, {"anim", LuaValType::UISPRITEANIMATION}}) {
    // A new value for each pass, so that nothing resolved for "swap" can be carried over into
    // "anim".
    LuaSerial v;
    v.name = name;
    // The type is held as a plain 32-bit number and not as the enumeration, hence the cast.
    v.type = static_cast<int32_t>(kind);
    // The name of the child created above. It is the same in both passes, which leaves the type as
    // the only thing that tells the two components apart.
    v.strVal = "Icon";
    // The fields must be filled in before this call, which is given the root so that the name can
    // be resolved beneath it. Setting the value into the table comes after it, once there is
    // something to hand over.
    v.Init(*root);
    v.SetTo(object);
  }
  // The expression below can see only globals, so the filled table needs a name in the state.
  // Without this step, obj would be nil and indexing it would raise an error.
  lua().GetState().SetGlobal("obj", object);
  // Joining both values in one string checks them together, and a nil on either side would make
  // the concatenation fail instead of passing quietly. The exact text also fixes the kind of
  // number: Lua with separate integers and floats writes the integer as 12 but a float of the same
  // value as 12.0, so framesPerSecond has to arrive as an integer.
  EXPECT_EQ(Eval("obj.swap.changeImageName .. ' ' .. obj.anim.framesPerSecond"), "hero_01 12");
}

}  // namespace
}  // namespace ui::testing
