// The city's NPCs, the task NPC and the other players' models.
#include <set>

#include "config/csv_table.h"
#include "config/rows/skill_tables.h"
#include "config/rows/social_tables.h"
#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "resources/prefabs_factory.h"
#include "world/city_player_control.h"
#include "world/city_scene_player.h"

namespace world {
namespace {

using resources::PrefabsFactory;

// One instance of this pair is shared across the program, so the NPC list and the task NPC outlive
// the CityPlayerControl that placed them. The two static accessors below hand out references,
// which lets the city service destroy objects and reset the handles through them.
struct CityNpcs {
  std::vector<engine::Handle<engine::GameObject>> list;
  engine::Handle<engine::GameObject> task;
};
CityNpcs& Npcs() { return engine::SingleInstance<CityNpcs>::Get(); }

// The role model key of an NPC row that may be placed among `points` task points; empty when not.
std::string NpcKey(const DataTables::ConfigNpc& row, size_t points) {
  // guidePost counts from one: with 4 points, 1 to 4 pass, while 0 and 5 give an empty key.
  // PlaceNpc relies on this test for its own index.
  if (row.guidePost < 1 || size_t(row.guidePost) > points || row.resourceID == 0) return {};
  auto res = config::RowById<DataTables::ConfigRoleResourceTable>(row.resourceID);
  return res ? std::string(res->resourceName.view()) : std::string();
}

// Expects a row that NpcKey has accepted against the same `taskPos`, because the guidePost index
// is not checked again here. The role model must already be in the prefab cache; nothing is
// loaded, and a missing model or a dead task point gives null.
engine::GameObject* PlaceNpc(const DataTables::ConfigNpc& row, const std::string& key,
                             const std::vector<engine::Handle<engine::GameObject>>& taskPos) {
  engine::GameObject* tmpl = PrefabsFactory::Instance().GetRolePrefab(key);
  engine::GameObject* post = taskPos[size_t(row.guidePost) - 1].Get();
  if (!tmpl || !post) return nullptr;
  engine::GameObject* npc = engine::Instantiate(*tmpl, post);
  npc->transform().SetLocalPosition(glm::vec3(0.0f));
  npc->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  CityNpc* state = npc->AddComponent<CityNpc>();
  state->SetAni(*npc);
  if (engine::Animation* ani = state->roleAni.Get()) ani->Play();
  state->SetTitle(std::string(row.name.view()), std::string(row.title.view()));
  return npc;
}

// One other player's object from the template "ScenePlayerRole"; none without the template.
SceneplayerManager* MakeScenePlayer(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* tmpl = PrefabsFactory::Instance().GetNormalPrefab("ScenePlayerRole");
  if (!tmpl || !parent) return nullptr;
  engine::GameObject* obj = engine::Instantiate(*tmpl, parent);
  obj->SetName(name);
  obj->transform().SetLocalPosition(glm::vec3(0.0f));
  SceneplayerManager* mgr = obj->GetComponent<SceneplayerManager>();
  if (!mgr) engine::log::Warn("city: the template \"ScenePlayerRole\" has no SceneplayerManager");
  return mgr;
}

}  // namespace

std::vector<engine::Handle<engine::GameObject>>& CityPlayerControl::npcObjList() { return Npcs().list; }
engine::Handle<engine::GameObject>& CityPlayerControl::taskNpc() { return Npcs().task; }

void CityPlayerControl::CreateCityNpc() {
  // Drops the handles only. Objects still standing have to be destroyed beforehand, as ShowCity
  // does with RemoveCityNpcs.
  npcObjList().clear();
  auto rows = data::DataManager::GetCityNpc();
  if (!rows) return;
  for (const auto& row : *rows) {
    if (!row) continue;
    const std::string key = NpcKey(*row, taskPos.size());
    if (key.empty()) continue;
    if (engine::GameObject* npc = PlaceNpc(*row, key, taskPos)) npcObjList().emplace_back(npc);
  }
}

// The old task NPC goes before the new id is looked up, so an id without a row or a usable post
// simply leaves the city without one. The shared handle stays empty while the model loads.
engine::Routine CityPlayerControl::CreateTaskNpc(int id) {
  if (engine::GameObject* old = taskNpc().Get()) engine::Destroy(old);
  taskNpc() = {};
  auto row = config::RowById<DataTables::ConfigNpc>(id);
  if (!row) co_return;
  const std::string key = NpcKey(*row, taskPos.size());
  if (key.empty()) co_return;
  co_await PrefabsFactory::Instance().LoadPrefab(PrefabsFactory::ROLE, key);
  // The task points may have changed while the model loaded.
  if (size_t(row->guidePost) > taskPos.size()) co_return;
  // PlaceNpc may still return null after the load, for a dead task point for instance; the handle
  // is then empty.
  taskNpc() = engine::Handle<engine::GameObject>(PlaceNpc(*row, key, taskPos));
}

void CityPlayerControl::CreatPlayer() {
  const auto& game = Database::game;
  if (!game) return;
  const int32_t self = game->player ? game->player->pid : 0;
  std::set<int32_t> shown;
  int doubled = 0;
  for (size_t i = 0; i < game->ScenePlayeractives.size(); ++i) {
    const auto& p = game->ScenePlayeractives[i];
    if (!p || p->pid == self || p->role <= 0) continue;
    // Only the first entry of a pid gets a model: pids 7, 9, 7 show two players and raise
    // `doubled` to 1.
    if (!shown.insert(p->pid).second) {
      ++doubled;
      continue;
    }
    // The name carries the list index `i`, not a count of models made, because SetRole reads it
    // back to find the player's entry. Skipped entries therefore leave gaps in the numbering.
    if (SceneplayerManager* mgr = MakeScenePlayer("playerRole" + std::to_string(i), ScenePlayer.Get())) {
      mgr->SetPositionsInfo(cityObj.Get());
      mgr->SetRole();
    }
  }
  if (doubled > 0) engine::log::Warn("city: {} active players listed twice were shown once", doubled);
}

// Entry `i` belongs to slot `i`. An empty or roleless entry leaves its slot bare instead of moving
// the later players up.
void CityPlayerControl::CreatShowPlayer() {
  const auto& game = Database::game;
  engine::GameObject* slots = showplayer.Get();
  if (!game || !slots) return;
  const size_t slotCount = size_t(slots->transform().childCount());
  size_t extra = 0;
  for (size_t i = 0; i < game->ScenePlayershows.size(); ++i) {
    const auto& p = game->ScenePlayershows[i];
    if (!p || p->role <= 0) continue;
    // With 3 slots, entries 0 to 2 are placed and entries 3 and 4 bring `extra` to 2. The test
    // also keeps GetChild within the slots that exist.
    if (i >= slotCount) {
      ++extra;
      continue;
    }
    engine::GameObject* slot = &slots->transform().GetChild(int(i))->gameObject();
    if (SceneplayerManager* mgr = MakeScenePlayer("playerShow" + std::to_string(i), slot)) mgr->SetShowRole();
  }
  if (extra > 0) engine::log::Warn("city: {} showcase players beyond the {} slots were left out", extra, slotCount);
}

}  // namespace world
