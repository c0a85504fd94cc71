/*
 * Describes the columns of the manor, mole, ore and dart rows to the generic reader and compiles a
 * table for each of them. The upper half holds one RowColumns overload per row type, and the lower
 * half one macro line per row type, 13 of each. An overload does no work beyond handing out a span
 * over its static array, so it reads no file and keeps no state that changes. All these tables
 * take id as their key, which is why each list contains an id entry.
 */
#include "config/rows/manor_tables.h"

#include "config/table_code.h"

namespace DataTables {

// Nothing is read through the pointer; its type alone leads the compiler to this overload and so
// to this list.
std::span<const config::Column<ConfigActMoleRank>> RowColumns(const ConfigActMoleRank*) {
  using R = ConfigActMoleRank;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"randUp", &R::randUp}, {"randDown", &R::randDown}, {"awardID", &R::awardID},
      {"awardNum", &R::awardNum},
  };
  return kColumns;
}

std::span<const config::Column<ConfigActivityMole>> RowColumns(const ConfigActivityMole*) {
  using R = ConfigActivityMole;
  // Array type and member pointers both go through the alias R. If this block is copied for a new
  // row and the alias is left unchanged, the return fails to compile, because a span over one
  // row's columns cannot be made from another's. The string "peroid" matches the member's
  // spelling, and changing it would give the reader another column name.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"resource", &R::resource}, {"type", &R::type},
      {"peroid", &R::peroid}, {"times", &R::times}, {"total", &R::total}, {"score", &R::score},
      {"awardID", &R::awardID}, {"awardNum", &R::awardNum},
  };
  return kColumns;
}

std::span<const config::Column<ConfigDartLevel>> RowColumns(const ConfigDartLevel*) {
  using R = ConfigDartLevel;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"upExp", &R::upExp},
      {"num", &R::num},
  };
  return kColumns;
}

std::span<const config::Column<ConfigManorCrops>> RowColumns(const ConfigManorCrops*) {
  using R = ConfigManorCrops;
  // outId comes before outNum here, with unlock between them, while ConfigOreType lists outNum
  // first. Each list follows its own table, so entries cannot be copied across in bulk.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"outId", &R::outId}, {"unlock", &R::unlock}, {"outNum", &R::outNum},
  };
  return kColumns;
}

std::span<const config::Column<ConfigManorField>> RowColumns(const ConfigManorField*) {
  using R = ConfigManorField;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"unlock", &R::unlock}, {"param", &R::param},
  };
  return kColumns;
}

std::span<const config::Column<ConfigManorFieldUp>> RowColumns(const ConfigManorFieldUp*) {
  using R = ConfigManorFieldUp;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"upCost", &R::upCost}, {"upAdd", &R::upAdd},
  };
  return kColumns;
}

std::span<const config::Column<ConfigManorHarvest>> RowColumns(const ConfigManorHarvest*) {
  using R = ConfigManorHarvest;
  // The order is dLevel, uLevel, dScore, uScore: both levels, then both scores. The names differ
  // by little, so check that the string and the member agree in each entry.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"dLevel", &R::dLevel}, {"uLevel", &R::uLevel}, {"dScore", &R::dScore},
      {"uScore", &R::uScore}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigManorSkill>> RowColumns(const ConfigManorSkill*) {
  using R = ConfigManorSkill;
  // Several names, such as unlock and param, also occur in ConfigManorField. The lists stay
  // independent, and a change to one has no effect on the other.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"type", &R::type}, {"name", &R::name}, {"desc", &R::desc},
      {"icon", &R::icon}, {"unlock", &R::unlock}, {"level", &R::level}, {"param", &R::param},
      {"upCostId", &R::upCostId}, {"upCostNum", &R::upCostNum},
  };
  return kColumns;
}

std::span<const config::Column<ConfigManorTheme>> RowColumns(const ConfigManorTheme*) {
  using R = ConfigManorTheme;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"show", &R::show},
      {"path", &R::path}, {"add", &R::add}, {"holdWay", &R::holdWay},
  };
  return kColumns;
}

std::span<const config::Column<ConfigManorWish>> RowColumns(const ConfigManorWish*) {
  using R = ConfigManorWish;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"maxNum", &R::maxNum}, {"harvestNum", &R::harvestNum},
      {"reward", &R::reward}, {"heat", &R::heat},
  };
  // The span refers to the static array and stays valid after the call, so a caller may keep it
  // instead of asking again.
  return kColumns;
}

std::span<const config::Column<ConfigOreMap>> RowColumns(const ConfigOreMap*) {
  using R = ConfigOreMap;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"position", &R::position}, {"prob", &R::prob},
  };
  return kColumns;
}

std::span<const config::Column<ConfigOreType>> RowColumns(const ConfigOreType*) {
  using R = ConfigOreType;
  // Each entry names its member explicitly, so moving an entry changes its place in the list but
  // not the member it fills.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"monster", &R::monster},
      {"outNum", &R::outNum}, {"outId", &R::outId}, {"endTime", &R::endTime},
      {"helpNum", &R::helpNum},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPressDart>> RowColumns(const ConfigPressDart*) {
  using R = ConfigPressDart;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"modal", &R::modal},
      {"rid", &R::rid}, {"rnum", &R::rnum}, {"buy", &R::buy}, {"add", &R::add},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

// One line per row type defined above. A new row needs its line here as well as its column list,
// since the list alone does not create a table.
RPG_TABLE_CODE(ConfigActMoleRank, id);
RPG_TABLE_CODE(ConfigActivityMole, id);
RPG_TABLE_CODE(ConfigDartLevel, id);
RPG_TABLE_CODE(ConfigManorCrops, id);
RPG_TABLE_CODE(ConfigManorField, id);
RPG_TABLE_CODE(ConfigManorFieldUp, id);
RPG_TABLE_CODE(ConfigManorHarvest, id);
RPG_TABLE_CODE(ConfigManorSkill, id);
RPG_TABLE_CODE(ConfigManorTheme, id);
RPG_TABLE_CODE(ConfigManorWish, id);
RPG_TABLE_CODE(ConfigOreMap, id);
RPG_TABLE_CODE(ConfigOreType, id);
RPG_TABLE_CODE(ConfigPressDart, id);

}  // namespace config
