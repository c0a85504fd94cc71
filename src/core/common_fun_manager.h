// The common services hub: one object through which scripts and native code reach the
// synchronised server clock and its time texts, the play schedules, bit flags and id classes,
// the two local settings records and a few values of the login server's version reply.
//
// Every public member is script-facing. "Now" is always the synchronised now; the device's wall
// clock and zone come from the installed DeviceClock, never from the system directly.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar.h"
#include "core/game_setting_info.h"
#include "core/game_status.h"
#include "core/global_setting.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace DataTables {
struct ConfigPlay;
}
namespace DataTables {
struct ConfigSkill;
}
namespace engine {
class GameObject;
}
namespace toolkit {
class Sprite;
}
namespace platform {
class WebView;
}

namespace core {

class CommonFunManager {
 public:
  // The single instance, made on first use and kept for the run.
  static CommonFunManager& Instance();
  // The same instance as scripts hold it.
  static const std::shared_ptr<CommonFunManager>& SharedInstance();
  // Drops the instance so that the next use starts afresh.
  static void ResetForTests();

  CommonFunManager();
  CommonFunManager(const CommonFunManager&) = delete;
  CommonFunManager& operator=(const CommonFunManager&) = delete;

  // ---- fields ----
  int64_t mSysTime = 0;  // server time of the last ping reply
  int64_t mTimeVal = 0;  // server clock minus own clock, ms
  int32_t invitetime = 5;
  int32_t invitemaxtime = 30;
  std::string announceUrl;
  std::vector<uint8_t> adeKey;
  int32_t minVersion = 0;
  // The table key every configuration table is unscrambled with (the config layer's storage).
  std::vector<uint8_t>& XorKey;
  std::shared_ptr<GameSettingInfo> gameSettingInfo = std::make_shared<GameSettingInfo>();
  std::shared_ptr<GlobalSetting> globalSetting = std::make_shared<GlobalSetting>();
  float fightTimeScale = 1;
  int64_t OneDayTimer = kMsPerDay;
  std::vector<float> timeScale{0, 1, 1.25f, 1.5f};
  std::vector<std::string> GodFightOpentimes{"12:00:03", "12:10:03", "19:00:03", "19:10:03",
                                             "19:20:03"};
  std::vector<std::string> jewelTypeSprName{"gong", "yu", "fu", "qiang"};

  // ---- static tables ----
  static inline std::string bundleStr = "&";
  static inline glm::vec3 modelRotation{0, 180, 0};
  static inline glm::vec3 modelPositionOffset{0, 0, -100};
  static inline float AnimSpeed = 1;
  static inline std::vector<std::string> ActName{
      "appear",   "stand",  "runF",        "attack",     "special01",    "skill", "bruise01", "bruise02",
      "stun",     "cheer01", "die00",      "BruiseSky00", "BruiseUp00", "BruiseDown00", "runB", "lvlup"};
  static inline std::vector<std::string> AtkAnimName{"", "attack", "special01", "skill"};
  static inline std::vector<std::string> CampSpriteName{"job_back_hero",  "job_back_greece",
                                                        "job_back_norse", "job_back_chaos",
                                                        "job_back_hero",  "job_back_red"};
  static inline std::vector<std::string> ClassesSpriteName{"",           "job_roudun",   "job_knight",
                                                           "job_wizard", "job_assassin", "job_priest"};
  static inline std::vector<std::string> CardBg1{"d1", "d2", "d3", "d4", "d5", "d6", "d7"};
  static inline std::vector<std::string> CardBg2{"z1", "z2", "z3", "z4", "z5", "z6", "z7"};
  static inline std::vector<std::string> CardBg3{"g1", "g2", "g3", "g4", "g5", "g6", "g7"};
  static inline std::vector<glm::vec4> ShowRoleLightPos{
      {5, 30, -15, 0}, {-22, 43, -59, 0}, {3, 3, -12, 0}, {-35, 5, -17, 0}};

  // ---- clock and calendar ----
  int64_t GetSelfNowTime(bool isSec) const;
  int64_t GetSynNowTime() const;
  // The ping reply: the server's `system_time` becomes mSysTime and sets the offset.
  void SyncServerTime(int64_t systemTime);
  int32_t NowWeek() const;
  bool CheckTimeisMin() const;
  int64_t TimerDifference(int64_t timer) const;
  // Whole periods of `ti` seconds; 0 for a period of 0.
  int64_t GetTimer(int32_t hour, int64_t timer, int32_t ti) const;
  int64_t GetZeroTime(int64_t timer) const;
  int64_t CountTimeTiming() const;
  double GetTimeRate(int64_t time) const;
  // 0 for a length of 0 minutes.
  double GetTimedouble(int32_t ctime, std::string_view lasttime) const;
  int32_t GetMinutesnum(std::string_view time) const;

  // ---- time texts ----
  std::string GetTime(int64_t date, std::string_view format) const;
  std::string GetTimeFromType(int64_t time, std::string_view type) const;
  std::string GetResidueTime(int64_t nTime, std::string_view format) const;
  std::string GetResidueTime(std::string_view nTime, int32_t ctime, std::string_view format) const;
  std::string GetStartResidueTime(std::string_view nTime, std::string_view format) const;
  std::string GetCloseTime(std::string_view starttime, int32_t keep) const;
  std::string GetLimitFashionTime(int64_t nTime) const;
  std::string GetTimerBad(int64_t time, int32_t index) const;
  std::string GetTenThousandNum(int64_t num) const;

  // ---- calendar building blocks ----
  // The calendar view (device zone) of an instant.
  CivilTime CalendarView(int64_t instant) const;
  // Today (the synchronised now's date in the device zone) at h:m:s read in UTC+8.
  int64_t TodayAt(int64_t hour, int64_t minute, int64_t second) const;
  // Today at a time-of-day text; throws std::invalid_argument when it is not one.
  int64_t TodayAt(std::string_view timeOfDay) const;
  // The device's own current date (its wall clock) at a time-of-day text, read in UTC+8.
  int64_t OwnDateAt(std::string_view timeOfDay) const;

  // ---- play windows and schedules ----
  bool CheckPlayOpen(std::string_view OpenTime, int32_t continueTime) const;
  int64_t GetPlayEndTime(std::string_view OpenTime, int32_t continueTime) const;
  int64_t GetPlayOverTime(std::string_view OpenTime, int32_t continueTime) const;
  std::string CheckActivityisOpen(std::string_view OpenTime, std::string_view EndTime) const;
  bool CheckPlayOpenThisDay(int32_t playID, int32_t checkType) const;
  bool CheckPlayOpen(int32_t playID, int32_t checkType,
                     std::shared_ptr<const DataTables::ConfigPlay> configPlay = nullptr) const;
  bool Checkplayisapply(int32_t playid) const;
  int64_t GetPlayOverTime(int32_t playID) const;
  int64_t GetPlayApplyOverTime(int32_t playid) const;
  int64_t GetHuifuTime() const;
  int64_t GetHuifuTimeHour(int32_t hour) const;
  int64_t GetFightRoundcd(int32_t cdtype) const;
  int32_t GetPenglaiTimes(std::string_view nTime) const;

  // ---- bit flags and id classes ----
  bool GetIntValue(int32_t IntValue, int32_t index) const;
  bool BinarySwitch(int32_t style, int32_t index) const;
  int32_t SetIntValue(int32_t IntValue, int32_t index) const;
  int32_t SetBinarySwitch(int32_t style, int32_t index) const;
  std::vector<int32_t> getbitnum(int32_t typenum, int32_t bitnum) const;
  std::vector<int32_t> Getbitnum(int32_t typenum, int32_t bitnum) const;
  IDType GetIDType(int32_t id) const;
  static int32_t GetIDTypeEx(int32_t id);
  bool CheckIsPlayer(int32_t heroID) const;

  // ---- device settings ----
  void LoadGlobalData(std::string_view pid);
  void SaveGlobalData();
  // Seven numbers in entry order, each truncated to an integer; a shorter list keeps the
  // record's own values for the entries it does not reach.
  void SetSettingState(const std::vector<double>& set);
  bool IsMusicOpen() const;
  bool IsSoundOpen() const;
  bool HasShadow() const;
  bool HasOutline() const;
  bool HasBloom() const;
  // Who follows the sound switch: the game manager's audio listener (enabled or not) and the
  // music manager (city music on, or stopped). Installed by their owners; unset, nobody follows.
  void SetSoundFollowers(std::function<void(bool)> audioListener, std::function<void(bool)> music);

  // ---- per-player settings ----
  // The record stored under `pid` replaces the current one; a default record when none is stored
  // or it cannot be read.
  void LoadData(std::string_view pid);
  // Under the logged-in player's id; nothing without a player record.
  void SaveData();
  void SetLimitHero(int64_t time);
  // True when `time` and the stored time fall on different local calendar days.
  bool ShowActiveLimitHero(int64_t time) const;
  void SetTimeFirstFull(int64_t time);
  bool ShowActiveTimeFirstFull(int64_t time) const;
  void SetRewards(int32_t time);
  int32_t RewardsCount() const;
  void SavePetGuajiMultiple(int32_t num);
  int32_t PetGuajiMultiple() const;
  void SaveBossTiaozhan(bool boo);
  bool BossTiaozhan() const;
  void SetOpenGuidePanel(int32_t id);
  void SetTeaminfoisstrenghero(bool state);
  void AddTalkTaskID(int32_t talkTaskID);
  void SetFightSpeed();
  bool GetAutoFightState();
  void SetAutoFightState();
  // The engine time scale by fight-speed step; a step outside the table changes nothing.
  void ChangeGameSpeed(int32_t timeSpeed);

  // ---- player conditions ----
  bool CheckPlayUnlock(int32_t playID, std::shared_ptr<const DataTables::ConfigPlay> configPlay = nullptr);
  bool CheckTaskComplete(int32_t taskID) const;
  bool CheckTaskDun(int32_t chap) const;
  // One ageing step of the first pending invitation.
  void CheckInviteinfo();

  // ---- hub services ----
  std::string GetConfigLoadingTipsByID(int32_t id) const;
  float GetZoomValue();
  // Asks the player about the dropped connection: confirm returns to the login screen, any other
  // button drops the connection (the relogin then follows from the game manager).
  void DropConnect();
  // Each (item id, count) entry as a floating award line, in order.
  template <class Entry>
  void ShowAward(const std::vector<Entry>& rewards) {
    std::vector<std::pair<int32_t, int32_t>> terms;
    for (const Entry& e : rewards) terms.emplace_back(e.key(), e.value());
    ShowAwardTerms(terms);
  }
  void ShowAwardTerms(const std::vector<std::pair<int32_t, int32_t>>& terms);


  // ---- feature gates and window jumps ----
  bool OpenUIbyID(int32_t openUIID, bool showTips);
  bool OpenUIbyLevel(int32_t level) const;
  bool CheckShopOpen(int32_t id);
  bool CheckActivityOpen(const std::string& id) const;
  bool CheckGuildPost(int32_t checkid) const;
  bool CheckVitEnough(int32_t cost) const;
  void UseVitItem();
  // Reached friendship level and the heat of the next threshold.
  std::vector<int32_t> GetFriendRelationInfo(int32_t relation) const;
  bool IsHomeState() const;
  bool PlayerDetailUICanJump() const;
  bool CheckGameState(int32_t state) const;
  // Whether the guide `group` teaches what is already done (the tutorial then skips it).
  bool CheckGuidState(int32_t group) const;
  void OpenWindowToJump(const std::string& uiname);
  void OpenSpecialUI(const std::string& uiName);

  // ---- stories, cutscenes and fight holds ----
  // False, with nothing opened or held, when the story has no row.
  bool OpenStory(int32_t storyid, int32_t talkTaskID, int32_t openRecord);
  void PlayCGStory(int32_t storyid);
  void TalkUICloseCheck();
  void CloseCG();
  int32_t GetStorymodelLayer() const;
  void ChangeFightState(int32_t pause);
  void ShowBoss(int32_t showId);
  // The hand-triggered skill show of the fight presentation; "ShowSkillUse" gets the skill's id.
  void UseSkill(const DataTables::ConfigSkill& skill, bool isme);
  void UseSkillOver();
  void ShowBossOver();
  void PlayMusic(int32_t type);
  void AudioMusicSoud(const std::string& ClipName);
  void OpenNote();
  void CloseNote();
  void NextGuid(int32_t checkType, const std::string& checkName);
  void CheckGuidStart();
  void JumpGuild();
  void CheckOpenGuidePanelNew() {}
  void CheckOpenGuidePanel() {}
  void SetCameraPos(int32_t state);
  void StartCameraMove();
  void StartCameraMoveOut();
  // The in-game web view of the announcement page, set by the game manager.
  engine::Handle<platform::WebView> webView;

  // ---- clipboard and tutorial value ----
  void CopyStr(const std::string& str);
  std::string pasteStr() const;
  void SetGuidValue(const std::string& info);

  // ---- scene objects ----
  // What a template copy tells its caller once its assets are ready.
  using CopyCallback = std::function<void(engine::GameObject* copy)>;
  using BatchCallback = std::function<void(int32_t index, engine::GameObject* copy)>;
  engine::GameObject* CreatePrefab(engine::GameObject* go, engine::GameObject* parent, CopyCallback callback);
  void InitNormalPrefab(engine::GameObject* go);
  engine::GameObject* InitNormalPrefabHaveParent(engine::GameObject* go, engine::GameObject* parent,
                                                 CopyCallback callback);
  // One copy of `obj` per name; the callback gets 1, 2, ... as each copy's atlases are ready.
  std::vector<engine::GameObject*> CreatePrefabEx(engine::GameObject* obj, const std::vector<std::string>& name,
                                                  BatchCallback callback);
  // Not started: the caller starts it (on the game manager).
  engine::Routine AsyncInitPrefabEx(std::vector<engine::Handle<engine::GameObject>> gos, BatchCallback callback,
                                    int32_t id);
  // Loads the tutorial's UI template `preName` into the template cache, where the tutorial
  // scripts take it; nothing is pushed onto a script stack after the asking call has returned.
  void LoadGuidPre(const std::string& preName);
  engine::Routine LoadPre(std::string preName);
  void ChangeLayerIncludeChildren(engine::GameObject* obj, int32_t layer, int32_t nLayer);
  void ChangeUISprite(const std::string& spriteName, toolkit::Sprite* sprite, bool isSnap);
  engine::Routine ChangeSprite(std::string spriteName, engine::Handle<toolkit::Sprite> sprite, bool isSnap);
  // Camp and class ids outside the tables leave the sprite as it is.
  void SetHeroCamp(int32_t campId, toolkit::Sprite* sprite);
  void SetHeroClasses(int32_t classid, toolkit::Sprite* sprite);
  void SetColor(engine::GameObject* obj);
  void ChangeAniState(engine::GameObject* obj);
  // Each call halves the speed of every state of the object's own clip player.
  void SetAnimationSpeed(engine::GameObject* obj);
  void SetAniAndSpeed(engine::GameObject* obj, const std::string& aniName, float speed);
  // An object without a clip player is left alone.
  void PlayAnim(engine::GameObject* obj, const std::string& animName);
  void SkillShowPlayAni(engine::GameObject* obj, bool isme);
  void SetMeshRender(engine::GameObject* obj);
  // Lets the object's head title show title `id`.
  void ChangeTittleInfo(int32_t id, engine::GameObject* obj);
  // The GUI camera's visible width and height at its distance, and their ratio; zeros without
  // a game manager or its GUI camera.
  std::vector<float> GetScreenSize() const;
  std::vector<float> GetScreenSizeLua() const { return GetScreenSize(); }
  void SetScViewClipping(engine::GameObject* obj);
  void CheckLuaPlus(engine::GameObject* obj);
  void DelObject(engine::GameObject* obj, int32_t time);
  void DelChildren(engine::GameObject* obj);
  // The larger screen side, the smaller, and their ratio.
  std::vector<float> GetResolutionRatio() const;
  // The id block of heroes (a role id in it names a hero row).
  static bool CheckHeroMonster(int32_t roleID) { return roleID >= 20000 && roleID <= 20999; }
  int32_t IsPlayerModelToChange(int32_t roleid) const;
  std::string IsIconToChange(const std::string& icon) const;

 private:
  void SetZoomValue();
  void SaveRecordUnder(const std::string& key);
  // The logged-in player's level, nothing without a player record.
  std::optional<int32_t> PlayerLevel() const;

  float animationSpeedConstant = 0.5f;
  float zoomValue = 0;
  int32_t loadId = 0;
  std::function<void(bool)> audioListener_;
  std::function<void(bool)> music_;
  std::function<void(int)> dropAnswer_;  // one shared handler for every network-drop question
};

}  // namespace core
