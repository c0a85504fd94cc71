// Opening and closing (with unload) a window of 300 controls from a cached layout, against
// building and tearing down the same tree directly (copies of the plain control template
// placed under a parent) in the same run. Counters: time per open and per direct build, their
// ratio, and the frames a window open takes until it is open.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "../tests/ui/fake_assets.h"
#include "engine/builtin_resources.h"
#include "engine/engine.h"
#include "engine/single_instance.h"
#include "ui/fast_gui.h"
#include "ui/gui_manager.h"
#include "ui/lua/lua_plus_manager.h"
#include "ui/ui_services.h"

namespace {

constexpr int kControls = 300;

struct Fixture {
  Fixture() {
    engine::ResetAllInstancesForTests();
    ui::LuaPlusManager::ResetForTests();
    ui::RegisterUiTemplates();
    LayoutFile();
    ui::testing::FakeAssets::Install()->loadData = [this](const std::string&) {
      auto load = std::make_shared<ui::DataLoad>();
      load->bytes = bytes;
      load->done = true;
      return load;
    };
    manager = ui::GUIManager::Create();
    tmpl = engine::BuiltinResources::Current().LoadTemplate("GUIPrefab/GUIControl");
  }
  ~Fixture() {
    ui::LuaPlusManager::ResetForTests();
    engine::ResetAllInstancesForTests();
  }
  // Groups of a control and 9 leaves: kControls controls below the form.
  void LayoutFile() {
    ui::LayoutFile f;
    f.root.name = "Big";
    f.root.type = static_cast<int32_t>(ui::GUIType::GUI_FORM);
    f.root.Put(ui::KeyType::LEVEL, 1);
    for (int g = 0; g < kControls / 10; ++g) {
      ui::CtrlInfo group;
      group.name = "g" + std::to_string(g);
      for (int i = 0; i < 9; ++i) {
        ui::CtrlInfo leaf;
        leaf.name = "c" + std::to_string(i);
        leaf.Put(ui::KeyType::BIND, "/");
        group.childs.push_back(leaf);
      }
      f.root.childs.push_back(group);
    }
    bytes = ui::WriteLayout(f);
  }
  engine::Engine e;
  std::string bytes;
  ui::GUIManager* manager = nullptr;
  const engine::GameObject* tmpl = nullptr;
};

void Direct(const Fixture& f) {
  engine::GameObject* root = engine::GameObject::Create("Big");
  for (int g = 0; g < kControls / 10; ++g) {
    engine::GameObject* group = engine::Instantiate(*f.tmpl, root);
    for (int i = 0; i < 9; ++i) engine::Instantiate(*f.tmpl, group);
  }
  engine::DestroyImmediate(root);
}

void BM_OpenCloseWindowVsDirectTree(benchmark::State& state) {
  Fixture f;
  using Clock = std::chrono::steady_clock;
  Clock::duration openTime{}, directTime{};
  int64_t frames = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    f.manager->OpenWindow("Big");
    while (!f.manager->IsWindowOpen("Big")) f.e.StepFrame(1.0f / 30), ++frames;
    f.manager->CloseWindow("Big", true);
    auto t1 = Clock::now();
    Direct(f);
    auto t2 = Clock::now();
    openTime += t1 - t0;
    directTime += t2 - t1;
  }
  double n = static_cast<double>(state.iterations());
  double openUs = std::chrono::duration<double, std::micro>(openTime).count() / n;
  double directUs = std::chrono::duration<double, std::micro>(directTime).count() / n;
  state.counters["open_close_us"] = openUs;
  state.counters["direct_build_us"] = directUs;
  state.counters["ratio"] = directUs > 0 ? openUs / directUs : 0;
  state.counters["frames_to_open"] = static_cast<double>(frames) / n;
}
BENCHMARK(BM_OpenCloseWindowVsDirectTree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
