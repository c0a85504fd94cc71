// Row types of the cosmetic, social and story tables. One struct per table, its fields the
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

// The integer fields start at 0, so an integer column that nothing sets cannot be told apart from
// a 0 written in the table.
struct ConfigChatBubble : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text desc;
  Text useage;
  Text icon;
  Text bgicon;
  Text spindex;
  int32_t condition = 0;
  int32_t param = 0;
  Text getmethod;
  int32_t quality = 0;
};

// The parameter has no name because its type does the work: it picks this row's overload. As that
// type lives in DataTables, an unqualified call from namespace config finds the function by
// argument-dependent lookup.
std::span<const config::Column<ConfigChatBubble>> RowColumns(const ConfigChatBubble*);

struct ConfigFriendHeat : config::CSVBase {
  int32_t id = 0;
  int32_t level = 0;
  int32_t upExp = 0;
  int32_t sendVit = 0;
};

std::span<const config::Column<ConfigFriendHeat>> RowColumns(const ConfigFriendHeat*);

struct ConfigNpc : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text title;
  int32_t resourceID = 0;
  int32_t guidePost = 0;
  int32_t type = 0;
};

std::span<const config::Column<ConfigNpc>> RowColumns(const ConfigNpc*);

struct ConfigPlayerFrame : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  int32_t sex = 0;
  int32_t condition = 0;
  int32_t param = 0;
  Text desc;
  Text getmethod;
  int32_t quality = 0;
  int32_t show = 0;
};

std::span<const config::Column<ConfigPlayerFrame>> RowColumns(const ConfigPlayerFrame*);

// Keyed on `param`.
struct ConfigPlayerHeadRes : config::CSVBase {
  int32_t id = 0;
  Text icon;
  int32_t sex = 0;
  int32_t condition = 0;
  // The registry passes this member as the key, so a row with id 5 and param 12 is found under 12,
  // not under 5.
  int32_t param = 0;
  Text name;
  int32_t quality = 0;
};

std::span<const config::Column<ConfigPlayerHeadRes>> RowColumns(const ConfigPlayerHeadRes*);

struct ConfigStory : config::CSVBase {
  int32_t id = 0;
  int32_t type = 0;
  // Text here, while `param` in ConfigChatBubble, ConfigPlayerFrame and ConfigPlayerHeadRes is an
  // integer, so code cannot treat them alike.
  Text param;
  int32_t skip = 0;
};

std::span<const config::Column<ConfigStory>> RowColumns(const ConfigStory*);

struct ConfigTalk : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t talker = 0;
  Text herotex;
  Text herotex1;
  Text talkername;
  Text talkername1;
  int32_t shake = 0;
  int32_t type = 0;
  Text text;
  int32_t dub = 0;
};

std::span<const config::Column<ConfigTalk>> RowColumns(const ConfigTalk*);

struct ConfigTitle : config::CSVBase {
  int32_t id = 0;
  int32_t rank = 0;
  Text name;
  int32_t labtype = 0;
  int32_t restype = 0;
  Text bgIcon;
  int32_t type = 0;
  int32_t keepDay = 0;
  // Text, unlike the integer keepDay beside it, so it must be parsed before it can be compared as
  // a time.
  Text endTime;
  int32_t attrType = 0;
  // The one List column in this family; the other columns hold a single integer or Text.
  List<IntIntTerm> attr;
  Text getDesc;
};

std::span<const config::Column<ConfigTitle>> RowColumns(const ConfigTitle*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in social_tables.cpp.
namespace config {
// With extern, other units do not instantiate the table but link to the copy in social_tables.cpp.
extern template class CSVTable<int, DataTables::ConfigChatBubble>;
extern template class CSVTable<int, DataTables::ConfigFriendHeat>;
extern template class CSVTable<int, DataTables::ConfigNpc>;
extern template class CSVTable<int, DataTables::ConfigPlayerFrame>;
extern template class CSVTable<int, DataTables::ConfigPlayerHeadRes>;
extern template class CSVTable<int, DataTables::ConfigStory>;
extern template class CSVTable<int, DataTables::ConfigTalk>;
// A row type added above needs its own line here, or each unit that uses its table instantiates it
// again.
extern template class CSVTable<int, DataTables::ConfigTitle>;
}  // namespace config
