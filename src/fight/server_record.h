// Fights the server decided, read into the record types for replay, and the prologue record
// file that ships with the client: a signed 32-bit little-endian length, then one record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/fight_state.h"
#include "records/record.h"

namespace protobuf {
class PBRecordInfo;
}

namespace fight {

// The replay waves of a server record: attackers get the model they show (a player character
// its team's fashion, a hero or monster its row's resource) and unknown ids are left out;
// defenders are taken as they are, the large boss 20197 at scale 30000.
std::vector<std::shared_ptr<RecordTurn>> AnalysisFightArena(const protobuf::PBRecordInfo& pbri);
// Rebuilds the replay waves of `holder` from a record, and makes its record teams and damage
// list the record's own lists (shared with the message). Outcome, rewards and the ore fields
// stay the caller's.
void AnalysisFightArena(const std::shared_ptr<protobuf::PBRecordInfo>& pbri, data::ArenaFightResult& holder);

// A whole fight's waves; nothing in the client makes one, and its list starts absent.
struct FightData {
  std::shared_ptr<std::vector<std::shared_ptr<RecordTurn>>> turns;
};

// The record inside a prologue file; nothing (logged) for a file too short for its length
// prefix, a negative length, or bytes that do not parse.
std::optional<protobuf::PBRecordInfo> ReadPrologueRecord(std::span<const uint8_t> bytes);
// The file content for a record.
std::vector<uint8_t> WritePrologueRecord(const protobuf::PBRecordInfo& record);
// "moviefightmale" unless an attacker id 200012 comes after the last 200005 (or there is a
// 200012 and no 200005).
std::string PrologueRecordName(const std::vector<int32_t>& attackerIds);

}  // namespace fight
