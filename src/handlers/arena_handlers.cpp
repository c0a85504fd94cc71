// The arena: its home (own standing and fight log), the opponents, the pushed rank, and the two
// replies that bring a fight the server recorded onto the screen, the fight itself and a stored
// replay.
#include <vector>

#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "proto/Game.pb.h"
#include "proto/Pve.pb.h"

namespace handlers {

namespace {

namespace pb = ::protobuf;
using data::Share;

// Serves one of two windows. While the record window is open the reply is only its log list: the
// best rank is not stored and PvPUI is not told.
void ReceivePBArenaHomeResponse(const std::shared_ptr<pb::PBArenaHomeResponse>& reply, data::GameData& game) {
  if (WindowCalls::Instance().IsWindowOpen("RecordUI")) {
    // Sorted in place inside the reply, because the window is then handed the reply's own list by
    // its field name.
    SortLogsNewestFirst(*reply->mutable_logs());
    CallFound("RecordUI", "ReceivePBArenaHomeResponse", {ListOf{reply, "logs"}});
    return;
  }
  game.pvpBestRank = reply->best();
  CallOpen("PvPUI", "ReceivePBArenaHomeResponse", {MessagePtr(reply)});
}

void ReceivePBPVPFightResponse(const std::shared_ptr<pb::PBPVPFightResponse>& reply, data::GameData& game) {
  const std::vector<int32_t> params(reply->param().begin(), reply->param().end());
  // Outcome and rewards are stored first, so they are already in place when the replay of the
  // fight is started below.
  game.SaveAreanFightResult(reply->type(), reply->win(), reply->record(), reply->rank(), &params);
  game.SaveAreaFightRewards(reply->rewards());
  ReplayRecordedFight(game, Share(reply, reply->mutable_recordinfo()));
}

// The fight types whose stored record is played back; for the others the reply does no more than
// close the record window.
bool Replayed(data::FightType type) {
  using data::FightType;
  return type == FightType::THEGUILDWAR || type == FightType::GODFIGHT || type == FightType::PVP ||
         type == FightType::ORE;
}

void ReceivePBFightRecordResponse(const std::shared_ptr<pb::PBFightRecordResponse>& reply, data::GameData& game) {
  if (Replayed(static_cast<data::FightType>(reply->type()))) {
    // A stored replay passes only type and win. Record, rank, params and rewards are handed over
    // for a fresh fight alone.
    game.SaveAreanFightResult(reply->type(), reply->win());
    ReplayRecordedFight(game, Share(reply, reply->mutable_data()));
  }
  // Outside the type test, so a record that is not replayed still closes the list it was picked
  // from.
  CloseIfOpen("RecordUI");
}

}  // namespace

// Replies that need storing or a replay have a function of their own. The opponents and the
// refreshed rank are passed straight to PvPUI, so a table row is enough; the refresh is marked as
// a push.
std::vector<HandlerEntry> ArenaHandlers() {
  // clang-format off
  return {
      Entry<pb::PBArenaHomeResponse>   ("ReceivePBArenaHomeResponse",    ReceivePBArenaHomeResponse),
      Row<pb::PBArenaPlayersResponse>  ("ReceivePBArenaPlayersResponse", {
          .windows = {{Reach::Open, "PvPUI", "ReceivePBArenaPlayersResponse", {Reply<pb::PBArenaPlayersResponse>()}}}}),
      Row<pb::PBArenaRefresh>          ("ReceivePBArenaRefresh",         {
          .result = OnResult::Push,
          .windows = {{Reach::Open, "PvPUI", "ReceivePBArenaRefresh", {Reply<pb::PBArenaRefresh>()}}}}),
      Entry<pb::PBPVPFightResponse>    ("ReceivePBPVPFightResponse",     ReceivePBPVPFightResponse),
      Entry<pb::PBFightRecordResponse> ("ReceivePBFightRecordResponse",  ReceivePBFightRecordResponse),
  };
  // clang-format on
}

}  // namespace handlers
