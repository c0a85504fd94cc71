// Row types of the item and equipment tables. One struct per table, its fields the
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

// A struct inherits publicly by default, so a pointer to a row converts to a config::CSVBase
// pointer without a cast. The same holds for the other rows in this header.
struct ConfigDropShow : config::CSVBase {
  int32_t id = 0;
  List<IntIntTerm> reward;
};

// Only the static type of the argument matters for the choice, so static_cast<const
// ConfigDropShow*>(nullptr) works before any row exists. A bare nullptr would be ambiguous, as it
// converts equally well to the pointer type of every overload.
std::span<const config::Column<ConfigDropShow>> RowColumns(const ConfigDropShow*);

struct ConfigEquipLevelUp : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  // A list, whereas price in ConfigEquipment and ConfigItem is a single integer, so code shared
  // between these tables cannot treat price alike.
  List<int32_t> price;
};

std::span<const config::Column<ConfigEquipLevelUp>> RowColumns(const ConfigEquipLevelUp*);

struct ConfigEquipResonate : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  int32_t atk = 0;
  int32_t hp = 0;
  int32_t pdef = 0;
  int32_t mdef = 0;
};

std::span<const config::Column<ConfigEquipResonate>> RowColumns(const ConfigEquipResonate*);

struct ConfigEquipStarMate : config::CSVBase {
  int32_t id = 0;
  int32_t exp = 0;
  int32_t min = 0;
  int32_t max = 0;
};

std::span<const config::Column<ConfigEquipStarMate>> RowColumns(const ConfigEquipStarMate*);

struct ConfigEquipStarUp : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  int32_t money = 0;
  List<IntIntTerm> cost;
  int32_t addvalue = 0;
  int32_t health = 0;
  int32_t attck = 0;
  int32_t pDefInit = 0;
  int32_t mDefInit = 0;
};

std::span<const config::Column<ConfigEquipStarUp>> RowColumns(const ConfigEquipStarUp*);

struct ConfigEquipment : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text desc;
  Text icon;
  int32_t index = 0;
  int32_t quality = 0;
  int32_t level = 0;
  Text showLevel;
  int32_t starUp = 0;
  // Since 0 is also the starting value, a 0 read from the file and a member that was never filled
  // look the same, here and in nextId.
  int32_t initialId = 0;
  int32_t nextId = 0;
  int32_t needLevel = 0;
  int32_t costCoin = 0;
  List<IntIntTerm> cost;
  int32_t health = 0;
  int32_t hpInc = 0;
  int32_t attck = 0;
  int32_t atkInc = 0;
  int32_t pDefInit = 0;
  int32_t pDefInc = 0;
  int32_t mDefInit = 0;
  int32_t mDefInc = 0;
  int32_t addId = 0;
  int32_t addAttr = 0;
  int32_t price = 0;
  int32_t sale = 0;
  int32_t initCost = 0;
  int32_t fateId = 0;
  int32_t obtainId = 0;
  // name2 and desc2 stand at the end, away from name and desc, because member order follows the
  // file. Grouping them for tidiness would break that match.
  Text name2;
  Text desc2;
};

std::span<const config::Column<ConfigEquipment>> RowColumns(const ConfigEquipment*);

struct ConfigGetMethod : config::CSVBase {
  int32_t id = 0;
  Text desc;
  // activity, play, shop and Dungeon are all List<int32_t>, so a swapped pair in the column list
  // compiles without complaint.
  List<int32_t> activity;
  List<int32_t> play;
  List<int32_t> shop;
  List<int32_t> Dungeon;
};

std::span<const config::Column<ConfigGetMethod>> RowColumns(const ConfigGetMethod*);

struct ConfigGetMethodCheck : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text jumpUI;
  int32_t param = 0;
  int32_t lvIndex = 0;
  int32_t playid = 0;
};

std::span<const config::Column<ConfigGetMethodCheck>> RowColumns(const ConfigGetMethodCheck*);

struct ConfigGoods : config::CSVBase {
  int32_t id = 0;
  int32_t type = 0;
  // Plain integers, unlike ConfigItem::param with its IntIntTerm elements, so a loop over one list
  // does not fit the other.
  List<int32_t> tparam;
  int32_t nLevel = 0;
  int32_t iid = 0;
  int32_t num = 0;
  int32_t coinId = 0;
  int32_t discCond = 0;
  int32_t discShow = 0;
  int32_t priceType = 0;
  int32_t discPrice = 0;
  int32_t standPrice = 0;
};

std::span<const config::Column<ConfigGoods>> RowColumns(const ConfigGoods*);

struct ConfigItem : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  int32_t quality = 0;
  int32_t type = 0;
  int32_t level = 0;
  int32_t price = 0;
  Text desc;
  Text useage;
  int32_t order = 0;
  int32_t maxUseNum = 0;
  int32_t produce = 0;
  int32_t useType = 0;
  List<IntIntTerm> param;
  int32_t obtainId = 0;
  Text Changename;
  Text Changedesc;
  Text Changeuseage;
};

std::span<const config::Column<ConfigItem>> RowColumns(const ConfigItem*);

struct ConfigMagicBox : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t rewardID = 0;
  int32_t rewardNum = 0;
  int32_t dropGroupID = 0;
};

std::span<const config::Column<ConfigMagicBox>> RowColumns(const ConfigMagicBox*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in item_tables.cpp.
namespace config {
// The key type int matches the int32_t id member where int has 32 bits. A new row struct in this
// header needs a line here, a RowColumns overload and a macro line in the source file. If just the
// macro line is forgotten, the build fails at the link step and not when this header is compiled.
extern template class CSVTable<int, DataTables::ConfigDropShow>;
extern template class CSVTable<int, DataTables::ConfigEquipLevelUp>;
extern template class CSVTable<int, DataTables::ConfigEquipResonate>;
extern template class CSVTable<int, DataTables::ConfigEquipStarMate>;
extern template class CSVTable<int, DataTables::ConfigEquipStarUp>;
extern template class CSVTable<int, DataTables::ConfigEquipment>;
extern template class CSVTable<int, DataTables::ConfigGetMethod>;
extern template class CSVTable<int, DataTables::ConfigGetMethodCheck>;
extern template class CSVTable<int, DataTables::ConfigGoods>;
extern template class CSVTable<int, DataTables::ConfigItem>;
extern template class CSVTable<int, DataTables::ConfigMagicBox>;
}  // namespace config
