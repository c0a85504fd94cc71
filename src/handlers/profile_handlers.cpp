// Profiles and worship: other players' public profiles routed to whichever screen asked (the
// friend search, the guild's invitation search, a line-up view, a tap in the city, the ranking
// list), and the daily worship of the server's top player.
#include <memory>

#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "proto/Activity.pb.h"
#include "proto/Game.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

constexpr int32_t kNoFriendFound = 18024;
constexpr int32_t kNoGuildSuggestion = 14018;
// Index into the player's attrs; a worship reply of type 1 sets the entry to 1.
constexpr int kWorshippedAttr = 13;

void ShowDetailInfo(int32_t pid) { OpenWithCall("PlayerDetailInfoUI", "ShowInfo", {pid}); }

// Replaces the kept profiles, even with an empty list, and then serves whoever is waiting. The
// checks are separate ifs, so one reply can reach several screens. The friend and guild searches
// use the whole list, the later steps only its first profile.
void RouteProfiles(const std::shared_ptr<pb::PBProfilesResponse>& reply, data::GameData& game) {
  game.playerProfileList.clear();
  for (auto& p : *reply->mutable_list()) game.playerProfileList[p.pid()] = data::Share(reply, &p);
  auto& windows = WindowCalls::Instance();
  if (windows.IsWindowOpen("FriendUI")) {
    if (reply->list().empty()) ShowTextNote(kNoFriendFound);
    CallFound("FriendUI", "ReceivePBProfilesResponse", {MessagePtr(reply)});
  }
  if (windows.IsWindowOpen("Guild_MemberListUI")) {
    CallFound("Guild_MemberListUI", "ShowSugListInfo", {ListOf{reply, "list"}});
    if (reply->list().empty()) ShowTextNote(kNoGuildSuggestion);
  }
  // The code below reads entry 0, which an empty list does not have.
  if (reply->list().empty()) return;
  const MessagePtr first = data::Share(reply, reply->mutable_list(0));
  const int32_t pid = reply->list(0).pid();
  // Looks for a place to show the line-up in this order: the open friend detail window, an
  // existing player detail window, and finally a newly opened one.
  if (game.isClickTeam == 1) {
    game.showteaminfoPlayerid = pid;
    if (windows.IsWindowOpen("FriendDetailUI"))
      CallFound("FriendDetailUI", "ShowTeamInfo", {first});
    else if (windows.FindWindow("PlayerDetailInfoUI"))
      CallFound("PlayerDetailInfoUI", "ShowTeamInfo", {first});
    else
      OpenWithCall("PlayerDetailInfoUI", "ShowTeamInfo", {first});
    game.isClickTeam = 0;
  }
  if (game.ShowPlayerDetailsFlag) {
    game.showteaminfoPlayerid = pid;
    ShowDetailInfo(pid);
    game.ShowPlayerDetailsFlag = false;
  }
  if (windows.IsWindowOpen("RankingListUI")) {
    game.showteaminfoPlayerid = pid;
    ShowDetailInfo(pid);
  }
}

// The flags say who asked for one request: the reply clears them, whatever it says.
void ReceivePBProfilesResponse(const std::shared_ptr<pb::PBProfilesResponse>& reply, data::GameData& game) {
  // RouteProfiles clears a flag only in the branch that uses it, and it returns before both
  // branches on an empty list. The two resets below cover those cases and a failed reply, so a
  // later reply is not taken for the answer to this request.
  if (!Failed(reply->result())) RouteProfiles(reply, game);
  game.ShowPlayerDetailsFlag = false;
  game.isClickTeam = 0;
}

// The worship record is refreshed for each reply type. Type 1 also brings the reward and marks the
// player as having worshipped; other types only update the window.
void ReceivePBWorshipInfoResponse(const std::shared_ptr<pb::PBWorshipInfoResponse>& reply, data::GameData& game) {
  auto& w = *game.worshipinfo;
  w.model = reply->model();
  w.name = reply->name();
  w.sid = reply->sid();
  w.sname = reply->sname();
  w.title = reply->title();
  w.today = reply->today();
  w.total = reply->total();
  if (reply->type() != 1) {
    CallOpen("Everyday_WorshipUI", "Receivehomeinfo");
    return;
  }
  ShowAwards(reply->reward());
  // Writing index 13 needs fourteen entries. A missing or shorter list is logged, and the window
  // is still told.
  auto& attrs = game.player->attrs;
  if (attrs && kWorshippedAttr < attrs->size())
    attrs->Set(kWorshippedAttr, 1);
  else
    engine::log::Warn("ReceivePBWorshipInfoResponse: the player has no attribute {}", kWorshippedAttr);
  CallOpen("Everyday_WorshipUI", "Receiveworship");
}

}  // namespace

std::vector<HandlerEntry> ProfileHandlers() {
  // clang-format off
  return {
      Entry<pb::PBProfilesResponse>   ("ReceivePBProfilesResponse",    ReceivePBProfilesResponse, OnResult::Push),
      Entry<pb::PBWorshipInfoResponse>("ReceivePBWorshipInfoResponse", ReceivePBWorshipInfoResponse),
  };
  // clang-format on
}

}  // namespace handlers
