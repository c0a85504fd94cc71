// Row lookups of the configuration tables for the player records. A lookup that finds nothing
// answers nothing and the caller skips, so a missing row never fails a record.
#pragma once

#include <cstdint>
#include <memory>

#include "config/csv_table.h"
#include "config/rows/competitive_tables.h"
#include "config/rows/guild_tables.h"
#include "config/rows/hero_growth_tables.h"
#include "config/rows/hero_tables.h"
#include "config/rows/item_tables.h"
#include "config/rows/jewel_tables.h"
#include "config/rows/manor_tables.h"
#include "config/rows/pet_tables.h"
#include "config/rows/play_tables.h"
#include "config/rows/shop_tables.h"
#include "config/rows/skill_tables.h"
#include "config/rows/social_tables.h"
#include "config/rows/task_tables.h"
#include "config/rows/text_tables.h"

namespace data {

template <class Row>
using RowPtr = std::shared_ptr<const Row>;

template <class Row>
config::CSVTable<int32_t, Row>& Table() {
  return config::CSVTable<int32_t, Row>::Instance();
}

template <class Row>
RowPtr<Row> FindRow(int32_t id) {
  return Table<Row>().getDataById(id);
}

// `param` of a ConfigGlobal row, or nothing.
inline bool GlobalParam(int32_t id, int32_t& out) {
  auto row = FindRow<DataTables::ConfigGlobal>(id);
  if (!row) return false;
  out = row->param;
  return true;
}

}  // namespace data
