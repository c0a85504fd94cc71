/*
 * Answers questions about the player's state by joining the game store with the config tables, and
 * holds the hook for the synchronised clock. The queries tolerate absent parts of the store,
 * answering null, 0 or false. Scores are summed in 64 bits and narrowed once at the end.
 * SynNowTime depends on a hook being installed through SynNowTimeHook first.
 */
#include "data/hero_queries.h"

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "engine/log.h"
#include "engine/fixed_math.h"
#include "engine/single_instance.h"

namespace data {

using namespace engine::fixed;

using namespace DataTables;

std::shared_ptr<HeroInfo> FindHeroInfo(const GameData& game, int32_t hid) {
  return game.bagInfo ? game.bagInfo->GetHeroInfo(hid) : nullptr;
}

std::shared_ptr<const pb::PBPositionInfo> IsTeamhero(const GameData& game, int32_t heroid) {
  if (!game.player) return nullptr;
  auto team = game.Team(game.player->team);
  if (!team || !team->list) return nullptr;
  for (const pb::PBPositionInfo& pos : *team->list) {
    // The pointer refers to the entry inside the list but shares ownership of the list, so the
    // position stays valid after the team drops it.
    if (pos.hid() == heroid) return std::shared_ptr<const pb::PBPositionInfo>(team->list, &pos);
  }
  return nullptr;
}

int32_t Getzhenfascore(const GameData& game) {
  int64_t sum = 0;
  for (const auto& [key, row] : Table<ConfigSpell>().Data()) {
    auto it = game.SpellListInfo.find(row->spellId);
    // Only the row of the level held counts, not the lower ones: a spell at level 3 adds the level
    // 3 score alone.
    if (it != game.SpellListInfo.end() && it->second && it->second->Level() == row->level) {
      sum += row->score;
    }
  }
  return WrapTo32(sum);
}

int32_t GetPetScore(const GameData& game, int32_t petid) {
  if (!game.petPackInfo) return 0;
  auto it = game.petPackInfo->pets.find(petid);
  if (it == game.petPackInfo->pets.end() || !it->second) return 0;
  auto pet = FindRow<ConfigPet>(petid);
  // Score rows are keyed one below the quality, so quality 3 reads row 2. With baseScore 100,
  // starScore 20 and star 3 the result is 160.
  auto score = pet ? FindRow<ConfigPetScore>(WrapTo32(int64_t(pet->quality) - 1)) : nullptr;
  if (!score) return 0;
  return WrapTo32(int64_t(score->baseScore) +
                int64_t(score->starScore) * At(it->second->attrs, 2, 0));
}

int32_t GetAllPetPackScore(const GameData& game) {
  if (!game.petPackInfo) return 0;
  int64_t sum = 0;
  for (const auto& [id, pet] : game.petPackInfo->pets) sum += GetPetScore(game, id);
  return WrapTo32(sum);
}

int32_t GetPetScoreNextlevel(int32_t score) {
  const auto& rows = Table<ConfigPetScoreAttr>().Data();
  for (const auto& [key, row] : rows) {
    // The comparison is strict, so a score equal to a row's threshold moves on to the next row.
    if (row->score > score) return row->id;
  }
  return int32_t(rows.size());
}

RowPtr<ConfigSkill> GetHeroSkillinfo(int32_t skillgroup, int32_t awakegroup, int32_t awakelevel,
                                     int32_t typenum) {
  int64_t s = 0;
  if (auto rows = DataManager::GetHeroAwake(awakegroup)) {
    for (const auto& row : *rows) {
      // Rows add up: with awake rows 1, 2 and 3 each adding 1 and awakelevel 2, the skill at
      // position 2 is taken. An absent awake list leaves position 0.
      if (row->awake <= awakelevel) s += typenum == 1 ? row->skillAdd : row->spellAdd;
    }
  }
  return DataManager::GetSkill(skillgroup, WrapTo32(s));
}

bool OpenUIbyID(GameData& game, int32_t openUIID) {
  auto row = FindRow<ConfigSystemOpen>(openUIID);
  if (!row || !game.player) return false;
  const PlayerInfo& player = *game.player;
  if (player.level < row->open) {
    // Only a level failure writes this; failing the dungeon or task condition below leaves the
    // earlier value.
    game.PlayerNeedLevel = row->open;
    return false;
  }
  return player.CurDungeonID >= row->dunid && player.CurTaskID() >= row->taskid;
}

SynNowFn& SynNowTimeHook() {
  // A function-local static is built on first use, so the hook can be reached during static
  // initialisation of other code.
  static SynNowFn hook;
  return hook;
}

namespace {
// Once this reset has run, SynNowTime answers 0 until a hook is installed again.
const engine::ResetWithInstances kResetSynNow([] { SynNowTimeHook() = nullptr; });
}  // namespace

int64_t SynNowTime() {
  if (const auto& hook = SynNowTimeHook()) return hook();
  // The device clock would differ from the server's by the sync offset and, outside UTC+8, by
  // the zone: a rule asked before the hub exists reads the start of the epoch, visibly wrong.
  static bool warned = false;
  if (!warned) engine::log::Error("synchronised clock read before the services hub installed it");
  warned = true;
  return 0;
}

}  // namespace data
