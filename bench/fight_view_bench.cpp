// A whole six-against-six fight of two enemy waves shown headless by the BATTLE state and its
// director at the highest fight speed, frame by frame on the simulated clock, against computing
// the same fight alone in the same run. Reports shown frames per second and fights per second.
#include <benchmark/benchmark.h>

#include "../tests/fight/table_rows.h"
#include "core/common_fun_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "engine/single_instance.h"
#include "fight/fight_manager.h"
#include "fight_teams.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/fight_states.h"
#include "../tests/fight/view/test_map.h"
#include "../tests/testing/template_cache.h"

namespace {

using namespace fight;

constexpr float kFightSpeed = 2.0f;  // the fastest of the fight window's speeds
constexpr float kFrame = 1.0f / 30;

using bench::Wave;

// The engine with the fight's teams; the fight type without a set-up keeps them.
void SetUpTeams(uint64_t seed) {
  FightManager& fm = FightManager::Instance();
  fm.random.SetSeed(seed);
  fm.fightInfo->fightTypeIndex = 1;
  core::CommonFunManager::Instance().gameSettingInfo->IsAutoFight = true;
  fm.attackers = Wave(true, 2, true);
  fm.defenders = Wave(false, 1, true);
  fm.defenderList = {Wave(false, 1, true)};
}

// The same steps as the BATTLE state takes, without showing them.
int ComputeAlone(uint64_t seed) {
  FightManager::ResetForTests();
  SetUpTeams(seed);
  FightManager& fm = FightManager::Instance();
  fm.StartFight();
  int rounds = 0;
  for (int guard = 0; guard < 20000; ++guard) {
    const FightResult r = fm.CheckEnd();
    if (r == FightResult::WIN || r == FightResult::FAIL) break;
    if (r == FightResult::NEXT) {
      fm.SetNewTurn();
      for (const auto& a : fm.attackers->team)
        if (a && a->curHP > 0) a->InitRoleAttr();
      fm.StartFight();
      continue;
    }
    auto pending = fm.recordRound;
    auto step = fm.GetNormailFightRecordRound();
    if ((pending && !pending->attacks.empty()) || !step->attacks.empty()) ++rounds;
    fm.recordRound.reset();
  }
  return rounds;
}

// The map (the fight type without a set-up takes the unnamed one) and its start layout in the map
// cache, and the one model every role wears.
struct Stage {
  Stage() {
    using resources::PrefabsFactory;
    auto map = engine::GameObject::CreateTemplate("map");
    map->AddComponent<fightview::MapManager>();
    fightview::testing::AddTestMapAnchors(*map);
    testing_support::PutTemplate(PrefabsFactory::MAPPREFAB, "", std::move(map));
    auto start = engine::GameObject::CreateTemplate("startPos");
    for (int k = 1; k <= 6; ++k) start->CreateChild("startPos_" + std::to_string(k));
    start->CreateChild("RoleManagerMoveRootStartPos");
    testing_support::PutTemplate(PrefabsFactory::MAPPREFAB, "startPos", std::move(start));
    model = engine::GameObject::CreateTemplate("model");
    model->CreateChild("HpPos");
  }
  std::unique_ptr<engine::GameObject> model;
};

class StateStepper : public engine::Component {
 public:
  core::GameState* state = nullptr;
  void Update() override { state->Update(); }
  void FixedUpdate() override { state->FixedUpdate(); }
};

// One fight shown to its end; the frames it took.
int64_t ShowFight(engine::Engine& engine, const Stage& stage, uint64_t seed) {
  FightManager::ResetForTests();
  SetUpTeams(seed);
  fightview::FightRenderer::Instance().stageModel = stage.model.get();
  fightview::BattleState state;
  state.Enter(nullptr);
  // Entering sets the round limit's row from the fight type, which has none here: the limit of
  // the computed fight's row keeps both fights the same.
  FightManager::Instance().fightInfo->fightTypeIndex = 1;
  auto* stepper = engine::GameObject::Create("stepper")->AddComponent<StateStepper>();
  stepper->state = &state;
  engine.time().SetTimeScale(kFightSpeed);
  int64_t frames = 0;
  // A fight of the type without a set-up sends no request: its end is the director's.
  while (!fightview::FightRenderer::Instance().curFightEnd && frames < 200000) {
    engine.StepFrame(kFrame);
    ++frames;
  }
  state.Exit(nullptr);
  engine::DestroyImmediate(&stepper->gameObject());
  return frames;
}

bool LoadTables() {
  static const bool loaded = fight::testing::LoadFixtureFile(std::string(RPG_SOURCE_DIR) +
                                                             "/tests/fight/data/six_against_six.txt");
  return loaded;
}

void BM_ShowFightHeadless(benchmark::State& state) {
  engine::Engine engine;
  if (!LoadTables()) {
    state.SkipWithError("fixture tables not found");
    return;
  }
  Database::game = std::make_shared<data::GameData>();
  Database::game->OnEnter();
  Database::game->CurrentFightTypeEnum = data::FightType::NONE;
  const Stage stage;
  uint64_t seed = 0;
  int64_t frames = 0, fights = 0;
  for (auto _ : state) {
    frames += ShowFight(engine, stage, ++seed % 16 + 1);
    ++fights;
  }
  state.SetItemsProcessed(fights);
  state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
  state.counters["frames_per_fight"] = double(frames) / double(fights ? fights : 1);
  Database::game.reset();
}
BENCHMARK(BM_ShowFightHeadless)->Unit(benchmark::kMillisecond);

// The baseline: the same fights computed alone.
void BM_ComputeSameFight(benchmark::State& state) {
  engine::Engine engine;
  if (!LoadTables()) {
    state.SkipWithError("fixture tables not found");
    return;
  }
  uint64_t seed = 0;
  int64_t fights = 0, rounds = 0;
  for (auto _ : state) {
    rounds += ComputeAlone(++seed % 16 + 1);
    ++fights;
  }
  state.SetItemsProcessed(fights);
  state.counters["rounds_per_fight"] = double(rounds) / double(fights ? fights : 1);
}
BENCHMARK(BM_ComputeSameFight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
