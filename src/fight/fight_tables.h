// The configuration rows the fight reads, looked up in one place so that a missing row is
// handled the same way everywhere: absent rows come back null and the caller skips.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/rows/hero_tables.h"
#include "config/rows/play_tables.h"
#include "config/rows/skill_tables.h"
#include "config/rows/text_tables.h"

namespace fight::tables {

template <class T>
std::shared_ptr<const T> Row(int32_t id) {
  return config::CSVTable<int, T>::Instance().getDataById(id);
}

// The row without sharing it, for the computation's own lookups (several per event): the
// tables are not reloaded while a fight step runs, so the row outlives the step. A fight asks
// for the same few hundred rows again and again, so the answers (missing rows too) are
// remembered per row type until any table changes. The remembered answer is given inline; the
// table is asked out of line, which keeps the callers' common path free of its register saves.
namespace detail {
template <class T>
struct RowMemo {
  struct Slot {
    int32_t id = 0;
    bool filled = false;
    const T* row = nullptr;
  };
  static constexpr int kBits = 8;
  // One generation for all slots: a table change empties them together, and a slot stays
  // 16 bytes, so the few dozen rows a fight asks after stay in the nearer caches.
  uint64_t generation = 0;
  Slot slots[1u << kBits];

  static uint32_t Index(int32_t id) { return (uint32_t(id) * 2654435769u) >> (32 - kBits); }
  static RowMemo& Get() {
    static thread_local RowMemo memo;
    return memo;
  }
};

template <class T>
[[gnu::noinline]] const T* FindAndRemember(int32_t id) {
  RowMemo<T>& memo = RowMemo<T>::Get();
  const uint64_t generation = config::RowsGeneration();
  if (memo.generation != generation) {
    for (auto& slot : memo.slots) slot.filled = false;
    memo.generation = generation;
  }
  auto& slot = memo.slots[RowMemo<T>::Index(id)];
  slot = {id, true, config::CSVTable<int, T>::Instance().FindById(id)};
  return slot.row;
}
}  // namespace detail

template <class T>
inline const T* Find(int32_t id) {
  detail::RowMemo<T>& memo = detail::RowMemo<T>::Get();
  const auto& slot = memo.slots[detail::RowMemo<T>::Index(id)];
  if (memo.generation == config::RowsGeneration() && slot.filled && slot.id == id) [[likely]] return slot.row;
  return detail::FindAndRemember<T>(id);
}

inline std::shared_ptr<const DataTables::ConfigSkill> Skill(int32_t id) {
  return Row<DataTables::ConfigSkill>(id);
}
inline std::shared_ptr<const DataTables::ConfigBuff> Buff(int32_t id) {
  return Row<DataTables::ConfigBuff>(id);
}
inline std::shared_ptr<const DataTables::ConfigBuffEffect> BuffEffect(int32_t id) {
  return Row<DataTables::ConfigBuffEffect>(id);
}

// ConfigGlobal.param; a missing row reads as 0 and is logged once per id.
int32_t GlobalLookup(int32_t id);
// The engine reads a dozen settings several times per event: the params of rows found are
// remembered until any table changes (missing ones go the long way, for their warning).
inline int32_t Global(int32_t id) {
  struct Remembered {
    uint64_t generation = 0;
    int32_t id = 0;
    int32_t param = 0;
    bool found = false;
  };
  static thread_local Remembered cache[32];
  Remembered& slot = cache[uint32_t(id) & 31u];
  const uint64_t generation = config::RowsGeneration();
  if (slot.found && slot.generation == generation && slot.id == id) return slot.param;
  const auto* row = Find<DataTables::ConfigGlobal>(id);
  if (!row) return GlobalLookup(id);
  slot = {generation, id, row->param, true};
  return slot.param;
}
// Forgets which missing ids were logged (tests load fresh tables).
void ResetGlobalWarnings();

// The ConfigBuffType rows whose `type` is `group`, in table order.
std::vector<std::shared_ptr<const DataTables::ConfigBuffType>> BuffTypeGroup(int32_t group);

// ConfigGlobal ids the engine reads.
inline constexpr int32_t kFormationStartRage = 5001;
inline constexpr int32_t kEnergyPerAttack = 5008;
inline constexpr int32_t kEnergyDealSkill = 5009;
inline constexpr int32_t kEnergyDealOther = 5010;
inline constexpr int32_t kEnergyTakeSkill = 5011;
inline constexpr int32_t kEnergyTakeOther = 5012;
inline constexpr int32_t kRageWhenNotActing = 11002;
inline constexpr int32_t kMinHit = 11003;
inline constexpr int32_t kMaxBlock = 11004;
inline constexpr int32_t kMaxCritical = 11005;
inline constexpr int32_t kMinCriticalDam = 11006;
inline constexpr int32_t kMinDam = 11007;
inline constexpr int32_t kBaseCriticalDam = 11009;
inline constexpr int32_t kCounterChance = 11010;
inline constexpr int32_t kMonsterBlockDamageDown = 11011;
inline constexpr int32_t kWaveHeal = 11012;
inline constexpr int32_t kInspireBonus = 22004;

}  // namespace fight::tables
