// One engine frame over 10,000 objects, each with an empty per-frame and an empty fixed-rate
// component, against a plain loop making the same 20,000 virtual calls on the same components.
// Both are timed in the same run; the counters give each per frame and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/engine.h"
#include "engine/object.h"

namespace {

constexpr int kObjects = 10000;

struct PerFrame : engine::Component {
  void Update() override { benchmark::ClobberMemory(); }
};
struct FixedRate : engine::Component {
  void FixedUpdate() override { benchmark::ClobberMemory(); }
};

struct Fixture {
  Fixture() {
    for (int i = 0; i < kObjects; ++i) {
      engine::GameObject* o = engine::GameObject::Create("o");
      updates.push_back(o->AddComponent<PerFrame>());
      fixeds.push_back(o->AddComponent<FixedRate>());
    }
    // Frames of exactly one fixed delta: one fixed step each.
    dt = e.time().fixedDeltaTime();
    e.StepFrame(dt);  // runs the pending starts
  }
  engine::Engine e;
  std::vector<engine::Component*> updates, fixeds;
  float dt;
};

void PlainLoop(const Fixture& f) {
  for (engine::Component* c : f.fixeds) c->FixedUpdate();
  for (engine::Component* c : f.updates) c->Update();
}

void BM_EngineFrameVsPlainLoop(benchmark::State& state) {
  Fixture f;
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, plainTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    f.e.StepFrame(f.dt);
    auto t1 = Clock::now();
    PlainLoop(f);
    auto t2 = Clock::now();
    engineTime += t1 - t0;
    plainTime += t2 - t1;
  }
  double n = static_cast<double>(state.iterations());
  double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / n;
  double plainUs = std::chrono::duration<double, std::micro>(plainTime).count() / n;
  state.counters["engine_frame_us"] = engineUs;
  state.counters["plain_loop_us"] = plainUs;
  state.counters["ratio"] = plainUs > 0 ? engineUs / plainUs : 0;
}
BENCHMARK(BM_EngineFrameVsPlainLoop)->Unit(benchmark::kMicrosecond);

void BM_EngineFrame(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) f.e.StepFrame(f.dt);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainLoop(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) PlainLoop(f);
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
