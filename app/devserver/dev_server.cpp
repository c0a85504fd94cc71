#include "dev_server.h"

#include "engine/log.h"
#include "net/messages/message_codec.h"
#include "answers.h"
#include "package_tables.h"
#include "proto/Login.pb.h"

namespace devserver {

DevServer::DevServer(Options options)
    : options_(std::move(options)),
      accounts_(options_.accountsFile, options_.hashIterations),
      login_(options_.host, options_.loginPort),
      game_(options_.host, options_.gamePort) {
  for (auto* peer : {&login_, &game_}) {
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
  AddFightAnswers();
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
  Send(game_, kick);
  game_.CloseClient();
}

DevServer::Session* DevServer::SessionOf(const std::string& token) {
  auto it = sessions_.find(token.empty() ? current_ : token);
  return it == sessions_.end() ? nullptr : &it->second;
}

}  // namespace devserver
