/*
 * Turns a fight record from the server into turn objects for replay, and converts a single record
 * to and from length-prefixed bytes. Each turn is first decoded into a temporary; its roles are
 * copied across one by one with adjustments, and its formations, pids and rounds are then moved
 * out. The overload that fills a holder delegates its turn list to the one that builds it. The
 * prologue reader and writer stand apart from this and share one byte layout.
 */
#include "fight/server_record.h"

#include <algorithm>

#include "core/common_fun_manager.h"
#include "engine/log.h"
#include "fight/fight_tables.h"
#include "net/messages/message_codec.h"
#include "proto/Common.pb.h"

namespace fight {

namespace {

// Both ends count: 20100 passes, 20101 does not.
bool IsPlayerCharacter(int32_t id) { return id >= 20000 && id <= 20100; }

// The model of a player character: the fashion of the team entry of the wave's first pid,
// else of the first team entry.
int32_t CharacterFashion(const protobuf::PBRecordInfo& info, const protobuf::PBRecordTurn& turn) {
  const int32_t pid = turn.pids_size() > 0 ? turn.pids(0) : 0;
  int32_t res = 0;
  for (const auto& team : info.myteam()) {
    if (team.pid() == pid) {
      res = team.fashion();
      break;
    }
  }
  // Zero doubles as "not found", so a matching entry whose fashion is 0 also falls back to the
  // first entry. With no team at all the result stays 0.
  if (res == 0 && info.myteam_size() > 0) res = info.myteam(0).fashion();
  return res;
}

}  // namespace

std::vector<std::shared_ptr<RecordTurn>> AnalysisFightArena(const protobuf::PBRecordInfo& pbri) {
  std::vector<std::shared_ptr<RecordTurn>> turns;
  for (const auto& pbTurn : pbri.turnlist()) {
    auto full = FromProto(pbTurn);
    auto turn = std::make_shared<RecordTurn>();
    for (RecordRole role : full->attacker) {
      // Tested first, so ids in this range never reach the hero or monster tables.
      if (IsPlayerCharacter(role.roleId)) {
        role.resourceID = CharacterFashion(pbri, pbTurn);
      } else if (core::CommonFunManager::CheckHeroMonster(role.roleId)) {
        auto hero = tables::Row<DataTables::ConfigHero>(role.roleId);
        if (!hero) {
          engine::log::Warn("Can't find hero id:{}", role.roleId);
          continue;
        }
        role.resourceID = hero->resourceID;
      } else {
        auto monster = tables::Row<DataTables::ConfigMonster>(role.roleId);
        if (!monster) {
          engine::log::Warn("Can't find monster id:{}", role.roleId);
          continue;
        }
        role.resourceID = monster->resourceID;
      }
      turn->attacker.push_back(std::move(role));
    }
    // Moved whole, even when an attacker above was skipped.
    turn->atkFormation = std::move(full->atkFormation);
    turn->pids = std::move(full->pids);
    for (RecordRole role : full->defender) {
      if (role.roleId == 20197) role.scale = 30000;
      turn->defender.push_back(std::move(role));
    }
    turn->defFormation = std::move(full->defFormation);
    turn->rounds = std::move(full->rounds);
    turns.push_back(std::move(turn));
  }
  return turns;
}

void AnalysisFightArena(const std::shared_ptr<protobuf::PBRecordInfo>& pbri, data::ArenaFightResult& holder) {
  // Cleared before the null check, so a null record leaves no waves but keeps the holder's teams
  // and damage list.
  holder.recordTurnList.clear();
  if (!pbri) return;
  holder.myTeam = data::Share(pbri, pbri->mutable_myteam());
  holder.enemyTeam = data::Share(pbri, pbri->mutable_enemyteam());
  holder.dam = data::Share(pbri, pbri->mutable_dam());
  holder.recordTurnList = AnalysisFightArena(*pbri);
}

std::optional<protobuf::PBRecordInfo> ReadPrologueRecord(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4) {
    engine::log::Error("没有假战斗数据！");
    return std::nullopt;
  }
  // Each byte is widened before its shift, and the result does not depend on the host's byte
  // order: 44, 1, 0, 0 gives 44 + 256 = 300.
  const uint32_t raw = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
  const int32_t length = static_cast<int32_t>(raw);
  // The size check above keeps the subtraction from wrapping. A 10-byte input allows a length up
  // to 6; bytes past the stated length are ignored.
  if (length < 0 || size_t(length) > bytes.size() - 4) {
    engine::log::Error("Prologue record: length {} does not fit the {} bytes of the file", length, bytes.size());
    return std::nullopt;
  }
  protobuf::PBRecordInfo info;
  if (!info.ParseFromArray(bytes.data() + 4, length)) {
    engine::log::Error("Prologue record: the record does not parse");
    return std::nullopt;
  }
  return info;
}

std::vector<uint8_t> WritePrologueRecord(const protobuf::PBRecordInfo& record) {
  const net::Bytes body = net::Serialize(record);
  const uint32_t n = uint32_t(body.size());
  std::vector<uint8_t> out(4 + body.size());
  // The cast keeps the low eight bits of each shift, so 300 is written as 44, 1, 0, 0.
  for (int i = 0; i < 4; ++i) out[size_t(i)] = uint8_t(n >> (8 * i));
  std::copy(body.begin(), body.end(), out.begin() + 4);
  return out;
}

std::string PrologueRecordName(const std::vector<int32_t>& attackerIds) {
  bool male = true;
  // The last matching id decides: 200005 then 200012 ends female, the reverse male.
  for (int32_t id : attackerIds) {
    if (id == 200005) {
      male = true;
    } else if (id == 200012) {
      male = false;
    }
  }
  return male ? "moviefightmale" : "moviefightfemale";
}

}  // namespace fight
