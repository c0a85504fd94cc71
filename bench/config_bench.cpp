// Loading every configuration table at start-up: a full set of generated table files loaded
// through the registry, against two baselines over the same bytes in the same run: the bare
// pass that only unscrambles and splits lines and TABs, and that pass copying every cell into
// freshly mapped memory of the loader's output size (what writing the output alone costs). Two
// sets: about 30 MB shared out by table weight (EqualShare), and a realistic mix of a few
// tables of tens of thousands of rows with most of a few hundred (RealisticMix). Counters: MB/s
// of all three, the loader against each (time_ratio, copy_ratio), the total load time, and the
// heap and resident memory the loaded rows take against the size of the files (heap_ratio).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "config/cell_values.h"
#include "config/table_key.h"
#include "config/table_registry.h"
#include "config/table_text.h"
#include "data/database.h"

namespace {

// The files below are scrambled and read with the sample package's key.
[[maybe_unused]] const bool kKeyInstalled = [] {
  if (auto key = config::ReadTableKeyFile(RPG_SOURCE_DIR "/samples/package/GUI/DataTable/table.key"))
    config::TableKey() = std::move(*key);
  return true;
}();

// Tables that hold most of a real package's bytes, and how many times the ordinary share
// each takes.
const std::map<std::string_view, int> kHeavy = {
    {"ConfigText", 12},   {"ConfigUIText", 12},  {"ConfigTalk", 8},   {"ConfigSkill", 6},
    {"ConfigSkillEvent", 6}, {"ConfigMonster", 6}, {"ConfigMonsterGroup", 5}, {"ConfigDungeon", 5},
    {"ConfigHero", 4},    {"ConfigItem", 6},     {"ConfigTask", 5},   {"ConfigGuidInfo", 4},
    {"ConfigBuff", 4},    {"ConfigEquipment", 4}, {"ConfigDropShow", 4}, {"ConfigAchieveTask", 4}};

// List-heavy tables: their lists run long (rewards, drops, waves).
const std::map<std::string_view, int> kListWidth = {
    {"ConfigMonsterGroup", 24}, {"ConfigDropShow", 30}, {"ConfigChapter", 20},
    {"ConfigMineSweeper", 16},  {"ConfigGetMethod", 12}, {"ConfigVipScore", 20},
    {"ConfigLevelUp", 16},      {"ConfigPetLevelUp", 16}, {"ConfigRuneLevel", 16}};

constexpr size_t kTotalBytes = 30u << 20;

// The realistic mix: rows per table, a few hundred unless listed.
const std::map<std::string_view, int> kBigTables = {
    {"ConfigText", 60000}, {"ConfigUIText", 30000}, {"ConfigItem", 20000}, {"ConfigMonster", 15000},
    {"ConfigSkillEvent", 12000}};

enum class Mix { EqualShare, Realistic };

std::string ChineseText(std::mt19937& rng, int chars) {
  std::string out;
  for (int i = 0; i < chars; ++i) {
    const char32_t c = 0x4E00 + rng() % 0x5000;
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
  return out;
}

std::string TextCell(std::mt19937& rng, bool long_texts) {
  switch (rng() % 4) {
    case 0: return "icon_" + std::to_string(rng() % 100000);
    case 1: return ChineseText(rng, int(2 + rng() % 6));
    case 2: return long_texts ? ChineseText(rng, int(10 + rng() % 50)) : "Model_" + std::to_string(rng() % 1000);
    default: return std::to_string(rng() % 1000) + ";" + std::to_string(rng() % 1000);
  }
}

std::string IntCell(std::mt19937& rng) {
  switch (rng() % 4) {
    case 0: return std::to_string(rng() % 10);
    case 1: return std::to_string(rng() % 1000);
    case 2: return std::to_string(rng() % 100000);
    default: return std::to_string(int(rng() % 20000000) - 1000000);
  }
}

struct TableFile {
  std::string name;
  std::vector<uint8_t> bytes;  // scrambled
};

std::vector<TableFile> GenerateFiles(Mix mix) {
  std::vector<TableFile> files;
  std::mt19937 rng(20261226);
  size_t shares = 0;
  Database::ResetForTests();
  auto add = [](config::IBaseTable& t) { Database::AddTable(t); };
  config::RegisterTables(std::span(&config::SplashTable(), 1), add);
  config::RegisterTables(config::LoadingTables(), add);
  for (const auto& [name, table] : Database::tables()) {
    auto heavy = kHeavy.find(name);
    shares += heavy == kHeavy.end() ? 1 : size_t(heavy->second);
  }
  for (const auto& [name, table] : Database::tables()) {
    auto heavy = kHeavy.find(name);
    const size_t target = kTotalBytes / shares * (heavy == kHeavy.end() ? 1 : size_t(heavy->second));
    auto big = kBigTables.find(name);
    const int rowTarget = big != kBigTables.end() ? big->second : mix == Mix::Realistic ? 200 + int(rng() % 400) : 0;
    auto wide = kListWidth.find(name);
    const int width = wide == kListWidth.end() ? 4 : wide->second;
    const bool long_texts = name == "ConfigText" || name == "ConfigUIText" || name == "ConfigTalk";

    std::string text = name + " generated\n";
    for (const auto& c : table->Columns()) {
      if (config::IsList(c.kind)) {
        for (int k = 0; k < width * config::CellsPerElement(c.kind); ++k)
          text += "int:" + std::string(c.name) + "." + std::to_string(k) + "\t";
      } else {
        text += std::string(c.name) + "\t";
      }
    }
    text.back() = '\n';
    for (int key = 1; mix == Mix::EqualShare ? text.size() < target : key <= rowTarget; ++key) {
      bool first = true;
      for (const auto& c : table->Columns()) {
        const int cells = config::IsList(c.kind) ? width * config::CellsPerElement(c.kind) : 1;
        for (int k = 0; k < cells; ++k) {
          if (!first) text += '\t';
          // The first column is the key in nearly every table; keep keys distinct.
          if (first) text += std::to_string(key);
          else if (c.kind == config::ColumnKind::Text || c.kind == config::ColumnKind::TextList ||
                   (c.kind == config::ColumnKind::IntStrList && k % 2 == 1) ||
                   (c.kind == config::ColumnKind::StrIntList && k % 2 == 0))
            text += TextCell(rng, long_texts);
          else if (c.kind == config::ColumnKind::Float)
            text += std::to_string(rng() % 1000) + "." + std::to_string(rng() % 100);
          else
            text += IntCell(rng);
          first = false;
        }
      }
      text += '\n';
    }
    std::vector<uint8_t> bytes(text.begin(), text.end());
    config::XorWithKey(bytes, config::TableKey());
    files.push_back({name, std::move(bytes)});
  }
  return files;
}

const std::vector<TableFile>& Files(Mix mix) {
  static const std::vector<TableFile> equal = GenerateFiles(Mix::EqualShare);
  static const std::vector<TableFile> realistic = GenerateFiles(Mix::Realistic);
  return mix == Mix::EqualShare ? equal : realistic;
}

size_t TotalBytes(Mix mix) {
  size_t n = 0;
  for (const auto& f : Files(mix)) n += f.bytes.size();
  return n;
}

// The floor a loader cannot beat: unscramble, split lines, split TABs; nothing converted.
size_t BaselinePass(std::vector<uint8_t>& bytes) {
  config::XorWithKey(bytes, config::TableKey());
  config::LineReader reader(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  std::vector<std::string_view> cells;
  size_t count = 0;
  while (auto line = reader.ReadLine()) {
    config::SplitCells(*line, cells);
    count += cells.size();
  }
  return count;
}

// The bare pass that also copies every cell into `out`, fresh pages of the loader's output size:
// writing that much into new memory costs what it costs whatever the loader does. Cells land at
// their place in the files scaled to the output, so that every page is written.
struct CopyTarget {
  char* out;
  size_t out_bytes;
  double scale;  // output bytes per file byte
};
size_t CopyPass(std::vector<uint8_t>& bytes, size_t file_base, const CopyTarget& to) {
  config::XorWithKey(bytes, config::TableKey());
  const char* begin = reinterpret_cast<const char*>(bytes.data());
  config::LineReader reader(std::string_view(begin, bytes.size()));
  std::vector<std::string_view> cells;
  size_t count = 0;
  while (auto line = reader.ReadLine()) {
    config::SplitCells(*line, cells);
    // A line's cells go one after the other from the line's scaled place.
    size_t at = std::min(size_t(double(file_base + size_t(line->data() - begin)) * to.scale), to.out_bytes);
    for (std::string_view cell : cells) {
      // Short cells move as one 16-byte word (what follows is written over next), as a
      // loader's copies would; the line text has room for it except near the file's end.
      if (cell.size() <= 16 && at + 16 <= to.out_bytes && cell.data() + 16 <= begin + bytes.size()) {
        std::memcpy(to.out + at, cell.data(), 16);
        at += cell.size();
        continue;
      }
      const size_t n = std::min(cell.size(), to.out_bytes - at);
      std::memcpy(to.out + at, cell.data(), n);
      at += n;
    }
    count += cells.size();
  }
  return count;
}

// Blocks from the main heap and those large enough to be mapped on their own.
size_t HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

size_t Resident() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return size_t(resident) * size_t(sysconf(_SC_PAGESIZE));
}

void LoadAllTables(benchmark::State& state, Mix mix) {
  const std::vector<TableFile>& files = Files(mix);
  const size_t total = TotalBytes(mix);
  double load_seconds = 0, baseline_seconds = 0, copy_seconds = 0;
  size_t heap_delta = 0, resident_delta = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    std::vector<std::vector<uint8_t>> copies;
    for (const auto& f : files) copies.push_back(f.bytes);
    for (const auto& [name, table] : Database::tables()) table->FinalClear();
    malloc_trim(0);
    const size_t heap0 = HeapInUse(), res0 = Resident();

    const auto t0 = Clock::now();
    for (size_t i = 0; i < copies.size(); ++i) Database::LoadTable(files[i].name, copies[i]);
    const auto t1 = Clock::now();
    heap_delta = HeapInUse() - heap0;
    resident_delta = Resident() - res0;

    for (size_t i = 0; i < copies.size(); ++i) copies[i] = files[i].bytes;
    size_t cells = 0;
    const auto t2 = Clock::now();
    for (auto& bytes : copies) cells += BaselinePass(bytes);
    const auto t3 = Clock::now();

    for (size_t i = 0; i < copies.size(); ++i) copies[i] = files[i].bytes;
    const size_t out_bytes = std::max<size_t>(heap_delta, 1);
    void* mapped = mmap(nullptr, out_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
      state.SkipWithError("no memory for the copy baseline");
      return;
    }
    const CopyTarget target{static_cast<char*>(mapped), out_bytes, double(out_bytes) / double(total)};
    size_t base = 0;
    const auto t4 = Clock::now();
    // The pages are mapped in as the loader may map its own: at once, not fault by fault.
    config::detail::PrefaultForWriting(mapped, out_bytes);
    for (auto& bytes : copies) {
      cells += CopyPass(bytes, base, target);
      base += bytes.size();
    }
    const auto t5 = Clock::now();
    munmap(mapped, out_bytes);
    benchmark::DoNotOptimize(cells);

    load_seconds += std::chrono::duration<double>(t1 - t0).count();
    baseline_seconds += std::chrono::duration<double>(t3 - t2).count();
    copy_seconds += std::chrono::duration<double>(t5 - t4).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double mb = double(total) / (1 << 20), n = double(state.iterations());
  state.counters["files_MB"] = mb;
  state.counters["load_MBps"] = mb * n / load_seconds;
  state.counters["baseline_MBps"] = mb * n / baseline_seconds;
  state.counters["time_ratio"] = load_seconds / baseline_seconds;
  state.counters["copy_MBps"] = mb * n / copy_seconds;
  state.counters["copy_ratio"] = load_seconds / copy_seconds;
  state.counters["load_ms"] = 1000 * load_seconds / n;
  state.counters["heap_MB"] = double(heap_delta) / (1 << 20);
  state.counters["heap_ratio"] = double(heap_delta) / double(total);
  state.counters["rss_MB"] = double(resident_delta) / (1 << 20);
  int rows = 0;
  for (const auto& [name, table] : Database::tables()) rows += table->getDataCount();
  state.counters["rows"] = rows;
}
void BM_LoadAllTables_EqualShare(benchmark::State& state) { LoadAllTables(state, Mix::EqualShare); }
void BM_LoadAllTables_RealisticMix(benchmark::State& state) { LoadAllTables(state, Mix::Realistic); }
BENCHMARK(BM_LoadAllTables_EqualShare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadAllTables_RealisticMix)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
