/*
 * Plays a scripted client against the server over real loopback sockets. The constructor sends the
 * sign-in requests, and from then on nothing moves until Step is called: it reads both connections
 * without blocking, then hands the queued messages to OnLogin and OnGame. Those two advance a
 * shared stage from login through session, character and guild to Hosting, each reply triggering
 * the next request. While hosting, the peer accepts friends, admits guild applicants and answers
 * private chat until it is told goodbye. Failed connections, sends and sign-ins are thrown as
 * runtime errors.
 */
#include "social_peer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <span>
#include <stdexcept>

#include "dev_server.h"
#include "net/messages/message_codec.h"
#include "net/testing/test_peer.h"
#include "proto/Chat.pb.h"
#include "proto/Game.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Login.pb.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

// These must match the server's numbers: 2 is the private channel, 3 admits in a manage request,
// and 3 is also the friend list type for applicants.
constexpr int32_t kArea = 1, kRole = 1, kPrivate = 2, kAdmit = 3, kApplicants = 3;
// Steps between two polls for applications, counted only while hosting.
constexpr int kEvery = 30;
const char* const kGuildName = "Peer Hall";

// Compares the envelope with the cmd a freshly made message carries by default, so out should be
// passed in unused. On a mismatch out is left as it was.
template <class Message>
bool Is(const net::Envelope& e, Message& out) {
  if (e.cmd != out.cmd()) return false;
  net::Deserialize(e.content, out);
  return true;
}

}  // namespace

// The password is built from the member account_, because the parameter has been moved from by
// then; account_ must therefore be declared before password_ in the class. Account "bot" gives
// "pw-bot".
SocialPeer::SocialPeer(DevServer& server, std::string account, std::string name)
    : server_(server), account_(std::move(account)), name_(std::move(name)), password_("pw-" + account_) {
  Connect(login_, server_.LoginPort());
  // A registration the server already has is refused and changes nothing.
  pb::PBPreRegistRequest regist;
  regist.set_account(account_);
  regist.set_password(password_);
  Send(login_, regist);
  pb::PBPreLoginRequest pre;
  pre.set_username(account_);
  pre.set_password(password_);
  Send(login_, pre);
}

SocialPeer::~SocialPeer() {
  // A negative fd marks a connection that was not opened; the game line has none until the login
  // succeeds.
  for (Line* line : {&login_, &game_})
    if (line->fd >= 0) ::close(line->fd);
}

void SocialPeer::Connect(Line& line, uint16_t port) {
  line.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (line.fd < 0 || ::connect(line.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
    throw std::runtime_error("the social peer cannot connect to port " + std::to_string(port));
  const int one = 1;
  // Sends small requests at once instead of letting TCP hold them back to be joined.
  setsockopt(line.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// Finds the message id by reflection, so one function serves all requests. It works only for
// messages that have an enum field named cmd, whose default is the id.
void SocialPeer::Send(Line& line, const google::protobuf::Message& m) {
  const auto* cmd = m.GetDescriptor()->FindFieldByName("cmd");
  const int32_t id = m.GetReflection()->GetEnumValue(m, cmd);
  const net::Bytes frame = net::testing::TestPeer::Frame(id, net::Serialize(m));
  // MSG_NOSIGNAL turns a closed connection into an error return instead of a SIGPIPE that would
  // end the process. A partial send counts as a failure, since the stream would then be cut inside
  // a frame.
  if (::send(line.fd, frame.data(), frame.size(), MSG_NOSIGNAL) != ssize_t(frame.size()))
    throw std::runtime_error("the social peer's request was not sent");
}

void SocialPeer::Pump(Line& line) {
  uint8_t chunk[4096];
  ssize_t n = 0;
  // MSG_DONTWAIT lets Step return at once when nothing has arrived. A chunk may end inside a
  // frame; the cutter keeps the rest for the next read.
  while (line.fd >= 0 && (n = ::recv(line.fd, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) {
    line.cutter.Add(std::span(chunk, size_t(n)));
    while (auto body = line.cutter.Next()) line.in.push_back(net::DecodeEnvelope(*body));
  }
}

void SocialPeer::Step() {
  // Both lines are read before any message is handled. A game connection opened by OnLogin in this
  // step is therefore first read in the next one.
  for (Line* line : {&login_, &game_}) Pump(*line);
  for (; !login_.in.empty(); login_.in.pop_front()) OnLogin(login_.in.front());
  for (; !game_.in.empty(); game_.in.pop_front()) OnGame(game_.in.front());
  // Applications that came while no reply told of them.
  if (stage_ == Stage::Hosting && ++steps_ % kEvery == 0) {
    pb::PBFriendListRequest applicants;
    applicants.set_type(kApplicants);
    Send(game_, applicants);
    Send(game_, pb::PBGuildAppliesRequest());
  }
}

void SocialPeer::OnLogin(const net::Envelope& e) {
  // The stage is tested before the type, so a reply that is out of turn is dropped. The answer to
  // the registration matches neither branch and is ignored.
  if (pb::PBPreLoginResponse pre; stage_ == Stage::PreLogin && Is(e, pre)) {
    if (!pre.result().empty()) throw std::runtime_error("the social peer cannot sign in: " + pre.result());
    pb::PBLoginRequest login;
    login.set_account(account_);
    login.set_check(pre.check());
    Send(login_, login);
    stage_ = Stage::Login;
  } else if (pb::PBLoginResponse login; stage_ == Stage::Login && Is(e, login)) {
    if (!login.result().empty()) throw std::runtime_error("the social peer's login failed: " + login.result());
    // The game port is contacted only now, because the session request needs the token from this
    // reply.
    Connect(game_, server_.GamePort());
    pb::PBSessionRequest session;
    session.set_area(kArea);
    session.set_account(account_);
    session.set_token(login.token());
    Send(game_, session);
    stage_ = Stage::Session;
  }
}

void SocialPeer::EnterHome() {
  Send(game_, pb::PBGuildHomeRequest());
  stage_ = Stage::GuildHome;
}

void SocialPeer::OnGame(const net::Envelope& e) {
  switch (stage_) {
    case Stage::Session:
      if (pb::PBSessionResponse session; Is(e, session)) {
        // A pid other than 0 means the account already has a character, so creation is skipped.
        if (session.pid() != 0) return EnterHome();
        pb::PBCreateRequest create;
        create.set_name(name_);
        create.set_role(kRole);
        create.set_account(account_);
        create.set_area(kArea);
        Send(game_, create);
        stage_ = Stage::Create;
      }
      return;
    case Stage::Create:
      if (pb::PBCreateResponse created; Is(e, created)) {
        if (!created.result().empty()) throw std::runtime_error("the social peer's character: " + created.result());
        EnterHome();
      }
      return;
    case Stage::GuildHome:
      if (pb::PBGuildHomeResponse home; Is(e, home)) {
        // An empty result means the peer already has a guild, from an earlier run for example.
        if (home.result().empty()) {
          stage_ = Stage::Hosting;
        } else {
          pb::PBGuildCreateRequest create;
          create.set_name(kGuildName);
          Send(game_, create);
          stage_ = Stage::GuildCreate;
        }
      }
      return;
    case Stage::GuildCreate:
      // The result is not looked at: a refusal also leads to Hosting, where friends and chat work
      // without a guild.
      if (pb::PBGuildCreateResponse created; Is(e, created)) stage_ = Stage::Hosting;
      return;
    case Stage::Hosting:
      break;
    default:
      return;
  }
  pb::PBFriendAddResponse add;
  pb::PBFriendListResponse list;
  pb::PBGuildAppliesResponse applies;
  pb::PBSendChatResponse chat;
  const auto accept = [this](int32_t pid) {
    pb::PBFriendAddRequest r;
    r.set_type(1);
    r.set_pid(pid);
    Send(game_, r);
  };
  // Only type 0, a new application, is accepted. The server answers the acceptance with type 1,
  // which must not match here or each reply would cause another request.
  if (Is(e, add) && add.result().empty() && add.type() == 0) {
    accept(add.pid());
  } else if (Is(e, list) && list.type() == kApplicants) {
    for (const auto& f : list.list()) accept(f.pid());
  } else if (Is(e, applies)) {
    for (const auto& a : applies.applies()) {
      pb::PBMemberManageRequest admit;
      admit.set_target(a.pid());
      admit.set_manage(kAdmit);
      Send(game_, admit);
      // Counts admit requests sent; the server's answer to them is not read.
      ++admitted;
    }
  } else if (Is(e, chat) && chat.channel() == kPrivate) {
    for (const auto& line : chat.chats()) {
      // Only this exact text ends the hosting. Lines after it in the same message stay unanswered,
      // and later messages are ignored while the sockets stay open until destruction.
      if (line.message() == "goodbye") {
        stage_ = Stage::Over;
        return;
      }
      pb::PBSendChatRequest answer;
      answer.set_channel(kPrivate);
      // Goes back to the pid in the received line. The server does not echo private lines to their
      // sender, so the peer does not end up answering itself.
      answer.set_target(line.pid());
      answer.set_message("hello back, " + line.name());
      Send(game_, answer);
      ++answered;
    }
  }
}

}  // namespace devserver
