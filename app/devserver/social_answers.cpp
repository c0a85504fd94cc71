// The game port's social answers: mail (listed, opened, deleted, rewards taken once), friends
// (applications, acceptance, lists both players see) and chat relayed between the logged-in
// clients (world to all, guild to the guild, private to one partner), and server broadcasts.
// Each request acts for the connection's own character only.
#include <string_view>

#include "answers.h"
#include "proto/Chat.pb.h"
#include "proto/Mail.pb.h"
#include "rules.h"
#include "validation.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

// Channel numbers as they arrive in the chat request. A number outside these three, 1 for
// instance, falls to the default case of the chat switch and is refused.
constexpr int32_t kWorld = 0, kPrivate = 2, kGuild = 3;

// Appends to whatever the list already holds, with the item as key and the count as value. Entries
// are not merged, so two rewards of the same item stay two entries.
void AddRewards(google::protobuf::RepeatedPtrField<pb::IntIntEntry>* list, const std::vector<Reward>& rewards) {
  for (const auto& [item, count] : rewards) {
    auto* e = list->Add();
    e->set_key(item);
    e->set_value(count);
  }
}

// Copies the ids out of the request in their order, repeats included. The mail store has to cope
// with duplicates itself.
std::vector<int64_t> Ids(const google::protobuf::RepeatedField<int64_t>& ids) { return {ids.begin(), ids.end()}; }

// Five of item 9001; AddRewards unpacks a Reward in the same order, item first and count second.
const std::vector<Reward> kWelcomeReward{{9001, 5}};


}  // namespace

// Builds one notice and sends the same stamp and text to each online link. The channels only
// travel inside the notice and do not narrow who receives it. Nothing is stored here, so a player
// who logs in later does not get it.
void DevServer::Broadcast(const std::string& content, const std::vector<int32_t>& channels) {
  pb::PBBroadcastResponse notice;
  notice.set_stamp(WallMs());
  auto* info = notice.add_infos();
  info->set_content(content);
  for (int32_t c : channels) info->add_channels(c);
  for (const auto& [pid, link] : OnlineLinks()) link->Send(notice);
}

// The mail only carries the reward; it is paid when the player sends a mail receive request. The
// sender pid is 0, which stands for no player, since Acting uses 0 for a link that is not logged
// in. The mailbox limits of the send handler are not applied on this path.
void DevServer::SendWelcomeMail(int32_t pid) {
  social_.SendMail(pid, 0, "GM", "Welcome", "Welcome to the city: a starting gift.", WallMs(), kWelcomeReward);
}

// Registers the handlers, which capture this and so must not run after the server is gone. Nearly
// all begin with Acting, which gives the pid bound to the link, or 0 before login. Taking the pid
// from there and not from the request keeps one client from acting for another, so a new handler
// that touches player data needs the same first two lines.
void DevServer::AddSocialAnswers() {
  // ---- mail ----
  game_.On<pb::PBMailListRequest>([this](Link& link, const pb::PBMailListRequest&) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBMailListResponse>(link, kNotLoggedIn);
    pb::PBMailListResponse reply;
    reply.set_stamp(WallMs());
    // The newest of a full box only, so the reply stays far below any frame bound.
    for (const Mail& mail : social_.MailsOf(pid, kMailboxSize)) {
      auto* m = reply.add_mails();
      m->set_id(mail.id);
      m->set_name(mail.sender);
      m->set_title(mail.title);
      m->set_content(mail.content);
      m->set_create(mail.created);
      m->set_open(mail.opened ? 1 : 0);
      m->set_stat(mail.taken ? 1 : 0);
      m->set_from(mail.from);
      AddRewards(m->mutable_rewards(), mail.rewards);
    }
    link.Send(reply);
  });
  game_.On<pb::PBMailOpenRequest>([this](Link& link, const pb::PBMailOpenRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBMailOpenResponse>(link, kNotLoggedIn);
    const auto opened = social_.OpenMails(pid, Ids(request.mid()));
    // A request with no ids gets an empty reply, not a refusal. If ids 4 and 99 are sent and the
    // store returns only 4, the reply names 4 and says nothing of 99.
    if (opened.empty() && request.mid_size() > 0) return Refuse<pb::PBMailOpenResponse>(link, kNoMail);
    pb::PBMailOpenResponse reply;
    for (int64_t id : opened) reply.add_mid(id);
    link.Send(reply);
  });
  game_.On<pb::PBMailDelRequest>([this](Link& link, const pb::PBMailDelRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBMailDelResponse>(link, kNotLoggedIn);
    pb::PBMailDelResponse reply;
    // Deleting never refuses a logged-in player. The reply lists the ids the store reports as
    // deleted, which can be fewer than were asked for.
    for (int64_t id : social_.DeleteMails(pid, Ids(request.mid()))) reply.add_mid(id);
    link.Send(reply);
  });
  game_.On<pb::PBMailReceiveRequest>([this](Link& link, const pb::PBMailReceiveRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBMailReceiveResponse>(link, kNotLoggedIn);
    // One store call settles both which mails were taken and what was paid, and the log and the
    // reply are both built from its result. Working the rewards out again from the request could
    // name items that were not paid.
    const Take take = social_.TakeMails(pid, Ids(request.mid()));
    // Refused only when nothing at all was taken. In a mixed request the mails that could be taken
    // are paid and the others are left out of the reply.
    if (take.taken.empty()) return Refuse<pb::PBMailReceiveResponse>(link, take.alreadyTaken ? kAlreadyTaken : kNoMail);
    for (int64_t id : take.taken) engine::log::Info("devserver: mail {} of player {} paid", id, pid);
    pb::PBMailReceiveResponse reply;
    for (int64_t id : take.taken) reply.add_mid(id);
    AddRewards(reply.mutable_rewards(), take.paid);
    link.Send(reply);
  });
  game_.On<pb::PBMailSendRequest>([this](Link& link, const pb::PBMailSendRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBMailSendResponse>(link, kNotLoggedIn);
    if (!accounts_.CharacterById(request.target()) || request.target() == pid)
      return Refuse<pb::PBMailSendResponse>(link, kNoPlayer);
    if (!ValidText(request.content(), kMaxMailBytes)) return Refuse<pb::PBMailSendResponse>(link, kBadText);
    // The limits use >=, so a limit is the number allowed: with one place left, one more mail
    // fits. The first two look at the recipient's box, while SentSince is given no recipient. Its
    // window slides, reaching back one day from now instead of starting at midnight.
    if (social_.MailCount(request.target()) >= kMailboxSize) return Refuse<pb::PBMailSendResponse>(link, kMailboxFull);
    if (social_.UnopenedFrom(request.target(), pid) >= kUnopenedPerSender ||
        social_.SentSince(pid, WallMs() - kDayMs) >= kMailsPerSenderPerDay)
      return Refuse<pb::PBMailSendResponse>(link, kTooManyMails);
    const auto sender = accounts_.CharacterById(pid);
    // A player's mail has no title and an empty reward list, so this request cannot be used to
    // hand over items.
    social_.SendMail(request.target(), pid, sender ? sender->name : "", "", request.content(), WallMs(), {});
    link.Send(pb::PBMailSendResponse());
  });

  // ---- friends ----
  game_.On<pb::PBFriendListRequest>([this](Link& link, const pb::PBFriendListRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBFriendListResponse>(link, kNotLoggedIn);
    pb::PBFriendListResponse reply;
    reply.set_type(request.type());
    std::vector<int32_t> pids;
    // Types 0 and 7 give the same friend list. A type not handled here leaves pids empty and is
    // answered with an empty list, not a refusal.
    if (request.type() == 0 || request.type() == 7) pids = social_.FriendsOf(pid);
    if (request.type() == 3) pids = social_.ApplicantsTo(pid);
    const auto online = OnlineLinks();
    for (int32_t other : pids) {
      const auto c = accounts_.CharacterById(other);
      // A pid without a character is dropped, so the reply can be shorter than the stored list.
      if (!c) continue;
      auto* f = reply.add_list();
      f->set_pid(other);
      f->set_name(c->name);
      f->set_level(c->level);
      f->set_online(online.count(other) ? 1 : 0);
    }
    link.Send(reply);
  });
  // type 0 applies to `pid`, 1 accepts the application of
  // `pid`, 2 refuses it, 3 ends the friendship.
  game_.On<pb::PBFriendAddRequest>([this](Link& link, const pb::PBFriendAddRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBFriendAddResponse>(link, kNotLoggedIn);
    // An application may name the player instead of giving the pid.
    const auto named = request.pid() == 0 && request.type() == 0 && !request.name().empty()
                           ? accounts_.CharacterByName(request.name())
                           : accounts_.CharacterById(request.pid());
    // The pid of the character found by either lookup. Code below must use this and not
    // request.pid(), which is 0 when the player was given by name.
    const int32_t other = named ? named->pid : 0;
    if (!named || other == pid) return Refuse<pb::PBFriendAddResponse>(link, kNoPlayer);
    bool done = false;
    // Accepting and refusing share this default; the other cases replace it with their own. An
    // unknown type leaves done false and so is refused without touching the store.
    const char* refusal = kNoApplication;
    switch (request.type()) {
      case 0:
        done = social_.Apply(pid, other);
        refusal = kAlreadyFriends;
        break;
      case 1:
        done = social_.Accept(pid, other);
        break;
      case 2:
        done = social_.Refuse(pid, other);
        break;
      case 3:
        done = social_.Unfriend(pid, other);
        refusal = kNotFriends;
        break;
      default:
        refusal = kNotAllowed;
        break;
    }
    if (!done) return Refuse<pb::PBFriendAddResponse>(link, refusal);
    pb::PBFriendAddResponse reply;
    reply.set_type(request.type());
    reply.set_pid(other);
    link.Send(reply);
    // The other side hears of it as a friend add too, naming the actor.
    if (request.type() != 2) {
      const auto online = OnlineLinks();
      if (auto it = online.find(other); it != online.end()) {
        // The actor already has its copy, so the same message is reused with the pid turned round.
        // When 7 applies to 9, player 7 receives pid 9 and player 9 receives pid 7.
        reply.set_pid(pid);
        it->second->Send(reply);
      }
    }
  });

  // ---- chat ----
  game_.On<pb::PBSendChatRequest>([this](Link& link, const pb::PBSendChatRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBSendChatResponse>(link, kNotLoggedIn);
    const int32_t channel = request.channel();
    if (!ValidText(request.message(), kMaxChatBytes)) return Refuse<pb::PBSendChatResponse>(link, kBadText);
    const auto sender = accounts_.CharacterById(pid);
    // The response message doubles as the chat line, so listeners receive the same type that
    // carries a refusal to the sender.
    pb::PBSendChatResponse line;
    line.set_channel(channel);
    auto* chat = line.add_chats();
    chat->set_pid(pid);
    chat->set_name(sender ? sender->name : "");
    chat->set_message(request.message());
    auto online = OnlineLinks();
    switch (channel) {
      case kWorld:
        // The sender is among the online links and hears its own line back, unlike in private
        // chat.
        for (const auto& [other, to] : online) to->Send(line);
        break;
      case kGuild: {
        const auto member = social_.MemberOf(pid);
        if (!member) return Refuse<pb::PBSendChatResponse>(link, kNotInGuild);
        for (const auto& m : social_.Members(member->guild))
          if (auto it = online.find(m.pid); it != online.end()) it->second->Send(line);
        break;
      }
      case kPrivate: {
        // The sender keeps its own line; only the partner hears it.
        if (!accounts_.CharacterById(request.target()) || request.target() == pid)
          return Refuse<pb::PBSendChatResponse>(link, kNoPlayer);
        // A line to a partner who is offline is dropped: it is not kept for later, and the sender
        // gets no answer about it.
        if (auto it = online.find(request.target()); it != online.end()) it->second->Send(line);
        break;
      }
      default:
        return Refuse<pb::PBSendChatResponse>(link, kNotAllowed);
    }
  });
  // Answers with the server time alone and reads no player data. Actual notices are pushed through
  // Broadcast.
  game_.On<pb::PBBroadcastRequest>([](Link& link, const pb::PBBroadcastRequest&) {
    pb::PBBroadcastResponse reply;
    reply.set_stamp(WallMs());
    link.Send(reply);
  });
}

}  // namespace devserver
