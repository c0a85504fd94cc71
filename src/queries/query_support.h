// What every query shares: the session's state, the current team, lookups that must find their
// record (a miss fails the calling script with a clear error, and nothing is changed), and the
// ordering helpers of the comparators.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_queries.h"
#include "data/player_records.h"
#include "config/rows/hero_tables.h"
#include "data/rows.h"

namespace queries {

// A failed query call; the binding layer raises it in the calling script.
class QueryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The session's state, or nothing before the first login.
inline data::GameData* Game() { return Database::game.get(); }
// The session's state for a query that cannot answer without one.
inline data::GameData& RequireGame() {
  data::GameData* game = Game();
  if (!game) throw QueryError("no session");
  return *game;
}
inline data::BagInfo* Bag() {
  data::GameData* game = Game();
  return game ? game->bagInfo.get() : nullptr;
}

// Whether a feature gate is open to the player, asked without its tip; closed before a login.
inline bool GateOpen(int32_t id) {
  data::GameData* game = Game();
  return game && data::OpenUIbyID(*game, id);
}

// The current team (`teamListInfo[player.team]`), or nothing when the index is outside the list.
inline data::TeamInfo* CurrentTeam() {
  data::GameData* game = Game();
  if (!game || !game->player) return nullptr;
  const int32_t team = game->player->team;
  if (team < 0 || static_cast<size_t>(team) >= game->teamListInfo.size()) return nullptr;
  return game->teamListInfo[static_cast<size_t>(team)].get();
}

// Every hero record in the hero collection's order: the `ConfigHero` row order in which the hero
// list reply made them, not hero-id order. A record without a row (none comes from a reply)
// follows in id order, so a walk misses nothing.
inline std::vector<std::shared_ptr<data::HeroInfo>> HeroesInRowOrder(const data::BagInfo& bag) {
  std::vector<std::shared_ptr<data::HeroInfo>> out;
  out.reserve(bag.heroInfoDic.size());
  for (const auto& [id, row] : data::Table<DataTables::ConfigHero>().Data()) {
    auto it = bag.heroInfoDic.find(id);
    if (it != bag.heroInfoDic.end() && it->second) out.push_back(it->second);
  }
  if (out.size() < bag.heroInfoDic.size())
    for (const auto& [hid, hero] : bag.heroInfoDic)
      if (hero && !data::Table<DataTables::ConfigHero>().containsId(hid)) out.push_back(hero);
  return out;
}

// The record under `key`, or nothing.
template <class K, class V>
std::shared_ptr<V> Find(const std::map<K, std::shared_ptr<V>>& map, K key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

// The record under `key`, or a QueryError naming what was asked for.
template <class K, class V>
const std::shared_ptr<V>& Require(const std::map<K, std::shared_ptr<V>>* map, K key, const char* what) {
  if (map) {
    auto it = map->find(key);
    if (it != map->end() && it->second) return it->second;
  }
  throw QueryError(fmt::format("no {} {}", what, key));
}

// One of the bag's maps, or an empty one before the first login.
template <class M>
const M& BagMap(M data::BagInfo::*member) {
  static const M none;
  data::BagInfo* bag = Bag();
  return bag ? bag->*member : none;
}

// The row of `id`, or a QueryError: a comparator or check that needs a row cannot answer without it.
template <class Row>
data::RowPtr<Row> RequireRow(int32_t id, const char* table) {
  auto row = data::FindRow<Row>(id);
  if (!row) throw QueryError(fmt::format("{} has no row {}", table, id));
  return row;
}

// A red-point check's answer, false where it cannot answer (a record or row it needs is missing):
// the rules and the handlers that run them take every answer as a plain boolean.
template <class Check>
bool Holds(Check&& check) {
  try {
    return check();
  } catch (const QueryError&) {
    return false;
  }
}

// Comparator steps: -1 when the first comes first, 1 when the second does, 0 to go on.
inline int HigherFirst(int64_t a, int64_t b) { return a > b ? -1 : a < b ? 1 : 0; }
inline int LowerFirst(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// A record's positional attribute, 0 outside the list.
template <class Record>
int32_t AttrOf(const Record& r, int index) {
  return data::At(r.attrs, index, int32_t(0));
}

// The map's records in its own order.
template <class K, class V>
std::vector<std::shared_ptr<V>> Values(const std::map<K, std::shared_ptr<V>>& map) {
  std::vector<std::shared_ptr<V>> out;
  out.reserve(map.size());
  for (const auto& [key, value] : map)
    if (value) out.push_back(value);
  return out;
}

}  // namespace queries
