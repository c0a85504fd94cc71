/*
 * Supplies the column lists of the play, dungeon and tower rows and the table code built on them.
 * A RowColumns overload is chosen by the type of its unused pointer argument and returns a span
 * over a static array, which stays valid after the call. Each entry joins a column name to a
 * member pointer, so the member's type settles whether a cell becomes an integer, a text or a
 * list. The macro lines at the end set the key for each table.
 */
#include "config/rows/play_tables.h"

#include "config/table_code.h"

namespace DataTables {

std::span<const config::Column<ConfigActivityDaily>> RowColumns(const ConfigActivityDaily*) {
  using R = ConfigActivityDaily;
  // Built once and shared by later calls. It is const, so callers can read the list but not alter
  // it for one another.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"sort", &R::sort},
      {"openLevel", &R::openLevel}, {"openDungeon", &R::openDungeon}, {"isShow", &R::isShow},
      {"uiName", &R::uiName},
  };
  return kColumns;
}

std::span<const config::Column<ConfigChapter>> RowColumns(const ConfigChapter*) {
  using R = ConfigChapter;
  // The dun boxes are lists, while the silver and gold boxes are single integers. Among the four
  // integers a swapped name and member would compile unnoticed, so check each pair when editing.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"openLevel", &R::openLevel}, {"chapterPageName", &R::chapterPageName},
      {"chapterName", &R::chapterName}, {"smallPicture", &R::smallPicture},
      {"bigPicture", &R::bigPicture}, {"backPicture", &R::backPicture}, {"rank", &R::rank},
      {"dun", &R::dun}, {"dunBox", &R::dunBox}, {"dunShowBox", &R::dunShowBox},
      {"silverBox", &R::silverBox}, {"silverShowBox", &R::silverShowBox}, {"goldBox", &R::goldBox},
      {"goldShowBox", &R::goldShowBox}, {"chapterChange", &R::chapterChange},
      {"chapterPageChangeName", &R::chapterPageChangeName},
  };
  // The array converts to a span of its own length, 17 here, so the return line needs no change
  // when columns are added.
  return kColumns;
}

std::span<const config::Column<ConfigDunMoney>> RowColumns(const ConfigDunMoney*) {
  using R = ConfigDunMoney;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"show", &R::show}, {"monster", &R::monster},
      {"mMoney", &R::mMoney}, {"little", &R::little}, {"lMoney", &R::lMoney},
  };
  return kColumns;
}

std::span<const config::Column<ConfigDungeon>> RowColumns(const ConfigDungeon*) {
  using R = ConfigDungeon;
  // Spellings are not uniform across the tables: this row has `dropShowID` where ConfigTower has
  // `dropShowId`, and `Changename` starts with a capital. String and member carry the same
  // spelling in each entry.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"dunIcon", &R::dunIcon}, {"iconTex", &R::iconTex},
      {"mapName", &R::mapName}, {"sceneName", &R::sceneName}, {"monModel", &R::monModel},
      {"showLevel", &R::showLevel}, {"missionId", &R::missionId}, {"playNum", &R::playNum},
      {"dunPass", &R::dunPass}, {"dropId", &R::dropId}, {"dropShowID", &R::dropShowID},
      {"dropCoin", &R::dropCoin}, {"monster", &R::monster}, {"story", &R::story},
      {"bossInfo", &R::bossInfo}, {"bossModel", &R::bossModel}, {"Changename", &R::Changename},
  };
  return kColumns;
}

std::span<const config::Column<ConfigMineCell>> RowColumns(const ConfigMineCell*) {
  using R = ConfigMineCell;
  // `tier` is one integer in this row but a list in ConfigMineSweeper, so the two columns are read
  // differently in spite of the shared name.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"tier", &R::tier}, {"row", &R::row}, {"cell", &R::cell},
  };
  return kColumns;
}

std::span<const config::Column<ConfigMineSweeper>> RowColumns(const ConfigMineSweeper*) {
  using R = ConfigMineSweeper;
  // The drop columns come in two shapes: `mdrop` and `bdrop` are lists, `lxdrop` and `bxdrop`
  // single integers. `lxgroup` and `bxgroup` are integers too, so a mix-up among those last four
  // would not be caught by the compiler.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"model", &R::model}, {"showPower", &R::showPower},
      {"jumpPower", &R::jumpPower}, {"jumpPowerBoss", &R::jumpPowerBoss}, {"dunId", &R::dunId},
      {"tier", &R::tier}, {"monster", &R::monster}, {"boss", &R::boss}, {"mdrop", &R::mdrop},
      {"bdrop", &R::bdrop}, {"lxdrop", &R::lxdrop}, {"bxdrop", &R::bxdrop},
      {"lxgroup", &R::lxgroup}, {"bxgroup", &R::bxgroup}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPlay>> RowColumns(const ConfigPlay*) {
  using R = ConfigPlay;
  // `openTime` and `opentime` differ only in letter case yet are two columns, the first a list of
  // texts and the second one text. `weekOpen` and `openweek` are likewise a list of integers and a
  // text. Matching names without regard to case would confuse the first pair.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"playIcon", &R::playIcon}, {"uiName", &R::uiName},
      {"playName", &R::playName}, {"desc", &R::desc}, {"sceneid", &R::sceneid}, {"type", &R::type},
      {"isarmy", &R::isarmy}, {"weekOpen", &R::weekOpen}, {"sign", &R::sign},
      {"openTime", &R::openTime}, {"keep", &R::keep}, {"informTime", &R::informTime},
      {"informId", &R::informId}, {"isInform", &R::isInform}, {"costVit", &R::costVit},
      {"costVim", &R::costVim}, {"free", &R::free}, {"maxNum", &R::maxNum}, {"level", &R::level},
      {"beforeId", &R::beforeId}, {"beforeDun", &R::beforeDun}, {"maxBout", &R::maxBout},
      {"openweek", &R::openweek}, {"opentime", &R::opentime}, {"show", &R::show},
  };
  return kColumns;
}

std::span<const config::Column<ConfigTeamTower>> RowColumns(const ConfigTeamTower*) {
  using R = ConfigTeamTower;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"model", &R::model}, {"monLevel", &R::monLevel}, {"monGroup", &R::monGroup},
      {"level", &R::level}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigTower>> RowColumns(const ConfigTower*) {
  using R = ConfigTower;
  // `lowestpower`, `power` and `jpower` are neighbours of the same type, so their order in this
  // list is worth checking after an edit.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"monster", &R::monster}, {"mgroup", &R::mgroup},
      {"lowestpower", &R::lowestpower}, {"power", &R::power}, {"jpower", &R::jpower},
      {"win", &R::win}, {"dropId", &R::dropId}, {"daily", &R::daily},
      {"dropShowId", &R::dropShowId},
  };
  return kColumns;
}

std::span<const config::Column<ConfigVisionalDun>> RowColumns(const ConfigVisionalDun*) {
  using R = ConfigVisionalDun;
  // `canFight1` and `canFight2` are numbered columns rather than a list, so a third one would need
  // a new member and a new entry here.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"selOpponent", &R::selOpponent}, {"quality", &R::quality},
      {"show", &R::show}, {"canFight1", &R::canFight1}, {"canFight2", &R::canFight2},
      {"reward", &R::reward},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

// All ten tables in this file are keyed on `id`. Columns such as `level` or `tier` are therefore
// not keys, even where the data happens to keep them distinct.
RPG_TABLE_CODE(ConfigActivityDaily, id);
RPG_TABLE_CODE(ConfigChapter, id);
RPG_TABLE_CODE(ConfigDunMoney, id);
RPG_TABLE_CODE(ConfigDungeon, id);
RPG_TABLE_CODE(ConfigMineCell, id);
RPG_TABLE_CODE(ConfigMineSweeper, id);
RPG_TABLE_CODE(ConfigPlay, id);
RPG_TABLE_CODE(ConfigTeamTower, id);
RPG_TABLE_CODE(ConfigTower, id);
// Each line here answers an extern template line in the header; add or remove the two together, or
// the program may fail to link.
RPG_TABLE_CODE(ConfigVisionalDun, id);

}  // namespace config
