/*
 * Tells the generic reader which member each column of the text, interface and guide rows fills,
 * and compiles the tables built on those rows. No file is read here: the RowColumns overloads only
 * return spans over static arrays, and the RPG_TABLE_CODE lines only instantiate templates. The
 * two parts cover the same row types but for FontInfoTable, which has a column list and no table.
 * The registry later refers to the compiled tables by row type.
 */
#include "config/rows/text_tables.h"

#include "config/table_code.h"

namespace DataTables {

// The type of the unused pointer selects the overload, so the caller needs no row object to get
// the columns.
std::span<const config::Column<ConfigChatEmoji>> RowColumns(const ConfigChatEmoji*) {
  using R = ConfigChatEmoji;
  // The array must outlive the call, since the returned span does not own its entries; static
  // storage keeps it for the whole run.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"atlas", &R::atlas}, {"resource", &R::resource},
      {"name", &R::name},
  };
  // The array converts to a span that carries its length, 5 here, so there is no separate count to
  // keep in step.
  return kColumns;
}

std::span<const config::Column<ConfigEventBook>> RowColumns(const ConfigEventBook*) {
  using R = ConfigEventBook;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"icon", &R::icon}, {"name", &R::name}, {"desc", &R::desc},
      {"pathid", &R::pathid},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGlobal>> RowColumns(const ConfigGlobal*) {
  using R = ConfigGlobal;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"param", &R::param},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGuidInfo>> RowColumns(const ConfigGuidInfo*) {
  using R = ConfigGuidInfo;
  // The longest list of the family, 27 entries in the struct's order. Only targetPath, value1,
  // value2, sayInfo and defultWindow are Text; the other 22 are integers, so a crossed pair such
  // as posx and handPosX still compiles.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"type", &R::type}, {"must", &R::must},
      {"level", &R::level}, {"dungeon", &R::dungeon}, {"task", &R::task},
      {"taskstate", &R::taskstate}, {"ex", &R::ex}, {"targetPath", &R::targetPath},
      {"over", &R::over}, {"value1", &R::value1}, {"value2", &R::value2},
      {"waitTime", &R::waitTime}, {"sayInfo", &R::sayInfo}, {"SaySound", &R::SaySound},
      {"posx", &R::posx}, {"posy", &R::posy}, {"mirror", &R::mirror}, {"handPosX", &R::handPosX},
      {"handPosY", &R::handPosY}, {"handAngle", &R::handAngle}, {"storyid", &R::storyid},
      {"jump", &R::jump}, {"nextid", &R::nextid}, {"defultWindow", &R::defultWindow},
      {"moveto", &R::moveto},
  };
  return kColumns;
}

std::span<const config::Column<ConfigLoadingTips>> RowColumns(const ConfigLoadingTips*) {
  using R = ConfigLoadingTips;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"content", &R::content},
  };
  return kColumns;
}

std::span<const config::Column<ConfigManual>> RowColumns(const ConfigManual*) {
  using R = ConfigManual;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"system", &R::system}, {"level", &R::level}, {"content", &R::content},
  };
  return kColumns;
}

std::span<const config::Column<ConfigOpenGuide>> RowColumns(const ConfigOpenGuide*) {
  using R = ConfigOpenGuide;
  // The names repeat the members' spelling letter for letter, getRwardParam1 and getRwardParam2
  // included. A name corrected on one side only no longer matches the other.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"openCondition", &R::openCondition},
      {"unlockCondition", &R::unlockCondition}, {"unlockParam", &R::unlockParam},
      {"jump", &R::jump}, {"getRewardCondition", &R::getRewardCondition},
      {"getRwardParam1", &R::getRwardParam1}, {"getRwardParam2", &R::getRwardParam2},
      {"detail", &R::detail}, {"reward", &R::reward}, {"specialID", &R::specialID},
      {"specialNum", &R::specialNum},
  };
  return kColumns;
}

std::span<const config::Column<ConfigOpenGuidePanel>> RowColumns(const ConfigOpenGuidePanel*) {
  using R = ConfigOpenGuidePanel;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"systemName", &R::systemName}, {"icon", &R::icon},
      {"openLevel", &R::openLevel}, {"taskID", &R::taskID}, {"dungeonID", &R::dungeonID},
      {"guideID", &R::guideID}, {"desc", &R::desc}, {"jumpUIName", &R::jumpUIName},
  };
  return kColumns;
}

std::span<const config::Column<ConfigRandomName>> RowColumns(const ConfigRandomName*) {
  using R = ConfigRandomName;
  // Three Text members follow the id, so the compiler accepts them in any pairing; check each name
  // against its member when editing.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"name1", &R::name1}, {"name2", &R::name2},
  };
  return kColumns;
}

std::span<const config::Column<ConfigSystemOpen>> RowColumns(const ConfigSystemOpen*) {
  using R = ConfigSystemOpen;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"open", &R::open}, {"taskid", &R::taskid}, {"dunid", &R::dunid},
  };
  return kColumns;
}

std::span<const config::Column<ConfigText>> RowColumns(const ConfigText*) {
  using R = ConfigText;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"text", &R::text}, {"Changetip", &R::Changetip},
  };
  return kColumns;
}

std::span<const config::Column<ConfigTipsShowLabel>> RowColumns(const ConfigTipsShowLabel*) {
  using R = ConfigTipsShowLabel;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"text", &R::text},
  };
  return kColumns;
}

std::span<const config::Column<ConfigUIText>> RowColumns(const ConfigUIText*) {
  using R = ConfigUIText;
  // The same columns as ConfigText, yet the list cannot be shared: a pointer to a member of
  // ConfigText does not point into ConfigUIText.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"text", &R::text}, {"Changetip", &R::Changetip},
  };
  return kColumns;
}

std::span<const config::Column<ConfigUIid>> RowColumns(const ConfigUIid*) {
  using R = ConfigUIid;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"uiName", &R::uiName}, {"needid", &R::needid}, {"lvIndex", &R::lvIndex},
      {"playid", &R::playid},
  };
  return kColumns;
}

// This overload has no RPG_TABLE_CODE line below, so the row type can be described by columns but
// gets no keyed table, create step or script description from this unit.
std::span<const config::Column<FontInfoTable>> RowColumns(const FontInfoTable*) {
  using R = FontInfoTable;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

// Each line names the key member, `id` for the whole family, and emits the table's code. The
// registry names the key again in its own entry, so a change of key column has to be made in both
// places.
RPG_TABLE_CODE(ConfigChatEmoji, id);
RPG_TABLE_CODE(ConfigEventBook, id);
RPG_TABLE_CODE(ConfigGlobal, id);
RPG_TABLE_CODE(ConfigGuidInfo, id);
// The registry holds this table apart from the others, as its splash table, but its code is
// compiled in the same way.
RPG_TABLE_CODE(ConfigLoadingTips, id);
RPG_TABLE_CODE(ConfigManual, id);
RPG_TABLE_CODE(ConfigOpenGuide, id);
RPG_TABLE_CODE(ConfigOpenGuidePanel, id);
RPG_TABLE_CODE(ConfigRandomName, id);
RPG_TABLE_CODE(ConfigSystemOpen, id);
RPG_TABLE_CODE(ConfigText, id);
RPG_TABLE_CODE(ConfigTipsShowLabel, id);
RPG_TABLE_CODE(ConfigUIText, id);
// The macro leaves out its last semicolon; the one written here ends the final instantiation.
RPG_TABLE_CODE(ConfigUIid, id);

}  // namespace config
