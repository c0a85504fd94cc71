// The fight senders that decide something: the start of a fight (stamina checks, the current
// fight's chapter and dungeon, the waiting window), the two end-fight forms (the record of the
// fight just shown) and the minesweeper's jump fight.
#include <fmt/format.h>

#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "net/senders/message_send.h"
#include "net/senders/sender_port.h"
#include "net/senders/table_args.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"

namespace net {
namespace {

constexpr int32_t kPlayNormalDungeon = 1;
constexpr int32_t kPlayMinesweeper = 6;
// The stamina counter's index in the player's attribute list.
constexpr int kStaminaAttr = 1;

// The stamina a play costs; a play without its row costs nothing (and says so).
int32_t StaminaCost(int32_t playId) {
  auto row = config::CSVTable<int, DataTables::ConfigPlay>::Instance().getDataById(playId);
  if (!row) {
    engine::log::Warn("ConfigPlay: no row {}; its stamina cost is taken as 0", playId);
    return 0;
  }
  return row->costVit;
}

bool VitEnough(int32_t cost) {
  const auto& game = Database::game;
  const int32_t stamina = game && game->player ? game->player->Attr(kStaminaAttr) : 0;
  return stamina >= cost;
}

// The stamina check of a play: false (and the stamina offer) when the player has too little.
bool StaminaAllows(int32_t playId) {
  if (VitEnough(StaminaCost(playId))) return true;
  SenderPort::Instance().UseVitItem();
  return false;
}

void FillEndFight(protobuf::PBEndFightRequest& request) {
  // The fight presentation's own conversion: only the rounds of each wave travel back.
  SenderPort& port = SenderPort::Instance();
  port.SendRecord(*request.mutable_data());
  std::vector<protobuf::PBUseSkillInfo> skills;
  port.SkillRecord(skills);
  for (protobuf::PBUseSkillInfo& skill : skills) *request.add_skillinfo() = std::move(skill);
}

}  // namespace

void MessageSend::SendPBStartFightRequest(int32_t type, const script::Table& param) {
  constexpr const char* kSender = "SendPBStartFightRequest";
  protobuf::PBStartFightRequest request;
  request.set_type(type);
  const auto game = Database::game;
  // Kept even when a check below stops the start.
  if (game) game->CurrentFightType = type;
  if (type == 1 && !StaminaAllows(kPlayNormalDungeon)) return;
  if (type == 6 && !StaminaAllows(kPlayMinesweeper)) return;
  if (type >= 1 && type <= 7) {
    RequireTable(param, kSender, "param");
    const auto values = ReadNumbers(param, Reading::Sequence, false, kSender);
    if (type == 1 || type == 2 || type == 4 || type == 5) {
      if (values.size() < 2) throw SendError(fmt::format("{}: param needs a chapter and a dungeon", kSender));
      if (game) {
        game->CurrentFightChapterID = static_cast<int32_t>(values[0]);
        game->CurrentFightDungeonID = static_cast<int32_t>(values[1]);
      }
    }
    for (int64_t v : values) request.add_param(static_cast<int32_t>(v));
  }
  SenderPort::Instance().OpenWindow("WaitingUI", true, false);
  SendMessageFun(request, request.cmd(), false, false);
}

void MessageSend::SendPBEndFightRequest(int32_t type, const script::Table& param) {
  const auto values = ReadNumbers(param, Reading::Sequence, false, "SendPBEndFightRequest");
  if (values.size() >= 2) engine::log::Debug("EndLuaFight:{}", values[0]);
  protobuf::PBEndFightRequest request;
  request.set_type(type);
  for (int64_t v : values) request.add_param(static_cast<int32_t>(v));
  FillEndFight(request);
  SendMessageFun(request, request.cmd(), false, false);
}

void MessageSend::SendPBEndFightRequestUseList(int32_t type, const std::vector<int32_t>& param) {
  if (param.size() >= 2) engine::log::Debug("EndFight:{}", param[1]);
  protobuf::PBEndFightRequest request;
  request.set_type(type);
  for (int32_t v : param) request.add_param(v);
  FillEndFight(request);
  SendMessageFun(request, request.cmd(), false, false);
}

void MessageSend::SendPBMineJumpFightRequest(const script::Table& param) {
  constexpr const char* kSender = "SendPBMineJumpFightRequest";
  protobuf::PBMineJumpFightRequest request;
  if (!StaminaAllows(kPlayMinesweeper)) return;
  RequireTable(param, kSender, "param");
  for (int64_t v : ReadNumbers(param, Reading::Sequence, false, kSender)) request.add_param(static_cast<int32_t>(v));
  SendMessageFun(request, request.cmd(), false, false);
}

}  // namespace net
