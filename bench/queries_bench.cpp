// The heaviest list queries on a large player (500 heroes, 2,000 props), called from Lua as a
// window script calls them, against the same work in C++ alone, measured in the same run:
//   - the bag's hero lists rebuilt and sorted (GetBagHeroInfo, GetBagHeroInfoByType(4));
//   - the bag view split into props and materials (GetPackAllItemInfoTable).
// Counters: microseconds of each and their ratio (aim: at most 3x).
// And the red-point refresh pass on that player with six full line-ups and 500 each of
// equipment, jewels and runes, against reading every record the pass judges once (aim: at most
// 20x: a pass runs after many replies).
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
#include "queries/red_point_keys.h"
#include "queries/script_bindings.h"
#include "script/state.h"

namespace {

using namespace DataTables;
using data::testing::LoadTableRows;
using data::testing::Make;

constexpr int kHeroes = 500;
constexpr int kProps = 2000;

// Gives LoadTableRows the key of a row; it works for every table here because each row type has an
// id.
auto ById = [](const auto& r) { return r.id; };

// A player whose heroes differ in quality, camp, ownership and chips, with a team of six and a
// bag of props of both kinds.
void MakePlayer() {
  // The benchmark library may call a benchmark function several times while it settles the
  // iteration count, and several benchmarks share this player, so the build runs once per process.
  static bool made = false;
  if (made) return;
  made = true;
  std::vector<ConfigHero> heroes;
  std::vector<ConfigHeroChip> chips;
  for (int i = 0; i < kHeroes; ++i) {
    const int32_t id = 20101 + i;
    heroes.push_back(Make<ConfigHero>([&](ConfigHero& r) {
      // Ids run from 20101 to 20600 and the chip ids lie 1000 above them. For i = 7 the hero is
      // 20108 with quality 1, camp 3 and chip 21108.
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

  // The tables are loaded before this call, and Database::game is dereferenced only after it. The
  // hero rows are needed just below, where FindRow looks each one up.
  Database::OnEnterGame();
  data::GameData& game = *Database::game;
  for (const auto& row : heroes) {
    auto hero = std::make_shared<data::HeroInfo>(row.id, data::FindRow<ConfigHero>(row.id));
    // Two heroes in three get a server record: 20101 and 20102 do, 20103 is divisible by 3 and
    // does not.
    if (row.id % 3 != 0) {
      auto msg = std::make_shared<data::pb::PBHeroInfo>();
      msg->set_hid(row.id);
      for (int32_t v : {row.id % 50, 0, row.id % 6, 0, 0}) msg->add_attrs(v);
      hero->SetHeroInfo(msg);
    }
    // Counts run from 0 to 39 against a need of 30 in the chip table, so there are heroes on both
    // sides of the limit.
    hero->heroChipCount = row.id % 40;
    game.bagInfo->heroInfoDic[row.id] = hero;
  }
  auto team = std::make_shared<data::TeamInfo>();
  // The team is 20102, 20105 and so on to 20117. Steps of 3 from 20102 never hit a multiple of 3,
  // so each member has a server record.
  for (int i = 0; i < 6; ++i) team->list->Add()->set_hid(20101 + 3 * i + 1);
  game.teamListInfo = {team};
  for (int i = 0; i < kProps; ++i) {
    auto prop = std::make_shared<data::pb::PBItemInfo>();
    prop->set_bid(10001 + i);
    prop->set_num(i);
    game.bagInfo->allPropInfo[prop->bid()] = prop;
  }
}

// Times a Lua snippet and a native callable that should do the same work. The snippet must return
// an integer, because the call below asks for an int64_t.
template <class Native>
void Compare(benchmark::State& state, const char* code, Native native) {
  MakePlayer();
  script::State s;
  // Both sets of classes are registered before BindClasses, and the bindings are in place before
  // the script runs.
  data::RegisterScriptClasses();
  queries::RegisterScriptClasses();
  s.BindClasses();
  // Wrapping the snippet in a function means it is compiled once, outside the timing, and an
  // iteration measures only the call.
  s.DoString(std::string("function run() ") + code + " end");
  script::Function run = s.Global("run").AsFunction();
  using Clock = std::chrono::steady_clock;
  Clock::duration luaTime{}, nativeTime{};
  // Both sides run in every iteration, so a change in machine speed affects them alike. The
  // library's own time covers the two together, so the separate figures are in the counters.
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
  // A native time of zero gives a ratio of 0 instead of a division by zero.
  state.counters["ratio"] = nativeUs > 0 ? luaUs / nativeUs : 0;
}

void BM_HeroSortFromLua(benchmark::State& state) {
  // The first call's result is dropped on both sides: the Lua text and the native lambda make the
  // same two calls and then take the size of the same list.
  Compare(state, "Database.GetBagHeroInfo() local l = Database.GetBagHeroInfoByType(4) return #l.have", [] {
    queries::GetBagHeroInfo();
    benchmark::DoNotOptimize(queries::GetBagHeroInfoByType(4).have->size());
  });
}
BENCHMARK(BM_HeroSortFromLua)->Unit(benchmark::kMicrosecond);

void BM_BagViewFromLua(benchmark::State& state) {
  Compare(state, "local p = Database.GetPackAllItemInfoTable() return #p.props + #p.mats", [] {
    auto pack = queries::GetPackAllItemInfoTable();
    benchmark::DoNotOptimize(pack.props->size() + pack.mats->size());
  });
}
BENCHMARK(BM_BagViewFromLua)->Unit(benchmark::kMicrosecond);

constexpr int kPieces = 500;
constexpr int kTeams = 6;
constexpr int kPositions = 6;

// Six line-ups of six heroes, each wearing four pieces, four jewels and four runes and carrying
// two pets; every gate open, nothing to upgrade, so every check of the pass runs to its end.
void MakeLineups() {
  static bool made = false;
  if (made) return;
  made = true;
  // Provides Database::game and the hero tables that everything below builds on; the order cannot
  // be swapped.
  MakePlayer();
  std::vector<ConfigSystemOpen> gates;
  for (int id = 1; id <= 60; ++id) gates.push_back(Make<ConfigSystemOpen>([&](auto& r) { r.id = id; r.open = 1; }));
  LoadTableRows(gates, ById);
  std::vector<ConfigEquipment> equipment;
  std::vector<ConfigJewel> jewels;
  std::vector<ConfigRuneInfo> runes;
  // Four rows of each kind, one per position: the equipment index runs from 0 to 3, while the
  // jewel and rune types run from 1 to 4.
  for (int k = 0; k < 4; ++k) {
    equipment.push_back(Make<ConfigEquipment>([&](auto& r) { r.id = 40001 + k; r.index = k; }));
    jewels.push_back(Make<ConfigJewel>([&](auto& r) { r.id = 60001 + k; r.type = k + 1; r.quality = 2; }));
    runes.push_back(Make<ConfigRuneInfo>([&](auto& r) { r.id = 70001 + k; r.type = k + 1; r.quality = 2; }));
  }
  LoadTableRows(equipment, ById);
  LoadTableRows(jewels, ById);
  LoadTableRows(runes, ById);
  std::vector<ConfigPet> pets{Make<ConfigPet>([](auto& r) { r.id = 30001; r.type = 0; }),
                              Make<ConfigPet>([](auto& r) { r.id = 30002; r.type = 1; })};
  LoadTableRows(pets, ById);

  data::GameData& game = *Database::game;
  game.player->level = 100;
  data::BagInfo& bag = *game.bagInfo;
  for (int uid = 0; uid < kPieces; ++uid) {
    auto piece = std::make_shared<data::pb::PBEquipInfo>();
    piece->set_uid(uid);
    // Pieces cycle through the four rows by uid: uid 6 is equipment 40003, jewel 60003 and rune
    // 70003.
    piece->set_bid(40001 + uid % 4);
    piece->add_attrs(100);
    bag.allEquipInfo[uid] = piece;
    auto jewel = std::make_shared<data::Jewelinfo>();
    jewel->uid = uid;
    jewel->bid = 60001 + uid % 4;
    jewel->attrs->Add(100);
    bag.allJewelinfodic[uid] = jewel;
    auto rune = std::make_shared<data::Runeinfo>();
    rune->uid = uid;
    rune->bid = 70001 + uid % 4;
    // The list is given its six entries first, because Set writes to index 4, which must already
    // exist.
    rune->attrs->Resize(6, 0);
    rune->attrs->Set(4, 100);
    bag.allRuneinfoodic[uid] = rune;
  }
  // Keeps the team made by MakePlayer and adds five empty pointers, which the loop fills with new
  // teams.
  game.teamListInfo.resize(kTeams);
  int next = 0;
  for (int t = 0; t < kTeams; ++t) {
    if (!game.teamListInfo[size_t(t)]) game.teamListInfo[size_t(t)] = std::make_shared<data::TeamInfo>();
    auto& list = *game.teamListInfo[size_t(t)]->list;
    // The first team already holds six heroes; without clearing it would end up with twelve
    // positions.
    list.Clear();
    for (int p = 0; p < kPositions; ++p) {
      auto* pos = list.Add();
      // Every line-up has the same six heroes, all of them with a server record.
      pos->set_hid(20101 + 3 * p + 1);
      // The counter next runs on across heroes and teams, from 0 to 143, so no piece is worn twice
      // and it must stay below kPieces. Each hero starts at a multiple of 4 and so gets one piece
      // of each of the four rows.
      for (int k = 0; k < 4; ++k, ++next) {
        pos->add_equips(next);
        pos->add_jewels(next);
        pos->add_runes(next);
        // Wearing is recorded on both sides: the position lists the uid, and the piece names the
        // team. A rune holds only a flag, not the team.
        bag.allEquipInfo[next]->add_use()->set_key(t);
        bag.allJewelinfodic[size_t(next)]->use->Add()->set_key(t);
        bag.allRuneinfoodic[size_t(next)]->use = 1;
      }
      for (int k = 0; k < 2; ++k) {
        // Gives every pet its own id: the first hero has 30001 and 30002, and the last of the
        // sixth team has 30071 and 30072.
        const int32_t id = 30001 + k + 2 * (t * kPositions + p);
        pos->add_pets(id);
        auto pet = std::make_shared<data::PetInfo>();
        pet->id = id;
        pet->use->Add()->set_key(t);
        game.petPackInfo->pets[id] = pet;
      }
    }
  }
}

// Every record the pass judges, each read once.
int64_t ReadEveryRecord() {
  const data::GameData& game = *Database::game;
  const data::BagInfo& bag = *game.bagInfo;
  // Every value read goes into one sum that the caller hands to DoNotOptimize, so the compiler
  // cannot drop the reads.
  int64_t sum = 0;
  for (const auto& team : game.teamListInfo)
    for (const auto& pos : *team->list) sum += pos.hid() + pos.equips_size() + pos.jewels_size() + pos.runes_size();
  for (const auto& [id, hero] : bag.heroInfoDic) sum += hero->haveThisHero;
  // The row is dereferenced unchecked, so each piece needs a bid that is in its table; the same
  // holds for the jewels and runes below.
  for (const auto& [id, e] : bag.allEquipInfo) sum += data::FindRow<ConfigEquipment>(e->bid())->index + e->use_size();
  for (const auto& [id, j] : bag.allJewelinfodic) sum += data::FindRow<ConfigJewel>(j->bid)->type + j->use->size();
  for (const auto& [id, r] : bag.allRuneinfoodic) sum += data::FindRow<ConfigRuneInfo>(r->bid)->type + r->use;
  for (const auto& [id, p] : game.petPackInfo->pets) sum += p->use->size();
  for (const auto& [id, item] : bag.allPropInfo) sum += item->num();
  return sum;
}

void BM_RefreshPassAgainstReads(benchmark::State& state) {
  // The line-ups are put into the player the other benchmarks share and stay there for the rest of
  // the process.
  MakeLineups();
  using Clock = std::chrono::steady_clock;
  Clock::duration passTime{}, readTime{};
  // The pass and the plain reads alternate within each iteration, so both are measured under the
  // same conditions and their ratio means more than either time.
  for (auto _ : state) {
    auto t0 = Clock::now();
    queries::RefreshRedStateDic();
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(ReadEveryRecord());
    auto t2 = Clock::now();
    passTime += t1 - t0;
    readTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  const double passUs = std::chrono::duration<double, std::micro>(passTime).count() / n;
  const double readUs = std::chrono::duration<double, std::micro>(readTime).count() / n;
  state.counters["pass_us"] = passUs;
  state.counters["read_us"] = readUs;
  state.counters["ratio"] = readUs > 0 ? passUs / readUs : 0;
}
BENCHMARK(BM_RefreshPassAgainstReads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
