/*
 * Binds the pet and rune row types to their columns and produces the table code for them. Each
 * RowColumns overload keeps one static array that pairs a column name with a pointer to the member
 * it fills, and hands it out as a span. The RPG_TABLE_CODE lines at the end then name, for each
 * row type, the member that is the table's key. A new table needs both parts here, plus its
 * struct, its prototype and its extern line in the header.
 */
#include "config/rows/pet_tables.h"

#include "config/table_code.h"

namespace DataTables {

// The parameter has no name and is not read: it exists to select the overload, so a null pointer
// of the right type is enough.
std::span<const config::Column<ConfigPet>> RowColumns(const ConfigPet*) {
  using R = ConfigPet;
  // The array must be static because the span only refers to it; an ordinary local would be gone
  // on return and leave the span dangling. C++ initialises it once, even if several threads make
  // the first call together.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"isOpen", &R::isOpen}, {"icon", &R::icon}, {"name", &R::name},
      {"desc", &R::desc}, {"resourceId", &R::resourceId}, {"quality", &R::quality},
      {"type", &R::type}, {"attrId", &R::attrId}, {"starId", &R::starId}, {"awakeId", &R::awakeId},
      {"skillId", &R::skillId}, {"talentId", &R::talentId}, {"chipId", &R::chipId},
      {"chipNum", &R::chipNum}, {"obtainId", &R::obtainId}, {"stand1", &R::stand1},
      {"move", &R::move},
  };
  // The span takes its length from the array. The 18 pairs above give a span of 18, and an added
  // pair needs no count changed.
  return kColumns;
}

std::span<const config::Column<ConfigPetAttr>> RowColumns(const ConfigPetAttr*) {
  using R = ConfigPetAttr;
  // The string and the member are separate. Renaming the member `attck` would leave the column
  // name "attck" as it is, and the column name has to stay in step with the table, not with the
  // C++ code.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"health", &R::health}, {"hpInc", &R::hpInc}, {"attck", &R::attck},
      {"atkInc", &R::atkInc}, {"pDefInit", &R::pDefInit}, {"pDefInc", &R::pDefInc},
      {"mDefInit", &R::mDefInit}, {"mDefInc", &R::mDefInc},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPetAwake>> RowColumns(const ConfigPetAwake*) {
  using R = ConfigPetAwake;
  // The eight columns from hpAdd on alternate Add and Rate. All are int32_t, so pairing a name
  // with its neighbour's member would still compile and would put values in the wrong field.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"awake", &R::awake}, {"level", &R::level},
      {"costCoin", &R::costCoin}, {"cost", &R::cost}, {"skillId", &R::skillId},
      {"hpAdd", &R::hpAdd}, {"hpRate", &R::hpRate}, {"atkAdd", &R::atkAdd},
      {"atkRate", &R::atkRate}, {"pDefAdd", &R::pDefAdd}, {"pDefRate", &R::pDefRate},
      {"mDefAdd", &R::mDefAdd}, {"mDefRate", &R::mDefRate},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPetChip>> RowColumns(const ConfigPetChip*) {
  using R = ConfigPetChip;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"chip", &R::chip}, {"quality", &R::quality},
      {"petId", &R::petId}, {"need", &R::need}, {"petCoin", &R::petCoin}, {"petExp", &R::petExp},
      {"jump", &R::jump},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPetLevelUp>> RowColumns(const ConfigPetLevelUp*) {
  using R = ConfigPetLevelUp;
  // There is no id column here; `level` takes its place as the key. `exp` is a list in this row
  // but a single integer in ConfigPetOffLine, and the member pointer's type carries that
  // difference.
  static const config::Column<R> kColumns[] = {
      {"level", &R::level}, {"exp", &R::exp},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPetOffLine>> RowColumns(const ConfigPetOffLine*) {
  using R = ConfigPetOffLine;
  // `drop` is a list of terms while `showDrop` is one integer, so the two names cannot be swapped
  // without changing how the cells are read.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"bg", &R::bg}, {"needScore", &R::needScore},
      {"time", &R::time}, {"exp", &R::exp}, {"drop", &R::drop}, {"showDrop", &R::showDrop},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPetOutput>> RowColumns(const ConfigPetOutput*) {
  using R = ConfigPetOutput;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"money", &R::money}, {"expScale", &R::expScale}, {"dropAdd", &R::dropAdd},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPetQuality>> RowColumns(const ConfigPetQuality*) {
  using R = ConfigPetQuality;
  // `id` and `quality` are separate columns and the table is keyed on `id`. A quality value finds
  // the right row only if the data gives both the same number.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"quality", &R::quality}, {"reborn", &R::reborn},
      {"starPrice", &R::starPrice}, {"awakePrice", &R::awakePrice}, {"starMax", &R::starMax},
      {"awakeMax", &R::awakeMax},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPetScore>> RowColumns(const ConfigPetScore*) {
  using R = ConfigPetScore;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"quality", &R::quality}, {"scoreMax", &R::scoreMax},
      {"baseScore", &R::baseScore}, {"starScore", &R::starScore},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPetScoreAttr>> RowColumns(const ConfigPetScoreAttr*) {
  using R = ConfigPetScoreAttr;
  // Keyed on `id`, not `score`, so a score cannot be used as the key to reach its row.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"score", &R::score}, {"hpAdd", &R::hpAdd}, {"atkAdd", &R::atkAdd},
      {"pDefAdd", &R::pDefAdd}, {"mDefAdd", &R::mDefAdd},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPetStar>> RowColumns(const ConfigPetStar*) {
  using R = ConfigPetStar;
  // Has the same eight bonus columns as ConfigPetAwake, but its costs are two plain integers, with
  // no `cost` list and no `skillId`.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"level", &R::level}, {"costChip", &R::costChip},
      {"costCoin", &R::costCoin}, {"hpAdd", &R::hpAdd}, {"hpRate", &R::hpRate},
      {"atkAdd", &R::atkAdd}, {"atkRate", &R::atkRate}, {"pDefAdd", &R::pDefAdd},
      {"pDefRate", &R::pDefRate}, {"mDefAdd", &R::mDefAdd}, {"mDefRate", &R::mDefRate},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPetTalent>> RowColumns(const ConfigPetTalent*) {
  using R = ConfigPetTalent;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"star", &R::star}, {"icon", &R::icon},
      {"name", &R::name}, {"level", &R::level}, {"attr", &R::attr},
  };
  return kColumns;
}

std::span<const config::Column<ConfigRuneAwake>> RowColumns(const ConfigRuneAwake*) {
  using R = ConfigRuneAwake;
  // Matches ConfigPetAwake except for `costCards` before `costCoin`, which makes 16 entries
  // against 15. The two arrays share nothing, so a change to a common column has to be made in
  // both.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"awake", &R::awake}, {"level", &R::level},
      {"costCards", &R::costCards}, {"costCoin", &R::costCoin}, {"cost", &R::cost},
      {"skillId", &R::skillId}, {"hpAdd", &R::hpAdd}, {"hpRate", &R::hpRate},
      {"atkAdd", &R::atkAdd}, {"atkRate", &R::atkRate}, {"pDefAdd", &R::pDefAdd},
      {"pDefRate", &R::pDefRate}, {"mDefAdd", &R::mDefAdd}, {"mDefRate", &R::mDefRate},
  };
  return kColumns;
}

std::span<const config::Column<ConfigRuneInfo>> RowColumns(const ConfigRuneInfo*) {
  using R = ConfigRuneInfo;
  // Letter case varies from the pet rows: `DefInit` and `DefAdd` start with a capital, and
  // `obtainID` is written `obtainId` in ConfigPet. Entries copied from there need adjusting in
  // both the string and the member.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"desc", &R::desc},
      {"quality", &R::quality}, {"type", &R::type}, {"skillId", &R::skillId},
      {"health", &R::health}, {"healthAdd", &R::healthAdd}, {"attck", &R::attck},
      {"attckAdd", &R::attckAdd}, {"DefInit", &R::DefInit}, {"DefAdd", &R::DefAdd},
      {"awakeGroupID", &R::awakeGroupID}, {"starGroupID", &R::starGroupID},
      {"receive", &R::receive}, {"obtainID", &R::obtainID},
  };
  return kColumns;
}

std::span<const config::Column<ConfigRuneLevel>> RowColumns(const ConfigRuneLevel*) {
  using R = ConfigRuneLevel;
  static const config::Column<R> kColumns[] = {
      {"level", &R::level}, {"levelExp", &R::levelExp},
  };
  return kColumns;
}

std::span<const config::Column<ConfigRuneQuality>> RowColumns(const ConfigRuneQuality*) {
  using R = ConfigRuneQuality;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"quality", &R::quality}, {"price", &R::price},
      {"levelParam", &R::levelParam}, {"awakeParam", &R::awakeParam}, {"starParam", &R::starParam},
      {"awakeLimit", &R::awakeLimit}, {"starLimit", &R::starLimit},
  };
  return kColumns;
}

std::span<const config::Column<ConfigRuneStar>> RowColumns(const ConfigRuneStar*) {
  using R = ConfigRuneStar;
  // Where ConfigPetStar has `costChip`, this row has `costCards`, and it adds a `cost` list. The
  // two PK columns at the end have no counterpart in the pet rows.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"level", &R::level}, {"costCards", &R::costCards},
      {"costCoin", &R::costCoin}, {"cost", &R::cost}, {"hpAdd", &R::hpAdd}, {"hpRate", &R::hpRate},
      {"atkAdd", &R::atkAdd}, {"atkRate", &R::atkRate}, {"pDefAdd", &R::pDefAdd},
      {"pDefRate", &R::pDefRate}, {"mDefAdd", &R::mDefAdd}, {"mDefRate", &R::mDefRate},
      {"dmgIncPK", &R::dmgIncPK}, {"dmgDecPK", &R::dmgDecPK},
  };
  return kColumns;
}

std::span<const config::Column<ConfigRuneSuit>> RowColumns(const ConfigRuneSuit*) {
  using R = ConfigRuneSuit;
  // `atkAdd` comes before `hpAdd` here, the reverse of the other bonus lists in these tables, and
  // one `defAdd` stands in place of `pDefAdd` and `mDefAdd`.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"needLevel", &R::needLevel}, {"atkAdd", &R::atkAdd}, {"hpAdd", &R::hpAdd},
      {"defAdd", &R::defAdd},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

// The second argument names the key member and must exist in the row type. These lines sit in
// namespace config, where CSVTable is declared, and back up the extern template lines of the
// header.
RPG_TABLE_CODE(ConfigPet, id);
RPG_TABLE_CODE(ConfigPetAttr, id);
RPG_TABLE_CODE(ConfigPetAwake, id);
RPG_TABLE_CODE(ConfigPetChip, id);
// ConfigPetLevelUp has no `id`, and its other member is a list, so `level` is the one integer that
// can be the key.
RPG_TABLE_CODE(ConfigPetLevelUp, level);
RPG_TABLE_CODE(ConfigPetOffLine, id);
RPG_TABLE_CODE(ConfigPetOutput, id);
RPG_TABLE_CODE(ConfigPetQuality, id);
RPG_TABLE_CODE(ConfigPetScore, id);
RPG_TABLE_CODE(ConfigPetScoreAttr, id);
RPG_TABLE_CODE(ConfigPetStar, id);
RPG_TABLE_CODE(ConfigPetTalent, id);
RPG_TABLE_CODE(ConfigRuneAwake, id);
RPG_TABLE_CODE(ConfigRuneInfo, id);
// Keyed on `level` for the same reason as ConfigPetLevelUp; writing `id` here would not name a
// member of the row.
RPG_TABLE_CODE(ConfigRuneLevel, level);
RPG_TABLE_CODE(ConfigRuneQuality, id);
RPG_TABLE_CODE(ConfigRuneStar, id);
// The 18 lines match the 18 extern lines of the header one for one. An extern line left without
// its partner here shows up as an unresolved symbol at link time.
RPG_TABLE_CODE(ConfigRuneSuit, id);

}  // namespace config
