/*
 * Maps the shop, payment and VIP row structs to named columns and compiles their tables. Each
 * RowColumns overload pairs a column name with a pointer to the struct member that holds its
 * value, and returns a view of that list. The overload is picked by the row type alone, so generic
 * code can ask for the columns of a row without knowing its fields. The lists are constant and
 * shared by all callers. The macro lines at the end then tie each row type to its id field for the
 * table code.
 */
#include "config/rows/shop_tables.h"

#include "config/table_code.h"

namespace DataTables {

// The parameter is an unnamed tag: its type selects the overload and its value is never read, so a
// null ConfigBuyBack pointer is enough to call this.
std::span<const config::Column<ConfigBuyBack>> RowColumns(const ConfigBuyBack*) {
  using R = ConfigBuyBack;
  // The array must stay static because the returned span only points at it; a plain local would
  // leave the caller with a dangling view. The compiler checks the member half of each pair but
  // not the string, so a misspelt name still builds. A field left out of the list also builds and
  // cannot be reached through the span.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"sort", &R::sort}, {"icon", &R::icon},
      {"desc", &R::desc}, {"backMax", &R::backMax}, {"buyPrice", &R::buyPrice},
  };
  return kColumns;
}

std::span<const config::Column<ConfigExchange>> RowColumns(const ConfigExchange*) {
  using R = ConfigExchange;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"costid", &R::costid}, {"costnum", &R::costnum}, {"outid", &R::outid},
      {"outnum", &R::outnum},
  };
  return kColumns;
}

std::span<const config::Column<ConfigIncPrice>> RowColumns(const ConfigIncPrice*) {
  using R = ConfigIncPrice;
  // Here ratio binds to a single int32_t, while the ratio of ConfigMoneyPot binds to a list, so
  // the two entries look alike but carry different member types.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"price", &R::price}, {"buyNum", &R::buyNum},
      {"ratio", &R::ratio},
  };
  return kColumns;
}

std::span<const config::Column<ConfigMoneyPot>> RowColumns(const ConfigMoneyPot*) {
  using R = ConfigMoneyPot;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"upExp", &R::upExp}, {"baseCoin", &R::baseCoin},
      {"ratio", &R::ratio},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPayment>> RowColumns(const ConfigPayment*) {
  using R = ConfigPayment;
  // All 23 fields of the struct appear here in declaration order. One array mixes int32_t, float,
  // Text and list members, so a field of a new type also needs Column to accept a pointer to that
  // type.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"sign", &R::sign}, {"ptId", &R::ptId}, {"name", &R::name},
      {"gift", &R::gift}, {"synopsis", &R::synopsis}, {"icon", &R::icon}, {"disc", &R::disc},
      {"disc2", &R::disc2}, {"recommendation", &R::recommendation}, {"cardType", &R::cardType},
      {"limit", &R::limit}, {"param", &R::param}, {"price", &R::price},
      {"statistics", &R::statistics}, {"days", &R::days}, {"exp", &R::exp},
      {"isDouble", &R::isDouble}, {"dPresent", &R::dPresent}, {"cPresent", &R::cPresent},
      {"mailId", &R::mailId}, {"reward", &R::reward}, {"isShow", &R::isShow},
  };
  return kColumns;
}

std::span<const config::Column<ConfigServerStartShop>> RowColumns(const ConfigServerStartShop*) {
  using R = ConfigServerStartShop;
  // In this row ratio is a Text member, unlike the numeric ratio of ConfigIncPrice and the list in
  // ConfigMoneyPot.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"limit", &R::limit}, {"rid", &R::rid}, {"rnum", &R::rnum},
      {"oldPrice", &R::oldPrice}, {"newPrice", &R::newPrice}, {"ratio", &R::ratio},
  };
  return kColumns;
}

std::span<const config::Column<ConfigShop>> RowColumns(const ConfigShop*) {
  using R = ConfigShop;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"dbName", &R::dbName}, {"type", &R::type},
      {"tparam", &R::tparam}, {"coinId", &R::coinId}, {"cellOpen", &R::cellOpen},
      {"cellNum", &R::cellNum}, {"cell", &R::cell},
  };
  return kColumns;
}

std::span<const config::Column<ConfigShopGroup>> RowColumns(const ConfigShopGroup*) {
  using R = ConfigShopGroup;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"open", &R::open},
      {"oparam", &R::oparam}, {"show", &R::show}, {"shop", &R::shop},
  };
  return kColumns;
}

std::span<const config::Column<ConfigSummonList>> RowColumns(const ConfigSummonList*) {
  using R = ConfigSummonList;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"itemid", &R::itemid}, {"masid", &R::masid},
  };
  return kColumns;
}

std::span<const config::Column<ConfigVip>> RowColumns(const ConfigVip*) {
  using R = ConfigVip;
  // The list has 23 entries for 23 fields. Most are int32_t, so swapping two member pointers, such
  // as those of buyVit and buyCoin, would still compile and put each value under the other's name.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"upLimit", &R::upLimit}, {"desc", &R::desc},
      {"scoreId", &R::scoreId}, {"pack", &R::pack}, {"buyVit", &R::buyVit},
      {"mineNum", &R::mineNum}, {"multipleCoin", &R::multipleCoin}, {"buyCoin", &R::buyCoin},
      {"resetDun", &R::resetDun}, {"threeFight", &R::threeFight}, {"worldChat", &R::worldChat},
      {"onHook", &R::onHook}, {"growUp", &R::growUp}, {"guildCreate", &R::guildCreate},
      {"guildDonate", &R::guildDonate}, {"worldBoss", &R::worldBoss}, {"vow", &R::vow},
      {"emperorHappy", &R::emperorHappy}, {"equipStar", &R::equipStar},
      {"petOutPut", &R::petOutPut}, {"doublePay", &R::doublePay},
  };
  return kColumns;
}

std::span<const config::Column<ConfigVipScore>> RowColumns(const ConfigVipScore*) {
  using R = ConfigVipScore;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"reward", &R::reward},
  };
  return kColumns;
}

std::span<const config::Column<ConfigVipTask>> RowColumns(const ConfigVipTask*) {
  using R = ConfigVipTask;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"finish", &R::finish}, {"param", &R::param},
      {"jumpScene", &R::jumpScene}, {"jumpUI", &R::jumpUI}, {"vipScore", &R::vipScore},
      {"monthScore", &R::monthScore}, {"superScore", &R::superScore},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

// Each line names a row type and one of its fields, here id for all twelve. The set has to match
// the extern template declarations in the header: a table declared there without its code here
// leaves users of it with unresolved symbols at link time.
RPG_TABLE_CODE(ConfigBuyBack, id);
RPG_TABLE_CODE(ConfigExchange, id);
RPG_TABLE_CODE(ConfigIncPrice, id);
RPG_TABLE_CODE(ConfigMoneyPot, id);
RPG_TABLE_CODE(ConfigPayment, id);
RPG_TABLE_CODE(ConfigServerStartShop, id);
RPG_TABLE_CODE(ConfigShop, id);
RPG_TABLE_CODE(ConfigShopGroup, id);
RPG_TABLE_CODE(ConfigSummonList, id);
RPG_TABLE_CODE(ConfigVip, id);
RPG_TABLE_CODE(ConfigVipScore, id);
RPG_TABLE_CODE(ConfigVipTask, id);

}  // namespace config
