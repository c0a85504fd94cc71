/*
 * Works out the round limit for the fight window from the fight type.
 */
#include "data/fight_state.h"

#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "engine/log.h"

namespace data {

int32_t FightInfo::GetRoundMax() {
  // The correction is stored, so later readers also see 1.
  if (fightTypeIndex < 1) fightTypeIndex = 1;
  // Answered before the lookup, so the prologue needs no ConfigPlay row.
  if (fightTypeIndex == kPrologueFightTypeIndex) return 1;
  auto play = config::CSVTable<int32_t, DataTables::ConfigPlay>::Instance().getDataById(fightTypeIndex);
  if (!play) {
    engine::log::Warn("No ConfigPlay row {} for the round limit", fightTypeIndex);
    return 0;
  }
  return play->maxBout;
}

}  // namespace data
