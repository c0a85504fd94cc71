// Greying and hiding during shows, and their undo.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "stage_fixture.h"

namespace fightview::testing {
namespace {

using L = engine::Layer;

// Each test starts from a newly made stage. A() reads actors by position with at(), so asking for
// a position without an actor throws instead of adding an empty entry; the tests rely on 0, 1 and
// 6 being there from the start.
class GreyTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MakeStage();
  }
  ShowActor& A(int pos) { return *fr().allActorDic.at(pos); }
  static int Layer(engine::GameObject& g) { return g.layer(); }
};

TEST_F(GreyTest, TheLayerSwapMovesOnlyTheThreeStageLayers) {
  // Type 1 moves a layer to its show twin and type 0 moves it back. The last four rows must stay
  // put: a layer outside the three, one already moved, one already back, and a type that is
  // neither 0 nor 1.
  struct Case { L from; int type; L to; } cases[] = {
      {L::EFFECT, 1, L::EFFECT2}, {L::DEFAULT, 1, L::SKILLBLACK}, {L::PLAYER, 1, L::PLAYER2},
      {L::EFFECT2, 0, L::EFFECT}, {L::SKILLBLACK, 0, L::DEFAULT}, {L::PLAYER2, 0, L::PLAYER},
      {L::GUI, 1, L::GUI},        {L::EFFECT2, 1, L::EFFECT2},    {L::PLAYER, 0, L::PLAYER},
      {L::PLAYER, 2, L::PLAYER}};
  for (const Case& c : cases) {
    engine::GameObject* g = engine::GameObject::Create("g");
    engine::GameObject* child = g->CreateChild("c");
    g->SetLayer(c.from);
    child->SetLayer(c.from);
    FightRenderer::ChangeLayerIncludeChildren(g, c.type);
    EXPECT_EQ(g->layer(), int(c.to)) << int(c.from) << " type " << c.type;
    EXPECT_EQ(child->layer(), int(c.to));
  }
  FightRenderer::ChangeLayerIncludeChildren(nullptr, 1);  // nothing
}

TEST_F(GreyTest, GreyingTheParticipantsAndRestoringThemTwiceListedGivesTheSameLayers) {
  engine::GameObject* cam = engine::GameObject::Create("skillCamera");
  // Off at first, so finding it on later can only be the work of SetIsBlack.
  cam->SetActive(false);
  auto* gm = static_cast<core::GameManager*>(
      engine::GameObject::Create("GameManager")->AddComponent(std::make_unique<core::GameManager>()));
  gm->skillCameraObj = engine::Handle<engine::GameObject>(cam);
  // The attacker is also its own target: listed twice.
  fr().SetIsBlack(&A(0), {&A(6), &A(0)});
  EXPECT_TRUE(cam->activeSelf());
  // Three entries for two actors. The second pass over the attacker leaves it on PLAYER2, because
  // type 1 does not change that layer, and undoing it twice stops at PLAYER in the same way.
  EXPECT_EQ(fr().setLayerGameObjectList.size(), 3u);
  EXPECT_EQ(Layer(A(0).gameObject()), int(L::PLAYER2));
  EXPECT_EQ(Layer(A(6).gameObject()), int(L::PLAYER2));
  EXPECT_EQ(Layer(A(1).gameObject()), int(L::PLAYER));
  engine::DestroyImmediate(&A(6).gameObject());  // destroyed while greyed: skipped
  fr().restoreBlack();
  EXPECT_EQ(Layer(A(0).gameObject()), int(L::PLAYER));
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_TRUE(fr().setLayerGameObjectList.empty());
  fr().restoreBlack();  // nothing greyed: only the camera goes off
}

TEST_F(GreyTest, HidingLeavesTheDeadAndHidesAlliesEvenWhenTheyAreTargets) {
  ShowActor* third = fr().AddActorNew(Role(2, 20003), true);
  ASSERT_NE(third, nullptr);
  ShowActor* dead = fr().AddActorNew(Role(7, 301), false);
  dead->isDie = true;
  ShowActor* enemy = fr().AddActorNew(Role(8, 302), false);
  // A heal of 0 on ally 1 and a hit on 6: ally 1 and ally 2 hide, 6 stays, 8 hides, 7 is dead.
  fr().SetIsHide(&A(0), {&A(1), &A(6)});
  EXPECT_TRUE(A(0).gameObject().activeSelf());
  EXPECT_FALSE(A(1).gameObject().activeSelf());
  EXPECT_FALSE(third->gameObject().activeSelf());
  EXPECT_TRUE(A(6).gameObject().activeSelf());
  EXPECT_TRUE(dead->gameObject().activeSelf());
  EXPECT_FALSE(enemy->gameObject().activeSelf());
  EXPECT_FALSE(fr().AllHpBarInfoDic.at(1)->gameObject().activeSelf());
  // In position order: the attacker 0, the target 6 and the dead 7 are left out.
  EXPECT_EQ(fr().updateAnimationTmpidList, (std::vector<int>{1, 2, 8}));
  // Started while hidden, so that stand after the undo shows the animation being reset and not
  // merely kept.
  A(1).PlayAnim("skill");
  fr().restoreHide();
  for (ShowActor* sa : {&A(1), third, enemy}) {
    EXPECT_TRUE(sa->gameObject().activeSelf());
    EXPECT_EQ(sa->RoleAni->current(), "stand");
  }
  EXPECT_TRUE(fr().AllHpBarInfoDic.at(1)->gameObject().activeSelf());
  EXPECT_TRUE(fr().setActiveGameObjectList.empty());
  EXPECT_TRUE(fr().updateAnimationTmpidList.empty());
}

}  // namespace
}  // namespace fightview::testing
