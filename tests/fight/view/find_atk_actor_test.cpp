// The anchor finder of effects and its relatives.
#include "fight/view/find_atk_actor.h"

#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace fightview::testing {
namespace {

class FindAtkActorTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MakeStage();
  }
  ShowActor& A(int pos) { return *fr().allActorDic.at(pos); }
  engine::RoleBonePos* Bones(int pos) { return A(pos).ModelParent->GetComponentInChildren<engine::RoleBonePos>(true); }
};

TEST_F(FindAtkActorTest, TheAnchorIsTheBoneTheSelfObjectOrTheAttacker) {
  auto* f = engine::GameObject::Create("fx")->AddComponent<FindAtkActor>();
  f->AtkActorObj = engine::Handle<ShowActor>(&A(0));
  struct Case { FindAtkActor::fromObj bone; const char* want; } cases[] = {
      {FindAtkActor::fromObj::head, "head"}, {FindAtkActor::fromObj::handL, "self"}, {FindAtkActor::fromObj::self, "self"}};
  for (const Case& c : cases) {
    f->RolePosObj = c.bone;
    f->SetObj();
    EXPECT_EQ(&f->atkFromObj->transform(), Bones(0)->getBonePos(c.want)) << c.want;
  }
  // A model without a bone finder: the attacker's own object.
  engine::DestroyImmediate(Bones(0));
  f->SetObj();
  EXPECT_EQ(f->atkFromObj.Get(), &A(0).gameObject());
}

TEST_F(FindAtkActorTest, TheRandomVariantPicksOneOfItsBonesAtStart) {
  engine::GameObject* fx = engine::GameObject::Create("fx");
  fx->SetActive(false);
  auto* f = fx->AddComponent<FindAtkActorBoneRand>();
  f->AtkActorObj = engine::Handle<ShowActor>(&A(0));
  f->RolePosObj = FindAtkActor::fromObj::self;
  f->RolePosObj1 = FindAtkActor::fromObj::head;
  f->RolePosObj2 = FindAtkActor::fromObj::chest;
  fx->SetActive(true);
  engine.RunFor(0.04f);
  EXPECT_EQ(&f->atkFromObj->transform(), Bones(0)->getBonePos("self"));
  EXPECT_TRUE(f->RolePosObj == FindAtkActor::fromObj::head || f->RolePosObj == FindAtkActor::fromObj::chest);
  EXPECT_EQ(f->fat.Get(), f);
}

TEST_F(FindAtkActorTest, TheLivingOfTheAttackersSideInListOrder) {
  ShowActor* seven = fr().AddActorNew(Role(7, 301), false);
  ShowActor* eight = fr().AddActorNew(Role(8, 302), false);
  seven->isDie = true;
  engine::GameObject* fx = engine::GameObject::Create("fx");
  fx->SetActive(false);
  auto* faa = fx->AddComponent<FindAtkActor>();
  faa->AtkActorObj = engine::Handle<ShowActor>(eight);
  auto* list = fx->AddComponent<FindShowActors>();
  list->faa = engine::Handle<FindAtkActor>(faa);
  fx->SetActive(true);
  engine.RunFor(0.04f);
  EXPECT_EQ(list->actorList, (std::vector<ShowActor*>{&A(6), seven, eight}));
  EXPECT_EQ(list->aliveActorList, (std::vector<ShowActor*>{&A(6), eight}));
}

TEST_F(FindAtkActorTest, SkillShowPosSetCentresOnTheStageLine) {
  engine::GameObject* fx = engine::GameObject::Create("fx");
  fx->transform().SetPosition({4, 1, 2});
  fx->AddComponent<SkillShowPosSet>();
  engine.RunFor(0.04f);
  EXPECT_EQ(fx->transform().position(), glm::vec3(0, 1, 2));
}

}  // namespace
}  // namespace fightview::testing
