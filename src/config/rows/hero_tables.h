// Row types of the hero tables. One struct per table, its fields the
// columns in file order; RowColumns gives the column list the generic reader fills it from.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/cells.h"
#include "config/columns.h"
#include "config/csv_table.h"

namespace DataTables {

// Each number starts at 0, so a member reads 0 until a cell is stored in it, and a member missing
// from the column list would keep that 0. A new column therefore takes two edits: the member here
// and its entry in RowColumns.
struct ConfigAttrBase : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text enumName;
  Text desc;
  Text useage;
  Text icon;
  int32_t quality = 0;
  int32_t obtainId = 0;
  Text Changename;
  Text Changedesc;
};

// The unnamed pointer picks the overload by row type, so template code can ask for the columns of
// a type without holding a row. Because the function lives in the row's own namespace, an
// unqualified call from config can find it by argument-dependent lookup. A struct derived from
// ConfigAttrBase with no overload of its own would bind to this one through pointer conversion.
std::span<const config::Column<ConfigAttrBase>> RowColumns(const ConfigAttrBase*);

struct ConfigCamp : config::CSVBase {
  int32_t id = 0;
  int32_t campid = 0;
  Text name;
  Text icon;
  Text desc;
};

std::span<const config::Column<ConfigCamp>> RowColumns(const ConfigCamp*);

struct ConfigFashion : config::CSVBase {
  int32_t id = 0;
  int32_t role = 0;
  int32_t sort = 0;
  Text name;
  int32_t quality = 0;
  Text icon;
  Text bigIcon;
  int32_t model = 0;
  int32_t isShow = 0;
  int32_t price = 0;
  // forever and limit have the same type, so exchanging the two in the column list would still
  // compile and would load each list into the other.
  List<IntIntTerm> forever;
  List<IntIntTerm> limit;
};

std::span<const config::Column<ConfigFashion>> RowColumns(const ConfigFashion*);

// The members ending in Id or ID are plain integers. No type ties them to a table, so the compiler
// accepts any of them as a key anywhere an int is expected.
struct ConfigHero : config::CSVBase {
  int32_t id = 0;
  Text name;
  int32_t sex = 0;
  Text icon;
  int32_t resourceID = 0;
  int32_t camp = 0;
  int32_t classes = 0;
  int32_t attack = 0;
  Text desc;
  int32_t quality = 0;
  int32_t attrId = 0;
  int32_t attckId = 0;
  int32_t spellId = 0;
  int32_t passiveId = 0;
  int32_t specialId = 0;
  int32_t awakeId = 0;
  int32_t starId = 0;
  int32_t flyId = 0;
  // The terms are IntStrTerm, not the IntIntTerm that ConfigFashion and ConfigRareHeroScore use,
  // so code written for those lists does not take this one. Changefate, at the end of the row, has
  // the same type as fate.
  List<IntStrTerm> fate;
  int32_t chipId = 0;
  int32_t chipNum = 0;
  int32_t maxRage = 0;
  int32_t redRage = 0;
  int32_t redRageDam = 0;
  int32_t isOpen = 0;
  int32_t obtainId = 0;
  int32_t initRage = 0;
  Text Changename;
  List<IntStrTerm> Changefate;
};

std::span<const config::Column<ConfigHero>> RowColumns(const ConfigHero*);

// All 41 members are int32_t, so the compiler cannot tell them apart. A column name paired with
// the wrong member still builds and puts one value in the place of another, so compare name and
// member entry by entry after an edit.
struct ConfigHeroAttr : config::CSVBase {
  int32_t id = 0;
  int32_t rage = 0;
  int32_t health = 0;
  int32_t hpInc = 0;
  int32_t hpAdd = 0;
  int32_t attck = 0;
  int32_t atkInc = 0;
  int32_t atkAdd = 0;
  int32_t pDefInit = 0;
  int32_t pDefInc = 0;
  int32_t pDefAdd = 0;
  int32_t mDefInit = 0;
  int32_t mDefInc = 0;
  int32_t mDefAdd = 0;
  int32_t criInit = 0;
  int32_t criRes = 0;
  int32_t miss = 0;
  int32_t dodge = 0;
  int32_t blockRes = 0;
  int32_t block = 0;
  int32_t blockDmgDown = 0;
  int32_t criDmgAdd = 0;
  int32_t criDmgDown = 0;
  int32_t dmgAdd = 0;
  int32_t dmgDown = 0;
  int32_t pkAdd = 0;
  int32_t pkDown = 0;
  int32_t chaosRes = 0;
  int32_t silentRes = 0;
  int32_t frozeRes = 0;
  int32_t stunRes = 0;
  int32_t burnRes = 0;
  int32_t poisonRes = 0;
  int32_t spaceDmgAdd = 0;
  int32_t spaceDmgDown = 0;
  int32_t greDmgAdd = 0;
  int32_t greDmgDown = 0;
  int32_t norDmgAdd = 0;
  int32_t norDmgDown = 0;
  int32_t holyDmgAdd = 0;
  int32_t holyDmgDown = 0;
};

std::span<const config::Column<ConfigHeroAttr>> RowColumns(const ConfigHeroAttr*);

struct ConfigHeroChip : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  int32_t heroId = 0;
  int32_t need = 0;
  int32_t quality = 0;
  int32_t heroCoin = 0;
  int32_t heroExp = 0;
  int32_t jump = 0;
};

std::span<const config::Column<ConfigHeroChip>> RowColumns(const ConfigHeroChip*);

struct ConfigHeroPosDeblock : config::CSVBase {
  int32_t id = 0;
  int32_t cid = 0;
  Text cname;
  int32_t rid = 0;
};

std::span<const config::Column<ConfigHeroPosDeblock>> RowColumns(const ConfigHeroPosDeblock*);

// Keyed on `quality`.
struct ConfigHeroQuality : config::CSVBase {
  // An ordinary column here, not the key. Rows with ids 1 and 2 that both hold quality 5 share the
  // key 5, so quality, not id, has to be unique.
  int32_t id = 0;
  int32_t quality = 0;
  int32_t price = 0;
  int32_t levelTrans = 0;
  int32_t awakeTrans = 0;
  int32_t starTrans = 0;
  int32_t flyupTrans = 0;
  int32_t starMax = 0;
  int32_t awakeMax = 0;
};

std::span<const config::Column<ConfigHeroQuality>> RowColumns(const ConfigHeroQuality*);

struct ConfigHeroScore : config::CSVBase {
  int32_t id = 0;
  int32_t quality = 0;
  int32_t scoreMax = 0;
  int32_t baseScore = 0;
  int32_t starScore = 0;
};

std::span<const config::Column<ConfigHeroScore>> RowColumns(const ConfigHeroScore*);

// Keyed on `level`.
struct ConfigLevelExp : config::CSVBase {
  int32_t level = 0;
  int32_t exp = 0;
};

std::span<const config::Column<ConfigLevelExp>> RowColumns(const ConfigLevelExp*);

// Keyed on `level`.
struct ConfigLevelUp : config::CSVBase {
  int32_t level = 0;
  int32_t mainExp = 0;
  int32_t vit = 0;
  int32_t vim = 0;
  // A list, while ConfigLevelExp::exp is a single int32_t in a table that is also keyed on level.
  // Code moved from one table to the other has to pick an element.
  List<int32_t> exp;
  int32_t friendVimMax = 0;
};

std::span<const config::Column<ConfigLevelUp>> RowColumns(const ConfigLevelUp*);

struct ConfigRareHero : config::CSVBase {
  int32_t id = 0;
  List<int32_t> heroid;
  int32_t creward = 0;
  int32_t sreward = 0;
};

std::span<const config::Column<ConfigRareHero>> RowColumns(const ConfigRareHero*);

struct ConfigRareHeroScore : config::CSVBase {
  int32_t id = 0;
  int32_t uprank = 0;
  int32_t downrank = 0;
  List<IntIntTerm> rewake;
};

std::span<const config::Column<ConfigRareHeroScore>> RowColumns(const ConfigRareHeroScore*);

struct ConfigWeekHero : config::CSVBase {
  int32_t id = 0;
  List<int32_t> hero;
};

std::span<const config::Column<ConfigWeekHero>> RowColumns(const ConfigWeekHero*);

struct ConfigWeekShowTable : config::CSVBase {
  int32_t id = 0;
  Text opentime;
  List<Text> week;
};

std::span<const config::Column<ConfigWeekShowTable>> RowColumns(const ConfigWeekShowTable*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in hero_tables.cpp.
namespace config {
// These declarations stop each including file from instantiating the table itself. A line with no
// matching instantiation in the source file ends in unresolved symbols at link time.
extern template class CSVTable<int, DataTables::ConfigAttrBase>;
extern template class CSVTable<int, DataTables::ConfigCamp>;
extern template class CSVTable<int, DataTables::ConfigFashion>;
extern template class CSVTable<int, DataTables::ConfigHero>;
extern template class CSVTable<int, DataTables::ConfigHeroAttr>;
extern template class CSVTable<int, DataTables::ConfigHeroChip>;
extern template class CSVTable<int, DataTables::ConfigHeroPosDeblock>;
// The template arguments give the key's type but not the member it comes from, so this line looks
// like its neighbours although the table is keyed on quality.
extern template class CSVTable<int, DataTables::ConfigHeroQuality>;
extern template class CSVTable<int, DataTables::ConfigHeroScore>;
extern template class CSVTable<int, DataTables::ConfigLevelExp>;
extern template class CSVTable<int, DataTables::ConfigLevelUp>;
extern template class CSVTable<int, DataTables::ConfigRareHero>;
extern template class CSVTable<int, DataTables::ConfigRareHeroScore>;
extern template class CSVTable<int, DataTables::ConfigWeekHero>;
extern template class CSVTable<int, DataTables::ConfigWeekShowTable>;
}  // namespace config
