// The player's own model, ride and follower in the city.
#include "config/csv_table.h"
#include "config/rows/hero_tables.h"
#include "config/rows/pet_tables.h"
#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "queries/hero_views.h"
#include "resources/game_asset_services.h"
#include "resources/prefabs_factory.h"
#include "world/city_player_control.h"

namespace world {
namespace {

using resources::PrefabsFactory;

// The pointer is borrowed and is null until both the game data and its player exist, so callers
// fetch it afresh and test it.
data::PlayerInfo* PlayerRecord() {
  const auto& game = Database::game;
  return game && game->player ? game->player.get() : nullptr;
}

// Runs `then` with the cached template of `type`, loading it first on `host` when needed.
engine::Routine LoadThen(PrefabsFactory::CacheType type, std::string name, std::function<void()> then) {
  // The name and callback are taken by value so that they live in the coroutine while it is
  // suspended; references to the caller's locals would dangle here.
  co_await PrefabsFactory::Instance().LoadPrefab(type, name);
  then();
}

// With a cached template `then` runs before this returns, otherwise in a later step of the
// coroutine on `host`. Callers must therefore finish their own changes first, and the callback
// must look up whatever it needs again.
void WithTemplate(engine::Component& host, PrefabsFactory::CacheType type, const std::string& name,
                  std::function<void()> then) {
  if (PrefabsFactory::Instance().CheckPrefab(type, name))
    then();
  else
    host.StartCoroutine(LoadThen(type, name, std::move(then)));
}

}  // namespace

void CityPlayerControl::CreateMine() {
  // Without a team there is no look to show.
  const int id = queries::HeroFashionModel().value_or(0);
  // Without a team the id is 0, which equals the initial heroResourceID, so a fresh controller
  // builds nothing.
  if (id == heroResourceID) return;
  // Stored before the load completes, so a second call for the same look cannot start another
  // model.
  heroResourceID = id;
  // The title normally hangs beside the agent, not under the model, so destroying the model would
  // leave it behind. It has to go while Player still resolves.
  if (CityPlayerState* p = Player.Get()) p->DropTitle();
  if (engine::GameObject* old = playerObj.Get()) engine::Destroy(old);
  playerObj = {};
  Player = {};
  const std::string key = RoleKey(id, "sorel");
  WithTemplate(*this, PrefabsFactory::ROLE, key, [this, key] { CreateMineHero(key); });
}

void CityPlayerControl::CreateMineHero(const std::string& modelName) {
  engine::GameObject* tmpl = PrefabsFactory::Instance().GetRolePrefab(modelName);
  NavMeshAgent* agent = PlayerAgent.Get();
  if (!tmpl || !agent) {
    engine::log::Warn("city: no role model \"{}\" for the player", modelName);
    return;
  }
  engine::GameObject* model = engine::Instantiate(*tmpl);
  playerObj = engine::Handle<engine::GameObject>(model);
  // The agent stays disabled while its transform is set by hand, and is enabled again once the
  // model and the pivot are in place.
  agent->SetEnabled(false);
  data::PlayerInfo* player = PlayerRecord();
  // A missing record counts as a newcomer. Level 4 starts at the fixed world position, level 5 at
  // the other spot, which is relative to the agent's parent.
  const bool newcomer = !player || player->level <= 4;
  engine::Transform& at = agent->transform();
  if (newcomer) {
    at.SetPosition({91.6f, -3.87f, -11.5f});
    at.SetRotation(engine::Transform::Euler({0, 90, 0}));
  } else {
    at.SetLocalPosition({-2, 0, 10.38f});
    at.SetRotation(engine::Transform::Euler({0, 180, 0}));
  }
  model->transform().SetParent(&at, false);
  model->transform().SetLocalPosition(glm::vec3(0.0f));
  model->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  // This hands the agent to the state, which SetPlayerTitle needs to choose the title's parent.
  CityPlayerState* state = AddPlayerModelState(*model, PlayerAgent);
  Player = engine::Handle<CityPlayerState>(state);
  state->SetPlayerTitle(player ? player->name : std::string(), player ? player->Attr(5) : 0);
  if (engine::Transform* pivot = Pivot()) {
    pivot->SetPosition(model->transform().position() + glm::vec3(0, lookPointHight, 0));
    InitRota = Rota = at.eulerAngles();
    pivot->SetEulerAngles(Rota);
    if (newcomer) pivot->SetEulerAngles({20, 90, 0});
  }
  agent->SetEnabled(true);
  // The ride comes last because its steps write clip names into Player and put the ride's model
  // under playerObj.
  if (player && player->ride > 0) CrateRide(player->ride);
}

void CityPlayerControl::CrateRide(int ride) {
  CityPlayerState* rideState = Ride.Get();
  if (rideState && rideState->roleAni) {
    if (engine::GameObject* model = RideObj.Get()) engine::Destroy(model);
    RideObj = {};
    rideState->roleAni = {};
    rideState->DropTitle();
  }
  CityPlayerState* p = Player.Get();
  if (ride == -1) {
    if (p) {
      // Slots 2 and 3 are the clips of ridestand and ridemove; on foot they are empty again.
      p->playerAniStr[2].clear();
      p->playerAniStr[3].clear();
      p->ChangeState(PlayerState::stand);
    }
    return;
  }
  // The clips follow the ride in the player's record, and the argument only without a record,
  // while the model below follows the argument. The record must hold the new ride before this call
  // for the two to match.
  data::PlayerInfo* player = PlayerRecord();
  // A ride without its pet row has no riding clips: the riding states then play none.
  if (auto pet = config::RowById<DataTables::ConfigPet>(player ? player->ride : ride); pet && p) {
    p->playerAniStr[2] = std::string(pet->stand1.view());
    p->playerAniStr[3] = std::string(pet->move.view());
    if (engine::GameObject* model = playerObj.Get()) p->SetPlayerRideAni(*model);
  }
  int resourceID = 0;
  if (auto pet = config::RowById<DataTables::ConfigPet>(ride)) {
    resourceID = pet->resourceId;
  } else {
    // An id without a pet row borrows the look of the default hero, or of hero 20221 without a
    // game manager.
    core::GameManager* gm = core::GameManager::Instance();
    auto hero = config::RowById<DataTables::ConfigHero>(gm ? gm->defaultHeroID : 20221);
    resourceID = hero ? hero->resourceID : 0;
  }
  const std::string key = RoleKey(resourceID, std::string());
  if (key.empty()) return;
  WithTemplate(*this, PrefabsFactory::PET, key, [this, key] { CreateRideModel(key); });
}

void CityPlayerControl::CreateRideModel(const std::string& modelName) {
  engine::GameObject* tmpl = PrefabsFactory::Instance().GetPetPrefab(modelName);
  engine::GameObject* owner = playerObj.Get();
  CityPlayerState* rideState = Ride.Get();
  // The load may have taken a while, so the template and the player's model are looked up now, and
  // a missing one ends the mount quietly.
  if (!tmpl || !owner || !rideState) return;
  engine::GameObject* ride = engine::Instantiate(*tmpl, owner);
  RideObj = engine::Handle<engine::GameObject>(ride);
  ride->transform().SetLocalPosition(glm::vec3(0.0f));
  ride->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  rideState->roleType = 2;
  rideState->SetAni(*ride);
  rideState->transform().SetLocalPosition(glm::vec3(0.0f));
  rideState->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  // The player takes the riding pose only once there is a ride under him; until then he keeps his
  // former state.
  if (CityPlayerState* p = Player.Get()) p->ChangeState(PlayerState::ridestand);
}

void ReplaceFollower(CityPlayerState& f, int follow, const std::string& ownerName, bool unitScale) {
  if (f.roleAni) {
    // The model is found through its animation, so this must precede clearing roleAni.
    if (engine::GameObject* model = ModelUnder(f.gameObject(), f.roleAni.Get())) engine::Destroy(model);
    f.roleAni = {};
    f.DropTitle();
  }
  if (follow == -1) return;
  engine::GameObject* tmpl = resources::GameAssetServices::GetModelPrefab(follow);
  if (!tmpl) {
    engine::log::Warn("city: no model for the follower hero {}", follow);
    return;
  }
  engine::GameObject* model = engine::Instantiate(*tmpl, &f.gameObject());
  model->transform().SetLocalPosition(glm::vec3(0.0f));
  model->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  f.SetAni(*model);
  // The holder moves, not the model, which stays at the holder's origin. The step is taken from
  // where the holder stands now, along its own axis.
  f.transform().Translate({0, 0, -5}, engine::Space::Self);
  if (unitScale) model->transform().SetLocalScale(glm::vec3(1.0f));
  f.SetPlayerTitle(FollowerTitle(ownerName, follow), 0);
}

void CityPlayerControl::AddFollow(int follow) {
  CityPlayerState* f = NPC.Get();
  if (!f) return;
  data::PlayerInfo* player = PlayerRecord();
  ReplaceFollower(*f, follow, player ? player->name : std::string(), false);
}

}  // namespace world
