// Reads of the player's state that the hero record, its attributes and its checks rely on: the
// team position of a hero, the lead-hero test, the formation and pet scores, the skill reached
// through awakening, the function-opening check and the synchronised clock. The script-facing
// queries of the store answer with these.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/messages.h"
#include "data/syn_clock.h"
#include "data/rows.h"

namespace data {

class GameData;
class HeroInfo;

// The bag's record of a hero, or nothing.
std::shared_ptr<HeroInfo> FindHeroInfo(const GameData& game, int32_t hid);
// The first position of the current team holding the hero, or nothing (IsTeamhero).
std::shared_ptr<const pb::PBPositionInfo> IsTeamhero(const GameData& game, int32_t heroid);
// Lead heroes are 20000 to 20100.
inline bool CheckHeroIsLead(int32_t heroID) { return heroID >= 20000 && heroID <= 20100; }
// Sum of `score` of the spell rows the player holds at exactly the row's level.
int32_t Getzhenfascore(const GameData& game);
// 0 when the pet is not owned; else baseScore + starScore * star of ConfigPetScore[quality - 1].
int32_t GetPetScore(const GameData& game, int32_t petid);
int32_t GetAllPetPackScore(const GameData& game);
// Id of the first ConfigPetScoreAttr row (table order) whose score exceeds `score`, else the
// row count.
int32_t GetPetScoreNextlevel(int32_t score);
// The skill at position s of `skillgroup`, s the summed skillAdd (typenum 1) or spellAdd of the
// awake rows of `awakegroup` up to `awakelevel`.
RowPtr<DataTables::ConfigSkill> GetHeroSkillinfo(int32_t skillgroup, int32_t awakegroup,
                                                 int32_t awakelevel, int32_t typenum);
// Whether the function `openUIID` is open to the player; a too-low level records the level
// needed in PlayerNeedLevel. A missing opening row answers false.
bool OpenUIbyID(GameData& game, int32_t openUIID);


}  // namespace data
