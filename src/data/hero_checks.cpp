// Whether a hero can be levelled, starred up, awakened, combined from chips or flown up now,
// from the record, the player's state and the tables at the moment of the call.
#include <map>

#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "data/hero_queries.h"
#include "data/store.h"

namespace data {

using namespace DataTables;

namespace {

// The session's state when it has its player and bag (scripts may have replaced either).
GameData* Game() {
  GameData* game = Database::game.get();
  return game && game->player && game->bagInfo ? game : nullptr;
}

int32_t Global(int32_t id) {
  int32_t v = 0;
  GlobalParam(id, v);
  return v;
}

// Held count of an item; hero chips are counted on the hero record they belong to.
int32_t ItemCount(const GameData& game, int32_t id) {
  if (id >= 21000 && id <= 21999) {
    auto hero = FindHeroInfo(game, id - 1000);
    return hero ? hero->heroChipCount : 0;
  }
  return store::GetItemCount(id);
}

// The last row of a group whose step column equals `value`, or nothing.
template <class Row>
RowPtr<Row> LastWith(const std::shared_ptr<std::vector<RowPtr<Row>>>& group, int32_t Row::*column,
                     int64_t value) {
  RowPtr<Row> found;
  if (!group) return found;
  for (const auto& row : *group) {
    if (row.get()->*column == value) found = row;
  }
  return found;
}

// Cap of a quality's star or awake level; 0 when the quality has no row.
int32_t QualityCap(int32_t quality, int32_t ConfigHeroQuality::*cap) {
  auto row = FindRow<ConfigHeroQuality>(quality);
  return row ? row.get()->*cap : 0;
}

}  // namespace

bool HeroInfo::IsCanLevel() const {
  GameData* game = Game();
  if (!game || configHero->quality < 1 || !haveThisHero) return false;
  const int32_t level = Attr(HeroAttrEnum::LEVEL), exp = Attr(HeroAttrEnum::EXP);
  if (level >= game->player->level) return false;
  auto row = level < INT32_MAX ? FindRow<ConfigLevelUp>(level + 1) : nullptr;
  const int64_t index = int64_t(configHero->quality) - 2;
  if (!row || index < 0 || index >= int64_t(row->exp.size())) return false;
  const int64_t missing = int64_t(row->exp[size_t(index)]) - exp;
  // In 64 bits: a large stock of experience items times the experience per item passes 2^31.
  return missing <= int64_t(game->player->Money(14)) * Global(1001);
}

bool HeroInfo::IsCanStar() const {
  GameData* game = Game();
  if (!game || !OpenUIbyID(*game, 1) || configHero->quality <= 0 || !haveThisHero) return false;
  const int32_t s = Attr(HeroAttrEnum::STAR);
  if (s >= QualityCap(configHero->quality, &ConfigHeroQuality::starMax)) return false;
  if (game->constellation) {
    const int32_t level = game->constellation->level();
    const int32_t stage = game->constellation->stage();
    RowPtr<ConfigConstellation> cap;
    if (level >= 2) {
      cap = FindRow<ConfigConstellation>(level - 1);
    } else if (level == 1 && stage >= 1) {
      cap = FindRow<ConfigConstellation>(1);
    }
    if (cap && s >= cap->starLimit) return false;
  }
  auto row = LastWith(DataManager::GetHerostar(configHero->starId), &ConfigHeroStar::level,
                      int64_t(s) + 1);
  const int32_t costChip = row ? row->costChip : 0, costCoin = row ? row->costCoin : 0;
  if (heroChipCount < costChip) return false;
  return game->player->Money(2) >= costCoin;
}

bool HeroInfo::IsCanAwake() const {
  GameData* game = Game();
  if (!game || !OpenUIbyID(*game, 2) || configHero->quality <= 0 || !haveThisHero) return false;
  const int32_t a = Attr(HeroAttrEnum::AWAKE);
  if (a >= QualityCap(configHero->quality, &ConfigHeroQuality::awakeMax)) return false;
  auto row = LastWith(DataManager::GetHeroAwake(configHero->awakeId), &ConfigHeroAwake::awake,
                      int64_t(a) + 1);
  // No row for the next step costs nothing.
  if (Attr(HeroAttrEnum::LEVEL) < (row ? row->level : 0)) return false;
  if (game->player->Money(2) < (row ? row->costCoin : 0)) return false;
  if (row) {
    for (const IntIntTerm& cost : row->cost) {
      if (ItemCount(*game, cost.key) < cost.value) return false;
    }
  }
  const int32_t costChip = row ? row->costChip : 0;
  return ItemCount(*game, configHero->chipId) >= costChip;
}

bool HeroInfo::IsCanCombine() const {
  return !haveThisHero && configHero->chipId >= 1 && configHeroChip &&
         heroChipCount >= configHeroChip->need;
}

bool HeroInfo::HeroFlyUp() const {
  GameData* game = Game();
  if (!game) return false;
  const int32_t level = Attr(HeroAttrEnum::LEVEL);
  auto open = FindRow<ConfigSystemOpen>(3);
  if (!open || level < open->open) return false;
  const int32_t f = Attr(HeroAttrEnum::FLYUP);
  if (f == 0) {
    auto first = FindRow<ConfigHeroFlyUp>(1001);
    return first && Attr(HeroAttrEnum::AWAKE) >= Global(54003) &&
           configHero->quality >= Global(54002) && level >= first->herolevel;
  }
  auto cur = FindRow<ConfigHeroFlyUp>(f);
  if (!cur) return false;
  auto next = f < INT32_MAX ? FindRow<ConfigHeroFlyUp>(f + 1) : nullptr;
  if (level >= cur->herolevel && cur->level == 5) return true;
  if (cur->step == Global(54004) && cur->level == 6) return false;

  std::map<int32_t, int32_t> need, have;
  const PlayerInfo& player = *game->player;
  const bool lead = hid <= 20100;
  if (next) {
    if (next->money != 0) {
      need[1002] = next->money;
      have[1002] = player.Money(2);
    }
    if (!lead && next->chip != 0) {
      need[hid] = next->chip;
      have[hid] = heroChipCount;
    }
    const auto& cost = next->cost;
    if (cost.size() > 0 && cost[0].key != 0) {
      need[cost[0].key] = cost[0].value;
      have[cost[0].key] = player.Money(13);
    }
    if (cost.size() > 1 && cost[1].key != 0) {
      if (game->bagInfo->allPropInfo.count(cost[1].key) == 0) return false;
      need[cost[1].key] = cost[1].value;
      have[cost[1].key] = game->bagInfo->PropCount(cost[1].key);
    }
    if (cost.size() > 2 && cost[2].key != 0) {
      need[cost[2].key] = cost[2].value;
      have[cost[2].key] =
          lead || next->step == 1 ? player.Money(2) : game->bagInfo->PropCount(cost[2].key);
    }
  }
  if (need.empty()) return false;
  for (const auto& [id, count] : need) {
    auto it = have.find(id);
    if (it != have.end() && it->second < count) return false;
  }
  return !next || next->herolevel <= level;
}

}  // namespace data
