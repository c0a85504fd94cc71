// What the two fight states share: the fight map and scene, the fight windows, the
// installation into the game manager's state list and the fight test scene's start-up.
#include "fight/view/fight_states.h"

#include "core/core_states.h"
#include "core/game_manager.h"
#include "core/scene_load.h"
#include "data/window_port.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "fight/fight_manager.h"
#include "fight/fight_tables.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/fight_ui.h"
#include "resources/change_preload.h"
#include "resources/game_services.h"
#include "resources/prefabs_factory.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/lua/lua_plus_manager.h"

namespace fightview {

namespace {
// The same names open, find and close the windows, so they have to match the names the windows are
// registered under.
constexpr const char* kFightWindow = "FightUI";
constexpr const char* kDragWindow = "FightDragCameraUI";
}  // namespace

// Without a map template `mapObj` keeps its former value. Without a scene template the map and its
// manager stay, but the elevator search and the scene check are skipped, as both come after the
// scene is hung in.
void CreateMapAndScene(const std::string& mapName, const std::string& sceneName, bool findElevators,
                       engine::Handle<engine::GameObject>& mapObj) {
  const engine::GameObject* mapTpl = resources::PrefabsFactory::Instance().GetMapPrefab(mapName);
  if (mapTpl == nullptr) {
    engine::log::Warn("Fight: no map template {}", mapName);
    return;
  }
  engine::GameObject* map = engine::Instantiate(*mapTpl);
  map->transform().SetPosition(glm::vec3(0));
  mapObj = engine::Handle<engine::GameObject>(map);
  MapManager* mm = map->GetComponent<MapManager>();
  // A template may come without the component; the code below needs one in either case.
  if (mm == nullptr) mm = map->AddComponent<MapManager>();
  mm->startLoad();
  const engine::GameObject* sceneTpl = resources::PrefabsFactory::Instance().GetScenePrefab(sceneName);
  if (sceneTpl == nullptr) return;
  engine::GameObject* scene = engine::Instantiate(*sceneTpl);
  scene->transform().SetParent(mm->Root(), false);
  scene->transform().SetLocalPosition(glm::vec3(0));
  scene->transform().SetLocalEulerAngles(glm::vec3(0));
  mm->SceneObj = scene;
  mm->sceneLoad = scene->GetComponent<core::SceneLoad>();
  // The scene has to be attached and stored before this search and the check after it.
  if (findElevators) mm->FindElevatorObj();
  mm->CheckScene();
}

void OpenFightWindows(data::FightType type, engine::Handle<engine::GameObject>& dragObj,
                      std::function<void()> opened) {
  // The callback takes over `opened` and runs it last, after the window has been registered with
  // FightInfo and both set-ups are done.
  data::Windows().OpenWindow(kFightWindow, false, [type, opened = std::move(opened)] {
    // The fight's calls into the window go to this one from now on; its native control takes
    // the player's stored speed, then its script sets itself up.
    ui::GUIManager* gui = ui::GUIManager::Instance();
    std::shared_ptr<ui::GUIWindow> wnd = gui != nullptr ? gui->FindWindow(kFightWindow) : nullptr;
    if (wnd) FightInfo::SetFightWindow(wnd);
    engine::GameObject* form = wnd ? wnd->formObj.Get() : nullptr;
    if (FightUI* control = form != nullptr ? form->GetComponentInChildren<FightUI>(true) : nullptr)
      control->InitShowInfo(int(type));
    data::Windows().CallFound(kFightWindow, "InitShowInfo", {int64_t(type)});
    if (opened) opened();
  });
  // The second callback writes through this pointer when the drag window opens, so `dragObj` has
  // to outlive the opening; the states pass a member of their own.
  engine::Handle<engine::GameObject>* slot = &dragObj;
  data::Windows().OpenWindow(kDragWindow, false, std::function<void()>([slot] {
                   // The surface that turns drags into camera moves hangs under the window's form.
                   ui::GUIManager* gui = ui::GUIManager::Instance();
                   std::shared_ptr<ui::GUIWindow> wnd = gui != nullptr ? gui->FindWindow(kDragWindow) : nullptr;
                   engine::GameObject* form = wnd ? wnd->formObj.Get() : nullptr;
                   if (form == nullptr) engine::log::Warn("{}: no form for the drag surface", kDragWindow);
                   engine::GameObject* drag = FightDragCamera::CreateSurface(form);
                   *slot = engine::Handle<engine::GameObject>(drag);
                   FightRenderer::Instance().GoldSkillInitValue = fight::tables::Global(5001);
                 }));
}

// Without a game manager both names stay empty until the fight type sets them.
FightStateBase::FightStateBase() : manager(fight::FightManager::Instance()), render(FightRenderer::Instance()) {
  if (core::GameManager* gm = core::GameManager::Instance()) {
    loadMapName = gm->LoadMapName;
    loadSceneName = gm->LoadSceneName;
  }
}

bool FightStateBase::Exit(core::GameState*) {
  // QuitFight is virtual, so leaving through the state change also runs the clean-up of the
  // concrete state.
  QuitFight();
  return true;
}

bool FightStateBase::FixedUpdate() { return render.FixedUpdate(); }
bool FightStateBase::LateUpdate() { return render.LateUpdate(); }

// Resets the time scale first, since a fight may be left while paused or sped up. The handles are
// emptied at the end, so a second call finds no map or drag surface left to destroy.
void FightStateBase::QuitFight() {
  engine::Engine::Current().time().SetTimeScale(1);
  render.DestroyFightResource();
  CloseFightWindows();
  if (engine::GameObject* g = mapGameObj.Get()) engine::Destroy(g);
  if (engine::GameObject* g = dragUIChildObj.Get()) engine::Destroy(g);
  mapGameObj = {};
  dragUIChildObj = {};
}

void CloseFightWindows() {
  data::Windows().CloseWindow(kFightWindow, true);
  data::Windows().CloseWindow(kDragWindow, true);
}

void InstallFightStates() {
  // Registers makers, not finished states; each call of a maker gives a fresh state.
  core::GameManager::SetStateMaker(core::GameStatus::BATTLE, [] { return std::make_shared<BattleState>(); });
  core::GameManager::SetStateMaker(core::GameStatus::ARENA, [] { return std::make_shared<ArenaState>(); });
}

// ---- the fight test scene's start-up ----

namespace {
// The handle is a function-local static, so it exists from its first use on, whatever the order in
// which other globals are set up.
engine::Handle<FightGameManager>& FightGameInstance() {
  static engine::Handle<FightGameManager> instance;
  return instance;
}
}  // namespace

FightGameManager* FightGameManager::Instance() { return FightGameInstance().Get(); }

void FightGameManager::Awake() {
  FightGameInstance() = engine::Handle<FightGameManager>(this);
  // The first entry is the one Start enters, so SplashState has to stay in front. ChangeState goes
  // by type and does not care about the order of the rest.
  states.clear();
  states.push_back(std::make_shared<core::SplashState>());
  states.push_back(std::make_shared<core::PreloadState>());
  states.push_back(std::make_shared<core::UpdateState>());
  states.push_back(std::make_shared<core::LoadingState>());
  states.push_back(std::make_shared<core::LoginState>());
  states.push_back(std::make_shared<resources::ChangeState>());
  states.push_back(std::make_shared<core::HomeState>());
  states.push_back(std::make_shared<BattleState>());
  states.push_back(std::make_shared<ArenaState>());
  states.push_back(std::make_shared<core::OperaState>());
  resources::InitGamePaths();
  engine::GameObject* gui = engine::GameObject::Create("GUIManager");
  gui->SetLayer(engine::Layer::GUI);
  data::Windows().CreateGUIManager(*gui);
}

void FightGameManager::Start() {
  // Relies on Awake having filled the list; front() on an empty list is undefined.
  curState = states.front();
  curState->Enter(nullptr);
}

void FightGameManager::Update() {
  if (curState) curState->Update();
  // The test scene's keypad switches the fight between normal and double speed.
  engine::Engine& e = engine::Engine::Current();
  if (e.keys().GetKeyDown(engine::KeyCode::KeypadMinus)) e.time().SetTimeScale(1);
  if (e.keys().GetKeyDown(engine::KeyCode::KeypadPlus)) e.time().SetTimeScale(2);
}

void FightGameManager::FixedUpdate() {
  if (curState) curState->FixedUpdate();
}

void FightGameManager::OnDestroy() {
  // Clears the handle only while it still points here, so destroying an old object does not unhook
  // a newer one that has already woken up.
  if (FightGameInstance().Get() == this) FightGameInstance() = {};
}

void FightGameManager::GCCollect() {
  // The lambda captures nothing. That matters, because the closure is a temporary that is gone by
  // the time the routine resumes in the next frame.
  StartCoroutine([]() -> engine::Routine {
    // Assets are shared and go with their last holder; the engine's unload takes one frame.
    co_await engine::NextFrame{};
    ui::LuaPlusManager::luaState().Collect();
  }());
}

// Switches to the state of the given type and reports whether it happened. Every check comes
// before the first change, so on false the current state has not been left and simply goes on.
bool FightGameManager::ChangeState(core::GameStatus stat) {
  // The list has no Open, SPECIALUI or MANOR state, so a status is found by the state's type.
  std::shared_ptr<core::GameState> next;
  for (const auto& s : states)
    if (s->type() == stat) next = s;
  if (!next) {
    engine::log::Warn("FightGameManager: no state {} in the fight scene", int(stat));
    return false;
  }
  if (curState && !next->CanSwitch(curState.get())) return false;
  // Keeps the old state alive until the new one has been entered, since Enter receives a bare
  // pointer to it.
  std::shared_ptr<core::GameState> prev = curState;
  if (prev) prev->Exit(next.get());
  // Set between Exit and Enter, so code that runs inside Enter already sees the new state as the
  // current one.
  curState = next;
  next->Enter(prev.get());
  return true;
}

}  // namespace fightview
