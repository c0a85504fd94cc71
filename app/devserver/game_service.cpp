// The game port: session, character creation, the player snapshot and its tutorial progress, the
// lists the client asks for after it, dungeons, ping, the point timers and relogin.
#include <algorithm>
#include <chrono>

#include "answers.h"
#include "engine/fixed_math.h"
#include "config/csv_table.h"
#include "config/rows/hero_tables.h"
#include "net/messages/message_registry.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"
#include "rules.h"
#include "validation.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

constexpr int kMoneyEntries = 30;
constexpr int kAttrEntries = 20;
constexpr int kExAttrEntries = 4;
// Every character wears the package's title 1 (attribute 5 is the worn title).
constexpr int kTitleAttr = 5;
constexpr int32_t kWornTitle = 1;
constexpr int64_t kStartPower = 1000;
constexpr int64_t kPointIntervalMs = 300000;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::shared_ptr<const DataTables::ConfigLevelUp> LevelRow(int32_t level) {
  return config::CSVTable<int32_t, DataTables::ConfigLevelUp>::Instance().getDataById(level);
}

// The snapshot of a character: level and points from the package's level table, its currencies
// as it holds them, and the group of its next guide.
void FillPlayer(const Character& c, int32_t guide, const std::vector<int64_t>& money, pb::PBPlayerInfo& p) {
  p.set_pid(c.pid);
  p.set_account(c.account);
  p.set_name(c.name);
  p.set_icon(c.role == 1 ? 20001 : 20002);
  p.set_level(c.level);
  if (auto next = LevelRow(c.level + 1)) p.set_maxexp(next->mainExp);
  auto row = LevelRow(c.level);
  for (int i = 0; i < kMoneyEntries; ++i)
    p.add_money(size_t(i) < money.size() ? int32_t(std::clamp<int64_t>(money[size_t(i)], 0, INT32_MAX)) : 0);
  for (int i = 0; i < kAttrEntries; ++i) p.add_attrs(0);
  p.set_attrs(kTitleAttr, kWornTitle);
  if (row) {
    p.set_attrs(1, row->vit);
    p.set_attrs(2, row->vim);
  }
  for (int i = 0; i < kExAttrEntries; ++i) p.add_exattrs(i == 0 ? kStartPower : 0);
  p.set_role(c.role);
  p.set_guide(guide);
}

}  // namespace

void DevServer::AddGameAnswers() {
  AnswerTable answers(game_);
  answers.Answer<pb::PBSessionRequest, pb::PBSessionResponse>([this](Link& link, const pb::PBSessionRequest& request) {
    pb::PBSessionResponse reply;
    Pass* pass = Valid(loginTokens_, request.token(), request.account());
    if (!pass) {
      reply.set_result(kUnknownSession);
      reply.set_err(-3);  // the login has expired
      link.Send(reply);
      return;
    }
    pass->used = true;  // a login token opens one session
    Session session{request.account(), request.area(), 0, ++sessionCount_, 0};
    session.ssid = int64_t{session.sessionId} << 32 | 7;
    if (auto c = accounts_.CharacterOf(request.account(), request.area())) session.pid = c->pid;
    sessions_[request.token()] = session;
    Attach(link, request.token());
    reply.set_pid(session.pid);
    reply.set_game(options_.gameId);
    reply.set_date(NowMs());
    link.Send(reply);
  });

  answers.Answer<pb::PBCreateRequest, pb::PBCreateResponse>([this](Link& link, const pb::PBCreateRequest& request) {
    pb::PBCreateResponse reply;
    Session* session = SessionOf(link);
    if (!session || session->account != request.account()) {
      reply.set_result(kUnknownSession);
      link.Send(reply);
      return;
    }
    if (!ValidName(request.name(), kMaxNameChars)) {
      reply.set_result(kBadName);
      link.Send(reply);
      return;
    }
    auto c = accounts_.Create(session->account, session->area, request.name(), request.role());
    if (!c) {
      reply.set_result(kNameTaken);
      link.Send(reply);
      return;
    }
    session->pid = c->pid;
    SendWelcomeMail(c->pid);
    reply.set_pid(c->pid);
    reply.set_account(c->account);
    reply.set_name(c->name);
    reply.set_role(c->role);
    reply.set_area(c->area);
    reply.set_game(options_.gameId);
    reply.set_session(session->sessionId);
    reply.set_ssid(session->ssid);
    link.Send(reply);
  });

  answers.Answer<pb::PBPlayerRequest, pb::PBPlayerResponse>([this](Link& link, const pb::PBPlayerRequest& request) {
    pb::PBPlayerResponse reply;
    // Only the connection's own session: another session's token is refused.
    Session* session = SessionOf(link, request.token());
    std::optional<Character> c;
    if (session) c = accounts_.CharacterOf(session->account, session->area);
    if (!c || (request.pid() != 0 && request.pid() != c->pid)) {
      reply.set_error(1);
      link.Send(reply);
      return;
    }
    session->pid = c->pid;
    FillPlayer(*c, guides_.GuideOf(c->pid), social_.Holdings(c->pid, 1000, kMoneyEntries), *reply.mutable_player());
    reply.set_session(session->sessionId);
    reply.set_ssid(session->ssid);
    link.Send(reply);
    PushRedPoints(link, c->pid);
  });

  // The tutorial's progress, for the acting character only.
  answers.Answer<pb::PBNewPlayerGuideRequest, pb::PBNewPlayerGuideResponse>([this](Link& link, const pb::PBNewPlayerGuideRequest& request) {
    pb::PBNewPlayerGuideResponse reply;
    const int32_t pid = Acting(link);
    if (pid == 0) {
      reply.set_result(kNotLoggedIn);
    } else if (!GuideStepAllowed(guides_.GuideOf(pid), request.guide_point())) {
      reply.set_result(kUnknownGuide);
    } else {
      guides_.Save(pid, request.guide_point());
    }
    link.Send(reply);
  });

  answers.Answer<pb::PBPingRequest, pb::PBPingResponse>([](Link& link, const pb::PBPingRequest&) {
    pb::PBPingResponse reply;
    reply.set_system_time(NowMs());
    link.Send(reply);
  });

  answers.Answer<pb::PBAddPointRequest, pb::PBAddPointResponse>([](Link& link, const pb::PBAddPointRequest& request) {
    pb::PBAddPointResponse reply;
    reply.set_type(request.type());
    reply.set_nexttime(NowMs() + kPointIntervalMs);
    reply.set_interval(kPointIntervalMs);
    link.Send(reply);
  });

  answers.Answer<pb::PBDungeonsRequest, pb::PBDungeonsResponse>([](Link& link, const pb::PBDungeonsRequest&) { link.Send(pb::PBDungeonsResponse()); });

  // The city's other players: three who wander (one with a follower hero) and two in the showcase.
  answers.Answer<pb::PBMainCityRequest, pb::PBMainCityResponse>([](Link& link, const pb::PBMainCityRequest&) {
    pb::PBMainCityResponse reply;
    struct Shown {
      int32_t pid;
      const char* name;
      int32_t role, follow;
      bool showcase;
    };
    for (const Shown& p : {Shown{9101, "Wanderer", 700, 900, false}, Shown{9102, "Walker", 900, 0, false},
                           Shown{9103, "Stroller", 700, 0, false}, Shown{9201, "Champion$S1", 900, 0, true},
                           Shown{9202, "Runner-up", 700, 0, true}}) {
      pb::PBScenePlayer* e = p.showcase ? reply.add_shows() : reply.add_actives();
      e->set_pid(p.pid);
      e->set_name(p.name);
      e->set_role(p.role);
      e->set_follow(p.follow);
    }
    link.Send(reply);
  });

  answers.Answer<pb::PBReLoginRequest, pb::PBReLoginResponse>([this](Link& link, const pb::PBReLoginRequest& request) {
    pb::PBReLoginResponse reply;
    auto it = sessions_.find(request.token());
    if (it == sessions_.end() || it->second.pid != request.pid()) {
      reply.set_result(kUnknownSession);
      link.Send(reply);
      return;
    }
    // A fresh token for the new connection; the old one is spent, and a connection the session
    // was still bound to is closed.
    const std::string token = RandomHex(16);
    Session moved = it->second;
    if (moved.link != 0 && moved.link != link.Id()) {
      linked_.erase(moved.link);
      if (Link* old = game_.Find(moved.link)) old->Close();
    }
    moved.link = 0;
    sessions_.erase(it);
    sessions_[token] = moved;
    Attach(link, token);
    reply.set_token(token);
    link.Send(reply);
  });


  // ---- answered with an empty reply, or taken without one ----
  answers.NoReply<pb::PBSendCollectInfo>();

  // ---- not offered by the development server: the default refusal ----
  answers.NotOffered<pb::PBEditIconRequest, pb::PBEditIconResponse>();
  answers.NotOffered<pb::PBEditNickNameRequest, pb::PBEditNickNameResponse>();
  answers.NotOffered<pb::PBExitFightRequest, pb::PBExitFightResponse>();
  answers.NotOffered<pb::PBIconFrameRequest, pb::PBIconFrameResponse>();
  answers.NotOffered<pb::PBProfilesRequest, pb::PBProfilesResponse>();
  answers.NotOffered<pb::PBScriptRequest, pb::PBScriptResponse>();
}

}  // namespace devserver
