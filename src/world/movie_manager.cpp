/*
 * Plays in-game movies: it loads a movie template behind a cover, puts character models into its
 * placeholders, runs its sequence and gives the screen back to the game at the end. A load runs as
 * a coroutine on the game manager, and the movie object's handle tells it after each wait whether
 * its movie is still the current one. A finished, skipped or refused movie ends in CloseMovie,
 * which undoes the camera, mask and pause changes and reports to the guide. The rest are small
 * components for movie and effect templates, and the port through which the core controls
 * playback.
 */
#include "world/movie_manager.h"

#include "config/csv_table.h"
#include "config/rows/skill_tables.h"
#include "core/common_fun_manager.h"
#include "core/current_game.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "core/subsystem_ports.h"
#include "effects/colour_flash_scripts.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/animation.h"
#include "engine/bones.h"
#include "engine/builtin_resources.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/renderers.h"
#include "engine/single_instance.h"
#include "engine/time.h"
#include "fight/view/fight_renderer.h"
#include "platform/full_screen_video.h"
#include "queries/hero_views.h"
#include "resources/prefabs_factory.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

using resources::PrefabsFactory;

// These are layer indexes, not masks; a camera's culling mask needs them shifted, as Loading does.
constexpr int kMovieLayer = 19;
constexpr int kGroundLayer = 17;
constexpr int kMovieUILayer = 21;
constexpr int kUILayer = 8;
constexpr int32_t kGuidFinSetValue = 3;

// Loading moves the mask to the movie UI layer and CloseMovie moves it back to the UI layer, so
// the two calls must stay paired.
void MoveMask(int layer) {
  core::GameManager* gm = core::GameManager::Instance();
  if (gm == nullptr) return;
  core::CommonFunManager::Instance().ChangeLayerIncludeChildren(gm->MaskObj.Get(), layer, kGroundLayer);
}

void ShowGuiCamera(bool show) {
  core::GameManager* gm = core::GameManager::Instance();
  if (gm == nullptr) return;
  if (engine::Camera* cam = gm->guiCamera.Get()) cam->gameObject().SetActive(show);
}

bool StateIs(core::GameStatus s) {
  core::GameManager* gm = core::GameManager::Instance();
  return gm && gm->CurStateIs(s);
}

// The time scale goes back to the fight's own stored speed, not to 1, so a fight running at
// another speed keeps it after a movie.
void ResumeFight() {
  engine::Time::Current().SetTimeScale(core::CommonFunManager::Instance().fightTimeScale);
  fightview::FightRenderer::Instance().SetFightStatePause(false);
}

}  // namespace

MoiveManager& MoiveManager::Instance() { return engine::SingleInstance<MoiveManager>::Get(); }

// When the game flag rules movies out, the record still opens if it was asked for and CloseMovie
// still runs, so the caller sees the same ending as after a played movie.
void MoiveManager::LoadMovie(const std::string& movieName, int32_t openRecord) {
  if (core::ChangeGameFlag()) {
    if (openRecord == 1) data::Windows().OpenRecord("");
    CloseMovie();
    return;
  }
  core::GameManager* gm = core::GameManager::Instance();
  if (gm == nullptr) {
    // Nothing can host the load; the end is still reported so that a waiting step goes on.
    engine::log::Error("[MovieManager] no game manager to play {}", movieName);
    CloseMovie();
    return;
  }
  gm->StartCoroutine(Loading(movieName, openRecord));
}

// The name is taken by value because the routine goes on after LoadMovie has returned, when a
// reference to the caller's string could be dangling.
engine::Routine MoiveManager::Loading(std::string movieName, int32_t openRecord) {
  // The cover goes on every way out: played, replaced or closed while loading, or the routine
  // dropped with its host.
  struct Cover {
    // Remove clears the handle, so the destructor does nothing after an explicit removal. Without
    // the mask template the handle stays empty and the movie loads uncovered.
    engine::Handle<engine::GameObject> obj;
    ~Cover() { Remove(); }
    void Remove() {
      if (engine::GameObject* c = obj.Get()) engine::Destroy(c);
      obj = {};
    }
  } cover;
  if (const engine::GameObject* mask = engine::BuiltinResources::Current().LoadTemplate("Prefabs/CGMask"))
    cover.obj = engine::Handle<engine::GameObject>(engine::Instantiate(*mask));

  PrefabsFactory& pf = PrefabsFactory::Instance();
  if (!pf.CheckPrefab(PrefabsFactory::MOVIE, movieName)) co_await pf.LoadPrefab(PrefabsFactory::MOVIE, movieName);

  // The old movie is destroyed at once, not at the end of the frame, so that two movies never
  // stand in the scene together. Its placeholders die with it, which a load still waiting on them
  // notices through its handles.
  if (engine::GameObject* old = movieObj.Get()) engine::DestroyImmediate(old);
  movieObj = {};
  scene = {};
  const engine::GameObject* tmpl = pf.GetMoviePrefab(movieName);
  if (tmpl == nullptr) {
    engine::log::Error("[MovieManager] movie {} not found", movieName);
    cover.Remove();
    if (openRecord == 1) data::Windows().OpenRecord("");
    CloseMovie();
    co_return;
  }
  // Must be set before the placeholders are filled, since getPlayerModel chooses the player's
  // model by it.
  movieName_ = movieName;
  engine::GameObject* movie = engine::Instantiate(*tmpl);
  movie->SetName(movieName);
  movieObj = engine::Handle<engine::GameObject>(movie);
  if (auto* seq = movie->GetComponentInChildren<engine::Cutscene>(true)) scene = engine::Handle<engine::Cutscene>(seq);

  // Cameras that draw the movie layer also get the ground layer. A mask of 524288 (bit 19) becomes
  // 655360 once 131072 (bit 17) is added; cameras without bit 19 keep their mask.
  for (engine::Camera* cam : movie->GetComponentsInChildren<engine::Camera>(true))
    if (cam->cullingMask & (1 << kMovieLayer)) cam->cullingMask |= 1 << kGroundLayer;
  MoveMask(kMovieUILayer);
  const auto game = core::CurrentGame();
  // The GUI camera is hidden only in these cases, while CloseMovie turns it on in every state,
  // which changes nothing where it was never hidden.
  if (StateIs(core::GameStatus::HOME) || StateIs(core::GameStatus::BATTLE) || (game && game->newRole == 1))
    ShowGuiCamera(false);

  // The placeholders are held by handle because the loop below waits for each role: a raw pointer
  // could outlive its object during such a wait.
  std::vector<engine::Handle<AddMovieModel>> holders;
  for (AddMovieModel* p : movie->GetComponentsInChildren<AddMovieModel>(true))
    holders.emplace_back(p);
  for (const auto& holder : holders) {
    AddMovieModel* p = holder.Get();
    if (p == nullptr || p->modelName.empty()) continue;
    const std::string model = getPlayerModel(p->modelName);
    if (model.empty()) {
      engine::log::Error("[MovieManager] load model error:{}", p->modelName);
      continue;
    }
    co_await pf.LoadPrefab(PrefabsFactory::ROLE, model);
    // The movie may have been replaced or closed while the role loaded.
    p = holder.Get();
    if (p == nullptr) continue;
    if (const engine::GameObject* role = pf.GetRolePrefab(model)) PlaceModel(p->gameObject(), *role);
  }
  // The pointer is only compared, never followed, since the movie may be gone by now. On a
  // mismatch the newer load or the close already owns the state, so this routine leaves it alone
  // and only its cover goes.
  if (movieObj.Get() != movie) co_return;

  // Captures just the record flag and reaches the manager through Instance, so it stays valid
  // after this routine has ended.
  const auto finished = [openRecord] {
    if (openRecord == 1) data::Windows().OpenRecord("");
    MoiveManager::Instance().CloseMovie();
  };
  if (engine::Cutscene* seq = scene.Get()) {
    seq->CutsceneFinished = finished;
    seq->Play();
  }
  // Set, like the window below, before the case without a sequence calls finished: CloseMovie
  // clears the flag and closes the window, and in the other order both would be left on.
  isPlayCG = true;
  cover.Remove();
  data::Windows().OpenWindow("CGOverUI", false, [] { data::Windows().CallFound("CGOverUI", "SetLayer", {}); });
  if (!scene) {
    // A movie without a sequence would never end: it ends at once.
    engine::log::Warn("[MovieManager] movie {} has no sequence", movieName);
    finished();
  }
}

// Replaces nothing of the placeholder: the role copy becomes its child and the actor of its track
// groups, so the sequence drives the copy. The copy is left inactive here, with its level of
// detail switched off and its default clip cleared.
void MoiveManager::PlaceModel(engine::GameObject& placeholder, const engine::GameObject& role) {
  engine::GameObject* model = engine::Instantiate(role);
  if (auto* lod = model->GetComponent<engine::LODGroup>()) lod->SetEnabled(false);
  if (auto* ani = model->GetComponent<engine::Animation>()) ani->clip.clear();
  model->SetActive(false);
  core::CommonFunManager::Instance().ChangeLayerIncludeChildren(model, kMovieLayer, kGroundLayer);
  engine::Transform& t = model->transform();
  t.SetParent(&placeholder.transform(), false);
  t.SetLocalPosition(glm::vec3(0.0f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The placeholder's scale moves to the model and the placeholder goes back to 1, so the size on
  // screen stays the same: 2 on the placeholder becomes 2 on the model under a parent of 1. The
  // order matters, as the second line erases the value the first one reads.
  t.SetLocalScale(placeholder.transform().localScale());
  placeholder.transform().SetLocalScale(glm::vec3(1.0f));
  AddMovieModel* p = placeholder.GetComponent<AddMovieModel>();
  if (p == nullptr) return;
  p->TakeTrackGroups();
  if (auto* group = p->trackGroup.Get()) group->Actor = engine::Handle<engine::GameObject>(model);
  if (auto* group = p->multiTrackGroup.Get()) group->Actors.emplace_back(model);
}

// Only names starting with "player_" are swapped for the player's own look; others, and all names
// while there is no player, come back unchanged. The movie CG_00_01 uses the fixed m1 or f1 model
// whatever is worn. Elsewhere the worn fashion's resource name is used, and m0 or f0 when there is
// no fashion or no table row for it.
std::string MoiveManager::getPlayerModel(const std::string& obj) const {
  const auto game = core::CurrentGame();
  if (!obj.starts_with("player_") || !game || !game->player) return obj;
  const bool male = game->player->role == 1;
  if (movieName_ == "CG_00_01") return male ? "player_m1" : "player_f1";
  std::string model;
  if (const auto fashion = queries::HeroFashionModel())
    if (auto row = config::RowById<DataTables::ConfigRoleResourceTable>(*fashion))
      model = std::string(row->resourceName.view());
  if (model.empty()) model = male ? "player_m0" : "player_f0";
  return model;
}

// Also runs when no movie was ever shown, after a refused or failed load, so each step has to bear
// having nothing to undo. The guide is told on those ways as well.
void MoiveManager::CloseMovie() {
  data::Windows().CloseWindow("CGOverUI", true);
  RemoveMoive();
  if (StateIs(core::GameStatus::BATTLE)) {
    data::Windows().ShowWindow("MiniChatUI");
    ResumeFight();
  } else if (StateIs(core::GameStatus::ARENA)) {
    ResumeFight();
  }
  ShowGuiCamera(true);
  // Cleared before the guide is told, so that a guide step asking whether a movie plays already
  // reads false.
  isPlayCG = false;
  core::Guide().CheckNextGuid(kGuidFinSetValue, "CGOver", 0);
  MoveMask(kUILayer);
}

void MoiveManager::StopScene() {
  engine::Cutscene* seq = scene.Get();
  if (seq == nullptr) return;
  seq->Stop();
  // A stopped sequence reports no end of its own: the skipped movie ends here, or the game would
  // stay behind it.
  if (seq->CutsceneFinished) {
    // The callback is copied first because it runs CloseMovie, which sends the movie, and with it
    // the sequence that holds the callback, to its destruction.
    auto done = seq->CutsceneFinished;
    done();
  }
}

void MoiveManager::RemoveMoive() {
  engine::GameObject* movie = movieObj.Get();
  // The handles are cleared before the destroy, so a second call finds no movie and does not
  // release the prefab twice.
  movieObj = {};
  scene = {};
  if (movie == nullptr) return;
  // Loading named the object after its movie, so this name is the prefab's key. It is copied
  // before the object is destroyed.
  const std::string name = movie->name();
  engine::Destroy(movie);
  PrefabsFactory::Instance().ReleasePrefab(PrefabsFactory::MOVIE, name);
}

void MoiveManager::PauseScene() {
  if (engine::Cutscene* seq = scene.Get()) seq->Pause();
}

void MoiveManager::PlayScene() {
  if (engine::Cutscene* seq = scene.Get()) seq->Play();
}

// ---- template components ----

void MoiveOpenTalk::Start() {
  // An id of 0 or less means that the movie opens without a story.
  if (openStoryId > 0) core::CommonFunManager::Instance().PlayCGStory(openStoryId);
}

void CamSetActive::Awake() { ResolvePath(gameObject(), objectPath, Object); }

void CamSetActive::Start() {
  // The object is resolved in Awake and hidden here, then stays hidden until Update sees the
  // camera pass its mark.
  if (engine::GameObject* o = Object.Get()) o->SetActive(false);
  engine::Camera* main = engine::Camera::main();
  CamObj = engine::Handle<engine::GameObject>(main ? &main->gameObject() : nullptr);
}

// Fires once, when the main camera found in Start moves past CamOverPos on the x axis. The
// comparison is strict: with a mark of 12, x = 12 still waits and 12.1 shows the object. Without a
// camera it keeps waiting.
void CamSetActive::Update() {
  if (bPlay) return;
  engine::GameObject* cam = CamObj.Get();
  if (cam == nullptr || !(cam->transform().position().x > float(CamOverPos))) return;
  bPlay = true;
  if (engine::GameObject* o = Object.Get()) o->SetActive(true);
}

void SetMovieUICam::Awake() { ResolvePath(gameObject(), cameraPath, camera); }

void SetMovieUICam::Start() {
  core::GameManager* gm = core::GameManager::Instance();
  engine::Camera* gui = gm ? gm->guiCamera.Get() : nullptr;
  // Matching the GUI camera's orthographic size makes interface parts in the movie appear at the
  // same scale as in the game's own windows.
  if (engine::Camera* c = camera.Get(); c && gui) c->orthographicSize = gui->orthographicSize;
}

void PlayCG::Start() {
  // Any input ends the video, and AspectFill covers the whole screen by cropping what does not fit
  // its shape.
  platform::FullScreenVideo::Play(playName, {0, 0, 0, 1}, platform::FullScreenVideo::Control::CancelOnInput,
                                  platform::FullScreenVideo::Scaling::AspectFill);
}

// ---- FXplay ----

FXplay::FXplay() {
  // These strings are the names by which messages reach the methods, so renaming a method leaves
  // them as they are. DoAnim goes through a wrapper, because a message carries a path and not a
  // component.
  RegisterMessage("PlayRoleAnimations", &FXplay::PlayRoleAnimations);
  RegisterMessage("PlayAnimations", &FXplay::PlayAnimations);
  RegisterMessage("PlayParticlesys", &FXplay::PlayParticlesys);
  RegisterMessage("PlayAllSetActive", &FXplay::PlayAllSetActive);
  RegisterMessage("DoAnim", &FXplay::DoAnimMessage);
}

void FXplay::DoAnimMessage(const engine::MessageArg& arg) {
  // An argument that is not a string, or a path that finds nothing, still calls DoAnim with null:
  // the effect copy appears, but no clip is played on the role.
  const auto* path = std::any_cast<std::string>(&arg);
  engine::Transform* at = path ? transform().Find(*path) : nullptr;
  DoAnim(at ? at->gameObject().GetComponent<engine::Animation>() : nullptr);
}

void FXplay::Awake() {
  engine::GameObject& self = gameObject();
  ResolvePath(self, rolePath, roleObj);
  ResolvePath(self, fxPath, FXObj);
  ResolvePath(self, effectPath, effectObj);
  engine::GameObject* fx = FXObj.Get();
  engine::GameObject* effect = effectObj.Get();
  // The replayed effects stay: their timed destruction is switched off.
  FXObjC = engine::Handle<fightview::FXResDestroy>(fx ? fx->GetComponent<fightview::FXResDestroy>() : nullptr);
  effectObjC =
      engine::Handle<fightview::FXResDestroy>(effect ? effect->GetComponent<fightview::FXResDestroy>() : nullptr);
  if (auto* c = FXObjC.Get()) c->SetEnabled(false);
  if (auto* c = effectObjC.Get()) c->SetEnabled(false);
  RoleMetaAnim = engine::Handle<engine::Animation>(effect ? effect->GetComponent<engine::Animation>() : nullptr);
  engine::GameObject* role = roleObj.Get();
  effects::AddRoleMetaPlayers(role, roleMeshAnimList);
  if (fx) {
    // Only parts active at this moment are collected, since the searches leave out inactive
    // objects; one switched on later is not replayed.
    for (auto* p : fx->GetComponentsInChildren<engine::ParticleSystem>(false)) AllParticleSys.emplace_back(p);
    for (auto* a : fx->GetComponentsInChildren<engine::Animation>(false)) Allanimation.emplace_back(a);
    for (auto* s : fx->GetComponentsInChildren<effects::SetActive>(false)) AllSetActive.emplace_back(s);
  }
  Roleanimation = engine::Handle<engine::Animation>(role ? role->GetComponent<engine::Animation>() : nullptr);
}

// Stopping first leaves nothing for the queued clip to wait for, so it starts without waiting for
// the previous one to finish.
void FXplay::PlayRoleClip(const std::string& name) {
  engine::Animation* a = Roleanimation.Get();
  if (a == nullptr) return;
  a->Stop();
  a->CrossFadeQueued(name, 0.0f, engine::QueueMode::CompleteOthers, 0.5f);
}

void FXplay::Update() {
  // A selection outside the name list is ignored and the current clip goes on. The clip starts
  // only when the selected name changes, so holding one selection does not restart it each frame;
  // PlayRoleAnimations can replay a clip.
  if (selAniStr < 0 || size_t(selAniStr) >= strAniNames.size()) return;
  const std::string& wanted = strAniNames[size_t(selAniStr)];
  if (wanted == playAni) return;
  playAni = wanted;
  PlayRoleClip(playAni);
}

void FXplay::PlayRoleAnimations() { PlayRoleClip(AniClipName); }

void FXplay::PlayAnimations() {
  for (const auto& h : Allanimation)
    if (engine::Animation* a = h.Get()) {
      a->Stop();
      // Speeds go back to 1 before playing, so a state that was slowed or halted earlier runs
      // normally on replay.
      for (const auto& state : a->states()) state->speed = 1.0f;
      a->Play();
    }
}

void FXplay::PlayParticlesys() {
  for (const auto& h : AllParticleSys)
    if (engine::ParticleSystem* p = h.Get()) {
      p->Stop();
      p->Play();
    }
}

void FXplay::PlayAllSetActive() {
  // Running Awake again by hand restarts what the component does when it is first created.
  for (const auto& h : AllSetActive)
    if (effects::SetActive* s = h.Get()) s->Awake();
}

// Each call adds a new copy of the effect and, given an animation, plays its default clip on the
// role's meta players. createEffectPos then places the copy: 0 puts it at the origin of the role's
// parent, other values at a bone with createPosOffset.
void FXplay::DoAnim(engine::Animation* doanim) {
  const engine::GameObject* effect = effectObj.Get();
  if (effect == nullptr) return;
  engine::GameObject* copy = engine::Instantiate(*effect);
  if (doanim != nullptr)
    if (const engine::AnimationState* source = doanim->GetState(doanim->clip))
      effects::PlayOnRoleMetaPlayers(roleMeshAnimList, source->clip(), doanim->gameObject().name());
  engine::GameObject* role = roleObj.Get();
  if (role == nullptr) return;
  if (createEffectPos == 0) {
    copy->transform().SetParent(role->transform().parent());
    copy->transform().SetLocalPosition(glm::vec3(0.0f));
    return;
  }
  // Anchors in the role anchors' order; a value past them names no anchor.
  const auto* bones = role->GetComponent<engine::RoleBonePos>();
  // The last name is left out of the range: with 10 names, 1 to 8 would be accepted and 9 refused.
  // A refused value leaves the copy without a parent.
  if (bones == nullptr || createEffectPos < 0 || size_t(createEffectPos) >= engine::RoleBonePos::kNames.size() - 1)
    return;
  engine::Transform* anchor = bones->FindBone(engine::RoleBonePos::kNames[size_t(createEffectPos)]);
  if (anchor == nullptr) return;
  copy->transform().SetParent(anchor);
  copy->transform().SetLocalPosition(createPosOffset);
}

// ---- the core's cutscene port ----

namespace {

class CutsceneService : public core::CutscenePort {
 public:
  bool IsPlayCG() override { return MoiveManager::Instance().isPlayCG; }
  // True from the moment Loading has found the sequence, so it can hold while roles still load and
  // IsPlayCG is false.
  bool CGSceneExists() override { return static_cast<bool>(MoiveManager::Instance().scene); }
  void LoadMovie(const std::string& movie, int32_t openRecord) override {
    MoiveManager::Instance().LoadMovie(movie, openRecord);
  }
  void PlayCG() override { MoiveManager::Instance().PlayScene(); }
  void PauseCG() override { MoiveManager::Instance().PauseScene(); }
  void StopCG() override { MoiveManager::Instance().StopScene(); }
};

}  // namespace

void InstallCutscenes() {
  core::CutscenePort::Install(std::make_shared<CutsceneService>());
  // The cover shown while a movie loads; headless, it only has to be there and go again.
  engine::BuiltinResources::Current().RegisterTemplate("Prefabs/CGMask", engine::GameObject::CreateTemplate("CGMask"));
  // Covers the sequence and track group types as well as this module's components, since Loading
  // looks for all of them in the movie it instantiates.
  engine::ComponentTypes& types = engine::ComponentTypes::Instance();
  types.Register<engine::Cutscene>();
  types.Register<engine::ActorTrackGroup>();
  types.Register<engine::MultiActorTrackGroup>();
  types.Register<AddMovieModel>();
  types.Register<MoiveOpenTalk>();
  types.Register<CamSetActive>();
  types.Register<SetMovieUICam>();
  types.Register<PlayCG>();
  types.Register<FXplay>();
}

}  // namespace world
