// Row types of the pet and rune tables. One struct per table, its fields the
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

// A flat record with no checks: the ids below are plain numbers, and whether they match a row in
// another table is up to the data.
struct ConfigPet : config::CSVBase {
  int32_t id = 0;
  int32_t isOpen = 0;
  Text icon;
  Text name;
  Text desc;
  int32_t resourceId = 0;
  int32_t quality = 0;
  int32_t type = 0;
  // From here to `awakeId` the row stores numbers, not pointers. Following one is a separate
  // lookup, and the caller has to cope with a number that matches no row.
  int32_t attrId = 0;
  int32_t starId = 0;
  int32_t awakeId = 0;
  // A list despite the singular name, as it is in ConfigPetAwake, ConfigRuneAwake and
  // ConfigRuneInfo, so a row may give several values.
  List<int32_t> skillId;
  int32_t talentId = 0;
  int32_t chipId = 0;
  int32_t chipNum = 0;
  int32_t obtainId = 0;
  Text stand1;
  Text move;
};

std::span<const config::Column<ConfigPet>> RowColumns(const ConfigPet*);

struct ConfigPetAttr : config::CSVBase {
  int32_t id = 0;
  int32_t health = 0;
  int32_t hpInc = 0;
  // Written `attck`, while the next field uses `atk`; a text search for one spelling misses the
  // other.
  int32_t attck = 0;
  int32_t atkInc = 0;
  int32_t pDefInit = 0;
  int32_t pDefInc = 0;
  int32_t mDefInit = 0;
  int32_t mDefInc = 0;
};

std::span<const config::Column<ConfigPetAttr>> RowColumns(const ConfigPetAttr*);

struct ConfigPetAwake : config::CSVBase {
  int32_t id = 0;
  // `group`, `awake` and `level` are ordinary columns. The key is `id`, so several rows may share
  // a group, and picking one row out of a group takes more than the group number.
  int32_t group = 0;
  int32_t awake = 0;
  int32_t level = 0;
  int32_t costCoin = 0;
  List<IntIntTerm> cost;
  List<int32_t> skillId;
  int32_t hpAdd = 0;
  // An integer cannot hold a fraction such as 0.5, so the code that applies a Rate field has to
  // know its scale. The row does not record it.
  int32_t hpRate = 0;
  int32_t atkAdd = 0;
  int32_t atkRate = 0;
  int32_t pDefAdd = 0;
  int32_t pDefRate = 0;
  int32_t mDefAdd = 0;
  int32_t mDefRate = 0;
};

std::span<const config::Column<ConfigPetAwake>> RowColumns(const ConfigPetAwake*);

struct ConfigPetChip : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text chip;
  int32_t quality = 0;
  // ConfigPet has a `chipId` of its own. The types do not force the two tables to agree, so an
  // edit to one side of such a link needs the other side checked.
  int32_t petId = 0;
  int32_t need = 0;
  int32_t petCoin = 0;
  int32_t petExp = 0;
  int32_t jump = 0;
};

std::span<const config::Column<ConfigPetChip>> RowColumns(const ConfigPetChip*);

// Keyed on `level`.
struct ConfigPetLevelUp : config::CSVBase {
  // Takes the place of `id` as the key, so it has to tell the rows apart.
  int32_t level = 0;
  // One level carries several values. What each position stands for is not recorded here, and the
  // length is not fixed, so an index needs a bounds check.
  List<int32_t> exp;
};

std::span<const config::Column<ConfigPetLevelUp>> RowColumns(const ConfigPetLevelUp*);

struct ConfigPetOffLine : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text bg;
  int32_t needScore = 0;
  int32_t time = 0;
  int32_t exp = 0;
  // Holds terms, whereas `showDrop` below is a single integer; one cannot be assigned to the other
  // or read in its place.
  List<IntIntTerm> drop;
  int32_t showDrop = 0;
};

std::span<const config::Column<ConfigPetOffLine>> RowColumns(const ConfigPetOffLine*);

struct ConfigPetOutput : config::CSVBase {
  int32_t id = 0;
  int32_t money = 0;
  int32_t expScale = 0;
  List<int32_t> dropAdd;
};

std::span<const config::Column<ConfigPetOutput>> RowColumns(const ConfigPetOutput*);

struct ConfigPetQuality : config::CSVBase {
  int32_t id = 0;
  int32_t quality = 0;
  int32_t reborn = 0;
  int32_t starPrice = 0;
  int32_t awakePrice = 0;
  // `starMax` and `awakeMax` are data only. The struct does not cap anything, so the limit holds
  // only where other code compares against it.
  int32_t starMax = 0;
  int32_t awakeMax = 0;
};

std::span<const config::Column<ConfigPetQuality>> RowColumns(const ConfigPetQuality*);

struct ConfigPetScore : config::CSVBase {
  int32_t id = 0;
  int32_t quality = 0;
  int32_t scoreMax = 0;
  int32_t baseScore = 0;
  int32_t starScore = 0;
};

std::span<const config::Column<ConfigPetScore>> RowColumns(const ConfigPetScore*);

struct ConfigPetScoreAttr : config::CSVBase {
  int32_t id = 0;
  int32_t score = 0;
  int32_t hpAdd = 0;
  int32_t atkAdd = 0;
  int32_t pDefAdd = 0;
  int32_t mDefAdd = 0;
};

std::span<const config::Column<ConfigPetScoreAttr>> RowColumns(const ConfigPetScoreAttr*);

struct ConfigPetStar : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t level = 0;
  // Both costs are single integers, so the row has no room for a further kind of cost without a
  // new column.
  int32_t costChip = 0;
  int32_t costCoin = 0;
  int32_t hpAdd = 0;
  int32_t hpRate = 0;
  int32_t atkAdd = 0;
  int32_t atkRate = 0;
  int32_t pDefAdd = 0;
  int32_t pDefRate = 0;
  int32_t mDefAdd = 0;
  int32_t mDefRate = 0;
};

std::span<const config::Column<ConfigPetStar>> RowColumns(const ConfigPetStar*);

struct ConfigPetTalent : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  // `star` and `level` are two separate columns in this row, whereas ConfigPetStar has only
  // `level`.
  int32_t star = 0;
  Text icon;
  Text name;
  int32_t level = 0;
  // A list of terms instead of fixed fields such as `hpAdd`, so rows may differ in how many terms
  // they give and code has to loop over them.
  List<IntIntTerm> attr;
};

std::span<const config::Column<ConfigPetTalent>> RowColumns(const ConfigPetTalent*);

struct ConfigRuneAwake : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t awake = 0;
  int32_t level = 0;
  int32_t costCards = 0;
  int32_t costCoin = 0;
  // Costs are spread over three members: `costCards`, `costCoin` and this list. Code that reads
  // only the list misses the two integers.
  List<IntIntTerm> cost;
  List<int32_t> skillId;
  int32_t hpAdd = 0;
  int32_t hpRate = 0;
  int32_t atkAdd = 0;
  int32_t atkRate = 0;
  int32_t pDefAdd = 0;
  int32_t pDefRate = 0;
  int32_t mDefAdd = 0;
  int32_t mDefRate = 0;
};

std::span<const config::Column<ConfigRuneAwake>> RowColumns(const ConfigRuneAwake*);

struct ConfigRuneInfo : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  Text desc;
  int32_t quality = 0;
  int32_t type = 0;
  List<int32_t> skillId;
  int32_t health = 0;
  int32_t healthAdd = 0;
  int32_t attck = 0;
  int32_t attckAdd = 0;
  // A single Def pair, where ConfigPetAttr has separate pDef and mDef pairs, so code written for
  // one does not fit the other.
  int32_t DefInit = 0;
  int32_t DefAdd = 0;
  // ConfigRuneAwake and ConfigRuneStar are keyed on `id` and hold `group` as an ordinary column,
  // so a group number is not a key into either table.
  int32_t awakeGroupID = 0;
  int32_t starGroupID = 0;
  List<IntIntTerm> receive;
  int32_t obtainID = 0;
};

std::span<const config::Column<ConfigRuneInfo>> RowColumns(const ConfigRuneInfo*);

// Keyed on `level`.
struct ConfigRuneLevel : config::CSVBase {
  // Serves as the key, as in ConfigPetLevelUp, so it must be distinct for each row.
  int32_t level = 0;
  List<int32_t> levelExp;
};

std::span<const config::Column<ConfigRuneLevel>> RowColumns(const ConfigRuneLevel*);

struct ConfigRuneQuality : config::CSVBase {
  int32_t id = 0;
  int32_t quality = 0;
  int32_t price = 0;
  int32_t levelParam = 0;
  int32_t awakeParam = 0;
  int32_t starParam = 0;
  // Neither this limit nor `starLimit` is enforced by the row; code that raises a value has to
  // compare against them itself.
  int32_t awakeLimit = 0;
  int32_t starLimit = 0;
};

std::span<const config::Column<ConfigRuneQuality>> RowColumns(const ConfigRuneQuality*);

struct ConfigRuneStar : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t level = 0;
  int32_t costCards = 0;
  int32_t costCoin = 0;
  List<IntIntTerm> cost;
  int32_t hpAdd = 0;
  int32_t hpRate = 0;
  int32_t atkAdd = 0;
  int32_t atkRate = 0;
  int32_t pDefAdd = 0;
  int32_t pDefRate = 0;
  int32_t mDefAdd = 0;
  int32_t mDefRate = 0;
  // `dmgIncPK` and `dmgDecPK` occur in this row type alone, so code shared with ConfigPetStar or
  // ConfigRuneAwake cannot expect them.
  int32_t dmgIncPK = 0;
  int32_t dmgDecPK = 0;
};

std::span<const config::Column<ConfigRuneStar>> RowColumns(const ConfigRuneStar*);

struct ConfigRuneSuit : config::CSVBase {
  int32_t id = 0;
  int32_t needLevel = 0;
  int32_t atkAdd = 0;
  int32_t hpAdd = 0;
  // One value with no pDef and mDef split, unlike the Add fields of ConfigRuneStar.
  int32_t defAdd = 0;
};

std::span<const config::Column<ConfigRuneSuit>> RowColumns(const ConfigRuneSuit*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in pet_tables.cpp.
namespace config {
// The first template argument is the key type. It is int for the tables keyed on `level` as well,
// so a key member has to be usable as an int.
extern template class CSVTable<int, DataTables::ConfigPet>;
extern template class CSVTable<int, DataTables::ConfigPetAttr>;
extern template class CSVTable<int, DataTables::ConfigPetAwake>;
extern template class CSVTable<int, DataTables::ConfigPetChip>;
extern template class CSVTable<int, DataTables::ConfigPetLevelUp>;
extern template class CSVTable<int, DataTables::ConfigPetOffLine>;
extern template class CSVTable<int, DataTables::ConfigPetOutput>;
extern template class CSVTable<int, DataTables::ConfigPetQuality>;
extern template class CSVTable<int, DataTables::ConfigPetScore>;
extern template class CSVTable<int, DataTables::ConfigPetScoreAttr>;
extern template class CSVTable<int, DataTables::ConfigPetStar>;
extern template class CSVTable<int, DataTables::ConfigPetTalent>;
extern template class CSVTable<int, DataTables::ConfigRuneAwake>;
extern template class CSVTable<int, DataTables::ConfigRuneInfo>;
extern template class CSVTable<int, DataTables::ConfigRuneLevel>;
extern template class CSVTable<int, DataTables::ConfigRuneQuality>;
extern template class CSVTable<int, DataTables::ConfigRuneStar>;
// C++ wants an extern declaration to come before the matching explicit instantiation in the same
// source file. Including this header at the top of pet_tables.cpp gives that order.
extern template class CSVTable<int, DataTables::ConfigRuneSuit>;
}  // namespace config
