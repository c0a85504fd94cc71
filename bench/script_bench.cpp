// The script bridge against the raw Lua C API, measured in the same run:
//   - native calling a script function through a LuaPlusDelegate vs lua_pcall by hand
//     (aim: <= 1.3x);
//   - a script calling a bound native method vs a hand-written C function (aim: <= 1.5x);
//   - ToTable of 1,000 records and ToDict of 1,000 entries;
//   - the whole-table view of a 1,000-row configuration table, made from its column reflection.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "config/rows/hero_tables.h"
#include "script/class.h"
#include "script/state.h"
#include "script/to_table.h"
#include "ui/lua/lua_plus_delegate.h"
#include "ui/lua/table_views.h"

namespace {

// Both script-to-native benchmarks end in this same Add, so what separates their times is the way
// the call gets there.
struct Counter {
  int64_t total = 0;
  int64_t Add(int32_t v) { return total += v; }
};

struct Record {
  int32_t id = 0;
  int32_t level = 0;
  std::string name = "record";
};

// Google Benchmark may enter a benchmark function several times while it settles on an iteration
// count, and three benchmarks call this. The function-local static makes the registration run once
// per process, however many script states are created.
void Describe() {
  static bool done = [] {
    script::Class<Counter>("Counter").method("Add", &Counter::Add);
    script::Class<Record>("Record")
        .field("id", &Record::id)
        .field("level", &Record::level)
        .field("name", &Record::name);
    return true;
  }();
  (void)done;
}

// The colon form gives add a hidden first parameter, self, so a caller working by hand must push
// obj ahead of a and b.
constexpr const char* kScript = R"(
  obj = {}
  function obj:add(a, b) return a + b end
)";

void BM_DelegateCall(benchmark::State& st) {
  script::State s;
  s.DoString(kScript);
  ui::LuaPlusDelegate add("add", s.Global("obj").AsTable());
  int64_t sum = 0;
  for (auto _ : st) sum += add.Invoke<int64_t>(1, 2);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_DelegateCall);

void BM_RawPcall(benchmark::State& st) {
  script::State s;
  s.DoString(kScript);
  lua_State* L = s.L();
  lua_getglobal(L, "obj");
  // luaL_ref pops the value it stores, so obj has to be fetched again before its field can be
  // read. The pop further down removes that second copy, and the loop starts on an empty stack.
  int objRef = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_rawgeti(L, LUA_REGISTRYINDEX, objRef);
  lua_getfield(L, -1, "add");
  int fnRef = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_pop(L, 1);
  int64_t sum = 0;
  for (auto _ : st) {
    // lua_pcall wants the function first, then its arguments in order: self, 1, 2, hence the count
    // of 3.
    lua_rawgeti(L, LUA_REGISTRYINDEX, fnRef);
    lua_rawgeti(L, LUA_REGISTRYINDEX, objRef);
    lua_pushinteger(L, 1);
    lua_pushinteger(L, 2);
    if (lua_pcall(L, 3, 1, 0) != LUA_OK) st.SkipWithError(lua_tostring(L, -1));
    sum += lua_tointeger(L, -1);
    // One value is left on success or failure, the result or the error message. Without this pop
    // the stack would grow by a slot per iteration.
    lua_pop(L, 1);
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_RawPcall);

// The local reads the global once per run, so the 1,000 method calls dominate. One run adds 1 + 2
// + ... + 1000 = 500500 to total.
constexpr const char* kLoop = "local c = counter; for i = 1, 1000 do c:Add(i) end";

void BM_ScriptCallsBoundMethod(benchmark::State& st) {
  Describe();
  script::State s;
  auto counter = std::make_shared<Counter>();
  s.SetGlobal("counter", counter);
  // Compiles the chunk without running it and leaves it on the stack for Ref::Pop, which keeps
  // parsing out of the timed loop.
  luaL_loadstring(s.L(), kLoop);
  script::Function loop = script::Function(script::Ref::Pop(s.L()));
  for (auto _ : st) loop.Call();
  benchmark::DoNotOptimize(counter->total);
  st.SetItemsProcessed(st.iterations() * 1000);
}
BENCHMARK(BM_ScriptCallsBoundMethod);

// The hand-written form: a userdata of our own whose metatable's methods table holds a C function.
int RawAdd(lua_State* L) {
  // The userdata block holds a Counter*, hence the double pointer. A value without the RawCounter
  // metatable raises a Lua error here.
  auto* c = *static_cast<Counter**>(luaL_checkudata(L, 1, "RawCounter"));
  lua_pushinteger(L, c->Add(static_cast<int32_t>(luaL_checkinteger(L, 2))));
  return 1;
}

void BM_ScriptCallsRawFunction(benchmark::State& st) {
  script::State s;
  lua_State* L = s.L();
  Counter counter;
  *static_cast<Counter**>(lua_newuserdatauv(L, sizeof(Counter*), 0)) = &counter;
  // The stack is now userdata, metatable; the methods table goes on top. Each set call below pops
  // what it stores, ending with the userdata becoming the global.
  luaL_newmetatable(L, "RawCounter");
  lua_newtable(L);
  lua_pushcfunction(L, RawAdd);
  lua_setfield(L, -2, "Add");
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "counter");
  luaL_loadstring(L, kLoop);
  script::Function loop = script::Function(script::Ref::Pop(L));
  for (auto _ : st) loop.Call();
  benchmark::DoNotOptimize(counter.total);
  st.SetItemsProcessed(st.iterations() * 1000);
}
BENCHMARK(BM_ScriptCallsRawFunction);

void BM_ToTableOf1000Records(benchmark::State& st) {
  Describe();
  script::State s;
  std::vector<std::shared_ptr<Record>> list;
  for (int i = 0; i < 1000; ++i) list.push_back(std::make_shared<Record>(Record{i, i % 90, "r"}));
  for (auto _ : st) {
    script::Table t = script::ToTable(s.L(), list);
    benchmark::DoNotOptimize(t);
  }
  st.SetItemsProcessed(st.iterations() * 1000);
}
BENCHMARK(BM_ToTableOf1000Records);

void BM_ToDictOf1000Entries(benchmark::State& st) {
  Describe();
  script::State s;
  std::map<int32_t, std::shared_ptr<Record>> map;
  // Keys run 0, 7, 14 up to 6993, so they are sparse rather than a sequence.
  for (int i = 0; i < 1000; ++i) map[i * 7] = std::make_shared<Record>(Record{i, 1, "r"});
  for (auto _ : st) {
    script::Table t = script::ToDict(s.L(), map);
    benchmark::DoNotOptimize(t);
  }
  st.SetItemsProcessed(st.iterations() * 1000);
}
BENCHMARK(BM_ToDictOf1000Entries);

// Comparable with BM_ToDictOf1000Entries: one keyed table of 1,000 row objects.
void BM_TableViewOf1000Rows(benchmark::State& st) {
  using Row = DataTables::ConfigHeroScore;
  std::string text = "types\nid\tquality\tscoreMax\tbaseScore\tstarScore\n";
  // For i = 2 this appends id 14 followed by 1, 2, 3, 4, tab-separated in the header's order.
  for (int i = 0; i < 1000; ++i) text += std::to_string(i * 7) + "\t1\t2\t3\t4\n";
  std::vector<uint8_t> bytes(text.begin(), text.end());
  auto& table = config::CSVTable<int, Row>::Instance();
  table.LoadTable(std::span<const uint8_t>(bytes), "ConfigHeroScore",
                  [](const Row& r) { return r.id; }, false);
  script::State s;
  ui::TableViews views(s);
  for (auto _ : st) {
    views.OnParsed(table, false);  // drops the kept view, so each iteration builds one
    script::Table t = views.ToTable(table);
    benchmark::DoNotOptimize(t);
  }
  st.SetItemsProcessed(st.iterations() * 1000);
  // The table is a shared instance that outlives this function, so its rows are dropped before
  // another run loads them again.
  table.ResetForTests();
}
BENCHMARK(BM_TableViewOf1000Rows);

}  // namespace

BENCHMARK_MAIN();
