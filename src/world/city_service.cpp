/*
 * Brings the walkable city up and takes it down again. CreateCityObj asks for the main-city data,
 * and its reply starts ShowCity as a routine, which loads the templates first and then builds
 * everything without another wait. The flag behind `showing_` keeps two set-ups from running at
 * once. Leaving the city hides the scene object for reuse but destroys the NPCs, whose handles are
 * shared through CityPlayerControl.
 */
#include "world/city_service.h"

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "net/senders/message_send.h"
#include "resources/game_host.h"
#include "resources/prefabs_factory.h"
#include "world/city_player_control.h"
#include "world/city_player_state.h"

namespace world {
namespace {

using resources::PrefabsFactory;

void TakeDown(engine::Handle<engine::GameObject>& h) {
  if (engine::GameObject* obj = h.Get()) {
    // Detaching takes the object out of its parent's children at once, whenever the destruction
    // itself is carried out.
    obj->transform().SetParent(nullptr);
    engine::Destroy(obj);
  }
  h = {};
}

// Placing the NPCs again (a second main-city reply) starts from none: the placing itself only
// forgets the list it had.
void RemoveCityNpcs() {
  for (auto& npc : CityPlayerControl::npcObjList()) TakeDown(npc);
  CityPlayerControl::npcObjList().clear();
}

bool InHome() {
  core::GameManager* gm = core::GameManager::Instance();
  return gm && gm->CurStateIs(core::GameStatus::HOME);
}

// `name` is taken by value because the routine can be suspended after the caller's string is gone.
engine::Routine Ensure(PrefabsFactory::CacheType type, std::string name) {
  if (!PrefabsFactory::Instance().CheckPrefab(type, name)) co_await PrefabsFactory::Instance().LoadPrefab(type, name);
}

}  // namespace

void CityService::CreateCityObj() {
  if (lineup_) {
    lineup_->CreateCityObj();
    return;
  }
  net::MessageSend::Instance().SendPBMainCityRequest(0);
}

void CityService::CreateHero(engine::Component& mainCity) {
  if (lineup_) lineup_->CreateHero(mainCity);
}

// The city object stays in GameManager for the next ShowCity to show again. Without one there is
// nothing to hide, and the NPC handles are left as they are.
void CityService::UnloadCity() {
  core::GameManager* gm = core::GameManager::Instance();
  engine::GameObject* city = gm ? gm->CitySceneObj() : nullptr;
  if (!city) return;
  city->SetActive(false);
  RemoveCityNpcs();
  TakeDown(CityPlayerControl::taskNpc());
}

void CityService::OnMainCityReply() {
  // A reply during a running set-up starts nothing. If the templates are still loading, the set-up
  // picks up its lists anyway, since it reads the player data only afterwards.
  if (!InHome() || *showing_) return;
  resources::GameHost::Instance().Start(ShowCity());
}

engine::Routine CityService::ShowCity() {
  *showing_ = true;
  // The destructor lowers the flag on each way out, the early co_returns included. Without it, one
  // failed set-up would block all later replies. The copied shared_ptr keeps the flag alive if the
  // service goes first.
  struct Done {
    std::shared_ptr<bool> flag;
    ~Done() { *flag = false; }
  } done{showing_};
  co_await Ensure(PrefabsFactory::SCENE, kCityScene);
  for (const char* name : {kControl, "PlayerTitle", "NpcTitle", "TitleColor", "ScenePlayerRole"})
    co_await Ensure(PrefabsFactory::PREFAB, name);
  // The NPCs are placed at once, so their models must be there first.
  if (auto rows = data::DataManager::GetCityNpc())
    for (const auto& row : *rows)
      if (row) {
        // CreateCityNpc loads nothing and skips a row whose model is not cached, so a model missed
        // here means an NPC missing from the city.
        const std::string key = RoleKey(row->resourceID, std::string());
        if (!key.empty()) co_await Ensure(PrefabsFactory::ROLE, key);
      }
  core::GameManager* gm = core::GameManager::Instance();
  if (!gm || !InHome()) co_return;  // the state moved on while the templates loaded
  PrefabsFactory& cache = PrefabsFactory::Instance();
  engine::GameObject* city = gm->CitySceneObj();
  if (!city) {
    engine::GameObject* tmpl = cache.GetScenePrefab(kCityScene);
    if (!tmpl) {
      engine::log::Warn("city: no city scene \"{}\": the city is not shown", kCityScene);
      co_return;
    }
    city = engine::Instantiate(*tmpl);
    gm->SetCitySceneObj(city);
  }
  city->SetActive(true);
  // The old controller must be gone before the new one is put into the same city object, so the
  // immediate form of destroying is used.
  if (engine::Component* old = gm->CityObj.Get()) engine::DestroyImmediate(&old->gameObject());
  engine::GameObject* controlTmpl = cache.GetNormalPrefab(kControl);
  CityPlayerControl* control = nullptr;
  if (controlTmpl) control = engine::Instantiate(*controlTmpl, city)->GetComponent<CityPlayerControl>();
  if (!control) {
    engine::log::Warn("city: no controller template \"{}\": the city is not shown", kControl);
    co_return;
  }
  gm->CityObj = engine::Handle<engine::Component>(control);
  if (NavMeshAgent* agent = control->PlayerAgent.Get())
    agent->grid = engine::Handle<CityWalkGrid>(city->GetComponentInChildren<CityWalkGrid>(true));
  control->SetRole();
  // Comes before the NPCs because CreateCityNpc drops rows whose guidePost lies beyond the size of
  // `taskPos`.
  control->SetTaskPos(city);
  control->CreateMine();
  const auto& game = Database::game;
  if (game && game->player && game->player->follow > 0) control->AddFollow(game->player->follow);
  RemoveCityNpcs();
  control->CreateCityNpc();
  control->CreatPlayer();
  control->CreatShowPlayer();
  control->HideHandler(true);
  engine::GameObject* others = control->ScenePlayer.Get();
  engine::log::Info("city: shown with {} NPCs and {} other players", CityPlayerControl::npcObjList().size(),
                    others ? others->transform().childCount() : 0);
}

}  // namespace world
