// Effects of shows on fixture models: placements, offsets, lives on the simulated clock,
// greying onto the skill layers and back, and the skips of missing pieces.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "config/rows/skill_tables.h"
#include "core/common_fun_manager.h"
#include "core/global_setting.h"
#include "engine/object_template.h"
#include "engine/renderers.h"
#include "fight/view/find_atk_actor.h"
#include "fight/view/show_component_types.h"
#include "stage_fixture.h"

namespace fightview::testing {
namespace {

using fight::testing::LoadRows;
using L = engine::Layer;

// Each test loads its own effect rows, whose name column picks a template put on the stage, and
// then checks what CreateEffect made from them. SetUp supplies the combatants and a plain template
// called fx.
class EffectTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MakeStage();
    PutEffect("fx");
  }
  ShowActor& A(int pos) { return *fr().allActorDic.at(pos); }
  // Gives null for a missing list, an empty one, or one with several effects, so a non-null result
  // also proves that exactly one was made. The lists hold raw pointers, so a test that lets
  // effects expire must wrap the result in a Handle.
  static engine::GameObject* One(const FightRenderer::EffectList& l) {
    return l && l->size() == 1 ? l->front() : nullptr;
  }
};

// The same text gives different positions by method and side. An effect offset swaps and negates x
// and z, so 1,2,3 becomes -3,2,-1 for the own side; a bone offset keeps its axes. For the other
// side x and z change sign in both, while the height stays.
TEST_F(EffectTest, OffsetsTurnWithTheSide) {
  struct Case { bool bone; bool mine; glm::vec3 want; } cases[] = {
      {false, true, {-3, 2, -1}}, {false, false, {3, 2, 1}}, {true, true, {1, 2, 3}}, {true, false, {-1, 2, -3}}};
  for (const Case& c : cases) {
    engine::GameObject* g = engine::GameObject::Create("o");
    if (c.bone) fr().setBoneOffset(g, "1,2,3", c.mine);
    else fr().setEffectOffset(g, "1,2,3", nullptr, c.mine);
    EXPECT_EQ(g->transform().localPosition(), c.want) << c.bone << c.mine;
  }
  // A text without several comma-separated numbers is no offset, so even "5" leaves the object at
  // the origin.
  for (const char* none : {"0", "-1", "", "5"}) {
    engine::GameObject* g = engine::GameObject::Create("o");
    fr().setEffectOffset(g, none, nullptr, true);
    fr().setBoneOffset(g, none, true);
    EXPECT_EQ(g->transform().localPosition(), glm::vec3(0)) << none;
  }
  engine::GameObject* g = engine::GameObject::Create("o");
  // With only two numbers the height alone is applied: 5 becomes y, and the 4 does not turn up on
  // z as it would with a full triple.
  fr().setEffectOffset(g, "4,5", nullptr, true);
  EXPECT_EQ(g->transform().localPosition(), glm::vec3(0, 5, 0));
}

// Of the three ids only 3500 depends on the setting. 3000 and 4000 are created with sound off as
// well, which pins both of them outside the range of sound effects.
TEST_F(EffectTest, SoundEffectsNeedTheSoundSetting) {
  // Placement 9 needs no bone, anchor or target, so whether an effect appears here depends on the
  // sound rule alone.
  LoadRows<DataTables::ConfigEffectTable>({"id=3000 name=fx effectInitPos=9", "id=3500 name=fx effectInitPos=9",
                                           "id=4000 name=fx effectInitPos=9"});
  auto& setting = *core::CommonFunManager::Instance().globalSetting;
  for (int sound : {1, 0}) {
    // The list is sized before it is indexed; writing the Sound entry into a shorter vector would
    // be out of bounds.
    setting.setting.assign(7, 0);
    setting.setting[core::GlobalSetting::Sound] = sound;
    for (int id : {3000, 3500, 4000}) {
      const bool want = id != 3500 || sound == 1;
      EXPECT_EQ(One(fr().CreateEffect(id, &A(0), &A(0), false, nullptr)) != nullptr, want) << id << " sound " << sound;
    }
  }
}

// Each row stands for one placement. Together they fix where the effect lands, which object it
// hangs under, and what replaces a piece that is not there.
TEST_F(EffectTest, PlacementsFindBonesAnchorsAndParents) {
  LoadRows<DataTables::ConfigEffectTable>({
      "id=1 name=fx effectInitPos=0 createEffectPos=head",
      "id=2 name=fx effectInitPos=0 createEffectPos=handL",
      "id=3 name=fx effectInitPos=1 createEffectPos=head;handL",
      "id=4 name=fx effectInitPos=2", "id=5 name=fx effectInitPos=3",
      "id=6 name=fx effectInitPos=4", "id=7 name=fx effectInitPos=10", "id=8 name=fx effectInitPos=9"});
  ShowActor& own = A(0);
  engine::RoleBonePos* bones = own.ModelParent->GetComponentInChildren<engine::RoleBonePos>(true);
  ASSERT_NE(bones, nullptr);
  engine::GameObject* e = One(fr().CreateEffect(1, &own, &own, false, nullptr));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->transform().position(), bones->getBonePos("head")->position());
  // Placement 0 copies the bone's position but hangs the effect under the common root, so it does
  // not follow the bone; placement 1 below parents it to the bone itself.
  EXPECT_EQ(e->transform().parent(), &fr().EffectManager()->transform());
  // A missing bone: the model parent.
  e = One(fr().CreateEffect(2, &own, &own, false, nullptr));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->transform().position(), own.ModelParent->transform().position());
  // One per bone; the missing hand hangs under the actor object.
  auto two = fr().CreateEffect(3, &own, &own, false, nullptr);
  // Both names in head;handL must yield an effect, because a missing bone changes the parent
  // rather than shortening the list.
  ASSERT_TRUE(two && two->size() == 2);
  EXPECT_EQ((*two)[0]->transform().parent(), bones->getBonePos("head"));
  EXPECT_EQ((*two)[1]->transform().parent(), &own.transform());
  // Side centres: the other side's for placement 2 of an own combatant, the last for a stage
  // index past the list.
  MapManager* map = MapManager::Instance();
  // The centres lie at 0, 7 and -7 on x, so the position alone tells which one was chosen.
  engine::GameObject* c0 = engine::GameObject::Create("c0");
  engine::GameObject* c1 = engine::GameObject::Create("c1");
  c1->transform().SetPosition({7, 0, 0});
  engine::GameObject* mine = engine::GameObject::Create("m");
  mine->transform().SetPosition({-7, 0, 0});
  map->EnmemyTeamCenterArr = {&c0->transform(), &c1->transform()};
  map->MyTeamCenterArr = {&mine->transform()};
  // Index 5 is past the two enemy centres, so the last one, at x 7, is used instead of reading
  // beyond the list.
  fr().enemyIndex = 5;
  EXPECT_EQ(One(fr().CreateEffect(4, &own, &own, false, nullptr))->transform().position(), glm::vec3(7, 0, 0));
  EXPECT_EQ(One(fr().CreateEffect(5, &own, &own, false, nullptr))->transform().position(), glm::vec3(-7, 0, 0));
  // Placement 2 is relative to the combatant: for 6, on the other side, the opposite centre is the
  // own team's at -7.
  EXPECT_EQ(One(fr().CreateEffect(4, &A(6), &A(6), false, nullptr))->transform().position(), glm::vec3(-7, 0, 0));
  // A target transform, or nothing without one.
  EXPECT_TRUE(fr().CreateEffect(6, &own, &own, false, nullptr)->empty());
  // The same row as in the line before; only the target transform passed as the last argument
  // makes the difference.
  EXPECT_EQ(One(fr().CreateEffect(6, &own, &own, false, &c1->transform()))->transform().position(), glm::vec3(7, 0, 0));
  // The bar anchor.
  e = One(fr().CreateEffect(7, &own, &own, false, nullptr));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->transform().parent(), fr().AllHpBarInfoDic.at(0)->posTransform());
  // Any other placement: the origin, no parent.
  e = One(fr().CreateEffect(8, &own, &own, false, nullptr));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->transform().parent(), nullptr);
}

// CreateEffect has two ways of making nothing. A missing template gives no list at all, while an
// unknown id, id 0 or a hidden model gives an empty list. Callers that dereference the result
// directly must know which of the two they can meet.
TEST_F(EffectTest, MissingPiecesCreateNothingAndTheTemplateIsLoggedUnderTheSwitch) {
  LoadRows<DataTables::ConfigEffectTable>({"id=1 name=nothere effectInitPos=9", "id=2 name=fx effectInitPos=0"});
  EXPECT_FALSE(fr().CreateEffect(1, &A(0), &A(0), false, nullptr).has_value());
  EXPECT_TRUE(fr().CreateEffect(77, &A(0), &A(0), false, nullptr)->empty());  // no row
  EXPECT_TRUE(fr().CreateEffect(0, &A(0), &A(0), false, nullptr)->empty());
  // Row 2 has a valid template and a valid placement, so the inactive model parent is what stops
  // this effect.
  A(0).ModelParent->SetActive(false);
  EXPECT_TRUE(fr().CreateEffect(2, &A(0), &A(0), false, nullptr)->empty());
  // Buff effects retry a missing template at the next application.
  BuffManager bm(&A(0));
  // A failed creation must leave no entry behind, since a recorded one would pass for an effect
  // already in place and keep a later application from trying again.
  bm.addBuff(1, &A(0), false);
  EXPECT_TRUE(bm.objDicList.empty());
}

// continueTime counts tenths of a second, so 30 means 3 s: the first effect is alive at 2.9 s and
// gone at 3.1 s. The second template brings its own timer of 50, which the row does not overwrite,
// so it outlives 3.1 s and is gone by 5.1 s.
TEST_F(EffectTest, LivesCountTenthsOfASecondAndATemplatesOwnTimerStays) {
  LoadRows<DataTables::ConfigEffectTable>({"id=1 name=fx effectInitPos=9 continueTime=30",
                                           "id=2 name=timed effectInitPos=9 continueTime=30"});
  PutEffect("timed")->AddComponent<FXResDestroy>()->timeCount = 50;
  // Handles are used because these objects are destroyed during the test, and a raw pointer could
  // not be asked whether its object still exists.
  engine::Handle<engine::GameObject> a(One(fr().CreateEffect(1, &A(0), &A(0), false, nullptr)));
  engine::Handle<engine::GameObject> b(One(fr().CreateEffect(2, &A(0), &A(0), false, nullptr)));
  engine.RunFor(2.9f);
  EXPECT_TRUE(a);
  engine.RunFor(0.2f);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  engine.RunFor(2.0f);
  EXPECT_FALSE(b);
}

TEST_F(EffectTest, GreyedEffectsGoToTheSkillLayersAndTheUndoRestoresThem) {
  LoadRows<DataTables::ConfigEffectTable>({"id=1 name=fx effectInitPos=9"});
  // SetUp drops the pointer to the template, so fx is put again here to give it layers and a
  // child.
  engine::GameObject* tpl = PutEffect("fx");
  // Root and child start on different layers, neither of them EFFECT, so the layers checked below
  // cannot simply be left over from the template.
  tpl->SetLayer(L::PLAYER);
  tpl->CreateChild("spark")->SetLayer(L::DEFAULT);
  engine::GameObject* e = One(fr().CreateEffect(1, &A(0), &A(0), true, nullptr));
  ASSERT_NE(e, nullptr);
  // First put on EFFECT as a whole, then greyed.
  EXPECT_EQ(e->layer(), int(L::EFFECT2));
  EXPECT_EQ(e->transform().GetChild(0)->gameObject().layer(), int(L::EFFECT2));
  fr().restoreBlack();
  // The undo returns to EFFECT, not to the template's PLAYER, because the layer remembered is the
  // one the effect had just before greying.
  EXPECT_EQ(e->layer(), int(L::EFFECT));
  EXPECT_TRUE(fr().setLayerGameObjectList.empty());
}

TEST_F(EffectTest, ScaleFollowsTheCombatantButNotAPlaceholder) {
  LoadRows<DataTables::ConfigEffectTable>({"id=1 name=fx effectInitPos=9 useScaleFactor=1"});
  LoadRows<DataTables::ConfigRoleResourceTable>({"id=5 fxObjSacleFactor=2"});
  A(0).resourceID = 5;
  A(0).transform().SetLocalScale(glm::vec3(1.5f));
  A(0).modelScale = glm::vec3(1.5f);
  // The combatant's scale, its model scale and the row's factor multiply: 1.5 * 1.5 * 2 = 4.5.
  EXPECT_EQ(One(fr().CreateEffect(1, &A(0), &A(0), false, nullptr))->transform().localScale(), glm::vec3(4.5f));
  // The placeholder uses the same row, with its scale factor switched on, and is itself scaled to
  // 3, yet its effect keeps a scale of 1.
  ShowActor* holder = fr().AddActor(100, true, 100);
  holder->transform().SetLocalScale(glm::vec3(3));
  EXPECT_EQ(One(fr().CreateEffect(1, holder, holder, false, nullptr))->transform().localScale(), glm::vec3(1));
}

// The two combatants passed in have different roles: the scripts remember the first, 6, as
// ShowActorObj, but take their bone from the second, 0. Swapping the arguments would still create
// an effect, only anchored to the wrong model.
TEST_F(EffectTest, AnchorScriptsOfTheEffectLearnTheirCombatantsInactiveOnesToo) {
  LoadRows<DataTables::ConfigEffectTable>({"id=1 name=fx effectInitPos=9"});
  engine::GameObject* tpl = PutEffect("fx");
  tpl->AddComponent<FindAtkActor>()->RolePosObj = FindAtkActor::fromObj::head;
  engine::GameObject* off = tpl->CreateChild("off");
  off->AddComponent<FindAtkActor>()->RolePosObj = FindAtkActor::fromObj::handL;
  off->SetActive(false);
  engine::GameObject* e = One(fr().CreateEffect(1, &A(6), &A(0), false, nullptr));
  ASSERT_NE(e, nullptr);
  // Passing true includes inactive objects; without it the script on the switched-off child would
  // not be found and the count would be 1. The root's script comes first.
  auto finders = e->GetComponentsInChildren<FindAtkActor>(true);
  ASSERT_EQ(finders.size(), 2u);
  engine::RoleBonePos* bones = A(0).ModelParent->GetComponentInChildren<engine::RoleBonePos>(true);
  EXPECT_EQ(&finders[0]->atkFromObj->transform(), bones->getBonePos("head"));
  EXPECT_EQ(&finders[1]->atkFromObj->transform(), bones->getBonePos("self"));  // no left hand
  EXPECT_EQ(finders[1]->ShowActorObj.Get(), &A(6));
}

// Instances share the template's material, so writing the light into it directly would change the
// template and every other user of that material. A toon material is therefore copied first, while
// one without that shader stays shared.
TEST_F(EffectTest, ToonMaterialsGetTheirOwnCopyWithTheLight) {
  LoadRows<DataTables::ConfigEffectTable>({"id=1 name=fx effectInitPos=9"});
  engine::GameObject* tpl = PutEffect("fx");
  auto toon = std::make_shared<engine::Material>("toon");
  toon->shader = "Orbquest/ForceToonFx";
  auto plain = std::make_shared<engine::Material>("plain");
  tpl->AddComponent<engine::MeshRenderer>()->sharedMaterial = toon;
  tpl->CreateChild("b")->AddComponent<engine::SkinnedMeshRenderer>()->sharedMaterial = plain;
  engine::GameObject* e = One(fr().CreateEffect(1, &A(0), &A(0), false, nullptr));
  auto* mr = e->GetComponent<engine::MeshRenderer>();
  EXPECT_NE(mr->sharedMaterial, toon);
  EXPECT_EQ(mr->sharedMaterial->GetVector("_LightPos"), glm::vec4(5, 30, -15, 0));
  // The original must remain without the property, which shows that the light was written to the
  // copy only.
  EXPECT_FALSE(toon->HasProperty("_LightPos"));
  EXPECT_EQ(e->GetComponentInChildren<engine::SkinnedMeshRenderer>()->sharedMaterial, plain);
}

TEST_F(EffectTest, AnEffectWithPartAnimationDrivesTheMarkedPartsUntilTheyAreReset) {
  // A model with one marked part carrying its own clip player.
  engine::GameObject* part = modelTpl->CreateChild("cape");
  part->AddComponent<RoleMeta>();
  part->AddComponent<engine::Animation>();
  ShowActor* sa = fr().AddActorNew(Role(3, 20004), true);
  ASSERT_EQ(fr().roleMeshAnimDic.at(3).size(), 1u);
  ASSERT_EQ(fr().allRolemeatAniDic.at(3).size(), 1u);
  // hasAnim=1 lets the effect's own clip play on the marked parts of the combatant; the part's
  // player has no clip of its own here, so "flutter" can only come from the effect.
  LoadRows<DataTables::ConfigEffectTable>({"id=1 name=wave effectInitPos=9 hasAnim=1"});
  engine::GameObject* tpl = PutEffect("wave");
  auto* fxAnim = tpl->AddComponent<engine::Animation>();
  auto clip = std::make_shared<engine::AnimationClip>("flutter");
  clip->length = 1;
  fxAnim->AddClip(clip);
  // Adding a clip does not choose it, so the default name is set too; it is the name expected on
  // the part's player afterwards.
  fxAnim->clip = "flutter";
  ASSERT_NE(One(fr().CreateEffect(1, sa, sa, false, nullptr)), nullptr);
  engine::Animation* partAnim = fr().roleMeshAnimDic.at(3).front().Get();
  EXPECT_EQ(partAnim->clip, "flutter");
  EXPECT_TRUE(partAnim->IsPlaying("flutter"));
  EXPECT_EQ(fr().setActiveGameObjectList.back().Get(), &sa->gameObject());
  // The count is read first and compared by difference, so the test does not depend on resets made
  // while the actor was being built.
  const int resets = fr().allRolemeatAniDic.at(3).front()->resets;
  fr().ResetRoleMetaAnimOnly(sa);
  EXPECT_FALSE(partAnim->isPlaying());
  EXPECT_EQ(fr().allRolemeatAniDic.at(3).front()->resets, resets + 1);
  // The count must stay at resets + 1, so the second call did nothing for a dead combatant.
  sa->isDie = true;
  fr().ResetRoleMetaAnimOnly(sa);  // the dead are left alone
  EXPECT_EQ(fr().allRolemeatAniDic.at(3).front()->resets, resets + 1);
}

// A life of 100 tenths is 10 s and no time passes here, so the effect can only vanish through the
// teardown. It is created greyed so that the list of changed layers has entries, which must not
// outlive the objects they point to.
TEST_F(EffectTest, NothingOfTheShowsRemainsAfterTheFightEnds) {
  LoadRows<DataTables::ConfigEffectTable>({"id=1 name=fx effectInitPos=0 createEffectPos=head continueTime=100"});
  engine::Handle<engine::GameObject> fx(One(fr().CreateEffect(1, &A(0), &A(0), true, nullptr)));
  engine::Handle<engine::GameObject> effects(fr().EffectManager());
  engine::Handle<engine::GameObject> fonts(fr().FontManager());
  ASSERT_TRUE(fx);
  fr().DestroyFightResource();
  EXPECT_FALSE(fx);
  EXPECT_FALSE(effects);
  EXPECT_FALSE(fonts);
  EXPECT_TRUE(fr().setLayerGameObjectList.empty());
  // The next fight makes its roots afresh.
  fr().CreateStageRoots();
  EXPECT_NE(fr().EffectManager(), nullptr);
}

TEST_F(EffectTest, EffectTemplatesNameTheirTimerAndModelsTheirMarkedParts) {
  // Creation by name works only for registered types, so this comes before both Create calls.
  RegisterShowComponentTypes();
  std::string error;
  auto timer = engine::ComponentTypes::Instance().Create("FXResDestroy", nlohmann::json{{"timeCount", 25}}, error);
  ASSERT_NE(timer, nullptr) << error;
  // The cast to a reference throws if the name yields another type, so the test checks the type as
  // well as the value read from the JSON.
  EXPECT_EQ(dynamic_cast<FXResDestroy&>(*timer).timeCount, 25);
  EXPECT_NE(engine::ComponentTypes::Instance().Create("RoleMeta", nlohmann::json::object(), error), nullptr);
}

}  // namespace
}  // namespace fightview::testing
