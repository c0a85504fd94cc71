#include "queries/pet_team.h"

#include <algorithm>

#include "data/data_manager.h"
#include "queries/merge_sort.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigPet;
using DataTables::ConfigPetQuality;
using data::PetInfo;

namespace {

// The player's team: `teamListInfo[player.team]`; an index outside the teams fails the call.
data::TeamInfo& PlayerTeam() {
  data::GameData* game = Game();
  data::TeamInfo* team = CurrentTeam();
  if (!game || !team) throw QueryError(fmt::format("no team {}", game && game->player ? game->player->team : -1));
  return *team;
}

const std::shared_ptr<PetInfo>& RequirePet(int32_t petid) {
  data::GameData* game = Game();
  return Require(game ? &game->petPackInfo->pets : nullptr, petid, "pet");
}

struct PetRows {
  data::RowPtr<ConfigPet> pet;
  data::RowPtr<ConfigPetQuality> quality;
};
PetRows RowsOf(const PetInfo& p) {
  auto pet = RequireRow<ConfigPet>(p.id, "ConfigPet");
  return {pet, RequireRow<ConfigPetQuality>(pet->quality - 2, "ConfigPetQuality")};
}

}  // namespace

std::shared_ptr<data::pb::PBPositionInfo> IsTeamhero(int32_t heroid) {
  data::TeamInfo& team = PlayerTeam();
  if (!team.list) return nullptr;
  for (int i = 0; i < team.list->size(); ++i)
    if (team.list->Get(i).hid() == heroid) return data::Share(team.list, team.list->Mutable(i));
  return nullptr;
}

bool IsTeampet(int32_t petid) {
  data::TeamInfo& team = PlayerTeam();
  if (!team.list) return false;
  for (const auto& pos : *team.list)
    if (std::find(pos.pets().begin(), pos.pets().end(), petid) != pos.pets().end()) return true;
  return false;
}

bool CheckPetCanStarUp(int32_t petid) {
  const PetInfo& pet = *RequirePet(petid);
  const PetRows rows = RowsOf(pet);
  const int32_t star = AttrOf(pet, 2);
  if (star >= rows.quality->starMax) return false;
  auto next = data::DataManager::GetPetStar(rows.pet->starId, star + 1);
  if (!next) return false;
  data::GameData& game = *Game();
  auto chip = game.petPackInfo->chips.find(rows.pet->chipId);
  if (chip == game.petPackInfo->chips.end() || !chip->second || chip->second->num() < next->costChip) return false;
  return game.player->Money(2) >= next->costCoin;
}

bool CheckPetCanAwake(int32_t petid) {
  const PetInfo& pet = *RequirePet(petid);
  const PetRows rows = RowsOf(pet);
  const int32_t awake = AttrOf(pet, 3);
  if (awake >= rows.quality->awakeMax) return false;
  auto next = data::DataManager::GetPetAwake(rows.pet->awakeId, awake + 1);
  if (!next) return false;
  if (next->cost.size() < 2) throw QueryError(fmt::format("pet awakening row {} has fewer than two costs", next->id));
  data::GameData& game = *Game();
  if (game.player->Money(2) < next->costCoin || AttrOf(pet, 0) < next->level) return false;
  // The first cost is a currency (item 1000 + slot), the second a prop.
  const auto& currency = next->cost[0];
  if (currency.key != 0 && game.player->Money(currency.key - 1000) < currency.value) return false;
  const auto& prop = next->cost[1];
  if (prop.key != 0 && game.bagInfo->PropCount(prop.key) < prop.value) return false;
  return true;
}

int SortPet(const PetInfo& x, const PetInfo& y) {
  auto onlyOne = [](bool a, bool b) { return a == b ? 0 : a ? -1 : 1; };
  if (int c = onlyOne(IsTeampet(x.id), IsTeampet(y.id))) return c;
  if (int c = onlyOne(CheckPetCanStarUp(x.id), CheckPetCanStarUp(y.id))) return c;
  if (int c = onlyOne(CheckPetCanAwake(x.id), CheckPetCanAwake(y.id))) return c;
  if (int c = HigherFirst(RowsOf(x).pet->quality, RowsOf(y).pet->quality)) return c;
  for (int slot : {2, 3, 0})
    if (int c = HigherFirst(AttrOf(x, slot), AttrOf(y, slot))) return c;
  return LowerFirst(x.id, y.id);
}

std::vector<std::shared_ptr<PetInfo>> SortPetPack() {
  data::GameData* game = Game();
  if (!game) return {};
  auto pets = Values(game->petPackInfo->pets);
  SortRecords(pets, SortPet);
  return pets;
}

}  // namespace queries
