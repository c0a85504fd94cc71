// The development server against hostile players, over loopback and a real SQLite file: a mail
// flood cannot lock a player out (bounded mailbox, bounded senders, a list reply far below the
// client's frame bound), the manor mints nothing the tables do not offer, the tutorial saves only
// steps the guide table has, names and text lines are well-formed and bounded, a second guild
// application is told as such, and a mail's reward is held exactly when the mail is marked taken.
#include <gtest/gtest.h>

#include <climits>

#include "answers.h"
#include "devserver_fixture.h"
#include "proto/Game.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Mail.pb.h"
#include "proto/Manor.pb.h"
#include "rules.h"
#include "validation.h"

namespace devserver {
namespace {

struct Player {
  int32_t pid = 0;
  std::unique_ptr<Client> game;
};

class Hostile : public Devserver {
 protected:
  void SetUp() override {
    Devserver::SetUp();
    Start();
  }
  Player Enter(const std::string& account, const std::string& name) {
    const std::string token = Login(account);
    EXPECT_FALSE(token.empty());
    if (!server->accounts().CharacterOf(account, 1)) server->accounts().Create(account, 1, name, 1);
    Player p{server->accounts().CharacterOf(account, 1)->pid, std::make_unique<Client>(server->GamePort())};
    EXPECT_EQ(OpenSession(*p.game, account, token)->result(), "");
    return p;
  }
  std::string MailTo(Player& from, int32_t target, const std::string& text) {
    pb::PBMailSendRequest r;
    r.set_target(target);
    r.set_content(text);
    auto reply = Ask<pb::PBMailSendResponse>(*from.game, r);
    return reply ? reply->result() : "no reply";
  }
  int32_t Gold(Client& game) {
    auto reply = Ask<pb::PBPlayerResponse>(game, pb::PBPlayerRequest());
    return reply && reply->player().money_size() > 1 ? reply->player().money(1) : -1;
  }
};

TEST(Validation, AcceptsOnlyWellFormedPlainUtf8) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<size_t> chars;
  };
  const Case cases[] = {
      {"ascii", "Ann", 3},
      {"two-byte", "Zo\xC3\xAB", 3},
      {"four-byte", "\xF0\x9F\x98\x80", 1},
      {"top code point", "\xF4\x8F\xBF\xBF", 1},
      {"empty", "", 0},
      {"NUL", std::string("a\0b", 3), std::nullopt},
      {"newline", "a\nb", std::nullopt},
      {"DEL", "a\x7F", std::nullopt},
      {"C1 control", "a\xC2\x85", std::nullopt},
      {"overlong slash", "\xC0\xAF", std::nullopt},
      {"overlong NUL", "\xE0\x80\x80", std::nullopt},
      {"overlong four-byte", "\xF0\x82\x82\xAC", std::nullopt},
      {"surrogate", "\xED\xA0\x80", std::nullopt},
      {"above U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
      {"lone continuation", "\x80", std::nullopt},
      {"cut short", "\xE2\x82", std::nullopt},
      {"0xFF", "\xFF", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CountPlainChars(c.text), c.chars);
  }
  // Names count characters, not bytes; blanks may not pad them.
  std::string twelveCjk;
  for (int i = 0; i < 12; ++i) twelveCjk += "\xE5\x90\x8D";
  EXPECT_TRUE(ValidName(twelveCjk, kMaxNameChars));
  EXPECT_FALSE(ValidName(twelveCjk + "a", kMaxNameChars));
  EXPECT_FALSE(ValidName("", kMaxNameChars));
  EXPECT_FALSE(ValidName(" Ann", kMaxNameChars));
  EXPECT_FALSE(ValidName(std::string(64 * 1024, 'a'), kMaxNameChars));
  EXPECT_TRUE(ValidText(std::string(kMaxChatBytes, 'a'), kMaxChatBytes));
  EXPECT_FALSE(ValidText(std::string(kMaxChatBytes + 1, 'a'), kMaxChatBytes));
}

TEST_F(Hostile, NamesAndLinesWithControlsBadUtf8OrPastTheirBoundAreRefused) {
  const std::string bad[] = {std::string("Ev\0e", 4), "Ev\x01", "Ev\xC0\xAF", "Ev\xED\xA0\x80",
                             std::string(13, 'e'), std::string(200 * 1024, 'e'), ""};
  // Character names, on the create request of a fresh account.
  const std::string token = Login("eve");
  Client game(server->GamePort());
  ASSERT_EQ(OpenSession(game, "eve", token)->result(), "");
  pb::PBCreateRequest create;
  create.set_account("eve");
  create.set_role(1);
  for (const std::string& name : bad) {
    create.set_name(name);
    EXPECT_EQ(Ask<pb::PBCreateResponse>(game, create)->result(), kBadName) << name.size();
  }
  EXPECT_TRUE(server->accounts().CharactersOf("eve").empty());
  create.set_name("Eve\xC3\xAB");
  EXPECT_EQ(Ask<pb::PBCreateResponse>(game, create)->result(), "");

  // Guild names.
  Player ann = Enter("ann", "Ann");
  pb::PBGuildCreateRequest guild;
  for (const std::string& name : bad) {
    guild.set_name(name);
    EXPECT_EQ(Ask<pb::PBGuildCreateResponse>(*ann.game, guild)->result(), kBadName) << name.size();
  }
  EXPECT_EQ(server->social().GuildCount(), 0);

  // Chat and mail lines: no overlong forms, surrogates, code points past U+10FFFF or controls.
  const int32_t evePid = server->accounts().CharacterOf("eve", 1)->pid;
  for (const std::string& text : {std::string("\xC0\xAF"), std::string("\xED\xA0\x80"), std::string("\xF4\x90\x80\x80"),
                                  std::string("a\x1B[2J")}) {
    EXPECT_EQ(Ask<pb::PBSendChatResponse>(*ann.game, Say(0, text))->result(), kBadText);
    EXPECT_EQ(MailTo(ann, evePid, text), kBadText);
  }
  EXPECT_EQ(server->social().MailCount(evePid), 1);  // the welcome mail only
}

TEST_F(Hostile, AMailFloodIsBoundedAndTheListStaysFarBelowTheFrameBound) {
  Player ann = Enter("ann", "Ann"), bob = Enter("bob", "Bob");
  const std::string text(kMaxMailBytes, 'x');
  // One sender: no more unopened mails in one box than the bound.
  int accepted = 0;
  for (int i = 0; i < kUnopenedPerSender + 5; ++i) accepted += MailTo(ann, bob.pid, text).empty() ? 1 : 0;
  EXPECT_EQ(accepted, kUnopenedPerSender);
  EXPECT_EQ(MailTo(ann, bob.pid, text), kTooManyMails);

  // Each time Bob has read them Ann may write again, up to her day's number.
  const auto readAll = [&] {
    pb::PBMailOpenRequest open;
    for (const Mail& m : server->social().MailsOf(bob.pid)) open.add_mid(m.id);
    ASSERT_EQ(Ask<pb::PBMailOpenResponse>(*bob.game, open)->result(), "");
  };
  for (int round = 0; round < 10 && accepted < kMailsPerSenderPerDay; ++round) {
    readAll();
    while (MailTo(ann, bob.pid, text).empty()) ++accepted;
  }
  EXPECT_EQ(accepted, kMailsPerSenderPerDay);
  readAll();
  EXPECT_EQ(MailTo(ann, bob.pid, "one more"), kTooManyMails);

  // A full box takes no player's mail; its list holds the newest mails only.
  for (int i = 0; i < 2 * kMailboxSize; ++i) server->social().SendMail(bob.pid, 0, "GM", "t", text, i, {});
  Player cid = Enter("cid", "Cid");
  EXPECT_EQ(MailTo(cid, bob.pid, "hi"), kMailboxFull);
  pb::PBMailListResponse list = *Ask<pb::PBMailListResponse>(*bob.game, pb::PBMailListRequest());
  ASSERT_EQ(list.mails_size(), kMailboxSize);
  EXPECT_EQ(list.mails(kMailboxSize - 1).id(), server->social().MailsOf(bob.pid).back().id);
  EXPECT_LT(list.ByteSizeLong(), size_t{1} << 20);  // the client reads up to 16 MB
}

TEST_F(Hostile, TheManorPlantsOnlyListedCropsAndLevelsFieldsAtTheTablesPrice) {
  Player ann = Enter("ann", "Ann");
  auto home = Ask<pb::PBManorHomeResponse>(*ann.game, pb::PBManorHomeRequest());
  ASSERT_EQ(home->fields_size(), 4);
  const int32_t level = FirstFieldLevel(), crop = FirstCrop();
  ASSERT_NE(level, 1);  // the sample tables' rows
  EXPECT_EQ(home->fields(0).key(), level);
  EXPECT_EQ(home->fields(0).value(), crop);

  pb::PBManorFieldRequest plant;
  plant.set_type(1);
  plant.set_fid(1);
  for (int32_t unlisted : {5, 9999, INT32_MAX, -1, 0}) {
    plant.set_crop(unlisted);
    EXPECT_EQ(Ask<pb::PBManorFieldResponse>(*ann.game, plant)->result(), kUnknownCrop) << unlisted;
  }
  plant.set_crop(crop + 1);
  EXPECT_EQ(Ask<pb::PBManorFieldResponse>(*ann.game, plant)->result(), "");

  // Each level-up costs its row's gold; the last row is the top.
  const int32_t gold = Gold(*ann.game);
  EXPECT_EQ(gold, kStartGold);
  pb::PBManorFieldRequest up;
  up.set_type(0);
  up.set_fid(2);
  int64_t paid = 0;
  int32_t at = level;
  while (const auto cost = LevelUpCost(at)) {
    ASSERT_EQ(Ask<pb::PBManorFieldResponse>(*ann.game, up)->result(), "");
    paid += *cost, ++at;
  }
  EXPECT_GT(at, level);
  EXPECT_EQ(Ask<pb::PBManorFieldResponse>(*ann.game, up)->result(), kTopLevel);
  EXPECT_EQ(server->social().FieldsOf(ann.pid)[2].level, at);
  EXPECT_EQ(Gold(*ann.game), gold - paid);
}

TEST_F(Hostile, ALevelUpWithoutTheGoldChangesNothing) {
  Player ann = Enter("ann", "Ann");
  const int32_t level = FirstFieldLevel();
  const int64_t cost = *LevelUpCost(level);
  ASSERT_GT(cost, 0);
  server->social().FieldsOf(ann.pid);
  // Spend all but less than one level-up's price.
  const int64_t spend = server->social().Holding(ann.pid, kGoldItem) - (cost - 1);
  ASSERT_EQ(server->social().LevelField(ann.pid, 0, level, spend), SocialStore::LevelUp::Done);
  pb::PBManorFieldRequest up;
  up.set_type(0);
  up.set_fid(1);
  EXPECT_EQ(Ask<pb::PBManorFieldResponse>(*ann.game, up)->result(), kNoGold);
  EXPECT_EQ(server->social().FieldsOf(ann.pid)[1].level, level);
  EXPECT_EQ(server->social().Holding(ann.pid, kGoldItem), cost - 1);
}

TEST_F(Hostile, TheTutorialSavesOnlyGuideStepsAtOrAfterTheStoredOne) {
  Player ann = Enter("ann", "Ann");
  const auto save = [&](int32_t step) {
    pb::PBNewPlayerGuideRequest r;
    r.set_guide_point(step);
    return Ask<pb::PBNewPlayerGuideResponse>(*ann.game, r)->result();
  };
  for (int32_t never : {9999, -7, INT32_MAX, INT32_MIN, 0, 3}) EXPECT_EQ(save(never), kUnknownGuide) << never;
  EXPECT_EQ(server->guides().GuideOf(ann.pid), GuideStore::kFirstGuide);
  EXPECT_EQ(save(1), "");  // the stored one again
  EXPECT_EQ(save(2), "");  // the group the first guide's last row saves
  EXPECT_EQ(save(1), kUnknownGuide);  // no way back
  EXPECT_EQ(server->guides().GuideOf(ann.pid), 2);
}

TEST_F(Hostile, ASecondApplicationToAGuildIsToldAsSuch) {
  Player ann = Enter("ann", "Ann"), bob = Enter("bob", "Bob");
  pb::PBGuildCreateRequest create;
  create.set_name("Hall");
  const int32_t guild = Ask<pb::PBGuildCreateResponse>(*ann.game, create)->guild();
  pb::PBGuildJoinRequest join;
  join.set_guild(guild);
  EXPECT_EQ(Ask<pb::PBGuildJoinResponse>(*bob.game, join)->result(), "");
  EXPECT_EQ(Ask<pb::PBGuildJoinResponse>(*bob.game, join)->result(), kAlreadyApplied);
  join.set_guild(guild + 1);
  EXPECT_EQ(Ask<pb::PBGuildJoinResponse>(*bob.game, join)->result(), kNoGuild);
  EXPECT_EQ(server->social().GuildApplicants(guild), std::vector<int32_t>{bob.pid});
}

// The take's commit holds both the mark and the delivery: a server stopped before its reply
// leaves a player who, on the next sign-in, holds exactly what the file marks taken.
TEST_F(Hostile, AMailTakenBeforeACrashIsHeldOnTheNextSignIn) {
  Player ann = Enter("ann", "Ann");
  const int64_t id = server->social().SendMail(ann.pid, 0, "GM", "Gold", "", 1, {{kGoldItem, 50}, {10001, 2}});
  pb::PBMailReceiveRequest take;
  take.add_mid(id);
  ann.game->Send(take);
  // Served, but its reply is never read: the connection and the server go down.
  ServeUntil([&] { return server->social().MailsOf(ann.pid).back().taken; });
  ann.game.reset();
  server.reset();

  Start();
  ann = Enter("ann", "Ann");
  EXPECT_TRUE(server->social().MailsOf(ann.pid).back().taken);
  EXPECT_EQ(Gold(*ann.game), kStartGold + 50);
  EXPECT_EQ(server->social().Holding(ann.pid, 10001), 2);
  // Taken once: asking again pays nothing more.
  EXPECT_EQ(Ask<pb::PBMailReceiveResponse>(*ann.game, take)->result(), kAlreadyTaken);
  EXPECT_EQ(server->social().Holding(ann.pid, 10001), 2);
}

}  // namespace
}  // namespace devserver
