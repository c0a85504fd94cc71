// Fights the server decides and hands to the client as records to replay (arena, PvP): computed
// with the fight engine the client runs, so the waves and rounds are the engine's own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/global.h"
#include "proto/Common.pb.h"

namespace devserver {

// One side of a recorded fight: who fights (for the record's team lists) and its heroes, each
// with its slot 0-5, from the process's hero and monster tables.
struct RecordedSide {
  int32_t pid = 0;
  std::string name;
  int32_t level = 1;
  std::vector<core::TestRoleInfo> heroes;
  // Formation skill ids; none by default.
  std::vector<int32_t> formation;
};

// Runs the fight of `attacker` against `defender` with `seed` and returns its record: one wave
// with both sides' combatants and the rounds as the engine wrote them, the two team lists and
// each side's damage per hero. `attackerWon` (when given) tells the outcome. A side the tables
// cannot set up gives a record with no wave (logged).
protobuf::PBRecordInfo RecordedFight(const RecordedSide& attacker, const RecordedSide& defender, uint32_t seed,
                                     bool* attackerWon = nullptr);

// Two sides from the sample package's heroes, for answers that need an opponent.
RecordedSide DemoAttacker(int32_t pid, const std::string& name);
RecordedSide DemoDefender(int32_t pid, const std::string& name);

}  // namespace devserver
