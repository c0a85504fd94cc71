/*
 * Supplies the column lists of the task, achievement and reward rows and compiles the code of
 * their tables. Each RowColumns overload pairs column names with pointers to the members that
 * receive them, in the order of the struct's fields, and returns a span over a static array. The
 * RPG_TABLE_CODE lines at the end then compile the keyed table, the create step and the script
 * description of the same rows. A new row type needs both parts here, besides its declarations in
 * the header and its entry in the registry.
 */
#include "config/rows/task_tables.h"

#include "config/table_code.h"

namespace DataTables {

// The argument is never read, so a null pointer of the row's type is enough to ask for the list.
std::span<const config::Column<ConfigAchieveCount>> RowColumns(const ConfigAchieveCount*) {
  using R = ConfigAchieveCount;
  // Static because the span only points at the array: a plain local array would be gone by the
  // time the caller walks it. The length comes from the initialisers, 3 here, so a new column
  // needs just a new entry.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"point", &R::point}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigAchievePage>> RowColumns(const ConfigAchievePage*) {
  using R = ConfigAchievePage;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"type", &R::type}, {"name", &R::name},
  };
  return kColumns;
}

std::span<const config::Column<ConfigAchieveTask>> RowColumns(const ConfigAchieveTask*) {
  using R = ConfigAchieveTask;
  // `tittle` and `title` are two columns that differ by one letter: the first fills a Text, the
  // second an integer.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"tid", &R::tid}, {"sort", &R::sort}, {"tittle", &R::tittle},
      {"path", &R::path}, {"desc", &R::desc}, {"type", &R::type}, {"finish", &R::finish},
      {"param", &R::param}, {"reward", &R::reward}, {"title", &R::title},
  };
  return kColumns;
}

std::span<const config::Column<ConfigDailyReward>> RowColumns(const ConfigDailyReward*) {
  using R = ConfigDailyReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"needScore", &R::needScore}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigDailySignUp>> RowColumns(const ConfigDailySignUp*) {
  using R = ConfigDailySignUp;
  // The names are plain strings, not derived from the members, so renaming a member such as
  // `levek` does not rename its column.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"levek", &R::levek}, {"rid", &R::rid}, {"rnum", &R::rnum},
      {"monthCard", &R::monthCard}, {"superCard", &R::superCard}, {"desc", &R::desc},
      {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGrowUp>> RowColumns(const ConfigGrowUp*) {
  using R = ConfigGrowUp;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"needLvl", &R::needLvl}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigInviteFriend>> RowColumns(const ConfigInviteFriend*) {
  using R = ConfigInviteFriend;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigLevelAward>> RowColumns(const ConfigLevelAward*) {
  using R = ConfigLevelAward;
  // `award` and `special` have the same type, so pairing a name with the wrong one still compiles
  // and fills the wrong field.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"award", &R::award}, {"special", &R::special},
  };
  return kColumns;
}

std::span<const config::Column<ConfigMail>> RowColumns(const ConfigMail*) {
  using R = ConfigMail;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"type", &R::type}, {"name", &R::name}, {"title", &R::title},
      {"contect", &R::contect}, {"deltype", &R::deltype}, {"delDay", &R::delDay},
      {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigScoreReward>> RowColumns(const ConfigScoreReward*) {
  using R = ConfigScoreReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"score", &R::score}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigServerStart>> RowColumns(const ConfigServerStart*) {
  using R = ConfigServerStart;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"pages", &R::pages},
  };
  return kColumns;
}

std::span<const config::Column<ConfigServerStartTask>> RowColumns(const ConfigServerStartTask*) {
  using R = ConfigServerStartTask;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"desc", &R::desc}, {"finish", &R::finish},
      {"param", &R::param}, {"jump", &R::jump}, {"recive", &R::recive}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigTask>> RowColumns(const ConfigTask*) {
  using R = ConfigTask;
  // Fourteen of the twenty entries are plain integers, so the compiler does not notice two of them
  // crossed, such as preId and nextId.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"level", &R::level}, {"dungeon", &R::dungeon},
      {"storeId", &R::storeId}, {"preId", &R::preId}, {"nextId", &R::nextId}, {"type", &R::type},
      {"goal", &R::goal}, {"guidePost", &R::guidePost}, {"npcID", &R::npcID},
      {"quickly", &R::quickly}, {"jump", &R::jump}, {"desc", &R::desc}, {"finish", &R::finish},
      {"param", &R::param}, {"rExp", &R::rExp}, {"hExp", &R::hExp}, {"rewards", &R::rewards},
      {"Changetip", &R::Changetip},
  };
  return kColumns;
}

std::span<const config::Column<ConfigTaskDaily>> RowColumns(const ConfigTaskDaily*) {
  using R = ConfigTaskDaily;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"icon", &R::icon},
      {"openLevel", &R::openLevel}, {"condition", &R::condition}, {"finish", &R::finish},
      {"param", &R::param}, {"exp", &R::exp}, {"score", &R::score}, {"jump", &R::jump},
      {"reward", &R::reward},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

// The macro has to be expanded inside namespace config, where the templates it specialises and
// instantiates live. It names the key member first, since the static_assert in CreateTable rejects
// a row type whose key is still null.
RPG_TABLE_CODE(ConfigAchieveCount, id);
RPG_TABLE_CODE(ConfigAchievePage, id);
RPG_TABLE_CODE(ConfigAchieveTask, id);
RPG_TABLE_CODE(ConfigDailyReward, id);
RPG_TABLE_CODE(ConfigDailySignUp, id);
RPG_TABLE_CODE(ConfigGrowUp, id);
RPG_TABLE_CODE(ConfigInviteFriend, id);
RPG_TABLE_CODE(ConfigLevelAward, id);
RPG_TABLE_CODE(ConfigMail, id);
RPG_TABLE_CODE(ConfigScoreReward, id);
RPG_TABLE_CODE(ConfigServerStart, id);
RPG_TABLE_CODE(ConfigServerStartTask, id);
RPG_TABLE_CODE(ConfigTask, id);
// One line per row type in the whole program: a second one would specialise the same key again.
RPG_TABLE_CODE(ConfigTaskDaily, id);

}  // namespace config
