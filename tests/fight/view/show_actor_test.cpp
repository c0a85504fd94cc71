// The shown combatant on the simulated clock: the queue's pace, death, the hidden body and
// revival, attack outcomes and buffs.
#include "show_fixture.h"

#include "engine/renderers.h"

namespace fightview::testing {
namespace {

using fight::RecordType;
using fight::testing::LoadTableRows;
using V = std::vector<std::string>;

// Runs one combatant's queue without a round: events go straight into the actor, Frames advances
// the clock, and the journal lines, each led by its frame number, show what became visible and
// when.
class ShowActorTest : public AttackShowTest {
 protected:
  // The actors exist only after MakeStage, and Record follows it, so the journal covers what the
  // tests do rather than the building of the stage.
  void SetUp() override {
    AttackShowTest::SetUp();
    MakeStage();
    Record();
  }
  ShowActor& A(int pos) { return *fr().allActorDic.at(pos); }
  // For an HP event, d is the change and l the value after it, as in -10 and 990; for ATKSTATE, d
  // carries the outcome instead.
  void Queue(int pos, RecordType t, int64_t d, int64_t l) { A(pos).AddRecordAttack(Ev(pos, t, d, l)); }
};

// Four events take frames 1, 7, 13 and 19. The rage change draws no font and no bar update, yet it
// uses up frame 7, so the critical hit waits until 13 rather than moving up.
TEST_F(ShowActorTest, QueuedEventsAppearSixStepsApartAndRageKeepsItsPlace) {
  Queue(6, RecordType::HP_CHANGE, -10, 990);
  Queue(6, RecordType::RAGE_CHANGE, 20, 40);
  Queue(6, RecordType::HP_CRICHANGE, -30, 960);
  Queue(6, RecordType::HP_CHANGE, 5, 965);
  Frames(20);
  EXPECT_EQ(journal.With("font"), (V{"1 font 6 -10 kind 0", "13 font 6 -30 kind 1", "19 font 6 5 kind 0"}));
  EXPECT_EQ(journal.With("hp"), (V{"1 hp 6 990", "13 hp 6 960", "19 hp 6 965"}));
  EXPECT_EQ(A(6).addTime, 5);  // kept while the queue is empty
}

// Reset has to undo the scale, offset and renderer switches that a show may leave on a model,
// without revealing parts that are deliberately inactive.
TEST_F(ShowActorTest, ResetPutsTheModelBackAndShowsItsActiveSkinnedMeshes) {
  ShowActor& a = A(6);
  ASSERT_NE(a.ModelParent, nullptr);
  a.ModelParent->transform().SetLocalScale(glm::vec3(2));
  a.ModelParent->transform().SetLocalPosition({1, 2, 3});
  auto* body = a.ModelParent->CreateChild("body")->AddComponent<engine::SkinnedMeshRenderer>();
  engine::GameObject* spare = a.ModelParent->CreateChild("spare");
  auto* hidden = spare->AddComponent<engine::SkinnedMeshRenderer>();
  spare->SetActive(false);
  // Both renderers start disabled, so an enabled one afterwards can only be the work of Reset.
  body->rendererEnabled = hidden->rendererEnabled = false;
  a.Reset();
  EXPECT_EQ(a.ModelParent->transform().localScale(), glm::vec3(1));
  EXPECT_EQ(a.ModelParent->transform().localPosition(), glm::vec3(0));
  EXPECT_TRUE(body->rendererEnabled);
  EXPECT_FALSE(hidden->rendererEnabled);  // only the active ones
}

TEST_F(ShowActorTest, DeathHidesTheBodyThirtyOneStepsLaterAndAnHpEventRevives) {
  ShowActor& a = A(6);
  ASSERT_EQ(a.HeroHideTimeCount(), 30);
  // A count of 0 is not taken over; the 30 steps stay in force, and the frames expected below rely
  // on that.
  a.SetHeroHideTimeCount(0);
  EXPECT_EQ(a.HeroHideTimeCount(), 30);
  Queue(6, RecordType::HP_CHANGE, -1000, 0);
  Queue(6, RecordType::HP_CHANGE, -5, 0);  // already dead: nothing more
  Frames(40);
  EXPECT_TRUE(a.isDie);
  EXPECT_EQ(journal.With("defeat"), V{"1 defeat 6"});
  EXPECT_EQ(journal.With("bar"), V{"1 bar 6 off"});
  EXPECT_EQ(journal.With("6 clip"), V{"1 6 clip die00"});
  EXPECT_FALSE(a.ModelParent->activeSelf());
  EXPECT_EQ(a.heroHideTimeIndex, 1);  // reset when hidden, then counted on
  EXPECT_TRUE(journal.With("hp 6").empty());  // no bar update while dead
  // Hidden on the 32nd step: 31 steps after the step of the death.
  journal.lines.clear();
  // The hide is armed by hand with the index at 0, which makes the limit exact: with a count of 30
  // the model is still visible after 31 steps and gone after the 32nd.
  a.ModelParent->SetActive(true);
  a.doHeroHide = true;
  a.heroHideTimeIndex = 0;
  Frames(31);
  EXPECT_TRUE(a.ModelParent->activeSelf());
  Frames(1);
  EXPECT_FALSE(a.ModelParent->activeSelf());
  // Revival: the model is shown, the bar back on, "appear" then "stand".
  journal.lines.clear();
  // Clears the wait left by the earlier events, so the revival shows on the very next frame, f +
  // 1.
  a.addTime = 0;
  Queue(6, RecordType::HP_CHANGE, 300, 300);
  Frames(20);
  EXPECT_FALSE(a.isDie);
  EXPECT_TRUE(a.ModelParent->activeSelf());
  const int64_t f = engine.time().frameCount() - 20;
  EXPECT_EQ(journal.With("6 "), (V{std::to_string(f + 1) + " font 6 300 kind 0", std::to_string(f + 1) + " bar 6 on",
                                   std::to_string(f + 1) + " hp 6 300", std::to_string(f + 1) + " 6 clip appear",
                                   std::to_string(f + 10) + " 6 clip stand"}));
}

TEST_F(ShowActorTest, AttackOutcomesShowTheirDisplayAndDefaultClip) {
  ShowActor& a = A(6);
  // This player sits on the model parent, apart from RoleAni, so the outcome's move and the body's
  // clip can be checked separately. At 0.4 s, heroMove outlasts the single frame each case runs.
  auto* parentAnim = a.ModelParent->AddComponent<engine::Animation>();
  auto move = std::make_shared<engine::AnimationClip>("heroMove");
  move->length = 0.4f;
  parentAnim->AddClip(move);
  struct Case {
    int64_t state;
    bool frozen, stunned;
    V fonts;
    std::string clip, parentClip;
  };
  const Case cases[] = {
      {0, false, false, {"font 6 0 kind 3"}, "stand", "heroMove"},
      {1, false, true, {"font 6 0 kind 2"}, "stun", ""},
      {2, false, false, {"font 6 0 kind 4"}, "stand", ""},
      {3, false, false, {"font 6 0 kind 5"}, "stand", ""},
      {4, false, false, {"font 6 0 kind 6"}, "attack", ""},  // a shield keeps the running clip
      {5, false, false, {}, "attack", ""},                   // not an outcome: nothing
      {0, true, false, {"font 6 0 kind 3"}, "", "heroMove"}, // frozen: no clip at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    a.isForzen = c.frozen, a.isSwim = c.stunned;
    // A known running clip tells the results apart: "attack" afterwards means the outcome left it
    // alone, while an empty name means it was stopped.
    a.RoleAni->Play("attack");
    parentAnim->Stop();
    journal.lines.clear();
    // Without this the pause after the previous case's event would hold the new one back beyond
    // the one frame that is run.
    a.addTime = 0;
    Queue(6, RecordType::ATKSTATE, c.state, 0);
    Frames(1);
    V fonts;
    // The cases run on different frames, so the leading frame number is cut off before comparing.
    for (const auto& l : journal.With("font")) fonts.push_back(l.substr(l.find(' ') + 1));
    EXPECT_EQ(fonts, c.fonts);
    EXPECT_EQ(a.RoleAni->current(), c.clip);
    EXPECT_EQ(parentAnim->current(), c.parentClip);
  }
}

// The list holds effect ids, not buff ids, with one entry per application: buff 1 applied twice
// gives 7, 7, and removing it once leaves the other 7. An effect of -1 adds no entry, and removing
// it changes nothing.
TEST_F(ShowActorTest, BuffsAddAndRemoveEffectsAndIcons) {
  ShowActor& a = A(6);
  DataTables::ConfigBuff withIcon, noIcon, noEffect;
  withIcon.effect = 7, withIcon.icon = 3;
  noIcon.effect = 8, noIcon.icon = 0;
  noEffect.effect = -1, noEffect.icon = -1;
  a.SetBuff(true, 1, withIcon);
  a.SetBuff(true, 1, withIcon);
  a.SetBuff(true, 2, noIcon);
  a.SetBuff(true, 3, noEffect);
  EXPECT_EQ(a.buffIDList, (std::vector<int>{7, 7, 8}));
  a.SetBuff(false, 1, withIcon);
  a.SetBuff(false, 3, noEffect);
  EXPECT_EQ(a.buffIDList, (std::vector<int>{7, 8}));
}

}  // namespace
}  // namespace fightview::testing
