/*
 * Does the slower part of the configuration look-ups, which the inline functions of the header
 * fall back on. ReadSettings refills the shared settings snapshot once the table generation has
 * changed, and Settings::Global then answers from it. A setting whose row was not found goes on to
 * GlobalLookup instead, which remembers the ids it has reported, so that each is logged once until
 * ResetGlobalWarnings empties that set.
 */
#include "fight/fight_tables.h"

#include <set>

#include "engine/log.h"

namespace fight::tables {

namespace {
std::set<int32_t>& WarnedGlobals() {
  static std::set<int32_t> warned;
  return warned;
}
}  // namespace

int32_t GlobalLookup(int32_t id) {
  const auto* row = Find<DataTables::ConfigGlobal>(id);
  if (row) return row->param;
  if (WarnedGlobals().insert(id).second) {
    engine::log::Error("Fight: ConfigGlobal {} is missing; it reads as 0", id);
  }
  return 0;
}

void ResetGlobalWarnings() { WarnedGlobals().clear(); }

Settings::ClassRates Settings::ClassLookup(int32_t classes) {
  const auto* row = Find<DataTables::ConfigClass>(classes);
  return row ? ClassRates{row->dmgAdd, row->dmgDown, row->cureAdd} : ClassRates{};
}

namespace detail {
void ReadSettings(Settings& settings) {
  // Taken first: a table made by the lookups below changes it again, and the next read
  // then reads them anew.
  settings.generation = config::RowsGeneration();
  settings.found = 0;
  for (int32_t id : {kFormationStartRage, kEnergyPerAttack, kEnergyDealSkill, kEnergyDealOther, kEnergyTakeSkill,
                     kEnergyTakeOther, kRageWhenNotActing, kMinHit, kMaxBlock, kMaxCritical, kMinCriticalDam, kMinDam,
                     kBaseCriticalDam, kCounterChance, kMonsterBlockDamageDown, kWaveHeal, kInspireBonus}) {
    const int place = Settings::Place(id);
    const auto* row = Find<DataTables::ConfigGlobal>(id);
    settings.params[place] = row ? row->param : 0;
    // The stored 0 cannot tell a missing row from a real value of 0; the bit can. A clear bit
    // sends Settings::Global to GlobalLookup, and so to the warning.
    if (row) settings.found |= uint32_t(1) << place;
  }
  // Classes 0 to 15 are stored, and one without a row is stored with zero rates, so it needs no
  // further look-up.
  for (int32_t c = 0; c < Settings::kClasses; ++c) settings.classRates[c] = Settings::ClassLookup(c);
}
}  // namespace detail

std::vector<std::shared_ptr<const DataTables::ConfigBuffType>> BuffTypeGroup(int32_t group) {
  std::vector<std::shared_ptr<const DataTables::ConfigBuffType>> rows;
  for (const auto& [key, row] : config::CSVTable<int, DataTables::ConfigBuffType>::Instance().Data()) {
    if (row && row->type == group) rows.push_back(row);
  }
  return rows;
}

}  // namespace fight::tables
