// A combatant's buffs: instances stacked per buff id, the index from effect type to buff ids,
// and the triggers the fight runs at fixed points. Every loop here may run skills that add or
// remove buffs on the same bearer, so loops go by index and re-check their bounds, and
// instances are removed by identity.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "config/csv_table.h"
#include "config/rows/skill_tables.h"
#include "fight/fight_pool.h"
#include "records/fight_types.h"
#include "fight/row_plans.h"
#include "fight/small_map.h"

namespace fight {

class FightRole;

// Buff ids per effect type. The fight asks after types far more often than it files ids, and
// mostly after types the bearer has never had: those are answered from a bit per type. The
// types the tables use have a slot each, kept in place, so filing and asking reach neither the
// heap nor a map; other types go to a map. A slot's or entry's address stays put while the
// bearer takes further types, so the ids of a type may be walked while skills run.
class EffectIndex {
 public:
  using Ids = SmallVector<int32_t, 4>;

  EffectIndex() = default;
  EffectIndex(const EffectIndex&) = delete;
  EffectIndex& operator=(const EffectIndex&) = delete;
  // A bearer files a few types: only the slots made are ended.
  ~EffectIndex() {
    for (uint32_t made = made_; made != 0; made &= made - 1) Slot(std::countr_zero(made))->~Ids();
  }

  Ids& operator[](int32_t type) {
    if (!Tracked(type)) return map_[type];
    const uint32_t bit = uint32_t(1) << type;
    if ((made_ & bit) == 0) {
      new (slots_[size_t(type)]) Ids();
      made_ |= bit;
    }
    seen_ |= uint64_t(1) << type;
    return *Slot(type);
  }
  // The ids filed under `type`, or null when none ever was.
  Ids* Find(int32_t type) {
    if (Tracked(type)) return MaybeFiled(type) ? Slot(type) : nullptr;
    auto it = map_.find(type);
    return it == map_.end() ? nullptr : &it->second;
  }
  const Ids* Find(int32_t type) const { return const_cast<EffectIndex*>(this)->Find(type); }
  // False when no buff of `type` was ever filed: the bearer carries none.
  bool MayHave(int32_t type) const { return MaybeFiled(type); }
  // Slots stay made, with any room they took.
  void clear() {
    for (int32_t t = 0; t < kSlots; ++t) {
      if ((seen_ >> t) & 1) Slot(t)->clear();
    }
    map_.clear();
    seen_ = 0;
  }

 private:
  static constexpr int32_t kSlots = 32;
  static bool Tracked(int32_t type) { return type >= 0 && type < kSlots; }
  // Entries are never erased one by one, so a type whose bit is clear has none.
  bool MaybeFiled(int32_t type) const { return !Tracked(type) || ((seen_ >> type) & 1) != 0; }
  Ids* Slot(int32_t type) { return std::launder(reinterpret_cast<Ids*>(slots_[size_t(type)])); }

  // Made on a type's first filing: making and ending all of them was most of the cost of a
  // new combatant's buff store.
  alignas(Ids) unsigned char slots_[kSlots][sizeof(Ids)];
  std::map<int32_t, Ids> map_;
  uint64_t seen_ = 0;
  // The slots made; a superset of the seen ones.
  uint32_t made_ = 0;
};

class FightBuff {
 public:
  FightBuff(int32_t id, int32_t last) : id(id), last(last) {}

  bool OnRound();
  bool CheckRemove(BuffDelType type) const;
  // `plan` is the plan of `id`, with its row, which the caller has looked up already.
  void OnAdd(const BuffPlan& plan, FightRole* atkRole, FightRole& role, EffectIndex& buffEffects);
  // `self` is the stack's handle of this instance. Before a step that may run skills (which may
  // take the instance off its stack), it is copied into `hold`, so that the instance outlives
  // the call; the common steps (a shield, a charge, a rate) run without touching the count.
  bool OnTrigger(const BuffPlan& plan, FightRole& role, int64_t& param, int64_t exparam,
                 const std::shared_ptr<FightBuff>& self, std::shared_ptr<FightBuff>& hold);
  void OnRemove(const BuffPlan& plan, FightRole& role, EffectIndex& buffEffects, size_t buffCount,
                const std::shared_ptr<FightBuff>& self, std::shared_ptr<FightBuff>& hold);

  int32_t id;
  int32_t last;
  // Per effect id: charges, amounts, remembered positions, or 1 for an applied change. A buff
  // has a few effects and each keeps at most one value, so all of it stays in the instance.
  using Params = SmallMap<int32_t, SmallVector<int64_t, 1>, 4>;
  Params buffParams;
};

class StatusBuffer {
 public:
  // Stacks rarely go past a few instances; in place they cost no allocation.
  using Instances = SmallVector<std::shared_ptr<FightBuff>, 4>;

  // Per buff id its stack, in id order. Ids stay once filed; each stack is a block of the
  // fight's pool that stays put when skills run inside a walk file further ids. A bearer files
  // a few ids: they are kept as a sorted list of pairs, found by a walk, not in a tree.
  class Stacks {
   public:
    using Entry = std::pair<int32_t, Instances*>;

    explicit Stacks(FightPool& pool) : pool_(&pool) {}
    Stacks(const Stacks&) = delete;
    Stacks& operator=(const Stacks&) = delete;
    ~Stacks() { clear(); }

    // The stack of `id`, null when the id was never filed.
    Instances* Find(int32_t id) const {
      for (const Entry& e : entries_) {
        if (e.first >= id) return e.first == id ? e.second : nullptr;
      }
      return nullptr;
    }
    const Instances& at(int32_t id) const {
      if (const Instances* stack = Find(id)) return *stack;
      throw std::out_of_range("StatusBuffer::Stacks::at");
    }
    // The stack of `id`, made empty when the id is new.
    Instances& operator[](int32_t id) {
      const size_t at = UpperBound(id);
      if (at > 0 && entries_[at - 1].first == id) return *entries_[at - 1].second;
      Instances* stack = new (PoolAllocator<Instances>(*pool_).allocate(1)) Instances();
      entries_.emplace(entries_.begin() + at, id, stack);
      return *stack;
    }
    // The position of the first id above `id`.
    size_t UpperBound(int32_t id) const {
      size_t at = 0;
      while (at < entries_.size() && entries_[at].first <= id) ++at;
      return at;
    }
    const Entry& EntryAt(size_t at) const { return entries_[at]; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry* begin() const { return entries_.begin(); }
    const Entry* end() const { return entries_.end(); }
    void clear() {
      for (const Entry& e : entries_) {
        e.second->~Instances();
        PoolAllocator<Instances>(*pool_).deallocate(e.second, 1);
      }
      entries_.clear();
    }

   private:
    FightPool* pool_;
    SmallVector<Entry, 8> entries_;
  };

  explicit StatusBuffer(FightRole& buffRole);

  void Add(int32_t id, FightRole* atkRole);
  // The common answers (a type never filed, a removal time no carried id has) are given here,
  // without a call: the fight asks several times per event, mostly after what is not there.
  bool hasBuffType(BuffEffectType type) const { return buffEffects.MayHave(I(type)) && HasFiledType(type); }
  void OnRound() {
    if (carried_ != 0) CountDown();
  }
  void OnRemove(BuffDelType type) {
    if (carried_ != 0 && MayRemoveAt(type)) RemoveAt(type);
  }
  bool OnTrigger(BuffEffectType type) {
    int64_t p = 0;
    return OnTrigger(type, p, 0);
  }
  bool OnTrigger(BuffEffectType type, int64_t exparam) {
    int64_t p = 0;
    return OnTrigger(type, p, exparam);
  }
  bool OnTrigger(BuffEffectType type, int64_t& param, int64_t exparam) {
    return buffEffects.MayHave(I(type)) && TriggerFiled(type, param, exparam);
  }
  void RemoveTypeBuff(int32_t type, int32_t num);
  void RemoveBuff(int32_t id);
  void RemoveEffectBuff(int32_t type);
  int32_t GetBuffCount(int32_t type) const;
  void clearAllBuff();

  // Instances of one buff id now carried.
  size_t CountOf(int32_t id) const;

  const Stacks& Buffs() const { return buffs; }
  const EffectIndex& BuffEffects() const { return buffEffects; }
  // The buff and debuff ids ever filed, in filing order. A bearer has a few; in place they
  // cost no allocation on its first buff.
  using IdList = SmallVector<int32_t, 4>;
  const IdList& BuffList() const { return buffList; }
  const IdList& DebuffList() const { return debuffList; }

 private:
  void Erase(Instances& list, const FightBuff* inst);
  // Takes instance `i` of `list`, a stack of `plan`'s id, off: its removal, then the stack.
  void TakeOff(const BuffPlan& plan, Instances& list, size_t i);
  // A fresh instance: a spare one when there is one.
  std::shared_ptr<FightBuff> NewInstance(int32_t id, int32_t last);

  void Push(Instances& list, std::shared_ptr<FightBuff> inst) {
    list.push_back(std::move(inst));
    ++carried_;
  }
  void CountDown();
  bool HasFiledType(BuffEffectType type) const;
  bool TriggerFiled(BuffEffectType type, int64_t& param, int64_t exparam);
  void RemoveAt(BuffDelType type);
  // False when no id carried since the last clear is removed at `type`, by the rows of the
  // table generation they were read in (after a table change every time may hold some).
  bool MayRemoveAt(BuffDelType type) const {
    const int32_t t = I(type);
    if (t < 0 || t >= 32) return true;
    return ((delTimes_ >> t) & 1) != 0 || delTimesGeneration_ != config::RowsGeneration();
  }
  void NoteDelTime(int32_t delTime);

  Stacks buffs;
  EffectIndex buffEffects;
  IdList buffList;
  IdList debuffList;
  // Instances taken off and held by nobody, for the next ones.
  static constexpr size_t kSpares = 4;
  SmallVector<std::shared_ptr<FightBuff>, kSpares> spare_;
  uint32_t delTimes_ = 0;
  // Instances carried over all ids: ids stay filed with empty stacks once their last instance
  // is gone, and the walks over them are skipped when nothing is carried.
  size_t carried_ = 0;
  uint64_t delTimesGeneration_ = 0;
  // The bearer, which owns this buffer.
  FightRole* role;
};

}  // namespace fight
