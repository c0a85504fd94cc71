// The heaviest list queries on a large player (500 heroes, 2,000 props), called from Lua as a
// window script calls them, against the same work in C++ alone, measured in the same run:
//   - the bag's hero lists rebuilt and sorted (GetBagHeroInfo, GetBagHeroInfoByType(4));
//   - the bag view split into props and materials (GetPackAllItemInfoTable).
// Counters: microseconds of each and their ratio (aim: at most 3x).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "../tests/data/row_text.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "data/script_bindings.h"
#include "queries/hero_views.h"
#include "queries/item_views.h"
#include "queries/script_bindings.h"
#include "script/state.h"

namespace {

using namespace DataTables;
using data::testing::LoadTableRows;
using data::testing::Make;

constexpr int kHeroes = 500;
constexpr int kProps = 2000;

auto ById = [](const auto& r) { return r.id; };

// A player whose heroes differ in quality, camp, ownership and chips, with a team of six and a
// bag of props of both kinds.
void MakePlayer() {
  static bool made = false;
  if (made) return;
  made = true;
  std::vector<ConfigHero> heroes;
  std::vector<ConfigHeroChip> chips;
  for (int i = 0; i < kHeroes; ++i) {
    const int32_t id = 20101 + i;
    heroes.push_back(Make<ConfigHero>([&](ConfigHero& r) {
      r.id = id; r.quality = i % 6; r.camp = i % 4; r.isOpen = 1; r.chipId = id + 1000;
    }));
    chips.push_back(Make<ConfigHeroChip>([&](ConfigHeroChip& r) { r.id = id + 1000; r.need = 30; }));
  }
  LoadTableRows(heroes, ById);
  LoadTableRows(chips, ById);
  std::vector<ConfigItem> items;
  for (int i = 0; i < kProps; ++i)
    items.push_back(Make<ConfigItem>([&](ConfigItem& r) {
      r.id = 10001 + i; r.order = i % 7; r.quality = i % 5; r.type = i % 3 == 0 ? 1 : 2;
    }));
  LoadTableRows(items, ById);

  Database::OnEnterGame();
  data::GameData& game = *Database::game;
  for (const auto& row : heroes) {
    auto hero = std::make_shared<data::HeroInfo>(row.id, data::FindRow<ConfigHero>(row.id));
    if (row.id % 3 != 0) {
      auto msg = std::make_shared<data::pb::PBHeroInfo>();
      msg->set_hid(row.id);
      for (int32_t v : {row.id % 50, 0, row.id % 6, 0, 0}) msg->add_attrs(v);
      hero->SetHeroInfo(msg);
    }
    hero->heroChipCount = row.id % 40;
    game.bagInfo->heroInfoDic[row.id] = hero;
  }
  auto team = std::make_shared<data::TeamInfo>();
  for (int i = 0; i < 6; ++i) team->list->Add()->set_hid(20101 + 3 * i + 1);
  game.teamListInfo = {team};
  for (int i = 0; i < kProps; ++i) {
    auto prop = std::make_shared<data::pb::PBItemInfo>();
    prop->set_bid(10001 + i);
    prop->set_num(i);
    game.bagInfo->allPropInfo[prop->bid()] = prop;
  }
}

template <class Native>
void Compare(benchmark::State& state, const char* code, Native native) {
  MakePlayer();
  script::State s;
  data::RegisterScriptClasses();
  queries::RegisterScriptClasses();
  s.BindClasses();
  s.DoString(std::string("function run() ") + code + " end");
  script::Function run = s.Global("run").AsFunction();
  using Clock = std::chrono::steady_clock;
  Clock::duration luaTime{}, nativeTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    run.Call<int64_t>();
    auto t1 = Clock::now();
    native();
    auto t2 = Clock::now();
    luaTime += t1 - t0;
    nativeTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  const double luaUs = std::chrono::duration<double, std::micro>(luaTime).count() / n;
  const double nativeUs = std::chrono::duration<double, std::micro>(nativeTime).count() / n;
  state.counters["lua_us"] = luaUs;
  state.counters["native_us"] = nativeUs;
  state.counters["ratio"] = nativeUs > 0 ? luaUs / nativeUs : 0;
}

void BM_HeroSortFromLua(benchmark::State& state) {
  Compare(state, "Database.GetBagHeroInfo() local l = Database.GetBagHeroInfoByType(4) return #l.have", [] {
    queries::GetBagHeroInfo();
    benchmark::DoNotOptimize(queries::GetBagHeroInfoByType(4).have->size());
  });
}
BENCHMARK(BM_HeroSortFromLua)->Unit(benchmark::kMicrosecond);

void BM_BagViewFromLua(benchmark::State& state) {
  Compare(state, "local p = Database.GetPackAllItemInfoTable() return #p.props + #p.mats", [] {
    auto pack = queries::GetPackAllItemInfoTable();
    benchmark::DoNotOptimize(pack.props.size() + pack.mats.size());
  });
}
BENCHMARK(BM_BagViewFromLua)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
