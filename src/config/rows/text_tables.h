// Row types of the text, interface and guide tables. One struct per table, its fields the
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

// The rows hold only what the table says. Integer fields default to 0, so 0 may mean either a
// written zero or a column that was not set.
struct ConfigChatEmoji : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  Text atlas;
  Text resource;
  Text name;
};

std::span<const config::Column<ConfigChatEmoji>> RowColumns(const ConfigChatEmoji*);

struct ConfigEventBook : config::CSVBase {
  int32_t id = 0;
  Text icon;
  Text name;
  Text desc;
  int32_t pathid = 0;
};

std::span<const config::Column<ConfigEventBook>> RowColumns(const ConfigEventBook*);

struct ConfigGlobal : config::CSVBase {
  int32_t id = 0;
  // The one value column: a row of this table carries a single integer under its id.
  int32_t param = 0;
};

std::span<const config::Column<ConfigGlobal>> RowColumns(const ConfigGlobal*);

struct ConfigGuidInfo : config::CSVBase {
  int32_t id = 0;
  int32_t group = 0;
  int32_t type = 0;
  int32_t must = 0;
  int32_t level = 0;
  int32_t dungeon = 0;
  int32_t task = 0;
  int32_t taskstate = 0;
  int32_t ex = 0;
  Text targetPath;
  int32_t over = 0;
  // Text, like value2, although most columns around them are integers; code that needs a number
  // has to convert it.
  Text value1;
  Text value2;
  int32_t waitTime = 0;
  Text sayInfo;
  // An integer, unlike the Text sayInfo above, and spelled with a capital S.
  int32_t SaySound = 0;
  // posx, posy, handPosX, handPosY and handAngle are whole numbers, so a fraction cannot be stored
  // in them.
  int32_t posx = 0;
  int32_t posy = 0;
  int32_t mirror = 0;
  int32_t handPosX = 0;
  int32_t handPosY = 0;
  int32_t handAngle = 0;
  int32_t storyid = 0;
  // An integer here but Text in ConfigOpenGuide, so the two cannot go through the same function
  // unchanged.
  int32_t jump = 0;
  int32_t nextid = 0;
  Text defultWindow;
  int32_t moveto = 0;
};

std::span<const config::Column<ConfigGuidInfo>> RowColumns(const ConfigGuidInfo*);

struct ConfigLoadingTips : config::CSVBase {
  int32_t id = 0;
  Text content;
};

std::span<const config::Column<ConfigLoadingTips>> RowColumns(const ConfigLoadingTips*);

struct ConfigManual : config::CSVBase {
  int32_t id = 0;
  int32_t system = 0;
  int32_t level = 0;
  Text content;
};

std::span<const config::Column<ConfigManual>> RowColumns(const ConfigManual*);

struct ConfigOpenGuide : config::CSVBase {
  int32_t id = 0;
  Text name;
  Text icon;
  // Text, while unlockCondition and getRewardCondition in the same row are integers.
  Text openCondition;
  int32_t unlockCondition = 0;
  int32_t unlockParam = 0;
  Text jump;
  int32_t getRewardCondition = 0;
  // Spelled differently from getRewardCondition above. The column list in text_tables.cpp uses the
  // same spelling, so a rename has to touch both places.
  int32_t getRwardParam1 = 0;
  int32_t getRwardParam2 = 0;
  Text detail;
  List<IntIntTerm> reward;
  int32_t specialID = 0;
  int32_t specialNum = 0;
};

std::span<const config::Column<ConfigOpenGuide>> RowColumns(const ConfigOpenGuide*);

struct ConfigOpenGuidePanel : config::CSVBase {
  int32_t id = 0;
  Text systemName;
  Text icon;
  int32_t openLevel = 0;
  int32_t taskID = 0;
  int32_t dungeonID = 0;
  int32_t guideID = 0;
  Text desc;
  Text jumpUIName;
};

std::span<const config::Column<ConfigOpenGuidePanel>> RowColumns(const ConfigOpenGuidePanel*);

struct ConfigRandomName : config::CSVBase {
  int32_t id = 0;
  // Three separate columns rather than a List, so a further part would need a new field and a new
  // entry in the column list.
  Text name;
  Text name1;
  Text name2;
};

std::span<const config::Column<ConfigRandomName>> RowColumns(const ConfigRandomName*);

struct ConfigSystemOpen : config::CSVBase {
  int32_t id = 0;
  int32_t open = 0;
  int32_t taskid = 0;
  int32_t dunid = 0;
};

std::span<const config::Column<ConfigSystemOpen>> RowColumns(const ConfigSystemOpen*);

struct ConfigText : config::CSVBase {
  int32_t id = 0;
  Text text;
  Text Changetip;
};

std::span<const config::Column<ConfigText>> RowColumns(const ConfigText*);

struct ConfigTipsShowLabel : config::CSVBase {
  int32_t id = 0;
  // There is no Changetip column here, unlike in ConfigText and ConfigUIText.
  Text text;
};

std::span<const config::Column<ConfigTipsShowLabel>> RowColumns(const ConfigTipsShowLabel*);

// Same fields as ConfigText but a type of its own, and so a table of its own: id 7 here and id 7
// there are unrelated rows.
struct ConfigUIText : config::CSVBase {
  int32_t id = 0;
  Text text;
  Text Changetip;
};

std::span<const config::Column<ConfigUIText>> RowColumns(const ConfigUIText*);

struct ConfigUIid : config::CSVBase {
  int32_t id = 0;
  Text uiName;
  int32_t needid = 0;
  int32_t lvIndex = 0;
  int32_t playid = 0;
};

std::span<const config::Column<ConfigUIid>> RowColumns(const ConfigUIid*);

// A row type without a table.
struct FontInfoTable : config::CSVBase {
  int32_t id = 0;
  Text name;
};

// The column list is available for this type, but no CSVTable is declared for it below and the
// registry has no entry for it.
std::span<const config::Column<FontInfoTable>> RowColumns(const FontInfoTable*);

}  // namespace DataTables

// The column lists and the tables are compiled once, in text_tables.cpp.
namespace config {
// Keeps the units that include this header from instantiating the table again; they link to the
// code compiled in text_tables.cpp.
extern template class CSVTable<int, DataTables::ConfigChatEmoji>;
extern template class CSVTable<int, DataTables::ConfigEventBook>;
extern template class CSVTable<int, DataTables::ConfigGlobal>;
extern template class CSVTable<int, DataTables::ConfigGuidInfo>;
extern template class CSVTable<int, DataTables::ConfigLoadingTips>;
extern template class CSVTable<int, DataTables::ConfigManual>;
extern template class CSVTable<int, DataTables::ConfigOpenGuide>;
extern template class CSVTable<int, DataTables::ConfigOpenGuidePanel>;
extern template class CSVTable<int, DataTables::ConfigRandomName>;
extern template class CSVTable<int, DataTables::ConfigSystemOpen>;
extern template class CSVTable<int, DataTables::ConfigText>;
extern template class CSVTable<int, DataTables::ConfigTipsShowLabel>;
extern template class CSVTable<int, DataTables::ConfigUIText>;
// Add a line here together with the RPG_TABLE_CODE line: that line alone compiles the table but
// does not tell other units to leave it out.
extern template class CSVTable<int, DataTables::ConfigUIid>;
}  // namespace config
