// Scripts read line-ups, VIP and guild records through the bridge; what a script holds stays
// valid after the replies replace the records and the messages they came from.
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "script_fixture.h"
#include "testing/window_recorder.h"

namespace data {
namespace {

using testing::OnWire;

class RecordBindingsTest : public testing::ScriptTablesTest {};

// The member's pid is fixed at 77, so two replies answer the same lookup and just the name and job
// tell which one a script sees.
pb::PBGuildHomeResponse GuildHome(const std::string& name, int32_t memberJob) {
  pb::PBGuildHomeResponse home;
  home.mutable_info()->set_name(name);
  home.mutable_info()->add_builds(3);
  home.mutable_info()->add_builds(1);
  auto* member = home.add_member();
  member->set_pid(77);
  member->set_job(memberJob);
  return home;
}

TEST_F(RecordBindingsTest, LineUpsVipAndGuildStayValidAcrossReplies) {
  pb::PBTeamInfo team;
  team.set_tid(3);
  team.add_list()->set_hid(20001);
  team.add_spells(5);
  team.add_spells(6);
  game().teamListInfo[0]->SetTeamInfo(OnWire(team));
  pb::PBVIPHomeResponse vip;
  vip.set_score(40);
  for (int32_t card : {104, 208}) vip.add_cards()->set_card(card);
  game().VipInfo->pbvip = OnWire(vip);
  game().myguildInfo->SetGuildInfo(OnWire(GuildHome("Moon", 2)));

  // Names set without `local` are globals, kept on purpose so that the second script can test them
  // after the replies. Indexing differs by source: lists from messages start at 0, so spells[1] is
  // the second spell, 6, while tables built for the script start at 1, so GetMyGuildBuilding()[1]
  // is the first build, 3.
  Run(R"(
    team = Database.game.teamListInfo[0]
    spells, position = team.spells, team.list[0]
    assert(team.tid == 3 and position.hid == 20001 and spells[1] == 6 and spells.Count == 2)
    local vip = Database.game.VipInfo
    vip:addparameter()
    assert(vip.score == 40 and vip.supervipflag and vip.thirtyflag and not vip.hundredflag)
    assert(Database.GetPayCard(208).card == 208 and #Database.GetallPayCard() == 2)
    home = Database.GetGuildHomeInfo()
    oldInfo = Database.GetMyGuildInfo()
    assert(home.info.name == "Moon" and Database.GetGuildMember()[77].job == 2)
    assert(Database.GetMyGuildBuilding()[1] == 3 and #oldInfo.builds == 2)
  )");

  pb::PBTeamInfo next;
  next.set_tid(4);
  next.add_spells(9);
  game().teamListInfo[0]->SetTeamInfo(OnWire(next));
  game().myguildInfo->SetGuildInfo(OnWire(GuildHome("Sun", 4)));
  // Flags are never lowered by a later reply, so a fresh record is what clears supervipflag for
  // the next script.
  game().VipInfo = std::make_shared<VipInfo>();
  // Collecting before the second script makes sure that whatever it still reads is kept alive by
  // its own references.
  state.Collect();

  // `team` is the same record filled again, so it shows the new values, while `spells` and
  // `position` still point at the lists and messages it held before. Guild tables are made when
  // asked for, so `home` stays on Moon until it is fetched again.
  Run(R"(
    assert(team.tid == 4 and #team.list == 0 and team.spells[0] == 9)
    assert(spells[1] == 6 and position.hid == 20001, "held lists and messages are the old ones")
    assert(home.info.name == "Moon" and oldInfo.name == "Moon", "the tables are of the records then")
    assert(Database.GetGuildHomeInfo().info.name == "Sun")
    assert(Database.GetGuildMember()[77].job == 4)
    assert(not Database.game.VipInfo.supervipflag and Database.GetPayCard(104) == nil)
  )");
}

TEST_F(RecordBindingsTest, PlayerMethodsAndTemplateMails) {
  auto mails = NewMsgs<pb::PBTabledMail>();
  auto* mail = mails->Add();
  // An id of 2^40 has to survive the trip through the script as a whole 64-bit integer, both as an
  // argument and as a table key.
  mail->set_id(int64_t(1) << 40);
  mail->set_tid(12);
  mail->add_replace("Moon");
  game().player->Settmails(mails);
  Run(R"(
    local player = Database.game.player
    player:SetPlayerIcon(20005, 72001)
    assert(player:GetVITMax() == 0, "no level row: the table part of the cap is 0")
    local mail = Database.GettmailsTable(1 << 40)
    assert(mail.tid == 12 and mail.replace[0] == "Moon")
    assert(Database.GetAlltmailsTable()[1 << 40].tid == 12)
  )");
  EXPECT_EQ(game().player->icon, 20005);
  EXPECT_EQ(game().player->frame, 72001);
}

TEST_F(RecordBindingsTest, FriendArraySortedInPlaceAndMineAwards) {
  auto friendOf = [](int32_t pid, int32_t online, int64_t power) {
    auto f = std::make_shared<FriendInfo>();
    f->pid = pid;
    f->online = online;
    f->power = power;
    return f;
  };
  // Online friends go first, then higher power: 3 with 700, 2 with 500, and 1 last in spite of its
  // 900 because it is offline.
  game().localFriendListInfo->list = {friendOf(1, 0, 900), friendOf(2, 1, 500), friendOf(3, 1, 700)};
  std::vector<std::string> lines;
  // The recorder has to be in place before the script calls ShowAward, since the award is checked
  // through what it records.
  auto windows = testing_support::WindowRecorder::Install(lines, "");
  pb::IntIntEntry award;
  award.set_key(1001);
  award.set_value(5);
  game().vanityInfo->showAward.push_back(award);

  // The native list counts from 0 and the script's own array from 1, and the same function must
  // sort both in place. The copy starts as 1, 2, 3, so it really has to be reordered.
  Run(R"(
    local list = Database.game.localFriendListInfo.list
    Database.GetFriendInfoSort(list)
    assert(list[0].pid == 3 and list[1].pid == 2 and list[2].pid == 1)
    local copy = {list[2], list[1], list[0]}
    Database.GetFriendInfoSort(copy)
    assert(copy[1].pid == 3 and copy[3].pid == 1, "a script's own array is sorted as well")
    local vanity = Database.game.vanityInfo
    assert(vanity:GetAward()[1].value == 5)
    vanity:ShowAward()
  )");
  EXPECT_EQ(windows->awards, (std::vector<std::pair<int32_t, int32_t>>{{1001, 5}}));
  EXPECT_EQ(game().localFriendListInfo->list[0]->pid, 3) << "the native list itself is sorted";
}

}  // namespace
}  // namespace data
