/*
 * Answers questions about rewards and replayed arena fights from the config tables and the
 * session's stored data. The band lookups share FirstRow, and GetGodFightPaiweiReward chains two
 * steps: level to group, then rank to a row of that group. The replay queries read
 * arenaFightResult, which has to be filled before they can say anything specific. GetDamRank
 * flattens the nested damage lists of that result into one sorted list.
 */
#include "queries/rewards_ranking.h"

#include "data/data_manager.h"
#include "engine/fixed_math.h"
#include "records/record.h"
#include "queries/merge_sort.h"
#include "queries/query_support.h"

namespace queries {

using namespace DataTables;

namespace {

// Where bands overlap, the first match in the table's iteration order wins; null rows are skipped.
template <class Row, class Match>
data::RowPtr<Row> FirstRow(Match match) {
  for (const auto& [key, row] : data::Table<Row>().Data())
    if (row && match(*row)) return row;
  return nullptr;
}

// The wave's record turn, or nothing outside the list.
const fight::RecordTurn* Turn(int32_t index) {
  data::GameData* game = Game();
  if (!game || !game->arenaFightResult || index < 0) return nullptr;
  const auto& turns = game->arenaFightResult->recordTurnList;
  return static_cast<size_t>(index) < turns.size() ? turns[static_cast<size_t>(index)].get() : nullptr;
}

// The power of the last entry of `team` whose pid is `pid`; 0 when none.
int64_t PowerOf(const data::MsgList<data::pb::PBRecordTeamInfo>& team, int32_t pid) {
  int64_t power = 0;
  if (team)
    for (const auto& entry : *team)
      if (entry.pid() == pid) power = entry.power();
  return power;
}

int32_t HeroLevel(const data::MsgList<data::pb::PBRecordTeamInfo>& team, int32_t pid, int32_t hid) {
  if (!team) return 0;
  for (const auto& entry : *team) {
    if (entry.pid() != pid || entry.member_size() == 0) continue;
    // For hid 20000 to 20099 the level comes from the team entry itself; hid 20100 is already
    // looked up among the members.
    if (hid >= 20000 && hid <= 20099) return entry.level();
    for (const auto& member : entry.member())
      if (member.hid() == hid) return member.level();
  }
  return 0;
}

}  // namespace

data::RowPtr<ConfigXianluReward> GetConfigXianluReward() {
  data::GameData* game = Game();
  const int32_t level = game ? game->player->level : 0;
  if (auto row = FirstRow<ConfigXianluReward>([&](const auto& r) { return r.min <= level && level <= r.max; }))
    return row;
  // A level outside the bands falls back to the row whose key equals the row count, for example
  // key 10 in a table of 10. That is the last row only while the keys run from 1 without gaps.
  return data::FindRow<ConfigXianluReward>(data::Table<ConfigXianluReward>().getDataCount());
}

int32_t GetGodFightLevelGroup(int32_t level) {
  auto row = FirstRow<ConfigGodLevelGroup>([&](const auto& r) { return r.dLimit <= level && level <= r.uLimit; });
  return row ? row->id : 0;
}

std::optional<std::vector<IntIntTerm>> GetGodFightPaiweiReward(int32_t level, int32_t ranknum) {
  auto rows = data::DataManager::GetGodRankReward(GetGodFightLevelGroup(level));
  if (!rows) return std::nullopt;
  for (const auto& row : *rows)
    if (row && row->dLimit <= ranknum && ranknum <= row->uLimit)
      return std::vector<IntIntTerm>(row->reward.begin(), row->reward.end());
  return std::nullopt;
}

int32_t GetGuildTowersBuildlevel(int32_t num) {
  auto row = FirstRow<ConfigGuildBuilding>([&](const auto& r) { return r.towerLimit == num; });
  return row ? row->level : 0;
}

bool CheckDayliyBoonisOpen(int32_t id) {
  data::GameData* game = Game();
  auto row = data::FindRow<ConfigActivityDaily>(id);
  return game && row && game->player->level >= row->openLevel && game->player->CurDungeonID >= row->openDungeon;
}

std::vector<int32_t> GetArenaFightDefFormation(int32_t turnIndex) {
  const fight::RecordTurn* turn = Turn(turnIndex);
  return turn ? std::vector<int32_t>(turn->defFormation.begin(), turn->defFormation.end()) : std::vector<int32_t>{};
}

bool GetArenaFightFirstHand(int32_t turnIndex) {
  const fight::RecordTurn* turn = Turn(turnIndex);
  if (!turn) return true;
  const auto& result = *Game()->arenaFightResult;
  const int32_t mine = turn->pids.size() > 0 ? turn->pids[0] : 0;
  const int32_t theirs = turn->pids.size() > 1 ? turn->pids[1] : 0;
  // Equal power gives myTeam the first hand, also when neither pid is found and both powers are 0.
  return PowerOf(result.myTeam, mine) >= PowerOf(result.enemyTeam, theirs);
}

bool IsJewPackFull() {
  data::BagInfo* bag = Bag();
  return bag && static_cast<int64_t>(bag->allJewelinfodic.size()) >= bag->jewelmax;
}

int32_t GetskillAddVit() {
  data::GameData* game = Game();
  int32_t sum = 0;
  if (game && game->herospecialSkillList)
    for (const auto& skill : *game->herospecialSkillList)
      if (skill.id() == 14 && skill.param_size() > 0) sum = engine::fixed::WrapAdd32(sum, skill.param(0));
  // Additions wrap at 32 bits instead of overflowing, which would be undefined for a signed int.
  return sum;
}

void SetOpenServerlooktype(bool type) {
  if (data::GameData* game = Game()) game->ServerStartHomeinfo->firstlook = type;
}

std::vector<IntIntTerm> RewardPairs(const std::vector<int32_t>& flat) {
  std::vector<IntIntTerm> pairs;
  // Testing i + 1 avoids the underflow that size() - 1 would have on an empty list. Five numbers
  // give two pairs.
  for (size_t i = 0; i + 1 < flat.size(); i += 2) pairs.emplace_back(flat[i], flat[i + 1]);
  return pairs;
}

int32_t GetRewards(const std::vector<int32_t>& flat) {
  const auto pairs = RewardPairs(flat);
  // Only the last pair's value counts: [101, 5, 102, 7] gives 7, not 12, and fewer than two
  // numbers give 0.
  return pairs.empty() ? 0 : pairs.back().value;
}

std::vector<std::shared_ptr<FightResultDam>> GetDamRank() {
  std::vector<std::shared_ptr<FightResultDam>> rows;
  data::GameData* game = Game();
  if (!game || !game->arenaFightResult || !game->arenaFightResult->dam) return rows;
  const auto& result = *game->arenaFightResult;
  for (int i = 0; i < result.dam->size(); ++i) {
    const auto& info = result.dam->Get(i);
    for (int k = 0; k < info.dam_size(); ++k) {
      // The ranking keeps the damage entry itself, shared with the fight result.
      auto entry = std::shared_ptr<data::pb::IntLongEntry>(result.dam, &result.dam->Mutable(i)->mutable_dam()->at(k));
      // The level is searched in myTeam only, so damage by a pid that is not there gets level 0.
      // playername stays empty.
      rows.push_back(std::make_shared<FightResultDam>(entry, info.pid(), HeroLevel(result.myTeam, info.pid(), entry->key())));
    }
  }
  MergeSort(rows, [](const auto& a, const auto& b) { return HigherFirst(a->dam->value(), b->dam->value()); });
  return rows;
}

}  // namespace queries
