// Fair PvP: the home message's state picks the mode's window (entry, hero choice, main window),
// the offered heroes and the chosen team refresh the windows, the group match queue reports to
// the waiting window, and a matched fight's result counts the win or loss and, unless the player
// is substituted, goes to the replay.
#include <string>
#include <vector>

#include "data/game_data.h"
#include "engine/fixed_math.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "proto/Group.pb.h"
#include "proto/Pvp.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// Only the fair PvP group of the match messages is this mode's.
constexpr int32_t kFairGroup = 2;

void ReceivePBFairHomeResponse(const std::shared_ptr<pb::PBFairHomeResponse>& reply, data::GameData& game) {
  // The whole reply becomes the mode's stored state, even for a state number the switch doesn't
  // handle. Later handlers edit this same message: the hero offer replaces its select list and a
  // fight result raises its win or fail count, until the next home replaces it.
  game.FairPVPInfo = reply;
  switch (reply->state()) {
    case 0:
      game.FairPVPismatched = false;
      if (!IsOpen("FairPvPIntoUI")) OpenWindow("FairPvPIntoUI");
      CloseIfOpen("FairPVPUI");
      break;
    case 1:
      game.FairPVPismatched = false;
      CloseIfOpen("FairPvPIntoUI");
      OpenWindow("FairPVPSelectheroUI");
      CloseIfOpen("MainBtnUI");
      break;
    case 2:
      // Unlike states 0 and 1, this state leaves FairPVPismatched as it was.
      CloseIfOpen("FairPvPIntoUI");
      // The picked heroes are cleared only on the way out of an open hero choice window; a home
      // that arrives later in state 2 leaves the list alone.
      if (IsOpen("FairPVPSelectheroUI")) {
        game.FairSelectedheros->Clear();
        Close("FairPVPSelectheroUI");
      }
      // An open main window is refreshed in place, a closed one is opened.
      if (IsOpen("FairPVPUI"))
        CallFound("FairPVPUI", "ReceiveHomeinfo");
      else
        OpenWindow("FairPVPUI");
      CloseIfOpen("MainBtnUI");
      break;
    default:
      break;
  }
}

void ReceivePBFairIntoResponse(const std::shared_ptr<pb::PBFairIntoResponse>& reply, data::GameData& game) {
  auto* select = game.FairPVPInfo->mutable_select();
  // The old offer is cleared first because Add appends: three stored heroes and three new ones
  // would otherwise make six.
  select->Clear();
  select->Add(reply->select().begin(), reply->select().end());
  // One window gets the new offer: the entry window if it is open, otherwise the hero choice
  // window.
  if (IsOpen("FairPvPIntoUI"))
    CallFound("FairPvPIntoUI", "ReceiveInto");
  else
    CallOpen("FairPVPSelectheroUI", "ReceiverefreshHero");
}

void ReceivePBFairTeamResponse(const std::shared_ptr<pb::PBFairTeamResponse>&) {
  if (IsOpen("FairPVPSelectzhenfaUI"))
    CallFound("FairPVPSelectzhenfaUI", "Refreshzhenfateam");
  else
    CallOpen("FairPVPUI", "Refreshzhenfateam");
}

void ReceivePBGroupMatchResponse(const std::shared_ptr<pb::PBGroupMatchResponse>& reply, data::GameData& game) {
  if (reply->group() != kFairGroup) return;
  // Type 0 goes to the waiting window, or to the main window when the waiting one is closed. Type
  // 1 also takes the matched flag down and is passed to the waiting window alone. Other types
  // change nothing.
  if (reply->type() == 0) {
    if (IsOpen("FairPVPmatchUI"))
      CallFound("FairPVPmatchUI", "ReceiveMatch", {0});
    else
      CallOpen("FairPVPUI", "ReceiveMatch", {0});
  } else if (reply->type() == 1) {
    game.FairPVPismatched = false;
    CallOpen("FairPVPmatchUI", "ReceiveMatch", {1});
  }
}

void ReceivePBMatchFightResult(const std::shared_ptr<pb::PBMatchFightResult>& reply, data::GameData& game) {
  if (reply->group() != kFairGroup) return;
  auto& info = *game.FairPVPInfo;
  // Any value other than 1 counts as a loss. The counts are raised in the stored home message, so
  // with 4 wins stored a won fight makes it 5 without a new home request.
  if (reply->win() == 1)
    info.set_win(engine::fixed::WrapAdd32(info.win(), 1));
  else
    info.set_fail(engine::fixed::WrapAdd32(info.fail(), 1));
  // The count above has already been made, so the main window can show it. Returning here skips
  // the saved result, the matched flag, the replay and the closing of windows.
  if (info.sub() == 1) {
    CallOpen("FairPVPUI", "RefreshWinnum");
    return;
  }
  game.SaveAreanFightResult(int32_t(data::FightType::FAIRPVP), reply->win(), reply->pid());
  // The flag stays up until a home in state 0 or 1, or a match message of type 1 for this group,
  // takes it down.
  game.FairPVPismatched = true;
  ReplayRecordedFight(game, data::Share(reply, reply->mutable_record()));
  CloseIfOpen("FairPVPmatchUI");
  CloseIfOpen("FairPVPUI");
}

}  // namespace

std::vector<HandlerEntry> FairPvpHandlers() {
  using pb::PBFairRewardResponse;
  // clang-format off
  return {
      Entry<pb::PBFairHomeResponse>  ("ReceivePBFairHomeResponse",   ReceivePBFairHomeResponse),
      Entry<pb::PBFairIntoResponse>  ("ReceivePBFairIntoResponse",   ReceivePBFairIntoResponse),
      Entry<pb::PBFairTeamResponse>  ("ReceivePBFairTeamResponse",   ReceivePBFairTeamResponse),
      Row<PBFairRewardResponse>      ("ReceivePBFairRewardResponse", {.windows = {{Reach::Open, "FairPVPUI", "ReceiveGetReward"}}}),
      Entry<pb::PBGroupMatchResponse>("ReceivePBGroupMatchResponse", ReceivePBGroupMatchResponse),
      Entry<pb::PBMatchFightResult>  ("ReceivePBMatchFightResult",   ReceivePBMatchFightResult),
  };
  // clang-format on
}

}  // namespace handlers
