// Guild PK (apply, home, attacking or repairing a point) and the guild battle (home with the
// forts' defender blood, defender placing, fights): attacks and battle fights are replayed.
#include "core/common_fun_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "handlers/scene_port.h"
#include "proto/Guild.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

constexpr int32_t kTextApplied = 24001;
constexpr int32_t kTextBattleApplied = 28009;
constexpr int32_t kBattlePlay = 18;
// The guild home handler clears this same slot when the guild does not meet the battle conditions;
// otherwise it requests the battle home, whose reply sets it below.
constexpr int32_t kEventSlot = 12;

void ReceivePBGuildJoinPkResponse(const std::shared_ptr<pb::PBGuildJoinPkResponse>&, data::GameData& game) {
  // Set locally without waiting for a new PK home reply. The guild home handler raises the PK slot
  // only at state 0, so the slot is not raised again after applying.
  game.theGuildPkState = 1;
  ShowTextNote(kTextApplied);
  CallOpen("TheGuildWarApplyUI", "ReceivePBGuildJoinPkResponse");
}

void ReceivePBGuildPkHomeResponse(const std::shared_ptr<pb::PBGuildPkHomeResponse>& reply, data::GameData& game) {
  // Both fields are stored before the windows are called; the main button window gets no reply and
  // has to read them from the game data.
  game.theGuildPkState = reply->state();
  game.canJoin = reply->canjoin();
  if (IsOpen("TheGuildWarUI"))
    CallFound("TheGuildWarUI", "ReceivePBGuildPkHomeResponse", {MessagePtr(reply)});
  else
    CallOpen("MainBtnUI", "ReceivePBGuildPkHomeResponse");
}

// Takes the raw message and not a decoded reply, so that the waiting window can be taken down
// before decoding or the result test can end the handling.
void ReceivePBGuildPkPointResponse(const net::NetMessage& msg) {
  const char* name = "ReceivePBGuildPkPointResponse";
  // The waiting state is cleared together with its window; there may be no game object yet, hence
  // the test.
  if (Database::game) Database::game->waitingState.clear();
  Close("WaitingUI");
  auto reply = Decode<pb::PBGuildPkPointResponse>(msg, name);
  // An undecodable or failed reply ends here, with the waiting window already closed.
  if (!reply || Failed(reply->result())) return;
  // The session is looked up by hand, as this handler is not given the game data; without one the
  // reply is dropped.
  data::GameData* game = Session(name);
  if (!game) return;
  switch (reply->type()) {
    case 0:
      // The result and the rewards are saved before the replay starts, so they are in place when
      // the fight ends.
      game->SaveAreanFightResult(int32_t(data::FightType::THEGUILDWAR), reply->win());
      game->SaveAreaFightRewards(reply->reward());
      ReplayRecordedFight(*game, data::Share(reply, reply->mutable_record()));
      break;
    case 1:
      // With the war window closed, a repair shows neither the update nor its awards.
      if (!IsOpen("TheGuildWarUI")) break;
      CallFound("TheGuildWarUI", "UpdateRepairInfo");
      ShowAwards(reply->reward());
      break;
    default:
      // The note says that the reply type is wrong.
      WindowCalls::Instance().ShowNote("返回类型错误！");
      break;
  }
}

void ReceivePBGBattleHomeResponse(const std::shared_ptr<pb::PBGBattleHomeResponse>& reply, data::GameData& game) {
  // Stored first, because the fort state and the three windows below work on this data.
  game.pengLaiInfo->SetPengLaiInfo(reply);
  // Called with the type already held, so the chosen side stays the same and its state is worked
  // out again from the new reply.
  game.SetFortState(game.FortGuildType);
  Scenes().SetFort(true);
  auto& book = *game.EventBookinfo;
  // Starts from the present value. A state other than 0 lowers it to 0; state 0 with the play open
  // for applying raises it to 1; state 0 without that keeps what was there, so a held 1 stays 1.
  int32_t count = book.alleventnum[kEventSlot];
  if (reply->state() != 0)
    count = 0;
  else if (core::CommonFunManager::Instance().Checkplayisapply(kBattlePlay))
    count = 1;
  SetEventBook(game, kEventSlot, count, true);
  CallOpen("MainBtnUI", "ReceivePenglaiHome", {reply->state(), reply->has_opguild()});
  CallOpen("PenglaiUI_EnterUI", "ShowInfo");
  CallOpen("PenglaiUI_HomeUI", "ShowInfo");
  if (reply->apply() == 1) ShowTextNote(kTextBattleApplied);
}

void ReceivePBGBattleDefenceResponse(const std::shared_ptr<pb::PBGBattleDefenceResponse>& reply, data::GameData& game) {
  // The own guild may be absent, in which case the defenders are logged as not kept and the
  // windows are still refreshed.
  if (game.pengLaiInfo->myguild)
    game.pengLaiInfo->myguild->defends = data::Share(reply, reply->mutable_defends());
  else
    engine::log::Warn("ReceivePBGBattleDefenceResponse: no own guild held; the defenders are not kept");
  CallOpen("PenglaiUI_BuildInfoUI", "ShowInfo");
  CallOpen("PenglaiUI_HomeUI", "ShowInfo");
  CloseIfOpen("PenglaiUI_BufangUI");
}

void ReceivePBGBattleFightResponse(const std::shared_ptr<pb::PBGBattleFightResponse>& reply, data::GameData& game) {
  // A fight reply also renews the battle info, so the home data is current when the replay is
  // over.
  game.pengLaiInfo->SetPengLaiInfo(reply);
  // Saved before the replay begins, as in the guild PK attack above.
  game.SaveAreanFightResult(int32_t(data::FightType::PENGLAI), reply->win());
  ReplayRecordedFight(game, data::Share(reply, reply->mutable_record()));
}

}  // namespace

// The point reply is bound to a function that takes the raw message; the others receive their
// decoded reply and the game data.
std::vector<HandlerEntry> GuildPkHandlers() {
  // clang-format off
  return {
      Entry<pb::PBGuildJoinPkResponse>   ("ReceivePBGuildJoinPkResponse",    ReceivePBGuildJoinPkResponse),
      Entry<pb::PBGuildPkHomeResponse>   ("ReceivePBGuildPkHomeResponse",    ReceivePBGuildPkHomeResponse),
      Entry<pb::PBGuildPkPointResponse>  ("ReceivePBGuildPkPointResponse",   ReceivePBGuildPkPointResponse),
      Entry<pb::PBGBattleHomeResponse>   ("ReceivePBGBattleHomeResponse",    ReceivePBGBattleHomeResponse),
      Entry<pb::PBGBattleDefenceResponse>("ReceivePBGBattleDefenceResponse", ReceivePBGBattleDefenceResponse),
      Entry<pb::PBGBattleFightResponse>  ("ReceivePBGBattleFightResponse",   ReceivePBGBattleFightResponse),
  };
  // clang-format on
}

}  // namespace handlers
