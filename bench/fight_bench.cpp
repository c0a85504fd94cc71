// Whole six-against-six fights with two enemy waves computed to their end, against the bare
// generator drawing as many values as the fights drew, in the same run. Reports fights per
// second (items), heap allocations and events per fight, and the time of a fight against the
// time the bare generator takes for its draws (ratio_to_generator).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "../tests/fight/table_rows.h"
#include "core/common_fun_manager.h"
#include "fight/fight_manager.h"
#include "fight_teams.h"
#include "count_allocations.h"

namespace {

using namespace fight;

using bench::Wave;

// One dungeon fight to its end, as the fight state drives it; `events` counts what it wrote.
FightResult RunDungeonFight(uint64_t seed, uint64_t* events = nullptr) {
  FightManager::ResetForTests();
  FightManager& fm = FightManager::Instance();
  fm.random.SetSeed(seed);
  fm.fightInfo->fightTypeIndex = 1;
  core::CommonFunManager::Instance().gameSettingInfo->IsAutoFight = true;
  fm.attackers = Wave(true, 2);
  fm.defenders = Wave(false, 1);
  fm.defenderList.push_back(Wave(false, 1));
  fm.StartFight();
  for (int step = 0; step < 10000; ++step) {
    const FightManager::StepResult out = fm.Step();
    if (events) *events += out.round->attacks.size() + (out.waveStart ? out.waveStart->attacks.size() : 0);
    if (out.result != FightResult::NONE && out.result != FightResult::NEXT) return out.result;
  }
  return FightResult::NONE;
}

bool LoadTables() {
  static const bool loaded = fight::testing::LoadFixtureFile(std::string(RPG_SOURCE_DIR) +
                                                             "/tests/fight/data/six_against_six.txt");
  return loaded;
}

void BM_DungeonFight(benchmark::State& state) {
  if (!LoadTables()) {
    state.SkipWithError("fixture tables not found");
    return;
  }
  using Clock = std::chrono::steady_clock;
  uint64_t seed = 0, draws = 0, allocations = 0, fights = 0, events = 0;
  const Clock::time_point t0 = Clock::now();
  for (auto _ : state) {
    const uint64_t before = alloc_count::g_allocations.load();
    benchmark::DoNotOptimize(RunDungeonFight(++seed, &events));
    allocations += alloc_count::g_allocations.load() - before;
    draws += FightManager::Instance().random.Draws();
    ++fights;
  }
  const double fightSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
  // The bare generator making the same number of draws, timed in the same run.
  SyncRandom rnd(1);
  int32_t sink = 0;
  const Clock::time_point t1 = Clock::now();
  for (uint64_t i = 0; i < draws; ++i) sink ^= rnd.NextInt(10000);
  const double drawSeconds = std::chrono::duration<double>(Clock::now() - t1).count();
  benchmark::DoNotOptimize(sink);
  const double n = double(fights ? fights : 1);
  state.SetItemsProcessed(int64_t(fights));
  state.counters["allocs_per_fight"] = double(allocations) / n;
  state.counters["draws_per_fight"] = double(draws) / n;
  state.counters["events_per_fight"] = double(events) / n;
  state.counters["ratio_to_generator"] = drawSeconds > 0 ? fightSeconds / drawSeconds : 0;
  // The ratio's divisor on its own: it moves with the placement of the loop above from one
  // build to the next, so a ratio change is read together with it.
  state.counters["generator_ns_per_draw"] = draws ? drawSeconds * 1e9 / double(draws) : 0;
}
BENCHMARK(BM_DungeonFight);

// The baseline: the bare generator making the draws of one fight per iteration.
void BM_GeneratorSameDraws(benchmark::State& state) {
  if (!LoadTables()) {
    state.SkipWithError("fixture tables not found");
    return;
  }
  uint64_t total = 0, fights = 0;
  for (uint64_t s = 1; s <= 20; ++s, ++fights) {
    RunDungeonFight(s);
    total += FightManager::Instance().random.Draws();
  }
  const uint64_t perFight = total / fights;
  SyncRandom rnd(1);
  int64_t iterations = 0;
  for (auto _ : state) {
    for (uint64_t i = 0; i < perFight; ++i) benchmark::DoNotOptimize(rnd.NextInt(10000));
    ++iterations;
  }
  state.SetItemsProcessed(iterations);
  state.counters["draws_per_fight"] = double(perFight);
}
BENCHMARK(BM_GeneratorSameDraws);

}  // namespace

BENCHMARK_MAIN();
