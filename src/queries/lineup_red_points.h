// The line-up window's red points: per position of the shown line-up, whether its hero, its
// equipment, jewels, runes or pets can be raised or filled; the gem-inlay point of team 0; and
// the jewel level-up and awakening checks, which raise the jewel key when they answer true.
#pragma once

#include <cstdint>
#include <vector>

namespace queries {

std::vector<bool> TeamRedPoint();
// The bids of the jewels worn at a position of the shown line-up.
std::vector<int32_t> GetTeaminfoHero(int32_t heroindex);
bool Starup(int32_t equipid);
bool CheckteamEquips(int32_t index);
bool CheckteamJewels(int32_t pid);
int32_t CheckteamJewelsPosition(int32_t pid, int32_t jewelpostype);
int32_t CheckteamRunesPosition(int32_t pid, int32_t jewelpostype);
bool CheckIsPet(int32_t type);
bool CheckIsRuneStart(int32_t runeId);
bool CheckJeweladdstar(int32_t jewelid);
bool CheckJeweladdAwake(int32_t jewelid);
int32_t Getequipgemhold(int32_t level);
bool CheckEquipPutGem(int32_t equipuid);
bool CheckteamEquipsPutGem();

}  // namespace queries
