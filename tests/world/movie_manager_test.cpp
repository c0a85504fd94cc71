// Story movies: placeholders filled with the right models, cameras and layers switched and put
// back, the end reported once however the movie ends, and the movie components.
#include "world/movie_manager.h"

#include <gtest/gtest.h>

#include "../core/game_fixture.h"
#include "../core/table_rows.h"
#include "config/rows/hero_tables.h"
#include "config/rows/skill_tables.h"
#include "engine/camera.h"
#include "engine/renderers.h"
#include "engine/rendering.h"
#include "engine/animation.h"
#include "engine/bones.h"
#include "engine/object_template.h"
#include "effects/colour_flash_scripts.h"
#include "platform/full_screen_video.h"
#include "resources/component_types.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"
#include "testing/port_recorders.h"
#include "testing/sample_types.h"
#include "world/music_manager.h"

namespace world {
namespace {

using resources::PrefabsFactory;

// Movies, roles and effects are built in memory and put into the prefab cache as already loaded,
// so LoadMovie finds them at its next lookup and the tests can count frames exactly. The movie
// manager then copies the movie, its placeholders fetch their models from the same cache, and
// stepping the engine runs the sequence to its end. Calls to windows, the guide and the records
// land in one recorded list, which Take hands over and empties, so a test takes it before the step
// it wants to examine. The later tests work on the movie components alone.
void Put(PrefabsFactory::CacheType type, const std::string& key, std::unique_ptr<engine::GameObject> root) {
  auto entry = std::make_shared<PrefabsFactory::CachedPre>();
  entry->obj = std::make_shared<engine::TemplateAsset>(key, engine::AssetType::Template, std::move(root));
  entry->state = resources::kLoaded;
  PrefabsFactory::Instance().prefabs[type][key] = entry;
}

class MovieTest : public core::testing::GameTest {
 protected:
  // The ports go in before Start, and the calls made while starting are dropped at the end, so
  // each test begins with an empty list. The camera size 3.5 is an arbitrary mark that the
  // SetMovieUICam tests look for later.
  void SetUp() override {
    GameTest::SetUp();
    core::GuidePort::Install(std::make_shared<testing_support::GuideRecorder>(calls));
    InstallCutscenes();
    gm = &Start();
    engine::GameObject* ui = engine::GameObject::Create("UICamera");
    gm->guiCamera = engine::Handle<engine::Camera>(ui->AddComponent<engine::Camera>());
    gm->guiCamera->orthographicSize = 3.5f;
    engine::GameObject* mask = engine::GameObject::Create("Mask");
    engine::GameObject* ground = engine::GameObject::Create("ground");
    ground->SetLayer(17);
    ground->transform().SetParent(&mask->transform());
    // Set after the ground is attached, and the ground still keeps 17: SetLayer changes one object
    // and not its children. The tests rely on that to tell the two layers apart.
    mask->SetLayer(8);
    gm->MaskObj = engine::Handle<engine::GameObject>(mask);
    Database::OnEnterGame();
    Database::game->player->role = 1;
    // Each role carries an LOD group and a default clip because placing a model in a movie has to
    // switch off the one and clear the other.
    for (const char* role : {"player_m1", "player_f0", "hero_a"}) {
      auto r = engine::GameObject::CreateTemplate(role);
      r->AddComponent<engine::LODGroup>();
      r->AddComponent<engine::Animation>()->clip = "stand1";
      Put(PrefabsFactory::ROLE, role, std::move(r));
    }
    Take();
  }

  // A movie: a sequence of `length` seconds, a movie camera, placeholders for the given names.
  void PutMovie(const std::string& name, float length, const std::vector<std::string>& models) {
    auto root = engine::GameObject::CreateTemplate(name);
    auto* seq = root->AddComponent<engine::Cutscene>();
    seq->Duration = length;
    auto* group = root->AddComponent<engine::ActorTrackGroup>();
    engine::GameObject* cam = root->CreateChild("cam");
    // The camera starts with layer 19 alone, so a bit the manager adds shows up in the mask.
    cam->AddComponent<engine::Camera>()->cullingMask = 1 << 19;
    for (size_t i = 0; i < models.size(); ++i) {
      engine::GameObject* p = root->CreateChild("slot" + std::to_string(i));
      // A scale other than one makes it visible that the scale moves from the placeholder to the
      // model.
      p->transform().SetLocalScale({2, 2, 2});
      auto* holder = p->AddComponent<AddMovieModel>();
      holder->modelName = models[i];
      // Only the first placeholder drives the track group; the others have none, which must be
      // accepted as well.
      if (i == 0) holder->trackGroup = engine::Handle<engine::ActorTrackGroup>(group);
    }
    Put(PrefabsFactory::MOVIE, name, std::move(root));
  }

  // Ten frames at the default step make one second of movie time.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine_.StepFrame(dt);
  }
  // Null both before a movie has been made and after it has ended.
  engine::GameObject* Movie() { return MoiveManager::Instance().movieObj.Get(); }
  core::GameManager* gm = nullptr;
};

TEST_F(MovieTest, PlaysWithItsModelsAndRestoresEverythingAtItsEnd) {
  // Three kinds of placeholder: the player's own look, a named role that is cached, and a name
  // that no role answers to.
  PutMovie("CG_00_01", 1.0f, {"player_x", "hero_a", "nobody_row"});
  Database::game->newRole = 1;
  MoiveManager& mm = MoiveManager::Instance();
  // The second argument decides whether "record " is reported at the end: the movies loaded with 1
  // report it, and the one loaded with 0 that is skipped in a later test does not.
  mm.LoadMovie("CG_00_01", 1);
  // Three tenths of a second is enough for the movie and its models to appear, and well short of
  // its one second.
  Frames(3);
  engine::GameObject* movie = Movie();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->name(), "CG_00_01");
  EXPECT_TRUE(mm.isPlayCG);
  EXPECT_TRUE(core::Cutscenes().IsPlayCG());
  EXPECT_FALSE(gm->guiCamera->gameObject().activeSelf());
  // The mask moves to layer 21 for the length of the movie and returns to 8 afterwards, while its
  // child stays on 17 throughout.
  EXPECT_EQ(gm->MaskObj->layer(), 21);
  EXPECT_EQ(gm->MaskObj->transform().GetChild(0)->gameObject().layer(), 17);
  // Layer 17 is added to the camera's own mask, not put in its place, so the ground is drawn along
  // with the movie's models on 19.
  EXPECT_EQ(movie->GetComponentInChildren<engine::Camera>(true)->cullingMask, (1 << 19) | (1 << 17));

  engine::Transform& slot0 = (*movie->transform().Find("slot0"));
  ASSERT_EQ(slot0.childCount(), 1);
  engine::GameObject& model = slot0.GetChild(0)->gameObject();
  // A result of 0 from rfind with start 0 means the name begins with this text, which leaves room
  // for a suffix on the copy.
  EXPECT_EQ(model.name().rfind("player_m1", 0), 0u);  // this movie shows the role's own look
  EXPECT_EQ(model.layer(), 19);
  // The model is placed hidden and without a default clip, so nothing moves or shows on it before
  // the sequence takes it over.
  EXPECT_FALSE(model.activeSelf());
  EXPECT_FALSE(model.GetComponent<engine::LODGroup>()->enabled());
  EXPECT_EQ(model.GetComponent<engine::Animation>()->clip, "");
  EXPECT_EQ(model.transform().localScale(), glm::vec3(2));
  EXPECT_EQ(slot0.localScale(), glm::vec3(1));
  EXPECT_EQ(movie->GetComponent<engine::ActorTrackGroup>()->Actor.Get(), &model);
  EXPECT_EQ((*movie->transform().Find("slot1")).childCount(), 1);
  EXPECT_EQ((*movie->transform().Find("slot2")).childCount(), 0);  // not a loadable role
  EXPECT_TRUE(Called("open CGOverUI"));
  EXPECT_TRUE(Called("call CGOverUI.SetLayer"));
  Take();

  // With the first three frames this comes to 1.3 seconds, past the movie's one second.
  Frames(10);
  EXPECT_EQ(Movie(), nullptr);
  EXPECT_FALSE(mm.isPlayCG);
  EXPECT_TRUE(gm->guiCamera->gameObject().activeSelf());
  EXPECT_EQ(gm->MaskObj->layer(), 8);
  EXPECT_EQ(gm->MaskObj->transform().GetChild(0)->gameObject().layer(), 17);
  // The order counts as well: the records reopen first, then the cover window closes, and the
  // guide hears of the end last.
  EXPECT_EQ(Take(), (std::vector<std::string>{"record ", "close CGOverUI", "guide 3 CGOver 0"}));
  EXPECT_EQ(PrefabsFactory::Instance().GetMoviePrefab("CG_00_01"), nullptr);  // released
}

TEST_F(MovieTest, PlayerPlaceholdersFollowTheMovieRoleAndFashion) {
  MoiveManager& mm = MoiveManager::Instance();
  // Only the player placeholder is translated; any other name comes back unchanged.
  EXPECT_EQ(mm.getPlayerModel("hero_a"), "hero_a");
  // The name is built from the role and the movie: role 1 gives m and role 2 gives f, followed by
  // 0, or by 1 once CG_00_01 has been loaded.
  EXPECT_EQ(mm.getPlayerModel("player_x"), "player_m0");  // no fashion row
  Database::game->player->role = 2;
  EXPECT_EQ(mm.getPlayerModel("player_x"), "player_f0");
  PutMovie("CG_00_01", 0.1f, {"player_x"});
  mm.LoadMovie("CG_00_01", 0);
  Frames(1);
  EXPECT_EQ(mm.getPlayerModel("player_x"), "player_f1");
  // Loading another movie ends the special look of CG_00_01, which would otherwise still give
  // player_f1 below.
  PutMovie("CG_01_02", 0.1f, {});
  mm.LoadMovie("CG_01_02", 0);
  Frames(1);
  core::testing::LoadRows<DataTables::ConfigFashion>({{{"id", {"5"}}, {"model", {"77"}}}});
  core::testing::LoadRows<DataTables::ConfigRoleResourceTable>({{{"id", {"77"}}, {"resourceName", {"fancy"}}}});
  // The fashion is read from the tenth attribute. Index 9 holds 5, fashion row 5 names model 77,
  // and resource row 77 gives "fancy"; the nine zeros only fill the places before it.
  for (int i = 0; i < 10; ++i) Database::game->player->attrs->Add(i == 9 ? 5 : 0);
  EXPECT_EQ(mm.getPlayerModel("player_x"), "fancy");  // other movies show the fashion
  // Without a game there is no role to look up, so the placeholder's name is returned as it is.
  Database::game.reset();
  EXPECT_EQ(mm.getPlayerModel("player_x"), "player_x");
}

TEST_F(MovieTest, SkippedStoppedAndUnshowableMoviesStillReportTheirEnd) {
  // A hundred seconds cannot run out within these few frames, so an end that is reported comes
  // from the skip.
  PutMovie("long", 100.0f, {});
  MoiveManager& mm = MoiveManager::Instance();
  mm.LoadMovie("long", 0);
  Frames(2);
  ASSERT_NE(Movie(), nullptr);
  core::Cutscenes().PauseCG();
  EXPECT_TRUE(mm.scene->IsPaused());
  core::Cutscenes().PlayCG();
  // Drops the calls from the opening, so the next list holds only what the skip caused.
  Take();
  // The end is reported inside this call, with no frame stepped. There is no "record " because the
  // movie was loaded with 0.
  core::Cutscenes().StopCG();  // the skip
  EXPECT_EQ(Take(), (std::vector<std::string>{"close CGOverUI", "guide 3 CGOver 0"}));
  EXPECT_FALSE(mm.isPlayCG);

  mm.LoadMovie("missing", 1);  // no such template: ends at once with the records reopened
  Frames(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"record ", "close CGOverUI", "guide 3 CGOver 0"}));

  core::ChangeGameFlag() = true;  // the alternate look shows no movie
  mm.LoadMovie("long", 1);
  // Here too the report comes from LoadMovie itself, before any frame. The frames that follow
  // check that no movie turns up late.
  EXPECT_EQ(Take(), (std::vector<std::string>{"record ", "close CGOverUI", "guide 3 CGOver 0"}));
  Frames(2);
  EXPECT_EQ(Movie(), nullptr);
}

TEST_F(MovieTest, TheLoadingCoverGoesWhetherTheMoviePlaysOrIsReplacedWhileLoading) {
  // Counts the scene's root objects whose names begin with CGMask; the comparison adds one for
  // each match.
  const auto covers = [] {
    int n = 0;
    for (engine::GameObject* obj : engine::Engine::Current().scene().roots()) n += obj->name().starts_with("CGMask");
    return n;
  };
  // The role is missing from the cache, so the first movie has to wait for it, and that holds the
  // cover open long enough to be replaced.
  PutMovie("first", 100.0f, {"not_cached_role"});
  PutMovie("second", 100.0f, {});
  MoiveManager& mm = MoiveManager::Instance();
  mm.LoadMovie("first", 0);
  EXPECT_EQ(covers(), 1);  // waiting for the role
  // The replacement comes while the first load is still pending. That load must not bring up its
  // own movie later or leave its cover behind.
  mm.LoadMovie("second", 0);
  // Three seconds give the abandoned role request time to finish, so a late arrival would be seen.
  Frames(30);
  ASSERT_NE(Movie(), nullptr);
  EXPECT_EQ(Movie()->name(), "second");
  EXPECT_EQ(covers(), 0);
  core::Cutscenes().StopCG();
}

TEST_F(MovieTest, MovieComponents) {
  engine::GameObject* camObj = engine::GameObject::Create("main");
  // CamSetActive follows the camera that carries this tag, so the tag must be set before the first
  // frame.
  camObj->SetTag("MainCamera");
  camObj->AddComponent<engine::Camera>();
  engine::GameObject* shown = engine::GameObject::Create("shown");
  auto* cs = engine::GameObject::Create("cs")->AddComponent<CamSetActive>();
  cs->CamOverPos = 5;
  cs->Object = engine::Handle<engine::GameObject>(shown);
  auto* ui = engine::GameObject::Create("movieui")->AddComponent<SetMovieUICam>();
  ui->camera = engine::Handle<engine::Camera>(ui->gameObject().AddComponent<engine::Camera>());
  auto* video = engine::GameObject::Create("video")->AddComponent<PlayCG>();
  video->playName = "intro.mp4";
  // One frame does three things: the watched object is hidden, the interface camera's size is
  // copied, and the video starts.
  Frames(1);
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_EQ(ui->camera->orthographicSize, 3.5f);
  ASSERT_EQ(platform::FullScreenVideo::Played().size(), 1u);
  EXPECT_EQ(platform::FullScreenVideo::Played()[0].file, "intro.mp4");
  camObj->transform().SetPosition({5, 0, 0});  // equal is not past
  Frames(1);
  EXPECT_FALSE(shown->activeSelf());
  camObj->transform().SetPosition({5.5f, 0, 0});
  Frames(1);
  EXPECT_TRUE(shown->activeSelf());
  // Hiding the object by hand while the camera is still past the mark shows whether the component
  // acts again.
  shown->SetActive(false);
  Frames(1);
  EXPECT_FALSE(shown->activeSelf());  // once only
}

// A movie template names the components' objects by their paths, and its clip events cue the
// effect player.
TEST_F(MovieTest, MovieComponentsTakeTheirObjectsAndCuesFromTheTemplate) {
  engine::GameObject::Create("main")->AddComponent<engine::Camera>()->gameObject().SetTag("MainCamera");
  // Both registrations must come before ReadTemplate, which builds components from the type names
  // in the text.
  engine::RegisterRenderComponentTypes();
  resources::RegisterComponentTypes();
  std::string error;
  auto tmpl = engine::ReadTemplate(R"({"name": "movie",
    "components": [{"type": "CamSetActive", "CamOverPos": -5, "Object": "banner"},
                   {"type": "SetMovieUICam", "camera": "uicam"}],
    "children": [{"name": "banner"}, {"name": "uicam", "components": [{"type": "Camera"}]},
     {"name": "fx", "components": [
       {"type": "FXplay", "roleObj": "role", "FXObj": "spark", "effectObj": "flash", "selAniStr": 1},
       {"type": "Animation", "clip": "cues", "clips": ["cues:1:1"],
        "events": ["cues:0.15:PlayParticlesys", "cues:0.35:DoAnim:flash"]}],
      "children": [
       {"name": "role", "components": [{"type": "Animation", "playAutomatically": false, "clips": ["stand01:1:2"]}]},
       {"name": "spark", "components": [{"type": "ParticleSystem"}]},
       {"name": "flash", "components": [{"type": "Animation", "clip": "flash", "clips": ["flash:0.5:1"]}]}]}]})",
                                   error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject* movie = engine::Instantiate(*tmpl);
  FXplay& p = *movie->transform().Find("fx")->gameObject().GetComponent<FXplay>();
  ASSERT_TRUE(p.roleObj && p.FXObj && p.effectObj);
  ASSERT_EQ(p.AllParticleSys.size(), 1u);
  // Taken before the first frame, because the system may already have been played while the copy
  // was made.
  const int played = p.AllParticleSys[0]->playCount;
  // At 0.2 seconds the cue at 0.15 has fired and the one at 0.35 has not, so the particles have
  // replayed but there are still only the three children from the template.
  Frames(2);
  engine::GameObject& banner = movie->transform().Find("banner")->gameObject();
  EXPECT_TRUE(banner.activeSelf());  // hidden at the first frame, shown once the camera was past -5
  EXPECT_EQ(movie->transform().Find("uicam")->gameObject().GetComponent<engine::Camera>()->orthographicSize, 3.5f);
  EXPECT_TRUE(p.Roleanimation->IsPlaying("stand01"));
  EXPECT_EQ(p.AllParticleSys[0]->playCount, played + 1);
  EXPECT_EQ(p.transform().childCount(), 3);
  // Now at 0.4 seconds, past the second cue, which passes the flash to DoAnim and adds a fourth
  // child.
  Frames(2);
  EXPECT_EQ(p.transform().childCount(), 4);  // the flash's copy, beside the role
}

// Clips of one second outlast the few frames a test steps, so IsPlaying does not turn false
// because a clip ran out.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name) {
  auto c = std::make_shared<engine::AnimationClip>(name);
  c->length = 1.0f;
  return c;
}

// An effect player over a role with a marked part and a head anchor, a replayed effect (one
// part of it inactive) and an effect template to copy.
TEST_F(MovieTest, FXplayReplaysItsEffectsAndPlacesItsCopyAtTheAnchor) {
  auto root = engine::GameObject::CreateTemplate("fxplay");
  // The role gets a parent of its own, so that a copy placed beside it can be counted there
  // without the effect objects.
  engine::GameObject* stage = root->CreateChild("stage");
  engine::GameObject* role = stage->CreateChild("role");
  auto* roleAnim = role->AddComponent<engine::Animation>();
  for (const char* clip : {"stand00", "attack1", "cheer01"}) roleAnim->AddClip(Clip(clip));
  role->CreateChild("Bip")->CreateChild("Head");
  role->AddComponent<engine::RoleBonePos>()->SetBone("head", "Bip/Head");
  role->CreateChild("body")->AddComponent<fightview::RoleMeta>();
  engine::GameObject* fx = root->CreateChild("FX");
  fx->AddComponent<fightview::FXResDestroy>();
  fx->AddComponent<engine::ParticleSystem>();
  fx->AddComponent<engine::Animation>()->AddClip(Clip("glow"));
  fx->CreateChild("spark")->AddComponent<effects::SetActive>();
  engine::GameObject* off = fx->CreateChild("off");
  off->AddComponent<engine::ParticleSystem>();
  // Switched off before the player is copied, because the player gathers its list of parts when
  // the copy wakes.
  off->SetActive(false);
  engine::GameObject* effect = root->CreateChild("effect");
  effect->AddComponent<fightview::FXResDestroy>();
  auto* player = root->AddComponent<FXplay>();
  player->roleObj = engine::Handle<engine::GameObject>(role);
  player->FXObj = engine::Handle<engine::GameObject>(fx);
  player->effectObj = engine::Handle<engine::GameObject>(effect);
  player->createEffectPos = 1;  // head
  player->createPosOffset = {0, 1, 0};
  Put(PrefabsFactory::UIEFFECTPREFAB, "fxplay", std::move(root));

  // From here on the handles lead to the copy's role and effects, not to the template's objects.
  FXplay& p = *engine::Instantiate(*PrefabsFactory::Instance().GetUIEffectPrefab("fxplay"))->GetComponent<FXplay>();
  // The self-removal parts of both effects are turned off, since the player needs the originals
  // for replays and further copies.
  EXPECT_FALSE(p.FXObjC->enabled());
  EXPECT_FALSE(p.effectObjC->enabled());
  ASSERT_EQ(p.roleMeshAnimList.size(), 1u);
  // The part marked with RoleMeta is given an animation and the roleMetaAni component when the
  // player wakes; the template had neither.
  EXPECT_NE(p.roleMeshAnimList[0]->gameObject().GetComponent<effects::roleMetaAni>(), nullptr);
  EXPECT_EQ(p.AllParticleSys.size(), 1u);  // the inactive part is not replayed
  EXPECT_EQ(p.Allanimation.size(), 1u);
  EXPECT_EQ(p.AllSetActive.size(), 1u);

  engine::Animation& a = *p.Roleanimation;
  Frames(1);
  EXPECT_EQ(p.playAni, "stand00");
  EXPECT_EQ(a.GetState("stand00")->speed, 0.5f);
  // The number picks a clip: none set gives stand00, 1 gave stand01 in the test above, and 3 gives
  // attack1.
  p.selAniStr = 3;
  Frames(1);
  EXPECT_EQ(p.playAni, "attack1");
  EXPECT_TRUE(a.IsPlaying("attack1"));
  p.selAniStr = 12;  // names no clip
  Frames(1);
  EXPECT_EQ(p.playAni, "attack1");
  // A clip set by name is played on request and gets the same half speed as one picked by number.
  p.AniClipName = "cheer01";
  p.PlayRoleAnimations();
  Frames(1);
  EXPECT_TRUE(a.IsPlaying("cheer01"));
  EXPECT_EQ(a.GetState("cheer01")->speed, 0.5f);

  const int played = p.AllParticleSys[0]->playCount;
  p.PlayParticlesys();
  EXPECT_EQ(p.AllParticleSys[0]->playCount, played + 1);
  // A speed of 3 is put in so that the replay can be seen to set it back to 1.
  p.Allanimation[0]->GetState("glow")->speed = 3;
  p.PlayAnimations();
  EXPECT_EQ(p.Allanimation[0]->GetState("glow")->speed, 1.0f);
  p.PlayAllSetActive();

  engine::GameObject* source = engine::GameObject::Create("hit_clip");
  auto* doanim = source->AddComponent<engine::Animation>();
  doanim->AddClip(Clip("swing"));
  doanim->clip = "swing";
  // The source's clip goes to the marked part under the name of the source object, so it is found
  // as hit_clip and not as swing.
  p.DoAnim(doanim);
  engine::Transform& head = *p.roleObj->transform().Find("Bip/Head");
  ASSERT_EQ(head.childCount(), 1);
  EXPECT_EQ(head.GetChild(0)->localPosition(), glm::vec3(0, 1, 0));
  EXPECT_EQ(p.roleMeshAnimList[0]->clip, "hit_clip");
  EXPECT_TRUE(p.roleMeshAnimList[0]->IsPlaying("hit_clip"));

  p.createEffectPos = 0;  // self: beside the role
  // With no animation to hand over, the call still makes its copy. The stage held only the role,
  // so the copy makes two.
  p.DoAnim(nullptr);
  EXPECT_EQ(p.roleObj->transform().parent()->childCount(), 2);
  p.createEffectPos = 10;  // an anchor the model lacks: the copy stays where it was made
  p.DoAnim(nullptr);
  p.createEffectPos = 40;
  p.DoAnim(nullptr);
  // Neither the missing anchor nor the number 40 added a child to the head; the single copy is the
  // one from the first call.
  EXPECT_EQ(head.childCount(), 1);
}

// The package's road movie: its placeholders name their track groups, which take the placed
// models as their actors, and its effect player hands its flash clip to the role's marked part.
TEST_F(MovieTest, TheSampleMovieGivesItsTrackGroupsTheirActorsAndHandsItsClipOver) {
  // Types must be known before the template is read, and the sample's own types are registered
  // beside the game's.
  testing_support::RegisterSampleComponentTypes();
  resources::RegisterComponentTypes();
  InstallMusic();
  std::string error;
  auto movie = testing_support::ReadSampleTemplate("CG/cg_road_01.bundle/cg_road_01.json", error);
  ASSERT_NE(movie, nullptr) << error;
  Put(PrefabsFactory::MOVIE, "CG_Road_01", std::move(movie));
  // With role 1, no fashion row and a movie other than CG_00_01, the player placeholder resolves
  // to player_m0, so that is the role to cache.
  for (const char* role : {"player_m0", "hero_01"}) Put(PrefabsFactory::ROLE, role, engine::GameObject::CreateTemplate(role));
  MoiveManager::Instance().LoadMovie("CG_Road_01", 0);
  Frames(3);
  engine::GameObject* m = Movie();
  ASSERT_NE(m, nullptr);
  // The placed model is the slot's first child; a slot left empty would have nothing to return
  // here.
  auto modelOf = [&](const char* slot) { return &m->transform().Find(slot)->GetChild(0)->gameObject(); };
  auto* lead = m->transform().Find("tracks/lead")->gameObject().GetComponent<engine::ActorTrackGroup>();
  auto* cast = m->transform().Find("tracks/cast")->gameObject().GetComponent<engine::MultiActorTrackGroup>();
  EXPECT_EQ(lead->Actor.Get(), modelOf("lead"));
  ASSERT_EQ(cast->Actors.size(), 2u);
  // The lead's model belongs to both groups at once, and the order of the actors is that of the
  // template.
  EXPECT_EQ(cast->Actors[0].Get(), modelOf("lead"));
  EXPECT_EQ(cast->Actors[1].Get(), modelOf("friend"));
  FXplay& fx = *m->transform().Find("fx")->gameObject().GetComponent<FXplay>();
  ASSERT_EQ(fx.roleMeshAnimList.size(), 1u);
  Frames(15);  // past the cue that copies the flash
  EXPECT_TRUE(fx.roleMeshAnimList[0]->IsPlaying("flash"));
}

}  // namespace
}  // namespace world
