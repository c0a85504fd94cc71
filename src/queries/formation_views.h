// Formations and spells (one table of levels), the formation score, the skill row a hero's
// awakening has reached, a hero's exclusive skills, the awakening and star rows and the
// experience to a hero's next level.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/messages.h"
#include "data/progress_records.h"
#include "data/rows.h"

namespace queries {

int32_t GetFazhenId(int32_t type, int32_t grade);
std::shared_ptr<data::SpellInfo> GetSpellinfo(int32_t id);
bool IsSpellUp(int32_t id);
void SetSpells(const std::vector<int32_t>& spells);
int32_t FindspellsFaZhenid(int32_t sid);
int32_t FindspellsFaZhenid(int32_t sid, int32_t level);
int32_t Getzhenfascore();
int32_t GetzhanfaUPid(int32_t id);
data::RowPtr<DataTables::ConfigSkill> GetHeroSkillinfo(int32_t skillgroup, int32_t awakegroup, int32_t awakelevel,
                                                       int32_t typenum);
// [spell, first attribute, second attribute, range] of the rows that apply; none without rows.
std::optional<std::vector<std::shared_ptr<data::pb::IntIntEntry>>> GetexclusiveSkillAttr(int32_t group, int32_t awake,
                                                                                         int32_t star);
std::vector<data::RowPtr<DataTables::ConfigHeroAwake>> GetAwake(int32_t groupid);
std::vector<data::RowPtr<DataTables::ConfigHeroStar>> GetStar(int32_t groupid);
int32_t GetHeroUPLevelNeedExp(int32_t heroLV, int32_t heroid);

}  // namespace queries
