// Row types of the hero growth tables. One struct per table, its fields the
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

struct ConfigConsStage : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t stage = 0;
  Text name;
  List<int32_t> attr;
  int32_t isStarUp = 0;
  int32_t costNum = 0;
  int32_t cHeroCoin = 0;
  int32_t costCoin = 0;
  Text Changename;
};

std::span<const config::Column<ConfigConsStage>> RowColumns(const ConfigConsStage*);

struct ConfigConstellation : config::CSVBase {
  int32_t id = 0;
  int32_t stageLimit = 0;
  Text name;
  Text desc;
  int32_t actParam = 0;
  List<IntIntTerm> addAttrs;
  int32_t starLimit = 0;
  int32_t rQuality = 0;
  Text Changename;
  Text Changedesc;
};

std::span<const config::Column<ConfigConstellation>> RowColumns(const ConfigConstellation*);

struct ConfigFate : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t level = 0;
  Text name;
  Text desc;
  int32_t condType = 0;
  int32_t fateId = 0;
  int32_t condParam = 0;
  List<IntIntTerm> reward;
};

std::span<const config::Column<ConfigFate>> RowColumns(const ConfigFate*);

struct ConfigHeroAwake : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t awake = 0;
  int32_t level = 0;
  List<IntIntTerm> cost;
  int32_t costCoin = 0;
  int32_t costChip = 0;
  Text name;
  Text desc;
  int32_t addAttrId = 0;
  int32_t addAttrNum = 0;
  List<int32_t> passiveId;
  int32_t skillAdd = 0;
  int32_t spellAdd = 0;
  int32_t hpAdd = 0;
  int32_t hpRate = 0;
  int32_t atkAdd = 0;
  int32_t atkRate = 0;
  int32_t pDefAdd = 0;
  int32_t pDefRate = 0;
  int32_t mDefAdd = 0;
  int32_t mDefRate = 0;
  Text Changename;
  Text Changedesc;
};

std::span<const config::Column<ConfigHeroAwake>> RowColumns(const ConfigHeroAwake*);

struct ConfigHeroFlyUp : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t flytype = 0;
  int32_t change = 0;
  int32_t level = 0;
  int32_t step = 0;
  Text stepName;
  int32_t stepup = 0;
  int32_t herolevel = 0;
  int32_t hp = 0;
  int32_t atk = 0;
  int32_t pdef = 0;
  int32_t mdef = 0;
  int32_t skill = 0;
  int32_t chip = 0;
  int32_t money = 0;
  List<IntIntTerm> cost;
};

std::span<const config::Column<ConfigHeroFlyUp>> RowColumns(const ConfigHeroFlyUp*);

struct ConfigHeroFlyUpSkill : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text desc;
  List<IntIntTerm> addValue;
  List<int32_t> passiveId;
  int32_t norAtk = 0;
  int32_t skillAtk = 0;
};

std::span<const config::Column<ConfigHeroFlyUpSkill>> RowColumns(const ConfigHeroFlyUpSkill*);

struct ConfigHeroSkill : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  Text skillName;
  Text icon;
  int32_t addRange = 0;
  int32_t condType = 0;
  int32_t condParam = 0;
  int32_t spParam1 = 0;
  int32_t spParam2 = 0;
  int32_t spellId = 0;
  int32_t spellLevel = 0;
  List<IntIntTerm> attr;
  Text ChangeskillName;
};

std::span<const config::Column<ConfigHeroSkill>> RowColumns(const ConfigHeroSkill*);

struct ConfigHeroStar : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t level = 0;
  int32_t costChip = 0;
  int32_t costCoin = 0;
  int32_t atkAdd = 0;
  int32_t atkRate = 0;
  int32_t pDefAdd = 0;
  int32_t pDefRate = 0;
  int32_t mDefAdd = 0;
  int32_t mDefRate = 0;
  int32_t hpAdd = 0;
  int32_t hpRate = 0;
};

std::span<const config::Column<ConfigHeroStar>> RowColumns(const ConfigHeroStar*);

struct ConfigPKAttr : config::CSVBase {
  int32_t id = 0;
  int32_t star = 0;
  int32_t dmgInc = 0;
  int32_t dmgDown = 0;
  int32_t isActive = 0;
};

std::span<const config::Column<ConfigPKAttr>> RowColumns(const ConfigPKAttr*);

struct ConfigSpell : config::CSVBase {
  int32_t id = 0;
  Text icon;
  int32_t spellId = 0;
  int32_t level = 0;
  int32_t relId = 0;
  Text show;
  int32_t type = 0;
  int32_t grade = 0;
  int32_t dunid = 0;
  int32_t activate = 0;
  int32_t param = 0;
  int32_t pLevel = 0;
  int32_t costPoint = 0;
  int32_t costCoin = 0;
  int32_t score = 0;
  int32_t heroId = 0;
};

std::span<const config::Column<ConfigSpell>> RowColumns(const ConfigSpell*);

struct ConfigSpellLvLimit : config::CSVBase {
  int32_t id = 0;
  int32_t pLevel = 0;
  List<int32_t> grade;
};

std::span<const config::Column<ConfigSpellLvLimit>> RowColumns(const ConfigSpellLvLimit*);

struct ConfigSpellPoint : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  int32_t nendExp = 0;
  List<int32_t> points;
};

std::span<const config::Column<ConfigSpellPoint>> RowColumns(const ConfigSpellPoint*);

struct ConfigSpellScore : config::CSVBase {
  int32_t id = 0;
  int32_t score = 0;
  List<int32_t> attr;
};

std::span<const config::Column<ConfigSpellScore>> RowColumns(const ConfigSpellScore*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in hero_growth_tables.cpp.
namespace config {
extern template class CSVTable<int, DataTables::ConfigConsStage>;
extern template class CSVTable<int, DataTables::ConfigConstellation>;
extern template class CSVTable<int, DataTables::ConfigFate>;
extern template class CSVTable<int, DataTables::ConfigHeroAwake>;
extern template class CSVTable<int, DataTables::ConfigHeroFlyUp>;
extern template class CSVTable<int, DataTables::ConfigHeroFlyUpSkill>;
extern template class CSVTable<int, DataTables::ConfigHeroSkill>;
extern template class CSVTable<int, DataTables::ConfigHeroStar>;
extern template class CSVTable<int, DataTables::ConfigPKAttr>;
extern template class CSVTable<int, DataTables::ConfigSpell>;
extern template class CSVTable<int, DataTables::ConfigSpellLvLimit>;
extern template class CSVTable<int, DataTables::ConfigSpellPoint>;
extern template class CSVTable<int, DataTables::ConfigSpellScore>;
}  // namespace config
