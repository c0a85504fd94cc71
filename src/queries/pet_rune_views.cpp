#include "queries/pet_rune_views.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/hero_queries.h"
#include "engine/fixed_math.h"
#include "queries/merge_sort.h"
#include "queries/pet_team.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigPet;
using DataTables::ConfigPetChip;
using DataTables::ConfigPetLevelUp;

namespace {

data::PetPackInfo* Pack() {
  data::GameData* game = Game();
  return game ? game->petPackInfo.get() : nullptr;
}

bool Free(const data::PetInfo& p) { return !p.use || p.use->empty(); }

template <class Row, class Key>
data::RowPtr<Row> LastAtMost(const std::shared_ptr<std::vector<data::RowPtr<Row>>>& rows, Key key, int32_t bound) {
  if (!rows) return nullptr;
  for (auto it = rows->rbegin(); it != rows->rend(); ++it)
    if (*it && (**it).*key <= bound) return *it;
  return nullptr;
}

template <class Rows>
int32_t CountSkillSteps(const Rows& rows, int32_t awakelevel) {
  if (!rows) return 0;
  return static_cast<int32_t>(std::count_if(rows->begin(), rows->end(), [&](const auto& r) {
    return r && r->awake <= awakelevel && !r->skillId.empty() && r->skillId[0] == 1;
  }));
}

}  // namespace

bool CheckPetCanCombining(int32_t id) {
  data::PetPackInfo* pack = Pack();
  auto pet = data::FindRow<ConfigPet>(id);
  if (!pack || !pet || pack->pets.count(id)) return false;
  auto chip = pack->chips.find(pet->chipId);
  auto need = data::FindRow<ConfigPetChip>(pet->chipId);
  return chip != pack->chips.end() && chip->second && need && chip->second->num() >= need->need;
}

int SortNoHabePet(int32_t x, int32_t y) {
  const bool a = CheckPetCanCombining(x), b = CheckPetCanCombining(y);
  if (a != b) return a ? -1 : 1;
  auto px = data::FindRow<ConfigPet>(x), py = data::FindRow<ConfigPet>(y);
  if (int c = HigherFirst(px ? px->quality : 0, py ? py->quality : 0)) return c;
  return HigherFirst(x, y);
}

std::shared_ptr<data::petPack> GetPetsInfo() {
  auto pack = std::make_shared<data::petPack>();
  data::PetPackInfo* pets = Pack();
  if (!pets) return pack;
  pack->havepets = SortPetPack();
  for (const auto& [id, row] : data::Table<ConfigPet>().Data())
    if (row && row->isOpen == 1 && !pets->pets.count(row->id)) pack->nohave.push_back(row->id);
  MergeSort(pack->nohave, [](int32_t a, int32_t b) { return SortNoHabePet(a, b); });
  return pack;
}

std::shared_ptr<data::PetInfo> GetPetinfo(int32_t petid) {
  data::PetPackInfo* pack = Pack();
  return pack ? Find(pack->pets, petid) : nullptr;
}

std::shared_ptr<data::pb::PBChipInfo> GetPetChip(int32_t cid) {
  data::PetPackInfo* pack = Pack();
  return pack ? Find(pack->chips, cid) : nullptr;
}

std::vector<std::shared_ptr<data::pb::PBChipInfo>> GetAallPetchipinfo() {
  data::PetPackInfo* pack = Pack();
  return pack ? Values(pack->chips) : std::vector<std::shared_ptr<data::pb::PBChipInfo>>{};
}

int32_t GetPetScore(int32_t petid) {
  data::GameData* game = Game();
  return game ? data::GetPetScore(*game, petid) : 0;
}

int32_t GetAllPetPackScore() {
  data::GameData* game = Game();
  return game ? data::GetAllPetPackScore(*game) : 0;
}

int32_t GetPetScoreNextlevel(int32_t score) { return data::GetPetScoreNextlevel(score); }

PetList GetCanRebornPets() {
  PetList out;
  data::PetPackInfo* pack = Pack();
  if (!pack) return out;
  for (const auto& [id, pet] : pack->pets)
    if (pet && Free(*pet) && (AttrOf(*pet, 0) > 1 || AttrOf(*pet, 2) > 0 || AttrOf(*pet, 3) >= 1)) out.push_back(pet);
  return out;
}

bool CheckPetCanLevelup(int32_t petid) {
  auto pet = GetPetinfo(petid);
  data::GameData* game = Game();
  auto row = pet ? data::FindRow<ConfigPet>(pet->id) : nullptr;
  if (!pet || !row) return false;
  const int32_t level = AttrOf(*pet, 0);
  if (level >= game->player->level) return false;
  auto next = level < INT32_MAX ? data::FindRow<ConfigPetLevelUp>(level + 1) : nullptr;
  const int64_t slot = int64_t(row->quality) - 3;
  int32_t perUnit = 0;
  // Without the level row, the quality's entry or a positive exchange rate there is no price.
  if (!next || slot < 0 || static_cast<size_t>(slot) >= next->exp.size() || !data::GlobalParam(52003, perUnit) ||
      perUnit == 0)
    return false;
  const int64_t needed = int64_t(next->exp[static_cast<size_t>(slot)]) - AttrOf(*pet, 1);
  return game->player->Money(18) >= engine::fixed::DivTrunc64(needed, perUnit);
}

PetList GetSelectpet(int32_t heroindex, int32_t type) {
  data::GameData* game = Game();
  if (!game) return {};
  const int32_t current = game->CurrentTeamIndex;
  if (current < 0 || static_cast<size_t>(current) >= game->teamListInfo.size()) return {};
  const auto& team = game->teamListInfo[static_cast<size_t>(current)];
  if (!team || !team->list || heroindex < 0 || heroindex >= team->list->size()) return {};
  const int32_t hid = team->list->Get(heroindex).hid();
  PetList free, elsewhere;
  for (const auto& [id, pet] : game->petPackInfo->pets) {
    auto row = pet ? data::FindRow<ConfigPet>(pet->id) : nullptr;
    if (!row || row->type != type) continue;
    if (Free(*pet)) {
      free.push_back(pet);
    } else if (std::none_of(pet->use->begin(), pet->use->end(), [&](const auto& e) { return e.value() == hid; })) {
      elsewhere.push_back(pet);
    }
  }
  SortRecords(free, SortPet);
  SortRecords(elsewhere, SortPet);
  free.insert(free.end(), elsewhere.begin(), elsewhere.end());
  return free;
}

std::shared_ptr<data::pb::IntIntEntry> GetPetposinfo(int32_t petid) {
  auto pet = GetPetinfo(petid);
  data::GameData* game = Game();
  if (!pet || Free(*pet)) return nullptr;
  const auto& entry = pet->use->Get(0);
  if (entry.key() < 0 || static_cast<size_t>(entry.key()) >= game->teamListInfo.size()) return nullptr;
  const auto& team = game->teamListInfo[static_cast<size_t>(entry.key())];
  if (!team || !team->list) return nullptr;
  for (int j = 0; j < team->list->size(); ++j) {
    const auto& pos = team->list->Get(j);
    if (pos.hid() == entry.value() && pos.pets_size() > 0 && pos.pets(0) == petid) {
      auto out = std::make_shared<data::pb::IntIntEntry>();
      out->set_key(j);
      out->set_value(0);
      return out;
    }
  }
  return nullptr;
}

data::RowPtr<DataTables::ConfigPetTalent> GetPetTalentInfo(int32_t group, int32_t starlevel) {
  return LastAtMost(data::DataManager::GetPetTalent(group), &DataTables::ConfigPetTalent::star, starlevel);
}

data::RowPtr<DataTables::ConfigRuneStar> GetRuneStarInfo(int32_t group, int32_t starlevel) {
  return LastAtMost(data::DataManager::GetRuneStar(group), &DataTables::ConfigRuneStar::level, starlevel);
}

int32_t GetPetSkilllevel(int32_t awakegroup, int32_t awakelevel) {
  return CountSkillSteps(data::DataManager::GetPetAwakegroup(awakegroup), awakelevel);
}

int32_t GetRuneSkilllevel(int32_t awakegroup, int32_t awakelevel) {
  return CountSkillSteps(data::DataManager::GetRuneAwakegroup(awakegroup), awakelevel);
}

std::shared_ptr<data::Runeinfo> GetRuneinfo(int32_t runeid) {
  return Find(BagMap(&data::BagInfo::allRuneinfoodic), runeid);
}

}  // namespace queries
