// One city frame with 50 other players wandering (half with a follower) and 20 NPCs, each with
// its head title, against stepping the same models' transforms and clips directly (each agent,
// the followers' too, moved towards the point it steers to, each clip player advanced); the
// counters give both per frame, their ratio and the heap allocations of a city frame once the
// city has settled. The direct steps are undone, untimed, before the next city frame, so the
// city walks as it would alone.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/vector_math.h"
#include "resources/prefabs_factory.h"
#include "toolkit/widgets.h"
#include "world/city_player_control.h"
#include "world/city_scene_player.h"
#include "count_allocations.h"

namespace {

using resources::PrefabsFactory;
using namespace world;

constexpr int kPlayers = 50;
constexpr int kNpcs = 20;

void Put(PrefabsFactory::CacheType type, const std::string& name, std::unique_ptr<engine::GameObject> root) {
  auto entry = std::make_shared<PrefabsFactory::CachedPre>();
  entry->obj = std::make_shared<engine::TemplateAsset>(name, engine::AssetType::Template, std::move(root));
  entry->state = 2;  // loaded
  PrefabsFactory::Instance().prefabs[type][name] = entry;
}

struct City {
  City() {
    engine::log::SetLevel(engine::log::Level::Off);
    engine::GameObject::Create("Factories")->AddComponent(std::make_unique<PrefabsFactory>());
    // Players without a role-resource row ask for the empty model key: the one model here.
    auto model = engine::GameObject::CreateTemplate("model");
    auto* ani = model->AddComponent<engine::Animation>();
    for (const char* clip : {"stand01", "run00"}) {
      auto c = std::make_shared<engine::AnimationClip>(clip);
      c->length = 1;
      c->wrapMode = 2;
      ani->AddClip(c);
    }
    Put(PrefabsFactory::ROLE, "", std::move(model));
    auto title = engine::GameObject::CreateTemplate("PlayerTitle");
    auto* head = title->AddComponent<ui::HeadTitle>();
    head->name = engine::Handle<toolkit::Label>(title->CreateChild("name")->AddComponent<toolkit::Label>());
    Put(PrefabsFactory::PREFAB, "PlayerTitle", std::move(title));
    auto role = engine::GameObject::CreateTemplate("ScenePlayerRole");
    role->CreateChild("PlayerAgent")->AddComponent<NavMeshAgent>();
    engine::GameObject* f = role->CreateChild("Follower");
    f->AddComponent<NavMeshAgent>();
    f->AddComponent<CityPlayerState>();
    role->AddComponent<SceneplayerManager>();
    Put(PrefabsFactory::PREFAB, "ScenePlayerRole", std::move(role));

    Database::OnEnterGame();
    for (int i = 0; i < kPlayers; ++i) {
      auto p = std::make_shared<data::ScenePlayerInfo>();
      p->pid = 1000 + i, p->name = "p" + std::to_string(i), p->role = 1, p->follow = i % 2 ? 1 : 0;
      Database::game->ScenePlayeractives.push_back(p);
    }
    gm = static_cast<core::GameManager*>(
        engine::GameObject::Create("GameManager")->AddComponent(std::make_unique<core::GameManager>()));
    engine::GameObject* city = engine::GameObject::Create("MainCity");
    gm->SetCitySceneObj(city);
    engine::GameObject* wander = city->CreateChild("sceneplayerPos");
    for (int i = 0; i < 8; ++i)
      wander->CreateChild("w")->transform().SetPosition({20.0f * float(i % 4), 0, 20.0f * float(i / 4)});
    engine::GameObject* root = engine::GameObject::Create("CityPlayerControl", city);
    engine::GameObject* pivot = root->CreateChild("Pivot");
    pivot->CreateChild("CityCamera")->AddComponent<engine::Camera>()->transform().SetLocalPosition({0, 2, -6});
    root->CreateChild("CityUICamera")->AddComponent<engine::Camera>()->orthographic = true;
    root->CreateChild("ScenePlayer");
    control = root->AddComponent<CityPlayerControl>();
    gm->CityObj = engine::Handle<engine::Component>(control);
    control->cityObj = engine::Handle<engine::GameObject>(city);
    control->CreatPlayer();
    // NPCs stand at the wander points with their titles.
    for (int i = 0; i < kNpcs; ++i) {
      engine::GameObject* npc = engine::Instantiate(*PrefabsFactory::Instance().GetRolePrefab(""),
                                                    &wander->transform().GetChild(i % 8)->gameObject());
      auto* state = npc->AddComponent<CityNpc>();
      state->SetAni(*npc);
      state->SetTitle("npc", "title");
    }
    for (int i = 0; i < 300; ++i) e.StepFrame(dt);  // past the first stays: players walk
    agents = city->GetComponentsInChildren<NavMeshAgent>();
    for (auto* a : city->GetComponentsInChildren<engine::Animation>()) clips.push_back(a);
    placed.resize(agents.size());
  }
  ~City() { Database::OnExitGame(); }

  engine::Engine e;
  core::GameManager* gm = nullptr;
  CityPlayerControl* control = nullptr;
  std::vector<NavMeshAgent*> agents;
  std::vector<engine::Animation*> clips;
  std::vector<glm::vec3> placed;  // the agents' local positions before the direct steps
  float dt = 1.0f / 30;
};

// The same models stepped directly: each agent a step towards the point it steers to, each clip
// advanced.
void Direct(City& c) {
  for (NavMeshAgent* a : c.agents) {
    engine::Transform& t = a->transform();
    t.SetPosition(engine::vec::MoveTowards(t.position(), a->steeringTarget(), a->speed * c.dt));
  }
  for (engine::Animation* a : c.clips) a->Update();
}

void BM_CityFrameVsDirectSteps(benchmark::State& state) {
  City c;
  using Clock = std::chrono::steady_clock;
  Clock::duration cityTime{}, directTime{};
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = alloc_count::g_allocations.load();
    auto t0 = Clock::now();
    c.e.StepFrame(c.dt);
    auto t1 = Clock::now();
    allocations += alloc_count::g_allocations.load() - before;
    for (size_t i = 0; i < c.agents.size(); ++i) c.placed[i] = c.agents[i]->transform().localPosition();
    auto t2 = Clock::now();
    Direct(c);
    auto t3 = Clock::now();
    for (size_t i = 0; i < c.agents.size(); ++i) c.agents[i]->transform().SetLocalPosition(c.placed[i]);
    cityTime += t1 - t0;
    directTime += t3 - t2;
  }
  const double n = double(state.iterations());
  const double cityUs = std::chrono::duration<double, std::micro>(cityTime).count() / n;
  const double directUs = std::chrono::duration<double, std::micro>(directTime).count() / n;
  state.counters["city_frame_us"] = cityUs;
  state.counters["direct_us"] = directUs;
  state.counters["ratio"] = directUs > 0 ? cityUs / directUs : 0;
  state.counters["allocs_per_frame"] = double(allocations) / n;
}
BENCHMARK(BM_CityFrameVsDirectSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
