/*
 * Supplies the column lists of the item and equipment rows and compiles their tables. Each
 * RowColumns overload pairs column names with pointers to members in a static array and returns a
 * span over it, which the generic reader uses to fill a row. The macro lines in config then
 * produce the table code for each row type and name the member that serves as key, here id
 * throughout. The lists are constant and independent of one another, so the overloads can be
 * called in any order.
 */
#include "config/rows/item_tables.h"

#include "config/table_code.h"

namespace DataTables {

// The argument is never read, so a null pointer of the right type is enough to select this
// overload.
std::span<const config::Column<ConfigDropShow>> RowColumns(const ConfigDropShow*) {
  using R = ConfigDropShow;
  // The returned span holds just a pointer and a length, so the array has to be static: an
  // automatic one would be gone on return and leave the span dangling. It is initialised once, at
  // the latest on the first call, and the language makes concurrent first calls wait for that.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"reward", &R::reward},
  };
  // The span takes its length from the array type, 2 here, so adding an entry leaves no count to
  // update.
  return kColumns;
}

std::span<const config::Column<ConfigEquipLevelUp>> RowColumns(const ConfigEquipLevelUp*) {
  using R = ConfigEquipLevelUp;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"price", &R::price},
  };
  return kColumns;
}

std::span<const config::Column<ConfigEquipResonate>> RowColumns(const ConfigEquipResonate*) {
  using R = ConfigEquipResonate;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"atk", &R::atk}, {"hp", &R::hp}, {"pdef", &R::pdef},
      {"mdef", &R::mdef},
  };
  return kColumns;
}

std::span<const config::Column<ConfigEquipStarMate>> RowColumns(const ConfigEquipStarMate*) {
  using R = ConfigEquipStarMate;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"exp", &R::exp}, {"min", &R::min}, {"max", &R::max},
  };
  return kColumns;
}

std::span<const config::Column<ConfigEquipStarUp>> RowColumns(const ConfigEquipStarUp*) {
  using R = ConfigEquipStarUp;
  // Members of type int32_t and List<IntIntTerm> share this array. The member pointer in each
  // entry carries the type, so changing a member's type in the struct needs no change here as long
  // as Column accepts it.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"money", &R::money}, {"cost", &R::cost},
      {"addvalue", &R::addvalue}, {"health", &R::health}, {"attck", &R::attck},
      {"pDefInit", &R::pDefInit}, {"mDefInit", &R::mDefInit},
  };
  return kColumns;
}

std::span<const config::Column<ConfigEquipment>> RowColumns(const ConfigEquipment*) {
  using R = ConfigEquipment;
  // The list has 31 entries, in the order of the struct's 31 members. Compare both after an edit,
  // since a member left out gives no compile error.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"icon", &R::icon},
      {"index", &R::index}, {"quality", &R::quality}, {"level", &R::level},
      {"showLevel", &R::showLevel}, {"starUp", &R::starUp}, {"initialId", &R::initialId},
      {"nextId", &R::nextId}, {"needLevel", &R::needLevel}, {"costCoin", &R::costCoin},
      {"cost", &R::cost}, {"health", &R::health}, {"hpInc", &R::hpInc}, {"attck", &R::attck},
      {"atkInc", &R::atkInc}, {"pDefInit", &R::pDefInit}, {"pDefInc", &R::pDefInc},
      {"mDefInit", &R::mDefInit}, {"mDefInc", &R::mDefInc}, {"addId", &R::addId},
      {"addAttr", &R::addAttr}, {"price", &R::price}, {"sale", &R::sale},
      {"initCost", &R::initCost}, {"fateId", &R::fateId}, {"obtainId", &R::obtainId},
      {"name2", &R::name2}, {"desc2", &R::desc2},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGetMethod>> RowColumns(const ConfigGetMethod*) {
  using R = ConfigGetMethod;
  // "Dungeon" keeps its capital while the other names are in lower case. The string is independent
  // of the member's name, so renaming the member does not rename the column.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"desc", &R::desc}, {"activity", &R::activity}, {"play", &R::play},
      {"shop", &R::shop}, {"Dungeon", &R::Dungeon},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGetMethodCheck>> RowColumns(const ConfigGetMethodCheck*) {
  using R = ConfigGetMethodCheck;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"jumpUI", &R::jumpUI}, {"param", &R::param},
      {"lvIndex", &R::lvIndex}, {"playid", &R::playid},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGoods>> RowColumns(const ConfigGoods*) {
  using R = ConfigGoods;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"type", &R::type}, {"tparam", &R::tparam}, {"nLevel", &R::nLevel},
      {"iid", &R::iid}, {"num", &R::num}, {"coinId", &R::coinId}, {"discCond", &R::discCond},
      {"discShow", &R::discShow}, {"priceType", &R::priceType}, {"discPrice", &R::discPrice},
      {"standPrice", &R::standPrice},
  };
  return kColumns;
}

std::span<const config::Column<ConfigItem>> RowColumns(const ConfigItem*) {
  using R = ConfigItem;
  // param is a list of terms here and a single integer in ConfigGetMethodCheck. The same spelling,
  // &R::param, gives a pointer of a different type in each list because R differs.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"quality", &R::quality},
      {"type", &R::type}, {"level", &R::level}, {"price", &R::price}, {"desc", &R::desc},
      {"useage", &R::useage}, {"order", &R::order}, {"maxUseNum", &R::maxUseNum},
      {"produce", &R::produce}, {"useType", &R::useType}, {"param", &R::param},
      {"obtainId", &R::obtainId}, {"Changename", &R::Changename}, {"Changedesc", &R::Changedesc},
      {"Changeuseage", &R::Changeuseage},
  };
  return kColumns;
}

std::span<const config::Column<ConfigMagicBox>> RowColumns(const ConfigMagicBox*) {
  using R = ConfigMagicBox;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"rewardID", &R::rewardID},
      {"rewardNum", &R::rewardNum}, {"dropGroupID", &R::dropGroupID},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

// The second argument is the key member, given by name and without quotes. Row types are passed
// without their namespace even though the block stands in config rather than DataTables.
RPG_TABLE_CODE(ConfigDropShow, id);
RPG_TABLE_CODE(ConfigEquipLevelUp, id);
RPG_TABLE_CODE(ConfigEquipResonate, id);
RPG_TABLE_CODE(ConfigEquipStarMate, id);
RPG_TABLE_CODE(ConfigEquipStarUp, id);
RPG_TABLE_CODE(ConfigEquipment, id);
RPG_TABLE_CODE(ConfigGetMethod, id);
RPG_TABLE_CODE(ConfigGetMethodCheck, id);
RPG_TABLE_CODE(ConfigGoods, id);
RPG_TABLE_CODE(ConfigItem, id);
RPG_TABLE_CODE(ConfigMagicBox, id);

}  // namespace config
