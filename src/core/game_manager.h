// The scene component that boots the client and drives it for the whole run: it prepares the
// update screen, runs the start-up proper when a network is there, reads the channel key file,
// waits for the channel SDK (or not), enters SPLASH, and from then on pumps the network, the
// music and the current game state once a frame; at the fixed rate it steps the state, pings,
// refills the two regenerating points and relogins after a drop. It owns the 13 game states.
//
// Every public member is script-facing. The services of other subsystems it calls go through
// their ports (subsystem_ports.h); the states that live in other folders are installed with SetStateMaker.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/game_state_machine.h"
#include "core/game_status.h"
#include "core/global.h"
#include "engine/camera.h"
#include "engine/object.h"
#include "script/ref.h"

namespace protobuf {
class PBVIPOrderResponse;
}

namespace platform {
class NtModule;
}

namespace core {

class GameManager : public engine::Described<GameManager> {
 public:
  // The component registered itself on creation; nullptr before that (no lazy creation).
  static GameManager* Instance();
  static inline int32_t NewVersion = 1;

  // Makes the state of slot `status` in place of the built-in placeholder (CHANGE, BATTLE,
  // ARENA, SPECIALUI, MANOR are owned by other folders). Used by the next StartAwake.
  using StateMaker = std::function<std::shared_ptr<GameState>()>;
  static void SetStateMaker(GameStatus status, StateMaker maker);
  static void ResetForTests();

  // ---- build settings and fields ----
  GameSceneType ShowType = GameSceneType::GameScene;
  bool ShowFightData = false;
  bool ShowLoadData = false;
  bool ShowErrorData = false;
  bool SaveFightRecord = false;
  std::vector<TestRoleInfo> Attacks;
  std::vector<TestRoleInfo> Defenders1;
  std::vector<TestRoleInfo> Defenders2;
  std::vector<TestRoleInfo> Defenders3;
  std::vector<int32_t> AFormation;
  std::vector<int32_t> DFormation1;
  engine::Handle<engine::Component> CityObj;
  engine::Handle<engine::Component> MainCityObj;
  engine::Handle<engine::GameObject> MaskObj;
  std::string LoadMapName;
  std::string LoadSceneName;
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<engine::Camera> guiCamera;
  engine::Handle<engine::GameObject> skillCameraObj;
  bool isUseAssetBundle = false;
  PlatformType platformType = PlatformType::Local;
  bool isMob = false;
  engine::Handle<platform::NtModule> ntModule;
  int32_t Version = 1;
  // A slot the scripts may fill; nothing native calls it.
  script::Function checkNextRecordAttackCallBack;
  bool quitFight = false;
  int32_t defaultHeroID = 20221;
  int32_t defaultHeroAtmID = 11;
  std::string defaultHeroResourceName = "gunman";
  float HeroMoveSpeed = 10;
  bool AutoCreateHero = false;
  int32_t guidePoint = 1;
  bool FirstLoading = true;
  bool GetManorhome = false;
  bool isWebBuy = false;
  // The alternate look (the process-wide flag of core/look.h).
  bool& isChangeGame;
  std::string LoginUrl = "127.0.0.1:40001";
  std::string cdnLoginUrl;
  bool CastDynamicShadow = true;
  bool LikePostBloom = true;

  GameManager();
  void Describe(engine::Fields& f) { f.Name("GameManager"); }

  // ---- properties ----
  GameState* CurState() const { return machine.CurState(); }
  const std::vector<std::shared_ptr<GameState>>& States() const { return machine.States(); }
  engine::AudioListener* Listener() const { return listener.Get(); }
  const std::string& PlatFromName() const { return platFromName; }
  const std::string& CheckPlatFromName() const { return checkPlatFromName; }
  const std::string& SdkOther() const { return sdkOther; }
  engine::GameObject* CitySceneObj() const { return citySceneObj.Get(); }
  void SetCitySceneObj(engine::GameObject* obj) { citySceneObj = engine::Handle<engine::GameObject>(obj); }
  SpecialUIs& nowspecialUI() { return machine.nowspecialUI; }
  int32_t SendPingTicks() const { return mSendPingTime; }

  // ---- lifecycle ----
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  void StartAwake();
  void InitOK();
  void LoginOver(const std::string& jsonString);
  void DisconnectServer();
  void backToLogin();
  void GCCollect();
  // Read by StartGame from "readIP.txt"; public for tests of the key file's rules.
  void ReadIP(std::string_view text);

  // ---- state switching ----
  bool ChangeState(GameStatus stat) { return machine.ChangeState(stat); }
  void ChangeStateUseIndex(int32_t index) { machine.ChangeStateUseIndex(index); }
  void SetChangeStateNext(GameStatus s) { machine.SetChangeStateNext(s); }
  void SetChangeStateNextByIndex(int32_t index) { machine.SetChangeStateNextByIndex(index); }
  void SetChangeStateNextByIndex(int32_t i1, int32_t i2) { machine.SetChangeStateNextByIndex(i1, i2); }
  void SetChangeStateNextByEnum(GameStatus g, SpecialUIs u) { machine.SetChangeStateNextByEnum(g, u); }
  void SetLoadingStateNext(GameStatus s) { machine.SetLoadingStateNext(s); }
  void SetChange(GameStatus ns) { machine.SetChange(ns); }
  // The current state's type, or nothing.
  bool CurStateIs(GameStatus type) const { return CurState() && CurState()->type() == type; }

  // ---- script services ----
  void SetGamePause(bool pauseState);
  void SetGameSpeed(int32_t timespeed);
  bool GetCurShowState() const { return ShowType != GameSceneType::GameScene; }
  int32_t FindHeroID(const std::string& heroName) const;
  void startEnum(const std::string& url);
  bool CheckTaskPos(int32_t, const std::function<void()>&) const { return true; }
  std::string getKey(const std::string& name) const { return name; }
  void ChangePlayerName() {}
  void SetGameRoundAndTurn() {}
  void GetPlayVimVitCost() {}
  void ChangGameSwich(engine::GameObject* parent);
  // A button already in the group is appended again; an object without a group takes none.
  void AddRadioButtonGroupList(engine::GameObject* radioObj, engine::GameObject* addObj);

  // ---- channel SDK ----
  void SendEnterGame(const std::string& type);
  std::string GetSDKJsonString(const std::string& type) const;
  void SendBuyProduct(const protobuf::PBVIPOrderResponse& response);
  std::string GetSDKPayJsonString(const protobuf::PBVIPOrderResponse& response) const;
  void SendWebBuyProduct();
  std::string GetSDKWebPayJsonString() const;
  void StartSdkLogin();
  void PlayerLevelUp(int32_t level);
  void ChangePlayerName(const std::string& changeName);
  void SendSDKEvent(const std::string& eventName);
  void SwitchAccount();
  // The order page of builds without the SDK: a plain GET of `url`, whose answer or error is
  // shown in the message box.
  engine::Routine SendVipOrder(std::string url);
  // The order page's address on the login server's host: port 9098, path "/test".
  std::string VipOrderUrl(const std::string& order) const;

  // The five lists of main-screen buttons the alternate look moves away.
  static const std::vector<std::string> HideUINamesTop;
  static const std::vector<std::string> HideUINamesLeft;
  static const std::vector<std::string> HideUINamesBotRight;
  static const std::vector<std::string> HideUINamesBtnGrid2;
  static const std::vector<std::string> HideUINamesTopLeft;

 private:
  void SaveUpdateFileDic();
  engine::Routine StartGame();
  engine::Routine UnloadunusedAssets();
  bool HasSdk() const { return ntModule.Get() != nullptr; }

  GameStateMachine machine;
  int32_t mSendPingTime = 0;
  engine::Handle<engine::GameObject> citySceneObj;
  glm::vec2 NoteWH{800, 390};
  glm::vec2 NoteMove{0, 38};
  std::string platFromName = "TestPF";
  std::string checkPlatFromName = "TestPF";
  std::string sdkOther;
  engine::Handle<engine::AudioListener> listener;
  std::shared_ptr<void> mes;
  bool startedAwake = false;
};

}  // namespace core
