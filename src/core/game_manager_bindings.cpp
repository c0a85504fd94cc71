// The script surface of the game manager and of the hub services of the gates, stories, scene
// objects and the clipboard.
#include "config/rows/skill_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/script_bindings.h"
#include "proto/Vip.pb.h"
#include "script/class.h"
#include "engine/log.h"
#include "platform/nt_module.h"
#include "script/error.h"
#include "script/ref.h"
#include "toolkit/widgets.h"

namespace core {

// Exposes the element type of the four test-team lists, Attacks and Defenders1 to Defenders3, so a
// script that reads one of them can reach the values of its entries. DescribeGameManager runs this
// itself, so a caller of that function has no need to call both.
void DescribeTestRoleInfo() {
  // The strings are the names scripts use and the member pointers are what they reach. Renaming a
  // C++ member therefore leaves scripts working as long as its string stays the same.
  script::Class<TestRoleInfo>("TestRoleInfo")
      .field("id", &TestRoleInfo::id)
      .field("pos", &TestRoleInfo::pos)
      .field("rage", &TestRoleInfo::rage)
      .field("atkid", &TestRoleInfo::atkid)
      .field("skillid", &TestRoleInfo::skillid)
      .field("tianid", &TestRoleInfo::tianid)
      .field("passiveList", &TestRoleInfo::passiveList);
}

// Builds the script view of the manager step by step: helper types, then fields, then computed
// properties, then methods. A field is bound by member pointer, so a script write to it runs no
// GameManager method. Private data and values that need a conversion go through lambdas instead. A
// member added to the class stays unknown to scripts until it gets an entry here.
void DescribeGameManager() {
  // The team lists bound further down hold TestRoleInfo values, so their element type is
  // registered first.
  DescribeTestRoleInfo();
  // A state as scripts see it through CurState and States: which one it is.
  script::Class<GameState>("GameState", false).property("type", [](const GameState& s) { return s.type(); });
  using M = GameManager;
  // Kept in a local so that the separate chains below all add to the same script class.
  script::Class<M> c("GameManager");
  // Scripts are given engine::Component as the base, although the direct C++ base is the
  // engine::Described template.
  c.base<engine::Component>();
  // The lambda asks Instance() when the property is read and captures no pointer, so this
  // registration can run before the component exists. Until then a script reads a null manager.
  c.static_property("Instance", [] { return M::Instance(); });
  // NewVersion is a static member, so this is a plain pointer to one value for the whole process.
  // Version, bound below, belongs to the instance; both start at 1.
  c.field("NewVersion", &M::NewVersion);
  // The fight-show mode's test teams, read and replaced as whole lists.
  c.field("Attacks", &M::Attacks).field("Defenders1", &M::Defenders1).field("Defenders2", &M::Defenders2)
      .field("Defenders3", &M::Defenders3).field("checkNextRecordAttackCallBack", &M::checkNextRecordAttackCallBack);
  // Most entries are plain fields; the properties at the end are there for a reason. isChangeGame
  // is a reference member, and C++ has no pointer to such a member, so it needs a getter and
  // setter; writing it changes the process-wide flag. nowspecialUI lives in the state machine
  // behind a non-const accessor, hence the const_cast in a getter that only reads. CurStateType
  // gives the state's number, or -1 while there is no current state, so a script can test it
  // without touching a state object.
  c.field("ShowType", &M::ShowType).field("ShowFightData", &M::ShowFightData)
      .field("ShowLoadData", &M::ShowLoadData).field("ShowErrorData", &M::ShowErrorData)
      .field("SaveFightRecord", &M::SaveFightRecord).field("AFormation", &M::AFormation)
      .field("DFormation1", &M::DFormation1).field("LoadMapName", &M::LoadMapName)
      .field("LoadSceneName", &M::LoadSceneName).field("isUseAssetBundle", &M::isUseAssetBundle)
      .field("platformType", &M::platformType).field("isMob", &M::isMob).field("Version", &M::Version)
      .field("quitFight", &M::quitFight).field("defaultHeroID", &M::defaultHeroID)
      .field("defaultHeroAtmID", &M::defaultHeroAtmID).field("defaultHeroResourceName", &M::defaultHeroResourceName)
      .field("HeroMoveSpeed", &M::HeroMoveSpeed).field("AutoCreateHero", &M::AutoCreateHero)
      .field("guidePoint", &M::guidePoint).field("FirstLoading", &M::FirstLoading)
      .field("GetManorhome", &M::GetManorhome).field("isWebBuy", &M::isWebBuy)
      .field("LoginUrl", &M::LoginUrl).field("cdnLoginUrl", &M::cdnLoginUrl)
      .field("CastDynamicShadow", &M::CastDynamicShadow).field("LikePostBloom", &M::LikePostBloom)
      .field("MaskObj", &M::MaskObj).field("mainCamera", &M::mainCamera).field("guiCamera", &M::guiCamera)
      .field("skillCameraObj", &M::skillCameraObj).field("MainCityObj", &M::MainCityObj)
      .property(
          "isChangeGame", [](const M& m) { return m.isChangeGame; }, [](M& m, bool on) { m.isChangeGame = on; })
      .property(
          "nowspecialUI", [](const M& m) { return const_cast<M&>(m).nowspecialUI(); },
          [](M& m, SpecialUIs ui) { m.nowspecialUI() = ui; })
      .property("PlatFromName", [](const M& m) { return m.PlatFromName(); })
      .property("CheckPlatFromName", [](const M& m) { return m.CheckPlatFromName(); })
      .property("SdkOther", [](const M& m) { return m.SdkOther(); })
      .property("CurStateType", [](const M& m) { return m.CurState() ? int32_t(m.CurState()->type()) : -1; })
      .property(
          "CitySceneObj", [](const M& m) { return m.CitySceneObj(); },
          [](M& m, engine::GameObject* obj) { m.SetCitySceneObj(obj); });
  // HasSdk() tests this same handle, so a script that assigns ntModule also changes whether the
  // manager takes itself to have the channel SDK. States returns a copy of the vector: the list is
  // the script's own, but its shared pointers still refer to the machine's states.
  c.field("ntModule", &M::ntModule)
      .property("Listener", [](const M& m) { return m.Listener(); })
      .property("States", [](const M& m) { return m.States(); })
      .property("CurState", [](const M& m) -> std::shared_ptr<GameState> {
        // CurState() gives only a raw pointer, while a script needs a share in the ownership. The
        // loop finds the shared pointer that already owns that state. Building a new shared_ptr
        // from the raw pointer would create a second owner and delete the state twice.
        for (const auto& s : m.States())
          if (s.get() == m.CurState()) return s;
        // Reached when there is no current state, the same case in which CurStateType reads -1, or
        // when the current one is not in the list.
        return nullptr;
      });

  // The lambdas pick one overload each, which a bare method pointer could not do without a cast.
  // SetChangeStateNextByIndex is registered twice, for one index and for two, and ChangePlayerName
  // with and without a name, so the arguments decide which runs. ChangeState is the one switching
  // call that hands a result back. CheckTaskPos answers true, as the native method does, and does
  // not call the function it is given.
  c.method("StartAwake", [](M& m) { m.StartAwake(); }).method("InitOK", [](M& m) { m.InitOK(); })
      .method("LoginOver", [](M& m, std::string json) { m.LoginOver(json); })
      .method("DisconnectServer", [](M& m) { m.DisconnectServer(); })
      .method("backToLogin", [](M& m) { m.backToLogin(); }).method("GCCollect", [](M& m) { m.GCCollect(); })
      .method("ChangeState", [](M& m, GameStatus s) { return m.ChangeState(s); })
      .method("ChangeStateUseIndex", [](M& m, int32_t i) { m.ChangeStateUseIndex(i); })
      .method("SetChangeStateNext", [](M& m, GameStatus s) { m.SetChangeStateNext(s); })
      .method("SetChangeStateNextByIndex", [](M& m, int32_t i) { m.SetChangeStateNextByIndex(i); })
      .method("SetChangeStateNextByIndex", [](M& m, int32_t a, int32_t b) { m.SetChangeStateNextByIndex(a, b); })
      .method("SetChangeStateNextByEnum", [](M& m, GameStatus g, SpecialUIs u) { m.SetChangeStateNextByEnum(g, u); })
      .method("SetLoadingStateNext", [](M& m, GameStatus s) { m.SetLoadingStateNext(s); })
      .method("SetChange", [](M& m, GameStatus s) { m.SetChange(s); })
      .method("SetGamePause", [](M& m, bool p) { m.SetGamePause(p); })
      .method("SetGameSpeed", [](M& m, int32_t s) { m.SetGameSpeed(s); })
      .method("GetCurShowState", [](const M& m) { return m.GetCurShowState(); })
      .method("FindHeroID", [](const M& m, std::string name) { return m.FindHeroID(name); })
      .method("startEnum", [](M& m, std::string url) { m.startEnum(url); })
      .method("CheckTaskPos", [](const M&, int32_t, script::Function) { return true; })
      .method("getKey", [](const M& m, std::string name) { return m.getKey(name); })
      .method("ChangePlayerName", [](M& m) { m.ChangePlayerName(); })
      .method("ChangePlayerName", [](M& m, std::string name) { m.ChangePlayerName(name); })
      .method("SetGameRoundAndTurn", [](M& m) { m.SetGameRoundAndTurn(); })
      .method("GetPlayVimVitCost", [](M& m) { m.GetPlayVimVitCost(); })
      .method("SetTeamRange", [](M&, toolkit::Sprite*, toolkit::Label*) {})
      .method("ChangGameSwich", [](M& m, engine::GameObject* parent) { m.ChangGameSwich(parent); })
      .method("AddRadioButtonGroupList",
              [](M& m, engine::GameObject* group, engine::GameObject* add) { m.AddRadioButtonGroupList(group, add); })
      .method("SendEnterGame", [](M& m, std::string type) { m.SendEnterGame(type); })
      .method("GetSDKJsonString", [](const M& m, std::string type) { return m.GetSDKJsonString(type); })
      .method("SendWebBuyProduct", [](M& m) { m.SendWebBuyProduct(); })
      .method("GetSDKWebPayJsonString", [](const M& m) { return m.GetSDKWebPayJsonString(); })
      .method("GetSDKPayJsonString",
              [](const M& m, std::shared_ptr<const protobuf::PBVIPOrderResponse> r) {
                // The native method takes a reference, so a null reply has to be stopped before it
                // is dereferenced. The script gets an error that names the call.
                if (!r) throw script::ScriptError("GetSDKPayJsonString needs an order reply");
                // The parameter r holds the reply for the length of the call, so the reference
                // stays valid while the string is built.
                return m.GetSDKPayJsonString(*r);
              })
      .method("SendBuyProduct",
              [](M& m, std::shared_ptr<const protobuf::PBVIPOrderResponse> r) {
                // Same rule as for GetSDKPayJsonString: a null reply raises a script error before
                // any purchase call is made.
                if (!r) throw script::ScriptError("SendBuyProduct needs an order reply");
                m.SendBuyProduct(*r);
              })
      // A routine maker: from a script it starts its routine on the game manager.
      .method("SendVipOrder", [](M& m, std::string url) { m.StartCoroutine(m.SendVipOrder(std::move(url))); })
      .method("StartSdkLogin", [](M& m) { m.StartSdkLogin(); })
      .method("PlayerLevelUp", [](M& m, int32_t level) { m.PlayerLevelUp(level); })
      .method("SendSDKEvent", [](M& m, std::string e) { m.SendSDKEvent(e); })
      .method("SwitchAccount", [](M& m) { m.SwitchAccount(); });
}

namespace {

// A script callback as the hub's copy callbacks; a failing script function is logged.
template <class... A>
std::function<void(A...)> ScriptCallback(script::Function f) {
  // Anything that is not a function, such as an omitted callback, becomes an empty std::function.
  // Code that receives it must test it first, because calling an empty one throws
  // std::bad_function_call, and the catch below is not part of it.
  if (!f.IsFunction()) return {};
  // The closure owns the script function, so it can outlive the binding call that made it.
  // AsyncInitPrefabEx needs this, since its routine may call back in a later frame.
  return [f = std::move(f)](A... args) {
    try {
      // Whatever the script function returns is dropped, as the wrapper's type is void.
      f.Call(args...);
    } catch (const std::exception& e) {
      // The error ends here and does not unwind into the hub code that made the call, so one
      // failing callback need not stop the work around it. Only exceptions derived from
      // std::exception are caught.
      engine::log::Error("script callback failed: {}", e.what());
    }
  };
}

// A script cannot hold an unstarted routine: a routine maker called from a script starts its
// routine on the game manager, where the hub's own starters run theirs.
void StartOnManager(engine::Routine routine, const char* what) {
  // Looked up on each call, because the manager may not exist yet when the bindings are
  // registered.
  GameManager* gm = GameManager::Instance();
  // The routine has already been made by the caller at this point; on this path it is destroyed
  // without being started. The name in `what` tells the script which call failed: for "LoadPre"
  // the text is "LoadPre: no game manager to run on".
  if (!gm) throw script::ScriptError(std::string(what) + ": no game manager to run on");
  // Ownership passes to the manager. The script gets nothing back to wait on, so a script that
  // must know about progress depends on a callback, as AsyncInitPrefabEx offers.
  gm->StartCoroutine(std::move(routine));
}

}  // namespace

// Registers the hub's services in four groups on one class object. Most entries only forward, but
// three kinds of argument need care: script functions go through ScriptCallback, routines go
// through StartOnManager, and a table row is checked for null before it is dereferenced. A new
// entry should follow the same split. Object and sprite pointers are passed on as they arrive, so
// a null one reaches the hub method.
void DescribeHubServices() {
  using H = CommonFunManager;
  // A lambda that takes const H& can call only const hub methods, so its signature shows that the
  // entry is a query: CheckVitEnough is one, while UseVitItem takes a mutable hub.
  script::Class<H> c("CommonFunManager");
  // Gates and jumps (OpenUIbyLevel is for native callers only).
  c.method("OpenUIbyID", [](H& h, int32_t id, bool tips) { return h.OpenUIbyID(id, tips); })
      .method("CheckShopOpen", [](H& h, int32_t id) { return h.CheckShopOpen(id); })
      .method("CheckActivityOpen", [](const H& h, std::string id) { return h.CheckActivityOpen(id); })
      .method("CheckGuildPost", [](const H& h, int32_t id) { return h.CheckGuildPost(id); })
      .method("CheckVitEnough", [](const H& h, int32_t cost) { return h.CheckVitEnough(cost); })
      .method("UseVitItem", [](H& h) { h.UseVitItem(); })
      .method("GetFriendRelationInfo", [](const H& h, int32_t r) { return h.GetFriendRelationInfo(r); })
      .method("IsHomeState", [](const H& h) { return h.IsHomeState(); })
      .method("PlayerDetailUICanJump", [](const H& h) { return h.PlayerDetailUICanJump(); })
      .method("CheckGameState", [](const H& h, int32_t s) { return h.CheckGameState(s); })
      .method("OpenWindowToJump", [](H& h, std::string name) { h.OpenWindowToJump(name); })
      .method("OpenSpecialUI", [](H& h, std::string name) { h.OpenSpecialUI(name); });
  // Stories and forwarding.
  c.method("OpenStory", [](H& h, int32_t id, int32_t task, int32_t rec) { h.OpenStory(id, task, rec); })
      .method("PlayCGStory", [](H& h, int32_t id) { h.PlayCGStory(id); })
      .method("TalkUICloseCheck", [](H& h) { h.TalkUICloseCheck(); }).method("CloseCG", [](H& h) { h.CloseCG(); })
      .method("GetStorymodelLayer", [](const H& h) { return h.GetStorymodelLayer(); })
      .method("ChangeFightState", [](H& h, int32_t p) { h.ChangeFightState(p); })
      .method("UseSkill",
              [](H& h, std::shared_ptr<const DataTables::ConfigSkill> skill, bool isme) {
                // UseSkill takes the row by reference, so a null row, for instance from a failed
                // lookup in the script, must become a script error here.
                if (!skill) throw script::ScriptError("UseSkill needs a skill row");
                // The row is const, so the call reads the configuration without changing it
                // through this reference.
                h.UseSkill(*skill, isme);
              })
      .method("ShowBoss", [](H& h, int32_t showId) { h.ShowBoss(showId); })
      .method("UseSkillOver", [](H& h) { h.UseSkillOver(); }).method("ShowBossOver", [](H& h) { h.ShowBossOver(); })
      .method("PlayMusic", [](H& h, int32_t t) { h.PlayMusic(t); })
      .method("AudioMusicSoud", [](H& h, std::string clip) { h.AudioMusicSoud(clip); })
      .method("OpenNote", [](H& h) { h.OpenNote(); }).method("CloseNote", [](H& h) { h.CloseNote(); })
      .method("NextGuid", [](H& h, int32_t t, std::string n) { h.NextGuid(t, n); })
      .method("CheckGuidStart", [](H& h) { h.CheckGuidStart(); }).method("JumpGuild", [](H& h) { h.JumpGuild(); })
      .method("CheckOpenGuidePanelNew", [](H& h) { h.CheckOpenGuidePanelNew(); })
      .method("CheckOpenGuidePanel", [](H& h) { h.CheckOpenGuidePanel(); })
      .method("SetCameraPos", [](H& h, int32_t s) { h.SetCameraPos(s); })
      .method("StartCameraMove", [](H& h) { h.StartCameraMove(); })
      .method("StartCameraMoveOut", [](H& h) { h.StartCameraMoveOut(); });
  // Template copies, sprites and script objects.
  using GO = engine::GameObject;
  // Two kinds of call sit side by side here. CreatePrefab and its like run at once and return
  // their result to the script, while AsyncInitPrefabEx, LoadPre and ChangeSprite only make a
  // routine, which StartOnManager then runs. The script continues without a result from those
  // three.
  c.method("CreatePrefab",
           [](H& h, GO* go, GO* parent, script::Function f) {
             // The callback receives one object, so the wrapper is made for GO* alone; the call's
             // own result still goes back to the script.
             return h.CreatePrefab(go, parent, ScriptCallback<GO*>(std::move(f)));
           })
      .method("InitNormalPrefab", [](H& h, GO* go) { h.InitNormalPrefab(go); })
      .method("InitNormalPrefabHaveParent",
              [](H& h, GO* go, GO* parent, script::Function f) {
                // Takes the same one-object callback as CreatePrefab. InitNormalPrefab above is
                // the form with neither parent nor callback.
                return h.InitNormalPrefabHaveParent(go, parent, ScriptCallback<GO*>(std::move(f)));
              })
      .method("CreatePrefabEx",
              [](H& h, GO* obj, std::vector<std::string> names, script::Function f) {
                // This callback takes a number and an object, in that order, so a script function
                // written for CreatePrefab would find the number where it expects the object.
                return h.CreatePrefabEx(obj, names, ScriptCallback<int32_t, GO*>(std::move(f)));
              })
      .method("AsyncInitPrefabEx",
              [](H& h, std::vector<engine::Handle<GO>> gos, script::Function f, int32_t id) {
                // The list holds handles and is moved into the call, because the routine can run
                // on after this lambda has returned and its locals are gone. The callback has the
                // same two arguments as in CreatePrefabEx.
                StartOnManager(h.AsyncInitPrefabEx(std::move(gos), ScriptCallback<int32_t, GO*>(std::move(f)), id),
                               "AsyncInitPrefabEx");
              })
      .method("LoadGuidPre", [](H& h, std::string name) { h.LoadGuidPre(name); })
      .method("LoadPre", [](H& h, std::string name) { StartOnManager(h.LoadPre(std::move(name)), "LoadPre"); })
      .method("ChangeSprite",
              [](H& h, std::string name, toolkit::Sprite* sprite, bool snap) {
                // The sprite is wrapped in a handle because the routine may still be running when
                // the widget is destroyed, and a raw pointer would then dangle. ChangeUISprite
                // below is a direct call and passes the pointer as it is.
                StartOnManager(h.ChangeSprite(std::move(name), engine::Handle<toolkit::Sprite>(sprite), snap),
                               "ChangeSprite");
              })
      .method("ChangeUISprite",
              [](H& h, std::string name, toolkit::Sprite* sprite, bool snap) { h.ChangeUISprite(name, sprite, snap); })
      .method("SetColor", [](H& h, GO* obj) { h.SetColor(obj); })
      .method("ChangeAniState", [](H& h, GO* obj) { h.ChangeAniState(obj); })
      .method("SetAnimationSpeed", [](H& h, GO* obj) { h.SetAnimationSpeed(obj); })
      .method("SetAniAndSpeed", [](H& h, GO* obj, std::string name, float speed) { h.SetAniAndSpeed(obj, name, speed); })
      .method("PlayAnim", [](H& h, GO* obj, std::string name) { h.PlayAnim(obj, name); })
      .method("SkillShowPlayAni", [](H& h, GO* obj, bool isme) { h.SkillShowPlayAni(obj, isme); })
      .method("SetMeshRender", [](H& h, GO* obj) { h.SetMeshRender(obj); })
      .method("ChangeTittleInfo", [](H& h, int32_t id, GO* obj) { h.ChangeTittleInfo(id, obj); })
      .method("GetScreenSize", [](const H& h) { return h.GetScreenSize(); })
      .method("GetScreenSizeLua", [](const H& h) { return h.GetScreenSizeLua(); })
      .method("SetScViewClipping", [](H& h, GO* obj) { h.SetScViewClipping(obj); })
      .method("CheckLuaPlus", [](H& h, GO* obj) { h.CheckLuaPlus(obj); });
  // Clipboard, tutorial value, scene objects, ids and the alternate look.
  c.method("CopyStr", [](H& h, std::string s) { h.CopyStr(s); })
      .method("pasteStr", [](const H& h) { return h.pasteStr(); })
      .method("SetGuidValue", [](H& h, std::string v) { h.SetGuidValue(v); })
      .method("ChangeLayerIncludeChildren",
              [](H& h, engine::GameObject* o, int32_t l, int32_t n) { h.ChangeLayerIncludeChildren(o, l, n); })
      .method("DelObject", [](H& h, engine::GameObject* o, int32_t t) { h.DelObject(o, t); })
      .method("DelChildren", [](H& h, engine::GameObject* o) { h.DelChildren(o); })
      .method("GetResolutionRatio", [](const H& h) { return h.GetResolutionRatio(); })
      .method("CheckHeroMonster", [](const H& h, int32_t id) { return h.CheckHeroMonster(id); })
      .method("IsPlayerModelToChange", [](const H& h, int32_t id) { return h.IsPlayerModelToChange(id); })
      .method("IsIconToChange", [](const H& h, std::string icon) { return h.IsIconToChange(icon); });
}

}  // namespace core
