// The record stream of a fight: per wave a snapshot of both sides and the rounds, per round the
// events in the order they were written. The engine writes it, the presentation shows it, the
// end-fight request sends it back, and server-computed fights arrive in the same form.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/fight_types.h"
#include "records/small_vector.h"

namespace protobuf {
class PBRecordAttack;
class PBRecordRound;
class PBRecordRole;
class PBRecordTurn;
class PBRecordInfo;
class PBUseSkillInfo;
}  // namespace protobuf

namespace fight {

struct RecordAttack {
  // Target positions: both sides' twelve slots fit in place; a shared attack event that keeps
  // taking targets, or a record from the wire, may go past them onto the heap.
  using Positions = SmallVector<uint8_t, 12>;

  uint8_t position = 0;
  uint8_t type = 0;
  Positions defender;
  int64_t delta = 0;
  int64_t last = 0;

  RecordAttack() = default;
  RecordAttack(int32_t pos, RecordType t, int64_t d, int64_t l)
      : position(static_cast<uint8_t>(pos)), type(static_cast<uint8_t>(t)), delta(d), last(l) {}
  bool operator==(const RecordAttack&) const = default;
};

// One unit of showing, its events held in place in the order they were written. A skill's
// shared attack event keeps taking target positions after it was added: the skill keeps its
// index in the round.
struct RecordRound {
  // Most rounds write a few events; in place, a pooled round brings their room with it.
  using Events = SmallVector<RecordAttack, 16>;

  Events attacks;
};

struct RecordRole {
  uint8_t position = 0;
  int32_t resourceID = 0;
  int32_t roleId = 0;
  int64_t fullHP = 0;
  int64_t initHP = 0;
  int16_t initRage = 0;
  std::vector<int32_t> jewels;
  int32_t scale = 10000;
  bool operator==(const RecordRole&) const = default;
};

struct RecordTurn {
  std::vector<RecordRole> attacker;
  std::vector<int32_t> atkFormation;
  std::vector<RecordRole> defender;
  std::vector<int32_t> defFormation;
  std::vector<std::shared_ptr<RecordRound>> rounds;
  std::vector<int32_t> pids;
};

struct UseSkillInfo {
  int32_t skillid = 0;
  int32_t turn = 0;
  int32_t round = 0;
  int32_t count = 0;
  bool operator==(const UseSkillInfo&) const = default;
};

// Wire form. Byte fields widen to int32; reading keeps their low 8 bits, as a byte field can
// hold nothing more.
void ToProto(const RecordAttack& in, protobuf::PBRecordAttack& out);
void ToProto(const RecordRound& in, protobuf::PBRecordRound& out);
void ToProto(const RecordRole& in, protobuf::PBRecordRole& out);
void ToProto(const RecordTurn& in, protobuf::PBRecordTurn& out);
void ToProto(const UseSkillInfo& in, protobuf::PBUseSkillInfo& out);
RecordAttack FromProto(const protobuf::PBRecordAttack& in);
std::shared_ptr<RecordRound> FromProto(const protobuf::PBRecordRound& in);
RecordRole FromProto(const protobuf::PBRecordRole& in);
std::shared_ptr<RecordTurn> FromProto(const protobuf::PBRecordTurn& in);
UseSkillInfo FromProto(const protobuf::PBUseSkillInfo& in);

// Readable dump, one line per event: "<pos> <TYPE> <delta> <last>" plus " -> a,b" for targets.
const char* RecordTypeName(uint8_t type);
std::string DumpEvent(const RecordAttack& a);
std::string DumpRound(const RecordRound& r);

}  // namespace fight
