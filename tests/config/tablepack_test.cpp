// The pack tool, run as a program, against the sample package's tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/rows/text_tables.h"
#include "config/table_registry.h"
#include "engine/log.h"
#include "table_fixture.h"

#ifdef TABLEPACK_PATH

namespace {

namespace fs = std::filesystem;

const fs::path kSamples = fs::path(RPG_SOURCE_DIR) / "samples/package/GUI/DataTable";

// A file that can't be opened gives an empty vector, not an error. The packed-differs-from-source
// check below therefore also fails if both come back empty.
std::vector<uint8_t> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The command passes through the shell, so arguments with spaces need their own quotes. Error
// output is dropped, and the result is the raw status of std::system: compare it only with 0.
int RunTool(const std::string& args) {
  const std::string command = std::string(TABLEPACK_PATH) + " " + args + " 2>/dev/null";
  return std::system(command.c_str());
}

// Each sample goes source to packed to unpacked. Comparing with the checked-in file pins the
// packed format itself, which a round trip alone would not, since a matching change to both
// directions would still return the source.
TEST(Tablepack, PacksTheSamplesAsCheckedInAndBack) {
  const fs::path dir = fs::path(::testing::TempDir()) / "tablepack";
  fs::create_directories(dir);
  const std::string key = "--key-file " + (kSamples / "table.key").string();
  for (const char* name : {"ConfigGlobal", "ConfigLoadingTips", "ConfigText"}) {
    SCOPED_TRACE(name);
    const fs::path source = kSamples / (std::string(name) + ".tsv");
    const fs::path packed = dir / (std::string(name) + ".bytes");
    const fs::path unpacked = dir / (std::string(name) + ".tsv");
    ASSERT_EQ(RunTool("pack " + key + " " + source.string() + " " + packed.string()), 0);
    // The checked-in file is what the tool makes from the checked-in source.
    EXPECT_EQ(Read(packed), Read(kSamples / (std::string(name) + ".bytes")));
    EXPECT_NE(Read(packed), Read(source));
    ASSERT_EQ(RunTool("unpack " + key + " " + packed.string() + " " + unpacked.string()), 0);
    EXPECT_EQ(Read(unpacked), Read(source));
  }
  // Hex text names the same key.
  const fs::path hex_packed = dir / "hex.bytes";
  // The single quotes hand the spaced groups of digits to the tool as one argument. Equal output
  // shows that the spaces don't count as key material.
  ASSERT_EQ(RunTool("pack --key '5a3c960f e1724bd8 279e63b5 18c48d31' " + (kSamples / "ConfigText.tsv").string() +
                " " + hex_packed.string()),
            0);
  EXPECT_EQ(Read(hex_packed), Read(kSamples / "ConfigText.bytes"));
  // Refused keys.
  for (const char* bad : {"--key ''", "--key abc", "--key zz", "--key-file /nonexistent"}) {
    // Among these, abc has an odd number of digits, zz holds no hex digits and the last names a
    // file that doesn't exist. Any non-zero status counts as a refusal.
    EXPECT_NE(RunTool(std::string("pack ") + bad + " " + (kSamples / "ConfigText.tsv").string() + " " +
                  (dir / "bad.bytes").string()),
              0)
        << bad;
  }
}

// The client's built-in key reads the sample package.
TEST(Tablepack, SampleTablesLoadWithTheDefaultKey) {
  using DataTables::ConfigGlobal;
  using DataTables::ConfigText;
  auto& global = config::CSVTable<int, ConfigGlobal>::Instance();
  auto& text = config::CSVTable<int, ConfigText>::Instance();
  // These instances are created by hand, keyed on id, so the test doesn't depend on RegisterTables
  // having run.
  global.Create("ConfigGlobal", [](const ConfigGlobal& r) { return r.id; }, false);
  text.Create("ConfigText", [](const ConfigText& r) { return r.id; }, false);
  std::vector<uint8_t> global_bytes = Read(kSamples / "ConfigGlobal.bytes");
  std::vector<uint8_t> text_bytes = Read(kSamples / "ConfigText.bytes");
  // The capture has to exist before the loads so that whatever they log ends up in it.
  engine::log::Capture log;
  ASSERT_TRUE(global.LoadTable(global_bytes));
  ASSERT_TRUE(text.LoadTable(text_bytes));
  EXPECT_TRUE(log.Lines().empty());
  ASSERT_NE(global.getDataById(5001), nullptr);
  EXPECT_EQ(global.getDataById(5001)->param, 500);
  ASSERT_NE(text.getDataById(2), nullptr);
  EXPECT_EQ(text.getDataById(2)->text, "体力不足");
  EXPECT_EQ(text.getDataById(2)->Changetip, "");
}

// The package has a file for every table the client loads: each reads without a word and
// holds rows.
TEST(Tablepack, EveryTableTheClientLoadsHasASampleFile) {
  // The splash table is registered apart from the loading list, so a copy of the list is extended
  // with it.
  std::vector<config::TableRegistration> all(config::LoadingTables().begin(), config::LoadingTables().end());
  all.push_back(config::SplashTable());
  for (const config::TableRegistration& reg : all) {
    SCOPED_TRACE(reg.name);
    config::IBaseTable& table = reg.Create();
    std::vector<uint8_t> bytes = Read(kSamples / (std::string(reg.name) + ".bytes"));
    engine::log::Capture log;
    // EXPECT rather than ASSERT lets a failing table still reach its reset and the loop go on to
    // the next one.
    EXPECT_TRUE(table.LoadTable(bytes));
    EXPECT_GT(table.getDataCount(), 0);
    // The streamed part runs only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // Instances outlive the test; without the reset their rows would still be there for whichever
    // test runs next.
    table.ResetForTests();
  }
}

}  // namespace

#endif
