// The seven attack types shown on fixture models on the simulated clock (one fixed step per
// frame of 0.05 s): the clips, moves, hits, layer changes and handed events with their frames;
// then shows whose rows name pieces the model or map lacks, which skip them and still end.
#include "engine/log.h"
#include "show_fixture.h"

namespace fightview::testing {
namespace {

using fight::RecordType;
using fight::testing::LoadTableRows;
using V = std::vector<std::string>;

class ShowAnimTest : public ShowTest {
 protected:
  void SetUp() override {
    ShowTest::SetUp();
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
