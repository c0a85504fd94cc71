// The login port: version check, registration, pre-login, login and the server list.
#include "answers.h"
#include "proto/Login.pb.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

// Appends to what the field already holds, so callers pass the list of a fresh reply.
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

// Defer holds the connection, so its later requests wait until Finish. The callback keeps the
// deferred value and not the Link, because the connection may close while the hash is computed;
// Finish then finds no link and `rest` never runs.
void DevServer::HashOffThread(Link& link, const std::string& password, const BlobBytes& salt,
                              std::function<void(Link&, const BlobBytes&)> rest) {
  const Port::Deferred deferred = login_.Defer(link);
  hashing_.Hash(password, salt, [this, deferred, rest = std::move(rest)](const BlobBytes& hash) {
    login_.Finish(deferred, [&](Link& waiting) { rest(waiting, hash); });
  });
}

void DevServer::AddLoginAnswers() {
  AnswerTable answers(login_);
  answers.Answer<pb::PBVersionRequest, pb::PBVersionResponse>([this](Link& link, const pb::PBVersionRequest& request) {
    // A minVersion of 0 turns nobody away. With 12, a client at 11 gets -1 and a client at 12 gets
    // 0.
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

  // Registration and pre-login hash the password off the serving thread; the connection's later
  // requests wait for the reply.
  answers.Answer<pb::PBPreRegistRequest, pb::PBPreRegistResponse>([this](Link& link, const pb::PBPreRegistRequest& request) {
    pb::PBPreRegistResponse reply;
    reply.set_type(request.type());
    // For type 1 the account and password in the request are ignored and both are made up here.
    const bool visitor = request.type() == 1;
    // A visitor account of the server's making.
    std::string account = request.account(), password = visitor ? RandomHex(8) : request.password();
    if (visitor) {
      do account = "guest" + RandomHex(4);
      while (accounts_.Exists(account));
    } else if (account.empty() || accounts_.Exists(account)) {
      // Answered before hashing, which spares the work for a name known to be taken. Insert below
      // still decides, since another registration can take the name while the hash runs.
      reply.set_result(kAccountTaken);
      link.Send(reply);
      return;
    }
    const BlobBytes salt = Accounts::NewSalt();
    // The inner `link` is the one Finish found and hides the outer reference, which may no longer
    // be valid by then. The lambda is mutable because it changes its own copies of the reply and
    // the account.
    HashOffThread(link, password, salt, [this, reply, visitor, account, password, salt](Link& link, const BlobBytes& hash) mutable {
      bool added = accounts_.Insert(account, salt, hash);
      // A visitor name taken meanwhile: the same hash under another name.
      while (!added && visitor) {
        account = "guest" + RandomHex(4);
        added = accounts_.Insert(account, salt, hash);
      }
      if (!added) {
        reply.set_result(kAccountTaken);
      } else if (visitor) {
        // The client did not choose these, so this reply is where it learns them.
        reply.set_account(account);
        reply.set_password(password);
      }
      link.Send(reply);
    });
  });

  answers.Answer<pb::PBPreLoginRequest, pb::PBPreLoginResponse>([this](Link& link, const pb::PBPreLoginRequest& request) {
    pb::PBPreLoginResponse reply;
    // The hash can only be repeated with the stored salt, so the account is looked up first and an
    // unknown name is answered without hashing.
    const std::optional<Accounts::Stored> stored = accounts_.StoredOf(request.username());
    if (!stored) {
      reply.set_result(kUnknownAccount);
      link.Send(reply);
      return;
    }
    // The account name is copied because the request is gone when the hash arrives. The check
    // value is issued for that name, and login must present the two together.
    HashOffThread(link, request.password(), stored->salt, [this, reply, stored, account = request.username()](Link& link, const BlobBytes& hash) mutable {
      if (Accounts::Matches(stored->hash, hash))
        reply.set_check(Issue(checks_, account));
      else
        reply.set_result(kWrongPassword);
      link.Send(reply);
    });
  });

  answers.Answer<pb::PBLoginRequest, pb::PBLoginResponse>([this](Link& link, const pb::PBLoginRequest& request) {
    pb::PBLoginResponse reply;
    // Login carries no password: the check value from pre-login, valid for this account, takes its
    // place.
    Pass* check = Valid(checks_, request.check(), request.account());
    if (!check) {
      reply.set_result(kUnknownSession);
      link.Send(reply);
      return;
    }
    check->used = true;  // a check value logs in once
    const std::string token = Issue(loginTokens_, request.account());
    reply.set_session(options_.host);
    // Asked of the server and not of the options, where 0 means that a port is picked at start.
    reply.set_port(GamePort());
    // This is the first configured area, or 0 when there is none; it does not depend on where the
    // account played.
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

  answers.Answer<pb::PBAreaListRequest, pb::PBAreaListResponse>([this](Link& link, const pb::PBAreaListRequest& request) {
    pb::PBAreaListResponse reply;
    // A token that is not valid for the account gets an empty list, not a refusal.
    if (Valid(loginTokens_, request.token(), request.account())) FillAreas(options_, *reply.mutable_areas());
    link.Send(reply);
  });
}

}  // namespace devserver
