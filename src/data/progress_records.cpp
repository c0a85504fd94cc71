#include "data/progress_records.h"

#include "data/game_data.h"
#include "data/rows.h"

namespace data {

namespace {
// The spell row of a spell at a level: the ConfigSpell row with that spellId and level.
RowPtr<DataTables::ConfigSpell> SpellRow(int32_t spellId, int32_t level) {
  for (const auto& [id, row] : Table<DataTables::ConfigSpell>().Data())
    if (row && row->spellId == spellId && row->level == level) return row;
  return nullptr;
}

// Cap for a spell grade in a level-limit row; nothing when the row lacks that grade.
bool GradeCap(const DataTables::ConfigSpellLvLimit& row, int32_t grade, int32_t& cap) {
  if (grade < 1 || size_t(grade) > row.grade.size()) return false;
  cap = row.grade[size_t(grade - 1)];
  return true;
}

int32_t ItemCount(const GameData& game, int32_t itemId) {
  // Currencies only: element id - 1000 of the player's money list.
  return game.player ? game.player->Money(itemId - 1000) : 0;
}
}  // namespace

bool SpellInfo::Spellredpoint(const GameData& game) const {
  auto spell = SpellRow(id, Level());
  if (!spell || !game.player) return false;
  auto limit = FindRow<DataTables::ConfigSpellLvLimit>(game.player->level);
  int32_t cap = 0;
  if (!limit || !GradeCap(*limit, spell->grade, cap)) return false;
  if (Level() >= cap) return false;
  auto following = SpellRow(id, Level() + 1);
  if (!following) return false;
  return ItemCount(game, 1022) >= following->costPoint && ItemCount(game, 1002) >= following->costCoin;
}

int32_t SpellInfo::SpellNextLevel(const GameData& game) const {
  auto spell = SpellRow(id, Level());
  if (!spell || !game.player) return -1;
  for (const auto& [key, row] : Table<DataTables::ConfigSpellLvLimit>().Data()) {
    if (!row) continue;
    int32_t cap = 0;
    if (!GradeCap(*row, spell->grade, cap) || cap <= Level()) continue;
    if (row->pLevel <= game.player->level) continue;
    return row->pLevel;
  }
  return -1;
}

void DungeonInfoManager::AddStarReward(int32_t chapter, int32_t box) {
  std::string text = std::to_string(chapter) + "-" + std::to_string(box);
  if (Contains(starRewardList, text)) return;
  *starRewardList->Add() = text;
}

}  // namespace data
