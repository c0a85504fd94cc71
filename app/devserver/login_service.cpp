// The login port: version check, registration, pre-login, login and the server list.
#include "answers.h"
#include "proto/Login.pb.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;
using net::Envelope;
using net::testing::TestPeer;

void FillAreas(const Options& options, google::protobuf::RepeatedPtrField<pb::PBAreaInfo>& out) {
  for (const auto& a : options.areas) {
    auto* info = out.Add();
    info->set_area(a.area);
    info->set_name(a.name);
    info->set_server(a.server);
    info->set_state(a.state);
  }
}

}  // namespace

void DevServer::AddLoginAnswers() {
  login_.On(pb::__PBVersionRequest, [this](TestPeer& peer, const Envelope& env) {
    auto request = Read<pb::PBVersionRequest>(env);
    if (!request) return;
    pb::PBVersionResponse reply;
    // 0 starts the game; an older client than the server accepts is sent to the full download.
    reply.set_result(options_.minVersion > 0 && request->version() < options_.minVersion ? -1 : 0);
    reply.set_download(options_.patchListUrl);
    reply.set_announce(options_.announceUrl);
    reply.set_minver(options_.minVersion);
    reply.set_maxver(options_.maxVersion);
    reply.set_key(options_.versionKey);
    Send(peer, reply);
  });

  login_.On(pb::__PBPreRegistRequest, [this](TestPeer& peer, const Envelope& env) {
    auto request = Read<pb::PBPreRegistRequest>(env);
    if (!request) return;
    pb::PBPreRegistResponse reply;
    reply.set_type(request->type());
    if (request->type() == 1) {
      // A visitor account of the server's making.
      std::string account, password = RandomHex(8);
      do account = "guest" + RandomHex(4);
      while (!accounts_.Register(account, password));
      reply.set_account(account);
      reply.set_password(password);
    } else if (!accounts_.Register(request->account(), request->password())) {
      reply.set_result(kAccountTaken);
    }
    Send(peer, reply);
  });

  login_.On(pb::__PBPreLoginRequest, [this](TestPeer& peer, const Envelope& env) {
    auto request = Read<pb::PBPreLoginRequest>(env);
    if (!request) return;
    pb::PBPreLoginResponse reply;
    switch (accounts_.Verify(request->username(), request->password())) {
      case Check::Ok: {
        const std::string check = RandomHex(16);
        checks_[check] = request->username();
        reply.set_check(check);
        break;
      }
      case Check::UnknownAccount:
        reply.set_result(kUnknownAccount);
        break;
      case Check::WrongPassword:
        reply.set_result(kWrongPassword);
        break;
    }
    Send(peer, reply);
  });

  login_.On(pb::__PBLoginRequest, [this](TestPeer& peer, const Envelope& env) {
    auto request = Read<pb::PBLoginRequest>(env);
    if (!request) return;
    pb::PBLoginResponse reply;
    auto check = checks_.find(request->check());
    if (check == checks_.end() || check->second != request->account()) {
      reply.set_result(kUnknownSession);
      Send(peer, reply);
      return;
    }
    checks_.erase(check);  // a check value logs in once
    const std::string token = RandomHex(16);
    loginTokens_[token] = request->account();
    reply.set_session(options_.host);
    reply.set_port(GamePort());
    reply.set_last(options_.areas.empty() ? 0 : options_.areas.front().area);
    reply.set_token(token);
    reply.set_login(++loginCount_);
    for (const auto& c : accounts_.CharactersOf(request->account())) {
      auto* user = reply.add_logs();
      user->set_area(c.area);
      user->set_pid(c.pid);
      user->set_name(c.name);
      user->set_level(c.level);
    }
    FillAreas(options_, *reply.mutable_areas());
    Send(peer, reply);
  });

  login_.On(pb::__PBAreaListRequest, [this](TestPeer& peer, const Envelope& env) {
    auto request = Read<pb::PBAreaListRequest>(env);
    if (!request) return;
    pb::PBAreaListResponse reply;
    auto token = loginTokens_.find(request->token());
    if (token != loginTokens_.end() && token->second == request->account()) FillAreas(options_, *reply.mutable_areas());
    Send(peer, reply);
  });
}

}  // namespace devserver
