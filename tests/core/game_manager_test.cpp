/*
 * Drives the game manager from boot to the city and back to login, and checks the state it is in,
 * the calls it makes on the other subsystems and the requests it sends. States are identified by
 * their index in States(): 0 is splash, 2 update, 3 loading, 4 login and 6 the change state that
 * leads on to another. Tests either run engine frames, where start-up needs them, or call
 * FixedUpdate and Update directly to count steps exactly. Calls pile up in one list, so a test
 * empties it with Take() before the action it wants to observe. Tests that loop over cases rebuild
 * ports, engine and manager on each turn.
 */
#include "core/game_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "config/rows/skill_tables.h"
#include "core/core_states.h"
#include "core/update_screen.h"
#include "data/player_records.h"
#include "data/syn_clock.h"
#include "config/table_key.h"
#include "engine/builtin_resources.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "game_fixture.h"
#include "net/tcp_connect.h"
#include "net/testing/test_peer.h"
#include "platform/web_view.h"
#include "table_rows.h"

namespace core::testing {
namespace {

class GameManagerTest : public GameTest {};

// Runs frames until the current state has the index `index` (or 200 frames have run).
bool RunUntilState(engine::Engine& e, GameManager& gm, int index) {
  // While no state is current nothing matches and the condition is false, so this can be called
  // straight after Start(). The limit of 200 frames is a little under seven seconds of game time;
  // running out of frames returns false.
  return e.RunUntil(
      [&] {
        for (size_t i = 0; i < gm.States().size(); ++i)
          if (gm.States()[i].get() == gm.CurState()) return int(i) == index;
        return false;
      },
      200, 1.0f / 30);
}

TEST_F(GameManagerTest, BootsToSplashThenUpdateWithoutTheSdk) {
  // The first number divides the other two: 1600 / 2 = 800 and 900 / 2 = 450, the sizes the
  // margins below are worked out from.
  windows->size = {2.0f, 1600.0f, 900.0f};
  GameManager& gm = Start();
  ASSERT_EQ(GameManager::Instance(), &gm);
  EXPECT_EQ(gm.States().size(), 13u);
  EXPECT_EQ(gm.CurState(), nullptr);  // the start routine waits for the key file first
  engine::GameObject* gui = engine::GameObject::Find("GUIManager");
  ASSERT_NE(gui, nullptr);
  EXPECT_EQ(gui->layer(), 8);
  EXPECT_EQ(engine::Preferences::Current().GetInt("Version"), 1);

  ASSERT_TRUE(RunUntilState(engine_, gm, 0));
  // The package has no key file: the check name stays and the start-up goes on.
  EXPECT_EQ(gm.CheckPlatFromName(), "TestPF");
  platform::WebView* view = gm.gameObject().GetComponent<platform::WebView>();
  ASSERT_NE(view, nullptr);
  // h = (800 - 400) / 2, v = (450 - 195) / 2 truncated, the offset (0, 38) halved.
  EXPECT_EQ(view->margins().left, 200);
  // The offset is added to the top and taken from the bottom, 146 and 108, so the view moves down
  // without changing its height.
  EXPECT_EQ(view->margins().top, 127 + 19);
  EXPECT_EQ(view->margins().right, 200);
  EXPECT_EQ(view->margins().bottom, 127 - 19);
  EXPECT_EQ(CommonFunManager::Instance().webView.Get(), view);

  ASSERT_TRUE(RunUntilState(engine_, gm, 2));
  // The request carries the build's version and the check name, which is still "TestPF" because no
  // key file replaced it.
  EXPECT_TRUE(Called("version 1 TestPF"));
}

// What one test leaves in the process-wide game state, the next does not find.
TEST(GameResetTest, TheSessionTheLookTheVersionAndTheClockHookStartOver) {
  // The four values set here differ from their start values, so the checks after the reset cannot
  // pass on something left untouched.
  Database::OnEnterGame();
  ChangeGameFlag() = true;
  GameManager::NewVersion = 9;
  data::SynNowTimeHook() = [] { return int64_t(5); };
  engine::ResetAllInstancesForTests();
  EXPECT_EQ(Database::game, nullptr);
  EXPECT_FALSE(ChangeGameFlag());
  EXPECT_EQ(GameManager::NewVersion, 1);
  EXPECT_FALSE(data::SynNowTimeHook());
}

TEST_F(GameManagerTest, StoredVersionIsRaisedNeverLowered) {
  struct Case {
    std::optional<int> stored;
    int built;
    int expected;
  };
  // The larger number wins: nothing stored takes the built 1, a stored 7 survives a build of 1,
  // and a stored 3 gives way to a build of 5.
  for (const Case& c : {Case{std::nullopt, 1, 1}, Case{7, 1, 7}, Case{3, 5, 5}}) {
    // The reset puts NewVersion back to 1, so the 7 from the second case cannot carry over into
    // the third.
    engine::ResetAllInstancesForTests();
    engine::Engine e;
    if (c.stored) engine::Preferences::Current().SetInt("Version", *c.stored);
    engine::GameObject* obj = engine::GameObject::Create("GameManager");
    auto gm = std::make_unique<GameManager>();
    // The version has to be set before AddComponent, because the manager compares and stores it as
    // it wakes; no frame is run before the checks.
    gm->Version = c.built;
    obj->AddComponent(std::move(gm));
    EXPECT_EQ(engine::Preferences::Current().GetInt("Version"), c.expected);
    EXPECT_EQ(GameManager::NewVersion, c.expected);
  }
}

TEST_F(GameManagerTest, KeyFileLines) {
  GameManager& gm = Start();
  // Lines with another key, empty lines and lines without a tab are passed over, and the carriage
  // return does not become part of the value.
  gm.ReadIP("Other\tx\r\nPlatformType\tabc\r\n\r\nbroken line\r\n");
  EXPECT_EQ(gm.CheckPlatFromName(), "abc");
  // An empty value does not overwrite the name read earlier.
  gm.ReadIP("PlatformType\t\r\n");
  EXPECT_EQ(gm.CheckPlatFromName(), "abc");
  // The last matching line wins, fields after the second are ignored, and a bare newline ends a
  // line as well as "\r\n" does.
  gm.ReadIP("PlatformType\tone\nPlatformType\ttwo\textra\n");
  EXPECT_EQ(gm.CheckPlatFromName(), "two");
}

// SPLASH takes the key image when the package has one, else the key file; with neither it says
// that no table can be read and goes on, and the loading tips' load is still asked for.
TEST_F(GameManagerTest, SplashTableKeySources) {
  // The table key is shared by the whole process, so it is saved here and put back at the end for
  // the tests that follow.
  const std::vector<uint8_t> saved = config::TableKey();
  const std::filesystem::path package = engine::Application::Current().persistentDataDir() / "package";
  std::filesystem::create_directories(package / "GUI/DataTable");
  engine::Application::Current().SetDataPath(package);
  // Enters the splash state by itself, without a manager, and returns what it asked its loader
  // for. The cast holds because the fixture's loader factory makes ScriptedLoader objects.
  auto enter = [] {
    SplashState splash;
    splash.Enter(nullptr);
    return std::static_pointer_cast<ScriptedLoader>(splash.loader)->keys;
  };

  // A known key is set first, to show that finding neither source leaves the current key as it
  // was.
  config::TableKey() = {1};
  {
    engine::log::Capture log;
    EXPECT_EQ(enter(), std::vector<std::string>{"0:ConfigLoadingTips"});
    EXPECT_EQ(config::TableKey(), std::vector<uint8_t>{1});
    EXPECT_TRUE(log.Contains("no table key"));
  }

  // The file's bytes are the key as they stand, with no text decoding.
  std::ofstream(package / "GUI/DataTable/table.key", std::ios::binary) << "\x09\x08\x07";
  enter();
  EXPECT_EQ(config::TableKey(), (std::vector<uint8_t>{9, 8, 7}));

  std::ifstream png(std::string(RPG_SOURCE_DIR) + "/samples/package/GUI/icon_sword.bundle/icon_sword.png",
                    std::ios::binary);
  const std::string image((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
  // The key file still exists at this point, so this also settles the precedence: the image's key
  // is used, and its length of more than three bytes tells it apart from the file's 9, 8, 7.
  engine::BuiltinResources::Current().RegisterData(kTableKeyImage, image);
  enter();
  EXPECT_EQ(config::TableKey(), TableKeyFromImage(image).value());
  EXPECT_GT(config::TableKey().size(), 3u);

  engine::BuiltinResources::Current().RegisterData(kTableKeyImage, "not an image");
  enter();
  EXPECT_EQ(config::TableKey(), (std::vector<uint8_t>{9, 8, 7}));  // the key file again
  config::TableKey() = saved;
}

TEST_F(GameManagerTest, UpdateListMarksThirdFieldsButNotTheHeader) {
  struct Marks final : AssetPort {
    void AddUpdatedFile(const std::string& p) override { marked.push_back(p); }
    std::vector<std::string> marked;
  };
  auto assets = std::make_shared<Marks>();
  AssetPort::Install(assets);
  const std::vector<std::string>& marked = assets->marked;
  // Three kinds of line: a header that has a third field but must be skipped, an entry whose third
  // field is the path to mark, and a line with too few fields. The file must exist before Start(),
  // which reads it while waking.
  std::ofstream(engine::Application::Current().persistentDataDir() / "update.txt")
      << "h1\th2\theader.bytes\r\n1\thttp://x/c\ta/b/c.bytes\r\nshort\tline\n";
  Start();
  EXPECT_EQ(marked, std::vector<std::string>{"a/b/c.bytes"});
}

TEST_F(GameManagerTest, OfflineShowsTheUpdateScreenInsteadOfStarting) {
  struct Screen : UpdateScreen {
    void OpenUpdate(UpdateType t, std::function<void()>) override { opened.push_back(t); }
    std::vector<UpdateType> opened;
  } screen;
  // Both the screen and the lost network have to be in place before the manager wakes, since that
  // is when it chooses between starting and showing the screen.
  UpdateScreen::SetCurrent(&screen);
  engine::Application::Current().SetInternetReachability(engine::NetworkReachability::NotReachable);
  GameManager& gm = Start();
  EXPECT_EQ(screen.opened, std::vector<UpdateType>{UpdateType::Offline});
  // No states are created when offline, so running frames afterwards cannot bring one up.
  EXPECT_TRUE(gm.States().empty());
  engine_.RunFrames(5, 0.05f);
  EXPECT_EQ(gm.CurState(), nullptr);
  // The screen is a local object; the global pointer must not outlive it.
  UpdateScreen::SetCurrent(nullptr);
}

// The fixed-rate step in a given state and connection state.
struct FixedCase {
  const char* name;
  GameStatus state;
  net::NetState net;
  int steps;
  std::vector<std::string> expected;
};

TEST_F(GameManagerTest, FixedRateStep) {
  const FixedCase cases[] = {
      {"600 ticks send nothing", GameStatus::HOME, net::NetState::WORKING, 600, {}},
      {"the 601st tick pings", GameStatus::HOME, net::NetState::WORKING, 601, {"ping"}},
      {"Open reports 10 and pings", GameStatus::Open, net::NetState::WORKING, 601, {"ping"}},
      {"CHANGE (6) counts", GameStatus::CHANGE, net::NetState::WORKING, 601, {"ping"}},
      {"LOGIN never pings", GameStatus::LOGIN, net::NetState::WORKING, 601, {}},
      {"a drop in HOME relogins", GameStatus::HOME, net::NetState::DROPPED, 1, {"relogin", "open WaitingUI"}},
      {"a drop in CHANGE does not", GameStatus::CHANGE, net::NetState::DROPPED, 1, {}},
      {"a drop in Open relogins", GameStatus::Open, net::NetState::DROPPED, 1, {"relogin", "open WaitingUI"}},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ResetAllInstancesForTests();
    // The reset above discards the installed ports, so the fixture's set-up is repeated, which
    // also makes a fresh loopback peer for the turn.
    SetUp();
    engine::Engine e;
    GameManager& gm = Start();
    gm.ChangeState(c.state);
    // Entering the state makes calls of its own; they are dropped so that only the fixed steps are
    // compared.
    Take();
    // A relogin connects to the session's address, so the session must point at the loopback peer
    // before the connection is marked as dropped.
    if (c.net == net::NetState::DROPPED) SessionAtPeer();
    net::TcpConnect::Instance().SetCurNetState(c.net);
    // Called directly rather than through frames, so the tick count is exact: the ping needs the
    // count to go past 600, hence nothing at 600 and one at 601.
    for (int i = 0; i < c.steps; ++i) gm.FixedUpdate();
    EXPECT_EQ(Take(), c.expected);
    // The manager belongs to this turn's engine and must go before that engine does. Clearing
    // root_ keeps TearDown from destroying it a second time.
    engine::DestroyImmediate(root_);
    root_ = nullptr;
  }
}

// A reply the connection refuses for its size: in the login states, which have no relogin, the
// network-drop screen is offered its retry; in the city the relogin runs as for any drop.
TEST_F(GameManagerTest, ARefusedReplyInLoginOffersTheNetworkDropRetry) {
  for (GameStatus state : {GameStatus::LOGIN, GameStatus::HOME}) {
    SCOPED_TRACE(int(state));
    engine::ResetAllInstancesForTests();
    SetUp();
    engine::Engine e;
    GameManager& gm = Start();
    gm.ChangeState(state);
    SessionAtPeer();
    int offered = 0;
    net::TcpConnect& tcp = net::TcpConnect::Instance();
    tcp.SetNetDropHandler([&](net::Connectcallback) { ++offered; });
    tcp.StartConnect("127.0.0.1", loginPeer->Port());
    ASSERT_TRUE(loginPeer->Accept());
    // The header alone, with 0x7fffffff (2147483647), is enough for the refusal; no body follows.
    loginPeer->Write(net::testing::TestPeer::Header(0x7fffffff));
    tcp.Update();
    ASSERT_TRUE(tcp.RefusedFrame());
    Take();
    gm.FixedUpdate();
    // The second step shows that one refusal is handled once: a single offer in LOGIN, a single
    // relogin in HOME.
    gm.FixedUpdate();
    EXPECT_EQ(offered, state == GameStatus::LOGIN ? 1 : 0);
    if (state == GameStatus::HOME) { EXPECT_EQ(Take(), (std::vector<std::string>{"relogin", "open WaitingUI"})); }
    // The handler refers to the local counter, so it is removed before the counter goes out of
    // scope.
    tcp.SetNetDropHandler(nullptr);
    engine::DestroyImmediate(root_);
    root_ = nullptr;
  }
}

TEST_F(GameManagerTest, PointRefillsWhenDueAndRetriesEvery5000Ms) {
  GameManager& gm = Start();
  gm.ChangeState(GameStatus::HOME);
  net::TcpConnect::Instance().SetCurNetState(net::NetState::WORKING);
  Database::OnEnterGame();
  const int64_t now = CommonFunManager::Instance().GetSynNowTime();
  auto due = std::make_shared<data::PointInfo>();
  // One millisecond overdue, while the other entry's zero means no refill is planned, although
  // zero is also earlier than now.
  due->nextTime = now - 1;
  auto never = std::make_shared<data::PointInfo>();
  never->nextTime = 0;
  Database::game->pointinfos[0] = never;
  Database::game->pointinfos[1] = due;
  Take();
  gm.FixedUpdate();
  EXPECT_EQ(Take(), std::vector<std::string>{"addpoint 1 0"});
  // The next attempt is counted from the old due time, not from the moment of sending. That puts
  // it almost five seconds ahead, so the step right after sends nothing.
  EXPECT_EQ(due->nextTime, now - 1 + 5000);
  gm.FixedUpdate();
  EXPECT_EQ(Take(), std::vector<std::string>{});
}

TEST_F(GameManagerTest, BackToLoginInLoginReopensTheWindows) {
  GameManager& gm = Start();
  gm.ChangeState(GameStatus::LOGIN);
  Database::OnEnterGame();
  // Entering LOGIN opens login windows too; without this the checks below could be met by the
  // first entry.
  Take();
  gm.backToLogin();
  const auto c = Take();
  EXPECT_NE(std::find(c.begin(), c.end(), "open LoginbgUI"), c.end());
  EXPECT_NE(std::find(c.begin(), c.end(), "open LoginBtnUI"), c.end());
  // The state index stays 4, so the windows must be reopened by backToLogin() itself, and the
  // session is dropped along the way.
  EXPECT_EQ(StateIndex(gm), 4);
  EXPECT_EQ(Database::game, nullptr);
}

TEST_F(GameManagerTest, TheNetworkDropQuestionReturnsToLoginOnConfirmAndDropsOtherwise) {
  GameManager& gm = Start();
  struct Case {
    int32_t button;
    bool login;
  };
  for (const Case c : {Case{2, true}, Case{1, false}, Case{0, false}}) {
    gm.ChangeState(GameStatus::LOGIN);
    // Set to working on each turn, so that the dropped state checked at the end comes from the
    // question and its answer.
    net::TcpConnect::Instance().SetCurNetState(net::NetState::WORKING);
    Take();
    CommonFunManager::Instance().DropConnect();
    ASSERT_FALSE(windows->boxes.empty());
    EXPECT_EQ(windows->boxes.back().style, data::MsgBoxStyle::SELECT);
    Take();
    // Button 2 is the confirm; buttons 1 and 0 both count as declining, and they end the
    // connection without opening the login windows.
    windows->boxes.back().callback(c.button);
    EXPECT_EQ(Called("open LoginBtnUI"), c.login) << c.button;
    // Back at the login screen the connection is gone too.
    EXPECT_EQ(net::TcpConnect::Instance().CurNetState(), net::NetState::DROPPED) << c.button;
  }
}

TEST_F(GameManagerTest, BackToLoginInBattleGoesThroughChange) {
  GameManager& gm = Start();
  gm.ChangeState(GameStatus::BATTLE);
  // A doubled battle speed must not follow the player out of the fight, so the scale is expected
  // back at 1.
  engine::Time::Current().SetTimeScale(2);
  Database::OnEnterGame();
  Take();
  gm.backToLogin();
  EXPECT_EQ(engine::Time::Current().timeScale(), 1);
  EXPECT_TRUE(Called("fightend"));
  EXPECT_EQ(StateIndex(gm), 6);
  // The way to login leads through the change state, which holds the target in nextState until it
  // switches.
  EXPECT_EQ(dynamic_cast<NextStateHolder*>(gm.States()[6].get())->nextState, GameStatus::LOGIN);
  EXPECT_EQ(Database::game, nullptr);
}

TEST_F(GameManagerTest, LoginResultNeedsThreeFieldsOnAChannelBuild) {
  GameManager& gm = Start([](GameManager& m) { m.platformType = PlatformType::Palowen; });
  // Two fields are too few, and the text is ignored. With four, below, the first three are used
  // and the rest is dropped.
  gm.LoginOver("acc;tok");
  EXPECT_FALSE(Called("login"));
  gm.LoginOver("acc;tok;other;dropped");
  EXPECT_TRUE(Called("login"));
  ASSERT_NE(Database::game, nullptr);
  EXPECT_EQ(Database::game->account, "acc");
  EXPECT_EQ(Database::game->token, "tok");
  EXPECT_EQ(gm.SdkOther(), "other");

  gm.platformType = PlatformType::Local;
  // The earlier login is still in the list, and Called() searches all of it, so it is emptied
  // before the Local build is tried.
  Take();
  gm.LoginOver("a;b;c");
  EXPECT_FALSE(Called("login"));
}

TEST_F(GameManagerTest, FightShowModesGoFromSplashThroughLoadingToChange) {
  for (GameSceneType mode : {GameSceneType::CeHua, GameSceneType::Art}) {
    engine::ResetAllInstancesForTests();
    SetUp();
    engine::Engine e;
    GameManager& gm = Start([mode](GameManager& m) { m.ShowType = mode; });
    ASSERT_TRUE(RunUntilState(e, gm, 0));
    // The run goes from splash to loading without the update step, which is why no version request
    // may appear. The change state already has BATTLE as its target by now.
    ASSERT_TRUE(RunUntilState(e, gm, 3));
    EXPECT_EQ(dynamic_cast<NextStateHolder*>(gm.States()[6].get())->nextState, GameStatus::BATTLE);
    ASSERT_TRUE(RunUntilState(e, gm, 6));
    EXPECT_FALSE(Called("open MessageBoxUI"));
    EXPECT_FALSE(Called("version 1 TestPF"));
    engine::DestroyImmediate(root_);
    root_ = nullptr;
  }
}

TEST_F(GameManagerTest, LoadingSwitchesOnTheTenthFrameAfterBothLoaders) {
  GameManager& gm = Start();
  gm.SetLoadingStateNext(GameStatus::LOGIN);
  gm.ChangeState(GameStatus::LOADING);
  EXPECT_TRUE(gm.FirstLoading);
  auto* loading = dynamic_cast<LoadingState*>(gm.CurState());
  ASSERT_NE(loading, nullptr);
  ASSERT_NE(loading->loaderUI, nullptr);
  // The interface loader exists but has not been started: it waits for the first loader to finish.
  EXPECT_FALSE(std::static_pointer_cast<ScriptedLoader>(loading->loaderUI)->started);
  // The scripted loaders complete on their first poll after starting, so the nine updates without
  // a switch are the state's own pacing, not slow loading.
  for (int frame = 1; frame < 10; ++frame) {
    loading->Update();
    ASSERT_EQ(StateIndex(gm), 3) << frame;
  }
  loading->Update();
  EXPECT_EQ(StateIndex(gm), 4);
  EXPECT_FALSE(gm.FirstLoading);
  EXPECT_TRUE(Called("open MessageBoxUI"));
  EXPECT_TRUE(Called("open LoginbgUI"));
}

TEST_F(GameManagerTest, HomeEntryAndExit) {
  GameManager& gm = Start();
  Database::OnEnterGame();
  Database::game->HomeStateFlag = "BagUI";
  Take();
  gm.ChangeState(GameStatus::HOME);
  // The order matters as well as the content: city first, then music, then the window named by
  // HomeStateFlag. The flag is cleared once used, so a later entry does not bring the window up
  // again.
  EXPECT_EQ(Take(), (std::vector<std::string>{"city", "music 0", "record BagUI"}));
  EXPECT_EQ(Database::game->HomeStateFlag, "");

  engine::GameObject* city = engine::GameObject::Create("MainCity");
  // Any component will do for the handle; what counts is the object that carries it. Leaving HOME
  // clears the handle and deactivates that object without destroying it.
  gm.MainCityObj = engine::Handle<engine::Component>(city->AddComponent<platform::WebView>());
  gm.ChangeState(GameStatus::CHANGE);
  EXPECT_EQ(gm.MainCityObj.Get(), nullptr);
  EXPECT_FALSE(city->activeSelf());
}

TEST_F(GameManagerTest, PauseSpeedAndHeroLookup) {
  GameManager& gm = Start();
  gm.SetGameSpeed(2);
  EXPECT_EQ(engine::Time::Current().timeScale(), 2.0f);
  gm.SetGamePause(false);
  // Ending a pause sets the scale to 1; the speed of 2 chosen before is not restored.
  EXPECT_EQ(engine::Time::Current().timeScale(), 1.0f);
  gm.SetGamePause(true);
  EXPECT_EQ(engine::Time::Current().timeScale(), 0.0f);

  LoadRows<DataTables::ConfigRoleResourceTable>({{{"id", {"5"}}, {"resourceName", {"archer"}}},
                                                 {{"id", {"3"}}, {"resourceName", {"archer"}}}});
  // Two rows share the name, and the one loaded first wins, not the one with the smaller id.
  EXPECT_EQ(gm.FindHeroID("archer"), 5);
  // The match is case-sensitive, and a name without a row yields the fallback 20221.
  EXPECT_EQ(gm.FindHeroID("Archer"), 20221);
  ClearRows<DataTables::ConfigRoleResourceTable>();
}

TEST_F(GameManagerTest, AlternateLookMovesButtonsOncePerLogin) {
  GameManager& gm = Start();
  engine::GameObject* hidden = engine::GameObject::Create("Hidden");
  engine::GameObject* mailParent = engine::GameObject::Find("GUIManager");
  // Builds the nested path down to the mail button under the manager's GUI object; after the loop
  // the variable holds the innermost object, the button itself.
  for (const char* p : {"MainBtnUI", "TopAnchor", "topBtn", "GUIGrid", "MailBtn"})
    mailParent = mailParent->CreateChild(p);
  Database::OnEnterGame();

  // With the look off nothing is moved or hidden, and IsChangeGame stays set, so the move can
  // still happen later in the same session.
  gm.ChangGameSwich(hidden);  // the look is off
  EXPECT_TRUE(Database::game->IsChangeGame);
  EXPECT_TRUE(hidden->activeSelf());

  gm.isChangeGame = true;
  gm.ChangGameSwich(hidden);
  // The button now hangs below an inactive object and so disappears with it. IsChangeGame is
  // cleared, which marks the move as done for this login.
  EXPECT_EQ(mailParent->transform().parent(), &hidden->transform());
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_FALSE(Database::game->IsChangeGame);
}

}  // namespace
}  // namespace core::testing
