// The currency shortage prompts that lead to the purchase windows, the encouragement request,
// the guild's food and tower opening checks and salary badge, the open-server flag over every
// day, and the display of reward and cost pairs a script passes as a flat list.
#pragma once

#include <cstdint>
#include <vector>

namespace queries {

bool DiamondCanBuy(int32_t num);
bool CoinCanBuy(int32_t num);
void SendGuwuTry(int32_t type);
bool CheckGuildfoodCanOpen();
bool CheckGuildTowerCanOpen();
bool SetGuildSalaryRed();
// Refills every day's flags and answers whether any day has its badge.
bool CheckOpenServerRed();
void ShowGetRewards(const std::vector<int32_t>& flat);
void ShowCostItems(const std::vector<int32_t>& flat);

}  // namespace queries
