// The development server's social services between two logged-in clients on loopback: mails
// whose reward is taken once (also after a restart), friends both players see, chat lines and
// broadcasts relayed, and a guild one player creates and the other joins; requests before login,
// for someone else's records or for a guild the player is not in are refused.
#include <gtest/gtest.h>

#include "answers.h"
#include "devserver_fixture.h"
#include "proto/Chat.pb.h"
#include "proto/Game.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Mail.pb.h"
#include "proto/Manor.pb.h"
#include "rules.h"

namespace devserver {
namespace {

// Owns its connection, so it can be moved but not copied; loops over several players therefore
// hold pointers. Tests reset the client by hand before they stop the server.
struct Player {
  int32_t pid = 0;
  std::unique_ptr<Client> game;
};

class Social : public Devserver {
 protected:
  void SetUp() override {
    Devserver::SetUp();
    Start();
  }
  // Registers (once), makes the character (once) and opens a game session.
  Player Enter(const std::string& account, const std::string& name) {
    const std::string token = Login(account);
    EXPECT_FALSE(token.empty());
    // Writes the character straight to the account store instead of sending a create request, so
    // no welcome mail arrives and the tests can count mails from zero. After a restart the stored
    // character is found and kept.
    if (!server->accounts().CharacterOf(account, 1)) server->accounts().Create(account, 1, name, 1);
    Player p{server->accounts().CharacterOf(account, 1)->pid, std::make_unique<Client>(server->GamePort())};
    // An empty result means success here, as in the other replies. Requests on a connection
    // without this step are answered with kNotLoggedIn.
    EXPECT_EQ(OpenSession(*p.game, account, token)->result(), "");
    return p;
  }
  template <class Reply>
  void ExpectNone(Client& c) {
    // The server must work off everything pending before the look; otherwise a missing message
    // could just mean that it has not been sent yet.
    server->ServeUntilIdle();
    EXPECT_FALSE(c.Take<Reply>().has_value());
  }
};

pb::PBMailReceiveRequest TakeMail(int64_t id) {
  pb::PBMailReceiveRequest r;
  r.add_mid(id);
  return r;
}

TEST_F(Social, AMailRewardIsTakenOnceAndStaysTakenAfterARestart) {
  Player ann = Enter("ann", "Ann"), bob = Enter("bob", "Bob");
  // Goes through the store because a mail request between players has no way to attach rewards.
  // Each pair is an item and its amount: 50 of 1001 and 3 of 2.
  const int64_t id = server->social().SendMail(ann.pid, 0, "GM", "Welcome", "hello", 1000, {{1001, 50}, {2, 3}});

  auto list = Ask<pb::PBMailListResponse>(*ann.game, pb::PBMailListRequest());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->mails_size(), 1);
  EXPECT_EQ(list->mails(0).title(), "Welcome");
  EXPECT_EQ(list->mails(0).rewards_size(), 2);
  EXPECT_EQ(list->mails(0).stat(), 0);
  // The list is the asker's own: Ann's mail must not show up for Bob.
  EXPECT_EQ(Ask<pb::PBMailListResponse>(*bob.game, pb::PBMailListRequest())->mails_size(), 0);

  pb::PBMailOpenRequest open;
  open.add_mid(id);
  // Opening and taking are separate marks: the opened mail can still pay its reward below, and
  // both marks are checked after the restart.
  auto opened = Ask<pb::PBMailOpenResponse>(*ann.game, open);
  ASSERT_EQ(opened->mid_size(), 1);
  // Another player's mail is not theirs to open or take.
  EXPECT_EQ(Ask<pb::PBMailOpenResponse>(*bob.game, open)->result(), kNoMail);
  EXPECT_EQ(Ask<pb::PBMailReceiveResponse>(*bob.game, TakeMail(id))->result(), kNoMail);

  auto taken = Ask<pb::PBMailReceiveResponse>(*ann.game, TakeMail(id));
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->result(), "");
  ASSERT_EQ(taken->rewards_size(), 2);
  EXPECT_EQ(taken->rewards(0).key(), 1001);
  EXPECT_EQ(taken->rewards(0).value(), 50);
  // The repeat must carry an empty reward list besides the refusal, so nothing is shown as paid
  // twice.
  auto again = Ask<pb::PBMailReceiveResponse>(*ann.game, TakeMail(id));
  EXPECT_EQ(again->result(), kAlreadyTaken);
  EXPECT_EQ(again->rewards_size(), 0);

  // The clients go first, then the server, and only then does Start build a new one. Whatever the
  // checks below find can then come only from storage, not from memory.
  ann.game.reset();
  bob.game.reset();
  server.reset();
  Start();
  Player back = Enter("ann", "Ann");
  auto kept = Ask<pb::PBMailListResponse>(*back.game, pb::PBMailListRequest());
  ASSERT_EQ(kept->mails_size(), 1);
  // Here stat is the taken mark, which was 0 before the take, and open is the opened mark. The
  // mail also keeps its id, so the old id still finds it.
  EXPECT_EQ(kept->mails(0).stat(), 1);
  EXPECT_EQ(kept->mails(0).open(), 1);
  EXPECT_EQ(Ask<pb::PBMailReceiveResponse>(*back.game, TakeMail(id))->result(), kAlreadyTaken);
}

TEST_F(Social, APlayersMailReachesTheOtherWithoutRewards) {
  Player ann = Enter("ann", "Ann"), bob = Enter("bob", "Bob");
  pb::PBMailSendRequest mail;
  mail.set_target(bob.pid);
  mail.set_content("see you at noon");
  ASSERT_EQ(Ask<pb::PBMailSendResponse>(*ann.game, mail)->result(), "");
  // The first element names std::tuple and the braced ones after it convert to that type. The
  // cases are a text of 3000 bytes, a lead byte without its continuation, the sender's own pid and
  // an unknown pid.
  for (const auto& [target, content, refusal] :
       {std::tuple{bob.pid, std::string(3000, 'x'), kBadText}, {bob.pid, std::string("\xc3"), kBadText},
        {ann.pid, std::string("me"), kNoPlayer}, {999999, std::string("nobody"), kNoPlayer}}) {
    mail.set_target(target);
    mail.set_content(content);
    EXPECT_EQ(Ask<pb::PBMailSendResponse>(*ann.game, mail)->result(), refusal);
  }
  auto list = Ask<pb::PBMailListResponse>(*bob.game, pb::PBMailListRequest());
  // Still one mail after four refusals, so a refused mail leaves nothing in the box.
  ASSERT_EQ(list->mails_size(), 1);
  EXPECT_EQ(list->mails(0).content(), "see you at noon");
  // The request held only a target and a text; the sender's name and pid are filled in by the
  // server from the session.
  EXPECT_EQ(list->mails(0).name(), "Ann");
  EXPECT_EQ(list->mails(0).from(), ann.pid);
  EXPECT_EQ(list->mails(0).rewards_size(), 0);
}

// Type 0 applies to the player with this pid; type 1 accepts the application that player made.
pb::PBFriendAddRequest FriendAdd(int32_t type, int32_t pid) {
  pb::PBFriendAddRequest r;
  r.set_type(type);
  r.set_pid(pid);
  return r;
}
// Type 0 asks for friends, type 3 for the applications waiting for the asker's answer.
pb::PBFriendListRequest FriendList(int32_t type) {
  pb::PBFriendListRequest r;
  r.set_type(type);
  return r;
}

TEST_F(Social, AFriendApplicationAcceptedIsSeenByBoth) {
  Player ann = Enter("ann", "Ann"), bob = Enter("bob", "Bob");
  Client stranger(server->GamePort());
  EXPECT_EQ(Ask<pb::PBFriendListResponse>(stranger, FriendList(0))->result(), kNotLoggedIn);

  // Accepting needs an application from the other side, and Bob has made none yet.
  EXPECT_EQ(Ask<pb::PBFriendAddResponse>(*ann.game, FriendAdd(1, bob.pid))->result(), kNoApplication);
  EXPECT_EQ(Ask<pb::PBFriendAddResponse>(*ann.game, FriendAdd(0, 999999))->result(), kNoPlayer);
  EXPECT_EQ(Ask<pb::PBFriendAddResponse>(*ann.game, FriendAdd(0, ann.pid))->result(), kNoPlayer);
  auto applied = Ask<pb::PBFriendAddResponse>(*ann.game, FriendAdd(0, bob.pid));
  ASSERT_EQ(applied->result(), "");
  EXPECT_EQ(applied->pid(), bob.pid);
  // Bob asked for nothing: the application is pushed to him in the same message type as Ann's
  // reply. The pid names the other party each time, Bob in her reply and Ann in his notice.
  auto told = Await<pb::PBFriendAddResponse>(*bob.game);
  ASSERT_TRUE(told);
  EXPECT_EQ(told->pid(), ann.pid);
  // A repeated application gets this answer even while the first one is still waiting.
  EXPECT_EQ(Ask<pb::PBFriendAddResponse>(*ann.game, FriendAdd(0, bob.pid))->result(), kAlreadyFriends);

  auto applicants = Ask<pb::PBFriendListResponse>(*bob.game, FriendList(3));
  ASSERT_EQ(applicants->list_size(), 1);
  EXPECT_EQ(applicants->list(0).name(), "Ann");
  // Only the one applied to can accept.
  EXPECT_EQ(Ask<pb::PBFriendAddResponse>(*ann.game, FriendAdd(1, bob.pid))->result(), kNoApplication);
  ASSERT_EQ(Ask<pb::PBFriendAddResponse>(*bob.game, FriendAdd(1, ann.pid))->result(), "");

  // Checks the friendship from both ends, since one acceptance must enter each player in the
  // other's list. Both sessions are open, hence online is 1.
  for (auto [who, other, name] : {std::tuple{&ann, bob.pid, "Bob"}, std::tuple{&bob, ann.pid, "Ann"}}) {
    auto friends = Ask<pb::PBFriendListResponse>(*who->game, FriendList(0));
    ASSERT_EQ(friends->list_size(), 1);
    EXPECT_EQ(friends->list(0).pid(), other);
    EXPECT_EQ(friends->list(0).name(), name);
    EXPECT_EQ(friends->list(0).online(), 1);
  }
  // Accepting uses up the application, so it must not be listed beside the friendship.
  EXPECT_EQ(Ask<pb::PBFriendListResponse>(*bob.game, FriendList(3))->list_size(), 0);
}

// An application may name the player in place of the pid; the name serves applications only.
TEST_F(Social, AFriendApplicationMayNameThePlayer) {
  Player ann = Enter("ann", "Ann"), bob = Enter("bob", "Bob");
  struct Case {
    int32_t type;
    int32_t pid;
    const char* name;
    const char* result;
  };
  // The order matters: the first application to Bob succeeds and the same one after it is refused.
  // An unknown name, Ann's own name and an empty name all end in kNoPlayer, as does an acceptance
  // by name with pid 0.
  for (const Case& c : {Case{0, 0, "Nobody", kNoPlayer}, Case{0, 0, "Ann", kNoPlayer}, Case{0, 0, "", kNoPlayer},
                        Case{1, 0, "Bob", kNoPlayer}, Case{0, 0, "Bob", ""}, Case{0, 0, "Bob", kAlreadyFriends}}) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.name);
    pb::PBFriendAddRequest r = FriendAdd(c.type, c.pid);
    r.set_name(c.name);
    auto reply = Ask<pb::PBFriendAddResponse>(*ann.game, r);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result(), c.result);
    if (reply->result().empty()) { EXPECT_EQ(reply->pid(), bob.pid); }
  }
  // Applying twice leaves a single entry, and the refused cases add none.
  EXPECT_EQ(server->social().ApplicantsTo(bob.pid), std::vector<int32_t>{ann.pid});
}

// A character made through the create request finds the welcome mail with its reward.
TEST_F(Social, ANewCharacterFindsTheWelcomeMail) {
  const std::string token = Login("cat");
  Client game(server->GamePort());
  // Pid 0 tells the client that the account has no character yet; the session is open all the
  // same, so the create request can follow on it.
  ASSERT_EQ(OpenSession(game, "cat", token)->pid(), 0);
  pb::PBCreateRequest create;
  create.set_name("Cat");
  create.set_role(1);
  create.set_account("cat");
  create.set_area(1);
  ASSERT_EQ(Ask<pb::PBCreateResponse>(game, create)->result(), "");
  // The same connection asks for its mails without opening a new session, so creating the
  // character must also tie it to the session.
  auto list = Ask<pb::PBMailListResponse>(game, pb::PBMailListRequest());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->mails_size(), 1);
  EXPECT_EQ(list->mails(0).title(), "Welcome");
  EXPECT_EQ(list->mails(0).stat(), 0);
  ASSERT_EQ(list->mails(0).rewards_size(), 1);
  EXPECT_EQ(list->mails(0).rewards(0).key(), 9001);
  EXPECT_EQ(list->mails(0).rewards(0).value(), 5);
}

TEST_F(Social, WorldAndPrivateLinesReachTheOtherClient) {
  Player ann = Enter("ann", "Ann"), bob = Enter("bob", "Bob");
  // Sent without waiting for a reply: a world line reaches Ann as an ordinary chat message, which
  // is read further down.
  ann.game->Send(Say(0, "大家好"));
  auto heard = Await<pb::PBSendChatResponse>(*bob.game);
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->channel(), 0);
  ASSERT_EQ(heard->chats_size(), 1);
  EXPECT_EQ(heard->chats(0).pid(), ann.pid);
  EXPECT_EQ(heard->chats(0).name(), "Ann");
  EXPECT_EQ(heard->chats(0).message(), "大家好");
  // Reading it here also empties Ann's queue; left unread, it would make the check for no private
  // echo fail.
  EXPECT_TRUE(Await<pb::PBSendChatResponse>(*ann.game).has_value());  // the world line comes back

  // Channel 2 needs the target's pid.
  ann.game->Send(Say(2, "psst", bob.pid));
  auto whisper = Await<pb::PBSendChatResponse>(*bob.game);
  ASSERT_TRUE(whisper);
  EXPECT_EQ(whisper->channel(), 2);
  EXPECT_EQ(whisper->chats(0).message(), "psst");
  ExpectNone<pb::PBSendChatResponse>(*ann.game);  // the sender keeps its own private line

  // The cases are 600 bytes, malformed UTF-8, a NUL inside the text, the guild channel without a
  // guild, an unknown target and an unknown channel. The explicit length 3 keeps the bytes from
  // the NUL on, which a plain literal would lose.
  for (const auto& [request, refusal] :
       {std::pair{Say(0, std::string(600, 'x')), kBadText}, {Say(0, "\xff\xfe"), kBadText},
        {Say(0, std::string("a\0b", 3)), kBadText}, {Say(3, "guild?"), kNotInGuild}, {Say(2, "x", 999999), kNoPlayer},
        {Say(9, "x"), kNotAllowed}}) {
    auto refused = Ask<pb::PBSendChatResponse>(*ann.game, request);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result(), refusal);
  }
  // Refusals go to the sender alone; none of the refused lines may have reached Bob.
  ExpectNone<pb::PBSendChatResponse>(*bob.game);

  server->Broadcast("维护", {0, 5});
  for (Player* p : {&ann, &bob}) {
    auto notice = Await<pb::PBBroadcastResponse>(*p->game);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->infos(0).content(), "维护");
  }
}

TEST_F(Social, AGuildIsCreatedTheOtherAppliesAndIsAdmitted) {
  Player ann = Enter("ann", "Ann"), bob = Enter("bob", "Bob");
  EXPECT_EQ(Ask<pb::PBGuildHomeResponse>(*bob.game, pb::PBGuildHomeRequest())->result(), kNotInGuild);
  pb::PBGuildCreateRequest create;
  // The quote, bracket and dashes would change a SQL statement that had the name pasted into it.
  // The list below must give the name back unchanged.
  create.set_name("x');DROP--");
  auto created = Ask<pb::PBGuildCreateResponse>(*ann.game, create);
  ASSERT_EQ(created->result(), "");
  const int32_t guild = created->guild();
  // The failed attempt leaves Bob without a guild, so he can still apply to Ann's.
  EXPECT_EQ(Ask<pb::PBGuildCreateResponse>(*bob.game, create)->result(), kNameTaken);

  auto list = Ask<pb::PBGuildListResponse>(*bob.game, pb::PBGuildListRequest());
  ASSERT_EQ(list->list_size(), 1);
  EXPECT_EQ(list->list(0).name(), "x');DROP--");
  EXPECT_EQ(list->list(0).mastername(), "Ann");
  pb::PBGuildJoinRequest join;
  join.set_guild(guild);
  ASSERT_EQ(Ask<pb::PBGuildJoinResponse>(*bob.game, join)->guild(), guild);
  // Bob's own pending application comes back with the guild list, before anyone has admitted him.
  EXPECT_EQ(Ask<pb::PBGuildListResponse>(*bob.game, pb::PBGuildListRequest())->apply_size(), 1);
  // An applicant sees nothing of the guild's own business.
  EXPECT_EQ(Ask<pb::PBGuildAppliesResponse>(*bob.game, pb::PBGuildAppliesRequest())->result(), kNotInGuild);

  auto applies = Ask<pb::PBGuildAppliesResponse>(*ann.game, pb::PBGuildAppliesRequest());
  ASSERT_EQ(applies->applies_size(), 1);
  EXPECT_EQ(applies->applies(0).name(), "Bob");
  pb::PBMemberManageRequest admit;
  admit.set_target(bob.pid);
  // Manage 3 admits the applicant named as target.
  admit.set_manage(3);
  ASSERT_EQ(Ask<pb::PBMemberManageResponse>(*ann.game, admit)->result(), "");
  // Pushed to Bob without a request, so his client learns of the admission while he is online.
  auto pushed = Await<pb::PBGuildRefresh>(*bob.game);
  ASSERT_TRUE(pushed);
  EXPECT_EQ(pushed->type(), 1);
  EXPECT_EQ(pushed->gid(), guild);

  auto home = Ask<pb::PBGuildHomeResponse>(*bob.game, pb::PBGuildHomeRequest());
  ASSERT_EQ(home->result(), "");
  EXPECT_EQ(home->info().id(), guild);
  EXPECT_EQ(home->member_size(), 2);
  // A plain member manages nobody.
  EXPECT_EQ(Ask<pb::PBMemberManageResponse>(*bob.game, admit)->result(), kNotAllowed);
  auto logs = Ask<pb::PBGuildLogResponse>(*bob.game, pb::PBGuildLogRequest());
  // The count covers all that was logged up to here, so another logged action earlier in this test
  // changes it.
  EXPECT_EQ(logs->logs_size(), 2);

  // The guild channel refuses a player without a guild; Bob's line passes because the admission
  // above made him a member.
  bob.game->Send(Say(3, "hi guild"));
  auto heard = Await<pb::PBSendChatResponse>(*ann.game);
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->channel(), 3);
  EXPECT_EQ(heard->chats(0).pid(), bob.pid);
}

TEST_F(Social, ManorFieldsRipenOnTheServersClockAndFriendsMayVisit) {
  Player ann = Enter("ann", "Ann"), bob = Enter("bob", "Bob");
  auto home = Ask<pb::PBManorHomeResponse>(*ann.game, pb::PBManorHomeRequest());
  ASSERT_EQ(home->result(), "");
  EXPECT_EQ(home->theme(), 1);
  ASSERT_EQ(home->fields_size(), 4);
  // The first level and crop of the tables, the crop ripe from the start.
  const int32_t crop = FirstCrop(), other = crop + 1;
  EXPECT_EQ(home->fields(0).key(), FirstFieldLevel());
  EXPECT_EQ(home->fields(0).value(), crop);
  EXPECT_EQ(home->fields(1).value(), 0);  // nothing planted

  // The ripe crop is paid and stored once; a second harvest finds nothing ripe.
  auto first = Ask<pb::PBManorHarvestResponse>(*ann.game, pb::PBManorHarvestRequest());
  ASSERT_EQ(first->reward_size(), 1);
  EXPECT_EQ(first->reward(0).key(), crop);
  EXPECT_EQ(first->reward(0).value(), 10);
  EXPECT_EQ(first->nexttime(), 0);  // nothing growing
  EXPECT_EQ(Ask<pb::PBManorHarvestResponse>(*ann.game, pb::PBManorHarvestRequest())->reward_size(), 0);
  // The harvest is booked to Ann's stock once: 10 from the first request and nothing from the
  // repeat, which would otherwise make it 20.
  EXPECT_EQ(server->social().Stock(ann.pid, crop), 10);
  EXPECT_EQ(server->social().Stock(bob.pid, crop), 0);

  pb::PBManorFieldRequest plant;
  // Type 1 plants a crop, while type 0 would level the field. Field 0 is free again because the
  // harvest above cleared it.
  plant.set_type(1);
  plant.set_fid(0);
  plant.set_crop(other);
  ASSERT_EQ(Ask<pb::PBManorFieldResponse>(*ann.game, plant)->result(), "");
  EXPECT_EQ(Ask<pb::PBManorFieldResponse>(*ann.game, plant)->result(), kNotAllowed);  // already planted
  plant.set_fid(99);
  EXPECT_EQ(Ask<pb::PBManorFieldResponse>(*ann.game, plant)->result(), kNotAllowed);  // no such field
  auto early = Ask<pb::PBManorHarvestResponse>(*ann.game, pb::PBManorHarvestRequest());
  EXPECT_EQ(early->reward_size(), 0);
  // The next time is a point on the server's millisecond clock, not a remaining duration, which is
  // why it can be compared with WallMs and passed to the store as the current time.
  EXPECT_GT(early->nexttime(), WallMs());
  // Ripe once the clock has passed: the store is asked for a later time.
  EXPECT_EQ(server->social().Harvest(ann.pid, early->nexttime(), 10), std::vector<int32_t>{other});
  EXPECT_EQ(server->social().Stock(ann.pid, other), 10);

  pb::PBManorHomeRequest visit;
  visit.set_type(1);
  // The trailing underscore comes from protobuf, because friend is a C++ keyword.
  visit.set_friend_(ann.pid);
  EXPECT_EQ(Ask<pb::PBManorHomeResponse>(*bob.game, visit)->result(), kNotFriends);
  // Makes the friendship directly in the store. Apply takes the applicant first, Accept the one
  // who accepts, so the pids change places between the two calls.
  ASSERT_TRUE(server->social().Apply(bob.pid, ann.pid));
  ASSERT_TRUE(server->social().Accept(ann.pid, bob.pid));
  auto visited = Ask<pb::PBManorHomeResponse>(*bob.game, visit);
  EXPECT_EQ(visited->result(), "");
  EXPECT_EQ(visited->type(), 1);
  // The reply to a visit names the manor's owner, not the visitor.
  EXPECT_EQ(visited->name(), "Ann");
}

}  // namespace
}  // namespace devserver
