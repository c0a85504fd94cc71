// A game manager with the feature-scene states in a fresh engine (booted to the update state, a
// session entered), a main and a UI camera, role templates in the template cache, the hero and
// role-resource rows behind them, and the requests as they leave the senders.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/rows/hero_tables.h"
#include "config/rows/skill_tables.h"
#include "core/game_fixture.h"
#include "core/table_rows.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/renderers.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"
#include "testing/template_cache.h"
#include "world/manor_state.h"
#include "testing/request_tap.h"
#include "world/special_ui_state.h"

namespace world::testing {

using resources::PrefabsFactory;

inline std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length,
                                                   engine::WrapMode wrap = engine::WrapMode::Loop) {
  auto c = std::make_shared<engine::AnimationClip>(name);
  c->length = length;
  c->wrapMode = int(wrap);
  return c;
}

using testing_support::PutTemplate;

// A role model: its clips, a toon-lit skinned body and a particle effect; cached under `key`
// when given (the alternate look's "Star_" names), else under its name.
inline engine::GameObject* PutRole(const std::string& name, const std::string& key = "") {
  auto root = engine::GameObject::CreateTemplate(name);
  auto* ani = root->AddComponent<engine::Animation>();
  ani->AddClip(Clip("appear", 0.5f, engine::WrapMode::Once));
  ani->AddClip(Clip("stand1", 1));
  ani->AddClip(Clip("out", 0.3f, engine::WrapMode::Once));
  auto* mesh = root->CreateChild("body")->AddComponent<engine::SkinnedMeshRenderer>();
  auto mat = std::make_shared<engine::Material>("skin");
  mat->shader = "Orbquest/ForceToonSkin";
  mesh->sharedMaterial = mat;
  root->CreateChild("fx")->AddComponent<engine::ParticleSystem>();
  return PutTemplate(PrefabsFactory::ROLE, key.empty() ? name : key, std::move(root));
}

// A role template whose load is still running: its load finishes when the test says.
class SlowRole {
 public:
  explicit SlowRole(const std::string& name) : name_(name) {
    entry_ = std::make_shared<PrefabsFactory::CachedPre>();
    entry_->state = resources::kLoading;
    PrefabsFactory::Instance().prefabs[PrefabsFactory::ROLE][name] = entry_;
  }
  void Finish() {
    auto root = engine::GameObject::CreateTemplate(name_);
    root->AddComponent<engine::Animation>()->AddClip(Clip("stand1", 1));
    entry_->obj = std::make_shared<engine::TemplateAsset>(name_, engine::AssetType::Template, std::move(root));
    entry_->state = resources::kLoaded;
  }

 private:
  std::string name_;
  std::shared_ptr<PrefabsFactory::CachedPre> entry_;
};

class SceneTest : public core::testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    core::GameManager::SetStateMaker(core::GameStatus::SPECIALUI, [] { return std::make_shared<SpecialUIState>(); });
    core::GameManager::SetStateMaker(core::GameStatus::MANOR, [] { return std::make_shared<Manorstate>(); });
    engine::GameObject* main = engine::GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    mainCamera = main->AddComponent<engine::Camera>();
    engine::GameObject* gui = engine::GameObject::Create("GUICamera");
    guiCamera = gui->AddComponent<engine::Camera>();
    guiCamera->orthographic = true;
    guiCamera->orthographicSize = 1;
    gui->transform().SetPosition({0, 0, -10});
    gm = &Start();
    ASSERT_TRUE(engine_.RunUntil([&] { return StateIndex(*gm) == 2; }, 100, 1.0f / 30));
    Database::OnEnterGame();
    testing_support::TapRequests([this](const google::protobuf::Message& m) {
      sent.push_back(m.GetDescriptor()->name());
    });
    core::testing::LoadRows<DataTables::ConfigHero>(
        {{{"id", {"20001"}}, {"resourceID", {"1"}}}, {{"id", {"20002"}}, {"resourceID", {"2"}}},
         {{"id", {"20003"}}, {"resourceID", {"3"}}}, {{"id", {"20004"}}, {"resourceID", {"99"}}},
         {{"id", {"20005"}}, {"resourceID", {"5"}}}});
    core::testing::LoadRows<DataTables::ConfigRoleResourceTable>(
        {{{"id", {"1"}}, {"resourceName", {"hero_a"}}},
         {{"id", {"2"}}, {"resourceName", {"hero_b"}}},
         {{"id", {"3"}}, {"resourceName", {"hero_c"}}},
         {{"id", {"5"}}, {"resourceName", {"hero_slow"}}}});
    for (const char* r : {"hero_a", "hero_b", "hero_c", "gunman", "sorel"}) PutRole(r);
  }
  void TearDown() override {
    core::testing::ClearRows<DataTables::ConfigHero>();
    core::testing::ClearRows<DataTables::ConfigRoleResourceTable>();
    GameTest::TearDown();
  }

  // Switches to SPECIALUI with sub-type `ui`.
  void EnterSpecial(core::SpecialUIs ui) {
    gm->nowspecialUI() = ui;
    ASSERT_TRUE(gm->ChangeState(core::GameStatus::SPECIALUI));
  }
  // Leaves the current state for the do-nothing PRELOAD state and lets the frame end.
  void Leave() {
    ASSERT_TRUE(gm->ChangeState(core::GameStatus::PRELOAD));
    Frames(1);
  }
  void Frames(int n) { engine_.RunFrames(n, 1.0f / 30); }
  // The objects at the scene root, by name.
  static std::vector<std::string> RootNames() {
    std::vector<std::string> out;
    for (engine::GameObject* r : engine::Scene::Current().roots()) out.push_back(r->name());
    return out;
  }
  // The scene object named `name` anywhere, inactive ones included.
  static engine::GameObject* FindAnywhere(const std::string& name) {
    for (engine::GameObject* r : engine::Scene::Current().roots()) {
      if (r->name() == name) return r;
      if (engine::Transform* t = FindIn(r->transform(), name)) return &t->gameObject();
    }
    return nullptr;
  }
  static engine::Transform* FindIn(engine::Transform& t, const std::string& name) {
    for (int i = 0; i < t.childCount(); ++i) {
      engine::Transform* c = t.GetChild(i);
      if (c->gameObject().name() == name) return c;
      if (engine::Transform* d = FindIn(*c, name)) return d;
    }
    return nullptr;
  }
  // The shown team: position i holds hids[i].
  static void SetTeam(const std::vector<int32_t>& hids, const std::vector<int32_t>& formation = {}) {
    auto team = std::make_shared<data::TeamInfo>();
    for (int32_t h : hids) team->list->Add()->set_hid(h);
    for (int32_t f : formation) team->formation->Add(f);
    Database::game->teamListInfo = {team};
    Database::game->CurrentTeamIndex = 0;
  }
  size_t SentCount(const std::string& type) const { return size_t(std::count(sent.begin(), sent.end(), type)); }

  core::GameManager* gm = nullptr;
  engine::Camera* mainCamera = nullptr;
  engine::Camera* guiCamera = nullptr;
  std::vector<std::string> sent;
};

}  // namespace world::testing
