#include "dev_server.h"

#include "engine/log.h"
#include "net/messages/message_codec.h"
#include "net/messages/message_registry.h"
#include "answers.h"
#include "package_tables.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"

namespace devserver {

DevServer::DevServer(Options options)
    : options_(std::move(options)),
      accounts_(options_.accountsFile, options_.hashIterations),
      login_(options_.host, options_.loginPort),
      game_(options_.host, options_.gamePort) {
  for (auto* peer : {&login_, &game_}) {
    if (options_.misbehaveAt != 0)
      peer->MisbehaveAt(options_.misbehaveAt, options_.misbehaviour);
    else
      peer->SetMisbehaviour(options_.misbehaviour);
    peer->SetAcceptDelayMs(options_.acceptDelayMs);
  }
  if (!options_.packageFolder.empty()) {
    LoadPackageTable(options_.packageFolder, "ConfigLevelUp");
    LoadPackageTable(options_.packageFolder, "ConfigDungeon");
  }
  AddLoginAnswers();
  AddGameAnswers();
  AddFeatureAnswers();
  AddActivityAnswers();
  AddFightAnswers();
  game_.SetGate([this](net::testing::TestPeer& peer, const net::Envelope& request) {
    return AdmitGameRequest(peer, request);
  });
}

int DevServer::Serve(int timeoutMs) { return login_.Serve(timeoutMs) + game_.Serve(timeoutMs); }

int DevServer::ServeUntilIdle() {
  int total = 0;
  // A pass may only notice a closed connection, so the next one can accept its successor.
  for (int idle = 0; idle < 2;) {
    const int n = Serve(0);
    total += n;
    idle = n == 0 ? idle + 1 : 0;
  }
  return total;
}

void DevServer::Kick() {
  auto it = sessions_.find(current_);
  protobuf::PBKickSession kick;
  if (it != sessions_.end()) {
    kick.set_pid(it->second.pid);
    kick.set_ssid(it->second.ssid);
    sessions_.erase(it);
  }
  current_.clear();
  currentConnection_ = 0;
  Send(game_, kick);
  game_.CloseClient();
}

DevServer::Session* DevServer::SessionOf(const std::string& token) {
  if (token.empty() && currentConnection_ != game_.Connection()) return nullptr;
  auto it = sessions_.find(token.empty() ? current_ : token);
  return it == sessions_.end() ? nullptr : &it->second;
}

void DevServer::Attach(const std::string& token) {
  current_ = token;
  currentConnection_ = game_.Connection();
}

bool DevServer::AdmitGameRequest(net::testing::TestPeer& peer, const net::Envelope& request) {
  if (request.cmd == protobuf::__PBSessionRequest || request.cmd == protobuf::__PBReLoginRequest) return true;
  if (SessionOf("")) return true;
  engine::log::Warn("devserver: request {} before login refused", request.cmd);
  // Replies are numbered 100000 above their request on the game port.
  const auto& registry = net::MessageRegistry::Instance();
  const auto* type = registry.TypeOfId(request.cmd + 100000);
  std::unique_ptr<google::protobuf::Message> reply = type ? registry.New(type) : nullptr;
  const auto* result = reply ? reply->GetDescriptor()->FindFieldByName("result") : nullptr;
  if (result && result->type() == google::protobuf::FieldDescriptor::TYPE_STRING && !result->is_repeated()) {
    reply->GetReflection()->SetString(reply.get(), result, kNotLoggedIn);
    peer.Reply(request.cmd + 100000, net::Serialize(*reply));
  } else {
    peer.CloseClient();
  }
  return false;
}

}  // namespace devserver
