// The enumerations of the fight computation and the rate step of its fixed-width arithmetic.
// Every value here is shared with the server, which repeats each client-computed fight: the
// numbers belong to the wire and table data, not ours to renumber.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/fight_value.h"
#include "engine/fixed_math.h"

namespace fight {

// Event types of a RecordAttack.
enum class RecordType : uint8_t {
  ATK = 0, ADD_BUFF = 1, DEL_BUFF = 2, HP_CHANGE = 3, RAGE_CHANGE = 4, ROUND_CHANGE = 5,
  CD_CHANGE = 6, HP_CRICHANGE = 7, ATKSTATE = 8,
};

// The `delta` of an ATKSTATE event.
enum class RecordAtkState : int32_t { MISS = 0, BLOCK = 1, NODAM = 2, NOCONTROL_TYPE = 3, SHIELD = 4 };

enum class FightResult : int32_t { NONE = 0, WIN = 1, FAIL = 2, NEXT = 3 };
const char* FightResultName(FightResult r);

// When a skill may start (ConfigSkill.condition) and the times CheckEventGroup fires.
enum class UseTime : int32_t {
  ANYTIME = -1, ACTIVE = 0, BATTLE_START = 1, ROUND_START = 2, ROUND_END = 3, USE_ATK = 4,
  USE_NORATK = 5, USE_SKILLATK = 6, DAM_ATK = 7, DAM_NORATK = 8, DAM_SKILLATK = 9,
  DAM_PHYSICS = 10, DAM_MAGIC = 11, BECURE = 12, BLOCK = 13, BECRITICAL = 14, DODGE = 15,
  BEBLOCK = 16, CRITICAL = 17, BEDODGE = 18, ACTION_END = 19, SELF_DIE = 20, TARGET_DIE = 21,
  TEAM_SKILL = 22, DAM_TIANATK = 23, DAM_TIAN_NORATK = 24, ROUND3 = 25, BEFOREUSE_SKILLATK = 26,
  ENEMY_DIE = 27, MINE_DIE = 28,
};

enum class SkillType : int32_t {
  AWAKE = 0, NORMAL = 1, RAGESKILL = 2, JEWELTIAN = 3, JEWELDI = 4, JEWELXUAN = 5,
  JEWELHUANG = 6, FORMATION = 7,
};

// ConfigSkillEvent.effectType.
enum class EffectType : int32_t {
  PHYSICS = 0, MAGIC = 1, CURE = 2, CHANGE_VALUE = 3, ADD_BUFF = 4, REMOVE_TYPE_BUFF = 5,
  REMOVE_BUFF = 6, AVERAGE_LIFE = 7, CONTAC = 8, REMOVE_EFFECT_BUFF = 9, ATK_LIFE_DAM = 10,
  DEF_LIFE_DAM = 11, ADD_RAND_BUFF = 12,
};

// effectParam[0] of ATK_LIFE_DAM / DEF_LIFE_DAM.
enum class DamType : int32_t {
  NOWHP_DAM = 0, MAXHP_DAM = 1, NOWHP_PHYDAM = 2, NOWHP_MAGDAM = 3, MAXHP_PHYDAM = 4,
  MAXHP_MAGDAM = 5,
};

// The key of a nextEvent entry.
enum class AtkGoOnType : int32_t { ALWAYS = 0, SUCCEED = 1, FAIL = 2 };

// targetCamp: own side or the other.
enum class AtkTarget : int32_t { SELF = 0, ENEMY = 1 };

enum class AtkTargetType : int32_t {
  INHERIT = 0, SELF = 1, ALL = 2, SINGLE = 3, SINGLEBACK = 4, LINE = 5, LINEBACK = 6, ROW = 7,
  TARGET_CROSSBORDER = 8, TARGET_LINEBORDER = 9, RANDOM = 10, ATK_HIGH = 11, LIFE_HIGH = 12,
  LIFE_LOW = 13, RAGE_HIGH = 14, RAGE_LOW = 15, ATKROLE = 16, TARGET = 17, TARGET_ROW = 18,
  EVEVNT_TARGET = 19, PUBLIC_TARGET = 20, LIFE_HIGHPER = 21, LIFE_LOWPER = 22,
};

// Conditions of a skill event (ConfigSkillEvent.condition).
enum class EventGoOnType : int32_t {
  ALWAYS = 0, LIFE_HIGH = 1, LIFE_LOW = 2, BUFF = 3, ALL_BUFF_NUM = 4, BUFF_NUM = 5,
  DEBUFF_NUM = 6, SAME_BUFF_NUM = 7, BEFORE_EVENT_RESULT = 8, BEFORE_ATK_RESULT = 9,
  TARGET_LEVEL = 10, SAME_BUFF_LOW_NUM = 11, CHECK_RESIST = 12, HAVE_BUFF_ATK = 13,
  TURN_NUM = 14, TURN_OVER_NUM = 15, MY_SAME_BUFF_HIGH_NUM = 16, MY_SAME_BUFF_LOW_NUM = 17,
  TARGET_ENEMY = 18, TARGET_SELF = 19,
};

enum class BuffType : int32_t { BUFF = 0, DEBUFF = 1, SIGN = 2 };

// ConfigBuff.delTime: the moment a buff is removed at.
enum class BuffDelType : int32_t { ACTION_END = 0, EVENT_END = 1, SKILL_END = 2, ROUND_END = 3, DAM_END = 4 };

enum class BuffEffectType : int32_t {
  CHANGE_VALUE = 0, NODAM = 1, NOHIT = 2, TAUNT = 3, NOJEWEL = 4, NOSKILL = 5, STUN = 6,
  FROZE = 7, BURN = 8, POISON = 9, CHAOS = 10, SHIELD = 11, DAM_ADDLIFE = 12, RELIVE = 13,
  NOCONTROL = 14, VAMPIRE = 15, CUREDOWN = 16, HIDE = 17, NODODGE = 18, NOCRITICAL = 19,
  NOHIDE = 20, NOCONTROL_TYPE = 21, NODEBUFF = 22, NORAGE = 23, EXSKILL = 24,
  CONTINUEATK = 25, MUSTHIT = 26, NODAM_GROUPATK = 27, HPVALUE = 28, NOBLOCK = 29,
};

// Attribute ids, shared with the player data's attribute sums.
namespace FightValue = config::FightValue;
namespace FightValueEx = config::FightValueEx;

template <class E>
constexpr int32_t I(E e) {
  return static_cast<int32_t>(e);
}

// The computation's arithmetic: signed 64-bit with wrapping products and sums, 32-bit where the
// server computes in int, divisions truncating toward zero with 0 for a zero divisor.
using namespace engine::fixed;
// a * b / 10000, the rate step used everywhere.
inline int64_t MulRate(int64_t a, int64_t rate) { return DivTrunc64(WrapMul64(a, rate), 10000); }

// Entry i of a table list, 0 past its end: table lists are fixed-width per file, so a short
// list is a data fault that must not read past the vector.
// A span, so that row lists and vectors alike are read in place.
inline int32_t At(std::span<const int32_t> list, size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace fight
