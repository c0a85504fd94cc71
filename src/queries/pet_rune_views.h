// The pet windows' views (owned pets, pets to combine from chips, rebirth, level-up, star,
// awakening, talents), the pet choice of a hero position, and the rune rows and records.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/player_records.h"
#include "data/rows.h"

namespace queries {

using PetList = std::vector<std::shared_ptr<data::PetInfo>>;

bool CheckPetCanCombining(int32_t id);
int SortNoHabePet(int32_t x, int32_t y);
std::shared_ptr<data::petPack> GetPetsInfo();
std::shared_ptr<data::PetInfo> GetPetinfo(int32_t petid);
std::shared_ptr<data::pb::PBChipInfo> GetPetChip(int32_t cid);
std::vector<std::shared_ptr<data::pb::PBChipInfo>> GetAallPetchipinfo();
int32_t GetPetScore(int32_t petid);
int32_t GetAllPetPackScore();
int32_t GetPetScoreNextlevel(int32_t score);
PetList GetCanRebornPets();
bool CheckPetCanLevelup(int32_t petid);
PetList GetSelectpet(int32_t heroindex, int32_t type);
std::shared_ptr<data::pb::IntIntEntry> GetPetposinfo(int32_t petid);
data::RowPtr<DataTables::ConfigPetTalent> GetPetTalentInfo(int32_t group, int32_t starlevel);
data::RowPtr<DataTables::ConfigRuneStar> GetRuneStarInfo(int32_t group, int32_t starlevel);
int32_t GetPetSkilllevel(int32_t awakegroup, int32_t awakelevel);
int32_t GetRuneSkilllevel(int32_t awakegroup, int32_t awakelevel);
std::shared_ptr<data::Runeinfo> GetRuneinfo(int32_t runeid);

}  // namespace queries
