// The login chain: from the version reply to the main city (or the prologue of a new character),
// and the replies that keep the game connection alive around it.
#include <string>

#include "core/common_fun_manager.h"
#include "core/global.h"
#include "core/look.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "fight/prologue_file.h"
#include "handlers/follow_ups.h"
#include "handlers/game_hooks.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"
#include "script/error.h"
#include "ui/lua/lua_plus_manager.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using net::NetMessage;

void BackToLogin() {
  const auto& hook = GameHooks::Instance().backToLogin;
  if (hook)
    hook();
  else
    engine::log::Debug("backToLogin: no hook installed");
}

void ReceivePBVersionResponse(const NetMessage& msg) {
  auto reply = Decode<pb::PBVersionResponse>(msg, "ReceivePBVersionResponse");
  if (!reply) return;
  const auto& hook = GameHooks::Instance().versionResponse;
  if (hook)
    hook(reply);
  else
    engine::log::Debug("VersionResponse: no hook installed");
}

void ReceivePBPreRegistResponse(const NetMessage& msg) {
  auto reply = Decode<pb::PBPreRegistResponse>(msg, "ReceivePBPreRegistResponse");
  if (!reply || Failed(reply->result())) return;
  data::GameData* game = Session("ReceivePBPreRegistResponse");
  if (!game) return;
  DisconnectServer();
  if (reply->type() != 1) {
    net::MessageSend::Instance().SendPreLoginRequest(game->account, game->password);
    return;
  }
  // A visitor account made by the server.
  net::MessageSend::Instance().SendPreLoginRequest(reply->account(), reply->password());
  CallOpen("LoginBtnUI", "SaveVisitorInfo", {MessagePtr(reply)});
}

void ReceivePBPreLoginResponse(const NetMessage& msg) {
  auto reply = Decode<pb::PBPreLoginResponse>(msg, "ReceivePBPreLoginResponse");
  if (!reply || FailedInBox(reply->result())) return;
  data::GameData* game = Session("ReceivePBPreLoginResponse");
  if (!game) return;
  DisconnectServer();
  game->token = reply->check();
  net::MessageSend::Instance().SendLoginRequest();
}

void ReceivePBLoginResponse(const NetMessage& msg) {
  auto reply = Decode<pb::PBLoginResponse>(msg, "ReceivePBLoginResponse");
  if (!reply) return;
  if (Failed(reply->result())) {
    core::Global::DebugLog(reply->result());
    return;
  }
  data::GameData* game = Session("ReceivePBLoginResponse");
  if (!game) return;
  game->areaUser.clear();
  for (auto& user : *reply->mutable_logs()) game->areaUser.push_back(data::Share(reply, &user));
  game->SetAreaList(reply->areas());
  game->session = reply->session();
  game->port = reply->port();
  game->last = reply->last();
  game->state = reply->state();
  game->token = reply->token();
  game->login = reply->login();
  game->select = reply->last();

  const TableOf table{reply};
  CallOpen("LoginUI", "ReceiveLoginResponse", {table});
  auto& windows = WindowCalls::Instance();
  if (windows.IsWindowOpen("LoginUISelf"))
    CallFound("LoginUISelf", "ReceiveLoginResponse", {table});
  else if (windows.IsWindowOpen("RegistUI"))
    CallFound("RegistUI", "ReceivePreRegistResponse");
  else
    CallOpen("LoginBtnUI", "ReceivePreRegistResponse", {table});
  DisconnectServer();
}

void ReceivePBSessionResponse(const NetMessage& msg) {
  auto reply = Decode<pb::PBSessionResponse>(msg, "ReceivePBSessionResponse");
  if (!reply) return;
  if (reply->result().empty()) {
    data::GameData* game = Session("ReceivePBSessionResponse");
    if (!game) return;
    game->game = reply->game();
    if (reply->pid() != 0)
      net::MessageSend::Instance().SendPlayerRequest();
    else
      OpenWindow("CreatePlayerUI");
    Close("EnterGameUI");
    Close("LoginbgUI");
    return;
  }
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
      if (WindowCalls::Instance().IsWindowOpen("EnterGameUI")) {
        Close("EnterGameUI");
        OpenWindow("LoginUISelf");
      }
      Failed(reply->result());
  }
}

void ReceivePBCreateResponse(const NetMessage& msg) {
  auto reply = Decode<pb::PBCreateResponse>(msg, "ReceivePBCreateResponse");
  if (!reply || Failed(reply->result())) return;
  data::GameData* game = Session("ReceivePBCreateResponse");
  if (!game) return;
  game->pid = reply->pid();
  game->account = reply->account();
  game->name = reply->name();
  game->role = reply->role();
  game->game = reply->game();
  game->select = reply->area();
  game->sessionId = reply->session();
  game->ssid = reply->ssid();
  game->newRole = 1;
  net::MessageSend::Instance().SendPlayerRequest();
  Close("CreatePlayerUI");
}

void ReceivePBPlayerResponse(const NetMessage& msg) {
  auto reply = Decode<pb::PBPlayerResponse>(msg, "ReceivePBPlayerResponse");
  if (!reply) return;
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
  game->player->SetPlayerInfo(data::Share(reply, reply->mutable_player()), core::ChangeGameFlag());
  game->sessionId = reply->session();
  game->ssid = reply->ssid();
  game->SetArea();
  auto& hooks = GameHooks::Instance();
  if (hooks.chatGetAtlas) hooks.chatGetAtlas();
  SendEnterGame(game->newRole == 1 ? "CreateRole" : "EnterServer");
  if (hooks.setCheckGuid) hooks.setCheckGuid();
  core::CommonFunManager::Instance().LoadData(std::to_string(game->player->pid));
  SendPlayerBurst(*game);
}

// The prologue of a new character, read into the replay holder; false when there is none.
bool LoadPrologue(data::GameData& game) {
  const auto& hook = GameHooks::Instance().loadCreatePlayerFight;
  if (hook) return hook();
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  return engine && fight::GetCreatePlayerFightRecordTurn(engine->application(), game.player->role, false,
                                                         *game.arenaFightResult);
}

void ReceivePBDungeonsResponse(const NetMessage& msg) {
  auto reply = Decode<pb::PBDungeonsResponse>(msg, "ReceivePBDungeonsResponse");
  if (!reply || Failed(reply->result())) return;
  data::GameData* game = Session("ReceivePBDungeonsResponse");
  if (!game) return;
  game->SetDungeonInfo(reply);
  SendHomeRequests(*game);
  core::GameStatus next = core::GameStatus::HOME;
  if (game->newRole == 1 && !core::ChangeGameFlag()) {
    game->CurrentFightTypeEnum = data::FightType::CREATEPLAYER;
    if (LoadPrologue(*game))
      next = core::GameStatus::ARENA;
    else
      // A replay state without a record would show nothing and never end.
      engine::log::Warn("ReceivePBDungeonsResponse: no prologue record, entering the city");
  }
  ChangeThroughChange(next);
}

void ReceivePBReLoginResponse(const NetMessage& msg) {
  auto reply = Decode<pb::PBReLoginResponse>(msg, "ReceivePBReLoginResponse");
  if (!reply) return;
  Close("WaitingUI");
  if (!reply->result().empty()) {
    core::Global::DebugLog("断线重连回复:     " + reply->result());
    WindowCalls::Instance().MessageBox(MsgBoxStyle::OK, TextOf(307), "", [](int32_t) { BackToLogin(); });
    return;
  }
  data::GameData* game = Session("ReceivePBReLoginResponse");
  if (!game) return;
  game->token = reply->token();
}

void ReceiveSystemMessageResponse(const NetMessage& msg) {
  auto reply = Decode<pb::PBSystemMessageResponse>(msg, "ReceiveSystemMessageResponse");
  if (!reply || reply->type() != 0) return;
  WindowCalls::Instance().MessageBox(MsgBoxStyle::OK, reply->result(), "", [](int32_t) { BackToLogin(); });
}

void ReceiveRefreshNotice(const NetMessage& msg) {
  if (!Decode<pb::PBRefreshNotice>(msg, "ReceiveRefreshNotice")) return;
  script::Function fn = ui::LuaPlusManager::Instance().GetState().Global("onRefreshNotice").AsFunction();
  if (!fn.Valid()) return;
  try {
    fn.Call(pb::PBRefreshNotice::descriptor()->full_name());
  } catch (const script::ScriptError& e) {
    engine::log::Warn("onRefreshNotice failed: {}", e.what());
    return;
  }
  net::MessageSend::Instance().SendPBDungeonsRequest(0, 0);
}

void ReceivePBScriptResponse(const NetMessage& msg) {
  auto reply = Decode<pb::PBScriptResponse>(msg, "ReceivePBScriptResponse");
  if (!reply) return;
  const script::Function& fn = ui::LuaPlusManager::Instance().onResponse();
  if (!fn.Valid()) return;
  try {
    fn.Call(reply->code(), reply->text());
  } catch (const script::ScriptError& e) {
    engine::log::Warn("onResponse failed: {}", e.what());
  }
}

}  // namespace

std::vector<HandlerEntry> LoginChainHandlers() {
  // clang-format off
  return {
      Entry<pb::PBVersionResponse>      (pb::__PBVersionResponse,       "ReceivePBVersionResponse",     ReceivePBVersionResponse),
      Entry<pb::PBPreRegistResponse>    (pb::__PBPreRegistResponse,     "ReceivePBPreRegistResponse",   ReceivePBPreRegistResponse),
      Entry<pb::PBPreLoginResponse>     (pb::__PBPreLoginResponse,      "ReceivePBPreLoginResponse",    ReceivePBPreLoginResponse),
      Entry<pb::PBLoginResponse>        (pb::__PBLoginResponse,         "ReceivePBLoginResponse",       ReceivePBLoginResponse),
      Row<pb::PBAreaListResponse>       (pb::__PBAreaListResponse,      "ReceivePBAreaListResponse", {
          .result = OnResult::Push,
          .write = [](data::GameData& g, const std::shared_ptr<pb::PBAreaListResponse>& m) { g.SetAreaList(m->areas()); },
          .windows = {{Reach::Open, "ServerListUI", "ReceiveAreaListResponse", {}}}}),
      Entry<pb::PBSessionResponse>      (pb::__PBSessionResponse,       "ReceivePBSessionResponse",     ReceivePBSessionResponse),
      Entry<pb::PBCreateResponse>       (pb::__PBCreateResponse,        "ReceivePBCreateResponse",      ReceivePBCreateResponse),
      Entry<pb::PBPlayerResponse>       (pb::__PBPlayerResponse,        "ReceivePBPlayerResponse",      ReceivePBPlayerResponse),
      Entry<pb::PBDungeonsResponse>     (pb::__PBDungeonsResponse,      "ReceivePBDungeonsResponse",    ReceivePBDungeonsResponse),
      Entry<pb::PBReLoginResponse>      (pb::__PBReLoginResponse,       "ReceivePBReLoginResponse",     ReceivePBReLoginResponse),
      // Pushes that only scripts act on (by taking the id over).
      Row<pb::PBKickSession>            (pb::__PBKickSession,           "ReceivePBKickSession",         {.result = OnResult::Push}),
      Row<pb::PBSystemMessage>          (pb::__PBSystemMessage,         "ReveivePBSystemMessage",       {.result = OnResult::Push}),
      Entry<pb::PBSystemMessageResponse>(pb::__PBSystemMessageResponse, "ReceiveSystemMessageResponse", ReceiveSystemMessageResponse),
      Entry<pb::PBRefreshNotice>        (pb::__PBRefreshNotice,         "ReceiveRefreshNotice",         ReceiveRefreshNotice),
      Entry<pb::PBScriptResponse>       (pb::__PBScriptResponse,        "ReceivePBScriptResponse",      ReceivePBScriptResponse),
  };
  // clang-format on
}

}  // namespace handlers
