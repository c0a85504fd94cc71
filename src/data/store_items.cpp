// Item views by id: the id's range selects the table, the icon and the held count.
#include "data/rows.h"
#include "data/store.h"
#include "data/store_access.h"
#include "data/game_port.h"
#include "engine/log.h"

namespace data::store {

using detail::Game;

namespace {

void LogBadId(int32_t itemID) { engine::log::Error("物品id {}错误！", itemID); }

bool ShowErrorData() { return GamePort::Instance().ShowErrorData(); }

// Picks a table name by id range, and null for an id in a gap: 21005 gives ConfigHeroChip, 25000
// gives null and GetTable then returns null.
const char* TableNameOf(int32_t id) {
  if (id < 1200) return "ConfigAttrBase";
  if (id >= 10000 && id <= 19999) return "ConfigItem";
  if (id >= 20000 && id <= 20999) return "ConfigHero";
  if (id >= 21000 && id <= 21999) return "ConfigHeroChip";
  if (id >= 30000 && id <= 39999) return "ConfigJewel";
  if (id >= 40000 && id <= 49999) return "ConfigEquipment";
  if (id >= 110000 && id <= 119999) return "ConfigRuneInfo";
  return nullptr;
}

template <class Row>
std::string IconOf(int32_t id) {
  auto row = FindRow<Row>(id);
  return row ? row->icon : std::string();
}

}  // namespace

std::shared_ptr<config::IBaseTable> GetTable(int32_t itemID) {
  const char* name = TableNameOf(itemID);
  return name ? Database::FindTable(name) : nullptr;
}

// Returns the icon text of the row, not a display name. The negative test must come first, since a
// negative id would also pass the test for ids below 1200.
std::string GetItemName(int32_t id) {
  using namespace DataTables;
  if (id < 0) {
    LogBadId(id);
    return "";
  }
  if (id < 1200) return IconOf<ConfigAttrBase>(id);
  if (id >= 10000 && id <= 19999) return IconOf<ConfigItem>(id);
  if (id >= 20000 && id <= 20999) return IconOf<ConfigHero>(id);
  if (id >= 21000 && id <= 21999) {
    // A chip has no icon lookup of its own: its heroId leads to the hero row, and a miss at either
    // step gives an empty string.
    auto chip = FindRow<ConfigHeroChip>(id);
    return chip ? IconOf<ConfigHero>(chip->heroId) : std::string();
  }
  if (id >= 30000 && id <= 39999) return IconOf<ConfigJewel>(id);
  if (id >= 40000 && id <= 49999) return IconOf<ConfigEquipment>(id);
  if (id >= 71000 && id <= 71999) return IconOf<ConfigPlayerHeadRes>(id);
  if (id >= 72000 && id <= 72999) return IconOf<ConfigPlayerFrame>(id);
  // These ids are accepted but have no icon, so they skip the error log that unknown ids reach
  // below.
  if (id >= 73000 && id <= 73999) return "";
  if (id >= 110000 && id <= 119999) return IconOf<ConfigRuneInfo>(id);
  LogBadId(id);
  return "";
}

int32_t GetItemCount(int32_t id) {
  // Unknown ids count as 0 and are logged only while the port asks for error data.
  auto miss = [id]() {
    if (ShowErrorData()) LogBadId(id);
    return 0;
  };
  GameData* game = Game();
  if (!game) return 0;
  const PlayerInfo& player = *game->player;
  if (id < 1000) {
    if (id == 501) return player.Attr(1);
    if (id == 502) return player.Attr(2);
    // Ids 601 to 605 read guild attributes 0 to 4, or 0 without a guild record.
    if (id >= 601 && id <= 605) {
      auto& info = game->myguildInfo->info;
      return info ? At(info->attrs, id - 601, 0) : 0;
    }
    return miss();
  }
  // Ids 1000 to 1199 are money slots: 1005 reads Money(5).
  if (id <= 1199) return player.Money(id - 1000);
  if (id >= 10000 && id <= 19999) return game->bagInfo->PropCount(id);
  if (id >= 20000 && id <= 20999) return 1;
  // Chips are counted under the id 1000 lower, so 21003 asks for 20003.
  if (id >= 21000 && id <= 21999) return game->bagInfo->HeroChipCount(id - 1000);
  return miss();
}

}  // namespace data::store
