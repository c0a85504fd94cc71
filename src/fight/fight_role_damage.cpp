// One hit and one heal: integer formulas with a fixed order of draws (hit, critical, block,
// skill rate, counter-attack), all of which the server repeats. An attribute read may trigger
// buffs that write records, so every formula reads its attributes into locals in the order it
// is written, never as two arguments of one call (whose order C++ leaves open).
#include "fight/fight_manager.h"

namespace fight {

namespace {

bool IsRageSkill(const DataTables::ConfigSkill& s) { return s.type == I(SkillType::RAGESKILL); }

constexpr size_t kDamageDealers = 16;

// An attribute read for a formula: plain when neither side ever had an HPVALUE buff, so that the
// read runs nothing and needs no buff question; else the full read, in the formula's order.
struct Reader {
  explicit Reader(const FightRole& a, const FightRole& t)
      : plain(!a.MayHaveBuff(BuffEffectType::HPVALUE) && !t.MayHaveBuff(BuffEffectType::HPVALUE)) {}
  [[gnu::always_inline]] int64_t operator()(FightRole& r, int32_t type) const { return plain ? r.ValueWithBonus(type, 0) : r.GetFinalValue(type); }
  // Fixed at construction, so a Reader holds only while nothing can file an HPVALUE buff;
  // DamSkillFun therefore makes one for the dodge test and another for the damage formula.
  bool plain;
};

}  // namespace

void FightRole::DamSkillFun(FightRole& target, const DataTables::ConfigSkill& skillInfo,
                            const DataTables::ConfigSkillEvent& effect, AtkResult& result) {
  FightManager& fm = *fight_;
  SyncRandom& rnd = fm.random;
  FightRole& A = *this;
  FightRole& T = target;
  const bool rageSkill = IsRageSkill(skillInfo);
  const tables::Settings& settings = tables::CurrentSettings();

  // The flag lets one hit or heal pay the acting side's energy until it is cleared again;
  // CureSkillFun tests the same flag. It comes before the hit test, so a miss pays too.
  if (!fm.addEnergy) {
    fm.addEnergy = true;
    fm.AddFormationEnergy(A, settings.Global(rageSkill ? tables::kEnergyDealSkill : tables::kEnergyDealOther));
  }
  if (effect.canDodge == 1) {
    // The draw is spent before the reads, and also when a buff below overrules it. Skipping it in
    // that case would shift all later draws away from the server's.
    const int32_t draw = rnd.NextInt(10000);
    const Reader value(A, T);
    const int64_t miss = value(A, FightValue::MISS);
    const int64_t dodge = value(T, FightValue::DODGE);
    // MISS works in the attacker's favour here: with MISS 9500 and DODGE 1200 the chance is 8300,
    // so a draw of 8299 hits and 8300 misses. The minimum keeps high dodge from pushing the chance
    // below the setting.
    int64_t hitValue = WrapSub64(miss, dodge);
    if (hitValue < settings.Global(tables::kMinHit)) hitValue = settings.Global(tables::kMinHit);
    if (draw >= hitValue) result.hit = false;
  }
  // The order is the priority: MUSTHIT beats NOHIT, which beats NODODGE on the target. Without
  // such a buff the drawn result stands, or the caller's fresh result when canDodge is not 1.
  if (A.HasBuff(BuffEffectType::MUSTHIT)) {
    result.hit = true;
  } else if (A.HasBuff(BuffEffectType::NOHIT)) {
    result.hit = false;
  } else if (T.HasBuff(BuffEffectType::NODODGE)) {
    result.hit = true;
  }
  if (!result.hit) {
    T.Record(RecordType::ATKSTATE, I(RecordAtkState::MISS));
    A.CheckEventGroup(UseTime::BEDODGE);
    T.CheckEventGroup(UseTime::DODGE);
    return;
  }
  // Paid only past the hit test, so a dodged hit leaves the target's side without this energy and
  // the flag open for the next hit.
  if (!fm.addEnemyEnergy) {
    fm.addEnemyEnergy = true;
    fm.AddFormationEnergy(T, settings.Global(rageSkill ? tables::kEnergyTakeSkill : tables::kEnergyTakeOther));
  }
  // These refusals leave result.hit as it is and skip the draws that follow. The attacker is noted
  // between them, so atkRole is already set when the plain NODAM trigger runs.
  if (T.HasBuff(BuffEffectType::NODAM_GROUPATK) && skillInfo.groupAtk == 1) return;
  if (T.Trigger(BuffEffectType::NOCONTROL_TYPE, skillInfo.type)) return;
  T.atkRole = A.weak_from_this();
  if (T.Trigger(BuffEffectType::NODAM)) return;

  // From here to the damage floor only draws, records, table reads and buff questions come
  // between the reads: none of them files a buff.
  const Reader value(A, T);
  int64_t criticalRate = 10000;
  if (effect.canCritical == 1) {
    const int32_t draw = rnd.NextInt(10000);
    const int64_t critical = value(A, FightValue::CRITICAL);
    const int64_t resist = value(T, FightValue::CRITICAL_RESIST);
    int64_t critValue = WrapSub64(critical, resist);
    // Only the upper end is capped. A negative difference needs no clamp, because no draw lies
    // below it.
    if (critValue > settings.Global(tables::kMaxCritical)) critValue = settings.Global(tables::kMaxCritical);
    if (draw < critValue) {
      result.critical = true;
      const int32_t base = settings.Global(tables::kBaseCriticalDam);
      const int64_t up = value(A, FightValue::CRITICAL_DAMAGE);
      const int64_t down = value(T, FightValue::CRITICAL_DAMAGE_DOWN);
      criticalRate = WrapSub64(WrapAdd64(base, up), down);
      // The lower limit is relative to the base: with a base of 15000 and a minimum of -3000,
      // strong CRITICAL_DAMAGE_DOWN cannot bring the rate under 12000.
      const int32_t lowest = WrapAdd32(base, settings.Global(tables::kMinCriticalDam));
      if (criticalRate < lowest) criticalRate = lowest;
    }
  }
  if (A.HasBuff(BuffEffectType::NOCRITICAL)) result.critical = false;

  int64_t blockRate = 10000;
  if (effect.block == 1) {
    const int32_t draw = rnd.NextInt(10000);
    const int64_t block = value(T, FightValue::BLOCK);
    const int64_t resist = value(A, FightValue::BLOCK_RESIST);
    int64_t blockValue = WrapSub64(block, resist);
    if (blockValue > settings.Global(tables::kMaxBlock)) blockValue = settings.Global(tables::kMaxBlock);
    if (draw < blockValue) {
      result.block = true;
      // The reduction turns into the share that gets through: 3000 leaves 7000. It is applied near
      // the end, after the bonus rates.
      blockRate = WrapSub64(10000, value(T, FightValue::BLOCK_DAMAGE_DOWN));
      T.Record(RecordType::ATKSTATE, I(RecordAtkState::BLOCK));
    }
  }
  if (T.HasBuff(BuffEffectType::NOBLOCK)) result.block = false;

  // An effect type or life parameter matched by no branch keeps attack at 0, and the damage floor
  // then decides the hit.
  int64_t attack = 0, defence = 0;
  const int32_t et = effect.effectType;
  if (et == I(EffectType::PHYSICS)) {
    attack = value(A, FightValue::ATTACK);
    defence = value(T, FightValue::PHYSIC_DEFENCE);
  } else if (et == I(EffectType::MAGIC)) {
    attack = value(A, FightValue::ATTACK);
    defence = value(T, FightValue::MAGIC_DEFENCE);
  } else if (et == I(EffectType::ATK_LIFE_DAM) || et == I(EffectType::DEF_LIFE_DAM)) {
    // ATK_LIFE_DAM measures the attacker's HP, DEF_LIFE_DAM the target's; defence stays 0 for
    // both. The NOWHP_DAM and MAXHP_DAM parameters do not get here from SetEventEffect, which
    // changes the HP directly.
    const FightRole& src = et == I(EffectType::ATK_LIFE_DAM) ? A : T;
    const int32_t dam = At(effect.effectParam, 0);
    if (dam == I(DamType::NOWHP_PHYDAM) || dam == I(DamType::NOWHP_MAGDAM)) {
      attack = MulRate(src.curHP, At(effect.effectParam, 1));
    } else if (dam == I(DamType::MAXHP_PHYDAM) || dam == I(DamType::MAXHP_MAGDAM)) {
      attack = MulRate(src.maxHP, At(effect.effectParam, 1));
    }
  }
  // The critical rate scales the attack before defence comes off: attack 1000, rate 15000 and
  // defence 300 give 1200, not 1050. The result may be negative until the floor corrects it.
  int64_t damage = WrapSub64(MulRate(attack, criticalRate), defence);
  if (et == I(EffectType::PHYSICS) || et == I(EffectType::MAGIC)) {
    // The bound passed is one past the second parameter, so that this parameter can itself be
    // drawn. Life-share hits make no draw here.
    const int32_t r = rnd.NextInt(At(effect.effectParam, 0), WrapAdd32(At(effect.effectParam, 1), 1));
    damage = MulRate(damage, WrapAdd64(r, value(A, FightValueEx::SKILL_DAMAGE)));
  }

  // Bonuses and reductions are summed into one rate and applied once: +2000 and -500 give 11500,
  // where multiplying them one after another would give 11400.
  int64_t rate = 10000;
  if (fm.isPk) {
    const int64_t up = value(A, FightValue::PK_DAMAGE_INCREASE);
    const int64_t down = value(T, FightValue::PK_DAMAGE_REDUCE);
    rate = WrapSub64(WrapAdd64(10000, up), down);
  }
  // The camp is an offset from the CAMP0 id, so camp 2 reads CAMP0_DAMAGE_INCREASE + 2. The
  // attacker's bonus goes by the target's camp, the target's reduction by the attacker's.
  if (T.camp <= 3) rate = WrapAdd64(rate, value(A, WrapAdd32(FightValue::CAMP0_DAMAGE_INCREASE, T.camp)));
  if (A.camp <= 3) rate = WrapSub64(rate, value(T, WrapAdd32(FightValue::CAMP0_DAMAGE_REDUCE, A.camp)));
  rate = WrapAdd64(rate, settings.Class(A.classes).dmgAdd);
  rate = WrapSub64(rate, settings.Class(T.classes).dmgDown);
  const int64_t increase = value(A, FightValue::DAMAGE_INCREASE);
  const int64_t reduce = value(T, FightValue::DAMAGE_REDUCE);
  rate = WrapSub64(WrapAdd64(rate, increase), reduce);
  damage = MulRate(damage, rate);
  damage = MulRate(damage, blockRate);
  // Added after the rate and the block, so neither scales it.
  damage = WrapAdd64(damage, value(A, FightValueEx::DIRECT_DAMAGE));
  // ATTACK is read anew because the local may hold a share of HP or 0. The floor thus holds for
  // every effect type that gets here, blocked hits included.
  const int64_t floor = MulRate(value(A, FightValue::ATTACK), settings.Global(tables::kMinDam));
  if (damage < floor) damage = floor;

  // One counter-attacker at a time: while counterRole is set, or the target is frozen or stunned,
  // no draw is made. The tests must stay ahead of the draw to keep the sequence.
  if (!fm.counterRole && result.block && !T.HasBuff(BuffEffectType::FROZE) && !T.HasBuff(BuffEffectType::STUN)) {
    if (rnd.NextInt(10000) < settings.Global(tables::kCounterChance)) fm.counterRole = T.shared_from_this();
  }

  // The amount is fixed by now, so a buff these events add cannot alter the formula, but it can
  // still answer the NODAM and SHIELD triggers below.
  T.CheckEventGroup(UseTime::DAM_ATK);
  if (et == I(EffectType::MAGIC)) {
    T.CheckEventGroup(UseTime::DAM_MAGIC);
  } else if (et == I(EffectType::PHYSICS)) {
    T.CheckEventGroup(UseTime::DAM_PHYSICS);
  }
  if (skillInfo.type == I(SkillType::JEWELTIAN)) {
    T.CheckEventGroup(UseTime::DAM_TIANATK);
    T.CheckEventGroup(UseTime::DAM_TIAN_NORATK);
  } else if (skillInfo.type == I(SkillType::RAGESKILL)) {
    T.CheckEventGroup(UseTime::DAM_SKILLATK);
  } else if (skillInfo.type == I(SkillType::NORMAL)) {
    T.CheckEventGroup(UseTime::DAM_NORATK);
    T.CheckEventGroup(UseTime::DAM_TIAN_NORATK);
  }
  if (result.block) {
    A.CheckEventGroup(UseTime::BEBLOCK);
    T.CheckEventGroup(UseTime::BLOCK);
  }
  if (result.critical) {
    A.CheckEventGroup(UseTime::CRITICAL);
    T.CheckEventGroup(UseTime::BECRITICAL);
  }

  // NODAM is asked again, this time with the skill type. A refusal here comes after the target's
  // damage events have already run.
  if (T.Trigger(BuffEffectType::NODAM, skillInfo.type)) return;
  if (T.TriggerParam(BuffEffectType::SHIELD, damage, 0)) return;

  int64_t vampire = 0;
  A.TriggerParam(BuffEffectType::VAMPIRE, vampire);
  // The share is taken from the computed damage, before the target loses any HP, and an attacker
  // who is already down gets nothing.
  if (vampire > 0 && A.curHP > 0) A.changeHP(MulRate(damage, vampire), false);

  auto& table = A.isMine ? fm.damDic : fm.enemyDamDic;
  // Room for a side's usual count of damage dealers at once, not grown one by one.
  if (table.empty()) table.reserve(kDamageDealers);
  // A first hit adds a zero entry, a later one finds the running sum. Damage is counted in full,
  // even where it exceeds the HP the target has left.
  auto entry = table.try_emplace(A.DamageKey(), 0).first;
  entry.value() = WrapAdd64(entry->second, damage);

  // True means the target stayed down. The death events run in the same order as in KillStep, and
  // the return keeps DAM_ADDLIFE from healing the fallen target.
  if (T.changeHP(WrapSub64(0, damage), result.critical)) {
    result.kill = true;
    A.CheckEventGroup(UseTime::TARGET_DIE);
    fm.CheckTeamEventGroup(UseTime::ENEMY_DIE, A, AtkTarget::ENEMY);
    fm.CheckTeamEventGroup(UseTime::MINE_DIE, A, AtkTarget::SELF);
    return;
  }
  int64_t heal = 0;
  T.TriggerParam(BuffEffectType::DAM_ADDLIFE, heal);
  if (heal > 0) T.changeHP(MulRate(damage, heal), false);
}

void FightRole::CureSkillFun(FightRole& target, const DataTables::ConfigSkill& skillInfo,
                             const DataTables::ConfigSkillEvent& effect, AtkResult& result) {
  FightManager& fm = *fight_;
  FightRole& A = *this;
  FightRole& T = target;
  const tables::Settings& settings = tables::CurrentSettings();
  if (!fm.addEnergy) {
    fm.addEnergy = true;
    fm.AddFormationEnergy(A, settings.Global(IsRageSkill(skillInfo) ? tables::kEnergyDealSkill : tables::kEnergyDealOther));
  }
  int64_t criticalRate = 10000;
  // A heal cannot be dodged or blocked, and the target's critical resistance plays no part; only
  // the healer's values and the cap set the chance.
  if (effect.canCritical == 1) {
    const int32_t draw = fm.random.NextInt(10000);
    int64_t critValue = A.GetFinalValue(FightValue::CRITICAL);
    if (critValue > settings.Global(tables::kMaxCritical)) critValue = settings.Global(tables::kMaxCritical);
    if (draw < critValue) {
      result.critical = true;
      const int32_t base = settings.Global(tables::kBaseCriticalDam);
      criticalRate = WrapAdd64(base, A.GetFinalValue(FightValue::CRITICAL_DAMAGE));
      const int32_t lowest = WrapAdd32(base, settings.Global(tables::kMinCriticalDam));
      if (criticalRate < lowest) criticalRate = lowest;
    }
  }
  // Traced: attack 1000 at critical rate 15000 gives 1500, a skill rate of 12000 gives 1800, a
  // cure rate of 11000 gives 1980, HEAL_APPEND 20 gives 2000, and HEAL_REDUCE 2500 leaves 1500.
  int64_t heal = MulRate(A.GetFinalValue(FightValue::ATTACK), criticalRate);
  const int32_t r = fm.random.NextInt(At(effect.effectParam, 0), WrapAdd32(At(effect.effectParam, 1), 1));
  heal = MulRate(heal, WrapAdd64(r, A.GetFinalValue(FightValueEx::SKILL_DAMAGE)));
  heal = MulRate(heal, WrapAdd64(WrapAdd64(10000, settings.Class(A.classes).cureAdd),
                                 A.GetFinalValue(FightValueEx::HEAL_INCREASE)));
  // Flat, so the healer's rates do not scale it, but both reductions below do.
  heal = WrapAdd64(heal, A.GetFinalValue(FightValueEx::HEAL_APPEND));
  heal = WrapSub64(heal, MulRate(heal, T.GetFinalValue(FightValueEx::HEAL_REDUCE)));
  int64_t reduction = 0;
  A.TriggerParam(BuffEffectType::CUREDOWN, reduction);
  if (reduction > 0) {
    heal = WrapSub64(heal, MulRate(heal, reduction));
    // A reduction above 10000 would make the heal negative and take HP from the target.
    if (heal < 0) heal = 0;
  }
  T.changeHP(heal, result.critical);
  T.CheckEventGroup(UseTime::BECURE);
}

}  // namespace fight
