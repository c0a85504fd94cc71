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
    static RowMemo memo;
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

// The settings above and the class rates, read once per table generation: a hit asks a dozen
// of them, and a hit's formulas take the whole set once.
struct Settings {
  // The place of an id above, -1 for any other.
  static constexpr int Place(int32_t id) {
    switch (id) {
      case kFormationStartRage: return 0;
      case kEnergyPerAttack: return 1;
      case kEnergyDealSkill: return 2;
      case kEnergyDealOther: return 3;
      case kEnergyTakeSkill: return 4;
      case kEnergyTakeOther: return 5;
      case kRageWhenNotActing: return 6;
      case kMinHit: return 7;
      case kMaxBlock: return 8;
      case kMaxCritical: return 9;
      case kMinCriticalDam: return 10;
      case kMinDam: return 11;
      case kBaseCriticalDam: return 12;
      case kCounterChance: return 13;
      case kMonsterBlockDamageDown: return 14;
      case kWaveHeal: return 15;
      case kInspireBonus: return 16;
      default: return -1;
    }
  }
  static constexpr int kPlaces = 17;
  // Class ids below this have their rates here; others are looked up.
  static constexpr int32_t kClasses = 16;

  struct ClassRates {
    int32_t dmgAdd = 0;
    int32_t dmgDown = 0;
    int32_t cureAdd = 0;
  };

  // ConfigGlobal.param of `id`, as tables::Global.
  int32_t Global(int32_t id) const {
    const int place = Place(id);
    if (place >= 0 && ((found >> place) & 1) != 0) return params[place];
    return GlobalLookup(id);
  }
  // The ConfigClass rates of `classes`, zero for a class without a row.
  ClassRates Class(int32_t classes) const {
    if (classes >= 0 && classes < kClasses) return classRates[classes];
    return ClassLookup(classes);
  }
  static ClassRates ClassLookup(int32_t classes);

  uint64_t generation = 0;
  // A bit per place whose row was found.
  uint32_t found = 0;
  int32_t params[kPlaces] = {};
  ClassRates classRates[kClasses];
};

namespace detail {
inline Settings& SettingsMemo() {
  static Settings settings;
  return settings;
}
[[gnu::noinline]] void ReadSettings(Settings& settings);
}  // namespace detail

inline const Settings& CurrentSettings() {
  Settings& settings = detail::SettingsMemo();
  if (settings.generation != config::RowsGeneration()) [[unlikely]] detail::ReadSettings(settings);
  return settings;
}

// ConfigGlobal.param of `id`. The ids the engine reads come from the settings snapshot; any
// other is read rarely and looked up (missing ones go the long way, for their warning).
inline int32_t Global(int32_t id) {
  if (Settings::Place(id) >= 0) return CurrentSettings().Global(id);
  const auto* row = Find<DataTables::ConfigGlobal>(id);
  return row ? row->param : GlobalLookup(id);
}
// Forgets which missing ids were logged (tests load fresh tables).
void ResetGlobalWarnings();

// The ConfigBuffType rows whose `type` is `group`, in table order.
std::vector<std::shared_ptr<const DataTables::ConfigBuffType>> BuffTypeGroup(int32_t group);

}  // namespace fight::tables
