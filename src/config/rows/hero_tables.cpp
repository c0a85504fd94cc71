#include "config/rows/hero_tables.h"

#include "config/table_code.h"

namespace DataTables {

std::span<const config::Column<ConfigAttrBase>> RowColumns(const ConfigAttrBase*) {
  using R = ConfigAttrBase;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"enumName", &R::enumName}, {"desc", &R::desc},
      {"useage", &R::useage}, {"icon", &R::icon}, {"quality", &R::quality},
      {"obtainId", &R::obtainId}, {"Changename", &R::Changename}, {"Changedesc", &R::Changedesc},
  };
  return kColumns;
}

std::span<const config::Column<ConfigCamp>> RowColumns(const ConfigCamp*) {
  using R = ConfigCamp;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"campid", &R::campid}, {"name", &R::name}, {"icon", &R::icon},
      {"desc", &R::desc},
  };
  return kColumns;
}

std::span<const config::Column<ConfigFashion>> RowColumns(const ConfigFashion*) {
  using R = ConfigFashion;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"role", &R::role}, {"sort", &R::sort}, {"name", &R::name},
      {"quality", &R::quality}, {"icon", &R::icon}, {"bigIcon", &R::bigIcon}, {"model", &R::model},
      {"isShow", &R::isShow}, {"price", &R::price}, {"forever", &R::forever}, {"limit", &R::limit},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHero>> RowColumns(const ConfigHero*) {
  using R = ConfigHero;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"sex", &R::sex}, {"icon", &R::icon},
      {"resourceID", &R::resourceID}, {"camp", &R::camp}, {"classes", &R::classes},
      {"attack", &R::attack}, {"desc", &R::desc}, {"quality", &R::quality}, {"attrId", &R::attrId},
      {"attckId", &R::attckId}, {"spellId", &R::spellId}, {"passiveId", &R::passiveId},
      {"specialId", &R::specialId}, {"awakeId", &R::awakeId}, {"starId", &R::starId},
      {"flyId", &R::flyId}, {"fate", &R::fate}, {"chipId", &R::chipId}, {"chipNum", &R::chipNum},
      {"maxRage", &R::maxRage}, {"redRage", &R::redRage}, {"redRageDam", &R::redRageDam},
      {"isOpen", &R::isOpen}, {"obtainId", &R::obtainId}, {"initRage", &R::initRage},
      {"Changename", &R::Changename}, {"Changefate", &R::Changefate},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHeroAttr>> RowColumns(const ConfigHeroAttr*) {
  using R = ConfigHeroAttr;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"rage", &R::rage}, {"health", &R::health}, {"hpInc", &R::hpInc},
      {"hpAdd", &R::hpAdd}, {"attck", &R::attck}, {"atkInc", &R::atkInc}, {"atkAdd", &R::atkAdd},
      {"pDefInit", &R::pDefInit}, {"pDefInc", &R::pDefInc}, {"pDefAdd", &R::pDefAdd},
      {"mDefInit", &R::mDefInit}, {"mDefInc", &R::mDefInc}, {"mDefAdd", &R::mDefAdd},
      {"criInit", &R::criInit}, {"criRes", &R::criRes}, {"miss", &R::miss}, {"dodge", &R::dodge},
      {"blockRes", &R::blockRes}, {"block", &R::block}, {"blockDmgDown", &R::blockDmgDown},
      {"criDmgAdd", &R::criDmgAdd}, {"criDmgDown", &R::criDmgDown}, {"dmgAdd", &R::dmgAdd},
      {"dmgDown", &R::dmgDown}, {"pkAdd", &R::pkAdd}, {"pkDown", &R::pkDown},
      {"chaosRes", &R::chaosRes}, {"silentRes", &R::silentRes}, {"frozeRes", &R::frozeRes},
      {"stunRes", &R::stunRes}, {"burnRes", &R::burnRes}, {"poisonRes", &R::poisonRes},
      {"spaceDmgAdd", &R::spaceDmgAdd}, {"spaceDmgDown", &R::spaceDmgDown},
      {"greDmgAdd", &R::greDmgAdd}, {"greDmgDown", &R::greDmgDown}, {"norDmgAdd", &R::norDmgAdd},
      {"norDmgDown", &R::norDmgDown}, {"holyDmgAdd", &R::holyDmgAdd},
      {"holyDmgDown", &R::holyDmgDown},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHeroChip>> RowColumns(const ConfigHeroChip*) {
  using R = ConfigHeroChip;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"heroId", &R::heroId},
      {"need", &R::need}, {"quality", &R::quality}, {"heroCoin", &R::heroCoin},
      {"heroExp", &R::heroExp}, {"jump", &R::jump},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHeroPosDeblock>> RowColumns(const ConfigHeroPosDeblock*) {
  using R = ConfigHeroPosDeblock;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"cid", &R::cid}, {"cname", &R::cname}, {"rid", &R::rid},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHeroQuality>> RowColumns(const ConfigHeroQuality*) {
  using R = ConfigHeroQuality;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"quality", &R::quality}, {"price", &R::price},
      {"levelTrans", &R::levelTrans}, {"awakeTrans", &R::awakeTrans}, {"starTrans", &R::starTrans},
      {"flyupTrans", &R::flyupTrans}, {"starMax", &R::starMax}, {"awakeMax", &R::awakeMax},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHeroScore>> RowColumns(const ConfigHeroScore*) {
  using R = ConfigHeroScore;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"quality", &R::quality}, {"scoreMax", &R::scoreMax},
      {"baseScore", &R::baseScore}, {"starScore", &R::starScore},
  };
  return kColumns;
}

std::span<const config::Column<ConfigLevelExp>> RowColumns(const ConfigLevelExp*) {
  using R = ConfigLevelExp;
  static const config::Column<R> kColumns[] = {
      {"level", &R::level}, {"exp", &R::exp},
  };
  return kColumns;
}

std::span<const config::Column<ConfigLevelUp>> RowColumns(const ConfigLevelUp*) {
  using R = ConfigLevelUp;
  static const config::Column<R> kColumns[] = {
      {"level", &R::level}, {"mainExp", &R::mainExp}, {"vit", &R::vit}, {"vim", &R::vim},
      {"exp", &R::exp}, {"friendVimMax", &R::friendVimMax},
  };
  return kColumns;
}

std::span<const config::Column<ConfigRareHero>> RowColumns(const ConfigRareHero*) {
  using R = ConfigRareHero;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"heroid", &R::heroid}, {"creward", &R::creward}, {"sreward", &R::sreward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigRareHeroScore>> RowColumns(const ConfigRareHeroScore*) {
  using R = ConfigRareHeroScore;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"uprank", &R::uprank}, {"downrank", &R::downrank}, {"rewake", &R::rewake},
  };
  return kColumns;
}

std::span<const config::Column<ConfigWeekHero>> RowColumns(const ConfigWeekHero*) {
  using R = ConfigWeekHero;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"hero", &R::hero},
  };
  return kColumns;
}

std::span<const config::Column<ConfigWeekShowTable>> RowColumns(const ConfigWeekShowTable*) {
  using R = ConfigWeekShowTable;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"opentime", &R::opentime}, {"week", &R::week},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

RPG_TABLE_CODE(ConfigAttrBase, id);
RPG_TABLE_CODE(ConfigCamp, id);
RPG_TABLE_CODE(ConfigFashion, id);
RPG_TABLE_CODE(ConfigHero, id);
RPG_TABLE_CODE(ConfigHeroAttr, id);
RPG_TABLE_CODE(ConfigHeroChip, id);
RPG_TABLE_CODE(ConfigHeroPosDeblock, id);
RPG_TABLE_CODE(ConfigHeroQuality, quality);
RPG_TABLE_CODE(ConfigHeroScore, id);
RPG_TABLE_CODE(ConfigLevelExp, level);
RPG_TABLE_CODE(ConfigLevelUp, level);
RPG_TABLE_CODE(ConfigRareHero, id);
RPG_TABLE_CODE(ConfigRareHeroScore, id);
RPG_TABLE_CODE(ConfigWeekHero, id);
RPG_TABLE_CODE(ConfigWeekShowTable, id);

}  // namespace config
