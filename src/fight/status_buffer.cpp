#include "fight/status_buffer.h"

#include <algorithm>

#include "engine/lists.h"
#include "fight/fight_manager.h"

namespace fight {

namespace {

int64_t& Stored(FightBuff::Params& params, int32_t effectId) {
  // Mostly the value is there already (a shield hit again, a charge used again).
  auto it = params.find(effectId);
  if (it != params.end() && !it->second.empty()) return it->second[0];
  auto& list = params[effectId];
  if (list.empty()) list.push_back(0);
  return list[0];
}

// The effect's one value, replacing any it kept.
void Keep(FightBuff::Params& params, int32_t effectId, int64_t value) {
  auto& list = params[effectId];
  list.clear();
  list.push_back(value);
}

bool HasStored(const FightBuff::Params& params, int32_t effectId) {
  auto it = params.find(effectId);
  return it != params.end() && !it->second.empty();
}

// The stored value, 0 for none.
int64_t StoredOrZero(const FightBuff::Params& params, int32_t effectId) {
  auto it = params.find(effectId);
  return it != params.end() && !it->second.empty() ? it->second[0] : 0;
}

}  // namespace

// ---- FightBuff ----

bool FightBuff::OnRound() {
  --last;
  return last < 1;
}

bool FightBuff::CheckRemove(BuffDelType type) const { return type != BuffDelType::ACTION_END || last < 1; }

void FightBuff::OnAdd(const BuffPlan& plan, FightRole* atkRole, FightRole& role, EffectIndex& buffEffects) {
  role.Record(RecordType::ADD_BUFF, id);
  for (const auto& [effId, eff] : plan.effects) {
    engine::AddOnce(buffEffects[eff->type], id);
    const auto& e = eff->effects;
    // Each effect keeps one value or none; the entry is filed either way. The value is worked
    // out before the entry is reached: an attribute read or change may run triggers that file
    // entries here and move the others.
    int64_t value = 0;
    switch (static_cast<BuffEffectType>(eff->type)) {
      case BuffEffectType::CHANGE_VALUE:
        // A fresh instance has no value yet, so the change's triggers find none either way.
        if (At(e, 0) != 0) {
          buffParams[effId].clear();
          continue;
        }
        role.AddValue(At(e, 1), At(e, 2));
        value = 1;
        break;
      case BuffEffectType::NODAM:
        value = At(e, 0);
        break;
      case BuffEffectType::TAUNT:
        value = atkRole ? atkRole->position : 0;
        break;
      case BuffEffectType::BURN:
        value = atkRole ? MulRate(atkRole->maxHP, At(e, 1)) : 0;
        break;
      case BuffEffectType::POISON:
        value = atkRole ? MulRate(atkRole->GetFinalValue(FightValue::ATTACK), At(e, 0)) : 0;
        break;
      case BuffEffectType::SHIELD:
        value = WrapAdd64(MulRate(role.maxHP, At(e, 0)), At(e, 1));
        break;
      case BuffEffectType::NOCONTROL_TYPE:
        value = At(e, 1);
        break;
      default:
        buffParams[effId].clear();
        continue;
    }
    Keep(buffParams, effId, value);
  }
}

bool FightBuff::OnTrigger(const BuffPlan& plan, FightRole& role, int64_t& param, int64_t exparam,
                          const std::shared_ptr<FightBuff>& self, std::shared_ptr<FightBuff>& hold) {
  // `self` is read only while nothing has run yet; once held, it is not read again.
  auto keep = [&] {
    if (!hold) hold = self;
  };
  for (const auto& [effId, eff] : plan.effects) {
    const auto& e = eff->effects;
    switch (static_cast<BuffEffectType>(eff->type)) {
      case BuffEffectType::CHANGE_VALUE:
        if (At(e, 0) == exparam && !HasStored(buffParams, effId)) {
          keep();
          role.AddValue(At(e, 1), At(e, 2));
          Keep(buffParams, effId, 1);
        }
        break;
      case BuffEffectType::NODAM: {
        role.Record(RecordType::ATKSTATE, I(RecordAtkState::NODAM));
        int64_t& charges = Stored(buffParams, effId);
        charges = WrapSub64(charges, 1);
        if (charges <= 0) return true;
        break;
      }
      case BuffEffectType::TAUNT:
        param = StoredOrZero(buffParams, effId);
        break;
      case BuffEffectType::BURN: {
        keep();
        int64_t loss = MulRate(role.maxHP, At(e, 0));
        const int64_t cap = StoredOrZero(buffParams, effId);
        if (loss > cap) loss = cap;
        role.changeHP(WrapSub64(0, loss), false);
        break;
      }
      case BuffEffectType::POISON:
        keep();
        role.changeHP(WrapSub64(0, StoredOrZero(buffParams, effId)), false);
        break;
      case BuffEffectType::SHIELD: {
        role.Record(RecordType::ATKSTATE, I(RecordAtkState::SHIELD));
        int64_t& amount = Stored(buffParams, effId);
        if (param > amount) {
          param = WrapSub64(param, amount);
          amount = 0;
          return true;
        }
        amount = WrapSub64(amount, param);
        param = 0;
        break;
      }
      case BuffEffectType::DAM_ADDLIFE:
      case BuffEffectType::VAMPIRE:
      case BuffEffectType::CUREDOWN:
        param = WrapAdd64(param, At(e, 0));
        break;
      case BuffEffectType::RELIVE: {
        keep();
        int64_t heal = MulRate(role.maxHP, At(e, 0));
        int64_t rate = 0;
        role.TriggerParam(BuffEffectType::CUREDOWN, rate);
        if (rate > 0) {
          heal = WrapSub64(heal, MulRate(heal, rate));
          if (heal <= 0) heal = 1;
        }
        // A heal that leaves the bearer at 0 HP would die again inside this trigger, before the
        // instance goes, and revive itself without end.
        if (heal <= 0 || role.maxHP <= 0) {
          role.Fight().Abandon("a revival buff heals nothing; the buff tables revive without end");
          return true;
        }
        role.changeHP(heal, false);
        if (!role.HasBuff(BuffEffectType::NORAGE)) role.AddValue(2, At(e, 1));
        return true;
      }
      case BuffEffectType::NOCONTROL_TYPE:
        if (At(e, 0) == exparam) {
          role.Record(RecordType::ATKSTATE, I(RecordAtkState::NOCONTROL_TYPE));
          int64_t& charges = Stored(buffParams, effId);
          charges = WrapSub64(charges, 1);
          if (charges <= 0) return true;
        }
        break;
      case BuffEffectType::EXSKILL:
        if (At(e, 0) == exparam) {
          keep();
          role.SetEventGroup(At(e, 1), static_cast<UseTime>(exparam), nullptr);
        }
        break;
      case BuffEffectType::CONTINUEATK:
        role.contac = WrapAdd32(role.contac, 1);
        return true;
      case BuffEffectType::HPVALUE:
        if (role.HpRate() <= At(e, 0) && At(e, 1) == exparam) param = WrapAdd64(param, At(e, 2));
        break;
      default:
        break;
    }
  }
  return false;
}

void FightBuff::OnRemove(const BuffPlan& plan, FightRole& role, EffectIndex& buffEffects, size_t buffCount,
                         const std::shared_ptr<FightBuff>& self, std::shared_ptr<FightBuff>& hold) {
  role.Record(RecordType::DEL_BUFF, id);
  for (const auto& [effId, eff] : plan.effects) {
    if (buffCount <= 1) {
      if (EffectIndex::Ids* ids = buffEffects.Find(eff->type)) {
        ids->erase(std::remove(ids->begin(), ids->end(), id), ids->end());
      }
    }
    if (eff->type == I(BuffEffectType::CHANGE_VALUE) && HasStored(buffParams, effId)) {
      // A cell of INT_MIN has no negation in int; the undo wraps like the change did.
      if (!hold) hold = self;
      role.AddValue(At(eff->effects, 1), WrapSub32(0, At(eff->effects, 2)));
    }
  }
}

// ---- StatusBuffer ----

StatusBuffer::StatusBuffer(FightRole& buffRole)
    : buffs(buffRole.Fight().BuffPool()), role(&buffRole) {}

void StatusBuffer::Erase(Instances& list, const FightBuff* inst) {
  auto it = std::find_if(list.begin(), list.end(), [inst](const std::shared_ptr<FightBuff>& b) { return b.get() == inst; });
  if (it == list.end()) return;
  std::shared_ptr<FightBuff> gone = std::move(*it);
  list.erase(it);
  --carried_;
  // Held by nobody else, it is kept for this bearer's next buff: no pool block to give back
  // and take again.
  if (gone.use_count() == 1 && spare_.size() < kSpares) spare_.push_back(std::move(gone));
}

void StatusBuffer::TakeOff(const BuffPlan& plan, Instances& list, size_t i) {
  FightBuff* inst = list[i].get();
  std::shared_ptr<FightBuff> hold;
  inst->OnRemove(plan, *role, buffEffects, list.size(), list[i], hold);
  Erase(list, inst);
}

std::shared_ptr<FightBuff> StatusBuffer::NewInstance(int32_t id, int32_t last) {
  if (spare_.empty()) {
    return std::allocate_shared<FightBuff>(PoolAllocator<FightBuff>(role->Fight().BuffPool()), id, last);
  }
  std::shared_ptr<FightBuff> inst = std::move(spare_.back());
  spare_.pop_back();
  // As made afresh.
  inst->id = id;
  inst->last = last;
  inst->buffParams.clear();
  return inst;
}

void StatusBuffer::Add(int32_t id, FightRole* atkRole) {
  const BuffPlan& plan = role->Fight().Plans().Buff(id);
  const DataTables::ConfigBuff* row = plan.row;
  if (!row) return;
  if (row->type == I(BuffType::DEBUFF) && hasBuffType(BuffEffectType::NODEBUFF)) return;
  if (row->control == 1 && hasBuffType(BuffEffectType::NOCONTROL)) return;
  NoteDelTime(row->delTime);
  Instances& list = buffs[id];
  if (!list.empty()) {
    // A limit below 1 would never be met once the list is empty; stop there instead.
    while (!list.empty() && int64_t(list.size()) >= row->overMax) {
      TakeOff(plan, list, 0);
    }
  } else {
    if (row->type == I(BuffType::BUFF)) engine::AddOnce(buffList, id);
    if (row->type == I(BuffType::DEBUFF)) engine::AddOnce(debuffList, id);
    for (int32_t k = 1; k < row->overMin; ++k) {
      auto extra = NewInstance(id, row->time);
      Push(list, extra);
      extra->OnAdd(plan, atkRole, *role, buffEffects);
    }
  }
  // Made after the replaced instances went, so that it may be one of them.
  auto inst = NewInstance(id, row->time);
  inst->OnAdd(plan, atkRole, *role, buffEffects);
  Push(list, std::move(inst));
}

void StatusBuffer::NoteDelTime(int32_t delTime) {
  const uint64_t generation = config::RowsGeneration();
  if (delTimesGeneration_ != generation) {
    // Ids filed under other rows may be removed at any time now.
    delTimes_ = buffs.empty() ? 0 : ~uint32_t(0);
    delTimesGeneration_ = generation;
  }
  if (delTime >= 0 && delTime < 32) delTimes_ |= uint32_t(1) << delTime;
}

bool StatusBuffer::HasFiledType(BuffEffectType type) const {
  const EffectIndex::Ids* ids = buffEffects.Find(I(type));
  if (!ids) return false;
  for (int32_t id : *ids) {
    const Instances* stack = buffs.Find(id);
    if (stack && !stack->empty()) return true;
  }
  return false;
}

void StatusBuffer::CountDown() {
  for (const auto& [id, list] : buffs) {
    for (const auto& inst : *list) inst->OnRound();
  }
}

void StatusBuffer::RemoveAt(BuffDelType type) {
  // In id order. Skills run inside a removal may file further ids: those above the current one
  // are visited, so the next id is the first above it, looked up again when the list moved.
  for (size_t at = 0; at < buffs.size();) {
    const auto [id, stack] = buffs.EntryAt(at);
    Instances& list = *stack;
    // Ids stay filed once their last instance is gone; they have nothing to remove.
    if (!list.empty()) {
      const BuffPlan& plan = role->Fight().Plans().Buff(id);
      if (plan.row && plan.row->delTime == I(type)) {
        for (size_t i = list.size(); i-- > 0;) {
          if (i < list.size() && list[i]->CheckRemove(type)) TakeOff(plan, list, i);
        }
      }
    }
    at = at < buffs.size() && buffs.EntryAt(at).first == id ? at + 1 : buffs.UpperBound(id);
  }
}

bool StatusBuffer::TriggerFiled(BuffEffectType type, int64_t& param, int64_t exparam) {
  const EffectIndex::Ids* filed = buffEffects.Find(I(type));
  if (!filed) return false;
  const EffectIndex::Ids& ids = *filed;
  for (size_t k = 0; k < ids.size(); ++k) {
    const int32_t id = ids[k];
    Instances* stack = buffs.Find(id);
    if (!stack || stack->empty()) continue;
    const BuffPlan& plan = role->Fight().Plans().Buff(id);
    if (!plan.row) continue;
    Instances& list = *stack;
    for (size_t i = list.size(); i-- > 0;) {
      if (i >= list.size()) continue;
      FightBuff* inst = list[i].get();
      std::shared_ptr<FightBuff> hold;
      if (inst->OnTrigger(plan, *role, param, exparam, list[i], hold)) {
        Erase(list, inst);
        role->Record(RecordType::DEL_BUFF, id);
      }
      switch (type) {
        case BuffEffectType::NODAM:
        case BuffEffectType::RELIVE:
        case BuffEffectType::NOCONTROL_TYPE:
          return true;
        case BuffEffectType::BURN:
        case BuffEffectType::POISON:
          if (role->die()) return true;
          break;
        case BuffEffectType::SHIELD:
          if (param <= 0) return true;
          break;
        default:
          break;
      }
    }
  }
  return false;
}

void StatusBuffer::RemoveTypeBuff(int32_t type, int32_t num) {
  const IdList* source = type == I(BuffType::BUFF)     ? &buffList
                         : type == I(BuffType::DEBUFF) ? &debuffList
                                                       : nullptr;
  if (!source) return;
  std::vector<int32_t> candidates;
  for (int32_t id : *source) {
    const auto* row = tables::Find<DataTables::ConfigBuff>(id);
    if (row && row->dispel != 0) candidates.push_back(id);
  }
  // A negative count would draw from an empty list; it keeps none instead.
  const size_t keep = num > 0 ? size_t(num) : 0;
  SyncRandom& rnd = role->Fight().random;
  while (candidates.size() > keep) {
    const int32_t drop = rnd.NextInt(int32_t(candidates.size()));
    if (drop < 0 || size_t(drop) >= candidates.size()) break;
    candidates.erase(candidates.begin() + drop);
  }
  for (int32_t id : candidates) RemoveBuff(id);
}

void StatusBuffer::RemoveBuff(int32_t id) {
  Instances* stack = buffs.Find(id);
  if (!stack) return;
  // Without its row a buff cannot be taken off; its instances stay.
  const BuffPlan& plan = role->Fight().Plans().Buff(id);
  if (!plan.row) return;
  Instances& list = *stack;
  for (size_t i = list.size(); i-- > 0;) {
    if (i < list.size()) TakeOff(plan, list, i);
  }
}

void StatusBuffer::RemoveEffectBuff(int32_t type) {
  const EffectIndex::Ids* filed = buffEffects.Find(type);
  if (!filed) return;
  const EffectIndex::Ids ids = *filed;
  for (int32_t id : ids) {
    const auto* row = tables::Find<DataTables::ConfigBuff>(id);
    if (row && row->dispel != 0) RemoveBuff(id);
  }
}

int32_t StatusBuffer::GetBuffCount(int32_t type) const {
  auto carried = [this](const IdList& ids) {
    int32_t n = 0;
    for (int32_t id : ids) n += CountOf(id) > 0 ? 1 : 0;
    return n;
  };
  switch (type) {
    case 0: return carried(buffList);
    case 1: return carried(debuffList);
    case 2: return carried(buffList) + carried(debuffList);
    default: return 0;
  }
}

size_t StatusBuffer::CountOf(int32_t id) const {
  const Instances* stack = buffs.Find(id);
  return stack ? stack->size() : 0;
}

void StatusBuffer::clearAllBuff() {
  buffs.clear();
  carried_ = 0;
  buffEffects.clear();
  buffList.clear();
  debuffList.clear();
  delTimes_ = 0;
}

}  // namespace fight
