/*
 * Decides which guide steps, crops and field levels are valid by looking them up in tables shared
 * by the whole process. LoadRuleTables should run first: while the tables are empty, steps and
 * crops are refused, no level has a cost, and the first level and crop fall back to 1.
 */
#include "rules.h"

#include "config/csv_table.h"
#include "config/rows/manor_tables.h"
#include "config/rows/text_tables.h"
#include "package_tables.h"

namespace devserver {
namespace {

template <class Row>
const config::CSVTable<int32_t, Row>& Table() {
  return config::CSVTable<int32_t, Row>::Instance();
}

template <class Row>
void LoadUnlessLoaded(const std::string& folder, const char* name) {
  if (Table<Row>().getDataCount() == 0) LoadPackageTable(folder, name);
}

// The lowest key of a table, or `fallback` when it is empty.
template <class Row>
int32_t LowestKey(int32_t fallback) {
  std::optional<int32_t> lowest;
  for (const auto& [id, row] : Table<Row>().Data())
    if (!lowest || id < *lowest) lowest = id;
  return lowest.value_or(fallback);
}

}  // namespace

void LoadRuleTables(const std::string& packageFolder) {
  if (packageFolder.empty()) return;
  LoadUnlessLoaded<DataTables::ConfigGuidInfo>(packageFolder, "ConfigGuidInfo");
  LoadUnlessLoaded<DataTables::ConfigManorCrops>(packageFolder, "ConfigManorCrops");
  LoadUnlessLoaded<DataTables::ConfigManorFieldUp>(packageFolder, "ConfigManorFieldUp");
}

bool GuideStepAllowed(int32_t stored, int32_t step) {
  // The stored step itself may be saved again; with 5 stored, 4 is refused and 5 goes on to the
  // table check.
  if (step < stored) return false;
  for (const auto& [id, row] : Table<DataTables::ConfigGuidInfo>().Data())
    if (row && (row->group == step || (row->nextid >= 1 && row->nextid == step))) return true;
  return false;
}

bool CropListed(int32_t crop) { return Table<DataTables::ConfigManorCrops>().containsId(crop); }

std::optional<int64_t> LevelUpCost(int32_t level) {
  const auto& levels = Table<DataTables::ConfigManorFieldUp>();
  const auto row = levels.getDataById(level);
  // The INT32_MAX test must precede the lookup, or level + 1 would overflow. With rows 1 to 3,
  // level 3 has no cost.
  if (!row || level == INT32_MAX || !levels.containsId(level + 1)) return std::nullopt;
  return row->upCost;
}

int32_t FirstFieldLevel() { return LowestKey<DataTables::ConfigManorFieldUp>(1); }
int32_t FirstCrop() { return LowestKey<DataTables::ConfigManorCrops>(1); }

}  // namespace devserver
