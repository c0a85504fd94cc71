// The chips-decomposition selection and its yield preview, and the rebirth candidates.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/hero_info.h"

namespace queries {

bool CheckHeroInTeam(int32_t teamIndex, int32_t heroID);
std::vector<std::shared_ptr<data::HeroInfo>> GetRebornHeroInfoTable();
// Starts a new selection; the candidates' hero ids.
std::vector<int32_t> GetHeroDecompose();
void SetNowDecompose(int32_t heroid);
// Applies category selectors (1, 3, 5: all of quality 2, 3, 4; 2, 4, 6: those at star 5, 10, 15).
std::vector<int32_t> GetNowDecompose(const std::vector<int32_t>& num);
std::vector<int32_t> GetheroDecompose();
std::vector<bool> SetDecomposeBool();
// [experience, coins] the selected chips yield.
std::vector<int32_t> GetHeroDecCount();

}  // namespace queries
