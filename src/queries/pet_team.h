// Where a hero or a pet stands in the player's team (`player.team`), the pets' star and awakening
// checks, and the pet pack's order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/messages.h"
#include "data/player_records.h"

namespace queries {

std::shared_ptr<data::pb::PBPositionInfo> IsTeamhero(int32_t heroid);
bool IsTeampet(int32_t petid);
bool CheckPetCanStarUp(int32_t petid);
bool CheckPetCanAwake(int32_t petid);
// In the team first, then able to star up, to awaken; higher quality, star, awakening, level;
// the lower id first, 0 only for the same pet.
int SortPet(const data::PetInfo& x, const data::PetInfo& y);
std::vector<std::shared_ptr<data::PetInfo>> SortPetPack();

}  // namespace queries
