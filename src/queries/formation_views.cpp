/*
 * Answers look-ups on spell levels, skills, awakening, star and experience rows by combining
 * config tables with what the current player owns. The spell queries turn a config row into its
 * spellId, look that up in the player's spell list, and use the owned level to pick the matching
 * row. Failure comes in two styles: searches such as GetFazhenId answer 0 when nothing fits, while
 * look-ups that need a row or a team raise QueryError. SetSpells is the one function here that
 * changes player state.
 */
#include "queries/formation_views.h"

#include "data/data_manager.h"
#include "data/hero_queries.h"
#include "data/database.h"
#include "engine/fixed_math.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigHero;
using DataTables::ConfigHeroSkill;
using DataTables::ConfigLevelUp;
using DataTables::ConfigSpell;

namespace {

// The owned spell of `spellId`, or nothing.
std::shared_ptr<data::SpellInfo> OwnedSpell(int32_t spellId) {
  data::GameData* game = Game();
  return game ? Find(game->SpellListInfo, spellId) : nullptr;
}

// An unowned spell counts as level 1, so the one-argument FindspellsFaZhenid still finds a
// starting row for it.
int32_t OwnedLevel(int32_t spellId) {
  auto spell = OwnedSpell(spellId);
  return spell ? spell->Level() : 1;
}

// Returns a copy of the group's vector, so callers may reorder their own list, but the rows behind
// the pointers are still shared. A missing group and an empty one raise the same error.
template <class Row>
std::vector<data::RowPtr<Row>> RequireGroup(const std::shared_ptr<std::vector<data::RowPtr<Row>>>& rows,
                                            const char* what, int32_t group) {
  if (!rows || rows->empty()) throw QueryError(fmt::format("no {} group {}", what, group));
  return *rows;
}

}  // namespace

// Returns the id of the first row of the grade that fits the player's progress. With the spell
// owned at level 4, a row must have level 4; with it unowned, level 1. An owned spell whose level
// has no row of this grade does not fall back to the level 1 row.
int32_t GetFazhenId(int32_t type, int32_t grade) {
  if (!Database::FindTable("ConfigSpell")) return 0;
  auto rows = data::DataManager::Getspell(type);
  if (!rows) return 0;
  for (const auto& row : *rows) {
    if (!row) continue;
    if (auto owned = OwnedSpell(row->spellId)) {
      if (row->grade == grade && row->level == owned->Level()) return row->id;
    } else if (row->type == type && row->grade == grade && row->level == 1) {
      return row->id;
    }
  }
  return 0;
}

// `id` is a ConfigSpell row id, not a spell id; rows of different levels share one spellId, and
// the player's record is kept under that. The result is null when the player does not own the
// spell.
std::shared_ptr<data::SpellInfo> GetSpellinfo(int32_t id) {
  return OwnedSpell(RequireRow<ConfigSpell>(id, "ConfigSpell")->spellId);
}

bool IsSpellUp(int32_t id) {
  auto spell = GetSpellinfo(id);
  // Game() can be dereferenced here because OwnedSpell finds a spell only when there is a game;
  // keep the null check on `spell` first.
  return spell && spell->Spellredpoint(*Game());
}

void SetSpells(const std::vector<int32_t>& spells) {
  data::TeamInfo* team = CurrentTeam();
  if (!team) throw QueryError("no team for the spells");
  // A new list replaces the old one instead of the old one being edited, so a holder of the
  // earlier list keeps its old contents.
  team->spells = data::NewInts();
  team->spells->Add(spells.begin(), spells.end());
}

// Scans the whole table, so the cost grows with its size. The first matching row in table order
// wins, and 0 means no row has that spell and level.
int32_t FindspellsFaZhenid(int32_t sid, int32_t level) {
  for (const auto& [key, row] : data::Table<ConfigSpell>().Data())
    if (row && row->spellId == sid && row->level == level) return row->id;
  return 0;
}

int32_t FindspellsFaZhenid(int32_t sid) { return FindspellsFaZhenid(sid, OwnedLevel(sid)); }

int32_t Getzhenfascore() {
  data::GameData* game = Game();
  return game ? data::Getzhenfascore(*game) : 0;
}

// Unlike the FindspellsFaZhenid searches, a missing row is an error here and not a 0.
int32_t GetzhanfaUPid(int32_t id) {
  auto row = data::DataManager::Getspell(id, -1);
  if (!row) throw QueryError(fmt::format("no raised level row for spell {}", id));
  return row->id;
}

data::RowPtr<DataTables::ConfigSkill> GetHeroSkillinfo(int32_t skillgroup, int32_t awakegroup, int32_t awakelevel,
                                                       int32_t typenum) {
  // Called for its exception alone: a missing awakening group is reported as such before the skill
  // look-up can fail with the less precise message below.
  RequireGroup(data::DataManager::GetHeroAwake(awakegroup), "awakening", awakegroup);
  auto row = data::GetHeroSkillinfo(skillgroup, awakegroup, awakelevel, typenum);
  if (!row) throw QueryError(fmt::format("skill group {} has no row for that awakening", skillgroup));
  return row;
}

// Folds the group's rows that apply into four pairs. Values add up while the key comes from the
// first applying row with a non-zero key: applying rows with spell 7 at level 1 and spell 7 at
// level 2 give the pair 7 and 3. A group whose conditions all fail still returns four pairs, which
// differs from the empty result for a group without rows.
std::optional<std::vector<std::shared_ptr<data::pb::IntIntEntry>>> GetexclusiveSkillAttr(int32_t group, int32_t awake,
                                                                                         int32_t star) {
  auto rows = data::DataManager::GetHeroSkill(group);
  if (!rows || rows->empty() || !rows->front()) return std::nullopt;
  std::vector<std::shared_ptr<data::pb::IntIntEntry>> pairs;
  for (int i = 0; i < 4; ++i) pairs.push_back(std::make_shared<data::pb::IntIntEntry>());
  auto& spell = *pairs[0];
  auto& first = *pairs[1];
  auto& second = *pairs[2];
  // The range comes from the first row even when that row's condition is not met, and this pair's
  // key is left unset.
  pairs[3]->set_value(rows->front()->addRange);
  auto add = [](data::pb::IntIntEntry& into, int32_t key, int32_t value) {
    // A zero key marks an unused entry, so its value is dropped as well.
    if (key == 0) return;
    if (into.key() == 0) into.set_key(key);
    into.set_value(engine::fixed::WrapAdd32(into.value(), value));
  };
  for (const auto& row : *rows) {
    if (!row) continue;
    // Condition type 0 applies without a test, 1 needs the awakening level and 2 the star level to
    // reach condParam; a row of another type is skipped.
    const bool applies = row->condType == 0 || (row->condType == 1 && awake >= row->condParam) ||
                         (row->condType == 2 && star >= row->condParam);
    if (!applies) continue;
    add(spell, row->spellId, row->spellLevel);
    if (row->attr.size() > 0) add(first, row->attr[0].key, row->attr[0].value);
    if (row->attr.size() > 1) add(second, row->attr[1].key, row->attr[1].value);
  }
  return pairs;
}

std::vector<data::RowPtr<DataTables::ConfigHeroAwake>> GetAwake(int32_t groupid) {
  return RequireGroup(data::DataManager::GetHeroAwake(groupid), "awakening", groupid);
}

std::vector<data::RowPtr<DataTables::ConfigHeroStar>> GetStar(int32_t groupid) {
  return RequireGroup(data::DataManager::GetHerostar(groupid), "star", groupid);
}

// Reads the row of the next level, capped at 100: level 99 and level 100 both read row 100. Ids
// 20001 to 20016 use mainExp; other heroes index `exp` by quality minus 2, so quality 3 reads
// exp[1].
int32_t GetHeroUPLevelNeedExp(int32_t heroLV, int32_t heroid) {
  const int32_t level = heroLV >= 100 ? 100 : heroLV + 1;
  auto row = RequireRow<ConfigLevelUp>(level, "ConfigLevelUp");
  if (heroid >= 20001 && heroid <= 20016) return row->mainExp;
  // Widened to 64 bits so the subtraction cannot overflow; a quality below 2 then gives a negative
  // slot, which the next check rejects.
  const int64_t slot = int64_t(RequireRow<ConfigHero>(heroid, "ConfigHero")->quality) - 2;
  if (slot < 0 || static_cast<size_t>(slot) >= row->exp.size())
    throw QueryError(fmt::format("ConfigLevelUp {} has no experience for hero {}", level, heroid));
  return row->exp[static_cast<size_t>(slot)];
}

}  // namespace queries
