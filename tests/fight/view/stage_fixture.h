// The stage of ViewTest with what the shows look up: a main and a window camera, effect and UI
// templates in the template cache, bone tables on the model and a bar with its widgets.
#pragma once

#include <memory>
#include <string>

#include "engine/bones.h"
#include "engine/camera.h"
#include "fight/view/effect_scripts.h"
#include "fight/view/hp_bar_manager.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"
#include "table_rows.h"
#include "testing/template_cache.h"
#include "toolkit/widgets.h"
#include "view_fixture.h"

namespace fightview::testing {

using resources::PrefabsFactory;

using testing_support::PutTemplate;

inline engine::GameObject* PutEffect(const std::string& name) {
  return PutTemplate(PrefabsFactory::EFFECT, PrefabsFactory::EffectKey(name), engine::GameObject::CreateTemplate(name));
}

// A bar object with the widgets the bar drives: HP bars, four beans with red marks, a count
// badge, four buff slots and the pop-up.
inline std::unique_ptr<engine::GameObject> BarTemplate() {
  auto bar = engine::GameObject::CreateTemplate("HpPowerPrefabs");
  auto* m = bar->AddComponent<HpBarManager>();
  auto sprite = [&](const std::string& name, engine::GameObject* parent) {
    return engine::Handle<toolkit::Sprite>(parent->CreateChild(name)->AddComponent<toolkit::Sprite>());
  };
  m->hpBar = sprite("hpBar", bar.get());
  m->hpAddBar = sprite("hpAddBar", bar.get());
  m->campSpr = sprite("camp", bar.get());
  m->classesSpr = sprite("classes", bar.get());
  for (int i = 0; i < 4; ++i) {
    auto bean = sprite("bean" + std::to_string(i), bar.get());
    bean->gameObject().CreateChild("light");
    bean->gameObject().CreateChild("red");
    m->powerBeans.push_back(bean);
    m->buffSprList.push_back(sprite("buff" + std::to_string(i), bar.get()));
  }
  engine::GameObject* num = bar->CreateChild("powerNumObj");
  m->powerNumObj = engine::Handle<engine::GameObject>(num);
  m->powerNum = sprite("powerNum", num);
  engine::GameObject* pop = bar->CreateChild("jewelSkill");
  m->jewelSkillObj = engine::Handle<engine::GameObject>(pop);
  m->bgsp = sprite("bg", pop);
  bar->AddComponent<toolkit::Panel>();
  return bar;
}

class StageTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    for (auto* t : {&config::CSVTable<int, DataTables::ConfigRoleResourceTable>::Instance()}) t->ResetForTests();
    engine::GameObject* mainCam = engine::GameObject::Create("MainCamera");
    mainCam->SetTag("MainCamera");
    main = mainCam->AddComponent<engine::Camera>();
    mainCam->transform().SetPosition({0, 0, -10});
    engine::GameObject* guiCam = engine::GameObject::Create("GUICamera");
    gui = guiCam->AddComponent<engine::Camera>();
    gui->orthographic = true;
    gui->orthographicSize = 1;
    // The model: a bar anchor and a bone table with a head and a chest.
    modelTpl->transform().FindChild("HpPos")->SetLocalPosition({0, 2, 0});
    auto* bones = modelTpl->GetComponent<engine::RoleBonePos>();
    modelTpl->CreateChild("head")->transform().SetLocalPosition({0, 1.5f, 0});
    bones->SetBone("head", "head");
    PutTemplate(PrefabsFactory::PREFAB, "HpPowerPrefabs", BarTemplate());
  }

  engine::Camera* main = nullptr;
  engine::Camera* gui = nullptr;
};

}  // namespace fightview::testing
