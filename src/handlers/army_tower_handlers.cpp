// The army-group tower of the player's guild: the home message tells whether the tower can be
// opened (event book slot 15) and, while it is open, takes the client into it; the open answer
// stores the tower and enters its scene from the opening window; each fight is replayed.
#include "config/csv_table.h"
#include "config/rows/guild_tables.h"
#include "core/common_fun_manager.h"
#include "data/game_data.h"
#include "handlers/follow_ups.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "net/senders/message_send.h"
#include "proto/Guild.pb.h"
#include "queries/event_book.h"
#include "queries/shortage_prompts.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

constexpr int32_t kTowerPlay = 14;
constexpr int32_t kEventSlot = 15;
constexpr int64_t kOpenSpan = 30 * 60 * 1000;
// The feature scene of SPECIALUI that shows the tower.
constexpr int32_t kTowerScene = 0;

void ReceivePBGTowerHomeResponse(const std::shared_ptr<pb::PBGTowerHomeResponse>& reply, data::GameData& game) {
  auto& tower = *game.armygrouptowerinfo;
  tower.homeinfo = reply;
  SetEventBook(game, kEventSlot, queries::CheckGuildTowerCanOpen() ? 1 : 0, true);
  if (reply->state() == 0) {
    CallOpen("ArmygroupTowerOpenUI", "Receivehomeinfo", {1});
  } else if (reply->state() == 1) {
    const int64_t closes = reply->open() + kOpenSpan;
    if (core::CommonFunManager::Instance().GetSynNowTime() < closes) {
      tower.closetime = closes;
      net::MessageSend::Instance().SendPBGTowerOpenRequest(1, 0);
      return;
    }
    CallOpen("ArmygroupTowerOpenUI", "Receivehomeinfo", {2});
  }
}

void ReceivePBGTowerOpenResponse(const std::shared_ptr<pb::PBGTowerOpenResponse>& reply, data::GameData& game) {
  auto& tower = *game.armygrouptowerinfo;
  tower.towerinfo = data::Share(reply, reply->mutable_info());
  game.guwuCounts->playtypenum = kTowerPlay;
  game.guwuCounts->guwucount = reply->info().guwu();
  if (IsOpen("ArmygroupTowerOpenUI")) {
    if (tower.homeinfo->state() == 0) {
      CallFound("ArmygroupTowerOpenUI", "OpenReceive");
      tower.closetime = core::CommonFunManager::Instance().GetSynNowTime() + kOpenSpan;
    }
    ChangeToFeatureScene(kTowerScene);
    Close("ArmygroupTowerOpenUI");
    return;
  }
  CallOpen("ArmygroupTowerUI", "Receivetowerinfo");
}

void ReceivePBGTowerFightResponse(const std::shared_ptr<pb::PBGTowerFightResponse>& reply, data::GameData& game) {
  game.armygrouptowerinfo->towerinfo = data::Share(reply, reply->mutable_info());
  // The answer carries no outcome: every tower fight is replayed as won.
  game.SaveAreanFightResult(int32_t(data::FightType::ARMYGROUPTOWER), 1);
  CloseIfOpen("ArmygroupTowerEnemyInfoUI");
  ReplayRecordedFight(game, data::Share(reply, reply->mutable_record()));
  CloseIfOpen("ArmygroupTowerUI");
}

}  // namespace

std::vector<HandlerEntry> ArmyTowerHandlers() {
  // clang-format off
  return {
      Entry<pb::PBGTowerHomeResponse> ("ReceivePBGTowerHomeResponse",  ReceivePBGTowerHomeResponse),
      Entry<pb::PBGTowerOpenResponse> ("ReceivePBGTowerOpenResponse",  ReceivePBGTowerOpenResponse),
      Entry<pb::PBGTowerFightResponse>("ReceivePBGTowerFightResponse", ReceivePBGTowerFightResponse),
  };
  // clang-format on
}

}  // namespace handlers
