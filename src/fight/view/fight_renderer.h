// The director of the fight screen: takes each round from the fight state, shows its events one
// at a time, answers when the round has been shown, pauses for stories and banners, skips, ends,
// and keeps what it showed for the end-fight request.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/subsystem_ports.h"
#include "data/fight_state.h"
#include "engine/camera.h"
#include "records/record.h"
#include "fight/view/damage_fonts.h"
#include "fight/view/effect_scripts.h"
#include "fight/view/hp_bar_manager.h"
#include "fight/view/map_manager.h"
#include "fight/view/replay_direction.h"
#include "fight/view/show_services.h"
#include "fight/view/show_actor.h"
#include "fight/view/show_anim.h"

namespace DataTables {
struct ConfigAtkTypeModel;
}  // namespace DataTables

namespace protobuf {
class PBRecordInfo;
class PBUseSkillInfo;
}  // namespace protobuf

namespace fightview {

enum class CurrentFightState : int {
  RunIntoScene = 0, Waiting = 1, RunNextPos = 2, Fight = 3, Pause = 4, MoveToTargetPos = 5,
  Jump = 6, Show = 7, End = 10,
};

// An attack that came up while the previous show was still closing; started when it is idle.
struct NextRecordInfo {
  int configskill = 0;
  ShowActor* showactor = nullptr;
  std::vector<ShowActor*> defactors;
};

class FightRenderer {
 public:
  using WaitingDoSomeThing = std::function<void()>;

  static FightRenderer& Instance();
  FightRenderer();

  // Stage roots.
  engine::GameObject* RoleManager = nullptr;
  engine::GameObject* RoleManagerMoveRoot = nullptr;
  engine::GameObject* myTeamFrontRoot = nullptr;
  engine::GameObject* myTeamBackRoot = nullptr;
  engine::GameObject* HpBarRoot = nullptr;
  const engine::GameObject* ModelParent = nullptr;
  engine::Transform* RoleManagerMoveTarget = nullptr;

  // The one model every role of a bare stage wears (tests, benchmarks); unset, the model of the
  // role's row from the template cache.
  const engine::GameObject* stageModel = nullptr;

  ShowAnim showAnim;
  // What the shows ask of effects, bars and texts; the director's own bar updates when unset.
  std::unique_ptr<ShowServices> showServices;
  ShowServices& services();
  engine::Animation* RoleManagerMoveRootAnimation = nullptr;
  std::optional<NextRecordInfo> nextRecordInfo;

  bool StartRunintoScene = true;
  bool CurRecordTurnEnd = true;
  bool curFightEnd = false;
  bool CurrentRoundEnd = true;
  bool pauseState = false;
  bool MoveEndBool = false;
  int turn = 1;
  int enemyIndex = 0;
  CurrentFightState saveFightState = CurrentFightState::Pause;
  CurrentFightState curFightState = CurrentFightState::Waiting;
  data::FightType curFightType = data::FightType::NORMAL;
  RunIntoSceneType runIntoSceneType = RunIntoSceneType::RunIntoScene;
  float CrossFadeTime = 0.001f;
  int HeroRangeFullValue = 100;
  int GoldSkillInitValue = 0;
  float waitingTimeCount = 2;
  float curWaitingTime = 0;
  // The fight record's counts of teams left on each side (multi-team fights), which the fight
  // window reads too.
  static int32_t& enemyteamCount();
  static int32_t& mineteamCount();
  float RoleManagerMoveSpeed = 20;
  int myTeamFazhenSkillPosition = 100;

  fight::RecordRound::Events* currentRecordAttackList = nullptr;
  std::shared_ptr<fight::RecordTurn> recordTurn;
  std::shared_ptr<fight::RecordTurn> curSendRecordTurn;
  std::shared_ptr<fight::RecordRound> curRound;
  std::vector<ShowActor*> attackActors;
  std::vector<ShowActor*> defendActors;
  std::map<int, ShowActor*> allActorDic;
  std::map<int, engine::Handle<HpBarManager>> AllHpBarInfoDic;
  std::vector<std::shared_ptr<fight::RecordTurn>> sendRecordTurn;
  std::vector<fight::UseSkillInfo> sendSkillRecord;
  // Rounds handed over with BeginRound in this run, every fight's: each was shown once.
  int64_t roundsBegun = 0;
  bool areanState = false;
  ReplayDirection* replay_ = nullptr;

  WaitingDoSomeThing WaitCallBack;
  WaitingDoSomeThing PauseCallBack;
  WaitingDoSomeThing ShowCallBack;

  // Driving, once a frame / fixed step / late.
  bool Update();
  bool FixedUpdate();
  bool LateUpdate();
  void BeginTurn(int turnIndex);
  void EndTurn() {}
  void SetBeginTurnInfo();
  void BeginRound(std::shared_ptr<fight::RecordRound> round);
  // The round has been shown: whatever its shows greyed or hid comes back.
  void EndRound();
  int Turn() const { return turn; }
  int EnemyIndex() const { return enemyIndex; }
  // In a replay the director skips through `by` (nothing when null) and tells it of each wave.
  void SetAreanState(bool replay, ReplayDirection* by = nullptr) {
    areanState = replay;
    replay_ = replay ? by : nullptr;
  }

  // Fight start: resets the per-fight fields and empties the records.
  void StartPveFight(data::FightType type);
  // A new wave: its record becomes the shown one and gets its copy for the server.
  void InitializePveInfo(std::shared_ptr<fight::RecordTurn> wave);
  // Builds the stage and camera rig on the map and starts the entrance.
  void StartFight();
  // Opens the story of the fight's next stage hook and holds the show for it; false when none.
  bool CheckStory();
  // Opens the story at `index` of the current dungeon's (or prologue's) story list; false when
  // the list has no story there or the story has no row.
  bool OpenStageStory(int index);
  void CreateRole(bool attack);
  void FightStartCallBack();
  void WaitMyheroBorn();
  void WaitRunIntoSceneAnim();
  void CreateRoleEnemy();
  void ShowFirstFightInfo();
  void ShowStartFightUI();
  void WaitFunShowFight();
  // Arrival of the entrance walk.
  void RunIntoSceneArrived();

  // Stage moves between waves and the entrance walk.
  void CheckNextPosInfo(TransType transType);
  void RunintoScene();
  void RunToNextPosNew();
  void MoveToTargetPos();
  void RunToElevator();
  void WaitElevatorMove();
  void CreateRoleMine();

  engine::GameObject* MainCameraRoot = nullptr;
  engine::GameObject* MainCameraRotate = nullptr;
  engine::GameObject* MainCameraShake = nullptr;
  glm::vec3 SaveCameraRota{22.6f, -31.8f, 0.0f};
  glm::vec3 InitRota{0.0f};
  glm::vec3 MainCameraOffset{-0.5f, -0.5f, -12.0f};
  float waitingHeroBornTimeCount = 2;
  int curStageIndex = 0;
  fight::RecordRound::Events firstRecordAttackList;

  // Control.
  void SetFightStatePause(bool state);
  void SetFightShowState(bool state);
  void SetFightStateEnd();
  void JumpFight();
  void CheckNextRecordAttack();
  void CheckNextRecordAttackCallBack();
  int CheckMyteamWin() const;
  void ClearAllBuffObj();
  // Every combatant's marked model parts back to their own colours, their clips stopped.
  void ResetAllHeroMeshAnim();
  void DestroyFightResource();

  // Event playback.
  void PlayCurRecordAttack(const fight::RecordAttack& a);
  // Shows an event at once (a jewel skill's pop-up, a buff's mark), leaving the round's list and
  // the state alone: the preview of a wave's first round.
  void PlayFirstFightRecordAttack(const fight::RecordAttack& a);
  ShowActor* GetActorById(int id) const;
  std::vector<ShowActor*>& GetShowActorList(bool isMine) { return isMine ? attackActors : defendActors; }

  // End-fight records.
  void GetSendRecord(protobuf::PBRecordInfo& out) const;
  void GetSkillRecord(std::vector<protobuf::PBUseSkillInfo>& out) const;
  void GetSendRecordCreatePlayerFight(protobuf::PBRecordInfo& out) const;

  // Actor creation.
  static bool CheckHeroOrMonster(int roleId) { return roleId >= 20000 && roleId <= 20999; }
  ShowActor* AddActorNew(const fight::RecordRole& role, bool mine);
  ShowActor* AddActor(int actorId, bool mine, int tmpid);
  const fight::RecordRole* GetRecordRoleInfo(bool mine, int tmpid) const;
  // Plays the clip on every living own combatant (or the one given) and switches its run and
  // stand effects for "runF" and "stand".
  void ActorDoAnim(const std::string& animName);
  void ActorDoAnim(ShowActor& sa, const std::string& animName);
  // Gives each part below `obj` (itself included) marked RoleMeta a colour component and a clip
  // player that does not play by itself, and lists both under the position.
  void addRoleMeshAnim(engine::GameObject* obj, int tmpid);
  // Builds the stage roots the actors hang under (a part of the fight start).
  void CreateStageRoots();

  // ---- fight start, continued ----
  float zoomValue = 1;
  // The screen-fit factor: 852 or 640 units over the shorter screen side, by its aspect.
  void SetZoomValue();
  // The reset of the army-group tower's fight: no entry type, story index or records.
  void StartArmyGroupTowerFight(data::FightType type);
  void WaitFun();
  // The start effect, shown for 1.5 s beside the start, its template loaded first when the UI
  // cache lacks it; runs on the game manager.
  void SetStarFightFx();
  // The model parent, from its template when one is cached, else an empty one.
  engine::GameObject* CreateModelParent(engine::GameObject* parent);
  // A combatant's appearance: a born animation drawn from its resource row, and its effect.
  void DoCreateEnemyEffect(ShowActor& sa, int resourceID);

  // Effects of shows (show_effects.cpp). Effects hang under EffectManager, made under the stage
  // on first use so that it goes with the fight.
  using EffectList = std::optional<std::vector<engine::GameObject*>>;
  // One effect row's objects: empty when nothing was made, no list when its template is missing.
  EffectList CreateEffect(int effectid, ShowActor* showActor, ShowActor* atkActor, bool isblack,
                          engine::Transform* targetTransform);
  // Every effect of an id list joined by ";" (note the order of the two combatants).
  void CreateEffectArr(const std::string& effectStr, ShowActor* atkActor, ShowActor* showActor, int isblack,
                       engine::Transform* targetTransform);
  void setEffectOffset(engine::GameObject* obj, const std::string& offset, ShowActor* sa, bool isMine);
  void setBoneOffset(engine::GameObject* obj, const std::string& boneOffsetStr, bool isMine);
  void CreateDefeatHeroEffect(ShowActor* showActor);
  void ResetRoleMetaAnimOnly(ShowActor* showActor);
  void DoRoleMeshAnim(engine::GameObject* effectObj, ShowActor* showActor);
  void SetShowLock(const std::vector<ShowActor*>& defendActor, const DataTables::ConfigAtkTypeModel& atm,
                   ShowActor* atkActor, int isBlack);
  void ShowLock(ShowActor* sa, int isblack, int isFriend);
  static void TurnRotation(engine::Transform& mObj, const glm::vec3& targetPos);
  int CreateHeroEffect(int createActorID, bool mine) const;
  engine::GameObject* EffectManager();
  // The object billboards face while it is active (set by an effect's SetLookatCam), or none.
  engine::Handle<engine::GameObject> lookObj;
  engine::Camera* MainCamera() const;
  engine::Camera* GUICamera() const;
  float AniPlaySpeed = 1;
  // Position to the clip players and the colour components of the combatant's marked model parts.
  std::map<int, std::vector<engine::Handle<engine::Animation>>> roleMeshAnimDic;
  std::map<int, std::vector<engine::Handle<RoleAnimation>>> allRolemeatAniDic;

  // Floating texts (damage_fonts.cpp), under FontManager, each destroyed 3 s after it is made.
  void AddDamFont(int64_t deltaValue, bool isMine, engine::Transform* target, AtkShowType ast);
  void AddSubBuff(engine::Transform* target, int buffID, bool addbuf);
  engine::GameObject* FontManager();

  // Greying and hiding during shows (greying.cpp); the undo is safe with nothing to undo.
  void SetIsBlack(ShowActor* sa, const std::vector<ShowActor*>& defender);
  void SetIsHide(ShowActor* sa, const std::vector<ShowActor*>& defender);
  void restoreBlack();
  void restoreHide();
  // The grey swap (changeType 1) or its restore (0) on the object and its descendants.
  static void ChangeLayerIncludeChildren(engine::GameObject* obj, int changeType);
  // One layer on the object and its descendants.
  static void changeLayerIncludeChildren(engine::GameObject* obj, int layer);
  std::vector<engine::Handle<engine::GameObject>> setLayerGameObjectList;
  std::vector<engine::Handle<engine::GameObject>> setActiveGameObjectList;
  std::vector<int> updateAnimationTmpidList;

  // A drag on the fight screen's drag area: the camera stays where it is.
  void OnDrag(const glm::vec2& delta) { (void)delta, ++dragsReceived; }
  int dragsReceived = 0;

 private:
  void StepFight(bool& shown);
  void SetRoleMoveTarget();
  // One frame of the move root's walk to its target; true on arrival (put on the target).
  bool StepWalk(float threshold);
  void StartAttack(int skillId, ShowActor* actor, std::vector<ShowActor*> targets);
  void StartParked();
  bool MultiTeam() const;
  void Log(const std::string& line) const;
  void SetState(bool state, CurrentFightState to, WaitingDoSomeThing& cb);
  HpBarManager* CreateHeroHpBarObj(engine::GameObject& model, ShowActor& sa, bool mine);
  engine::Handle<engine::GameObject> effectManager_;
  engine::Handle<engine::GameObject> fontManager_;
};

// The game core's way into the presentation: the end of the show and its two holds. The client
// installs it as the core's fight-view port.
class FightViewService final : public core::FightViewPort {
 public:
  void SetFightStateEnd() override;
  void SetFightStatePause(bool on) override;
  void SetFightShowState(bool on) override;
};

}  // namespace fightview
