// The first stretch of a fight's show: camera rig and stage on the map, opening story, the own
// team's entrance, the other side (after a boss banner), the wave banner and the ready state.
#include <algorithm>
#include <set>

#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "fight/fight_manager.h"
#include "fight/fight_tables.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/show_clips.h"
#include "resources/prefabs_factory.h"

namespace fightview {

using data::FightType;

namespace {

constexpr const char* kStartFx = "BattleStartPrefab";

// Coroutine that shows the start effect once. It loads the template when it is not cached, puts
// the copy with all its children on the GUI layer and lets it destroy itself after 1.5 seconds. A
// missing template or a failed copy ends the routine quietly, so the fight goes on without the
// effect.
engine::Routine StartFightFx() {
  using resources::PrefabsFactory;
  PrefabsFactory& cache = PrefabsFactory::Instance();
  if (!cache.CheckPrefab(PrefabsFactory::UIPREFAB, kStartFx)) co_await cache.LoadPrefab(PrefabsFactory::UIPREFAB, kStartFx);
  // Looked up again after the load, because the load may have suspended this routine and may have
  // brought nothing; null is handled just below.
  const engine::GameObject* tpl = PrefabsFactory::Instance().GetPrefab(PrefabsFactory::UIPREFAB, kStartFx);
  if (tpl == nullptr) co_return;
  engine::GameObject* fx = engine::Instantiate(*tpl);
  if (fx == nullptr) co_return;
  core::CommonFunManager::Instance().ChangeLayerIncludeChildren(fx, static_cast<int>(engine::Layer::GUI), -1);
  engine::Destroy(fx, 1.5f);
}

// Reuses the child of that name when there is one, so starting another fight on a surviving camera
// root does not stack a second set of nodes.
engine::GameObject* ChildOrNew(engine::GameObject* parent, const char* name) {
  if (engine::Transform* t = parent->transform().FindChild(name)) return &t->gameObject();
  return engine::GameObject::Create(name, parent);
}

// Copies the world position only; rotation and scale stay as they are. A missing object or anchor
// leaves everything where it was, so callers can pass optional map points unchecked.
void PlaceAt(engine::GameObject* g, const engine::Transform* anchor) {
  if (g != nullptr && anchor != nullptr) g->transform().SetPosition(anchor->position());
}

std::shared_ptr<const DataTables::ConfigDungeon> DungeonRow(int32_t id) {
  return config::CSVTable<int, DataTables::ConfigDungeon>::Instance().getDataById(id);
}

// The story list of the prologue and the dungeon fights (the alternate look has its own rows);
// empty for the other fight types.
std::vector<int> DungeonStories() {
  const auto& game = ::Database::game;
  if (!game) return {};
  const bool look = core::ChangeGameFlag();
  int32_t id = 0;
  if (game->CurrentFightTypeEnum == FightType::CREATEPLAYER) {
    if (look) return {};
    // Role 1 reads row 10000; another role, or no player at all, reads row 10001.
    id = game->player && game->player->role == 1 ? 10000 : 10001;
  } else if (game->CurrentFightTypeEnum == FightType::NORMAL) {
    // The alternate look's rows sit 1000 above the normal ones: dungeon 37 reads row 37 normally
    // and row 1037 with the flag set.
    id = game->CurrentFightDungeonID + (look ? 1000 : 0);
  }
  auto row = DungeonRow(id);
  return row ? std::vector<int>(row->story.begin(), row->story.end()) : std::vector<int>{};
}

// The boss banner show of a wave of the current dungeon (below 1: none).
int BossShowId(int turn) {
  const auto& game = ::Database::game;
  auto row = game ? DungeonRow(game->CurrentFightDungeonID) : nullptr;
  // Waves count from 1 and the list from 0, so wave 2 reads bossModel[1]. A wave past the end of
  // the list, or a missing row, gives 0, which the caller takes as no banner.
  return row && turn >= 1 && size_t(turn) <= row->bossModel.size() ? row->bossModel[size_t(turn - 1)] : 0;
}

}  // namespace

// Builds the stage in a fixed order: camera rig, stage roots, effects and fonts, skill camera,
// then the team's starting places. Only then does it open the first story or run
// FightStartCallBack, because that step creates the team on what was built here. Without a map
// nothing is touched.
void FightRenderer::StartFight() {
  MapManager* map = MapManager::Instance();
  if (map == nullptr) {
    engine::log::Error("Fight show: no fight map");
    return;
  }
  nextRecordInfo.reset();
  // Stays true until CreateRole runs for the first time.
  StartRunintoScene = true;
  pauseState = false;

  // Camera rig; the camera itself survives the stage and is re-hung here.
  if (core::ChangeGameFlag()) MainCameraOffset = glm::vec3(-0.5f, 0.0f, -12.0f);
  if (MainCameraRoot == nullptr) MainCameraRoot = engine::GameObject::Create("MainCameraRoot");
  // An elevator start leaves the root hanging under the team's move root, so it is detached first;
  // only then do the zeros below mean world position and rotation.
  MainCameraRoot->transform().SetParent(nullptr);
  MainCameraRoot->transform().SetPosition(glm::vec3(0));
  MainCameraRoot->transform().SetLocalEulerAngles(glm::vec3(0));
  // The nodes nest as root, rotate, shake, camera. The root carries the place on the map, the
  // rotate node the view angle and the camera its own offset, so each can change without
  // disturbing the others.
  MainCameraRotate = ChildOrNew(MainCameraRoot, "MainCameraRotate");
  MainCameraShake = ChildOrNew(MainCameraRotate, "MainCameraShake");
  MainCameraShake->transform().SetLocalPosition(glm::vec3(0));
  MainCameraShake->transform().SetLocalEulerAngles(glm::vec3(0));
  if (engine::Camera* cam = engine::Camera::main()) {
    // The local position and angles are set after the re-hanging, since they count relative to the
    // new parent.
    cam->transform().SetParent(&MainCameraShake->transform(), false);
    cam->transform().SetLocalPosition(MainCameraOffset);
    cam->transform().SetLocalEulerAngles(glm::vec3(0));
  }
  MainCameraRotate->transform().SetLocalEulerAngles(InitRota);
  MainCameraRotate->transform().SetLocalPosition(glm::vec3(0));
  if (!map->CameraPosArr.empty()) PlaceAt(MainCameraRoot, map->CameraPosArr[0]);
  // Must follow the InitRota line above: a map that asks for a reset overrides the usual view
  // angle.
  if (map->resetCameraRotation) MainCameraRotate->transform().SetLocalEulerAngles(glm::vec3(0));

  CreateStageRoots();
  // Destroyed at once and not at the end of the frame, so the old object is already gone from the
  // scene when the calls below run.
  if (engine::GameObject* old = engine::GameObject::Find("FontManager")) engine::DestroyImmediate(old);
  EffectManager();
  FontManager();
  // The skill camera is made once and stays under the main camera.
  if (core::GameManager* gm = core::GameManager::Instance(); gm != nullptr && gm->skillCameraObj.Get() == nullptr) {
    engine::Camera* cam = engine::Camera::main();
    if (const engine::GameObject* tpl = resources::PrefabsFactory::Instance().GetEffectPrefab("skillCamera");
        tpl != nullptr && cam != nullptr) {
      engine::GameObject* skill = engine::Instantiate(*tpl, &cam->gameObject());
      skill->transform().SetLocalPosition(glm::vec3(0));
      skill->SetActive(false);
      // The object was just switched off, so the search has to include inactive ones. The field of
      // view is copied so that both cameras show the stage at the same width.
      if (auto* skillCam = skill->GetComponentInChildren<engine::Camera>(true)) skillCam->fieldOfView = cam->fieldOfView;
      gm->skillCameraObj = engine::Handle<engine::GameObject>(skill);
    }
  }
  SetRoleMoveTarget();
  const auto* first = map->MyposTransformList.empty() ? nullptr : &map->MyposTransformList[0];
  // Here the team starts right on its first stage, with slot 1 as the front anchor and slot 4 as
  // the back one. In the other cases it starts at the map's separate start points and has to be
  // brought to the stage by an entrance.
  if (runIntoSceneType == RunIntoSceneType::LocalBorn || static_cast<int>(runIntoSceneType) > 3) {
    if (!map->CameraPosArr.empty()) PlaceAt(RoleManagerMoveRoot, map->CameraPosArr[0]);
    if (first != nullptr) PlaceAt(myTeamFrontRoot, (*first)[1]), PlaceAt(myTeamBackRoot, (*first)[4]);
  } else {
    PlaceAt(RoleManagerMoveRoot, map->RoleManagerMoveRootStartPos);
    PlaceAt(myTeamFrontRoot, map->StartPos[1]);
    PlaceAt(myTeamBackRoot, map->StartPos[4]);
    if (runIntoSceneType == RunIntoSceneType::ElevatorBorn) {
      // The camera root rides under the move root, so the view follows the team while the elevator
      // carries it.
      MainCameraRoot->transform().SetParent(&RoleManagerMoveRoot->transform(), false);
      MainCameraRoot->transform().SetLocalPosition(glm::vec3(0));
    }
  }

  // With a story open the show is paused, so the next step is stored in PauseCallBack; without one
  // it runs at once. Doing both would create the team twice.
  if (CheckStory()) PauseCallBack = [this] { FightStartCallBack(); };
  else FightStartCallBack();
  if (curFightType == FightType::GOLDCOIN && Database::game && Database::game->goldDungeonFightInfo->littleMonsterCount > 0) {
    if (auto text = config::CSVTable<int, DataTables::ConfigText>::Instance().getDataById(12005))
      data::Windows().ShowNote(text->text);
  }
}

// Scales by the shorter screen side, whichever way the screen is turned. 1136x640 has a ratio of
// 1.775 and gives 640/640 = 1; 1024x768 has 1.33, below 1.45, and gives 852/768, about 1.11.
// Without an engine or a screen size the former value stays.
void FightRenderer::SetZoomValue() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (e == nullptr) return;
  const int w = e->application().screenWidth(), h = e->application().screenHeight();
  const float shorter = float(std::min(w, h)), longer = float(std::max(w, h));
  if (shorter <= 0) return;
  zoomValue = (longer / shorter < 1.45f ? 852.0f : 640.0f) / shorter;
}

// Resets the flags and counters of the show for a new fight of this type, starting at wave 1. It
// builds no stage and creates no actors.
void FightRenderer::StartArmyGroupTowerFight(FightType type) {
  curFightType = type;
  HeroRangeFullValue = fight::tables::Global(11008);
  SetZoomValue();
  curFightState = CurrentFightState::RunIntoScene;
  CurRecordTurnEnd = false;
  curFightEnd = false;
  CurrentRoundEnd = true;
  showAnim.ExitFight();
  turn = 1;
  enemyIndex = 0;
}

void FightRenderer::SetStarFightFx() {
  core::GameManager* gm = core::GameManager::Instance();
  if (gm == nullptr) {
    engine::log::Warn("Fight start: no game manager to show the start effect on");
    return;
  }
  // The coroutine runs on the game manager, which is why nothing can be shown without one.
  gm->StartCoroutine(StartFightFx());
}

void FightRenderer::CreateRoleMine() {
  WaitCallBack = nullptr;
  CreateRole(true);
  if (curFightType == FightType::FUMO || curFightType == FightType::XIANLU || curFightType == FightType::KILLSTAR)
    FightInfo::ShowFaZhenSkill();
  // The story check may pause the show; the next step is queued either way, right after it.
  CheckStory();
  WaitCallBack = [this] { ShowStartFightUI(); };
}

void FightRenderer::WaitFun() {
  // Counts unscaled time, so the fight's speed setting does not shorten this wait. The other waits
  // in this file use the scaled delta.
  curWaitingTime += engine::Engine::Current().time().unscaledDeltaTime();
  if (curWaitingTime < waitingTimeCount) return;
  curWaitingTime = 0;
  WaitCallBack = nullptr;
  ActorDoAnim("stand");
  curFightState = CurrentFightState::Waiting;
  WaitCallBack = [this] { CreateRoleEnemy(); };
  CheckStory();
}

// Opens the story of the next hook and pauses the show if there is one. The index moves on even
// when nothing opens, so each call uses up one place in the dungeon's list: with the list {0, 12}
// the first call opens nothing and the second opens story 12. Adding or removing a call shifts
// every later story.
bool FightRenderer::CheckStory() {
  if (!OpenStageStory(curStageIndex++)) return false;
  SetFightStatePause(true);
  return true;
}

bool FightRenderer::OpenStageStory(int index) {
  const std::vector<int> stories = DungeonStories();
  // A list shorter than the fight's hooks means no story at the missing ones.
  if (index < 0 || index >= static_cast<int>(stories.size())) return false;
  const int entry = stories[static_cast<size_t>(index)];
  // An entry below 1 keeps a place in the list for a hook that has no story.
  if (entry < 1) return false;
  if (!core::CommonFunManager::Instance().OpenStory(entry, 0, 0)) {
    // Holding the show for a story that never comes would stall the fight for good.
    static std::set<int> told;
    // insert reports true only for a new entry, so each missing story is logged once per run of
    // the program.
    if (told.insert(entry).second) engine::log::Warn("Fight: story {} has no row; the fight goes on without it", entry);
    return false;
  }
  return true;
}

// Fills one side from the current wave's record, replacing the actors listed for that side. The
// own side has to be created first, because the other side's extra actor depends on the position
// chosen for it.
void FightRenderer::CreateRole(bool attack) {
  StartRunintoScene = false;
  if (!recordTurn) {
    engine::log::Error("回合信息错误！");
    return;
  }
  (attack ? attackActors : defendActors).clear();
  const std::vector<fight::RecordRole>& roles = attack ? recordTurn->attacker : recordTurn->defender;
  // A role id of 0 marks an empty place in the record.
  for (const fight::RecordRole& r : roles)
    if (r.roleId != 0) AddActorNew(r, attack);
  if (attack) {
    // The extra actor of the own side stands at 100 when the first member's position is below 6 or
    // the side is empty, otherwise at 101. With a first member at position 2 the own side gets 100
    // and the other side 101.
    myTeamFazhenSkillPosition = (roles.empty() || roles.front().position < 6) ? 100 : 101;
    AddActor(myTeamFazhenSkillPosition, true, myTeamFazhenSkillPosition);
  } else {
    const int p = myTeamFazhenSkillPosition == 100 ? 101 : 100;
    AddActor(p, false, p);
  }
}

void FightRenderer::FightStartCallBack() {
  SetStarFightFx();
  curFightState = CurrentFightState::RunIntoScene;
  // A team that runs in stays in the RunIntoScene state and gets no wait step here;
  // RunIntoSceneArrived continues for it. The other entrances first wait for the heroes to appear.
  if (runIntoSceneType != RunIntoSceneType::RunIntoScene) {
    curFightState = CurrentFightState::Waiting;
    curWaitingTime = 0;
    WaitCallBack = [this] { WaitMyheroBorn(); };
  }
  CreateRole(true);
}

void FightRenderer::RunIntoSceneArrived() {
  ActorDoAnim("stand");
  curFightState = CurrentFightState::Waiting;
  WaitCallBack = [this] { CreateRoleEnemy(); };
}

// Adds up the frame time on each call until the heroes' appearance is over, then picks the
// entrance. Each branch queues its own next step, so the chain cannot stop here.
void FightRenderer::WaitMyheroBorn() {
  curWaitingTime += engine::Engine::Current().time().deltaTime();
  if (curWaitingTime < waitingHeroBornTimeCount) return;
  curWaitingTime = 0;
  WaitCallBack = nullptr;
  if (runIntoSceneType == RunIntoSceneType::RunIntoScenePlayAnim) {
    // The team runs on the spot while the move root plays the map's entrance clip.
    ActorDoAnim("runF");
    MapManager* map = MapManager::Instance();
    auto clip = map != nullptr ? map->mapManagerTransInfo.TransAnimClip0 : nullptr;
    // Without a clip or an animation component the team just stays put; the wait below is queued
    // anyway and brings the fight on.
    if (clip && RoleManagerMoveRootAnimation != nullptr) {
      RoleManagerMoveRootAnimation->AddClip(clip, "TransAnimClip0");
      RoleManagerMoveRootAnimation->PlayQueued("TransAnimClip0");
    }
    WaitCallBack = [this] { WaitRunIntoSceneAnim(); };
  } else if (runIntoSceneType == RunIntoSceneType::ElevatorBorn) {
    // The team rides elevator 0, then walks to its stage (the elevator wait of the stage moves).
    ActorDoAnim("stand");
    MapManager* map = MapManager::Instance();
    engine::Transform* lift = map != nullptr ? map->mapManagerTransInfo.ElevatorObj0 : nullptr;
    if (lift != nullptr && RoleManagerMoveRoot != nullptr) {
      // Under the lift the move root takes part in its animation, and the camera root that
      // StartFight hung below it moves along.
      RoleManagerMoveRoot->transform().SetParent(lift);
      if (auto* anim = lift->gameObject().GetComponent<engine::Animation>()) anim->Play();
    }
    curWaitingTime = 0;
    WaitCallBack = [this] { WaitElevatorMove(); };
  } else {
    ActorDoAnim("stand");
    curFightState = CurrentFightState::Waiting;
    WaitCallBack = [this] { CreateRoleEnemy(); };
  }
}

void FightRenderer::WaitRunIntoSceneAnim() {
  curWaitingTime += engine::Engine::Current().time().deltaTime();
  // A fixed two seconds of scaled time, whatever the length of the clip.
  if (curWaitingTime < 2) return;
  curWaitingTime = 0;
  ActorDoAnim("stand");
  CurrentRoundEnd = true;
  // Snaps the team to its target, so the place where it fights does not depend on where the clip
  // ended or whether it played.
  if (RoleManagerMoveTarget != nullptr && RoleManagerMoveRoot != nullptr)
    RoleManagerMoveRoot->transform().SetPosition(RoleManagerMoveTarget->position());
  if (MainCameraRoot != nullptr) MainCameraRoot->transform().SetParent(nullptr);
  curFightState = CurrentFightState::Waiting;
  WaitCallBack = [this] { CreateRoleEnemy(); };
  CheckStory();
}

// Brings in the other side. The work sits in `next`, so that it can run at once or, in a dungeon
// wave with a boss, be handed to ShowCallBack until the banner is done.
void FightRenderer::CreateRoleEnemy() {
  auto next = [this] {
    WaitCallBack = nullptr;
    CreateRole(false);
    CheckStory();
    WaitCallBack = [this] { ShowFirstFightInfo(); };
  };
  const int boss = curFightType == FightType::NORMAL ? BossShowId(turn) : 0;
  if (boss >= 1) {
    // Cleared because it still holds this very step, which would otherwise open the banner again
    // on the next call.
    WaitCallBack = nullptr;
    ShowCallBack = next;
    core::CommonFunManager::Instance().ShowBoss(boss);
  } else {
    next();
  }
}

void FightRenderer::ShowFirstFightInfo() {
  const auto& pending = fight::FightManager::Instance().recordRound;
  // Without a pending round the former list is kept.
  if (pending) firstRecordAttackList = pending->attacks;
  WaitCallBack = [this] { ShowStartFightUI(); };
}

// Shows the wave number and gives it two seconds before the fight begins.
void FightRenderer::ShowStartFightUI() {
  waitingTimeCount = 2;
  FightInfo::ShowTurnNum();
  curFightState = CurrentFightState::Waiting;
  curWaitingTime = 0;
  WaitCallBack = [this] { WaitFunShowFight(); };
}

// Last link of the opening chain. It queues no further step, sets the state to End and raises both
// flags together.
void FightRenderer::WaitFunShowFight() {
  curWaitingTime += engine::Engine::Current().time().deltaTime();
  if (curWaitingTime < waitingTimeCount) return;
  curWaitingTime = 0;
  curFightState = CurrentFightState::End;
  WaitCallBack = nullptr;
  MoveEndBool = true;
  CurrentRoundEnd = true;
}

}  // namespace fightview
