/*
 * Implements the state between two game states: it gathers what the next one needs, loads it
 * behind the loading window and then switches over. Enter empties the id lists and runs Collect,
 * which picks the collecting methods by nextState, so nextState has to be set before Enter. The
 * home and fight collectors gather hero, monster, resource and effect ids in four lists without
 * duplicates, and AddAllEffectResource then turns these into requests on the StateLoader, so it
 * comes last. StartLoading begins the load after a short wait, Update watches its progress, and
 * Exit closes the window.
 */
#include "resources/change_preload.h"

#include <algorithm>
#include <charconv>

#include "config/csv_table.h"
#include "config/rows/competitive_tables.h"
#include "config/rows/guild_tables.h"
#include "config/rows/hero_tables.h"
#include "config/rows/jewel_tables.h"
#include "config/rows/manor_tables.h"
#include "config/rows/play_tables.h"
#include "config/rows/skill_tables.h"
#include "config/rows/social_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/subsystem_ports.h"
#include "data/data_manager.h"
#include "data/database.h"
#include "data/competitive_info.h"
#include "data/fight_state.h"
#include "data/game_data.h"
#include "queries/hero_views.h"
#include "data/manor_info.h"
#include "data/player_info.h"
#include "data/player_records.h"
#include "data/team_mode_info.h"
#include "engine/lists.h"
#include "data/window_port.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "records/record.h"
#include "resources/prefabs_factory.h"

namespace resources {
namespace {

using core::GameStatus;
using core::LoadType;
using data::FightType;

core::GameManager* Manager() { return core::GameManager::Instance(); }

// Without a game manager this is true, so Collect takes the fight's data from the database and not
// the test line-up.
bool NormalPlay() {
  core::GameManager* gm = Manager();
  return !gm || gm->ShowType == core::GameSceneType::GameScene;
}

constexpr const char* kFightEffects[] = {"skillCamera", "#general/targetDisplay_enemy",
                                         "#general/targetDisplay_friend", "#general/actor_shadow"};
constexpr const char* kFightClips[] = {"bruise00", "bruise01", "bruise02", "bruise03", "bruise04", "bruise05",
                                       "bruise06", "special01", "stun",     "shiver",   "lvlup"};

struct FightScene {
  FightType type;
  const char* scene;
};
// The fixed scenes of the fight types that have no map of their own ("map_test").
constexpr FightScene kFightScenes[] = {
    {FightType::GOLDCOIN, "Scene_Harborton"},     {FightType::TOWER, "Scene_Skyhold"},
    {FightType::PVP, "Scene_KRV"},                {FightType::WORLDBOSS, "Scene_VerdalB"},
    {FightType::CREATEPLAYER, "Scene_VerdalB"},   {FightType::MINESWEEPER, "Scene_Hell"},
    {FightType::FAIRPVP, "Scene_Hell"},           {FightType::FAIRYLAND, "Scene_Universe"},
    {FightType::DART, "Scene_TideHouse"},         {FightType::QUNXIAN, "Scene_ShardRing"},
    {FightType::XIANLU, "Scene_IceContinent"},    {FightType::ORE, "Scene_Archipelago"},
    {FightType::ARMYGROUPTOWER, "Scene_Verdal"},  {FightType::THEGUILDWAR, "Scene_PlanetKorrin"},
    {FightType::KILLSTAR, "Scene_BrokenCity"},    {FightType::GODFIGHT, "Scene_GrandTrial"},
    {FightType::PENGLAI, "Scene_Sky"},            {FightType::TEAMTOWER, "Scene_Sky"},
};

struct SpecialScene {
  core::SpecialUIs ui;
  LoadType kind;
  const char* name;
};
constexpr SpecialScene kSpecialScenes[] = {
    {core::SpecialUIs::FAIRYLAND, LoadType::MAPPREFAB, "map_Fairyland"},
    {core::SpecialUIs::DART, LoadType::MAPPREFAB, "map_Dart"},
    {core::SpecialUIs::PENGLAI, LoadType::SCENE, "bg_fortressB"},
    {core::SpecialUIs::BUZHENG, LoadType::MAPPREFAB, "buzhengMap"},
    {core::SpecialUIs::GUILD, LoadType::SCENE, "bg_guild"},
    {core::SpecialUIs::GETCARD, LoadType::SCENE, "bg_calling"},
};

}  // namespace

// Has to run before the manager is asked for the CHANGE state, which it creates through this
// callback.
void InstallChangeState() {
  core::GameManager::SetStateMaker(GameStatus::CHANGE, [] { return std::make_shared<ChangeState>(); });
}

// ---- the state ----

bool ChangeState::Enter(core::GameState* prev) {
  // The lists are members and may still hold ids of an earlier change; left in place they would be
  // loaded again, and AddOnce would skip the row lookups for ids already there.
  loadEffectIDList.clear();
  loadEffectHeroID.clear();
  loadEffectMonsterID.clear();
  loadHeroResourceIDList.clear();
  loader = core::NewStateLoader();
  loadingCount = 0;
  data::Windows().OpenWindow("LoadingUI");
  data::Windows().HideWindow("MiniChatUI");
  // Collecting ends before the coroutine starts, so the StateLoader has its full set of requests
  // when Loading is called. The coroutine gets only the type of `prev` and does not touch that
  // state after its wait.
  if (loader) Collect(*loader);
  const GameStatus prevType = prev ? prev->type() : GameStatus::MAX_STATUS;
  if (core::GameManager* gm = Manager()) gm->StartCoroutine(StartLoading(prevType));
  return true;
}

engine::Routine ChangeState::StartLoading(GameStatus prevType) {
  co_await engine::WaitForSeconds{0.2f};
  // Exists is asked first so that a factory is not created just to be emptied.
  if (prevType == GameStatus::BATTLE || prevType == GameStatus::ARENA || prevType == GameStatus::SPECIALUI)
    if (engine::SingleInstance<PrefabsFactory>::Exists()) PrefabsFactory::Instance().ReleaseFightPrefab();
  if (nextState == GameStatus::HOME && (prevType == GameStatus::BATTLE || prevType == GameStatus::ARENA))
    if (core::GameManager* gm = Manager()) gm->GCCollect();
  if (loader) loader->Loading();
}

bool ChangeState::Update() {
  if (!loader) return true;
  const bool complete = loader->IsComplete();
  // loadingCount grows in FixedUpdate, so the change waits for at least 11 fixed steps even when
  // everything is loaded at once.
  if (complete && loadingCount > 10 && loader->Progress() >= 1.0f) {
    if (core::GameManager* gm = Manager()) gm->ChangeState(nextState);
    return true;
  }
  // Progress is sent only once the window has finished opening; until then values are dropped, and
  // a later Update sends the current one.
  if (data::Windows().IsWindowOpen("LoadingUI") && !data::Windows().IsWindowOpening("LoadingUI"))
    data::Windows().CallFound("LoadingUI", "SetProgress", {double(loader->Progress())});
  return true;
}

bool ChangeState::FixedUpdate() {
  ++loadingCount;
  return true;
}

bool ChangeState::Exit(core::GameState*) {
  if (loader && loader->IsComplete()) loader->Clear();
  // A window that is still opening is closed too; otherwise it could come up over the next state.
  if (data::Windows().IsWindowOpen("LoadingUI") || data::Windows().IsWindowOpening("LoadingUI"))
    data::Windows().CloseWindow("LoadingUI", true);
  loadingCount = 0;
  return true;
}

// Open and HOME leave the city alone; the other targets listed unload it once their requests are
// collected. A target without a case adds no requests.
void ChangeState::Collect(core::StateLoader& mgr) {
  auto unloadCity = [] { core::City().UnloadCity(); };
  switch (nextState) {
    case GameStatus::Open:
      mgr.Add(LoadType::Movie, "CG_00_01", 0);
      mgr.Add(LoadType::Movie, "CG_00_02", 0);
      for (const char* role : {"player_f1", "player_m1", "player_f0", "player_m0"}) mgr.Add(LoadType::ROLE, role, 0);
      break;
    case GameStatus::HOME:
      AddModelAndMap(mgr);
      AddHomeStateResource(mgr);
      break;
    case GameStatus::BATTLE:
      if (NormalPlay()) {
        AddBattleResourcePve(mgr);
        AddCGResource(mgr);
      } else {
        AddTextFightSceneResource(mgr);
      }
      AddMapPrefabAndScenePrefab(mgr);
      unloadCity();
      break;
    case GameStatus::ARENA:
      if (NormalPlay()) {
        const auto& game = Database::game;
        // Must come before AddBattleResource, which ends by turning the effect list into requests;
        // an effect added after that would not be loaded.
        if (game && game->CurrentFightTypeEnum == FightType::CREATEPLAYER) AddHeroSkillEffectID(1417);
        AddBattleResource(mgr);
      }
      AddMapPrefabAndScenePrefab(mgr);
      unloadCity();
      break;
    case GameStatus::SPECIALUI:
      AddSpecialUI(mgr);
      unloadCity();
      break;
    case GameStatus::MANOR:
      AddManor(mgr);
      unloadCity();
      break;
    default:
      break;
  }
}

// ---- id rules ----

void ChangeState::AddLoadHeroResourceID(int32_t id) {
  core::GameManager* gm = Manager();
  if (gm && gm->ShowLoadData) engine::log::Info("添加 资源id {}", id);
  if (id > 0) engine::AddOnce(loadHeroResourceIDList, id);
}

// CheckHeroMonster decides which table the id belongs to, so callers may pass monster ids here
// too. The row is looked up only when the id is new, and an id without a row stays in its list but
// brings no model.
void ChangeState::AddLoadHeroID(int32_t id) {
  if (id <= 0) return;
  if (core::CommonFunManager::CheckHeroMonster(id)) {
    if (engine::AddOnce(loadEffectHeroID, id))
      if (auto row = config::RowById<DataTables::ConfigHero>(id)) AddLoadHeroResourceID(row->resourceID);
  } else if (engine::AddOnce(loadEffectMonsterID, id)) {
    if (auto row = config::RowById<DataTables::ConfigMonster>(id)) AddLoadHeroResourceID(row->resourceID);
  }
}

// For callers that know the id is a monster: it skips the CheckHeroMonster test but shares the
// monster list with AddLoadHeroID, so an id that arrives both ways is handled once.
void ChangeState::AddLoadMonsterID(int32_t id) {
  if (id <= 0 || !engine::AddOnce(loadEffectMonsterID, id)) return;
  if (auto row = config::RowById<DataTables::ConfigMonster>(id)) AddLoadHeroResourceID(row->resourceID);
}

// Reads ids separated by semicolons and keeps the positive whole numbers. From "301;;30x;301;-1"
// only 301 is added, once: the empty part does not parse, "30x" leaves a character over, the
// second 301 is already listed and -1 is not positive.
void ChangeState::AddHeroEffectID(const std::string& cell) {
  if (cell == "-1" || cell.empty()) return;
  size_t start = 0;
  while (start <= cell.size()) {
    size_t end = cell.find(';', start);
    if (end == std::string::npos) end = cell.size();
    int32_t value = 0;
    auto [p, ec] = std::from_chars(cell.data() + start, cell.data() + end, value);
    if (ec == std::errc() && p == cell.data() + end && value > 0) engine::AddOnce(loadEffectIDList, value);
    start = end + 1;
  }
}

// All four effect cells of the row are read, each as a semicolon list; an id without a row adds
// nothing.
void ChangeState::AddHeroEffectID(int32_t atkModel) {
  if (atkModel < 1) return;
  auto row = config::RowById<DataTables::ConfigAtkTypeModel>(atkModel);
  if (!row) return;
  for (const config::Text* cell : {&row->atkEffectId, &row->flyEffectId, &row->byAtkEffectId, &row->markEffectId})
    AddHeroEffectID(*cell);
}

void ChangeState::AddHeroSkillEffectID(int32_t skill) {
  if (skill < 1) return;
  if (auto row = config::RowById<DataTables::ConfigSkill>(skill)) AddHeroEffectID(row->group);
}

// Heroes and monsters keep their skills in different columns: a hero row gives attckId and
// spellId, a monster row its normal and range skill, up to four jewel skills and two passives.
// Empty skill ids need no test here, as AddHeroSkillEffectID ignores values below 1.
void ChangeState::AddHeroEffect(int32_t role) {
  if (role <= 0) return;
  if (core::CommonFunManager::CheckHeroMonster(role)) {
    if (auto row = config::RowById<DataTables::ConfigHero>(role)) {
      AddHeroEffectID(row->attckId);
      AddHeroEffectID(row->spellId);
    }
    return;
  }
  auto row = config::RowById<DataTables::ConfigMonster>(role);
  if (!row) return;
  AddHeroSkillEffectID(row->normalSkill);
  AddHeroSkillEffectID(row->rangeSkill);
  // A shorter jewel list contributes what it has.
  for (size_t i = 0; i < 4 && i < row->jewelSkill.size(); ++i) AddHeroSkillEffectID(row->jewelSkill[i]);
  AddHeroSkillEffectID(row->passiveId1);
  AddHeroSkillEffectID(row->passiveId2);
}

// Turns the collected resource ids into more effect ids, so it has to run after the last
// AddLoadHeroID or AddLoadMonsterID and before AddAllEffectResource. It appends to the effect list
// alone, which leaves the list it walks untouched.
void ChangeState::AddHeroResource() {
  for (int32_t id : loadHeroResourceIDList) {
    auto row = config::RowById<DataTables::ConfigRoleResourceTable>(id);
    if (!row) continue;
    for (const auto& born : row->bornList)
      if (born.key > 0) engine::AddOnce(loadEffectIDList, born.key);
    if (row->dieEffectID > 0) engine::AddOnce(loadEffectIDList, row->dieEffectID);
    if (row->winEffectID > 0) engine::AddOnce(loadEffectIDList, row->winEffectID);
  }
}

// Takes the effects of the whole buff table, not just of buffs the fighters can cast, so the cost
// grows with the table and not with the fight.
void ChangeState::AddBuffEffect() {
  for (const auto& [id, row] : config::CSVTable<int, DataTables::ConfigBuff>::Instance().Data())
    if (row && row->effect > 0) engine::AddOnce(loadEffectIDList, row->effect);
}

// False means that the resource has no row and nothing was requested, which lets callers fall back
// to another model.
bool ChangeState::AddRoleModel(core::StateLoader& mgr, int32_t resourceId) {
  auto row = config::RowById<DataTables::ConfigRoleResourceTable>(resourceId);
  if (!row) return false;
  mgr.Add(LoadType::ROLE, row->resourceName, 0);
  return true;
}

// The step from ids to requests. With addEffect false the effect ids are left out and only the
// role models are requested, as the home state does.
void ChangeState::AddAllEffectResource(core::StateLoader& mgr, bool addEffect) {
  if (addEffect) {
    for (int32_t id : loadEffectIDList)
      if (auto row = config::RowById<DataTables::ConfigEffectTable>(id)) mgr.Add(LoadType::EFFECT, row->name, 0);
  }
  for (int32_t id : loadHeroResourceIDList) AddRoleModel(mgr, id);
}

// ---- what each target collects ----

void ChangeState::AddModelAndMap(core::StateLoader& mgr) {
  for (const char* name : {"MainCityObj", "CityControl", "ModelParent", "PlayerTitle", "NpcTitle", "TitleColor",
                           "ScenePlayerRole"})
    mgr.Add(LoadType::PREFAB, name, 0);
  mgr.Add(LoadType::GUI, "bg_role", 0);
  mgr.Add(LoadType::GUI, "bg_team", 0);
  mgr.Add(LoadType::EFFECT, "#general/actor_shadow", 0);
  using H = core::CommonFunManager;
  for (size_t i = 0; i < H::CardBg1.size(); ++i) {
    for (const auto* list : {&H::CardBg1, &H::CardBg2, &H::CardBg3})
      if (i < list->size()) mgr.Add(LoadType::IMAGE, "texs/" + (*list)[i], 0);
  }
}

void ChangeState::AddHomeStateResource(core::StateLoader& mgr) {
  if (auto npcs = data::DataManager::GetCityNpc())
    for (const auto& npc : *npcs)
      if (npc) AddLoadHeroResourceID(npc->resourceID);
  core::GameManager* gm = Manager();
  // The hero also enters the effect hero list, but that has no result at home because the last
  // call here leaves effects out.
  AddLoadHeroID(gm ? gm->defaultHeroID : 20221);
  // Without a team there is no look to load.
  if (auto model = queries::HeroFashionModel()) AddLoadHeroResourceID(*model);
  const auto& game = Database::game;
  if (game && game->player) AddLoadHeroResourceID(game->player->follow);
  AddAllEffectResource(mgr, false);
}

// resolveDefaultHero is set only for the PvE battle; there the default hero's resource and effects
// are collected even when the team is empty.
void ChangeState::AddFightBasics(core::StateLoader& mgr, bool resolveDefaultHero) {
  for (const char* name : kFightEffects) mgr.Add(LoadType::EFFECT, name, 0);
  mgr.Add(LoadType::PREFAB, "ModelParent", 0);
  if (resolveDefaultHero) {
    core::GameManager* gm = Manager();
    AddLoadHeroID(gm ? gm->defaultHeroID : 20221);
  }
  for (const char* clip : kFightClips) mgr.Add(LoadType::Animation, clip, 0);
}

// Each monster's model is requested at once, while AddLoadMonsterID records the id so that its
// skill and resource effects are found later. thirdList says whether enemy3 is included. An
// unknown group adds nothing.
void ChangeState::AddEnemyGroup(core::StateLoader& mgr, int32_t group, bool thirdList) {
  auto row = config::RowById<DataTables::ConfigMonsterGroup>(group);
  if (!row) return;
  auto add = [&](const std::vector<int32_t>& ids) {
    for (int32_t id : ids) {
      if (id <= 0) continue;
      AddLoadMonsterID(id);
      if (auto m = config::RowById<DataTables::ConfigMonster>(id))
        if (m->resourceID > 0) AddRoleModel(mgr, m->resourceID);
    }
  };
  add(row->enemy1);
  add(row->enemy2);
  if (thirdList) add(row->enemy3);
}

void ChangeState::AddBattleResourcePve(core::StateLoader& mgr) {
  AddFightBasics(mgr, true);
  core::GameManager* gm = Manager();
  const int32_t defaultHero = gm ? gm->defaultHeroID : 20221;
  const auto& game = Database::game;
  if (game) {
    // The index may be negative, past the end or point to an empty slot; then no team is loaded,
    // and the enemies are still collected.
    const int32_t index = game->CurrentTeamIndex;
    if (index >= 0 && size_t(index) < game->teamListInfo.size() && game->teamListInfo[size_t(index)]) {
      const auto& team = *game->teamListInfo[size_t(index)];
      if (team.list)
        for (const auto& pos : *team.list) {
          AddLoadHeroID(pos.hid());
          if (pos.hid() <= 0) continue;
          auto hero = config::RowById<DataTables::ConfigHero>(pos.hid());
          if (!hero || !AddRoleModel(mgr, hero->resourceID)) AddRoleModel(mgr, defaultHero);
        }
    }
    const bool changeGame = gm && gm->isChangeGame;
    if (game->CurrentFightTypeEnum == FightType::NORMAL) {
      // With isChangeGame the dungeon's row lies 1000 higher: dungeon 205 is read from row 1205.
      // AddMapPrefabAndScenePrefab applies the same shift, and the two must agree or the enemies
      // and the map come from different rows.
      if (auto dun = config::RowById<DataTables::ConfigDungeon>(game->CurrentFightDungeonID + (changeGame ? 1000 : 0)))
        AddEnemyGroup(mgr, dun->monster);
    } else if (game->CurrentFightTypeEnum == FightType::WORLDBOSS) {
      if (auto dun = config::RowById<DataTables::ConfigDungeon>(game->CurrentFightDungeonID)) AddEnemyGroup(mgr, dun->monster);
      mgr.Add(LoadType::PREFAB, "ModelParent", 0);
    } else if (game->CurrentFightTypeEnum == FightType::GOLDCOIN) {
      if (game->goldDungeonFightInfo)
        if (auto row = config::RowById<DataTables::ConfigDunMoney>(game->goldDungeonFightInfo->level))
          for (int32_t id : {row->monster, row->little}) {
            AddLoadMonsterID(id);
            if (auto m = config::RowById<DataTables::ConfigMonster>(id))
              if (m->resourceID > 0) AddRoleModel(mgr, m->resourceID);
          }
      mgr.Add(LoadType::PREFAB, "ModelParent", 0);
    } else if (game->CurrentFightTypeEnum == FightType::TOWER) {
      if (game->towerFightInfo)
        if (auto row = config::RowById<DataTables::ConfigTower>(game->towerFightInfo->layer)) AddEnemyGroup(mgr, row->mgroup);
      mgr.Add(LoadType::PREFAB, "ModelParent", 0);
    } else if (game->CurrentFightTypeEnum == FightType::PVP) {
      // Besides the team above, the fighters of both sides come from the recorded waves, so the
      // fight shown has its models even where they differ from the current team.
      if (game->arenaFightResult)
        for (const auto& wave : game->arenaFightResult->recordTurnList) {
          if (!wave) continue;
          for (const auto* side : {&wave->attacker, &wave->defender})
            for (const fight::RecordRole& role : *side) {
              AddLoadHeroID(role.roleId);
              if (auto hero = config::RowById<DataTables::ConfigHero>(role.roleId)) AddRoleModel(mgr, hero->resourceID);
            }
        }
      mgr.Add(LoadType::PREFAB, "ModelParent", 0);
    } else if (game->CurrentFightTypeEnum == FightType::FAIRYLAND) {
      if (game->fairylandInfo)
        if (auto enemy = game->fairylandInfo->GetEnemyInfoNew()) {
          // The enemy's spells are used as skill ids directly, unlike the team's own spells, which
          // AddTeamInfoJewelSkillEffectRes resolves through GetSkill.
          if (enemy->spells)
            for (int32_t spell : *enemy->spells)
              if (spell > 0) AddHeroSkillEffectID(spell);
          if (enemy->roleList)
            for (const auto& role : *enemy->roleList) {
              AddLoadHeroID(role.hid());
              AddHeroSkillEffectID(role.noratk());
              AddHeroSkillEffectID(role.skillatk());
              AddHeroSkillEffectID(role.jewelatk());
            }
        }
    } else if (game->CurrentFightTypeEnum == FightType::MINESWEEPER) {
      if (game->min)
        if (auto row = config::RowById<DataTables::ConfigMineSweeper>(game->min->mid)) {
          const bool boss = game->vanityInfo && game->vanityInfo->isBoss;
          const std::vector<int32_t>& groups = boss ? row->boss : row->monster;
          // Tiers count from 1: tier 3 reads groups[2], and tier 0 gives -1, which the test below
          // rejects.
          const int32_t at = game->min->tier - 1;
          // Only enemy1 and enemy2 of the floor's group.
          if (at >= 0 && size_t(at) < groups.size()) AddEnemyGroup(mgr, groups[size_t(at)], false);
        }
    }
  }
  // From here on the order matters: the calls that add effect ids come first, and
  // AddAllEffectResource reads the finished lists.
  AddBuffEffect();
  AddHeroResource();
  AddTeamInfoJewelSkillEffectRes();
  AddAllEffectResource(mgr, true);
}

void ChangeState::AddTeamInfoJewelSkillEffectRes() {
  // Copies, so the loops hold even if the lists should grow while they run; as it stands
  // AddHeroEffect adds to the effect list alone.
  const std::vector<int32_t> heroes = loadEffectHeroID, monsters = loadEffectMonsterID;
  for (int32_t id : heroes) AddHeroEffect(id);
  for (int32_t id : monsters) AddHeroEffect(id);
  const auto& game = Database::game;
  if (!game) return;
  const int32_t index = game->CurrentTeamIndex;
  if (index < 0 || size_t(index) >= game->teamListInfo.size() || !game->teamListInfo[size_t(index)]) return;
  const auto& team = *game->teamListInfo[size_t(index)];
  if (team.spells)
    for (int32_t spell : *team.spells)
      if (spell > 0)
        if (auto skill = data::DataManager::GetSkill(spell, 0)) AddHeroSkillEffectID(skill->id);
  if (team.list)
    for (const auto& pos : *team.list) AddHeroJewelEffectID(pos.jewels());
}

// Counts the pieces per suit and adds the effects of the suit skills whose required number is
// reached. Pieces of suits 7, 9 and 7 give suit 7 a count of 2 and suit 9 a count of 1, so an
// entry of suit 7 that needs 2 is taken and one that needs 4 is not. The caller passes one
// position at a time, so pieces worn by different heroes are not added together.
void ChangeState::AddHeroJewelEffectID(const google::protobuf::RepeatedField<int32_t>& jewels) {
  const auto& game = Database::game;
  if (!game || !game->bagInfo) return;
  // Pieces per suit, suits in order of first count.
  std::vector<std::pair<int32_t, int32_t>> suits;
  for (int32_t uid : jewels) {
    if (uid < 0) continue;
    auto held = game->bagInfo->allJewelinfodic.find(uid);
    if (held == game->bagInfo->allJewelinfodic.end() || !held->second) continue;
    auto row = config::RowById<DataTables::ConfigJewel>(held->second->bid);
    if (!row) continue;
    auto it = std::find_if(suits.begin(), suits.end(), [&](const auto& s) { return s.first == row->suitId; });
    if (it == suits.end())
      suits.emplace_back(row->suitId, 1);
    else
      ++it->second;
  }
  for (const auto& [suitId, count] : suits) {
    auto suit = config::RowById<DataTables::ConfigJewelSuit>(suitId);
    if (!suit) continue;
    for (const auto& entry : suit->suitSkillNumber)
      if (entry.value <= count)
        if (auto skill = config::RowById<DataTables::ConfigSkill>(entry.key)) AddHeroEffectID(skill->group);
  }
}

void ChangeState::AddCGResource(core::StateLoader& mgr) {
  const auto& game = Database::game;
  if (!game || game->CurrentFightTypeEnum != FightType::NORMAL) return;
  auto dun = config::RowById<DataTables::ConfigDungeon>(game->CurrentFightDungeonID);
  if (!dun) return;
  for (int32_t id : dun->story) {
    if (id < 1) continue;
    auto story = config::RowById<DataTables::ConfigStory>(id);
    if (story && story->type == 1) mgr.Add(LoadType::Movie, story->param, 0);
  }
}

void ChangeState::AddBattleResource(core::StateLoader& mgr) {
  mgr.Add(LoadType::PREFAB, "ModelParent", 0);
  AddFightBasics(mgr, false);
  const auto& game = Database::game;
  if (game && game->arenaFightResult) {
    for (const auto* team : {&game->arenaFightResult->myTeam, &game->arenaFightResult->enemyTeam})
      if (*team)
        for (const auto& entry : **team)
          if (entry.fashion() > 0) AddLoadHeroResourceID(entry.fashion());
    for (const auto& wave : game->arenaFightResult->recordTurnList) {
      if (!wave) continue;
      for (const auto* side : {&wave->attacker, &wave->defender})
        for (const fight::RecordRole& role : *side)
          if (role.roleId > 0) AddLoadHeroID(role.roleId);
      for (const auto* formation : {&wave->atkFormation, &wave->defFormation})
        for (int32_t skill : *formation)
          if (skill > 0) AddHeroSkillEffectID(skill);
      // In the record `jewels` holds skill ids, so no suits are counted here as
      // AddHeroJewelEffectID does with the pieces in the bag.
      for (const auto* side : {&wave->attacker, &wave->defender})
        for (const fight::RecordRole& role : *side)
          for (int32_t skill : role.jewels) AddHeroSkillEffectID(skill);
    }
  }
  const std::vector<int32_t> heroes = loadEffectHeroID, monsters = loadEffectMonsterID;
  for (int32_t id : heroes) AddHeroEffect(id);
  for (int32_t id : monsters) AddHeroEffect(id);
  AddBuffEffect();
  AddHeroResource();
  AddAllEffectResource(mgr, true);
}

void ChangeState::AddTextFightSceneResource(core::StateLoader& mgr) {
  AddFightBasics(mgr, false);
  AddLoadHeroID(20221);
  core::GameManager* gm = Manager();
  // Without a manager there is no line-up, and the method ends before the lists are turned into
  // requests; only the fight basics are loaded.
  if (gm == nullptr) return;
  for (const auto* team : {&gm->Attacks, &gm->Defenders1, &gm->Defenders2, &gm->Defenders3}) {
    for (const core::TestRoleInfo& role : *team) {
      int32_t resource = gm->defaultHeroID;
      // The hero table is tried first, and the monster table only when it has no such id. An id in
      // neither keeps the default set above, and the same default serves when the resource found
      // has no row.
      if (auto hero = config::RowById<DataTables::ConfigHero>(role.id)) {
        AddLoadHeroID(role.id);
        resource = hero->resourceID;
      } else if (auto monster = config::RowById<DataTables::ConfigMonster>(role.id)) {
        AddLoadMonsterID(role.id);
        resource = monster->resourceID;
      }
      AddHeroSkillEffectID(role.tianid);
      if (!AddRoleModel(mgr, resource)) AddRoleModel(mgr, gm->defaultHeroID);
    }
  }
  AddHeroResource();
  const std::vector<int32_t> heroes = loadEffectHeroID, monsters = loadEffectMonsterID;
  for (int32_t id : heroes) AddHeroEffect(id);
  for (int32_t id : monsters) AddHeroEffect(id);
  for (int32_t s : gm->AFormation) AddHeroSkillEffectID(s);
  for (int32_t s : gm->DFormation1) AddHeroSkillEffectID(s);
  AddBuffEffect();
  AddAllEffectResource(mgr, true);
}

void ChangeState::AddMapPrefabAndScenePrefab(core::StateLoader& mgr) {
  core::GameManager* gm = Manager();
  // The manager's names are the starting values. They stay in force outside normal play, for a
  // fight type missing from kFightScenes, and when the dungeon or floor row is not found.
  std::string map = gm ? gm->LoadMapName : std::string();
  std::string scene = gm ? gm->LoadSceneName : std::string();
  const auto& game = Database::game;
  if (NormalPlay() && game) {
    const FightType type = game->CurrentFightTypeEnum;
    if (type == FightType::NORMAL) {
      const bool changeGame = gm && gm->isChangeGame;
      if (auto dun = config::RowById<DataTables::ConfigDungeon>(game->CurrentFightDungeonID + (changeGame ? 1000 : 0))) {
        map = dun->mapName;
        scene = dun->sceneName;
      }
    } else if (type == FightType::FUMO) {
      // No floor yet: nothing of the fight's map is loaded.
      if (game->CurrentFightFumoFloor < 1) return;
      if (auto floor = config::RowById<DataTables::ConfigFuMo>(game->CurrentFightFumoFloor)) {
        map = floor->mapid;
        scene = floor->sceneid;
      }
    } else {
      for (const FightScene& fs : kFightScenes)
        if (fs.type == type) {
          map = "map_test";
          scene = fs.scene;
        }
    }
  }
  // Requested whatever map was chosen; the FUMO return above is the one way past these lines.
  mgr.Add(LoadType::MAPPREFAB, "rolePos", 0);
  mgr.Add(LoadType::MAPPREFAB, "startPos", 0);
  mgr.Add(LoadType::MAPPREFAB, map, 0);
  mgr.Add(LoadType::SCENE, scene, 0);
  for (const char* name : {"buffTips", "HpPowerPrefabs", "NorFont", "fightStateFont"}) mgr.Add(LoadType::PREFAB, name, 0);
}

void ChangeState::AddSpecialUI(core::StateLoader& mgr) {
  core::GameManager* gm = Manager();
  if (gm == nullptr) return;
  const core::SpecialUIs ui = gm->nowspecialUI();
  if (ui == core::SpecialUIs::ARMYGROUPTOWER) {
    if (!NormalPlay()) return;
    mgr.Add(LoadType::MAPPREFAB, "map_ArmygroupTower", 0);
    // The tower's models; nothing of this enters the four lists.
    const auto& game = Database::game;
    // Boss and monsters share one list of monster ids; zeros and ids without a row drop out below.
    // Resource 20625 is appended in any case, so its model is requested even without tower data.
    std::vector<int32_t> ids;
    if (game && game->armygrouptowerinfo && game->armygrouptowerinfo->towerinfo)
      if (auto tower = config::RowById<DataTables::ConfigGuildTower>(game->armygrouptowerinfo->towerinfo->fight())) {
        ids.push_back(tower->boss);
        for (const auto& m : tower->monster) ids.push_back(m.x);
      }
    std::vector<int32_t> resources;
    for (int32_t id : ids)
      if (id != 0)
        if (auto m = config::RowById<DataTables::ConfigMonster>(id)) resources.push_back(m->resourceID);
    resources.push_back(20625);
    for (int32_t r : resources) AddRoleModel(mgr, r);
    return;
  }
  for (const SpecialScene& s : kSpecialScenes)
    if (s.ui == ui) mgr.Add(s.kind, s.name, 0);
}

void ChangeState::AddManor(core::StateLoader& mgr) {
  const auto& game = Database::game;
  if (!game) return;
  // manorinfoshow is an index into manorinfo; when it is negative, too large or points at an empty
  // entry, no scene is requested.
  const int32_t show = game->manorinfoshow;
  if (show < 0 || size_t(show) >= game->manorinfo.size() || !game->manorinfo[size_t(show)]) return;
  if (auto theme = config::RowById<DataTables::ConfigManorTheme>(game->manorinfo[size_t(show)]->theme))
    mgr.Add(LoadType::SCENE, theme->path, 0);
}

}  // namespace resources
