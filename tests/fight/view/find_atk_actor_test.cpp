// The anchor finder of effects and its relatives.
#include "fight/view/find_atk_actor.h"

#include <gtest/gtest.h>

#include "config/rows/skill_tables.h"
#include "effects/effect_types.h"
#include "effects/line_trail.h"
#include "engine/object_template.h"
#include "fight/view/fly_obj.h"
#include "fight/view/show_component_types.h"
#include "stage_fixture.h"

namespace fightview::testing {
namespace {

// Checks how effect objects find the actor and the bone they start from. The simpler tests fill a
// finder's attacker by hand; the later ones read effect templates and let CreateEffect fill it. A
// finder turns its bone choice into an anchor object, and lists of actors and beams take their
// data from that finder, so the order in which these components start affects the result. Actor 0
// stands on one side, actor 6 on the other.
class FindAtkActorTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MakeStage();
  }
  ShowActor& A(int pos) { return *fr().allActorDic.at(pos); }
  // The search includes inactive children, so a hidden model still yields its bone finder.
  engine::RoleBonePos* Bones(int pos) { return A(pos).ModelParent->GetComponentInChildren<engine::RoleBonePos>(true); }
};

TEST_F(FindAtkActorTest, TheAnchorIsTheBoneTheSelfObjectOrTheAttacker) {
  auto* f = engine::GameObject::Create("fx")->AddComponent<FindAtkActor>();
  f->AtkActorObj = engine::Handle<ShowActor>(&A(0));
  // Only head gives a bone of its own here. handL ends at the self object, the same place as an
  // explicit self.
  struct Case { FindAtkActor::fromObj bone; const char* want; } cases[] = {
      {FindAtkActor::fromObj::head, "head"}, {FindAtkActor::fromObj::handL, "self"}, {FindAtkActor::fromObj::self, "self"}};
  for (const Case& c : cases) {
    f->RolePosObj = c.bone;
    // Called directly for each row, so no frame has to pass and each call replaces the previous
    // anchor.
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
  // Kept inactive until the attacker and the three bone choices are set, since the start work
  // reads them.
  fx->SetActive(false);
  auto* f = fx->AddComponent<FindAtkActorBoneRand>();
  f->AtkActorObj = engine::Handle<ShowActor>(&A(0));
  f->RolePosObj = FindAtkActor::fromObj::self;
  f->RolePosObj1 = FindAtkActor::fromObj::head;
  f->RolePosObj2 = FindAtkActor::fromObj::chest;
  fx->SetActive(true);
  engine.RunFor(0.04f);
  // The anchor comes from the first choice, self. The random pick then changes RolePosObj but does
  // not resolve the anchor again, so the two differ at this point.
  EXPECT_EQ(&f->atkFromObj->transform(), Bones(0)->getBonePos("self"));
  // Either candidate is right, as the pick is random.
  EXPECT_TRUE(f->RolePosObj == FindAtkActor::fromObj::head || f->RolePosObj == FindAtkActor::fromObj::chest);
  // The test never sets this field, so the component has filled it with itself.
  EXPECT_EQ(f->fat.Get(), f);
}

TEST_F(FindAtkActorTest, TheLivingOfTheAttackersSideInListOrder) {
  ShowActor* seven = fr().AddActorNew(Role(7, 301), false);
  ShowActor* eight = fr().AddActorNew(Role(8, 302), false);
  // Marked dead before the finder list starts, because the lists are read after that.
  seven->isDie = true;
  engine::GameObject* fx = engine::GameObject::Create("fx");
  fx->SetActive(false);
  auto* faa = fx->AddComponent<FindAtkActor>();
  // The attacker is 8, yet the list must hold its whole side, beginning with 6.
  faa->AtkActorObj = engine::Handle<ShowActor>(eight);
  auto* list = fx->AddComponent<FindShowActors>();
  list->faa = engine::Handle<FindAtkActor>(faa);
  fx->SetActive(true);
  engine.RunFor(0.04f);
  // The full list keeps the dead actor 7 in its place; the second list drops it and keeps the
  // order of the others.
  EXPECT_EQ(list->actorList, (std::vector<ShowActor*>{&A(6), seven, eight}));
  EXPECT_EQ(list->aliveActorList, (std::vector<ShowActor*>{&A(6), eight}));
}

TEST_F(FindAtkActorTest, SkillShowPosSetCentresOnTheStageLine) {
  engine::GameObject* fx = engine::GameObject::Create("fx");
  fx->transform().SetPosition({4, 1, 2});
  fx->AddComponent<SkillShowPosSet>();
  engine.RunFor(0.04f);
  // Only x moves to 0; y and z keep their values 1 and 2.
  EXPECT_EQ(fx->transform().position(), glm::vec3(0, 1, 2));
}

// An effect template read by the template reader names the plain finders: the show fills their
// attacker, they resolve their bones, and a beam's finder list reads the attacker's side.
TEST_F(FindAtkActorTest, TemplatesNameTheFindersWhichTheShowFills) {
  // Both sets of types are needed, as the template mixes finders with a LineTarget beam.
  RegisterShowComponentTypes();
  effects::RegisterEffectTypes();
  std::string error;
  // Bones may be given by name or by number. Here 1 and "head" mean the same bone, so the random
  // pick has one possible result and can be checked exactly. The "/" in fat refers to the
  // component's own object.
  auto tpl = engine::ReadTemplate(R"({"name": "finders", "children": [
      {"name": "finder", "components": [{"type": "FindAtkActor", "RolePosObj": "head"}]},
      {"name": "rand", "components": [{"type": "FindAtkActorBoneRand", "RolePosObj": 0, "RolePosObj1": 1,
                                        "RolePosObj2": "head", "fat": "/"}]},
      {"name": "side", "components": [{"type": "FindShowActors", "faa": "rand"}]},
      {"name": "beam", "components": [{"type": "LineTarget", "faa": "finder", "duration": 0.5}]}]})",
                                  error);
  ASSERT_NE(tpl, nullptr) << error;
  PutTemplate(PrefabsFactory::EFFECT, PrefabsFactory::EffectKey("finders"), std::move(tpl));
  // The row's name must match the key the template was stored under, because CreateEffect is given
  // only the id 1.
  fight::testing::LoadRows<DataTables::ConfigEffectTable>({"id=1 name=finders effectInitPos=9"});
  // A second actor beside 6 gives that side a list of its own length and order to compare.
  fr().AddActorNew(Role(7, 301), false);
  // The second row swaps attacker and target, so a finder that mixed up the two or always read the
  // same side would fail.
  struct Case { int attacker; int shown; bool mine; } cases[] = {{0, 6, true}, {6, 0, false}};
  for (const Case& c : cases) {
    auto made = fr().CreateEffect(1, &A(c.shown), &A(c.attacker), false, nullptr);
    ASSERT_TRUE(made && made->size() == 1) << c.attacker;
    engine::GameObject* e = made->front();
    engine.RunFor(0.04f);
    auto* finder = e->transform().FindChild("finder")->gameObject().GetComponent<FindAtkActor>();
    EXPECT_EQ(finder->AtkActorObj.Get(), &A(c.attacker));
    EXPECT_EQ(finder->ShowActorObj.Get(), &A(c.shown));
    EXPECT_EQ(&finder->atkFromObj->transform(), Bones(c.attacker)->getBonePos("head"));
    auto* rand = e->transform().FindChild("rand")->gameObject().GetComponent<FindAtkActorBoneRand>();
    EXPECT_EQ(rand->AtkActorObj.Get(), &A(c.attacker));
    EXPECT_EQ(&rand->atkFromObj->transform(), Bones(c.attacker)->getBonePos("self"));  // its template bone first
    EXPECT_EQ(rand->RolePosObj, FindAtkActor::fromObj::head);
    EXPECT_EQ(rand->fat.Get(), rand);
    // The side is picked by the attacker: the attackers' list for actor 0, the defenders' list for
    // actor 6.
    const std::vector<ShowActor*>& side = c.mine ? fr().attackActors : fr().defendActors;
    auto* list = e->transform().FindChild("side")->gameObject().GetComponent<FindShowActors>();
    EXPECT_EQ(list->faa.Get(), rand);
    EXPECT_EQ(list->actorList, side) << c.attacker;
    auto* beam = e->transform().FindChild("beam")->gameObject().GetComponent<effects::LineTarget>();
    EXPECT_EQ(beam->faa.Get(), finder);
    // Nobody is dead here, so the beam's list of the living equals the whole side.
    EXPECT_EQ(beam->aliveActorList, side) << c.attacker;
    engine::DestroyImmediate(e);
  }
  // Bones by a wrong name or past the enumeration fail the read.
  for (const char* bad : {R"("Head")", "17", "-1", "true"}) {
    auto t = engine::ReadTemplate(std::string(R"({"name": "x", "components": [{"type": "FindAtkActor", "RolePosObj": )") +
                                      bad + "}]}",
                                  error);
    EXPECT_EQ(t, nullptr) << bad;
    // The message must name the field, so that the author of a template can find the mistake.
    EXPECT_NE(error.find("RolePosObj"), std::string::npos) << error;
  }
}

// A beam on a random-bone finder starts from the bone the finder picked at its start, not from
// the template's bone it resolved first.
TEST_F(FindAtkActorTest, ABeamStartsFromTheBoneItsRandomFinderPicked) {
  RegisterShowComponentTypes();
  std::string error;
  // Both candidates are head, which makes the random pick certain, while the template's own bone 0
  // resolves to the self object. A beam that took its start too early would therefore sit at self.
  auto tpl = engine::ReadTemplate(R"({"name": "ray", "components": [
      {"type": "FindAtkActorBoneRand", "RolePosObj": 0, "RolePosObj1": "head", "RolePosObj2": "head"},
      {"type": "p2pBullet", "endObj": "end", "widthNoise": 0}],
    "children": [{"name": "end"}]})",
                                  error);
  ASSERT_NE(tpl, nullptr) << error;
  PutTemplate(PrefabsFactory::EFFECT, PrefabsFactory::EffectKey("ray"), std::move(tpl));
  fight::testing::LoadRows<DataTables::ConfigEffectTable>({"id=1 name=ray effectInitPos=9"});
  auto made = fr().CreateEffect(1, &A(6), &A(0), false, nullptr);
  ASSERT_TRUE(made && made->size() == 1);
  engine.RunFor(0.04f);
  auto* beam = made->front()->GetComponent<p2pBullet>();
  ASSERT_NE(beam, nullptr);
  // The anchor belongs to the attacker, actor 0, and not to actor 6, on whom the effect is shown.
  EXPECT_EQ(&beam->startObj->transform(), Bones(0)->getBonePos("head"));
  engine::DestroyImmediate(made->front());
}

}  // namespace
}  // namespace fightview::testing
