#include "config/rows/guild_tables.h"

#include "config/table_code.h"

namespace DataTables {

std::span<const config::Column<ConfigGTowerAttr>> RowColumns(const ConfigGTowerAttr*) {
  using R = ConfigGTowerAttr;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"icon", &R::icon}, {"desc", &R::desc}, {"invalidDesc", &R::invalidDesc},
      {"attrId", &R::attrId}, {"attrValue", &R::attrValue},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGTwoerRank>> RowColumns(const ConfigGTwoerRank*) {
  using R = ConfigGTwoerRank;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"dLimit", &R::dLimit}, {"uLimit", &R::uLimit}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGuildBuilding>> RowColumns(const ConfigGuildBuilding*) {
  using R = ConfigGuildBuilding;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"palaceMoney", &R::palaceMoney},
      {"palaceCost", &R::palaceCost}, {"shopLevel", &R::shopLevel},
      {"skillHallLevel", &R::skillHallLevel}, {"squareLevel", &R::squareLevel},
      {"peopleNum", &R::peopleNum}, {"skillPalace", &R::skillPalace},
      {"skillMoney", &R::skillMoney}, {"skillNeed", &R::skillNeed}, {"skillLevel", &R::skillLevel},
      {"squarePalace", &R::squarePalace}, {"squareMoney", &R::squareMoney},
      {"squareNeed", &R::squareNeed}, {"taskNum", &R::taskNum}, {"addVit", &R::addVit},
      {"addVim", &R::addVim}, {"towerLimit", &R::towerLimit}, {"shopPalace", &R::shopPalace},
      {"shopMoney", &R::shopMoney}, {"shopNeed", &R::shopNeed}, {"shopItem", &R::shopItem},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGuildOffice>> RowColumns(const ConfigGuildOffice*) {
  using R = ConfigGuildOffice;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"num", &R::num}, {"kick", &R::kick}, {"join", &R::join},
      {"openActivity", &R::openActivity}, {"changeName", &R::changeName},
      {"changeInfo", &R::changeInfo}, {"changeShowInfo", &R::changeShowInfo},
      {"levelupBUild", &R::levelupBUild}, {"transfer", &R::transfer}, {"addSkill", &R::addSkill},
      {"wages", &R::wages},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGuildSign>> RowColumns(const ConfigGuildSign*) {
  using R = ConfigGuildSign;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"moneyType", &R::moneyType}, {"MoneyNum", &R::MoneyNum},
      {"addMoney", &R::addMoney}, {"addBuild", &R::addBuild},
      {"addContribution", &R::addContribution}, {"addGuildActive", &R::addGuildActive},
      {"addPersonActive", &R::addPersonActive},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGuildSkill>> RowColumns(const ConfigGuildSkill*) {
  using R = ConfigGuildSkill;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"type", &R::type}, {"skillName", &R::skillName},
      {"skillLevel", &R::skillLevel}, {"icon", &R::icon}, {"buildLevel", &R::buildLevel},
      {"needMoney", &R::needMoney}, {"attrid", &R::attrid}, {"attrValue", &R::attrValue},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGuildTask>> RowColumns(const ConfigGuildTask*) {
  using R = ConfigGuildTask;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"info", &R::info},
      {"condition", &R::condition}, {"jump", &R::jump}, {"level", &R::level}, {"param", &R::param},
      {"finishStar", &R::finishStar}, {"getMethod", &R::getMethod},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGuildTaskReward>> RowColumns(const ConfigGuildTaskReward*) {
  using R = ConfigGuildTaskReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"star", &R::star}, {"money", &R::money}, {"contribution", &R::contribution},
      {"guildActive", &R::guildActive}, {"personActive", &R::personActive},
      {"guildBuild", &R::guildBuild},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGuildTower>> RowColumns(const ConfigGuildTower*) {
  using R = ConfigGuildTower;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"number", &R::number}, {"source", &R::source},
      {"boss", &R::boss}, {"bgroup", &R::bgroup}, {"bossAttr", &R::bossAttr},
      {"monster", &R::monster}, {"reward", &R::reward},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

RPG_TABLE_CODE(ConfigGTowerAttr, id);
RPG_TABLE_CODE(ConfigGTwoerRank, id);
RPG_TABLE_CODE(ConfigGuildBuilding, id);
RPG_TABLE_CODE(ConfigGuildOffice, id);
RPG_TABLE_CODE(ConfigGuildSign, id);
RPG_TABLE_CODE(ConfigGuildSkill, id);
RPG_TABLE_CODE(ConfigGuildTask, id);
RPG_TABLE_CODE(ConfigGuildTaskReward, id);
RPG_TABLE_CODE(ConfigGuildTower, id);

}  // namespace config
