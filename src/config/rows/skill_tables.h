// Row types of the skill, buff and monster tables. One struct per table, its fields the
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

// Times and flags share the type int32_t, and the units are not expressed in the type. Keep a
// field's type when reordering, since kColumns binds by member name and not by position in the
// struct.
struct ConfigAtkTypeModel : config::CSVBase {
  int32_t id = 0;
  Text atkEffectId;
  int32_t atkModel = 0;
  int32_t findTarget = 0;
  int32_t atkAni = 0;
  int32_t atkAllTime = 0;
  // A list, so one row can give several times, whereas atkAllTime and createFlyTime hold one each.
  List<int32_t> beAtkTime;
  Text flyEffectId;
  int32_t createFlyTime = 0;
  Text battackEffectPos;
  int32_t battackAni = 0;
  Text byAtkEffectId;
  Text markEffectId;
  int32_t isBlack = 0;
  int32_t isHide = 0;
  Text nearAtkPosOffset;
  int32_t startHide = 0;
  int32_t lastHide = 0;
  int32_t isFriend = 0;
};

// Only the declaration is needed by code that includes this header; changing the contents of the
// list rebuilds one source file, but changing the struct rebuilds everything that includes it.
std::span<const config::Column<ConfigAtkTypeModel>> RowColumns(const ConfigAtkTypeModel*);

// overMin and overMax are plain integers with no check here that the first is not above the
// second, so code using them as a range has to rely on the data.
struct ConfigBuff : config::CSVBase {
  int32_t id = 0;
  Text name;
  // A number in this row, although the icon fields of ConfigClass, ConfigMonster and ConfigSkill
  // are Text.
  int32_t icon = 0;
  int32_t effect = 0;
  int32_t type = 0;
  int32_t control = 0;
  int32_t delTime = 0;
  int32_t time = 0;
  int32_t dispel = 0;
  int32_t overlay = 0;
  int32_t overMin = 0;
  int32_t overMax = 0;
  // Several values may be present in one row; ConfigSkillEvent has an fxId too, but as a single
  // int32_t.
  List<int32_t> fxId;
};

std::span<const config::Column<ConfigBuff>> RowColumns(const ConfigBuff*);

// type and effects are stored side by side without any link between them in the struct, so a
// reader of effects must take type into account by itself if the meaning depends on it.
struct ConfigBuffEffect : config::CSVBase {
  int32_t id = 0;
  int32_t type = 0;
  List<int32_t> effects;
};

std::span<const config::Column<ConfigBuffEffect>> RowColumns(const ConfigBuffEffect*);

// One buffid per row, so a type that covers several buffs would need several rows with the same
// type value and different ids.
struct ConfigBuffType : config::CSVBase {
  int32_t id = 0;
  int32_t type = 0;
  int32_t buffid = 0;
};

std::span<const config::Column<ConfigBuffType>> RowColumns(const ConfigBuffType*);

struct ConfigClass : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  Text infos;
  int32_t dmgAdd = 0;
  int32_t dmgDown = 0;
  int32_t cureAdd = 0;
};

std::span<const config::Column<ConfigClass>> RowColumns(const ConfigClass*);

struct ConfigEffectTable : config::CSVBase {
  int32_t id = 0;
  Text name;
  int32_t effectInitPos = 0;
  Text createEffectPos;
  Text boneOffset;
  int32_t continueTime = 0;
  int32_t hasAnim = 0;
  int32_t isFrozen = 0;
  // An integer, so a fractional scale cannot be stored directly; compare fxObjSacleFactor in
  // ConfigRoleResourceTable, which is a float.
  int32_t modelScale = 0;
  int32_t effectLayer = 0;
  int32_t useScaleFactor = 0;
};

std::span<const config::Column<ConfigEffectTable>> RowColumns(const ConfigEffectTable*);

// The skill, passive, resource and attribute fields are bare numbers. The struct holds no pointers
// to other rows, so each lookup is up to the code that uses them, and 0 is also what an unfilled
// field holds.
struct ConfigMonster : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  int32_t resourceID = 0;
  int32_t monsterLv = 0;
  int32_t camp = 0;
  int32_t classes = 0;
  int32_t attack = 0;
  int32_t quality = 0;
  // The one skill field here that is a list; normalSkill and rangeSkill each hold one number.
  List<int32_t> jewelSkill;
  int32_t normalSkill = 0;
  int32_t rangeSkill = 0;
  int32_t passiveId1 = 0;
  int32_t passiveId2 = 0;
  int32_t maxRage = 0;
  int32_t redRage = 0;
  int32_t redRageDam = 0;
  int32_t attrID = 0;
  int32_t initRage = 0;
};

std::span<const config::Column<ConfigMonster>> RowColumns(const ConfigMonster*);

// id, groupID and level are three separate fields, so finding a row by group and level is a
// different search from finding it by id.
struct ConfigMonsterAttr : config::CSVBase {
  int32_t id = 0;
  int32_t groupID = 0;
  int32_t level = 0;
  int32_t health = 0;
  int32_t rage = 0;
  int32_t attck = 0;
  int32_t pDefend = 0;
  int32_t mDefend = 0;
  int32_t crit = 0;
  int32_t critDef = 0;
  int32_t miss = 0;
  int32_t dodge = 0;
  int32_t blockRes = 0;
  int32_t block = 0;
  int32_t criDmgAdd = 0;
  int32_t criDmgDown = 0;
  int32_t chaosRes = 0;
  int32_t silentRes = 0;
  int32_t frozeRes = 0;
  int32_t stunRes = 0;
  int32_t burnRes = 0;
  int32_t poisonRes = 0;
};

std::span<const config::Column<ConfigMonsterAttr>> RowColumns(const ConfigMonsterAttr*);

// monsterCount is stored apart from the enemy lists, and nothing here keeps it equal to their
// sizes. Bound loops by the size of the list being read.
struct ConfigMonsterGroup : config::CSVBase {
  int32_t id = 0;
  int32_t monsterCount = 0;
  List<IntIntTerm> scale;
  List<int32_t> enemy1;
  List<int32_t> enemy2;
  List<int32_t> enemy3;
};

std::span<const config::Column<ConfigMonsterGroup>> RowColumns(const ConfigMonsterGroup*);

struct ConfigRoleResourceTable : config::CSVBase {
  int32_t id = 0;
  Text resourceName;
  int32_t bornEffectID = 0;
  int32_t bornAni = 0;
  int32_t dieEffectID = 0;
  int32_t die = 0;
  int32_t winEffectID = 0;
  // The only float among these rows; the initialiser 0 converts to 0.0f, so an unfilled factor
  // multiplies to zero and does not act as a neutral 1.
  float fxObjSacleFactor = 0;
  Text resourceOffset;
  Text resUIOffset;
  Text resUIScale;
  List<IntIntTerm> bornList;
};

std::span<const config::Column<ConfigRoleResourceTable>> RowColumns(const ConfigRoleResourceTable*);

struct ConfigShowBoss : config::CSVBase {
  int32_t id = 0;
  Text name;
  int32_t resourceID = 0;
  Text skillName;
  // Text here, against the int32_t classes of ConfigMonster, so the two cannot be assigned to each
  // other directly.
  Text classes;
  Text skillDesc;
};

std::span<const config::Column<ConfigShowBoss>> RowColumns(const ConfigShowBoss*);

// group and level are stored beside id, so rows that share a group can differ by level while each
// keeps its own id.
struct ConfigSkill : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t level = 0;
  Text name;
  Text showTex;
  Text desc;
  Text targetdesc;
  Text upDesc;
  Text icon;
  int32_t type = 0;
  int32_t groupAtk = 0;
  int32_t condition = 0;
  int32_t energyCost = 0;
  int32_t coldDown = 0;
  int32_t execMax = 0;
  int32_t probability = 0;
  // A list of plain integers, so one skill row can refer to several values in the order the list
  // holds them.
  List<int32_t> events;
  int32_t minRage = 0;
  int32_t maxRage = 0;
  int32_t changeRage = 0;
  Text Changename;
  Text Changedesc;
};

std::span<const config::Column<ConfigSkill>> RowColumns(const ConfigSkill*);

struct ConfigSkillEvent : config::CSVBase {
  int32_t id = 0;
  // condition and condParam are two separate lists, and the struct does not force equal lengths.
  // Code that walks them together by index must check both sizes.
  List<int32_t> condition;
  List<int32_t> condParam;
  int32_t probability = 0;
  int32_t targetCamp = 0;
  int32_t targetChoose = 0;
  int32_t targetParam = 0;
  int32_t effectType = 0;
  List<int32_t> effectParam;
  int32_t canDodge = 0;
  int32_t canCritical = 0;
  int32_t block = 0;
  int32_t fxId = 0;
};

std::span<const config::Column<ConfigSkillEvent>> RowColumns(const ConfigSkillEvent*);

struct ConfigSkillEventGroup : config::CSVBase {
  int32_t id = 0;
  int32_t probability = 0;
  int32_t targetCamp = 0;
  int32_t targetChoose = 0;
  int32_t targetParam = 0;
  int32_t setTarget = 0;
  int32_t showTarget = 0;
  int32_t publicTarget = 0;
  // Pairs of integers, in contrast to the single numbers in the events list of ConfigSkill.
  List<IntIntTerm> nextEvent;
};

std::span<const config::Column<ConfigSkillEventGroup>> RowColumns(const ConfigSkillEventGroup*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in skill_tables.cpp.
namespace config {
// Including files use the table without generating its code. The fourteen declarations correspond
// one to one with the RPG_TABLE_CODE lines, and both arguments must match exactly, since CSVTable
// with another first argument would be a different type and be instantiated separately.
extern template class CSVTable<int, DataTables::ConfigAtkTypeModel>;
extern template class CSVTable<int, DataTables::ConfigBuff>;
extern template class CSVTable<int, DataTables::ConfigBuffEffect>;
extern template class CSVTable<int, DataTables::ConfigBuffType>;
extern template class CSVTable<int, DataTables::ConfigClass>;
extern template class CSVTable<int, DataTables::ConfigEffectTable>;
extern template class CSVTable<int, DataTables::ConfigMonster>;
extern template class CSVTable<int, DataTables::ConfigMonsterAttr>;
extern template class CSVTable<int, DataTables::ConfigMonsterGroup>;
extern template class CSVTable<int, DataTables::ConfigRoleResourceTable>;
extern template class CSVTable<int, DataTables::ConfigShowBoss>;
extern template class CSVTable<int, DataTables::ConfigSkill>;
extern template class CSVTable<int, DataTables::ConfigSkillEvent>;
extern template class CSVTable<int, DataTables::ConfigSkillEventGroup>;
}  // namespace config
