// The login port: version check, registration, pre-login, login and the server list.
#include "answers.h"
#include "proto/Login.pb.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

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
  login_.On<pb::PBVersionRequest>([this](Link& link, const pb::PBVersionRequest& request) {
    pb::PBVersionResponse reply;
    // 0 starts the game; an older client than the server accepts is sent to the full download.
    reply.set_result(options_.minVersion > 0 && request.version() < options_.minVersion ? -1 : 0);
    reply.set_download(options_.patchListUrl);
    reply.set_announce(options_.announceUrl);
    reply.set_minver(options_.minVersion);
    reply.set_maxver(options_.maxVersion);
    reply.set_key(options_.versionKey);
    link.Send(reply);
  });

  login_.On<pb::PBPreRegistRequest>([this](Link& link, const pb::PBPreRegistRequest& request) {
    pb::PBPreRegistResponse reply;
    reply.set_type(request.type());
    if (request.type() == 1) {
      // A visitor account of the server's making.
      std::string account, password = RandomHex(8);
      do account = "guest" + RandomHex(4);
      while (!accounts_.Register(account, password));
      reply.set_account(account);
      reply.set_password(password);
    } else if (!accounts_.Register(request.account(), request.password())) {
      reply.set_result(kAccountTaken);
    }
    link.Send(reply);
  });

  login_.On<pb::PBPreLoginRequest>([this](Link& link, const pb::PBPreLoginRequest& request) {
    pb::PBPreLoginResponse reply;
    switch (accounts_.Verify(request.username(), request.password())) {
      case Check::Ok:
        reply.set_check(Issue(checks_, request.username()));
        break;
      case Check::UnknownAccount:
        reply.set_result(kUnknownAccount);
        break;
      case Check::WrongPassword:
        reply.set_result(kWrongPassword);
        break;
    }
    link.Send(reply);
  });

  login_.On<pb::PBLoginRequest>([this](Link& link, const pb::PBLoginRequest& request) {
    pb::PBLoginResponse reply;
    Pass* check = Valid(checks_, request.check(), request.account());
    if (!check) {
      reply.set_result(kUnknownSession);
      link.Send(reply);
      return;
    }
    check->used = true;  // a check value logs in once
    const std::string token = Issue(loginTokens_, request.account());
    reply.set_session(options_.host);
    reply.set_port(GamePort());
    reply.set_last(options_.areas.empty() ? 0 : options_.areas.front().area);
    reply.set_token(token);
    reply.set_login(++loginCount_);
    for (const auto& c : accounts_.CharactersOf(request.account())) {
      auto* user = reply.add_logs();
      user->set_area(c.area);
      user->set_pid(c.pid);
      user->set_name(c.name);
      user->set_level(c.level);
    }
    FillAreas(options_, *reply.mutable_areas());
    link.Send(reply);
  });

  login_.On<pb::PBAreaListRequest>([this](Link& link, const pb::PBAreaListRequest& request) {
    pb::PBAreaListResponse reply;
    if (Valid(loginTokens_, request.token(), request.account())) FillAreas(options_, *reply.mutable_areas());
    link.Send(reply);
  });
}

}  // namespace devserver
