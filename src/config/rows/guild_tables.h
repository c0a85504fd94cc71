// Row types of the guild tables. One struct per table, its fields the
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

struct ConfigGTowerAttr : config::CSVBase {
  int32_t id = 0;
  Text icon;
  Text desc;
  Text invalidDesc;
  int32_t attrId = 0;
  int32_t attrValue = 0;
};

std::span<const config::Column<ConfigGTowerAttr>> RowColumns(const ConfigGTowerAttr*);

struct ConfigGTwoerRank : config::CSVBase {
  int32_t id = 0;
  int32_t dLimit = 0;
  int32_t uLimit = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigGTwoerRank>> RowColumns(const ConfigGTwoerRank*);

struct ConfigGuildBuilding : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  int32_t palaceMoney = 0;
  int32_t palaceCost = 0;
  int32_t shopLevel = 0;
  int32_t skillHallLevel = 0;
  int32_t squareLevel = 0;
  int32_t peopleNum = 0;
  int32_t skillPalace = 0;
  int32_t skillMoney = 0;
  int32_t skillNeed = 0;
  int32_t skillLevel = 0;
  int32_t squarePalace = 0;
  int32_t squareMoney = 0;
  int32_t squareNeed = 0;
  int32_t taskNum = 0;
  int32_t addVit = 0;
  int32_t addVim = 0;
  int32_t towerLimit = 0;
  int32_t shopPalace = 0;
  int32_t shopMoney = 0;
  int32_t shopNeed = 0;
  List<int32_t> shopItem;
};

std::span<const config::Column<ConfigGuildBuilding>> RowColumns(const ConfigGuildBuilding*);

struct ConfigGuildOffice : config::CSVBase {
  int32_t id = 0;
  Text name;
  int32_t num = 0;
  int32_t kick = 0;
  int32_t join = 0;
  int32_t openActivity = 0;
  int32_t changeName = 0;
  int32_t changeInfo = 0;
  int32_t changeShowInfo = 0;
  int32_t levelupBUild = 0;
  int32_t transfer = 0;
  int32_t addSkill = 0;
  int32_t wages = 0;
};

std::span<const config::Column<ConfigGuildOffice>> RowColumns(const ConfigGuildOffice*);

struct ConfigGuildSign : config::CSVBase {
  int32_t id = 0;
  int32_t moneyType = 0;
  int32_t MoneyNum = 0;
  int32_t addMoney = 0;
  int32_t addBuild = 0;
  int32_t addContribution = 0;
  int32_t addGuildActive = 0;
  int32_t addPersonActive = 0;
};

std::span<const config::Column<ConfigGuildSign>> RowColumns(const ConfigGuildSign*);

struct ConfigGuildSkill : config::CSVBase {
  int32_t id = 0;
  int32_t type = 0;
  Text skillName;
  int32_t skillLevel = 0;
  Text icon;
  int32_t buildLevel = 0;
  int32_t needMoney = 0;
  int32_t attrid = 0;
  int32_t attrValue = 0;
};

std::span<const config::Column<ConfigGuildSkill>> RowColumns(const ConfigGuildSkill*);

struct ConfigGuildTask : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  Text info;
  int32_t condition = 0;
  int32_t jump = 0;
  int32_t level = 0;
  int32_t param = 0;
  List<int32_t> finishStar;
  int32_t getMethod = 0;
};

std::span<const config::Column<ConfigGuildTask>> RowColumns(const ConfigGuildTask*);

struct ConfigGuildTaskReward : config::CSVBase {
  int32_t id = 0;
  int32_t star = 0;
  int32_t money = 0;
  int32_t contribution = 0;
  int32_t guildActive = 0;
  int32_t personActive = 0;
  int32_t guildBuild = 0;
};

std::span<const config::Column<ConfigGuildTaskReward>> RowColumns(const ConfigGuildTaskReward*);

struct ConfigGuildTower : config::CSVBase {
  int32_t id = 0;
  Text name;
  int32_t number = 0;
  Text source;
  int32_t boss = 0;
  int32_t bgroup = 0;
  List<int32_t> bossAttr;
  List<TripleIntTerm> monster;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigGuildTower>> RowColumns(const ConfigGuildTower*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in guild_tables.cpp.
namespace config {
extern template class CSVTable<int, DataTables::ConfigGTowerAttr>;
extern template class CSVTable<int, DataTables::ConfigGTwoerRank>;
extern template class CSVTable<int, DataTables::ConfigGuildBuilding>;
extern template class CSVTable<int, DataTables::ConfigGuildOffice>;
extern template class CSVTable<int, DataTables::ConfigGuildSign>;
extern template class CSVTable<int, DataTables::ConfigGuildSkill>;
extern template class CSVTable<int, DataTables::ConfigGuildTask>;
extern template class CSVTable<int, DataTables::ConfigGuildTaskReward>;
extern template class CSVTable<int, DataTables::ConfigGuildTower>;
}  // namespace config
