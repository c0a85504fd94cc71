/*
 * Ties the columns of a group of tables to the members of their row structs, one RowColumns
 * overload per struct. The pointer parameter only selects the overload and is not read, so a null
 * pointer of the right type is enough. The order of entries is the order in which the row reader
 * consumes a line's cells, while the quoted names become the member names scripts see. Changing a
 * struct, its list or its file's column order therefore means changing them together. The
 * RPG_TABLE_CODE lines at the end then name each row type with its `id` member.
 */
#include "config/rows/competitive_tables.h"

#include "config/table_code.h"

namespace DataTables {

std::span<const config::Column<ConfigArenaRankUp>> RowColumns(const ConfigArenaRankUp*) {
  using R = ConfigArenaRankUp;
  // Static because the function returns a span, which does not own its elements: a plain local
  // array would be gone when the caller reads it. Every call hands out the same array.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"startRank", &R::startRank}, {"endRank", &R::endRank},
      {"rewardStep", &R::rewardStep}, {"oNum", &R::oNum},
  };
  return kColumns;
}

std::span<const config::Column<ConfigArenaReward>> RowColumns(const ConfigArenaReward*) {
  using R = ConfigArenaReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"start", &R::start}, {"endRank", &R::endRank}, {"coin", &R::coin},
      {"pvpCoin", &R::pvpCoin}, {"currency", &R::currency},
  };
  return kColumns;
}

// An entry's index is not always its cell's index: a list column takes as many elements as the
// header gives it, so a list of three pairs uses six cells. List columns take their widths from
// the header in the order they are listed, so moving one past another also swaps their widths.
std::span<const config::Column<ConfigFairReward>> RowColumns(const ConfigFairReward*) {
  using R = ConfigFairReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"icon", &R::icon}, {"needWin", &R::needWin}, {"ybNum", &R::ybNum},
      {"drop", &R::drop}, {"other", &R::other}, {"dropnum", &R::dropnum},
  };
  return kColumns;
}

// Script getters find a field by its index in the list. Counting from zero, `level` is entry 5, so
// its getter asks for column 5; an entry inserted before it shifts that index and the cells read
// from there on.
std::span<const config::Column<ConfigFuMo>> RowColumns(const ConfigFuMo*) {
  using R = ConfigFuMo;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"chapter", &R::chapter}, {"name", &R::name}, {"icon", &R::icon},
      {"model", &R::model}, {"level", &R::level}, {"monsterid", &R::monsterid},
      {"sceneid", &R::sceneid}, {"mapid", &R::mapid}, {"money", &R::money}, {"dropid", &R::dropid},
      {"rewake", &R::rewake},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGodAllSelect>> RowColumns(const ConfigGodAllSelect*) {
  using R = ConfigGodAllSelect;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"pool", &R::pool}, {"stage", &R::stage}, {"reset", &R::reset},
      {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGodDayReward>> RowColumns(const ConfigGodDayReward*) {
  using R = ConfigGodDayReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGodFinalReward>> RowColumns(const ConfigGodFinalReward*) {
  using R = ConfigGodFinalReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"dLimit", &R::dLimit}, {"uLimit", &R::uLimit}, {"rank", &R::rank},
      {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigGodLevelGroup>> RowColumns(const ConfigGodLevelGroup*) {
  using R = ConfigGodLevelGroup;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"dLimit", &R::dLimit}, {"uLimit", &R::uLimit}, {"title", &R::title},
  };
  return kColumns;
}

// Here `pool` comes before the two limits, which ConfigGodFinalReward has directly after `id`; a
// list copied from one to the other would read cells into the wrong members.
std::span<const config::Column<ConfigGodRankReward>> RowColumns(const ConfigGodRankReward*) {
  using R = ConfigGodRankReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"pool", &R::pool}, {"dLimit", &R::dLimit}, {"uLimit", &R::uLimit},
      {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigHurtRankaward>> RowColumns(const ConfigHurtRankaward*) {
  using R = ConfigHurtRankaward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"min", &R::min}, {"max", &R::max}, {"reward", &R::reward},
  };
  return kColumns;
}

// Short lines lose their last columns first. A line with just two cells, such as 7 and 2, fills
// `id` and `type`; `showid` then reads as empty and the row counts as short in the reader's
// warning.
std::span<const config::Column<ConfigKillStarShow>> RowColumns(const ConfigKillStarShow*) {
  using R = ConfigKillStarShow;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"type", &R::type}, {"showid", &R::showid},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPengLaiPosition>> RowColumns(const ConfigPengLaiPosition*) {
  using R = ConfigPengLaiPosition;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"max", &R::max},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPenglaiReward>> RowColumns(const ConfigPenglaiReward*) {
  using R = ConfigPenglaiReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"dscore", &R::dscore}, {"uscore", &R::uscore}, {"reward", &R::reward},
  };
  return kColumns;
}

// The names match those of ConfigPenglaiReward, but the list cannot be shared: a pointer to member
// belongs to its own struct, and the element type Column<R> differs with it.
std::span<const config::Column<ConfigPenglaiZhanGong>> RowColumns(const ConfigPenglaiZhanGong*) {
  using R = ConfigPenglaiZhanGong;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"dscore", &R::dscore}, {"uscore", &R::uscore}, {"reward", &R::reward},
  };
  return kColumns;
}

// The capitals are part of the names, as both C++ and Lua tell case apart, so a script must ask
// for `LEVEL`, not `level`. Order matters here too: `RROSE` stands between `SROSE` and
// `SROSERWARD`, so grouping the two similar names would misplace cells.
std::span<const config::Column<ConfigRankingListReward>> RowColumns(const ConfigRankingListReward*) {
  using R = ConfigRankingListReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"minnum", &R::minnum}, {"maxnum", &R::maxnum}, {"LEVEL", &R::LEVEL},
      {"POWER", &R::POWER}, {"HSCORE", &R::HSCORE}, {"ARENA", &R::ARENA}, {"STAR", &R::STAR},
      {"SROSE", &R::SROSE}, {"RROSE", &R::RROSE}, {"SROSERWARD", &R::SROSERWARD},
      {"PSINGLE", &R::PSINGLE}, {"FAIR", &R::FAIR}, {"MARRY", &R::MARRY},
      {"MARRYRWARD", &R::MARRYRWARD},
  };
  return kColumns;
}

std::span<const config::Column<ConfigStartRank>> RowColumns(const ConfigStartRank*) {
  using R = ConfigStartRank;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"type", &R::type}, {"day", &R::day}, {"info", &R::info},
      {"limit", &R::limit}, {"maxNum", &R::maxNum},
  };
  return kColumns;
}

std::span<const config::Column<ConfigStartRankReward>> RowColumns(const ConfigStartRankReward*) {
  using R = ConfigStartRankReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"type", &R::type}, {"rank", &R::rank}, {"rewards", &R::rewards},
  };
  return kColumns;
}

std::span<const config::Column<ConfigWbossImmuneAttr>> RowColumns(const ConfigWbossImmuneAttr*) {
  using R = ConfigWbossImmuneAttr;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"week", &R::week}, {"attr", &R::attr},
  };
  return kColumns;
}

std::span<const config::Column<ConfigXianluReward>> RowColumns(const ConfigXianluReward*) {
  using R = ConfigXianluReward;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"min", &R::min}, {"max", &R::max}, {"reward", &R::reward},
  };
  return kColumns;
}

// Both `level` entries come before both `score` entries. Pairing them by prefix instead would
// exchange the cells of `ulevel` and `dscore`, with no error if their kinds are the same.
std::span<const config::Column<ConfigXianluScore>> RowColumns(const ConfigXianluScore*) {
  using R = ConfigXianluScore;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"dlevel", &R::dlevel}, {"ulevel", &R::ulevel}, {"dscore", &R::dscore},
      {"uscore", &R::uscore}, {"reward", &R::reward},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

// Each use names `id`, which is also the first entry of every column list above. A new table in
// this group needs its own line here as well as its RowColumns overload.
RPG_TABLE_CODE(ConfigArenaRankUp, id);
RPG_TABLE_CODE(ConfigArenaReward, id);
RPG_TABLE_CODE(ConfigFairReward, id);
RPG_TABLE_CODE(ConfigFuMo, id);
RPG_TABLE_CODE(ConfigGodAllSelect, id);
RPG_TABLE_CODE(ConfigGodDayReward, id);
RPG_TABLE_CODE(ConfigGodFinalReward, id);
RPG_TABLE_CODE(ConfigGodLevelGroup, id);
RPG_TABLE_CODE(ConfigGodRankReward, id);
RPG_TABLE_CODE(ConfigHurtRankaward, id);
RPG_TABLE_CODE(ConfigKillStarShow, id);
RPG_TABLE_CODE(ConfigPengLaiPosition, id);
RPG_TABLE_CODE(ConfigPenglaiReward, id);
RPG_TABLE_CODE(ConfigPenglaiZhanGong, id);
RPG_TABLE_CODE(ConfigRankingListReward, id);
RPG_TABLE_CODE(ConfigStartRank, id);
RPG_TABLE_CODE(ConfigStartRankReward, id);
RPG_TABLE_CODE(ConfigWbossImmuneAttr, id);
RPG_TABLE_CODE(ConfigXianluReward, id);
RPG_TABLE_CODE(ConfigXianluScore, id);

}  // namespace config
