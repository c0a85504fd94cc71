// A fresh engine per test with a seeded generator, a main camera, and the effect types
// registered; frames of 1/30 s and ticks (frames of exactly one fixed step).
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "effects/effect_types.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/object_template.h"
#include "engine/rendering.h"
#include "engine/single_instance.h"
#include "fight/view/show_component_types.h"

namespace effects::testing {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineOptions o;
    o.randomSeed = 7;
    e = std::make_unique<engine::Engine>(o);
    engine::RegisterRenderComponentTypes();
    RegisterEffectTypes();
    fightview::RegisterShowComponentTypes();
    camObj = engine::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    cam = camObj->AddComponent<engine::Camera>();
  }
  void TearDown() override {
    e.reset();
    engine::ResetAllInstancesForTests();
  }
  void Frames(int n) { e->RunFrames(n, 1.0f / 30); }
  void Ticks(int n) { e->RunFrames(n, e->time().fixedDeltaTime()); }
  // An object made from a one-object template carrying `component` (type and fields).
  engine::GameObject* FromTemplate(const nlohmann::json& component, const nlohmann::json& children = nlohmann::json::array()) {
    nlohmann::json doc = {{"name", "fx"}, {"components", nlohmann::json::array({component})}, {"children", children}};
    std::string error;
    tpl = engine::ReadTemplate(doc.dump(), error);
    EXPECT_TRUE(tpl) << error;
    return tpl ? engine::Instantiate(*tpl) : nullptr;
  }

  std::unique_ptr<engine::Engine> e;
  std::unique_ptr<engine::GameObject> tpl;
  engine::GameObject* camObj = nullptr;
  engine::Camera* cam = nullptr;
};

inline bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(eps)));
}

// A clip player (not playing by itself) with the named clips, each `length` seconds, played
// once; the first is its default clip.
inline engine::Animation* Clips(engine::GameObject* g, const std::vector<std::string>& names, float length = 1) {
  auto* a = g->GetComponent<engine::Animation>();
  if (a == nullptr) a = g->AddComponent<engine::Animation>();
  a->playAutomatically = false;
  for (const std::string& n : names) {
    auto c = std::make_shared<engine::AnimationClip>(n);
    c->length = length;
    c->wrapMode = 1;
    a->AddClip(c);
  }
  if (a->clip.empty() && !names.empty()) a->clip = names.front();
  return a;
}

inline std::string Str(const glm::vec3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Euler angles in (-180, 180], so that a turn reads with its sign.
inline glm::vec3 Signed(glm::vec3 e) {
  for (int i = 0; i < 3; ++i)
    if (e[i] > 180.0f) e[i] -= 360.0f;
  return e;
}

}  // namespace effects::testing
