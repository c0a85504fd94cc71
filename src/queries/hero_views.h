// The hero windows' views: hero records, fate links, the bag's hero lists by camp and ownership,
// the quality grouping, the teams, the skill lists and the model of the player's own character.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/hero_info.h"
#include "data/player_records.h"

namespace queries {

std::shared_ptr<data::HeroInfo> GetHeroInfo(int32_t hid);
int32_t GetHeroStar(int32_t hid);
bool CheckHeroIsLead(int32_t heroID);
bool Checkhavehero(int32_t heroid);
// Lead heroes first by id; then whoever can star up, fly up or awaken now; then an unowned hero
// with chips enough to summon; then higher quality, then the higher id. Equal ids answer 0,
// except lead heroes, which answer 1.
int SortHeroList(int32_t heroid1, int32_t heroid2);
// Rebuilds the bag's hero lists (team, owned, unowned; by camp 0 to 3 and 4 for all) and counts.
void GetBagHeroInfo();
struct BagHeroLists {
  data::IdList team;
  data::IdList have;
  data::IdList notHave;
};
// The stored lists of camp `type`, each sorted in place: a script holding one sees the new order.
BagHeroLists GetBagHeroInfoByType(int32_t type);
std::vector<int32_t> GetBagHeroInfoQuilty(const std::vector<int32_t>& heroid);
std::vector<int32_t> SortheroInfoTable(std::vector<int32_t> ids);
std::shared_ptr<data::TeamInfo> GetTeamInfo(int32_t teamIndex);
int32_t GetDefaultHeroResourceID();
int32_t GetHeroFashionID();
// The same look for native callers: nothing when team 0's first hero has no row.
std::optional<int32_t> HeroFashionModel();

}  // namespace queries
