// Attribute ids of combatants and heroes (FightValue; rates are 100 + id, flat additions
// 200 + id) and the extra ids (FightValueEx). The player data sums hero attributes under these
// ids and the fight reads them back, so both use this one list; the numbers are the server's.
#pragma once

#include <cstdint>

namespace config {

namespace FightValue {
inline constexpr int32_t HEALTH = 1, RAGE = 2, ATTACK = 3, PHYSIC_DEFENCE = 4, MAGIC_DEFENCE = 5,
    DEFENCE = 6, CRITICAL = 7, CRITICAL_RESIST = 8, MISS = 9, DODGE = 10, BLOCK_RESIST = 11,
    BLOCK = 12, CHAOS = 13, CHAOS_RESIST = 14, SILENT = 15, SILENT_RESIST = 16, FROZE = 17,
    FROZE_RESIST = 18, STUN = 19, STUN_RESIST = 20, BURN = 21, BURN_RESIST = 22, POISON = 23,
    POISON_RESIST = 24, CRITICAL_DAMAGE = 25, CRITICAL_DAMAGE_DOWN = 26, BLOCK_DAMAGE_DOWN = 27,
    APPEND_DAMAGE = 28, DAMAGE_INCREASE = 29, DAMAGE_REDUCE = 30, PK_DAMAGE_INCREASE = 31,
    PK_DAMAGE_REDUCE = 32, CAMP0_DAMAGE_INCREASE = 33, CAMP0_DAMAGE_REDUCE = 37,
    RAGE_RESIST = 41, VALUE_MAX = 42;
// The rate (in 10000ths) and the flat addition of attribute `id` in the attribute sums.
inline constexpr int32_t Rate(int32_t id) { return 100 + id; }
inline constexpr int32_t Added(int32_t id) { return 200 + id; }
}
namespace FightValueEx {
inline constexpr int32_t DIRECT_DAMAGE = 301, SKILL_DAMAGE = 302, HEAL_APPEND = 303,
    HEAL_INCREASE = 304, CUR_HEALTH = 305, MAX_HEALTH = 306, HEAL_REDUCE = 307, VALUE_MAX = 308;
}

}  // namespace config
