/*
 * Checks the Lua views of the configuration tables, from scrambled file bytes to the fields a
 * script reads. Load builds a file as text, scrambles it and passes it to the store, which parses
 * it; scripts then reach the rows through Database, as a kept whole-table view or a fresh single
 * row, or through the grouped views of DataManager. The table key and the loaded tables are shared
 * state, so the key must be set before a file is loaded and is put back afterwards. Loading a
 * table again replaces its rows and drops the view kept for it.
 */
#include "ui/lua/table_views.h"

#include <map>
#include <string>
#include <vector>

#include "config/table_key.h"
#include "config/table_registry.h"
#include "data/data_manager.h"
#include "data/database.h"
#include "lua_fixture.h"
#include "testing/table_text.h"

namespace ui {
namespace {

// Every loading table registered with the store, as the loading state does, under a known key.
class TableViewsTest : public testing::LuaFixture {
 protected:
  using Cells = std::map<std::string, std::string>;  // column name -> its cells, tab-separated
  static constexpr int kListWidth = 2;

  void SetUp() override {
    LuaFixture::SetUp();
    // The key is a global of the process. It is saved before the test key goes in, and TearDown
    // restores it for whatever runs next.
    savedKey_ = config::TableKey();
    config::TableKey() = {0x5a, 0x17, 0xc3};
    config::RegisterTables(config::LoadingTables(),
                           [](config::IBaseTable& t) { Database::AddTable(t); });
    lua();  // the manager exists before any file is read, as in the client
  }
  void TearDown() override {
    config::TableKey() = savedKey_;
    LuaFixture::TearDown();
  }

  // Writes a file of `rows` (every list `kListWidth` elements long; a column not given reads
  // `fill` in each of its cells), scrambles it and hands it to the store.
  static void Load(const std::string& name, const std::vector<Cells>& rows,
                   const std::string& fill = "") {
    auto table = Database::FindTable(name);
    // ASSERT_TRUE returns from Load only; the calling test goes on with the failure recorded.
    ASSERT_TRUE(table) << name;
    // A list column takes its width times the cells of one element. The key and value pairs of
    // ConfigOpenGuide's reward need 2 * 2 = 4 cells, and the x, y, z triples of ConfigVipScore's
    // reward need 2 * 3 = 6.
    auto cellsOf = [](const config::ColumnInfo& c) {
      return config::IsList(c.kind) ? kListWidth * config::CellsPerElement(c.kind) : 1;
    };
    // A given value holds all the column's cells, TAB-separated.
    std::vector<config::testing::NamedCells> named;
    for (const Cells& row : rows) {
      config::testing::NamedCells& out = named.emplace_back();
      for (const auto& [column, value] : row) {
        auto& list = out[column];
        // Splits at each tab and keeps empty pieces: "1001\t5\t1002\t6" gives four cells, and an
        // empty value gives one empty cell. The last piece has no tab after it, so the break comes
        // after the push.
        for (size_t from = 0;;) {
          const size_t tab = value.find('\t', from);
          list.push_back(value.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
          if (tab == std::string::npos) break;
          from = tab + 1;
        }
      }
    }
    std::vector<uint8_t> bytes = config::testing::Scrambled(config::testing::TableFileText(table->Columns(), named, cellsOf, fill));
    Database::LoadTable(name, bytes);
  }

 private:
  std::vector<uint8_t> savedKey_;
};

TEST_F(TableViewsTest, EveryTableShowsItsColumnsByName) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> columns;
  for (const auto& [name, table] : Database::tables()) {
    Load(name, {{}}, "1");  // one row, every cell "1": its key is 1 whatever the key column
    names.push_back(name);
    auto& cols = columns.emplace_back();
    for (const auto& c : table->Columns()) cols.emplace_back(c.name);
  }
  // The loop covers only what the store holds, so a loading table that was never registered would
  // go untested without this count.
  ASSERT_EQ(names.size(), config::LoadingTables().size());
  script::State& s = lua().GetState();
  s.SetGlobal("names", names);
  s.SetGlobal("columns", columns);
  // The single row is a plain table, so pairs can count its fields against the columns; the row of
  // the whole view is read by name only. Each cell holds "1", so a number column gives 1, a text
  // column gives '1', and a list has 2 elements.
  Run(R"(
    for i, name in ipairs(names) do
      local one, row = Database.GetTableByID(name, 1), Database.GetTable(name)[1]
      local n = 0
      for _ in pairs(one) do n = n + 1 end
      assert(n == #columns[i], name)
      for _, c in ipairs(columns[i]) do
        local v = one[c]
        assert(v ~= nil and type(row[c]) == type(v), name .. '.' .. c)
        if type(v) == 'table' then
          assert(#v == 2 and #row[c] == 2, name .. '.' .. c)
        else
          assert(row[c] == v and (v == 1 or v == '1'), name .. '.' .. c)
        end
      end
      assert(Database.GetTableByID(name, 2) == nil, name)
    end
  )");
}

TEST_F(TableViewsTest, EveryGroupedViewHandsOutReadableRows) {
  // Grouped views must be built from the rows loaded below, so the manager starts empty.
  data::DataManager::ResetForTests();
  for (const auto& [name, table] : Database::tables()) Load(name, {{}}, "1");
  // Replaces the file loaded by the loop. With type 1 from the general fill, the city list would
  // have no row to show at index 0.
  Load("ConfigNpc", {{{"id", "1"}, {"type", "0"}}}, "1");  // the city's NPCs are of type 0
  // The first block asks for single rows, the second for whole groups. With each cell 1, a lookup
  // by 1 finds the one row, whose id is also 1. A group has Count and starts at index 0, so
  // rows[1] is already past its end.
  Run(R"(
    local D = DataManager
    local one = {
      GetSkill = D.GetSkill(1, 0), Getspell = D.Getspell(1, 1), GetSkillFlyUp = D.GetSkillFlyUp(0, 1, 0, 0),
      GetSpellBySkillID = D.GetSpellBySkillID(1), Getgem = D.Getgem(1, 1), GetPetStar = D.GetPetStar(1, 1),
      GetPetAwake = D.GetPetAwake(1, 1), GetPetInfo = D.GetPetInfo(1), GetRuneStar = D.GetRuneStar(1, 1),
      GetRuneAwake = D.GetRuneAwake(1, 1), GetConfigConsStageByStage = D.GetConfigConsStageByStage(1, 1),
      GetGodAllSelect = D.GetGodAllSelect(1, 1), GetCityNpc = D.GetCityNpc()[0],
    }
    for name, row in pairs(one) do assert(row.id == 1, name) end
    -- A whole group is the view's own list (0-based); the fly-up tab is a script table.
    local tab = D.HeroFlyTab(1)
    assert(#tab == 1 and tab[1].id == 1, 'HeroFlyTab')
    for _, name in ipairs({'Getspell', 'GetSkillgroup', 'GetBuffType', 'GetHeroSkill', 'GetHeroAwake',
                           'GetHerostar', 'getHeroFate', 'GetHeroFlyUp', 'getjewelStarUp',
                           'GetgemResonate', 'GetPetStar', 'GetPetAwakegroup', 'GetPetTalent', 'GetRuneStar',
                           'GetRuneAwakegroup', 'GetConfigConsStageGrid', 'GetGodRankReward', 'Getguildskills',
                           'GetManorSkill', 'GetDailySignupGrid', 'GetServerStartTask', 'GetReward', 'GetCost',
                           'GetTalks', 'GetEmojis', 'GetManual', 'GetGuidInfoList'}) do
      local rows = D[name](1)
      assert(rows.Count == 1 and rows[0].id == 1 and rows[1] == nil, name)
    end
    -- Text and list columns read too, and a row is named after its table.
    local skill = D.GetSkill(1, 0)
    assert(type(skill.name) == 'string' and tostring(skill):find('^ConfigSkill'))
    assert(#D.GetPetInfo(1).skillId == 2)
  )");
  // Drops the groups built from these filler rows, so that later tests do not see them.
  data::DataManager::ResetForTests();
}

TEST_F(TableViewsTest, TheTableObjectItself) {
  Load("ConfigOpenGuide", {{{"id", "7"}, {"name", "Seven"}}});
  // An id with a fraction is not truncated: 7.5 finds nothing although row 7 exists.
  Run(R"(
    local t = Database.GetTableNew('ConfigOpenGuide')
    assert(t.Name == 'ConfigOpenGuide')
    assert(t:ToTable() == Database.GetTable('ConfigOpenGuide') and t:ToTable()[7].name == 'Seven')
    assert(t:GetTableById(7).name == 'Seven' and t:GetTableById(7.5) == nil and t:GetTableById(8) == nil)
    assert(Database.GetTableNew('NoSuchTable') == nil)
  )");
}

TEST_F(TableViewsTest, WholeTableAndSingleRowViews) {
  Load("ConfigOpenGuide", {{{"id", "7"},
                            {"name", "Seven"},
                            {"reward", "1001\t5\t1002\t6"},
                            {"specialID", "9"},
                            {"specialNum", "3"}},
                           {{"id", "8"}, {"name", "Eight"}}});
  Load("ConfigVipScore", {{{"id", "2"}, {"reward", "1\t2\t3\t4\t5\t6"}}});
  // The four reward cells become the pairs (1001, 5) and (1002, 6). Reading specialID and
  // specialNum after them shows that the parser consumed the right number of cells. Row 8 names no
  // reward, yet its list keeps its width, with empty cells read as 0. An id of 8.0 has an exact
  // integer value and matches; 7.5 has none, and 1e300 is beyond the integer range, so both give
  // nil.
  Run(R"(
    local t = Database.GetTable('ConfigOpenGuide')
    assert(Database.GetTable('ConfigOpenGuide') == t)  -- kept
    for k in pairs(t) do assert(math.type(k) == 'integer') end
    local r = t[7]
    assert(r.id == 7 and r.name == 'Seven' and r.detail == '' and r.getRwardParam1 == 0)
    assert(r.specialID == 9 and r.specialNum == 3)  -- read after the list
    assert(#r.reward == 2 and r.reward[2].key == 1002 and r.reward[2].value == 6)
    assert(t[8].name == 'Eight' and t[8].reward[1].key == 0 and t[9] == nil)
    assert(tostring(r):find('^ConfigOpenGuide'))

    local one = Database.GetTableByID('ConfigOpenGuide', 7)
    assert(getmetatable(one) == nil and one.name == 'Seven' and one.reward[1].value == 5)
    assert(Database.GetTableByID('ConfigOpenGuide', 7) ~= one)  -- made anew
    assert(Database.GetTableByID('ConfigOpenGuide', 8.0).name == 'Eight')
    assert(Database.GetTableByID('ConfigOpenGuide', 7.5) == nil)
    assert(Database.GetTableByID('ConfigOpenGuide', 1e300) == nil)

    local v = Database.GetTableByID('ConfigVipScore', 2).reward
    assert(#v == 2 and v[1].x == 1 and v[1].y == 2 and v[1].z == 3 and v[2].z == 6)
    assert(Database.GetTable('NoSuchTable') == nil)
    -- A number names an item id; its range selects the table.
    assert(Database.GetTable(-5) == Database.GetTable('ConfigAttrBase') and Database.GetTable(1100) ~= nil)
    assert(Database.GetTable(20001) == Database.GetTable('ConfigHero'))
    assert(Database.GetTable(60001) == nil and Database.GetTable(1200) == nil)
    assert(Database.GetTableByID('NoSuchTable', 1) == nil)
  )");
  // Rows of the kept view are read-only for scripts, since they are shared by each caller of
  // GetTable.
  EXPECT_THROW(Run("Database.GetTable('ConfigOpenGuide')[7].name = 'x'"), script::ScriptError);
  // An unknown id gives nil, but an argument of the wrong type or a missing one is an error.
  EXPECT_THROW(Run("Database.GetTableByID('ConfigOpenGuide', 'seven')"), script::ScriptError);
  EXPECT_THROW(Run("Database.GetTableByID('ConfigOpenGuide')"), script::ScriptError);
  EXPECT_THROW(Run("Database.GetTable()"), script::ScriptError);

  // Another state of the process keeps no views: it gets nil, never a reference into this one.
  script::State other;
  // Binding makes Database known in the second state, so the nil below comes from GetTable and not
  // from a missing global.
  other.BindClasses();
  other.DoString("assert(Database.GetTable('ConfigOpenGuide') == nil)");
}

TEST_F(TableViewsTest, AnotherFileDropsTheKeptViewRowsHeldStay) {
  Load("ConfigOpenGuide", {{{"id", "7"}, {"name", "Seven"}}});
  // Both the view and one of its rows are kept in globals, so Lua still holds references when the
  // second file arrives.
  Run("old = Database.GetTable('ConfigOpenGuide'); held = old[7]");
  Load("ConfigOpenGuide", {{{"id", "7"}, {"name", "Sieben"}}, {{"id", "5"}}});
  // The new view shows Sieben and row 5. The old one is a snapshot: its row still says Seven, and
  // it never gains row 5.
  Run(R"(
    local new = Database.GetTable('ConfigOpenGuide')
    assert(new ~= old and new[7].name == 'Sieben' and new[5].id == 5)
    assert(held.name == 'Seven' and old[5] == nil)
  )");
}

TEST_F(TableViewsTest, UseluaBuildsTheViewWhenTheFileIsParsed) {
  TableViews& views = lua().tableViews();
  auto early = Database::FindTable("ConfigHeroScore");
  auto late = Database::FindTable("ConfigOpenGuide");
  // The test needs one table of each sort: ConfigHeroScore has uselua set and gets its view at
  // parsing, while ConfigOpenGuide gets one on first request.
  ASSERT_TRUE(early && early->uselua() && !late->uselua());

  Load("ConfigHeroScore", {{{"id", "4"}, {"quality", "2"}}});
  Load("ConfigOpenGuide", {{{"id", "7"}}});
  // luaTable only looks up an existing view, whereas ToTable builds a missing one. That is why the
  // late table is invalid here and valid after the ToTable call further down.
  script::Table built = views.luaTable(*early);
  ASSERT_TRUE(built.IsTable());
  EXPECT_FALSE(views.luaTable(*late).Valid());
  // Each route must return the same Lua table, not an equal copy; == on these handles compares
  // identity.
  EXPECT_TRUE(views.ToTable(*early) == built);
  EXPECT_TRUE(lua().ToTable(*early) == built);
  lua().GetState().SetGlobal("built", built);
  Run("assert(Database.GetTable('ConfigHeroScore') == built and built[4].quality == 2)");
  views.ToTable(*late);
  EXPECT_TRUE(views.luaTable(*late).IsTable());

  // A file the table refuses (one line) has emptied it: no view of the old rows survives.
  std::vector<uint8_t> oneLine{'x' ^ 0x5a};
  Database::LoadTable("ConfigHeroScore", oneLine);
  EXPECT_FALSE(views.luaTable(*early).Valid());
  // GetTable still answers after the refusal, with a new view of the emptied table, so next finds
  // no entry.
  Run("assert(next(Database.GetTable('ConfigHeroScore')) == nil)");
}

}  // namespace
}  // namespace ui
