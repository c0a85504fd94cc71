// 1,000 clip players each playing a looping clip of 4 curves into a colour field, one engine frame
// at a time, against a plain loop that evaluates the same curves at the same times and writes the
// same values straight into the fields. Both are timed in the same run; "ratio" compares them and
// "allocations_per_frame" counts the heap allocations of the engine frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "count_allocations.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace {

constexpr int kPlayers = 1000;
constexpr float kFrame = 1.0f / 30;

class Tint : public engine::Cloneable<Tint> {
 public:
  void Describe(engine::Fields& f) { f.Name("Tint").Field("colour", colour).Field("value", value); }
  glm::vec4 colour{1.0f};
  float value = 0;
};

std::shared_ptr<engine::CurveClip> PulseClip() {
  auto clip = std::make_shared<engine::CurveClip>("pulse");
  clip->length = 2;
  clip->wrapMode = static_cast<int>(engine::WrapMode::Loop);
  const char* fields[] = {"colour.r", "colour.g", "colour.b", "colour.a"};
  for (int i = 0; i < 4; ++i)
    clip->curves.push_back({"", "Tint", fields[i],
                            engine::Curve({{0, 0, 0, 0}, {0.4f, 1 - 0.1f * i, 0, 0}, {1.2f, 0.3f, -1, -1}, {2, 0, 0, 0}})});
  return clip;
}

struct Fixture {
  Fixture() {
    clip = PulseClip();
    for (int i = 0; i < kPlayers; ++i) {
      engine::GameObject* o = engine::GameObject::Create("p");
      tints.push_back(o->AddComponent<Tint>());
      direct.push_back(o->AddComponent<Tint>());
      auto* a = o->AddComponent<engine::Animation>();
      a->playAutomatically = false;
      a->AddClip(clip);
      a->Play("pulse");
      // Spread over the clip, so that the players read different segments.
      a->GetState("pulse")->time = 2.0f * static_cast<float>(i) / kPlayers;
      players.push_back(a);
    }
    e.StepFrame(kFrame);  // starts, and the one-time search for every curve's field
    for (engine::Animation* a : players) times.push_back(a->GetState("pulse")->time);
  }
  // What the players do, written by hand: advance, wrap, evaluate, write.
  void DirectFrame() {
    for (size_t i = 0; i < direct.size(); ++i) {
      float& t = times[i];
      t += kFrame;
      if (t >= clip->length) t = std::fmod(t, clip->length);
      glm::vec4& c = direct[i]->colour;
      for (int k = 0; k < 4; ++k) c[k] = clip->curves[static_cast<size_t>(k)].curve.Evaluate(t);
    }
    benchmark::ClobberMemory();
  }
  engine::Engine e;
  std::shared_ptr<engine::CurveClip> clip;
  std::vector<Tint*> tints, direct;
  std::vector<engine::Animation*> players;
  std::vector<float> times;
};

void BM_ClipCurvesVsDirectWrites(benchmark::State& state) {
  Fixture f;
  using Clock = std::chrono::steady_clock;
  Clock::duration clipTime{}, directTime{};
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = alloc_count::g_allocations.load();
    auto t0 = Clock::now();
    f.e.StepFrame(kFrame);
    auto t1 = Clock::now();
    allocations += alloc_count::g_allocations.load() - before;
    f.DirectFrame();
    auto t2 = Clock::now();
    clipTime += t1 - t0;
    directTime += t2 - t1;
  }
  // The players wrote what the hand-written loop wrote.
  for (size_t i = 0; i < f.tints.size(); ++i)
    if (glm::any(glm::greaterThan(glm::abs(f.tints[i]->colour - f.direct[i]->colour), glm::vec4(1e-3f)))) {
      state.SkipWithError("a clip wrote another value than the direct loop");
      return;
    }
  const double n = static_cast<double>(state.iterations());
  const double clipUs = std::chrono::duration<double, std::micro>(clipTime).count() / n;
  const double directUs = std::chrono::duration<double, std::micro>(directTime).count() / n;
  state.counters["clips_frame_us"] = clipUs;
  state.counters["direct_writes_us"] = directUs;
  state.counters["ratio"] = directUs > 0 ? clipUs / directUs : 0;
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / n;
}
BENCHMARK(BM_ClipCurvesVsDirectWrites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
