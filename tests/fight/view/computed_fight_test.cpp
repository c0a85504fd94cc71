// A small computed fight shown round by round the way the client-computed fight state drives
// it, with a melee normal attack, a ranged rage skill and a formation skill: every event is
// shown once in the engine's order, the bars end at the records' HP and rage, the records equal
// the engine's rounds, and nothing of the fight is left once it has ended.
#include "data/data_manager.h"
#include "fight/fight_designer.h"
#include "proto/Common.pb.h"
#include "show_fixture.h"

namespace fightview::testing {
namespace {

using namespace DataTables;
using fight::FightManager;
using fight::FightResult;
using fight::testing::LoadTableRows;

TEST_F(AttackShowTest, ComputedFightIsShownInOrderAndRecordedAsComputed) {
  fight::testing::ClearTables();
  data::DataManager::ResetForTests();
  FightManager::ResetForTests();
  core::CommonFunManager::ResetForTests();
  fight::testing::LoadFixture(fight::testing::DataPath("two_heroes_one_monster.txt"));
  LoadTableRows<ConfigHero>({"id=20001 attrId=1 maxRage=100", "id=20002 attrId=2 maxRage=100"});
  LoadTableRows<ConfigHeroAttr>({"id=1 health=1000 attck=300", "id=2 health=800 attck=200"});
  LoadTableRows<ConfigMonster>({"id=300 attrID=3 maxRage=100"});
  LoadTableRows<ConfigMonsterAttr>({"id=3 health=1200 attck=400 pDefend=100"});
  // The fixture's skills with attack types: melee, ranged to the chest, effects only.
  LoadTableRows<ConfigSkill>({
      "id=100 group=1 type=1 condition=0 minRage=0 maxRage=1000 probability=10000 events=200 changeRage=50",
      "id=101 group=2 type=2 condition=0 minRage=100 maxRage=1000 energyCost=100 probability=10000 events=201",
      "id=500 group=7 type=7 condition=0 energyCost=0 coldDown=2 probability=10000 events=202"});
  LoadTableRows<ConfigAtkTypeModel>({
      "id=1 atkModel=0 atkAni=1 atkAllTime=10 beAtkTime=3,6,0 battackAni=1 markEffectId=-1 nearAtkPosOffset=-2,0,0",
      "id=2 atkModel=1 atkAni=3 createFlyTime=4 flyEffectId=50 battackEffectPos=chest battackAni=2 markEffectId=-1",
      "id=7 atkModel=6 atkAllTime=5 beAtkTime=2,0,0 atkEffectId=70 markEffectId=-1"});
  fight::testing::LoadRows<ConfigEffectTable>({"id=50 continueTime=5"});
  auto fighter = [](int32_t pos, int32_t id) {
    fight::TestRoleInfo r(pos, id);
    r.atkid = 100;
    r.skillid = 101;
    r.tianid = 0;
    return r;
  };
  fight::DesignerTeams lists;
  lists.ShowType = core::GameSceneType::CeHua;
  lists.Attacks = {fighter(0, 20001), fighter(1, 20002)};
  lists.AFormation = {500};
  lists.Defenders1 = {fighter(0, 300)};
  FightManager& fm = FightManager::Instance();
  ASSERT_TRUE(fm.Initialize(lists));
  fm.random.SetSeed32(-123456);
  fm.fightInfo->fightTypeIndex = 1;
  fight::testing::StoreAutoFight(true);

  MakeMap(1);
  fr().StartPveFight(data::FightType::NORMAL);
  auto wave = std::make_shared<fight::RecordTurn>();
  wave->attacker = {Role(0, 20001), Role(1, 20002)};
  wave->defender = {Role(6, 300, 1200)};
  fr().InitializePveInfo(wave);
  fm.StartFight();
  fr().StartFight();  // entrance, other side, wave banner, then ready
  engine.time().SetTimeScale(2);

  std::vector<std::vector<fight::RecordAttack>> computed;
  auto hand = [&](const std::shared_ptr<fight::RecordRound>& r) {
    if (!r || r->attacks.empty()) return;
    computed.emplace_back();
    for (const auto& a : r->attacks) computed.back().push_back(a);
    fr().BeginRound(r);
  };
  Record();
  FightResult result = FightResult::NONE;
  bool first = true;
  // The watchdog: a fight that stalls never reaches its end within these frames.
  for (int frame = 0; frame < 20000 && !fr().curFightEnd; ++frame) {
    driver->shown = 0;
    engine.StepFrame(1.0f / 30);
    if (driver->shown == 0) continue;
    if (result != FightResult::NONE) {
      fr().SetFightStateEnd();
      break;
    }
    if (first) {
      first = false;
      EXPECT_EQ(fr().defendActors.size(), 1u);
      hand(fm.recordRound);
      continue;
    }
    auto round = fm.GetNormailFightRecordRound(0);
    result = fm.CheckEnd();
    ASSERT_NE(result, FightResult::NEXT);
    hand(round);
  }
  ASSERT_TRUE(fr().curFightEnd);
  EXPECT_NE(result, FightResult::NONE);
  ASSERT_FALSE(computed.empty());

  protobuf::PBRecordInfo info;
  fr().GetSendRecord(info);
  ASSERT_EQ(info.turnlist_size(), 1);
  ASSERT_EQ(info.turnlist(0).rounds_size(), static_cast<int>(computed.size()));
  std::map<int, std::vector<fight::RecordAttack>> queued;  // what each combatant was handed
  for (size_t r = 0; r < computed.size(); ++r) {
    const auto& pr = info.turnlist(0).rounds(static_cast<int>(r));
    ASSERT_EQ(pr.attacks_size(), static_cast<int>(computed[r].size()));
    for (size_t i = 0; i < computed[r].size(); ++i) {
      const fight::RecordAttack& a = computed[r][i];
      EXPECT_EQ(fight::FromProto(pr.attacks(static_cast<int>(i))), a) << r << ":" << i;
      const auto t = static_cast<fight::RecordType>(a.type);
      if (t == fight::RecordType::HP_CHANGE || t == fight::RecordType::HP_CRICHANGE || t == fight::RecordType::ATKSTATE)
        queued[a.position].push_back(a);
    }
  }
  // Every queued event was shown by its combatant, once, in order.
  engine.RunFrames(60, 1.0f / 30);
  std::map<int, int64_t> lastHp, lastRage;
  for (const auto& round : computed)
    for (const fight::RecordAttack& a : round) {
      if (a.type == 3 || a.type == 7) lastHp[a.position] = a.last;
      if (a.type == 4) lastRage[a.position] = a.last;
    }
  for (const auto& [pos, events] : queued) {
    std::vector<std::string> want;
    for (const fight::RecordAttack& a : events)
      want.push_back("font " + std::to_string(pos) + " " + std::to_string(a.delta) + " kind " +
                     std::to_string(a.type == 7 ? 1 : 0));
    std::vector<std::string> got;
    for (const std::string& l : journal.With("font " + std::to_string(pos) + " ")) got.push_back(l.substr(l.find(' ') + 1));
    EXPECT_EQ(got, want) << pos;
  }
  // Every attack type of the fight was shown, and the bars end at the records' values.
  EXPECT_FALSE(journal.With("0 away").empty() && journal.With("1 away").empty());  // the melee run
  EXPECT_FALSE(journal.With("fly 1").empty() && journal.With("fly 2").empty());    // the projectile
  EXPECT_FALSE(journal.With("fx 70 on 100").empty());  // the formation skill
  for (const auto& [pos, hp] : lastHp) {
    const ShowActor* sa = fr().allActorDic.at(pos);
    if (hp <= 0) {
      EXPECT_TRUE(sa->isDie) << pos;
      continue;
    }
    ASSERT_TRUE(fr().AllHpBarInfoDic.at(pos)) << pos;
    EXPECT_EQ(fr().AllHpBarInfoDic.at(pos)->NowHp, hp) << pos;
  }
  for (const auto& [pos, rage] : lastRage) {
    if (auto it = fr().AllHpBarInfoDic.find(pos); it != fr().AllHpBarInfoDic.end() && it->second) {
      EXPECT_EQ(it->second->NowPower, rage) << pos;
    }
  }

  // The fight state leaves the fight: nothing of it stays once the timers have run.
  engine::DestroyImmediate(&recorder->gameObject());
  fr().DestroyFightResource();
  engine.RunFor(6.0f);
  std::vector<std::string> left;
  for (engine::GameObject* root : engine.scene().roots()) left.push_back(root->name());
  EXPECT_EQ(left, (std::vector<std::string>{"driver", "map"}));
}

}  // namespace
}  // namespace fightview::testing
