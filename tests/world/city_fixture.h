// A small walkable city built in code on the simulated clock: a 40 x 40 ground with a wall, three
// task points (the third walled in), two wander points, the controller with its cameras, agent,
// follower, ride, showcase slots and joystick, role models in the template cache, the tables the
// city reads, a session whose player is "Me" (pid 88, level 10), and the loopback peer as the
// game server. The package is the sample one, for the city's own templates.
#pragma once

#include "testing/sample_types.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../fight/table_rows.h"
#include "config/rows/hero_tables.h"
#include "config/rows/pet_tables.h"
#include "config/rows/skill_tables.h"
#include "config/rows/social_tables.h"
#include "config/rows/text_tables.h"
#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/renderers.h"
#include "engine/single_instance.h"
#include "net/tcp_connect.h"
#include "net/testing/test_peer.h"
#include "resources/async_loader.h"
#include "resources/component_types.h"
#include "resources/prefabs_factory.h"
#include "toolkit/widgets.h"
#include "world/city_player_control.h"
#include "world/city_scene_player.h"
#include "world/city_service.h"
#include "world/city_types.h"

namespace world::testing {

using resources::PrefabsFactory;
using fight::testing::LoadRows;

class CityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what an earlier test in the same process may have left, before the engine and the
    // objects of this one are made.
    engine::ResetAllInstancesForTests();
    net::TcpConnect::ResetForTests();
    engine::EngineOptions options;
    options.packageFolder = std::string(RPG_SOURCE_DIR) + "/samples/package";
    engine_ = std::make_unique<engine::Engine>(options);
    resources::AsyncLoader::InitPath();
    resources::RegisterComponentTypes();
    RegisterCityTypes();
    testing_support::RegisterSampleComponentTypes();
    ASSERT_TRUE(LoadRows<DataTables::ConfigSystemOpen>({"id=16 open=1"}));
    // Models are found through two tables: hero 20221 has resourceID 1, which names hero_a, while
    // heroes 20002 and 2 both lead to hero_b. These names must match the ones given to CacheRole
    // below.
    ASSERT_TRUE(LoadRows<DataTables::ConfigRoleResourceTable>({"id=1 resourceName=hero_a", "id=2 resourceName=hero_b"}));
    ASSERT_TRUE(LoadRows<DataTables::ConfigHero>({"id=20221 name=Gunman resourceID=1", "id=20002 name=Archer resourceID=2",
                                                  "id=2 name=Archer resourceID=2"}));
    // The placeholders are in reverse order: the arguments "Me" and "Archer" would read
    // "Archer/Me".
    ASSERT_TRUE(LoadRows<DataTables::ConfigUIText>({"id=1231 text={1}/{0}"}));
    // Rows 2 and 3 are the odd ones: guide post 9 lies beyond the three task points, and resource
    // 0 has no row in the resource table. Row 4 differs by its type 1.
    ASSERT_TRUE(LoadRows<DataTables::ConfigNpc>({"id=1 name=Smith title=Blacksmith resourceID=1 guidePost=1 type=0",
                                                 "id=2 name=Far title=x resourceID=1 guidePost=9 type=0",
                                                 "id=3 name=Bare title=x resourceID=0 guidePost=1 type=0",
                                                 "id=4 name=Task title=Quest resourceID=2 guidePost=2 type=1"}));
    // The session is left and entered again before the player is filled in, so the values below
    // land in the session that the test goes on to use.
    Database::OnExitGame();
    Database::OnEnterGame();
    data::PlayerInfo& me = *Database::game->player;
    me.pid = 88;
    me.name = "Me";
    me.level = 10;
    // The player wears fashion 7, whose look is resource 1.
    ASSERT_TRUE(LoadRows<DataTables::ConfigFashion>({"id=7 model=1"}));
    // Adds nine zeros and then 7, so index 9 holds the fashion worn. Fashion 7 has model 1, which
    // is hero_a.
    for (int i = 0; i < 10; ++i) me.attrs->Add(i == 9 ? 7 : 0);
    // The template cache as a scene component, so that queued hero loads run.
    engine::GameObject::Create("Factories")->AddComponent(std::make_unique<PrefabsFactory>());
    CacheRole("hero_a");
    CacheRole("hero_b");
    CacheTitle("PlayerTitle");
    CacheTitle("NpcTitle");
    CacheScenePlayer();
    gm = static_cast<core::GameManager*>(
        engine::GameObject::Create("GameManager")->AddComponent(std::make_unique<core::GameManager>()));
    // MakeControl uses both gm and city, so a derived fixture may call it only after this SetUp
    // has finished.
    city = MakeCity();
    gm->SetCitySceneObj(city);
  }

  // The loader, the connection and the instances are reset while the engine still exists. The
  // engine goes after them and the session last.
  void TearDown() override {
    resources::AsyncLoader::ResetForTests();
    net::TcpConnect::ResetForTests();
    engine::ResetAllInstancesForTests();
    engine_.reset();
    Database::OnExitGame();
  }

  // The position is local, so a piece placed under a moved parent moves with it, as the camera
  // does under the pivot.
  static engine::GameObject* Place(engine::GameObject* parent, const char* name, glm::vec3 at) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->transform().SetLocalPosition(at);
    return o;
  }
  // The size is the full extent about the centre. The layer is the one that the camera tests also
  // give to the walls they put behind the pivot.
  static void Wall(engine::GameObject* parent, glm::vec3 centre, glm::vec3 size) {
    engine::GameObject* w = Place(parent, "wall", centre);
    w->SetLayer(engine::Layer::MAINCITY);
    w->AddComponent<engine::BoxCollider>()->size = size;
  }

  // The ground spans x and z from -20 to 20; a wall along z = 5 from x = -20 to 15; a box round
  // (15, 0, -15).
  engine::GameObject* MakeCity() {
    engine::GameObject* c = engine::GameObject::Create("MainCity");
    auto* grid = c->AddComponent<CityWalkGrid>();
    // The origin is the low corner, not the middle: -20 + 40 gives the far edge at 20.
    grid->origin = {-20, 0, -20};
    grid->size = {40, 40};
    engine::GameObject* walls = c->CreateChild("walls");
    // Centre -2.5 and length 35 give x from -20 to 15, with faces at z = 4.5 and 5.5. The opening
    // from x = 15 to 20 is the way round to task point 2.
    Wall(walls, {-2.5f, 1, 5}, {35, 4, 1});
    for (glm::vec3 at : {glm::vec3(15, 1, -12), glm::vec3(15, 1, -18), glm::vec3(12, 1, -15), glm::vec3(18, 1, -15)})
      Wall(walls, at, {7, 4, 1.2f});
    // Child 0 is the long wall, so children 3 and 4 are the box sides at x = 12 and x = 18. Turned
    // by 90 degrees, their length of 7 runs along z from -18.5 to -11.5 and overlaps the other two
    // sides, which closes the box. Adding a wall before these would shift the indices.
    walls->transform().GetChild(3)->SetLocalRotation(engine::Transform::Euler({0, 90, 0}));
    walls->transform().GetChild(4)->SetLocalRotation(engine::Transform::Euler({0, 90, 0}));
    // The order of the children gives the points their numbers, counted from 1. Point 2 lies
    // behind the long wall and point 3 in the middle of the closed box.
    engine::GameObject* tasks = c->CreateChild("taskPos");
    Place(tasks, "p1", {10, 0, 0});
    Place(tasks, "p2", {0, 0, 15});
    Place(tasks, "p3", {15, 0, -15});
    engine::GameObject* wander = c->CreateChild("sceneplayerPos");
    Place(wander, "w1", {-10, 0, -10});
    Place(wander, "w2", {-10, 0, -4});
    return c;
  }

  // The controller: player agent at the origin, camera 6 behind the pivot.
  CityPlayerControl* MakeControl(int slots = 2) {
    // The controller goes under the city object, and its pieces are told apart by name.
    engine::GameObject* root = engine::GameObject::Create("CityPlayerControl", city);
    engine::GameObject* pivot = Place(root, "Pivot", {0, 1, 0});
    auto* cam = Place(pivot, "CityCamera", {0, 0, -6})->AddComponent<engine::Camera>();
    cam->aspect = 16.0f / 9.0f;
    auto* ui = Place(root, "CityUICamera", {0, 0, 0})->AddComponent<engine::Camera>();
    ui->orthographic = true;
    ui->orthographicSize = 1;
    Place(root, "PlayerAgent", {0, 0, 0})->AddComponent<NavMeshAgent>();
    engine::GameObject* follower = Place(root, "Follower", {0, 0, 0});
    follower->AddComponent<NavMeshAgent>();
    follower->AddComponent<CityPlayerState>();
    Place(root, "Ride", {0, 0, 0})->AddComponent<CityPlayerState>();
    Place(root, "ScenePlayer", {0, 0, 0});
    engine::GameObject* show = Place(root, "showplayer", {0, 0, 0});
    // Slots stand 3 apart along x: slot0 at -15, slot1 at -12.
    for (int i = 0; i < slots; ++i) Place(show, ("slot" + std::to_string(i)).c_str(), {-15.0f + 3 * i, 0, 10});
    Place(root, "UIControl", {0, 0, 0})->AddComponent<CityJoystick>();
    Place(root, "ControlCanvas", {0, 0, 0});
    // Added after its children on purpose: the next line already reads PlayerAgent, which nothing
    // here assigns, so the controller must have found its pieces while being added.
    auto* control = root->AddComponent<CityPlayerControl>();
    control->PlayerAgent->grid = engine::Handle<CityWalkGrid>(city->GetComponent<CityWalkGrid>());
    // A handle, not a plain pointer, so it reads as null once the controller is destroyed.
    gm->CityObj = engine::Handle<engine::Component>(control);
    return control;
  }

  // A role model: clips stand01, run00 and stand2, a body and hair with their own materials.
  static void CacheRole(const std::string& name) {
    auto root = engine::GameObject::CreateTemplate(name);
    auto* ani = root->AddComponent<engine::Animation>();
    for (const char* clip : {"stand01", "run00", "stand2"}) {
      auto c = std::make_shared<engine::AnimationClip>(clip);
      c->length = 1;
      c->wrapMode = 2;
      ani->AddClip(c);
    }
    for (const char* part : {"mesh_body", "mesh_hair"}) {
      auto* r = root->CreateChild(part)->AddComponent<engine::SkinnedMeshRenderer>();
      // A separate material for each part lets a test read the body's colour by itself.
      r->sharedMaterial = std::make_shared<engine::Material>(part);
    }
    Put(PrefabsFactory::ROLE, name, std::move(root));
  }
  static void CacheTitle(const std::string& name) {
    auto root = engine::GameObject::CreateTemplate(name);
    auto* title = root->AddComponent<ui::HeadTitle>();
    // The title's handles point at labels inside the same template, which must therefore be
    // created first.
    title->name = engine::Handle<toolkit::Label>(root->CreateChild("name")->AddComponent<toolkit::Label>());
    title->titleName = engine::Handle<toolkit::Label>(root->CreateChild("title")->AddComponent<toolkit::Label>());
    Put(PrefabsFactory::PREFAB, name, std::move(root));
  }
  static void CacheScenePlayer() {
    auto root = engine::GameObject::CreateTemplate("ScenePlayerRole");
    // The agent carries the collider a tap hits: its parent is the object named by the index.
    engine::GameObject* agent = root->CreateChild("PlayerAgent");
    agent->AddComponent<NavMeshAgent>();
    auto* body = agent->AddComponent<engine::BoxCollider>();
    // Two high with its centre 1 up, the box spans y from 0 to 2, so the object's position is at
    // its feet. A test that aims at its middle has to allow for that 1.
    body->size = {1, 2, 1};
    body->center = {0, 1, 0};
    engine::GameObject* f = root->CreateChild("Follower");
    f->AddComponent<NavMeshAgent>();
    f->AddComponent<CityPlayerState>();
    root->AddComponent<SceneplayerManager>();
    Put(PrefabsFactory::PREFAB, "ScenePlayerRole", std::move(root));
  }
  // Takes over the root and stores it as a finished entry, so a request for this type and name
  // needs no load. A second call with the same type and name replaces the first entry, while the
  // same name under another type is kept apart.
  static void Put(PrefabsFactory::CacheType type, const std::string& name, std::unique_ptr<engine::GameObject> root) {
    auto entry = std::make_shared<PrefabsFactory::CachedPre>();
    entry->obj = std::make_shared<engine::TemplateAsset>(name, engine::AssetType::Template, std::move(root));
    entry->state = 2;  // loaded
    PrefabsFactory::Instance().prefabs[type][name] = entry;
  }

  static std::shared_ptr<data::ScenePlayerInfo> Other(int32_t pid, const std::string& name, int32_t role,
                                                      int32_t follow = 0, int32_t title = 0) {
    auto p = std::make_shared<data::ScenePlayerInfo>();
    p->pid = pid, p->name = name, p->role = role, p->follow = follow, p->title = title;
    return p;
  }

  // With the default step 30 frames are one simulated second, so the tests turn durations into
  // frame counts: 75 frames are 2.5 s.
  void Frames(int n, float dt = 1.0f / 30) {
    for (int i = 0; i < n; ++i) engine_->StepFrame(dt);
  }

  std::unique_ptr<engine::Engine> engine_;
  // gm and city are not owned here. They point at scene objects and hold only until TearDown
  // resets the instances.
  core::GameManager* gm = nullptr;
  engine::GameObject* city = nullptr;
  // Gathers the log output, so that a test can check a message with Contains.
  engine::log::Capture log;
};

}  // namespace world::testing
