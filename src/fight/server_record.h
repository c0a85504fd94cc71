// Fights the server decided, read into the record types for replay, and the prologue record
// file that ships with the client: a signed 32-bit little-endian length, then one record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fight/record.h"

namespace protobuf {
class PBRecordInfo;
}

namespace fight {

// The replay waves of a server record: attackers get the model they show (a player character
// its team's fashion, a hero or monster its row's resource) and unknown ids are left out;
// defenders are taken as they are, the large boss 20197 at scale 30000.
std::vector<std::shared_ptr<RecordTurn>> AnalysisFightArena(const protobuf::PBRecordInfo& pbri);

// The record inside a prologue file; nothing (logged) for a file too short for its length
// prefix, a negative length, or bytes that do not parse.
std::optional<protobuf::PBRecordInfo> ReadPrologueRecord(std::span<const uint8_t> bytes);
// The file content for a record.
std::vector<uint8_t> WritePrologueRecord(const protobuf::PBRecordInfo& record);
// "moviefightmale" unless an attacker id 200012 comes after the last 200005 (or there is a
// 200012 and no 200005).
std::string PrologueRecordName(const std::vector<int32_t>& attackerIds);

}  // namespace fight
