/*
 * Fills a tower floor with monster models from the config rows and the stored tower info, marks
 * beaten positions, and places HP bars by carrying scene points into the UI camera's space. The
 * map component resolves its scene objects in Awake and hands its camera to the shared controller,
 * whose AddEnemys needs mapmag set first. SetCamerapos has to run before bars are placed, because
 * it fetches the UI camera they are projected through. AddEnemys fills enemyids, which
 * ShowMonsterAtts then walks to make the bars. Positions count from 0 in enemyids, hpobjs and the
 * dead markers, but from 1 in allmonsters and Removeenemy.
 */
#include "world/army_tower_scene.h"

#include "config/csv_table.h"
#include "config/rows/guild_tables.h"
#include "config/rows/skill_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "data/database.h"
#include "data/messages.h"
#include "data/game_data.h"
#include "engine/animation.h"
#include "engine/builtin_resources.h"
#include "engine/physics.h"
#include "engine/single_instance.h"
#include "resources/game_asset_services.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/controls/touch_buttons.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

// Key shared by InstallArmyTowerBuiltins, which registers the template, and ShowMonsterAtts, which
// loads it.
constexpr const char* kHpBar = "ArmyGroupTower/ArmyGTowermonsterHpPrefab";

engine::Camera* GuiCamera() {
  core::GameManager* gm = core::GameManager::Instance();
  return gm ? gm->guiCamera.Get() : nullptr;
}

// A scene point as a UI point: through the main camera's viewport and back out of the UI camera.
glm::vec3 ToUi(const glm::vec3& world, engine::Camera* gui) {
  // With either camera missing the result is the origin, so a caller that adds an offset still
  // gets a usable point.
  engine::Camera* main = engine::Camera::main();
  if (!main || !gui) return glm::vec3(0.0f);
  return gui->ViewportToWorldPoint(main->WorldToViewportPoint(world));
}

// The monster at position `index` is beaten when the last reply entry for it has no HP left.
bool Beaten(const protobuf::PBGTowerInfo& tower, int index) {
  // A position with no entry counts as not beaten, so its monster is still built.
  bool beaten = false;
  for (const auto& m : tower.monsters())
    if (m.index() == index) beaten = m.lastb() == 0;
  return beaten;
}

void ShowDead(const engine::Handle<engine::GameObject>& marker, bool show) {
  if (engine::GameObject* m = marker.Get()) m->SetActive(show);
}

}  // namespace

// ---- the map ----

void ArmyGroupMapMag::Awake() {
  engine::GameObject& self = gameObject();
  ResolvePath(self, enemyPosPath, EnemyposObj);
  ResolvePath(self, iconPosPath, enemyattriconposprefab);
  ResolvePath(self, targetUIPath, TargetUI);
  ResolvePath(self, cameraRotatePath, CameraRotatepos);
  ResolvePath(self, cameraPath, CameraObj);
  ResolvePaths(self, deadPaths, deadObjs);
  // Publishes this map's camera to the controller; until this has run, SetCamerapos finds no
  // camera to place.
  ArmyGroupTowerMag::Instance()->MainCamerObj = CameraObj;
}

engine::Transform* ArmyGroupMapMag::Position(int index) const {
  engine::GameObject* parent = EnemyposObj.Get();
  return parent ? parent->transform().GetChild(index) : nullptr;
}

void ArmyGroupMapMag::Getenemypos() {
  auto append = [](const engine::Handle<engine::GameObject>& parent, std::vector<engine::Handle<engine::GameObject>>& out) {
    if (engine::GameObject* p = parent.Get())
      for (int i = 0; i < p->transform().childCount(); ++i) out.emplace_back(&p->transform().GetChild(i)->gameObject());
  };
  append(EnemyposObj, enemyposlist);
  append(enemyattriconposprefab, enemyattriconposlist);
}

// Moves each bar in hpobjs to the position child with the same index, so bars must be added in
// position order.
void ArmyGroupMapMag::Update() {
  ArmyGroupTowerMag& tower = *ArmyGroupTowerMag::Instance();
  engine::Camera* main = engine::Camera::main();
  engine::Camera* gui = tower.GUICamera.Get();
  for (size_t index = 0; index < tower.hpobjs.size(); ++index) {
    engine::GameObject* bar = tower.hpobjs[index].Get();
    // An empty handle ends the whole pass, and later bars stay where they are; a missing position
    // or camera only skips that one bar.
    if (!bar) break;
    engine::Transform* pos = Position(static_cast<int>(index));
    if (!pos || !main || !gui) continue;
    // The 2 is added in scene units before projection, while the 30 below is added in UI units
    // after it, so only the first shrinks with distance.
    const glm::vec3 viewport = main->WorldToViewportPoint(pos->position() + glm::vec3(0, 2, 0));
    // Resets the position's rotation every frame, and with it that of the monster parented under
    // it.
    pos->SetEulerAngles(glm::vec3(0.0f));
    if (auto* box = bar->GetComponent<toolkit::BoxCollider>()) box->center = {0, -91.03f, 0};
    bar->transform().SetPosition(gui->ViewportToWorldPoint(viewport) + glm::vec3(0, 30, 0));
  }
}

// ---- the controller ----

const std::shared_ptr<ArmyGroupTowerMag>& ArmyGroupTowerMag::Instance() {
  return engine::SingleInstance<ArmyGroupTowerMag>::Shared();
}

void ArmyGroupTowerMag::SetCamerapos() {
  // Fetched before the camera check, so the bars can still be projected when the map camera is
  // missing.
  GUICamera = GuiCamera();
  engine::GameObject* cam = MainCamerObj.Get();
  if (!cam) {
    MissingOnce("army-group tower camera");
    return;
  }
  // Offset and angles are set while the camera still has its old parent; the pivot becomes its
  // parent only afterwards.
  cam->transform().SetLocalPosition(MainCameraOffset);
  cam->transform().SetLocalEulerAngles(SaveCameraRota);
  ArmyGroupMapMag* map = mapmag.Get();
  if (engine::GameObject* pivot = map ? map->CameraRotatepos.Get() : nullptr)
    cam->transform().SetParent(&pivot->transform(), true);
}

void ArmyGroupTowerMag::AddEnemys() {
  ArmyGroupMapMag* map = mapmag.Get();
  if (!map) {
    MissingOnce("army-group tower map");
    return;
  }
  mapdeadObjs = map->deadObjs;
  for (auto& d : mapdeadObjs) ShowDead(d, false);
  // Drops the handles without destroying the models; Refreshallmonster destroys them before it
  // calls this.
  allmonsters.clear();
  map->Getenemypos();

  const auto& game = Database::game;
  // Leaving here keeps the map with no monsters and all dead markers hidden, as both were reset
  // above.
  if (!game || !game->armygrouptowerinfo || !game->armygrouptowerinfo->towerinfo) return;
  const protobuf::PBGTowerInfo& tower = *game->armygrouptowerinfo->towerinfo;
  auto floor = config::CSVTable<int32_t, DataTables::ConfigGuildTower>::Instance().getDataById(tower.fight());
  if (!floor) {
    MissingOnce("tower floor row " + std::to_string(tower.fight()));
    return;
  }
  // The list index becomes the position: the boss takes 0 and the monsters follow from 1. A zero
  // id leaves its position empty without shifting the rest, so boss 7 with monsters 0 and 9 fills
  // positions 0 and 2.
  std::vector<int32_t> ids;
  ids.push_back(floor->boss);
  for (const auto& m : floor->monster) ids.push_back(m.x);
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == 0) continue;
    auto monster = config::CSVTable<int32_t, DataTables::ConfigMonster>::Instance().getDataById(ids[i]);
    enemyids[static_cast<int32_t>(i)] = monster ? monster->resourceID : 0;
  }

  for (const auto& [index, resourceId] : enemyids) {
    // When the resource has no model, the default hero's prefab stands in, so the position still
    // shows something.
    engine::GameObject* tmpl = resources::GameAssetServices::GetModelResource(resourceId);
    if (!tmpl) {
      core::GameManager* gm = core::GameManager::Instance();
      tmpl = resources::GameAssetServices::GetModelPrefab(gm ? gm->defaultHeroID : 20221);
    }
    // Guards the marker array, which has six entries; a longer monster row would otherwise index
    // past its end.
    const bool inMarkers = index >= 0 && index < ArmyGroupMapMag::kPositions;
    if (Beaten(tower, index)) {
      if (inMarkers) ShowDead(mapdeadObjs[static_cast<size_t>(index)], true);
      continue;
    }
    if (inMarkers) ShowDead(mapdeadObjs[static_cast<size_t>(index)], false);
    engine::Transform* pos = map->Position(index);
    if (!tmpl || !pos) {
      MissingOnce(tmpl ? "tower position " + std::to_string(index) : "tower monster template");
      continue;
    }
    engine::GameObject* model = engine::Instantiate(*tmpl);
    if (!model) continue;
    model->transform().SetLocalScale({1, 1, 1});
    model->SetName("monster_" + std::to_string(index + 1));
    // Keyed from 1 to match the model's name: position 0 is stored under 1 as monster_1.
    allmonsters[index + 1] = model;
    model->transform().SetParent(pos, false);
    model->transform().SetLocalPosition(glm::vec3(0.0f));
    model->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    model->transform().SetLocalScale({2, 2, 2});
    if (auto* anim = model->GetComponent<engine::Animation>()) anim->Play("stand1");
    LightRoleRenderers(*model, core::CommonFunManager::ShowRoleLightPos[0]);
  }
}

void ArmyGroupTowerMag::ShowMonsterAtts() {
  engine::GameObject* holder = engine::GameObject::Create("Monsterhps");
  const engine::GameObject* bar = engine::BuiltinResources::Current().LoadTemplate(kHpBar);
  if (!bar) {
    MissingOnce(std::string("built-in resource ") + kHpBar);
    return;
  }
  ArmyGroupMapMag* map = mapmag.Get();
  for (const auto& [index, resourceId] : enemyids) {
    (void)resourceId;
    engine::GameObject* hp = engine::Instantiate(*bar);
    if (!hp) continue;
    hp->SetName("monsterhp_" + std::to_string(index));
    engine::Transform* pos = map ? map->Position(index) : nullptr;
    // The bar starts half a scene unit below the position's origin, then is lifted 50 UI units. It
    // gets its place before it is parented to the holder.
    if (pos)
      hp->transform().SetPosition(ToUi(pos->position() + glm::vec3(0, -0.5f, 0), GUICamera.Get()) +
                                  glm::vec3(0, 50, 0));
    if (auto* button = hp->GetComponent<ui::MobUIClickButton>(); button && map)
      button->sendMessageObj = map->TargetUI;
    hp->transform().SetParent(&holder->transform(), true);
  }
}

// Takes the key that counts from 1: Removeenemy(3) destroys monster_3 and shows marker 2. An
// unknown key changes nothing, not even the marker.
void ArmyGroupTowerMag::Removeenemy(int32_t index) {
  auto it = allmonsters.find(index);
  if (it == allmonsters.end()) return;
  if (engine::GameObject* m = it->second.Get()) engine::Destroy(m);
  if (index >= 1 && index <= ArmyGroupMapMag::kPositions) ShowDead(mapdeadObjs[static_cast<size_t>(index - 1)], true);
}

void ArmyGroupTowerMag::Refreshallmonster() {
  for (auto& [slot, model] : allmonsters)
    if (engine::GameObject* m = model.Get()) engine::Destroy(m);
  AddEnemys();
}

void ArmyGroupTowerMag::OnExit() {
  // The controller outlives the scene, so the old camera is let go here; the next map's Awake
  // supplies a new one.
  MainCamerObj = {};
  if (engine::GameObject* obj = dragUIChildObj.Get()) engine::Destroy(obj);
}

// Has to run before ShowMonsterAtts, which otherwise finds no template and makes no bars. The
// collider is the one Update recentres, and the button is the one that gets the map's TargetUI.
void InstallArmyTowerBuiltins() {
  auto bar = engine::GameObject::CreateTemplate("ArmyGTowermonsterHpPrefab");
  bar->SetLayer(int(engine::Layer::GUI));
  bar->AddComponent<toolkit::BoxCollider>();
  bar->AddComponent<ui::MobUIClickButton>();
  bar->CreateChild("hp")->AddComponent<toolkit::Sprite>();
  engine::BuiltinResources::Current().RegisterTemplate(kHpBar, std::move(bar));
}

// ---- the drag surface ----

ArmyGTDragCamera::ArmyGTDragCamera() { RegisterMessage("OnDrag", &ArmyGTDragCamera::OnDragMessage); }

void ArmyGTDragCamera::OnDragMessage(const engine::MessageArg& arg) {
  // The pointer form of any_cast gives null for a payload of another type, so such a message is
  // dropped instead of throwing.
  if (const auto* d = std::any_cast<glm::vec2>(&arg)) OnDrag(*d);
}

// The surface that woke last is the one Instance() returns.
void ArmyGTDragCamera::Awake() { instance_ = this; }

void ArmyGTDragCamera::OnDrag(const glm::vec2&) {
  if (canDrag) ArmyGroupTowerMag::Instance();
}

}  // namespace world
