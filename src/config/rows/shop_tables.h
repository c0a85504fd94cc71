// Row types of the shop, payment and VIP tables. One struct per table, its fields the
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

// The int32_t fields start at 0, so a number that nothing fills in reads the same as a 0 given in
// the data. Text and list fields have no initialiser here and start as their own types define.
struct ConfigBuyBack : config::CSVBase {
  int32_t id = 0;
  Text name;
  int32_t sort = 0;
  Text icon;
  Text desc;
  int32_t backMax = 0;
  int32_t buyPrice = 0;
};

// Declared in the same namespace as the row, so an unqualified call from another namespace finds
// it by argument-dependent lookup on the pointer type. A new row type needs its own overload,
// since the return type differs for each row.
std::span<const config::Column<ConfigBuyBack>> RowColumns(const ConfigBuyBack*);

struct ConfigExchange : config::CSVBase {
  int32_t id = 0;
  int32_t costid = 0;
  int32_t costnum = 0;
  int32_t outid = 0;
  int32_t outnum = 0;
};

std::span<const config::Column<ConfigExchange>> RowColumns(const ConfigExchange*);

// Adding a field takes two edits: the member here and its entry in the matching kColumns list.
// With only the first, the code compiles and the member keeps its default.
struct ConfigIncPrice : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t price = 0;
  int32_t buyNum = 0;
  int32_t ratio = 0;
};

std::span<const config::Column<ConfigIncPrice>> RowColumns(const ConfigIncPrice*);

struct ConfigMoneyPot : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  int32_t upExp = 0;
  int32_t baseCoin = 0;
  // A list, so one cell can give several numbers; code written for the single ratio of
  // ConfigIncPrice does not carry over.
  List<int32_t> ratio;
};

std::span<const config::Column<ConfigMoneyPot>> RowColumns(const ConfigMoneyPot*);

// The widest row here together with ConfigVip, at 23 fields each. Keep the member order and the
// order in kColumns the same, so that the two can be compared line by line.
struct ConfigPayment : config::CSVBase {
  int32_t id = 0;
  int32_t sign = 0;
  int32_t ptId = 0;
  Text name;
  Text gift;
  Text synopsis;
  Text icon;
  Text disc;
  Text disc2;
  int32_t recommendation = 0;
  int32_t cardType = 0;
  int32_t limit = 0;
  int32_t param = 0;
  // The one floating-point field among these row types; the prices in ConfigBuyBack,
  // ConfigIncPrice and ConfigServerStartShop are int32_t, so mixing them in arithmetic converts
  // the integers to float.
  float price = 0;
  int32_t statistics = 0;
  int32_t days = 0;
  int32_t exp = 0;
  int32_t isDouble = 0;
  int32_t dPresent = 0;
  int32_t cPresent = 0;
  int32_t mailId = 0;
  // A list of IntIntTerm, so one row can hold several entries; loop over it rather than assume
  // exactly one.
  List<IntIntTerm> reward;
  int32_t isShow = 0;
};

std::span<const config::Column<ConfigPayment>> RowColumns(const ConfigPayment*);

struct ConfigServerStartShop : config::CSVBase {
  int32_t id = 0;
  int32_t limit = 0;
  int32_t rid = 0;
  int32_t rnum = 0;
  int32_t oldPrice = 0;
  int32_t newPrice = 0;
  // Held as Text, not as a number, so it must be converted before any calculation.
  Text ratio;
};

std::span<const config::Column<ConfigServerStartShop>> RowColumns(const ConfigServerStartShop*);

struct ConfigShop : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text dbName;
  int32_t type = 0;
  List<int32_t> tparam;
  int32_t coinId = 0;
  int32_t cellOpen = 0;
  int32_t cellNum = 0;
  List<IntIntTerm> cell;
};

std::span<const config::Column<ConfigShop>> RowColumns(const ConfigShop*);

struct ConfigShopGroup : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  int32_t open = 0;
  int32_t oparam = 0;
  int32_t show = 0;
  // The only list of IntStrTerm in these rows; the other lists of terms hold integers only, going
  // by their declared types.
  List<IntStrTerm> shop;
};

std::span<const config::Column<ConfigShopGroup>> RowColumns(const ConfigShopGroup*);

struct ConfigSummonList : config::CSVBase {
  int32_t id = 0;
  int32_t itemid = 0;
  int32_t masid = 0;
};

std::span<const config::Column<ConfigSummonList>> RowColumns(const ConfigSummonList*);

// id and level are separate columns, and nothing in the struct makes them equal, so do not use one
// in place of the other.
struct ConfigVip : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  int32_t upLimit = 0;
  Text desc;
  int32_t scoreId = 0;
  int32_t pack = 0;
  int32_t buyVit = 0;
  int32_t mineNum = 0;
  int32_t multipleCoin = 0;
  int32_t buyCoin = 0;
  int32_t resetDun = 0;
  int32_t threeFight = 0;
  int32_t worldChat = 0;
  int32_t onHook = 0;
  int32_t growUp = 0;
  int32_t guildCreate = 0;
  int32_t guildDonate = 0;
  int32_t worldBoss = 0;
  int32_t vow = 0;
  int32_t emperorHappy = 0;
  int32_t equipStar = 0;
  int32_t petOutPut = 0;
  List<IntIntTerm> doublePay;
};

std::span<const config::Column<ConfigVip>> RowColumns(const ConfigVip*);

struct ConfigVipScore : config::CSVBase {
  int32_t id = 0;
  // Uses TripleIntTerm, where the reward of ConfigPayment uses IntIntTerm; the two fields share a
  // name but not a type, so code for one does not fit the other.
  List<TripleIntTerm> reward;
};

std::span<const config::Column<ConfigVipScore>> RowColumns(const ConfigVipScore*);

struct ConfigVipTask : config::CSVBase {
  int32_t id = 0;
  Text name;
  int32_t finish = 0;
  int32_t param = 0;
  int32_t jumpScene = 0;
  int32_t jumpUI = 0;
  int32_t vipScore = 0;
  int32_t monthScore = 0;
  int32_t superScore = 0;
};

std::span<const config::Column<ConfigVipTask>> RowColumns(const ConfigVipTask*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in shop_tables.cpp.
namespace config {
// Stops every file that includes this header from instantiating the table itself, which saves
// build time and leaves one shared copy. Each declaration relies on a matching RPG_TABLE_CODE line
// in the source file, so add or remove the two together.
extern template class CSVTable<int, DataTables::ConfigBuyBack>;
extern template class CSVTable<int, DataTables::ConfigExchange>;
extern template class CSVTable<int, DataTables::ConfigIncPrice>;
extern template class CSVTable<int, DataTables::ConfigMoneyPot>;
extern template class CSVTable<int, DataTables::ConfigPayment>;
extern template class CSVTable<int, DataTables::ConfigServerStartShop>;
extern template class CSVTable<int, DataTables::ConfigShop>;
extern template class CSVTable<int, DataTables::ConfigShopGroup>;
extern template class CSVTable<int, DataTables::ConfigSummonList>;
extern template class CSVTable<int, DataTables::ConfigVip>;
extern template class CSVTable<int, DataTables::ConfigVipScore>;
extern template class CSVTable<int, DataTables::ConfigVipTask>;
}  // namespace config
