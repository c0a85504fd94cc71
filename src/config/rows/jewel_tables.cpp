/*
 * Binds the column names of the gem and jewel rows to their members and compiles the tables built
 * on them. A RowColumns overload, chosen by the row's pointer type, returns a view of a constant
 * array that lives as long as the program. The macro lines at the end pick the key member, which
 * is id except for ConfigJewelLevelUp, whose key is level. Column list and macro line have to
 * agree, because the key member gets its value through the list like the other columns.
 */
#include "config/rows/jewel_tables.h"

#include "config/table_code.h"

namespace DataTables {

std::span<const config::Column<ConfigGem>> RowColumns(const ConfigGem*) {
  using R = ConfigGem;
  // The 15 entries follow the struct member by member, from id to Changename. attr is the one list
  // of terms among numbers and texts.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"inEquip", &R::inEquip},
      {"quality", &R::quality}, {"type", &R::type}, {"level", &R::level}, {"score", &R::score},
      {"shopId", &R::shopId}, {"transformCost", &R::transformCost}, {"costNum", &R::costNum},
      {"costCoin", &R::costCoin}, {"obtainId", &R::obtainId}, {"attr", &R::attr},
      {"Changename", &R::Changename},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGemResonate>> RowColumns(const ConfigGemResonate*) {
  using R = ConfigGemResonate;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"position", &R::position},
      {"addPercent", &R::addPercent},
  };
  return kColumns;
}

std::span<const config::Column<ConfigJewel>> RowColumns(const ConfigJewel*) {
  using R = ConfigJewel;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"quality", &R::quality},
      {"icon", &R::icon}, {"type", &R::type}, {"starGroup", &R::starGroup}, {"suitId", &R::suitId},
      {"returnExp", &R::returnExp}, {"obtainId", &R::obtainId}, {"isOpen", &R::isOpen},
  };
  return kColumns;
}

std::span<const config::Column<ConfigJewelLevelUp>> RowColumns(const ConfigJewelLevelUp*) {
  using R = ConfigJewelLevelUp;
  // There is no id entry, because this row has no such member. Dropping level from the list would
  // leave the key at 0 in each row.
  static const config::Column<R> kColumns[] = {
      {"level", &R::level}, {"exp", &R::exp},
  };
  return kColumns;
}

std::span<const config::Column<ConfigJewelPreview>> RowColumns(const ConfigJewelPreview*) {
  using R = ConfigJewelPreview;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"iid", &R::iid},
  };
  return kColumns;
}

std::span<const config::Column<ConfigJewelQuality>> RowColumns(const ConfigJewelQuality*) {
  using R = ConfigJewelQuality;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"quality", &R::quality}, {"price", &R::price},
      {"levelTrans", &R::levelTrans}, {"awakeTrans", &R::awakeTrans}, {"awakeMax", &R::awakeMax},
  };
  return kColumns;
}

std::span<const config::Column<ConfigJewelStarUp>> RowColumns(const ConfigJewelStarUp*) {
  using R = ConfigJewelStarUp;
  // "cosSelf" and "cos" are separate columns with different member types, int32_t and
  // List<IntIntTerm>. Shortening the first name would make it equal to the second.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"star", &R::star}, {"limitLv", &R::limitLv},
      {"health", &R::health}, {"hpInc", &R::hpInc}, {"attck", &R::attck}, {"atkInc", &R::atkInc},
      {"pDefInit", &R::pDefInit}, {"pDefInc", &R::pDefInc}, {"healthPer", &R::healthPer},
      {"attckPer", &R::attckPer}, {"pDefPer", &R::pDefPer}, {"pkAdd", &R::pkAdd},
      {"pkDown", &R::pkDown}, {"costCoin", &R::costCoin}, {"cosSelf", &R::cosSelf},
      {"cos", &R::cos},
  };
  return kColumns;
}

std::span<const config::Column<ConfigJewelSuit>> RowColumns(const ConfigJewelSuit*) {
  using R = ConfigJewelSuit;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"sortId", &R::sortId}, {"name", &R::name}, {"icon", &R::icon},
      {"desc", &R::desc}, {"suitNum", &R::suitNum}, {"suitSkillId", &R::suitSkillId},
      {"suitSkillNumber", &R::suitSkillNumber},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

RPG_TABLE_CODE(ConfigGem, id);
RPG_TABLE_CODE(ConfigGemResonate, id);
RPG_TABLE_CODE(ConfigJewel, id);
// The key has to be level here: the row has no id member for the macro to name.
RPG_TABLE_CODE(ConfigJewelLevelUp, level);
RPG_TABLE_CODE(ConfigJewelPreview, id);
// The key is id although the row also has a quality column. ConfigHeroQuality is keyed on quality
// instead, so a quality value that finds a row there finds one here only if some id equals it.
RPG_TABLE_CODE(ConfigJewelQuality, id);
RPG_TABLE_CODE(ConfigJewelStarUp, id);
RPG_TABLE_CODE(ConfigJewelSuit, id);

}  // namespace config
