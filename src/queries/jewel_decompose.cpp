/*
 * Lists the unused jewels, tells fresh jewels from raised ones by their first three attributes,
 * and checks whether a hero can take its next fly-up step. The list works on bag records alone,
 * while HeroFlyUp joins the hero's record with config rows and the player's balances.
 */
#include "queries/jewel_decompose.h"

#include <utility>
#include <vector>

#include "data/hero_info.h"
#include "queries/merge_sort.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigHeroFlyUp;
using DataTables::ConfigJewel;

JewelList GetallCanDecomposeJewel() {
  JewelList out;
  if (data::BagInfo* bag = Bag()) {
    // A missing use list counts the same as an empty one: the jewel is not in use.
    for (const auto& [uid, jewel] : bag->allJewelinfodic)
      if (jewel && (!jewel->use || jewel->use->empty())) out.push_back(jewel);
  }
  SortRecords(out, SortDecomposeJewes);
  return out;
}

int SortDecomposeJewes(const data::Jewelinfo& x, const data::Jewelinfo& y) {
  auto a = data::FindRow<ConfigJewel>(x.bid), b = data::FindRow<ConfigJewel>(y.bid);
  // A jewel without a config row sorts with quality 0 and type 0 instead of being dropped.
  if (int c = LowerFirst(a ? a->quality : 0, b ? b->quality : 0)) return c;
  if (int c = LowerFirst(AttrOf(x, 0), AttrOf(y, 0))) return c;
  if (int c = LowerFirst(a ? a->type : 0, b ? b->type : 0)) return c;
  return x.bid < y.bid ? -1 : 1;
}

bool IsJewelCanDecompose(const data::Jewelinfo& info) {
  return AttrOf(info, 0) == 1 && AttrOf(info, 1) == 0 && AttrOf(info, 2) == 0;
}

// Attributes 2, 0, 0 or 1, 1, 0 pass here; 1, 0, 0 passes IsJewelCanDecompose instead, and 0, 0, 0
// passes neither.
bool IsJewelCanReborn(const data::Jewelinfo& info) {
  return AttrOf(info, 0) > 1 || AttrOf(info, 1) > 0 || AttrOf(info, 2) > 0;
}

bool HeroFlyUp(int32_t heroid) {
  data::GameData* game = Game();
  data::BagInfo* bag = Bag();
  auto info = bag ? bag->GetHeroInfo(heroid) : nullptr;
  if (!game || !info) return false;
  // Attribute 4 is the id of the hero's current ConfigHeroFlyUp row; 0 means there is none.
  const int32_t rowId = AttrOf(*info, 4);
  if (rowId == 0) return false;
  auto hero = data::FindRow<DataTables::ConfigHero>(heroid);
  int32_t minQuality = 0;
  data::GlobalParam(54002, minQuality);
  if (!hero || hero->quality < minQuality) return false;
  auto row = data::FindRow<ConfigHeroFlyUp>(rowId);
  if (!row) return false;
  // At level 5 of a step the hero's own level is enough, and no cost is looked at.
  if (AttrOf(*info, 0) >= row->herolevel && row->level == 5) return true;
  if (row->step == 4 && row->level == 6) return false;
  // Rows are chained by id, so the next step is the current id plus one; the bound keeps that sum
  // from overflowing.
  auto next = rowId < INT32_MAX ? data::FindRow<ConfigHeroFlyUp>(rowId + 1) : nullptr;
  if (!next) return false;

  // Needed and owned amounts by item id, in the order added; a later entry of an id replaces the
  // amounts of an earlier one.
  std::vector<std::pair<int32_t, std::pair<int64_t, int64_t>>> amounts;
  auto add = [&](int32_t id, int64_t needed, int64_t owned) {
    for (auto& [key, pair] : amounts)
      if (key == id) {
        pair = {needed, owned};
        return;
      }
    amounts.push_back({id, {needed, owned}});
  };
  const data::PlayerInfo& player = *game->player;
  if (next->money != 0) add(1002, next->money, player.Money(2));
  if (heroid > 20100 && next->chip != 0) add(heroid, next->chip, info->heroChipCount);
  const auto& cost = next->cost;
  if (cost.size() > 0 && cost[0].key != 0) add(cost[0].key, cost[0].value, player.Money(13));
  if (cost.size() > 1 && cost[1].key != 0) add(cost[1].key, cost[1].value, bag->PropCount(cost[1].key));
  if (cost.size() > 2 && cost[2].key != 0) {
    // The third cost is paid from balance 3 for hero ids up to 20100 or when the next row is step
    // 1, otherwise from props of the cost's own id.
    const bool currency = heroid < 20101 || next->step == 1;
    add(cost[2].key, cost[2].value, currency ? player.Money(3) : bag->PropCount(cost[2].key));
  }
  for (const auto& [id, pair] : amounts)
    if (pair.second < pair.first) return false;
  return true;
}

}  // namespace queries
