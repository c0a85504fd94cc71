#include "config/rows/hero_growth_tables.h"

#include "config/table_code.h"

namespace DataTables {

std::span<const config::Column<ConfigConsStage>> RowColumns(const ConfigConsStage*) {
  using R = ConfigConsStage;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"stage", &R::stage}, {"name", &R::name},
      {"attr", &R::attr}, {"isStarUp", &R::isStarUp}, {"costNum", &R::costNum},
      {"cHeroCoin", &R::cHeroCoin}, {"costCoin", &R::costCoin}, {"Changename", &R::Changename},
  };
  return kColumns;
}

std::span<const config::Column<ConfigConstellation>> RowColumns(const ConfigConstellation*) {
  using R = ConfigConstellation;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"stageLimit", &R::stageLimit}, {"name", &R::name}, {"desc", &R::desc},
      {"actParam", &R::actParam}, {"addAttrs", &R::addAttrs}, {"starLimit", &R::starLimit},
      {"rQuality", &R::rQuality}, {"Changename", &R::Changename}, {"Changedesc", &R::Changedesc},
  };
  return kColumns;
}

std::span<const config::Column<ConfigFate>> RowColumns(const ConfigFate*) {
  using R = ConfigFate;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"level", &R::level}, {"name", &R::name},
      {"desc", &R::desc}, {"condType", &R::condType}, {"fateId", &R::fateId},
      {"condParam", &R::condParam}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHeroAwake>> RowColumns(const ConfigHeroAwake*) {
  using R = ConfigHeroAwake;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"awake", &R::awake}, {"level", &R::level},
      {"cost", &R::cost}, {"costCoin", &R::costCoin}, {"costChip", &R::costChip},
      {"name", &R::name}, {"desc", &R::desc}, {"addAttrId", &R::addAttrId},
      {"addAttrNum", &R::addAttrNum}, {"passiveId", &R::passiveId}, {"skillAdd", &R::skillAdd},
      {"spellAdd", &R::spellAdd}, {"hpAdd", &R::hpAdd}, {"hpRate", &R::hpRate},
      {"atkAdd", &R::atkAdd}, {"atkRate", &R::atkRate}, {"pDefAdd", &R::pDefAdd},
      {"pDefRate", &R::pDefRate}, {"mDefAdd", &R::mDefAdd}, {"mDefRate", &R::mDefRate},
      {"Changename", &R::Changename}, {"Changedesc", &R::Changedesc},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHeroFlyUp>> RowColumns(const ConfigHeroFlyUp*) {
  using R = ConfigHeroFlyUp;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"flytype", &R::flytype}, {"change", &R::change},
      {"level", &R::level}, {"step", &R::step}, {"stepName", &R::stepName}, {"stepup", &R::stepup},
      {"herolevel", &R::herolevel}, {"hp", &R::hp}, {"atk", &R::atk}, {"pdef", &R::pdef},
      {"mdef", &R::mdef}, {"skill", &R::skill}, {"chip", &R::chip}, {"money", &R::money},
      {"cost", &R::cost},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHeroFlyUpSkill>> RowColumns(const ConfigHeroFlyUpSkill*) {
  using R = ConfigHeroFlyUpSkill;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"addValue", &R::addValue},
      {"passiveId", &R::passiveId}, {"norAtk", &R::norAtk}, {"skillAtk", &R::skillAtk},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHeroSkill>> RowColumns(const ConfigHeroSkill*) {
  using R = ConfigHeroSkill;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"skillName", &R::skillName}, {"icon", &R::icon},
      {"addRange", &R::addRange}, {"condType", &R::condType}, {"condParam", &R::condParam},
      {"spParam1", &R::spParam1}, {"spParam2", &R::spParam2}, {"spellId", &R::spellId},
      {"spellLevel", &R::spellLevel}, {"attr", &R::attr}, {"ChangeskillName", &R::ChangeskillName},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHeroStar>> RowColumns(const ConfigHeroStar*) {
  using R = ConfigHeroStar;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"level", &R::level}, {"costChip", &R::costChip},
      {"costCoin", &R::costCoin}, {"atkAdd", &R::atkAdd}, {"atkRate", &R::atkRate},
      {"pDefAdd", &R::pDefAdd}, {"pDefRate", &R::pDefRate}, {"mDefAdd", &R::mDefAdd},
      {"mDefRate", &R::mDefRate}, {"hpAdd", &R::hpAdd}, {"hpRate", &R::hpRate},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPKAttr>> RowColumns(const ConfigPKAttr*) {
  using R = ConfigPKAttr;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"star", &R::star}, {"dmgInc", &R::dmgInc}, {"dmgDown", &R::dmgDown},
      {"isActive", &R::isActive},
  };
  return kColumns;
}

std::span<const config::Column<ConfigSpell>> RowColumns(const ConfigSpell*) {
  using R = ConfigSpell;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"icon", &R::icon}, {"spellId", &R::spellId}, {"level", &R::level},
      {"relId", &R::relId}, {"show", &R::show}, {"type", &R::type}, {"grade", &R::grade},
      {"dunid", &R::dunid}, {"activate", &R::activate}, {"param", &R::param},
      {"pLevel", &R::pLevel}, {"costPoint", &R::costPoint}, {"costCoin", &R::costCoin},
      {"score", &R::score}, {"heroId", &R::heroId},
  };
  return kColumns;
}

std::span<const config::Column<ConfigSpellLvLimit>> RowColumns(const ConfigSpellLvLimit*) {
  using R = ConfigSpellLvLimit;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"pLevel", &R::pLevel}, {"grade", &R::grade},
  };
  return kColumns;
}

std::span<const config::Column<ConfigSpellPoint>> RowColumns(const ConfigSpellPoint*) {
  using R = ConfigSpellPoint;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"nendExp", &R::nendExp}, {"points", &R::points},
  };
  return kColumns;
}

std::span<const config::Column<ConfigSpellScore>> RowColumns(const ConfigSpellScore*) {
  using R = ConfigSpellScore;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"score", &R::score}, {"attr", &R::attr},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

RPG_TABLE_CODE(ConfigConsStage, id);
RPG_TABLE_CODE(ConfigConstellation, id);
RPG_TABLE_CODE(ConfigFate, id);
RPG_TABLE_CODE(ConfigHeroAwake, id);
RPG_TABLE_CODE(ConfigHeroFlyUp, id);
RPG_TABLE_CODE(ConfigHeroFlyUpSkill, id);
RPG_TABLE_CODE(ConfigHeroSkill, id);
RPG_TABLE_CODE(ConfigHeroStar, id);
RPG_TABLE_CODE(ConfigPKAttr, id);
RPG_TABLE_CODE(ConfigSpell, id);
RPG_TABLE_CODE(ConfigSpellLvLimit, id);
RPG_TABLE_CODE(ConfigSpellPoint, id);
RPG_TABLE_CODE(ConfigSpellScore, id);

}  // namespace config
