// Band lookups of reward tables, arena replay facts, the jewel bag's capacity, the guild's
// special-skill stamina, the open-server look switch, the count of a reward list, and the
// damage ranking of a replayed fight.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/messages.h"
#include "data/rows.h"

namespace queries {

// One row of the damage ranking.
struct FightResultDam {
  FightResultDam(std::shared_ptr<data::pb::IntLongEntry> dam, int32_t pid, int32_t herolvl)
      : dam(std::move(dam)), pid(pid), herolvl(herolvl) {}
  std::shared_ptr<data::pb::IntLongEntry> dam;
  int32_t pid = 0;
  int32_t herolvl = 0;
  std::string playername;
};

data::RowPtr<DataTables::ConfigXianluReward> GetConfigXianluReward();
int32_t GetGodFightLevelGroup(int32_t level);
std::optional<std::vector<DataTables::IntIntTerm>> GetGodFightPaiweiReward(int32_t level, int32_t ranknum);
int32_t GetGuildTowersBuildlevel(int32_t num);
bool CheckDayliyBoonisOpen(int32_t id);
std::vector<int32_t> GetArenaFightDefFormation(int32_t turnIndex);
bool GetArenaFightFirstHand(int32_t turnIndex);
bool IsJewPackFull();
int32_t GetskillAddVit();
void SetOpenServerlooktype(bool type);
// The reward and cost pairs of a flat script array (id, count, id, count, ...); a trailing odd
// item is ignored.
std::vector<DataTables::IntIntTerm> RewardPairs(const std::vector<int32_t>& flat);
int32_t GetRewards(const std::vector<int32_t>& flat);
std::vector<std::shared_ptr<FightResultDam>> GetDamRank();

}  // namespace queries
