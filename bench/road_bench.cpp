// The main road against the development server on loopback (in process, stepped in turn with the
// client as fast as frames go), to the first HOME frame and whole, each against loading the
// sample package's tables alone in each iteration of the same run. Counters: the road's and the
// tables' real time, their ratio, the road's frames, and the peak resident memory after the
// tables alone and after the road.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "config/table_registry.h"
#include "core/game_manager.h"
#include "data/database.h"
#include "dev_server.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "client/state_reporter.h"
#include "client/wiring.h"
#include "resources/update_ui.h"
#include "social_peer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kPackage = std::string(RPG_SOURCE_DIR) + "/samples/package";

double PeakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

// Registers the start-up tables and loads every table file the package ships, as LOADING does.
size_t LoadTablesAlone() {
  engine::ResetAllInstancesForTests();
  auto add = [](config::IBaseTable& t) { Database::AddTable(t); };
  config::RegisterTables(std::span(&config::SplashTable(), 1), add);
  config::RegisterTables(config::LoadingTables(), add);
  size_t rows = 0;
  for (const auto& entry : fs::directory_iterator(kPackage + "/GUI/DataTable")) {
    if (entry.path().extension() != ".bytes") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Database::LoadTable(entry.path().stem().string(), bytes);
  }
  for (const auto& [name, table] : Database::tables()) rows += size_t(table->getDataCount());
  engine::ResetAllInstancesForTests();
  return rows;
}

// One road on a fresh data folder and accounts file, to the first HOME frame or (`whole`) until
// the main screen's script says its road is over; the frames it took, or -1.
int64_t RunRoad(const fs::path& dir, bool whole) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  engine::ResetAllInstancesForTests();
  devserver::Options options;
  options.loginPort = 0;
  options.gamePort = 0;
  options.accountsFile = (dir / "accounts.db").string();
  options.hashIterations = 1000;
  options.packageFolder = kPackage;
  devserver::DevServer server(options);
  // The whole road's social steps meet the peer client's part, played beside it.
  std::unique_ptr<devserver::SocialPeer> peer;
  if (whole) peer = std::make_unique<devserver::SocialPeer>(server, "peer", "Peer");
  int64_t frames = -1;
  {
    engine::EngineOptions engineOptions;
    engineOptions.packageFolder = kPackage;
    engineOptions.persistentDataFolder = (dir / "data").string();
    engine::Engine e(engineOptions);
    client::WireGame();
    engine::GameObject* root = engine::GameObject::Create("GameManager");
    auto* reporter =
        root->AddComponent<client::StateReporter>(std::vector{core::GameStatus::HOME}, whole);
    auto gm = std::make_unique<core::GameManager>();
    gm->LoginUrl = "127.0.0.1:" + std::to_string(server.LoginPort());
    root->AddComponent(std::move(gm));
    for (int frame = 0; frame < 60000 && !reporter->reached; ++frame) {
      server.ServeUntilIdle();
      e.StepFrame(1.0f / 30);
      if (peer) peer->Step();
    }
    if (reporter->reached && (!whole || client::Summary().StepsOk())) frames = e.time().frameCount();
    engine::DestroyImmediate(root);
  }
  engine::ResetAllInstancesForTests();
  return frames;
}

void TimeRoad(benchmark::State& state, bool whole) {
  // The sample package lacks most files a full client asks for; their lines are not timed.
  engine::log::SetLevel(engine::log::Level::Off);
  const fs::path dir = fs::temp_directory_path() / ("road-bench-" + std::to_string(::getpid()));
  double roadSeconds = 0, tableSeconds = 0, tablesPeak = 0;
  int64_t frames = 0;
  size_t rows = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    rows = LoadTablesAlone();
    const auto t1 = Clock::now();
    // The peak only grows: read it before the first road ever ran.
    if (tablesPeak == 0) tablesPeak = PeakResidentMB();
    frames = RunRoad(dir, whole);
    const auto t2 = Clock::now();
    if (frames < 0) state.SkipWithError(whole ? "the road was not done" : "the road did not reach HOME");
    tableSeconds += std::chrono::duration<double>(t1 - t0).count();
    roadSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  fs::remove_all(dir);
  const double n = double(state.iterations());
  state.counters["road_ms"] = 1000 * roadSeconds / n;
  state.counters["tables_ms"] = 1000 * tableSeconds / n;
  state.counters["time_ratio"] = roadSeconds / tableSeconds;
  state.counters["frames"] = double(frames);
  state.counters["table_rows"] = double(rows);
  state.counters["peak_rss_tables_MB"] = tablesPeak;
  state.counters["peak_rss_road_MB"] = PeakResidentMB();
}
void BM_RoadToFirstHomeFrame(benchmark::State& state) { TimeRoad(state, false); }
void BM_WholeRoad(benchmark::State& state) { TimeRoad(state, true); }
BENCHMARK(BM_RoadToFirstHomeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WholeRoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
