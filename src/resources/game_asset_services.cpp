/*
 * Resolves ids through the configuration tables to cached prefabs, and runs asset loads as
 * routines on the game host. The model getters walk from a hero, monster or pet row to a role
 * resource row and its name, falling back to a default hero when a row is missing. The load
 * methods return at once, and their routines look up the objects they fill only after the load.
 * The point conversions go through the game manager's UI camera and give the zero vector when a
 * camera is missing.
 */
#include "resources/game_asset_services.h"

#include "config/csv_table.h"
#include "config/rows/hero_tables.h"
#include "config/rows/pet_tables.h"
#include "config/rows/skill_tables.h"
#include "config/rows/text_tables.h"
#include "core/game_manager.h"
#include "core/subsystem_ports.h"
#include "data/chat_store.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "resources/game_host.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"

namespace resources {
namespace {

// The model used when an id has no row: the game manager's, or the build's default without one.
int32_t DefaultHeroID() {
  const core::GameManager* gm = core::GameManager::Instance();
  return gm ? gm->defaultHeroID : 20221;
}

// Gives null when the table has no row for the id; the callers rely on that to choose their
// fallback.
template <class Row>
std::shared_ptr<const Row> Find(int32_t id) {
  return config::CSVTable<int32_t, Row>::Instance().getDataById(id);
}

using DataTables::ConfigHero;
using DataTables::ConfigMonster;
using DataTables::ConfigPet;
using DataTables::ConfigRoleResourceTable;

// The role resource row of the default hero.
std::shared_ptr<const ConfigRoleResourceTable> DefaultResource() {
  auto hero = Find<ConfigHero>(DefaultHeroID());
  return hero ? Find<ConfigRoleResourceTable>(hero->resourceID) : nullptr;
}

// Accepts a null row, so callers can pass a failed default lookup straight in and get null back.
engine::GameObject* RoleOf(const std::shared_ptr<const ConfigRoleResourceTable>& row) {
  return row ? PrefabsFactory::Instance().GetRolePrefab(row->resourceName) : nullptr;
}

}  // namespace

engine::GameObject* GameAssetServices::GetModelResource(int32_t resourceID) {
  auto row = Find<ConfigRoleResourceTable>(resourceID);
  return RoleOf(row ? row : DefaultResource());
}

// An unknown roleID without a game manager becomes hero 20221, whose resourceID then picks the
// model. Null is returned only if the default hero has no row either, or if the later steps find
// nothing.
engine::GameObject* GameAssetServices::GetModelPrefab(int32_t roleID) {
  auto hero = Find<ConfigHero>(roleID);
  if (!hero) hero = Find<ConfigHero>(DefaultHeroID());
  return hero ? GetModelResource(hero->resourceID) : nullptr;
}

engine::GameObject* GameAssetServices::GetMonsterPrefab(int32_t monsterID) {
  auto monster = Find<ConfigMonster>(monsterID);
  // The default id is looked up among the monster rows here, so the result is null when that table
  // has no such row.
  if (!monster) monster = Find<ConfigMonster>(DefaultHeroID());
  return monster ? GetModelResource(monster->resourceID) : nullptr;
}

engine::GameObject* GameAssetServices::GetPetPrefab(int32_t petid) {
  if (auto pet = Find<ConfigPet>(petid)) return GetPetModelResource(pet->resourceId);
  auto hero = Find<ConfigHero>(DefaultHeroID());
  return hero ? GetPetModelResource(hero->resourceID) : nullptr;
}

engine::GameObject* GameAssetServices::GetPetModelResource(int32_t resourceID) {
  if (auto row = Find<ConfigRoleResourceTable>(resourceID))
    return PrefabsFactory::Instance().GetPetPrefab(row->resourceName);
  // The fallback model comes from the role prefabs, while a row that is found is served from the
  // pet prefabs.
  return RoleOf(DefaultResource());
}

// Unlike the getters, this has no default: an id without a hero row or a resource row starts no
// load.
void GameAssetServices::LoadPrefab(int32_t modelID) {
  auto hero = Find<ConfigHero>(modelID);
  if (!hero) return;
  auto row = Find<ConfigRoleResourceTable>(hero->resourceID);
  if (!row) return;
  GameHost::Instance().Start(AddModel(row->resourceName));
}

// The name is taken by value because the routine outlives the caller's string. Two more frames
// pass after the load before anything awaiting this routine continues.
engine::Routine GameAssetServices::AddModel(std::string modelName) {
  co_await PrefabsFactory::Instance().LoadPrefab(PrefabsFactory::MODEL, modelName);
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
}

void GameAssetServices::HideCityObjHandler(bool state) {
  core::GameManager* gm = core::GameManager::Instance();
  engine::Component* city = gm ? gm->MainCityObj.Get() : nullptr;
  engine::GameObject* lineup = city ? &city->gameObject() : nullptr;
  if (!lineup) return;
  lineup->SetActive(state);
  // Heroes are created only when the city is shown, and after its object has been activated.
  if (state) core::City().CreateHero(*city);
}

void GameAssetServices::addArmyGroupTowerScene() {
  GameHost::Instance().Start(AddArmyGroupTowerScene());
}

engine::Routine GameAssetServices::AddArmyGroupTowerScene() {
  co_await GameHost::Instance().LoadScene("ArmygroupTowerScene", true);
}

namespace {
// The point as the game manager's UI camera shows what `from` sees at `vt`.
glm::vec3 Convert(const engine::Camera* from, const glm::vec3& vt) {
  const core::GameManager* gm = core::GameManager::Instance();
  const engine::Camera* gui = gm ? gm->guiCamera.Get() : nullptr;
  if (!from || !gui) return glm::vec3(0.0f);
  // The viewport position links the two cameras: a point in the middle of the first camera's view,
  // at (0.5, 0.5), comes out in the middle of the UI camera's view.
  return gui->ViewportToWorldPoint(from->WorldToViewportPoint(vt));
}
// The first camera, in the engine's list of all cameras, on an object named "cameraMove".
engine::Camera* CameraMove() {
  for (engine::Camera* c : engine::Camera::allCameras())
    if (c->gameObject().name() == "cameraMove") return c;
  return nullptr;
}
}  // namespace

glm::vec3 GameAssetServices::worldpostoviwepos(const glm::vec3& vt, const std::string& uiname) {
  if (uiname.empty()) return Convert(engine::Camera::main(), vt);
  if (uiname == "FairylandUI_HomeUI" || uiname == "PenglaiUI_HomeUI") return Convert(CameraMove(), vt);
  return glm::vec3(0.0f);
}

// Moves the chosen camera to the given pose before converting, and leaves it there afterwards. An
// unknown uiname returns zero without touching a camera.
glm::vec3 GameAssetServices::worldpostoviwepos(const glm::vec3& vt, const glm::vec3& campos,
                                               const glm::vec3& camRo, const std::string& uiname) {
  engine::Camera* camera = nullptr;
  bool detach = false;
  if (uiname.empty()) camera = engine::Camera::main(), detach = true;
  else if (uiname == "FairylandUI_HomeUI") camera = CameraMove();
  else return glm::vec3(0.0f);
  if (!camera) return glm::vec3(0.0f);
  engine::Transform& t = camera->transform();
  // Without a parent, the local angles set below are also the world angles. The "cameraMove"
  // camera keeps its parent, so camRo is relative to that parent.
  if (detach) t.SetParent(nullptr);
  t.SetPosition(campos);
  t.SetLocalEulerAngles(camRo);
  return Convert(camera, vt);
}

void GameAssetServices::GetEmojiAtlas() { GameHost::Instance().Start(GetEmojiAtlasIE()); }

engine::Routine GameAssetServices::GetEmojiAtlasIE() {
  // The names are copied out first, so no table iterator or row reference is held while the
  // routine waits. The atlases then load one after another.
  std::vector<std::string> atlases;
  for (const auto& [id, row] : config::CSVTable<int32_t, DataTables::ConfigChatEmoji>::Instance().Data())
    if (row && !row->atlas.empty()) atlases.push_back(row->atlas);  // a row without an atlas has none to load
  for (const auto& atlas : atlases) co_await TextureFactory::Instance().LoadAtlas(atlas);
}

void GameAssetServices::GetbubbleAtlas(std::string name) {
  GameHost::Instance().Start(GetAtlas(std::move(name)));
}

engine::Routine GameAssetServices::GetAtlas(std::string name) {
  co_await TextureFactory::Instance().LoadAtlas(name);
  // Checked after the wait, since the game data may have changed meanwhile; without a chat manager
  // the atlas is loaded but not assigned.
  if (Database::game && Database::game->chatManager)
    Database::game->chatManager->bubbleAtlas = TextureFactory::Instance().GetUIAtlas(name);
}

void GameAssetServices::AtlasFunc(std::string atlas, std::string sprName,
                                  engine::Handle<engine::Component> sprite) {
  GameHost::Instance().Start(AddAtlas(std::move(atlas), std::move(sprName), std::move(sprite)));
}

engine::Routine GameAssetServices::AddAtlas(std::string atlas, std::string sprName,
                                            engine::Handle<engine::Component> sprite) {
  TextureFactory& cache = TextureFactory::Instance();
  if (!cache.CheckAtlas(atlas)) co_await cache.LoadAtlas(atlas);
  // The handle is resolved only after the load, because the sprite may be gone by then. A
  // destroyed sprite and a component that is no ISpriteSlot both give null here.
  auto* slot = dynamic_cast<engine::ISpriteSlot*>(sprite.Get());
  if (!slot) co_return;
  slot->SetAtlas(cache.GetUIAtlas(atlas));
  // The name follows the atlas, so it applies to the new one; an empty name leaves the slot's
  // current sprite name as it is.
  if (!sprName.empty()) slot->SetSpriteName(sprName);
}

}  // namespace resources
