// The 22 attributes of every hero of a 100-hero account: with full equipment (six pieces with
// four gems each, two jewels and two pets per hero, all on the current team) against the same
// heroes with every account source empty, in the same run. Reports the time per hero. Also the
// cost of a hero's script table, cached against rebuilt.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../tests/data/row_text.h"
#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "data/script_bindings.h"
#include "script/state.h"

namespace {

using namespace DataTables;
using data::testing::LoadTableRows;
using data::testing::Make;

// Table rows and account both count with this: hero ids run from 20001 to 20100, and each id the
// account asks for has a row.
constexpr int kHeroes = 100;

// The generic lambda gives the row's own id as its key, so one function serves all the table types
// loaded below.
auto ById = [](const auto& r) { return r.id; };

// Fills the config tables once per process. The benchmark library may call a benchmark function
// several times while it settles the iteration count, and each call builds a new account; the
// static flag makes the later calls return at once. The flag is a plain bool, so the calls must
// come from one thread.
void LoadTables() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  std::vector<ConfigHero> heroes;
  for (int i = 0; i < kHeroes; ++i) {
    heroes.push_back(Make<ConfigHero>([&](ConfigHero& r) {
      // All heroes share attribute, awake and star group 1 and differ in id and camp, which cycles
      // through 0 to 3.
      r.id = 20001 + i; r.quality = 5; r.attrId = 1; r.awakeId = 1; r.starId = 1; r.camp = i % 4;
      r.fate = {{1, ""}};
    }));
  }
  LoadTableRows(heroes, ById);
  LoadTableRows(std::vector<ConfigHeroAttr>{Make<ConfigHeroAttr>([](ConfigHeroAttr& r) {
                  r.id = 1; r.health = 1000; r.hpInc = 100; r.attck = 200; r.atkInc = 20;
                  r.pDefInit = 50; r.pDefInc = 5; r.mDefInit = 40; r.mDefInc = 4; r.criInit = 500;
                })},
                ById);
  std::vector<ConfigHeroAwake> awakes;
  std::vector<ConfigHeroStar> stars;
  // Ten steps each for awakening and stars, all in group 1. The heroes are built with 5 for both,
  // so their rows lie inside the range.
  for (int s = 1; s <= 10; ++s) {
    awakes.push_back(Make<ConfigHeroAwake>([&](ConfigHeroAwake& r) {
      r.id = s; r.group = 1; r.awake = s; r.hpAdd = 100; r.hpRate = 100; r.addAttrId = 207; r.addAttrNum = 10;
    }));
    stars.push_back(Make<ConfigHeroStar>([&](ConfigHeroStar& r) {
      r.id = s; r.group = 1; r.level = s; r.hpRate = 200; r.atkRate = 200; r.hpAdd = 10;
    }));
  }
  LoadTableRows(awakes, ById);
  LoadTableRows(stars, ById);
  LoadTableRows(std::vector<ConfigEquipment>{Make<ConfigEquipment>([](ConfigEquipment& r) {
                  r.id = 40001; r.health = 100; r.hpInc = 10; r.attck = 20; r.atkInc = 2;
                  r.addId = 103; r.addAttr = 100;
                })},
                ById);
  std::vector<ConfigGem> gems;
  std::vector<ConfigGemResonate> resonance;
  // Gem ids 50001 to 50004 match the four gems put on each piece of equipment. The resonance rows
  // climb with g: level 20 with 1000 at position 1, up to level 80 with 4000 at position 4.
  for (int g = 0; g < 4; ++g) {
    gems.push_back(Make<ConfigGem>([&](ConfigGem& r) { r.id = 50001 + g; r.level = 5; r.attr = {{1, 150}, {3, 30}}; }));
    resonance.push_back(Make<ConfigGemResonate>([&](ConfigGemResonate& r) {
      r.id = g + 1; r.level = 20 * (g + 1); r.position = g + 1; r.addPercent = 1000 * (g + 1);
    }));
  }
  LoadTableRows(gems, ById);
  LoadTableRows(resonance, ById);
  LoadTableRows(std::vector<ConfigJewel>{Make<ConfigJewel>([](auto& r) { r.id = 30001; r.starGroup = 1; })}, ById);
  LoadTableRows(std::vector<ConfigJewelStarUp>{Make<ConfigJewelStarUp>([](auto& r) {
                  r.id = 1; r.group = 1; r.star = 1; r.health = 300; r.attck = 30;
                })},
                ById);
  LoadTableRows(std::vector<ConfigFate>{Make<ConfigFate>([](auto& r) {
                  // The fateId is the id of the equipment row above, which the equipped heroes
                  // wear and the others lack.
                  r.id = 1; r.group = 1; r.condType = 3; r.fateId = 40001; r.reward = {{3, 50}};
                })},
                ById);
  LoadTableRows(std::vector<ConfigEquipResonate>{Make<ConfigEquipResonate>([](auto& r) { r.id = 1; r.level = 6; r.hp = 500; })}, ById);
  LoadTableRows(std::vector<ConfigPet>{Make<ConfigPet>([](auto& r) { r.id = 60001; r.quality = 4; r.attrId = 1; r.starId = 1; r.awakeId = 1; })}, ById);
  LoadTableRows(std::vector<ConfigPetAttr>{Make<ConfigPetAttr>([](auto& r) { r.id = 1; r.health = 500; r.hpInc = 50; })}, ById);
  LoadTableRows(std::vector<ConfigPetStar>{Make<ConfigPetStar>([](auto& r) { r.id = 1; r.group = 1; r.hpRate = 10000; })}, ById);
  LoadTableRows(std::vector<ConfigPetAwake>{Make<ConfigPetAwake>([](auto& r) { r.id = 1; r.group = 1; r.hpAdd = 50; })}, ById);
  LoadTableRows(std::vector<ConfigPetScore>{Make<ConfigPetScore>([](auto& r) { r.id = 3; r.baseScore = 50; r.starScore = 10; })}, ById);
  LoadTableRows(std::vector<ConfigPetScoreAttr>{Make<ConfigPetScoreAttr>([](auto& r) { r.id = 1; r.score = 10; r.hpAdd = 100; })}, ById);
}

// A session of 100 owned heroes; with `equipped`, each stands in the current team wearing
// everything.
std::vector<std::shared_ptr<data::HeroInfo>> MakeAccount(bool equipped) {
  // The tables come first because the FindRow call for each hero below looks its row up in them.
  LoadTables();
  // Replaces the global session, so nothing from an earlier run carries over. The reference taken
  // next is good only until Database::game is reset or replaced.
  Database::game = std::make_shared<data::GameData>();
  data::GameData& game = *Database::game;
  game.OnEnter();
  auto& bag = *game.bagInfo;
  std::vector<std::shared_ptr<data::HeroInfo>> heroes;
  // One counter numbers equipment and jewels across all heroes, so no two items share a uid. Each
  // equipped hero takes eight: the first has equipment 1 to 6 and jewels 7 and 8, the second
  // starts at 9.
  int32_t uid = 1;
  for (int i = 0; i < kHeroes; ++i) {
    const int32_t hid = 20001 + i;
    auto hero = std::make_shared<data::HeroInfo>(hid, data::FindRow<ConfigHero>(hid));
    auto msg = std::make_shared<data::pb::PBHeroInfo>();
    // The first, third, fourth and fifth values, 80, 5, 5 and 0, are the same numbers Run passes
    // to GetHeroAttrs, so record and query agree.
    for (int32_t v : {80, 0, 5, 5, 0}) msg->add_attrs(v);
    hero->SetHeroInfo(msg);
    bag.heroInfoDic[hid] = hero;
    heroes.push_back(hero);
    // By now the hero is in the bag and in the result, so both variants compute the same 100
    // heroes and differ only in what they wear.
    if (!equipped) continue;
    auto* pos = game.teamListInfo[0]->list->Add();
    pos->set_hid(hid);
    for (int e = 0; e < 6; ++e, ++uid) {
      auto equip = std::make_shared<data::pb::PBEquipInfo>();
      equip->set_uid(uid);
      equip->set_bid(40001);
      for (int32_t v : {50, 0, 0, 1}) equip->add_attrs(v);
      // Every piece carries the same four gem ids. They refer to table rows, not to owned items,
      // so they need no uid.
      for (int g = 0; g < 4; ++g) equip->add_gems(50001 + g);
      bag.allEquipInfo[uid] = equip;
      pos->add_equips(uid);
    }
    for (int j = 0; j < 2; ++j, ++uid) {
      auto jewel = std::make_shared<data::pb::PBJewelInfo>();
      jewel->set_uid(uid);
      jewel->set_bid(30001);
      for (int32_t v : {10, 0, 1}) jewel->add_attrs(v);
      bag.allJewelinfodic[uid] = std::make_shared<data::Jewelinfo>(jewel);
      pos->add_jewels(uid);
    }
    // Pets are entered by table id, not by uid: all 200 slots name 60001, and the single pet
    // record added after the loop serves them all.
    for (int p = 0; p < 2; ++p) pos->add_pets(60001);
  }
  if (equipped) {
    auto pet = std::make_shared<data::pb::PBPetInfo>();
    pet->set_id(60001);
    for (int32_t v : {50, 0, 3, 2}) pet->add_attrs(v);
    game.petPackInfo->pets[60001] = std::make_shared<data::PetInfo>(pet);
  }
  return heroes;
}

// Times GetHeroAttrs over the whole account. The account is built before the state loop, so its
// cost stays out of the result. One iteration covers all 100 heroes.
void Run(benchmark::State& state, bool equipped) {
  auto heroes = MakeAccount(equipped);
  int64_t sink = 0;
  for (auto _ : state) {
    // Adding one attribute of each result to the sink, which is handed to DoNotOptimize after the
    // loop, keeps the calls from being dropped as unused. at(1) also fails loudly if that
    // attribute is absent.
    for (auto& hero : heroes) sink += hero->GetHeroAttrs(80, 5, 5, 0).at(1);
  }
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * kHeroes);
  // A rate counter divides by the measured time and kInvert turns the result over, which gives
  // seconds per hero. With 1,000 iterations, 100,000 heroes in 0.5 s are 200,000 per second, shown
  // as 5 microseconds.
  state.counters["per_hero"] = benchmark::Counter(double(state.iterations() * kHeroes),
                                                  benchmark::Counter::kIsRate |
                                                      benchmark::Counter::kInvert);
  // Ends the global session so that the next benchmark does not start with this account. The local
  // vector still shares ownership of the heroes until the function returns.
  Database::game.reset();
}

void BM_HeroAttrsEmptySources(benchmark::State& state) { Run(state, false); }
void BM_HeroAttrsFullEquipment(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_HeroAttrsEmptySources);
BENCHMARK(BM_HeroAttrsFullEquipment);

// A hero's script table: handed out from the cache against rebuilt after every change of the
// record (the bag drops the cache on each hero push), in the same run.
void RunLuaTable(benchmark::State& state, bool changeEachTime) {
  // The heroes wear nothing here, since only the table of the first one is asked for.
  auto heroes = MakeAccount(false);
  // The classes are registered before the script state exists and binds them; keep this order.
  data::RegisterScriptClasses();
  script::State lua;
  lua.BindClasses();
  auto& bag = *Database::game->bagInfo;
  const int32_t hid = heroes.front()->hid;
  int32_t chips = 0;
  for (auto _ : state) {
    // The counter gives every push a new value, so no push repeats the one before. The push is
    // inside the timed loop, so the rebuilt figure includes the cost of the change as well as of
    // the new table.
    if (changeEachTime) bag.SetHeroChipInfo(hid, ++chips);
    benchmark::DoNotOptimize(bag.GetHeroLuaTable(lua.L(), hid));
  }
  Database::game.reset();
}

void BM_HeroLuaTableCached(benchmark::State& state) { RunLuaTable(state, false); }
void BM_HeroLuaTableRebuilt(benchmark::State& state) { RunLuaTable(state, true); }

BENCHMARK(BM_HeroLuaTableCached);
BENCHMARK(BM_HeroLuaTableRebuilt);

}  // namespace

BENCHMARK_MAIN();
