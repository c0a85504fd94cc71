// Row types of the jewel and gem tables. One struct per table, its fields the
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

// Texts, numbers and a list are mixed because the members keep the file's column order. The
// numeric members start at 0, so a row made in code without the reader holds defined values.
struct ConfigGem : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  int32_t inEquip = 0;
  int32_t quality = 0;
  int32_t type = 0;
  int32_t level = 0;
  int32_t score = 0;
  int32_t shopId = 0;
  int32_t transformCost = 0;
  int32_t costNum = 0;
  int32_t costCoin = 0;
  int32_t obtainId = 0;
  List<IntIntTerm> attr;
  Text Changename;
};

// The span is a view that owns nothing: copying it is cheap and does not copy the entries. Its
// const element type keeps callers from changing the list they share.
std::span<const config::Column<ConfigGem>> RowColumns(const ConfigGem*);

struct ConfigGemResonate : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  int32_t position = 0;
  int32_t addPercent = 0;
};

std::span<const config::Column<ConfigGemResonate>> RowColumns(const ConfigGemResonate*);

struct ConfigJewel : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text desc;
  int32_t quality = 0;
  Text icon;
  int32_t type = 0;
  int32_t starGroup = 0;
  int32_t suitId = 0;
  int32_t returnExp = 0;
  int32_t obtainId = 0;
  int32_t isOpen = 0;
};

std::span<const config::Column<ConfigJewel>> RowColumns(const ConfigJewel*);

// Keyed on `level`.
struct ConfigJewelLevelUp : config::CSVBase {
  int32_t level = 0;
  // A list, so one level can hold several values. Reaching one takes two steps: find the row by
  // level, then choose an index within the size of the list.
  List<int32_t> exp;
};

std::span<const config::Column<ConfigJewelLevelUp>> RowColumns(const ConfigJewelLevelUp*);

struct ConfigJewelPreview : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t iid = 0;
};

std::span<const config::Column<ConfigJewelPreview>> RowColumns(const ConfigJewelPreview*);

struct ConfigJewelQuality : config::CSVBase {
  int32_t id = 0;
  // Not the key of this table. Two rows may hold the same quality as long as their ids differ.
  int32_t quality = 0;
  int32_t price = 0;
  int32_t levelTrans = 0;
  int32_t awakeTrans = 0;
  int32_t awakeMax = 0;
};

std::span<const config::Column<ConfigJewelQuality>> RowColumns(const ConfigJewelQuality*);

struct ConfigJewelStarUp : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t star = 0;
  int32_t limitLv = 0;
  int32_t health = 0;
  int32_t hpInc = 0;
  int32_t attck = 0;
  int32_t atkInc = 0;
  int32_t pDefInit = 0;
  int32_t pDefInc = 0;
  // healthPer, attckPer and pDefPer are integers like health, attck and pDefInit above. The type
  // does not mark the difference, so mixing up the two groups compiles.
  int32_t healthPer = 0;
  int32_t attckPer = 0;
  int32_t pDefPer = 0;
  int32_t pkAdd = 0;
  int32_t pkDown = 0;
  int32_t costCoin = 0;
  int32_t cosSelf = 0;
  List<IntIntTerm> cos;
};

std::span<const config::Column<ConfigJewelStarUp>> RowColumns(const ConfigJewelStarUp*);

struct ConfigJewelSuit : config::CSVBase {
  int32_t id = 0;
  int32_t sortId = 0;
  Text name;
  Text icon;
  Text desc;
  int32_t suitNum = 0;
  int32_t suitSkillId = 0;
  // A list of terms, while suitNum and suitSkillId beside it are single integers of the same row.
  List<IntIntTerm> suitSkillNumber;
};

std::span<const config::Column<ConfigJewelSuit>> RowColumns(const ConfigJewelSuit*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in jewel_tables.cpp.
namespace config {
// The lines differ only in the row type, so CSVTable<int, ConfigGem> and CSVTable<int,
// ConfigJewel> are unrelated classes, and a pointer to one cannot be used for the other.
extern template class CSVTable<int, DataTables::ConfigGem>;
extern template class CSVTable<int, DataTables::ConfigGemResonate>;
extern template class CSVTable<int, DataTables::ConfigJewel>;
extern template class CSVTable<int, DataTables::ConfigJewelLevelUp>;
extern template class CSVTable<int, DataTables::ConfigJewelPreview>;
extern template class CSVTable<int, DataTables::ConfigJewelQuality>;
extern template class CSVTable<int, DataTables::ConfigJewelStarUp>;
extern template class CSVTable<int, DataTables::ConfigJewelSuit>;
}  // namespace config
