// Row types of the task, achievement and reward tables. One struct per table, its fields the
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

// A field added to a row is not read until RowColumns in task_tables.cpp lists it too; until then
// it keeps its initial value.
struct ConfigAchieveCount : config::CSVBase {
  int32_t id = 0;
  int32_t point = 0;
  List<IntIntTerm> reward;
};

// Only the declaration stands here, so changing which member a column fills recompiles
// task_tables.cpp and not the units that include this header.
std::span<const config::Column<ConfigAchieveCount>> RowColumns(const ConfigAchieveCount*);

struct ConfigAchievePage : config::CSVBase {
  int32_t id = 0;
  int32_t type = 0;
  Text name;
};

std::span<const config::Column<ConfigAchievePage>> RowColumns(const ConfigAchievePage*);

struct ConfigAchieveTask : config::CSVBase {
  int32_t id = 0;
  int32_t tid = 0;
  int32_t sort = 0;
  Text tittle;
  Text path;
  Text desc;
  int32_t type = 0;
  int32_t finish = 0;
  // A list, so one row can carry several numbers, whereas `param` in ConfigTaskDaily is a single
  // integer.
  List<int32_t> param;
  List<IntIntTerm> reward;
  // An integer, not to be mixed up with the Text field `tittle` above.
  int32_t title = 0;
};

std::span<const config::Column<ConfigAchieveTask>> RowColumns(const ConfigAchieveTask*);

struct ConfigDailyReward : config::CSVBase {
  int32_t id = 0;
  int32_t needScore = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigDailyReward>> RowColumns(const ConfigDailyReward*);

struct ConfigDailySignUp : config::CSVBase {
  int32_t id = 0;
  int32_t levek = 0;
  int32_t rid = 0;
  int32_t rnum = 0;
  int32_t monthCard = 0;
  int32_t superCard = 0;
  Text desc;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigDailySignUp>> RowColumns(const ConfigDailySignUp*);

struct ConfigGrowUp : config::CSVBase {
  int32_t id = 0;
  int32_t needLvl = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigGrowUp>> RowColumns(const ConfigGrowUp*);

struct ConfigInviteFriend : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text desc;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigInviteFriend>> RowColumns(const ConfigInviteFriend*);

struct ConfigLevelAward : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  List<IntIntTerm> award;
  // A second list of the same type as `award`. The two are filled from separate columns and
  // nothing here merges them, so code that wants all entries of a row has to walk both.
  List<IntIntTerm> special;
};

std::span<const config::Column<ConfigLevelAward>> RowColumns(const ConfigLevelAward*);

struct ConfigMail : config::CSVBase {
  int32_t id = 0;
  int32_t type = 0;
  Text name;
  Text title;
  Text contect;
  int32_t deltype = 0;
  int32_t delDay = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigMail>> RowColumns(const ConfigMail*);

struct ConfigScoreReward : config::CSVBase {
  int32_t id = 0;
  int32_t score = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigScoreReward>> RowColumns(const ConfigScoreReward*);

struct ConfigServerStart : config::CSVBase {
  int32_t id = 0;
  // StrIntTerm entries, not the IntIntTerm of the reward lists, so a function written for a reward
  // list does not accept this one.
  List<StrIntTerm> pages;
};

std::span<const config::Column<ConfigServerStart>> RowColumns(const ConfigServerStart*);

struct ConfigServerStartTask : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  Text desc;
  int32_t finish = 0;
  List<int32_t> param;
  // Text in this row, while `jump` in ConfigTask and ConfigTaskDaily is an integer.
  Text jump;
  int32_t recive = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigServerStartTask>> RowColumns(const ConfigServerStartTask*);

struct ConfigTask : config::CSVBase {
  int32_t id = 0;
  Text name;
  int32_t level = 0;
  int32_t dungeon = 0;
  int32_t storeId = 0;
  // A plain integer, like nextId below. Nothing in the row checks that either value matches
  // another row, so a lookup with it has to allow for a miss.
  int32_t preId = 0;
  int32_t nextId = 0;
  int32_t type = 0;
  Text goal;
  int32_t guidePost = 0;
  int32_t npcID = 0;
  int32_t quickly = 0;
  int32_t jump = 0;
  Text desc;
  int32_t finish = 0;
  List<int32_t> param;
  int32_t rExp = 0;
  int32_t hExp = 0;
  // Spelled `rewards`, while ConfigTaskDaily and ConfigServerStartTask have `reward`; a template
  // that uses one name does not compile for the other.
  List<IntIntTerm> rewards;
  // The capital letter is part of the name, both of the member and of the column string in
  // task_tables.cpp.
  Text Changetip;
};

std::span<const config::Column<ConfigTask>> RowColumns(const ConfigTask*);

struct ConfigTaskDaily : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text desc;
  Text icon;
  int32_t openLevel = 0;
  int32_t condition = 0;
  int32_t finish = 0;
  // A single number, so code that loops over the `param` list of ConfigTask cannot be reused here
  // unchanged.
  int32_t param = 0;
  int32_t exp = 0;
  int32_t score = 0;
  int32_t jump = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigTaskDaily>> RowColumns(const ConfigTaskDaily*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in task_tables.cpp.
namespace config {
// The first template argument is the key type; int fits the int32_t `id` on which the tables of
// this family are keyed. If a line here has no matching RPG_TABLE_CODE in task_tables.cpp, units
// that use the table fail at link time.
extern template class CSVTable<int, DataTables::ConfigAchieveCount>;
extern template class CSVTable<int, DataTables::ConfigAchievePage>;
extern template class CSVTable<int, DataTables::ConfigAchieveTask>;
extern template class CSVTable<int, DataTables::ConfigDailyReward>;
extern template class CSVTable<int, DataTables::ConfigDailySignUp>;
extern template class CSVTable<int, DataTables::ConfigGrowUp>;
extern template class CSVTable<int, DataTables::ConfigInviteFriend>;
extern template class CSVTable<int, DataTables::ConfigLevelAward>;
extern template class CSVTable<int, DataTables::ConfigMail>;
extern template class CSVTable<int, DataTables::ConfigScoreReward>;
extern template class CSVTable<int, DataTables::ConfigServerStart>;
extern template class CSVTable<int, DataTables::ConfigServerStartTask>;
extern template class CSVTable<int, DataTables::ConfigTask>;
extern template class CSVTable<int, DataTables::ConfigTaskDaily>;
}  // namespace config
