/*
 * Turns config ids into role model names, gets role templates through the prefab cache and
 * prepares placed copies for a scene. The steps chain: a name from HeroModelName or
 * RoleResourceName goes to LoadRole, CachedRole then returns the template, and the caller's copy
 * goes to PrepareSceneRole. Absent content doesn't stop a scene: it yields a fallback name or null
 * and one log line.
 */
#include "world/special_ui_state_models.h"

#include <nlohmann/json.hpp>

#include <set>

#include "config/csv_table.h"
#include "config/rows/hero_tables.h"
#include "config/rows/skill_tables.h"
#include "core/common_fun_manager.h"
#include "engine/animation.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/renderers.h"
#include "engine/single_instance.h"
#include "resources/prefabs_factory.h"

namespace world {
namespace {

// Null when the table has no such row, so each caller tests the result.
template <class Row>
std::shared_ptr<const Row> Find(int32_t id) {
  return config::CSVTable<int32_t, Row>::Instance().getDataById(id);
}

// A type of its own, so that SingleInstance keeps one set for these messages.
struct Missing {
  std::set<std::string> seen;
};

}  // namespace

std::string RoleResourceName(int32_t resourceId, std::string_view fallback) {
  if (auto row = Find<DataTables::ConfigRoleResourceTable>(resourceId)) return row->resourceName;
  MissingOnce("role resource row " + std::to_string(resourceId) + " (shown as " + std::string(fallback) + ")");
  return std::string(fallback);
}

std::string HeroModelName(int32_t heroId, std::string_view fallback) {
  auto hero = Find<DataTables::ConfigHero>(heroId);
  if (!hero) {
    MissingOnce("hero row " + std::to_string(heroId) + " (shown as " + std::string(fallback) + ")");
    return std::string(fallback);
  }
  // Second lookup of the chain, hero row to resource row; it can still end in the fallback.
  return RoleResourceName(hero->resourceID, fallback);
}

void LightRoleRenderers(engine::GameObject& model, const glm::vec4& light) {
  auto lightUp = [&](engine::Renderer& r) {
    r.sortingOrder = 1;
    const auto& mat = r.sharedMaterial;
    // The prefix test reads the shared material, and only a match asks for the renderer's own one.
    // Writing to the shared material would relight every model that uses it.
    if (mat && mat->shader.rfind("Orbquest/ForceToon", 0) == 0) r.material()->vectors["_LightPos"] = light;
  };
  for (auto* r : model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) lightUp(*r);
  for (auto* r : model.GetComponentsInChildren<engine::MeshRenderer>(true)) lightUp(*r);
}

void PrepareSceneRole(engine::GameObject& model) {
  if (auto* anim = model.GetComponent<engine::Animation>()) {
    // Multiplies in place, so call this once per copy: with a factor of 1.5, a second call would
    // give 2.25.
    for (const auto& s : anim->states()) s->speed *= core::CommonFunManager::AnimSpeed;
    if (anim->HasClip("stand1")) anim->Play("stand1");
  }
  LightRoleRenderers(model, core::CommonFunManager::ShowRoleLightPos[0]);
}

// Yields no template itself; await it, then call CachedRole, which reports a failed load.
engine::Routine LoadRole(std::string name) {
  auto& cache = resources::PrefabsFactory::Instance();
  if (!cache.CheckPrefab(resources::PrefabsFactory::ROLE, name))
    co_await cache.LoadPrefab(resources::PrefabsFactory::ROLE, name);
}

engine::GameObject* CachedRole(std::string_view name) {
  engine::GameObject* t = resources::PrefabsFactory::Instance().GetRolePrefab(name);
  if (!t) MissingOnce("role template " + std::string(name));
  return t;
}

bool SetDescribedField(engine::Component& component, std::string_view key, float value) {
  // A one-field object such as {"speed": 2.0} is run through the component's own description. A
  // key that no field has taken is reported by Finish, so an empty report means the value was set.
  nlohmann::json fields = {{std::string(key), value}};
  engine::TemplateFields reader(fields, component.TypeName());
  engine::Fields pass(reader);
  component.DescribeAll(pass);
  return reader.Finish().empty();
}

engine::Component* FindDescribed(engine::GameObject& obj, std::string_view typeName) {
  for (size_t i = 0; i < obj.componentCount(); ++i)
    if (engine::Component* c = obj.GetComponentAt(i); c && c->TypeName() == typeName) return c;
  return nullptr;
}

void MissingOnce(const std::string& what) {
  // insert().second is true only for a new text. The whole text is the key, so two different row
  // ids are logged separately.
  if (engine::SingleInstance<Missing>::Get().seen.insert(what).second) engine::log::Warn("scene: missing {}", what);
}

}  // namespace world
