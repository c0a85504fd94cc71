/*
 * Drives the start-up and the main city as states that prepare their work in Enter, poll it in
 * Update and tidy up in Exit. Loading states queue names on a StateLoader and ask the game manager
 * for the next state once it reports completion. Tables are filed in Database before their names
 * are queued, and the table key is installed before the first load starts. The manager, its
 * cameras and the city object are shared between states, so HOME puts back on Exit what it
 * switched off on Enter.
 */
#include "core/core_states.h"

#include <stdexcept>

#include "config/rows/text_tables.h"
#include "config/table_key.h"
#include "config/table_registry.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/subsystem_ports.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/builtin_resources.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "net/senders/message_send.h"

namespace core {
namespace {

// May return null after logging; callers test the result and skip the work that needs the manager.
GameManager* Manager() {
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr) engine::log::Error("game state: no game manager");
  return gm;
}

// Files a table in the store; a table already filed (a second pass) stays as it is.
void FileTable(config::IBaseTable& table) {
  // Just the duplicate-name error is absorbed, which lets a state be entered twice; other
  // exceptions still reach the caller.
  try {
    Database::AddTable(table);
  } catch (const std::invalid_argument&) {
    engine::log::Debug("table {} is already registered", table.Name());
  }
}

// The table key from the built-in icon image; a package without the image keeps the key as a
// setting in its key file. Without either no table can be read, and the loads say so.
void InstallTableKey() {
  // The order is image, then key file, then error. An image that cannot be converted is logged and
  // falls through to the file instead of ending the search.
  if (const std::string* image = engine::BuiltinResources::Current().LoadData(kTableKeyImage)) {
    if (auto key = TableKeyFromImage(*image)) {
      config::TableKey() = std::move(*key);
      return;
    }
    engine::log::Error("SPLASH: the key image {} is no image", kTableKeyImage);
  }
  engine::Engine* e = engine::Engine::CurrentOrNull();
  std::optional<std::string> file = e ? e->application().ReadPackageFile(config::kTableKeyFile) : std::nullopt;
  // An empty key file counts as missing, so an empty key is not installed from it.
  if (file && !file->empty()) {
    engine::log::Info("SPLASH: no key image {}; the table key is the package's {}", kTableKeyImage,
                      config::kTableKeyFile);
    config::TableKey().assign(file->begin(), file->end());
    return;
  }
  engine::log::Error("SPLASH: no table key: the package has neither the key image {} nor {}; no table can be read",
                     kTableKeyImage, config::kTableKeyFile);
}

}  // namespace

// ---- SPLASH ----

bool SplashState::Enter(GameState*) {
  loader = NewStateLoader();
  // The key has to be in place before Loading starts, because the tips table is read with it.
  InstallTableKey();
  if (loader) {
    AddSplashTable(*loader);
    loader->Loading();
  }
  return true;
}

// The loader is given the table by name, so the table is filed under that name first.
void SplashState::AddSplashTable(StateLoader& mgr) {
  const config::TableRegistration& tips = config::SplashTable();
  FileTable(tips.Create());
  mgr.Add(LoadType::TABLE, std::string(tips.name), 0);
}

bool SplashState::Update() {
  // Until the load is complete the state stays put and checks again on the next frame; a missing
  // manager is retried the same way.
  if (!loader || !loader->IsComplete()) return true;
  GameManager* gm = Manager();
  if (gm == nullptr) return true;
  // Any show type but GameScene goes straight to a fight along LOADING, CHANGE, BATTLE. Both next
  // states are set before ChangeState, since LOADING and CHANGE look up where to go from them.
  if (gm->ShowType != GameSceneType::GameScene) {
    gm->SetLoadingStateNext(GameStatus::CHANGE);
    gm->SetChangeStateNext(GameStatus::BATTLE);
    gm->ChangeState(GameStatus::LOADING);
  } else {
    gm->ChangeState(GameStatus::UPDATE);
  }
  return true;
}

bool SplashState::Exit(GameState*) {
  // A loader that is still working is left alone; clearing is done after completion.
  if (loader && loader->IsComplete()) loader->Clear();
  return true;
}

// ---- UPDATE ----

bool UpdateState::Enter(GameState*) {
  // The platform name goes out from the senders' port: the game manager's check name.
  net::MessageSend::Instance().SendVersionRequest(engine::Preferences::Current().GetInt("Version"));
  return true;
}

// ---- LOADING ----

LoadingProgress* LoadingState::loading() const {
  // Null when the screen prefab was missing or has no bar, in which case loading goes on without
  // showing progress. The true argument includes inactive children in the search.
  engine::GameObject* obj = screen.Get();
  return obj ? obj->GetComponentInChildren<LoadingProgress>(true) : nullptr;
}

bool LoadingState::Enter(GameState*) {
  loadingCount = 0;
  GameManager* gm = Manager();
  // Stays set for the whole of LOADING; Exit takes it back.
  if (gm) gm->FirstLoading = true;
  const char* screenName =
      gm && gm->isChangeGame ? "Prefabs/StartLoadingchangegame" : "Prefabs/StartLoading";
  if (const engine::GameObject* tpl = engine::BuiltinResources::Current().LoadTemplate(screenName)) {
    screen = engine::Handle<engine::GameObject>(engine::Instantiate(*tpl));
  } else {
    engine::log::Warn("LOADING: no loading screen {}", screenName);
    screen = {};
  }
  loader = NewStateLoader();
  if (loader) AddTable(*loader);
  // The windows are queued now but started in Update, after the first loader has finished, because
  // they may need the tables and atlases it brings in.
  loaderUI = NewStateLoader();
  if (loaderUI) AddUI(*loaderUI);
  if (loader) loader->Loading();
  return true;
}

void LoadingState::AddTable(StateLoader& mgr) {
  static const std::pair<LoadType, const char*> kAssets[] = {
      {LoadType::Music, "BGM1"},         {LoadType::Music, "BGM2"},
      {LoadType::Music, "BGM3"},         {LoadType::Music, "BGM4"},
      {LoadType::Music, "BGM5"},         {LoadType::Music, "login"},
      {LoadType::Music, "BGMChangeGame"}, {LoadType::ATLAS, "CommonAtlas"},
      {LoadType::ATLAS, "MultiplexAtlas"}, {LoadType::IMAGE, "texs/character_color"},
  };
  for (const auto& [kind, name] : kAssets) mgr.Add(kind, name, 0);
  // The callback files the table and queues it in one step, so no name reaches the loader without
  // a table behind it.
  config::RegisterTables(config::LoadingTables(), [&mgr](config::IBaseTable& table) {
    FileTable(table);
    mgr.Add(LoadType::TABLE, table.Name(), 0);
  });
}

void LoadingState::AddUI(StateLoader& mgr) {
  for (const std::string& name : data::Windows().CatchUIList()) mgr.Add(LoadType::InitUI, name, 0);
  for (const std::string& name : data::Windows().CatchPre()) mgr.Add(LoadType::InitPre, name, 0);
}

// Runs two loads in turn, then waits a few frames before leaving. The bar shows the progress of
// the current load, not a total over both.
bool LoadingState::Update() {
  if (!loader) return true;
  if (!loader->IsComplete()) {
    if (LoadingProgress* bar = loading()) bar->SetProgress(loader->Progress());
    return true;
  }
  if (loaderUI) {
    // loadingCount doubles as the started flag: 0 means the window load has not begun, and setting
    // 1 keeps it from being started again on the next frame.
    if (loadingCount == 0) {
      loaderUI->Loading();
      loadingCount = 1;
    }
    if (!loaderUI->IsComplete()) {
      if (LoadingProgress* bar = loading()) bar->SetProgress(loaderUI->Progress());
      return true;
    }
  }
  // With a window loader the count is 1 when the loads finish, then runs 2, 3 up to 11, so the
  // change is requested on the tenth counted frame. Without one it starts from 0 and takes eleven.
  ++loadingCount;
  if (loadingCount > 10) {
    if (GameManager* gm = Manager()) gm->ChangeState(nextState);
  }
  return true;
}

bool LoadingState::Exit(GameState*) {
  if (GameManager* gm = Manager()) gm->FirstLoading = false;
  if (loader && loader->IsComplete()) loader->Clear();
  if (engine::GameObject* obj = screen.Get()) engine::Destroy(obj);
  screen = {};
  // The message box is prepared here for the way to LOGIN; other targets skip it.
  if (nextState == GameStatus::LOGIN) {
    data::Windows().OpenWindow("MessageBoxUI", true, [] { data::Windows().InitMessageBox(); });
  }
  loadingCount = 0;
  return true;
}

// ---- LOGIN, Open ----

bool LoginState::Enter(GameState*) {
  Music().PlayMusic(2);
  data::Windows().OpenWindow("LoginbgUI");
  return true;
}

bool OpenState::Enter(GameState*) {
  CommonFunManager::Instance().OpenStory(10005, 0, 0);
  return true;
}

// ---- HOME ----

bool HomeState::Enter(GameState*) {
  GameManager* gm = Manager();
  if (gm) {
    // A city object kept from before gets its hero again; otherwise the city is built from
    // nothing.
    if (engine::Component* city = gm->MainCityObj.Get()) {
      City().CreateHero(*city);
    } else {
      City().CreateCityObj();
    }
  }
  Music().PlayMusic(0);
  if (const auto& game = Database::game) {
    if (game->showOpenGuidePanel) {
      data::Windows().RecordClear();
      data::Windows().OpenRecord(std::string());
    }
    // HomeStateFlag is a one-time request: it is cleared once used, so the next entry falls back
    // to the default record.
    if (game->HomeStateFlag.empty()) {
      data::Windows().OpenRecord(std::string());
    } else {
      data::Windows().OpenRecord(game->HomeStateFlag);
      game->HomeStateFlag.clear();
    }
  } else {
    data::Windows().OpenRecord(std::string());
  }
  // Checked after the windows are opened, so the tutorial can find the ones it points at.
  Guide().CheckGuidStart(0);
  if (gm)
    if (engine::Camera* cam = gm->mainCamera.Get()) cam->gameObject().SetActive(false);
  return true;
}

bool HomeState::Exit(GameState*) {
  GameManager* gm = Manager();
  if (gm == nullptr) return true;
  if (engine::Component* city = gm->MainCityObj.Get()) {
    engine::GameObject& obj = city->gameObject();
    // Hidden before it is destroyed, so it is out of view even if the destruction takes effect
    // later. Clearing the handle makes the next Enter build a new city.
    obj.SetActive(false);
    engine::Destroy(&obj);
    gm->MainCityObj = {};
  }
  // Undoes the switch-off in Enter; the states after HOME need the main camera again.
  if (engine::Camera* cam = gm->mainCamera.Get()) cam->gameObject().SetActive(true);
  return true;
}

}  // namespace core
