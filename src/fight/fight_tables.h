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
// remembered per row type until any table changes.
template <class T>
const T* Find(int32_t id) {
  struct Remembered {
    uint64_t generation = 0;
    int32_t id = 0;
    const T* row = nullptr;
  };
  constexpr int kBits = 8;
  static thread_local Remembered cache[1u << kBits];
  Remembered& slot = cache[(uint32_t(id) * 2654435769u) >> (32 - kBits)];
  const uint64_t generation = config::RowsGeneration();
  if (slot.generation == generation && slot.id == id) return slot.row;
  slot = {generation, id, config::CSVTable<int, T>::Instance().FindById(id)};
  return slot.row;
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
