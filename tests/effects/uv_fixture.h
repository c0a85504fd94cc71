// A live engine with the effect types registered, and small makers for the objects the effect
// tables place: templates read from their JSON text, renderers with materials, frames stepped on
// the simulated clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "effects/effect_types.h"
#include "engine/engine.h"
#include "engine/object_template.h"
#include "engine/rendering.h"
#include "engine/renderers.h"
#include "engine/single_instance.h"

namespace effects {

class EffectFixture : public ::testing::Test {
 protected:
  EffectFixture() {
    engine::ResetAllInstancesForTests();
    engine::RegisterRenderComponentTypes();
    RegisterEffectTypes();
    engine.time().SetMaximumDeltaTime(10);
  }
  ~EffectFixture() override { engine::ResetAllInstancesForTests(); }

  // An object from a template's JSON text, placed in the scene (its start steps come with the
  // first frame).
  engine::GameObject* Place(const std::string& json) {
    std::string error;
    templates.push_back(engine::ReadTemplate(json, error));
    EXPECT_TRUE(templates.back()) << error << "\n" << json;
    return templates.back() ? engine::Instantiate(*templates.back()) : nullptr;
  }
  // One object holding `renderer` (with a shared material "m") and one component of `fields`.
  engine::GameObject* PlaceWith(const char* renderer, nlohmann::json component) {
    nlohmann::json t = {{"name", "fx"}, {"components", nlohmann::json::array()}};
    if (renderer && *renderer)
      t["components"].push_back({{"type", renderer}, {"material", "m"}});
    t["components"].push_back(std::move(component));
    return Place(t.dump());
  }
  template <class R = engine::MeshRenderer>
  static std::shared_ptr<engine::Material> Shared(engine::GameObject* o) {
    return o->GetComponent<R>()->sharedMaterial;
  }
  void Frames(int n, float dt = 1.0f / 30) { engine.RunFrames(n, dt); }

  engine::Engine engine;
  std::vector<std::unique_ptr<engine::GameObject>> templates;
};

}  // namespace effects
