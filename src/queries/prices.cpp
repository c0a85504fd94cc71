#include "queries/prices.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/player_info.h"
#include "engine/fixed_math.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigIncPrice;

namespace {

using Steps = std::vector<data::RowPtr<ConfigIncPrice>>;

// The group's steps in table order; a group without rows fails the call.
std::shared_ptr<const Steps> StepsOf(int32_t group) {
  auto rows = data::DataManager::GetCost(group);
  if (!rows || rows->empty()) throw QueryError(fmt::format("no price steps in group {}", group));
  for (const auto& row : *rows)
    if (!row) throw QueryError(fmt::format("no price steps in group {}", group));
  return rows;
}

// The step that prices buy `times`; `lastFirst` tries "past the last step" before "between two
// steps" (the price search does, the row search does not; for ascending steps both agree).
data::RowPtr<ConfigIncPrice> StepFor(const Steps& steps, int32_t times, bool lastFirst) {
  for (const auto& row : steps)
    if (row->buyNum == times) return row;
  const auto& last = steps.back();
  if (lastFirst && times > last->buyNum) return last;
  for (size_t i = 0; i + 1 < steps.size(); ++i)
    if (steps[i]->buyNum < times && times < steps[i + 1]->buyNum) return steps[i];
  if (!lastFirst && times > last->buyNum) return last;
  return nullptr;
}

int64_t FullTime(int32_t key, int32_t attr, int32_t cap) {
  data::GameData* game = Game();
  if (!game) throw QueryError("no session");
  auto it = game->pointinfos.find(key);
  if (it == game->pointinfos.end() || !it->second) throw QueryError(fmt::format("no point timer {}", key));
  const data::PointInfo& p = *it->second;
  if (p.nextTime <= 0) return 0;
  // The next point comes at nextTime, each further missing one an interval later; the same sum
  // holds for a counter at or above its cap while the timer runs (a time before nextTime). The
  // arithmetic wraps at 64 bits, so no server value can overflow into undefined behaviour.
  using namespace engine::fixed;
  const int64_t missing = WrapAdd64(int64_t(cap) - game->player->Attr(attr), -1);
  return WrapAdd64(p.nextTime, WrapMul64(p.interval, missing));
}

}  // namespace

int32_t GetCoinCost(int32_t group, int32_t times) {
  auto row = StepFor(*StepsOf(group), times, true);
  return row ? row->price : 0;
}

data::RowPtr<ConfigIncPrice> GetIncPrice(int32_t group, int32_t times) {
  return StepFor(*StepsOf(group), times, false);
}

int32_t GetCoinCost(int32_t group) { return StepsOf(group)->back()->buyNum; }

std::vector<int32_t> GetBuyGoodsMax(int32_t goodsid, int32_t haveboughttimes, int32_t count, int32_t coinid) {
  const auto stepsOwner = StepsOf(goodsid);
  const Steps& steps = *stepsOwner;
  if (count <= 0) return {0, count};
  data::GameData* game = Game();
  const int64_t money = game ? game->player->Money(coinid) : 0;
  // The i-th buy is priced at step haveboughttimes + i; the total stays within the money, so it fits.
  int64_t total = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int64_t times = int64_t(haveboughttimes) + i;
    if (times > steps.back()->buyNum) {
      // Past the last step every buy costs the same: the rest is one division, not a loop of
      // up to two thousand million steps.
      const int64_t price = steps.back()->price;
      const int64_t left = count - i;
      const int64_t affordable = price <= 0 ? left : std::clamp<int64_t>((money - total) / price, 0, left);
      if (price > 0) total += affordable * price;
      return {static_cast<int32_t>(total), static_cast<int32_t>(i + affordable)};
    }
    auto row = StepFor(steps, static_cast<int32_t>(times), true);
    const int64_t price = row ? row->price : 0;
    if (total + price > money) return {static_cast<int32_t>(total), i};
    total += price;
  }
  return {static_cast<int32_t>(total), count};
}

int64_t GetAllVIMTIME() {
  data::GameData* game = Game();
  return FullTime(1, 2, game ? game->player->GetVIMMax(*game) : 0);
}

int64_t GetAllVITTIME() {
  data::GameData* game = Game();
  return FullTime(0, 1, game ? game->player->GetVITMax(*game) : 0);
}

void SetRedbool(int32_t rednum, bool type) {
  data::GameData* game = Game();
  if (!game) return;
  auto it = game->RedStateDic.find(rednum);
  if (it != game->RedStateDic.end()) it->second = type;
}

bool GetRedbool(int32_t rednum) {
  data::GameData* game = Game();
  if (!game) return false;
  auto it = game->RedStateDic.find(rednum);
  return it != game->RedStateDic.end() && it->second;
}

}  // namespace queries
