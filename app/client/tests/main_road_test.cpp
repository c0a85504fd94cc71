// The client's road from start-up to the main city, into the dungeon fight the main screen's
// script starts and back to the city, against the development server in process:
// the real senders, handlers, update screen and patch service, windows and the sample package's
// window scripts, client and server stepped in turn on the simulated clock, bounded in frames.
// The same road with each of the server's misbehaviours switched on at one chosen step.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <thread>

#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "dev_server.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/single_instance.h"
#include "fight/view/fight_renderer.h"
#include "client/state_reporter.h"
#include "client/wiring.h"
#include "net/tcp_connect.h"
#include "patch_service.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"
#include "social_peer.h"
#include "resources/update_ui.h"
#include "ui/message_box.h"

namespace client {
namespace {

namespace fs = std::filesystem;
namespace pb = ::protobuf;
using net::testing::Misbehaviour;

// A fault of the server: replies to the chosen request of one port take the misbehaviour.
struct Fault {
  bool gamePort = false;
  int32_t request = 0;
  Misbehaviour mode = Misbehaviour::None;
  int skip = 0;           // requests of that id answered well before
  int acceptDelayMs = 0;  // both ports accept this late, the whole run
  bool dropInFight = false;  // the game connection is closed once two rounds were shown
};

// What one run of the client left.
struct RunResult {
  std::vector<std::string> states;  // the states passed up to the road's end, each once in a row
  std::vector<std::string> lines;   // the readable trace
  int32_t pid = 0;
  std::string token;
  bool boxUp = false;  // the message box is up at the end
  bool connected = false;
  int version = 0;  // the stored "Version"
  std::string lastLogin;  // the remembered login
  int fightsSettled = 0;  // end-fight requests the server settled
  bool dropped = false;  // the mid-fight drop happened
  bool Logged(std::string_view part) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
  }
};

class MainRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("main-road-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    server_.reset();
    patches_.reset();
    fs::remove_all(dir_);
  }

  // The server, with the sample patch when `patch` is set.
  void StartServer(bool patch, const Fault& fault = {}) {
    devserver::Options options;
    options.loginPort = 0;
    options.gamePort = 0;
    options.accountsFile = (dir_ / "accounts.db").string();
    options.hashIterations = 1000;
    options.packageFolder = kPackage;
    options.acceptDelayMs = fault.acceptDelayMs;
    if (patch) {
      patches_ = std::make_unique<CLI::App>();
      patchService_ = std::make_unique<devserver::PatchService>(*patches_);
      patches_->parse("--patch-folder " + std::string(RPG_SOURCE_DIR) + "/samples/patches", false);
      ASSERT_TRUE(patchService_->Start("127.0.0.1"));
      options.patchListUrl = patchService_->ListUrl();
      options.minVersion = patchService_->TopVersion();
    }
    server_ = std::make_unique<devserver::DevServer>(options);
    if (fault.mode != Misbehaviour::None)
      (fault.gamePort ? server_->gamePeer() : server_->loginPeer()).MisbehaveAt(fault.request, fault.mode, 1, fault.skip);
  }

  // One run of the client on the data folder: boots and steps until HOME and then
  // `framesAfterHome` more, or to the frame bound.
  RunResult Boot(int framesAfterHome = kHomeFrames, bool dropInFight = false) {
    engine::ResetAllInstancesForTests();
    RunResult run;
    {
      engine::log::Capture capture;
      engine::EngineOptions options;
      options.packageFolder = kPackage;
      options.persistentDataFolder = (dir_ / "data").string();
      engine::Engine e(options);
      WireGame();
      engine::GameObject* root = engine::GameObject::Create("GameManager");
      using core::GameStatus;
      auto* reporter = root->AddComponent<StateReporter>(
          std::vector<GameStatus>{GameStatus::HOME, GameStatus::BATTLE, GameStatus::HOME}, awaitSteps_);
      auto gm = std::make_unique<core::GameManager>();
      gm->LoginUrl = "127.0.0.1:" + std::to_string(server_->LoginPort());
      gm->ShowErrorData = true;  // as the client runs: what a show skips is logged
      auto* manager = static_cast<core::GameManager*>(root->AddComponent(std::move(gm)));
      int after = 0;
      const int bound = awaitSteps_ ? kRoadFrames : kFrames;
      for (int frame = 0; frame < bound && after <= framesAfterHome && !(stopWhen_ && stopWhen_()); ++frame) {
        server_->ServeUntilIdle();
        e.StepFrame(1.0f / 30);
        if (eachFrame_) eachFrame_();
        const std::string name = core::StateName(Index(*manager));
        // The states of the road the reporter watches; the main screen's later steps go on after.
        if (!reporter->reached && (run.states.empty() || run.states.back() != name)) run.states.push_back(name);
        if (reporter->reached) ++after;
        const auto& waves = fightview::FightRenderer::Instance().sendRecordTurn;
        if (dropInFight && !run.dropped && manager->CurStateIs(GameStatus::BATTLE) && !waves.empty() &&
            waves.front()->rounds.size() >= 2) {
          run.dropped = true;
          server_->DropGameConnection();
        }
        // The loopback peers answer between frames.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      run.pid = Database::game && Database::game->player ? Database::game->player->pid : 0;
      run.token = Database::game ? Database::game->token : "";
      const ui::MessageBoxUI* box = ui::MessageBoxUI::Instance();
      run.boxUp = box && box->gameObject().activeSelf();
      run.connected = net::TcpConnect::Instance().CurNetState() == net::NetState::WORKING;
      run.version = engine::Preferences::Current().GetInt("Version");
      run.lastLogin = engine::Preferences::Current().GetString("LASTLOGIN", "");
      run.fightsSettled = server_->FightsSettled();
      for (const std::string& line : SummaryLines(Summary(), e.time().frameCount(), 0, reporter->reached))
        engine::log::Info("summary: {}", line);
      engine::DestroyImmediate(root);
      run.lines = capture.Lines();
    }
    engine::ResetAllInstancesForTests();
    return run;
  }
  // One run with the second client's part played beside it over loopback (the road's social steps
  // need it), until the script's road is over; `watch` runs after each frame too.
  RunResult BootWithPeer(const std::function<void()>& watch = nullptr) {
    awaitSteps_ = true;
    auto peer = std::make_unique<devserver::SocialPeer>(*server_, "peer", "Peer");
    eachFrame_ = [&] {
      peer->Step();
      if (watch) watch();
    };
    RunResult run = Boot();
    for (int i = 0; i < 100 && !peer->Over(); ++i) {
      server_->ServeUntilIdle();
      peer->Step();
    }
    EXPECT_TRUE(peer->Over());
    eachFrame_ = nullptr;
    return run;
  }
  static int Index(const core::GameManager& gm) {
    for (size_t i = 0; i < gm.States().size(); ++i)
      if (gm.States()[i].get() == gm.CurState()) return int(i);
    return -1;
  }

  // The boot takes about 60 frames, the fight about 1500.
  static constexpr int kFrames = 6000;
  // The whole road of the main screen's script.
  static constexpr int kRoadFrames = 20000;
  // What the first HOME frames open and show.
  static constexpr int kHomeFrames = 3;
  // Past the first keep-alive ping of the city (601 fixed steps of 0.05 s from CHANGE on, about
  // 900 frames of 1/30 s) and the relogin it may lead to.
  static constexpr int kPastFirstPing = 1100;
  static inline const std::string kPackage = std::string(RPG_SOURCE_DIR) + "/samples/package";
  static inline const std::vector<std::string> kRoad{"SPLASH", "UPDATE", "LOADING", "LOGIN", "CHANGE",
                                                     "HOME",   "CHANGE", "BATTLE",  "CHANGE", "HOME"};
  static inline const std::vector<std::string> kToLogin{"SPLASH", "UPDATE", "LOADING", "LOGIN"};
  std::unique_ptr<CLI::App> patches_;
  std::unique_ptr<devserver::PatchService> patchService_;
  std::unique_ptr<devserver::DevServer> server_;
  fs::path dir_;
  // Runs after each frame of a boot (a peer beside the client); with `awaitSteps_` a boot goes
  // on until the script's road is over.
  std::function<void()> eachFrame_;
  bool awaitSteps_ = false;
  std::function<bool()> stopWhen_;  // asked before each frame: the boot ends when it says so
};

// The first run patches (a table that opens the titles, a main-screen script that greets),
// registers the demo account and creates its character; the second, on the same data, finds
// the patch applied, remembers the login and enters that character.
TEST_F(MainRoad, PatchesRegistersThenLogsInToTheSameCharacter) {
  StartServer(true);
  const RunResult first = Boot();
  EXPECT_EQ(first.states, kRoad);
  EXPECT_NE(first.pid, 0);
  EXPECT_FALSE(first.boxUp);
  EXPECT_EQ(first.version, 2);
  EXPECT_TRUE(first.Logged("patch: 2 files to download"));
  EXPECT_TRUE(first.Logged("update: Downloading(1/2)"));
  EXPECT_TRUE(first.Logged("sent PBPreRegistRequest"));
  EXPECT_EQ(first.lastLogin, "demo");
  EXPECT_TRUE(first.Logged("sent PBCreateRequest"));
  // What the patch changed shows on the way into the city.
  EXPECT_TRUE(first.Logged("sent PBTitleHomeRequest"));
  EXPECT_TRUE(first.Logged("note: Welcome to the city (main screen of patch 2)"));
  EXPECT_TRUE(first.Logged("window MainBtnUI opened"));
  EXPECT_TRUE(first.Logged("summary: time to HOME:"));
  // The city shows the devserver's other players and the player walks to task point 1 first.
  EXPECT_TRUE(first.Logged("city: shown with 2 NPCs and 3 other players"));
  EXPECT_TRUE(first.Logged("city: the player arrived at task point 1"));
  // The main screen's script started the dungeon; each round shown has its line, the result
  // window's script led back to the city.
  EXPECT_TRUE(first.Logged("sent PBStartFightRequest"));
  EXPECT_TRUE(first.Logged("fight: wave 1 round 1:"));
  EXPECT_TRUE(first.Logged("sent PBEndFightRequest"));
  EXPECT_TRUE(first.Logged("received PBEndFightResponse"));
  EXPECT_TRUE(first.Logged("window FightResultUI opened"));
  EXPECT_TRUE(first.Logged("window FightResultUI closed"));
  EXPECT_TRUE(first.Logged("summary: fight: won, "));
  // The sample fight shows every attack type, and no show went without a clip, bone, effect,
  // anchor or row it looked up.
  EXPECT_TRUE(first.Logged(
      "attack types shown: NearAtk FarAtk FazhenAtk NearJumpAtk BackAtk JewelAtk SkillZhenfa"));
  // The slash effect swaps its attacker's face for 6 steps, and the face comes back; runs and
  // stands switch the models' run and stand effects.
  EXPECT_TRUE(first.Logged("shows face 0 for 6 steps"));
  EXPECT_TRUE(first.Logged("shows its normal face again after 6 steps"));
  EXPECT_TRUE(first.Logged("run/stand effects of Fight_Hero_01: run"));
  EXPECT_TRUE(first.Logged("run/stand effects of Fight_Hero_01: stand"));
  for (const char* missing : {"skipped", "= null", "the map has no", "ends at once", "no lock marker",
                              "no defeat effect", "no first target", "without its", "Fight map:", "below it"})
    EXPECT_FALSE(first.Logged(missing)) << missing;
  EXPECT_EQ(first.fightsSettled, 1);
  EXPECT_TRUE(fs::exists(dir_ / "data/lua/mainbtnui.lua"));

  const RunResult second = Boot();
  EXPECT_EQ(second.states, kRoad);
  EXPECT_EQ(second.pid, first.pid);
  EXPECT_EQ(second.version, 2);
  EXPECT_FALSE(second.Logged("patch:   version"));
  EXPECT_TRUE(second.Logged("summary: patch: nothing to download (stored version 2)"));
  EXPECT_FALSE(second.Logged("sent PBCreateRequest"));
  EXPECT_FALSE(second.Logged("PreRegist"));
  EXPECT_TRUE(second.Logged("sent PBTitleHomeRequest"));
  EXPECT_TRUE(second.Logged("note: Welcome to the city (main screen of patch 2)"));
  EXPECT_TRUE(second.Logged("summary: fight: won, "));
  EXPECT_EQ(second.fightsSettled, 2);  // the server counts both runs
}

// ---- the first guide and the story movie ----

// A new character is led through the first guide on its first HOME by taps where the hand points
// (the step without a hand waits for its own time); the devserver keeps the save, so the second
// run on the same data is not guided again. After the fight the story movie plays, fills its
// placeholders and reports its end back in the city.
TEST_F(MainRoad, TheFirstGuideIsFollowedOnceAndTheStoryMovieEnds) {
  StartServer(false);
  // The interface mask goes to the movie's interface layer while the movie plays, and back.
  std::vector<int> maskLayers;
  const RunResult first = BootWithPeer([&] {
    const core::GameManager* gm = core::GameManager::Instance();
    const engine::GameObject* mask = gm ? gm->MaskObj.Get() : nullptr;
    if (mask && (maskLayers.empty() || maskLayers.back() != mask->layer())) maskLayers.push_back(mask->layer());
  });
  EXPECT_EQ(maskLayers, (std::vector<int>{8, 21, 8}));
  EXPECT_TRUE(first.Logged("road: guide: followed 3 steps with 2 taps, saved"));
  EXPECT_TRUE(first.Logged("sent PBNewPlayerGuideRequest"));
  EXPECT_EQ(server_->guides().GuideOf(first.pid), 2);
  EXPECT_TRUE(first.Logged("window CGOverUI opened"));
  EXPECT_TRUE(first.Logged("window CGOverUI closed"));
  EXPECT_TRUE(first.Logged("road: story movie: played, back in HOME"));
  EXPECT_FALSE(first.Logged("[MovieManager]"));  // no placeholder without its model
  EXPECT_TRUE(first.Logged("road: over"));

  const RunResult second = BootWithPeer();
  EXPECT_EQ(second.pid, first.pid);
  EXPECT_TRUE(second.Logged("road: guide: done before"));
  EXPECT_FALSE(second.Logged("sent PBNewPlayerGuideRequest"));
  EXPECT_TRUE(second.Logged("road: story movie: played, back in HOME"));
  EXPECT_EQ(server_->guides().GuideOf(second.pid), 2);
}

// ---- end of the first guide and the story movie ----

// Back from the fight the city's controls are used as fingers would and the player mounts the
// package's ride. The last step visits the bag: its list fills and scrolls, its spin, tab, model,
// touch button and drop slot are used as fingers would, and it closes. Its sounds and the
// buttons' clicks are the package's built-in sounds, each named in the debug log as it starts.
// Every window the client caches has a layout, and the windows find their UI camera.
TEST_F(MainRoad, TheBagsControlsAreUsedAndTheInterfaceSoundsPlay) {
  StartServer(false);
  const engine::log::Level level = engine::log::GetLevel();
  engine::log::SetLevel(engine::log::Level::Debug);
  const RunResult run = BootWithPeer();
  engine::log::SetLevel(level);
  for (const char* line : {"road: city controls: tapped player 0, camera turned, joystick moved and let go, "
                           "follower ran, line-up switched, ride mounted",
                           "window PackUI opened",
                           "road: bag window: 3 items listed, 2 rows, list scrolled, spin at 2, tab 1, model shown, "
                           "touch button pressed, item dropped, closed",
                           "window PackUI closed", "sound started: Sound/buttonClick", "sound started: tinkle",
                           "road: over"})
    EXPECT_TRUE(run.Logged(line)) << line;
  for (const char* missing : {"not loaded: no layout file", "no GUI camera",
                              "no model for role", "(not done)"})
    EXPECT_FALSE(run.Logged(missing)) << missing;
}

// A patched script that the update list names but the folder lacks (its file lost after the
// version was stored) is read from the package instead: the road goes on with the old screen.
TEST_F(MainRoad, AListedPatchScriptMissingFromTheFolderFallsBackToThePackage) {
  StartServer(true);
  ASSERT_EQ(Boot().version, 2);
  ASSERT_TRUE(fs::remove(dir_ / "data/lua/mainbtnui.lua"));
  const RunResult run = Boot();
  EXPECT_EQ(run.states, kRoad);
  EXPECT_TRUE(run.Logged("window MainBtnUI opened"));
  EXPECT_FALSE(run.Logged("note: Welcome"));
}

// Without the patch the titles stay closed and the main screen says nothing.
TEST_F(MainRoad, WithoutThePatchTheTitlesStayClosed) {
  StartServer(false);
  const RunResult run = Boot();
  EXPECT_EQ(run.states, kRoad);
  EXPECT_EQ(run.version, 1);
  EXPECT_FALSE(run.Logged("sent PBTitleHomeRequest"));
  EXPECT_FALSE(run.Logged("note: Welcome"));
}

// A demo account the server knows under another password: the login screen stays with the
// message box up, and nothing is registered over it.
TEST_F(MainRoad, WrongPasswordStaysOnTheLoginScreen) {
  StartServer(false);
  ASSERT_TRUE(server_->accounts().Register("demo", "another-password"));
  const RunResult run = Boot();
  EXPECT_EQ(run.states, kToLogin);
  EXPECT_EQ(run.pid, 0);
  EXPECT_TRUE(run.boxUp);
  EXPECT_TRUE(run.Logged("message box: wrong password"));
  EXPECT_TRUE(run.Logged("summary: stopped in LOGIN before the road was done"));
  EXPECT_FALSE(server_->accounts().Register("demo", "demo-pass-1"));
}

// Each misbehaviour of the server at one step of the road (in the city: the keep-alive ping, the
// second ping after the player reply's). In the city a broken frame drops the
// connection and the client logs in again behind "WaitingUI"; a frame that cannot be read is
// cleared and the road goes on; in the login states nothing retries, so the client stays where
// it was and its summary names the request left without an answer.
enum class Outcome { Home, Relogin, StaysInLogin, ReloginMidFight };

struct FaultCase {
  const char* name;
  Fault fault;
  Outcome outcome;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class MainRoadFaults : public MainRoad, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(MainRoadFaults, RecoversOrStopsClearly) {
  const FaultCase& c = GetParam();
  StartServer(false, c.fault);
  const bool shortRun = c.outcome == Outcome::StaysInLogin || c.outcome == Outcome::ReloginMidFight;
  const RunResult run = Boot(shortRun ? kHomeFrames : kPastFirstPing, c.fault.dropInFight);
  switch (c.outcome) {
    case Outcome::Home:
      EXPECT_EQ(run.states, kRoad);
      EXPECT_TRUE(run.connected);
      EXPECT_FALSE(run.Logged("sent PBReLoginRequest"));
      break;
    case Outcome::Relogin:
      EXPECT_EQ(run.states, kRoad);
      EXPECT_TRUE(run.Logged("sent PBReLoginRequest"));
      EXPECT_TRUE(run.Logged("window WaitingUI opened"));
      EXPECT_TRUE(run.Logged("received PBReLoginResponse"));
      EXPECT_TRUE(run.Logged("window WaitingUI closed"));
      EXPECT_TRUE(run.connected);
      EXPECT_FALSE(run.boxUp);
      break;
    case Outcome::ReloginMidFight:
      // The fight goes on being shown; its end-fight request leaves after the relogin, once.
      EXPECT_TRUE(run.dropped);
      EXPECT_EQ(run.states, kRoad);
      EXPECT_TRUE(run.Logged("sent PBReLoginRequest"));
      EXPECT_TRUE(run.Logged("received PBReLoginResponse"));
      EXPECT_TRUE(run.Logged("window FightResultUI opened"));
      EXPECT_EQ(run.fightsSettled, 1);
      EXPECT_TRUE(run.connected);
      break;
    case Outcome::StaysInLogin:
      EXPECT_EQ(run.states.back(), "LOGIN");
      EXPECT_TRUE(run.Logged("summary: stopped in LOGIN before the road was done"));
      break;
  }
  EXPECT_TRUE(run.Logged("summary: frames:"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, MainRoadFaults,
    ::testing::Values(
        FaultCase{"SplitLoginReply", {false, pb::__PBLoginRequest, Misbehaviour::Split}, Outcome::Home},
        FaultCase{"DoublePlayerReply", {true, pb::__PBPlayerRequest, Misbehaviour::Double}, Outcome::Home},
        FaultCase{"EmptyFrameBeforeVersionReply", {false, pb::__PBVersionRequest, Misbehaviour::ZeroLength},
                  Outcome::Home},
        FaultCase{"GarbagePingReply", {true, pb::__PBPingRequest, Misbehaviour::Garbage, 1}, Outcome::Home},
        FaultCase{"EncryptedPingReply", {true, pb::__PBPingRequest, Misbehaviour::Encrypted, 1}, Outcome::Home},
        FaultCase{"NegativeLengthInTheCity", {true, pb::__PBPingRequest, Misbehaviour::NegativeLength, 1},
                  Outcome::Relogin},
        FaultCase{"HugeLengthInTheCity", {true, pb::__PBPingRequest, Misbehaviour::HugeLength, 1}, Outcome::Relogin},
        FaultCase{"CloseMidFrameInTheCity", {true, pb::__PBPingRequest, Misbehaviour::CloseMidFrame, 1},
                  Outcome::Relogin},
        FaultCase{"SilentPing", {true, pb::__PBPingRequest, Misbehaviour::Silent, 1}, Outcome::Home},
        FaultCase{"CloseMidFrameAtPreLogin", {false, pb::__PBPreLoginRequest, Misbehaviour::CloseMidFrame},
                  Outcome::StaysInLogin},
        FaultCase{"HugeLengthAtTheSession", {true, pb::__PBSessionRequest, Misbehaviour::HugeLength},
                  Outcome::StaysInLogin},
        FaultCase{"SilentSession", {true, pb::__PBSessionRequest, Misbehaviour::Silent}, Outcome::StaysInLogin},
        FaultCase{"GarbageDungeonList", {true, pb::__PBDungeonsRequest, Misbehaviour::Garbage},
                  Outcome::StaysInLogin},
        FaultCase{"SlowAccept", {false, 0, Misbehaviour::None, 0, 300}, Outcome::Home},
        FaultCase{"DroppedMidFight", {true, 0, Misbehaviour::None, 0, 0, true}, Outcome::ReloginMidFight}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// ---- social steps ----

// The social steps with the peer beside the client (the peer client's part played over loopback):
// the welcome mail's reward taken, the peer a friend, its answer to a private line in the chat
// store, its guild joined, and the goodbye that ends its road. The second run finds all of it
// done, and nothing is paid or joined twice.
TEST_F(MainRoad, SocialStepsWithThePeerAndAgainOnTheSameData) {
  StartServer(false);
  struct Seen {
    std::string answer;  // the peer's line in the client's private conversations
  };
  auto playWithPeer = [&](Seen& seen) {
    return BootWithPeer([&] {
      const auto peerChar = server_->accounts().CharacterByName("Peer");
      const auto& chat = Database::game ? Database::game->chatManager : nullptr;
      const auto channel = chat && peerChar ? chat->GetChannel(data::ChannelType::CHAN_PRIVATE) : nullptr;
      const auto* lines = channel ? channel->GetPrivatechats(peerChar->pid) : nullptr;
      if (lines && !lines->empty()) seen.answer = lines->back()->message;
    });
  };
  const auto paid = [](const RunResult& run) {
    return std::count_if(run.lines.begin(), run.lines.end(),
                         [](const std::string& l) { return l.find("devserver: mail") != l.npos && l.ends_with(" paid"); });
  };

  Seen firstSeen;
  const RunResult first = playWithPeer(firstSeen);
  EXPECT_TRUE(first.Logged("road: mail reward: reward taken: 9001 x5"));
  EXPECT_TRUE(first.Logged("road: friend added: friends with Peer"));
  EXPECT_TRUE(first.Logged("road: chat line: Peer answered \"hello back, Demo\""));
  EXPECT_TRUE(first.Logged("road: guild joined: member of Peer Hall"));
  EXPECT_TRUE(first.Logged("road: goodbye: told Peer goodbye"));
  EXPECT_TRUE(first.Logged("road: over"));
  EXPECT_EQ(firstSeen.answer, "hello back, Demo");
  EXPECT_EQ(paid(first), 1);
  const auto peerChar = server_->accounts().CharacterByName("Peer");
  ASSERT_TRUE(peerChar);
  auto& social = server_->social();
  EXPECT_TRUE(social.AreFriends(first.pid, peerChar->pid));
  const auto member = social.MemberOf(first.pid);
  ASSERT_TRUE(member);
  EXPECT_EQ(social.GuildById(member->guild)->master, peerChar->pid);

  Seen secondSeen;
  const RunResult second = playWithPeer(secondSeen);
  EXPECT_EQ(second.pid, first.pid);
  EXPECT_TRUE(second.Logged("road: mail reward: no reward left"));
  EXPECT_TRUE(second.Logged("road: friend added: already friends with Peer"));
  EXPECT_TRUE(second.Logged("road: chat line: Peer answered"));
  EXPECT_TRUE(second.Logged("road: guild joined: already a member of Peer Hall"));
  EXPECT_TRUE(second.Logged("road: over"));
  EXPECT_FALSE(second.Logged("(not done)"));
  EXPECT_EQ(paid(second), 0);
  const auto mails = social.MailsOf(first.pid);
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_TRUE(mails[0].taken);
  EXPECT_EQ(social.Members(member->guild).size(), 2u);
}

// The peer's road in the client: the guild it creates on its first run opens the guild's home,
// whose back button leads to the main screen, where the road goes on to host; the second run
// finds the guild it leads.
TEST_F(MainRoad, ThePeerRoadCreatesItsGuildOnceAndComesBackToTheMainScreen) {
  StartServer(false);
  Options() = RoadOptions{"peer", "peer"};
  stopWhen_ = [] { return Summary().stepAt == "host"; };
  const RunResult first = Boot();
  const RunResult second = Boot();
  Options() = RoadOptions{};
  stopWhen_ = nullptr;
  const auto order = [](const RunResult& run, std::vector<std::string> parts) {
    auto at = run.lines.begin();
    for (const std::string& part : parts) {
      at = std::find_if(at, run.lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
      if (at == run.lines.end()) return part;
    }
    return std::string();
  };
  EXPECT_EQ(order(first, {"sent PBGuildCreateRequest", "window GuildUI opened", "road: guild led: created Peer Hall",
                          "window GuildUI closed", "window MainBtnUI opened", "road: host begins"}),
            "");
  EXPECT_EQ(order(second, {"road: guild led: leads Peer Hall", "road: host begins"}), "");
  EXPECT_FALSE(second.Logged("sent PBGuildCreateRequest"));
  const auto peer = server_->accounts().CharacterOf("peer", 1);
  ASSERT_TRUE(peer);
  EXPECT_EQ(peer->name, "Peer");
  EXPECT_EQ(server_->social().GuildCount(), 1);
  EXPECT_EQ(server_->social().MemberOf(peer->pid)->job, devserver::kMasterJob);
}

// Started with an account, the client signs in that account (registering it, with the password
// the environment gives) and makes a character of the account's name.
TEST_F(MainRoad, SignsInTheAccountItWasStartedWithAndTheEnvironmentsPassword) {
  StartServer(false);
  ASSERT_EQ(::setenv("RPG_ACCOUNT_PASSWORD", "ann-secret-7", 1), 0);
  Options() = RoadOptions{"main", "ann"};
  const RunResult run = Boot();
  Options() = RoadOptions{};
  ::unsetenv("RPG_ACCOUNT_PASSWORD");
  EXPECT_EQ(run.states, kRoad);
  EXPECT_EQ(run.lastLogin, "ann");
  EXPECT_EQ(server_->accounts().Verify("ann", "ann-secret-7"), devserver::Check::Ok);
  EXPECT_FALSE(server_->accounts().Exists("demo"));
  const auto ann = server_->accounts().CharacterOf("ann", 1);
  ASSERT_TRUE(ann);
  EXPECT_EQ(ann->name, "Ann");
  EXPECT_FALSE(run.Logged("ann-secret-7"));
}

// ---- the plays away from the city: the arena replay, the fairyland, the manor harvest, the
// feature scenes ----

// Each play leaves the city and comes back to it; the replay is the server's recorded fight shown
// round by round to the PvP result window, the fairyland opens its map, the manor's ripe field is
// harvested. On the second run the same replay plays again and the manor has nothing ripe, and
// nothing is paid twice.
TEST_F(MainRoad, TheReplayTheFairylandTheManorAndTheFeatureScenesEachLeadBackToTheCity) {
  StartServer(false);
  awaitSteps_ = true;
  // The peer the social steps before the plays meet.
  std::unique_ptr<devserver::SocialPeer> peer;
  eachFrame_ = [&] { peer->Step(); };
  peer = std::make_unique<devserver::SocialPeer>(*server_, "peer", "Peer");
  const RunResult first = Boot();
  const std::vector<std::string> kPlays{"SPLASH", "UPDATE", "LOADING",   "LOGIN",  "CHANGE", "HOME",
                                        "CHANGE", "BATTLE", "CHANGE",    "HOME",   "CHANGE", "ARENA",
                                        "CHANGE", "HOME",   "CHANGE",    "SPECIALUI", "CHANGE", "HOME",
                                        "CHANGE", "MANOR",  "CHANGE",    "HOME"};
  // Then the feature scenes: the formation, the card draw, the tower, Penglai and the escort.
  std::vector<std::string> kPlaysAndScenes = kPlays;
  for (int scene = 0; scene < 5; ++scene)
    for (const char* state : {"CHANGE", "SPECIALUI", "CHANGE", "HOME"}) kPlaysAndScenes.push_back(state);
  EXPECT_EQ(first.states, kPlaysAndScenes);
  for (const char* line : {
           "sent PBFightRecordRequest", "received PBFightRecordResponse", "fight: wave 1 round 1:",
           "window FightResultUI_pvp opened", "window FightResultUI_pvp closed",
           "road: arena replay: replay watched, back in the city",
           "sent PBVisionalHomeRequest", "window FairylandUI_HomeUI opened",
           "road: fairyland: fairyland shown, back in the city",
           "sent PBManorHomeRequest", "window Manor_HomeUI opened", "window Manor_FarmUI opened",
           "sent PBManorHarvestRequest", "received PBManorHarvestResponse",
           "road: manor harvest: harvested 10 of crop 9001, back in the city",
           "sent PBFormationRequest", "received PBFormationResponse", "window BuZhengUI opened",
           "road: formation: places 1 and 2 swapped, back in the city",
           "sent PBBoxHomeRequest", "sent PBBoxOpenRequest", "window GetCardUI opened", "window ShowBoxModelUI opened",
           "road: card draw: drew hero 20001 from box 2, back in the city",
           "sent PBGTowerOpenRequest", "window ArmygroupTowerUI opened",
           "road: army-group tower: 2 monsters and 3 HP bars shown, slot 3 beaten, back in the city",
           "received PBGBattleHomeResponse", "window PenglaiUI_HomeUI opened",
           "road: Penglai: 4 of 6 forts standing, back in the city",
           "received PBDartHomeResponse", "road: escort: 3 runs left, a cart arrived, back in the city",
           "sent PBMoleActivityOperationRequest", "window HitMiceEnterUI opened",
           "road: mole game: hit a mole, score 1, round over", "window MiniChatUI opened",
           "road: mini chat: strip drawn", "road: over"})
    EXPECT_TRUE(first.Logged(line)) << line;
  for (const char* missing : {"(not done)", "skipped", "= null", "the map has no", "ends at once", "scene: missing",
                              "Manor_FriendUI not loaded", "BuZhengUI not loaded", "GetCardUI not loaded",
                              "ArmygroupTowerUI not loaded", "PenglaiUI_HomeUI not loaded", "DartUI not loaded",
                              "HitMiceEnterUI not loaded", "MiniChatUI not loaded", "template bg_", "template map_",
                              "scene component type"})
    EXPECT_FALSE(first.Logged(missing)) << missing;
  EXPECT_EQ(server_->social().Stock(first.pid, 9001), 10);

  peer = std::make_unique<devserver::SocialPeer>(*server_, "peer", "Peer");
  const RunResult second = Boot();
  eachFrame_ = nullptr;
  EXPECT_EQ(second.states, kPlaysAndScenes);
  EXPECT_TRUE(second.Logged("road: card draw: drew hero 20002 from box 2, back in the city"));
  EXPECT_TRUE(second.Logged("road: mole game: hit a mole, score 2, round over"));
  EXPECT_TRUE(second.Logged("road: arena replay: replay watched, back in the city"));
  EXPECT_TRUE(second.Logged("road: manor harvest: nothing ripe, back in the city"));
  EXPECT_TRUE(second.Logged("road: over"));
  EXPECT_EQ(server_->social().Stock(first.pid, 9001), 10);
}

}  // namespace
}  // namespace client
