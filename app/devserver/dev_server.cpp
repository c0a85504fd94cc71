#include "dev_server.h"

#include <poll.h>

#include <thread>

#include "answers.h"
#include "engine/fixed_math.h"
#include "engine/log.h"
#include "net/messages/message_codec.h"
#include "net/messages/message_registry.h"
#include "package_tables.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"
#include "rules.h"

namespace devserver {

DevServer::DevServer(Options options)
    : options_(std::move(options)),
      accounts_(options_.accountsFile, options_.hashIterations),
      social_(options_.accountsFile),
      guides_(options_.accountsFile),
      login_(options_.host, options_.loginPort, options_.limits),
      game_(options_.host, options_.gamePort, options_.limits) {
  for (auto* port : {&login_, &game_}) {
    if (options_.misbehaveAt != 0)
      port->MisbehaveAt(options_.misbehaveAt, options_.misbehaviour);
    else
      port->SetMisbehaviour(options_.misbehaviour);
    port->SetAcceptDelayMs(options_.acceptDelayMs);
  }
  if (!options_.packageFolder.empty()) {
    LoadPackageTable(options_.packageFolder, "ConfigLevelUp");
    LoadPackageTable(options_.packageFolder, "ConfigDungeon");
  }
  LoadRuleTables(options_.packageFolder);
  social_.SetManorStart(FirstFieldLevel(), FirstCrop());
  social_.SetStartGold(kGoldItem, kStartGold);
  AddLoginAnswers();
  AddGameAnswers();
  AddFeatureAnswers();
  AddActivityAnswers();
  AddFightAnswers();
  AddPveAnswers();
  AddSocialAnswers();
  AddGuildAnswers();
  AddPvpAnswers();
  game_.SetGate([this](Link& link, const net::Envelope& request) { return AdmitGameRequest(link, request); });
  game_.onClosed = [this](uint64_t id) {
    const auto it = linked_.find(id);
    if (it == linked_.end()) return;
    if (auto s = sessions_.find(it->second); s != sessions_.end() && s->second.link == id) s->second.link = 0;
    linked_.erase(it);
  };
}

int DevServer::Serve(int timeoutMs) {
  std::vector<pollfd> fds;
  int timeout = timeoutMs;
  login_.Collect(fds, timeout);
  const size_t split = fds.size();
  game_.Collect(fds, timeout);
  if (::poll(fds.data(), fds.size(), timeout) < 0) return 0;
  const std::span<const pollfd> all(fds);
  return login_.Handle(all.first(split)) + game_.Handle(all.subspan(split));
}

int DevServer::ServeUntilIdle() {
  int total = 0;
  const auto begun = Clock::now();
  // A pass may only accept a client or notice a closed connection, so the next one can read.
  for (int idle = 0; idle < 3;) {
    // A client that reads nothing is not waited for long.
    const bool writing = (login_.Writing() || game_.Writing()) && Clock::now() - begun < std::chrono::seconds(1);
    // The timed parts of a shaped reply are waited for: the caller steps its client next.
    const int n = Serve(writing ? 100 : 0);
    total += n;
    idle = n == 0 && !writing ? idle + 1 : 0;
  }
  // Until the clients' side has taken every byte, so that the caller's next step sees them.
  const auto deadline = Clock::now() + std::chrono::milliseconds(50);
  while (!(login_.Delivered() && game_.Delivered()) && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  return total;
}

void DevServer::Kick() {
  for (const auto& [id, token] : std::map<uint64_t, std::string>(linked_)) {
    protobuf::PBKickSession kick;
    if (auto it = sessions_.find(token); it != sessions_.end()) {
      kick.set_pid(it->second.pid);
      kick.set_ssid(it->second.ssid);
      sessions_.erase(it);
    }
    if (Link* link = game_.Find(id)) {
      link->Send(kick);
      link->Close();
    }
  }
  linked_.clear();
  // Written and closed now, not at the next pass.
  Serve(0);
}

int32_t DevServer::Acting(const Link& link) {
  const Session* session = SessionOf(link);
  return session ? session->pid : 0;
}

std::map<int32_t, Link*> DevServer::OnlineLinks() {
  std::map<int32_t, Link*> out;
  for (const auto& [token, session] : sessions_) {
    if (session.pid == 0 || session.link == 0) continue;
    if (Link* link = game_.Find(session.link)) out[session.pid] = link;
  }
  return out;
}

DevServer::Session* DevServer::SessionOf(const Link& link, const std::string& token) {
  const auto own = linked_.find(link.Id());
  if (own == linked_.end() || (!token.empty() && token != own->second)) return nullptr;
  auto it = sessions_.find(own->second);
  return it == sessions_.end() ? nullptr : &it->second;
}

void DevServer::Attach(Link& link, const std::string& token) {
  Session& session = sessions_.at(token);
  // A session lives on one connection: an earlier one loses it.
  if (session.link != 0 && session.link != link.Id()) linked_.erase(session.link);
  if (auto old = linked_.find(link.Id()); old != linked_.end() && old->second != token) {
    if (auto s = sessions_.find(old->second); s != sessions_.end()) s->second.link = 0;
  }
  session.link = link.Id();
  linked_[link.Id()] = token;
}

std::string DevServer::Issue(std::map<std::string, Pass>& passes, const std::string& account) {
  const Clock::time_point now = Clock::now();
  std::erase_if(passes, [now](const auto& p) { return p.second.used || p.second.expires <= now; });
  std::string key = RandomHex(16);
  passes[key] = {account, now + std::chrono::seconds(options_.loginTokenSeconds), false};
  return key;
}

DevServer::Pass* DevServer::Valid(std::map<std::string, Pass>& passes, const std::string& key,
                                  const std::string& account) {
  auto it = passes.find(key);
  if (it == passes.end() || it->second.used || it->second.account != account || it->second.expires <= Clock::now())
    return nullptr;
  return &it->second;
}

bool DevServer::AdmitGameRequest(Link& link, const net::Envelope& request) {
  if (request.cmd == protobuf::__PBSessionRequest || request.cmd == protobuf::__PBReLoginRequest) return true;
  if (SessionOf(link)) return true;
  engine::log::Warn("devserver: request {} before login refused", request.cmd);
  // Replies are numbered 100000 above their request on the game port.
  const auto& registry = net::MessageRegistry::Instance();
  const int32_t replyId = engine::fixed::WrapAdd32(request.cmd, 100000);
  const auto* type = registry.TypeOfId(replyId);
  std::unique_ptr<google::protobuf::Message> reply = type ? registry.New(type) : nullptr;
  const auto* result = reply ? reply->GetDescriptor()->FindFieldByName("result") : nullptr;
  if (result && result->type() == google::protobuf::FieldDescriptor::TYPE_STRING && !result->is_repeated()) {
    reply->GetReflection()->SetString(reply.get(), result, kNotLoggedIn);
    link.Reply(replyId, net::Serialize(*reply));
  } else {
    link.Close();
  }
  return false;
}

}  // namespace devserver
