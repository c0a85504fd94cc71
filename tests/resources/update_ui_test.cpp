// The update screen against a loopback HTTP peer that serves an update list and patch files, and
// the whole start-up to the login screen against the login peer and the patch peer.
#include "resources/update_ui.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "../core/game_fixture.h"
#include "engine/asset_bundle.h"
#include "engine/builtin_resources.h"
#include "engine/bundle_cache.h"
#include "resources/async_loader.h"
#include "engine/preferences.h"
#include "net/envelope.h"
#include "net/messages/message_codec.h"
#include "net/testing/test_peer.h"
#include "proto/Login.pb.h"
#include "config/csv_table.h"
#include "config/rows/text_tables.h"
#include "resources/game_services.h"
#include "toolkit/input.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

// Serves `files` by path; "/cut/..." announces more bytes than it sends; "/flaky/..." fails once.
class PatchPeer {
 public:
  PatchPeer() {
    server_.set_keep_alive_max_count(1);
    server_.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      const std::string path = req.matches[1];
      ++hits_[path];
      auto it = files.find(path);
      if (it == files.end()) {
        res.status = 404;
      } else {
        res.set_content(it->second, "application/octet-stream");
      }
    });
    server_.Get(R"(/flaky/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      const std::string path = req.matches[1];
      if (++hits_["flaky/" + path] == 1) {
        res.status = 500;
      } else {
        res.set_content(files[path], "application/octet-stream");
      }
    });
    server_.Get(R"(/cut/(.+))", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(1000, "application/octet-stream", [](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;  // the connection ends after the first bytes
        sink.write("partial", 7);
        return true;
      });
    });
    server_.Get("/update.txt", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      if (list.empty()) {
        res.status = 404;
        return;
      }
      res.set_content(list, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PatchPeer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // A list line: version, address below the peer, save path.
  std::string Line(int ver, const std::string& route, const std::string& save) const {
    return std::to_string(ver) + "\t" + Url(route) + "\t" + save + "\n";
  }
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }

  std::map<std::string, std::string> files;
  std::string list;

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, int> hits_;
};

class UpdateUITest : public core::testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::BuiltinResources& res = engine::BuiltinResources::Current();
    RegisterStartScreens(res);
    res.RegisterData("Update/updateFont",
                     "id\ttext\n1\tchecking\n2\tfile\n3\t\"done\"\r\n7\tdropped\n8\tredown\n9\tfailed\n10\tversion\n11\toffline\n");
    // A stored bundle copy that a finished pass clears.
    const fs::path stored = engine::BundleCache::Current().StoredPath(kStoredBundle, 1);
    fs::create_directories(stored.parent_path());
    std::ofstream(stored) << "bundle";
    ASSERT_FALSE(BundleCacheCleared());
  }
  void TearDown() override {
    UpdateUI::maxFileBytes = size_t{64} << 20;
    GameTest::TearDown();
  }
  UpdateUI& Screen() { return *UpdateUI::Instance(); }
  fs::path Data() const { return engine::Application::Current().persistentDataDir(); }
  std::string ReadData(const std::string& rel) const {
    std::ifstream in(Data() / rel, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // A patch pass from stored version `stored` to `target`.
  void Patch(int stored, int target) {
    engine::Preferences::Current().SetInt("Version", stored);
    gm = &Start();
    core::CommonFunManager::Instance().minVersion = target;
    Screen().downloadUpdateUrl = peer.Url("/update.txt");
    Screen().OpenUpdate(core::UpdateType::Update, {});
    // Frames with real time between them, until the pass has ended either way.
    for (int i = 0; i < 5000 && Screen().updateType == core::UpdateType::Update && StateIndex(*gm) != 3; ++i) {
      engine_.StepFrame(1.0f / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  int Stored() const { return engine::Preferences::Current().GetInt("Version"); }

  PatchPeer peer;
  core::GameManager* gm = nullptr;
  static constexpr const char* kStoredBundle = "http://127.0.0.1/stored.vessek";
  // The files the loaders now read from the update folder (by bare name).
  static std::vector<std::string> Marked() {
    const auto& set = AsyncLoader::updatedFiles();
    return {set.begin(), set.end()};
  }
  static bool BundleCacheCleared() { return !engine::BundleCache::Current().IsStored(kStoredBundle, 1); }
};

TEST_F(UpdateUITest, NothingToDownloadStoresTheTargetAndGoesOn) {
  peer.list = "header\n" + peer.Line(2, "/files/a", "GUI/a.bytes") + peer.Line(3, "/files/b", "GUI/b.bytes");
  Patch(3, 5);
  EXPECT_EQ(StateIndex(*gm), 3);
  EXPECT_EQ(Stored(), 5);
  EXPECT_EQ(core::GameManager::NewVersion, 5);
  EXPECT_TRUE(BundleCacheCleared());
  EXPECT_EQ(Marked(), (std::vector<std::string>{"a.bytes", "b.bytes"}));
  EXPECT_EQ(peer.Hits("a") + peer.Hits("b"), 0);
  EXPECT_EQ(ReadData("update.txt"), peer.list);
  EXPECT_FALSE(Screen().gameObject().activeSelf());
  EXPECT_EQ(Screen().updateLab, "done");
}

TEST_F(UpdateUITest, DownloadsTheApplicableFilesInVersionOrder) {
  peer.files = {{"x1", "first"}, {"x2", "second"}, {"y", "why"}, {"z", "too new"}};
  peer.list = "header\n" + peer.Line(5, "/files/x2", "lua/x.lua.txt") + peer.Line(4, "/files/x1", "lua/x.lua.txt") +
              peer.Line(5, "/files/y", "Sound/y.txt") + peer.Line(6, "/files/z", "Role/z.bytes") + "short\tline\n";
  Patch(3, 5);
  ASSERT_EQ(StateIndex(*gm), 3);
  EXPECT_EQ(ReadData("lua/x.lua.txt"), "second");  // the newer copy remains
  EXPECT_EQ(ReadData("Sound/y.txt"), "why");
  EXPECT_FALSE(fs::exists(Data() / "Role/z.bytes"));
  EXPECT_EQ(peer.Hits("z"), 0);
  EXPECT_TRUE(AsyncLoader::IsFileUpdated("Role/z.bytes"));
  EXPECT_EQ(Stored(), 5);
  for (const std::string& folder : UpdateUI::updateFile) EXPECT_TRUE(fs::is_directory(Data().string() + folder));
}

TEST_F(UpdateUITest, AFileThatFailsTwiceStopsThePassAndKeepsTheVersion) {
  peer.files = {{"ok", "fine"}, {"retry", "second time"}};
  peer.list = "header\n" + peer.Line(4, "/files/ok", "GUI/ok.bytes") + peer.Line(4, "/flaky/retry", "GUI/r.bytes") +
              peer.Line(5, "/files/missing", "GUI/m.bytes");
  Patch(3, 5);
  EXPECT_EQ(Screen().updateType, core::UpdateType::UpdateFail);
  EXPECT_EQ(Screen().failTipsLab, "failed");
  EXPECT_EQ(Stored(), 3);
  EXPECT_EQ(ReadData("GUI/ok.bytes"), "fine");
  EXPECT_EQ(ReadData("GUI/r.bytes"), "second time");  // one retry is enough
  EXPECT_EQ(peer.Hits("missing"), 2);
  EXPECT_NE(StateIndex(*gm), 3);  // LOADING is not entered
}

TEST_F(UpdateUITest, AnInterruptedOrOversizedDownloadLeavesNoFile) {
  peer.files = {{"big", std::string(100, 'b')}};
  peer.list = "header\n" + peer.Line(4, "/cut/a", "GUI/cut.bytes");
  Patch(3, 5);
  EXPECT_EQ(Screen().updateType, core::UpdateType::UpdateFail);
  EXPECT_FALSE(fs::exists(Data() / "GUI/cut.bytes"));
  EXPECT_FALSE(fs::exists(Data() / "GUI/cut.bytes.part"));

  UpdateUI::maxFileBytes = 8;
  peer.list = "header\n" + peer.Line(4, "/files/big", "GUI/big.bytes");
  Screen().OpenUpdate(core::UpdateType::Update, {});
  for (int i = 0; i < 5000 && Screen().updateType == core::UpdateType::Update; ++i) {
    engine_.StepFrame(1.0f / 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(Screen().updateType, core::UpdateType::UpdateFail);
  EXPECT_FALSE(fs::exists(Data() / "GUI/big.bytes"));
  EXPECT_EQ(Stored(), 3);
}

TEST_F(UpdateUITest, UnsafeSavePathsAreRefusedAndHoldTheVersion) {
  using namespace std::string_literals;
  for (const std::string& bad :
       {"../evil.txt"s, "/abs.txt"s, "GUI/../../x"s, "GUI/"s, ""s, "C:/x"s, "GUI/a\\b"s,
        // the client's own files in the data folder's root, and the engine's bundle store
        "preferences.db"s, "device_id"s, "update.txt"s, "y.txt"s, "bundlecache/0a/2.vessek"s,
        // control bytes: a NUL would end the name early and write another file
        "GUI/a.bytes\0.txt"s, "GUI/a\nb"s, "GUI/a\x7f"s, "GUI//a"s, "GUI/./a"s,
        // through the client's own files, which would become folders
        "device_id/x"s, "update.txt/x"s, "preferences.db/x"s, "preferences.db-journal/x"s,
        // the durable writer's temporary names
        "GUI/x.part"s, "GUI/x.part/y"s})
    EXPECT_FALSE(UpdateUI::SafeSavePath(bad)) << bad;
  // Any folder the loaders read, the bundle folders of models, pets and shared clips included.
  for (const char* good : {"GUI/DataTable/ConfigHero.bytes", "lua/a..b.txt", "GUI/device_id/x", "GUI/x.parts", "Sound/x", "CG/moviefightmale.bytes",
                           "Models/hero_01.vessek", "Pet/pet_01.vessek", "AnimationCommon/idle.vessek", "Lua/x.lua.txt"})
    EXPECT_TRUE(UpdateUI::SafeSavePath(good)) << good;

  std::ofstream(Data() / "device_id") << "mine";
  peer.files = {{"e", "evil"}, {"m", "model"}};
  peer.list = "header\n" + peer.Line(4, "/files/e", "../evil.txt") + peer.Line(4, "/files/e", "/tmp/abs-evil.txt") +
              peer.Line(4, "/files/e", "device_id") + peer.Line(4, "/files/e", "preferences.db") +
              peer.Line(4, "/files/e", "update.txt") + peer.Line(4, "/files/e", "GUI/a.bytes\0.txt"s) +
              peer.Line(5, "/files/m", "Models/m.vessek");
  engine::log::Capture log;
  Patch(3, 5);
  ASSERT_EQ(StateIndex(*gm), 3);
  EXPECT_EQ(peer.Hits("e"), 0);
  EXPECT_EQ(Marked(), std::vector<std::string>{"m.vessek"});
  EXPECT_EQ(ReadData("Models/m.vessek"), "model");
  // Not raised past the refused entries of version 4: every later pass still finds them.
  EXPECT_EQ(Stored(), 3);
  EXPECT_EQ(ReadData("device_id"), "mine");
  EXPECT_FALSE(fs::exists(Data() / "GUI/a.bytes"));
  EXPECT_EQ(log.Count("is not a file below a folder of the data folder; refused"), 6u);
  EXPECT_TRUE(log.Contains("save path 'GUI/a.bytes\\x00.txt'"));

  // A refused entry above the target, or at or below the stored version, holds nothing back.
  peer.list = "header\n" + peer.Line(3, "/files/e", "device_id") + peer.Line(6, "/files/e", "update.txt");
  Screen().OpenUpdate(core::UpdateType::Update, {});
  for (int i = 0; i < 5000 && Screen().updateType == core::UpdateType::Update && Stored() == 3; ++i) {
    engine_.StepFrame(1.0f / 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(Stored(), 5);
}

// On a fresh data folder the pass runs before the device id is stored: an entry through that
// file, or any other file of the client, is refused, and the id is still stored afterwards. A
// line whose version is not a number is refused too; as its version is unknown, the stored one
// holds.
TEST_F(UpdateUITest, EntriesThroughTheClientsFilesOrWithoutANumberedVersionHoldTheVersion) {
  ASSERT_FALSE(fs::exists(Data() / "device_id"));
  peer.files = {{"e", "evil"}, {"m", "model"}};
  peer.list = "header\n" + peer.Line(4, "/files/e", "device_id/x") + peer.Line(4, "/files/e", "update.txt/x") +
              peer.Line(4, "/files/e", "preferences.db/x") + peer.Line(4, "/files/e", "GUI/x.part") +
              peer.Line(5, "/files/m", "Models/m.vessek");
  engine::log::Capture log;
  Patch(3, 5);
  ASSERT_EQ(StateIndex(*gm), 3);
  EXPECT_EQ(peer.Hits("e"), 0);
  EXPECT_EQ(log.Count("is not a file below a folder of the data folder; refused"), 4u);
  EXPECT_EQ(Stored(), 3);
  EXPECT_EQ(ReadData("Models/m.vessek"), "model");
  EXPECT_FALSE(fs::exists(Data() / "device_id"));
  const std::string id = engine::Application::Current().deviceUniqueIdentifier();
  EXPECT_TRUE(fs::is_regular_file(Data() / "device_id"));
  EXPECT_NE(ReadData("device_id").find(id), std::string::npos);

  peer.list = "header\nv4\t" + peer.Url("/files/e") + "\tGUI/e.bytes\n" + peer.Line(5, "/files/m", "Models/m.vessek");
  Screen().OpenUpdate(core::UpdateType::Update, {});
  ASSERT_TRUE(Screen().gameObject().activeSelf());
  for (int i = 0; i < 5000 && Screen().updateType == core::UpdateType::Update && Screen().gameObject().activeSelf(); ++i) {
    engine_.StepFrame(1.0f / 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(Screen().gameObject().activeSelf());  // the pass ended well
  EXPECT_TRUE(log.Contains("update.txt line 2: version 'v4' is not a number; refused"));
  EXPECT_EQ(peer.Hits("e"), 0);
  EXPECT_EQ(peer.Hits("m"), 2);
  EXPECT_EQ(Stored(), 3);
}

TEST_F(UpdateUITest, AFailedListKeepsTheOldCopyAndAVersionCanBeLowered) {
  std::ofstream(Data() / "update.txt") << "kept";
  Patch(3, 5);  // the list route answers 404
  EXPECT_EQ(Screen().updateType, core::UpdateType::UpdateFail);
  EXPECT_EQ(ReadData("update.txt"), "kept");

  peer.list = "header\n";
  Screen().OpenUpdate(core::UpdateType::Update, {});  // the OK button's retry does the same
  engine::Preferences::Current().SetInt("Version", 9);
  core::CommonFunManager::Instance().minVersion = 5;
  for (int i = 0; i < 5000 && StateIndex(*gm) != 3; ++i) {
    engine_.StepFrame(1.0f / 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(Stored(), 5);
}

TEST_F(UpdateUITest, VersionReplyModes) {
  gm = &Start();
  // A mini-game scene in the update folder: loading it replaces everything there.
  AsyncLoader::InitPath();
  fs::create_directories(Data() / "Scene");
  std::ofstream(Data() / "Scene/minigame.vessek", std::ios::binary)
      << engine::WriteBundle({{"MiniGame", engine::AssetType::Template, R"({"name": "MiniGame"})"}});
  AsyncLoader::AddUpdatedFile("Scene/minigame.vessek");
  engine::Handle<engine::GameObject> manager(root_);
  auto reply = [](int result, int little, const std::string& download = "") {
    protobuf::PBVersionResponse r;
    r.set_result(result);
    r.set_littlegameopen(little);
    r.set_download(download);
    r.set_announce("http://notes");
    r.set_key("k\x01");
    r.set_minver(4);
    return r;
  };
  Screen().VersionResponse(reply(-1, 1));
  EXPECT_EQ(Screen().updateType, core::UpdateType::None);
  EXPECT_EQ(core::CommonFunManager::Instance().announceUrl, "http://notes");
  EXPECT_EQ(core::CommonFunManager::Instance().minVersion, 4);
  EXPECT_EQ(core::CommonFunManager::Instance().adeKey, (std::vector<uint8_t>{'k', 1}));

  Screen().VersionResponse(reply(-2, 0, "http://full"));
  EXPECT_EQ(Screen().updateType, core::UpdateType::ReDown);
  EXPECT_EQ(Screen().failTipsLab, "redown");
  Screen().VersionResponse(reply(7, 0));
  EXPECT_EQ(Screen().updateType, core::UpdateType::VerFail);
  EXPECT_EQ(Screen().failTipsLab, "version");
  EXPECT_FALSE(gm->isChangeGame);
  Screen().VersionResponse(reply(0, 2));
  EXPECT_TRUE(gm->isChangeGame);
  EXPECT_EQ(StateIndex(*gm), 3);

  // The mini game asked for above loads in place of everything, the game manager included.
  engine::log::Capture log;
  for (int i = 0; i < 10 && !log.Contains("scene MiniGame"); ++i) engine_.StepFrame(1.0f / 30);
  EXPECT_TRUE(log.Contains("scene MiniGame loaded"));
  engine_.StepFrame(1.0f / 30);
  EXPECT_FALSE(manager.Get());
  root_ = nullptr;
}

TEST_F(UpdateUITest, OfflineWaitsForTheNetworkOnEveryTenthTick) {
  engine::Application& app = engine::Application::Current();
  app.SetInternetReachability(engine::NetworkReachability::NotReachable);
  gm = &Start();
  EXPECT_EQ(Screen().updateType, core::UpdateType::Offline);
  EXPECT_EQ(Screen().offlineText, "offline");
  EXPECT_TRUE(gm->States().empty());
  for (int i = 0; i < 10; ++i) Screen().FixedUpdate();  // the 10th tick finds no network
  app.SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  for (int i = 0; i < 9; ++i) Screen().FixedUpdate();
  EXPECT_TRUE(gm->States().empty());  // asked only on every 10th tick
  Screen().FixedUpdate();
  EXPECT_EQ(gm->States().size(), 13u);
  EXPECT_EQ(Screen().updateType, core::UpdateType::None);
  EXPECT_FALSE(Screen().gameObject().activeSelf());
}

TEST_F(UpdateUITest, ButtonsByMode) {
  gm = &Start();
  engine::GameObject* ok = &Screen().gameObject().transform().Find("failObj/OKBtn")->gameObject();
  engine::GameObject* cancel = &Screen().gameObject().transform().Find("failObj/CanelBtn")->gameObject();
  Screen().downUrl = "http://full";
  Screen().OpenUpdate(core::UpdateType::ReDown, {});
  Screen().OnClick(ok);
  EXPECT_EQ(engine::Application::Current().lastOpenedUrl(), "http://full");
  EXPECT_FALSE(engine::Application::Current().quitRequested());
  Screen().updateFailInfo = "bad version";
  Screen().OpenUpdate(core::UpdateType::VerFail, {});
  EXPECT_EQ(Screen().failTipsLab, "bad version");
  Screen().OnClick(cancel);
  EXPECT_TRUE(engine::Application::Current().quitRequested());
}

// The city's relogin cannot reach the game server: the network-drop screen's OK connects to that
// server again, not to the login server. When the city's next relogin gets through by itself, the
// screen goes away instead of waiting to break the working connection.
TEST_F(UpdateUITest, NetDropRetriesTheServerThatFailedAndGoesOnceReconnected) {
  loaderPolls = 1 << 30;  // the splash never ends: no version request to the login server
  engine::Handle<engine::GameObject> city(engine::GameObject::Create("city"));
  city->AddComponent<toolkit::BoxCollider>()->size = {1e5f, 1e5f, 0};
  gm = &Start([&](core::GameManager& g) { g.LoginUrl = "127.0.0.1:" + std::to_string(loginPeer->Port()); });
  for (int i = 0; i < 100 && StateIndex(*gm) != 0; ++i) engine_.StepFrame(1.0f / 30);
  gm->ChangeState(core::GameStatus::HOME);
  auto game = std::make_unique<net::testing::TestPeer>();
  const uint16_t gamePort = game->Port();
  game.reset();  // its port now refuses
  Database::OnEnterGame();
  Database::game->session = "127.0.0.1";
  Database::game->port = gamePort;
  net::TcpConnect& tcp = net::TcpConnect::Instance();
  engine::GameObject* ok = &Screen().gameObject().transform().Find("failObj/OKBtn")->gameObject();

  tcp.SetCurNetState(net::NetState::DROPPED);
  gm->FixedUpdate();
  ASSERT_EQ(Screen().updateType, core::UpdateType::NetDrop);
  EXPECT_EQ(Screen().failTipsLab, "dropped");
  game = std::make_unique<net::testing::TestPeer>("127.0.0.1", gamePort);
  // A finger on the OK button: the UI camera's touch handling hands its click to the screen, not
  // to the city's touch area under the whole screen (found first).
  ASSERT_TRUE(city);
  auto* touches = engine::GameObject::Create("GUICamera")->AddComponent<toolkit::TouchCamera>();
  toolkit::Finger::Instance().Tap(touches->WorldToScreen(ok->transform().position()));
  for (int i = 0; i < 10 && !toolkit::Finger::Instance().idle(); ++i) engine_.StepFrame(1.0f / 30);
  EXPECT_FALSE(Screen().gameObject().activeSelf());
  EXPECT_EQ(tcp.CurNetState(), net::NetState::WORKING);
  ASSERT_TRUE(game->Accept());
  const auto sent = game->ReadFrame();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->cmd, protobuf::__PBReLoginRequest);
  EXPECT_FALSE(loginPeer->Accept(100));

  game.reset();
  tcp.DropConnect();
  gm->FixedUpdate();
  ASSERT_EQ(Screen().updateType, core::UpdateType::NetDrop);
  ASSERT_TRUE(Screen().gameObject().activeSelf());
  game = std::make_unique<net::testing::TestPeer>("127.0.0.1", gamePort);
  for (int i = 0; i < 100 && Screen().gameObject().activeSelf(); ++i) engine_.StepFrame(1.0f / 30);
  EXPECT_EQ(tcp.CurNetState(), net::NetState::WORKING);
  EXPECT_FALSE(Screen().gameObject().activeSelf());
  EXPECT_EQ(Screen().updateType, core::UpdateType::None);
  ASSERT_TRUE(game->Accept());
  Screen().OnClick(ok);  // no longer the network-drop form: nothing reconnects
  EXPECT_EQ(tcp.CurNetState(), net::NetState::WORKING);
  EXPECT_FALSE(loginPeer->Accept(100));
  EXPECT_FALSE(game->ClientClosed(100));
}

TEST(StartLoadingTest, BarAndMarkerFollowTheProgress) {
  engine::Engine e;
  RegisterStartScreens(e.resources());
  engine::GameObject* screen = engine::Instantiate(*e.resources().LoadTemplate("Prefabs/StartLoading"));
  auto* bar = screen->GetComponent<StartLoading>();
  bar->SetProgress(0.42f);
  EXPECT_EQ(bar->progressLab, "42%");
  EXPECT_FLOAT_EQ(screen->transform().Find("tra")->localPosition().x, 0.42f * 939 - 468);
  EXPECT_FLOAT_EQ(screen->transform().Find("progressSpr")->localScale().x, 0.42f);
  EXPECT_FLOAT_EQ(screen->transform().Find("tra")->localPosition().y, -315);
}

// Twice on one data folder, as a player starts the client again: the second pass finds nothing
// new and the stored bundles carry its version. Files the list names at a later version are not
// fetched, and their loads read the package's copies.
TEST_F(UpdateUITest, BootsThroughUpdateAndLoadingToLogin) {
  peer.files = {{"note", "return 1"}};
  peer.list = "header\n" + peer.Line(2, "/files/note", "lua/note.lua.txt") +
              peer.Line(3, "/files/later", "GUI/DataTable/ConfigText.bytes") + peer.Line(3, "/files/later", "Sound/bgm1.vessek");
  net::testing::TestPeer login;
  login.On(protobuf::__PBVersionRequest, [this](net::testing::TestPeer& p, const net::Envelope& e) {
    protobuf::PBVersionRequest request;
    net::Deserialize(e.content, request);
    calls.push_back("asked version " + std::to_string(request.version()) + " " + request.platform());
    protobuf::PBVersionResponse r;
    r.set_result(-1);
    r.set_download(peer.Url("/update.txt"));
    r.set_minver(2);
    p.Reply(protobuf::__PBVersionResponse, net::Serialize(r));
  });
  engine::log::Capture log;
  const fs::path data = Data() / "boot";
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    if (run > 0) {
      GameTest::SetUp();  // a new process: nothing kept but the data folder
      calls.clear();
    }
    engine::EngineOptions options;
    options.packageFolder = std::string(RPG_SOURCE_DIR) + "/samples/package";
    options.persistentDataFolder = data.string();
    engine::Engine e(options);
    RegisterStartScreens(e.resources());
    e.resources().RegisterData("Update/updateFont", "id\ttext\n3\tdone\n");
    InstallGameServices();
    // The version request goes out through the senders to the login server the game manager
    // names, as the client's wiring has it; its reply goes to the screen as the handlers do.
    struct ManagerSenderPort final : net::RecordingSenderPort {
      std::string LoginUrl() override {
        const core::GameManager* gm = core::GameManager::Instance();
        return gm ? gm->LoginUrl : std::string();
      }
      std::string CheckPlatFromName() override {
        const core::GameManager* gm = core::GameManager::Instance();
        return gm ? gm->CheckPlatFromName() : std::string();
      }
    };
    net::SenderPort::Install(std::make_shared<ManagerSenderPort>());
    net::MessageDispatcher::Instance().Register(protobuf::__PBVersionResponse, [](const net::NetMessage& m) {
      UpdateUI::Instance()->VersionResponse(*m.To<protobuf::PBVersionResponse>());
    });
    core::GameManager& manager =
        Start([&](core::GameManager& g) { g.LoginUrl = "127.0.0.1:" + std::to_string(login.Port()); });

    std::vector<int> visited;
    for (int i = 0; i < 3000 && StateIndex(manager) != 4; ++i) {
      e.StepFrame(1.0f / 30);
      login.Serve(0);
      const int s = StateIndex(manager);
      if (s >= 0 && (visited.empty() || visited.back() != s)) visited.push_back(s);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 2, 3, 4}));
    EXPECT_TRUE(Called("asked version " + std::string(run == 0 ? "1" : "2") + " TestPF"));
    EXPECT_EQ(engine::Preferences::Current().GetInt("Version"), 2);
    EXPECT_EQ(peer.Hits("note"), 1);  // the second pass has nothing new
    EXPECT_EQ(peer.Hits("later"), 0);
    std::ifstream note(data / "lua/note.lua.txt");
    EXPECT_TRUE(note.good());
    EXPECT_TRUE(Called("open MessageBoxUI"));
    EXPECT_TRUE(Called("open LoginbgUI"));
    EXPECT_FALSE(Database::tables().empty());
    EXPECT_GT((config::CSVTable<int, DataTables::ConfigText>::Instance().getDataCount()), 0);
    // No load failed: neither a table nor a bundle (a fetch's error names the file it could not read).
    for (const char* failure : {"LoadAssetErr", "cannot read", "cannot be read", "stored bundle"})
      EXPECT_FALSE(log.Contains(failure)) << failure;
    log.Clear();
    engine::DestroyImmediate(root_);
    root_ = nullptr;
  }
}

}  // namespace
}  // namespace resources
