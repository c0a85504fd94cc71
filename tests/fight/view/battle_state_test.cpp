// The client-computed fight state and the tutorial: the second round of the first two waves and
// the fight's end tell the guide, in order, through the game hooks; replays and fights computed
// outside the state tell it nothing. And the fight test scene's keypad speed keys.
#include <algorithm>
#include <string>
#include <vector>

#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "config/rows/social_tables.h"
#include "data/database.h"
#include "data/game_data.h"
#include "fight/fight_designer.h"
#include "fight/fight_manager.h"
#include "fight/view/fight_states.h"
#include "net/senders/message_send.h"
#include "net/tcp_connect.h"
#include "proto/Game.pb.h"
#include "fight_window.h"
#include "view_fixture.h"
#include "testing/window_recorder.h"
#include "testing/port_recorders.h"
#include "testing/request_tap.h"
#include "ui/lua/lua_plus_manager.h"

namespace fightview::testing {
namespace {

using fight::FightManager;
using fight::testing::LoadTableRows;
using Calls = std::vector<std::string>;

class StateStepper : public engine::Component {
 public:
  core::GameState* state = nullptr;
  void Update() override { state->Update(); }
  void FixedUpdate() override { state->FixedUpdate(); }
};

class BattleTutorialTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    FightManager::ResetForTests();
    core::CommonFunManager::ResetForTests();
    Database::game = std::make_shared<data::GameData>();
    Database::game->OnEnter();
    Database::game->CurrentFightTypeEnum = data::FightType::NONE;  // no set-up: the engine's teams
    // Without a game manager the fight types without a map of their own take the unnamed one.
    PutTestMap("");
    PutTestMap("map_test");
    net::TcpConnect::Instance().SetCurNetState(net::NetState::WORKING);
    testing_support::TapRequests([this](const google::protobuf::Message& m) {
      if (const auto* end = dynamic_cast<const protobuf::PBEndFightRequest*>(&m))
        calls.push_back("request " + std::to_string(end->type()));
    });
    core::GuidePort::Install(std::make_shared<testing_support::GuideRecorder>(calls));
    testing_support::WindowRecorder::Install(calls, "close");
    // The state steps the director itself.
    engine::DestroyImmediate(&driver->gameObject());
    driver = nullptr;
  }
  void TearDown() override {
    if (state) state->Exit(nullptr);
    state.reset();
    Database::game.reset();
    FightManager::ResetForTests();
    ViewTest::TearDown();
  }
  void Enter() {
    state = std::make_unique<BattleState>();
    ASSERT_TRUE(state->Enter(nullptr));
    calls.clear();
  }

  std::unique_ptr<BattleState> state;
  Calls calls;
};

// A round end reached by the engine's own step, at a chosen wave and new round.
Calls RoundEndAt(Calls& calls, int32_t wave, int32_t newRound) {
  FightManager& fm = FightManager::Instance();
  fm.turn = wave;
  fm.round = newRound - 1;
  fm.attackers->currIndex = fm.defenders->currIndex = 6;
  calls.clear();
  fm.GetNormailFightRecordRound();
  EXPECT_EQ(fm.round, newRound);
  return calls;
}

TEST_F(BattleTutorialTest, SecondRoundOfTheFirstTwoWavesTellsTheGuide) {
  FightManager& fm = FightManager::Instance();
  fm.attackers->team[0] = fight::testing::MakeRole(0, true, 1000);
  fm.defenders->team[0] = fight::testing::MakeRole(6, false, 1000);
  Enter();
  struct Case {
    int32_t wave, newRound;
    Calls want;
  };
  const Case cases[] = {
      {1, 2, {"window step", "guide 3 sendex1 1"}},
      {2, 2, {"window step", "guide 3 sendex2 2", "window step"}},
      {1, 3, {}},
      {2, 3, {}},
      {3, 2, {}},
      {1, 30, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("wave " + std::to_string(c.wave) + " round " + std::to_string(c.newRound));
    EXPECT_EQ(RoundEndAt(calls, c.wave, c.newRound), c.want);
  }
  // An action step in round 2 is no round end.
  fm.turn = 1, fm.round = 2, fm.count = 1;
  fm.attackers->currIndex = fm.defenders->currIndex = 0;
  calls.clear();
  fm.GetNormailFightRecordRound();
  EXPECT_EQ(fm.round, 2);
  EXPECT_EQ(calls, Calls{});
  // Once the state is left, rounds computed elsewhere (a replay's state, the engine alone) are
  // none of the tutorial's.
  state->Exit(nullptr);
  state.reset();
  EXPECT_EQ(RoundEndAt(calls, 1, 2), Calls{});
  ArenaState arena;
  arena.Enter(nullptr);
  EXPECT_EQ(RoundEndAt(calls, 2, 2), Calls{});
  arena.Exit(nullptr);
}

// The end of the fight: windows closed then "sendex1"; the request; then "sendex1" and
// "sendex2". Without a connection the request waits, the guide does not; a type without a
// request still tells the guide.
TEST_F(BattleTutorialTest, FightEndTellsTheGuideAroundTheRequest) {
  struct Case {
    data::FightType type;
    bool connected;
    Calls between;
  };
  const Case cases[] = {
      {data::FightType::TOWER, true, {"request 3"}},
      {data::FightType::NORMAL, true, {"request 1"}},
      {data::FightType::TOWER, false, {}},
      {data::FightType::CREATEPLAYER, true, {}},
      {data::FightType::PVP, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.type)) + (c.connected ? " online" : " offline"));
    net::TcpConnect::Instance().SetCurNetState(c.connected ? net::NetState::WORKING : net::NetState::DROPPED);
    Enter();
    state->curFightType = c.type;
    state->FightEnd();
    Calls want = {"close FightUI", "close FightDragCameraUI", "guide 3 sendex1 1"};
    want.insert(want.end(), c.between.begin(), c.between.end());
    want.insert(want.end(), {"guide 3 sendex1 1", "guide 3 sendex2 1"});
    EXPECT_EQ(calls, want);
    EXPECT_EQ(state->endFightPending, !c.connected);
    state->Exit(nullptr);
    state.reset();
  }
}

// A whole two-wave fight shown by the state: the guide hears of round 2 of each wave in the order
// the rounds come, and of the end after the windows have closed; the fight window hears of the
// second wave's team-skill cool-down step.
TEST_F(BattleTutorialTest, WholeFightTellsTheGuideInOrder) {
  fight::testing::LoadFixture(fight::testing::DataPath("two_heroes_one_monster.txt"));
  LoadTableRows<DataTables::ConfigHero>({"id=20001 attrId=1 maxRage=100"});
  LoadTableRows<DataTables::ConfigHeroAttr>({"id=1 health=100000 attck=300"});
  LoadTableRows<DataTables::ConfigMonster>({"id=300 attrID=3 maxRage=100"});
  LoadTableRows<DataTables::ConfigMonsterAttr>({"id=3 health=700 attck=10"});
  fight::TestRoleInfo hero(0, 20001), monster(0, 300);
  hero.atkid = monster.atkid = 100;
  hero.skillid = monster.skillid = 101;
  hero.tianid = monster.tianid = 0;
  fight::DesignerTeams lists;
  lists.ShowType = core::GameSceneType::CeHua;
  lists.Attacks = {hero};
  lists.Defenders1 = {monster};
  lists.Defenders2 = {monster};
  FightManager& fm = FightManager::Instance();
  ASSERT_TRUE(fm.Initialize(lists));
  fight::testing::StoreAutoFight(true);
  ScriptedFightWindow fightWindow;
  fightWindow.OpenAsFightWindow();
  Enter();
  fm.fightInfo->fightTypeIndex = 1;  // the fixture's round limit
  // Each step report says when it came.
  struct TimedGuide : testing_support::GuideRecorder {
    TimedGuide(Calls& calls, FightManager& fm) : GuideRecorder(calls), calls(calls), fm(fm) {}
    void CheckNextGuid(int32_t fin, const std::string& value, int32_t extra) override {
      calls.push_back("at wave " + std::to_string(fm.Turn()) + " round " + std::to_string(fm.Round()));
      GuideRecorder::CheckNextGuid(fin, value, extra);
    }
    Calls& calls;
    FightManager& fm;
  };
  core::GuidePort::Install(std::make_shared<TimedGuide>(calls, fm));
  auto* stepper = engine::GameObject::Create("stepper")->AddComponent<StateStepper>();
  stepper->state = state.get();
  engine.time().SetTimeScale(2);
  for (int frame = 0; frame < 20000 && !fr().curFightEnd; ++frame) engine.StepFrame(1.0f / 30);
  ASSERT_TRUE(fr().curFightEnd);
  ASSERT_EQ(fm.Turn(), 2) << "the fight reached its second wave";
  const Calls want = {"window step", "at wave 1 round 2", "guide 3 sendex1 1",
                      "window step", "at wave 2 round 2", "guide 3 sendex2 2", "window step",
                      "close FightUI", "close FightDragCameraUI", "at wave 2 round " + std::to_string(fm.Round()),
                      "guide 3 sendex1 1", "at wave 2 round " + std::to_string(fm.Round()), "guide 3 sendex1 1",
                      "at wave 2 round " + std::to_string(fm.Round()), "guide 3 sendex2 1"};
  EXPECT_EQ(calls, want);
  EXPECT_GE(fm.Round(), 2);
  const auto told = fightWindow.Calls();
  EXPECT_EQ(std::count(told.begin(), told.end(), "cd sub 1"), 1);
  engine::DestroyImmediate(&stepper->gameObject());
  fightWindow.Close();
}

// A story by its stage index in the dungeon's list, in dungeon fights only.
TEST_F(BattleTutorialTest, CheckStoryOpensTheDungeonsStoryAtTheStage) {
  LoadTableRows<DataTables::ConfigDungeon>({"id=1 story=0,9"});
  LoadTableRows<DataTables::ConfigStory>({"id=9"});
  Enter();
  testing_support::WindowRecorder::Install(calls, "call");
  Database::game->CurrentFightDungeonID = 1;
  struct Case {
    data::FightType type;
    int stage;
    bool opens;
  };
  const Case cases[] = {{data::FightType::NORMAL, 1, true},  {data::FightType::NORMAL, 0, false},
                        {data::FightType::NORMAL, 2, false}, {data::FightType::NORMAL, -1, false},
                        {data::FightType::TOWER, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.type)) + " stage " + std::to_string(c.stage));
    calls.clear();
    Database::game->CurrentFightTypeEnum = state->curFightType = c.type;
    state->CheckStory(c.stage);
    EXPECT_EQ(calls, c.opens ? Calls{"call TalkUI.ShowTalkwords 9 0"} : Calls{});
  }
  config::CSVTable<int, DataTables::ConfigDungeon>::Instance().ResetForTests();
  config::CSVTable<int, DataTables::ConfigStory>::Instance().ResetForTests();
}

// A test state that sets its own speed at each step, as the fight window's speed button does.
class SpeedState final : public core::SimpleState {
 public:
  SpeedState() : SimpleState(core::GameStatus::SPLASH) {}
  bool Update() override {
    engine::Engine::Current().time().SetTimeScale(1.5f);
    return true;
  }
};

// The keypad keys act after the state's step, in the frame they went down; plus wins over minus.
TEST_F(ViewTest, FightSceneKeypadSetsTheSpeedAfterTheStateStep) {
  engine::GameObject* scene = engine::GameObject::Create("FightGameManager");
  auto* fgm = scene->AddComponent<FightGameManager>();
  fgm->states.front() = std::make_shared<SpeedState>();
  struct Case {
    const char* name;
    std::vector<engine::KeyCode> keys;
    float scale;
  };
  using K = engine::KeyCode;
  const Case cases[] = {
      {"none", {}, 1.5f},
      {"minus", {K::KeypadMinus}, 1.0f},
      {"plus", {K::KeypadPlus}, 2.0f},
      {"both", {K::KeypadMinus, K::KeypadPlus}, 2.0f},
  };
  engine.StepFrame(1.0f / 30);  // starts the scene in its first state
  ASSERT_EQ(fgm->curState, fgm->states.front());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (K k : c.keys) engine.keys().Press(k);
    engine.StepFrame(1.0f / 30);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), c.scale);
    engine.StepFrame(1.0f / 30);  // the key is up again: the state's own speed
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.5f);
  }
  engine::DestroyImmediate(scene);
}

// The test scene's collection frees the script state's garbage one frame after it is asked for.
TEST_F(ViewTest, FightSceneCollectsScriptGarbageAFrameLater) {
  engine::GameObject* scene = engine::GameObject::Create("FightGameManager");
  auto* fgm = scene->AddComponent<FightGameManager>();
  fgm->states.front() = std::make_shared<SpeedState>();
  engine.StepFrame(1.0f / 30);
  script::State& lua = ui::LuaPlusManager::luaState();
  lua.Collect();
  const int empty = lua_gc(lua.L(), LUA_GCCOUNT, 0);
  lua.DoString("local junk = {} for i = 1, 20000 do junk[i] = {i} end");
  const int full = lua_gc(lua.L(), LUA_GCCOUNT, 0);
  ASSERT_GT(full, empty + 500) << "the junk is still held";
  fgm->GCCollect();
  EXPECT_GT(lua_gc(lua.L(), LUA_GCCOUNT, 0), empty + 500) << "nothing collected before the frame";
  engine.StepFrame(1.0f / 30);
  EXPECT_LT(lua_gc(lua.L(), LUA_GCCOUNT, 0), empty + 100);
  engine::DestroyImmediate(scene);
}

}  // namespace
}  // namespace fightview::testing
