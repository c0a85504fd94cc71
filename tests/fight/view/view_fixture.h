// A fresh engine, empty tables and a fresh director per test; a driver component steps the
// director from the engine's frames the way the fight states do.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "config/rows/skill_tables.h"
#include "core/subsystem_ports.h"
#include "data/window_port.h"
#include "engine/animation.h"
#include "engine/bones.h"
#include "engine/engine.h"
#include "engine/single_instance.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/map_manager.h"
#include "fight/view/test_map.h"
#include "fight_fixture.h"
#include "resources/prefabs_factory.h"
#include "testing/template_cache.h"

namespace fightview::testing {

// Sets up a fight view that tests can step by hand. ViewTest empties the shared instances and
// tables, puts a start-position template in the map cache, hands the director a role model and
// adds a Driver, so that stepping the engine also steps the director. MakeMap and MakeStage then
// add anchors and combatants when a test asks for them. The free functions build records, models
// and maps for such stages, and WindowCallLog turns script calls to windows into comparable text.
class Driver : public engine::Component {
 public:
  int shown = 0;  // frames whose step answered that the round was shown
  void Update() override { shown += FightRenderer::Instance().Update() ? 1 : 0; }
  void FixedUpdate() override { FightRenderer::Instance().FixedUpdate(); }
  void LateUpdate() override { FightRenderer::Instance().LateUpdate(); }
};

// A window port that writes each script call into a window as "Window.Function arg...", numbers
// and flags as text; opening runs the open step at once.
class WindowCallLog : public data::WindowPort {
 public:
  explicit WindowCallLog(std::vector<std::string>& out) : out_(out) {}
  // The log keeps a reference to out, so the vector must live as long as the port is installed.
  static void Install(std::vector<std::string>& out) { data::WindowPort::Install(std::make_shared<WindowCallLog>(out)); }
  void OpenWindow(const std::string&, bool, std::function<void()> onOpen) override {
    if (onOpen) onOpen();
  }
  void OpenWithCall(const std::string& window, const std::string& function, ArgsAtLoad args) override {
    // Without an args function, or when it answers nullopt, the call is dropped and no line is
    // written.
    if (auto a = args ? args() : std::nullopt) CallFound(window, function, *a);
  }
  bool CallFound(const std::string& window, const std::string& function, const data::ScriptArgs& args) override {
    std::string line = window + "." + function;
    for (const auto& a : args) {
      // An argument holds one alternative, so at most one of these tests adds text: int32 5 and
      // true for function F of window W give "W.F 5 true". Any other alternative adds nothing, and
      // a skill row must not be null.
      if (const auto* i = std::get_if<int32_t>(&a)) line += " " + std::to_string(*i);
      if (const auto* l = std::get_if<int64_t>(&a)) line += " " + std::to_string(*l);
      if (const auto* b = std::get_if<bool>(&a)) line += *b ? " true" : " false";
      if (const auto* r = std::get_if<data::SkillRow>(&a)) line += " skill " + std::to_string((*r)->id);
    }
    out_.push_back(line);
    return true;
  }

 private:
  std::vector<std::string>& out_;
};

inline fight::RecordAttack Ev(int pos, fight::RecordType t, int64_t d, int64_t l, std::vector<uint8_t> def = {}) {
  fight::RecordAttack a(pos, t, d, l);
  a.defender = std::move(def);
  return a;
}

inline std::shared_ptr<fight::RecordRound> Round(std::vector<fight::RecordAttack> evs) {
  auto r = std::make_shared<fight::RecordRound>();
  r->attacks = std::move(evs);
  return r;
}

inline fight::RecordRole Role(int pos, int id, int64_t hp = 1000, int scale = 10000) {
  fight::RecordRole r;
  r.position = static_cast<uint8_t>(pos);
  r.roleId = id;
  // Starts at full health; a wounded combatant needs initHP set afterwards.
  r.fullHP = r.initHP = hp;
  r.scale = scale;
  return r;
}

// A role model: clips, a chest bone and the bar anchor.
inline std::unique_ptr<engine::GameObject> MakeRoleModel(bool withChest = true) {
  auto tpl = engine::GameObject::CreateTemplate("model");
  tpl->CreateChild("HpPos");
  engine::GameObject* chest = tpl->CreateChild("Bip")->CreateChild("Chest");
  chest->transform().SetLocalPosition({0, 1, 0});
  auto* anim = tpl->AddComponent<engine::Animation>();
  auto clip = [&](const char* name, float len, engine::WrapMode w) {
    auto c = std::make_shared<engine::AnimationClip>(name);
    c->length = len;
    c->wrapMode = static_cast<int>(w);
    anim->AddClip(c);
  };
  using W = engine::WrapMode;
  clip("stand", 1.0f, W::Loop);
  clip("runF", 0.5f, W::Loop);
  clip("attack", 0.8f, W::Once);
  clip("special01", 0.6f, W::Once);
  clip("skill", 1.2f, W::Once);
  clip("bruise00", 0.3f, W::Once);
  clip("bruise01", 0.3f, W::Once);
  // ClampForever holds the last pose, while a Once clip ends.
  clip("die00", 0.5f, W::ClampForever);
  clip("stun", 1.0f, W::Loop);
  clip("appear", 0.5f, W::Once);
  anim->clip = "stand";
  auto* bones = tpl->AddComponent<engine::RoleBonePos>();
  // Without it the Bip/Chest node and the bone table still exist; just the table's "chest" entry
  // is absent.
  if (withChest) bones->SetBone("chest", "Bip/Chest");
  return tpl;
}

// A fight map with the test anchors, in the map cache under `name`.
inline engine::GameObject* PutTestMap(const std::string& name) {
  auto map = engine::GameObject::CreateTemplate(name);
  map->AddComponent<MapManager>();
  AddTestMapAnchors(*map);
  return testing_support::PutTemplate(resources::PrefabsFactory::MAPPREFAB, name, std::move(map));
}

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first, so that the port, the templates and the director set up below start from
    // nothing an earlier test left.
    engine::ResetAllInstancesForTests();
    // The game core's shows and stories hold the director, as in the client.
    core::FightViewPort::Install(std::make_shared<FightViewService>());
    fight::testing::ClearTables();
    config::CSVTable<int, DataTables::ConfigEffectTable>::Instance().ResetForTests();
    auto start = engine::GameObject::CreateTemplate("startPos");
    for (int k = 1; k <= 6; ++k)
      start->CreateChild("startPos_" + std::to_string(k))->transform().SetLocalPosition({-10.0f, 0, float(k)});
    start->CreateChild("RoleManagerMoveRootStartPos");
    testing_support::PutTemplate(resources::PrefabsFactory::MAPPREFAB, "startPos", std::move(start));
    modelTpl = MakeRoleModel();
    // A borrowed pointer: modelTpl keeps ownership and has to stay alive while the director may
    // use the model.
    fr().stageModel = modelTpl.get();
    driver = engine::GameObject::Create("driver")->AddComponent<Driver>();
  }
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so this reset happens while the
    // model and a derived fixture's journal still exist.
    fight::testing::ClearTables();
    engine::ResetAllInstancesForTests();
  }
  static FightRenderer& fr() { return FightRenderer::Instance(); }

  MapManager* MakeMap(int sets) {
    engine::GameObject* map = engine::GameObject::Create("map");
    AddTestMapAnchors(*map, sets);
    MapManager* mm = map->AddComponent<MapManager>();
    // The anchors have to be in place before this. EXPECT doesn't stop the test, so the manager is
    // returned even if loading fails.
    EXPECT_TRUE(mm->startLoad());
    return mm;
  }

  // A stage with two own combatants (0, 1), one other (6) and the placeholders.
  void MakeStage() {
    MakeMap(2);
    fr().CreateStageRoots();
    fr().StartPveFight(data::FightType::NORMAL);
    auto wave = std::make_shared<fight::RecordTurn>();
    wave->attacker = {Role(0, 20001), Role(1, 20002)};
    wave->defender = {Role(6, 300)};
    // Both CreateRole calls come after the wave is handed over, as it names the combatants of the
    // two sides.
    fr().InitializePveInfo(wave);
    fr().CreateRole(true);
    fr().CreateRole(false);
    fr().curFightState = CurrentFightState::End;
  }

  // Members are destroyed in reverse order, so the model template goes while the engine still
  // exists.
  engine::Engine engine;
  std::unique_ptr<engine::GameObject> modelTpl;
  Driver* driver = nullptr;
};

}  // namespace fightview::testing
