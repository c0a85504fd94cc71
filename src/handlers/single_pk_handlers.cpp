// Single PK (home with the substitute settings, fight answers and pushed fight results with a
// cool-down) and the god fight (ranked phase with an opponent list, knock-out phase with bets):
// single PK results and god fight matches are replayed.
#include <string>

#include "data/database.h"
#include "data/game_data.h"
#include "engine/fixed_math.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "net/senders/message_send.h"
#include "proto/Pvp.pb.h"
#include "ui/lua/lua_plus_manager.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// Turns single PK and god fight replies into session state, window calls and replays of recorded
// fights. The held single PK home reply decides whether a later fight result is replayed or only
// shows its rewards. Each fight result, and a fight answer of a type other than 1, asks for the
// home reply again. The god fight home reply picks the knock-out branch when it carries players
// and the ranked branch otherwise. The match and opponent answers share AfterMatching, which
// closes the matching window and yields both reply and session, or nothing.
constexpr int32_t kSinglePkPlay = 11;
constexpr int32_t kGodEventSlot = 4;
constexpr int32_t kGodDailyWins = 34004;

void SendSinglePkHome() { net::MessageSend::Instance().SendPBSinglePkRequest(); }

// The substitute flags (option, encourage, opcl) the window shows, by `conrep`.
void SetSubstitute(data::TishenInfo& t, int32_t conrep, int32_t replace) {
  // conrep 2 sets option and encourage, conrep 1 sets option alone. opcl needs conrep 0 and a
  // replace other than 1, so conrep 0 with replace 1 leaves all three flags at 0.
  t.option = conrep == 1 || conrep == 2 ? 1 : 0;
  t.encourage = conrep == 2 ? 1 : 0;
  t.opcl = conrep == 0 && replace != 1 ? 1 : 0;
}

void ReceivePBSinglePkResponse(const std::shared_ptr<pb::PBSinglePkResponse>& reply, data::GameData& game) {
  // A failed home message replaces the held one too.
  game.qunxianlundaoinfo = reply;
  // On failure the substitute flags, play types and inspire count keep their earlier values, and
  // the window is not called.
  if (Failed(reply->result())) return;
  SetSubstitute(*game.tishenInfo, reply->conrep(), reply->replace());
  game.tishenInfo->playtypenum = kSinglePkPlay;
  game.guwuCounts->playtypenum = kSinglePkPlay;
  game.guwuCounts->guwucount = reply->inspire();
  CallOpen("QunXianLunDaoUI", "SaveAndRefreshData", {TableOf{reply}});
}

void ReceivePBSinglePkFightResponse(const std::shared_ptr<pb::PBSinglePkFightResponse>& reply, data::GameData& game) {
  // Type 1 only raises the fight state and leaves the cool-down alone.
  if (reply->type() == 1) {
    game.qunxianfightstate = true;
  } else {
    game.qunxianfightstate = false;
    game.qunxiancdtime = 0;
    SendSinglePkHome();
  }
  CallOpen("QunXianLunDaoUI", "ShowRankInfo");
}

void ReceivePBSinglePkFightResult(const std::shared_ptr<pb::PBSinglePkFightResult>& reply, data::GameData& game) {
  // Without a held home reply the result is neither saved, replayed nor shown; only the home
  // request at the end goes out.
  if (const auto& home = game.qunxianlundaoinfo) {
    // Replayed only with both settings below 1. With conrep 1, for example, the cool-down and
    // saved result stay untouched, and the rewards show only while the window is open.
    if (home->replace() < 1 && home->conrep() < 1) {
      game.qunxiancdtime = reply->cdtime();
      game.SaveAreanFightResult(int32_t(data::FightType::QUNXIAN), reply->win());
      game.SaveAreaFightRewards(reply->reward());
      ReplayRecordedFight(game, data::Share(reply, reply->mutable_record()));
    } else if (IsOpen("QunXianLunDaoUI")) {
      ShowAwards(reply->reward());
    }
  }
  SendSinglePkHome();
}

void ReceivePBGodFightHomeResponse(const std::shared_ptr<pb::PBGodFightHomeResponse>& reply, data::GameData& game) {
  auto& god = *game.godfightinfo;
  god.homeInfo = std::make_shared<data::GodFighthomeInfo>(reply);
  // Players in the reply mean the knock-out phase: the event slot is booked as 0 and the return
  // below keeps the ranked values from being written.
  if (reply->players_size() > 0) {
    SetEventBook(game, kGodEventSlot, 0, true);
    god.ScreenTofinals();
    god.ScreenTogroup(ui::LuaPlusManager::Instance().GetState().L());
    // A ranked window still open when the knock-out phase arrives is swapped for the knock-out
    // one.
    if (IsOpen("GodskingportsMasselectionUI")) {
      Close("GodskingportsMasselectionUI");
      OpenWindow("GodskingsportTaotaiUI");
    } else {
      CallOpen("GodskingsportTaotaiUI", "RefreshPlayerinfo");
    }
    return;
  }
  // The slot books the day's remaining wins: a parameter of 10 with 4 wins gives 6.
  SetEventBook(game, kGodEventSlot, engine::fixed::WrapSub32(GlobalParam(kGodDailyWins), reply->daywins()), true);
  game.GodFightLevel = reply->pool();
  CallOpen("GodskingportsMasselectionUI", "ShowmyRankinfo");
}

// The god fight's match and opponent answers close the matching window before anything else.
template <class M>
std::shared_ptr<M> AfterMatching(const net::NetMessage& msg, const char* name, data::GameData*& game) {
  // Closed before decoding, so a reply that is unreadable or failed does not leave the player in
  // the matching window.
  CloseIfOpen("GodfightmatchUI");
  auto reply = Decode<M>(msg, name);
  if (!reply || Failed(reply->result())) return nullptr;
  // A returned reply means game is set too, so the callers need to test only the reply.
  game = Session(name);
  return game ? reply : nullptr;
}

void ReceivePBGodMatchFightResponse(const net::NetMessage& msg) {
  data::GameData* game = nullptr;
  auto reply = AfterMatching<pb::PBGodMatchFightResponse>(msg, "ReceivePBGodMatchFightResponse", game);
  if (!reply) return;
  // The opponent window closes only for an accepted match; after a failed one it stays as it was.
  CloseIfOpen("GodskingsportSelectplayerUI");
  game->godfightinfo->OnMatchFight(reply->win(), reply->star(), reply->rank());
  game->SaveAreanFightResult(int32_t(data::FightType::GODFIGHT), reply->win());
  game->SaveAreaFightRewards(reply->reward());
  ReplayRecordedFight(*game, data::Share(reply, reply->mutable_record()));
}

void ReceivePBGodRefreshOppoResult(const net::NetMessage& msg) {
  data::GameData* game = nullptr;
  auto reply = AfterMatching<pb::PBGodRefreshOppoResult>(msg, "ReceivePBGodRefreshOppoResult", game);
  if (!reply) return;
  auto& god = *game->godfightinfo;
  god.homeInfo->rank = reply->myrank();
  // The answer brings a whole new list, so the opponents of the last refresh are dropped first.
  god.paiweOppos.clear();
  for (auto& oppo : *reply->mutable_oppos())
    god.paiweOppos.push_back(std::make_shared<data::GodPlayerInfo>(data::Share(reply, &oppo)));
  god.paiweiRefreshCD = reply->cdtime();
  // By now rank, opponents and cool-down are stored, so the window finds the new values whether it
  // is refreshed or opened.
  if (IsOpen("GodskingsportSelectplayerUI"))
    CallFound("GodskingsportSelectplayerUI", "Receiveplayerinfo");
  else
    OpenWindow("GodskingsportSelectplayerUI");
}

void ReceivePBGodPressResponse(const std::shared_ptr<pb::PBGodPressResponse>& reply) {
  // An empty reward list opens no award window, but the number in the bet window is refreshed all
  // the same.
  if (reply->reward_size() > 0) ShowAwardUseIntIntEntry(*reply->mutable_reward());
  CallOpen("GodsportYazhuUI", "refreshyazhunum");
}

}  // namespace

std::vector<HandlerEntry> SinglePkHandlers() {
  // clang-format off
  return {
      Entry<pb::PBSinglePkResponse>     ("ReceivePBSinglePkResponse",      ReceivePBSinglePkResponse, OnResult::Push),
      Entry<pb::PBSinglePkFightResponse>("ReceivePBSinglePkFightResponse", ReceivePBSinglePkFightResponse),
      Entry<pb::PBSinglePkFightResult>  ("ReceivePBSinglePkFightResult",   ReceivePBSinglePkFightResult),
      Entry<pb::PBGodFightHomeResponse> ("ReceivePBGodFightHomeResponse",  ReceivePBGodFightHomeResponse),
      Entry<pb::PBGodMatchFightResponse>("ReceivePBGodMatchFightResponse", ReceivePBGodMatchFightResponse),
      Entry<pb::PBGodRefreshOppoResult> ("ReceivePBGodRefreshOppoResult",  ReceivePBGodRefreshOppoResult),
      Entry<pb::PBGodPressResponse>     ("ReceivePBGodPressResponse",      ReceivePBGodPressResponse),
  };
  // clang-format on
}

}  // namespace handlers
