// The hub's rules that read or write the logged-in player's data (Database.game).
#include <algorithm>

#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "core/current_game.h"
#include "engine/fixed_math.h"
#include "engine/log.h"

namespace core {

using namespace engine::fixed;
namespace {

constexpr int32_t kGuildBattlePlay = 15;
constexpr int32_t kGuildLevelParam = 26012;

}  // namespace

// An empty result means that no player is loaded, which callers can tell apart from level 0.
std::optional<int32_t> CommonFunManager::PlayerLevel() const {
  const std::shared_ptr<data::GameData> game = CurrentGame();
  if (!game || !game->player) return std::nullopt;
  return game->player->level;
}

void CommonFunManager::SaveData() {
  const std::shared_ptr<data::GameData> game = CurrentGame();
  if (!game || !game->player) return;
  // The record is stored under the player's id. Without a player nothing is written, though a
  // setter that called this has already changed the record in memory.
  SaveRecordUnder(std::to_string(game->player->pid));
}

void CommonFunManager::SetFightSpeed() {
  const std::shared_ptr<data::GameData> game = CurrentGame();
  if (!game) return;
  // The values go from the running game into the record, and must be there before SaveData writes
  // it out.
  gameSettingInfo->GameSpeed = game->GameSpeed;
  gameSettingInfo->GameSpeedIndex = game->GameSpeedIndex;
  SaveData();
}

bool CommonFunManager::GetAutoFightState() {
  const std::shared_ptr<data::GameData> game = CurrentGame();
  // Here the stored record wins and overwrites the game's flag; SetAutoFightState copies the other
  // way. A flag changed in the game is lost if this runs before SetAutoFightState.
  if (game) game->IsAutoFight = gameSettingInfo->IsAutoFight;
  return gameSettingInfo->IsAutoFight;
}

void CommonFunManager::SetAutoFightState() {
  const std::shared_ptr<data::GameData> game = CurrentGame();
  if (!game) return;
  gameSettingInfo->IsAutoFight = game->IsAutoFight;
  SaveData();
}

// Task ids are taken as ascending progress. With current task 105, task 104 counts as complete and
// 106 does not, while 105 itself needs an entry with a state above 0.
bool CommonFunManager::CheckTaskComplete(int32_t taskID) const {
  const std::shared_ptr<data::GameData> game = CurrentGame();
  if (!game || !game->player) return false;
  const int32_t current = game->player->CurTaskID();
  if (current > taskID) return true;
  if (current != taskID || !game->allTaskInfo) return false;
  const auto& tasks = game->allTaskInfo->normalTaskInfo;
  auto it = tasks.find(taskID);
  return it != tasks.end() && it->second && it->second->state > 0;
}

bool CommonFunManager::CheckTaskDun(int32_t chap) const {
  auto row = config::CSVTable<int, DataTables::ConfigChapter>::Instance().getDataById(chap);
  const std::optional<int32_t> level = PlayerLevel();
  return row && level && *level >= row->openLevel;
}

// The conditions are level, earlier task, earlier dungeon and guild, and the first one that fails
// decides. A row passed in saves the table lookup.
bool CommonFunManager::CheckPlayUnlock(int32_t playID, std::shared_ptr<const DataTables::ConfigPlay> configPlay) {
  if (!configPlay) configPlay = config::CSVTable<int, DataTables::ConfigPlay>::Instance().getDataById(playID);
  if (!configPlay) {
    engine::log::Warn("ConfigPlay: no row {}", playID);
    return false;
  }
  const DataTables::ConfigPlay& row = *configPlay;
  const std::shared_ptr<data::GameData> game = CurrentGame();
  if (!game || !game->player) return false;
  const data::PlayerInfo& player = *game->player;
  if (row.level > 0 && player.level < row.level) {
    game->PlayerNeedLevel = row.level;  // the scripts show the level that was missing
    return false;
  }
  if (!CheckTaskComplete(row.beforeId)) return false;
  if (row.beforeDun > 0 && player.CurDungeonID < row.beforeDun) return false;
  // From here on only plays that need a guild are left. A guiId below 1 fails them, and play 15
  // also asks for a minimum guild level.
  if (row.isarmy <= 0) return true;
  if (player.guiId < 1) return false;
  if (row.id != kGuildBattlePlay) return true;
  auto need = config::CSVTable<int, DataTables::ConfigGlobal>::Instance().getDataById(kGuildLevelParam);
  if (!need) {
    engine::log::Warn("ConfigGlobal: no row {}", kGuildLevelParam);
    return false;
  }
  const auto& guild = game->myguildInfo;
  // Guild data that has not been loaded counts as not unlocked.
  return guild && guild->info && guild->info->level >= need->param;
}

void CommonFunManager::CheckInviteinfo() {
  const std::shared_ptr<data::GameData> game = CurrentGame();
  if (!game || game->inviteInfo.empty()) return;
  // Only the first invitation ages; the scripts call the step at their own pace.
  auto& first = game->inviteInfo.front();
  if (!first) return;
  first->time = WrapAdd32(first->time, invitetime);
  // With a step of 5 and a limit of 15, an invitation starting at 0 is removed on the third call,
  // and the next one starts ageing on the call after that. The reference above is dead once the
  // entry is erased.
  if (first->time >= invitemaxtime) game->inviteInfo.erase(game->inviteInfo.begin());
}

}  // namespace core
