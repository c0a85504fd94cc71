// Row types of the play, dungeon and tower tables. One struct per table, its fields the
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

struct ConfigActivityDaily : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  int32_t sort = 0;
  int32_t openLevel = 0;
  int32_t openDungeon = 0;
  // An int32_t and not a bool, so values other than 0 and 1 fit and a test against 1 is not the
  // same as a test for nonzero.
  int32_t isShow = 0;
  Text uiName;
};

std::span<const config::Column<ConfigActivityDaily>> RowColumns(const ConfigActivityDaily*);

struct ConfigChapter : config::CSVBase {
  int32_t id = 0;
  int32_t openLevel = 0;
  Text chapterPageName;
  Text chapterName;
  Text smallPicture;
  Text bigPicture;
  Text backPicture;
  // Stored as Text, so it needs converting before it can be used as a number.
  Text rank;
  List<int32_t> dun;
  // `dun`, `dunBox` and `dunShowBox` are separate lists, and the type does not tie their lengths
  // together. An index that is valid in one has to be checked before it is used in another.
  List<int32_t> dunBox;
  List<int32_t> dunShowBox;
  int32_t silverBox = 0;
  int32_t silverShowBox = 0;
  int32_t goldBox = 0;
  int32_t goldShowBox = 0;
  Text chapterChange;
  Text chapterPageChangeName;
};

std::span<const config::Column<ConfigChapter>> RowColumns(const ConfigChapter*);

struct ConfigDunMoney : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  // The name `show` has three types in these tables: an integer here, a list of integers in
  // ConfigPlay and a Text in ConfigVisionalDun.
  int32_t show = 0;
  int32_t monster = 0;
  int32_t mMoney = 0;
  int32_t little = 0;
  int32_t lMoney = 0;
};

std::span<const config::Column<ConfigDunMoney>> RowColumns(const ConfigDunMoney*);

struct ConfigDungeon : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text dunIcon;
  Text iconTex;
  Text mapName;
  Text sceneName;
  Text monModel;
  int32_t showLevel = 0;
  int32_t missionId = 0;
  int32_t playNum = 0;
  int32_t dunPass = 0;
  int32_t dropId = 0;
  int32_t dropShowID = 0;
  int32_t dropCoin = 0;
  int32_t monster = 0;
  List<int32_t> story;
  int32_t bossInfo = 0;
  // A list beside the single `bossInfo`, so one row may give several models or none, and taking
  // the first entry needs a size check.
  List<int32_t> bossModel;
  Text Changename;
};

std::span<const config::Column<ConfigDungeon>> RowColumns(const ConfigDungeon*);

struct ConfigMineCell : config::CSVBase {
  int32_t id = 0;
  int32_t tier = 0;
  int32_t row = 0;
  // The row does not store how many entries it should have, so the width has to be taken from the
  // list itself.
  List<int32_t> cell;
};

std::span<const config::Column<ConfigMineCell>> RowColumns(const ConfigMineCell*);

struct ConfigMineSweeper : config::CSVBase {
  int32_t id = 0;
  Text name;
  int32_t model = 0;
  int32_t showPower = 0;
  int32_t jumpPower = 0;
  int32_t jumpPowerBoss = 0;
  int32_t dunId = 0;
  List<int32_t> tier;
  List<int32_t> monster;
  List<int32_t> boss;
  // `mdrop` and `bdrop` are lists like `monster` and `boss` above, but the type does not guarantee
  // matching lengths. Check both sizes before walking two of them side by side.
  List<int32_t> mdrop;
  List<int32_t> bdrop;
  int32_t lxdrop = 0;
  int32_t bxdrop = 0;
  int32_t lxgroup = 0;
  int32_t bxgroup = 0;
  List<int32_t> reward;
};

std::span<const config::Column<ConfigMineSweeper>> RowColumns(const ConfigMineSweeper*);

struct ConfigPlay : config::CSVBase {
  int32_t id = 0;
  Text playIcon;
  Text uiName;
  Text playName;
  Text desc;
  int32_t sceneid = 0;
  int32_t type = 0;
  int32_t isarmy = 0;
  List<int32_t> weekOpen;
  int32_t sign = 0;
  // Not the same member as `opentime` further down, which is a single Text. The names differ only
  // in the case of one letter, and where the code accepts either type a slip goes unnoticed.
  List<Text> openTime;
  int32_t keep = 0;
  int32_t informTime = 0;
  int32_t informId = 0;
  int32_t isInform = 0;
  // `costVit` and `costVim` are one letter apart and both integers, so the compiler will not catch
  // one used for the other.
  int32_t costVit = 0;
  int32_t costVim = 0;
  int32_t free = 0;
  int32_t maxNum = 0;
  int32_t level = 0;
  int32_t beforeId = 0;
  int32_t beforeDun = 0;
  int32_t maxBout = 0;
  // Text, unlike the integer list `weekOpen` above; the row does not keep the two in step, so
  // changing one leaves the other as it was.
  Text openweek;
  Text opentime;
  List<int32_t> show;
};

std::span<const config::Column<ConfigPlay>> RowColumns(const ConfigPlay*);

struct ConfigTeamTower : config::CSVBase {
  int32_t id = 0;
  int32_t model = 0;
  int32_t monLevel = 0;
  int32_t monGroup = 0;
  int32_t level = 0;
  // Holds IntIntTerm entries, whereas `reward` in ConfigMineSweeper is a list of plain integers,
  // so code for one cannot take the other.
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigTeamTower>> RowColumns(const ConfigTeamTower*);

struct ConfigTower : config::CSVBase {
  int32_t id = 0;
  int32_t monster = 0;
  int32_t mgroup = 0;
  // The row does not enforce an order among `lowestpower`, `power` and `jpower`, whatever the
  // names suggest.
  int32_t lowestpower = 0;
  int32_t power = 0;
  int32_t jpower = 0;
  int32_t win = 0;
  int32_t dropId = 0;
  List<IntIntTerm> daily;
  int32_t dropShowId = 0;
};

std::span<const config::Column<ConfigTower>> RowColumns(const ConfigTower*);

struct ConfigVisionalDun : config::CSVBase {
  int32_t id = 0;
  int32_t selOpponent = 0;
  int32_t quality = 0;
  Text show;
  // Two separate integers, so code that handles both has to name each one; there is no list to
  // loop over.
  int32_t canFight1 = 0;
  int32_t canFight2 = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigVisionalDun>> RowColumns(const ConfigVisionalDun*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in play_tables.cpp.
namespace config {
// Files that include this header use the instantiations made in play_tables.cpp instead of making
// their own, which avoids compiling the same table code again in each of them.
extern template class CSVTable<int, DataTables::ConfigActivityDaily>;
extern template class CSVTable<int, DataTables::ConfigChapter>;
extern template class CSVTable<int, DataTables::ConfigDunMoney>;
extern template class CSVTable<int, DataTables::ConfigDungeon>;
extern template class CSVTable<int, DataTables::ConfigMineCell>;
extern template class CSVTable<int, DataTables::ConfigMineSweeper>;
extern template class CSVTable<int, DataTables::ConfigPlay>;
extern template class CSVTable<int, DataTables::ConfigTeamTower>;
extern template class CSVTable<int, DataTables::ConfigTower>;
// A table without a line here would still compile, but each file that used it would instantiate
// the table for itself.
extern template class CSVTable<int, DataTables::ConfigVisionalDun>;
}  // namespace config
