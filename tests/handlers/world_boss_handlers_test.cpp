// World boss replies and the cool-down, rally and substitute replies the timed plays share: one
// row per handler and per play, then the fight push's three roads (replay, accounts, auto).
#include <gtest/gtest.h>

#include "core/common_fun_manager.h"
#include "handler_rows.h"
#include "proto/Guild.pb.h"
#include "proto/Pve.pb.h"
#include "proto/Pvp.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;

// Only pid and hurt are set. Rows are appended in call order, which is the order the Home check
// below depends on.
void AddBossRank(google::protobuf::RepeatedPtrField<pb::PBWBRankInfo>* list, int32_t pid, int64_t hurt) {
  auto* r = list->Add();
  r->set_pid(pid);
  r->set_hurt(hurt);
}

// Builds the receive step of a cool-down row. The play is captured by value because the returned
// function can run long after this parameter is gone.
std::function<void()> CdTime(int32_t play) {
  return Send<pb::PBRemoveCdTimeResponse>([play](auto& m) { m.set_play(play); });
}
// A rally reply is filled with the play alone and no count, so the counts the rally rows expect
// are worked out on the receiving side: each reply adds one to what is there.
std::function<void()> Rally(int32_t play) {
  return Send<pb::PBEncourageResponse>([play](auto& m) { m.set_play(play); });
}
// The rows below show how the numbers combine for the world boss. Option 0 switches the substitute
// and option 1 the repeat; opcl 0 turns it on and 1 turns it off. With repeat on, encourage 1
// gives conrep 2, so (5, 1, 0, 1) ends at 2 and (5, 1, 1, 0) at 0.
std::function<void()> Substitute(int32_t play, int32_t option, int32_t opcl, int32_t encourage) {
  return Send<pb::PBReplaceResponse>([=](auto& m) {
    m.set_play(play);
    m.set_option(option);
    m.set_opcl(opcl);
    m.set_encourage(encourage);
  });
}

// gtest ties TEST_P and INSTANTIATE_TEST_SUITE_P together by the fixture class, so this empty
// subclass keeps these rows a suite of their own.
class WorldBossRows : public HandlerRows<HandlerTest> {};
TEST_P(WorldBossRows, WritesAndCalls) { RunRow(); }

// A row gives the reply, the windows that are open when it arrives and the effects expected from
// it; before prepares the game data and check reads it afterwards. Designated initializers must
// follow the order in which the members of RowCase are declared, so a field added to a row has to
// go in its declared place.
const RowCase kRows[] = {
    {.name = "Home",
     .receive = Send<pb::PBWBossHomeResponse>([](auto& m) {
       // The reply and the stored data use different names: num ends up in Rousingnum and replace
       // in Istishen.
       m.set_num(2);
       m.set_replace(1);
       m.set_rank(4);
       // Nine billion is above the 32-bit limit of 4294967295, so narrowing the damage anywhere on
       // the way would show in allhurt.
       m.set_hurt(9000000000LL);
       m.set_conrep(2);
       m.set_show(3);
       // Also too large for 32 bits, which guards the width of the stored CDtime.
       m.set_cdtime(1234567890123LL);
       // Gives the pids 7, 8 and 9 the damage 70, 80 and 90, in that order.
       for (int pid : {7, 8, 9}) AddBossRank(m.mutable_ranks(), pid, pid * 10);
     }),
     .open = {"WorldBossUI"},
     .calls = {"WorldBossUI.ReceivePBWBossHomeResponse()"},
     .check =
         [](data::GameData& g) {
           const auto& b = *g.Worldbossinfo;
           EXPECT_EQ(b.Rousingnum, 2);
           EXPECT_EQ(b.Istishen, 1);
           EXPECT_EQ(b.allhurt, 9000000000LL);
           EXPECT_EQ(b.conrep, 2);
           EXPECT_EQ(b.CDtime, 1234567890123LL);
           // Stops the check on a wrong count, before the lookups below can ask for a key that is
           // absent.
           ASSERT_EQ(b.ranksInfoDic.size(), 3u);
           // The dictionary is keyed by place, counted from 1, and not by pid: the first row sent
           // is at 1 and the third, pid 9 with 9 * 10 = 90, is at 3.
           EXPECT_EQ(b.ranksInfoDic.at(1)->pid, 7);
           EXPECT_EQ(b.ranksInfoDic.at(3)->hurt, 90);
         }},
    {.name = "HomeResult",
     .receive = Send<pb::PBWBossHomeResponse>([](auto& m) {
       // A result text turns the reply into a refusal. The text is shown as a note and the num
       // sent with it is not stored, so Rousingnum stays at 0.
       m.set_result("未开放");
       m.set_num(2);
     }),
     .open = {"WorldBossUI"},
     .notes = {"未开放"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.Worldbossinfo->Rousingnum, 0); }},
    {.name = "FightWithTheWindowClosedOnlyStores",
     .receive = Send<pb::PBWBossFightResponse>([](auto& m) {
       // The three numbers are stored even with no window open: rank as myrank, cur as myhurt and
       // change as Change. The -1 shows that the sign survives.
       m.set_rank(3);
       m.set_cur(500);
       m.set_change(-1);
       // The reward is sent so that the check can prove it does not reach arenaFightResult while
       // the window is closed.
       AddEntry(m.mutable_rewards(), 1, 10);
     }),
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.Worldbossinfo->myrank, 3);
           EXPECT_EQ(g.Worldbossinfo->myhurt, 500);
           EXPECT_EQ(g.Worldbossinfo->Change, -1);
           EXPECT_TRUE(g.arenaFightResult->rewards.empty());
         }},
    {.name = "FightWithRepeatOnOpensTheAccounts",
     .receive = Send<pb::PBWBossFightResponse>([](auto& m) { AddEntry(m.mutable_rewards(), 1, 10); }),
     .open = {"WorldBossUI"},
     .calls = {"WorldBossUI.ReceiveFightinfo()"},
     .awards = {{{1, 10}}},
     .opened = Strings{"WorldBossUI_accountsUI"},
     .before = [](data::GameData& g) { g.Worldbossinfo->conrep = 2; }},
    {.name = "FightWithAutoChallengeNeverReplays",
     .receive = Send<pb::PBWBossFightResponse>([](auto& m) { AddEntry(m.mutable_rewards(), 1, 10); }),
     .open = {"WorldBossUI"},
     .calls = {"WorldBossUI.ReceiveFightinfo()", "WorldBossUI.ReceiveAccounts([1:10])"},
     .awards = {{{1, 10}}},
     .opened = Strings{},
     .before = [](data::GameData& g) { g.Worldbossinfo->isAutoChallenge = true; }},
    {.name = "CdTimeWorldBoss",
     .receive = CdTime(5),
     .open = {"WorldBossUI"},
     .calls = {"WorldBossUI.ShowMoneys()", "WorldBossUI.RefreshCD()"},
     .before = [](data::GameData& g) { g.Worldbossinfo->CDtime = 99; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.Worldbossinfo->CDtime, 0); }},
    {.name = "CdTimeArmyTowerIsNowNotZero",
     .receive = CdTime(14),
     .open = {"ArmygroupTowerUI"},
     .calls = {"ArmygroupTowerUI.Shwochallengespacenum()"},
     .check =
         [](data::GameData& g) {
           // Clearing this cool-down writes the current synchronised time, while the world boss
           // and god fight rows expect a plain 0. Code that reads the two kinds cannot share one
           // test for "no cool-down".
           EXPECT_EQ(g.armygrouptowerinfo->towerinfo->cd(), core::CommonFunManager::Instance().GetSynNowTime());
         }},
    {.name = "CdTimeDart",
     .receive = CdTime(10),
     .open = {"DartUI", "jiebiaojiemianUI"},
     .calls = {"DartUI.ReceivePBWBossCdTimeResponse()", "jiebiaojiemianUI.ReceivePBWBossCdTimeResponse()"},
     .requests = {"PBDartHomeRequest"}},
    {.name = "CdTimeOre",
     .receive = CdTime(13),
     .open = {"OreUI"},
     .calls = {"OreUI.ReceivePBWBossCdTimeResponse()"},
     .requests = {"PBOreHomeRequest"}},
    {.name = "CdTimeArena",
     .receive = CdTime(4),
     .open = {"PvPUI"},
     .calls = {"PvPUI.ReceivePBWBossCdTimeResponse()"},
     .requests = {"PBArenaHomeRequest"}},
    {.name = "CdTimeGodFight",
     .receive = CdTime(17),
     .open = {"GodskingportsMasselectionUI"},
     .calls = {"GodskingportsMasselectionUI.ReceiveClearcd()"},
     .before = [](data::GameData& g) { g.godfightinfo->homeInfo->cdtime = 5; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.godfightinfo->homeInfo->cdtime, 0); }},
    {.name = "CdTimeGuildWar",
     .receive = CdTime(15),
     .open = {"TheGuildWarUI"},
     .calls = {"TheGuildWarUI.UpdateCdtime()"}},
    {.name = "CdTimeOfAnotherPlay", .receive = CdTime(3), .open = {"WorldBossUI"}},
    {.name = "RallyWorldBoss",
     .receive = Rally(5),
     .open = {"WorldBossUI"},
     .calls = {"WorldBossUI.ShowMoneys()", "WorldBossUI.ShowRousings()"},
     .check =
         [](data::GameData& g) {
           // One reply moves two counters, the one shared by the plays and the world boss's own,
           // each from 0 to 1.
           EXPECT_EQ(g.guwuCounts->guwucount, 1);
           EXPECT_EQ(g.Worldbossinfo->Rousingnum, 1);
         }},
    {.name = "RallyArmyTower",
     .receive = Rally(14),
     .open = {"ArmyTwoerGuwuUI"},
     .calls = {"ArmyTwoerGuwuUI.Showguwuinfo()"},
     .check =
         [](data::GameData& g) {
           // The shared holder also remembers which play rallied last, while the tower keeps its
           // own count in guwu.
           EXPECT_EQ(g.guwuCounts->playtypenum, 14);
           EXPECT_EQ(g.armygrouptowerinfo->towerinfo->guwu(), 1);
         }},
    {.name = "RallySinglePk",
     .receive = Rally(11),
     .open = {"ArmyTwoerGuwuUI", "QunXianLunDaoUI"},
     .calls = {"ArmyTwoerGuwuUI.Showguwuinfo()", "QunXianLunDaoUI.RefreshCoin()"}},
    {.name = "RallyDartCopiesTheCount",
     .receive = Rally(10),
     .before = [](data::GameData& g) { g.guwuCounts->guwucount = 4; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.guwuCount, 5); }},
    {.name = "RallyFairylandToastsEvenWithTheWindowClosed",
     .receive = Rally(7),
     .notes = {"鼓舞成功"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.guwuCounts->playtypenum, 7); }},
    {.name = "RallyXianlu",
     .receive = Rally(12),
     .open = {"XianLuZhengFeng_RoomUI"},
     .calls = {"XianLuZhengFeng_RoomUI.RefreshCoin()"}},
    {.name = "RallyOfAnotherPlayCountsOnly",
     .receive = Rally(3),
     .open = {"WorldBossUI"},
     .check =
         [](data::GameData& g) {
           // Play 3 has no branch of its own. The shared count still rises, but the world boss's
           // count stays at 0 although its window is open.
           EXPECT_EQ(g.guwuCounts->guwucount, 1);
           EXPECT_EQ(g.Worldbossinfo->Rousingnum, 0);
         }},
    {.name = "SubstituteOnForTheWorldBoss",
     .receive = Substitute(5, 0, 0, 0),
     .open = {"WorldBossUI", "WorldBossUI_TishenUI"},
     .calls = {"WorldBossUI.RefreshTishen()", "WorldBossUI_TishenUI.ShowBtninfo()"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.Worldbossinfo->Istishen, 1); }},
    {.name = "RepeatWithRallyForTheWorldBoss",
     .receive = Substitute(5, 1, 0, 1),
     .check = [](data::GameData& g) { EXPECT_EQ(g.Worldbossinfo->conrep, 2); }},
    {.name = "RepeatOffForTheWorldBoss",
     .receive = Substitute(5, 1, 1, 0),
     .before = [](data::GameData& g) { g.Worldbossinfo->conrep = 1; },
     .check = [](data::GameData& g) { EXPECT_EQ(g.Worldbossinfo->conrep, 0); }},
    {.name = "SubstituteOfAnUnknownOptionOnlyStores",
     .receive = Substitute(5, 2, 0, 1),
     .before = [](data::GameData& g) { g.Worldbossinfo->conrep = 1; },
     .check =
         [](data::GameData& g) {
           // Option 2 is neither substitute nor repeat. The fields of the reply still land in the
           // shared tishenInfo, since that store does not depend on the option.
           EXPECT_EQ(g.tishenInfo->option, 2);
           EXPECT_EQ(g.tishenInfo->encourage, 1);
           EXPECT_EQ(g.tishenInfo->playtypenum, 5);
           // Starting from 1 makes an unwanted write visible: the repeat branch would have set 2
           // for this opcl and encourage, and a reset would have left 0.
           EXPECT_EQ(g.Worldbossinfo->conrep, 1);
           // The substitute branch would have turned this to 1, because opcl is 0.
           EXPECT_EQ(g.Worldbossinfo->Istishen, 0);
         }},
    {.name = "SubstituteFairPvp",
     .receive = Substitute(9, 0, 0, 0),
     .open = {"TishenUIonce", "FairPVPUI"},
     .calls = {"FairPVPUI.ReceiveTishen()"},
     .closed = {"TishenUIonce"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.FairPVPInfo->sub(), 1); }},
    {.name = "SubstituteFairPvpWithItsWindowClosed",
     .receive = Substitute(9, 0, 0, 0),
     .check = [](data::GameData& g) { EXPECT_EQ(g.FairPVPInfo->sub(), 0); }},
    {.name = "SubstituteArmyTower",
     .receive = Substitute(14, 0, 1, 0),
     .open = {"ArmyTowerTishenUI", "ArmygroupTowerUI"},
     .calls = {"ArmygroupTowerUI.ReceiveTishen()"},
     .closed = {"ArmyTowerTishenUI"},
     .before = [](data::GameData& g) { g.armygrouptowerinfo->towerinfo->set_sub(1); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.armygrouptowerinfo->towerinfo->sub(), 0); }},
    {.name = "SubstituteSinglePk",
     .receive = Substitute(11, 0, 0, 0),
     .open = {"QunXianLunDaoUI", "WorldBossUI_TishenUI"},
     .calls = {"WorldBossUI_TishenUI.ShowBtninfo()"},
     .requests = {"PBSinglePkRequest"}},
    {.name = "SubstituteResult",
     .receive = Send<pb::PBReplaceResponse>([](auto& m) {
       // The play is set along with the refusal text, so a playtypenum of 0 proves that the result
       // is looked at before anything is stored.
       m.set_result("失败");
       m.set_play(5);
     }),
     .notes = {"失败"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.tishenInfo->playtypenum, 0); }},
};
// RowName supplies the name of each generated test. gtest needs those names to be unique within
// the suite, so a new row needs a name no other row has.
INSTANTIATE_TEST_SUITE_P(Rows, WorldBossRows, ::testing::ValuesIn(kRows), RowName);

// The fight push with substitute and repeat off goes to the replay as a win, whatever the
// record shows, with the record's rounds and the rewards in the holder.
TEST_F(HandlerTest, AWorldBossFightPushWithSubstituteAndRepeatOffIsReplayedAsAWin) {
  // The window is open and conrep and isAutoChallenge keep their initial values. That leaves the
  // replay road; the two rows above that set one of them take the accounts and auto roads.
  windows->Set("WorldBossUI", RecordingWindows::State::Open);
  pb::PBWBossFightResponse m;
  m.set_rank(2);
  // Unlike on the other two roads, this reward must not be shown on arrival. It has to wait in the
  // holder.
  AddEntry(m.mutable_rewards(), 1, 300);
  auto* t = m.mutable_recordinfo()->add_turnlist();
  auto* boss = t->add_defender();
  // The boss starts at full health, 1000 of 1000, on position 6, the same position the attack
  // below carries.
  boss->set_position(6), boss->set_roleid(20197), boss->set_fullhp(1000), boss->set_inithp(1000);
  auto* e = t->add_rounds()->add_attacks();
  // The single hit takes 1 from 1000 and leaves 999, so the record by itself would not count as a
  // win.
  e->set_position(6), e->set_type(3), e->set_delta(-1), e->set_last(999);  // the boss lives
  Receive(m);
  // The comparison covers order as well as content: the follow-up state has to be set before the
  // state changes.
  EXPECT_EQ(events, (Strings{"SetChangeStateNext(9)", "ChangeState(6)"}));
  // An open window is not told about the fight and no awards pop up yet; both belong to the roads
  // that skip the replay.
  EXPECT_TRUE(windows->calls.empty());
  EXPECT_TRUE(windows->awards.empty());
  const auto& held = *game().arenaFightResult;
  EXPECT_EQ(game().CurrentFightTypeEnum, data::FightType::WORLDBOSS);
  EXPECT_EQ(held.win, 1);
  // The size checks here and below are fatal on purpose, since the lines after them index into the
  // lists.
  ASSERT_EQ(held.rewards.size(), 1u);
  EXPECT_EQ(held.rewards[0].value(), 300);
  ASSERT_EQ(held.recordTurnList.size(), 1u);
  ASSERT_EQ(held.recordTurnList[0]->defender.size(), 1u);
  // The push never set a scale. The value is filled in while the record is turned into the form
  // the holder keeps, so this line covers that conversion.
  EXPECT_EQ(held.recordTurnList[0]->defender[0].scale, 30000);
  EXPECT_EQ(held.recordTurnList[0]->rounds.size(), 1u);
}

}  // namespace
}  // namespace handlers::testing
