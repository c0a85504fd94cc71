/*
 * Binds the skill, buff, monster and effect rows to their column names and compiles the tables
 * built on them. A caller passes a typed row pointer to RowColumns and gets back a view of a
 * constant array, whose entries pair a name with a member of that row. No row is touched here: the
 * member pointers only say where a value goes once a reader has a row object. Links between
 * tables, such as ids held in one row for another, are neither checked nor resolved at this level.
 * The closing macro lines join each row type to its table code.
 */
#include "config/rows/skill_tables.h"

#include "config/table_code.h"

namespace DataTables {

// Overload resolution needs only the static type of the argument, and the body never dereferences
// it, so no row has to exist when the columns are requested.
std::span<const config::Column<ConfigAtkTypeModel>> RowColumns(const ConfigAtkTypeModel*) {
  using R = ConfigAtkTypeModel;
  // Static storage keeps the 19 entries alive after the return, which the span needs because it
  // owns nothing. Several names ending in EffectId bind to Text members rather than integers, so
  // check the struct before assuming a type from the name.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"atkEffectId", &R::atkEffectId}, {"atkModel", &R::atkModel},
      {"findTarget", &R::findTarget}, {"atkAni", &R::atkAni}, {"atkAllTime", &R::atkAllTime},
      {"beAtkTime", &R::beAtkTime}, {"flyEffectId", &R::flyEffectId},
      {"createFlyTime", &R::createFlyTime}, {"battackEffectPos", &R::battackEffectPos},
      {"battackAni", &R::battackAni}, {"byAtkEffectId", &R::byAtkEffectId},
      {"markEffectId", &R::markEffectId}, {"isBlack", &R::isBlack}, {"isHide", &R::isHide},
      {"nearAtkPosOffset", &R::nearAtkPosOffset}, {"startHide", &R::startHide},
      {"lastHide", &R::lastHide}, {"isFriend", &R::isFriend},
  };
  return kColumns;
}

std::span<const config::Column<ConfigBuff>> RowColumns(const ConfigBuff*) {
  using R = ConfigBuff;
  // icon binds to an int32_t here, but to Text in ConfigClass, ConfigMonster and ConfigSkill.
  // Copying an entry from one list to another compiles either way, because the member type comes
  // from R.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"effect", &R::effect},
      {"type", &R::type}, {"control", &R::control}, {"delTime", &R::delTime}, {"time", &R::time},
      {"dispel", &R::dispel}, {"overlay", &R::overlay}, {"overMin", &R::overMin},
      {"overMax", &R::overMax}, {"fxId", &R::fxId},
  };
  return kColumns;
}

std::span<const config::Column<ConfigBuffEffect>> RowColumns(const ConfigBuffEffect*) {
  using R = ConfigBuffEffect;
  // effects is a list member, so this one entry covers a varying number of values; the array
  // length counts columns, not values.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"type", &R::type}, {"effects", &R::effects},
  };
  return kColumns;
}

std::span<const config::Column<ConfigBuffType>> RowColumns(const ConfigBuffType*) {
  using R = ConfigBuffType;
  // Three plain integers; buffid holds one value per row, in contrast to the effects list of
  // ConfigBuffEffect.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"type", &R::type}, {"buffid", &R::buffid},
  };
  return kColumns;
}

std::span<const config::Column<ConfigClass>> RowColumns(const ConfigClass*) {
  using R = ConfigClass;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"infos", &R::infos},
      {"dmgAdd", &R::dmgAdd}, {"dmgDown", &R::dmgDown}, {"cureAdd", &R::cureAdd},
  };
  return kColumns;
}

std::span<const config::Column<ConfigEffectTable>> RowColumns(const ConfigEffectTable*) {
  using R = ConfigEffectTable;
  // R must name the struct of this function. Each &R:: entry is resolved through it, and a member
  // that the struct lacks stops the build, which catches most slips made when copying a list from
  // another overload.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"effectInitPos", &R::effectInitPos},
      {"createEffectPos", &R::createEffectPos}, {"boneOffset", &R::boneOffset},
      {"continueTime", &R::continueTime}, {"hasAnim", &R::hasAnim}, {"isFrozen", &R::isFrozen},
      {"modelScale", &R::modelScale}, {"effectLayer", &R::effectLayer},
      {"useScaleFactor", &R::useScaleFactor},
  };
  return kColumns;
}

std::span<const config::Column<ConfigMonster>> RowColumns(const ConfigMonster*) {
  using R = ConfigMonster;
  // passiveId1 and passiveId2 are two separate scalar columns, while jewelSkill is a single list
  // column. initRage stands last, after attrID and away from maxRage and redRage, as it does in
  // the struct.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"resourceID", &R::resourceID},
      {"monsterLv", &R::monsterLv}, {"camp", &R::camp}, {"classes", &R::classes},
      {"attack", &R::attack}, {"quality", &R::quality}, {"jewelSkill", &R::jewelSkill},
      {"normalSkill", &R::normalSkill}, {"rangeSkill", &R::rangeSkill},
      {"passiveId1", &R::passiveId1}, {"passiveId2", &R::passiveId2}, {"maxRage", &R::maxRage},
      {"redRage", &R::redRage}, {"redRageDam", &R::redRageDam}, {"attrID", &R::attrID},
      {"initRage", &R::initRage},
  };
  return kColumns;
}

std::span<const config::Column<ConfigMonsterAttr>> RowColumns(const ConfigMonsterAttr*) {
  using R = ConfigMonsterAttr;
  // All 22 members are int32_t, so the compiler cannot tell them apart: pairing "crit" with
  // &R::critDef would build and silently load the wrong stat. Compare each string with its member
  // when editing. The name attck is spelled the same way in the string and the struct, so a change
  // to one does not carry over to the other.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"groupID", &R::groupID}, {"level", &R::level}, {"health", &R::health},
      {"rage", &R::rage}, {"attck", &R::attck}, {"pDefend", &R::pDefend}, {"mDefend", &R::mDefend},
      {"crit", &R::crit}, {"critDef", &R::critDef}, {"miss", &R::miss}, {"dodge", &R::dodge},
      {"blockRes", &R::blockRes}, {"block", &R::block}, {"criDmgAdd", &R::criDmgAdd},
      {"criDmgDown", &R::criDmgDown}, {"chaosRes", &R::chaosRes}, {"silentRes", &R::silentRes},
      {"frozeRes", &R::frozeRes}, {"stunRes", &R::stunRes}, {"burnRes", &R::burnRes},
      {"poisonRes", &R::poisonRes},
  };
  return kColumns;
}

std::span<const config::Column<ConfigMonsterGroup>> RowColumns(const ConfigMonsterGroup*) {
  using R = ConfigMonsterGroup;
  // enemy1, enemy2 and enemy3 are three columns, each with its own list, so a fourth would need a
  // new member and a new entry, not just more data in a cell.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"monsterCount", &R::monsterCount}, {"scale", &R::scale},
      {"enemy1", &R::enemy1}, {"enemy2", &R::enemy2}, {"enemy3", &R::enemy3},
  };
  return kColumns;
}

std::span<const config::Column<ConfigRoleResourceTable>> RowColumns(const ConfigRoleResourceTable*) {
  using R = ConfigRoleResourceTable;
  // fxObjSacleFactor is a float, whereas resUIScale and the two offset columns are Text and stay
  // unparsed in the row. The spelling of the name is shared by the string and the member.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"resourceName", &R::resourceName}, {"bornEffectID", &R::bornEffectID},
      {"bornAni", &R::bornAni}, {"dieEffectID", &R::dieEffectID}, {"die", &R::die},
      {"winEffectID", &R::winEffectID}, {"fxObjSacleFactor", &R::fxObjSacleFactor},
      {"resourceOffset", &R::resourceOffset}, {"resUIOffset", &R::resUIOffset},
      {"resUIScale", &R::resUIScale}, {"bornList", &R::bornList},
  };
  return kColumns;
}

std::span<const config::Column<ConfigShowBoss>> RowColumns(const ConfigShowBoss*) {
  using R = ConfigShowBoss;
  // classes is Text in this row but an int32_t in ConfigMonster, so the equal names do not mean
  // that the values can be compared directly.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"resourceID", &R::resourceID},
      {"skillName", &R::skillName}, {"classes", &R::classes}, {"skillDesc", &R::skillDesc},
  };
  return kColumns;
}

std::span<const config::Column<ConfigSkill>> RowColumns(const ConfigSkill*) {
  using R = ConfigSkill;
  // Changename and Changedesc begin with a capital, unlike the other 20 names. C++ member names
  // are case-sensitive, so the pointers must keep that form, and the strings repeat it.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"level", &R::level}, {"name", &R::name},
      {"showTex", &R::showTex}, {"desc", &R::desc}, {"targetdesc", &R::targetdesc},
      {"upDesc", &R::upDesc}, {"icon", &R::icon}, {"type", &R::type}, {"groupAtk", &R::groupAtk},
      {"condition", &R::condition}, {"energyCost", &R::energyCost}, {"coldDown", &R::coldDown},
      {"execMax", &R::execMax}, {"probability", &R::probability}, {"events", &R::events},
      {"minRage", &R::minRage}, {"maxRage", &R::maxRage}, {"changeRage", &R::changeRage},
      {"Changename", &R::Changename}, {"Changedesc", &R::Changedesc},
  };
  return kColumns;
}

std::span<const config::Column<ConfigSkillEvent>> RowColumns(const ConfigSkillEvent*) {
  using R = ConfigSkillEvent;
  // condition, condParam and effectParam are list members, while targetParam is a single integer.
  // ConfigSkill also has a condition column, but there it is one int32_t.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"condition", &R::condition}, {"condParam", &R::condParam},
      {"probability", &R::probability}, {"targetCamp", &R::targetCamp},
      {"targetChoose", &R::targetChoose}, {"targetParam", &R::targetParam},
      {"effectType", &R::effectType}, {"effectParam", &R::effectParam}, {"canDodge", &R::canDodge},
      {"canCritical", &R::canCritical}, {"block", &R::block}, {"fxId", &R::fxId},
  };
  return kColumns;
}

std::span<const config::Column<ConfigSkillEventGroup>> RowColumns(const ConfigSkillEventGroup*) {
  using R = ConfigSkillEventGroup;
  // Five names, from id to targetParam, also occur in ConfigSkillEvent. The lists are independent
  // all the same, so a column added to one does not appear in the other.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"probability", &R::probability}, {"targetCamp", &R::targetCamp},
      {"targetChoose", &R::targetChoose}, {"targetParam", &R::targetParam},
      {"setTarget", &R::setTarget}, {"showTarget", &R::showTarget},
      {"publicTarget", &R::publicTarget}, {"nextEvent", &R::nextEvent},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

// The second argument must be a member of the row named first, and it is id for all fourteen
// tables. The macro sits in namespace config, while the rows live in DataTables. A row type with a
// column list but no line here has no table code from this file, even though its RowColumns still
// links.
RPG_TABLE_CODE(ConfigAtkTypeModel, id);
RPG_TABLE_CODE(ConfigBuff, id);
RPG_TABLE_CODE(ConfigBuffEffect, id);
RPG_TABLE_CODE(ConfigBuffType, id);
RPG_TABLE_CODE(ConfigClass, id);
RPG_TABLE_CODE(ConfigEffectTable, id);
RPG_TABLE_CODE(ConfigMonster, id);
RPG_TABLE_CODE(ConfigMonsterAttr, id);
RPG_TABLE_CODE(ConfigMonsterGroup, id);
RPG_TABLE_CODE(ConfigRoleResourceTable, id);
RPG_TABLE_CODE(ConfigShowBoss, id);
RPG_TABLE_CODE(ConfigSkill, id);
RPG_TABLE_CODE(ConfigSkillEvent, id);
RPG_TABLE_CODE(ConfigSkillEventGroup, id);

}  // namespace config
