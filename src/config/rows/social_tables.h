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

struct ConfigChatBubble : config::CSVBase {
  int32_t id = 0;
  std::string name;
  std::string desc;
  std::string useage;
  std::string icon;
  std::string bgicon;
  std::string spindex;
  int32_t condition = 0;
  int32_t param = 0;
  std::string getmethod;
  int32_t quality = 0;
};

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
  std::string name;
  std::string title;
  int32_t resourceID = 0;
  int32_t guidePost = 0;
  int32_t type = 0;
};

std::span<const config::Column<ConfigNpc>> RowColumns(const ConfigNpc*);

struct ConfigPlayerFrame : config::CSVBase {
  int32_t id = 0;
  std::string name;
  std::string icon;
  int32_t sex = 0;
  int32_t condition = 0;
  int32_t param = 0;
  std::string desc;
  std::string getmethod;
  int32_t quality = 0;
  int32_t show = 0;
};

std::span<const config::Column<ConfigPlayerFrame>> RowColumns(const ConfigPlayerFrame*);

// Keyed on `param`.
struct ConfigPlayerHeadRes : config::CSVBase {
  int32_t id = 0;
  std::string icon;
  int32_t sex = 0;
  int32_t condition = 0;
  int32_t param = 0;
  std::string name;
  int32_t quality = 0;
};

std::span<const config::Column<ConfigPlayerHeadRes>> RowColumns(const ConfigPlayerHeadRes*);

struct ConfigStory : config::CSVBase {
  int32_t id = 0;
  int32_t type = 0;
  std::string param;
  int32_t skip = 0;
};

std::span<const config::Column<ConfigStory>> RowColumns(const ConfigStory*);

struct ConfigTalk : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t talker = 0;
  std::string herotex;
  std::string herotex1;
  std::string talkername;
  std::string talkername1;
  int32_t shake = 0;
  int32_t type = 0;
  std::string text;
  int32_t dub = 0;
};

std::span<const config::Column<ConfigTalk>> RowColumns(const ConfigTalk*);

struct ConfigTitle : config::CSVBase {
  int32_t id = 0;
  int32_t rank = 0;
  std::string name;
  int32_t labtype = 0;
  int32_t restype = 0;
  std::string bgIcon;
  int32_t type = 0;
  int32_t keepDay = 0;
  std::string endTime;
  int32_t attrType = 0;
  std::vector<IntIntTerm> attr;
  std::string getDesc;
};

std::span<const config::Column<ConfigTitle>> RowColumns(const ConfigTitle*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in social_tables.cpp.
namespace config {
extern template class CSVTable<int, DataTables::ConfigChatBubble>;
extern template class CSVTable<int, DataTables::ConfigFriendHeat>;
extern template class CSVTable<int, DataTables::ConfigNpc>;
extern template class CSVTable<int, DataTables::ConfigPlayerFrame>;
extern template class CSVTable<int, DataTables::ConfigPlayerHeadRes>;
extern template class CSVTable<int, DataTables::ConfigStory>;
extern template class CSVTable<int, DataTables::ConfigTalk>;
extern template class CSVTable<int, DataTables::ConfigTitle>;
}  // namespace config
