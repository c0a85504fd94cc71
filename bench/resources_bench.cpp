// 1. A 200-object template (every tenth object with a clip player of four curves) loaded from its
//    bundle file, instantiated and released, against reading its text form and parsing the JSON
//    alone, the document released. 2. A cache hit (check, lookup, release) of the texture cache
//    against a bare map lookup. Each pair is timed in the same run; "ratio" compares them.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/application.h"
#include "engine/asset_bundle.h"
#include "engine/engine.h"
#include "engine/object_template.h"
#include "resources/async_loader.h"
#include "resources/component_types.h"
#include "resources/texture_factory.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string TemplateJson(int objects) {
  std::string children;
  // Counting starts at 1 because the root is itself one of the objects: for 200 this writes 199
  // children.
  for (int i = 1; i < objects; ++i) {
    if (i > 1) children += ",";
    // The clip text opens with a comma because it follows the ChangeTexture component in the same
    // list; other children get an empty text. With 200 objects the children 10, 20 and so on to
    // 190 carry it, 19 in all.
    const std::string clip =
        i % 10 != 0 ? "" : R"(, {"type": "Animation", "clip": "pulse", "clips": ["pulse:1:2"], "curves": [)"
                           R"({"clip": "pulse", "type": "Transform", "field": "scale.x", "keys": ["0:1:0:0", "1:2:0:0"]},)"
                           R"({"clip": "pulse", "type": "Transform", "field": "scale.y", "keys": ["0:1:0:0", "1:2:0:0"]},)"
                           R"({"clip": "pulse", "type": "Transform", "field": "position.y", "keys": ["0:0:0:0", "1:1:0:0"]},)"
                           R"({"clip": "pulse", "type": "Transform", "field": "rotation.z", "keys": ["0:0:0:0", "1:90:0:0"]}]})";
    children += R"({"name": "item)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) +
                R"(, 0, 0], "components": [{"type": "ChangeTexture", "changeImageName": "icon_)" +
                std::to_string(i) + R"("})" + clip + "]}";
  }
  return R"({"name": "BigUI", "layer": 8, "children": [)" + children + "]}";
}

std::string ReadAll(const fs::path& p) {
  std::string out, error;
  engine::ReadFileBytes(p, 1 << 26, out, error);
  return out;
}

// Turns two total durations into microseconds per iteration. The ratio is the first over the
// second, so the baseline must be passed as b; a baseline of zero gives 0.
void Report(benchmark::State& state, Clock::duration a, Clock::duration b, const char* aName,
            const char* bName) {
  double n = static_cast<double>(state.iterations());
  double aUs = std::chrono::duration<double, std::micro>(a).count() / n;
  double bUs = std::chrono::duration<double, std::micro>(b).count() / n;
  state.counters[aName] = aUs;
  state.counters[bName] = bUs;
  state.counters["ratio"] = bUs > 0 ? aUs / bUs : 0;
}

void BM_TemplateFromBundleVsJsonParse(benchmark::State& state) {
  engine::Engine e;
  // Comes before any load, since the template's JSON names its components by type.
  resources::RegisterComponentTypes();
  const fs::path dir = e.application().persistentDataDir();
  const std::string json = TemplateJson(200);
  std::string error;
  auto write = [&](const fs::path& file, const std::string& bytes) {
    // The stream closes when the lambda returns, so each file is complete before the timed part
    // reads it.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  };
  // Both files carry the same JSON text, one wrapped in a bundle, so the two sides differ in the
  // work done and not in the data.
  write(dir / "bigui.vessek", engine::WriteBundle({{"bigui", engine::AssetType::Template, json}}));
  write(dir / "bigui.json", json);
  // One full round: read the file, open the bundle, load the template, build a copy, and release
  // it all. The cast result is used unchecked, so the asset must be a template. The copy is
  // destroyed before its bundle is unloaded.
  auto load = [&](const fs::path& file) {
    auto bundle = engine::AssetBundle::FromBytes("bigui", ReadAll(file), error);
    auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(bundle->LoadAsset("bigui"));
    engine::GameObject* copy = engine::Instantiate(*tmpl->root());
    benchmark::DoNotOptimize(copy);
    engine::DestroyImmediate(copy);
    bundle->Unload(true);
  };
  Clock::duration loadTime{}, parseTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    load(dir / "bigui.vessek");
    auto t1 = Clock::now();
    {
      // The document is released inside the timed part, as the bundle side releases what it built.
      std::string bytes = ReadAll(dir / "bigui.json");
      auto doc = nlohmann::json::parse(bytes);
      benchmark::DoNotOptimize(doc);
    }
    auto t2 = Clock::now();
    loadTime += t1 - t0;
    parseTime += t2 - t1;
  }
  Report(state, loadTime, parseTime, "bundle_load_instantiate_us", "read_parse_us");
}
BENCHMARK(BM_TemplateFromBundleVsJsonParse)->Unit(benchmark::kMicrosecond);

void BM_CacheHitVsMapLookup(benchmark::State& state) {
  engine::EngineOptions options;
  options.packageFolder = std::string(RPG_SOURCE_DIR) + "/samples/package";
  engine::Engine e(options);
  // Runs after the engine has been created with the sample package folder and before the first
  // texture is requested.
  resources::AsyncLoader::InitPath();
  auto& cache = resources::TextureFactory::Instance();
  auto* host = engine::GameObject::Create("host");
  auto handle = host->StartCoroutine(cache.LoadTexture("icon_sword", true));
  // The load is a coroutine that advances as the engine runs, so this puts the texture into the
  // cache before the timing starts and the loop measures hits, not loading.
  e.RunUntil([&] { return handle.IsDone(); }, 100, 1.0f / 30);
  std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> plain{
      {"icon_sword", cache.GetTexture("icon_sword")}};
  // The same names in both: the cache's own maps hold one texture here too.
  const std::string name = "icon_sword";
  // One lookup is too short to time by itself next to the cost of reading the clock. The counters
  // are therefore per 1000 repetitions: 50 microseconds would mean 50 nanoseconds each.
  constexpr int kReps = 1000;
  Clock::duration cacheTime{}, mapTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kReps; ++i) {
      if (cache.CheckImage(name)) benchmark::DoNotOptimize(cache.GetTexture(name));
      // Each lookup is paired with a release, so the timed part covers a user's whole round with
      // the cache.
      cache.ReleaseTexture(name);
    }
    auto t1 = Clock::now();
    // The result is dereferenced without comparing it to end(), which holds because the map was
    // built with this very name.
    for (int i = 0; i < kReps; ++i) benchmark::DoNotOptimize(plain.find(name)->second);
    auto t2 = Clock::now();
    cacheTime += t1 - t0;
    mapTime += t2 - t1;
  }
  Report(state, cacheTime, mapTime, "cache_hit_1000_us", "map_find_1000_us");
}
BENCHMARK(BM_CacheHitVsMapLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
