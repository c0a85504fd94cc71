// Steps shared by the combatant and team set-ups: the resource and skill rules, the attribute
// rows, the server's attribute lists, and the one way a set-up gives up. A set-up that misses
// data it cannot do without logs what was missing and abandons the fight, so that no fight
// starts with a half-built combatant.
#pragma once

#include <google/protobuf/repeated_field.h>

#include <cstdint>
#include <string>

#include "fight/fight_role.h"

namespace data {
class GameData;
}

namespace fight::setup {

inline constexpr int32_t kFormationHero = 20000;
inline constexpr int32_t kOwnFormationPos = 100;
inline constexpr int32_t kEnemyFormationPos = 101;
inline constexpr int32_t kDefaultResource = 20224;

using IntField = google::protobuf::RepeatedField<int32_t>;
using LongField = google::protobuf::RepeatedField<int64_t>;

// Logs `what` and abandons `fight`, the fight being set up: inside a set-up this leaves through
// the set-up's boundary. Always false, for `return Fail(...)` where it does not leave.
bool Fail(FightManager& fight, const std::string& what);

// The session's player data, or null (logged, and `fight` abandoned) outside a session.
data::GameData* Game(FightManager& fight);

// The row's resource id when ConfigRoleResourceTable has it, else the default model.
int32_t ResourceOf(int32_t resourceID);
// As ResourceOf, and for a player-character hero the model of the worn fashion.
int32_t OwnResourceOf(int32_t heroId, int32_t resourceID);
// The model of the player's worn fashion, else that of the hero in record 0 of team 0; `fallback`
// (logged) when neither can be read.
int32_t HeroFashionID(int32_t fallback);

// The inspire bonus of the fairyland fight, in single precision as the server computes it:
// value * (count * bonus / 10000 + 1), truncated toward zero to 32 bits.
int32_t InspiredValue(int64_t value, int32_t count, int32_t bonus);

template <class Row>
void CopyRageAndClass(FightRole& r, const Row& row) {
  r.maxRage = row.maxRage;
  r.redRage = row.redRage;
  r.redRageDam = row.redRageDam;
  r.camp = row.camp;
  r.classes = row.classes;
}

// norAtkID and skillAtkID: the first skill of the hero's normal-attack and rage-skill groups.
bool SetHeroSkills(FightRole& r, const DataTables::ConfigHero& hero);

// A slot without a combatant (id below 1): no HP, no rage, the id kept as its model.
void SetEmptySlot(FightRole& r, int32_t id, int32_t pos);

// A monster's attributes from its attribute row, with the block damage reduction all monsters share.
void SetMonsterAttributes(FightRole& r, const DataTables::ConfigMonsterAttr& a);

// The base set of the hero attribute row: HP and attributes 3-12, 25-27.
void SetHeroBaseSet(FightRole& r, const DataTables::ConfigHeroAttr& a, int32_t blockDamageDown);

// The server's computed values of a hero: HP from exAttrs[1] (32 bits), rage and initRange from
// the row's initRage plus attrs[2], and attrs[3..] as base values. False when the lists are too
// short to hold the HP and the extra rage.
bool SetServerValues(FightRole& r, int32_t initRage, const IntField& attrs, const LongField& exAttrs);

}  // namespace fight::setup
