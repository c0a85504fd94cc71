/*
 * Runs the update screen and the bar of the loading screen. VersionResponse turns the server's
 * reply into the next step: start the game, fetch patches, ask for a new client or report a
 * failure. OpenUpdate stores the mode and its retry, StartUpdate shows the object for that mode,
 * and the clicks and frame steps then act on updateType. In Update mode, CheckUpdate runs as a
 * routine that fetches the list, downloads the newer files in version order and stores the version
 * only after a complete pass. RegisterStartScreens builds the templates whose child names the rest
 * relies on.
 */
#include "resources/update_ui.h"


#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "engine/text.h"
#include "engine/application.h"
#include "engine/builtin_resources.h"
#include "engine/bundle_cache.h"
#include "engine/durable_file.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/single_instance.h"
#include "engine/web_request.h"
#include "net/tcp_connect.h"
#include "proto/Login.pb.h"
#include "resources/async_loader.h"
#include "resources/game_host.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"

namespace resources {
namespace fs = std::filesystem;
namespace {

// The screen does not clear this slot when it is destroyed, so readers go through the handle and
// must expect null.
struct ScreenSlot {
  engine::Handle<UpdateUI> screen;
};

std::string Without(std::string_view text, std::string_view chars) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (chars.find(c) == std::string_view::npos) s.push_back(c);
  return s;
}

// The whole text must be the number: "12" and "-2" pass, while "", " 12", "+12", "12a" and values
// beyond 32 bits fail. After "12a" the result is false although out already holds 12, so callers
// must test the result first.
bool ParseInt(std::string_view text, int32_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The address with a fresh "?p=" value (the device clock in whole seconds), so no cache answers.
std::string Fresh(const std::string& url) {
  return url + "?p=" + std::to_string(core::CommonFunManager::Instance().GetSelfNowTime(true));
}

// Patch files and the update list replace their old copies whole (engine::WriteFileDurably).
bool WriteWhole(const fs::path& target, const std::string& bytes, std::string& error) {
  return engine::WriteFileDurably(target, bytes, error);
}

core::GameManager* Manager() { return core::GameManager::Instance(); }

constexpr const char* kUpdateListFile = "update.txt";

// The files the client keeps in the data folder's root. A patch path through one of them would
// make it a folder, and the client could never write that file again.
bool IsDataFile(std::string_view name) {
  return name == "device_id" || name == kUpdateListFile || name == engine::kPreferencesFile ||
         name == std::string(engine::kPreferencesFile) + "-journal";
}

}  // namespace

// The leading slash matters, because CheckUpdate appends these names directly to the data folder's
// path.
const std::vector<std::string> UpdateUI::updateFile{"/Animation", "/CG",     "/Effect", "/GUI",
                                                    "/lua",       "/Map",    "/Prefabs", "/Role",
                                                    "/Scene",     "/UIEffect", "/Sound"};

UpdateUI* UpdateUI::Instance() { return engine::SingleInstance<ScreenSlot>::Get().screen.Get(); }

// The first line is a header and is skipped. A line with 7, a tab and a text stores that text
// under 7; lines without a tab or with an unreadable id are dropped, and a repeated id keeps its
// last text. Quotes and carriage returns are removed everywhere, inside the texts too.
std::map<int32_t, std::string> UpdateUI::ReadFontTexts(std::string_view text) {
  std::map<int32_t, std::string> out;
  const std::string clean = Without(text, "\r\"");
  const auto lines = engine::Split(clean, '\n');
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const auto fields = engine::Split(lines[i], '\t');
    int32_t id = 0;
    if (fields.size() < 2 || !ParseInt(fields[0], id)) continue;
    out[id] = std::string(fields[1]);
  }
  return out;
}

// Decides whether a save path from the update list may be written below the data folder.
// "GUI/a.bundle" passes; "a.txt" has no folder, "GUI/" names no file and "GUI/../a" steps upwards,
// so these fail. Bytes from 0x80 up are accepted, which lets UTF-8 names through.
bool UpdateUI::SafeSavePath(std::string_view path) {
  if (path.empty() || path.back() == '/') return false;
  // Control bytes (a NUL above all, which would end the name early) and other systems' separators.
  for (unsigned char c : path)
    if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  const auto parts = engine::Split(path, '/');
  // Below a folder: the client's own files (preferences, the device id, the kept list) lie in the
  // data folder's root, and the engine's bundle store is no patch's to fill.
  if (parts.size() < 2 || parts[0] == engine::BundleCache::kStoreFolder || IsDataFile(parts[0])) return false;
  // A name of the durable writer's temporary files would be renamed away by the write of its
  // target, or, as a folder, block that write.
  for (std::string_view part : parts)
    if (part.empty() || part == ".." || part == "." || part.ends_with(engine::kTemporarySuffix)) return false;
  return true;
}

// Expects a header line, then lines of version, address and save path separated by tabs; further
// fields are ignored. A line with fewer than three fields is dropped without being reported as
// refused. The caller may pass null for refusedVersions; otherwise it receives the version of each
// refused line, or an empty value where the version could not be read.
std::vector<UpdateInfo> UpdateUI::ReadUpdateList(std::string_view text,
                                                 std::vector<std::optional<int32_t>>* refusedVersions) {
  std::vector<UpdateInfo> out;
  const std::string clean = Without(text, "\r");
  const auto lines = engine::Split(clean, '\n');
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto fields = engine::Split(lines[i], '\t');
    if (fields.size() < 3) continue;
    UpdateInfo info;
    if (!ParseInt(fields[0], info.ver)) {
      engine::log::Error("update.txt line {}: version '{}' is not a number; refused", i + 1, fields[0]);
      if (refusedVersions) refusedVersions->push_back(std::nullopt);
      continue;
    }
    if (!SafeSavePath(fields[2])) {
      // Control bytes are spelled out in hex, so a byte of value 7 appears as \x07 and the message
      // stays on one line.
      std::string shown;
      for (unsigned char c : fields[2])
        shown += c < 0x20 || c == 0x7f ? fmt::format("\\x{:02x}", c) : std::string(1, char(c));
      engine::log::Error("update.txt line {}: save path '{}' is not a file below a folder of the data folder; refused",
                         i + 1, shown);
      if (refusedVersions) refusedVersions->push_back(info.ver);
      continue;
    }
    info.downloadUrl = std::string(fields[1]);
    info.resSaveDst = std::string(fields[2]);
    out.push_back(std::move(info));
  }
  return out;
}

void UpdateUI::Awake() {
  engine::SingleInstance<ScreenSlot>::Get().screen = engine::Handle<UpdateUI>(this);
  core::UpdateScreen::SetCurrent(this);
  auto find = [this](const char* name) {
    engine::Transform* t = transform().Find(name);
    return engine::Handle<engine::GameObject>(t ? &t->gameObject() : nullptr);
  };
  // A reference that is already set wins; the child's name is only the fallback.
  if (!failObj.Get()) failObj = find("failObj");
  if (!updateObj.Get()) updateObj = find("updateObj");
  if (!offlineLab.Get()) offlineLab = find("offlineLab");
  if (const std::string* font = engine::BuiltinResources::Current().LoadData("Update/updateFont")) {
    mFontDir = ReadFontTexts(*font);
  } else {
    engine::log::Warn("UpdateUI: the built-in texts Update/updateFont are missing");
  }
  // Labels named "FontLab_<id>" that are active now show text <id>.
  std::function<void(engine::GameObject&)> label = [&](engine::GameObject& obj) {
    // An inactive object ends the walk at that point, so labels below it are not collected either.
    if (!obj.activeInHierarchy()) return;
    const std::string& name = obj.name();
    int32_t id = 0;
    // The prefix has 8 characters, so "FontLab_7" is parsed from its "7" and gets text 7, while
    // "FontLab_x" is passed over. An id without a text stores an empty string.
    if (name.rfind("FontLab_", 0) == 0 && ParseInt(std::string_view(name).substr(8), id)) fontLabels[name] = Text(id);
    for (int i = 0; i < obj.transform().childCount(); ++i) label(obj.transform().GetChild(i)->gameObject());
  };
  label(gameObject());
  // The handler looks the screen up at each drop instead of capturing this, which would dangle
  // once the screen is destroyed.
  net::TcpConnect::Instance().SetNetDropHandler([](net::Connectcallback retry) {
    if (UpdateUI* ui = UpdateUI::Instance()) ui->OpenUpdate(UpdateType::NetDrop, std::move(retry));
  });
}

void UpdateUI::OnDestroy() {
  // Another screen may have become the current one since, and its registration must survive this
  // one's end.
  if (core::UpdateScreen::Current() == this) core::UpdateScreen::SetCurrent(nullptr);
}

void UpdateUI::Start() { downloadPath = engine::Application::Current().persistentDataPath(); }

std::string UpdateUI::Text(int32_t id) const {
  auto it = mFontDir.find(id);
  return it == mFontDir.end() ? std::string() : it->second;
}

void UpdateUI::Show(bool on) { gameObject().SetActive(on); }

// Replaces the retry of the previous mode as well, so a caller without a retry passes an empty one
// and no stale callback can run later.
void UpdateUI::OpenUpdate(UpdateType type, std::function<void()> cb) {
  updateType = type;
  callback = std::move(cb);
  StartUpdate();
}

void UpdateUI::StartUpdate() {
  Show(true);
  // All three are hidden first, since the screen may still show the object of an earlier mode.
  for (auto* h : {&failObj, &updateObj, &offlineLab})
    if (engine::GameObject* o = h->Get()) o->SetActive(false);
  auto fail = [this](std::string text) {
    if (engine::GameObject* o = failObj.Get()) o->SetActive(true);
    failTipsLab = std::move(text);
  };
  switch (updateType) {
    case UpdateType::Update:
      if (engine::GameObject* o = updateObj.Get()) o->SetActive(true);
      StartCoroutine(CheckUpdate());
      break;
    case UpdateType::UpdateFail: fail(Text(9)); break;
    case UpdateType::NetDrop: fail(Text(7)); break;
    case UpdateType::ReDown: fail(Text(8)); break;
    // This text has no fixed id here; whoever opens the mode sets updateFailInfo beforehand, as
    // VersionResponse does.
    case UpdateType::VerFail: fail(updateFailInfo); break;
    case UpdateType::Offline:
      if (engine::GameObject* o = offlineLab.Get()) o->SetActive(true);
      offlineText = Text(11);
      break;
    case UpdateType::None: break;
  }
}

void UpdateUI::VersionResponse(const protobuf::PBVersionResponse& reply) {
  core::CommonFunManager& hub = core::CommonFunManager::Instance();
  hub.announceUrl = reply.announce();
  hub.adeKey.assign(reply.key().begin(), reply.key().end());
  // CheckUpdate reads this as the version to reach, so it must be set before the Update mode is
  // opened below.
  hub.minVersion = reply.minver();
  // A value of 1 leaves before the result is read and before the disconnect at the end; a value of
  // 2 sets a flag and goes on as usual.
  if (reply.littlegameopen() == 1) {
    GameHost::Instance().LoadScene("MiniGame", false);
    return;
  }
  if (reply.littlegameopen() == 2)
    if (core::GameManager* gm = Manager()) gm->isChangeGame = true;
  switch (reply.result()) {
    case 0: GameStart(); break;
    case -1:
      downloadUpdateUrl = reply.download();
      OpenUpdate(UpdateType::Update, {});
      break;
    case -2:
      downUrl = reply.download();
      OpenUpdate(UpdateType::ReDown, {});
      break;
    default:
      updateFailInfo = Text(10);
      OpenUpdate(UpdateType::VerFail, {});
      break;
  }
  if (core::GameManager* gm = Manager()) gm->DisconnectServer();
}

void UpdateUI::GameStart() {
  core::GameManager* gm = Manager();
  if (gm == nullptr) return;
  // The state to follow is set first, because ChangeState enters LOADING right after.
  gm->SetLoadingStateNext(core::GameStatus::LOGIN);
  gm->ChangeState(core::GameStatus::LOADING);
}

void UpdateUI::openFail() {
  if (engine::GameObject* o = failObj.Get()) o->SetActive(true);
}

// Makes one pass over the update list. Any failed download or write stops it, and the stored
// version then stays as it was.
engine::Routine UpdateUI::CheckUpdate() {
  bool success = true;
  updateLab = Text(1);
  updateFill = 0;
  engine::Application& app = engine::Application::Current();
  engine::Preferences& prefs = engine::Preferences::Current();
  downloadPath = app.persistentDataPath();
  const fs::path root = app.persistentDataDir();
  std::error_code ec;
  // Errors are not examined here; a folder that could not be made shows up when a file below it
  // fails to be written.
  for (const std::string& folder : updateFile) fs::create_directories(downloadPath + folder, ec);

  const int32_t stored = prefs.GetInt("Version");
  const int32_t target = core::CommonFunManager::Instance().minVersion;
  auto list = engine::WebRequests::Current().Get(Fresh(downloadUpdateUrl));
  co_await list;
  std::string listText;
  if (!list->ok()) {
    engine::log::Error("update list: {}", list->error());
    // The steps below still run, but on an empty list, so nothing is queued and the pass ends in
    // the failure branch.
    success = false;
  } else {
    listText = list->text();
    std::string error;
    // A list that cannot be stored is only logged, since this pass works from the text in memory.
    if (!WriteWhole(root / kUpdateListFile, listText, error)) engine::log::Error("update.txt: {}", error);
  }
  DownloadResList.clear();
  // A refused entry is never fetched: the stored version stays below it, so every later pass
  // still finds it instead of the version passing it by.
  int32_t reached = target;
  std::vector<std::optional<int32_t>> refused;
  for (UpdateInfo& info : ReadUpdateList(listText, &refused)) {
    // Done before the version filter, so files from earlier versions are reported to the loader
    // too. It must also come before the push, which moves the path out of info.
    AsyncLoader::AddUpdatedFile(info.resSaveDst);
    // With 3 stored and a target of 6, entries of versions 4, 5 and 6 are queued, while 3 and 7
    // are not.
    if (info.ver > stored && info.ver <= target) DownloadResList.push_back(std::move(info));
  }
  // With 3 stored, a target of 6 and a refused entry of version 5, reached falls to 4, so the next
  // pass takes up versions 5 and 6 again. A refused entry without a readable version holds it at
  // 3.
  for (const std::optional<int32_t>& ver : refused) {
    if (!ver)  // any version may be the entry's: none above the stored one passes it
      reached = std::min(reached, stored);
    else if (*ver > stored && *ver <= target)
      reached = std::min(reached, *ver - 1);
  }
  // Files go in from the oldest version to the newest, so when two entries save to one path, the
  // newer one is written last. The stable sort keeps the list's order within a version.
  std::stable_sort(DownloadResList.begin(), DownloadResList.end(),
                   [](const UpdateInfo& a, const UpdateInfo& b) { return a.ver < b.ver; });

  // The loop holds a reference to an element across its waits, so it walks a copy that a refill of
  // the member cannot disturb.
  const std::vector<UpdateInfo> pass = DownloadResList;
  for (size_t i = 0; i < pass.size() && success; ++i) {
    const UpdateInfo& info = pass[i];
    // The first number counts the files already finished: of three files, the first shows 0/3 and
    // the last 2/3.
    updateLab = fmt::format("{}({}/{})", Text(2), i, pass.size());
    std::string failure;
    // Each file gets two attempts. A good one clears the message left by the first, so an empty
    // failure afterwards means that DownRes holds a body within the size limit.
    for (int attempt = 0; attempt < 2; ++attempt) {
      DownRes = engine::WebRequests::Current().Get(Fresh(info.downloadUrl));
      co_await DownRes;
      if (!DownRes->ok()) {
        failure = DownRes->error();
      } else if (DownRes->bytes().size() > maxFileBytes) {
        failure = fmt::format("{} bytes exceed the limit of {}", DownRes->bytes().size(), maxFileBytes);
      } else {
        failure.clear();
        break;
      }
    }
    if (failure.empty()) {
      const size_t slash = info.resSaveDst.rfind('/');
      // The path may go deeper than the folders made above: "GUI/a/b.bundle" needs "GUI/a" to
      // exist before the write.
      if (slash != std::string::npos && slash > 0) fs::create_directories(root / info.resSaveDst.substr(0, slash), ec);
      if (!WriteWhole(root / info.resSaveDst, DownRes->bytes(), failure)) {
        // A file that cannot be stored fails the pass like a failed download.
      } else {
        AsyncLoader::AddUpdatedFile(info.resSaveDst);
        // Skips the failure steps below, which are reached after a failed download and after a
        // failed write alike.
        continue;
      }
    }
    // Ends the loop through its condition. Files written so far stay on disk, but as the version
    // is not stored, a later pass fetches them again.
    success = false;
    engine::log::Error("下载失败{}", failure);
  }
  DownloadResList.clear();

  if (success) {
    // Stored only after all files are in place: if the client stops earlier, the old number makes
    // the next pass fetch them again.
    prefs.SetInt("Version", reached);
    prefs.Save();
    // The running client takes the full target even where a refused entry kept the stored version
    // lower; the stored number governs what the next pass fetches.
    core::GameManager::NewVersion = target;
    updateLab = Text(3);
    // Emptied before LOADING starts: it asks the cache for its first bundles as it enters.
    engine::BundleCache::Current().ClearCache();
    GameStart();
    Show(false);
  } else {
    OpenUpdate(UpdateType::UpdateFail, {});
  }
}

void UpdateUI::Update() {
  if (updateType == UpdateType::NetDrop && net::TcpConnect::Instance().CurNetState() == net::NetState::WORKING) {
    // Another connect (the city's automatic relogin) has worked meanwhile: the retry would only
    // break that connection.
    updateType = UpdateType::None;
    callback = {};
    Show(false);
    return;
  }
  // DownRes is empty until the first file is requested, and the bar keeps its value until then.
  if (updateType != UpdateType::Update || !DownRes) return;
  const float p = DownRes->Progress();
  // The bar follows the current file, not the whole pass: at half of a file it shows half of
  // kFillWidth and 50.00%, and it starts over with the next file.
  updateFill = int(p * kFillWidth);
  progressLab = fmt::format("{:.2f}%", p * 100);
}

void UpdateUI::FixedUpdate() {
  if (updateType != UpdateType::Offline) return;
  // The first nine steps return here and the tenth asks for the network state, then the count
  // starts again from 0.
  if (++addCount < 10) return;
  addCount = 0;
  if (engine::Application::Current().internetReachability() == engine::NetworkReachability::NotReachable) return;
  // The mode is left before StartAwake runs, so that a mode opened by that start is not
  // overwritten here.
  updateType = UpdateType::None;
  Show(false);
  if (core::GameManager* gm = Manager()) gm->StartAwake();
}

UpdateUI::UpdateUI() { RegisterMessage("OnClick", &UpdateUI::OnClickMessage); }

void UpdateUI::OnClickMessage(const engine::MessageArg& arg) {
  // The pointer form of any_cast gives null for an argument of another type instead of throwing,
  // so such messages are ignored.
  if (const auto* child = std::any_cast<engine::GameObject*>(&arg)) OnClick(*child);
}

void UpdateUI::OnClick(engine::GameObject* child) {
  if (child == nullptr) return;
  engine::Application& app = engine::Application::Current();
  // Buttons are told apart by their object names, so this spelling must stay the same as in
  // RegisterStartScreens and in any template that replaces it.
  if (child->name() == "CanelBtn") {
    app.Quit();
    return;
  }
  if (child->name() != "OKBtn") return;
  switch (updateType) {
    case UpdateType::Update:
    case UpdateType::UpdateFail: StartUpdate(); break;
    case UpdateType::NetDrop: {
      // Hidden before the retry runs; hiding afterwards would also hide a screen that the retry
      // has just opened.
      Show(false);
      // The connection's retry connects again to the server that failed; the retry may open
      // this screen anew, so it runs from a copy.
      if (const auto retry = callback) {
        retry();
      } else {
        core::GameManager* gm = Manager();
        // Without a stored retry, the login server is contacted directly, with an empty address if
        // there is no game manager.
        net::ConnectLoginServer(gm ? gm->LoginUrl : std::string(), {});
      }
      break;
    }
    case UpdateType::ReDown:
      // The screen stays up afterwards, so the button can open the address again.
      if (!downUrl.empty()) app.OpenURL(downUrl);
      break;
    case UpdateType::VerFail: app.Quit(); break;
    case UpdateType::None:
    case UpdateType::Offline: break;
  }
}

// ---- the loading screen's bar ----

void StartLoading::Awake() {
  auto find = [this](const char* name) {
    engine::Transform* t = transform().Find(name);
    return engine::Handle<engine::GameObject>(t ? &t->gameObject() : nullptr);
  };
  if (!progressSpr.Get()) progressSpr = find("progressSpr");
  if (!tra.Get()) tra = find("tra");
}

// Expects p from 0 to 1, over which the marker moves from -468 to 471. At 0.5 the bar has half its
// width, the label shows 50% and the marker stands at 1.5. The percentage is cut, not rounded, so
// 0.999 shows 99%. Only the x values change; y and z keep what the fields hold.
void StartLoading::SetProgress(float p) {
  scale.x = p;
  if (engine::GameObject* bar = progressSpr.Get()) bar->transform().SetLocalScale(scale);
  progressLab = std::to_string(int(p * 100)) + "%";
  pos.x = p * 939 - 468;
  if (engine::GameObject* marker = tra.Get()) marker->transform().SetLocalPosition(pos);
}

// Builds the screens from code and registers them under their resource paths. The object names
// must match those that Awake searches for and OnClick compares, and the text table needs its
// header line because ReadFontTexts skips the first line.
void RegisterStartScreens(engine::BuiltinResources& resources) {
  // The screen's texts by id; a build with its own wording registers its own resource after this.
  resources.RegisterData("Update/updateFont",
                         "id\ttext\n"
                         "1\tChecking for updates\n"
                         "2\tDownloading\n"
                         "3\tUp to date\n"
                         "7\tThe connection failed. Try again?\n"
                         "8\tThis version is too old. Please download the new client.\n"
                         "9\tThe update could not be downloaded. Try again?\n"
                         "10\tThe version check failed.\n"
                         "11\tNo network. Waiting for a connection...\n");
  auto screen = engine::GameObject::CreateTemplate("UpdateUI");
  // This pointer stays valid while the buttons are added, because its parent, screen, is held here
  // until it is handed over at registration.
  engine::GameObject* fail = engine::GameObject::Create("failObj", screen.get());
  // The two buttons side by side, each handing its click on to the screen. The screen's panel
  // lies over every window, note and the city, so a finger on a button reaches it whatever is
  // beneath.
  screen->AddComponent<toolkit::Panel>()->depth = 3000;
  for (const auto& [name, x] : {std::pair{"OKBtn", -120.0f}, std::pair{"CanelBtn", 120.0f}}) {
    engine::GameObject* button = engine::GameObject::Create(name, fail);
    button->transform().SetLocalPosition({x, -100, 0});
    button->AddComponent<toolkit::Widget>();
    // With centres at -120 and 120 and a width of 200, the click areas run from -220 to -20 and
    // from 20 to 220, which leaves a gap of 40 between them.
    button->AddComponent<toolkit::BoxCollider>()->size = {200, 80, 0};
    button->AddComponent<toolkit::ButtonMessage>();
  }
  engine::GameObject::Create("updateObj", screen.get());
  engine::GameObject::Create("offlineLab", screen.get());
  screen->AddComponent<UpdateUI>();
  resources.RegisterTemplate("Update/UpdateUI", std::move(screen));
  // Both paths get a template of their own with the same content, since registration takes
  // ownership of the object and one object cannot serve twice.
  for (const char* path : {"Prefabs/StartLoading", "Prefabs/StartLoadingchangegame"}) {
    auto loading = engine::GameObject::CreateTemplate("StartLoading");
    engine::GameObject::Create("progressSpr", loading.get());
    engine::GameObject::Create("tra", loading.get());
    loading->AddComponent<StartLoading>();
    resources.RegisterTemplate(path, std::move(loading));
  }
}

}  // namespace resources
