// The login chain: from the version reply to the main city (or the prologue of a new character),
// and the replies that keep the game connection alive around it.
#include <string>

#include "core/common_fun_manager.h"
#include "core/global.h"
#include "core/look.h"
#include "core/subsystem_ports.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "fight/prologue_file.h"
#include "handlers/follow_ups.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"
#include "resources/async_loader.h"
#include "resources/update_ui.h"
#include "script/error.h"
#include "ui/lua/lua_plus_manager.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// Needs no session, and hands the whole reply to the update screen, including a non-empty result,
// since the entry applies no toast rule.
void ReceivePBVersionResponse(const std::shared_ptr<pb::PBVersionResponse>& reply) {
  engine::log::Info("version reply: result {}, minimum version {}", reply->result(), reply->minver());
  if (resources::UpdateUI* screen = resources::UpdateUI::Instance())
    screen->VersionResponse(*reply);
  else
    engine::log::Warn("version reply without an update screen");
}

void ReceivePBPreRegistResponse(const std::shared_ptr<pb::PBPreRegistResponse>& reply, data::GameData& game) {
  // Dropped before the next request is sent; the other way round would cut the connection just
  // after the request was handed over.
  DisconnectServer();
  // For types other than 1 the login goes on with the account and password already held in the
  // session; for type 1 both come from the reply.
  if (reply->type() != 1) {
    net::MessageSend::Instance().SendPreLoginRequest(game.account, game.password);
    return;
  }
  // A visitor account made by the server.
  net::MessageSend::Instance().SendPreLoginRequest(reply->account(), reply->password());
  // Skipped while LoginBtnUI is closed; the pre-login request above has been sent either way.
  CallOpen("LoginBtnUI", "SaveVisitorInfo", {MessagePtr(reply)});
}

void ReceivePBPreLoginResponse(const std::shared_ptr<pb::PBPreLoginResponse>& reply) {
  // The entry is registered as Push so that a failure appears in a box here, not as a toast from
  // the table.
  if (FailedInBox(reply->result())) return;
  data::GameData* game = Session("ReceivePBPreLoginResponse");
  if (!game) return;
  DisconnectServer();
  // SendLoginRequest takes no arguments, so the token must be in the session before it is called.
  game->token = reply->check();
  net::MessageSend::Instance().SendLoginRequest();
}

void ReceivePBLoginResponse(const std::shared_ptr<pb::PBLoginResponse>& reply) {
  // Tested here and not by the table because the failure text is also written to the debug log.
  // The session keeps its old values on this path.
  if (Failed(reply->result())) {
    core::Global::DebugLog(reply->result());
    return;
  }
  data::GameData* game = Session("ReceivePBLoginResponse");
  if (!game) return;
  // Without the clear, a second login reply would append its records to those of the first.
  game->areaUser.clear();
  for (auto& user : *reply->mutable_logs()) game->areaUser.push_back(data::Share(reply, &user));
  game->SetAreaList(reply->areas());
  game->session = reply->session();
  game->port = reply->port();
  game->last = reply->last();
  game->state = reply->state();
  game->token = reply->token();
  game->login = reply->login();
  // The selection starts at the same area as last; ReceivePBCreateResponse later replaces it with
  // the area of the new character.
  game->select = reply->last();

  // Built once all session fields are written, so the scripts called below run against the new
  // login state.
  const TableOf table{reply};
  CallOpen("LoginUI", "ReceiveLoginResponse", {table});
  auto& windows = WindowCalls::Instance();
  // Exactly one branch is tried, in this order of preference, separately from the LoginUI call
  // above. RegistUI gets its call without the table, and if none of the three windows is open
  // nothing is called.
  if (windows.IsWindowOpen("LoginUISelf"))
    CallFound("LoginUISelf", "ReceiveLoginResponse", {table});
  else if (windows.IsWindowOpen("RegistUI"))
    CallFound("RegistUI", "ReceivePreRegistResponse");
  else
    CallOpen("LoginBtnUI", "ReceivePreRegistResponse", {table});
  // Comes last because no request follows in this handler.
  DisconnectServer();
}

// Splits on the result text: empty means success, and only a non-empty result makes err count.
void ReceivePBSessionResponse(const std::shared_ptr<pb::PBSessionResponse>& reply) {
  if (reply->result().empty()) {
    data::GameData* game = Session("ReceivePBSessionResponse");
    if (!game) return;
    game->game = reply->game();
    // A pid of 0 means there is no character yet, so the creation window opens; any other pid asks
    // for the player at once. Both ways then close the two entry windows.
    if (reply->pid() != 0)
      net::MessageSend::Instance().SendPlayerRequest();
    else
      OpenWindow("CreatePlayerUI");
    Close("EnterGameUI");
    Close("LoginbgUI");
    return;
  }
  // Codes -1 to -4 map to text rows 301 to 304, so -3 shows row 303. For these the server's own
  // text is not shown and the windows stay as they are.
  switch (reply->err()) {
    case -1:
      ShowTextNote(301);
      return;
    case -2:
      ShowTextNote(302);
      return;
    case -3:
      ShowTextNote(303);
      return;
    case -4:
      ShowTextNote(304);
      return;
    default:
      // The player is sent back to LoginUISelf only from an open EnterGameUI; with it closed, the
      // toast alone appears.
      if (WindowCalls::Instance().IsWindowOpen("EnterGameUI")) {
        Close("EnterGameUI");
        OpenWindow("LoginUISelf");
      }
      // Called just for its toast; the result is known to be non-empty here, so the returned flag
      // tells nothing new.
      Failed(reply->result());
  }
}

void ReceivePBCreateResponse(const std::shared_ptr<pb::PBCreateResponse>& reply, data::GameData& game) {
  game.pid = reply->pid();
  game.account = reply->account();
  game.name = reply->name();
  game.role = reply->role();
  game.game = reply->game();
  game.select = reply->area();
  game.sessionId = reply->session();
  game.ssid = reply->ssid();
  // Remembered for two later replies: ReceivePBPlayerResponse reports "CreateRole" because of it,
  // and ReceivePBDungeonsResponse tries the prologue.
  game.newRole = 1;
  // Sent after the session has taken over the new character's pid, account and session id.
  net::MessageSend::Instance().SendPlayerRequest();
  Close("CreatePlayerUI");
}

// Uses a numeric error instead of a result text, and checks error, session and player in turn
// before it writes anything.
void ReceivePBPlayerResponse(const std::shared_ptr<pb::PBPlayerResponse>& reply) {
  if (reply->error() != 0) {
    ShowTextNote(13);
    return;
  }
  data::GameData* game = Session("ReceivePBPlayerResponse");
  if (!game) return;
  if (!reply->has_player()) {
    // Nothing to fill the record from: the entry stops here rather than run on a blank player.
    engine::log::Warn("ReceivePBPlayerResponse: reply skipped, it has no player");
    return;
  }
  // Must come before the steps below, which read the player record, such as the pid given to
  // LoadData. The player is a part of the reply, so Share gets both.
  game->player->SetPlayerInfo(data::Share(reply, reply->mutable_player()), core::ChangeGameFlag());
  game->sessionId = reply->session();
  game->ssid = reply->ssid();
  game->SetArea();
  if (game->chatManager) game->chatManager->GetAtlas();
  // Only the exact value 1 reports a created role; any other value counts as an ordinary entry.
  SendEnterGame(game->newRole == 1 ? "CreateRole" : "EnterServer");
  core::Guide().SetCheckGuid();
  core::CommonFunManager::Instance().LoadData(std::to_string(game->player->pid));
  // Comes last, when the player record, session id and ssid are all in place.
  SendPlayerBurst(*game);
}

// The prologue of a new character, read into the replay holder; false when there is none.
bool LoadPrologue(data::GameData& game) {
  // Without an engine there is no application to load from, so the answer is false and the caller
  // goes to the city.
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return false;
  // A patched prologue (its file listed as updated and downloaded) is read from the update folder.
  const std::string file = "CG/" + fight::PrologueRecordNameForRole(game.player->role) + ".bytes";
  // The same role picks both the record and the file name checked for a patch; the record read
  // goes into arenaFightResult.
  return fight::GetCreatePlayerFightRecordTurn(engine->application(), game.player->role,
                                               resources::AsyncLoader::FromUpdateFolder(file), *game.arenaFightResult);
}

void ReceivePBDungeonsResponse(const std::shared_ptr<pb::PBDungeonsResponse>& reply, data::GameData& game) {
  // Stored before the home requests, which are given the same session object.
  game.SetDungeonInfo(reply);
  SendHomeRequests(game);
  core::GameStatus next = core::GameStatus::HOME;
  // Two conditions must hold to try the prologue: a character newly created in this session and
  // the alternate look off. In every other case the next state stays HOME.
  if (game.newRole == 1 && !core::ChangeGameFlag()) {
    game.CurrentFightTypeEnum = data::FightType::CREATEPLAYER;
    if (LoadPrologue(game))
      next = core::GameStatus::ARENA;
    else
      // A replay state without a record would show nothing and never end.
      engine::log::Info("ReceivePBDungeonsResponse: no prologue record, entering the city");
  }
  ChangeThroughChange(next);
}

void ReceivePBReLoginResponse(const std::shared_ptr<pb::PBReLoginResponse>& reply) {
  // Closed before anything is tested, so the waiting window does not linger after a refusal or a
  // missing session.
  Close("WaitingUI");
  if (!reply->result().empty()) {
    core::Global::DebugLog("断线重连回复:     " + reply->result());
    // The player sees text 307 while the server's own text goes only to the debug log. Going back
    // to the login waits for the box to be answered.
    WindowCalls::Instance().MessageBox(MsgBoxStyle::OK, TextOf(307), "", [](int32_t) { BackToLogin(); });
    return;
  }
  data::GameData* game = Session("ReceivePBReLoginResponse");
  if (!game) return;
  // Only the token is renewed; the rest of the session carries on unchanged after a reconnect.
  game->token = reply->token();
}

// The result is the message itself here, not an error, which is why the entry is a Push. Types
// other than 0 are ignored.
void ReceiveSystemMessageResponse(const std::shared_ptr<pb::PBSystemMessageResponse>& reply) {
  if (reply->type() != 0) return;
  WindowCalls::Instance().MessageBox(MsgBoxStyle::OK, reply->result(), "", [](int32_t) { BackToLogin(); });
}

void ReceiveRefreshNotice(const std::shared_ptr<pb::PBRefreshNotice>&) {
  // Looked up anew for each notice, so a function defined or replaced by a script later on is
  // picked up.
  script::Function fn = ui::LuaPlusManager::Instance().GetState().Global("onRefreshNotice").AsFunction();
  if (!fn.Valid()) return;
  try {
    // The script receives the full name of the message type, not the message.
    fn.Call(pb::PBRefreshNotice::descriptor()->full_name());
  } catch (const script::ScriptError& e) {
    engine::log::Warn("onRefreshNotice failed: {}", e.what());
    // The request below goes out only after the script function ran without an error; a missing or
    // failing function stops the handler first.
    return;
  }
  net::MessageSend::Instance().SendPBDungeonsRequest(0, 0);
}

// Passes the code and text to the script's onResponse function. A script error is caught and
// logged here, so it does not travel up to the caller of the handler.
void ReceivePBScriptResponse(const std::shared_ptr<pb::PBScriptResponse>& reply) {
  const script::Function& fn = ui::LuaPlusManager::Instance().onResponse();
  if (!fn.Valid()) return;
  try {
    fn.Call(reply->code(), reply->text());
  } catch (const script::ScriptError& e) {
    engine::log::Warn("onResponse failed: {}", e.what());
  }
}

}  // namespace

// Push marks the replies that carry no result to test or whose handler reads it itself; those
// entered without it, such as ReceivePBCreateResponse, rely on the table to stop a failed reply.
std::vector<HandlerEntry> LoginChainHandlers() {
  // clang-format off
  return {
      Entry<pb::PBVersionResponse>      ("ReceivePBVersionResponse",     ReceivePBVersionResponse, OnResult::Push),
      Entry<pb::PBPreRegistResponse>    ("ReceivePBPreRegistResponse",   ReceivePBPreRegistResponse),
      Entry<pb::PBPreLoginResponse>     ("ReceivePBPreLoginResponse",    ReceivePBPreLoginResponse, OnResult::Push),
      Entry<pb::PBLoginResponse>        ("ReceivePBLoginResponse",       ReceivePBLoginResponse, OnResult::Push),
      Row<pb::PBAreaListResponse>       ("ReceivePBAreaListResponse",    {
          .result = OnResult::Push,
          .write = [](data::GameData& g, const std::shared_ptr<pb::PBAreaListResponse>& m) { g.SetAreaList(m->areas()); },
          .windows = {{Reach::Open, "ServerListUI", "ReceiveAreaListResponse", {}}}}),
      Entry<pb::PBSessionResponse>      ("ReceivePBSessionResponse",     ReceivePBSessionResponse, OnResult::Push),
      Entry<pb::PBCreateResponse>       ("ReceivePBCreateResponse",      ReceivePBCreateResponse),
      Entry<pb::PBPlayerResponse>       ("ReceivePBPlayerResponse",      ReceivePBPlayerResponse, OnResult::Push),
      Entry<pb::PBDungeonsResponse>     ("ReceivePBDungeonsResponse",    ReceivePBDungeonsResponse),
      Entry<pb::PBReLoginResponse>      ("ReceivePBReLoginResponse",     ReceivePBReLoginResponse, OnResult::Push),
      // Pushes that only scripts act on (by taking the id over).
      Row<pb::PBKickSession>            ("ReceivePBKickSession",         {.result = OnResult::Push}),
      Row<pb::PBSystemMessage>          ("ReveivePBSystemMessage",       {.result = OnResult::Push}),
      Entry<pb::PBSystemMessageResponse>("ReceiveSystemMessageResponse", ReceiveSystemMessageResponse, OnResult::Push),
      Entry<pb::PBRefreshNotice>        ("ReceiveRefreshNotice",         ReceiveRefreshNotice, OnResult::Push),
      Entry<pb::PBScriptResponse>       ("ReceivePBScriptResponse",      ReceivePBScriptResponse, OnResult::Push),
  };
  // clang-format on
}

}  // namespace handlers
