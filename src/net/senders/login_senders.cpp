// The login chain: the senders that open a connection first (to the login server, or to the game
// server the login server named) and send once it works, and the session requests that follow
// on the open connection. A failed connect sends nothing; the connection keeps the completion as
// the retry of its network-drop screen.
#include <memory>

#include "data/database.h"
#include "data/game_data.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "net/senders/message_send.h"
#include "net/senders/sender_port.h"
#include "net/tcp_connect.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"

namespace net {
namespace {

using data::GameData;

SenderPort& Port() { return SenderPort::Instance(); }

void ToLoginServer(Connectcallback completion) {
  ConnectLoginServer(Port().LoginUrl(), std::move(completion));
}

// The device's facts and the stored "Version" (0 when absent), from the engine when one runs.
std::string DeviceModel() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->application().deviceModel() : std::string();
}
std::string DeviceUniqueIdentifier() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->application().deviceUniqueIdentifier() : std::string();
}
int32_t StoredVersion() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->preferences().GetInt("Version", 0) : 0;
}

// The session data a completion reads, or nothing with a log line: the chain was entered out of
// order (no login has created it).
std::shared_ptr<GameData> SessionFor(const char* sender) {
  if (!Database::game) engine::log::Error("{}: no session data", sender);
  return Database::game;
}

void ToGameServer(const GameData& game, Connectcallback completion) {
  TcpConnect::Instance().StartConnect(game.session, game.port, std::move(completion));
}

// A completion may outlive the sender object that made it (it waits as the retry of a failed
// connect), so it sends through the instance of the time it runs.
template <class T>
void Send(const T& request) {
  MessageSend::Instance().SendMessageFun(request, request.cmd(), false, false);
}

}  // namespace

void MessageSend::SendVersionRequest(int32_t version) {
  ToLoginServer([version] {
    protobuf::PBVersionRequest request;
    request.set_version(version);
    request.set_platform(Port().CheckPlatFromName());
    Send(request);
  });
}

void MessageSend::SendPreLoginRequest(const std::string& account, const std::string& password) {
  ToLoginServer([account, password] {
    protobuf::PBPreLoginRequest request;
    request.set_username(account);
    request.set_password(password);
    Send(request);
    // A different account starts from fresh session data.
    Database::OnEnterGame(account);
    engine::log::Info("SendPreLoginRequest Game数据清除");
    Database::game->account = account;
  });
}

void MessageSend::SendRegistRequest(const std::string& account, const std::string& password, int32_t type) {
  ToLoginServer([account, password, type] {
    protobuf::PBPreRegistRequest request;
    request.set_account(account);
    request.set_password(password);
    request.set_type(type);
    Send(request);
    Database::OnEnterGame(account);
    engine::log::Info("SendReistRequest Game数据清除");
    // Held only for the pre-login that the registration reply sends next.
    Database::game->account = account;
    Database::game->password = password;
  });
}

void MessageSend::SendLoginRequest() {
  ToLoginServer([] {
    auto game = SessionFor("SendLoginRequest");
    if (!game) return;
    protobuf::PBLoginRequest request;
    request.set_account(game->account);
    request.set_check(game->token);
    request.set_version(StoredVersion());
    request.set_other(Port().SdkOther());
    request.set_platform(Port().PlatFromName());
    request.set_checkplatform(Port().CheckPlatFromName());
    request.set_device(DeviceModel());
    request.set_udid(DeviceUniqueIdentifier());
    Send(request);
    Database::OnEnterGame();
    engine::log::Info("SendLoginRequest Game数据清除");
  });
}

void MessageSend::SendAreaListRequest() {
  ToLoginServer([] {
    auto game = SessionFor("SendAreaListRequest");
    if (!game) return;
    protobuf::PBAreaListRequest request;
    request.set_token(game->token);
    request.set_account(game->account);
    Send(request);
  });
}

void MessageSend::SendSessionRequest() {
  auto game = SessionFor("SendSessionRequest");
  if (!game) return;
  ToGameServer(*game, [] {
    auto game = SessionFor("SendSessionRequest");
    if (!game) return;
    protobuf::PBSessionRequest request;
    request.set_area(game->select);
    request.set_account(game->account);
    request.set_login(game->login);
    request.set_token(game->token);
    Send(request);
  });
}

void MessageSend::SendReloginRequest() {
  // The completion keeps the session data as it is now; a retry after a failed connect sends
  // the same values.
  auto kept = SessionFor("SendReloginRequest");
  if (!kept) return;
  ToGameServer(*kept, [kept] {
    protobuf::PBReLoginRequest request;
    request.set_pid(kept->player ? kept->player->pid : 0);
    request.set_game(kept->game);
    request.set_token(kept->token);
    Send(request);
  });
}

void MessageSend::SendCreateRequest(const std::string& name, int32_t role) {
  auto game = SessionFor("SendCreateRequest");
  if (!game) return;
  protobuf::PBCreateRequest request;
  request.set_name(name);
  request.set_role(role);
  request.set_login(game->login);
  request.set_account(game->account);
  request.set_area(game->select);
  Send(request);
}

void MessageSend::SendPlayerRequest() {
  auto game = SessionFor("SendPlayerRequest");
  if (!game) return;
  protobuf::PBPlayerRequest request;
  request.set_pid(game->pid);
  request.set_session(game->sessionId);
  request.set_ssid(game->ssid);
  request.set_token(game->token);
  Send(request);
}

void MessageSend::SendPing() { Send(protobuf::PBPingRequest()); }

}  // namespace net
