// The skill interpreter: a skill row names event groups, a group picks its targets and runs a
// chain of events per target, an event tests its conditions and chance and applies an effect.
// Every draw and every record happens at a fixed point; the server runs the same steps.
#include "engine/log.h"
#include "fight/fight_manager.h"

namespace fight {

namespace {

void Lock(const std::vector<std::weak_ptr<FightRole>>& list, TargetList& out) {
  out.clear();
  for (const auto& w : list) {
    // The share ends here; a locked entry is a slot of a team, which outlives the step.
    if (RolePtr r = w.lock()) out.push_back(r.get());
  }
}

void AppendPositions(RecordAttack& ra, const TargetList& targets) {
  ra.defender.reserve(ra.defender.size() + targets.size());
  for (const FightRole* t : targets) ra.defender.push_back(static_cast<uint8_t>(t->position));
}

// Leaves the nesting count however SetEventGroup returns.
struct SkillDepthGuard {
  FightManager& fm;
  ~SkillDepthGuard() { fm.LeaveSkill(); }
};

}  // namespace

bool FightRole::EnterEventGroup(const SkillPlan& skill, int32_t skillId, const RolePtr& selTarget) {
  bool fired = false;
  fight_->Contain([&] { fired = StartSkill(skill, skillId, selTarget); });
  return fired;
}

bool FightRole::StartSkill(const SkillPlan& plan, int32_t skillId, const RolePtr& selTarget) {
  const DataTables::ConfigSkill* skill = plan.row;
  if (!skill) {
    if (skillId != 0) engine::log::Warn("skill is Null , Id = {}", skillId);
    return false;
  }
  // The use time and the rage window were tested before the entry (Refused); the other tests
  // read the plan's copies, not the row.
  const int32_t type = plan.type;
  if ((type == I(SkillType::JEWELTIAN) && HasBuff(BuffEffectType::NOJEWEL)) ||
      (type == I(SkillType::RAGESKILL) && HasBuff(BuffEffectType::NOSKILL))) {
    return false;
  }
  if (plan.execMax > 0) {
    // Found inline: only the first start of a skill on this combatant adds its entry.
    auto used = skillRoundCount.find(skillId);
    if (used == skillRoundCount.end()) {
      skillRoundCount[skillId] = 1;
    } else {
      if (used->second >= plan.execMax) return false;
      ++used->second;
    }
  }
  if (plan.energyCost >= 1 && rage < plan.energyCost) return false;
  if (plan.coldDown > 0) {
    auto cd = skillCDTime.find(skillId);
    if (cd != skillCDTime.end() && cd->second > 0) return false;
  }

  FightManager& fm = *fight_;
  if (!fm.EnterSkill()) return false;
  SkillDepthGuard guard{fm};

  TargetList saved, targets;
  bool sharedRecord = false;
  for (const GroupPlan& group : plan.groups) {
    if (fm.random.NextInt(10000) >= group.probability) continue;

    targets.clear();
    if (selTarget) {
      targets.push_back(selTarget.get());
    } else if (group.targetChoose == I(AtkTargetType::PUBLIC_TARGET)) {
      Lock(pubTargetList, targets);
    } else if (group.targetChoose != I(AtkTargetType::INHERIT)) {
      fm.FindTargets(*this, fm.GetTargetTeam(*this, group.targetCamp), group.targetChoose, group.targetParam, targets);
    } else {
      if (saved.empty()) return false;
      targets = saved;
    }
    if (group.setTarget == 1) {
      saved = targets;
      if (saved.empty()) return false;
    }
    if (targets.empty()) continue;
    if (group.index == 0 && fm.random.NextInt(10000) >= plan.probability) return false;
    if (group.publicTarget == 1) {
      pubTargetList.clear();
      for (FightRole* t : targets) pubTargetList.push_back(t->weak_from_this());
    }

    if (type == I(SkillType::NORMAL)) {
      if (HasBuff(BuffEffectType::CHAOS)) {
        RolePtr first = fm.GetRandRole(*this);
        if (first && first->curHP > 0) {
          RolePtr second = fm.GetRandRole(*this);
          targets.clear();
          if (second) targets.push_back(second.get());
        }
      } else if (HasBuff(BuffEffectType::TAUNT)) {
        int64_t taunter = 0;
        TriggerParam(BuffEffectType::TAUNT, taunter);
        RolePtr forced = fm.GetRole(*this, WrapTo32(taunter));
        if (forced && forced->curHP > 0) targets.assign_one(forced.get());
      }
    }

    if (group.showTarget == 2) {
      if (RecordAttack* ra = fm.AddNewRecord(position, RecordType::ATK, skillId, 0)) AppendPositions(*ra, targets);
    } else if (group.showTarget == 1) {
      if (!sharedRecord) {
        // The skill's shared event; a skill this one starts on the same combatant may take it over.
        showra = {fm.recordRound.get(), 0};
        if (RecordAttack* ra = fm.AddNewRecord(position, RecordType::ATK, skillId, 0)) {
          showra.index = uint32_t(showra.round->attacks.size() - 1);
          AppendPositions(*ra, targets);
        }
        sharedRecord = true;
      } else if (RecordAttack* ra = showra.Get(fm.recordRound.get())) {
        AppendPositions(*ra, targets);
      }
    }

    for (FightRole* t : targets) SetEvent(plan, group, 0, true, std::nullopt, t, t);
  }

  if (plan.coldDown > 0) {
    skillCDTime[skillId] = plan.coldDown;
    Record(RecordType::CD_CHANGE, skillId, plan.coldDown);
  }
  RemoveBuffsAt(BuffDelType::SKILL_END);
  if (plan.energyCost >= 1) ChangeRage(-plan.energyCost);
  if (plan.changeRage != 0) ChangeRage(plan.changeRage);
  return true;
}

void FightRole::SetEvent(const SkillPlan& skill, const GroupPlan& group, size_t index, bool success,
                         const std::optional<AtkResult>& before, FightRole* groupTarget, FightRole* beforeTarget) {
  FightManager& fm = *fight_;
  // The outcome handed down is never copied: the effects write theirs field by field, and a
  // copy would read those fields back as one word before the stores are done. Two slots take
  // the steps' outcomes in turn, so that a step never writes over the one it was handed.
  const std::optional<AtkResult>* result = &before;
  std::optional<AtkResult> slots[2];
  size_t slot = 0;
  // A step works on its targets in turn, each followed by the rest of the chain on it. The
  // rest after the last target goes on in this frame rather than in a nested call.
  for (;; ++index) {
    if (curHP <= 0 && !skill.runsWhileDown) return;
    // The plan's chain ends before its first missing event.
    if (index >= group.stepCount) return;
    const ChainStep& step = group.steps[index];
    const DataTables::ConfigSkillEvent* ev = step.event;

    // Most steps work on the one target handed down; only a choice makes a list.
    FightRole* one = nullptr;
    TargetList chosen;
    FightRole* const* targets = &one;
    size_t count = 1;
    if (step.targetChoose == I(AtkTargetType::EVEVNT_TARGET)) {
      if (!beforeTarget) return;
      one = beforeTarget;
    } else if (step.targetChoose == I(AtkTargetType::INHERIT)) {
      if (!groupTarget) return;
      one = groupTarget;
    } else {
      if (group.targetChoose == I(AtkTargetType::PUBLIC_TARGET)) {
        Lock(pubTargetList, chosen);
      } else {
        fm.FindTargets(*this, fm.GetTargetTeam(*this, step.targetCamp), step.targetChoose, step.targetParam, chosen);
      }
      targets = chosen.begin();
      count = chosen.size();
      if (count == 0) return;
    }

    if (step.effectType == I(EffectType::AVERAGE_LIFE)) {
      int64_t sum = 0;
      for (size_t i = 0; i < count; ++i) sum = WrapAdd64(sum, targets[i]->HpRate());
      const int64_t share = DivTruncOrZero64(sum, int64_t(count));
      for (size_t i = 0; i < count; ++i) targets[i]->setPerHP(share, false);
      return;
    }

    const bool goesOn = index + 1 < group.stepCount;
    std::optional<AtkResult>& r = slots[slot];
    for (size_t i = 0;; ++i) {
      FightRole* t = targets[i];
      bool applies = false;
      if (step.unconditional || fm.CheckSccess(*ev, success, *t, *result, *this)) {
        applies = fm.random.NextInt(10000) < step.probability;
      }
      bool applied;
      if (step.goOn == I(AtkGoOnType::SUCCEED) && !success) {
        applied = false;
      } else if (step.goOn == I(AtkGoOnType::FAIL)) {
        applied = applies && !success;
      } else {
        applied = applies;
      }
      r.reset();
      if (applied) SetEventEffect(*skill.row, *ev, t, r);
      RemoveBuffsAt(BuffDelType::EVENT_END);
      const bool lastTarget = i + 1 == count;
      if (!goesOn) {
        if (lastTarget) return;
        continue;
      }
      if (!lastTarget) {
        SetEvent(skill, group, index + 1, applied, r ? r : *result, groupTarget, t);
        continue;
      }
      success = applied;
      if (r) {
        result = &r;
        slot ^= 1;
      }
      beforeTarget = t;
      break;
    }
  }
}

void FightRole::KillStep(std::optional<AtkResult>& out) {
  out.emplace().kill = true;
  FightManager& fm = *fight_;
  CheckEventGroup(UseTime::TARGET_DIE);
  fm.CheckTeamEventGroup(UseTime::ENEMY_DIE, *this, AtkTarget::ENEMY);
  fm.CheckTeamEventGroup(UseTime::MINE_DIE, *this, AtkTarget::SELF);
}

void FightRole::SetEventEffect(const DataTables::ConfigSkill& skillInfo, const DataTables::ConfigSkillEvent& skillevent,
                               FightRole* target, std::optional<AtkResult>& out) {
  if (!target) return;
  FightRole& t = *target;
  const auto& p = skillevent.effectParam;
  switch (static_cast<EffectType>(skillevent.effectType)) {
    case EffectType::PHYSICS:
    case EffectType::MAGIC:
      DamSkillFun(t, skillInfo, skillevent, out.emplace());
      RemoveBuffsAt(BuffDelType::DAM_END);
      break;
    case EffectType::CURE:
      CureSkillFun(t, skillInfo, skillevent, out.emplace());
      RemoveBuffsAt(BuffDelType::DAM_END);
      break;
    case EffectType::CHANGE_VALUE:
      t.AddValue(At(p, 0), At(p, 1));
      if (t.curHP <= 0) KillStep(out);
      break;
    case EffectType::ADD_BUFF:
      // Pairs of (chance, buff id); an unpaired last entry is ignored.
      for (size_t k = 0; k + 1 < p.size(); k += 2) {
        if (fight_->random.NextInt(10000) < p[k] && t.statusBuffer) {
          t.statusBuffer->Add(p[k + 1], this);
        }
      }
      break;
    case EffectType::REMOVE_TYPE_BUFF:
      if (t.statusBuffer) t.statusBuffer->RemoveTypeBuff(At(p, 0), At(p, 1));
      break;
    case EffectType::REMOVE_BUFF:
      if (t.statusBuffer) t.statusBuffer->RemoveBuff(At(p, 0));
      break;
    case EffectType::AVERAGE_LIFE:
      break;
    case EffectType::CONTAC:
      t.contac = WrapAdd32(t.contac, 1);
      break;
    case EffectType::REMOVE_EFFECT_BUFF:
      if (t.statusBuffer) t.statusBuffer->RemoveEffectBuff(At(p, 0));
      break;
    case EffectType::ATK_LIFE_DAM:
    case EffectType::DEF_LIFE_DAM: {
      const int32_t dam = At(p, 0);
      if (dam == I(DamType::NOWHP_DAM) || dam == I(DamType::MAXHP_DAM)) {
        const FightRole& src = skillevent.effectType == I(EffectType::ATK_LIFE_DAM) ? *this : t;
        const int64_t hp = dam == I(DamType::NOWHP_DAM) ? src.curHP : src.maxHP;
        if (t.changeHP(DivTruncOrZero64(WrapMul64(hp, At(p, 1)), -10000), false)) KillStep(out);
      } else {
        DamSkillFun(t, skillInfo, skillevent, out.emplace());
      }
      break;
    }
    case EffectType::ADD_RAND_BUFF: {
      auto rows = tables::BuffTypeGroup(At(p, 0));
      if (rows.empty()) break;
      const int32_t pick = fight_->random.NextInt(int32_t(rows.size()));
      if (pick >= 0 && size_t(pick) < rows.size() && t.statusBuffer) t.statusBuffer->Add(rows[size_t(pick)]->buffid, this);
      break;
    }
    default:
      break;
  }
}

bool FightRole::setPerHP(int64_t change, bool isCri) {
  int64_t hp = DivTruncOrZero64(WrapMul64(maxHP, change), 10000);
  if (hp > maxHP) hp = maxHP;
  if (hp < 0) hp = 0;
  const int64_t old = curHP;
  curHP = hp;
  Record(isCri ? RecordType::HP_CRICHANGE : RecordType::HP_CHANGE, WrapSub64(hp, old), hp);
  if (hp > 0) return false;
  if (Trigger(BuffEffectType::RELIVE)) return false;
  CheckEventGroup(UseTime::SELF_DIE);
  return true;
}

}  // namespace fight
