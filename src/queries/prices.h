// Stepped prices of repeated purchases, purchase limits, the full-point times of stamina and
// energy, and single red-point flags.
#pragma once

#include <cstdint>
#include <vector>

#include "data/rows.h"

namespace queries {

// The price of the buy with count `times` in the price group: the step that begins at `times`,
// the last step past the last, else the step `times` lies in; 0 below the first step.
int32_t GetCoinCost(int32_t group, int32_t times);
// The step row that prices that buy, or nothing below the first step.
data::RowPtr<DataTables::ConfigIncPrice> GetIncPrice(int32_t group, int32_t times);
// The buy count from which the price stops rising.
int32_t GetCoinCost(int32_t group);
// [total cost, buys] of up to `count` further buys that `player.money[coinid]` covers.
std::vector<int32_t> GetBuyGoodsMax(int32_t goodsid, int32_t haveboughttimes, int32_t count, int32_t coinid);
// When energy (stamina) will be full; 0 when nothing refills or the counter is full.
int64_t GetAllVIMTIME();
int64_t GetAllVITTIME();
void SetRedbool(int32_t rednum, bool type);
bool GetRedbool(int32_t rednum);

}  // namespace queries
