// The seven attack types shown on fixture models on the simulated clock (one fixed step per
// frame of 0.05 s): the clips, moves, hits, layer changes and handed events with their frames;
// then shows whose rows name pieces the model or map lacks, which skip them and still end.
#include "engine/log.h"
#include "engine/rendering.h"
#include "show_fixture.h"

namespace fightview::testing {
namespace {

using fight::RecordType;
using fight::testing::LoadTableRows;
using V = std::vector<std::string>;

class ShowAnimTest : public AttackShowTest {
 protected:
  void SetUp() override {
    AttackShowTest::SetUp();
    // Own 0 stands at x 100, the other side's 6 at x 150 (z 1 both).
    LoadTableRows<DataTables::ConfigAtkTypeModel>({
        "id=1 atkModel=0 atkAni=1 atkAllTime=10 beAtkTime=3,6,0 atkEffectId=60 byAtkEffectId=61 markEffectId=-1 "
        "battackAni=1 nearAtkPosOffset=-2,0,0 startHide=2 lastHide=3",
        "id=2 atkModel=1 atkAni=3 createFlyTime=4 flyEffectId=50;51 battackEffectPos=chest battackAni=2 "
        "byAtkEffectId=61 markEffectId=62 nearAtkPosOffset=0",
        "id=3 atkModel=2 atkAni=2 atkAllTime=8 beAtkTime=4,0,0 isBlack=1 byAtkEffectId=-1 markEffectId=-1 battackAni=1",
        "id=4 atkModel=3 atkAni=2 atkAllTime=20 beAtkTime=12,0,0 nearAtkPosOffset=-2,0,0 battackAni=1 markEffectId=-1",
        "id=5 atkModel=4 atkAni=1 atkAllTime=8 beAtkTime=2,5,0 nearAtkPosOffset=2,0,0 startHide=0 lastHide=2 "
        "battackAni=1 markEffectId=-1",
        "id=6 atkModel=5 atkAni=3 atkAllTime=6 beAtkTime=3,0,0 battackAni=1 markEffectId=-1",
        "id=7 atkModel=6 atkAllTime=5 beAtkTime=2,0,0 atkEffectId=70 isHide=1 markEffectId=-1",
    });
    LoadTableRows<DataTables::ConfigSkill>({
        "id=1001 group=1 type=1 name=slash", "id=1002 group=2 type=2 name=bolt", "id=1003 group=3 type=1 name=circle",
        "id=1004 group=4 type=1 name=leap", "id=1005 group=5 type=1 name=shadow", "id=1006 group=6 type=3 name=gem",
        "id=1007 group=7 type=7 name=array",
    });
    fight::testing::LoadRows<DataTables::ConfigEffectTable>({"id=50 continueTime=5", "id=51 continueTime=10"});
    MakeStage();
  }
  // One attack of `attacker` on 6, followed by the HP change it caused.
  // The journal with frames counted from the attack event (0: before the first frame).
  V Relative() const {
    V out;
    for (const std::string& l : journal.lines) {
      const size_t sp = l.find(' ');
      out.push_back(std::to_string(std::stoll(l.substr(0, sp)) - base) + l.substr(sp));
    }
    return out;
  }
  int64_t base = 0;
  void Attack(int skill, int attacker = 0) {
    fr().BeginRound(Round({Ev(attacker, RecordType::ATK, skill, 0, {6}), Ev(6, RecordType::HP_CHANGE, -120, 880)}));
  }
};

struct Case {
  const char* name;
  int skill;
  int attacker;
  V journal;
};

TEST_F(ShowAnimTest, EachAttackTypeShowsItsSequenceOnTime) {
  // Own 0 at x 100 strikes 6 at x 150; frames of one fixed step; a show's steps count from the
  // frame after its attack frame.
  const Case cases[] = {
      // Runs 48 units at 50 a second (2.5 a frame), strikes on steps 3 and 6 (the last hit
      // hands the HP change), is hidden on steps 2 to 4, runs home from step 10, closes 0.5 s.
      {"near", 1001, 0,
       {"1 0 clip runF", "1 0 away 102.5", "1 state MoveTo", "1 running", "1 events left 2", "20 state Attack",
        "21 lock 6", "21 fx 60 on 0", "21 0 clip attack", "21 state Wait", "24 0 hidden", "25 dam 6", "25 fx 61 on 6",
        "25 6 clip bruise00", "27 0 shown", "28 dam 6", "28 fx 61 on 6", "28 font 6 -120 kind 0", "28 hp 6 880",
        "28 events left 0", "32 0 clip runF", "32 state MoveBack", "33 6 clip stand", "51 0 clip stand", "51 0 home",
        "51 state End", "62 over"}},
      // Stays; on step 4 one projectile per fly effect flies 0.5 s and 1 s to the chest bone;
      // each arrival strikes; the last hands the HP change; 6 steps later the closing delay.
      {"far", 1002, 0,
       {"1 lock 6", "1 0 clip skill", "1 state Wait", "1 running", "1 events left 2", "6 fx 50 on 0", "6 fx 51 on 0",
        "6 fly 2", "15 fx 61 on 6", "15 dam 6", "15 6 clip bruise01", "20 6 clip stand", "25 fx 61 on 6", "25 dam 6",
        "25 0 clip stand", "25 6 clip bruise01", "25 fly 0", "25 events left 0", "26 font 6 -120 kind 0",
        "26 hp 6 880", "30 6 clip stand", "31 state End", "41 over"}},
      // In place, greyed; one hit on step 4, which is the last; ends on step 8.
      {"formation circle, greyed", 1003, 0,
       {"0 black by 0", "1 lock 6", "1 0 clip special01", "1 state Wait", "1 running", "1 events left 2", "6 dam 6",
        "6 font 6 -120 kind 0", "6 hp 6 880", "6 6 clip bruise00", "6 events left 0", "10 state End",
        "11 6 clip stand", "12 0 clip stand", "20 over"}},
      // The previous show's greying is undone; glides from the 9th step (here in one frame: the
      // glide factor is 48 / 0.9 per second), strikes on step 12, runs home from step 20.
      {"jump", 1004, 0,
       {"0 restore black", "1 lock 6", "1 0 clip special01", "1 state Wait", "1 running", "1 events left 2",
        "10 0 away 148", "12 0 clip stand", "14 dam 6", "14 font 6 -120 kind 0", "14 hp 6 880", "14 6 clip bruise00",
        "14 events left 0", "19 6 clip stand", "22 0 clip runF", "22 state MoveBack", "41 0 clip stand", "41 0 home",
        "41 state End", "52 over"}},
      // Blinks behind the target 1 s after its attack frame; its steps count from there: hidden
      // on steps 0 and 1, every hit a last hit (the first hands the HP change), home from step 8.
      {"behind the target", 1005, 0,
       {"1 lock 6", "1 0 clip attack", "1 state Wait", "1 running", "1 events left 2", "16 0 clip stand",
        "20 0 away 152", "21 0 hidden", "23 dam 6", "23 font 6 -120 kind 0", "23 hp 6 880", "23 0 shown",
        "23 6 clip bruise00", "23 events left 0", "26 dam 6", "29 0 clip runF", "29 state MoveBack", "31 6 clip stand",
        "49 0 clip stand", "49 0 home", "49 state End", "60 over"}},
      // A jewel skill: its banner and the bar's pop-up, in place, one hit on step 3, ends on 6.
      {"jewel", 1006, 0,
       {"0 banner gem by 0 type 3 '1'", "0 jewel 1006 on 0 hunshi", "1 lock 6", "1 0 clip skill", "1 state Wait",
        "1 running", "1 events left 2", "5 dam 6", "5 font 6 -120 kind 0", "5 hp 6 880", "5 6 clip bruise00",
        "5 events left 0", "8 state End", "10 6 clip stand", "18 over"}},
      // The formation placeholder: the uninvolved hidden, its banner, effects only (no clip, no
      // hit clip), the hit on step 2 hands the HP change, ends on step 5.
      {"formation skill, effects only", 1007, 100,
       {"0 hide by 100", "0 banner array by 100 type 7 ''", "1 lock 6", "1 fx 70 on 100", "1 state Wait", "1 running",
        "1 events left 2", "4 font 6 -120 kind 0", "4 hp 6 880", "4 events left 0", "7 state End", "17 over"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fr().allActorDic.at(6)->addTime = 0;  // the target's queue shows its next event at once
    Record();
    base = engine.time().frameCount();
    Attack(c.skill, c.attacker);
    ASSERT_TRUE(UntilShown(400)) << journal.Dump();
    EXPECT_EQ(Relative(), c.journal) << journal.Dump();
    engine::DestroyImmediate(&recorder->gameObject());
    Frames(30);  // hit clips and fonts settle
  }
}

}  // namespace
}  // namespace fightview::testing

namespace fightview::testing {
namespace {

// Rows that name a clip, bone, effect or anchor the model or map lacks, or that would leave a
// show with nothing to end it: each piece is skipped with a line in the fight log and the
// show still hands its events and ends within its bounded time.
TEST_F(ShowAnimTest, MissingPiecesAreSkippedWithALogLineAndTheShowStillEnds) {
  engine::Application::Current().SetInternetReachability(engine::NetworkReachability::NotReachable);
  engine::GameObject* host = engine::GameObject::Create("GameManager");
  core::GameManager* gm = host->AddComponent<core::GameManager>();
  ASSERT_EQ(core::GameManager::Instance(), gm);
  gm->ShowFightData = true;
  LoadTableRows<DataTables::ConfigAtkTypeModel>({
      "id=21 atkModel=1 createFlyTime=2 flyEffectId=404;52;x;50 battackEffectPos=tail battackAni=2 markEffectId=-1",
      "id=22 atkModel=0 findTarget=1 atkAni=1 atkAllTime=6 beAtkTime=2,0,0 battackAni=5 markEffectId=-1",
      "id=23 atkModel=9 atkAllTime=6 markEffectId=-1",
      "id=24 atkModel=1 flyEffectId=-1 markEffectId=-1",
      "id=25 atkModel=1 createFlyTime=-3 flyEffectId=50 battackEffectPos=chest markEffectId=-1",
      "id=26 atkModel=2 findTarget=7 atkAni=3 atkAllTime=3 beAtkTime=1,0,0 battackAni=1 markEffectId=-1",
  });
  LoadTableRows<DataTables::ConfigSkill>({"id=2001 group=21 type=1", "id=2002 group=22 type=1", "id=2003 group=23 type=1",
                                          "id=2004 group=24 type=1", "id=2005 group=25 type=1", "id=2006 group=26 type=1",
                                          "id=2007 group=99 type=1"});
  fight::testing::LoadRows<DataTables::ConfigEffectTable>({"id=50 continueTime=5", "id=404 continueTime=5"});
  // The placeholder has no clip player at all.
  struct Case {
    const char* name;
    int skill;
    int attacker;
    int maxFrames;
    V logged;
  };
  const Case cases[] = {
      {"projectile effects missing, bad, unreadable; the bone missing", 2001, 0, 40,
       {"projectile effect 52 has no effect row", "projectile effect id 'x' is not a number",
        "projectile effect 404 was not created", "battackEffectPos tail = null!"}},
      {"no slot anchor child; a hit clip the model lacks", 2002, 0, 80,
       {"the map has no slot anchor 1 child", "clip 'bruise04' skipped"}},
      {"no movement pattern", 2003, 0, 15, {"attack type 9 is not a movement pattern"}},
      {"a ranged attack without projectiles", 2004, 0, 20, {}},
      {"a launch step below 0", 2005, 0, 30, {}},
      {"no team front anchor; an attacker without clips", 2006, 100, 20,
       {"the map has no team front anchor", "clip 'skill' skipped: the model has no clip player"}},
      {"no attack type row and no default row", 2007, 0, 15, {"no attack type row for group 99"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::log::Capture capture;
    fr().curFightState = CurrentFightState::End;
    auto round = Round({Ev(c.attacker, RecordType::ATK, c.skill, 0, {6}), Ev(6, RecordType::HP_CHANGE, -1, 999)});
    fr().BeginRound(round);
    EXPECT_TRUE(UntilShown(c.maxFrames));
    EXPECT_TRUE(round->attacks.empty());
    EXPECT_TRUE(fr().showAnim.over);
    for (const std::string& part : c.logged) EXPECT_TRUE(capture.Contains(part)) << part;
    EXPECT_TRUE(fr().showAnim.flyObjList.empty());
  }
  // With the switches off the same faults write nothing.
  gm->ShowFightData = false;
  engine::log::Capture quiet;
  fr().BeginRound(Round({Ev(0, RecordType::ATK, 2001, 0, {6})}));
  EXPECT_TRUE(UntilShown(40));
  EXPECT_FALSE(quiet.Contains("battackEffectPos"));
}

// Hit reactions by target: a heal on the attacker's own side gets effects only, a stunned
// target returns to "stun", a frozen one shows nothing.
TEST_F(ShowAnimTest, HitReactionsFollowTheTargetsState) {
  ShowActor& own = *fr().allActorDic.at(1);
  ShowActor& other = *fr().allActorDic.at(6);
  other.isSwim = true;
  fr().curFightState = CurrentFightState::End;
  Record();
  fr().BeginRound(Round({Ev(0, RecordType::ATK, 1003, 0, {1, 6})}));
  ASSERT_TRUE(UntilShown(40));
  EXPECT_EQ(journal.With(" dam "), V{"6 dam 6"});
  EXPECT_TRUE(journal.With("1 clip bruise").empty());
  EXPECT_EQ(other.RoleAni->current(), "stun");
  EXPECT_EQ(own.RoleAni->current(), "stand");
  other.isSwim = false;
  other.isForzen = true;
  other.RoleAni->Stop();
  journal.lines.clear();
  fr().BeginRound(Round({Ev(0, RecordType::ATK, 1002, 0, {6})}));
  ASSERT_TRUE(UntilShown(60));
  EXPECT_TRUE(journal.With("dam 6").empty());
  EXPECT_TRUE(journal.With("fx 61").empty());
  EXPECT_EQ(other.RoleAni->current(), "");
}

// Stopping a fight's show mid-flight removes its projectiles without reactions, and a stopped
// show never calls back into the next one.
TEST_F(ShowAnimTest, ExitFightRemovesProjectilesAndTheirHits) {
  fr().curFightState = CurrentFightState::End;
  Record();
  auto round = Round({Ev(0, RecordType::ATK, 1002, 0, {6}), Ev(6, RecordType::HP_CHANGE, -1, 999)});
  fr().BeginRound(round);
  Frames(8);
  ASSERT_EQ(fr().showAnim.flyObjList.size(), 2u);
  engine::GameObject* first = fr().showAnim.flyObjList[0].obj.Get();
  ASSERT_NE(first, nullptr);
  engine::Handle<engine::GameObject> gone(first);
  fr().SetFightStateEnd();
  Frames(30);
  EXPECT_TRUE(gone.expired());
  EXPECT_TRUE(fr().showAnim.flyObjList.empty());
  EXPECT_TRUE(journal.With("dam").empty());
  EXPECT_EQ(round->attacks.size(), 2u);
}

}  // namespace
}  // namespace fightview::testing

#include <fstream>
#include <iterator>

#include "effects/effect_types.h"
#include "engine/asset_bundle.h"
#include "fight/view/show_component_types.h"
#include "resources/component_types.h"

namespace fightview::testing {
namespace {

// The sample package's fight model carries the clips and bones the shows look up: a melee and a
// ranged attack on it play their clips and strike the chest without a skipped piece.
TEST_F(ShowAnimTest, TheSamplePackagesFightModelCarriesItsClipsAndBones) {
  resources::RegisterComponentTypes();
  RegisterShowComponentTypes();
  engine::RegisterRenderComponentTypes();  // the model's marked body part has a renderer
  effects::RegisterEffectTypes();          // its parts' colour flashes and clip scripts
  std::ifstream in(std::string(RPG_SOURCE_DIR) + "/samples/package/Role/fight_hero_01.vessek", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto bundle = engine::AssetBundle::FromBytes("fight_hero_01", bytes, error);
  ASSERT_TRUE(bundle) << error;
  auto model = std::dynamic_pointer_cast<engine::TemplateAsset>(bundle->LoadAsset("fight_hero_01"));
  ASSERT_TRUE(model && model->root());
  fr().stageModel = model->root();
  fr().DestroyFightResource();
  MakeStage();
  ShowActor& target = *fr().allActorDic.at(6);
  ASSERT_NE(target.RoleAni, nullptr);
  for (const char* clip : {"stand", "runF", "attack", "skill", "special01", "bruise00", "bruise01", "stun", "die00", "appear"})
    EXPECT_TRUE(target.RoleAni->HasClip(clip)) << clip;
  const engine::RoleBonePos* bones = target.gameObject().GetComponentInChildren<engine::RoleBonePos>(true);
  ASSERT_NE(bones, nullptr);
  ASSERT_NE(bones->FindBone("chest"), nullptr);
  EXPECT_EQ(bones->getBonePos("chest")->gameObject().name(), "Spine");
  EXPECT_EQ(bones->getBonePos("tail"), bones->getBonePos("self"));
  ASSERT_NE(target.hpBarTransform, nullptr);
  engine::log::Capture capture;
  Record();
  Attack(1001);
  ASSERT_TRUE(UntilShown(100));
  Attack(1002);
  ASSERT_TRUE(UntilShown(100));
  EXPECT_EQ(journal.With("dam 6").size(), 4u);  // two melee hits, two projectiles
  EXPECT_FALSE(capture.Contains("skipped"));
  EXPECT_FALSE(capture.Contains("= null!"));
}

}  // namespace
}  // namespace fightview::testing
