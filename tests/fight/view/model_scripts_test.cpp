// The face swap and the run and stand effects of role models, the combatant's hooks to them, and
// what actor creation and the entrance add around a model: detail level, template scale, marked
// parts, the appearance effect on bones and the move root's entrance clip.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "engine/camera.h"
#include "engine/object_template.h"
#include "engine/renderers.h"
#include "fight/view/find_atk_actor.h"
#include "fight/view/show_component_types.h"
#include "show_fixture.h"
#include "stage_fixture.h"

namespace fightview::testing {
namespace {

using fight::testing::LoadTableRows;

// The fixture model gains a face switcher (normal face, faces "a" and "b"), run and stand
// effects, both named by paths as templates name them, a head bone and a marked part.
void AddModelScripts(engine::GameObject& model) {
  engine::GameObject* head = model.CreateChild("Head");
  head->CreateChild("face");
  for (const char* n : {"face_a", "face_b"}) head->CreateChild(n)->SetActive(false);
  engine::GameObject* fx = model.CreateChild("fx");
  fx->CreateChild("run")->SetActive(false);
  fx->CreateChild("dust")->SetActive(false);
  fx->CreateChild("stand");
  auto* face = model.AddComponent<ChangeFace>();
  face->norFacePath = "Head/face";
  face->changeFacePaths = {"Head/face_a", "Head/face_b"};
  auto* rs = model.AddComponent<RunStandFX>();
  rs->runFXPaths = {"fx/run", "fx/dust"};
  rs->standFXPaths = {"fx/stand"};
  model.GetComponent<engine::RoleBonePos>()->SetBone("head", "Head");
}

bool On(const engine::Transform& root, const char* path) {
  const engine::Transform* t = root.Find(path);
  return t != nullptr && t->gameObject().activeSelf();
}

// "N" for the normal face, then the letters of the alternative faces shown.
std::string Faces(const ShowActor& sa) {
  const engine::Transform& m = sa.changeface->transform();
  std::string s = On(m, "Head/face") ? "N" : "";
  if (On(m, "Head/face_a")) s += "a";
  if (On(m, "Head/face_b")) s += "b";
  return s;
}

// "R": run effects shown and stand effects hidden; "S": the reverse; "?" anything else.
std::string RunStand(const ShowActor& sa) {
  const engine::Transform& m = sa.runStandFX->transform();
  const bool run = On(m, "fx/run") && On(m, "fx/dust"), stand = On(m, "fx/stand");
  if (run && !stand) return "R";
  if (!run && !On(m, "fx/run") && !On(m, "fx/dust") && stand) return "S";
  return "?";
}

class ModelScriptTest : public AttackShowTest {
 protected:
  void SetUp() override {
    AttackShowTest::SetUp();
    AddModelScripts(*modelTpl);
    MakeStage();
  }
  ShowActor& A(int pos) { return *fr().allActorDic.at(pos); }
};

TEST_F(ModelScriptTest, FaceSwapEndsAfterItsStepsAndAnEarlierFaceStaysUntilThen) {
  struct Call {
    int step, type, time;
  };
  struct Case {
    const char* name;
    std::vector<Call> calls;
    const char* timeline;  // the faces after the step's calls, before its fixed step
  };
  const Case cases[] = {
      {"one swap of 3 steps", {{0, 0, 3}}, "a a a N N"},
      {"types 0 then 1", {{0, 0, 5}, {2, 1, 3}}, "a a ab ab ab N"},
      {"no steps: back on the next", {{0, 1, 0}}, "b N"},
      {"types outside the list", {{0, 2, 3}, {0, -1, 3}}, "N N"},
  };
  ShowActor& sa = A(0);
  ASSERT_TRUE(sa.changeface);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string want = c.timeline;
    const int steps = static_cast<int>(std::count(want.begin(), want.end(), ' '));
    std::string seen;
    for (int s = 0; s <= steps; ++s) {
      for (const Call& k : c.calls)
        if (k.step == s) sa.ChangeRoleFace(k.type, k.time);
      seen += (s > 0 ? " " : "") + Faces(sa);
      Frames(1);
    }
    EXPECT_EQ(seen, want);
    EXPECT_FALSE(sa.changeface->bChange);
  }
}

TEST_F(ModelScriptTest, AnEffectsFaceSwapReachesOnlyItsAttackerOnceAfterItsDelay) {
  engine::GameObject* fx = engine::GameObject::Create("fx");
  auto* set = fx->AddComponent<ChangeFaceSet>();
  set->AtkActorObj = engine::Handle<ShowActor>(&A(1));
  set->faceId = 1;
  set->startDelay = 2;  // shown on its third step, for the default 5 steps
  std::string seen, other;
  for (int s = 0; s < 10; ++s) {
    Frames(1);
    seen += (s > 0 ? " " : "") + Faces(A(1));
    other += Faces(A(0));
  }
  EXPECT_EQ(seen, "N N b b b b b N N N");
  EXPECT_EQ(other, "NNNNNNNNNN");
  // Without a face switcher (the formation placeholder) or an attacker nothing happens.
  ShowActor* placeholder = fr().GetActorById(100);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_FALSE(placeholder->changeface);
  placeholder->ChangeRoleFace(0, 3);
  engine::GameObject::Create("lone")->AddComponent<FindAtkActor>()->changeface(0, 3);
  EXPECT_EQ(Faces(A(0)), "N");
}

TEST_F(ModelScriptTest, RunAndStandClipsSwitchTheModelsEffectsOtherClipsAndTheDeadDoNot) {
  struct Case {
    const char* clip;
    bool byShow;  // the attack show's clip order instead of the director's group one
    bool dead;
    const char* effects;
    const char* playing;
  };
  const Case cases[] = {
      {"runF", false, false, "R", "runF"},  {"attack", false, false, "R", "attack"},
      {"stand", false, false, "S", "stand"}, {"runF", true, false, "R", "runF"},
      {"skill", true, false, "R", "skill"},  {"stand", true, false, "S", "stand"},
      {"runF", false, true, "S", "stand"},   {"runF", true, true, "S", "stand"},
  };
  ShowActor& sa = A(0);
  ASSERT_TRUE(sa.runStandFX);
  EXPECT_EQ(RunStand(sa), "S");  // as the template has it
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + (c.byShow ? " by the show" : " by the director") + (c.dead ? " dead" : ""));
    sa.isDie = c.dead;
    if (c.byShow) fr().showAnim.ActorDoAnim(&sa, c.clip);
    else fr().ActorDoAnim(c.clip);
    EXPECT_EQ(RunStand(sa), c.effects);
    EXPECT_EQ(sa.RoleAni->current(), c.playing);
  }
  EXPECT_EQ(RunStand(A(1)), "R");  // the living one got the last group order
}

TEST_F(ModelScriptTest, TemplatesNameFacesAndEffectsByPathAndAnEffectsSwapByNumbers) {
  RegisterShowComponentTypes();
  std::string error;
  auto tpl = engine::ReadTemplate(R"({"name": "m",
      "components": [{"type": "ChangeFace", "norFace": "f", "changeFace": ["missing", "b"]},
                     {"type": "RunStandFX", "runFX": ["r"], "standFX": ["s"]}],
      "children": [{"name": "f"}, {"name": "b", "active": false}, {"name": "r", "active": false},
                   {"name": "s"}]})",
                                  error);
  ASSERT_NE(tpl, nullptr) << error;
  engine::GameObject* m = engine::Instantiate(*tpl);
  // A face path that finds nothing keeps its place: face 1 is still "b".
  m->GetComponent<ChangeFace>()->ChangeRoleFace(1, 2);
  EXPECT_FALSE(On(m->transform(), "f"));
  EXPECT_TRUE(On(m->transform(), "b"));
  m->GetComponent<RunStandFX>()->DoMove(true);
  EXPECT_TRUE(On(m->transform(), "r"));
  EXPECT_FALSE(On(m->transform(), "s"));

  auto& types = engine::ComponentTypes::Instance();
  auto set = types.Create("ChangeFaceSet", nlohmann::json{{"faceId", 2}, {"startDelay", 4}}, error);
  ASSERT_NE(set, nullptr) << error;
  const auto& s = dynamic_cast<ChangeFaceSet&>(*set);
  EXPECT_EQ(s.faceId, 2);
  EXPECT_EQ(s.startDelay, 4);
  EXPECT_EQ(s.changeDuration, 5);
  EXPECT_NE(dynamic_cast<FindAtkActor*>(set.get()), nullptr);  // the effect finds it as an anchor finder
  EXPECT_EQ(types.Create("ChangeFace", nlohmann::json{{"type", "ChangeFace"}, {"norFace", 3}}, error), nullptr);
  EXPECT_EQ(types.Create("RunStandFX", nlohmann::json{{"type", "RunStandFX"}, {"runFx", {"r"}}}, error), nullptr);
}

// Actor creation's model handling and the appearance effect of the other side.
class ActorModelTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    AddModelScripts(*modelTpl);
    modelTpl->transform().SetLocalScale(glm::vec3(2));
    modelTpl->AddComponent<engine::LODGroup>();
    engine::Transform* bip = modelTpl->transform().Find("Bip");
    bip->gameObject().AddComponent<RoleMeta>();
    engine::GameObject& chest = bip->FindChild("Chest")->gameObject();
    chest.AddComponent<RoleMeta>();
    chest.AddComponent<engine::Animation>();  // playing by itself in the template
    LoadTableRows<DataTables::ConfigRoleResourceTable>(
        {"id=7 bornList=90:0 fxObjSacleFactor=2", "id=8 bornList=-1:2", "id=9 bornList=91:-1"});
    LoadTableRows<DataTables::ConfigEffectTable>(
        {"id=90 name=born effectInitPos=1 createEffectPos=chest;head boneOffset=1,0.5,2 continueTime=15 modelScale=1 "
         "hasAnim=1 useScaleFactor=1",
         "id=91 name=born effectInitPos=0 createEffectPos=self"});
    engine::GameObject* born = PutEffect("born");
    born->transform().SetLocalScale(glm::vec3(1.5f));
    auto* glow = born->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>("glow");
    clip->length = 1;
    glow->AddClip(clip);
    glow->clip = "glow";
    born->AddComponent<HeroChangeScale>()->delayTime = 3;
    born->CreateChild("anchor")->AddComponent<FindAtkActor>()->gameObject().SetActive(false);
    MakeMap(2);
    fr().CreateStageRoots();
    fr().StartPveFight(data::FightType::NORMAL);
    fr().recordTurn = std::make_shared<fight::RecordTurn>();
  }
  static fight::RecordRole WithResource(fight::RecordRole r, int resource) {
    r.resourceID = resource;
    return r;
  }
  static engine::GameObject* Born() { return engine::GameObject::Find("born"); }
};

TEST_F(ActorModelTest, TheModelKeepsItsScaleShowsFullDetailAndListsItsMarkedParts) {
  ShowActor* sa = fr().AddActorNew(Role(2, 20101), true);
  ASSERT_NE(sa, nullptr);
  engine::GameObject& model = sa->ModelParent->transform().GetChild(0)->gameObject();
  EXPECT_EQ(model.transform().localScale(), glm::vec3(2));
  EXPECT_EQ(model.transform().localPosition(), glm::vec3(0));
  EXPECT_FALSE(model.GetComponent<engine::LODGroup>()->enabled());
  EXPECT_EQ(sa->runStandFX.Get(), model.GetComponent<RunStandFX>());
  EXPECT_EQ(sa->changeface.Get(), model.GetComponent<ChangeFace>());
  // Depth first: the marked "Bip" (given a clip player) before its marked "Chest".
  const auto& anims = fr().roleMeshAnimDic.at(2);
  const auto& colours = fr().allRolemeatAniDic.at(2);
  ASSERT_EQ(anims.size(), 2u);
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(anims[0]->gameObject().name(), "Bip");
  EXPECT_EQ(anims[1]->gameObject().name(), "Chest");
  for (const auto& a : anims) EXPECT_FALSE(a->playAutomatically);
  EXPECT_EQ(&colours[1]->gameObject(), &anims[1]->gameObject());
  // A new combatant at the position starts fresh lists.
  engine::Animation* before = anims[0].Get();
  ShowActor* again = fr().AddActorNew(Role(2, 20101), true);
  ASSERT_EQ(fr().roleMeshAnimDic.at(2).size(), 2u);
  EXPECT_NE(fr().roleMeshAnimDic.at(2)[0].Get(), before);
  EXPECT_TRUE(fr().roleMeshAnimDic.at(2)[0]->transform().IsChildOf(again->transform()));
}

TEST_F(ActorModelTest, TheAppearanceHangsOnTheLastBoneNamedAndDrivesTheNewModel) {
  ShowActor* sa = fr().AddActorNew(WithResource(Role(6, 300), 7), false);
  ASSERT_NE(sa, nullptr);
  EXPECT_EQ(sa->RoleAni->current(), "appear");
  EXPECT_EQ(sa->RoleAni->queuedCount(), 1u);  // "stand" after it
  engine::GameObject* fx = Born();
  ASSERT_NE(fx, nullptr);
  const engine::RoleBonePos* bones = sa->ModelParent->GetComponentInChildren<engine::RoleBonePos>(true);
  EXPECT_EQ(fx->transform().parent(), bones->getBonePos("head"));
  EXPECT_EQ(fx->transform().localPosition(), glm::vec3(-1, 0.5f, -2));  // the other side: x and z mirrored
  EXPECT_EQ(fx->transform().localRotation(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(fx->transform().localScale(), glm::vec3(3));
  ASSERT_NE(fx->GetComponent<FXResDestroy>(), nullptr);
  EXPECT_EQ(fx->GetComponent<FXResDestroy>()->timeCount, 15);
  FindAtkActor* anchor = fx->GetComponentInChildren<FindAtkActor>(true);
  EXPECT_EQ(anchor->AtkActorObj.Get(), sa);
  EXPECT_EQ(anchor->atkFromObj.Get(), &bones->getBonePos("self")->gameObject());
  EXPECT_EQ(fx->GetComponent<HeroChangeScale>()->playRAnimation.Get(), sa->RoleAni);
  // The parts of this combatant play the effect's clip (they were listed before it came).
  for (const auto& part : fr().roleMeshAnimDic.at(6)) EXPECT_TRUE(part->IsPlaying("glow")) << part->gameObject().name();
  // The timer goes with the effect's continuing time.
  engine.RunFor(1.6f);
  EXPECT_EQ(Born(), nullptr);
}

TEST_F(ActorModelTest, AnAppearanceWithoutEffectPlaysOnlyItsClipAndOneOnTheModelParentStays) {
  ShowActor* a = fr().AddActorNew(WithResource(Role(6, 300), 8), false);
  EXPECT_EQ(a->RoleAni->current(), "runF");
  EXPECT_EQ(Born(), nullptr);
  ShowActor* b = fr().AddActorNew(WithResource(Role(7, 300), 9), false);
  EXPECT_EQ(b->RoleAni->current(), "stand");  // -1 is "stand"
  ASSERT_NE(Born(), nullptr);
  EXPECT_EQ(Born()->transform().parent(), &b->ModelParent->transform());
  EXPECT_EQ(Born()->GetComponent<FXResDestroy>(), nullptr);  // no continuing time, no timer
}

// The entrance of type RunIntoScenePlayAnim: after the appearance wait the team runs on the spot
// while the move root, at the start anchor, plays the map's entrance clip; 2 s later the move
// root is put on its stage.
class EntranceTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    AddModelScripts(*modelTpl);
    map = MakeMap(2);
    map->mapManagerTransInfo._0_runIntoSceneType = RunIntoSceneType::RunIntoScenePlayAnim;
    map->CameraPosArr[0]->SetPosition({30, 0, 0});
    map->RoleManagerMoveRootStartPos->SetPosition({-20, 0, 0});
    entry = std::make_shared<engine::AnimationClip>("entry");
    entry->length = 5;  // longer than the wait: the snap does not wait for it
  }
  void Start(std::shared_ptr<const engine::AnimationClip> clip) {
    fr().DestroyFightResource();
    map->mapManagerTransInfo.TransAnimClip0 = std::move(clip);
    fr().StartPveFight(data::FightType::NORMAL);
    auto wave = std::make_shared<fight::RecordTurn>();
    wave->attacker = {Role(0, 20101), Role(4, 20101)};
    wave->defender = {Role(6, 300)};
    fr().InitializePveInfo(wave);
    fr().StartFight();
  }
  glm::vec3 Root() const { return fr().RoleManagerMoveRoot->transform().position(); }
  MapManager* map = nullptr;
  std::shared_ptr<engine::AnimationClip> entry;
};

TEST_F(EntranceTest, TheMoveRootPlaysTheMapsClipWhenItHasOneAndTheTeamIsSnappedAfterTwoSeconds) {
  for (bool plays : {true, false}) {
    SCOPED_TRACE(plays);
    Start(plays ? entry : nullptr);
    ShowActor& first = *fr().attackActors.front();
    EXPECT_EQ(Root(), glm::vec3(-20, 0, 0));
    EXPECT_EQ(fr().MainCameraRoot->transform().position(), glm::vec3(30, 0, 0));
    EXPECT_EQ(RunStand(first), "S");
    engine.RunFor(1.9f);
    EXPECT_FALSE(fr().RoleManagerMoveRootAnimation->isPlaying());
    engine.RunFor(0.2f);
    EXPECT_EQ(fr().RoleManagerMoveRootAnimation->IsPlaying("TransAnimClip0"), plays);
    EXPECT_EQ(fr().RoleManagerMoveRootAnimation->HasClip("TransAnimClip0"), plays);
    EXPECT_EQ(first.RoleAni->current(), "runF");
    EXPECT_EQ(RunStand(first), "R");
    engine.RunFor(1.7f);
    EXPECT_EQ(Root(), glm::vec3(-20, 0, 0));
    EXPECT_TRUE(fr().defendActors.empty());
    engine.RunFor(0.3f);
    EXPECT_EQ(Root(), glm::vec3(30, 0, 0));
    EXPECT_EQ(first.RoleAni->current(), "stand");
    EXPECT_EQ(RunStand(first), "S");
    EXPECT_EQ(fr().RoleManagerMoveRootAnimation->IsPlaying("TransAnimClip0"), plays);  // still running
    engine.RunFor(0.1f);
    EXPECT_EQ(fr().defendActors.size(), 1u);
  }
}

TEST_F(EntranceTest, TheSkillCameraIsMadeOnceUnderTheMainCameraWithItsFieldOfView) {
  engine::GameObject* mainObj = engine::GameObject::Create("MainCamera");
  mainObj->SetTag("MainCamera");
  mainObj->AddComponent<engine::Camera>()->fieldOfView = 45;
  auto* gm = static_cast<core::GameManager*>(
      engine::GameObject::Create("GameManager")->AddComponent(std::make_unique<core::GameManager>()));
  auto tpl = engine::GameObject::CreateTemplate("skillCamera");
  tpl->CreateChild("lens")->AddComponent<engine::Camera>()->fieldOfView = 30;
  PutTemplate(PrefabsFactory::EFFECT, PrefabsFactory::EffectKey("skillCamera"), std::move(tpl));
  Start(nullptr);
  engine::GameObject* skill = gm->skillCameraObj.Get();
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->transform().parent(), &mainObj->transform());
  EXPECT_FALSE(skill->activeSelf());
  EXPECT_EQ(skill->GetComponentInChildren<engine::Camera>(true)->fieldOfView, 45);
  Start(nullptr);
  EXPECT_EQ(gm->skillCameraObj.Get(), skill);
  EXPECT_EQ(mainObj->transform().childCount(), 1);
}

}  // namespace
}  // namespace fightview::testing
