/*
 * Brings the game up and then drives it frame by frame. Awake publishes the instance and, with a
 * network, goes on to StartAwake, which builds the state list, windows and handlers and starts the
 * StartGame routine; that ends in InitOK, directly or through the platform SDK, where the first
 * state is entered. From then on Update feeds network messages, music and the state machine, while
 * FixedUpdate looks after pings, timed point requests and reconnection. Player data is shared
 * through Database::game, which is filled at login and dropped by backToLogin.
 */
#include "core/game_manager.h"

#include <map>
#include <optional>

#include "config/rows/skill_tables.h"
#include "core/common_fun_manager.h"
#include "core/core_states.h"
#include "core/look.h"
#include "core/subsystem_ports.h"
#include "core/update_screen.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/player_records.h"
#include "engine/text.h"
#include "data/window_port.h"
#include "engine/application.h"
#include "engine/builtin_resources.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/single_instance.h"
#include "engine/web_request.h"
#include "net/senders/message_send.h"
#include "net/tcp_connect.h"
#include "platform/nt_module.h"
#include "platform/web_view.h"

namespace core {
namespace {

// Layers DEFAULT, PLAYER, EFFECT, GROUND and CG.
constexpr int kMainCameraMask = 667649;
// The counter must exceed this value, so a ping goes out on the 601st working step after the last
// one.
constexpr int32_t kPingTicks = 600;
constexpr int64_t kPointRetryMs = 5000;

// The handle lets Instance answer null once the manager is gone, and the makers live beside it so
// they can be installed before any manager exists.
struct ManagerSlot {
  engine::Handle<GameManager> instance;
  std::map<GameStatus, GameManager::StateMaker> makers;
};
ManagerSlot& Slot() { return engine::SingleInstance<ManagerSlot>::Get(); }

// Stands in for a state of another folder until its maker is installed; CHANGE keeps its next
// state so that the setters work either way.
struct Placeholder final : SimpleState, NextStateHolder {
  using SimpleState::SimpleState;
};

// Statuses without a class here get a placeholder that reports the right status, so the list has
// no gaps.
std::shared_ptr<GameState> BuiltinState(GameStatus status) {
  switch (status) {
    case GameStatus::SPLASH: return std::make_shared<SplashState>();
    case GameStatus::PRELOAD: return std::make_shared<PreloadState>();
    case GameStatus::UPDATE: return std::make_shared<UpdateState>();
    case GameStatus::LOADING: return std::make_shared<LoadingState>();
    case GameStatus::LOGIN: return std::make_shared<LoginState>();
    case GameStatus::Open: return std::make_shared<OpenState>();
    case GameStatus::HOME: return std::make_shared<HomeState>();
    case GameStatus::OPERA: return std::make_shared<OperaState>();
    default: return std::make_shared<Placeholder>(status);
  }
}

// Files with Windows line ends would otherwise leave a carriage return on the last field of a
// line, spoiling paths and platform names.
std::string WithoutCR(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != '\r') s.push_back(c);
  return s;
}

}  // namespace

// These lists hold the last part of object paths; ChangGameSwich puts the panel's prefix in front.
// The spelling must match the scene objects exactly, since a name that is not found is skipped
// without a message.
const std::vector<std::string> GameManager::HideUINamesTop{
    "EventBookBtn",  "OpenGuideUIBtn", "OpenServerBtn",       "ActivitiesBtn",      "FirstPay",
    "MorrowRewardBtn", "EatchickenBtn", "fairPVPBtn",         "TheGuildWarUIBtn",   "XianluzhengfengBtn",
    "QunxianlundaoBtn", "PenglaiBtn",   "WorldBossBtn",       "ActivitiesRareHerobtn", "OreBtn",
    "ArmyTowerBtn",  "KillStarBtn",    "GodFightBtn",         "GuildSupplyBtn",     "KaiFuChongCiBtn",
    "TheGuildWarApplyBtn", "HitMiceBtn", "BoundsBuyBtn",      "OnlineGiftBtn",      "MailBtn"};
const std::vector<std::string> GameManager::HideUINamesLeft{"DailyboonBtn", "GetCardBtn"};
const std::vector<std::string> GameManager::HideUINamesBotRight{"challengeBtn", "HeroListBtn", "Guild"};
const std::vector<std::string> GameManager::HideUINamesBtnGrid2{"PetBtn", "AchieveBtn", "FazhenBtn", "TittleBtn"};
const std::vector<std::string> GameManager::HideUINamesTopLeft{"DailyTaskBtn"};

GameManager* GameManager::Instance() { return Slot().instance.Get(); }

// Makers are read once, while StartAwake builds the list, so one installed later has no effect on
// that run.
void GameManager::SetStateMaker(GameStatus status, StateMaker maker) {
  Slot().makers[status] = std::move(maker);
}

void GameManager::ResetForTests() {
  engine::SingleInstance<ManagerSlot>::Reset();
  NewVersion = 1;
}

namespace {
// Ties the static version to the instance reset, so a fresh set of instances starts from 1 again.
const engine::ResetWithInstances kResetVersion([] { GameManager::NewVersion = 1; });
}  // namespace

GameManager::GameManager() : isChangeGame(ChangeGameFlag()) {}

// ---- creation and start-up ----

void GameManager::Awake() {
  // The mask has bits 0, 12, 13, 17 and 19 set, one for each of the five layers named at the
  // constant.
  if (engine::Camera* cam = engine::Camera::main()) cam->cullingMask = kMainCameraMask;
  engine::Time::Current().SetTimeScale(1);
  if (const engine::GameObject* tpl = engine::BuiltinResources::Current().LoadTemplate("Update/UpdateUI")) {
    if (engine::GameObject* screen = engine::Instantiate(*tpl)) {
      screen->SetName("UpdateUI");
      // Created hidden; it is there to be opened if the start finds no network.
      screen->SetActive(false);
    }
  } else {
    engine::log::Error("GameManager: the built-in update screen Update/UpdateUI is missing");
  }
  // Published before StartAwake, because what that creates may ask for the instance.
  Slot().instance = engine::Handle<GameManager>(this);

  const engine::Application& app = engine::Application::Current();
  // The editor starts even without a network. Elsewhere an offline start stops at the update
  // screen, and StartAwake is left for a later call.
  if (app.isEditor() || app.internetReachability() != engine::NetworkReachability::NotReachable) {
    StartAwake();
  } else if (UpdateScreen* screen = UpdateScreen::Current()) {
    screen->OpenUpdate(UpdateType::Offline, {});
  } else {
    engine::log::Error("GameManager: no network and no update screen to wait on");
  }
}

// The key image is optional and the mask is not: StartAwake copies the mask, while SPLASH has
// another source for the key.
void RegisterStartResources() {
  engine::Engine& e = engine::Engine::Current();
  engine::BuiltinResources& resources = e.resources();
  auto mask = engine::GameObject::CreateTemplate("UIMask");
  mask->SetLayer(engine::Layer::GUI);
  resources.RegisterTemplate("Prefabs/UIMask", std::move(mask));
  // Without the image SPLASH falls back on the package's key file.
  if (std::optional<std::string> icon = e.application().ReadPackageFile(kGameIconFile))
    resources.RegisterData(kTableKeyImage, std::move(*icon));
}

void GameManager::StartAwake() {
  if (startedAwake) {
    // The state list and the start routine exist once per run.
    engine::log::Warn("GameManager: StartAwake has already run");
    return;
  }
  startedAwake = true;
  engine::Time::Current().SetTargetFrameRate(30);
  if (const engine::GameObject* mask = engine::BuiltinResources::Current().LoadTemplate("Prefabs/UIMask"))
    MaskObj = engine::Handle<engine::GameObject>(engine::Instantiate(*mask));
  listener = engine::Handle<engine::AudioListener>(gameObject().AddComponent<engine::AudioListener>());

  engine::Preferences& prefs = engine::Preferences::Current();
  // The stored version is raised but not lowered. With a built-in Version of 5, a stored 3 becomes
  // 5 and a stored 7 stays, so a newer downloaded version survives a restart.
  if (!prefs.HasKey("Version") || prefs.GetInt("Version") < Version) prefs.SetInt("Version", Version);
  NewVersion = prefs.GetInt("Version");

  SaveUpdateFileDic();

  // If either camera is missing both are looked up again; the interface camera is recognised by
  // its object name.
  if (!mainCamera.Get() || !guiCamera.Get()) {
    mainCamera = engine::Handle<engine::Camera>(engine::Camera::main());
    for (engine::Camera* cam : engine::Camera::allCameras()) {
      if (cam->gameObject().name() == "GUICamera") {
        guiCamera = engine::Handle<engine::Camera>(cam);
        break;
      }
    }
  }

  std::vector<std::shared_ptr<GameState>> list;
  list.reserve(GameStateMachine::kStateCount);
  // Position in the list equals the status number, so the loop must cover the whole range in
  // order. A maker that is absent or returns null falls back on the built-in state.
  for (int i = 0; i < GameStateMachine::kStateCount; ++i) {
    const auto status = static_cast<GameStatus>(i);
    auto it = Slot().makers.find(status);
    std::shared_ptr<GameState> s = it != Slot().makers.end() && it->second ? it->second() : nullptr;
    list.push_back(s ? s : BuiltinState(status));
  }
  machine.CreateStates(std::move(list));

  Assets().InitPath();
  engine::GameObject* gui = engine::GameObject::Create("GUIManager");
  gui->SetLayer(engine::Layer::GUI);
  data::Windows().CreateGUIManager(*gui);
  // The manager keeps the handler object, which holds it alive for as long as the manager needs
  // replies handled.
  mes = Handlers().CreateMessageReceive();
  // An unknown platform number leaves the current name in place.
  platFromName = Global::PlatformName(static_cast<int32_t>(platformType)).value_or(platFromName);

  CommonFunManager& hub = CommonFunManager::Instance();
  // The follower captures a handle and looks the listener up at each call, so a sound setting
  // changed after the listener is gone does nothing.
  engine::Handle<engine::AudioListener> ear = listener;
  hub.SetSoundFollowers(
      [ear](bool on) {
        if (engine::AudioListener* l = ear.Get()) l->SetEnabled(on);
      },
      [](bool) { Music().ChangeMusic(); });
  // Loaded after the followers are installed, so settings applied during the load can reach them.
  hub.LoadGlobalData("SettingInfo");
  StartCoroutine(StartGame());
}

// Passes on the files that an earlier update recorded. A missing file is normal and returns
// quietly; one over 16 MiB or unreadable is logged and ignored.
void GameManager::SaveUpdateFileDic() {
  const auto file = engine::Application::Current().persistentDataDir() / "update.txt";
  std::string text, error;
  if (!std::filesystem::exists(file)) return;
  if (!engine::ReadFileBytes(file, size_t{16} << 20, text, error)) {
    engine::log::Warn("update.txt: {}", error);
    return;
  }
  const auto lines = engine::Split(WithoutCR(text), '\n');
  // The first line is skipped. From a later line of three tab-separated fields, "a", "b" and
  // "res/x", the third, "res/x", is handed on; shorter lines are passed over.
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto fields = engine::Split(lines[i], '\t');
    if (fields.size() >= 3) Assets().AddUpdatedFile(fields[2]);
  }
}

engine::Routine GameManager::StartGame() {
  engine::Application& app = engine::Application::Current();
  auto request = engine::WebRequests::Current().Get(app.PackageUrl("readIP.txt"));
  co_await request;
  // A failed read is logged and the start goes on with the platform name already set.
  if (!request->ok()) {
    engine::log::Error("readIP.txt: {}", request->error());
  } else {
    ReadIP(request->text());
  }
  if (isMob) {
    engine::GameObject* host = engine::GameObject::Create("NtModule");
    platform::NtModule* sdk = host->AddComponent<platform::NtModule>();
    ntModule = engine::Handle<platform::NtModule>(sdk);
    // The SDK callbacks may fire long after this routine has ended, so they hold a handle and
    // check it instead of keeping a bare pointer.
    engine::Handle<GameManager> self(this);
    sdk->AddOnInitOK([self] {
      if (GameManager* gm = self.Get()) gm->InitOK();
    });
    sdk->AddOnLogin([self](const std::string& json) {
      if (GameManager* gm = self.Get()) gm->LoginOver(json);
    });
    sdk->OnLogout = [self] {
      if (GameManager* gm = self.Get()) gm->backToLogin();
    };
    // Started after the callbacks are set, so a quick answer is not lost. On this path InitOK
    // waits for the SDK's report.
    sdk->startup("");
  } else {
    InitOK();
  }
}

// Reads tab-separated key and value lines. "PlatformType", a tab and "abc" sets the name to "abc";
// an empty value is ignored, and the last valid line wins if there are several.
void GameManager::ReadIP(std::string_view text) {
  for (const std::string& line : engine::Split(WithoutCR(text), '\n')) {
    if (line.empty()) continue;
    const auto fields = engine::Split(line, '\t');
    if (fields.size() < 2) continue;
    if (fields[0] == "PlatformType" && !fields[1].empty()) checkPlatFromName = fields[1];
  }
}

void GameManager::InitOK() {
  // Entering the first state needs the list from StartAwake, so a report that comes too early is
  // refused.
  if (machine.States().empty()) {
    engine::log::Error("GameManager: InitOK before the state list exists");
    return;
  }
  // The first state's Enter runs before the Lua bridge is created and cannot count on it.
  machine.EnterFirstState();
  ScriptBridge().CreateLuaBridge();

  platform::WebView* view = gameObject().GetComponent<platform::WebView>();
  if (view == nullptr) view = gameObject().AddComponent<platform::WebView>();
  CommonFunManager::Instance().webView = engine::Handle<platform::WebView>(view);

  const data::GuiSize gui = data::Windows().Size();
  float scale = gui.scale;
  if (scale <= 0) scale = 1;  // no window manager yet: UI units are pixels
  // Scales the member itself, so NoteMove holds the converted offset from here on.
  NoteMove /= scale;
  const float width = gui.width;
  const float height = gui.height;
  // Centres the page, then shifts it without changing its size. With width 1280, page width 800,
  // scale 2 and a move of 20, h is (640 - 400) / 2 = 120 and mx is 10, giving side margins of 130
  // and 110. The casts drop fractions.
  const int h = int((width * 0.5f - NoteWH.x * 0.5f) / scale);
  const int v = int((height * 0.5f - NoteWH.y * 0.5f) / scale);
  const int mx = int(NoteMove.x);
  const int my = int(NoteMove.y);
  view->SetMargins(h + mx, v + my, h - mx, v - my);
}

// Expects at least three parts split by semicolons: "acc;tok;x" gives the account, the token and
// sdkOther. Fewer parts, or the Local platform, leave everything unchanged.
void GameManager::LoginOver(const std::string& jsonString) {
  if (platformType == PlatformType::Local) return;
  const auto fields = engine::Split(jsonString, ';');
  if (fields.size() < 3) return;
  // The player record may have been dropped by backToLogin, so it is made again before its fields
  // are written.
  if (!Database::game) {
    Database::OnEnterGame();
    engine::log::Info("登陆关闭Game数据清除");
  }
  Database::game->account = fields[0];
  Database::game->token = fields[1];
  sdkOther = fields[2];
  // The old connection is dropped first, so the login request does not go out on a session that
  // belongs to an earlier login.
  DisconnectServer();
  net::MessageSend::Instance().SendLoginRequest();
}

void GameManager::DisconnectServer() { net::TcpConnect::Instance().DropConnect(); }

void GameManager::backToLogin() {
  // A fight can be left while slowed, sped up or held, so the scale returns to 1 before the rest
  // is taken down.
  if (CurStateIs(GameStatus::BATTLE)) {
    engine::Time::Current().SetTimeScale(1);
    FightView().SetFightStateEnd();
  }
  City().UnloadCity();
  data::Windows().HideMessageBox();
  Guide().ClearGuide();
  data::Windows().RecordClear();
  data::Windows().CloseAllUI();
  // Already in LOGIN there is no state to enter, so its windows, closed just above, are opened by
  // hand. From elsewhere the way leads through CHANGE, whose next state has to be set first.
  if (CurStateIs(GameStatus::LOGIN)) {
    data::Windows().OpenWindow("LoginbgUI");
    data::Windows().OpenWindow("LoginBtnUI");
  } else {
    SetChangeStateNext(GameStatus::LOGIN);
    ChangeState(GameStatus::CHANGE);
  }
  net::TcpConnect::Instance().DropConnect();
  // Cleared last, so the clean-up above can still read the player's data.
  Database::game = nullptr;
}

void GameManager::GCCollect() { StartCoroutine(UnloadunusedAssets()); }

engine::Routine GameManager::UnloadunusedAssets() {
  // Nothing unreferenced is kept by the headless engine beyond the caches' own references; the
  // release is one frame of waiting, as the engine's operation would be.
  co_await engine::NextFrame{};
}

// ---- the per-frame and fixed-rate steps ----

void GameManager::Update() {
  // Network messages are handled before the state runs, so the state sees their results in the
  // same frame.
  net::TcpConnect::Instance().AnalyzeProtocol();
  Music().MusicUpdate();
  machine.Update();
}

void GameManager::FixedUpdate() {
  machine.FixedUpdate();
  GameState* cur = CurState();
  if (cur == nullptr) return;
  // Compares the number the state reports, not its place in the list; Open therefore counts as
  // OPERA in the checks below.
  const auto type = static_cast<int32_t>(cur->type());
  net::TcpConnect& tcp = net::TcpConnect::Instance();
  if (tcp.CurNetState() == net::NetState::WORKING && type > 5) {
    if (++mSendPingTime > kPingTicks) {
      mSendPingTime = 0;
      net::MessageSend::Instance().SendPing();
    }
    if (const auto& game = Database::game) {
      for (int32_t pointType : {0, 1}) {
        auto it = game->pointinfos.find(pointType);
        // A point type the server has not sent, or an empty entry, is skipped.
        if (it == game->pointinfos.end() || !it->second) continue;
        data::PointInfo& point = *it->second;
        // A nextTime of zero or less means nothing is due. If 100000 is due and the time is
        // 100020, the request goes out and nextTime becomes 105000, so the request is not repeated
        // on each step while the reply is on its way.
        if (point.nextTime > 0 && CommonFunManager::Instance().GetSynNowTime() >= point.nextTime) {
          net::MessageSend::Instance().SendPBAddPointRequest(pointType, 0);
          point.nextTime += kPointRetryMs;
        }
      }
    }
  } else if (tcp.CurNetState() == net::NetState::DROPPED && type > 6) {
    // The state is reset before the request, so one drop leads to one relogin and one waiting
    // window instead of another on each step.
    tcp.SetCurNetState(net::NetState::NONE);
    net::MessageSend::Instance().SendReloginRequest();
    data::Windows().OpenWindow("WaitingUI");
  } else if (tcp.CurNetState() == net::NetState::DROPPED && tcp.RefusedFrame()) {
    // The login states have no relogin: a reply that could not be read is offered as a
    // dropped network instead of leaving the player waiting without a word.
    tcp.OfferRetryAfterRefusal();
  }
}

// ---- script services ----

void GameManager::SetGamePause(bool pauseState) { engine::Time::Current().SetTimeScale(pauseState ? 0.0f : 1.0f); }

void GameManager::SetGameSpeed(int32_t timespeed) { engine::Time::Current().SetTimeScale(float(timespeed)); }

// Searches the rows one by one by resource name, skipping null rows, and returns the first match;
// an unknown name gives defaultHeroID.
int32_t GameManager::FindHeroID(const std::string& heroName) const {
  const auto& rows = config::CSVTable<int, DataTables::ConfigRoleResourceTable>::Instance().Data();
  for (const auto& [id, row] : rows)
    if (row && row->resourceName == heroName) return row->id;
  return defaultHeroID;
}

void GameManager::startEnum(const std::string& url) { StartCoroutine(SendVipOrder(url)); }

void GameManager::AddRadioButtonGroupList(engine::GameObject* radioObj, engine::GameObject* addObj) {
  if (radioObj && addObj) data::Windows().AddRadioButton(*radioObj, *addObj);
}

// Hides a set of main-screen buttons by moving them under a parent that is then switched off. It
// needs both the manager's flag and the player's flag, and clears the player's at the end, so it
// runs once for each time that flag is set.
void GameManager::ChangGameSwich(engine::GameObject* parent) {
  const auto& game = Database::game;
  if (!game || !game->IsChangeGame || !isChangeGame || parent == nullptr) return;
  // An object that is not in the scene is skipped, so a button missing from the current screen
  // does not stop the others.
  auto move = [parent](const std::string& path) {
    if (engine::GameObject* obj = engine::GameObject::Find(path)) obj->transform().SetParent(&parent->transform(), true);
  };
  auto moveAll = [&move](const std::vector<std::string>& names, const std::string& prefix) {
    for (const std::string& name : names) move(prefix + name);
  };
  moveAll(HideUINamesTop, "GUIManager/MainBtnUI/TopAnchor/topBtn/GUIGrid/");
  moveAll(HideUINamesLeft, "GUIManager/MainBtnUI/TopLeftAnchor/TopLeftPanel/GUIGrid (2)/");
  moveAll(HideUINamesBotRight, "GUIManager/MainBtnUI/BottomRightAnchor/BottomPanel/GUIGrid (1)/");
  // This button is also looked for directly under BottomPanel, besides its place in the grid
  // covered by the line above.
  move("MainBtnUI/BottomRightAnchor/BottomPanel/challengeBtn");
  moveAll(HideUINamesBtnGrid2, "GUIManager/MainBtnUI/BottomRightAnchor/BottomPanel/BtnGrid2/");
  moveAll(HideUINamesTopLeft, "GUIManager/MainBtnUI/TopLeftAnchor/TopLeftPanel/");
  // Switched off after the moves; the buttons become invisible with their new parent and keep
  // their own active flags.
  parent->SetActive(false);
  game->IsChangeGame = false;
}

}  // namespace core
