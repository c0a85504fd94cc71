// One engine frame with 1,000 live material and line components (texture scrolls, animated
// UV and colour forwarders, atlas flickers on lines, line point followers; 250 each) against a
// plain loop writing the same values directly into the same materials and lines. Both run in
// the same process; the counters give each per frame, their ratio and the heap allocations of a
// steady frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "effects/atlas_flicker.h"
#include "effects/colour_curve.h"
#include "effects/effect_types.h"
#include "effects/line_trail.h"
#include "effects/uv_scroll.h"
#include "engine/engine.h"
#include "engine/rendering.h"
#include "count_allocations.h"

namespace {

// Four kinds of component at 250 each make the 1,000 of the benchmark.
constexpr int kEach = 250;

// Builds the objects and keeps raw, non-owning pointers to what Plain has to write. Objects of one
// kind are added in the same pass, so equal indices in forwards and forwardMeshes, or in
// pointLines and ends, belong together.
struct Fixture {
  Fixture() {
    // Both sets of types are registered before the first AddComponent call that uses them.
    engine::RegisterRenderComponentTypes();
    effects::RegisterEffectTypes();
    for (int i = 0; i < kEach; ++i) {
      // Each renderer gets a material of its own, so a write for one object does not show up on
      // another.
      auto material = [](engine::Renderer* r) { r->sharedMaterial = std::make_shared<engine::Material>("m"); };
      engine::GameObject* a = engine::GameObject::Create("scroll");
      material(a->AddComponent<engine::MeshRenderer>());
      a->AddComponent<effects::UVoffsetMeshRender_noInst>()->offsetSpeedU = 0.01f;
      scrolls.push_back(a->GetComponent<engine::MeshRenderer>());

      engine::GameObject* b = engine::GameObject::Create("forward");
      auto* mesh = b->AddComponent<engine::MeshRenderer>();
      auto* fw = b->AddComponent<effects::Animation_UV>();
      // The forwarder holds the source material and the mesh starts without one. Plain writes to
      // CopyMater, which the fixture never sets itself.
      fw->Mater = std::make_shared<engine::Material>("fx");
      fw->UVName = "_MainTex";
      fw->color1Name = "_TintColor";
      forwards.push_back(fw);
      forwardMeshes.push_back(mesh);

      engine::GameObject* c = engine::GameObject::Create("flicker");
      material(c->AddComponent<engine::LineRenderer>());
      auto* fl = c->AddComponent<effects::random_words_normal_line>();
      // Four columns and four rows make one cell 0.25 wide and high, the factor Plain uses for its
      // offsets.
      fl->UCount = 4, fl->VCount = 4;
      flickerLines.push_back(c->GetComponent<engine::LineRenderer>());

      engine::GameObject* d = engine::GameObject::Create("points");
      auto* line = d->AddComponent<engine::LineRenderer>();
      // The line needs its two points before anything writes positions 0 and 1.
      line->SetPositionCount(2);
      auto* pp = d->AddComponent<effects::LineRenderPointPos>();
      engine::GameObject* s = d->CreateChild("s");
      engine::GameObject* t = d->CreateChild("t");
      t->transform().SetLocalPosition({1, 2, 3});
      pp->startPosOBJ = engine::ObjectRef(s);
      pp->endPosOBJ = engine::ObjectRef(t);
      pp->line = engine::ObjectRef(d);
      pointLines.push_back(line);
      ends.push_back({s, t});
    }
    dt = e.time().fixedDeltaTime();
    // These frames must come before Plain, which dereferences CopyMater. They also keep the
    // one-time work of the first frames out of the allocation count.
    for (int i = 0; i < 3; ++i) e.StepFrame(dt);  // starts, own copies, first property writes
  }

  // The same writes, straight into the same materials and lines.
  void Plain() {
    for (engine::MeshRenderer* r : scrolls) {
      const auto& m = r->material();
      // Reads the offset back and adds to it, so it goes on from wherever the component's last
      // frame left the same material.
      m->SetTextureOffset(effects::kMainTex, m->GetTextureOffset(effects::kMainTex) + glm::vec2(0.01f, 0));
    }
    for (size_t i = 0; i < forwards.size(); ++i) {
      effects::Animation_UV& f = *forwards[i];
      f.CopyMater->SetTextureOffset(f.UVName, f.UVOffect);
      f.CopyMater->SetTextureScale(f.UVName, f.UVTiliing);
      f.CopyMater->SetColor(f.color1Name, f.color1);
      // The material is handed to the mesh on every pass, although it is the same one each time,
      // so that this write is counted too.
      forwardMeshes[i]->SetMaterial(f.CopyMater);
    }
    engine::Random& rng = e.random();
    for (engine::LineRenderer* l : flickerLines) {
      // Draws from the engine's own generator, so the cost of random numbers is on both sides.
      // Column 3 and row 2, for example, give the offset (0.75, 0.5).
      const int c = rng.Range(0, 4), r = rng.Range(0, 5);
      l->material()->SetTextureOffset(effects::kMainTex, {c * 0.25f, r * 0.25f});
    }
    for (size_t i = 0; i < pointLines.size(); ++i) {
      // Reads world positions, so the parent's transform is part of the cost; the end point was
      // placed in local coordinates.
      pointLines[i]->SetPosition(0, ends[i].first->transform().position());
      pointLines[i]->SetPosition(1, ends[i].second->transform().position());
    }
  }

  // Declared first, so the engine exists before the constructor body creates objects and is
  // destroyed after the pointer lists.
  engine::Engine e;
  std::vector<engine::MeshRenderer*> scrolls, forwardMeshes;
  std::vector<effects::Animation_UV*> forwards;
  std::vector<engine::LineRenderer*> flickerLines, pointLines;
  std::vector<std::pair<engine::GameObject*, engine::GameObject*>> ends;
  float dt;
};

// Each iteration runs an engine frame and then the plain writes, so the time the library itself
// reports is the sum of both. Only the counters separate them.
void BM_EffectsFrameVsDirectWrites(benchmark::State& state) {
  Fixture f;
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, plainTime{};
  uint64_t frameAllocations = 0;
  for (auto _ : state) {
    // The allocation counter is read before t0 and again after t1, so neither read falls into the
    // engine's time. Allocations made by Plain are not counted, because the second read comes
    // before it.
    const uint64_t before = alloc_count::g_allocations.load();
    auto t0 = Clock::now();
    f.e.StepFrame(f.dt);
    auto t1 = Clock::now();
    frameAllocations += alloc_count::g_allocations.load() - before;
    f.Plain();
    auto t2 = Clock::now();
    engineTime += t1 - t0;
    plainTime += t2 - t1;
  }
  // Totals are divided by the number of iterations: 50 ms of engine time over 1,000 iterations
  // gives 50 microseconds per frame.
  const double n = static_cast<double>(state.iterations());
  const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / n;
  const double plainUs = std::chrono::duration<double, std::micro>(plainTime).count() / n;
  state.counters["frame_us"] = engineUs;
  state.counters["direct_us"] = plainUs;
  // A plain time of zero gives a ratio of 0 instead of a division by zero.
  state.counters["ratio"] = plainUs > 0 ? engineUs / plainUs : 0;
  state.counters["allocs_per_frame"] = static_cast<double>(frameAllocations) / n;
}
BENCHMARK(BM_EffectsFrameVsDirectWrites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
