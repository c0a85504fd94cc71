/*
 * Keeps one combatant's numbers and drives its turn. HP and rage changes made by effects pass
 * through changeHP and ChangeRage, which clamp the value and record it in the fight's open round;
 * other attributes are plain cells that change without a record. The turn steps start skills with
 * SetEventGroup and announce use times with CheckEventGroup, which brings in passives and the
 * buffs' extra skills. A bit mask of the times the passives answer to lets most announcements end
 * early.
 */
#include "fight/fight_role.h"

#include "fight/fight_manager.h"

namespace fight {

// openRound_ points at the fight's round pointer, not at a round, so records follow whichever
// round is open. These are plain pointers: the fight must outlive its use by the role.
FightRole::FightRole(FightManager& fight)
    : fight_(&fight), plans_(&fight.Plans()), openRound_(&fight.RecordRoundRef()) {
  rateVals.fill(10000);
}

void FightRole::CreateStatusBuffer() {
  statusBuffer = std::allocate_shared<StatusBuffer>(PoolAllocator<StatusBuffer>(fight_->BuffPool()), *this);
}

int32_t FightRole::DamageKey() const {
  if (roleData) return roleData->id;
  if (monsterData) return monsterData->id;
  return 0;
}

// Reads the raw cell, without the rates and buff bonus GetFinalValue applies: 203 reads
// addedVals[3]. A type outside the ranges gives -1.
int64_t FightRole::GetValue(int32_t type) const {
  if (type == FightValue::HEALTH) return curHP;
  if (type >= 0 && type < 42) return basicVals[size_t(type)];
  if (type >= 100 && type < 107) return rateVals[size_t(type - 100)];
  if (type >= 200 && type < 242) return addedVals[size_t(type - 200)];
  if (type >= 300 && type < 308) return exVals[size_t(type - 300)];
  return -1;
}

void FightRole::SetValue(int32_t type, int64_t val) {
  const int32_t v32 = WrapTo32(val);
  if (type == FightValue::RAGE) {
    rage = v32;
  } else if (type == FightValue::HEALTH) {
    maxHP = curHP = val;
  } else if (type >= 0 && type < 42) {
    basicVals[size_t(type)] = v32;
  } else if (type >= 100 && type < 107) {
    rateVals[size_t(type - 100)] = v32;
  } else if (type >= 200 && type < 242) {
    addedVals[size_t(type - 200)] = v32;
  } else if (type >= 300 && type < 308) {
    exVals[size_t(type - 300)] = v32;
  }
}

void FightRole::AddValue(int32_t type, int32_t val) {
  if (type == 1 || type == 201) {
    if (val >= 1) {
      int64_t reduction = 0;
      TriggerParam(BuffEffectType::CUREDOWN, reduction);
      if (reduction > 0) {
        // The server reduces in 32-bit int arithmetic.
        const int32_t r32 = WrapTo32(reduction);
        // A cure of 500 with a reduction of 3000 loses 150 and heals 350. At 12000 the result
        // would be -100, hence the stop at 0, without which the cure would do harm.
        val = WrapSub32(val, DivTruncOrZero32(WrapMul32(val, r32), 10000));
        if (val < 1) val = 0;
      }
    }
    changeHP(val, false);
    return;
  }
  if (type == 2 || type == 202) {
    if (val >= 0 && HasBuff(BuffEffectType::NORAGE)) return;
    ChangeRage(val);
    return;
  }
  if (type >= 0 && type < 42) {
    basicVals[size_t(type)] = WrapAdd32(basicVals[size_t(type)], val);
  } else if (type >= 100 && type < 107) {
    rateVals[size_t(type - 100)] = WrapAdd32(rateVals[size_t(type - 100)], val);
  } else if (type >= 200 && type < 242) {
    addedVals[size_t(type - 200)] = WrapAdd32(addedVals[size_t(type - 200)], val);
  } else if (type >= 300 && type < 308) {
    exVals[size_t(type - 300)] = WrapAdd32(exVals[size_t(type - 300)], val);
  }
}

// True when the combatant is down and no RELIVE buff steps in; a revived one skips the SELF_DIE
// passives. The record carries the change asked for, not the clamped one: 300 HP hit for 500
// records -500 with 0 left.
bool FightRole::changeHP(int64_t change, bool isCri) {
  int64_t hp = WrapAdd64(curHP, change);
  if (hp > maxHP) hp = maxHP;
  if (hp < 0) hp = 0;
  curHP = hp;
  Record(isCri ? RecordType::HP_CRICHANGE : RecordType::HP_CHANGE, change, curHP);
  if (curHP > 0) return false;
  if (Trigger(BuffEffectType::RELIVE)) return false;
  CheckEventGroup(UseTime::SELF_DIE);
  return true;
}

void FightRole::ChangeRage(int32_t change) {
  rage = WrapAdd32(rage, change);
  if (rage >= maxRage) rage = maxRage;
  if (rage < 0) rage = 0;
  Record(RecordType::RAGE_CHANGE, change, rage);
}

int32_t FightRole::InitRoleAttr() {
  rage = initRange;
  skillCDTime.clear();
  if (statusBuffer) statusBuffer->clearAllBuff();
  return rage;
}

// Writes curHP directly, so there is no record and no cure reduction, and it does not ask whether
// the combatant still stands.
int64_t FightRole::AddTurnHp() {
  const int64_t healed = WrapAdd64(curHP, MulRate(maxHP, tables::Global(tables::kWaveHeal)));
  curHP = healed < maxHP ? healed : maxHP;
  return curHP;
}

bool FightRole::CheckUseFormation(int32_t skillId) const {
  const SkillPlan& skill = plans_->Skill(skillId);
  if (!skill.row) return false;
  if (!(skill.energyCost < 1 || skill.energyCost <= rage)) return false;
  auto it = skillCDTime.find(skillId);
  return it == skillCDTime.end() || it->second < 1;
}

// 0 means usable, 1 too little rage, 2 cooling or without a row. A skill both cooling and too dear
// answers 2.
int32_t FightRole::CheckUseFormationType(int32_t skillId) const {
  // The cool-down first: most formation steps find every skill cooling, and those need no row.
  auto it = skillCDTime.find(skillId);
  if (it != skillCDTime.end() && it->second > 0) return 2;
  const SkillPlan& skill = plans_->Skill(skillId);
  if (!skill.row) return 2;
  if (skill.energyCost >= 1 && rage < skill.energyCost) return 1;
  return 0;
}

// ---- turn steps ----

bool FightRole::StartRound() {
  if (statusBuffer) statusBuffer->OnRound();
  // A true answer ends the step at once, so poison is then not triggered.
  if (Trigger(BuffEffectType::BURN)) return false;
  if (Trigger(BuffEffectType::POISON)) return false;
  if (HasBuff(BuffEffectType::STUN)) return false;
  if (HasBuff(BuffEffectType::FROZE)) return false;
  pubTargetList.clear();
  return true;
}

void FightRole::SetAtk() {
  FightManager& fm = *fight_;
  const RolePtr none;
  for (int attacks = 1;; ++attacks) {
    fm.AddEnergy() = false;
    fm.AddEnemyEnergy() = false;
    fm.AddFormationEnergy(*this, tables::Global(tables::kEnergyPerAttack));
    if (HasBuff(BuffEffectType::TAUNT) || HasBuff(BuffEffectType::CHAOS)) {
      SetEventGroup(norAtkID, UseTime::ACTIVE, none);
      CheckEventGroup(UseTime::USE_ATK);
      CheckEventGroup(UseTime::USE_NORATK);
    } else if (SetEventGroup(skillAtkID, UseTime::ACTIVE, none)) {
      CheckEventGroup(UseTime::BEFOREUSE_SKILLATK);
      CheckEventGroup(UseTime::USE_ATK);
      CheckEventGroup(UseTime::USE_SKILLATK);
      fm.CheckTeamEventGroup(UseTime::TEAM_SKILL, *this, AtkTarget::SELF);
    } else {
      if (!SetEventGroup(jewelAtkID, UseTime::ACTIVE, none)) SetEventGroup(norAtkID, UseTime::ACTIVE, none);
      CheckEventGroup(UseTime::USE_ATK);
      CheckEventGroup(UseTime::USE_NORATK);
    }
    Trigger(BuffEffectType::CONTINUEATK);
    // contac counts the attacks still owed. At 2 here on the first pass, the loop runs three times
    // in all, unless a later pass grants more.
    if (contac < 1) break;
    // A skill that grants its own caster another attack every time would never end the action.
    if (attacks >= FightManager::kMaxAttacksPerAction) {
      contac = 0;
      fm.Abandon("an action keeps owing attacks; the skill tables grant extra attacks without end");
      return;
    }
    --contac;
  }
}

// Buffs due at the action's end are removed last, so they still count while the passives run.
void FightRole::EndRound() {
  if (die()) return;
  Trigger(BuffEffectType::CHANGE_VALUE, 1);
  CheckEventGroup(UseTime::ACTION_END);
  RemoveBuffsAt(BuffDelType::ACTION_END);
}

uint64_t FightRole::WorkOutPassiveTimes() {
  PassiveTimesMemo& m = passiveTimes_;
  // Read before the rows are looked up: should the tables change meanwhile, the memo no longer
  // matches and is worked out again.
  const uint64_t stamp = Stamp();
  m.times = 0;
  for (int32_t id : passiveList) {
    const SkillPlan& skill = plans_->Skill(id);
    if (skill.row && skill.condition >= 0 && skill.condition < 64) {
      // Conditions 3 and 5 together give 40. The cast comes first because a plain int 1 is too
      // narrow for the higher shifts. Conditions outside 0 to 63 are left out, since
      // CheckEventGroup consults the mask for those times only.
      m.times |= uint64_t(1) << skill.condition;
    } else if (!skill.row) {
      m.times = ~uint64_t(0);
    }
  }
  m.stamp = stamp;
  return m.times;
}

void FightRole::RunEventGroup(UseTime type, bool noPassive) {
  const RolePtr none;
  // Walks by index and reads the size anew each time, so a list that grows while a passive runs
  // does not break the loop.
  for (size_t i = 0; !noPassive && i < passiveList.size(); ++i) {
    // Most passives answer to other times; those would be refused at once, so they are not
    // started (a missing row still is, for its warning).
    const SkillPlan& skill = plans_->Skill(passiveList[i]);
    if (skill.row && Refused(skill, type)) continue;
    EnterEventGroup(skill, passiveList[i], none);
  }
  Trigger(BuffEffectType::EXSKILL, I(type));
}

}  // namespace fight
