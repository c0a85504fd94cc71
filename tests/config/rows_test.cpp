/*
 * Checks that each configuration row type reads its columns from the right cells of a generated
 * table file. The broad test loads one row per registered table, in which a cell's content is its
 * own index, so a value read back tells which cell it came from. The expected cell comes from
 * kPositions and from the list widths chosen for the generated header. The remaining tests load
 * single rows through LoadOne, with hand-picked headers and cells, to cover list widths, empty
 * cells, leftover list cells and a float column.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "config/rows/competitive_tables.h"
#include "config/rows/guild_tables.h"
#include "config/rows/play_tables.h"
#include "config/rows/shop_tables.h"
#include "config/rows/text_tables.h"
#include "config/table_registry.h"
#include "table_fixture.h"

namespace {

using config::ColumnKind;
using config::IBaseTable;
using config::testing::HeaderFor;
using config::testing::NumberedRow;
using config::testing::Scrambled;

// Where a column's first cell lies: a fixed number plus multiples of the widths of the lists
// before it (coefficient i for list i), as each table's column layout is documented.
struct Position {
  std::string_view table;
  std::string_view column;
  int fixed;
  // Coefficients left out are zero, which is right for lists that stand after the column. The
  // position sum reads one entry for every list in the table, so a table with more than six lists
  // needs a longer array.
  std::array<int, 6> per_list;
};

// A coefficient is the number of cells one element of that list takes: 1 for plain values, 2 for
// pairs, 3 for triples. For ConfigOpenGuide.specialID, 11 and {2} mean eleven single cells and one
// pair list come first; with two elements in that list the column lies at 11 + 2 * 2 = 15. When a
// row type gains, loses or reorders a column, the entries for it and for the columns after it must
// change too. An entry is used when its table name equals the Name() of a loaded table.
const Position kPositions[] = {
    {"ConfigChatEmoji", "name", 4, {}},
    {"ConfigEventBook", "pathid", 4, {}},
    {"ConfigGlobal", "param", 1, {}},
    {"ConfigGuidInfo", "moveto", 26, {}},
    {"ConfigLoadingTips", "content", 1, {}},
    {"ConfigManual", "content", 3, {}},
    {"ConfigOpenGuide", "reward", 11, {}},
    {"ConfigOpenGuide", "specialID", 11, {2}},
    {"ConfigOpenGuide", "specialNum", 12, {2}},
    {"ConfigOpenGuidePanel", "jumpUIName", 8, {}},
    {"ConfigRandomName", "name2", 3, {}},
    {"ConfigSystemOpen", "dunid", 3, {}},
    {"ConfigText", "Changetip", 2, {}},
    {"ConfigTipsShowLabel", "text", 1, {}},
    {"ConfigUIid", "playid", 4, {}},
    {"ConfigUIText", "Changetip", 2, {}},
    {"ConfigActivityDaily", "uiName", 7, {}},
    {"ConfigChapter", "dun", 8, {}},
    {"ConfigChapter", "dunBox", 8, {1}},
    {"ConfigChapter", "dunShowBox", 8, {1, 1}},
    {"ConfigChapter", "silverBox", 8, {1, 1, 1}},
    {"ConfigChapter", "chapterPageChangeName", 13, {1, 1, 1}},
    {"ConfigDungeon", "story", 15, {}},
    {"ConfigDungeon", "bossInfo", 15, {1}},
    {"ConfigDungeon", "bossModel", 16, {1}},
    {"ConfigDungeon", "Changename", 16, {1, 1}},
    {"ConfigDunMoney", "lMoney", 6, {}},
    {"ConfigMineCell", "cell", 3, {}},
    {"ConfigMineSweeper", "tier", 7, {}},
    {"ConfigMineSweeper", "monster", 7, {1}},
    {"ConfigMineSweeper", "boss", 7, {1, 1}},
    {"ConfigMineSweeper", "mdrop", 7, {1, 1, 1}},
    {"ConfigMineSweeper", "bdrop", 7, {1, 1, 1, 1}},
    {"ConfigMineSweeper", "lxdrop", 7, {1, 1, 1, 1, 1}},
    {"ConfigMineSweeper", "reward", 11, {1, 1, 1, 1, 1}},
    {"ConfigPlay", "weekOpen", 8, {}},
    {"ConfigPlay", "sign", 8, {1}},
    {"ConfigPlay", "openTime", 9, {1}},
    {"ConfigPlay", "keep", 9, {1, 1}},
    {"ConfigPlay", "show", 23, {1, 1}},
    {"ConfigTeamTower", "reward", 5, {}},
    {"ConfigTower", "daily", 8, {}},
    {"ConfigTower", "dropShowId", 8, {2}},
    {"ConfigVisionalDun", "reward", 6, {}},
    {"ConfigAchieveCount", "reward", 2, {}},
    {"ConfigAchievePage", "name", 2, {}},
    {"ConfigAchieveTask", "param", 8, {}},
    {"ConfigAchieveTask", "reward", 8, {1}},
    {"ConfigAchieveTask", "title", 8, {1, 2}},
    {"ConfigDailyReward", "reward", 2, {}},
    {"ConfigDailySignUp", "reward", 7, {}},
    {"ConfigGrowUp", "reward", 2, {}},
    {"ConfigInviteFriend", "reward", 3, {}},
    {"ConfigLevelAward", "award", 2, {}},
    {"ConfigLevelAward", "special", 2, {2}},
    {"ConfigMail", "reward", 7, {}},
    {"ConfigScoreReward", "reward", 2, {}},
    {"ConfigServerStart", "pages", 1, {}},
    {"ConfigServerStartTask", "param", 4, {}},
    {"ConfigServerStartTask", "jump", 4, {1}},
    {"ConfigServerStartTask", "reward", 6, {1}},
    {"ConfigTask", "param", 15, {}},
    {"ConfigTask", "rExp", 15, {1}},
    {"ConfigTask", "rewards", 17, {1}},
    {"ConfigTask", "Changetip", 17, {1, 2}},
    {"ConfigTaskDaily", "reward", 11, {}},
    {"ConfigBuyBack", "buyPrice", 6, {}},
    {"ConfigExchange", "outnum", 4, {}},
    {"ConfigIncPrice", "ratio", 4, {}},
    {"ConfigMoneyPot", "ratio", 4, {}},
    {"ConfigPayment", "reward", 21, {}},
    {"ConfigPayment", "isShow", 21, {2}},
    {"ConfigServerStartShop", "ratio", 6, {}},
    {"ConfigShop", "tparam", 4, {}},
    {"ConfigShop", "coinId", 4, {1}},
    {"ConfigShop", "cell", 7, {1}},
    {"ConfigShopGroup", "shop", 6, {}},
    {"ConfigSummonList", "masid", 2, {}},
    {"ConfigVip", "doublePay", 22, {}},
    {"ConfigVipScore", "reward", 1, {}},
    {"ConfigVipTask", "superScore", 8, {}},
    {"ConfigChatBubble", "quality", 10, {}},
    {"ConfigFriendHeat", "sendVit", 3, {}},
    {"ConfigNpc", "type", 5, {}},
    {"ConfigPlayerFrame", "show", 9, {}},
    {"ConfigPlayerHeadRes", "quality", 6, {}},
    {"ConfigStory", "skip", 3, {}},
    {"ConfigTalk", "dub", 10, {}},
    {"ConfigTitle", "attr", 10, {}},
    {"ConfigTitle", "getDesc", 10, {2}},
    {"ConfigAttrBase", "Changedesc", 9, {}},
    {"ConfigCamp", "desc", 4, {}},
    {"ConfigFashion", "forever", 10, {}},
    {"ConfigFashion", "limit", 10, {2}},
    {"ConfigHero", "fate", 18, {}},
    {"ConfigHero", "chipId", 18, {2}},
    {"ConfigHero", "Changefate", 27, {2}},
    {"ConfigHeroAttr", "holyDmgDown", 40, {}},
    {"ConfigHeroChip", "jump", 8, {}},
    {"ConfigHeroPosDeblock", "rid", 3, {}},
    {"ConfigHeroQuality", "awakeMax", 8, {}},
    {"ConfigHeroScore", "starScore", 4, {}},
    {"ConfigLevelExp", "exp", 1, {}},
    {"ConfigLevelUp", "exp", 4, {}},
    {"ConfigLevelUp", "friendVimMax", 4, {1}},
    {"ConfigRareHero", "heroid", 1, {}},
    {"ConfigRareHero", "creward", 1, {1}},
    {"ConfigRareHero", "sreward", 2, {1}},
    {"ConfigRareHeroScore", "rewake", 3, {}},
    {"ConfigWeekHero", "hero", 1, {}},
    {"ConfigWeekShowTable", "week", 2, {}},
    {"ConfigConsStage", "attr", 4, {}},
    {"ConfigConsStage", "isStarUp", 4, {1}},
    {"ConfigConsStage", "Changename", 8, {1}},
    {"ConfigConstellation", "addAttrs", 5, {}},
    {"ConfigConstellation", "starLimit", 5, {2}},
    {"ConfigConstellation", "Changedesc", 8, {2}},
    {"ConfigFate", "reward", 8, {}},
    {"ConfigHeroAwake", "cost", 4, {}},
    {"ConfigHeroAwake", "costCoin", 4, {2}},
    {"ConfigHeroAwake", "passiveId", 10, {2}},
    {"ConfigHeroAwake", "skillAdd", 10, {2, 1}},
    {"ConfigHeroAwake", "Changedesc", 21, {2, 1}},
    {"ConfigHeroFlyUp", "cost", 16, {}},
    {"ConfigHeroFlyUpSkill", "addValue", 3, {}},
    {"ConfigHeroFlyUpSkill", "passiveId", 3, {2}},
    {"ConfigHeroFlyUpSkill", "norAtk", 3, {2, 1}},
    {"ConfigHeroFlyUpSkill", "skillAtk", 4, {2, 1}},
    {"ConfigHeroSkill", "attr", 11, {}},
    {"ConfigHeroSkill", "ChangeskillName", 11, {2}},
    {"ConfigHeroStar", "hpRate", 12, {}},
    {"ConfigPKAttr", "isActive", 4, {}},
    {"ConfigSpell", "heroId", 15, {}},
    {"ConfigSpellLvLimit", "grade", 2, {}},
    {"ConfigSpellPoint", "points", 3, {}},
    {"ConfigSpellScore", "attr", 2, {}},
    {"ConfigAtkTypeModel", "beAtkTime", 6, {}},
    {"ConfigAtkTypeModel", "flyEffectId", 6, {1}},
    {"ConfigAtkTypeModel", "isFriend", 17, {1}},
    {"ConfigBuff", "fxId", 12, {}},
    {"ConfigBuffEffect", "effects", 2, {}},
    {"ConfigBuffType", "buffid", 2, {}},
    {"ConfigClass", "cureAdd", 6, {}},
    {"ConfigEffectTable", "useScaleFactor", 10, {}},
    {"ConfigMonster", "jewelSkill", 9, {}},
    {"ConfigMonster", "normalSkill", 9, {1}},
    {"ConfigMonster", "initRage", 17, {1}},
    {"ConfigMonsterAttr", "poisonRes", 21, {}},
    {"ConfigMonsterGroup", "scale", 2, {}},
    {"ConfigMonsterGroup", "enemy1", 2, {2}},
    {"ConfigMonsterGroup", "enemy2", 2, {2, 1}},
    {"ConfigMonsterGroup", "enemy3", 2, {2, 1, 1}},
    {"ConfigRoleResourceTable", "bornList", 11, {}},
    {"ConfigShowBoss", "skillDesc", 5, {}},
    {"ConfigSkill", "events", 16, {}},
    {"ConfigSkill", "minRage", 16, {1}},
    {"ConfigSkill", "Changedesc", 20, {1}},
    {"ConfigSkillEvent", "condition", 1, {}},
    {"ConfigSkillEvent", "condParam", 1, {1}},
    {"ConfigSkillEvent", "probability", 1, {1, 1}},
    {"ConfigSkillEvent", "effectParam", 6, {1, 1}},
    {"ConfigSkillEvent", "canDodge", 6, {1, 1, 1}},
    {"ConfigSkillEvent", "fxId", 9, {1, 1, 1}},
    {"ConfigSkillEventGroup", "nextEvent", 8, {}},
    {"ConfigArenaRankUp", "oNum", 4, {}},
    {"ConfigArenaReward", "currency", 5, {}},
    {"ConfigFairReward", "dropnum", 6, {}},
    {"ConfigFuMo", "rewake", 11, {}},
    {"ConfigGodAllSelect", "reward", 4, {}},
    {"ConfigGodDayReward", "reward", 2, {}},
    {"ConfigGodFinalReward", "reward", 4, {}},
    {"ConfigGodLevelGroup", "title", 3, {}},
    {"ConfigGodRankReward", "reward", 4, {}},
    {"ConfigHurtRankaward", "reward", 3, {}},
    {"ConfigKillStarShow", "showid", 2, {}},
    {"ConfigPengLaiPosition", "max", 3, {}},
    {"ConfigPenglaiReward", "reward", 3, {}},
    {"ConfigPenglaiZhanGong", "reward", 3, {}},
    {"ConfigRankingListReward", "MARRYRWARD", 14, {}},
    {"ConfigStartRank", "maxNum", 6, {}},
    {"ConfigStartRankReward", "rewards", 3, {}},
    {"ConfigWbossImmuneAttr", "attr", 2, {}},
    {"ConfigXianluReward", "reward", 3, {}},
    {"ConfigXianluScore", "reward", 5, {}},
    {"ConfigDropShow", "reward", 1, {}},
    {"ConfigEquipLevelUp", "price", 2, {}},
    {"ConfigEquipResonate", "mdef", 5, {}},
    {"ConfigEquipStarMate", "max", 3, {}},
    {"ConfigEquipStarUp", "cost", 3, {}},
    {"ConfigEquipStarUp", "addvalue", 3, {2}},
    {"ConfigEquipStarUp", "mDefInit", 7, {2}},
    {"ConfigEquipment", "cost", 13, {}},
    {"ConfigEquipment", "health", 13, {2}},
    {"ConfigEquipment", "desc2", 29, {2}},
    {"ConfigGetMethod", "activity", 2, {}},
    {"ConfigGetMethod", "play", 2, {1}},
    {"ConfigGetMethod", "shop", 2, {1, 1}},
    {"ConfigGetMethod", "Dungeon", 2, {1, 1, 1}},
    {"ConfigGetMethodCheck", "playid", 5, {}},
    {"ConfigGoods", "tparam", 2, {}},
    {"ConfigGoods", "nLevel", 2, {1}},
    {"ConfigGoods", "standPrice", 10, {1}},
    {"ConfigItem", "param", 13, {}},
    {"ConfigItem", "obtainId", 13, {2}},
    {"ConfigItem", "Changeuseage", 16, {2}},
    {"ConfigMagicBox", "dropGroupID", 4, {}},
    {"ConfigGem", "attr", 13, {}},
    {"ConfigGem", "Changename", 13, {2}},
    {"ConfigGemResonate", "addPercent", 3, {}},
    {"ConfigJewel", "isOpen", 10, {}},
    {"ConfigJewelLevelUp", "exp", 1, {}},
    {"ConfigJewelPreview", "iid", 2, {}},
    {"ConfigJewelQuality", "awakeMax", 5, {}},
    {"ConfigJewelStarUp", "cos", 17, {}},
    {"ConfigJewelSuit", "suitSkillNumber", 7, {}},
    {"ConfigPet", "skillId", 11, {}},
    {"ConfigPet", "talentId", 11, {1}},
    {"ConfigPet", "move", 16, {1}},
    {"ConfigPetAttr", "mDefInc", 8, {}},
    {"ConfigPetAwake", "cost", 5, {}},
    {"ConfigPetAwake", "skillId", 5, {2}},
    {"ConfigPetAwake", "hpAdd", 5, {2, 1}},
    {"ConfigPetAwake", "mDefRate", 12, {2, 1}},
    {"ConfigPetChip", "jump", 8, {}},
    {"ConfigPetLevelUp", "exp", 1, {}},
    {"ConfigPetOffLine", "drop", 6, {}},
    {"ConfigPetOffLine", "showDrop", 6, {2}},
    {"ConfigPetOutput", "dropAdd", 3, {}},
    {"ConfigPetQuality", "awakeMax", 6, {}},
    {"ConfigPetScore", "starScore", 4, {}},
    {"ConfigPetScoreAttr", "mDefAdd", 5, {}},
    {"ConfigPetStar", "mDefRate", 12, {}},
    {"ConfigPetTalent", "attr", 6, {}},
    {"ConfigRuneAwake", "cost", 6, {}},
    {"ConfigRuneAwake", "skillId", 6, {2}},
    {"ConfigRuneAwake", "hpAdd", 6, {2, 1}},
    {"ConfigRuneAwake", "mDefRate", 13, {2, 1}},
    {"ConfigRuneInfo", "skillId", 6, {}},
    {"ConfigRuneInfo", "health", 6, {1}},
    {"ConfigRuneInfo", "receive", 14, {1}},
    {"ConfigRuneInfo", "obtainID", 14, {1, 2}},
    {"ConfigRuneLevel", "levelExp", 1, {}},
    {"ConfigRuneQuality", "starLimit", 7, {}},
    {"ConfigRuneStar", "cost", 5, {}},
    {"ConfigRuneStar", "hpAdd", 5, {2}},
    {"ConfigRuneStar", "dmgDecPK", 14, {2}},
    {"ConfigRuneSuit", "defAdd", 4, {}},
    {"ConfigGTowerAttr", "attrValue", 5, {}},
    {"ConfigGTwoerRank", "reward", 3, {}},
    {"ConfigGuildBuilding", "shopItem", 22, {}},
    {"ConfigGuildOffice", "wages", 12, {}},
    {"ConfigGuildSign", "addPersonActive", 7, {}},
    {"ConfigGuildSkill", "attrValue", 8, {}},
    {"ConfigGuildTask", "finishStar", 8, {}},
    {"ConfigGuildTask", "getMethod", 8, {1}},
    {"ConfigGuildTaskReward", "guildBuild", 6, {}},
    {"ConfigGuildTower", "bossAttr", 6, {}},
    {"ConfigGuildTower", "monster", 6, {1}},
    {"ConfigGuildTower", "reward", 6, {1, 3}},
    {"ConfigActMoleRank", "awardNum", 4, {}},
    {"ConfigActivityMole", "awardNum", 9, {}},
    {"ConfigDartLevel", "num", 4, {}},
    {"ConfigManorCrops", "outNum", 3, {}},
    {"ConfigManorField", "param", 2, {}},
    {"ConfigManorFieldUp", "upAdd", 2, {}},
    {"ConfigManorHarvest", "reward", 5, {}},
    {"ConfigManorSkill", "upCostNum", 9, {}},
    {"ConfigManorTheme", "holdWay", 6, {}},
    {"ConfigManorWish", "reward", 3, {}},
    {"ConfigManorWish", "heat", 3, {2}},
    {"ConfigOreMap", "position", 1, {}},
    {"ConfigOreMap", "prob", 1, {1}},
    {"ConfigOreType", "helpNum", 7, {}},
    {"ConfigPressDart", "add", 7, {}},
};

// The splash table is added by hand because it is reached through its own function, apart from the
// LoadingTables list. The addresses are kept after the loop, so Create must return a reference to
// a table that lives on.
std::vector<IBaseTable*> AllTables() {
  std::vector<IBaseTable*> out;
  for (const auto& entry : config::LoadingTables()) out.push_back(&entry.Create());
  out.push_back(&config::SplashTable().Create());
  return out;
}

// Holds no state and resets nothing between tests, so each test loads the tables it reads.
class RowTypesTest : public ::testing::Test {};

// Every registered row type, read from a header whose list i has i + 2 elements and a row
// whose cell j holds the number j: each sampled column must read the number of the cell where
// its layout puts it, so a wrong column order, kind or list width shows as a wrong number.
TEST_F(RowTypesTest, ColumnsReadFromTheirDocumentedCells) {
  // Grouped by table so that each table is loaded once and all its samples are checked against the
  // same row.
  std::map<std::string_view, std::vector<const Position*>> by_table;
  for (const Position& p : kPositions) by_table[p.table].push_back(&p);

  for (IBaseTable* table : AllTables()) {
    SCOPED_TRACE(table->Name());
    const auto columns = table->Columns();
    std::vector<int> list_cells;
    std::vector<int> widths;
    for (const auto& c : columns) {
      if (!config::IsList(c.kind)) continue;
      // The size is read before the push, so the lists get 2, 3, 4 and so on elements in column
      // order. Unequal widths matter: if two lists were swapped, or one took another's width, the
      // columns after them would read different numbers.
      widths.push_back(int(widths.size()) + 2);
      // The header needs cells, not elements: a triple list that comes second has three elements
      // and so nine header cells.
      list_cells.push_back(widths.back() * config::CellsPerElement(c.kind));
    }
    int cells = 0;
    // Every column that is not a list takes exactly one cell, so the total is these plus all the
    // list cells, and the row fills the header exactly.
    for (const auto& c : columns) cells += config::IsList(c.kind) ? 0 : 1;
    for (int n : list_cells) cells += n;

    // The file has a title line, the header line and one data row, the layout that LoadTable
    // expects. The buffer is built anew for each table because LoadTable unscrambles it in place.
    std::vector<uint8_t> bytes =
        Scrambled("generated\n" + HeaderFor(columns, list_cells) + "\n" + NumberedRow(cells) + "\n");
    ASSERT_TRUE(table->LoadTable(bytes));
    // Without this check a table that loaded no rows would pass unnoticed, since the callback
    // below would never run.
    ASSERT_EQ(table->getDataCount(), 1);

    const auto& samples = by_table[table->Name()];
    // The lookup above creates an empty entry for a table without samples, so this fails when a
    // newly registered table has no line in kPositions.
    ASSERT_FALSE(samples.empty());
    table->ForEachRow([&](int64_t, const config::RowRef& row) {
      for (const Position* p : samples) {
        SCOPED_TRACE(p->column);
        int at = p->fixed;
        // Adds the cells taken by the lists before the column. ConfigGuildTower.reward is 6 with
        // {1, 3}; its first two lists have widths 2 and 3, so it starts at 6 + 1 * 2 + 3 * 3 = 17.
        // Later lists add nothing, as their coefficients are zero.
        for (size_t i = 0; i < widths.size(); ++i) at += p->per_list[i] * widths[i];
        size_t index = 0;
        while (index < columns.size() && columns[index].name != p->column) ++index;
        // Catches a sample whose column name is not in the row type, before Value is called with
        // an index past the end. A failed ASSERT inside this lambda leaves just the lambda, so the
        // remaining tables are still checked.
        ASSERT_LT(index, columns.size());
        // The text forms of the first cell and the one after it, for columns and pair members that
        // hold text.
        const std::string s0 = std::to_string(at), s1 = std::to_string(at + 1);
        std::visit(
            [&](auto value) {
              using V = std::remove_cv_t<std::remove_pointer_t<decltype(value)>>;
              // value is a pointer to the field, and V is the field's type without pointer and
              // const. Comparing floats exactly is fine here, because small whole numbers have
              // exact float values.
              if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, float>) {
                EXPECT_EQ(*value, V(at));
              } else if constexpr (std::is_same_v<V, config::Text>) {
                EXPECT_EQ(*value, s0);
              } else {
                // Every list gets at least two elements from the header, so an empty one is an
                // error; stopping here also keeps front() from being called on an empty list.
                ASSERT_FALSE(value->empty());
                const auto& e = value->front();
                using E = std::decay_t<decltype(e)>;
                // Checking the first element is enough to fix where the list starts. A pair must
                // hold at and at + 1 and a triple goes on to at + 2, which also shows that the
                // members are filled in cell order. A sampled list of an element type without a
                // branch fails the test instead of being passed over, so a new element type needs
                // a branch here.
                if constexpr (std::is_same_v<E, int32_t>) EXPECT_EQ(e, at);
                else if constexpr (std::is_same_v<E, config::Text>) EXPECT_EQ(e, s0);
                else if constexpr (std::is_same_v<E, DataTables::IntIntTerm>) EXPECT_EQ(e, E(at, at + 1));
                else if constexpr (std::is_same_v<E, DataTables::IntStrTerm>) EXPECT_EQ(e, E(at, config::Text(s1)));
                else if constexpr (std::is_same_v<E, DataTables::StrIntTerm>) EXPECT_EQ(e, E(config::Text(s0), at + 1));
                else if constexpr (std::is_same_v<E, DataTables::TripleIntTerm>) EXPECT_EQ(e, E(at, at + 1, at + 2));
                else ADD_FAILURE() << "no row type uses this element";
              }
            },
            row.Value(index));
      }
    });
  }
}

// Loads a file of one data row into the table for T and returns that row. T needs an id member,
// which becomes the key. The checks are EXPECT because ASSERT cannot be used in a function that
// returns a value. The table is shared by all calls for the same T, and each load replaces its
// rows, but the returned shared pointer keeps its row alive, so a caller may load again and still
// read the earlier one.
template <class T>
std::shared_ptr<const T> LoadOne(const std::string& header, const std::string& row) {
  auto& table = config::CSVTable<int, T>::Instance();
  table.Create("Test", [](const T& r) { return r.id; }, false);
  std::vector<uint8_t> bytes = Scrambled("t\n" + header + "\n" + row + "\n");
  EXPECT_TRUE(table.LoadTable(bytes));
  EXPECT_EQ(table.getDataCount(), 1);
  return table.Data().begin()->second;
}

TEST_F(RowTypesTest, ListWidthsComeFromTheHeaderNotTheRow) {
  using namespace DataTables;
  // Three reward pairs: specialID and specialNum right after them, at cells 17 and 18; an
  // empty cell inside the list still gives the pair (0, 0).
  {
    // Six header cells make three pairs. NumberedRow(11) fills cells 0 to 10, the list takes 11 to
    // 16, and the last two values carry their own cell numbers, 17 and 18.
    const int cells[] = {6};
    auto row = LoadOne<ConfigOpenGuide>(HeaderFor(config::ColumnInfosOf<ConfigOpenGuide>(), cells),
                                        NumberedRow(11) + "\t1\t2\t\t\t5\t6\t17\t18");
    EXPECT_EQ(row->reward, (std::vector<IntIntTerm>{{1, 2}, {0, 0}, {5, 6}}));
    EXPECT_EQ(row->specialID, 17);
    EXPECT_EQ(row->specialNum, 18);
  }
  // No reward cells in the header: the list is empty and specialID is read from cell 11.
  {
    // The same row type as above, so the shift of specialID from cell 17 to 11 comes from the
    // header alone.
    const int cells[] = {0};
    auto row = LoadOne<ConfigOpenGuide>(HeaderFor(config::ColumnInfosOf<ConfigOpenGuide>(), cells),
                                        NumberedRow(13));
    EXPECT_TRUE(row->reward.empty());
    EXPECT_EQ(row->specialID, 11);
    EXPECT_EQ(row->specialNum, 12);
  }
  // Seven reward cells of a triple list give two elements (7 / 3).
  {
    // Cell 0 is the id and cells 1 to 7 belong to the list; the seventh list cell is left over and
    // appears in no element.
    const int cells[] = {7};
    auto row = LoadOne<ConfigVipScore>(HeaderFor(config::ColumnInfosOf<ConfigVipScore>(), cells),
                                       NumberedRow(8));
    EXPECT_EQ(row->reward, (std::vector<TripleIntTerm>{{1, 2, 3}, {4, 5, 6}}));
  }
  // ConfigPlay: 7 weekOpen cells from 8, 2 openTime cells from 16; an empty weekday reads 0 and
  // an empty time the empty text.
  {
    // Cell counts for the three lists in column order: weekOpen, openTime and show.
    const int cells[] = {7, 2, 1};
    // After cells 0 to 7 come the seven weekday cells 8 to 14, then sign in cell 15 and the two
    // times in 16 and 17. The loop below numbers the rest up to 32.
    std::string row = NumberedRow(8) + "\t1\t\t1\t1\t1\t1\t2\t15\t\t17";
    for (int j = 18; j <= 32; ++j) row += "\t" + std::to_string(j);
    auto play = LoadOne<ConfigPlay>(HeaderFor(config::ColumnInfosOf<ConfigPlay>(), cells), row);
    EXPECT_EQ(play->weekOpen, (std::vector<int32_t>{1, 0, 1, 1, 1, 1, 2}));
    EXPECT_EQ(play->sign, 15);
    EXPECT_EQ(play->openTime, (std::vector<std::string>{"", "17"}));
    // Nine single cells, seven weekdays and two times come before it: 9 + 7 + 2 = 18.
    EXPECT_EQ(play->keep, 18);
    // A different column from openTime: the names differ only in case, so matching must be
    // case-sensitive to keep the list and this text apart.
    EXPECT_EQ(play->opentime, "31");
    EXPECT_EQ(play->show, (std::vector<int32_t>{32}));
  }
}

TEST_F(RowTypesTest, HeaderPositionMovesPastEveryMatchingCell) {
  using namespace DataTables;
  // Seven monster cells give two triples, but the search for reward starts after all seven
  // header cells, while the rows hold reward right after the sixth monster cell.
  std::string header = "id\tname\tnumber\tsource\tboss\tbgroup\tx:bossAttr.0";
  // These take header cells 7 to 13, after six plain columns and one bossAttr cell; the reward
  // names then stand at 14 and 15.
  for (int k = 0; k < 7; ++k) header += "\tx:monster." + std::to_string(k);
  header += "\tx:reward.0\tx:reward.1";
  // The header search decides how many elements a list has, while the place in the row moves on by
  // the cells actually read. Two triples use six of the seven monster cells, 7 to 12, so the row
  // goes on at 13 although the header search goes on at 14.
  auto row = LoadOne<ConfigGuildTower>(header, NumberedRow(16));
  EXPECT_EQ(row->bossAttr, (std::vector<int32_t>{6}));
  EXPECT_EQ(row->monster, (std::vector<TripleIntTerm>{{7, 8, 9}, {10, 11, 12}}));
  // The one reward pair is then read from cells 13 and 14.
  EXPECT_EQ(row->reward, (std::vector<IntIntTerm>{{13, 14}}));
}

TEST_F(RowTypesTest, FloatColumn) {
  using namespace DataTables;
  // One entry for the one list of this row type; with zero cells the list is empty and the columns
  // after it follow directly.
  const int none[] = {0};
  const std::string header = HeaderFor(config::ColumnInfosOf<ConfigPayment>(), none);
  for (const auto& [cell, price] : {std::pair{"6.48", 6.48f}, {"", 0.f}, {"30", 30.f}}) {
    // Cells 0 to 12 are numbered, the price goes into cell 13, and eight more cells continue the
    // numbering from 14 to 21.
    std::string row = NumberedRow(13) + "\t" + cell + "\t" + NumberedRow(8, 14);
    auto pay = LoadOne<ConfigPayment>(header, row);
    EXPECT_FLOAT_EQ(pay->price, price) << cell;
    // Shows that the price took exactly one cell, even when it was empty, so the columns after it
    // did not shift.
    EXPECT_EQ(pay->isShow, 21);
  }
}

}  // namespace
