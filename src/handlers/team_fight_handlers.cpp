// The start of a team room's fight: the server fights it and answers with the record, which is
// handed to the replay as the fight type of the room's team type; members other than the leader
// lose their ready flag, a team-tower win climbs a floor and pays its reward, and with the FuMo
// auto mode on, reward jewels below the chosen quality are decomposed at once. A XianLu room may
// first only be queued for an opponent.
#include <algorithm>
#include <string>
#include <vector>

#include "config/csv_table.h"
#include "config/rows/jewel_tables.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/fixed_math.h"
#include "fight/server_record.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Pvp.pb.h"
#include "queries/jewel_decompose.h"
#include "ui/lua/lua_plus_manager.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::FightType;

constexpr int32_t kTextNoFight = 30003;
constexpr int32_t kKillStarRewardLevel = 35001;
constexpr int32_t kFirstJewelId = 30000;
constexpr int32_t kLastJewelId = 39999;

enum TeamType : int32_t { kFuMo = 0, kXianLu = 1, kKillStar = 2, kTeamTower = 3 };

void ClearFuMoAuto() {
  if (Database::game) Database::game->fumoautoswitch = false;
}

// Every member but the leader waits to be ready again.
void ClearReadyFlags(data::GameData& game) {
  const auto& room = game.PVPteam->team;
  if (!room) return;
  for (const auto& member : room->member)
    if (member && member->pid != room->master) member->ready = 0;
}

// One decomposable bag jewel per reward entry of a jewel below the chosen quality.
void DecomposeRewardJewels(data::GameData& game, const pb::PBTeamStartFightResponse& reply) {
  if (!game.fumoautoswitch || game.fumoresolvestate < 1) return;
  std::vector<int32_t> uids;
  for (const auto& entry : reply.rewards()) {
    const int32_t id = entry.key();
    if (id < kFirstJewelId || id > kLastJewelId) continue;
    auto jewel = config::RowById<DataTables::ConfigJewel>(id);
    if (!jewel) {
      engine::log::Warn("ReceivePBTeamStartFightResponse: no jewel row {}", id);
      continue;
    }
    engine::log::Debug("{}     jewel.quality {}", id, jewel->quality);
    engine::log::Debug("Database.game.Fumoresolvestate{}", game.fumoresolvestate);
    if (jewel->quality >= game.fumoresolvestate) continue;
    // A jewel already taken for an earlier entry is not named twice.
    for (const auto& [uid, held] : game.bagInfo->allJewelinfodic) {
      if (held && held->bid == id && queries::IsJewelCanDecompose(*held) &&
          std::find(uids.begin(), uids.end(), held->uid) == uids.end()) {
        uids.push_back(held->uid);
        break;
      }
    }
  }
  if (uids.empty()) return;
  net::MessageSend::Instance().SendPBJewelDecomposeRequest(ui::LuaPlusManager::Instance().ToTable(uids));
}

// The room's fight into the replay holder; the state change follows the room's own steps.
void SaveRecord(data::GameData& game, const std::shared_ptr<pb::PBRecordInfo>& record,
                const google::protobuf::RepeatedPtrField<pb::IntIntEntry>& rewards) {
  game.SaveAreaFightRewards(rewards);
  fight::AnalysisFightArena(record, *game.arenaFightResult);
}

void ReceivePBTeamStartFightResponse(const net::NetMessage& msg) {
  const char* name = "ReceivePBTeamStartFightResponse";
  auto reply = Decode<pb::PBTeamStartFightResponse>(msg, name);
  if (!reply) return;
  if (Failed(reply->result())) {
    ClearFuMoAuto();
    return;
  }
  data::GameData* session = Session(name);
  if (!session) return;
  data::GameData& game = *session;
  ClearReadyFlags(game);
  const int32_t teamType = reply->teamtype();
  const bool noRecord = reply->recordinfo().turnlist_size() == 0;
  auto& windows = WindowCalls::Instance();
  if (teamType == kXianLu && reply->teamfight() == 0 && windows.IsWindowOpen("XianLuZhengFeng_RoomUI")) {
    CallFound("XianLuZhengFeng_RoomUI", "SetWaiting", {true});
    return;
  }
  if (teamType == kXianLu && reply->teamfight() == 1 && noRecord) {
    net::MessageSend::Instance().SendPBXLHomeRequest();
    if (windows.IsWindowOpen("XianLuZhengFeng_RoomUI")) {
      CallFound("XianLuZhengFeng_RoomUI", "SetWaiting", {false});
      CallFound("XianLuZhengFeng_RoomUI", "ShowInfo");
    }
    ShowTextNote(kTextNoFight);
    return;
  }
  if (noRecord) {
    ShowTextNote(kTextNoFight);
    return;
  }
  auto record = data::Share(reply, reply->mutable_recordinfo());
  switch (teamType) {
    case kFuMo:
    case kXianLu:
      game.SaveAreanFightResult(int32_t(teamType == kFuMo ? FightType::FUMO : FightType::XIANLU), reply->win());
      SaveRecord(game, record, reply->rewards());
      CallOpen(teamType == kFuMo ? "FuMoUI_RoomUI" : "XianLuZhengFeng_RoomUI", "ShowInfo");
      break;
    case kKillStar:
      if (game.killStarRewardCount == 1 && game.player->Attr(8) == GlobalParam(kKillStarRewardLevel))
        game.HomeStateFlag = "KillStarTeamRoomUI";
      game.SaveAreanFightResult(int32_t(FightType::KILLSTAR), reply->win());
      SaveRecord(game, record, reply->rewards());
      break;
    case kTeamTower:
      game.SaveAreanFightResult(int32_t(FightType::TEAMTOWER), reply->win());
      SaveRecord(game, record, reply->rewards());
      engine::log::Debug("进入战斗");
      engine::log::Debug("{}", reply->win());
      if (reply->win() != 0) {
        game.TeamTowerNow = engine::fixed::WrapAdd32(game.TeamTowerNow, 1);
        // An empty reward list still shows (an empty) award list.
        std::vector<std::pair<int32_t, int32_t>> terms;
        for (const auto& e : reply->rewards()) terms.emplace_back(e.key(), e.value());
        windows.ShowAward(terms);
      } else {
        game.AutoTeamTower = false;
      }
      break;
    default:
      engine::log::Warn("{}: team type {} has no fight type; nothing saved", name, teamType);
      break;
  }
  ChangeThroughChange(core::GameStatus::ARENA);
  DecomposeRewardJewels(game, *reply);
}

}  // namespace

std::vector<HandlerEntry> TeamFightHandlers() {
  return {Entry<pb::PBTeamStartFightResponse>("ReceivePBTeamStartFightResponse", ReceivePBTeamStartFightResponse)};
}

}  // namespace handlers
