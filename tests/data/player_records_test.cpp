/*
 * Fills chat, VIP, player and team records from messages passed through OnWire and checks what
 * each record derives, keeps or shares. The player tests split in two: those on PlayerInfoTest
 * need level rows for the experience and point caps, the other needs no table. Several checks
 * concern ownership, because records hold the lists of the decoded message instead of copies.
 */
#include "data/player_info.h"
#include "data/player_records.h"

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/rows.h"
#include "data_fixture.h"

namespace {

using data::testing::OnWire;
using data::testing::Rows;
namespace pb = ::protobuf;

int32_t Packed(uint32_t high, uint32_t low) { return static_cast<int32_t>(high << 16 | low); }

TEST(ChatInfo, DecodesThePackedLookAndIgnoresBit31) {
  // Bits 24 and up hold the type, 16 to 23 the level and the low half the bubble, so this is type
  // 10, level 30, bubble 2. Bit 31 must not leak into the type.
  const uint32_t flag = (10u << 24) | (30u << 16) | 2u;
  for (uint32_t bit31 : {0u, 0x80000000u}) {
    pb::PBChatInfo msg;
    msg.set_pid(7);
    msg.set_name("n");
    // The high half is the icon and the low half the frame, each an offset: 5 becomes 20005 and 3
    // becomes 72003. Working in unsigned keeps the bit 31 mask clear of sign trouble.
    msg.set_icon(static_cast<int32_t>(static_cast<uint32_t>(Packed(5, 3)) | bit31));
    msg.set_flag(static_cast<int32_t>(flag | bit31));
    msg.set_sound(1234567890123);
    data::ChatInfo line(*OnWire(msg));
    EXPECT_EQ(line.icon, 20005);
    EXPECT_EQ(line.frame, 72003);
    EXPECT_EQ(line.type, 10);
    EXPECT_EQ(line.level, 30);
    EXPECT_EQ(line.bubble, 73002);
    EXPECT_DOUBLE_EQ(line.Sound(), 1234567890123.0);
    line.SetChatInfo("system");
    EXPECT_EQ(line.pid + line.icon + line.bubble, 0);
    EXPECT_EQ(line.message, "system");
  }
}

TEST(VipInfo, CardFlagsAreOnlyEverSetAndCardsAreKeyed) {
  data::VipInfo vip;
  pb::PBVIPHomeResponse reply;
  reply.set_score(50);
  // Card 301 raises none of the three flags, yet it is still filed in cardsdic with the others.
  for (int card : {104, 208, 301}) reply.add_cards()->set_card(card);
  reply.add_paylist(6);
  vip.pbvip = OnWire(reply);
  vip.addparameter();
  EXPECT_TRUE(vip.supervipflag);
  EXPECT_TRUE(vip.thirtyflag);
  EXPECT_FALSE(vip.hundredflag);
  EXPECT_EQ(vip.cardsdic.size(), 3u);
  EXPECT_EQ(vip.payList, std::vector<int32_t>{6});
  EXPECT_EQ(vip.score, 50);

  // An empty reply rebuilds the card table from nothing, but flags raised by the earlier reply
  // stay up.
  vip.pbvip = OnWire(pb::PBVIPHomeResponse());
  vip.addparameter();
  EXPECT_TRUE(vip.supervipflag && vip.thirtyflag);
  EXPECT_TRUE(vip.cardsdic.empty());
}

class PlayerInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The gap between 2 and 99 is deliberate: level 98 finds its next row, while level 3 does not.
    for (int level : {1, 2, 99, 100})
      levels.Add({{"level", {std::to_string(level)}},
                  {"mainExp", {std::to_string(level * 10)}},
                  {"vit", {"100"}},
                  {"vim", {"50"}}});
  }
  Rows<DataTables::ConfigLevelUp> levels{[](const DataTables::ConfigLevelUp& r) { return r.level; }};
};

TEST_F(PlayerInfoTest, ExperienceCapReadsTheNextLevelUpToTheLastRow) {
  struct Case {
    int32_t level, maxExp;
  } cases[] = {{1, 20}, {98, 990}, {99, 1000}, {100, 1000}, {250, 1000}};
  for (const auto& c : cases) {
    pb::PBPlayerInfo msg;
    msg.set_level(c.level);
    msg.set_maxexp(12345);  // the message's own cap is not used
    data::PlayerInfo player;
    player.SetPlayerInfo(OnWire(msg));
    EXPECT_EQ(player.maxExp, c.maxExp) << c.level;
  }
  data::PlayerInfo player;
  player.maxExp = 7;
  pb::PBPlayerLevelUp up;
  up.set_level(3);  // no row 4: the cap stays
  player.RefreshPlayerInfo(up);
  EXPECT_EQ(player.maxExp, 7);
}

TEST_F(PlayerInfoTest, PointCapsAddTheSpecialSkills) {
  data::GameData game;
  game.player->level = 2;
  EXPECT_EQ(game.player->GetVITMax(game), 100);
  auto add = [&](int32_t id, std::vector<int32_t> params) {
    auto* s = game.herospecialSkillList->Add();
    s->set_id(id);
    for (int32_t p : params) s->add_param(p);
  };
  add(15, {5});
  add(15, {3, 2});
  add(16, {4});
  // Every param of every matching skill counts: 100 + 5 + 3 + 2. Skill 16 feeds the other cap, 50
  // + 4.
  EXPECT_EQ(game.player->GetVITMax(game), 110);
  EXPECT_EQ(game.player->GetVIMMax(game), 54);
  game.player->level = 3;
  EXPECT_EQ(game.player->GetVITMax(game), 10);  // no row: the skills alone
}

TEST(PlayerInfo, KeepsTheMessagesListsAndMailsByIdLaterWins) {
  pb::PBPlayerInfo msg;
  msg.set_icon(20050);
  msg.add_money(7);
  msg.add_attrs(0);
  msg.add_attrs(60);
  data::PlayerInfo player;
  player.SetPlayerInfo(OnWire(msg), /*alternateLook=*/true);
  EXPECT_EQ(player.icon, 20001);
  EXPECT_EQ(player.Money(0), 7);
  EXPECT_EQ(player.Money(5), 0);
  EXPECT_EQ(player.Attr(1), 60);
  EXPECT_EQ(player.Attr(-1), 0);

  pb::PBMailListResponse mails;
  auto* first = mails.add_mails();
  // The id does not fit in 32 bits, so the mail table needs a 64-bit key.
  first->set_id(int64_t{1} << 40);
  first->set_title("old");
  auto* second = mails.add_mails();
  second->set_id(int64_t{1} << 40);
  second->set_title("new");
  second->add_rewards()->set_key(1002);
  auto decoded = OnWire(mails);
  player.Setmails(data::Share(decoded, decoded->mutable_mails()));
  ASSERT_EQ(player.mails.size(), 1u);
  auto mail = player.mails.begin()->second;
  EXPECT_EQ(mail->title, "new");
  // The reply is released first and the record's mail table emptied next, which leaves `mail` as
  // the sole holder.
  decoded.reset();
  player.Setmails(data::NewMsgs<pb::PBMailInfo>());
  // The record still holds the message's own reward list after the reply is gone.
  EXPECT_EQ(mail->rewards->Get(0).key(), 1002);
}

TEST(TeamInfo, TakesTheMessageListsAndClearLeavesThemToTheMessage) {
  pb::PBTeamInfo msg;
  msg.set_tid(3);
  msg.add_list()->set_hid(20001);
  msg.add_spells(9);
  auto decoded = OnWire(msg);
  data::TeamInfo team;
  team.SetTeamInfo(decoded);
  EXPECT_EQ(team.list.get(), decoded->mutable_list());
  team.Clear();
  EXPECT_EQ(team.tid, 0);
  EXPECT_EQ(team.list->size(), 0);
  // Had Clear emptied the list it shared with the message, this count would be 0; it must let go
  // of that list instead.
  EXPECT_EQ(decoded->list_size(), 1);
}

}  // namespace
