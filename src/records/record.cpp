/*
 * Converts the fight record to and from its protobuf messages and prints it as text. The
 * conversions nest as the record does: a turn converts its roles and rounds, and a round its
 * attacks, each through the overload for its type. Lists keep their order in both directions. The
 * dump works on the structs, so a record read from the wire prints like one made here.
 */
#include "records/record.h"

#include <fmt/format.h>

#include "proto/Common.pb.h"

namespace fight {

namespace {
// Going through unsigned keeps the low 8 bits: 260 becomes 4 and -1 becomes 255.
uint8_t Byte(int32_t v) { return static_cast<uint8_t>(static_cast<uint32_t>(v)); }
}  // namespace

void ToProto(const RecordAttack& in, protobuf::PBRecordAttack& out) {
  out.set_position(in.position);
  out.set_type(in.type);
  for (uint8_t d : in.defender) out.add_defender(d);
  out.set_delta(in.delta);
  out.set_last(in.last);
}

void ToProto(const RecordRound& in, protobuf::PBRecordRound& out) {
  for (const RecordAttack& a : in.attacks) ToProto(a, *out.add_attacks());
}

// resourceID and scale are not written, so a role read back holds their defaults, 0 and 10000.
void ToProto(const RecordRole& in, protobuf::PBRecordRole& out) {
  out.set_position(in.position);
  out.set_roleid(in.roleId);
  out.set_fullhp(in.fullHP);
  out.set_inithp(in.initHP);
  out.set_initrage(in.initRage);
  for (int32_t j : in.jewels) out.add_jewels(j);
}

void ToProto(const RecordTurn& in, protobuf::PBRecordTurn& out) {
  for (const auto& r : in.attacker) ToProto(r, *out.add_attacker());
  for (int32_t f : in.atkFormation) out.add_atkformation(f);
  for (const auto& r : in.defender) ToProto(r, *out.add_defender());
  for (int32_t f : in.defFormation) out.add_defformation(f);
  for (const auto& r : in.rounds) {
    // Null rounds are left out, which moves later rounds down: with a null at index 1, round 2
    // arrives as round 1.
    if (r) ToProto(*r, *out.add_rounds());
  }
  for (int32_t p : in.pids) out.add_pids(p);
}

void ToProto(const UseSkillInfo& in, protobuf::PBUseSkillInfo& out) {
  out.set_skillid(in.skillid);
  out.set_turn(in.turn);
  out.set_round(in.round);
  out.set_count(in.count);
}

RecordAttack FromProto(const protobuf::PBRecordAttack& in) {
  RecordAttack a;
  a.position = Byte(in.position());
  a.type = Byte(in.type());
  a.defender.reserve(size_t(in.defender_size()));
  for (int32_t d : in.defender()) a.defender.push_back(Byte(d));
  a.delta = in.delta();
  a.last = in.last();
  return a;
}

// The result is never null, even for a message without attacks.
std::shared_ptr<RecordRound> FromProto(const protobuf::PBRecordRound& in) {
  auto r = std::make_shared<RecordRound>();
  for (const auto& a : in.attacks()) r->attacks.push_back(FromProto(a));
  return r;
}

RecordRole FromProto(const protobuf::PBRecordRole& in) {
  RecordRole r;
  r.position = Byte(in.position());
  r.roleId = in.roleid();
  r.fullHP = in.fullhp();
  r.initHP = in.inithp();
  // Keeps the low 16 bits and reads them as signed: 1000 stays 1000, 40000 becomes -25536.
  r.initRage = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(in.initrage())));
  r.jewels.assign(in.jewels().begin(), in.jewels().end());
  return r;
}

std::shared_ptr<RecordTurn> FromProto(const protobuf::PBRecordTurn& in) {
  auto t = std::make_shared<RecordTurn>();
  for (const auto& r : in.attacker()) t->attacker.push_back(FromProto(r));
  t->atkFormation.assign(in.atkformation().begin(), in.atkformation().end());
  for (const auto& r : in.defender()) t->defender.push_back(FromProto(r));
  t->defFormation.assign(in.defformation().begin(), in.defformation().end());
  for (const auto& r : in.rounds()) t->rounds.push_back(FromProto(r));
  t->pids.assign(in.pids().begin(), in.pids().end());
  return t;
}

UseSkillInfo FromProto(const protobuf::PBUseSkillInfo& in) {
  // Filled by position, so the arguments must follow the field order of UseSkillInfo; all four are
  // int32_t, and a swap would still compile.
  return UseSkillInfo{in.skillid(), in.turn(), in.round(), in.count()};
}

const char* RecordTypeName(uint8_t type) {
  // Indexed by the RecordType number, so a new type needs its name at the same place. Types from 9
  // up give "UNKNOWN".
  static const char* const kNames[] = {"ATK",          "ADD_BUFF",     "DEL_BUFF",
                                       "HP_CHANGE",    "RAGE_CHANGE",  "ROUND_CHANGE",
                                       "CD_CHANGE",    "HP_CRICHANGE", "ATKSTATE"};
  return type < std::size(kNames) ? kNames[type] : "UNKNOWN";
}

std::string DumpEvent(const RecordAttack& a) {
  // An HP_CHANGE at position 2 with delta -50, last 100 and targets 7 and 8 prints "2 HP_CHANGE
  // -50 100 -> 7,8".
  std::string line = fmt::format("{} {} {} {}", int(a.position), RecordTypeName(a.type), a.delta, a.last);
  if (!a.defender.empty()) {
    line += " ->";
    for (size_t i = 0; i < a.defender.size(); ++i) line += fmt::format("{}{}", i ? "," : " ", int(a.defender[i]));
  }
  return line;
}

std::string DumpRound(const RecordRound& r) {
  std::string out;
  // Every event ends in a newline, the last one too; a round without events gives an empty string.
  for (const RecordAttack& a : r.attacks) {
    out += DumpEvent(a);
    out += '\n';
  }
  return out;
}

}  // namespace fight
