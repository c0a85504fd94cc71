// Row types of the competitive mode tables. One struct per table, its fields the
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

struct ConfigArenaRankUp : config::CSVBase {
  int32_t id = 0;
  int32_t startRank = 0;
  int32_t endRank = 0;
  int32_t rewardStep = 0;
  int32_t oNum = 0;
};

std::span<const config::Column<ConfigArenaRankUp>> RowColumns(const ConfigArenaRankUp*);

struct ConfigArenaReward : config::CSVBase {
  int32_t id = 0;
  int32_t start = 0;
  int32_t endRank = 0;
  int32_t coin = 0;
  int32_t pvpCoin = 0;
  int32_t currency = 0;
};

std::span<const config::Column<ConfigArenaReward>> RowColumns(const ConfigArenaReward*);

struct ConfigFairReward : config::CSVBase {
  int32_t id = 0;
  Text icon;
  int32_t needWin = 0;
  int32_t ybNum = 0;
  int32_t drop = 0;
  int32_t other = 0;
  int32_t dropnum = 0;
};

std::span<const config::Column<ConfigFairReward>> RowColumns(const ConfigFairReward*);

struct ConfigFuMo : config::CSVBase {
  int32_t id = 0;
  Text chapter;
  Text name;
  Text icon;
  int32_t model = 0;
  int32_t level = 0;
  int32_t monsterid = 0;
  Text sceneid;
  Text mapid;
  int32_t money = 0;
  int32_t dropid = 0;
  List<IntIntTerm> rewake;
};

std::span<const config::Column<ConfigFuMo>> RowColumns(const ConfigFuMo*);

struct ConfigGodAllSelect : config::CSVBase {
  int32_t id = 0;
  int32_t pool = 0;
  int32_t stage = 0;
  int32_t reset = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigGodAllSelect>> RowColumns(const ConfigGodAllSelect*);

struct ConfigGodDayReward : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigGodDayReward>> RowColumns(const ConfigGodDayReward*);

struct ConfigGodFinalReward : config::CSVBase {
  int32_t id = 0;
  int32_t dLimit = 0;
  int32_t uLimit = 0;
  int32_t rank = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigGodFinalReward>> RowColumns(const ConfigGodFinalReward*);

struct ConfigGodLevelGroup : config::CSVBase {
  int32_t id = 0;
  int32_t dLimit = 0;
  int32_t uLimit = 0;
  int32_t title = 0;
};

std::span<const config::Column<ConfigGodLevelGroup>> RowColumns(const ConfigGodLevelGroup*);

struct ConfigGodRankReward : config::CSVBase {
  int32_t id = 0;
  int32_t pool = 0;
  int32_t dLimit = 0;
  int32_t uLimit = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigGodRankReward>> RowColumns(const ConfigGodRankReward*);

struct ConfigHurtRankaward : config::CSVBase {
  int32_t id = 0;
  int32_t min = 0;
  int32_t max = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigHurtRankaward>> RowColumns(const ConfigHurtRankaward*);

struct ConfigKillStarShow : config::CSVBase {
  int32_t id = 0;
  int32_t type = 0;
  List<int32_t> showid;
};

std::span<const config::Column<ConfigKillStarShow>> RowColumns(const ConfigKillStarShow*);

struct ConfigPengLaiPosition : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text desc;
  int32_t max = 0;
};

std::span<const config::Column<ConfigPengLaiPosition>> RowColumns(const ConfigPengLaiPosition*);

struct ConfigPenglaiReward : config::CSVBase {
  int32_t id = 0;
  int32_t dscore = 0;
  int32_t uscore = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigPenglaiReward>> RowColumns(const ConfigPenglaiReward*);

struct ConfigPenglaiZhanGong : config::CSVBase {
  int32_t id = 0;
  int32_t dscore = 0;
  int32_t uscore = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigPenglaiZhanGong>> RowColumns(const ConfigPenglaiZhanGong*);

struct ConfigRankingListReward : config::CSVBase {
  int32_t id = 0;
  int32_t minnum = 0;
  int32_t maxnum = 0;
  int32_t LEVEL = 0;
  int32_t POWER = 0;
  int32_t HSCORE = 0;
  int32_t ARENA = 0;
  int32_t STAR = 0;
  int32_t SROSE = 0;
  int32_t RROSE = 0;
  int32_t SROSERWARD = 0;
  int32_t PSINGLE = 0;
  int32_t FAIR = 0;
  int32_t MARRY = 0;
  int32_t MARRYRWARD = 0;
};

std::span<const config::Column<ConfigRankingListReward>> RowColumns(const ConfigRankingListReward*);

struct ConfigStartRank : config::CSVBase {
  int32_t id = 0;
  Text name;
  int32_t type = 0;
  int32_t day = 0;
  Text info;
  int32_t limit = 0;
  int32_t maxNum = 0;
};

std::span<const config::Column<ConfigStartRank>> RowColumns(const ConfigStartRank*);

struct ConfigStartRankReward : config::CSVBase {
  int32_t id = 0;
  int32_t type = 0;
  int32_t rank = 0;
  List<IntIntTerm> rewards;
};

std::span<const config::Column<ConfigStartRankReward>> RowColumns(const ConfigStartRankReward*);

struct ConfigWbossImmuneAttr : config::CSVBase {
  int32_t id = 0;
  int32_t week = 0;
  List<int32_t> attr;
};

std::span<const config::Column<ConfigWbossImmuneAttr>> RowColumns(const ConfigWbossImmuneAttr*);

struct ConfigXianluReward : config::CSVBase {
  int32_t id = 0;
  int32_t min = 0;
  int32_t max = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigXianluReward>> RowColumns(const ConfigXianluReward*);

struct ConfigXianluScore : config::CSVBase {
  int32_t id = 0;
  int32_t dlevel = 0;
  int32_t ulevel = 0;
  int32_t dscore = 0;
  int32_t uscore = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigXianluScore>> RowColumns(const ConfigXianluScore*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in competitive_tables.cpp.
namespace config {
extern template class CSVTable<int, DataTables::ConfigArenaRankUp>;
extern template class CSVTable<int, DataTables::ConfigArenaReward>;
extern template class CSVTable<int, DataTables::ConfigFairReward>;
extern template class CSVTable<int, DataTables::ConfigFuMo>;
extern template class CSVTable<int, DataTables::ConfigGodAllSelect>;
extern template class CSVTable<int, DataTables::ConfigGodDayReward>;
extern template class CSVTable<int, DataTables::ConfigGodFinalReward>;
extern template class CSVTable<int, DataTables::ConfigGodLevelGroup>;
extern template class CSVTable<int, DataTables::ConfigGodRankReward>;
extern template class CSVTable<int, DataTables::ConfigHurtRankaward>;
extern template class CSVTable<int, DataTables::ConfigKillStarShow>;
extern template class CSVTable<int, DataTables::ConfigPengLaiPosition>;
extern template class CSVTable<int, DataTables::ConfigPenglaiReward>;
extern template class CSVTable<int, DataTables::ConfigPenglaiZhanGong>;
extern template class CSVTable<int, DataTables::ConfigRankingListReward>;
extern template class CSVTable<int, DataTables::ConfigStartRank>;
extern template class CSVTable<int, DataTables::ConfigStartRankReward>;
extern template class CSVTable<int, DataTables::ConfigWbossImmuneAttr>;
extern template class CSVTable<int, DataTables::ConfigXianluReward>;
extern template class CSVTable<int, DataTables::ConfigXianluScore>;
}  // namespace config
