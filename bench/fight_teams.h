// The six-against-six teams the fight benchmarks compute and show: two enemy waves, normal
// attacks, rage skills, one passive and two formation skills per side.
#pragma once

#include <memory>

#include "fight/fight_manager.h"

namespace fight::bench {

// With `roleIds` the combatants carry hero (own side) and monster (other side) ids, as the
// presentation needs to find their rows.
inline RolePtr Member(int32_t pos, bool mine, int64_t hp, int32_t attack, int32_t nor, int32_t skill,
                      bool roleIds) {
  auto r = std::make_shared<FightRole>(FightManager::Instance());
  r->position = pos;
  r->isMine = mine;
  if (roleIds) r->roleID = mine ? 20001 + pos : 40001 + pos;
  r->maxHP = r->curHP = hp;
  r->maxRage = 150;
  r->CreateStatusBuffer();
  r->SetValue(FightValue::ATTACK, attack);
  r->SetValue(FightValue::PHYSIC_DEFENCE, attack / 5);
  r->SetValue(FightValue::MAGIC_DEFENCE, attack / 6);
  r->SetValue(FightValue::CRITICAL, 2500);
  r->SetValue(FightValue::MISS, 9000);
  r->SetValue(FightValue::DODGE, 1500);
  r->SetValue(FightValue::BLOCK, 2000);
  r->SetValue(FightValue::CRITICAL_DAMAGE, 3000);
  r->norAtkID = nor;
  r->skillAtkID = skill;
  r->passiveList = {110};
  r->rage = r->initRange = 60;
  return r;
}

inline TeamPtr Wave(bool mine, int64_t hpScale, bool roleIds = false) {
  auto t = std::make_shared<FightTeam>();
  for (int s = 0; s < 6; ++s) {
    t->team[size_t(s)] = Member(s + (mine ? 0 : 6), mine, 1500 * hpScale + 100 * s, 230 + 15 * s,
                                s % 2 ? 103 : 100, mine && s == 1 ? 102 : 101, roleIds);
  }
  auto f = std::make_shared<FightRole>(FightManager::Instance());
  f->position = mine ? 100 : 101;
  f->isMine = mine;
  f->maxHP = f->curHP = 1;
  f->maxRage = 300;
  f->CreateStatusBuffer();
  t->formationRole = f;
  t->skillList = {500, 501};
  return t;
}

}  // namespace fight::bench
