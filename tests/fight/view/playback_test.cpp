// Event playback by record type, the parked attack, the banners, and the records kept for the
// end-fight request.
#include "proto/Common.pb.h"
#include "config/rows/jewel_tables.h"
#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "fight_window.h"
#include "view_fixture.h"

namespace fightview::testing {
namespace {

using fight::RecordType;
using fight::testing::LoadTableRows;
using S = CurrentFightState;

class PlaybackTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    LoadTableRows<DataTables::ConfigSkill>(
        {"id=100 type=1", "id=101 type=2 showTex=splash", "id=102 type=2", "id=103 type=5", "id=104 type=0",
         "id=105 type=5 group=3"});
    LoadTableRows<DataTables::ConfigBuff>({"id=1 name=stun effect=9", "id=2 effect=0", "id=3 name=mark effect=0"});
    fight::testing::LoadRows<DataTables::ConfigEffectTable>({"id=9 isFrozen=2"});
    LoadTableRows<DataTables::ConfigJewelSuit>({"id=1 icon=suit1 suitSkillNumber=103:2", "id=2 icon=suit2 suitSkillNumber=105:2"});
    MakeStage();
    // The fight window is kept in the player's fight record.
    Database::game = std::make_shared<data::GameData>();
  }
  void TearDown() override {
    Database::game.reset();
    ViewTest::TearDown();
  }
  ShowActor& A(int pos) { return *fr().allActorDic.at(pos); }
  std::vector<std::string> windowCalls;
};

TEST_F(PlaybackTest, InstantEventsPlayThroughInOneCall) {
  ScriptedFightWindow window;
  window.OpenAsFightWindow();
  auto round = Round({
      Ev(0, RecordType::ROUND_CHANGE, 3, 3),
      Ev(6, RecordType::HP_CHANGE, -200, 800),
      Ev(0, RecordType::RAGE_CHANGE, 50, 50),     // small: bar and queue
      Ev(1, RecordType::RAGE_CHANGE, -100, 0),    // 100 or more: bar only
      Ev(100, RecordType::RAGE_CHANGE, 20, 25),   // own placeholder: team energy
      Ev(101, RecordType::RAGE_CHANGE, 20, 40),   // other placeholder: nothing
      Ev(100, RecordType::CD_CHANGE, 500, 2),
      Ev(101, RecordType::CD_CHANGE, 500, 2),     // not ours: ignored
      Ev(6, RecordType::ADD_BUFF, 1, 1),          // name and freezing effect: queued, stunned, set
      Ev(6, RecordType::ADD_BUFF, 2, 1),          // no name, no effect: neither
      Ev(6, RecordType::DEL_BUFF, 2, 0),          // removal always reaches the buff store
      Ev(0, RecordType::ATK, 104, 0, {6}),        // awake skill: nothing shown
      Ev(1, RecordType::ATK, 103, 0, {6}),        // jewel skill: the bar's pop-up
  });
  fr().curFightState = S::End;
  fr().BeginRound(round);
  EXPECT_TRUE(round->attacks.empty());
  EXPECT_TRUE(fr().CurrentRoundEnd);
  EXPECT_EQ(fr().curFightState, S::End);
  EXPECT_TRUE(fr().Update());
  // The round, the own placeholder's team energy and its cool-down; nothing of the other one.
  EXPECT_EQ(window.Calls(), (std::vector<std::string>{"round 3", "energy 25", "cd 100 500 2"}));
  EXPECT_EQ(fr().AllHpBarInfoDic.at(0)->NowPower, 50);
  EXPECT_EQ(fr().AllHpBarInfoDic.at(1)->NowPower, 0);
  EXPECT_TRUE(fr().AllHpBarInfoDic.at(1)->showJewelSkill);
  EXPECT_EQ(A(0).RecordAttack.size(), 1u);
  EXPECT_TRUE(A(1).RecordAttack.empty());
  ASSERT_EQ(A(6).RecordAttack.size(), 2u);  // the HP change and the named buff
  EXPECT_TRUE(A(6).isSwim);
  EXPECT_EQ(A(6).RoleAni->current(), "stun");
  EXPECT_EQ(A(6).buffIDList, std::vector<int>{9});  // the effect of buff 1; buff 2 has none
  window.Close();
}

// With the fight-data switch on, each played event writes its developer line; with it off, none.
TEST_F(PlaybackTest, PlayedEventsWriteTheirDeveloperLinesOnlyWithTheFightDataSwitch) {
  LoadTableRows<DataTables::ConfigSkill>({"id=104 type=0", "id=106 type=7"});
  auto* gm = static_cast<core::GameManager*>(
      engine::GameObject::Create("GameManager")->AddComponent(std::make_unique<core::GameManager>()));
  const std::string awakeLine = fmt::format("攻击类型:AWAKE,技能id:104,攻击角色:{},队伍:true,位置:0", A(0).gameObject().name());
  const std::string formationLine = fmt::format("攻击类型:FORMATION,技能id:106,攻击角色:{},队伍:true,位置:100",
                                                A(100).gameObject().name());
  const std::vector<std::string> lines = {
      "回合数变化:3. 最终值为3",
      "血量变化:-200. 最终值为800",
      "CastDynamicShadow:50. 最终值为50",
      "pos: 6 ,增加buff:1. 最终值为1 buff名称stun",
      "pos: 6删除buff:3. 最终值为0 buff名mark",
      awakeLine,
      formationLine,
      "释放上帝技能：106 showAnim.over:true",
  };
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    gm->ShowFightData = on;
    engine::log::Capture capture;
    fr().curFightState = S::End;
    fr().BeginRound(Round({
        Ev(0, RecordType::ROUND_CHANGE, 3, 3),
        Ev(6, RecordType::HP_CHANGE, -200, 800),
        Ev(0, RecordType::RAGE_CHANGE, 50, 50),
        Ev(6, RecordType::ADD_BUFF, 1, 1),
        Ev(6, RecordType::DEL_BUFF, 3, 0),
        Ev(0, RecordType::ATK, 104, 0, {6}),
        Ev(100, RecordType::ATK, 106, 0, {6}),
    }));
    for (const std::string& line : lines) EXPECT_EQ(capture.Count(line), on ? 1u : 0u) << line;
    fr().showAnim.ExitFight();
  }
}

// The preview of a wave's first round shows a grouped jewel skill's pop-up and a buff's mark at
// once; it starts no show, freezes nobody and leaves the round and the state alone.
TEST_F(PlaybackTest, PreviewShowsGroupedJewelSkillsAndBuffsOnly) {
  auto round = Round({Ev(6, RecordType::HP_CHANGE, -5, 995)});
  fr().curFightState = S::Pause;
  fr().BeginRound(round);  // paused: the round waits
  for (const fight::RecordAttack& a : {
           Ev(0, RecordType::ATK, 103, 0, {6}),  // a jewel skill without a group: nothing
           Ev(1, RecordType::ATK, 105, 0, {6}),  // with one: the pop-up
           Ev(0, RecordType::ATK, 100, 0, {6}),  // an attack: no show
           Ev(6, RecordType::ADD_BUFF, 1, 1),    // named, effect row 9: queued and set, not stunned
           Ev(6, RecordType::ADD_BUFF, 3, 1),    // named, no effect row: queued only
           Ev(6, RecordType::HP_CHANGE, -5, 995),
           Ev(9, RecordType::ADD_BUFF, 1, 1),    // nobody there
       })
    fr().PlayFirstFightRecordAttack(a);
  EXPECT_FALSE(fr().AllHpBarInfoDic.at(0)->showJewelSkill);
  EXPECT_TRUE(fr().AllHpBarInfoDic.at(1)->showJewelSkill);
  EXPECT_TRUE(fr().showAnim.over);
  ASSERT_EQ(A(6).RecordAttack.size(), 2u);
  EXPECT_EQ(A(6).RecordAttack[1].delta, 3);
  EXPECT_EQ(A(6).buffIDList, std::vector<int>{9});
  EXPECT_FALSE(A(6).isSwim);
  EXPECT_EQ(fr().curFightState, S::Pause);
  EXPECT_EQ(round->attacks.size(), 1u);
}

TEST_F(PlaybackTest, BadEventsAreSkippedAndTheRoundGoesOn) {
  fr().curFightState = S::End;
  auto round = Round({
      Ev(0, RecordType::ATK, 999, 0, {6}),  // no such skill
      Ev(5, RecordType::ATK, 100, 0, {6}),  // nobody on 5
      Ev(9, RecordType::HP_CHANGE, -1, 1),  // nobody on 9
      Ev(6, RecordType::ADD_BUFF, 77, 1),   // no such buff
      Ev(6, static_cast<RecordType>(200), 0, 0),                   // not an event type
      Ev(6, RecordType::HP_CHANGE, -5, 995),
  });
  fr().BeginRound(round);
  EXPECT_TRUE(round->attacks.empty());
  EXPECT_TRUE(fr().CurrentRoundEnd);
  EXPECT_EQ(A(6).RecordAttack.size(), 1u);
}

TEST_F(PlaybackTest, AttackDuringTheClosingStepIsParkedAndStartedWhenTheShowIsIdle) {
  // The default attack type: a formation-circle strike whose action ends on step 4.
  LoadTableRows<DataTables::ConfigAtkTypeModel>({"id=11 atkModel=2 atkAllTime=4 markEffectId=-1"});
  fr().curFightState = S::End;
  auto round = Round({Ev(0, RecordType::ATK, 100, 0, {6}), Ev(1, RecordType::ATK, 102, 0, {6}),
                      Ev(6, RecordType::HP_CHANGE, -5, 995)});
  fr().BeginRound(round);
  EXPECT_EQ(fr().curFightState, S::Fight);
  EXPECT_EQ(fr().showAnim.skillId, 100);
  engine.RunFrames(6, 0.05f);  // the attack frame, then steps 0 to 4
  // The first show's action is done: the second attack is parked behind its closing delay.
  ASSERT_TRUE(fr().nextRecordInfo.has_value());
  EXPECT_EQ(fr().nextRecordInfo->configskill, 102);
  EXPECT_FALSE(fr().showAnim.over);
  engine.RunFrames(11, 0.05f);  // 0.5 s of closing delay
  EXPECT_FALSE(fr().nextRecordInfo.has_value());
  EXPECT_EQ(fr().showAnim.skillId, 102);
  EXPECT_FALSE(fr().showAnim.over);
  driver->shown = 0;
  engine.RunFrames(20, 0.05f);
  EXPECT_TRUE(round->attacks.empty());
  EXPECT_GT(driver->shown, 0);
}

TEST_F(PlaybackTest, RageSkillWithSplashWaitsForItsBannerAtSpeedOne) {
  WindowCallLog::Install(windowCalls);
  engine.time().SetTimeScale(1.5f);
  fr().curFightState = S::End;
  fr().BeginRound(Round({Ev(0, RecordType::ATK, 101, 0, {6})}));
  EXPECT_EQ(windowCalls, std::vector<std::string>{"UseSkillUI.ShowSkillUse skill 101 true"});
  EXPECT_EQ(fr().curFightState, S::Show);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_TRUE(fr().showAnim.over);
  EXPECT_FALSE(fr().Update());
  core::CommonFunManager::Instance().UseSkillOver();  // the banner window's script
  EXPECT_EQ(engine.time().timeScale(), 1.5f);
  EXPECT_EQ(fr().curFightState, S::Fight);
  EXPECT_EQ(fr().showAnim.skillId, 101);
  EXPECT_FALSE(fr().showAnim.over);
}

TEST_F(PlaybackTest, RecordsKeepEveryHandedEventPerWaveAndRound) {
  const int64_t big = int64_t{1} << 40;
  for (int wave = 0; wave < 2; ++wave) {
    if (wave == 1) {
      auto w = std::make_shared<fight::RecordTurn>();
      w->attacker = {Role(0, 20001), Role(100, 100)};
      w->defender = {Role(6, 300)};
      fr().InitializePveInfo(w);
    }
    for (int r = 0; r < 3; ++r) {
      fr().curFightState = S::End;
      fr().BeginRound(Round({Ev(6, RecordType::HP_CHANGE, -big, big + r), Ev(0, RecordType::RAGE_CHANGE, 5, 5)}));
    }
  }
  fr().sendSkillRecord.push_back({500, 1, 2, 3});
  protobuf::PBRecordInfo info;
  fr().GetSendRecord(info);
  ASSERT_EQ(info.turnlist_size(), 2);
  for (const auto& t : info.turnlist()) {
    ASSERT_EQ(t.rounds_size(), 3);
    EXPECT_EQ(t.attacker_size(), 0);
    const auto& a = t.rounds(2).attacks(0);
    EXPECT_EQ(a.delta(), -big);
    EXPECT_EQ(a.last(), big + 2);
    EXPECT_EQ(a.position(), 6);
    EXPECT_EQ(a.defender_size(), 0);
    EXPECT_EQ(t.rounds(2).attacks(1).type(), 4);
  }
  std::vector<protobuf::PBUseSkillInfo> skills;
  fr().GetSkillRecord(skills);
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_EQ(skills[0].skillid(), 500);
  EXPECT_EQ(skills[0].count(), 3);
  fr().GetSendRecordCreatePlayerFight(info);
  ASSERT_EQ(info.turnlist_size(), 2);
  ASSERT_EQ(info.turnlist(1).attacker_size(), 1);  // the placeholder 100 left out
  EXPECT_EQ(info.turnlist(1).attacker(0).roleid(), 20001);
  EXPECT_EQ(info.turnlist(1).defender(0).position(), 6);
  fr().StartPveFight(data::FightType::NORMAL);
  fr().GetSendRecord(info);
  EXPECT_EQ(info.turnlist_size(), 0);
}

}  // namespace
}  // namespace fightview::testing
