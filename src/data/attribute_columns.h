// The columns of the attribute rows and the attribute ids they go under, listed once for the
// player data's attribute sums and for the fight's set-ups from table rows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "config/fight_value.h"
#include "config/rows/hero_tables.h"
#include "config/rows/skill_tables.h"

namespace data {

// Pairs an attribute id with a pointer to the row member that holds its value, so that code can
// walk a table of columns instead of naming each field. For a row r and an entry c, r.*c.column is
// the value and c.id the attribute it belongs to. The hero and monster tables start with the same
// twelve ids in the same order; after them the hero table has damage, PvP and resistance values,
// the monster table only resistances. The order of the hero entries matters, because the two
// counts below mark off leading parts of that table.
template <class Row>
struct AttrColumn {
  int32_t id;
  // The member must be an int32_t field of Row itself; a column of another type or another row
  // type does not compile.
  int32_t Row::*column;
};

// ConfigHeroAttr: the four growing values, the eight combat values every set-up copies, then the
// damage, PvP and resistance values (in the order the attribute sums list them).
inline constexpr AttrColumn<DataTables::ConfigHeroAttr> kHeroAttrColumns[] = {
    {config::FightValue::HEALTH, &DataTables::ConfigHeroAttr::health},
    {config::FightValue::ATTACK, &DataTables::ConfigHeroAttr::attck},
    {config::FightValue::PHYSIC_DEFENCE, &DataTables::ConfigHeroAttr::pDefInit},
    {config::FightValue::MAGIC_DEFENCE, &DataTables::ConfigHeroAttr::mDefInit},
    {config::FightValue::CRITICAL, &DataTables::ConfigHeroAttr::criInit},
    {config::FightValue::CRITICAL_RESIST, &DataTables::ConfigHeroAttr::criRes},
    {config::FightValue::MISS, &DataTables::ConfigHeroAttr::miss},
    {config::FightValue::DODGE, &DataTables::ConfigHeroAttr::dodge},
    {config::FightValue::BLOCK_RESIST, &DataTables::ConfigHeroAttr::blockRes},
    {config::FightValue::BLOCK, &DataTables::ConfigHeroAttr::block},
    {config::FightValue::CRITICAL_DAMAGE, &DataTables::ConfigHeroAttr::criDmgAdd},
    {config::FightValue::CRITICAL_DAMAGE_DOWN, &DataTables::ConfigHeroAttr::criDmgDown},
    {config::FightValue::DAMAGE_INCREASE, &DataTables::ConfigHeroAttr::dmgAdd},
    {config::FightValue::DAMAGE_REDUCE, &DataTables::ConfigHeroAttr::dmgDown},
    {config::FightValue::PK_DAMAGE_INCREASE, &DataTables::ConfigHeroAttr::pkAdd},
    {config::FightValue::PK_DAMAGE_REDUCE, &DataTables::ConfigHeroAttr::pkDown},
    {config::FightValue::CHAOS_RESIST, &DataTables::ConfigHeroAttr::chaosRes},
    {config::FightValue::SILENT_RESIST, &DataTables::ConfigHeroAttr::silentRes},
    {config::FightValue::FROZE_RESIST, &DataTables::ConfigHeroAttr::frozeRes},
    {config::FightValue::STUN_RESIST, &DataTables::ConfigHeroAttr::stunRes},
    {config::FightValue::BURN_RESIST, &DataTables::ConfigHeroAttr::burnRes},
    {config::FightValue::POISON_RESIST, &DataTables::ConfigHeroAttr::poisonRes},
};
// Length of the leading part holding health, attack and the two defences, entries 0 to 3. A new
// entry placed among them shifts the boundary, so the count must change with it.
inline constexpr size_t kHeroGrowingColumns = 4;
// Entries 0 to 11: the four growing values and the eight from CRITICAL to CRITICAL_DAMAGE_DOWN.
// Entry 12, DAMAGE_INCREASE, is the first one outside. New hero columns that do not belong to this
// group must go after it.
inline constexpr size_t kHeroCombatColumns = 12;  // the growing ones included

// ConfigMonsterAttr: the combat values and the resistances.
inline constexpr AttrColumn<DataTables::ConfigMonsterAttr> kMonsterAttrColumns[] = {
    {config::FightValue::HEALTH, &DataTables::ConfigMonsterAttr::health},
    {config::FightValue::ATTACK, &DataTables::ConfigMonsterAttr::attck},
    {config::FightValue::PHYSIC_DEFENCE, &DataTables::ConfigMonsterAttr::pDefend},
    {config::FightValue::MAGIC_DEFENCE, &DataTables::ConfigMonsterAttr::mDefend},
    {config::FightValue::CRITICAL, &DataTables::ConfigMonsterAttr::crit},
    {config::FightValue::CRITICAL_RESIST, &DataTables::ConfigMonsterAttr::critDef},
    {config::FightValue::MISS, &DataTables::ConfigMonsterAttr::miss},
    {config::FightValue::DODGE, &DataTables::ConfigMonsterAttr::dodge},
    {config::FightValue::BLOCK_RESIST, &DataTables::ConfigMonsterAttr::blockRes},
    {config::FightValue::BLOCK, &DataTables::ConfigMonsterAttr::block},
    {config::FightValue::CRITICAL_DAMAGE, &DataTables::ConfigMonsterAttr::criDmgAdd},
    {config::FightValue::CRITICAL_DAMAGE_DOWN, &DataTables::ConfigMonsterAttr::criDmgDown},
    {config::FightValue::CHAOS_RESIST, &DataTables::ConfigMonsterAttr::chaosRes},
    {config::FightValue::SILENT_RESIST, &DataTables::ConfigMonsterAttr::silentRes},
    {config::FightValue::FROZE_RESIST, &DataTables::ConfigMonsterAttr::frozeRes},
    {config::FightValue::STUN_RESIST, &DataTables::ConfigMonsterAttr::stunRes},
    {config::FightValue::BURN_RESIST, &DataTables::ConfigMonsterAttr::burnRes},
    {config::FightValue::POISON_RESIST, &DataTables::ConfigMonsterAttr::poisonRes},
};

}  // namespace data
