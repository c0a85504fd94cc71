// Row types of the manor, ore, escort and mole tables. One struct per table, its fields the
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

// The row does no checking of its own: nothing here relates randUp to randDown or limits awardNum,
// so code that relies on such a relation has to test it.
struct ConfigActMoleRank : config::CSVBase {
  // Without `= 0` the integers of a default-initialised row would be indeterminate. With it, an
  // unfilled field reads as 0, which cannot be told apart from a cell that holds 0.
  int32_t id = 0;
  int32_t randUp = 0;
  int32_t randDown = 0;
  int32_t awardID = 0;
  int32_t awardNum = 0;
};

// The pointer's type picks the overload, since a return type alone cannot. Argument-dependent
// lookup finds the function through the row type, so it has to stay in the same namespace as the
// row.
std::span<const config::Column<ConfigActMoleRank>> RowColumns(const ConfigActMoleRank*);

struct ConfigActivityMole : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  Text resource;
  int32_t type = 0;
  // Code that names this member must keep the spelling `peroid`; changing it here alone breaks
  // those uses.
  int32_t peroid = 0;
  int32_t times = 0;
  int32_t total = 0;
  int32_t score = 0;
  // One id and one number per row leave room for a single award, whereas ConfigManorHarvest and
  // ConfigManorWish hold a list of terms.
  int32_t awardID = 0;
  int32_t awardNum = 0;
};

std::span<const config::Column<ConfigActivityMole>> RowColumns(const ConfigActivityMole*);

struct ConfigDartLevel : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  int32_t upExp = 0;
  int32_t num = 0;
};

std::span<const config::Column<ConfigDartLevel>> RowColumns(const ConfigDartLevel*);

struct ConfigManorCrops : config::CSVBase {
  int32_t id = 0;
  int32_t outId = 0;
  // ConfigManorField and ConfigManorSkill also have an `unlock`, but the three types share only
  // their base, so a change to one does not carry over.
  int32_t unlock = 0;
  int32_t outNum = 0;
};

std::span<const config::Column<ConfigManorCrops>> RowColumns(const ConfigManorCrops*);

struct ConfigManorField : config::CSVBase {
  int32_t id = 0;
  int32_t unlock = 0;
  int32_t param = 0;
};

std::span<const config::Column<ConfigManorField>> RowColumns(const ConfigManorField*);

struct ConfigManorFieldUp : config::CSVBase {
  int32_t id = 0;
  // A bare amount with no id beside it, unlike upCostId and upCostNum in ConfigManorSkill, so the
  // row does not say what the amount counts.
  int32_t upCost = 0;
  int32_t upAdd = 0;
};

std::span<const config::Column<ConfigManorFieldUp>> RowColumns(const ConfigManorFieldUp*);

struct ConfigManorHarvest : config::CSVBase {
  int32_t id = 0;
  // dLevel, uLevel, dScore and uScore are four independent integers. The type does not promise
  // that dLevel is at most uLevel.
  int32_t dLevel = 0;
  int32_t uLevel = 0;
  int32_t dScore = 0;
  int32_t uScore = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigManorHarvest>> RowColumns(const ConfigManorHarvest*);

struct ConfigManorSkill : config::CSVBase {
  int32_t id = 0;
  int32_t type = 0;
  Text name;
  Text desc;
  Text icon;
  int32_t unlock = 0;
  int32_t level = 0;
  int32_t param = 0;
  int32_t upCostId = 0;
  int32_t upCostNum = 0;
};

std::span<const config::Column<ConfigManorSkill>> RowColumns(const ConfigManorSkill*);

struct ConfigManorTheme : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  Text show;
  Text path;
  int32_t add = 0;
  Text holdWay;
};

std::span<const config::Column<ConfigManorTheme>> RowColumns(const ConfigManorTheme*);

struct ConfigManorWish : config::CSVBase {
  int32_t id = 0;
  int32_t maxNum = 0;
  int32_t harvestNum = 0;
  List<IntIntTerm> reward;
  int32_t heat = 0;
};

std::span<const config::Column<ConfigManorWish>> RowColumns(const ConfigManorWish*);

struct ConfigOreMap : config::CSVBase {
  int32_t id = 0;
  // The type fixes no length, so check the size before reading an entry by index.
  List<int32_t> position;
  int32_t prob = 0;
};

std::span<const config::Column<ConfigOreMap>> RowColumns(const ConfigOreMap*);

struct ConfigOreType : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  int32_t monster = 0;
  int32_t outNum = 0;
  int32_t outId = 0;
  int32_t endTime = 0;
  int32_t helpNum = 0;
};

std::span<const config::Column<ConfigOreType>> RowColumns(const ConfigOreType*);

struct ConfigPressDart : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  Text modal;
  int32_t rid = 0;
  int32_t rnum = 0;
  int32_t buy = 0;
  int32_t add = 0;
};

std::span<const config::Column<ConfigPressDart>> RowColumns(const ConfigPressDart*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in manor_tables.cpp.
namespace config {
// An extern line stops the files that include this header from instantiating the table implicitly.
// It relies on one explicit instantiation elsewhere in the program; without that, uses of the
// table fail at link time.
extern template class CSVTable<int, DataTables::ConfigActMoleRank>;
extern template class CSVTable<int, DataTables::ConfigActivityMole>;
extern template class CSVTable<int, DataTables::ConfigDartLevel>;
extern template class CSVTable<int, DataTables::ConfigManorCrops>;
extern template class CSVTable<int, DataTables::ConfigManorField>;
extern template class CSVTable<int, DataTables::ConfigManorFieldUp>;
extern template class CSVTable<int, DataTables::ConfigManorHarvest>;
extern template class CSVTable<int, DataTables::ConfigManorSkill>;
extern template class CSVTable<int, DataTables::ConfigManorTheme>;
extern template class CSVTable<int, DataTables::ConfigManorWish>;
extern template class CSVTable<int, DataTables::ConfigOreMap>;
extern template class CSVTable<int, DataTables::ConfigOreType>;
// A new table needs its struct, its RowColumns overload and a line here.
extern template class CSVTable<int, DataTables::ConfigPressDart>;
}  // namespace config
