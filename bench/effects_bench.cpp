// A frame with 1,000 live effect components (spinners, camera wheels, scalers by position and
// colour flashes, 250 each) against the same frame writing the same transforms and material
// values directly. Reports the frame time of each and the allocations per frame (0 expected in
// the steady state).
#include <benchmark/benchmark.h>

#include "count_allocations.h"
#include "effects/effect_types.h"
#include "effects/rotation_scripts.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/single_instance.h"
#include "fight/view/effect_scripts.h"

namespace {

constexpr int kEach = 250;
// The step in seconds, used both for the engine and for the direct rotation: 90 degrees per second
// make 3 degrees per frame.
constexpr float kFrame = 1.0f / 30;

// Owns the engine and points to the objects created in it. The engine is the first member, so it
// exists before the constructor body creates objects.
struct Scene {
  std::unique_ptr<engine::Engine> e = std::make_unique<engine::Engine>();
  engine::GameObject* cam = nullptr;
  engine::GameObject* base = nullptr;
  std::vector<engine::GameObject*> spin, wheel, scaled, flash;
  std::vector<std::shared_ptr<engine::Material>> mats;

  // Both variants create the same objects and renderers; the flag decides only whether the effect
  // components are attached. That keeps the object count equal in the two benchmarks.
  explicit Scene(bool components) {
    cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform().SetPosition({25, 0, 0});
    base = engine::GameObject::Create("base");
    base->transform().SetPosition({0, 100, 0});
    for (int k = 0; k < kEach; ++k) {
      spin.push_back(engine::GameObject::Create("spin"));
      wheel.push_back(engine::GameObject::Create("wheel"));
      scaled.push_back(engine::GameObject::Create("scaled"));
      engine::GameObject* part = engine::GameObject::Create("part");
      auto* r = part->AddComponent<engine::SkinnedMeshRenderer>();
      // One material per part, so the direct writes through mats touch a single object each.
      r->sharedMaterial = std::make_shared<engine::Material>("body");
      for (const char* p : {"_Color", "_OutlineColor", "_AddedColor"}) r->sharedMaterial->SetColor(p, glm::vec4(1));
      r->sharedMaterial->SetFloat("_Outline", 0.002f);
      flash.push_back(part);
      // Only the direct variant fills mats; with components the list stays empty and must not be
      // indexed.
      if (!components) {
        mats.push_back(r->sharedMaterial);
        continue;
      }
      spin.back()->AddComponent<effects::rotatingY>()->YrotaSpeed = 90;
      auto* w = wheel.back()->AddComponent<effects::WheelRota>();
      w->MaxDis = 100;
      // Awake is called by hand after MaxDis is set, so it runs with the value 100.
      w->Awake();
      auto* s = scaled.back()->AddComponent<effects::ChangeScaleByPos>();
      s->mMoveType = static_cast<int>(effects::MoveType::Move_Y);
      s->baseObj = engine::ObjectRef(base);
      auto* f = part->AddComponent<fightview::RoleAnimation>();
      f->MainColor = {1, 0, 0, 1};
      f->bChange = true;
    }
  }
};

// Runs the first frames before the allocation counter is read, so that start-up work does not
// count as steady state.
void Warm(Scene& s) {
  for (int k = 0; k < 5; ++k) s.e->StepFrame(kFrame);
}

void BM_EffectComponents(benchmark::State& state) {
  Scene s(true);
  Warm(s);
  const uint64_t before = alloc_count::g_allocations.load();
  for (auto _ : state) s.e->StepFrame(kFrame);
  state.counters["allocs/frame"] = static_cast<double>(alloc_count::g_allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_DirectWrites(benchmark::State& state) {
  Scene s(false);
  Warm(s);
  const uint64_t before = alloc_count::g_allocations.load();
  for (auto _ : state) {
    // The engine frame is stepped here too, so the difference between the benchmarks is components
    // against direct writes, not a frame against no frame.
    s.e->StepFrame(kFrame);
    const float c = s.cam->transform().position().x;
    for (int k = 0; k < kEach; ++k) {
      s.spin[k]->transform().Rotate({0, 90 * kFrame, 0}, engine::Space::Self);
      glm::vec3 r = s.wheel[k]->transform().localEulerAngles();
      // Only z is replaced; x and y are written back as read. With the camera at x = 25 the angle
      // is (50 - 25) * 90 / 50 = 45 degrees.
      r.z = (50 - c) * 90 / 50;
      s.wheel[k]->transform().SetLocalEulerAngles(r);
      const float d = s.base->transform().position().y - s.scaled[k]->transform().position().y;
      // The base stands at y = 100; for an object at y = 0 the distance is 100 and the scale 1.1
      // on all axes.
      s.scaled[k]->transform().SetLocalScale(glm::vec3(1 + d / 1000));
      engine::Material& m = *s.mats[k];
      m.SetColor("_Color", {1, 0, 0, 1});
      m.SetColor("_OutlineColor", {0, 0, 0, 1});
      m.SetColor("_AddedColor", {0, 0, 0, 1});
      m.SetFloat("_Outline", 0);
      // Makes the compiler treat the material as used, so the writes above are kept.
      benchmark::DoNotOptimize(m);
    }
  }
  // Counts allocations of the engine frame and the direct writes together, averaged over the
  // iterations.
  state.counters["allocs/frame"] = static_cast<double>(alloc_count::g_allocations.load() - before) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_EffectComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectWrites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
