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

std::vector<std::shared_ptr<const DataTables::ConfigBuffType>> BuffTypeGroup(int32_t group) {
  std::vector<std::shared_ptr<const DataTables::ConfigBuffType>> rows;
  for (const auto& [key, row] : config::CSVTable<int, DataTables::ConfigBuffType>::Instance().Data()) {
    if (row && row->type == group) rows.push_back(row);
  }
  return rows;
}

}  // namespace fight::tables
