// The team rooms of the four team modes (FuMo, XianLu, KillStar, team tower): invitations, the
// room lists, every change of the player's room, which moves the player between a mode's list and
// room windows, and the XianLu home.
#include <string>

#include "config/csv_table.h"
#include "config/rows/competitive_tables.h"
#include "config/rows/text_tables.h"
#include "core/look.h"
#include "data/game_data.h"
#include "data/player_info.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "proto/Pvp.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// These are the values of teamtype in the messages, compared directly in the switches below, so
// the numbers must stay in step with the protocol.
enum TeamType : int32_t { kFuMo = 0, kXianLu = 1, kKillStar = 2, kTeamTower = 3 };

constexpr int32_t kTextRoomGone = 20008;
constexpr size_t kMostInvites = 10;

// The room names serve twice: as window names, and as the mark that MarkRoom leaves in
// HomeStateFlag.
const std::string kFuMoRoom = "FuMoUI_RoomUI";
const std::string kXianLuRoom = "XianLuZhengFeng_RoomUI";
const std::string kKillStarRoom = "KillStarTeamRoomUI";
const std::string kTowerRoom = "TeamTowerUI";

bool InHome() { return InState(core::GameStatus::HOME); }

// "{0}" of `pattern` replaced by `value`.
std::string Filled(std::string pattern, const std::string& value) {
  // Replaces the first "{0}" only, 3 being its length. "Floor {0}" with "12" gives "Floor 12"; a
  // pattern without the mark, the empty one included, comes back unchanged.
  const auto at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}

// A missing row is logged and gives an empty text, which Filled passes on as empty, so callers
// need no check of their own.
std::string UITextOf(int32_t id) {
  auto row = config::CSVTable<int32_t, DataTables::ConfigUIText>::Instance().getDataById(id);
  if (!row) {
    engine::log::Warn("ConfigUIText has no row {}", id);
    return {};
  }
  // Changetip is used only when the game flag is set and the row has one; in every other case the
  // plain text is returned.
  return core::ChangeGameFlag() && !row->Changetip.empty() ? row->Changetip : row->text;
}

// Builds the line shown for an invitation, which depends on the mode: a stage name, the sender's
// name or a tower number. A teamtype not listed gives an empty text, and the caller still queues
// the invitation.
std::string InviteText(data::GameData& game, const pb::PBTeamInviteResponse& m) {
  switch (m.teamtype()) {
    case kFuMo: {
      auto fumo = config::RowById<DataTables::ConfigFuMo>(m.param());
      if (!fumo) {
        engine::log::Warn("ReceivePBTeamInviteResponse: no ConfigFuMo row {}", m.param());
        return Filled(UITextOf(3635), "");
      }
      // Chapter "3" and name "5" fill the pattern with "3:5".
      return Filled(UITextOf(3635), fumo->chapter + ":" + fumo->name);
    }
    case kXianLu:
      return Filled(TextOf(30006), m.name());
    case kKillStar:
      return Filled(TextOf(33002), m.name());
    case kTeamTower:
      // Besides making the text, a tower invitation sets the current tower number as soon as it
      // arrives, before the player has answered.
      game.TeamTowerNow = m.param();
      return Filled(TextOf(41002), std::to_string(m.param()));
    default:
      return {};
  }
}

void ReceivePBTeamInviteResponse(const std::shared_ptr<pb::PBTeamInviteResponse>& reply, data::GameData& game) {
  // A reply carrying the player's own pid confirms an invitation the player sent, so it gives a
  // note and is not queued.
  if (game.player && reply->pid() == game.player->pid) {
    WindowCalls::Instance().ShowNote("邀请成功");
    return;
  }
  std::string desc = InviteText(game, *reply);
  auto& invites = game.inviteInfo;
  // The oldest invitation stands first and makes room for the new one: with 10 kept, entry 0 goes
  // and the list is 10 long again after the push.
  if (invites.size() >= kMostInvites) invites.erase(invites.begin());
  invites.push_back(std::make_shared<data::InviteInfo>(0, reply->teamtype(), reply->pid(), std::move(desc),
                                                       reply->param(), reply->icon(), reply->frame(), reply->level(),
                                                       reply->password(), reply->name(), 0));
  CallOpen("MainBtnUI", "ShowInviteBtninfo");
}

// Serves three modes in spite of its name, choosing the list window by teamtype. A team tower
// reply falls to the default and does nothing here.
void ReceivePBFuMoTeamResponse(const std::shared_ptr<pb::PBPVPTeamResponse>& reply, data::GameData& game) {
  // The field is found by its name when the call is converted for the script, so "team" must match
  // the repeated field of the message; otherwise the window gets nil and an error is logged.
  const ListOf teams{reply, "team"};
  switch (reply->teamtype()) {
    case kFuMo:
      CallOpen("FuMoUI", "ShowRoomList", {teams});
      break;
    case kXianLu:
      CallOpen("XianLuZhengFeng_HomeUI", "ShowInfo", {teams});
      break;
    case kKillStar:
      // This window is called without the list, so the list has to be stored before the call.
      game.killStarInfo->Teaminfos = Share(reply, reply->mutable_team());
      CallOpen("KillStarUI", "Showallteamroom");
      break;
    default:
      break;
  }
}

// ---- the player's room ----

// Out of room R in HOME: its window closed, back navigation from it, its newest record dropped.
void LeaveRoom(const std::string& room) {
  Close(room);
  WindowCalls::Instance().OpenRecord(room);
  WindowCalls::Instance().DropNewestRecord(room);
}

// Out of a room outside HOME: the next entry into HOME takes it off the stack.
void MarkRoom(data::GameData& game, const std::string& room) { game.HomeStateFlag = room; }

// In HOME the room window goes at once; in other states only the mark is left for the next entry
// into HOME. The auto switch is turned off only on the HOME path.
void LeaveFuMo(data::GameData& game) {
  if (InHome()) {
    game.fumoautoswitch = false;
    LeaveRoom(kFuMoRoom);
  } else {
    MarkRoom(game, kFuMoRoom);
  }
}

// Unlike the other modes, this one does not look at the game state and leaves no mark.
void LeaveXianLu() {
  Close(kXianLuRoom);
  WindowCalls::Instance().OpenRecord(kXianLuRoom);
}

// Opens the room before closing the list, and takes the chat and the main buttons away first if
// they are open.
void EnterRoom(const std::string& room, const std::string& list) {
  CloseIfOpen("ChatUI");
  CloseIfOpen("MainBtnUI");
  OpenWindow(room);
  Close(list);
}

using Set = std::shared_ptr<pb::PBPVPTeamSetResponse>;

ScriptArg TeamTable(const Set& m) { return TableOf{Share(m, m->mutable_team())}; }

// Routes by the kind of change: 0 and 1 enter the room, 2 and 3 leave it, 4, 5, 7 and 8 refresh
// what is on screen. Other kinds are ignored. The other modes follow the same numbering, with
// differences of their own.
void FuMoRoom(const Set& m, data::GameData& game) {
  switch (m->type()) {
    case 0:
    case 1:
      EnterRoom(kFuMoRoom, "FuMoUI");
      break;
    case 2:
    case 3:
      if (m->type() == 3) ShowTextNote(kTextRoomGone);
      LeaveFuMo(game);
      break;
    case 4:
    case 5:
      CallOpen(kFuMoRoom, "ShowInfo");
      break;
    case 7:
      // With the list window open, the changed team is handed to it as a table; otherwise the room
      // window redraws.
      if (IsOpen("FuMoUI"))
        CallFound("FuMoUI", "ShowRoomList", {TeamTable(m)});
      else
        CallOpen(kFuMoRoom, "ShowInfo");
      break;
    case 8:
      CloseIfOpen("FuMoUI_ChangeNameUI");
      CallOpen(kFuMoRoom, "ShowInfo");
      break;
    default:
      break;
  }
}

// Follows the scheme of FuMoRoom, but entering leaves the chat and the main buttons alone, and
// there is no kind 8.
void XianLuRoom(const Set& m) {
  switch (m->type()) {
    case 0:
    case 1:
      OpenWindow(kXianLuRoom);
      Close("XianLuZhengFeng_HomeUI");
      break;
    case 2:
    case 3:
      if (m->type() == 3) ShowTextNote(kTextRoomGone);
      LeaveXianLu();
      break;
    case 4:
    case 5:
      CallOpen(kXianLuRoom, "ShowInfo");
      break;
    case 7:
      if (IsOpen("XianLuZhengFeng_HomeUI"))
        CallFound("XianLuZhengFeng_HomeUI", "ShowInfo", {TeamTable(m)});
      else
        CallOpen(kXianLuRoom, "ShowInfo");
      break;
    default:
      break;
  }
}

void KillStarRoom(const Set& m, data::GameData& game) {
  // Closed for every kind of change, before the switch, so it cannot stay open over the room or
  // the list.
  CloseIfOpen("KillStarCreatRoomUI");
  switch (m->type()) {
    case 0:
    case 1:
      EnterRoom(kKillStarRoom, "KillStarUI");
      break;
    case 2:
    case 3:
      if (InHome()) {
        SwitchDropping("KillStarUI", kKillStarRoom);
      } else {
        WindowCalls::Instance().ShowNote("您的队伍已解散");
        MarkRoom(game, kKillStarRoom);
      }
      break;
    case 4:
    case 5:
      CallOpen(kKillStarRoom, "refreshTeaminfo");
      break;
    // Kind 6 is handled in this mode only.
    case 6:
      CallOpen(kKillStarRoom, "ReceiveSetPassword");
      break;
    case 7:
      if (IsOpen("KillStarUI"))
        CallFound("KillStarUI", "RefreshTeamroom", {TeamTable(m)});
      else
        CallOpen(kKillStarRoom, "refreshTeaminfo");
      break;
    default:
      break;
  }
}

void TeamTowerRoom(const Set& m, data::GameData& game) {
  switch (m->type()) {
    case 0:
    case 1:
      CloseIfOpen("ChatUI");
      CloseIfOpen("MainBtnUI");
      // Kind 1 brings the tower number, which is both stored and passed to the window when it
      // loads. Kind 0 opens the window without a number and leaves TeamTowerNow as it was.
      if (m->type() == 1) {
        game.TeamTowerNow = m->param();
        OpenWithCall(kTowerRoom, "SetParam", {m->param()});
      } else {
        OpenWindow(kTowerRoom);
      }
      break;
    case 2:
    case 3:
      // Reset in every game state, while the window and the auto flag are touched only in HOME.
      game.TeamTowerNow = -1;
      if (m->type() == 3) ShowTextNote(kTextRoomGone);
      if (InHome()) {
        game.AutoTeamTower = false;
        LeaveRoom(kTowerRoom);
      } else {
        MarkRoom(game, kTowerRoom);
      }
      break;
    case 4:
    case 5:
      CallOpen(kTowerRoom, "ShowTeamTowerInfo");
      break;
    case 7:
      // Auto play stops when the number of members changes: with 3 stored and 2 in the team it is
      // switched off and 2 is stored. A change that keeps the number leaves it running.
      if (m->team().member_size() != game.TeamTowerMemberCount) {
        game.AutoTeamTower = false;
        game.TeamTowerMemberCount = m->team().member_size();
      }
      CallOpen(kTowerRoom, "ShowTeamTowerInfo");
      break;
    default:
      break;
  }
}

// Takes every change of the room, failed ones included, and passes a successful one to the
// function of its mode after storing the team.
void ReceivePBPVPTeamSetResponse(const Set& reply, data::GameData& game) {
  if (Failed(reply->result())) {
    const int32_t op = reply->type();
    if (op == 2) LeaveFuMo(game);
    // A failed leave still takes the player out, so a room that cannot be left properly does not
    // hold the screen. This path does not consult teamtype. Failures of other kinds end here with
    // the stored team unchanged.
    if (op == 2 || op == 3) {
      if (IsOpen(kKillStarRoom)) {
        Close(kKillStarRoom);
        OpenWindow("KillStarUI");
      }
      if (op == 3) ShowTextNote(kTextRoomGone);
      LeaveXianLu();
    }
    return;
  }
  // Stored before the routing, because the room windows are called without the team and the new
  // one must already be in place.
  game.PVPteam->SetPVPTeam(reply);
  // 0 means that no count has been taken yet. Filling it here keeps the first tower refresh from
  // looking like a change: 0 becomes 2 for a team of two, and the comparison in TeamTowerRoom then
  // finds 2 equal to 2.
  if (game.TeamTowerMemberCount == 0) game.TeamTowerMemberCount = reply->team().member_size();
  switch (reply->teamtype()) {
    case kFuMo:
      FuMoRoom(reply, game);
      break;
    case kXianLu:
      XianLuRoom(reply);
      break;
    case kKillStar:
      KillStarRoom(reply, game);
      break;
    case kTeamTower:
      TeamTowerRoom(reply, game);
      break;
    default:
      break;
  }
}

using XLHome = std::shared_ptr<pb::PBXLHomeResponse>;

}  // namespace

std::vector<HandlerEntry> TeamRoomHandlers() {
  // clang-format off
  return {
      Entry<pb::PBTeamInviteResponse> ("ReceivePBTeamInviteResponse", ReceivePBTeamInviteResponse),
      Entry<pb::PBPVPTeamResponse>    ("ReceivePBFuMoTeamResponse",   ReceivePBFuMoTeamResponse),
      Entry<pb::PBPVPTeamSetResponse> ("ReceivePBPVPTeamSetResponse", ReceivePBPVPTeamSetResponse, OnResult::Push),
      Row<pb::PBXLHomeResponse>       ("ReceivePBXLHomeResponse",     {
          .result = OnResult::Push,
          .write = [](data::GameData& g, const XLHome& m) {
            // The whole message is kept for the home data, and its inspire count is also copied to
            // the shared counter.
            g.xianluzhengfenginfo = m;
            g.guwuCounts->guwucount = m->inspire();
            g.guwuCounts->playtypenum = 12;
          },
          .windows = {{Reach::Open, "XianLuZhengFeng_RoomUI", "Refreshinfo", {[](const XLHome&) -> ScriptArg { return true; }}}}}),
  };
  // clang-format on
}

}  // namespace handlers
