/*
 * Builds and moves the model of one other player. SetRole or SetShowRole finds the player's entry
 * through the object's name, then CreateHero and CreateFollow clear the old models and hand the
 * rest to CreateHeroModel and CreateFollowModel once the templates are cached. That second half
 * may run inside the call or much later, so it checks the handles and `info` again. From then on
 * Update switches an active player between standing and walking, and LateUpdate moves the follower
 * along.
 */
#include "world/city_scene_player.h"

#include <charconv>

#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/time.h"
#include "resources/game_asset_services.h"
#include "resources/prefabs_factory.h"

namespace world {
namespace {

using resources::PrefabsFactory;
// Both "playerRole" and "playerShow" are ten characters long, so one offset serves both lists. A
// renamed prefix in the city population must keep this length.
constexpr size_t kPrefixLength = 10;

// The role template of `key`, or the default hero's model when the key names none.
engine::GameObject* RoleTemplate(const std::string& key) {
  // The fallback covers an empty key as well as a model that could not be loaded, so a player
  // without a usable role row still gets a body.
  if (engine::GameObject* t = PrefabsFactory::Instance().GetRolePrefab(key)) return t;
  core::GameManager* gm = core::GameManager::Instance();
  return resources::GameAssetServices::GetModelPrefab(gm ? gm->defaultHeroID : 20221);
}

// Loads the template of `key` one hero at a time, then calls `then` if this component still lives.
void WhenLoaded(SceneplayerManager& self, const std::string& key, std::function<void(SceneplayerManager&)> then) {
  // With the template cached, `then` runs before this function returns. Callers must have set
  // every field the continuation reads before they call.
  if (PrefabsFactory::Instance().CheckPrefab(PrefabsFactory::ROLE, key)) {
    then(self);
    return;
  }
  PrefabsFactory::Instance().AddHeroLoad(
      key, [h = engine::Handle<SceneplayerManager>(&self), then = std::move(then)](const std::string&) {
        if (SceneplayerManager* s = h.Get()) then(*s);
      });
}

}  // namespace

// Handles that are already set are kept; only empty ones are looked up among the children by name.
void SceneplayerManager::Awake() {
  engine::GameObject& root = gameObject();
  if (!PlayerAgent)
    if (engine::Transform* t = root.transform().Find("PlayerAgent"))
      PlayerAgent = engine::Handle<NavMeshAgent>(t->gameObject().GetComponent<NavMeshAgent>());
  if (!NPC)
    if (engine::Transform* t = root.transform().Find("Follower")) {
      NPC = engine::Handle<CityPlayerState>(t->gameObject().GetComponent<CityPlayerState>());
      if (NPC && !NPC->agent) NPC->agent = engine::Handle<NavMeshAgent>(t->gameObject().GetComponent<NavMeshAgent>());
    }
}

void SceneplayerManager::Start() {
  if (engine::GameObject* obj = engine::GameObject::Find("RoleCamera"))
    RoleCamera = engine::Handle<engine::Camera>(obj->GetComponent<engine::Camera>());
}

std::shared_ptr<data::ScenePlayerInfo> SceneplayerManager::InfoFromName(
    const std::vector<std::shared_ptr<data::ScenePlayerInfo>>& list) const {
  const std::string& name = gameObject().name();
  // A name of exactly ten characters is a bare prefix with no digits to read.
  if (name.size() <= kPrefixLength) return nullptr;
  size_t index = 0;
  auto [end, ec] = std::from_chars(name.data() + kPrefixLength, name.data() + name.size(), index);
  // The digits must run to the end of the name and stay inside the list: "playerRole12" gives 12,
  // while "playerRole3x" or an index equal to the list's size gives none.
  if (ec != std::errc() || end != name.data() + name.size() || index >= list.size()) return nullptr;
  return list[index];
}

void SceneplayerManager::TakeTitleColor() {
  // The colours are read from the cached template itself; no copy is placed in the scene.
  if (engine::GameObject* tmpl = PrefabsFactory::Instance().GetNormalPrefab("TitleColor"))
    TitleColor = engine::Handle<ui::FontColorManager>(tmpl->GetComponent<ui::FontColorManager>());
  if (CityPlayerState* f = NPC.Get())
    if (NavMeshAgent* a = f->agent.Get()) a->stoppingDistance = distance;
}

void SceneplayerManager::SetPositionsInfo(engine::GameObject* city) {
  if (!city) return;
  // Cleared before the lookup, so a city without "sceneplayerPos" leaves no points and the player
  // just stands. A null city, by contrast, keeps the earlier points.
  positions.clear();
  engine::Transform* points = city->transform().FindChild("sceneplayerPos");
  if (!points) return;
  for (int i = 0; i < points->childCount(); ++i) positions.emplace_back(&points->GetChild(i)->gameObject());
}

void SceneplayerManager::SetRole() {
  const auto& game = Database::game;
  info = game ? InfoFromName(game->ScenePlayeractives) : nullptr;
  if (!info) return;
  TakeTitleColor();
  CreateHero();
  if (info->follow > 0) CreateFollow(info->follow);
  IsShowPlayer = false;
}

void SceneplayerManager::SetShowRole() {
  // Set before CreateHero because a cached template makes CreateHeroModel run within that call,
  // and it picks the showcase pose from this flag.
  IsShowPlayer = true;
  const auto& game = Database::game;
  info = game ? InfoFromName(game->ScenePlayershows) : nullptr;
  if (!info) return;
  TakeTitleColor();
  CreateHero();
  positions.clear();
}

void SceneplayerManager::CreateHero() {
  // The title is dropped while the state can still be reached; below, the model is destroyed and
  // both handles are emptied, which also holds Update back until the new model stands.
  if (CityPlayerState* p = Player.Get()) p->DropTitle();
  if (engine::GameObject* old = playerObj.Get()) engine::Destroy(old);
  playerObj = {};
  Player = {};
  if (!info) return;
  const std::string key = RoleKey(info->role, std::string());
  WhenLoaded(*this, key, [key](SceneplayerManager& s) { s.CreateHeroModel(key); });
}

// Puts the model under the agent's object, so the agent carries it as it moves. May be called
// after a wait, hence the new look at the agent and `info`.
void SceneplayerManager::CreateHeroModel(const std::string& modelName) {
  NavMeshAgent* agent = PlayerAgent.Get();
  engine::GameObject* tmpl = RoleTemplate(modelName);
  if (!agent || !info) return;
  if (!tmpl) {
    engine::log::Warn("city: no model \"{}\" nor the default look for player {}", modelName, info->pid);
    return;
  }
  engine::GameObject* model = engine::Instantiate(*tmpl, &agent->gameObject());
  playerObj = engine::Handle<engine::GameObject>(model);
  model->transform().SetLocalPosition(glm::vec3(0.0f));
  model->transform().SetLocalScale(glm::vec3(1.0f));
  CityPlayerState* state = AddPlayerModelState(*model, PlayerAgent);
  Player = engine::Handle<CityPlayerState>(state);
  if (IsShowPlayer) {
    // Shows only the part before the first '$': "Ann$3" becomes "Ann". Without a '$', find returns
    // npos and substr keeps the whole name.
    state->SetPlayerTitle(info->name.substr(0, info->name.find('$')), info->title);
    if (engine::Animation* ani = state->roleAni.Get()) ani->Play("stand2");
    state->ChangeState(PlayerState::motionless);
    // A showcase player never walks, so its agent is switched off after the pose is set.
    agent->SetEnabled(false);
  } else {
    state->SetPlayerTitle(info->name, info->title);
  }
}

void SceneplayerManager::CreateFollow(int follow) {
  CityPlayerState* f = NPC.Get();
  if (!f) return;
  // Only the model below the follower object is removed. The object itself with its state and
  // agent stays and receives the next model.
  if (engine::GameObject* model = ModelUnder(f->gameObject(), f->roleAni.Get())) engine::Destroy(model);
  f->roleAni = {};
  f->DropTitle();
  // The follower id serves as the role-resource id directly.
  const std::string key = RoleKey(follow, std::string());
  WhenLoaded(*this, key, [key, follow](SceneplayerManager& s) { s.CreateFollowModel(key, follow); });
}

void SceneplayerManager::CreateFollowModel(const std::string& modelName, int heroID) {
  CityPlayerState* f = NPC.Get();
  engine::GameObject* tmpl = RoleTemplate(modelName);
  if (!f || !tmpl || !info) return;
  engine::GameObject* model = engine::Instantiate(*tmpl, &f->gameObject());
  model->transform().SetLocalPosition(glm::vec3(0.0f));
  model->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  f->SetAni(*model);
  // Moves the follower object, not the model, 5 units back along its own z axis, so that the hero
  // does not start at its previous spot.
  f->transform().Translate({0, 0, -5}, engine::Space::Self);
  model->transform().SetLocalScale(glm::vec3(1.0f));
  f->SetPlayerTitle(FollowerTitle(info->name, heroID), 0);
}

// Goes straight to CreateHeroModel without WhenLoaded, so the template has to be cached already;
// otherwise RoleTemplate falls back to the default look.
void SceneplayerManager::CreateMine() {
  if (!info) return;
  // A second call replaces the model instead of stacking another one under the agent.
  if (CityPlayerState* p = Player.Get()) p->DropTitle();
  if (engine::GameObject* old = playerObj.Get()) engine::Destroy(old);
  playerObj = {};
  Player = {};
  core::GameManager* gm = core::GameManager::Instance();
  CreateHeroModel(RoleKey(info->role, gm ? gm->defaultHeroResourceName : std::string()));
}

void SceneplayerManager::AddFollow(int follow) {
  if (CityPlayerState* f = NPC.Get()) ReplaceFollower(*f, follow, info ? info->name : std::string(), true);
}

void SceneplayerManager::Update() {
  CityPlayerState* p = Player.Get();
  NavMeshAgent* agent = PlayerAgent.Get();
  // Showcase players and players whose model is still loading are left alone.
  if (!playerObj || !p || !agent || IsShowPlayer) return;
  if (playerisRun) {
    engine::GameObject* to = nextpos.Get();
    const glm::vec3 point = to ? to->transform().position() : glm::vec3(0.0f);
    // A wander point that no longer exists counts as reached, so the walk ends instead of heading
    // for the zero vector held in `point`.
    if (to && glm::length(playerObj->transform().position() - point) >= 0.5f) {
      p->ChangeState(PlayerState::run);
      agent->speed = playerspeed;
      agent->SetDestination(point);
    } else {
      playerisRun = false;
    }
    return;
  }
  p->ChangeState(PlayerState::stand);
  // Time adds up only while standing. Without points it keeps growing, and the first point to
  // appear starts a walk at once.
  time += engine::Time::Current().deltaTime();
  if (time < staytime || positions.empty()) return;
  // Reset before the point is checked, so drawing a dead point costs another full `staytime`
  // before the next try.
  time = 0;
  engine::GameObject* point = positions[size_t(engine::Engine::Current().random().Range(0, int(positions.size())))].Get();
  if (!point) return;
  nextpos = engine::Handle<engine::GameObject>(point);
  agent->transform().LookAt(point->transform());
  playerisRun = true;
}

void SceneplayerManager::LateUpdate() {
  CityPlayerState* f = NPC.Get();
  NavMeshAgent* agent = PlayerAgent.Get();
  // The follower is stepped only when the player's model exists; while the hero loads, it stays
  // where it is.
  if (playerObj && f && agent)
    StepFollowerOf(*f, *agent, playerObj.Get(), distance, engine::Time::Current().deltaTime(), speed, isRun);
}

}  // namespace world
